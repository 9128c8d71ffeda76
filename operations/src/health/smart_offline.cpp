// ATA SMART off-line data collection in the foreground: how long it takes, the start, a countdown
// on the console and the collection status at the end.
#include <ctime>

#include "ata_cmds_log.h"
#include "drev_clock.h"
#include "health/health_internal.h"
#include "health/smart_names.h"
#include "output_sink.h"
#include "sleep.h"
#include "smart.h"
#include "time_utils.h"

using namespace health;

namespace
{
constexpr uint32_t OFFLINE_START_TIMEOUT_SECONDS = 15;
constexpr size_t TIME_TEXT_SIZE = 26;
// Testing this one bit covers both ranges, because bit 7 plays no part in the test.
constexpr uint8_t VENDOR_SPECIFIC_STATUS = 0x40; // 40h-7Fh and C0h-FFh
constexpr uint8_t AUTO_OFFLINE_ENABLED = 0x80;   // bit 7 beside the status proper
constexpr uint8_t OFFLINE_NEVER_STARTED = 0x00;
constexpr uint8_t OFFLINE_COMPLETED = 0x02;
constexpr uint8_t OFFLINE_IN_PROGRESS = 0x03; // only without bit 7
constexpr uint8_t OFFLINE_SUSPENDED = 0x04;
constexpr uint8_t OFFLINE_ABORTED_BY_HOST = 0x05;
constexpr uint8_t OFFLINE_ABORTED_BY_DEVICE = 0x06;

// Turns the status byte into the end of a sentence. The order of the tests matters: the vendor
// range goes first, then the in-progress value on the whole byte, and bit 7 is masked off last. So
// 82h becomes 02h and reads as completed without error.
const char* offline_Status_Phrase(uint8_t status)
{
    if ((status & VENDOR_SPECIFIC_STATUS) != 0)
    {
        return "status is vendor specific";
    }
    // Compared before bit 7 is removed. 83h does not match here, is masked to 03h, finds no case
    // below and is reported as reserved.
    if (status == OFFLINE_IN_PROGRESS)
    {
        return "is progress";
    }
    switch (status & static_cast<uint8_t>(~AUTO_OFFLINE_ENABLED))
    {
    case OFFLINE_NEVER_STARTED:
        return "never started";
    case OFFLINE_COMPLETED:
        return "completed without error";
    case OFFLINE_SUSPENDED:
        return "was suspended by an interrupting command from the host";
    case OFFLINE_ABORTED_BY_HOST:
        return "was aborted by an interrupting command from the host";
    case OFFLINE_ABORTED_BY_DEVICE:
        return "was aborted by the device with a fatal error";
    default:
        return "status is reserved";
    }
}

// Hours are the largest unit asked for. The times passed in come from a 16-bit count, at most
// 65535 s or 18 h 12 min 15 s, so nothing is lost by leaving out the first two results.
void split_Time(uint64_t seconds, uint8_t& hours, uint8_t& minutes, uint8_t& secs)
{
    convert_Seconds_To_Displayable_Time(seconds, nullptr, nullptr, &hours, &minutes, &secs);
}
} // namespace

// Both outputs may be nullptr. They are written only when the SMART data was read and has the
// capability bit set. If the answer comes from the identify data, true can be returned with both
// untouched, so callers must set them beforehand.
bool is_ATA_SMART_Offline_Supported(tDevice* device, bool* abortedByNewCommand, uint16_t* collectionTimeSeconds)
{
    if (device == nullptr || !is_SMART_Enabled(device))
    {
        return false;
    }
    // As for the self-test: the capability byte decides, the identify bit only without it.
    commandBuffer data(device, ATA_SMART_DATA_BYTES);
    if (!data.ok() || ata_SMART_Read_Data(device, data.get(), ATA_SMART_DATA_BYTES) != SUCCESS)
    {
        return ata_Identify_Says_Self_Test(device);
    }
    const uint8_t capability = data[SMART_OFFLINE_CAPABILITY];
    if ((capability & SMART_OFFLINE_IMMEDIATE_SUPPORTED) == 0)
    {
        return false;
    }
    if (abortedByNewCommand != nullptr)
    {
        *abortedByNewCommand = (capability & SMART_OFFLINE_ABORTED_BY_COMMAND) != 0;
    }
    if (collectionTimeSeconds != nullptr)
    {
        *collectionTimeSeconds = le16(&data[SMART_OFFLINE_TIME]);
    }
    return true;
}

// Hands back the raw status byte, bit 7 included, for offline_Status_Phrase to take apart. The
// output is left as it was unless the result is SUCCESS.
eReturnValues get_SMART_Offline_Status(tDevice* device, uint8_t* status)
{
    if (device == nullptr || status == nullptr)
    {
        return BAD_PARAMETER;
    }
    commandBuffer data(device, ATA_SMART_DATA_BYTES);
    if (!data.ok())
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues read = ata_SMART_Read_Data(device, data.get(), ATA_SMART_DATA_BYTES);
    if (read == SUCCESS)
    {
        *status = data[SMART_OFFLINE_STATUS];
    }
    return read;
}

// Blocks the caller for the whole collection time. SUCCESS means that the routine was started and
// the countdown ran out; how the collection ended is told only by the printed status.
eReturnValues run_SMART_Offline(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // These starting values stay in place when support was judged from the identify data. The time
    // is then 0 and the countdown loop is skipped.
    bool aborted = false;
    uint16_t collectionSeconds = 0;
    if (device->driveInfo.driveType != ATA_DRIVE ||
        !is_ATA_SMART_Offline_Supported(device, &aborted, &collectionSeconds))
    {
        return NOT_SUPPORTED;
    }
    uint8_t hours = 0, minutes = 0, seconds = 0;
    split_Time(collectionSeconds, hours, minutes, seconds);
    drev_printf("Data Collection time: %2u hours, %2u minutes, %2u seconds\n", hours, minutes, seconds);
    if (aborted)
    {
        drev_printf("\tInterrupting commands will cause data collection to abort and will require manually "
                    "restarting.\n");
    }
    else
    {
        drev_printf("\tInterrupting commands will cause data collection to suspend and will restart after a vendor "
                    "specific event.\n");
    }
    const time_t finish = get_Future_Date_And_Time(get_Drev_Clock()->wall_Time(), collectionSeconds);
    char finishText[TIME_TEXT_SIZE] = {};
    drev_printf("\tEstimated completion Time : sometime after %s\n",
                get_Current_Time_String(&finish, finishText, TIME_TEXT_SIZE));
    // Everything above is printed before the start, so a refused start leaves the time and the
    // estimate on the console without a countdown.
    const eReturnValues started = ata_SMART_Offline(device, SMART_OFFLINE_ROUTINE, OFFLINE_START_TIMEOUT_SECONDS);
    if (started != SUCCESS)
    {
        return started;
    }
    // The drive is not asked for its progress; the loop just counts down the time it gave, one
    // second a turn. With 90 it begins at 1 minute, 30 seconds.
    for (uint32_t left = collectionSeconds; left > 0; --left)
    {
        split_Time(left, hours, minutes, seconds);
        drev_printf("\r%2u hours, %2u minutes, %2u seconds remaining", hours, minutes, seconds);
        // The line ends without a newline, so buffered output might not appear until much later
        // without the flush.
        drev_flush();
        delay_Seconds(1);
    }
    // The loop stops after showing 1 second, so zero is written here, with the newline that ends
    // the overwritten line.
    drev_printf("\r 0 hours,  0 minutes,  0 seconds remaining\n");
    uint8_t status = 0;
    // A failed status read just leaves out the closing line.
    if (get_SMART_Offline_Status(device, &status) == SUCCESS)
    {
        drev_printf("\nSMART Off-line data collection %s\n", offline_Status_Phrase(status));
    }
    return SUCCESS;
}

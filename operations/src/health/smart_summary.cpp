// The non-attribute part of the ATA SMART data: off-line and self-test status and capabilities,
// read into a record and printed.
#include <cstring>

#include "ata_cmds_log.h"
#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "output_sink.h"
#include "smart.h"

using namespace health;

namespace
{
// Reads the general fields of the ATA SMART data and prints them as text. get_SMART_Info checks
// support, reads the data block into a temporary buffer and copies single bytes and little-endian
// words into the caller's record. print_SMART_Info works from that record alone and sends no
// command, so a record can be filled once and printed later. The constants here are byte offsets
// into the block, followed by the values and bits that choose which polling times to show.
constexpr size_t SMART_REVISION = 0;
constexpr size_t SMART_SELF_TEST_STATUS = 363;
constexpr size_t SMART_ERROR_LOGGING = 370;
constexpr size_t SMART_VENDOR_BYTE_2 = 371;
constexpr size_t SMART_SHORT_POLLING = 372;
constexpr size_t SMART_EXTENDED_POLLING = 373;
constexpr size_t SMART_CONVEYANCE_POLLING = 374;
constexpr size_t SMART_EXTENDED_POLLING_WORD = 375;
// A byte holds at most 254 minutes as a real value; FFh says that the time is in the word at
// offset 375.
constexpr uint8_t EXTENDED_POLLING_IN_WORD = 0xFF;
constexpr uint8_t CAPABILITY_SHORT_EXTENDED = 0x10;
constexpr uint8_t CAPABILITY_CONVEYANCE = 0x20;

// The codes with 80h added share the text of their base code, because print_SMART_Info reports
// that bit separately. Code 03h has no such partner and 83h falls through to the default.
const char* offline_Status_Text(uint8_t status)
{
    switch (status)
    {
    case 0x00:
    case 0x80:
        return "Off-line Data Collection Never Started";
    case 0x02:
    case 0x82:
        return "Off-line data collection activity was completed without error";
    case 0x03:
        return "Off-line activity in progress";
    case 0x04:
    case 0x84:
        return "Off-line data collection activity was suspended by an interrupting command from host";
    case 0x05:
    case 0x85:
        return "Off-line data collection activity was aborted by an interrupting command from host";
    case 0x06:
    case 0x86:
        return "Off-line data collection activity was aborted by the device with a fatal error";
    default:
        // Of the codes not listed, those with bit 6 set (40h to 7Fh and C0h to FFh) belong to the
        // vendor.
        return (status & 0x40) != 0 ? "Vendor Specific" : "Reserved";
    }
}

// Expects the status already shifted down to its 4-bit code, not the whole status byte.
const char* self_Test_Status_Text(uint8_t status)
{
    // The position is the status code, 0 to 8. Some texts span two literals that the language
    // joins, so a comma added or lost there would shift every later code.
    static const char* const TEXTS[] = {
        "Self-test routine completed without error or no self-test status is available",
        "The self-test routine was aborted by the host",
        "The self-test routine was interrupted by the host with a hardware or software reset",
        "A fatal error or unknown test error occurred while the device was executing its self-test routine and the "
        "device was unable to complete the self-test routine",
        "The previous self-test completed having a test element that failed and the test element that failed is not "
        "known",
        "The previous self-test completed having the electrical element of the test failed",
        "The previous self-test completed having the servo and/or seek test element of the test failed",
        "The previous self-test completed having the read element of the test failed",
        "The previous self-test completed having a test element that failed and the device is suspected of having "
        "handling damage",
    };
    if (status < sizeof(TEXTS) / sizeof(TEXTS[0]))
    {
        return TEXTS[status];
    }
    // Code 15 lies far from the others, so it is handled outside the table; 9 to 14 are reserved.
    return status == 15 ? "Self-test routine in progress" : "Reserved";
}

// Indexed by bit number of the capability byte. The reserved entries keep the later lines at their
// bits and must stay.
const char* const OFFLINE_CAPABILITY_LINES[] = {
    "\tExecute Off-Line Immediate",
    "\tAuto-Off-Line",
    "\tReserved",
    "\tOff-Line Read Scanning",
    "\tShort & Extended Self Test",
    "\tConveyance Self Test",
    "\tSelective Self Test",
    "\tReserved",
};
} // namespace

eReturnValues get_SMART_Info(tDevice* device, ataSmartDataSummary* smartData)
{
    if (smartData == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Words 82 and 85 hold the supported and enabled feature bits; bit 0 is SMART in both. The
    // data is read only when the feature is present and switched on.
    if (device->driveInfo.driveType != ATA_DRIVE || !identify_Word_Has(device, 82, 0x0001) ||
        !identify_Word_Has(device, 85, 0x0001))
    {
        return NOT_SUPPORTED;
    }
    commandBuffer data(device, ATA_SMART_DATA_BYTES);
    if (!data.ok())
    {
        drev_perror("Calloc Failure!\n");
        return MEMORY_FAILURE;
    }
    const eReturnValues read = ata_SMART_Read_Data(device, data.get(), ATA_SMART_DATA_BYTES);
    // The record is filled only after a successful read, so on failure the caller's copy is
    // unchanged.
    if (read != SUCCESS)
    {
        return read;
    }
    const uint8_t* d = data.get();
    smartData->smartRevision = le16(d + SMART_REVISION);
    smartData->offlineCollectionStatus = d[SMART_OFFLINE_STATUS];
    smartData->selfTestExecutionStatus = d[SMART_SELF_TEST_STATUS];
    smartData->offlineCollectionSeconds = le16(d + SMART_OFFLINE_TIME);
    smartData->offlineCollectionCapability = d[SMART_OFFLINE_CAPABILITY];
    smartData->smartCapability = le16(d + SMART_CAPABILITY);
    smartData->errorLoggingCapability = d[SMART_ERROR_LOGGING];
    smartData->vendorSpecific2 = d[SMART_VENDOR_BYTE_2];
    smartData->shortSelfTestMinutes = d[SMART_SHORT_POLLING];
    smartData->extendedSelfTestMinutes = d[SMART_EXTENDED_POLLING];
    smartData->conveyanceSelfTestMinutes = d[SMART_CONVEYANCE_POLLING];
    // Both forms of the extended time are stored as read; print_SMART_Info decides which one
    // counts.
    smartData->extendedSelfTestMinutesWord = le16(d + SMART_EXTENDED_POLLING_WORD);
    return SUCCESS;
}

eReturnValues print_SMART_Info(tDevice* device, const ataSmartDataSummary* smartData)
{
    if (smartData == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->driveInfo.driveType != ATA_DRIVE)
    {
        return NOT_SUPPORTED;
    }
    const ataSmartDataSummary& s = *smartData;
    drev_printf("\n===SMART Info===\n");
    drev_printf("SMART Version: %u\n", s.smartRevision);
    drev_printf("Off-line Data Collection Status: \n\t%Xh - %s", s.offlineCollectionStatus,
                offline_Status_Text(s.offlineCollectionStatus));
    // Bit 7 is independent of the activity code: 82h prints as completed without error plus this
    // note.
    if ((s.offlineCollectionStatus & 0x80) != 0)
    {
        drev_printf(" (Auto-Off-Line Enabled)");
    }
    drev_printf("\n");
    drev_printf("Self Test Execution Status: %02Xh\n", s.selfTestExecutionStatus);
    // The status byte holds two values: the low four bits count tenths still to run and the high
    // four are the result code. F9h therefore means in progress with 90 percent remaining.
    drev_printf("\tPercent Remaining: %u\n", (s.selfTestExecutionStatus & 0x0Fu) * 10);
    drev_printf("\tStatus: %s\n", self_Test_Status_Text(s.selfTestExecutionStatus >> 4));
    drev_printf("Off-Line Data Collection Capabilities:\n");
    // Runs from the highest bit down, so the lines appear in the reverse order of the table.
    for (int bit = 7; bit >= 0; --bit)
    {
        if ((s.offlineCollectionCapability & (1u << bit)) != 0)
        {
            drev_printf("%s\n", OFFLINE_CAPABILITY_LINES[bit]);
        }
    }
    drev_printf("SMART Capabilities:\n");
    if ((s.smartCapability & 0x0002) != 0)
    {
        drev_printf("\tAttribute Auto-Save\n");
    }
    if ((s.smartCapability & 0x0001) != 0)
    {
        drev_printf("\tSMART Data Saved before entering power save mode\n");
    }
    drev_printf("Error Logging: %s\n", (s.errorLoggingCapability & 0x01) != 0 ? "Supported" : "Not Supported");
    // Dividing by 60.0 keeps the fraction: 630 seconds print as 10.50 minutes.
    drev_printf("Time To Complete Off-Line Data Collection: %0.2f minutes\n", s.offlineCollectionSeconds / 60.0);
    // Polling times are shown only for tests the drive offers; this bit covers both the short and
    // the extended test.
    if ((s.offlineCollectionCapability & CAPABILITY_SHORT_EXTENDED) != 0)
    {
        drev_printf("Short Self Test Polling Time: %u minutes\n", s.shortSelfTestMinutes);
        // With FFh in the byte and 0258h in the word, 600 minutes are printed; with 78h in the
        // byte the word is ignored and 120 are printed.
        const unsigned extended = s.extendedSelfTestMinutes == EXTENDED_POLLING_IN_WORD ? s.extendedSelfTestMinutesWord
                                                                                        : s.extendedSelfTestMinutes;
        drev_printf("Extended Self Test Polling Time: %u minutes\n", extended);
    }
    // The conveyance test has its own capability bit, so its time can be missing while the others
    // are shown.
    if ((s.offlineCollectionCapability & CAPABILITY_CONVEYANCE) != 0)
    {
        drev_printf("Conveyance Self Test Polling Time: %u minutes\n", s.conveyanceSelfTestMinutes);
    }
    return SUCCESS;
}

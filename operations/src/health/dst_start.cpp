// Starting and aborting a self-test, and the time an extended self-test takes.
#include <algorithm>

#include "ata_cmds_log.h"
#include "dst.h"
#include "health/health_internal.h"
#include "health/health_names.h"
#include "nvme_cmds.h"
#include "output_sink.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_pages.h"
#include "sg_helper.h"

using namespace health;

namespace
{
// Maps the test kind to one command per drive type. It neither checks the kind nor takes the lock:
// send_DST has run kind_Runs_On first and holds the device lock around this call.
eReturnValues send_Under_Lock(tDevice* device, selfTestKind test, bool captive, uint32_t timeout)
{
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
    {
        // The numeric value of the test kind is itself the ATA sub-command, so the enum values
        // must match it. Captive mode only adds the top bit: 0x02 becomes 0x82.
        const uint8_t code = static_cast<uint8_t>(test) | (captive ? ATA_CAPTIVE_FLAG : 0);
        return ata_SMART_Offline(device, code, timeout);
    }
    case SCSI_DRIVE:
    {
        // Whatever is not the short test is sent as extended. A conveyance test cannot arrive
        // here, because kind_Runs_On lets it pass for ATA drives alone.
        const uint8_t code = test == DST_TYPE_SHORT
                                 ? (captive ? SCSI_SELF_TEST_FOREGROUND_SHORT : SCSI_SELF_TEST_BACKGROUND_SHORT)
                                 : (captive ? SCSI_SELF_TEST_FOREGROUND_EXTENDED : SCSI_SELF_TEST_BACKGROUND_EXTENDED);
        return scsi_Send_Diagnostic(device, code, 0, 0, 0, 0, 0, nullptr, 0, timeout);
    }
    case NVME_DRIVE:
        // No captive mode: the test runs in the background, the command carries its own time-out.
        return nvme_Device_Self_Test(device, NVME_ALL_NAMESPACES,
                                     test == DST_TYPE_SHORT ? NVME_SELF_TEST_SHORT : NVME_SELF_TEST_EXTENDED);
    default:
        return NOT_SUPPORTED;
    }
}

// Decides from the drive type alone for the short and the long test; no command goes out for them.
// Only the conveyance test needs the drive's own SMART capability byte.
bool kind_Runs_On(tDevice* device, selfTestKind test)
{
    const eDeviceKind type = device->driveInfo.driveType;
    if (type != ATA_DRIVE && type != SCSI_DRIVE && type != NVME_DRIVE)
    {
        return false;
    }
    if (test == DST_TYPE_SHORT || test == DST_TYPE_LONG)
    {
        return true;
    }
    // The order of the conditions matters: the support check may send a SMART read, so it comes
    // after the cheap tests of kind and type.
    return test == DST_TYPE_CONVEYANCE && type == ATA_DRIVE && is_Conveyence_Self_Test_Supported(device);
}

// Hours and minutes of a time in minutes, clamped to what an 8-bit hour count holds.
void split_Minutes(uint64_t totalMinutes, uint8_t* hours, uint8_t* minutes)
{
    // 255 h 59 min, which is 15359 minutes.
    constexpr uint64_t LONGEST = 255ULL * 60 + 59;
    if (totalMinutes > LONGEST)
    {
        // Without the clamp the cast would wrap: 20000 minutes are 333 hours, which would be
        // stored as 77. Clamped, they read as 255 h 59 min.
        totalMinutes = LONGEST;
    }
    *hours = static_cast<uint8_t>(totalMinutes / 60);
    *minutes = static_cast<uint8_t>(totalMinutes % 60);
}

// Takes the polling time the drive recommends in its SMART data. The outputs are written on
// SUCCESS only; a drive without self-tests and a failed read both give UNKNOWN.
eReturnValues ata_Long_DST_Time(tDevice* device, uint8_t* hours, uint8_t* minutes)
{
    if (!is_Self_Test_Supported(device))
    {
        return UNKNOWN;
    }
    commandBuffer data(device, ATA_SMART_DATA_BYTES);
    if (!data.ok())
    {
        drev_perror("calloc failure\n");
        return MEMORY_FAILURE;
    }
    if (ata_SMART_Read_Data(device, data.get(), ATA_SMART_DATA_BYTES) != SUCCESS)
    {
        return UNKNOWN;
    }
    // One byte holds up to 254 minutes; FFh there says that the time is in the little-endian word
    // instead. Word bytes 2Ch 01h give 300 minutes, so 5 h 0 min.
    uint64_t total = data[SMART_EXTENDED_POLLING_MINUTES];
    if (total == SMART_POLLING_IN_WORD)
    {
        total = le_Value(data.get() + SMART_EXTENDED_POLLING_WORD, 2);
    }
    split_Minutes(total, hours, minutes);
    return SUCCESS;
}

// The Control mode page's time in seconds by MODE SENSE (10), else (6); false when neither answers.
bool control_Page_Seconds(tDevice* device, uint16_t* seconds)
{
    // One buffer serves both commands, sized for the longer MODE SENSE (10) reply.
    commandBuffer page(device, MODE_SENSE_10_BYTES);
    if (!page.ok())
    {
        drev_perror("calloc failure!");
        // To the caller this looks the same as a drive that answers neither command.
        return false;
    }
    // A successful command is not enough: the reply must carry the Control page itself. The mask
    // drops the top two bits of the page code byte, which are flags and not part of the code.
    if (scsi_Mode_Sense_10(device, MODE_PAGE_CONTROL, MODE_SENSE_10_BYTES, 0, true, false, SCSI_PAGE_CONTROL_DEFAULT,
                           page.get()) == SUCCESS &&
        (page[MODE_HEADER_10_BYTES] & 0x3F) == MODE_PAGE_CONTROL)
    {
        *seconds =
            static_cast<uint16_t>(be_Value(page.get() + MODE_HEADER_10_BYTES + CONTROL_PAGE_SELF_TEST_SECONDS, 2));
        return true;
    }
    // Clears what the first attempt left, so that old bytes cannot pass for a page returned by
    // MODE SENSE (6).
    std::fill(page.get(), page.get() + page.size(), 0);
    if (scsi_Mode_Sense_6(device, MODE_PAGE_CONTROL, MODE_SENSE_6_BYTES, 0, true, SCSI_PAGE_CONTROL_DEFAULT,
                          page.get()) == SUCCESS &&
        (page[MODE_HEADER_6_BYTES] & 0x3F) == MODE_PAGE_CONTROL)
    {
        *seconds =
            static_cast<uint16_t>(be_Value(page.get() + MODE_HEADER_6_BYTES + CONTROL_PAGE_SELF_TEST_SECONDS, 2));
        return true;
    }
    return false;
}

// Asks two sources in turn: the Control mode page in seconds, then the Extended INQUIRY page in
// minutes. If the second gives nothing, the result tells why: UNKNOWN when the mode page came
// without a usable time, NOT_SUPPORTED when there was no mode page.
eReturnValues scsi_Long_DST_Time(tDevice* device, uint8_t* hours, uint8_t* minutes)
{
    eReturnValues result = UNKNOWN;
    uint16_t seconds = 0;
    if (control_Page_Seconds(device, &seconds))
    {
        // FFFFh is a marker and not a time, so it must not be converted; the INQUIRY page is tried
        // instead.
        if (seconds != SELF_TEST_TIME_NOT_GIVEN)
        {
            // The division drops a started minute: 3599 s give 0 h 59 min.
            split_Minutes(seconds / SECONDS_PER_MINUTE, hours, minutes);
            return SUCCESS;
        }
    }
    else
    {
        result = NOT_SUPPORTED;
    }
    commandBuffer vpd(device, VPD_EXTENDED_INQUIRY_BYTES);
    if (!vpd.ok())
    {
        drev_perror("calloc failure!\n");
        return MEMORY_FAILURE;
    }
    // Byte 1 of a vital product data page repeats its page code. Comparing it rejects a reply that
    // succeeded but holds other INQUIRY data.
    if (scsi_Inquiry(device, vpd.get(), VPD_EXTENDED_INQUIRY_BYTES, VPD_EXTENDED_INQUIRY_DATA, true, false) ==
            SUCCESS &&
        vpd[1] == VPD_EXTENDED_INQUIRY_DATA)
    {
        split_Minutes(be_Value(vpd.get() + VPD_EXTENDED_SELF_TEST_MINUTES, 2), hours, minutes);
        result = SUCCESS;
    }
    return result;
}
} // namespace

eReturnValues send_DST(tDevice* device, selfTestKind test, bool captive, uint32_t commandTimeout)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!kind_Runs_On(device, test))
    {
        return NOT_SUPPORTED;
    }
    // Zero from the caller means no limit; where the system has no unlimited time-out, the largest
    // finite one takes its place.
    if (commandTimeout == 0)
    {
        commandTimeout = os_Is_Infinite_Timeout_Supported() ? UNLIMITED_TIMEOUT : FINITE_TIMEOUT_LIMIT;
    }
    // All early returns lie before the lock, so each lock meets its unlock. A background test goes
    // on after the unlock, since the lock covers only the command that starts it.
    os_Lock_Device(device);
    const eReturnValues result = send_Under_Lock(device, test, captive, commandTimeout);
    os_Unlock_Device(device);
    return result;
}

// Does not test the pointer; abort_DST does that before it calls here. The abort is a sub-command
// of the same SMART command that starts a test.
eReturnValues ata_Abort_DST(tDevice* device)
{
    return ata_SMART_Offline(device, ATA_ABORT_OFFLINE_SELF_TEST, DEFAULT_TIMEOUT);
}

eReturnValues scsi_Abort_DST(tDevice* device)
{
    return scsi_Send_Diagnostic(device, SCSI_SELF_TEST_ABORT_BACKGROUND, 0, 0, 0, 0, 0, nullptr, 0, DEFAULT_TIMEOUT);
}

eReturnValues nvme_Abort_DST(tDevice* device, uint32_t nsid)
{
    return nvme_Device_Self_Test(device, nsid, NVME_SELF_TEST_ABORT);
}

eReturnValues abort_DST(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Abort_DST(device);
    case SCSI_DRIVE:
        return scsi_Abort_DST(device);
    case NVME_DRIVE:
        return nvme_Abort_DST(device, NVME_ALL_NAMESPACES);
    default:
        return NOT_SUPPORTED;
    }
}

// Checks all three pointers once for the helpers below, which use them unchecked. The outputs hold
// a time only after SUCCESS.
eReturnValues get_Long_DST_Time(tDevice* device, uint8_t* hours, uint8_t* minutes)
{
    if (device == nullptr || hours == nullptr || minutes == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Long_DST_Time(device, hours, minutes);
    case SCSI_DRIVE:
        return scsi_Long_DST_Time(device, hours, minutes);
    case NVME_DRIVE:
        // Read from the identify data already held in the device record, so no command is sent and
        // nothing can fail here. A value of 90 gives 1 h 30 min.
        split_Minutes(le_Value(device->driveInfo.identifyData.nvmeControllerIdentify + NVME_EDSTT, 2), hours, minutes);
        return SUCCESS;
    default:
        return NOT_SUPPORTED;
    }
}

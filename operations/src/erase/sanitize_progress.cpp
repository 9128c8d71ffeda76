// How far a running sanitize has come and how the last one ended: SANITIZE STATUS EXT (ATA),
// REQUEST SENSE (SCSI), the Sanitize Status log (NVMe), and the printed line of each status.
#include "sanitize.h"

#include <cstring>

#include "ata_cmds_security.h"
#include "erase/erase_names.h"
#include "health/health_helpers.h"
#include "nvme_cmds.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_helper.h"
#include "scsi_names.h"

using namespace erase_names;

namespace
{
constexpr uint16_t REQUEST_SENSE_BYTES = 252;
constexpr size_t SENSE_PROGRESS = 16;

// Scales a 16-bit fraction: 8000h gives 50 percent. The largest value, FFFFh, gives about 99.998,
// so 100 is never reached and completion has to be read from the status.
double percent_Of(uint16_t progress)
{
    return progress * 100.0 / PROGRESS_SCALE;
}

// Translates the reason the drive leaves in the low LBA byte of an aborted command. A value
// outside the listed ones becomes unknown and is not counted as a failed sanitize.
sanitizeProgressStatus ata_Failure_Reason(uint8_t reason)
{
    switch (reason)
    {
    case ATA_SANITIZE_REASON_NONE:
        return SANITIZE_STATUS_FAILED;
    case ATA_SANITIZE_REASON_UNSUCCESSFUL:
        return SANITIZE_STATUS_FAILED_PHYSICAL_SECTORS_REMAIN;
    case ATA_SANITIZE_REASON_INVALID_FIELD:
        return SANITIZE_STATUS_UNSUPPORTED_FEATURE;
    case ATA_SANITIZE_REASON_FROZEN:
        return SANITIZE_STATUS_FROZEN;
    case ATA_SANITIZE_REASON_ANTIFREEZE:
        return SANITIZE_STATUS_FREEZELOCK_FAILED_DUE_TO_ANTI_FREEZE_LOCK;
    default:
        return SANITIZE_STATUS_UNKNOWN;
    }
}
} // namespace

// Sends the status command and then reads the answer from the registers the device structure
// keeps, as this command returns no data buffer.
eReturnValues get_ATA_Sanitize_Progress(tDevice* device, double* percentComplete, sanitizeProgressStatus* status)
{
    const eReturnValues result = ata_Sanitize_Status(device, false);
    const ataReturnedRegisters& registers = device->driveInfo.lastAtaRegisters;
    if (result == SUCCESS)
    {
        // The progress is split over two registers with the high byte in lbaMid: 40h and 00h make
        // 4000h, which is 25 percent.
        const uint16_t progress = static_cast<uint16_t>(registers.lbaMid << 8 | registers.lbaLow);
        const uint8_t flags = registers.countExt;
        // The order of the tests decides when several bits are set. Flags of A0h, completed and
        // frozen, report success; the frozen state shows only when neither completion nor progress
        // is flagged.
        if (flags & ATA_SANITIZE_COMPLETED_WITHOUT_ERROR)
            *status = SANITIZE_STATUS_SUCCESS;
        else if (flags & ATA_SANITIZE_IN_PROGRESS)
            *status = SANITIZE_STATUS_IN_PROGRESS;
        else if (flags & ATA_SANITIZE_FROZEN)
            *status = SANITIZE_STATUS_FROZEN;
        else if (flags & ATA_SANITIZE_ANTIFREEZE)
            *status = SANITIZE_STATUS_FREEZELOCK_FAILED_DUE_TO_ANTI_FREEZE_LOCK;
        else if (flags & 0x0F)
            *status = SANITIZE_STATUS_UNKNOWN;
        else
            *status = SANITIZE_STATUS_NEVER_SANITIZED;
        *percentComplete = percent_Of(progress);
        return result;
    }
    *status = (registers.error & ATA_ERROR_ABORT) ? ata_Failure_Reason(registers.lbaLow) : SANITIZE_STATUS_UNKNOWN;
    // On this path percentComplete is not written and keeps the 0.0 from get_Sanitize_Progress.
    // The command's error is returned even when the status names a precise reason.
    return result;
}

// Judges the sanitize by the sense data alone. Anything other than "in progress" or "failed" is
// reported as not in progress, which does not tell a finished sanitize from one that was never
// run.
eReturnValues get_SCSI_Sanitize_Progress(tDevice* device, double* percentComplete, sanitizeProgressStatus* status)
{
    health::commandBuffer sense(device, REQUEST_SENSE_BYTES);
    if (!sense.ok())
    {
        return MEMORY_FAILURE;
    }
    // The command's return value is not used; the sense bytes in the buffer are turned into the
    // result below.
    scsi_Request_Sense_Cmd(device, false, sense.get(), REQUEST_SENSE_BYTES);
    uint8_t senseKey = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(sense.get(), REQUEST_SENSE_BYTES, &senseKey, &asc, &ascq, &fru);
    const eReturnValues result = check_Sense_Key_ASC_ASCQ_And_FRU(device, senseKey, asc, ascq, fru);
    // Stays 0 unless a sanitize is running, so the other states report 0 percent.
    uint16_t progress = 0;
    *status = SANITIZE_STATUS_NOT_IN_PROGRESS;
    // Both sense codes must match, because ASC 04h alone covers many other reasons for a drive not
    // being ready.
    if ((result == SUCCESS || result == IN_PROGRESS) && asc == ASC_NOT_READY &&
        ascq == ASCQ_NOT_READY_SANITIZE_IN_PROGRESS)
    {
        *status = SANITIZE_STATUS_IN_PROGRESS;
        // Bytes 16 and 17, high byte first: 80h 00h means 50 percent.
        progress = health::be16(sense.get() + SENSE_PROGRESS);
    }
    else if (result != SUCCESS && result != IN_PROGRESS && asc == ASC_MEDIUM_FORMAT_CORRUPTED &&
             ascq == ASCQ_SANITIZE_COMMAND_FAILED)
    {
        *status = SANITIZE_STATUS_FAILED;
    }
    *percentComplete = percent_Of(progress);
    // A failed sanitize therefore gives both a failed status and an error result, unlike the NVMe
    // function, which returns SUCCESS for it.
    return result;
}

// Reads progress and state from the first four bytes of the Sanitize Status log.
eReturnValues get_NVMe_Sanitize_Progress(tDevice* device, double* percentComplete, sanitizeProgressStatus* status)
{
    health::commandBuffer log(device, NVME_SANITIZE_LOG_BYTES);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    nvmeGetLogPageOptions options;
    memset(&options, 0, sizeof(options));
    options.dataPointer = log.get();
    options.dataLength = NVME_SANITIZE_LOG_BYTES;
    options.logIdentifier = NVME_LOG_SANITIZE_STATUS;
    options.nsid = 0;
    // Every failure to read the log is reported as NOT_SUPPORTED, whatever the cause. Status and
    // percentage then keep the unknown and 0.0 set by get_Sanitize_Progress.
    if (nvme_Get_Log_Page(device, &options) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    // Low byte first, the opposite of the SCSI sense field. The value describes a running sanitize
    // only; NVMe drives report FFFFh when none is running, so about 99.998 percent can stand
    // beside any other status.
    const uint16_t progress = health::le16(log.get());
    // The state is in the low three bits of the second word. The bits above carry other
    // information and must be masked off: 0101h counts as completed.
    switch (health::le16(log.get() + 2) & SSTAT_MASK)
    {
    case SSTAT_NEVER:
        *status = SANITIZE_STATUS_NEVER_SANITIZED;
        break;
    case SSTAT_COMPLETED:
    case SSTAT_COMPLETED_WITH_DEALLOCATION: // completed, the media deallocated although not asked
        *status = SANITIZE_STATUS_SUCCESS;
        break;
    case SSTAT_IN_PROGRESS:
        *status = SANITIZE_STATUS_IN_PROGRESS;
        break;
    case SSTAT_FAILED:
        *status = SANITIZE_STATUS_FAILED;
        break;
    default:
        *status = SANITIZE_STATUS_UNKNOWN;
        break;
    }
    *percentComplete = percent_Of(progress);
    // SUCCESS says that the log was read, not that the sanitize went well; the outcome is in
    // status.
    return SUCCESS;
}

// Checks the pointers for the three functions it calls, which use them unchecked, and sets both
// outputs first, since some of their early returns leave them unwritten.
eReturnValues get_Sanitize_Progress(tDevice* device, double* percentComplete, sanitizeProgressStatus* status)
{
    if (device == nullptr || percentComplete == nullptr || status == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Nothing is known until the drive says so.
    *status = SANITIZE_STATUS_UNKNOWN;
    *percentComplete = 0.0;
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return get_ATA_Sanitize_Progress(device, percentComplete, status);
    case SCSI_DRIVE:
        return get_SCSI_Sanitize_Progress(device, percentComplete, status);
    case NVME_DRIVE:
        return get_NVMe_Sanitize_Progress(device, percentComplete, status);
    default:
        // The message appears only in verbose mode, but the result is the same either way.
        if (health::verbose(device))
        {
            drev_printf("Not supported on this device type at this time");
        }
        return NOT_SUPPORTED;
    }
}

// Picks the printed line by status and not by result, so a call that returns an error can still
// print a definite outcome, such as a frozen ATA drive.
eReturnValues show_Sanitize_Progress(tDevice* device)
{
    double percent = 0.0;
    sanitizeProgressStatus status = SANITIZE_STATUS_UNKNOWN;
    const eReturnValues result = get_Sanitize_Progress(device, &percent, &status);
    switch (status)
    {
    case SANITIZE_STATUS_SUCCESS:
        drev_printf("\tThe last sanitize operation completed successfully\n");
        break;
    case SANITIZE_STATUS_NOT_IN_PROGRESS:
        drev_printf("\tSanitize command is not currently in progress. It is either complete or has not been run.\n");
        break;
    case SANITIZE_STATUS_IN_PROGRESS:
        // The only line that shows the percentage, as it has no use in the other states. A
        // progress of 4000h prints as 25.00%.
        drev_printf("\tSanitize Progress = %3.2f%% \n", percent);
        break;
    case SANITIZE_STATUS_NEVER_SANITIZED:
        drev_printf("\tThis device has never been sanitized.\n");
        break;
    case SANITIZE_STATUS_FAILED:
        drev_printf("\tSanitize command failed!\n");
        break;
    case SANITIZE_STATUS_FAILED_PHYSICAL_SECTORS_REMAIN:
        drev_printf("\tSanitize command failed: completed with physical sectors that are available for user data and "
                    "were not successfully sanitized!\n");
        break;
    case SANITIZE_STATUS_UNSUPPORTED_FEATURE:
        drev_printf("\tThe last sanitize command specified an unsupported sanitize mode.\n");
        break;
    case SANITIZE_STATUS_FROZEN:
        drev_printf("\tSanitize is frozen on this device. It must be power cycled to clear the freeze lock.\n");
        break;
    case SANITIZE_STATUS_FREEZELOCK_FAILED_DUE_TO_ANTI_FREEZE_LOCK:
        drev_printf("\tSanitize freezelock command failed due to anti-freezelock.\n");
        break;
    // Takes the unknown status, which also covers a null device, an unsupported drive type and a
    // log that could not be read.
    default:
        drev_printf("\tError occurred while retrieving sanitize progress!\n");
        break;
    }
    return result;
}

// Starting a sanitize and watching it to its end, and the ATA freeze locks. A watched sanitize
// passes only on the drive's own record of a completed sanitize.
#include "sanitize.h"

#include <cstring>

#include "ata_cmds_security.h"
#include "cmds.h"
#include "erase/erase_names.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "sg_helper.h"
#include "sleep.h"
#include "time_utils.h"

using namespace erase_names;

namespace
{
// Starts a sanitize, optionally waits for it, and turns the drive's answers into one result code.
// run_Sanitize_Operation sends freeze-lock requests to their own functions and packs other
// requests into an options struct for run_Sanitize_Operation2. That function reads the sanitize
// status first: it joins a sanitize already running, clears a failed one, and only then locks the
// device, unmounts its file systems and sends the command. The poll loop rereads the status until
// it leaves "in progress", and sanitize_Verdict judges the last result and status together.
constexpr uint64_t OPTIONS_MINIMUM_SIZE = 32;
constexpr uint32_t ERASE_POLL_SECONDS = 1;
constexpr uint32_t OVERWRITE_POLL_SECONDS = 600;
constexpr uint32_t PATTERN_BYTES = 4;
constexpr uint8_t NON_SCSI_MAXIMUM_PASSES = 16;
constexpr uint8_t SCSI_PASSES_LIMIT = 32;

// Holds the device lock from the start of a sanitize until every way out.
class deviceLock
{
  public:
    explicit deviceLock(tDevice* device) : device_(device) { os_Lock_Device(device_); }
    ~deviceLock() { os_Unlock_Device(device_); }
    deviceLock(const deviceLock&) = delete;
    deviceLock& operator=(const deviceLock&) = delete;

  private:
    tDevice* device_;
};

// Takes the reason from the registers the last ATA command left behind, so it must be called
// straight after the failed freeze command, before another command overwrites them. A reason
// outside the three listed becomes FAILURE.
eReturnValues freeze_Failure(const tDevice* device)
{
    switch (device->driveInfo.lastAtaRegisters.lbaLow)
    {
    case ATA_SANITIZE_REASON_INVALID_FIELD:
        return NOT_SUPPORTED;
    case ATA_SANITIZE_REASON_FROZEN:
        return FROZEN;
    case ATA_SANITIZE_REASON_ANTIFREEZE:
        return ABORTED;
    default:
        return FAILURE;
    }
}

bool completed(const tDevice* device, eReturnValues result, sanitizeProgressStatus status)
{
    // The status read itself must have succeeded as well: a status of success next to a failed
    // read is not a completion.
    if (status == SANITIZE_STATUS_SUCCESS)
        return result == SUCCESS;
    // SCSI keeps no completion record: nothing running and no failure reported is the end.
    return device->driveInfo.driveType == SCSI_DRIVE && result == SUCCESS && status == SANITIZE_STATUS_NOT_IN_PROGRESS;
}

// The verdict on a sanitize that no longer runs.
eReturnValues sanitize_Verdict(const tDevice* device, eReturnValues result, sanitizeProgressStatus status)
{
    if (completed(device, result, status))
        return SUCCESS;
    if (status == SANITIZE_STATUS_FROZEN)
        return FROZEN;
    // A poll broken off by a failed read can land here with the status still "in progress", so
    // FAILURE does not prove that the sanitize has stopped.
    return FAILURE;
}

bool failure_Mode(sanitizeProgressStatus status)
{
    return status == SANITIZE_STATUS_FAILED || status == SANITIZE_STATUS_FAILED_PHYSICAL_SECTORS_REMAIN;
}

// pollSeconds is an output, set just before the command goes out. On a BAD_PARAMETER return it
// keeps the caller's value.
eReturnValues start_Sanitize(tDevice* device, const sanitizeOperationOptions& options, uint32_t& pollSeconds)
{
    const bool unrestricted = options.allowUnrestrictedSanitizeExit;
    const bool noReset = options.noDeallocateOrZoneNoReset;
    switch (options.sanitizeType)
    {
    case SANITIZE_BLOCK_ERASE:
        pollSeconds = ERASE_POLL_SECONDS;
        return send_Sanitize_Block_Erase(device, unrestricted, noReset);
    case SANITIZE_CRYPTO_ERASE:
        pollSeconds = ERASE_POLL_SECONDS;
        return send_Sanitize_Crypto_Erase(device, unrestricted, noReset);
    case SANITIZE_OVERWRITE_ERASE:
    {
        uint8_t passes = options.numberOfPasses;
        // Zero is refused before the drive types part, since for a drive that is not SCSI it would
        // go out as the code for 16 passes.
        if (passes == 0)
            return BAD_PARAMETER;
        if (device->driveInfo.driveType == SCSI_DRIVE)
        {
            // SCSI takes 1 to 31 passes and sends the number as it is; 32 is refused. The other
            // drives take 1 to 16.
            if (passes >= SCSI_PASSES_LIMIT)
                return BAD_PARAMETER;
        }
        else if (passes > NON_SCSI_MAXIMUM_PASSES)
        {
            return BAD_PARAMETER;
        }
        else if (passes == NON_SCSI_MAXIMUM_PASSES)
        {
            passes = 0; // the drive reads 0 as 16
        }
        pollSeconds = OVERWRITE_POLL_SECONDS;
        uint8_t pattern[PATTERN_BYTES];
        memcpy(pattern, options.pattern, PATTERN_BYTES);
        return send_Sanitize_Overwrite_Erase(device, unrestricted, options.invertPatternBetweenPasses, passes, pattern,
                                             PATTERN_BYTES, noReset);
    }
    default:
        return BAD_PARAMETER;
    }
}
} // namespace

eReturnValues sanitize_Freezelock(tDevice* device)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (device->driveInfo.driveType != ATA_DRIVE)
        return NOT_SUPPORTED;
    return ata_Sanitize_Freeze_Lock(device) == SUCCESS ? SUCCESS : freeze_Failure(device);
}

eReturnValues sanitize_Anti_Freezelock(tDevice* device)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    if (device->driveInfo.driveType != ATA_DRIVE)
        return NOT_SUPPORTED;
    return ata_Sanitize_Anti_Freeze_Lock(device) == SUCCESS ? SUCCESS : freeze_Failure(device);
}

eReturnValues sanitize_Poll_For_Progress(tDevice* device, uint32_t delayTime)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    convert_Seconds_To_Displayable_Time(delayTime, nullptr, nullptr, nullptr, &minutes, &seconds);
    drev_printf("Sanitize progress will be updated every");
    print_Time_To_Screen(nullptr, nullptr, nullptr, &minutes, &seconds);
    drev_printf("\n");
    eReturnValues result = IN_PROGRESS;
    sanitizeProgressStatus status = SANITIZE_STATUS_IN_PROGRESS;
    while (status == SANITIZE_STATUS_IN_PROGRESS)
    {
        // The wait comes before the read, so an overwrite started here is first asked about after
        // ten minutes, and an ending is noticed up to one interval late.
        delay_Seconds(delayTime);
        double percent = 0.0;
        result = get_Sanitize_Progress(device, &percent, &status);
        // IN_PROGRESS is a good answer here, not an error. The loop itself goes by the status
        // alone, so a failed read has to break out explicitly or a stale status would keep it
        // turning.
        if (result != SUCCESS && result != IN_PROGRESS)
        {
            if (health::verbose(device))
                drev_printf("\n\tError occurred while retrieving sanitize progress!");
            break;
        }
        // 100% only for a sanitize the drive reports as done; an ending that is none shows nothing.
        const bool running = status == SANITIZE_STATUS_IN_PROGRESS;
        if (health::verbose(device) && (running || completed(device, result, status)))
        {
            if (running)
                drev_printf("\r\tSanitize Progress = %3.2f%%", percent);
            else
                drev_printf("\r\tSanitize Progress = 100.00%%");
            drev_flush();
        }
    }
    if (health::verbose(device))
        drev_printf("\n");
    // Done for every ending of the loop, a failed one included, because the old contents may be
    // gone even then.
    os_Update_File_System_Cache(device);
    return sanitize_Verdict(device, result, status);
}

eReturnValues run_Sanitize_Operation2(tDevice* device, sanitizeOperationOptions options)
{
    if (device == nullptr || options.version == 0 || options.size < OPTIONS_MINIMUM_SIZE)
        return BAD_PARAMETER;
    double percent = 0.0;
    sanitizeProgressStatus status = SANITIZE_STATUS_UNKNOWN;
    eReturnValues result = get_Sanitize_Progress(device, &percent, &status);
    // The sanitize found running may be of another kind than the one requested, so it is watched
    // at the one-second interval whatever options ask for. No new command is sent, and this path
    // takes no lock.
    if (status == SANITIZE_STATUS_IN_PROGRESS || result == IN_PROGRESS)
        return options.pollForProgress ? sanitize_Poll_For_Progress(device, ERASE_POLL_SECONDS) : IN_PROGRESS;
    if (failure_Mode(status))
    {
        // A drive in failure mode has to leave it before a new sanitize. A refused exit command is
        // not final: the status is read again, and the run stops only if the drive still reports
        // failure mode.
        if (send_Sanitize_Exit_Failure_Mode(device) != SUCCESS)
        {
            result = get_Sanitize_Progress(device, &percent, &status);
            if (failure_Mode(status))
                return DEVICE_ACCESS_DENIED;
        }
    }
    else if (status == SANITIZE_STATUS_FROZEN)
    {
        return FROZEN;
    }
    // Declared before the unmount and the start, so the lock spans both and the whole poll.
    // Without polling it is released once the start command returns, while the sanitize may still
    // be running.
    const deviceLock lock(device);
    os_Unmount_File_Systems_On_Device(device);
    uint32_t pollSeconds = ERASE_POLL_SECONDS;
    result = start_Sanitize(device, options, pollSeconds);
    if (result == SUCCESS && options.pollForProgress)
        result = sanitize_Poll_For_Progress(device, pollSeconds);
    return result;
}

eReturnValues run_Sanitize_Operation(tDevice* device, uint32_t sanitizeOperation, bool pollForProgress,
                                     uint8_t* pattern, uint32_t patternLength)
{
    if (sanitizeOperation == SANITIZE_FREEZELOCK)
        return sanitize_Freezelock(device);
    if (sanitizeOperation == SANITIZE_ANTIFREEZELOCK)
        return sanitize_Anti_Freezelock(device);
    if (sanitizeOperation > SANITIZE_OVERWRITE_ERASE)
        return NOT_SUPPORTED;
    sanitizeOperationOptions options;
    // Clearing the struct leaves the flags not assigned below false and pads a short pattern: the
    // two bytes AB CD go out as AB CD 00 00. A longer pattern is cut to four bytes, and a null one
    // means zeros.
    memset(&options, 0, sizeof(options));
    options.size = sizeof(options);
    options.version = SANITIZE_OPERATION_OPTIONS_VERSION;
    options.sanitizeType = sanitizeOperation;
    options.pollForProgress = pollForProgress;
    if (sanitizeOperation == SANITIZE_OVERWRITE_ERASE)
    {
        // Needed because start_Sanitize refuses the 0 that the memset leaves.
        options.numberOfPasses = 1;
        if (pattern != nullptr)
            memcpy(options.pattern, pattern, patternLength < PATTERN_BYTES ? patternLength : PATTERN_BYTES);
    }
    return run_Sanitize_Operation2(device, options);
}

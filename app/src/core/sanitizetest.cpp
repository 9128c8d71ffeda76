/*
 * Starts one sanitize on a drive and polls until the drive says it is over. processOperation
 * checks the type, has readyForSanitize clear or refuse the drive's present state, unmounts, lets
 * startSanitize send the command and choose the polling interval, then reads a SanitizeState after
 * each wait. The last state read decides the outcome once the loop ends, which is why it is
 * declared outside the loop. A stop request returns without reporting an outcome here.
 */
#include "core/sanitizetest.h"

#include "core/sanitizestate.h"
#include "drevtracer.h"

#include "cmds.h"

namespace
{
// An overwrite is polled at 600-second intervals until a reading shows 95 percent or more, then at
// 60-second intervals, so that its end is noticed sooner.
constexpr uint32_t OVERWRITE_POLL_SECONDS = 600;
constexpr uint32_t OVERWRITE_LATE_POLL_SECONDS = 60;
constexpr double OVERWRITE_LATE_PERCENT = 95.0;

// Unlisted types get the block erase code, since the constructor needs some code; processOperation
// refuses them through known_Type before a sanitize command is sent.
OperationCode code_For(SanitizeType type)
{
    switch (type)
    {
    case SANITIZE_CRYPTO_ERASE:
        return OP_SANITIZE_CRYPTO_ERASE;
    case SANITIZE_OVERWRITE:
        return OP_SANITIZE_OVERWRITE;
    default:
        return OP_SANITIZE_BLOCK_ERASE;
    }
}

bool known_Type(SanitizeType type)
{
    return type == SANITIZE_CRYPTO_ERASE || type == SANITIZE_BLOCK_ERASE || type == SANITIZE_OVERWRITE;
}
} // namespace

SanitizeTest::SanitizeTest(DataModel* parent, const std::string& name, SanitizeType type)
    : EraseOperation(parent, name, {code_For(type), true, true, false}), sanitizeType(type)
{
}

void SanitizeTest::processOperation()
{
    if (refuseWhenDriveInUse())
    {
        return;
    }
    if (!known_Type(sanitizeType))
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, invalid Sanitize type", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_PARAMETERS);
        return;
    }
    if (!readyForSanitize())
    {
        return;
    }

    HeldDrive held(device);
    if (unmountFailed(held))
    {
        return;
    }
    uint32_t pollSeconds = 1;
    const eReturnValues started = startSanitize(pollSeconds);
    // Looked at before the result, so a request that arrives while the command is being sent takes
    // precedence over a failed start.
    if (stopRequested())
    {
        return;
    }
    if (started != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, sanitize command failed, return value %d", driveName.c_str(),
                            static_cast<int>(started));
        reportOutcome(OP_STATUS_FAILED, started);
        return;
    }

    SanitizeState state;
    int lastProgress = 0;
    bool latePhase = false;
    while (true)
    {
        waitSeconds(pollSeconds);
        if (stopRequested())
        {
            return;
        }
        state = read_Sanitize_State(&device);
        // Here an unreadable state ends the watch as a failure, whereas readyForSanitize lets it
        // pass.
        if (!state.read())
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, get_Sanitize_Progress failed, return value %d", driveName.c_str(),
                                static_cast<int>(state.query));
            break;
        }
        if (!state.running())
        {
            break;
        }
        // Fractions are cut off, so 42.9 after 42.1 reports nothing new.
        const int value = static_cast<int>(state.percent);
        if (value != lastProgress)
        {
            reportProgress(value);
            lastProgress = value;
        }
        if (sanitizeType == SANITIZE_OVERWRITE && state.percent >= OVERWRITE_LATE_PERCENT && !latePhase)
        {
            pollSeconds = OVERWRITE_LATE_POLL_SECONDS;
            latePhase = true;
        }
    }
    // Reached by each break out of the loop, so the partitions are read again after a failed
    // sanitize too.
    held.rereadPartitions();
    // The drive's own record of a finished sanitize is the only pass; its percent is not made up.
    if (state.completed(&device))
    {
        // lastProgress may lag, as the loop breaks before showing the final reading: a display
        // left at 97 goes to 100 here.
        if (lastProgress != 100)
        {
            reportProgress(100);
        }
        reportOutcome(OP_STATUS_PASSED, SUCCESS);
        return;
    }
    TRACE_OBJECT::PRINT(ERRO, "Device %s, sanitize not completed, status %u at %f percent", driveName.c_str(),
                        static_cast<unsigned>(state.status), state.percent);
    // An unreadable state passes on its query result and a frozen drive gives FROZEN; the rest,
    // failure mode included, stays FAILURE.
    eReturnValues failure = FAILURE;
    if (!state.read())
    {
        failure = state.query;
    }
    else if (state.frozen())
    {
        failure = FROZEN;
    }
    reportOutcome(OP_STATUS_FAILED, failure);
}

bool SanitizeTest::readyForSanitize()
{
    const SanitizeState state = read_Sanitize_State(&device);
    if (stopRequested())
    {
        return false;
    }
    // A state the drive could not report does not stop the sanitize: the command itself may work.
    // A SCSI drive reports a running sanitize as a command still in progress.
    if (!state.read())
    {
        return true;
    }
    if (state.running())
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, sanitize already in progress", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, FAILURE_ALREADY_IN_PROGRESS);
        return false;
    }
    if (state.inFailureMode())
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, sendExitFailureMode set to true", driveName.c_str());
        const eReturnValues exited = send_Sanitize_Exit_Failure_Mode(&device);
        if (exited != SUCCESS)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, send_Sanitize_Exit_Failure_Mode failed, return value %d",
                                driveName.c_str(), static_cast<int>(exited));
            reportOutcome(OP_STATUS_FAILED, exited);
            return false;
        }
        // The state is not read again: the success of the exit command is enough to go on.
        return true;
    }
    if (state.frozen())
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, sanitize status is frozen", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, FROZEN);
        return false;
    }
    return true;
}

eReturnValues SanitizeTest::startSanitize(uint32_t& pollSeconds)
{
    switch (sanitizeType)
    {
    case SANITIZE_CRYPTO_ERASE:
        pollSeconds = device.driveInfo.driveType == NVME_DRIVE ? 1 : 5;
        return send_Sanitize_Crypto_Erase(&device, false, false);
    case SANITIZE_OVERWRITE:
    {
        pollSeconds = OVERWRITE_POLL_SECONDS;
        uint8_t pattern = 0;
        return send_Sanitize_Overwrite_Erase(&device, false, false, 1, &pattern, 1, false);
    }
    default:
        // The block erase case; known_Type has already kept other types out.
        pollSeconds = 1;
        return send_Sanitize_Block_Erase(&device, false, false);
    }
}

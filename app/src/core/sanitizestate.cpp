/*
 * Takes one reading of the drive's sanitize progress and answers questions about it from the
 * stored result and status, without asking the drive again.
 */
#include "core/sanitizestate.h"

#include "sanitize.h"

bool SanitizeState::running() const
{
    return status == SANITIZE_STATUS_IN_PROGRESS;
}

bool SanitizeState::inFailureMode() const
{
    return status == SANITIZE_STATUS_FAILED || status == SANITIZE_STATUS_FAILED_PHYSICAL_SECTORS_REMAIN;
}

bool SanitizeState::frozen() const
{
    return status == SANITIZE_STATUS_FROZEN;
}

bool SanitizeState::completed(const tDevice* device) const
{
    // Stricter than read(): a query that came back IN_PROGRESS is a valid reading but never a
    // completed sanitize.
    if (query != SUCCESS)
    {
        return false;
    }
    if (status == SANITIZE_STATUS_SUCCESS)
    {
        return true;
    }
    return device->driveInfo.driveType == SCSI_DRIVE && status == SANITIZE_STATUS_NOT_IN_PROGRESS;
}

SanitizeState read_Sanitize_State(tDevice* device)
{
    SanitizeState state;
    sanitizeProgressStatus status = SANITIZE_STATUS_UNKNOWN;
    state.query = get_Sanitize_Progress(device, &state.percent, &status);
    state.status = status;
    return state;
}

// The progress of an ATA SCT write same from the SCT status: device state 5 or extended status
// FFFFh while it runs in the background, the action code of the last SCT command and the
// current LBA; how it ended from the extended status.
#include "writesame.h"

#include "ata_sct.h"
#include "erase/erase_names.h"
#include "health/health_helpers.h"
#include "output_sink.h"

using namespace erase_names;

namespace
{
// Turns one SCT status read into a progress figure or a line of text for the user. read_State
// fills this struct from the status buffer, and its three tests sort the drive's answer into
// running, write same or aborted. Both public functions read a fresh state on each call and keep
// nothing between calls, so a watcher has to call get_Writesame_Progress again for each new
// figure. The fields mean something only after read_State has returned SUCCESS.
struct sctWriteSameState
{
    uint8_t deviceState = 0;
    uint16_t extendedStatus = 0;
    uint16_t actionCode = 0;
    uint64_t currentLba = 0;
    bool running() const
    {
        return deviceState == SCT_STATE_BACKGROUND || extendedStatus == SCT_STATUS_RUNNING_IN_BACKGROUND;
    }
    bool writeSame() const { return actionCode == SCT_ACTION_WRITE_SAME; }
    bool aborted() const
    {
        return extendedStatus == SCT_STATUS_INTERRUPTED_BY_HOST || extendedStatus == SCT_STATUS_SECURITY_LOCKED;
    }
};

eReturnValues read_State(tDevice* device, sctWriteSameState& state)
{
    health::commandBuffer status(device, SCT_STATUS_BYTES);
    if (!status.ok())
        return MEMORY_FAILURE;
    const eReturnValues result = send_ATA_SCT_Status(device, status.get(), SCT_STATUS_BYTES);
    if (result != SUCCESS)
        return result;
    // Reached only after a good read, so a failure leaves the state at its zero defaults.
    state.deviceState = status[SCT_DEVICE_STATE];
    state.extendedStatus = health::le16(status.get() + SCT_EXTENDED_STATUS);
    state.actionCode = health::le16(status.get() + SCT_ACTION_CODE);
    state.currentLba = 0;
    // Builds the LBA from eight bytes, lowest first: 00 10 followed by zeros gives 0x1000, or
    // 4096. The cast to 64 bits has to come before the shift, which goes up to 56 and would
    // overrun an int.
    for (size_t byte = 0; byte < 8; ++byte)
        state.currentLba |= static_cast<uint64_t>(status[SCT_CURRENT_LBA + byte]) << (8 * byte);
    return SUCCESS;
}
} // namespace

eReturnValues get_Writesame_Progress(tDevice* device, double* progress, bool* writeSameInProgress, uint64_t startingLba,
                                     uint64_t range)
{
    if (device == nullptr || progress == nullptr || writeSameInProgress == nullptr)
        return BAD_PARAMETER;
    *writeSameInProgress = false;
    if (device->driveInfo.driveType != ATA_DRIVE)
        return NOT_SUPPORTED;
    sctWriteSameState state;
    const eReturnValues result = read_State(device, state);
    if (result != SUCCESS)
        return result;
    if (state.running())
    {
        // Background work of another SCT action leaves the flag false and the caller's progress
        // figure unchanged.
        if (state.writeSame())
        {
            *writeSameInProgress = true;
            // A current LBA at or below the start counts as nothing done, which also keeps the
            // unsigned subtraction from wrapping. With start 1000, range 4000 and current LBA
            // 2000, done is 1000 and progress 25.0. A range of 0 yields the plain block count
            // instead of a percentage.
            const double done =
                state.currentLba > startingLba ? static_cast<double>(state.currentLba - startingLba) : 0.0;
            *progress = range == 0 ? done : done / static_cast<double>(range) * 100.0;
        }
        return SUCCESS;
    }
    // Tested only once nothing is running, and whatever the last action code was.
    if (state.aborted())
        return ABORTED;
    // Only the drive's record of a write same that completed without error is a finished one.
    if (state.writeSame() && state.extendedStatus == SCT_STATUS_COMPLETE)
    {
        *progress = 100.0;
        return SUCCESS;
    }
    return FAILURE;
}

eReturnValues show_Write_Same_Current_LBA(tDevice* device)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    eReturnValues result = NOT_SUPPORTED;
    sctWriteSameState state;
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        result = read_State(device, state);
        // A failed read is reported as "not available" when the drive has no write same at all;
        // otherwise the read's own error is kept for the switch below.
        if (result != SUCCESS)
        {
            if (!is_Write_Same_Supported(device, 0, 0, nullptr))
                result = NOT_SUPPORTED;
        }
        else if (state.running() && state.writeSame())
        {
            result = IN_PROGRESS;
        }
        else if (state.aborted())
        {
            result = ABORTED;
        }
    }
    switch (result)
    {
    case SUCCESS:
        drev_printf("\tA Write same is not currently in progress or has completed successfully\n");
        break;
    case NOT_SUPPORTED:
        drev_printf("\tWrite same progress not available on this device\n");
        break;
    case IN_PROGRESS:
        drev_printf("\tA Write same is currently processing LBA %lu\n", static_cast<unsigned long>(state.currentLba));
        drev_printf("\tTo calculate write same progress, use the following formula:\n");
        drev_printf("\t\t( %lu - startLBA ) / range\n", static_cast<unsigned long>(state.currentLba));
        break;
    case ABORTED:
        drev_printf("\tA write same was aborted due to ");
        // The state is still the one read above, since ABORTED is set after a good read that found
        // one of these two codes.
        if (state.extendedStatus == SCT_STATUS_SECURITY_LOCKED)
            drev_printf("device being security locked\n");
        else if (state.extendedStatus == SCT_STATUS_INTERRUPTED_BY_HOST)
            drev_printf("interupting host command\n");
        else
            drev_printf("unknown reason\n");
        break;
    default:
        drev_printf("\tAn error occured while trying to retrieve write same progress\n");
        break;
    }
    return result;
}

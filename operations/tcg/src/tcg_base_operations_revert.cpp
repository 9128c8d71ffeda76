// Sending Revert and RevertSP inside the open session.
#include "tcg_base_operations.h"

#include "cmds.h"
#include "opalOperations_TCG.h"
#include "tcg_internal.h"
#include "tcg_uids.h"

namespace
{
// Sends a Revert or RevertSP method and waits for the drive's status, using one buffer for the
// request and then the answer. perform_Revert and perform_Revert_SP supply the encoder and say
// whether success ends the session, which send_And_Poll then marks in the record.
template <typename Encode>
eReturnValues send_And_Poll(tDevice* device, tcgDeviceRecord* record, bool endsSession, Encode encode)
{
    return tcg_With_Buffer(device, record, [&](uint8_t* buffer) {
        if (encode(buffer) != SUCCESS ||
            security_Send(device, SECURITY_PROTOCOL_TCG_1, record->comId, buffer, TCG_BUFFER_BYTES) != SUCCESS)
        {
            return FAILURE;
        }
        const eReturnValues result =
            poll_For_TCG_Command_Completion(device, record, SECURITY_PROTOCOL_TCG_1, buffer, TCG_BUFFER_BYTES);
        // A failed revert keeps the session number, so the session can still be ended; a timeout
        // has already cleared it inside the poll.
        if (result == SUCCESS && endsSession)
        {
            record->sessionNumber = 0; // the drive closed it with the revert
        }
        return result;
    });
}
} // namespace

eReturnValues perform_Revert(tDevice* device, tcgDeviceRecord* record, uint8_t spSelector)
{
    // Any other selector reverts the Admin SP, and only that revert ends the session.
    const bool lockingSp = spSelector == TCG_REVERT_LOCKING_SP;
    return send_And_Poll(device, record, !lockingSp, [&](uint8_t* buffer) {
        return opal_Encode_Revert(record, lockingSp ? TCG_UID_LOCKING_SP : TCG_UID_ADMIN_SP, buffer, TCG_BUFFER_BYTES);
    });
}

eReturnValues perform_Revert_SP(tDevice* device, tcgDeviceRecord* record)
{
    return send_And_Poll(device, record, true, [&](uint8_t* buffer) {
        return opal_Encode_Revert_SP(record, false, buffer, TCG_BUFFER_BYTES);
    });
}

// Revert of the Admin SP by SID, MSID, PSID or one of the Admin SP's administrators.
#include "revert.h"

#include <cstring>

#include "memory_safety.h"
#include "tcg_base_operations.h"
#include "tcg_flow.h"
#include "tcg_uids.h"

namespace
{
// The authority's UID: SID, PSID or Admin n of the Admin SP.
void authority_Uid(tcgRevertAuthority authority, uint8_t* uid)
{
    // Both SID choices log in with the same authority; they differ only in where revert takes the
    // credential from.
    switch (authority)
    {
    case TCG_REVERT_SID_OR_MSID:
    case TCG_REVERT_SID:
        memcpy(uid, TCG_UID_AUTHORITY_SID, TCG_UID_BYTES);
        break;
    case TCG_REVERT_PSID:
        memcpy(uid, TCG_UID_AUTHORITY_PSID, TCG_UID_BYTES);
        break;
    default:
        // Admin n is Admin 1 with n - 1 added to the last byte. Any other value would land here
        // too, so revert checks the range first.
        memcpy(uid, TCG_UID_AUTHORITY_ADMIN_1, TCG_UID_BYTES);
        uid[7] = static_cast<uint8_t>(uid[7] + (authority - TCG_REVERT_ADMIN1));
        break;
    }
}

// Closing the session does not alter the result, so the caller sees the error that led here.
eReturnValues end_With(tDevice* device, tcgDeviceRecord* record, eReturnValues result)
{
    perform_End_Session(device, record);
    return result;
}
} // namespace

eReturnValues revert(tDevice* device, tcgRevertAuthority authority, const char* credential, bool* lockingNotEnabled)
{
    tcgDeviceRecord record;
    const eReturnValues found = tcg_Discover(device, &record);
    if (found != SUCCESS)
    {
        return found;
    }
    // Still before the session is opened, so a plain return is enough; later failures have to go
    // through end_With.
    if (record.sscKind == TCG_SSC_ENTERPRISE)
    {
        return NOT_SUPPORTED;
    }
    if (perform_Open_Session(device, &record, TCG_UID_ADMIN_SP) != SUCCESS)
    {
        return FAILURE;
    }
    // Taken from the discovery data, so it is set even if the revert fails afterwards.
    if (lockingNotEnabled != nullptr)
    {
        *lockingNotEnabled = !record.locking.lockingEnabled;
    }
    if (authority > TCG_REVERT_ADMIN8)
    {
        return end_With(device, &record, BAD_PARAMETER);
    }
    uint8_t authorityUid[TCG_UID_BYTES];
    authority_Uid(authority, authorityUid);
    char msid[TCG_MSID_BUFFER_BYTES] = {};
    if (authority == TCG_REVERT_SID_OR_MSID)
    {
        // The MSID is read even when the caller gave a credential, and failing to read it ends the
        // revert.
        if (perform_Get_MSID(device, &record, msid) != SUCCESS)
        {
            explicit_zeroes(msid, sizeof(msid));
            return end_With(device, &record, NOT_SUPPORTED);
        }
        if (credential == nullptr)
        {
            credential = msid;
        }
    }
    eReturnValues result = perform_Authenticate(device, &record, authorityUid, credential);
    // credential may point into msid, so the wipe has to wait until authentication is over.
    explicit_zeroes(msid, sizeof(msid));
    if (result != SUCCESS)
    {
        return end_With(device, &record, FAILURE);
    }
    result = perform_Revert(device, &record, 0);
    // Reverting the Admin SP ends the session on the drive.
    return result == SUCCESS ? SUCCESS : end_With(device, &record, result);
}

// RevertSP on the Admin SP with the PSID, where the drive guards RevertSP with the PSID's ACE.
#include "revertSP.h"

#include "standardOperations_TCG.h"
#include "tcg_base_operations.h"
#include "tcg_flow.h"
#include "tcg_internal.h"
#include "tcg_uids.h"

eReturnValues revert_SP(tDevice* device, const char* psid)
{
    tcgDeviceRecord record;
    const eReturnValues found = tcg_Discover(device, &record);
    if (found != SUCCESS)
    {
        return found;
    }
    if (perform_Open_Session(device, &record, TCG_UID_ADMIN_SP) != SUCCESS)
    {
        return FAILURE;
    }
    // Enterprise drives let GetACL be read only after the PSID authenticated.
    const bool authenticated = record.sscKind == TCG_SSC_ENTERPRISE &&
                               perform_Authenticate(device, &record, TCG_UID_AUTHORITY_PSID, psid) == SUCCESS;
    eReturnValues result = MEMORY_FAILURE;
    uint8_t* acl = tcg_Alloc_Buffer(device);
    if (acl != nullptr)
    {
        result = FAILURE;
        if (perform_Get_ACL(device, &record, TCG_UID_THIS_SP, TCG_UID_REVERT_SP, acl, TCG_BUFFER_BYTES) == SUCCESS)
        {
            if (!is_ACE_In_List(&record, TCG_UID_ACE_PSID_REVERT_SP, acl, TCG_BUFFER_BYTES))
            {
                result = NOT_SUPPORTED;
            }
            else if (authenticated || perform_Authenticate(device, &record, TCG_UID_AUTHORITY_PSID, psid) == SUCCESS)
            {
                result = perform_Revert_SP(device, &record);
            }
        }
    }
    tcg_Free_Buffer(&acl);
    if (result == SUCCESS)
    {
        return SUCCESS; // RevertSP ended the session on the drive
    }
    perform_End_Session(device, &record);
    return result;
}

#include "core/instantsecureerase.h"

#include "core/unmountdrive.h"

#include "maker_family.h"
#include "memory_safety.h"
#include "revert.h"
#include "revertSP.h"
#include "sg_helper.h"

#include <cstring>

InstantSecureErase::InstantSecureErase(DataModel* parent, const std::string& name,
                                       const _tInstantSecureEraseParam& request)
    : DriveOperation(parent, name, {OP_INSTANT_SECURE_ERASE, true, false, false})
{
    memcpy(&param, &request, sizeof(param));
    param.psid[sizeof(param.psid) - 1] = '\0';
}

InstantSecureErase::~InstantSecureErase()
{
    wipePsid(); // an operation refused before it ran never reached the revert
}

void InstantSecureErase::wipePsid()
{
    explicit_zeroes(&param, sizeof(param));
}

void InstantSecureErase::processOperation()
{
    if (refuseWhenDriveInUse())
    {
        wipePsid();
        return;
    }
    const eReturnValues unmounted = lock_And_Unmount_Drive(&device, driveName);
    if (unmounted != SUCCESS)
    {
        // A file system still mounted would be left over a drive whose data just vanished.
        wipePsid();
        reportOutcome(OP_STATUS_FAILED, unmounted);
        return;
    }
    const eReturnValues reverted = revertDrive();
    wipePsid();
    os_Unlock_Device(&device);
    if (reverted != SUCCESS)
    {
        reportOutcome(OP_STATUS_FAILED, reverted);
        return;
    }
    reportProgress(100);
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
    os_Update_File_System_Cache(&device);
}

eReturnValues InstantSecureErase::revertDrive()
{
    // These two families revert the Admin SP with the PSID authority; every other drive takes
    // RevertSP on the Admin SP in a PSID session.
    const eVornakeFamily family = is_Vornake_Family(&device);
    if (family == VORNAKE_VENDOR_F || family == VORNAKE_VENDOR_H)
    {
        bool lockingNotEnabled = false;
        return revert(&device, TCG_REVERT_PSID, param.psid, &lockingNotEnabled);
    }
    return revert_SP(&device, param.psid);
}

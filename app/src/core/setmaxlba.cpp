/*
 * Sets a new maximum LBA or restores the native one, refusing a zero LBA and a drive in use before
 * the command goes out. A restore skips the zero check.
 */
#include "core/setmaxlba.h"

#include "datamodel.h"

#include "set_max_lba.h"

SetMaxLBA::SetMaxLBA(DataModel* parent, const std::string& name, const _tSetMaxLBAParam& param)
    : DriveOperation(parent, name, {OP_SET_MAX_LBA, true, false, false}), newMaxLBA(param.newMaxLBA),
      restoreNativeCapacity(param.restoreNativeCapacity)
{
}

void SetMaxLBA::processOperation()
{
    // A drive with no LBA left is never a request anyone meant.
    if (!restoreNativeCapacity && newMaxLBA == 0)
    {
        reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_PARAMETERS);
        return;
    }
    if (refuseWhenDriveInUse())
    {
        return;
    }
    const eReturnValues result = set_Max_LBA(&device, newMaxLBA, restoreNativeCapacity);
    if (result != SUCCESS)
    {
        reportOutcome(OP_STATUS_FAILED, result);
        return;
    }
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
    // qobject_cast gives null for a missing parent or another type; the refresh is then skipped
    // and the operation still counts as passed.
    DataModel* model = qobject_cast<DataModel*>(parent());
    if (model != nullptr)
    {
        model->refreshDriveDetails(driveName);
    }
}

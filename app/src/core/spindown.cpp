/*
 * Sends the drive one spin-down command and reports the outcome; progress goes to 100 only on
 * success, before the passed report.
 */
#include "core/spindown.h"

#include "cmds.h"

SpinDown::SpinDown(DataModel* parent, const std::string& name)
    : DriveOperation(parent, name, {OP_SPIN_DOWN, false, false, false})
{
}

void SpinDown::processOperation()
{
    const eReturnValues result = spin_down_drive(&device, false);
    if (result != SUCCESS)
    {
        reportOutcome(OP_STATUS_FAILED, result);
        return;
    }
    reportProgress(100);
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
}

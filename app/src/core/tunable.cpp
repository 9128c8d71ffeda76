/*
 * Sets the accessible maximum address through the ATA command, after refusing a zero address and a
 * drive in use. Each path reports one outcome or leaves that to the in-use check, and progress
 * reaches 100 only on success.
 */
#include "core/tunable.h"

#include "ata_cmds_security.h"

Tunable::Tunable(DataModel* parent, const std::string& name, const _tTunableParam& param)
    : DriveOperation(parent, name, {OP_TUNABLE_CAPACITY, true, false, false}), newMaxLBA(param.newMaxLBA)
{
}

void Tunable::processOperation()
{
    if (newMaxLBA == 0)
    {
        reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_PARAMETERS);
        return;
    }
    if (refuseWhenDriveInUse())
    {
        return;
    }
    const eReturnValues result = ata_Set_Accessible_Max_Address_Ext(&device, newMaxLBA, false);
    if (result != SUCCESS)
    {
        reportOutcome(OP_STATUS_FAILED, result);
        return;
    }
    reportProgress(100);
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
}

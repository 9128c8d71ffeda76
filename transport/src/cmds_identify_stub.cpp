// The identification step of the opening, before the identification commands exist: a drive
// stays as the OS half of the opening described it (handles, types, adapter, driver, quirks),
// which is a usable record, so the opening succeeds. Refusing here would make every opening
// and scan fail although the drive can be reached.
#include "cmds.h"

eReturnValues fill_Drive_Info_Data(tDevice* device)
{
    if (device == nullptr || device->driveInfo.interfaceType == UNKNOWN_INTERFACE)
    {
        return BAD_PARAMETER;
    }
    return SUCCESS;
}

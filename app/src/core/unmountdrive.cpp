/*
 * Takes the lock before the unmount and gives it back only when the unmount fails, so a caller
 * that gets SUCCESS owes the unlock.
 */
#include "core/unmountdrive.h"

#include "drevtracer.h"

#include "sg_helper.h"

eReturnValues lock_And_Unmount_Drive(tDevice* device, const std::string& driveName)
{
    os_Lock_Device(device);
    const eReturnValues unmounted = os_Unmount_File_Systems_On_Device(device);
    if (unmounted != SUCCESS)
    {
        os_Unlock_Device(device);
        TRACE_OBJECT::PRINT(ERRO, "Device %s, os_Unmount_File_Systems_On_Device failed, returnValue %d",
                            driveName.c_str(), static_cast<int>(unmounted));
    }
    return unmounted;
}

/*
 * Takes a drive from the system for the length of a scope and turns a failed unmount into the
 * operation's outcome.
 */
#include "core/eraseoperation.h"

#include "drevtracer.h"

#include "sg_helper.h"

EraseOperation::HeldDrive::HeldDrive(tDevice& device) : device_(device), unmounted_(SUCCESS)
{
    // The constructor cannot return a code, so the unmount's result is kept for unmountFailed(),
    // which must be asked before the first write.
    os_Lock_Device(&device_);
    unmounted_ = os_Unmount_File_Systems_On_Device(&device_);
}

EraseOperation::HeldDrive::~HeldDrive()
{
    os_Unlock_Device(&device_);
}

void EraseOperation::HeldDrive::rereadPartitions()
{
    // A table the kernel keeps (a partition still busy) changes nothing of the erase.
    os_Update_File_System_Cache(&device_);
}

bool EraseOperation::unmountFailed(const HeldDrive& held)
{
    const eReturnValues result = held.unmountResult();
    if (result == SUCCESS)
    {
        return false;
    }
    TRACE_OBJECT::PRINT(ERRO, "Device %s, unmount failed, return value %d", driveName.c_str(),
                        static_cast<int>(result));
    reportOutcome(OP_STATUS_FAILED, result);
    return true;
}

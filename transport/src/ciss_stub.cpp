// CISS handles are not opened yet: no name is taken for one, so every name goes to the Linux
// opening. Closing is complete, so a record that carries a CISS block is always released.
#include "ciss_helper.h"

#include "memory_safety.h"
#include "os_interface.h"

#include <cerrno>

bool is_Supported_ciss_Dev(const char* /*devName*/)
{
    return false;
}

eReturnValues get_CISS_RAID_Device(const char* /*filename*/, tDevice* /*device*/)
{
    return NOT_SUPPORTED;
}

eReturnValues close_CISS_RAID_Device(tDevice* device)
{
    if (device == nullptr || device->osInfo.cissDeviceInfo == nullptr)
    {
        return MEMORY_FAILURE;
    }
    cissDeviceInfo* ciss = device->osInfo.cissDeviceInfo;
    if (ciss->fd >= 0)
    {
        if (get_Os_Interface()->close(ciss->fd) == 0)
        {
            ciss->fd = -1;
            device->osInfo.lastRecordedError = 0;
        }
        else
        {
            device->osInfo.lastRecordedError = static_cast<uint32_t>(errno);
        }
    }
    device->osInfo.fd = -1;
    safe_Free(&device->osInfo.cissDeviceInfo);
    return SUCCESS;
}

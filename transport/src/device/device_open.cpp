// Opening a drive: the OS half (a CISS RAID member or a Linux node), then the identification of
// the drive behind it. Closing is the OS layer's alone.
#include "sg_helper.h"

#include "cmds.h"
#include "linux/sg_helper_internal.h"
#include "raid/ciss_helper.h"

eReturnValues get_Device(const char* filename, tDevice* device)
{
    if (filename == nullptr || device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (is_Supported_ciss_Dev(filename))
    {
        // The CISS opening identifies the member itself (a controller's list does the same).
        return get_CISS_RAID_Device(filename, device);
    }
    const eReturnValues opened = get_Lin_Device(filename, device);
    if (opened != SUCCESS || device->deviceScanFlags == DEVICE_SCAN_OPEN_HANDLE_ONLY)
    {
        return opened;
    }
    const eReturnValues identified = fill_Drive_Info_Data(device);
    // The identification's quirks may name a larger transfer than the kernel takes.
    apply_Os_Transfer_Limit(device);
    return identified;
}

eReturnValues reopen_Device(const char* filename, tDevice* device)
{
    if (filename == nullptr || device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (is_Supported_ciss_Dev(filename) || device->osInfo.cissDeviceInfo != nullptr ||
        device->osInfo.csmiDeviceInfo != nullptr || device->raidDevice != nullptr)
    {
        return NOT_SUPPORTED;
    }
    return reopen_Lin_Device(filename, device);
}

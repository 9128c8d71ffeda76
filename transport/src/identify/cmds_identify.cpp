// The identification entry of an opened record: each interface type goes to the identification
// that speaks its drives' command set.
#include "cmds.h"

#include "ata_identify.h"
#include "nvme_identify.h"
#include "scsi_identify.h"

eReturnValues fill_Drive_Info_Data(tDevice* device)
{
    if (device == nullptr || device->driveInfo.interfaceType == UNKNOWN_INTERFACE)
    {
        return BAD_PARAMETER;
    }
    tDriveInfo& info = device->driveInfo;
    switch (info.interfaceType)
    {
    case IDE_INTERFACE:
        if (info.driveType != ATAPI_DRIVE && info.driveType != TAPE_DRIVE)
        {
            const eReturnValues ret = fill_In_ATA_Drive_Info(device);
            if (ret != FAILURE && ret != UNKNOWN)
            {
                return ret;
            }
        }
        // Not answering as ATA: a SCSI device (or a packet device) on this port.
        return fill_In_Device_Info(device);
    case RAID_INTERFACE:
        if (info.driveType == ATA_DRIVE)
        {
            return fill_In_ATA_Drive_Info(device);
        }
        if (info.driveType == NVME_DRIVE)
        {
            return fill_In_NVMe_Device_Info(device);
        }
        return fill_In_Device_Info(device);
    case NVME_INTERFACE:
        return fill_In_NVMe_Device_Info(device);
    default:
        return fill_In_Device_Info(device);
    }
}

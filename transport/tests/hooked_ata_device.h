#pragma once
// An ATA drive behind a RAID record's issue-IO hook: every SCSI-shaped command of the record (the
// SAT CDB, a bridge's vendor CDB) reaches the hook, which stands in for the drive.
#include <memory>

#include "blank_device_record.h"
#include "common_public.h"

inline std::unique_ptr<tDevice> hooked_Ata_Device(ePassthroughMethod type, issueIoFn hook)
{
    std::unique_ptr<tDevice> device = blank_Device();
    device->osInfo.osType = OS_LINUX;
    device->osInfo.minimumAlignment = 8;
    device->driveInfo.interfaceType = RAID_INTERFACE;
    device->driveInfo.driveType = ATA_DRIVE;
    device->driveInfo.passthroughHacks.passthroughType = type;
    device->driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits = true;
    device->issueIo = hook;
    return device;
}

#pragma once
// The steps of DeviceInformation::refreshDeviceDetails that turn the drive library's records
// into the application's record, and the capability steps that query the drive.
#include "deviceinformation.h"

#include "drive_info.h"

#include <cstdint>

// Identity and health from an ATA drive's record or the merged record of a bridged ATA drive.
// Sends CHECK POWER MODE and IDENTIFY DEVICE for the power state and APM.
void fill_From_Ata_Record(DeviceInformation& info, tDevice* device, const sasSataDeviceInformation& record);
// The part of the ATA fill that a SCSI record supports too: sizes, health, identity, texts.
void fill_From_Scsi_Record(DeviceInformation& info, const sasSataDeviceInformation& record);
// An NVMe drive behind a USB bridge: the merged record, the PCI IDs from the drive's own one.
void fill_From_Bridged_Nvme_Record(DeviceInformation& info, const sasSataDeviceInformation& merged,
                                   const nvmeDeviceInformation& nvme);
void fill_From_Nvme_Record(DeviceInformation& info, tDevice* device, const nvmeDeviceInformation& record);

// The parts of the ATA fill that read only the record.
void fill_Feature_Flags(DeviceInformation& info, const sasSataDeviceInformation& record);
void fill_Speed_Texts(DeviceInformation& info, const interfaceSpeedInfo& speed);

void fill_Format_Support(DeviceInformation& info, tDevice* device);
void fill_Tunable_Support(DeviceInformation& info, tDevice* device);

#pragma once
// What the feature units share beyond the health helpers: the drive-type and interface tests
// they dispatch on.
#include "common_public.h"
#include "health/health_helpers.h"

namespace features
{
using health::be16;
using health::be32;
using health::commandBuffer;
using health::identify_Word_Has;
using health::le16;
using health::signed_Identify_Word_Has;
using health::verbose;

inline bool is_Ata(const tDevice* device)
{
    return device->driveInfo.driveType == ATA_DRIVE;
}
inline bool is_Scsi(const tDevice* device)
{
    return device->driveInfo.driveType == SCSI_DRIVE;
}
inline bool is_Nvme(const tDevice* device)
{
    return device->driveInfo.driveType == NVME_DRIVE;
}
inline bool behind_Usb_Or_1394(const tDevice* device)
{
    return device->driveInfo.interfaceType == USB_INTERFACE || device->driveInfo.interfaceType == IEEE_1394_INTERFACE;
}
} // namespace features

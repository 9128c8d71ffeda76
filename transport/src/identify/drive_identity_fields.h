#pragma once
// Where identification puts a drive's model, serial, firmware, WWN, block sizes and capacity:
// the drive record's own fields, or bridgeChildInfo for a drive seen behind a bridge. Shared by
// the ATA and NVMe identification; internal to the transport library.
#include <cstdint>

#include "common_public.h"

struct driveIdentityFields
{
    char* modelNumber;
    char* serialNumber;
    char* firmwareRevision;
    uint64_t* wwn;
    uint32_t* logicalBlockSize;
    uint32_t* physicalBlockSize;
    uint16_t* blockAlignment;
    uint64_t* maxLba;
};

// own: the record's own fields; otherwise the bridge child's.
inline driveIdentityFields drive_Identity_Fields(tDriveInfo& info, bool own)
{
    if (own)
    {
        return {info.modelNumber,       info.serialNumber,       info.firmwareRevision, &info.wwn,
                &info.logicalBlockSize, &info.physicalBlockSize, &info.blockAlignment,  &info.maxLba};
    }
    tBridgeChildInfo& child = info.bridgeChildInfo;
    return {child.modelNumber,       child.serialNumber,       child.firmwareRevision, &child.wwn,
            &child.logicalBlockSize, &child.physicalBlockSize, &child.blockAlignment,  &child.maxLba};
}

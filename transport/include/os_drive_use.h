#pragma once
// How the operating system uses a drive, read from sysfs and /proc: the drive's block devices (the
// disk, its partitions and every device stacked on them, such as device-mapper and md), whether
// any of them is mounted, swapped on or held, and how many bytes its mounted file systems use.
// Mounts are matched by device number (/proc/self/mountinfo), not by name, so by-UUID names,
// /dev/root and stacked devices are all seen. A drive whose use cannot be told counts as in use.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

struct osDriveUse
{
    bool determined;       // every sysfs folder and table needed could be read
    bool mounted;          // a file system on one of its block devices is mounted
    bool swapping;         // swap is on one of them
    bool held;             // a device is stacked on one of them
    uint32_t blockDevices; // block devices found: the disk, its partitions, stacked devices
    uint64_t usedBytes;    // used bytes of the distinct mounted file systems that answered statvfs
};

// True unless the use was determined and nothing uses the drive.
bool os_Drive_In_Use(const osDriveUse* use);

// Fills the record (zeroed first) for the drive behind the record's handle: a SCSI generic, bsg
// or block node, an NVMe namespace or controller node, or a CISS physical drive, for which every
// block device of its controller counts (its own use cannot be told apart). Another kind of
// handle, or a folder or table that cannot be read, leaves `determined` false. BAD_PARAMETER for
// null pointers, else SUCCESS.
eReturnValues get_OS_Drive_Use(const tDevice* device, osDriveUse* use);

// The size in bytes of the block device that the record holds open (BLKGETSIZE on its
// descriptor). FAILURE when the kernel refuses (the errno stays in the record), BAD_PARAMETER
// for null pointers.
eReturnValues get_OS_Block_Device_Size(tDevice* device, uint64_t* bytes);

#pragma once
// Physical drives behind CISS RAID controllers (hpsa, smartpqi, cciss), reached through the
// controller node's passthrough ioctls and named by handles "ciss:<controller node>:<index>".
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// The CISS side of a device record; allocated zeroed at opening, freed at closing. The block
// owns the controller descriptor (the record's fd is a second reference to it).
struct cissDeviceInfo
{
    int32_t fd;                  // descriptor of the controller node
    uint16_t lunIndex;           // the index from the handle
    uint8_t physicalLocation[8]; // the drive's LUN address from REPORT PHYSICAL LUNS
    bool bigPassthroughSupported;
    bool smartPqiUniqueIoctls;
};

// True for a handle this layer opens.
bool is_Supported_ciss_Dev(const char* devName);

// Opens a CISS handle into the record.
eReturnValues get_CISS_RAID_Device(const char* filename, tDevice* device);

// Closes the controller descriptor and frees the record's CISS block. MEMORY_FAILURE for a null
// record or one without the block.
eReturnValues close_CISS_RAID_Device(tDevice* device);

#pragma once
// The part of the CSMI RAID layer that the device-record dump needs. The CSMI block itself
// belongs to that layer; the record only holds a pointer to it.
#include "common_public.h"

// The leading members of every CSMI block, as the CSMI layer lays them out: the controller
// descriptor, then the flag telling that the block is set up.
struct csmiDeviceInfoHead
{
    int32_t descriptor;
    bool valid;
};

// True when the block is non-null and its validity flag is set.
bool is_CSMI_Device_Info_Valid(const csmiDeviceInfo* info);

// Prints the record's CSMI block, or "No CSMI info, not a CSMI supporting device." when the
// record has none (or it is not set up).
void print_CSMI_Device_Info(tDevice* device);

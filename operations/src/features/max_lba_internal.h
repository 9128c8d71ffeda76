#pragma once
// What the maximum-LBA sources share.
#include <cstdint>

#include "common_public.h"

namespace features
{
// Identify word 86 bit 15 with word 119 bit 8: ACCESSIBLE MAX ADDRESS CONFIGURATION.
bool ata_Has_Accessible_Max_Address(const tDevice* device);
// Identify word 82 bit 10: the host protected area commands.
bool ata_Has_Host_Protected_Area(const tDevice* device);
} // namespace features

namespace features
{
uint64_t read_Scsi_Capacity(tDevice* device, bool intoRecord, bool preferLong);
} // namespace features

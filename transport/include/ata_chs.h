#pragma once
// Cylinder/head/sector addressing of ATA drives from their IDENTIFY data (words 1, 3, 6 default
// geometry, words 53-58 current geometry and capacity, word 49 LBA support).
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

bool is_LBA_Mode_Supported(const tDevice* device);     // word 49 bit 9
bool is_CHS_Mode_Supported(const tDevice* device);     // words 1, 3 and 6 all non-zero
bool is_Current_CHS_Info_Valid(const tDevice* device); // word 53 bit 0, geometry words and capacity non-zero

// LBA of a CHS address: (cylinder x heads + head) x sectors per track + sector - 1, with the
// current geometry when it is valid, else the default one. BAD_PARAMETER for a null device or
// out pointer; NOT_SUPPORTED (*lba untouched) when the drive has no CHS geometry; BAD_PARAMETER
// with *lba FFFFFFFFh for a head or sector outside the geometry (sectors count from 1) or an
// LBA beyond 32 bits.
eReturnValues convert_CHS_To_LBA(const tDevice* device, uint16_t cylinder, uint8_t head, uint16_t sector,
                                 uint32_t* lba);

// CHS address of an LBA (masked to 28 bits), with the current geometry when it is valid, else the
// default one. The out values are written whenever the geometry exists; the answer is
// NOT_SUPPORTED when the LBA lies beyond the geometry's capacity or does not fit the out widths.
// BAD_PARAMETER for a null device or out pointer; NOT_SUPPORTED when the drive has no CHS geometry.
eReturnValues convert_LBA_To_CHS(const tDevice* device, uint32_t lba, uint16_t* cylinder, uint8_t* head,
                                 uint8_t* sector);

#pragma once
// The maker's vendor-specific drive settings: low-current spin-up, spread-spectrum clocking,
// the PHY link speed, the SAS JIT modes and power balance. Only drives of the maker's family
// code 2 (the SAS JIT modes also 32) are handled; every other drive gets NOT_SUPPORTED before
// any command is sent.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Low-current spin-up ----

// An ATA drive of family code 2 with SCT Feature Control that answers feature D001h.
bool is_SCT_Low_Current_Spinup_Supported(tDevice* device);
// With useSCT: the drive's SCT state word of D001h itself (0 when the command fails or SCT
// Feature Control is missing). Without: IDENTIFY DEVICE is read again into the record and the
// answer is word 155 bit 1 (1 enabled, else 0). 0 for any other drive.
int is_Low_Current_Spin_Up_Enabled(tDevice* device, bool useSCT);
// SCT FEATURE CONTROL of D001h with the state; SUCCESS, else NOT_SUPPORTED.
eReturnValues vornake_SCT_Low_Current_Spinup(tDevice* device, uint16_t state);
// state 1 on, 2 off (0: BAD_PARAMETER). The SET FEATURES form needs the maker's signature bytes,
// which this library does not know: without SCT it answers NOT_SUPPORTED and sends nothing.
eReturnValues set_Low_Current_Spin_Up(tDevice* device, bool useSCT, uint32_t state);

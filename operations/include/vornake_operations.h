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

// ---- Spread-spectrum clocking (SATA) ----

eReturnValues set_SSC_Feature_SATA(tDevice* device, uint16_t state);
eReturnValues get_SSC_Feature_SATA(tDevice* device, int* state);

// ---- PHY link speed ----

// ATA: PHY generation 0-3 through the maker's SCT command (hard disks only); SCSI: speed 0
// (the hardware maximum) or 1-5 (1.5, 3, 6, 12, 22.5 Gbit/s) on one or every phy.
eReturnValues set_phy_speed(tDevice* device, uint8_t phySpeedGen, bool allPhys, uint8_t phyIdentifier);
eReturnValues vornake_ata_SCT_SATA_phy_speed(tDevice* device, uint8_t speedGen);
eReturnValues scsi_Set_Phy_Speed(tDevice* device, uint8_t phySpeedGen, bool allPhys, uint8_t phyIdentifier);

// ---- SAS JIT modes (vendor mode page 00h, byte 4) ----

struct jitModes
{
    bool valid;
    bool vJIT; // mode byte bit 7
    bool jit0;
    bool jit1;
    bool jit2;
    bool jit3;
};
eReturnValues vornake_Get_JIT_Modes(tDevice* device, jitModes* modes);
eReturnValues vornake_SAS_Get_JIT_Modes(tDevice* device, jitModes* modes);
eReturnValues vornake_Set_JIT_Modes(tDevice* device, bool disableVjit, uint8_t jitMode, bool revertToDefaults,
                                    bool nonvolatile);
eReturnValues vornake_SAS_Set_JIT_Modes(tDevice* device, bool disableVjit, uint8_t jitMode, bool revertToDefaults,
                                        bool nonvolatile);

// ---- Power balance ----

// Each output is written only when given (and when the drive says).
eReturnValues vornake_Get_Power_Balance(tDevice* device, bool* supported, bool* enabled);
eReturnValues vornake_Set_Power_Balance(tDevice* device, int setting);

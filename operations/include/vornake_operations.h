#pragma once
// Vendor facilities of the maker's drives. Drives outside the families named get NOT_SUPPORTED
// before any command is sent.
// - the quick format of its ATA hard drives, the extended SMART log (C4h) of its NVMe SSDs with the
//   decoder and printer of its attributes, and the DRAM supercap attributes printer;
// - drive settings: low-current spin-up, spread-spectrum clocking, the PHY link speed, the SAS JIT
//   modes and power balance (family code 2; the SAS JIT modes also 32).
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Quick format (maker-family code 2, ATA) ----

bool is_Vornake_Quick_Format_Supported(tDevice* device);
eReturnValues vornake_Quick_Format(tDevice* device);

// ---- Extended SMART log C4h (maker-family code 200000h, NVMe) ----

constexpr uint32_t EXT_SMART_LOG_BYTES = 512;
constexpr uint32_t EXT_SMART_ATTRIBUTES = 42;
constexpr uint32_t EXT_SMART_ATTRIBUTE_BYTES = 12;

// One attribute of the log as the drive sends it; byte 0 is its id.
struct extSmartLogAttribute
{
    uint8_t bytes[EXT_SMART_ATTRIBUTE_BYTES];
};

// The halves of the five 128-bit counters the log spreads over two attributes each. One record
// per log printed, so that drives and threads never see each other's values.
struct extSmartLogCounters
{
    uint64_t lsbGbErased, msbGbErased;           // ids 100, 101
    uint64_t lsbLifWrtToFlash, msbLifWrtToFlash; // 233, 234
    uint64_t lsbLifWrtFrmHost, msbLifWrtFrmHost; // 241, 242
    uint64_t lsbLifRdToHost, msbLifRdToHost;     // 243, 244
    uint64_t lsbTrimCnt, msbTrimCnt;             // 250, 251
};

// Versions 0 and 1: bytes 5-8 (32 bits); later versions bytes 4-11 (64 bits), little-endian.
uint64_t smart_attribute_vs(uint16_t logVersion, extSmartLogAttribute attribute);
// "Un-Known" for an id without a name.
const char* print_ext_smart_id(uint8_t attributeId);
// Prints one attribute, or keeps a counter half in `counters`; after the last attribute prints the
// five combined counters. A null `counters` is BAD_PARAMETER.
eReturnValues print_smart_log(uint16_t logVersion, extSmartLogAttribute attribute, bool lastAttribute,
                              extSmartLogCounters* counters);
eReturnValues get_Ext_Smrt_Log(tDevice* device);

// ---- DRAM supercap attributes ----

struct dramSupercapAttributes
{
    uint16_t superCapCurrentTemperature;
    uint16_t superCapMaximumTemperature;
    uint8_t superCapStatus;
    uint64_t dataUnitsReadToDramNamespace[2]; // low 64 bits, then high
    uint64_t dataUnitsWrittenToDramNamespace[2];
    uint64_t dramCorrectableErrorCount;
    uint64_t dramUncorrectableErrorCount;
};

void print_smart_log_CF(const dramSupercapAttributes* attributes);
// The value the maker's drives expect in command dword 11 is not known here: NOT_SUPPORTED on
// every drive, without a command.
eReturnValues clr_Pcie_Correctable_Errs(tDevice* device);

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

// ---- Device statistics and firmware numbers (maker-family code 2) ----

// One erasure statistic: the value (a count, or a time stamp in minutes, or in hours when
// `minutes` is clear), with the flags of the drive's record.
struct vornakeStatistic
{
    uint32_t value;
    bool minutes;
    uint8_t bits47To40; // kept, not interpreted
    bool supported;
    bool valid;
    bool bit61; // kept, not interpreted
};

constexpr uint32_t VORNAKE_ATA_STATISTICS_V1 = 8;
constexpr uint32_t VORNAKE_ATA_STATISTICS = 22;

// ATA log C7h: counts and time stamps of the erasures, in the order of the printer's names (even
// entries counts, odd ones their time stamps); version 1 logs fill the first eight.
struct vornakeDeviceStatistics
{
    uint32_t numberOfStatistics;
    vornakeStatistic statistics[VORNAKE_ATA_STATISTICS];
};

// SCSI log page 2Fh, vendor parameters 0040h, 0041h, 0042h and 0050h: a count and the requested
// time in minutes of each.
struct vornakeSCSIDeviceStatistics
{
    vornakeStatistic sanitizeCryptoErase;
    vornakeStatistic sanitizeCryptoEraseRequestedTime;
    vornakeStatistic sanitizeOverwrite;
    vornakeStatistic sanitizeOverwriteRequestedTime;
    vornakeStatistic sanitizeBlockErase;
    vornakeStatistic sanitizeBlockEraseRequestedTime;
    vornakeStatistic eraseSecurityFileFailures;
    vornakeStatistic eraseSecurityFileFailuresRequestedTime;
};

// The record get_Vornake_DeviceStatistics fills: the form of the drive's type.
struct vornakeDeviceStatisticsRecord
{
    vornakeDeviceStatistics ata;
    vornakeSCSIDeviceStatistics scsi;
};

// The drive's directory lists log C7h (ATA) or log page 2Fh has a size (SCSI).
bool is_Vornake_DeviceStatistics_Supported(tDevice* device);
// The caller zeroes the record. BAD_PARAMETER for a null record; NOT_SUPPORTED when the log is
// missing, unreadable or of an unknown version, and for other drives.
eReturnValues get_Vornake_DeviceStatistics(tDevice* device, vornakeDeviceStatisticsRecord* record);
eReturnValues get_Vornake_ATA_DeviceStatistics(tDevice* device, vornakeDeviceStatistics* statistics);
eReturnValues get_Vornake_SCSI_DeviceStatistics(tDevice* device, vornakeSCSIDeviceStatistics* statistics);
// The statistics table, then for ATA drives whether the last erasure of each kind passed.
void print_Vornake_DeviceStatistics(tDevice* device, const vornakeDeviceStatisticsRecord* record);
void print_Count_Statistics(const char* name, vornakeStatistic statistic);
void print_TimeStamp_Statistics(const char* name, vornakeStatistic statistic);

// The ten texts of VPD page C0h (page bytes 4, 12, 20, 28, 32, 36, 44, 48, 52 and 56 on), each
// with room for its terminator; the caller zeroes the record.
struct scsiFirmwareNumbers
{
    char number4[9];
    char number12[9];
    char number20[9];
    char number28[5];
    char number32[5];
    char number36[9];
    char number44[5];
    char number48[5];
    char number52[5];
    char number56[5];
};
// SCSI drives of maker-family code 2 only.
eReturnValues get_Vornake_SCSI_Firmware_Numbers(tDevice* device, scsiFirmwareNumbers* numbers);

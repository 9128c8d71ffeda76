#pragma once
// Drive feature queries and switches over ATA, SCSI and NVMe: the logical units behind a SCSI
// target, the volatile write cache and read look-ahead, the SCSI non-volatile cache and ready LED,
// the sense data format, free-fall control, AAM, write-read-verify, concurrent positioning ranges
// and the SCSI mode page tools. Every function takes the caller's device record first.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Logical units ----

// Logical units REPORT LUNS lists (held in 8 bits); 1 behind USB or IEEE 1394 without a command,
// and 1 when the command fails.
uint8_t get_LUN_Count(tDevice* device);
// The MLU field (0-3) REPORT SUPPORTED OPERATION CODES gives for one command; 0 when unknown.
uint8_t get_MLU_Value_For_SCSI_Operation(tDevice* device, uint8_t operationCode, uint16_t serviceAction);
// The MLUS bit of the first Mode Page Policy descriptor that covers the page; false when none does.
bool scsi_Mode_Pages_Shared_By_Multiple_Logical_Units(tDevice* device, uint8_t modePage, uint8_t subpage);

// ---- Volatile write cache, read look-ahead, non-volatile cache, ready LED ----

bool is_Write_Cache_Supported(tDevice* device);
bool is_Write_Cache_Enabled(tDevice* device);
eReturnValues set_Write_Cache(tDevice* device, bool writeCacheEnableDisable);
bool ata_Is_Write_Cache_Supported(tDevice* device);
bool ata_Is_Write_Cache_Enabled(tDevice* device);
eReturnValues ata_Set_Write_Cache(tDevice* device, bool writeCacheEnableDisable);
bool scsi_Is_Write_Cache_Supported(tDevice* device);
bool scsi_Is_Write_Cache_Enabled(tDevice* device);
eReturnValues scsi_Set_Write_Cache(tDevice* device, bool writeCacheEnableDisable);
bool nvme_Is_Write_Cache_Supported(tDevice* device);
bool nvme_Is_Write_Cache_Enabled(tDevice* device);
eReturnValues nvme_Set_Write_Cache(tDevice* device, bool writeCacheEnableDisable);

bool is_Read_Look_Ahead_Supported(tDevice* device);
bool is_Read_Look_Ahead_Enabled(tDevice* device);
eReturnValues set_Read_Look_Ahead(tDevice* device, bool readLookAheadEnableDisable);
bool ata_Is_Read_Look_Ahead_Supported(tDevice* device);
bool ata_Is_Read_Look_Ahead_Enabled(tDevice* device);
eReturnValues ata_Set_Read_Look_Ahead(tDevice* device, bool readLookAheadEnableDisable);
bool scsi_Is_Read_Look_Ahead_Supported(tDevice* device);
bool scsi_Is_Read_Look_Ahead_Enabled(tDevice* device);
eReturnValues scsi_Set_Read_Look_Ahead(tDevice* device, bool readLookAheadEnableDisable);

bool is_NV_Cache_Supported(tDevice* device);
bool is_NV_Cache_Enabled(tDevice* device);
bool scsi_Is_NV_Cache_Supported(tDevice* device);
// NV_DIS of the caching page's current values; false when MODE SENSE fails.
bool scsi_is_NV_DIS_Bit_Set(tDevice* device);
// true clears NV_DIS (the non-volatile cache may be used), false sets it.
eReturnValues scsi_Set_NV_DIS(tDevice* device, bool nvDisBit);

eReturnValues get_Ready_LED_State(tDevice* device, bool* readyLEDOnOff);
eReturnValues change_Ready_LED(tDevice* device, bool readyLEDDefault, bool readyLEDOnOff);

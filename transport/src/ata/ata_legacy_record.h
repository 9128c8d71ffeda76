#pragma once
// Register conventions shared by the legacy ATA builders (ata_legacy_cmds.h); not for callers.
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

constexpr uint8_t LEGACY_MAX_HEAD = 15;           // the head travels in device register bits 3:0
constexpr uint32_t LEGACY_MAX_SECTORS_28 = 256;   // sent as count 0
constexpr uint32_t LEGACY_MAX_SECTORS_48 = 65536; // sent as count 0, count ext 0
constexpr uint32_t LEGACY_MAX_LBA_28 = 0x0FFFFFFF;

// A zeroed non-data record of the 28-bit or 48-bit kind.
ataCommandRecord legacy_Record(bool extendedCmd);
// A0h (bits 7 and 5, which this family always sets), with DEV for device 1.
uint8_t legacy_Device_Register(const tDevice* device);
// Sector in LBA low, cylinder in LBA mid/high, head in device register bits 3:0.
void legacy_Set_CHS(const tDevice* device, ataCommandRecord& record, uint16_t cylinder, uint8_t head, uint8_t sector);
// A 28-bit LBA: bits 27:24 in the device register, with the LBA mode bit.
void legacy_Set_LBA(const tDevice* device, ataCommandRecord& record, uint32_t lba);
// Count 7:0, and count 15:8 for 48-bit records.
void legacy_Set_Count(ataCommandRecord& record, uint32_t sectors);
void legacy_Set_Data(ataCommandRecord& record, eDataDirection direction, uint8_t* ptrData, uint32_t dataSize,
                     eAtaTransferUnit unit, eAtaLengthLocation location);
// UDMA for dmaMode 3, else DMA; false (record untouched) when the drive has no DMA mode.
bool legacy_Set_DMA_Protocol(const tDevice* device, ataCommandRecord& record);
// log2 of the sectors per DRQ block: the largest n <= 7 with 2^n <= multipleSectorCount.
uint8_t legacy_Multiple_Count(const tDevice* device);
// The logical sector size, 512 when identification left none.
uint32_t legacy_Logical_Sector_Size(const tDevice* device);
// Whole sectors in a data size; false when none, or more than the form's count can carry.
bool legacy_Sectors_In_Size(uint32_t dataSize, uint32_t sectorSize, bool extendedCmd, uint32_t* sectors);
// Prints the announcing line at verbosity 2 and above, sends, prints the result line.
eReturnValues legacy_Send(tDevice* device, ataCommandRecord& record, const char* announce, const char* resultName);

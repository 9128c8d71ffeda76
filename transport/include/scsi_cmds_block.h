#pragma once
// SBC commands that act on ranges of blocks, on the cache or on the medium: WRITE SAME, READ LONG
// and WRITE LONG, SYNCHRONIZE CACHE, PRE-FETCH, UNMAP, GET LBA STATUS, REASSIGN BLOCKS, READ
// DEFECT DATA, REPORT REFERRALS, START STOP UNIT, PREVENT ALLOW MEDIUM REMOVAL and REZERO UNIT.
// Every builder sends its CDB through scsi_Send_Cdb with the record's lastSenseData as sense
// buffer and returns the send result unchanged. A data phase exists only when the length that
// governs it is non-zero.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// Time-out of the commands that may run for hours (write same, element depopulation): no limit
// where the operating system allows it, else the largest value it takes.
constexpr uint32_t SCSI_NO_LIMIT_TIMEOUT_FALLBACK_SECONDS = 4294967;
uint32_t scsi_No_Limit_Timeout_Seconds(void);

// Time-out of START STOP UNIT (seconds): spinning up can take longer than the default.
constexpr uint32_t SCSI_START_STOP_UNIT_TIMEOUT_SECONDS = 30;

// ---- WRITE SAME ----
// BAD_PARAMETER without a buffer (WRITE SAME (10) always needs one; the others unless NDOB).
// With NDOB no data is sent, whatever buffer was passed. The group number keeps its low 4 bits.
eReturnValues scsi_Write_Same_10(tDevice* device, uint8_t wrprotect, bool anchor, bool unmap,
                                 uint32_t logicalBlockAddress, uint8_t groupNumber, uint16_t numberOfLogicalBlocks,
                                 uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Write_Same_16(tDevice* device, uint8_t wrprotect, bool anchor, bool unmap, bool noDataOut,
                                 uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t numberOfLogicalBlocks,
                                 uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Write_Same_32(tDevice* device, uint8_t wrprotect, bool anchor, bool unmap, bool noDataOut,
                                 uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t numberOfLogicalBlocks,
                                 uint8_t* ptrData, uint32_t expectedInitialLogicalBlockRefTag,
                                 uint16_t expectedLogicalBlockAppTag, uint16_t logicalBlockAppTagMask,
                                 uint32_t dataSize);

// ---- READ LONG / WRITE LONG (byte transfer length is in bytes) ----
eReturnValues scsi_Read_Long_10(tDevice* device, bool physicalBlock, bool correctBit, uint32_t logicalBlockAddress,
                                uint16_t byteTransferLength, uint8_t* ptrData);
eReturnValues scsi_Read_Long_16(tDevice* device, bool physicalBlock, bool correctBit, uint64_t logicalBlockAddress,
                                uint16_t byteTransferLength, uint8_t* ptrData);
// No data phase without a buffer (WR_UNCOR marks a block uncorrectable without data).
eReturnValues scsi_Write_Long_10(tDevice* device, bool correctionDisabled, bool writeUncorrectable, bool physicalBlock,
                                 uint32_t logicalBlockAddress, uint16_t byteTransferLength, uint8_t* ptrData);
eReturnValues scsi_Write_Long_16(tDevice* device, bool correctionDisabled, bool writeUncorrectable, bool physicalBlock,
                                 uint64_t logicalBlockAddress, uint16_t byteTransferLength, uint8_t* ptrData);

// ---- Cache ----
// SYNCHRONIZE CACHE (10) keeps 5 bits of the group number, the 16-byte form and PRE-FETCH 6.
eReturnValues scsi_Synchronize_Cache_10(tDevice* device, bool immediate, uint32_t logicalBlockAddress,
                                        uint8_t groupNumber, uint16_t numberOfLogicalBlocks);
eReturnValues scsi_Synchronize_Cache_16(tDevice* device, bool immediate, uint64_t logicalBlockAddress,
                                        uint8_t groupNumber, uint32_t numberOfLogicalBlocks);
eReturnValues scsi_Prefetch_10(tDevice* device, bool immediate, uint32_t logicalBlockAddress, uint8_t groupNumber,
                               uint16_t prefetchLength);
eReturnValues scsi_Prefetch_16(tDevice* device, bool immediate, uint64_t logicalBlockAddress, uint8_t groupNumber,
                               uint32_t prefetchLength);

// ---- Block provisioning and management ----
eReturnValues scsi_Unmap(tDevice* device, bool anchor, uint8_t groupNumber, uint16_t parameterListLength,
                         uint8_t* ptrData);
eReturnValues scsi_Get_Lba_Status(tDevice* device, uint64_t logicalBlockAddress, uint32_t allocationLength,
                                  uint8_t* ptrData);
// BAD_PARAMETER without a buffer: the command always carries its defect list.
eReturnValues scsi_Reassign_Blocks(tDevice* device, bool longLBA, bool longList, uint32_t dataSize, uint8_t* ptrData);
eReturnValues scsi_Read_Defect_Data_10(tDevice* device, bool primaryList, bool grownList, uint8_t defectListFormat,
                                       uint16_t allocationLength, uint8_t* ptrData);
eReturnValues scsi_Read_Defect_Data_12(tDevice* device, bool primaryList, bool grownList, uint8_t defectListFormat,
                                       uint32_t addressDescriptorIndex, uint32_t allocationLength, uint8_t* ptrData);
eReturnValues scsi_Report_Referrals(tDevice* device, uint64_t logicalBlockAddress, uint32_t allocationLength,
                                    bool oneSegment, uint8_t* ptrData);

// ---- Medium ----
// Power condition and its modifier keep their low 4 bits. Waits at least 30 seconds.
eReturnValues scsi_Start_Stop_Unit(tDevice* device, bool immediate, uint8_t powerConditionModifier,
                                   uint8_t powerCondition, bool noFlush, bool loadEject, bool start);
// prevent keeps its low 2 bits.
eReturnValues scsi_Prevent_Allow_Medium_Removal(tDevice* device, uint8_t prevent);
eReturnValues scsi_Rezero_Unit(tDevice* device);

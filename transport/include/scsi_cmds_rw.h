#pragma once
// SBC-4 block data-transfer commands: READ, WRITE, VERIFY and WRITE AND VERIFY in their 6-, 10-,
// 12-, 16- and 32-byte forms, COMPARE AND WRITE, ORWRITE (16)/(32) and XPWRITE (10)/(32).
//
// Flags bytes: the protect field (RDPROTECT, WRPROTECT, VRPROTECT, ORPROTECT; 3 bits) in bits 7:5,
// DPO bit 4, FUA bit 3, RARC bit 2 (reads), BYTCHK bits 2:1 (VERIFY, WRITE AND VERIFY), XORPINFO
// bit 0 (XPWRITE). Group numbers keep their low 5 bits. Every argument is truncated to its field.
//
// The builders send exactly the form asked for and return the send core's result unchanged: no
// retry, no fallback to another size (that choice belongs to the LBA I/O above them), no check of
// the LBA against the capacity or of the transfer length against the buffer. They send with the
// record's lastSenseData as sense buffer and a 15-second time-out. A null device record is refused
// with BAD_PARAMETER before anything is printed or sent.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- READ ----

// READ (6): 21-bit LBA (higher bits dropped), transfer length 0 meaning 256 blocks; data in of
// dataSize bytes always. BAD_PARAMETER for a null buffer with transfer length 0.
eReturnValues scsi_Read_6(tDevice* device, uint32_t logicalBlockAddress, uint8_t transferLength, uint8_t* ptrData,
                          uint32_t dataSize);
// READ (10), (12), (16), (32): data in of dataSize bytes when the transfer length is non-zero.
eReturnValues scsi_Read_10(tDevice* device, uint8_t rdProtect, bool dpo, bool fua, bool rarc,
                           uint32_t logicalBlockAddress, uint8_t groupNumber, uint16_t transferLength, uint8_t* ptrData,
                           uint32_t dataSize);
eReturnValues scsi_Read_12(tDevice* device, uint8_t rdProtect, bool dpo, bool fua, bool rarc,
                           uint32_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData,
                           uint32_t dataSize);
eReturnValues scsi_Read_16(tDevice* device, uint8_t rdProtect, bool dpo, bool fua, bool rarc,
                           uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData,
                           uint32_t dataSize);
eReturnValues scsi_Read_32(tDevice* device, uint8_t rdProtect, bool dpo, bool fua, bool rarc,
                           uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData,
                           uint32_t expectedInitialLogicalBlockRefTag, uint16_t expectedLogicalBlockAppTag,
                           uint16_t logicalBlockAppTagMask, uint32_t dataSize);

// ---- WRITE ----

// WRITE (6): as READ (6), data out of dataSize bytes always.
eReturnValues scsi_Write_6(tDevice* device, uint32_t logicalBlockAddress, uint8_t transferLength, uint8_t* ptrData,
                           uint32_t dataSize);
// WRITE (10), (12), (16), (32): data out of dataSize bytes when the transfer length is non-zero.
eReturnValues scsi_Write_10(tDevice* device, uint8_t wrProtect, bool dpo, bool fua, uint32_t logicalBlockAddress,
                            uint8_t groupNumber, uint16_t transferLength, uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Write_12(tDevice* device, uint8_t wrProtect, bool dpo, bool fua, uint32_t logicalBlockAddress,
                            uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Write_16(tDevice* device, uint8_t wrProtect, bool dpo, bool fua, uint64_t logicalBlockAddress,
                            uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Write_32(tDevice* device, uint8_t wrProtect, bool dpo, bool fua, uint64_t logicalBlockAddress,
                            uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData,
                            uint32_t expectedInitialLogicalBlockRefTag, uint16_t expectedLogicalBlockAppTag,
                            uint16_t logicalBlockAppTagMask, uint32_t dataSize);

// ---- VERIFY ----
// The data (dataSize bytes) goes out only when BYTCHK is 01b or 11b and the verification length
// is non-zero; otherwise the command has no data phase and the buffer is not handed down.
eReturnValues scsi_Verify_10(tDevice* device, uint8_t vrProtect, bool dpo, uint8_t byteCheck,
                             uint32_t logicalBlockAddress, uint8_t groupNumber, uint16_t verificationLength,
                             uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Verify_12(tDevice* device, uint8_t vrProtect, bool dpo, uint8_t byteCheck,
                             uint32_t logicalBlockAddress, uint8_t groupNumber, uint32_t verificationLength,
                             uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Verify_16(tDevice* device, uint8_t vrProtect, bool dpo, uint8_t byteCheck,
                             uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t verificationLength,
                             uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Verify_32(tDevice* device, uint8_t vrProtect, bool dpo, uint8_t byteCheck,
                             uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t verificationLength,
                             uint8_t* ptrData, uint32_t dataSize, uint32_t expectedInitialLogicalBlockRefTag,
                             uint16_t expectedLogicalBlockAppTag, uint16_t logicalBlockAppTagMask);

// ---- WRITE AND VERIFY ----
// Data out of dataSize bytes when dataSize is non-zero, whatever the transfer length.
eReturnValues scsi_Write_And_Verify_10(tDevice* device, uint8_t wrProtect, bool dpo, uint8_t byteCheck,
                                       uint32_t logicalBlockAddress, uint8_t groupNumber, uint16_t transferLength,
                                       uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Write_And_Verify_12(tDevice* device, uint8_t wrProtect, bool dpo, uint8_t byteCheck,
                                       uint32_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength,
                                       uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Write_And_Verify_16(tDevice* device, uint8_t wrProtect, bool dpo, uint8_t byteCheck,
                                       uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength,
                                       uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Write_And_Verify_32(tDevice* device, uint8_t wrProtect, bool dpo, uint8_t byteCheck,
                                       uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t transferLength,
                                       uint8_t* ptrData, uint32_t expectedInitialLogicalBlockRefTag,
                                       uint16_t expectedLogicalBlockAppTag, uint16_t logicalBlockAppTagMask,
                                       uint32_t dataSize);

// ---- COMPARE AND WRITE, ORWRITE, XPWRITE ----

// COMPARE AND WRITE: data out of dataSize bytes when numberOfLogicalBlocks is non-zero.
eReturnValues scsi_Compare_And_Write(tDevice* device, uint8_t wrProtect, bool dpo, bool fua,
                                     uint64_t logicalBlockAddress, uint8_t numberOfLogicalBlocks, uint8_t groupNumber,
                                     uint8_t* ptrData, uint32_t dataSize);
// ORWRITE (16) and (32): data out of dataSize bytes when the transfer length is non-zero.
eReturnValues scsi_Orwrite_16(tDevice* device, uint8_t orProtect, bool dpo, bool fua, uint64_t logicalBlockAddress,
                              uint32_t transferLength, uint8_t groupNumber, uint8_t* ptrData, uint32_t dataSize);
eReturnValues scsi_Orwrite_32(tDevice* device, uint8_t bmop, uint8_t previousGenProcessing, uint8_t groupNumber,
                              uint8_t orProtect, bool dpo, bool fua, uint64_t logicalBlockAddress,
                              uint32_t expectedOrWgen, uint32_t newOrWgen, uint32_t transferLength, uint8_t* ptrData,
                              uint32_t dataSize);
// XPWRITE (10) and (32): data out of transferLength x logicalBlockSize bytes always.
// BAD_PARAMETER for a null buffer, or when that byte count does not fit 32 bits.
eReturnValues scsi_xp_Write_10(tDevice* device, bool dpo, bool fua, bool xorPinfo, uint32_t logicalBlockAddress,
                               uint8_t groupNumber, uint16_t transferLength, uint8_t* ptrData);
eReturnValues scsi_xp_Write_32(tDevice* device, bool dpo, bool fua, bool xorPinfo, uint64_t logicalBlockAddress,
                               uint8_t groupNumber, uint32_t transferLength, uint8_t* ptrData);

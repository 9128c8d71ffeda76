#pragma once
// SCSI commands behind erase, format, security, self-test and firmware download: SANITIZE,
// FORMAT UNIT, FORMAT WITH PRESET, SECURITY PROTOCOL IN/OUT, SEND DIAGNOSTIC, RECEIVE DIAGNOSTIC
// RESULTS, READ BUFFER (10)/(16) and WRITE BUFFER. Every builder sends through the SCSI send core
// with the record's lastSenseData as sense buffer and returns the send result unchanged.
// A time-out argument of 0 means the default (15 seconds, or the record's defaultTimeout).
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// SANITIZE service actions.
constexpr uint32_t SCSI_SANITIZE_OVERWRITE = 0x01;
constexpr uint32_t SCSI_SANITIZE_BLOCK_ERASE = 0x02;
constexpr uint32_t SCSI_SANITIZE_CRYPTOGRAPHIC_ERASE = 0x03;
constexpr uint32_t SCSI_SANITIZE_EXIT_FAILURE_MODE = 0x1F;

// Bytes of the overwrite parameter list ahead of the pattern.
constexpr uint32_t SCSI_SANITIZE_OVERWRITE_HEADER_LENGTH = 4;

// WRITE BUFFER time-out when the caller names none (seconds).
constexpr uint32_t SCSI_WRITE_BUFFER_DEFAULT_TIMEOUT_SECONDS = 30;

// ---- SANITIZE ----
// Clears lastSenseData first. Data goes out only for the overwrite service action.
eReturnValues scsi_Sanitize_Cmd(tDevice* device, uint32_t serviceAction, bool immediate, bool znr, bool ause,
                                uint16_t parameterListLength, uint8_t* ptrData);
eReturnValues scsi_Sanitize_Block_Erase(tDevice* device, bool allowUnrestrictedSanitizeExit, bool immediate, bool znr);
eReturnValues scsi_Sanitize_Cryptographic_Erase(tDevice* device, bool allowUnrestrictedSanitizeExit, bool immediate,
                                                bool znr);
eReturnValues scsi_Sanitize_Exit_Failure_Mode(tDevice* device);
// Note the flag order (AUSE, ZNR, IMMED) differs from the erase entry points.
// BAD_PARAMETER for a missing pattern or one longer than the logical block size;
// MEMORY_FAILURE when the parameter list cannot be allocated.
eReturnValues scsi_Sanitize_Overwrite(tDevice* device, bool allowUnrestrictedSanitizeExit, bool znr, bool immediate,
                                      bool invertBetweenPasses, uint32_t test, uint8_t overwritePasses,
                                      const uint8_t* pattern, uint16_t patternLengthBytes);

// ---- SECURITY PROTOCOL IN/OUT ----
// With inc512 the length counts 512-byte units and the transfer is length x 512 bytes;
// BAD_PARAMETER when that product does not fit in 32 bits.
eReturnValues scsi_SecurityProtocol_In(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                       bool inc512, uint32_t allocationLength, uint8_t* ptrData);
eReturnValues scsi_SecurityProtocol_Out(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                        bool inc512, uint32_t transferLength, uint8_t* ptrData, uint32_t timeout);

// ---- FORMAT ----
// With fmtData the parameter list (dataSize bytes) is sent; BAD_PARAMETER without a buffer.
eReturnValues scsi_Format_Unit(tDevice* device, uint8_t fmtpInfo, bool longList, bool fmtData, bool cmplst,
                               uint8_t defectListFormat, uint8_t vendorSpecific, uint8_t* ptrData, uint32_t dataSize,
                               uint8_t ffmt, uint32_t timeoutSeconds);
eReturnValues scsi_Format_With_Preset(tDevice* device, bool immediate, bool formatMaxLba, uint32_t presetID,
                                      uint32_t timeoutSeconds);

// ---- Diagnostics ----
// Each flag is bit 0 of its argument. Data follows the buffer, not the parameter list length.
eReturnValues scsi_Send_Diagnostic(tDevice* device, uint8_t selfTestCode, uint8_t pageFormat, uint8_t selfTestBit,
                                   uint8_t deviceOffline, uint8_t unitOffline, uint16_t parameterListLength,
                                   uint8_t* ptrData, uint32_t dataSize, uint32_t timeoutSeconds);
eReturnValues scsi_Receive_Diagnostic_Results(tDevice* device, bool pageCodeValid, uint8_t pageCode,
                                              uint16_t allocationLength, uint8_t* ptrData, uint32_t timeoutSeconds);

// ---- Buffers ----
// Offsets and lengths of the 10-byte forms are 24-bit fields; the transfer is the length as the
// CDB carries it.
eReturnValues scsi_Read_Buffer(tDevice* device, uint8_t mode, uint8_t bufferID, uint32_t bufferOffset,
                               uint32_t allocationLength, uint8_t* ptrData);
eReturnValues scsi_Read_Buffer_16(tDevice* device, uint8_t mode, uint8_t modeSpecific, uint8_t bufferID,
                                  uint64_t bufferOffset, uint32_t allocationLength, uint8_t* ptrData);
// The segment flags travel to the OS layer (the NVMe translator's segmented firmware download).
// Time-out 30 seconds when 0 is given.
eReturnValues scsi_Write_Buffer(tDevice* device, uint32_t mode, uint8_t modeSpecific, uint8_t bufferID,
                                uint32_t bufferOffset, uint32_t parameterListLength, uint8_t* ptrData,
                                bool firstSegment, bool lastSegment, uint32_t timeoutSeconds);

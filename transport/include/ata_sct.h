#pragma once
// SMART Command Transport: the 512-byte key page goes to log E0h (which also reads back the SCT
// status) and SCT data moves through log E1h, by the general-purpose logging commands or, without
// them or with the SCTSM quirk, by SMART READ LOG / SMART WRITE LOG. The five SCT actions are built
// on top. Values an action returns are read from the last returned registers: (LBA low << 8) | count.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// SCT action codes (key page word 0).
constexpr uint16_t SCT_ACTION_LONG_SECTOR_ACCESS = 0x0001;
constexpr uint16_t SCT_ACTION_WRITE_SAME = 0x0002;
constexpr uint16_t SCT_ACTION_ERROR_RECOVERY_CONTROL = 0x0003;
constexpr uint16_t SCT_ACTION_FEATURE_CONTROL = 0x0004;
constexpr uint16_t SCT_ACTION_DATA_TABLE = 0x0005;

constexpr uint8_t SCT_COMMAND_STATUS_LOG = 0xE0;
constexpr uint8_t SCT_DATA_TRANSFER_LOG = 0xE1;

// Reads (XFER_DATA_IN) or writes (XFER_DATA_OUT) log E0h or E1h. BAD_PARAMETER for any other log
// address or direction.
eReturnValues send_ATA_SCT(tDevice* device, eDataDirection direction, uint8_t logAddress, uint8_t* dataBuf,
                           uint32_t dataSize, bool forceRTFRs);
// Reads the 512-byte SCT status (log E0h). FAILURE without a command for a buffer below 512 bytes.
eReturnValues send_ATA_SCT_Status(tDevice* device, uint8_t* dataBuf, uint32_t dataSize);
// Writes the 512-byte key page (log E0h). FAILURE without a command for a buffer below 512 bytes.
eReturnValues send_ATA_SCT_Command(tDevice* device, uint8_t* dataBuf, uint32_t dataSize, bool forceRTFRs);
// Moves SCT data through log E1h.
eReturnValues send_ATA_SCT_Data_Transfer(tDevice* device, eDataDirection direction, uint8_t* dataBuf,
                                         uint32_t dataSize);

// Long sector access: mode 1 read long, 2 write long (NOT_SUPPORTED otherwise, nothing sent).
// After the key page, the optional out values get the number of ECC/CRC bytes and the number
// of blocks requested; then the data moves through log E1h.
eReturnValues send_ATA_SCT_Read_Write_Long(tDevice* device, uint8_t mode, uint64_t lba, uint8_t* dataBuf,
                                           uint32_t dataSize, uint16_t* numberOfECCCRCBytes,
                                           uint16_t* numberOfBlocksRequested);

// Write same. Functions 0001h/0101h take up to 4 pattern bytes into the key page; 0002h, 0003h,
// 0102h and 0103h send patternLength logical sectors of the pattern buffer through log E1h after
// the key page. BAD_PARAMETER, before anything is sent, when a needed pattern buffer is null or
// the pattern's byte count is 0 or beyond 32 bits.
eReturnValues send_ATA_SCT_Write_Same(tDevice* device, uint16_t functionCode, uint64_t startLBA, uint64_t fillCount,
                                      uint8_t* pattern, uint64_t patternLength);

// Error recovery control. Functions 0002h and 0004h return the current limit through
// currentValue (required for them).
eReturnValues send_ATA_SCT_Error_Recovery_Control(tDevice* device, uint16_t functionCode, uint16_t selectionCode,
                                                  uint16_t* currentValue, uint16_t recoveryTimeLimit);

// Feature control. Both pointers are required; for functions other than 0001h (set state) they
// are cleared before sending, and 0002h / 0003h return the state / option flags through them.
eReturnValues send_ATA_SCT_Feature_Control(tDevice* device, uint16_t functionCode, uint16_t featureCode,
                                           uint16_t* state, uint16_t* optionFlags);

// Data table: the key page is built in the caller's buffer (at least 512 bytes, FAILURE without a
// command otherwise); for function 0001h (read table) the table is then read into it.
eReturnValues send_ATA_SCT_Data_Table(tDevice* device, uint16_t functionCode, uint16_t tableID, uint8_t* dataBuf,
                                      uint32_t dataSize);

#pragma once
// Short readers of the common NVMe log pages, and the names of NVMe opcodes for the information
// and health operations.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// Log page identifiers read here.
constexpr uint8_t NVME_LOG_ERROR_ID = 0x01;
constexpr uint8_t NVME_LOG_SMART_ID = 0x02;
constexpr uint8_t NVME_LOG_FW_SLOT_ID = 0x03;
constexpr uint8_t NVME_LOG_CMD_SPT_EFET_ID = 0x05;
constexpr uint8_t NVME_LOG_DEV_SELF_TEST_ID = 0x06;
constexpr uint8_t NVME_LOG_EXT_SMART_ID = 0xC4; // vendor specific

// Bytes of one error information entry and of the fixed-size logs.
constexpr uint32_t NVME_ERROR_LOG_ENTRY_BYTES = 64;
constexpr uint32_t NVME_SMART_LOG_BYTES = 512;
constexpr uint32_t NVME_EXT_SMART_LOG_BYTES = 512;

// SMART / Health Information for `nsid` (0 or FFFFFFFFh: the controller). Always reads 512 bytes.
// UNKNOWN, sending nothing, for a null buffer or one below 512 bytes.
eReturnValues nvme_Get_SMART_Log_Page(tDevice* device, uint32_t nsid, uint8_t* pData, uint32_t dataLen);
// Error information entries, as many as `dataLen` holds; at least one (64 bytes).
eReturnValues nvme_Get_ERROR_Log_Page(tDevice* device, uint8_t* pData, uint32_t dataLen);
// The following read `dataLen` bytes, at least 512; UNKNOWN, sending nothing, for less or a null buffer.
eReturnValues nvme_Get_FWSLOTS_Log_Page(tDevice* device, uint8_t* pData, uint32_t dataLen);
eReturnValues nvme_Get_CmdSptEfft_Log_Page(tDevice* device, uint8_t* pData, uint32_t dataLen);
eReturnValues nvme_Get_DevSelfTest_Log_Page(tDevice* device, uint8_t* pData, uint32_t dataLen);
// The vendor-specific extended SMART log (C4h) of the record's namespace into a 512-byte buffer.
// BAD_PARAMETER, sending nothing, for a null buffer.
eReturnValues nvme_Read_Ext_Smt_Log(tDevice* device, uint8_t* pData);

// The name of an admin (adminCmd non-zero) or NVM opcode; "Unknown" for any other.
const char* nvme_cmd_to_string(int adminCmd, uint8_t cmdCode);

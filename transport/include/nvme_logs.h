#pragma once
// Short readers of the common NVMe log pages (their identifiers and lengths are in nvme_names.h), and
// the names of NVMe opcodes for the information and health operations.
#include <cstdint>

#include "common_public.h"
#include "nvme_names.h"
#include "return_codes.h"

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

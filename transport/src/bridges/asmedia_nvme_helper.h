#pragma once
// NVMe commands through an ASMedia USB-to-NVMe bridge: the packet protocol (vendor EAh/EBh CDBs
// carrying a 64-byte command block, the data and a 16-byte completion), the bridge's shutdown,
// reset and relink operations, and the basic E6h command of bridges that take only Identify and
// Get Log Page.
#include <cstdint>

#include "common_public.h"
#include "nvme_types.h"
#include "return_codes.h"

constexpr uint8_t ASM_NVME_OPCODE_TO_BRIDGE = 0xEA;   // data to the bridge, or no data
constexpr uint8_t ASM_NVME_OPCODE_FROM_BRIDGE = 0xEB; // data from the bridge
constexpr uint8_t ASM_NVME_SIGNATURE = 0x5A;
constexpr uint32_t ASM_NVME_CDB_LENGTH = 16;
constexpr uint32_t ASM_NVME_COMMAND_BLOCK_LENGTH = 64;
constexpr uint32_t ASM_NVME_COMPLETION_LENGTH = 16;
constexpr uint32_t ASM_NVME_STATUS_BLOCK_LENGTH = 64; // sub-operation 02h
constexpr uint8_t ASM_BASIC_OPCODE = 0xE6;

// CDB byte 2.
enum eASMNvmeSubOperation : uint8_t
{
    ASM_NVME_SHUTDOWN = 0x00,
    ASM_NVME_RESET_BRIDGE = 0x01,
    ASM_NVME_GET_STATUS = 0x02, // 64 bytes in; the bridge's own meaning
    ASM_NVME_OPERATION_03 = 0x03,
    ASM_NVME_RELINK = 0x04,
    ASM_NVME_COMMAND_BLOCK = 0x80,
    ASM_NVME_DATA = 0x81,
    ASM_NVME_COMPLETION = 0x82,
};

// Fills the 16-byte packet CDB of one sub-operation and, for 80h, the 64-byte command block
// (zeroed whole first). `value` is byte 3 of sub-operations 00h-04h. BAD_PARAMETER for a null
// CDB or direction, an unknown sub-operation, 80h-82h without a context, 80h without a block of
// at least 64 bytes; OS_COMMAND_NOT_AVAILABLE for a bidirectional wrapped command.
eReturnValues build_ASMedia_Packet_Command_CDB(uint8_t* cdb, eDataDirection* direction, uint8_t subOperation,
                                               uint8_t value, const nvmeCommandContext* nvmeIoCtx, uint8_t* block,
                                               uint32_t blockSize);

// The 16-byte E6h CDB of an admin Identify or Get Log Page. BAD_PARAMETER for null arguments;
// OS_COMMAND_NOT_AVAILABLE for anything the bridge cannot carry (see the source).
eReturnValues build_Basic_Passthrough_CDB(const nvmeCommandContext* nvmeIoCtx, uint8_t* cdb);

// Bridge operations (no data, 15 s). NOT_SUPPORTED when the CDB cannot be built.
eReturnValues asm_nvme_Shutdown(tDevice* device, uint8_t value);
eReturnValues asm_nvme_Reset_Bridge(tDevice* device);
eReturnValues asm_nvme_Relink_Bridge(tDevice* device, uint8_t value);

// send_ASM_NVMe_Cmd, send_ASMedia_Basic_NVMe_Passthrough_Cmd, asm_nvme_Reset and
// asm_nvme_Subsystem_Reset are declared in nvme_helper.h.

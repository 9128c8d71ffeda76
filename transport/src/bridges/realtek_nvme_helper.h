#pragma once
// NVMe commands through a Realtek USB-to-NVMe bridge: three vendor CDBs (E5h to the bridge, E4h
// from it) carrying the 64-byte submission entry, the data and the 16-byte completion.
#include <cstdint>

#include "common_public.h"
#include "nvme_types.h"
#include "return_codes.h"

constexpr uint8_t REALTEK_NVME_OPCODE_FROM_BRIDGE = 0xE4;
constexpr uint8_t REALTEK_NVME_OPCODE_TO_BRIDGE = 0xE5;
constexpr uint32_t REALTEK_NVME_CDB_LENGTH = 16;
constexpr uint32_t REALTEK_NVME_COMMAND_BLOCK_LENGTH = 64;
constexpr uint32_t REALTEK_NVME_COMPLETION_LENGTH = 16;
// Largest data transfer the bridge carries in one command (256 KiB).
constexpr uint32_t REALTEK_NVME_MAX_TRANSFER = 0x40000;

// CDB byte 3.
enum eRealtekNvmePhase : uint8_t
{
    REALTEK_NVME_COMMAND_BLOCK = 0xF7,
    REALTEK_NVME_DATA = 0xF8,
    REALTEK_NVME_COMPLETION = 0xF9,
};

// Fills the 16-byte CDB of one phase and, for F7h, the 64-byte block (the whole submission
// entry). BAD_PARAMETER for a null CDB, an unknown phase, F7h without a context or a block of at
// least 64 bytes, F8h without a context; OS_COMMAND_NOT_AVAILABLE for a bidirectional data phase.
eReturnValues build_Realtek_NVMe_CDB_And_Payload(uint8_t* cdb, eDataDirection* direction, uint8_t* block,
                                                 uint32_t blockSize, eRealtekNvmePhase phase,
                                                 const nvmeCommandContext* nvmeIoCtx);

// send_Realtek_NVMe_Cmd is declared in nvme_helper.h.

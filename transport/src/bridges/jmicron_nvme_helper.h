#pragma once
// NVMe commands through a JMicron USB-to-NVMe bridge: each command goes as three vendor A1h CDBs
// (a 512-byte command block out, the data phase, a 512-byte completion block in), plus the two
// bridge-control blocks that shut the drive down and reset the bridge's MCU.
#include <cstdint>

#include "common_public.h"
#include "nvme_types.h"
#include "return_codes.h"

constexpr uint8_t JM_NVME_OPCODE = 0xA1;
constexpr uint32_t JM_NVME_CDB_LENGTH = 12;
constexpr uint32_t JM_NVME_BLOCK_LENGTH = 512;

// CDB byte 1 bits 6:0.
enum eJMNvmePhase : uint8_t
{
    JM_NVME_PHASE_COMMAND_BLOCK = 0x00, // 512 bytes out
    JM_NVME_PHASE_NO_DATA = 0x01,
    JM_NVME_PHASE_DATA_IN = 0x02,
    JM_NVME_PHASE_DATA_OUT = 0x03,
    JM_NVME_PHASE_COMPLETION = 0x0F, // 512 bytes in
};

// Byte 72 of the command block.
enum eJMNvmeControl : uint8_t
{
    JM_NVME_CONTROL_COMMAND = 0x00, // the block wraps an NVMe command
    JM_NVME_CONTROL_MCU_RESET = 0x05,
    JM_NVME_CONTROL_NORMAL_SHUTDOWN = 0x06,
};

// Fills the 12-byte CDB of one phase and, for the command-block phase, the 512-byte block.
// `direction` (may be null) receives the SCSI data direction of the phase. BAD_PARAMETER for a
// null CDB, an unknown phase, a command-block phase without a block of at least 512 bytes or
// (control code 00h) without a context, and the other phases without a context.
eReturnValues build_JM_NVMe_CDB_And_Payload(uint8_t* cdb, eDataDirection* direction, uint8_t* block, uint32_t blockSize,
                                            eJMNvmePhase phase, eJMNvmeControl controlCode,
                                            const nvmeCommandContext* nvmeIoCtx);

// The bridge-control blocks (512 bytes out, 15 s). NOT_SUPPORTED when the block cannot be built.
eReturnValues jm_NVMe_Normal_Shutdown(tDevice* device);
eReturnValues jm_NVMe_MCU_Reset(tDevice* device);

// send_JM_NVMe_Cmd, jm_nvme_Reset and jm_nvme_Subsystem_Reset are declared in nvme_helper.h.

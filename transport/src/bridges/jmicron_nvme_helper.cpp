// JMicron USB-to-NVMe bridge: the A1h CDBs, the 512-byte command and completion blocks, the
// three-phase exchange and the bridge resets.
#include "bridges/jmicron_nvme_helper.h"

#include "bit_manip.h"
#include "bridges/nvme_bridge_common.h"
#include "error_translation.h"
#include "nvme_helper.h"
#include "output_sink.h"
#include "scsi_helper.h"

#include <cstring>

namespace
{
// Wraps an NVMe command in three SCSI exchanges: a signed 512-byte block describing it, a data
// phase, and a 512-byte block with the completion. One builder makes the CDB for each phase, and
// the sender runs the phases in that fixed order, since the later CDBs carry only a phase, the
// admin bit and a length, not the command itself. Shutdown and MCU reset use the first phase
// alone, with a control code in place of a command. The two public resets chain these two
// operations.
constexpr uint8_t JM_ADMIN_BIT = 0x80;
const char JM_SIGNATURE[4] = {'N', 'V', 'M', 'E'};

bool is_Known_Phase(eJMNvmePhase phase)
{
    // A value outside the enumeration falls through to false. This also keeps bit 7 of the phase
    // clear, which the CDB uses for the admin flag.
    switch (phase)
    {
    case JM_NVME_PHASE_COMMAND_BLOCK:
    case JM_NVME_PHASE_NO_DATA:
    case JM_NVME_PHASE_DATA_IN:
    case JM_NVME_PHASE_DATA_OUT:
    case JM_NVME_PHASE_COMPLETION:
        return true;
    }
    return false;
}

void fill_Command_Block(uint8_t* block, eJMNvmeControl controlCode, const nvmeCommandContext* nvmeIoCtx)
{
    memset(block, 0, JM_NVME_BLOCK_LENGTH);
    memcpy(block, JM_SIGNATURE, sizeof(JM_SIGNATURE));
    // Control blocks arrive with a null context, so it may be read only inside this branch. Their
    // block holds just the signature and the control code.
    if (controlCode == JM_NVME_CONTROL_COMMAND)
    {
        const nvmeNvmCommand& entry = nvmeIoCtx->submissionEntry.nvm;
        block[8] = entry.opcode;
        put_Le32(&block[12], entry.nsid);
        const uint32_t cdws[6] = {entry.cdw10, entry.cdw11, entry.cdw12, entry.cdw13, entry.cdw14, entry.cdw15};
        for (size_t i = 0; i < 6; ++i)
        {
            // CDW10 lands at byte 48 and CDW15 at bytes 68-71, right before the control code at
            // byte 72.
            put_Le32(&block[48 + 4 * i], cdws[i]);
        }
    }
    block[72] = controlCode;
}

eReturnValues send_Control_Block(tDevice* device, eJMNvmeControl controlCode)
{
    uint8_t cdb[JM_NVME_CDB_LENGTH] = {};
    uint8_t block[JM_NVME_BLOCK_LENGTH] = {};
    eDataDirection direction = XFER_NO_DATA;
    // The null context is accepted because the control code is not JM_NVME_CONTROL_COMMAND. No
    // data or completion phase follows, so the result of this single CDB is all the caller learns.
    if (device == nullptr ||
        build_JM_NVMe_CDB_And_Payload(cdb, &direction, block, sizeof(block), JM_NVME_PHASE_COMMAND_BLOCK, controlCode,
                                      nullptr) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    return scsi_Send_Cdb(device, cdb, JM_NVME_CDB_LENGTH, block, JM_NVME_BLOCK_LENGTH, direction, nullptr, 0,
                         NVME_BRIDGE_PHASE_TIMEOUT_SECONDS);
}

void clear_Completion(nvmeCommandCompletion& completion)
{
    completion = nvmeCommandCompletion();
}

// Both resets are a normal shutdown followed by an MCU reset of the bridge.
eReturnValues shutdown_And_Reset(tDevice* device, const char* announce, const char* resultName)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->verbosity > VERBOSITY_COMMAND_NAMES)
    {
        drev_printf("%s\n", announce);
    }
    // This value survives when the shutdown fails, and the MCU reset is then not sent. FAILURE
    // instead means that the shutdown went through but the reset did not.
    eReturnValues result = OS_COMMAND_NOT_AVAILABLE;
    if (jm_NVMe_Normal_Shutdown(device) == SUCCESS)
    {
        result = jm_NVMe_MCU_Reset(device) == SUCCESS ? SUCCESS : FAILURE;
    }
    if (device->verbosity > VERBOSITY_COMMAND_NAMES)
    {
        print_Return_Enum(resultName, result);
    }
    return result;
}
} // namespace

eReturnValues build_JM_NVMe_CDB_And_Payload(uint8_t* cdb, eDataDirection* direction, uint8_t* block, uint32_t blockSize,
                                            eJMNvmePhase phase, eJMNvmeControl controlCode,
                                            const nvmeCommandContext* nvmeIoCtx)
{
    if (cdb == nullptr || !is_Known_Phase(phase))
    {
        return BAD_PARAMETER;
    }
    const bool commandBlock = phase == JM_NVME_PHASE_COMMAND_BLOCK;
    if (commandBlock && (block == nullptr || blockSize < JM_NVME_BLOCK_LENGTH))
    {
        return BAD_PARAMETER;
    }
    // Only a control block goes without a context.
    const bool controlBlock = commandBlock && controlCode != JM_NVME_CONTROL_COMMAND;
    // Even the phases without a data length need the context, because the command set decides the
    // admin bit.
    if (!controlBlock && nvmeIoCtx == nullptr)
    {
        return BAD_PARAMETER;
    }

    uint32_t transferLength = 0;
    eDataDirection phaseDirection = XFER_NO_DATA;
    switch (phase)
    {
    case JM_NVME_PHASE_COMMAND_BLOCK:
        transferLength = JM_NVME_BLOCK_LENGTH;
        phaseDirection = XFER_DATA_OUT;
        fill_Command_Block(block, controlCode, nvmeIoCtx);
        break;
    case JM_NVME_PHASE_NO_DATA:
        break;
    case JM_NVME_PHASE_DATA_IN:
        transferLength = nvmeIoCtx->dataLength;
        phaseDirection = XFER_DATA_IN;
        break;
    case JM_NVME_PHASE_DATA_OUT:
        transferLength = nvmeIoCtx->dataLength;
        phaseDirection = XFER_DATA_OUT;
        break;
    case JM_NVME_PHASE_COMPLETION:
        transferLength = JM_NVME_BLOCK_LENGTH;
        phaseDirection = XFER_DATA_IN;
        break;
    }

    memset(cdb, 0, JM_NVME_CDB_LENGTH);
    cdb[0] = JM_NVME_OPCODE;
    cdb[1] = phase;
    // An admin command that reads data uses 80h, 82h and 8Fh in byte 1 for its three phases; an
    // I/O command uses 00h, 02h and 0Fh.
    if (!controlBlock && nvmeIoCtx->commandSet == NVME_ADMIN_COMMAND_SET)
    {
        cdb[1] |= JM_ADMIN_BIT;
    }
    // 24-bit big-endian length: a transfer must stay below 16 MiB.
    cdb[3] = static_cast<uint8_t>(transferLength >> 16);
    cdb[4] = static_cast<uint8_t>(transferLength >> 8);
    cdb[5] = static_cast<uint8_t>(transferLength);
    if (direction != nullptr)
    {
        *direction = phaseDirection;
    }
    return SUCCESS;
}

eReturnValues send_JM_NVMe_Cmd(nvmeCommandContext* nvmeIoCtx)
{
    if (nvmeIoCtx == nullptr || nvmeIoCtx->device == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = nvmeIoCtx->device;
    // Cleared first so that an early return cannot leave an earlier command's completion in the
    // context.
    clear_Completion(nvmeIoCtx->completion);

    uint8_t cdb[JM_NVME_CDB_LENGTH] = {};
    uint8_t block[JM_NVME_BLOCK_LENGTH] = {};
    eDataDirection direction = XFER_NO_DATA;
    eReturnValues result = build_JM_NVMe_CDB_And_Payload(
        cdb, &direction, block, sizeof(block), JM_NVME_PHASE_COMMAND_BLOCK, JM_NVME_CONTROL_COMMAND, nvmeIoCtx);
    if (result != SUCCESS)
    {
        return result;
    }
    result = scsi_Send_Cdb(device, cdb, JM_NVME_CDB_LENGTH, block, JM_NVME_BLOCK_LENGTH, direction, nullptr, 0,
                           NVME_BRIDGE_PHASE_TIMEOUT_SECONDS);
    // Without an accepted command block there is nothing for the data phase to belong to, so the
    // exchange stops here.
    if (result != SUCCESS)
    {
        return result;
    }

    eJMNvmePhase dataPhase = JM_NVME_PHASE_NO_DATA;
    if (nvmeIoCtx->dataLength > 0)
    {
        switch (nvmeIoCtx->direction)
        {
        case XFER_DATA_IN:
            dataPhase = JM_NVME_PHASE_DATA_IN;
            break;
        case XFER_DATA_OUT:
            dataPhase = JM_NVME_PHASE_DATA_OUT;
            break;
        case XFER_NO_DATA:
            break;
        default:
            return OS_COMMAND_NOT_AVAILABLE;
        }
    }
    else if (nvmeIoCtx->direction == XFER_DATA_IN_OUT || nvmeIoCtx->direction == XFER_DATA_OUT_IN)
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }
    result = build_JM_NVMe_CDB_And_Payload(cdb, &direction, nullptr, 0, dataPhase, JM_NVME_CONTROL_COMMAND, nvmeIoCtx);
    if (result != SUCCESS)
    {
        return result;
    }
    // A command without data still sends its middle CDB, with phase 01h, a null buffer and length
    // 0.
    const bool moves = dataPhase != JM_NVME_PHASE_NO_DATA;
    const eReturnValues dataResult =
        scsi_Send_Cdb(device, cdb, JM_NVME_CDB_LENGTH, moves ? nvmeIoCtx->dataBuffer : nullptr,
                      moves ? nvmeIoCtx->dataLength : 0, direction, nullptr, 0, nvmeIoCtx->timeoutSeconds);
    // Only a time-out ends the exchange here. After other failures the completion is still
    // fetched, as it may hold the NVMe status that explains them.
    if (dataResult == COMMAND_TIMEOUT)
    {
        return dataResult;
    }

    // The block still holds the command with its own NVME signature. If it were not cleared, a
    // read that returned no bytes would pass the signature check below.
    memset(block, 0, sizeof(block));
    if (build_JM_NVMe_CDB_And_Payload(cdb, &direction, nullptr, 0, JM_NVME_PHASE_COMPLETION, JM_NVME_CONTROL_COMMAND,
                                      nvmeIoCtx) != SUCCESS)
    {
        return completion_Missing(dataResult);
    }
    if (scsi_Send_Cdb(device, cdb, JM_NVME_CDB_LENGTH, block, JM_NVME_BLOCK_LENGTH, direction, nullptr, 0,
                      NVME_BRIDGE_PHASE_TIMEOUT_SECONDS) != SUCCESS ||
        memcmp(block, JM_SIGNATURE, sizeof(JM_SIGNATURE)) != 0)
    {
        return completion_Missing(dataResult);
    }
    nvmeCommandCompletion& completion = nvmeIoCtx->completion;
    completion.dw0Valid = true;
    completion.dw0 = get_Le32(&block[8]);
    completion.dw3Valid = true;
    // The block keeps the status field right-aligned in bytes 22-23.
    const uint32_t statusField = static_cast<uint32_t>(block[22]) | (static_cast<uint32_t>(block[23]) << 8);
    // In completion dword 3 the status field sits in bits 31:17, above the phase tag. A block with
    // 02h in byte 22 and 00h in byte 23 gives 00040000h.
    completion.dw3 = statusField << 17;
    // SUCCESS means that a completion was received, even if the data phase failed or the drive
    // reported an error; the caller has to look at dw3 for the command's own outcome.
    return SUCCESS;
}

eReturnValues jm_NVMe_Normal_Shutdown(tDevice* device)
{
    return send_Control_Block(device, JM_NVME_CONTROL_NORMAL_SHUTDOWN);
}

eReturnValues jm_NVMe_MCU_Reset(tDevice* device)
{
    return send_Control_Block(device, JM_NVME_CONTROL_MCU_RESET);
}

eReturnValues jm_nvme_Reset(tDevice* device)
{
    return shutdown_And_Reset(device, "Sending JMicron NVMe Reset", "Jmicron NVMe Reset");
}

eReturnValues jm_nvme_Subsystem_Reset(tDevice* device)
{
    // Sends the same two control blocks as jm_nvme_Reset and differs only in the printed text, so
    // a change to the shared sequence affects both.
    return shutdown_And_Reset(device, "Sending JMicron NVMe Subsystem Reset", "JMicron NVMe Subsystem Reset");
}

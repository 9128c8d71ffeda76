// nvme_Cmd and the two resets: one road per passthrough type, the same bookkeeping for all.
#include "nvme_helper.h"

#include "device/command_trace.h"
#include "error_translation.h"
#include "linux/sg_helper_internal.h"

namespace
{
// Opcode bits 1:0 are the command's data transfer code; the context must agree with it.
bool direction_Matches_Opcode(uint8_t opcode, eDataDirection direction)
{
    switch (opcode & 0x03)
    {
    case 0x00:
        return direction == XFER_NO_DATA;
    case 0x01:
        return direction == XFER_DATA_OUT;
    case 0x02:
        return direction == XFER_DATA_IN;
    default:
        return direction == XFER_DATA_IN_OUT || direction == XFER_DATA_OUT_IN;
    }
}

typedef eReturnValues (*nvmeSenderFn)(nvmeCommandContext* nvmeIoCtx);

nvmeSenderFn sender_For(ePassthroughMethod type)
{
    switch (type)
    {
    case ATA_PASSTHROUGH_SAT: // 0: no wrapping, the system's own NVMe passthrough
        return send_NVMe_IO;
    case NVME_PASSTHROUGH_JMICRON:
        return send_JM_NVMe_Cmd;
    case NVME_PASSTHROUGH_ASMEDIA:
        return send_ASM_NVMe_Cmd;
    case NVME_PASSTHROUGH_ASMEDIA_BASIC:
        return send_ASMedia_Basic_NVMe_Passthrough_Cmd;
    case NVME_PASSTHROUGH_REALTEK:
        return send_Realtek_NVMe_Cmd;
    default:
        return nullptr;
    }
}

// These mean the command never reached the drive in a usable way, so a dword 3 that came back
// with them says nothing about the command.
bool is_Transport_Failure(eReturnValues result)
{
    return result == OS_PASSTHROUGH_FAILURE || result == OS_COMMAND_NOT_AVAILABLE || result == OS_COMMAND_BLOCKED;
}
} // namespace

eReturnValues nvme_Cmd(tDevice* device, nvmeCommandContext* cmdCtx)
{
    if (device == nullptr || cmdCtx == nullptr)
    {
        return BAD_PARAMETER;
    }
    cmdCtx->device = device;
    if (!direction_Matches_Opcode(cmdCtx->submissionEntry.nvm.opcode, cmdCtx->direction))
    {
        return BAD_PARAMETER;
    }
    const ePassthroughMethod type = device->driveInfo.passthroughHacks.passthroughType;
    const bool native = type == ATA_PASSTHROUGH_SAT;
    cmdCtx->sensitive = command_Is_Sensitive(cmdCtx->sensitive);
    const commandTrace trace(device, cmdCtx->direction, cmdCtx->dataBuffer, cmdCtx->dataLength, cmdCtx->sensitive);
    trace.nvme_Submission(cmdCtx);
    if (native)
    {
        trace.data_Out();
    }

    nvmeSenderFn sender = sender_For(type);
    if (sender == nullptr)
    {
        return BAD_PARAMETER;
    }
    eReturnValues result = UNKNOWN;
    {
        // A bridge's vendor CDBs carry this command's data.
        const sensitiveCommandScope carried(cmdCtx->sensitive);
        result = sender(cmdCtx);
    }

    const nvmeCommandCompletion& completion = cmdCtx->completion;
    if (completion.dw3Valid)
    {
        device->driveInfo.lastNvmeStatus = completion.dw3;
        if (!is_Transport_Failure(result))
        {
            result = check_NVMe_Status(completion.dw3);
        }
    }
    else
    {
        device->driveInfo.lastNvmeStatus = 0;
    }
    device->driveInfo.lastNvmeDw0 = completion.dw0Valid ? completion.dw0 : 0;

    trace.nvme_Completion(cmdCtx);
    if (!native)
    {
        // The bridge's own SCSI commands already printed their times and data.
        return result;
    }
    trace.command_Time();
    trace.data_In();
    return result;
}

eReturnValues nvme_Reset(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.passthroughHacks.passthroughType)
    {
    case ATA_PASSTHROUGH_SAT:
        return os_nvme_Reset(device);
    case NVME_PASSTHROUGH_JMICRON:
        return jm_nvme_Reset(device);
    case NVME_PASSTHROUGH_ASMEDIA:
        return asm_nvme_Reset(device);
    case NVME_PASSTHROUGH_ASMEDIA_BASIC:
    case NVME_PASSTHROUGH_REALTEK:
        return OS_COMMAND_NOT_AVAILABLE;
    default:
        return BAD_PARAMETER;
    }
}

eReturnValues nvme_Subsystem_Reset(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.passthroughHacks.passthroughType)
    {
    case ATA_PASSTHROUGH_SAT:
        return os_nvme_Subsystem_Reset(device);
    case NVME_PASSTHROUGH_JMICRON:
        return jm_nvme_Subsystem_Reset(device);
    case NVME_PASSTHROUGH_ASMEDIA:
        return asm_nvme_Subsystem_Reset(device);
    case NVME_PASSTHROUGH_ASMEDIA_BASIC:
    case NVME_PASSTHROUGH_REALTEK:
        return OS_COMMAND_NOT_AVAILABLE;
    default:
        return BAD_PARAMETER;
    }
}

// ASMedia USB-to-NVMe bridge: the packet protocol (EAh/EBh 5Ah CDBs, 64-byte command block,
// 16-byte completion), the bridge operations and the resets built from them, and the basic E6h
// command of bridges that carry only Identify and Get Log Page.
#include "bridges/asmedia_nvme_helper.h"

#include "bit_manip.h"
#include "bridges/nvme_bridge_common.h"
#include "memory_safety.h"
#include "nvme_helper.h"
#include "nvme_names.h"
#include "scsi_helper.h"

#include <cstring>

namespace
{
// The bridge moves data in whole 512-byte units.
constexpr uint32_t ASM_DATA_UNIT = 512;
// Basic Identify is accepted only in whole multiples of this, the size of an NVMe Identify data
// structure; a length of 0 also passes.
constexpr uint32_t ASM_BASIC_IDENTIFY_UNIT = 4096;

// The wrapped command's direction as byte 4 gives it; a command without data counts as none.
uint8_t wrapped_Direction_Code(const nvmeCommandContext* nvmeIoCtx)
{
    if (nvmeIoCtx->dataLength == 0)
    {
        return 0;
    }
    switch (nvmeIoCtx->direction)
    {
    case XFER_DATA_IN:
        return 1;
    case XFER_DATA_OUT:
        return 2;
    default:
        return 0;
    }
}

// CDW n of the NVMe submission entry lands at byte 4n, so CDW10 starts at byte 40 and CDW15 ends
// at byte 63. Fields not copied, among them the command identifier and the data pointers, go out
// as 0. The block must hold at least 64 bytes, which the CDB builder checks before calling.
void fill_Command_Block(uint8_t* block, uint32_t blockSize, const nvmeCommandContext* nvmeIoCtx)
{
    memset(block, 0, blockSize);
    const nvmeNvmCommand& entry = nvmeIoCtx->submissionEntry.nvm;
    block[0] = entry.opcode;
    put_Le32(&block[4], entry.nsid);
    put_Le32(&block[8], entry.cdw2);
    put_Le32(&block[12], entry.cdw3);
    const uint32_t cdws[6] = {entry.cdw10, entry.cdw11, entry.cdw12, entry.cdw13, entry.cdw14, entry.cdw15};
    for (size_t i = 0; i < 6; ++i)
    {
        put_Le32(&block[40 + 4 * i], cdws[i]);
    }
}

// Fits only sub-operations without data, as it passes no buffer and no context. A null device
// gives NOT_SUPPORTED here, so the resets that answer BAD_PARAMETER test for null themselves.
eReturnValues send_Bridge_Operation(tDevice* device, uint8_t subOperation, uint8_t value)
{
    uint8_t cdb[ASM_NVME_CDB_LENGTH] = {};
    eDataDirection direction = XFER_NO_DATA;
    if (device == nullptr ||
        build_ASMedia_Packet_Command_CDB(cdb, &direction, subOperation, value, nullptr, nullptr, 0) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    return scsi_Send_Cdb(device, cdb, ASM_NVME_CDB_LENGTH, nullptr, 0, direction, nullptr, 0,
                         NVME_BRIDGE_PHASE_TIMEOUT_SECONDS);
}

// Rounds up to whole units: 4100 leaves a rest of 4 and becomes 4100 + 508 = 4608, which is 9
// units. Multiples of 512, and 0, stay as they are.
uint32_t padded_Length(uint32_t length)
{
    const uint32_t rest = length % ASM_DATA_UNIT;
    return rest == 0 ? length : length + (ASM_DATA_UNIT - rest);
}

bool basic_Identify_Fits(const nvmeCommandContext* nvmeIoCtx)
{
    // CDW10 must fit the single byte the CDB has for it, so an Identify with a controller ID in
    // bits 31:16 is refused.
    const nvmeNvmCommand& entry = nvmeIoCtx->submissionEntry.nvm;
    return nvmeIoCtx->dataLength % ASM_BASIC_IDENTIFY_UNIT == 0 && entry.cdw11 == 0 && entry.cdw12 == 0 &&
           entry.cdw13 == 0 && entry.cdw14 == 0 && entry.cdw15 == 0 && entry.cdw2 == 0 && entry.cdw3 == 0 &&
           entry.cdw10 <= 0xFF;
}

// NUMDU (CDW11), LSP and RAE (CDW10 bits 15:8) have no place in the CDB.
bool basic_Log_Page_Fits(const nvmeCommandContext* nvmeIoCtx)
{
    // CDW12 and CDW13, the log page offset, are not tested because the CDB carries them. CDW10 =
    // 0x007F0002 passes, while 0x007F8002, with RAE set, does not.
    const nvmeNvmCommand& entry = nvmeIoCtx->submissionEntry.nvm;
    return entry.cdw11 == 0 && entry.cdw14 == 0 && entry.cdw15 == 0 && entry.cdw2 == 0 && entry.cdw3 == 0 &&
           (entry.cdw10 & 0x0000FF00) == 0;
}
} // namespace

// cdb and direction are written only after the argument checks have passed, so a refused call
// leaves both as they were. cdb needs room for ASM_NVME_CDB_LENGTH bytes. block is used for the
// command block packet alone and may be null otherwise.
eReturnValues build_ASMedia_Packet_Command_CDB(uint8_t* cdb, eDataDirection* direction, uint8_t subOperation,
                                               uint8_t value, const nvmeCommandContext* nvmeIoCtx, uint8_t* block,
                                               uint32_t blockSize)
{
    if (cdb == nullptr || direction == nullptr)
    {
        return BAD_PARAMETER;
    }
    const bool wrapped =
        subOperation == ASM_NVME_COMMAND_BLOCK || subOperation == ASM_NVME_DATA || subOperation == ASM_NVME_COMPLETION;
    if (!wrapped && subOperation > ASM_NVME_RELINK)
    {
        return BAD_PARAMETER;
    }
    if (wrapped && nvmeIoCtx == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (subOperation == ASM_NVME_COMMAND_BLOCK && (block == nullptr || blockSize < ASM_NVME_COMMAND_BLOCK_LENGTH))
    {
        return BAD_PARAMETER;
    }
    // Byte 4 can say none, in or out, but not both ways at once.
    if (wrapped && is_Bidirectional(nvmeIoCtx->direction))
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }

    memset(cdb, 0, ASM_NVME_CDB_LENGTH);
    cdb[0] = ASM_NVME_OPCODE_TO_BRIDGE;
    cdb[1] = ASM_NVME_SIGNATURE;
    cdb[2] = subOperation;
    uint32_t transferLength = 0;
    *direction = XFER_NO_DATA;
    if (wrapped)
    {
        // Byte 3 has two meanings: for a wrapped command 0 is the admin command set and 1 any
        // other; for a bridge operation it is the caller's value.
        cdb[3] = nvmeIoCtx->commandSet == NVME_ADMIN_COMMAND_SET ? 0 : 1;
        cdb[4] = wrapped_Direction_Code(nvmeIoCtx);
    }
    else
    {
        cdb[3] = value;
    }
    switch (subOperation)
    {
    case ASM_NVME_GET_STATUS:
        cdb[0] = ASM_NVME_OPCODE_FROM_BRIDGE;
        transferLength = ASM_NVME_STATUS_BLOCK_LENGTH;
        *direction = XFER_DATA_IN;
        break;
    // The block travels to the bridge whatever the wrapped command does: for an Identify byte 4
    // says data in, while this packet itself is data out.
    case ASM_NVME_COMMAND_BLOCK:
        fill_Command_Block(block, blockSize, nvmeIoCtx);
        transferLength = ASM_NVME_COMMAND_BLOCK_LENGTH;
        *direction = XFER_DATA_OUT;
        break;
    case ASM_NVME_DATA:
        // A command without data still gets a data packet, with the from-bridge opcode, no
        // direction and length 0.
        if (cdb[4] == 2)
        {
            *direction = XFER_DATA_OUT;
        }
        else
        {
            cdb[0] = ASM_NVME_OPCODE_FROM_BRIDGE;
            *direction = cdb[4] == 1 ? XFER_DATA_IN : XFER_NO_DATA;
        }
        transferLength = cdb[4] == 0 ? 0 : nvmeIoCtx->dataLength;
        break;
    case ASM_NVME_COMPLETION:
        cdb[0] = ASM_NVME_OPCODE_FROM_BRIDGE;
        transferLength = ASM_NVME_COMPLETION_LENGTH;
        *direction = XFER_DATA_IN;
        break;
    default: // 00h, 01h, 03h, 04h: no data
        break;
    }
    // Bytes 10-13, most significant first: 4608 is 0x1200 and gives 00h 00h 12h 00h.
    put_Be32(&cdb[10], transferLength);
    return SUCCESS;
}

// Runs one NVMe command as packets in a fixed order: command block, data, completion. SUCCESS
// means that a completion was read, not that the command worked, so the caller has to look at
// nvmeIoCtx->completion.
eReturnValues send_ASM_NVMe_Cmd(nvmeCommandContext* nvmeIoCtx)
{
    if (nvmeIoCtx == nullptr || nvmeIoCtx->device == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = nvmeIoCtx->device;
    // Cleared before anything is sent, so that no return below leaves an earlier command's
    // completion behind.
    nvmeIoCtx->completion = nvmeCommandCompletion();

    uint8_t cdb[ASM_NVME_CDB_LENGTH] = {};
    uint8_t block[ASM_NVME_COMMAND_BLOCK_LENGTH] = {};
    eDataDirection direction = XFER_NO_DATA;
    eReturnValues result =
        build_ASMedia_Packet_Command_CDB(cdb, &direction, ASM_NVME_COMMAND_BLOCK, 0, nvmeIoCtx, block, sizeof(block));
    if (result != SUCCESS)
    {
        return result;
    }

    // The data phase runs on a copy of the context whose length is whole 512-byte units.
    nvmeCommandContext dataCtx = *nvmeIoCtx;
    uint8_t* bounce = nullptr;
    const bool moves = nvmeIoCtx->dataLength > 0 && nvmeIoCtx->dataBuffer != nullptr &&
                       (nvmeIoCtx->direction == XFER_DATA_IN || nvmeIoCtx->direction == XFER_DATA_OUT);
    // Whole units go straight to or from the caller's buffer; only other lengths need the bounce
    // buffer. A 100-byte read moves 512 bytes into it and copies 100 back, so the padding never
    // runs past the caller's buffer.
    if (moves && nvmeIoCtx->dataLength % ASM_DATA_UNIT != 0)
    {
        dataCtx.dataLength = padded_Length(nvmeIoCtx->dataLength);
        const size_t alignment = device->osInfo.minimumAlignment;
        bounce = static_cast<uint8_t*>(safe_calloc_aligned(dataCtx.dataLength, 1, alignment));
        if (bounce == nullptr)
        {
            return MEMORY_FAILURE;
        }
        // The tail of the bounce buffer stays zero from the allocation, so the padding sent out is
        // zeros.
        if (nvmeIoCtx->direction == XFER_DATA_OUT)
        {
            memcpy(bounce, nvmeIoCtx->dataBuffer, nvmeIoCtx->dataLength);
        }
        dataCtx.dataBuffer = bounce;
    }
    else if (!moves)
    {
        dataCtx.dataLength = 0;
        dataCtx.dataBuffer = nullptr;
    }

    result = scsi_Send_Cdb(device, cdb, ASM_NVME_CDB_LENGTH, block, ASM_NVME_COMMAND_BLOCK_LENGTH, direction, nullptr,
                           0, NVME_BRIDGE_PHASE_TIMEOUT_SECONDS);
    if (result != SUCCESS)
    {
        safe_Free_aligned(&bounce);
        return result;
    }

    eReturnValues dataResult =
        build_ASMedia_Packet_Command_CDB(cdb, &direction, ASM_NVME_DATA, 0, &dataCtx, nullptr, 0);
    if (dataResult == SUCCESS)
    {
        dataResult = scsi_Send_Cdb(device, cdb, ASM_NVME_CDB_LENGTH, dataCtx.dataBuffer, dataCtx.dataLength, direction,
                                   nullptr, 0, nvmeIoCtx->timeoutSeconds);
    }
    if (bounce != nullptr)
    {
        // Copied back whatever the data phase returned: after a failure the caller's buffer may
        // hold the allocation's zeros instead of its former content.
        if (nvmeIoCtx->direction == XFER_DATA_IN)
        {
            memcpy(nvmeIoCtx->dataBuffer, bounce, nvmeIoCtx->dataLength);
        }
        safe_Free_aligned(&bounce);
    }
    // After a timeout the completion is not asked for. Other data errors go on, because the
    // completion can tell why the command failed.
    if (dataResult == COMMAND_TIMEOUT)
    {
        return dataResult;
    }

    uint8_t completionBlock[ASM_NVME_COMPLETION_LENGTH] = {};
    if (build_ASMedia_Packet_Command_CDB(cdb, &direction, ASM_NVME_COMPLETION, 0, nvmeIoCtx, nullptr, 0) != SUCCESS ||
        scsi_Send_Cdb(device, cdb, ASM_NVME_CDB_LENGTH, completionBlock, ASM_NVME_COMPLETION_LENGTH, direction, nullptr,
                      0, NVME_BRIDGE_PHASE_TIMEOUT_SECONDS) != SUCCESS)
    {
        return completion_Missing(dataResult);
    }
    // FFh FFh in bytes 14-15: the bridge has no completion to give.
    if (completionBlock[14] == 0xFF && completionBlock[15] == 0xFF)
    {
        return completion_Missing(dataResult);
    }
    take_Bridge_Completion(nvmeIoCtx->completion, completionBlock);
    return SUCCESS;
}

eReturnValues asm_nvme_Shutdown(tDevice* device, uint8_t value)
{
    return send_Bridge_Operation(device, ASM_NVME_SHUTDOWN, value);
}

eReturnValues asm_nvme_Reset_Bridge(tDevice* device)
{
    return send_Bridge_Operation(device, ASM_NVME_RESET_BRIDGE, 0);
}

eReturnValues asm_nvme_Relink_Bridge(tDevice* device, uint8_t value)
{
    return send_Bridge_Operation(device, ASM_NVME_RELINK, value);
}

eReturnValues asm_nvme_Reset(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Without a successful shutdown no reset is tried and the answer is NOT_SUPPORTED. Relink with
    // value 0 is the fallback when the bridge reset fails, so FAILURE means that the shutdown went
    // through but neither reset did.
    if (asm_nvme_Shutdown(device, 1) != SUCCESS)
    {
        return NOT_SUPPORTED;
    }
    if (asm_nvme_Reset_Bridge(device) == SUCCESS)
    {
        return SUCCESS;
    }
    return asm_nvme_Relink_Bridge(device, 0) == SUCCESS ? SUCCESS : FAILURE;
}

eReturnValues asm_nvme_Subsystem_Reset(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The same operation as the fallback in asm_nvme_Reset, but with value 1 and no shutdown
    // before it.
    return asm_nvme_Relink_Bridge(device, 1);
}

eReturnValues build_Basic_Passthrough_CDB(const nvmeCommandContext* nvmeIoCtx, uint8_t* cdb)
{
    if (nvmeIoCtx == nullptr || cdb == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (nvmeIoCtx->commandSet != NVME_ADMIN_COMMAND_SET)
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }
    const nvmeNvmCommand& entry = nvmeIoCtx->submissionEntry.nvm;
    if (entry.opcode == NVME_ADMIN_IDENTIFY)
    {
        if (!basic_Identify_Fits(nvmeIoCtx))
        {
            return OS_COMMAND_NOT_AVAILABLE;
        }
    }
    else if (entry.opcode == NVME_ADMIN_GET_LOG_PAGE)
    {
        if (!basic_Log_Page_Fits(nvmeIoCtx))
        {
            return OS_COMMAND_NOT_AVAILABLE;
        }
    }
    else
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }
    memset(cdb, 0, ASM_NVME_CDB_LENGTH);
    cdb[0] = ASM_BASIC_OPCODE;
    cdb[1] = entry.opcode;
    cdb[3] = static_cast<uint8_t>(entry.cdw10); // CNS or LID
    if (entry.opcode == NVME_ADMIN_GET_LOG_PAGE)
    {
        // CDW10 = 0x007F0002 asks for log 02h and gives byte 3 = 02h, byte 6 = 00h and byte 7 =
        // 7Fh. The count is zero-based, so 7Fh stands for 128 dwords, or 512 bytes.
        cdb[6] = static_cast<uint8_t>(entry.cdw10 >> 24); // NUMDL, big-endian
        cdb[7] = static_cast<uint8_t>(entry.cdw10 >> 16);
        // The upper half of the offset goes before the lower, so bytes 8-15 read as one big-endian
        // 64-bit number: offset 0x1000 puts 10h in byte 14 and 0 in the others.
        put_Be32(&cdb[8], entry.cdw13);
        put_Be32(&cdb[12], entry.cdw12);
    }
    return SUCCESS;
}

// The transfer is always data in, which holds because the builder lets through only Identify and
// Get Log Page. Admitting a command that writes would mean changing the direction here as well.
eReturnValues send_ASMedia_Basic_NVMe_Passthrough_Cmd(nvmeCommandContext* nvmeIoCtx)
{
    if (nvmeIoCtx == nullptr || nvmeIoCtx->device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeIoCtx->completion = nvmeCommandCompletion();
    uint8_t cdb[ASM_NVME_CDB_LENGTH] = {};
    const eReturnValues built = build_Basic_Passthrough_CDB(nvmeIoCtx, cdb);
    if (built != SUCCESS)
    {
        return built;
    }
    // The bridge gives no NVMe status, so the completion stays invalid whatever happens.
    return scsi_Send_Cdb(nvmeIoCtx->device, cdb, ASM_NVME_CDB_LENGTH, nvmeIoCtx->dataBuffer, nvmeIoCtx->dataLength,
                         XFER_DATA_IN, nullptr, 0, nvmeIoCtx->timeoutSeconds);
}

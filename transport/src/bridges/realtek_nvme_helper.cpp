// Realtek USB-to-NVMe bridge: the E4h/E5h CDBs (with the data length little-endian, unlike the
// other bridges), the 64-byte submission entry, the 16-byte completion and the three-phase exchange.
#include "bridges/realtek_nvme_helper.h"

#include "bit_manip.h"
#include "bridges/nvme_bridge_common.h"
#include "nvme_helper.h"
#include "scsi_helper.h"

#include <cstring>

namespace
{
constexpr uint8_t REALTEK_COMMAND_BLOCK_MARK = 0x40;
constexpr uint8_t REALTEK_COMPLETION_MARK = 0x10;

// The length the data phase moves: none for a command without data.
uint32_t data_Phase_Length(const nvmeCommandContext* nvmeIoCtx)
{
    // dataLength may be nonzero on a command without data. The CDB builder and the sender both
    // take the length from here, so the CDB and the buffer handed over agree.
    return nvmeIoCtx->direction == XFER_NO_DATA ? 0 : nvmeIoCtx->dataLength;
}
} // namespace

eReturnValues build_Realtek_NVMe_CDB_And_Payload(uint8_t* cdb, eDataDirection* direction, uint8_t* block,
                                                 uint32_t blockSize, eRealtekNvmePhase phase,
                                                 const nvmeCommandContext* nvmeIoCtx)
{
    if (cdb == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Collected locally and handed out only at the end, so a refused call leaves the caller's
    // direction unchanged.
    eDataDirection phaseDirection = XFER_NO_DATA;
    switch (phase)
    {
    case REALTEK_NVME_COMMAND_BLOCK:
        if (nvmeIoCtx == nullptr || block == nullptr || blockSize < REALTEK_NVME_COMMAND_BLOCK_LENGTH)
        {
            return BAD_PARAMETER;
        }
        memset(cdb, 0, REALTEK_NVME_CDB_LENGTH);
        cdb[0] = REALTEK_NVME_OPCODE_TO_BRIDGE;
        cdb[1] = REALTEK_COMMAND_BLOCK_MARK;
        // Any command set other than admin is marked 1.
        cdb[4] = nvmeIoCtx->commandSet == NVME_ADMIN_COMMAND_SET ? 0 : 1;
        // Clears the whole buffer the caller gave, which may be longer than the entry. The loop
        // then writes 16 dwords of 4 bytes, bytes 0 to 63, in little-endian order on any host;
        // dword 10 lands at byte 40.
        memset(block, 0, blockSize);
        for (size_t i = 0; i < 16; ++i)
        {
            put_Le32(&block[4 * i], nvmeIoCtx->submissionEntry.raw[i]);
        }
        phaseDirection = XFER_DATA_OUT;
        break;
    case REALTEK_NVME_DATA:
    {
        if (nvmeIoCtx == nullptr)
        {
            return BAD_PARAMETER;
        }
        if (is_Bidirectional(nvmeIoCtx->direction))
        {
            return OS_COMMAND_NOT_AVAILABLE;
        }
        const uint32_t length = data_Phase_Length(nvmeIoCtx);
        memset(cdb, 0, REALTEK_NVME_CDB_LENGTH);
        // A command without data takes the to-bridge opcode, with length 0 and byte 6 left at 0.
        cdb[0] = nvmeIoCtx->direction == XFER_DATA_IN ? REALTEK_NVME_OPCODE_FROM_BRIDGE : REALTEK_NVME_OPCODE_TO_BRIDGE;
        // Little-endian, in bytes 1, 2, 4 and 5 around the sub-operation.
        cdb[1] = static_cast<uint8_t>(length);
        // A length of 0x00012000 gives 00 and 20 in bytes 1 and 2, then 01 and 00 in bytes 4 and
        // 5. Byte 3 is skipped because the phase goes there.
        cdb[2] = static_cast<uint8_t>(length >> 8);
        cdb[4] = static_cast<uint8_t>(length >> 16);
        cdb[5] = static_cast<uint8_t>(length >> 24);
        if (length > 0)
        {
            phaseDirection = nvmeIoCtx->direction;
            cdb[6] = nvmeIoCtx->direction == XFER_DATA_IN ? 1 : 2;
        }
        break;
    }
    // This phase uses neither the context nor the block, so both may be null.
    case REALTEK_NVME_COMPLETION:
        memset(cdb, 0, REALTEK_NVME_CDB_LENGTH);
        cdb[0] = REALTEK_NVME_OPCODE_FROM_BRIDGE;
        cdb[1] = REALTEK_COMPLETION_MARK;
        phaseDirection = XFER_DATA_IN;
        break;
    default:
        return BAD_PARAMETER;
    }
    // Set after the switch because each case clears the CDB first.
    cdb[3] = phase;
    if (direction != nullptr)
    {
        *direction = phaseDirection;
    }
    return SUCCESS;
}

eReturnValues send_Realtek_NVMe_Cmd(nvmeCommandContext* nvmeIoCtx)
{
    if (nvmeIoCtx == nullptr || nvmeIoCtx->device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Reset before any check that can fail, so a context used again can't show the completion of
    // an earlier command.
    nvmeIoCtx->completion = nvmeCommandCompletion();
    // Refused before the first phase, so the bridge is not given a command block whose data phase
    // could not follow.
    if (nvmeIoCtx->dataLength > REALTEK_NVME_MAX_TRANSFER || is_Bidirectional(nvmeIoCtx->direction))
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }
    tDevice* device = nvmeIoCtx->device;
    uint8_t cdb[REALTEK_NVME_CDB_LENGTH] = {};
    uint8_t block[REALTEK_NVME_COMMAND_BLOCK_LENGTH] = {};
    eDataDirection direction = XFER_NO_DATA;
    eReturnValues result = build_Realtek_NVMe_CDB_And_Payload(cdb, &direction, block, sizeof(block),
                                                              REALTEK_NVME_COMMAND_BLOCK, nvmeIoCtx);
    if (result != SUCCESS)
    {
        return result;
    }
    result = scsi_Send_Cdb(device, cdb, REALTEK_NVME_CDB_LENGTH, block, REALTEK_NVME_COMMAND_BLOCK_LENGTH, direction,
                           nullptr, 0, NVME_BRIDGE_PHASE_TIMEOUT_SECONDS);
    if (result != SUCCESS)
    {
        return result;
    }

    // The data phase is sent even for a command without data, then with a null buffer and length
    // 0. It runs under the command's own time-out, unlike the two phases around it.
    eReturnValues dataResult =
        build_Realtek_NVMe_CDB_And_Payload(cdb, &direction, nullptr, 0, REALTEK_NVME_DATA, nvmeIoCtx);
    if (dataResult == SUCCESS)
    {
        const uint32_t length = data_Phase_Length(nvmeIoCtx);
        dataResult = scsi_Send_Cdb(device, cdb, REALTEK_NVME_CDB_LENGTH, length > 0 ? nvmeIoCtx->dataBuffer : nullptr,
                                   length, direction, nullptr, 0, nvmeIoCtx->timeoutSeconds);
    }
    // After a time-out the completion is not asked for and stays in its reset state. Other data
    // errors go on, since the completion may still tell how the command ended.
    if (dataResult == COMMAND_TIMEOUT)
    {
        return dataResult;
    }

    uint8_t completionBlock[REALTEK_NVME_COMPLETION_LENGTH] = {};
    if (build_Realtek_NVMe_CDB_And_Payload(cdb, &direction, nullptr, 0, REALTEK_NVME_COMPLETION, nvmeIoCtx) !=
            SUCCESS ||
        scsi_Send_Cdb(device, cdb, REALTEK_NVME_CDB_LENGTH, completionBlock, REALTEK_NVME_COMPLETION_LENGTH, direction,
                      nullptr, 0, NVME_BRIDGE_PHASE_TIMEOUT_SECONDS) != SUCCESS)
    {
        // A failed data phase keeps its own error here; a good one becomes
        // WARNING_INCOMPLETE_RTFRS.
        return completion_Missing(dataResult);
    }
    take_Bridge_Completion(nvmeIoCtx->completion, completionBlock);
    // SUCCESS means that the completion was fetched, even if the data phase reported an error. The
    // drive's own verdict is in the completion dwords, which the caller has to check.
    return SUCCESS;
}

// NVMe NVM command set builders: reads, writes and the other namespace commands, all addressed
// to the device's own namespace.
#include "nvme_cmds.h"

#include "nvme/nvme_cmds_common.h"
#include "nvme_names.h"

namespace
{
// Builds the commands that work on a namespace: block I/O, flush, deallocation and reservations.
// Each builder checks the device, takes a context from here, fills the command dwords and sends it
// through send_Nvme_Builder_Command. The null check must come first, because this function reads
// the namespace ID from the device. The direction given here has to agree with the low two bits of
// the opcode, or nvme_Cmd returns BAD_PARAMETER without sending. Block and range counts go out
// exactly as passed, so callers supply them 0-based.
nvmeCommandContext namespace_Context(tDevice* device, uint8_t opcode, eDataDirection direction, uint8_t* ptrData,
                                     uint32_t dataLength)
{
    return nvme_Builder_Context(device, NVME_NVM_COMMAND_SET, opcode, device->driveInfo.namespaceId, direction, ptrData,
                                dataLength, NVME_COMMAND_TIMEOUT_SECONDS);
}

// Splits the 64-bit address over two dwords, low half first: LBA 123456789h gives cdw10 =
// 23456789h and cdw11 = 1h.
void set_Lba(nvmeCommandContext& cmdCtx, uint64_t lba)
{
    cmdCtx.submissionEntry.nvm.cdw10 = static_cast<uint32_t>(lba & 0xFFFFFFFF);
    cmdCtx.submissionEntry.nvm.cdw11 = static_cast<uint32_t>(lba >> 32);
}

// CDW12 of the block commands: NLB 15:0, limited retry 31, FUA 30, PRINFO 29:26.
uint32_t block_Cdw12(uint16_t numberOfLogicalBlocks, bool limitedRetry, bool forceUnitAccess, uint8_t protection)
{
    // The bool and byte fields are widened to 32 bits before shifting, as a shift to bit 31 would
    // otherwise run into the sign bit of int. Eight blocks with FUA (count 7) give 40000007h.
    return numberOfLogicalBlocks | static_cast<uint32_t>(limitedRetry) << 31 |
           static_cast<uint32_t>(forceUnitAccess) << 30 | static_cast<uint32_t>(protection & 0x0F) << 26;
}

// CDW10 of Acquire and Release: type 15:8, IEKEY 3, action 2:0.
uint32_t reservation_Cdw10(uint8_t reservationType, bool ignoreExistingKey, uint8_t action)
{
    // The type fills its whole byte and needs no mask; the action is cut to 3 bits so that it
    // can't spill into IEKEY.
    return static_cast<uint32_t>(reservationType) << 8 | static_cast<uint32_t>(ignoreExistingKey) << 3 |
           (action & 0x07);
}
} // namespace

// The drive checks the blocks itself and no data crosses the bus, hence no buffer and a zero
// length.
eReturnValues nvme_Verify(tDevice* device, uint64_t startingLBA, bool limitedRetry, bool forceUnitAccess,
                          uint16_t numberOfLogicalBlocks)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = namespace_Context(device, NVME_NVM_VERIFY, XFER_NO_DATA, nullptr, 0);
    set_Lba(cmdCtx, startingLBA);
    // Protection is fixed at 0, so no protection information checks are requested.
    cmdCtx.submissionEntry.nvm.cdw12 = block_Cdw12(numberOfLogicalBlocks, limitedRetry, forceUnitAccess, 0);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Verify Command", "Verify");
}

// Marks the blocks so that later reads of them fail until they are written again. A count of 0
// still affects one block.
eReturnValues nvme_Write_Uncorrectable(tDevice* device, uint64_t startingLBA, uint16_t numberOfLogicalBlocks)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = namespace_Context(device, NVME_NVM_WRITE_UNCORRECTABLE, XFER_NO_DATA, nullptr, 0);
    set_Lba(cmdCtx, startingLBA);
    // Only the block count is set; the retry, FUA and protection bits stay zero.
    cmdCtx.submissionEntry.nvm.cdw12 = numberOfLogicalBlocks;
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Write Uncorrectable Command",
                                     "Write Uncorrectable");
}

// The buffer holds the list of LBA ranges, which is why data goes out even for a deallocate. The
// ranges carry the addresses, so set_Lba is not used and cdw10 is free for the range count.
eReturnValues nvme_Dataset_Management(tDevice* device, uint8_t numberOfRanges, bool deallocate,
                                      bool integralDatasetForWrite, bool integralDatasetForRead, uint8_t* ptrData,
                                      uint32_t dataLength)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx =
        namespace_Context(device, NVME_NVM_DATASET_MANAGEMENT, XFER_DATA_OUT, ptrData, dataLength);
    // 0-based: 0 announces one range and 255 the maximum of 256. dataLength is not derived from
    // this count, so the caller must keep the two in step.
    cmdCtx.submissionEntry.nvm.cdw10 = numberOfRanges;
    // The three flags are independent bits: deallocate alone gives 4, and together with the write
    // hint 6.
    cmdCtx.submissionEntry.nvm.cdw11 = static_cast<uint32_t>(deallocate) << 2 |
                                       static_cast<uint32_t>(integralDatasetForWrite) << 1 |
                                       static_cast<uint32_t>(integralDatasetForRead);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Dataset Management Command", "Dataset Management");
}

// Needs no fields beyond the opcode and namespace, so the command dwords keep the zeros from the
// context.
eReturnValues nvme_Flush(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = namespace_Context(device, NVME_NVM_FLUSH, XFER_NO_DATA, nullptr, 0);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Flush Command", "Flush");
}

// numberOfLogicalBlocks is 0-based while dataLength is in bytes; nothing here compares them. With
// 512-byte blocks and no separate metadata, count 7 goes with 4096 bytes.
eReturnValues nvme_Write(tDevice* device, uint64_t startingLBA, uint16_t numberOfLogicalBlocks, bool limitedRetry,
                         bool forceUnitAccess, uint8_t protectionInformationField, uint8_t directiveType,
                         uint8_t* ptrData, uint32_t dataLength)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = namespace_Context(device, NVME_NVM_WRITE, XFER_DATA_OUT, ptrData, dataLength);
    set_Lba(cmdCtx, startingLBA);
    // The directive type takes bits 23:20, which block_Cdw12 leaves clear. Count 7 with FUA and
    // directive type 1 gives 40000007h | 00100000h = 40100007h.
    cmdCtx.submissionEntry.nvm.cdw12 =
        block_Cdw12(numberOfLogicalBlocks, limitedRetry, forceUnitAccess, protectionInformationField) |
        static_cast<uint32_t>(directiveType & 0x0F) << 20;
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Write Command", "Write");
}

// Uses the same dword layout as nvme_Write but without a directive type, and the data comes in.
// The count is 0-based here too.
eReturnValues nvme_Read(tDevice* device, uint64_t startingLBA, uint16_t numberOfLogicalBlocks, bool limitedRetry,
                        bool forceUnitAccess, uint8_t protectionInformationAction, uint8_t* ptrData,
                        uint32_t dataLength)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx = namespace_Context(device, NVME_NVM_READ, XFER_DATA_IN, ptrData, dataLength);
    set_Lba(cmdCtx, startingLBA);
    // Despite its name, protectionInformationAction supplies all four PRINFO bits, so the action
    // bit is its bit 3 and the check bits are 2:0.
    cmdCtx.submissionEntry.nvm.cdw12 =
        block_Cdw12(numberOfLogicalBlocks, limitedRetry, forceUnitAccess, protectionInformationAction);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Read Command", "Read");
}

eReturnValues nvme_Compare(tDevice* device, uint64_t startingLBA, uint16_t numberOfLogicalBlocks, bool limitedRetry,
                           bool forceUnitAccess, uint8_t protectionInformationField, uint8_t* ptrData,
                           uint32_t dataLength)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The direction is out although nothing is written: the drive receives the expected data and
    // compares it with its own blocks. A mismatch comes back through the completion status.
    nvmeCommandContext cmdCtx = namespace_Context(device, NVME_NVM_COMPARE, XFER_DATA_OUT, ptrData, dataLength);
    set_Lba(cmdCtx, startingLBA);
    cmdCtx.submissionEntry.nvm.cdw12 =
        block_Cdw12(numberOfLogicalBlocks, limitedRetry, forceUnitAccess, protectionInformationField);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Compare Command", "Compare");
}

// The buffer length decides how much of the report is asked for. Lengths below 4 bytes are
// refused, since the 0-based count can't express zero dwords.
eReturnValues nvme_Reservation_Report(tDevice* device, bool extendedDataStructure, uint8_t* ptrData,
                                      uint32_t dataLength)
{
    uint32_t numberOfDwords = 0;
    if (device == nullptr || !nvme_Dword_Count(dataLength, &numberOfDwords))
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx =
        namespace_Context(device, NVME_NVM_RESERVATION_REPORT, XFER_DATA_IN, ptrData, dataLength);
    // A 4096-byte buffer gives 1023 here.
    cmdCtx.submissionEntry.nvm.cdw10 = numberOfDwords;
    cmdCtx.submissionEntry.nvm.cdw11 = static_cast<uint32_t>(extendedDataStructure);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Reservation Report Command", "Reservation Report");
}

// The keys themselves travel in the data buffer; the command dword carries only the options.
eReturnValues nvme_Reservation_Register(tDevice* device, uint8_t changePersistThroughPowerLossState,
                                        bool ignoreExistingKey, uint8_t reservationRegisterAction, uint8_t* ptrData,
                                        uint32_t dataLength)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx =
        namespace_Context(device, NVME_NVM_RESERVATION_REGISTER, XFER_DATA_OUT, ptrData, dataLength);
    // The power-loss field is the top two bits, so just the low two bits of that argument survive
    // the shift. Value 3 with ignoreExistingKey and action 2 gives C0000000h | 8h | 2h =
    // C000000Ah.
    cmdCtx.submissionEntry.nvm.cdw10 = static_cast<uint32_t>(changePersistThroughPowerLossState) << 30 |
                                       static_cast<uint32_t>(ignoreExistingKey) << 3 |
                                       (reservationRegisterAction & 0x07);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Reservation Register Command",
                                     "Reservation Register");
}

// Differs from nvme_Reservation_Release in the opcode, the meaning of the action and the keys
// expected in the buffer; the dword layout is shared.
eReturnValues nvme_Reservation_Acquire(tDevice* device, uint8_t reservationType, bool ignoreExistingKey,
                                       uint8_t reservationAcquireAction, uint8_t* ptrData, uint32_t dataLength)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    nvmeCommandContext cmdCtx =
        namespace_Context(device, NVME_NVM_RESERVATION_ACQUIRE, XFER_DATA_OUT, ptrData, dataLength);
    // Type 1 with action 0 and the key check left on gives 100h.
    cmdCtx.submissionEntry.nvm.cdw10 = reservation_Cdw10(reservationType, ignoreExistingKey, reservationAcquireAction);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Reservation Acquire Command",
                                     "Reservation Acquire");
}

eReturnValues nvme_Reservation_Release(tDevice* device, uint8_t reservationType, bool ignoreExistingKey,
                                       uint8_t reservationReleaseAction, uint8_t* ptrData, uint32_t dataLength)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Data goes out even for a release, because the holder's key is passed in the buffer.
    nvmeCommandContext cmdCtx =
        namespace_Context(device, NVME_NVM_RESERVATION_RELEASE, XFER_DATA_OUT, ptrData, dataLength);
    cmdCtx.submissionEntry.nvm.cdw10 = reservation_Cdw10(reservationType, ignoreExistingKey, reservationReleaseAction);
    return send_Nvme_Builder_Command(device, &cmdCtx, "Sending NVMe Reservation Release Command",
                                     "Reservation Release");
}

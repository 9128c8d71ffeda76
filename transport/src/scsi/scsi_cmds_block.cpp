// SBC write same, long, cache and block-management command builders.
#include "scsi_cmds_block.h"

#include "scsi/scsi_cmds_common.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "linux/sg_helper_internal.h"

using namespace scsi_cmds_detail;

namespace
{
// Byte 1 of WRITE SAME (16), and byte 10 of WRITE SAME (32).
uint8_t write_Same_Flags(uint8_t wrprotect, bool anchor, bool unmap, bool noDataOut)
{
    // The protection value is masked to three bits so that it cannot spill past the byte. A
    // wrprotect of 1 with unmap and noDataOut gives 0x20 + 0x08 + 0x01 = 0x29.
    return static_cast<uint8_t>(((wrprotect & 0x07U) << 5) | flag(anchor, 4) | flag(unmap, 3) | flag(noDataOut, 0));
}
} // namespace

// One write-same command can cover a whole drive, so no ordinary limit fits. Where the system
// cannot wait without a limit, a fixed fallback in seconds is used instead; the three write-same
// builders pass the result on as their timeout.
uint32_t scsi_No_Limit_Timeout_Seconds(void)
{
    return os_Is_Infinite_Timeout_Supported() ? SCSI_IO_INFINITE_TIMEOUT : SCSI_NO_LIMIT_TIMEOUT_FALLBACK_SECONDS;
}

// Unlike the longer forms, this one cannot go without data, so a null buffer is refused outright.
// The 32-bit address and 16-bit count restrict it to the lower part of a large drive and to 65535
// blocks when a count is given.
eReturnValues scsi_Write_Same_10(tDevice* device, uint8_t wrprotect, bool anchor, bool unmap,
                                 uint32_t logicalBlockAddress, uint8_t groupNumber, uint16_t numberOfLogicalBlocks,
                                 uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr || ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Starting from zeros matters: the reserved bytes and the control byte are not set below and
    // have to be sent as zero.
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_WRITE_SAME_10;
    cdb[1] = write_Same_Flags(wrprotect, anchor, unmap, false);
    put_Be(&cdb[2], logicalBlockAddress, 4);
    cdb[6] = groupNumber & 0x0F;
    // A count of 0 is passed on unchanged and does not mean "nothing": the WRITE SAME translator
    // in satl_write_same.cpp takes it as everything from the address to the end of the medium.
    put_Be(&cdb[7], numberOfLogicalBlocks, 2);
    announce(device, "Sending SCSI Write Same 10");
    return send_And_Report(device, "Write Same 10", cdb, sizeof(cdb), ptrData, dataSize, XFER_DATA_OUT,
                           scsi_No_Limit_Timeout_Seconds());
}

eReturnValues scsi_Write_Same_16(tDevice* device, uint8_t wrprotect, bool anchor, bool unmap, bool noDataOut,
                                 uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t numberOfLogicalBlocks,
                                 uint8_t* ptrData, uint32_t dataSize)
{
    // A missing buffer is accepted only when the device is told to expect no data.
    if (device == nullptr || (ptrData == nullptr && !noDataOut))
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_WRITE_SAME_16;
    cdb[1] = write_Same_Flags(wrprotect, anchor, unmap, noDataOut);
    put_Be(&cdb[2], logicalBlockAddress, 8);
    put_Be(&cdb[10], numberOfLogicalBlocks, 4);
    cdb[14] = groupNumber & 0x0F;
    announce(device, "Sending SCSI Write Same 16");
    // The transfer length is forced to 0 along with the no-data flag, so a dataSize left over in
    // the call cannot disagree with the CDB.
    return send_And_Report(device, "Write Same 16", cdb, sizeof(cdb), ptrData, noDataOut ? 0 : dataSize, XFER_DATA_OUT,
                           scsi_No_Limit_Timeout_Seconds());
}

// The 32-byte form adds the expected protection tags to what the 16-byte form can say. Its buffer
// rule is the same: ptrData may be null only together with noDataOut.
eReturnValues scsi_Write_Same_32(tDevice* device, uint8_t wrprotect, bool anchor, bool unmap, bool noDataOut,
                                 uint64_t logicalBlockAddress, uint8_t groupNumber, uint32_t numberOfLogicalBlocks,
                                 uint8_t* ptrData, uint32_t expectedInitialLogicalBlockRefTag,
                                 uint16_t expectedLogicalBlockAppTag, uint16_t logicalBlockAppTagMask,
                                 uint32_t dataSize)
{
    if (device == nullptr || (ptrData == nullptr && !noDataOut))
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[32] = {};
    // This opcode is shared by many long commands, so the device finds the real one in the service
    // action at bytes 8 and 9. Byte 7 tells it how many CDB bytes follow the first eight.
    cdb[0] = SCSI_OP_VARIABLE_LENGTH;
    cdb[6] = groupNumber & 0x0F;
    cdb[7] = SCSI_VARIABLE_LENGTH_ADDITIONAL_CDB_LENGTH;
    put_Be(&cdb[8], SCSI_SA_WRITE_SAME_32, 2);
    // The flags that sit in byte 1 of the shorter forms move to byte 10 here, with the same bit
    // layout.
    cdb[10] = write_Same_Flags(wrprotect, anchor, unmap, noDataOut);
    put_Be(&cdb[12], logicalBlockAddress, 8);
    // The tags lie between address and count: reference tag in bytes 20 to 23, application tag in
    // 24 and 25, its mask in 26 and 27. The block count then fills the CDB to its last byte, 31.
    put_Be(&cdb[20], expectedInitialLogicalBlockRefTag, 4);
    put_Be(&cdb[24], expectedLogicalBlockAppTag, 2);
    put_Be(&cdb[26], logicalBlockAppTagMask, 2);
    put_Be(&cdb[28], numberOfLogicalBlocks, 4);
    announce(device, "Sending SCSI Write Same 32");
    return send_And_Report(device, "Write Same 32", cdb, sizeof(cdb), ptrData, noDataOut ? 0 : dataSize, XFER_DATA_OUT,
                           scsi_No_Limit_Timeout_Seconds());
}

// Reads a block together with the extra bytes the device stores with it. The length goes both into
// the CDB and to the transfer, so ptrData must have room for byteTransferLength bytes; it is not
// checked here.
eReturnValues scsi_Read_Long_10(tDevice* device, bool physicalBlock, bool correctBit, uint32_t logicalBlockAddress,
                                uint16_t byteTransferLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_READ_LONG_10;
    cdb[1] = static_cast<uint8_t>(flag(physicalBlock, 2) | flag(correctBit, 1));
    put_Be(&cdb[2], logicalBlockAddress, 4);
    put_Be(&cdb[7], byteTransferLength, 2);
    announce(device, "Sending SCSI Read Long 10");
    return send_And_Report(device, "Read Long 10", cdb, sizeof(cdb), ptrData, byteTransferLength, XFER_DATA_IN);
}

eReturnValues scsi_Read_Long_16(tDevice* device, bool physicalBlock, bool correctBit, uint64_t logicalBlockAddress,
                                uint16_t byteTransferLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_SERVICE_ACTION_IN_16;
    cdb[1] = SCSI_SA_READ_LONG_16;
    put_Be(&cdb[2], logicalBlockAddress, 8);
    put_Be(&cdb[12], byteTransferLength, 2);
    // Byte 1 is taken up by the service action, so the two flags move to byte 14 and also change
    // position: bits 1 and 0 instead of 2 and 1.
    cdb[14] = static_cast<uint8_t>(flag(physicalBlock, 1) | flag(correctBit, 0));
    announce(device, "Sending SCSI Read Long 16");
    return send_And_Report(device, "Read Long 16", cdb, sizeof(cdb), ptrData, byteTransferLength, XFER_DATA_IN);
}

// Writes a raw block, or only marks one as unreadable when writeUncorrectable is set. For a mark,
// pass a length of 0: the WRITE LONG translator in satl_write_same.cpp refuses any other length,
// and it also refuses a request without that flag.
eReturnValues scsi_Write_Long_10(tDevice* device, bool correctionDisabled, bool writeUncorrectable, bool physicalBlock,
                                 uint32_t logicalBlockAddress, uint16_t byteTransferLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_WRITE_LONG_10;
    // Marking a physical block gives 0x40 + 0x20 = 0x60, which that translator carries out as a
    // pseudo-uncorrectable error; adding correctionDisabled gives 0xE0 and the flagged kind.
    cdb[1] = static_cast<uint8_t>(flag(correctionDisabled, 7) | flag(writeUncorrectable, 6) | flag(physicalBlock, 5));
    put_Be(&cdb[2], logicalBlockAddress, 4);
    put_Be(&cdb[7], byteTransferLength, 2);
    announce(device, "Sending SCSI Write Long 10");
    // Without a buffer no bytes are transferred, but the length in the CDB is still the one the
    // caller gave.
    return send_And_Report(device, "Write Long 10", cdb, sizeof(cdb), ptrData,
                           ptrData != nullptr ? byteTransferLength : 0, XFER_DATA_OUT);
}

eReturnValues scsi_Write_Long_16(tDevice* device, bool correctionDisabled, bool writeUncorrectable, bool physicalBlock,
                                 uint64_t logicalBlockAddress, uint16_t byteTransferLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_SERVICE_ACTION_OUT_16;
    // The three flags can stay in byte 1 here because they use bits 7 to 5, while the service
    // action needs only the lower five.
    cdb[1] = static_cast<uint8_t>(flag(correctionDisabled, 7) | flag(writeUncorrectable, 6) | flag(physicalBlock, 5) |
                                  SCSI_SA_WRITE_LONG_16);
    put_Be(&cdb[2], logicalBlockAddress, 8);
    put_Be(&cdb[12], byteTransferLength, 2);
    announce(device, "Sending SCSI Write Long 16");
    return send_And_Report(device, "Write Long 16", cdb, sizeof(cdb), ptrData,
                           ptrData != nullptr ? byteTransferLength : 0, XFER_DATA_OUT);
}

// Asks the device to write its cached blocks to the medium. With immediate set the device may
// answer before the work is done, so a good result then does not prove that the data is on the
// medium.
eReturnValues scsi_Synchronize_Cache_10(tDevice* device, bool immediate, uint32_t logicalBlockAddress,
                                        uint8_t groupNumber, uint16_t numberOfLogicalBlocks)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_SYNCHRONIZE_CACHE_10;
    // On a drive reached through the translator in satl_write_same.cpp this bit leads to a
    // refusal, because byte 1 has to be zero there.
    cdb[1] = flag(immediate, 1);
    put_Be(&cdb[2], logicalBlockAddress, 4);
    cdb[6] = groupNumber & 0x1F;
    put_Be(&cdb[7], numberOfLogicalBlocks, 2);
    announce(device, "Sending SCSI Synchronize Cache 10");
    return send_And_Report(device, "Synchronize Cache 10", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA);
}

// Same request with a 64-bit address and a 32-bit count, for ranges the 10-byte form cannot
// express. The group number moves from byte 6 to byte 14.
eReturnValues scsi_Synchronize_Cache_16(tDevice* device, bool immediate, uint64_t logicalBlockAddress,
                                        uint8_t groupNumber, uint32_t numberOfLogicalBlocks)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_SYNCHRONIZE_CACHE_16;
    cdb[1] = flag(immediate, 1);
    put_Be(&cdb[2], logicalBlockAddress, 8);
    put_Be(&cdb[10], numberOfLogicalBlocks, 4);
    cdb[14] = groupNumber & 0x3F;
    announce(device, "Sending SCSI Synchronize Cache 16");
    return send_And_Report(device, "Synchronize Cache 16", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA);
}

// Asks the device to load blocks into its cache. No data comes back to the host, hence the null
// buffer and the zero length. A prefetchLength of 0 means up to the end of the medium, not
// nothing.
eReturnValues scsi_Prefetch_10(tDevice* device, bool immediate, uint32_t logicalBlockAddress, uint8_t groupNumber,
                               uint16_t prefetchLength)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_PRE_FETCH_10;
    cdb[1] = flag(immediate, 1);
    put_Be(&cdb[2], logicalBlockAddress, 4);
    cdb[6] = groupNumber & 0x3F;
    put_Be(&cdb[7], prefetchLength, 2);
    announce(device, "Sending SCSI Pre-Fetch 10");
    return send_And_Report(device, "Pre-Fetch 10", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA);
}

// The wider form for addresses beyond 32 bits; length and group number sit at bytes 10 and 14, as
// in the 16-byte cache flush.
eReturnValues scsi_Prefetch_16(tDevice* device, bool immediate, uint64_t logicalBlockAddress, uint8_t groupNumber,
                               uint32_t prefetchLength)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_PRE_FETCH_16;
    cdb[1] = flag(immediate, 1);
    put_Be(&cdb[2], logicalBlockAddress, 8);
    put_Be(&cdb[10], prefetchLength, 4);
    cdb[14] = groupNumber & 0x3F;
    announce(device, "Sending SCSI Pre-Fetch 16");
    return send_And_Report(device, "Pre-Fetch 16", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA);
}

// The ranges to release are not in the CDB but in the parameter list at ptrData, which the caller
// has to build complete and in big-endian order. The list is sent as it is, without a look at its
// contents.
eReturnValues scsi_Unmap(tDevice* device, bool anchor, uint8_t groupNumber, uint16_t parameterListLength,
                         uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_UNMAP;
    cdb[1] = flag(anchor, 0);
    cdb[6] = groupNumber & 0x3F;
    // Two bytes limit the list to 65535 bytes. With an 8-byte header and 16 bytes per range, that
    // is at most 4095 ranges in one command.
    put_Be(&cdb[7], parameterListLength, 2);
    announce(device, "Sending SCSI Unmap");
    return send_And_Report(device, "Unmap", cdb, sizeof(cdb), ptrData, parameterListLength, XFER_DATA_OUT);
}

// Shares its opcode with READ LONG (16) and REPORT REFERRALS; the service action in byte 1 alone
// tells the three apart. The answer describes the blocks from the given address onwards, as far as
// allocationLength has room.
eReturnValues scsi_Get_Lba_Status(tDevice* device, uint64_t logicalBlockAddress, uint32_t allocationLength,
                                  uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_SERVICE_ACTION_IN_16;
    cdb[1] = SCSI_SA_GET_LBA_STATUS;
    put_Be(&cdb[2], logicalBlockAddress, 8);
    put_Be(&cdb[10], allocationLength, 4);
    announce(device, "Sending SCSI Get LBA Status");
    return send_And_Report(device, "Get LBA Status", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
}

// The CDB has no length field: the device learns the size of the list from the header inside it.
// dataSize must therefore match that header, and a null buffer is refused because the command
// means nothing without its list.
eReturnValues scsi_Reassign_Blocks(tDevice* device, bool longLBA, bool longList, uint32_t dataSize, uint8_t* ptrData)
{
    if (device == nullptr || ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_REASSIGN_BLOCKS;
    // The flags describe how the list is laid out and must agree with it. longLBA stands for
    // 8-byte addresses instead of 4-byte ones, and longList for a header whose length field takes
    // 4 bytes instead of 2.
    cdb[1] = static_cast<uint8_t>(flag(longLBA, 1) | flag(longList, 0));
    announce(device, "Sending SCSI Reassign Blocks");
    return send_And_Report(device, "Reassign Blocks", cdb, sizeof(cdb), ptrData, dataSize, XFER_DATA_OUT);
}

// Fetches the list of defects found at manufacture (primary), those added in use (grown), or both.
// The 16-bit allocation length caps one answer at 65535 bytes.
eReturnValues scsi_Read_Defect_Data_10(tDevice* device, bool primaryList, bool grownList, uint8_t defectListFormat,
                                       uint16_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_READ_DEFECT_DATA_10;
    // Both lists in format 5 give 0x10 + 0x08 + 0x05 = 0x1D; the mask keeps a larger format value
    // from switching on a list flag.
    cdb[2] = static_cast<uint8_t>(flag(primaryList, 4) | flag(grownList, 3) | (defectListFormat & 0x07));
    put_Be(&cdb[7], allocationLength, 2);
    announce(device, "Sending SCSI Read Defect Data 10");
    return send_And_Report(device, "Read Defect Data 10", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
}

// Suits long lists: the allocation length has 32 bits, and addressDescriptorIndex lets the caller
// start further into the list and so read it in pieces.
eReturnValues scsi_Read_Defect_Data_12(tDevice* device, bool primaryList, bool grownList, uint8_t defectListFormat,
                                       uint32_t addressDescriptorIndex, uint32_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    cdb[0] = SCSI_OP_READ_DEFECT_DATA_12;
    // Same bit layout as in the 10-byte form, but in byte 1 instead of byte 2, as the index takes
    // bytes 2 to 5.
    cdb[1] = static_cast<uint8_t>(flag(primaryList, 4) | flag(grownList, 3) | (defectListFormat & 0x07));
    put_Be(&cdb[2], addressDescriptorIndex, 4);
    put_Be(&cdb[6], allocationLength, 4);
    announce(device, "Sending SCSI Read Defect Data 12");
    return send_And_Report(device, "Read Defect Data 12", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
}

eReturnValues scsi_Report_Referrals(tDevice* device, uint64_t logicalBlockAddress, uint32_t allocationLength,
                                    bool oneSegment, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_SERVICE_ACTION_IN_16;
    cdb[1] = SCSI_SA_REPORT_REFERRALS;
    put_Be(&cdb[2], logicalBlockAddress, 8);
    put_Be(&cdb[10], allocationLength, 4);
    // Bit 0 of byte 14 limits the answer to a single segment.
    cdb[14] = flag(oneSegment, 0);
    announce(device, "Sending SCSI Report Referrals");
    return send_And_Report(device, "Report Referrals", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
}

// Starts, stops or ejects the unit, or moves it to a power condition. It passes a timeout of its
// own, since spinning up a drive can take far longer than an ordinary command.
eReturnValues scsi_Start_Stop_Unit(tDevice* device, bool immediate, uint8_t powerConditionModifier,
                                   uint8_t powerCondition, bool noFlush, bool loadEject, bool start)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_START_STOP_UNIT;
    cdb[1] = flag(immediate, 0);
    cdb[3] = powerConditionModifier & 0x0F;
    // The power condition takes the upper four bits: condition 3 alone gives 0x30, a plain start
    // gives 0x01. When a condition other than 0 is given, the device goes by that and not by the
    // start and eject bits.
    cdb[4] =
        static_cast<uint8_t>(((powerCondition & 0x0FU) << 4) | flag(noFlush, 2) | flag(loadEject, 1) | flag(start, 0));
    announce(device, "Sending SCSI Start Stop Unit");
    return send_And_Report(device, "Start Stop Unit", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA,
                           SCSI_START_STOP_UNIT_TIMEOUT_SECONDS);
}

eReturnValues scsi_Prevent_Allow_Medium_Removal(tDevice* device, uint8_t prevent)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_PREVENT_ALLOW_MEDIUM_REMOVAL;
    // Only the two lowest bits belong to the field, so a larger value is cut: 5 would be sent as
    // 1.
    cdb[4] = prevent & 0x03;
    announce(device, "Sending SCSI Prevent Allow Medium Removal");
    return send_And_Report(device, "Prevent Allow Medium Removal", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA);
}

// Takes no parameters: apart from the opcode the CDB is all zeros, and no data is moved in either
// direction.
eReturnValues scsi_Rezero_Unit(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_REZERO_UNIT;
    announce(device, "Sending SCSI Rezero Unit");
    return send_And_Report(device, "Rezero Unit", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA);
}

// The read, write and verify cores of the translator: the ATA command for a transfer (DMA or
// PIO, 28-bit or 48-bit, FUA) chosen from the IDENTIFY data, and the read-back comparison.
#include <cstring>

#include "ata_cmds_data.h"
#include "satl/satl_internal.h"

namespace
{
// These are the largest counts of the 8-bit and 16-bit count fields, where 0 stands for the
// maximum.
constexpr uint32_t MAX_BLOCKS_28 = 256;
constexpr uint32_t MAX_BLOCKS_48 = 65536;
// Blocks read back per command by a byte-check verify.
constexpr uint32_t COMPARE_CHUNK_BLOCKS = 256;

// The capability bit is not enough by itself: at least one multiword DMA mode (low three bits) or
// Ultra DMA mode (low byte) must be listed too. Otherwise the callers fall back to PIO.
bool dma_Usable(const tDevice* device)
{
    return satl_Word_Has(device, ATA_ID_CAPABILITIES, ATA_ID_CAP_DMA) &&
           ((satl_Word(device, ATA_ID_MULTIWORD_DMA) & 0x0007) != 0 ||
            (satl_Word(device, ATA_ID_ULTRA_DMA) & 0x00FF) != 0);
}

bool write_Cache_Enabled(const tDevice* device)
{
    return satl_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED, 0x0020);
}

// The block count of a transfer; false (24h/00h without a descriptor) when the form cannot carry it.
bool block_Count(scsiIoContext* ctx, uint32_t bytes, bool ext, uint32_t* blocks)
{
    tDevice* device = ctx->device;
    const uint32_t bs = satl_Block_Size(device);
    *blocks = bytes / bs;
    // The limit depends on the command form: 300 blocks pass with 48-bit commands and are refused
    // with 28-bit ones. The sense data is set here, so callers return without sending a command.
    if (*blocks > (ext ? MAX_BLOCKS_48 : MAX_BLOCKS_28))
    {
        satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB);
        return false;
    }
    return true;
}

// The count register: the largest count travels as 0.
uint16_t count_Register(uint32_t blocks)
{
    // 65536 becomes 0. 256 stays 0100h, whose low byte, all that a 28-bit command can hold, is 0
    // as well.
    return static_cast<uint16_t>(blocks & 0xFFFF);
}

eReturnValues read_Verify(tDevice* device, bool ext, uint32_t blocks, uint64_t lba)
{
    return ata_Read_Verify_Sectors(device, ext, count_Register(blocks), lba);
}

// Reads the range back in chunks and compares it with the data-out buffer: the whole buffer
// (BYTCHK 01b) or its first block against every block (BYTCHK 11b).
eReturnValues compare_Range(scsiIoContext* ctx, uint64_t lba, uint32_t blocks, bool oneBlock)
{
    tDevice* device = ctx->device;
    const uint32_t bs = satl_Block_Size(device);
    // The buffer is no larger than the range needs. A range of 600 blocks is read as 256, 256 and
    // 88.
    const uint32_t chunkBlocks = blocks < COMPARE_CHUNK_BLOCKS ? blocks : COMPARE_CHUNK_BLOCKS;
    satlBuffer readBack(device, static_cast<size_t>(chunkBlocks) * bs);
    if (!readBack.ok())
    {
        satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB);
        return MEMORY_FAILURE;
    }
    bool differs = false;
    for (uint32_t done = 0; done < blocks && !differs;)
    {
        const uint32_t now = blocks - done < chunkBlocks ? blocks - done : chunkBlocks;
        // A chunk is at most 256 blocks, which both command forms can carry, so the count check
        // inside this call does not refuse it. On a read error the sense data that call has set is
        // kept.
        const eReturnValues ret = satl_Read_Command(ctx, lba + done, readBack.data(), now * bs, false);
        if (ret != SUCCESS)
        {
            return ret;
        }
        for (uint32_t i = 0; i < now && !differs; ++i)
        {
            // With oneBlock the expected data stays at the start of the buffer, so one block is
            // all the caller has to supply. Otherwise it moves along with the block being
            // compared.
            const uint8_t* expected = oneBlock ? ctx->dataBuffer : ctx->dataBuffer + static_cast<size_t>(done + i) * bs;
            differs = std::memcmp(readBack.data() + static_cast<size_t>(i) * bs, expected, bs) != 0;
        }
        done += now;
    }
    // The verdict is written after the last read, because each read replaces the sense data. A
    // difference is told by the sense data; the return value says only that the comparison ran.
    if (differs)
    {
        satl_Sense(device, ctx, SENSE_KEY_MISCOMPARE, ASC_MISCOMPARE_DURING_VERIFY, 0);
    }
    else
    {
        satl_No_Sense(device, ctx);
    }
    return SUCCESS;
}
} // namespace

uint32_t satl_Block_Size(const tDevice* device)
{
    // An unset block size counts as 512, which also keeps the divisions by this value from
    // dividing by zero.
    return device->driveInfo.logicalBlockSize != 0 ? device->driveInfo.logicalBlockSize : 512;
}

eReturnValues satl_Read_Command(scsiIoContext* ctx, uint64_t lba, uint8_t* buffer, uint32_t bytes, bool fua)
{
    tDevice* device = ctx->device;
    const bool ext = satl_Is_48_Bit(device);
    uint32_t blocks = 0;
    if (!block_Count(ctx, bytes, ext, &blocks))
    {
        return SUCCESS;
    }
    eReturnValues ret = SUCCESS;
    // For FUA with the write cache on, the range is first verified by the drive and then read. If
    // the verify fails, the read is skipped and the sense data describes the verify.
    if (fua && write_Cache_Enabled(device))
    {
        ret = read_Verify(device, ext, blocks, lba);
    }
    if (ret == SUCCESS)
    {
        ret = dma_Usable(device) ? ata_Read_DMA(device, lba, buffer, count_Register(blocks), bytes, ext)
                                 : ata_Read_Sectors(device, lba, buffer, count_Register(blocks), bytes, ext);
    }
    satl_Sense_From_Registers(device, ctx);
    return ret;
}

eReturnValues satl_Write_Command(scsiIoContext* ctx, uint64_t lba, uint8_t* buffer, uint32_t bytes, bool fua)
{
    tDevice* device = ctx->device;
    const bool ext = satl_Is_48_Bit(device);
    uint32_t blocks = 0;
    if (!block_Count(ctx, bytes, ext, &blocks))
    {
        return SUCCESS;
    }
    eReturnValues ret = SUCCESS;
    // The DMA write takes the FUA flag itself. The PIO write has no such flag, so a verify of the
    // same range follows it, and a failed verify fails the write.
    if (dma_Usable(device))
    {
        ret = ata_Write_DMA(device, lba, buffer, bytes, ext, fua);
    }
    else
    {
        ret = ata_Write_Sectors(device, lba, buffer, bytes, ext);
        if (ret == SUCCESS && fua)
        {
            ret = read_Verify(device, ext, blocks, lba);
        }
    }
    satl_Sense_From_Registers(device, ctx);
    return ret;
}

// byteCheck 0 lets the drive verify without moving data, while 1 and 3 read the range back and
// compare it with the caller's buffer. The value 2 falls to the default and is refused through the
// sense data.
eReturnValues satl_Read_Verify_Command(scsiIoContext* ctx, uint64_t lba, uint32_t bytes, uint8_t byteCheck)
{
    tDevice* device = ctx->device;
    const bool ext = satl_Is_48_Bit(device);
    uint32_t blocks = 0;
    if (!block_Count(ctx, bytes, ext, &blocks))
    {
        return SUCCESS;
    }
    switch (byteCheck)
    {
    case 0:
    {
        const eReturnValues ret = read_Verify(device, ext, blocks, lba);
        satl_Sense_From_Registers(device, ctx);
        return ret;
    }
    case 1:
    case 3:
        // The data to compare with: the whole range, or one block for every block.
        if (!satl_Has_Data(ctx, byteCheck == 1 ? bytes : satl_Block_Size(device)))
        {
            satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB);
            return BAD_PARAMETER;
        }
        return compare_Range(ctx, lba, blocks, byteCheck == 3);
    default:
        satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB);
        return SUCCESS;
    }
}

// Fills count blocks by writing the same buffer again and again: the LBA advances and the buffer
// pointer does not. Bytes beyond the last whole block of the buffer are not used, and a count of 0
// writes nothing.
eReturnValues satl_Sequential_Write_Commands(scsiIoContext* ctx, uint64_t lba, uint64_t count, uint8_t* buffer,
                                             uint32_t bufferBytes)
{
    const uint32_t bs = satl_Block_Size(ctx->device);
    const uint32_t perWrite = bufferBytes / bs;
    if (perWrite == 0)
    {
        // Less than one block of data can never cover the range.
        satl_Sense(ctx->device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB);
        return BAD_PARAMETER;
    }
    for (uint64_t done = 0; done < count;)
    {
        // With room for 256 blocks, a count of 1000 is written as 256, 256, 256 and 232. The cast
        // happens only when the rest is below perWrite, so it cannot cut off bits.
        const uint32_t now = count - done < perWrite ? static_cast<uint32_t>(count - done) : perWrite;
        const eReturnValues ret = satl_Write_Command(ctx, lba + done, buffer, now * bs, false);
        // A failure ends the fill at once. The pieces written earlier remain on the drive.
        if (ret != SUCCESS)
        {
            return ret;
        }
        done += now;
    }
    return SUCCESS;
}

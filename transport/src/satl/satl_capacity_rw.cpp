// READ CAPACITY and the READ, WRITE, VERIFY and WRITE AND VERIFY families: CDB checks, then the
// transfer through the cores, never past the context's data buffer.
#include <cstring>
#include <initializer_list>

#include "ata_helper.h"
#include "satl/satl_internal.h"

namespace
{
// Limits one CDB to what a 48-bit ATA command can count. Only the 12 and 16-byte forms can exceed
// it, since the others stop at 256 and 65535 blocks.
constexpr uint32_t MAX_TRANSFER_BLOCKS = 65536;
// Blocks of the replicated buffer of WRITE AND VERIFY with BYTCHK 11b.
constexpr uint32_t REPLICA_BLOCKS = 128;

// One view of the CDB forms, filled by rw_Fields. The two index members are CDB byte positions,
// kept so that a refusal can point at the right byte whatever the CDB size.
struct rwFields
{
    uint64_t lba = 0;
    uint32_t length = 0;
    uint16_t lengthIndex = 0;
    uint16_t groupIndex = 0; // 0: none
    bool sixByte = false;
};

// The fields of a 6, 10, 12 or 16-byte READ/WRITE/VERIFY CDB; false for another operation code.
bool rw_Fields(const scsiIoContext* ctx, rwFields* f)
{
    const uint8_t* cdb = ctx->cdb;
    switch (cdb[0])
    {
    case SCSI_OP_READ_6:
    case SCSI_OP_WRITE_6:
        f->sixByte = true;
        // The 6-byte form has a 21-bit address with its top five bits in byte 1. Byte 1 = 0x01
        // with bytes 2 and 3 = 0x0002 gives 0x010002.
        f->lba = static_cast<uint64_t>(cdb[1] & 0x1F) << 16 | satl_Be16(&cdb[2]);
        // Zero means 256 blocks in this form only. In the longer forms zero means no transfer,
        // which the callers handle.
        f->length = cdb[4] == 0 ? 256 : cdb[4];
        f->lengthIndex = 4;
        return true;
    case SCSI_OP_READ_10:
    case SCSI_OP_WRITE_10:
    case SCSI_OP_VERIFY_10:
    case SCSI_OP_WRITE_AND_VERIFY_10:
        f->lba = satl_Be32(&cdb[2]);
        f->length = satl_Be16(&cdb[7]);
        f->lengthIndex = 7;
        f->groupIndex = 6;
        return true;
    case SCSI_OP_READ_12:
    case SCSI_OP_WRITE_12:
    case SCSI_OP_VERIFY_12:
    case SCSI_OP_WRITE_AND_VERIFY_12:
        f->lba = satl_Be32(&cdb[2]);
        f->length = satl_Be32(&cdb[6]);
        f->lengthIndex = 6;
        f->groupIndex = 10;
        return true;
    case SCSI_OP_READ_16:
    case SCSI_OP_WRITE_16:
    case SCSI_OP_VERIFY_16:
    case SCSI_OP_WRITE_AND_VERIFY_16:
        f->lba = satl_Be64(&cdb[2]);
        f->length = satl_Be32(&cdb[10]);
        f->lengthIndex = 10;
        f->groupIndex = 14;
        return true;
    default:
        return false;
    }
}

// Refuses a CDB whose group byte has bit 7 or 6 set: 0x3F passes and 0x40 does not. The 6-byte
// form has no such byte, and its index of 0 skips the test.
bool group_Refused(tDevice* device, scsiIoContext* ctx, const rwFields& f)
{
    if (f.groupIndex != 0 && (ctx->cdb[f.groupIndex] & 0xC0) != 0)
    {
        satl_Refuse_Cdb_Byte(device, ctx, f.groupIndex);
        return true;
    }
    return false;
}

// Byte count of the transfer, or 0 when it does not fit the context's buffer.
uint32_t transfer_Bytes(const tDevice* device, uint32_t blocks)
{
    // The product is formed in 64 bits, since 65536 blocks of 65536 bytes would wrap to 0 in 32.
    // The limit tested here is the 32-bit range, and callers compare the result with the real
    // buffer through satl_Has_Data. They drop zero lengths beforehand, so a result of 0 can be
    // treated as an error.
    const uint64_t bytes = static_cast<uint64_t>(blocks) * satl_Block_Size(device);
    return bytes > UINT32_MAX ? 0 : static_cast<uint32_t>(bytes);
}

// The direction comes from the flag given by the entry point, not from the operation code. All CDB
// checks are done before the transfer starts.
eReturnValues read_Or_Write(tDevice* device, scsiIoContext* ctx, bool write)
{
    rwFields f;
    if (!rw_Fields(ctx, &f))
    {
        satl_Invalid_Operation_Code(device, ctx);
        return BAD_PARAMETER;
    }
    const uint8_t byte1 = ctx->cdb[1];
    if (f.sixByte)
    {
        // In the 6-byte form the low five bits of byte 1 are address bits, so only the upper three
        // can be checked.
        if ((byte1 & 0xE0) != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, 1);
            return NOT_SUPPORTED;
        }
    }
    else
    {
        // When both bits are set, bit 0 is the one reported.
        if ((byte1 & 0x01) != 0 || (byte1 & 0x04) != 0)
        {
            satl_Invalid_Field_In_Cdb(device, ctx, 1, (byte1 & 0x01) != 0 ? 0 : 2);
            return NOT_SUPPORTED;
        }
        if (group_Refused(device, ctx, f))
        {
            return NOT_SUPPORTED;
        }
        // A transfer of no blocks is a success and never reaches the drive. It must be caught
        // before transfer_Bytes, whose 0 means a size that cannot be used.
        if (f.length == 0)
        {
            return SUCCESS;
        }
        if (f.length > MAX_TRANSFER_BLOCKS)
        {
            satl_Invalid_Field_In_Cdb(device, ctx, f.lengthIndex, 7);
            return SUCCESS;
        }
    }
    const uint32_t bytes = transfer_Bytes(device, f.length);
    if (bytes == 0 || !satl_Has_Data(ctx, bytes))
    {
        return satl_Refuse_Short_Buffer(device, ctx, f.lengthIndex);
    }
    // Bit 3 of byte 1 forces unit access in the longer forms. In the 6-byte form it is part of the
    // address and must not be read as a flag.
    const bool fua = !f.sixByte && (byte1 & 0x08) != 0;
    return write ? satl_Write_Command(ctx, f.lba, ctx->dataBuffer, bytes, fua)
                 : satl_Read_Command(ctx, f.lba, ctx->dataBuffer, bytes, fua);
}

// The VERIFY / WRITE AND VERIFY checks: byte 1 bits 3 and 0, then the group byte.
bool verify_Fields_Refused(tDevice* device, scsiIoContext* ctx, const rwFields& f)
{
    const uint8_t byte1 = ctx->cdb[1];
    // Bit 3 takes precedence in the report when both are set.
    if ((byte1 & 0x08) != 0 || (byte1 & 0x01) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, (byte1 & 0x08) != 0 ? 3 : 0);
        return true;
    }
    return group_Refused(device, ctx, f);
}

// Bits 2 and 1 of byte 1, so 0x02 gives 1 and 0x06 gives 3. A value of 0 compares no host data, 1
// compares the whole range, 3 compares one block with each block of the range, and 2 is refused by
// both callers.
uint8_t byte_Check(const scsiIoContext* ctx)
{
    return static_cast<uint8_t>((ctx->cdb[1] >> 1) & 0x03);
}

// The one block of a BYTCHK 11b WRITE AND VERIFY, written to every block of the range.
eReturnValues write_Replicated(tDevice* device, scsiIoContext* ctx, uint64_t lba, uint32_t blocks)
{
    const uint32_t bs = satl_Block_Size(device);
    // The buffer holds at most 128 copies, however long the range is. For 300 blocks of 4096 bytes
    // it takes 524288 bytes, and for 5 blocks only 20480.
    const uint32_t replicas = blocks < REPLICA_BLOCKS ? blocks : REPLICA_BLOCKS;
    satlBuffer buffer(device, static_cast<size_t>(replicas) * bs);
    if (!buffer.ok())
    {
        return MEMORY_FAILURE;
    }
    for (uint32_t i = 0; i < replicas; ++i)
    {
        // Reads just one block of the host's data, which the caller has checked to be present.
        std::memcpy(buffer.data() + static_cast<size_t>(i) * bs, ctx->dataBuffer, bs);
    }
    // The range length and the buffer size are passed separately, because the range may be longer
    // than the buffer.
    return satl_Sequential_Write_Commands(ctx, lba, blocks, buffer.data(), replicas * bs);
}
} // namespace

eReturnValues translate_SCSI_Read_Command(tDevice* device, scsiIoContext* ctx)
{
    return read_Or_Write(device, ctx, false);
}

eReturnValues translate_SCSI_Write_Command(tDevice* device, scsiIoContext* ctx)
{
    return read_Or_Write(device, ctx, true);
}

eReturnValues translate_SCSI_Verify_Command(tDevice* device, scsiIoContext* ctx)
{
    rwFields f;
    const uint8_t op = ctx->cdb[0];
    // rw_Fields also accepts READ and WRITE codes, so the operation code is narrowed down first.
    if ((op != SCSI_OP_VERIFY_10 && op != SCSI_OP_VERIFY_12 && op != SCSI_OP_VERIFY_16) || !rw_Fields(ctx, &f))
    {
        satl_Invalid_Operation_Code(device, ctx);
        return BAD_PARAMETER;
    }
    if (verify_Fields_Refused(device, ctx, f))
    {
        return NOT_SUPPORTED;
    }
    if (f.length == 0)
    {
        return SUCCESS;
    }
    if (f.length > MAX_TRANSFER_BLOCKS)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, f.lengthIndex, 7);
        return SUCCESS;
    }
    const uint8_t byteCheck = byte_Check(ctx);
    if (byteCheck == 2)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, 2);
        return NOT_SUPPORTED;
    }
    const uint32_t bytes = transfer_Bytes(device, f.length);
    // The host data needed depends on the byte check. For 8 blocks of 512 bytes it is nothing for
    // 0, 4096 bytes for 1 and 512 bytes for 3. The size of the range must fit 32 bits in each
    // case, as it is passed on below.
    if (bytes == 0 || (byteCheck == 1 && !satl_Has_Data(ctx, bytes)) ||
        (byteCheck == 3 && !satl_Has_Data(ctx, satl_Block_Size(device))))
    {
        return satl_Refuse_Short_Buffer(device, ctx, f.lengthIndex);
    }
    return satl_Read_Verify_Command(ctx, f.lba, bytes, byteCheck);
}

// Writes the range and then verifies it. Every check on the CDB and the buffer comes before the
// write, so a refused command leaves the medium unchanged.
eReturnValues translate_SCSI_Write_And_Verify_Command(tDevice* device, scsiIoContext* ctx)
{
    rwFields f;
    const uint8_t op = ctx->cdb[0];
    if ((op != SCSI_OP_WRITE_AND_VERIFY_10 && op != SCSI_OP_WRITE_AND_VERIFY_12 && op != SCSI_OP_WRITE_AND_VERIFY_16) ||
        !rw_Fields(ctx, &f))
    {
        satl_Invalid_Operation_Code(device, ctx);
        return BAD_PARAMETER;
    }
    if (verify_Fields_Refused(device, ctx, f) || f.length == 0)
    {
        return SUCCESS;
    }
    if (f.length > MAX_TRANSFER_BLOCKS)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, f.lengthIndex, 7);
        return SUCCESS;
    }
    const uint8_t byteCheck = byte_Check(ctx);
    if (byteCheck == 2)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, 2);
        return SUCCESS;
    }
    // The CDB's blocks are written: all of them from the buffer, or its one block (11b) to each.
    const uint32_t bytes = transfer_Bytes(device, f.length);
    // Unlike VERIFY, a byte check of 0 still needs the full data here, because the data is written
    // even if it is not compared.
    const uint32_t needed = byteCheck == 3 ? satl_Block_Size(device) : bytes;
    if (bytes == 0 || !satl_Has_Data(ctx, needed))
    {
        return satl_Refuse_Short_Buffer(device, ctx, f.lengthIndex);
    }
    const eReturnValues written = byteCheck == 3 ? write_Replicated(device, ctx, f.lba, f.length)
                                                 : satl_Write_Command(ctx, f.lba, ctx->dataBuffer, bytes, false);
    // A failed write ends the command with its own result, and nothing is verified.
    if (written != SUCCESS)
    {
        return written;
    }
    // Covers the same range as the write and uses the same byte check, so with 3 each block is
    // compared with the single block that was replicated.
    return satl_Read_Verify_Command(ctx, f.lba, bytes, byteCheck);
}

namespace
{
// The count is a number of logical blocks, not the last address; the translator subtracts one.
struct capacityFacts
{
    uint64_t count = 0;
    bool lbpme = false;
    bool lbprz = false;
};

bool word_Valid(const tDevice* device, size_t word)
{
    return is_ATA_Identify_Word_Valid(satl_Word(device, word));
}

// IDENTIFY stores a 64-bit value in four words, lowest first, so the words 0, 1, 0, 0 give 65536.
// The casts come before the shifts because a promoted 16-bit word is too narrow to be shifted by
// 32 or 48.
uint64_t word_Value64(const tDevice* device, size_t first)
{
    return static_cast<uint64_t>(satl_Word(device, first + 3)) << 48 |
           static_cast<uint64_t>(satl_Word(device, first + 2)) << 32 |
           static_cast<uint64_t>(satl_Word(device, first + 1)) << 16 | satl_Word(device, first);
}

// Goes from the oldest way of stating the capacity to the newest: geometry, 28-bit, 48-bit and
// then the extended count. Each one that applies replaces the count before it, so the order of the
// steps matters.
capacityFacts capacity_From_Identify(const tDevice* device)
{
    capacityFacts facts;
    if (word_Valid(device, ATA_ID_CYLINDERS) && word_Valid(device, ATA_ID_HEADS) &&
        word_Valid(device, ATA_ID_SECTORS_PER_TRACK))
    {
        uint64_t cylinders = satl_Word(device, ATA_ID_CYLINDERS);
        uint64_t heads = satl_Word(device, ATA_ID_HEADS) & 0xFF;
        uint64_t sectors = satl_Word(device, ATA_ID_SECTORS_PER_TRACK) & 0xFF;
        const uint16_t word53 = satl_Word(device, ATA_ID_FIELD_VALIDITY);
        // The current geometry counts as valid when word 53 says so in bit 0. If word 53 is valid
        // but that bit is clear, it still counts when every word from the current cylinders to the
        // end of the current capacity is valid.
        bool currentValid = is_ATA_Identify_Word_Valid(word53) && (word53 & 0x0001) != 0;
        if (!currentValid && is_ATA_Identify_Word_Valid(word53))
        {
            currentValid = true;
            for (size_t word = ATA_ID_CURRENT_CYLINDERS; word <= ATA_ID_CURRENT_CAPACITY + 1; ++word)
            {
                currentValid = currentValid && word_Valid(device, word);
            }
        }
        const uint16_t curCylinders = satl_Word(device, ATA_ID_CURRENT_CYLINDERS);
        const uint16_t curHeads = satl_Word(device, ATA_ID_CURRENT_HEADS) & 0xFF;
        const uint16_t curSectors = satl_Word(device, ATA_ID_CURRENT_SECTORS_PER_TRACK) & 0xFF;
        // A zero in any of the three fields would make the product 0, so the default geometry is
        // kept in that case.
        if (currentValid && curCylinders != 0 && curHeads != 0 && curSectors != 0)
        {
            cylinders = curCylinders;
            heads = curHeads;
            sectors = curSectors;
        }
        // A geometry of 16383 cylinders, 16 heads and 63 sectors gives 16514064 blocks.
        facts.count = cylinders * heads * sectors;
    }
    const bool lba = satl_Word_Has(device, ATA_ID_CAPABILITIES, 0x0200) || word_Valid(device, ATA_ID_LBA28_CAPACITY) ||
                     word_Valid(device, ATA_ID_LBA28_CAPACITY + 1);
    if (lba)
    {
        // The low word comes first: 0xFFFF followed by 0x0FFF gives 0x0FFFFFFF.
        facts.count = static_cast<uint64_t>(satl_Word(device, ATA_ID_LBA28_CAPACITY + 1)) << 16 |
                      satl_Word(device, ATA_ID_LBA28_CAPACITY);
    }
    // Stays 0 unless all the conditions below hold. The extended count and both provisioning flags
    // are then off without further tests.
    uint16_t word69 = 0;
    if (word_Valid(device, ATA_ID_CAPABILITIES) && (satl_Word(device, ATA_ID_FIELD_VALIDITY) & 0x0002) != 0 &&
        word_Valid(device, ATA_ID_ADDITIONAL_SUPPORTED))
    {
        word69 = satl_Word(device, ATA_ID_ADDITIONAL_SUPPORTED);
    }
    // 0x0FFFFFFF is the highest count the 28-bit field can state, so the real capacity may be
    // larger and is looked up in the 48-bit words.
    if (lba && facts.count == 0x0FFFFFFF)
    {
        // One valid word of the four is enough, because the upper words of an ordinary capacity
        // are zero. If none is valid, the 28-bit count stays.
        bool any = false;
        for (size_t word = ATA_ID_LBA48_CAPACITY; word < ATA_ID_LBA48_CAPACITY + 4; ++word)
        {
            any = any || word_Valid(device, word);
        }
        if (any)
        {
            facts.count = word_Value64(device, ATA_ID_LBA48_CAPACITY);
        }
    }
    if ((word69 & 0x0008) != 0)
    {
        facts.count = word_Value64(device, ATA_ID_EXTENDED_CAPACITY);
    }
    facts.lbpme = (word69 & 0x4000) != 0;
    facts.lbprz = (word69 & 0x0020) != 0;
    return facts;
}
} // namespace

// Serves both forms from the same IDENTIFY data. They differ in the CDB bytes that must be zero
// and in the layout of the reply.
eReturnValues translate_SCSI_Read_Capacity_Command(tDevice* device, bool sixteen, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    if (sixteen)
    {
        // The low five bits of byte 1 hold the service action in this form, so only the upper
        // three must be zero.
        if ((cdb[1] & 0xE0) != 0)
        {
            satl_Invalid_Field_In_Cdb(device, ctx, 1, satl_Msb(static_cast<uint8_t>(cdb[1] & 0xE0)));
            return NOT_SUPPORTED;
        }
        // Bytes 10 to 13 are not in the list because they hold the allocation length.
        for (uint16_t i : {2, 3, 4, 5, 6, 7, 8, 9, 14})
        {
            if (cdb[i] != 0)
            {
                satl_Refuse_Cdb_Byte(device, ctx, i);
                return NOT_SUPPORTED;
            }
        }
    }
    else
    {
        for (uint16_t i = 1; i <= 8; ++i)
        {
            if (cdb[i] != 0)
            {
                satl_Refuse_Cdb_Byte(device, ctx, i);
                return NOT_SUPPORTED;
            }
        }
    }
    // The identify data kept with the device is read again before anything is derived from it, so
    // the reply reflects the present state of the drive.
    if (ata_Identify(device, device->driveInfo.identifyData.ataIdentify, ATA_IDENTIFY_SIZE) != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
        return FAILURE;
    }
    satl_No_Sense(device, ctx);
    const capacityFacts facts = capacity_From_Identify(device);
    const uint64_t lastLba = facts.count - 1;
    uint32_t blockLength = 512;
    uint8_t exponent = 0;
    const uint16_t word106 = satl_Word(device, ATA_ID_SECTOR_SIZE);
    if (satl_Signed_Word_Has(device, ATA_ID_SECTOR_SIZE, ATA_ID_SECTOR_LONG_LOGICAL))
    {
        // The drive gives the logical sector size in 16-bit words, while SCSI wants bytes: 2048
        // words become 4096.
        blockLength = 2 * (static_cast<uint32_t>(satl_Word(device, ATA_ID_LOGICAL_SECTOR_WORDS + 1)) << 16 |
                           satl_Word(device, ATA_ID_LOGICAL_SECTOR_WORDS));
    }
    if (satl_Signed_Word_Has(device, ATA_ID_SECTOR_SIZE, ATA_ID_SECTOR_MULTIPLE_LOGICAL))
    {
        // A power of two: an exponent of 3 means 8 logical blocks in each physical block.
        exponent = static_cast<uint8_t>(word106 & ATA_ID_SECTOR_EXPONENT_MASK);
    }
    uint16_t aligned = 0;
    if (satl_Word_Has(device, ATA_ID_SECTOR_ALIGNMENT, 0x4000))
    {
        aligned = satl_Word(device, ATA_ID_SECTOR_ALIGNMENT) & 0x3FFF;
    }
    if (sixteen)
    {
        uint8_t data[32] = {};
        satl_Put_Be64(&data[0], lastLba);
        satl_Put_Be32(&data[8], blockLength);
        data[13] = exponent;
        // The two flags take the top bits of byte 14, and the 14-bit value is split over the rest
        // of it and byte 15. With only lbpme set and a value of 0x0123, the bytes are 0x81 and
        // 0x23.
        data[14] = static_cast<uint8_t>((facts.lbpme ? 0x80 : 0) | (facts.lbprz ? 0x40 : 0) | ((aligned >> 8) & 0x3F));
        data[15] = static_cast<uint8_t>(aligned);
        satl_Copy_Out(ctx, data, sizeof(data));
        return SUCCESS;
    }
    if (ctx->dataBuffer == nullptr || ctx->dataSize < 8)
    {
        return MEMORY_FAILURE;
    }
    uint8_t data[8] = {};
    // The short form has 32 bits for the last address. A larger one is reported as 0xFFFFFFFF,
    // which tells the host to use READ CAPACITY (16) instead.
    satl_Put_Be32(&data[0], lastLba > 0xFFFFFFFFULL ? 0xFFFFFFFFU : static_cast<uint32_t>(lastLba));
    satl_Put_Be32(&data[4], blockLength);
    satl_Copy_Out(ctx, data, sizeof(data));
    return SUCCESS;
}

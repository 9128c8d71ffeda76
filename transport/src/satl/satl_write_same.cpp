// WRITE SAME (zeros by ZEROS EXT or SCT, one block of data by SCT or repeated writes),
// SYNCHRONIZE CACHE and WRITE LONG (only WR_UNCOR, as WRITE UNCORRECTABLE EXT).
#include <cstring>
#include <initializer_list>

#include "ata_cmds_data.h"
#include "ata_cmds_power.h"
#include "ata_sct.h"
#include "satl/satl_internal.h"

namespace
{
// Carries out SCSI write-same, cache-flush and write-long requests on an ATA drive. Each
// translator works from the CDB in the shared context and checks it before sending any ATA
// command, so a refused request leaves only sense data behind. WRITE SAME then tries its methods
// in a fixed order, ZEROS EXT (zeros only), SCT and finally ordinary writes from a prepared
// buffer, taking the first one the drive and the range allow. The other two translators map to a
// single ATA command each, chosen from the drive's identify words.
constexpr uint16_t SCT_FILL_PATTERN_FOREGROUND = 0x0101;
constexpr uint16_t SCT_FILL_SECTOR_FOREGROUND = 0x0102;
constexpr uint32_t MAX_ZEROS_EXT_BLOCKS = 0xFFFE;
// Bytes of the buffer the repeated writes use (rounded down to whole blocks).
constexpr uint32_t REPEAT_BUFFER_BYTES = 65536;

// Shared exit for a bad bit in CDB byte 1: the sense data points at that bit, and the fixed result
// lets a caller refuse in one return statement.
eReturnValues refuse_Byte1(tDevice* device, scsiIoContext* ctx, uint8_t bit)
{
    satl_Invalid_Field_In_Cdb(device, ctx, 1, bit);
    return NOT_SUPPORTED;
}

bool sct_Write_Same(const tDevice* device)
{
    return satl_Word_Has(device, ATA_ID_SCT_COMMAND_TRANSPORT, ATA_ID_SCT_SUPPORTED | ATA_ID_SCT_WRITE_SAME);
}

// A buffer of whole blocks, each a copy of `block` (zeros without one), written over the range.
eReturnValues repeated_Writes(tDevice* device, scsiIoContext* ctx, uint64_t lba, uint64_t count, const uint8_t* block,
                              uint32_t bufferBytes)
{
    const uint32_t bs = satl_Block_Size(device);
    // Whole blocks only, so that each write starts on a fresh copy of the pattern: 65536 bytes
    // hold 128 blocks of 512 bytes or 16 of 4096.
    const uint32_t blocks = bufferBytes / bs;
    satlBuffer buffer(device, static_cast<size_t>(blocks) * bs);
    if (!buffer.ok())
    {
        return MEMORY_FAILURE;
    }
    // A null block skips the copying altogether, so a zero fill relies on the contents satlBuffer
    // starts with.
    for (uint32_t i = 0; block != nullptr && i < blocks; ++i)
    {
        std::memcpy(buffer.data() + static_cast<size_t>(i) * bs, block, bs);
    }
    return satl_Sequential_Write_Commands(ctx, lba, count, buffer.data(), static_cast<uint32_t>(buffer.size()));
}
} // namespace

eReturnValues translate_SCSI_Write_Same_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    const bool sixteen = cdb[0] == SCSI_OP_WRITE_SAME_16;
    const uint8_t byte1 = cdb[1];
    const bool anchor = (byte1 & 0x10) != 0;
    const bool unmap = (byte1 & 0x08) != 0;
    const bool lbdata = (byte1 & 0x02) != 0;
    // The top three bits form one protection field, so the sense points at its leftmost bit, 7,
    // whichever of them is set.
    if ((byte1 & 0xE0) != 0)
        return refuse_Byte1(device, ctx, 7);
    if (anchor && !unmap)
        return refuse_Byte1(device, ctx, 4);
    if (unmap && (!satl_Trim_Supported(device) || lbdata))
        return refuse_Byte1(device, ctx, 3);
    if ((byte1 & 0x04) != 0)
        return refuse_Byte1(device, ctx, 2);
    if (lbdata)
        return refuse_Byte1(device, ctx, 1);
    if (!sixteen && cdb[0] != SCSI_OP_WRITE_SAME_10)
    {
        satl_Invalid_Operation_Code(device, ctx);
        return BAD_PARAMETER;
    }
    // Bit 0 (no data-out buffer) exists only in the 16-byte form; the 10-byte form must bring a
    // block of data.
    if (!sixteen && (byte1 & 0x01) != 0)
        return refuse_Byte1(device, ctx, 0);
    const uint16_t group = sixteen ? 14 : 6;
    if (cdb[group] != 0)
    {
        // Bits 7 and 6 are reported singly; anything lower counts as the group number and is
        // reported at its top bit, so 0x03 gives bit 5.
        satl_Invalid_Field_In_Cdb(device, ctx, group, (cdb[group] & 0x80) != 0 ? 7 : (cdb[group] & 0x40) != 0 ? 6 : 5);
        return NOT_SUPPORTED;
    }
    const uint64_t lba = sixteen ? satl_Be64(&cdb[2]) : satl_Be32(&cdb[2]);
    const uint64_t maxLba = device->driveInfo.maxLba;
    uint64_t count = sixteen ? satl_Be32(&cdb[10]) : satl_Be16(&cdb[7]);
    // Testing lba first keeps the subtraction from going below zero. With maxLba 999 and lba 990,
    // ten blocks remain: a count of 10 passes and 11 is refused.
    if (lba > maxLba || (count != 0 && count > maxLba + 1 - lba))
    {
        // The range must lie on the medium; a count from beyond the end would wrap.
        satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_LBA_OUT_OF_RANGE, 0);
        return FAILURE;
    }
    // Zero means "to the end of the medium", as in 999 + 1 - 990 = 10 blocks. It must be replaced
    // before a method is chosen, because the code below treats count as a real number of blocks.
    if (count == 0)
    {
        count = maxLba + 1 - lba;
    }
    if (unmap)
        return refuse_Byte1(device, ctx, 3);
    const uint32_t bs = satl_Block_Size(device);
    if (sixteen && (byte1 & 0x01) != 0)
    {
        // The limit also keeps the cast to 16 bits lossless: 65534 blocks go out as one command,
        // while 65535 fall through to SCT or plain writes.
        if (device->driveInfo.ataLogFlags.zerosExtSupported && count <= MAX_ZEROS_EXT_BLOCKS)
        {
            return ata_Zeros_Ext(device, static_cast<uint16_t>(count), lba, false);
        }
        if (sct_Write_Same(device))
        {
            uint8_t pattern[4] = {};
            // The timeout belongs to the device, not to this call, so it is saved here and put
            // back whatever the fill returns; otherwise later commands would inherit the huge
            // limit.
            const uint32_t timeout = device->driveInfo.defaultTimeout;
            device->driveInfo.defaultTimeout = UINT32_MAX; // the fill runs in the foreground
            const eReturnValues ret =
                send_ATA_SCT_Write_Same(device, SCT_FILL_PATTERN_FOREGROUND, lba, count, pattern, 4);
            device->driveInfo.defaultTimeout = timeout;
            return ret;
        }
        return repeated_Writes(device, ctx, lba, count, nullptr, REPEAT_BUFFER_BYTES);
    }
    if (!satl_Has_Data(ctx, bs))
    {
        // WRITE SAME sends one logical block.
        return satl_Refuse_Short_Buffer(device, ctx, sixteen ? 10 : 7);
    }
    if (sct_Write_Same(device))
    {
        return send_ATA_SCT_Write_Same(device, SCT_FILL_SECTOR_FOREGROUND, lba, count, ctx->dataBuffer, 1);
    }
    return repeated_Writes(device, ctx, lba, count, ctx->dataBuffer, ctx->dataSize);
}

eReturnValues translate_SCSI_Synchronize_Cache_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    uint16_t group = 0;
    if (cdb[0] == SCSI_OP_SYNCHRONIZE_CACHE_10)
    {
        group = 6;
    }
    else if (cdb[0] == SCSI_OP_SYNCHRONIZE_CACHE_16)
    {
        group = 14;
    }
    else
    {
        satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_COMMAND_OPERATION_CODE,
                   ASCQ_INVALID_COMMAND_OPERATION_CODE);
        return BAD_PARAMETER;
    }
    for (uint16_t i : {static_cast<uint16_t>(1), group})
    {
        if (cdb[i] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, i);
            return SUCCESS;
        }
    }
    const bool ext = satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, 0x2000);
    // With neither flush command reported there is nothing to send, and the request counts as
    // done.
    if (!ext && !satl_Signed_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, 0x1000))
    {
        return SUCCESS;
    }
    // The LBA and block count of the CDB are not read, since an ATA flush takes no range: the
    // whole cache is written out even if the caller named a few blocks.
    const eReturnValues ret = ata_Flush_Cache(device, ext);
    satl_Sense_From_Registers(device, ctx);
    return ret;
}

eReturnValues translate_SCSI_Write_Long(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    const bool sixteen = cdb[0] == SCSI_OP_SERVICE_ACTION_OUT_16;
    // In the 16-byte form these five bits carry the service action, so they can be checked as
    // reserved only in the 10-byte form.
    if (!sixteen && (cdb[1] & 0x1F) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, satl_Msb(static_cast<uint8_t>(cdb[1] & 0x1F)));
        return NOT_SUPPORTED;
    }
    const uint16_t reserved10[] = {6};
    const uint16_t reserved16[] = {10, 11, 14};
    const uint16_t* reserved = sixteen ? reserved16 : reserved10;
    for (size_t i = 0; i < (sixteen ? 3U : 1U); ++i)
    {
        if (cdb[reserved[i]] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, reserved[i]);
            return NOT_SUPPORTED;
        }
    }
    if (!satl_Ext_Words_Have(device, 0x0004))
    {
        satl_Invalid_Operation_Code(device, ctx);
        return NOT_SUPPORTED;
    }
    const uint64_t lba = sixteen ? satl_Be64(&cdb[2]) : satl_Be32(&cdb[2]);
    const uint16_t lengthField = sixteen ? 12 : 7;
    // No data is taken from the caller here, so any transfer length other than zero is refused.
    if (satl_Be16(&cdb[lengthField]) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, lengthField, 7);
        return NOT_SUPPORTED;
    }
    const uint8_t byte1 = cdb[1];
    if ((byte1 & 0x40) == 0)
    {
        return refuse_Byte1(device, ctx, 6);
    }
    // Bit 7 of byte 1 selects the flagged kind; without it the pseudo kind is used, which has a
    // further condition on the sector layout.
    uint8_t kind = ATA_FLAGGED_UNCORRECTABLE_LOGGED;
    if ((byte1 & 0x80) == 0)
    {
        // The exponent counts only if the word is valid and reports several logical sectors per
        // physical one; otherwise one to one is assumed.
        const uint16_t exponent = satl_Signed_Word_Has(device, ATA_ID_SECTOR_SIZE, ATA_ID_SECTOR_MULTIPLE_LOGICAL)
                                      ? satl_Word(device, ATA_ID_SECTOR_SIZE) & ATA_ID_SECTOR_EXPONENT_MASK
                                      : 0;
        // A pseudo-uncorrectable mark hits the whole physical sector, so the caller must ask for
        // that with bit 5. An exponent of 3 means 2^3 = 8 logical sectors share it, and a request
        // without the bit is refused; with exponent 0 the bit makes no difference.
        if ((byte1 & 0x20) == 0 && exponent != 0)
        {
            return refuse_Byte1(device, ctx, 5);
        }
        kind = ATA_PSEUDO_UNCORRECTABLE_LOGGED;
    }
    if (ata_Write_Uncorrectable(device, kind, 1, lba) != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
        return FAILURE;
    }
    return SUCCESS;
}

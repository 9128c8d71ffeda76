// REASSIGN BLOCKS (an unreadable block rewritten so the drive reallocates it) and UNMAP (DATA
// SET MANAGEMENT with TRIM, the ranges split to what one entry carries).
#include <cstring>

#include "ata_cmds_data.h"
#include "lba_io.h"
#include "satl/satl_internal.h"

namespace
{
constexpr uint8_t ASCQ_AUTO_REALLOCATE_FAILED = 0x04;
// A normal entry keeps its length in the 16 bits above the 48-bit LBA, so 65535 blocks is the most
// it can carry.
constexpr uint64_t MAX_RANGE_NORMAL = 65535;
constexpr uint32_t DESCRIPTOR_SIZE = 16;

eReturnValues reallocation_Failed(tDevice* device, scsiIoContext* ctx)
{
    satl_Sense(device, ctx, SENSE_KEY_MEDIUM_ERROR, ASC_UNRECOVERED_READ_ERROR, ASCQ_AUTO_REALLOCATE_FAILED);
    return FAILURE;
}

// The DATA SET MANAGEMENT range buffer: entries appended, sent whole when full.
class rangeBuffer
{
  public:
    // Members are initialised in the order they are declared, so xl_ must stay declared before
    // entrySize_, which is computed from it.
    rangeBuffer(tDevice* device, scsiIoContext* ctx, uint32_t bytes)
        : device_(device), ctx_(ctx), buffer_(device, bytes), xl_(device->driveInfo.ataLogFlags.dsmXlSupported),
          entrySize_(xl_ ? 16U : 8U)
    {
    }
    bool ok() const { return buffer_.ok(); }
    // Appends one entry, sending the buffer first when it is full.
    eReturnValues add(uint64_t lba, uint64_t length)
    {
        if (used_ + entrySize_ > buffer_.size())
        {
            const eReturnValues ret = send();
            if (ret != SUCCESS)
            {
                return ret;
            }
        }
        uint8_t* entry = buffer_.data() + used_;
        if (xl_)
        {
            put_Le64(entry, lba & 0x0000FFFFFFFFFFFFULL);
            put_Le64(entry + 8, length);
        }
        else
        {
            // LBA 1000h with length 8 becomes 0008000000001000h, stored as 00 10 00 00 00 00 08
            // 00. A length above 65535 would lose its upper bits in the shift, so the caller
            // splits ranges before they get here.
            put_Le64(entry, (lba & 0x0000FFFFFFFFFFFFULL) | length << 48);
        }
        used_ += entrySize_;
        return SUCCESS;
    }
    // The whole buffer is sent whatever used_ says. Entries left at zero have length 0, which the
    // drive takes as no range.
    eReturnValues send()
    {
        const eReturnValues ret =
            ata_Data_Set_Management(device_, true, buffer_.data(), static_cast<uint32_t>(buffer_.size()), xl_);
        if (ret != SUCCESS)
        {
            satl_Sense_From_Registers(device_, ctx_);
            return FAILURE;
        }
        // Without this clearing, a later and shorter fill would send the tail of the previous
        // entries again. After a failure the contents and used_ stay as they were.
        std::memset(buffer_.data(), 0, buffer_.size());
        used_ = 0;
        return SUCCESS;
    }

  private:
    static void put_Le64(uint8_t* p, uint64_t value)
    {
        for (int i = 0; i < 8; ++i)
        {
            p[i] = static_cast<uint8_t>(value >> (8 * i));
        }
    }
    tDevice* device_;
    scsiIoContext* ctx_;
    satlBuffer buffer_;
    bool xl_;
    uint32_t entrySize_;
    size_t used_ = 0;
};
} // namespace

// Works through the list one LBA at a time and stops at the first failure. Blocks handled before
// that point stay rewritten.
eReturnValues translate_SCSI_Reassign_Blocks_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    if ((cdb[1] & 0xFC) != 0)
    {
        satl_Refuse_Cdb_Byte(device, ctx, 1);
        return NOT_SUPPORTED;
    }
    for (uint16_t i = 2; i <= 4; ++i)
    {
        if (cdb[i] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, i);
            return NOT_SUPPORTED;
        }
    }
    if (!satl_Has_Data(ctx, 4))
    {
        return satl_Refuse_Short_Parameter_List(device, ctx);
    }
    const uint32_t bs = satl_Block_Size(device);
    // One block serves as the data for each rewrite. It is allocated before the list is walked, so
    // running out of memory leaves the drive untouched.
    satlBuffer zeros(device, bs);
    if (!zeros.ok())
    {
        return MEMORY_FAILURE;
    }
    const bool longLba = (cdb[1] & 0x02) != 0;
    const bool longList = (cdb[1] & 0x01) != 0;
    const uint8_t* p = ctx->dataBuffer;
    // With either long flag the length is the four bytes at offset 0, otherwise the two bytes at
    // offset 2. The entry size depends on longLba alone.
    const uint64_t listLength = longLba || longList ? satl_Be32(p) : satl_Be16(&p[2]);
    const uint32_t entrySize = longLba ? 8 : 4;
    const bool ext = satl_Is_48_Bit(device);
    // Both the stated length and the data received bound the walk. A list length of 8 with 4-byte
    // entries visits offsets 4 and 8. The sums are 64-bit, so a length of FFFFFFFFh does not wrap.
    for (uint64_t at = 4; at < listLength + 4 && at + entrySize <= ctx->dataSize; at += entrySize)
    {
        const uint64_t lba = longLba ? satl_Be64(&p[at]) : satl_Be32(&p[at]);
        if (lba > device->driveInfo.maxLba)
        {
            satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_LBA_OUT_OF_RANGE, 0);
            return FAILURE;
        }
        // A block that still reads is left alone, which keeps its data.
        if (ata_Read_Verify_Sectors(device, ext, 1, lba) == SUCCESS)
        {
            continue;
        }
        if (!satl_Unrecoverable(device))
        {
            // Only a block that cannot be read is rewritten; any other failure is reported.
            satl_Sense_From_Registers(device, ctx);
            return FAILURE;
        }
        // The rewrite gives up the old content and lets the drive replace the sector. The verify
        // after it is needed because a write can report success while the block still cannot be
        // read.
        if (ata_Write(device, lba, false, zeros.data(), bs) != SUCCESS ||
            ata_Read_Verify_Sectors(device, ext, 1, lba) != SUCCESS)
        {
            return reallocation_Failed(device, ctx);
        }
    }
    return SUCCESS;
}

eReturnValues translate_SCSI_Unmap_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    for (uint16_t i = 1; i <= 6; ++i)
    {
        if (cdb[i] != 0)
        {
            const uint8_t msb = satl_Msb(cdb[i]);
            satl_Invalid_Field_In_Cdb(device, ctx, i, i == 6 && msb < 5 ? 5 : msb);
            return NOT_SUPPORTED;
        }
    }
    const uint16_t listLength = satl_Be16(&cdb[7]);
    // Lengths 1 to 7 cannot hold the 8-byte header. The refusal is carried by the sense data, not
    // by the return value.
    if (listLength >= 1 && listLength <= 7)
    {
        satl_Sense_Field(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_PARAMETER_LIST_LENGTH_ERROR, 0, true, 7, 7);
        return SUCCESS;
    }
    if (listLength == 0 || ctx->dataBuffer == nullptr)
    {
        return SUCCESS;
    }
    if (ctx->dataSize < listLength)
    {
        return satl_Refuse_Short_Parameter_List(device, ctx);
    }
    const uint8_t* p = ctx->dataBuffer;
    // Rounds down to whole 16-byte descriptors: a stated length of 40 is used as 32, and the
    // trailing 8 bytes are ignored.
    const uint32_t descriptorLength = satl_Be16(&p[2]) & ~(DESCRIPTOR_SIZE - 1);
    if (descriptorLength < DESCRIPTOR_SIZE)
    {
        return SUCCESS;
    }
    const uint16_t word105 = satl_Word(device, ATA_ID_DSM_MAX_BLOCKS);
    // Word 105 gives the most 512-byte blocks one command may carry. A drive that does not report
    // it gets a single block.
    const uint32_t blocks512 = is_ATA_Identify_Word_Valid(word105) ? word105 : 1;
    rangeBuffer ranges(device, ctx, blocks512 * 512);
    if (!ranges.ok())
    {
        satl_Sense_Field(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_PARAMETER_LIST_LENGTH_ERROR, 0, true, 7, 7);
        return MEMORY_FAILURE;
    }
    const bool xl = device->driveInfo.ataLogFlags.dsmXlSupported;
    // A 512-byte block holds 32 entries of 16 bytes or 64 of 8. One normal block therefore allows
    // 64 descriptors and 64 * 65535 = 4194240 LBAs in total.
    const uint64_t maxDescriptors = static_cast<uint64_t>(blocks512) * (xl ? 32 : 64);
    const uint64_t maxTotal = xl ? UINT64_MAX : maxDescriptors * MAX_RANGE_NORMAL;
    const uint64_t maxLba = device->driveInfo.maxLba;
    // The walk ends at the shorter of the list received and the header plus descriptors. With a
    // list of 24 bytes and a descriptor length of 32, end is 24 and one descriptor is read.
    const uint32_t end = listLength < descriptorLength + 8 ? listLength : descriptorLength + 8;
    uint64_t descriptors = 0;
    uint64_t total = 0;
    for (uint32_t at = 8; at + DESCRIPTOR_SIZE <= end; at += DESCRIPTOR_SIZE)
    {
        ++descriptors;
        uint64_t lba = satl_Be64(&p[at]);
        uint64_t count = satl_Be32(&p[at + 8]);
        // An empty descriptor counts towards the limit on descriptors, but its LBA is not checked
        // and it adds no entry.
        if (count == 0)
        {
            continue;
        }
        total += count;
        // The start is tested before the sum. With maxLba 999, LBA 990 with count 10 passes and
        // count 11 is refused. Ranges already sent from a full buffer are not undone by a later
        // refusal.
        if (lba > maxLba || lba + count > maxLba + 1)
        {
            satl_Sense_Field(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_LBA_OUT_OF_RANGE, 0, false,
                             static_cast<uint16_t>(lba > maxLba ? at : at + 8), 7);
            return FAILURE;
        }
        if (descriptors > maxDescriptors || total > maxTotal)
        {
            satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_PARAMETER_LIST, 0);
            return FAILURE;
        }
        // A count of 150000 becomes 65535, 65535 and 18930. The loop leaves at least 1, so the add
        // after it does not append an empty range.
        while (!xl && count > MAX_RANGE_NORMAL)
        {
            if (ranges.add(lba, MAX_RANGE_NORMAL) != SUCCESS)
            {
                return FAILURE;
            }
            lba += MAX_RANGE_NORMAL;
            count -= MAX_RANGE_NORMAL;
        }
        if (ranges.add(lba, count) != SUCCESS)
        {
            return FAILURE;
        }
    }
    // add sends a full buffer only when one more entry arrives, so the last entries, even those
    // that fill it exactly, are still waiting here.
    return ranges.send();
}

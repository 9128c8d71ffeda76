// FORMAT UNIT: an initialization pattern written over the medium and certified by READ VERIFY,
// with unreadable chunks rewritten a bounded number of times.
#include <cstring>
#include <initializer_list>

#include "ata_sct.h"
#include "satl/satl_internal.h"

namespace
{
// Carries out FORMAT UNIT in up to three stages: check the CDB and parameter list, write the
// pattern, then read the whole medium back. translate_SCSI_Format_Unit_Command has read_Parameters
// fill a formatRequest, which write_Pattern and certify then use. The request's flags decide
// whether writing, certification, both or neither takes place. The pattern length has to be
// checked before any buffer is filled, because fill_Pattern_Buffer copies it without a bound of
// its own.
constexpr uint8_t ASC_RECORD_NOT_FOUND = 0x14;
constexpr uint8_t ASCQ_RECORD_NOT_FOUND = 0x01;
// Upper bound of one chunk, rounded down to whole blocks by its users: 127 blocks of 512 bytes
// (65024 bytes) or 15 blocks of 4096 (61440 bytes).
constexpr uint32_t CHUNK_BYTES = 65535;
constexpr uint32_t REWRITE_BYTES = 65536;
// Rewrites of one unreadable chunk before the certification gives up on it.
constexpr unsigned MAX_REWRITE_ATTEMPTS = 3;
constexpr uint16_t SCT_WRITE_SAME_REPEAT_PATTERN = 0x0001;
constexpr uint8_t STATUS_DEVICE_FAULT = 0x20;

// What read_Parameters takes from the parameter list. The pattern is not copied but points into
// the context's data buffer, which must stay in place until the format ends.
struct formatRequest
{
    bool longList = false;
    bool ip = false;
    bool dcrt = false;
    size_t descriptor = 0; // offset of the initialization pattern descriptor
    const uint8_t* pattern = nullptr;
    uint16_t patternLength = 0;
};

// The byte and bit are positions in the parameter list, not in the CDB.
eReturnValues refuse_Parameter(tDevice* device, scsiIoContext* ctx, uint16_t byte, uint8_t bit)
{
    satl_Invalid_Field_In_Parameter_List(device, ctx, byte, bit);
    return NOT_SUPPORTED;
}

// A buffer of whole blocks, each starting with one copy of the pattern.
bool fill_Pattern_Buffer(satlBuffer& buffer, uint32_t bs, const formatRequest& request)
{
    if (!buffer.ok())
    {
        return false;
    }
    // An empty pattern copies nothing and leaves the buffer as it was allocated. A pattern may be
    // at most one block long, or the copy into the last block would run past the end;
    // read_Parameters refuses longer ones.
    for (size_t at = 0; request.patternLength != 0 && at + bs <= buffer.size(); at += bs)
    {
        std::memcpy(buffer.data() + at, request.pattern, request.patternLength);
    }
    return true;
}

// Looks at the registers of the last ATA command, so it has to be asked before another command
// replaces them.
bool device_Fault(const tDevice* device)
{
    return (device->driveInfo.lastAtaRegisters.status & STATUS_DEVICE_FAULT) != 0;
}

eReturnValues write_Pattern(tDevice* device, scsiIoContext* ctx, const formatRequest& request)
{
    const uint32_t bs = satl_Block_Size(device);
    // maxLba is the last address, not the count: a maxLba of 999 means 1000 blocks.
    const uint64_t blocks = device->driveInfo.maxLba + 1;
    // A four-byte pattern can be handed to the drive, which then fills the medium in one command.
    // Other lengths, or a drive without these SCT bits, take the buffered writes below.
    if (request.patternLength == 4 &&
        satl_Word_Has(device, ATA_ID_SCT_COMMAND_TRANSPORT, ATA_ID_SCT_SUPPORTED | ATA_ID_SCT_WRITE_SAME))
    {
        uint8_t pattern[4] = {};
        std::memcpy(pattern, request.pattern, 4);
        const eReturnValues ret = send_ATA_SCT_Write_Same(device, SCT_WRITE_SAME_REPEAT_PATTERN, 0, blocks, pattern, 4);
        if (ret != SUCCESS)
        {
            satl_Sense_From_Registers(device, ctx);
        }
        return ret;
    }
    satlBuffer buffer(device, static_cast<size_t>(CHUNK_BYTES / bs) * bs);
    // Starts as a failure so that a buffer that could not be allocated ends in the same sense as a
    // failed write.
    eReturnValues ret = FAILURE;
    if (fill_Pattern_Buffer(buffer, bs, request))
    {
        ret = satl_Sequential_Write_Commands(ctx, 0, blocks, buffer.data(), static_cast<uint32_t>(buffer.size()));
    }
    if (ret != SUCCESS)
    {
        // A medium that did not get its pattern is not formatted.
        satl_Sense(device, ctx, SENSE_KEY_MEDIUM_ERROR, ASC_PERIPHERAL_DEVICE_WRITE_FAULT, 0);
    }
    return ret;
}

// Rewrites an unreadable chunk and verifies it again; false when it stays unreadable or the
// drive fails in another way.
bool rewrite_Chunk(scsiIoContext* ctx, satlBuffer& rewrite, uint64_t lba, uint32_t chunkBlocks)
{
    tDevice* device = ctx->device;
    const uint32_t bs = satl_Block_Size(device);
    const uint64_t maxLba = device->driveInfo.maxLba;
    for (unsigned attempt = 0; attempt < MAX_REWRITE_ATTEMPTS; ++attempt)
    {
        uint64_t blocks = rewrite.size() / bs;
        // Cuts the rewrite at the end of the medium: with lba ten blocks before the end, only ten
        // blocks are written.
        if (lba + blocks - 1 > maxLba)
        {
            blocks = maxLba - lba + 1;
        }
        // A failed write ends the attempts only on a device fault; after other failures the verify
        // decides whether the chunk is readable.
        if (satl_Write_Command(ctx, lba, rewrite.data(), static_cast<uint32_t>(blocks * bs), false) != SUCCESS &&
            device_Fault(device))
        {
            return false;
        }
        if (satl_Read_Verify_Command(ctx, lba, chunkBlocks * bs, 0) == SUCCESS)
        {
            return true;
        }
        // Only an unrecoverable read is worth another rewrite; a different error would not be
        // cured by writing.
        if (!satl_Unrecoverable(device))
        {
            return false;
        }
    }
    return false;
}

// Verifies the medium chunk by chunk and rewrites only chunks with an unrecoverable error. A
// different failure, or a chunk that stays unreadable, stops the loop with a medium error.
eReturnValues certify(tDevice* device, scsiIoContext* ctx, const formatRequest& request)
{
    const uint32_t bs = satl_Block_Size(device);
    const uint64_t maxLba = device->driveInfo.maxLba;
    const uint32_t chunk = CHUNK_BYTES / bs;
    bool fatal = false;
    eReturnValues ret = SUCCESS;
    satlBuffer rewrite(device, static_cast<size_t>(REWRITE_BYTES / bs) * bs);
    for (uint64_t lba = 0; lba <= maxLba && !fatal; lba += chunk)
    {
        // The last chunk may be short: with maxLba 299 and 127 blocks a chunk, the one at LBA 254
        // has 46 blocks.
        const uint32_t blocks = lba + chunk - 1 > maxLba ? static_cast<uint32_t>(maxLba - lba + 1) : chunk;
        if (satl_Read_Verify_Command(ctx, lba, blocks * bs, 0) == SUCCESS)
        {
            continue;
        }
        if (!satl_Unrecoverable(device))
        {
            fatal = true;
            break;
        }
        if (!fill_Pattern_Buffer(rewrite, bs, request))
        {
            ret = MEMORY_FAILURE;
            fatal = true;
            break;
        }
        fatal = !rewrite_Chunk(ctx, rewrite, lba, blocks);
    }
    if (fatal)
    {
        satl_Sense(device, ctx, SENSE_KEY_MEDIUM_ERROR, ASC_RECORD_NOT_FOUND, ASCQ_RECORD_NOT_FOUND);
        // MEMORY_FAILURE is passed on; the other fatal cases leave ret at SUCCESS and become
        // NOT_SUPPORTED.
        return ret == SUCCESS ? NOT_SUPPORTED : ret;
    }
    // Drops the sense of chunks that failed at first but were repaired.
    satl_No_Sense(device, ctx);
    return SUCCESS;
}

// The parameter list header and the initialization pattern descriptor; NOT_SUPPORTED (or
// BAD_PARAMETER for a list shorter than its fields) with the sense set when refused.
eReturnValues read_Parameters(tDevice* device, scsiIoContext* ctx, formatRequest* request)
{
    const uint8_t defectFormat = static_cast<uint8_t>(ctx->cdb[1] & 0x07);
    request->longList = (ctx->cdb[1] & 0x20) != 0;
    const uint32_t headerSize = request->longList ? 8 : 4;
    // Comes before any access to the list, since even the flags in byte 1 lie in the header.
    if (!satl_Has_Data(ctx, headerSize))
    {
        return satl_Refuse_Short_Parameter_List(device, ctx);
    }
    const uint8_t* p = ctx->dataBuffer;
    const bool fov = (p[1] & 0x80) != 0;
    request->dcrt = (p[1] & 0x20) != 0;
    request->ip = (p[1] & 0x08) != 0;
    if (p[0] != 0)
    {
        return refuse_Parameter(device, ctx, 0, satl_Msb(p[0]));
    }
    if (fov && (p[1] & 0x10) != 0)
    {
        return refuse_Parameter(device, ctx, 1, 4);
    }
    for (uint8_t bit : {2, 1, 0})
    {
        if ((p[1] & (1U << bit)) != 0)
        {
            return refuse_Parameter(device, ctx, 1, bit);
        }
    }
    if (request->longList)
    {
        if (p[2] != 0)
        {
            return refuse_Parameter(device, ctx, 2, satl_Msb(p[2]));
        }
        if ((p[3] & 0xF0) != 0 || (p[3] & 0x0F) != 0)
        {
            return refuse_Parameter(device, ctx, 3, (p[3] & 0xF0) != 0 ? 7 : 3);
        }
    }
    request->descriptor = headerSize;
    if (request->ip)
    {
        // The length is checked twice: first for the four descriptor bytes that hold the pattern
        // length, then for the pattern itself. A long header with a 4-byte pattern needs 8 + 4 + 4
        // = 16 bytes.
        if (!satl_Has_Data(ctx, headerSize + 4))
        {
            return satl_Refuse_Short_Parameter_List(device, ctx);
        }
        request->patternLength = satl_Be16(&p[request->descriptor + 2]);
        if (!satl_Has_Data(ctx, headerSize + 4 + request->patternLength))
        {
            return satl_Refuse_Short_Parameter_List(device, ctx);
        }
        request->pattern = &p[request->descriptor + 4];
    }
    // The sense points to where a defect list would start, which is after the descriptor and its
    // pattern when there is one.
    if (defectFormat != 0 && defectFormat != 6)
    {
        if (request->ip)
        {
            return refuse_Parameter(device, ctx, static_cast<uint16_t>(request->patternLength + headerSize + 4), 0);
        }
        return refuse_Parameter(device, ctx, static_cast<uint16_t>(headerSize), 7);
    }
    // The short header has a 16-bit length in bytes 2 and 3, the long one a 32-bit length from
    // byte 4. Any defect list is refused.
    const uint32_t defectLength = request->longList ? satl_Be32(&p[4]) : satl_Be16(&p[2]);
    if (defectLength != 0)
    {
        return refuse_Parameter(device, ctx, request->longList ? 4 : 2, 7);
    }
    // The option bits count only when byte 1, bit 7 is set; if one is set without it, the highest
    // is reported.
    if (!fov)
    {
        if (request->dcrt || request->ip)
        {
            return refuse_Parameter(device, ctx, 1, request->dcrt ? 5 : 3);
        }
        return SUCCESS;
    }
    if (request->ip)
    {
        const size_t d = request->descriptor;
        if ((p[d] & 0xC0) != 0)
        {
            return refuse_Parameter(device, ctx, static_cast<uint16_t>(d), 7);
        }
        if ((p[d] & 0x20) != 0)
        {
            return refuse_Parameter(device, ctx, static_cast<uint16_t>(d), 5);
        }
        if (p[d + 1] > 0x01)
        {
            return refuse_Parameter(device, ctx, static_cast<uint16_t>(d + 1), 7);
        }
        // Keeps the copies in fill_Pattern_Buffer within a block.
        if (request->patternLength > satl_Block_Size(device))
        {
            return refuse_Parameter(device, ctx, static_cast<uint16_t>(d + 2), 7);
        }
    }
    return SUCCESS;
}
} // namespace

eReturnValues translate_SCSI_Format_Unit_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    if ((cdb[1] & 0xC0) != 0)
    {
        satl_Refuse_Cdb_Byte(device, ctx, 1);
        return NOT_SUPPORTED;
    }
    if ((cdb[1] & 0x08) != 0)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, 3);
        return NOT_SUPPORTED;
    }
    // Byte 5, the control byte, is left out because translate_SCSI_Command has already checked it.
    for (uint16_t i = 2; i <= 4; ++i)
    {
        if (cdb[i] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, i);
            return NOT_SUPPORTED;
        }
    }
    if ((cdb[1] & 0x10) == 0)
    {
        return SUCCESS; // no parameter list: nothing to do
    }
    formatRequest request;
    const eReturnValues checked = read_Parameters(device, ctx, &request);
    // The result is tested first because a refused list may be too short to hold byte 1. Without
    // the option-valid bit a good list asks for nothing more.
    if (checked != SUCCESS || (ctx->dataBuffer[1] & 0x80) == 0)
    {
        return checked;
    }
    // Certification is disabled and there is no pattern to write, so no work remains.
    if (request.dcrt && !request.ip)
    {
        return SUCCESS;
    }
    if (request.ip)
    {
        const eReturnValues written = write_Pattern(device, ctx, request);
        // A pattern that was not fully written is not certified, and dcrt ends the format after
        // the writing.
        if (written != SUCCESS || request.dcrt)
        {
            return written;
        }
    }
    return certify(device, ctx, request);
}

// SECURITY PROTOCOL IN and OUT: the TCG protocols through the ATA trusted commands, and the ATA
// device server password protocol (EFh) as the SAT status page and the ATA security commands.
#include <cstring>

#include "ata_cmds_data.h"
#include "ata_cmds_security.h"
#include "memory_safety.h"
#include "satl/satl_internal.h"

namespace
{
constexpr uint8_t PROTOCOL_INFORMATION = 0x00;
constexpr uint8_t PROTOCOL_ATA_PASSWORD = 0xEF;
constexpr uint16_t SP_PROTOCOL_LIST = 0x0000;
constexpr uint16_t SP_CERTIFICATE = 0x0001;
constexpr uint16_t SP_COMPLIANCE = 0x0002;
constexpr uint16_t COMPLIANCE_FIPS_140 = 0x0001;
constexpr uint32_t MAX_BYTES = 0x1FFFE00; // 65,535 blocks of 512
constexpr uint32_t MAX_BLOCKS = 0xFFFF;
// Two control bytes and a 32-byte password.
constexpr uint32_t PASSWORD_PARAMETER_BYTES = 34;
constexpr uint16_t SP_SET_PASSWORD = 0x0001;
constexpr uint16_t SP_UNLOCK = 0x0002;
constexpr uint16_t SP_ERASE_PREPARE = 0x0003;
constexpr uint16_t SP_ERASE_UNIT = 0x0004;
constexpr uint16_t SP_FREEZE_LOCK = 0x0005;
constexpr uint16_t SP_DISABLE_PASSWORD = 0x0006;

// The checked CDB fields. length counts 512-byte blocks when inc512 is set and bytes otherwise, so
// the two must be read together.
struct securityCdb
{
    uint8_t protocol;
    uint16_t specific;
    bool inc512;
    uint32_t length;
};

uint32_t round_Up_512(uint32_t bytes)
{
    // 1 becomes 512, 512 stays and 513 becomes 1024. The length limit in check_Cdb keeps the
    // addition from wrapping.
    return (bytes + 511U) & ~511U;
}

// The common checks of both commands; SUCCESS to go on.
eReturnValues check_Cdb(tDevice* device, scsiIoContext* ctx, securityCdb* cdb)
{
    const uint8_t* c = ctx->cdb;
    // Bit 7 of byte 4 is the INC_512 flag, so it is masked off both in the test and when the
    // offending bit is looked up.
    if ((c[4] & 0x7F) != 0 || c[5] != 0 || c[10] != 0)
    {
        const uint16_t index = (c[4] & 0x7F) != 0 ? 4 : c[5] != 0 ? 5 : 10;
        satl_Invalid_Field_In_Cdb(device, ctx, index,
                                  satl_Msb(index == 4 ? static_cast<uint8_t>(c[4] & 0x7F) : c[index]));
        return NOT_SUPPORTED;
    }
    // The sense data is cleared up front, so the success paths of both commands do not set it
    // again. Later failures write over it.
    satl_No_Sense(device, ctx);
    cdb->protocol = c[1];
    cdb->specific = satl_Be16(&c[2]);
    cdb->inc512 = (c[4] & 0x80) != 0;
    cdb->length = satl_Be32(&c[6]);
    // Both limits are the same amount of data, 65,535 blocks of 512, expressed in the unit the
    // flag selects.
    if (cdb->length > (cdb->inc512 ? MAX_BLOCKS : MAX_BYTES))
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 6, 7);
        return FAILURE;
    }
    return SUCCESS;
}

bool use_Dma(const tDevice* device)
{
    return device->driveInfo.ataCapabilityFlags.dmaSupported;
}

void swap_16(uint8_t* p)
{
    const uint8_t low = p[0];
    p[0] = p[1];
    p[1] = low;
}

void swap_32(uint8_t* p)
{
    const uint8_t b0 = p[0];
    const uint8_t b1 = p[1];
    p[0] = p[3];
    p[1] = p[2];
    p[2] = b1;
    p[3] = b0;
}

// A length field of the drive's protocol 00h data. Drives differ in its byte order (ATA data is
// little-endian, the SCSI form big-endian): the order whose value fits in `limit` is taken, and
// a little-endian field is turned big-endian in place.
uint32_t drive_Length(uint8_t* field, size_t bytes, uint64_t limit)
{
    const uint64_t little = satl_Le(field, bytes);
    uint64_t big = 0;
    for (size_t i = 0; i < bytes; ++i)
    {
        big = big << 8 | field[i];
    }
    // Big-endian wins when it fits, and also when neither order fits. With a limit of 504, the
    // bytes 00 02 give 2 and stay; 02 00 would be 512, so they are read as 2 and turned into 00
    // 02.
    if (big <= limit || little > limit)
    {
        return static_cast<uint32_t>(big);
    }
    // The swap handles 2-byte and 4-byte fields, the two sizes the callers pass; a size other than
    // 2 is treated as 4.
    bytes == 2 ? swap_16(field) : swap_32(field);
    return static_cast<uint32_t>(little);
}

// Protocol 00h's fields in the SCSI byte order, within `size` bytes; the list of protocols gets
// EFh, the protocol this translator answers itself, when it fits.
void convert_Protocol_Information(uint16_t specific, uint8_t* data, uint32_t size)
{
    switch (specific)
    {
    case SP_PROTOCOL_LIST:
    {
        // The header takes 8 bytes. A smaller buffer would make size - 8 wrap and put the count
        // field out of bounds.
        if (size < 8)
        {
            return;
        }
        const uint32_t count = drive_Length(&data[6], 2, size - 8);
        // With a count of 2 the new entry goes to byte 10 and the count becomes 3. A list that
        // already fills the buffer is left unchanged.
        if (8U + count < size)
        {
            data[8 + count] = PROTOCOL_ATA_PASSWORD;
            satl_Put_Be16(&data[6], static_cast<uint16_t>(count + 1));
        }
        break;
    }
    case SP_CERTIFICATE:
        if (size >= 4)
        {
            (void)drive_Length(&data[2], 2, size - 4);
        }
        break;
    case SP_COMPLIANCE:
    {
        if (size < 4)
        {
            return;
        }
        // The total is brought into order first because it bounds the walk. The loop also needs 8
        // bytes of room for each descriptor header, which keeps size - p - 8 from wrapping.
        const uint64_t total = drive_Length(data, 4, size - 4);
        for (uint64_t p = 4; p < total + 4 && p + 8 <= size;)
        {
            // The byte order has to be noted before drive_Length, which may turn the field in
            // place. The type field has no limit to be judged by, so it follows the order found
            // for the length.
            const bool little = satl_Be32(&data[p + 4]) > size - p - 8;
            const uint32_t length = drive_Length(&data[p + 4], 4, size - p - 8);
            if (little)
            {
                swap_16(&data[p]);
                const uint16_t type = satl_Be16(&data[p]);
                if (type == COMPLIANCE_FIPS_140)
                {
                    // The text fields are in ATA string order.
                    for (uint64_t at = p + 16; at + 2 <= p + 8 + length && at + 2 <= size; at += 2)
                    {
                        swap_16(&data[at]);
                    }
                }
            }
            // Each descriptor is its 8-byte header plus its length. p is 64-bit, so a huge length
            // ends the loop instead of wrapping back into the data.
            p += static_cast<uint64_t>(length) + 8;
        }
        break;
    }
    default:
        break;
    }
}

// Builds the 16-byte page from IDENTIFY data without sending a command. Words the drive does not
// report as valid leave their fields at 0.
void ata_Security_Status_Page(const tDevice* device, uint8_t* page)
{
    std::memset(page, 0, 16);
    // 14 bytes follow the first two.
    page[1] = 0x0E;
    const uint16_t word89 = satl_Word(device, ATA_ID_SECURITY_ERASE_TIME);
    const uint16_t word90 = satl_Word(device, ATA_ID_ENHANCED_ERASE_TIME);
    const uint16_t word92 = satl_Word(device, ATA_ID_MASTER_PASSWORD_IDENTIFIER);
    const uint16_t word128 = satl_Word(device, ATA_ID_SECURITY_STATUS);
    if (is_ATA_Identify_Word_Valid(word89))
    {
        satl_Put_Be16(&page[2], word89 & 0x7FFF);
    }
    if (is_ATA_Identify_Word_Valid(word90))
    {
        satl_Put_Be16(&page[4], word90 & 0x7FFF);
    }
    if (is_ATA_Identify_Word_Valid(word92))
    {
        satl_Put_Be16(&page[6], word92);
    }
    if (is_ATA_Identify_Word_Valid(word128))
    {
        page[8] = (word128 & 0x0100) != 0 ? 0x01 : 0x00;
        // Bits 2 to 5 keep their positions. This assignment must come before the two ORs below, or
        // it would wipe out the bits they add.
        page[9] = static_cast<uint8_t>(word128 & 0x003C); // enhanced erase, count exceeded, frozen, locked
    }
    if (satl_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED, 0x0002))
    {
        page[9] |= 0x02;
    }
    if (satl_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED, 0x0002))
    {
        page[9] |= 0x01;
    }
}

eReturnValues receive_Failed(tDevice* device, scsiIoContext* ctx, const securityCdb& cdb)
{
    // Asking for the list of protocols still succeeds when the drive refuses it: the answer is a
    // count of 1 followed by EFh, cut to the requested length. Other failures are reported from
    // the registers.
    if (cdb.protocol == PROTOCOL_INFORMATION && cdb.specific == SP_PROTOCOL_LIST && ctx->dataBuffer != nullptr)
    {
        // The drive lists nothing: the one protocol this translator serves itself.
        uint8_t list[9] = {};
        list[7] = 0x01;
        list[8] = PROTOCOL_ATA_PASSWORD;
        satl_Copy_Out(ctx, list, cdb.length < sizeof(list) ? cdb.length : sizeof(list));
        satl_No_Sense(device, ctx);
        return SUCCESS;
    }
    satl_Sense_From_Registers(device, ctx);
    return FAILURE;
}

// The ATA security data block of the SAT password parameter data (bytes past the data count as 0).
void password_Block(const scsiIoContext* ctx, uint32_t transferLength, uint16_t specific, uint8_t* block)
{
    uint8_t parameters[36] = {};
    // The smaller of the announced and the received length counts, and the copy is further limited
    // to 36 bytes. What is missing stays 0 from the initialiser.
    uint32_t available = transferLength < ctx->dataSize ? transferLength : ctx->dataSize;
    if (ctx->dataBuffer == nullptr)
    {
        available = 0;
    }
    if (available != 0)
    {
        std::memcpy(parameters, ctx->dataBuffer, available < sizeof(parameters) ? available : sizeof(parameters));
    }
    const bool master = (parameters[1] & 0x01) != 0;
    // Word 0 holds the control bits: bit 0 selects the master password, bit 1 the enhanced erase
    // and bit 8 the maximum security level. Bit 0 of the first parameter byte means the erase mode
    // or the level, depending on the operation.
    uint16_t word0 = master ? 0x0001 : 0x0000;
    if (specific == SP_ERASE_UNIT && (parameters[0] & 0x01) != 0)
    {
        word0 |= 0x0002;
    }
    if (specific == SP_SET_PASSWORD && (parameters[0] & 0x01) != 0)
    {
        word0 |= 0x0100;
    }
    block[0] = static_cast<uint8_t>(word0);
    block[1] = static_cast<uint8_t>(word0 >> 8);
    // The 16 words cover the 32 password bytes at offsets 2 to 33. A password starting with "AB"
    // is stored as "BA", because words are sent low byte first.
    for (size_t k = 1; k <= 16; ++k)
    {
        // Word k: byte 2k in bits 15:8, byte 2k+1 in bits 7:0.
        block[2 * k] = parameters[2 * k + 1];
        block[2 * k + 1] = parameters[2 * k];
    }
    // Word 17, the master password identifier, is filled in only when a master password is being
    // set.
    if (specific == SP_SET_PASSWORD && master)
    {
        block[34] = parameters[35];
        block[35] = parameters[34];
    }
    // Removes the password from the stack. A plain memset of an array that is not read again could
    // be optimised away.
    explicit_zeroes(parameters, sizeof(parameters));
}

eReturnValues password_Protocol(tDevice* device, scsiIoContext* ctx, const securityCdb& cdb)
{
    // Erase prepare and freeze lock carry no password, so they are accepted with any length. The
    // others need the full 34 bytes.
    if (cdb.inc512 ||
        (cdb.length < PASSWORD_PARAMETER_BYTES && cdb.specific != SP_ERASE_PREPARE && cdb.specific != SP_FREEZE_LOCK))
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 4, 7);
        return FAILURE;
    }
    // Limits the value to 1 through 6, which is why the default branch of the switch below can
    // stand for disabling the password.
    if (cdb.specific < SP_SET_PASSWORD || cdb.specific > SP_DISABLE_PASSWORD)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 2, 7);
        return FAILURE;
    }
    satlBuffer block(device, ATA_SECURITY_BLOCK_SIZE, true);
    if (!block.ok())
    {
        return MEMORY_FAILURE;
    }
    password_Block(ctx, cdb.length, cdb.specific, block.data());
    eReturnValues ret = FAILURE;
    switch (cdb.specific)
    {
    case SP_SET_PASSWORD:
        ret = ata_Security_Set_Password(device, block.data());
        break;
    case SP_UNLOCK:
        ret = ata_Security_Unlock(device, block.data());
        break;
    case SP_ERASE_PREPARE:
        ret = ata_Security_Erase_Prepare(device);
        break;
    case SP_ERASE_UNIT:
        // The erase gets the caller's timeout, since it can run far longer than the other security
        // commands.
        ret = ata_Security_Erase_Unit(device, block.data(), ctx->timeoutSeconds);
        break;
    case SP_FREEZE_LOCK:
        ret = ata_Security_Freeze_Lock(device);
        break;
    default:
        ret = ata_Security_Disable_Password(device, block.data());
        break;
    }
    if (ret != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
        return FAILURE;
    }
    return SUCCESS;
}
} // namespace

eReturnValues translate_SCSI_Security_Protocol_In_Command(tDevice* device, scsiIoContext* ctx)
{
    securityCdb cdb = {};
    const eReturnValues checked = check_Cdb(device, ctx, &cdb);
    if (checked != SUCCESS)
    {
        return checked;
    }
    // The buffer is cleared before any answer is produced, so bytes beyond a short answer read as
    // 0. A refused CDB returns earlier and leaves the buffer as it was.
    if (ctx->dataBuffer != nullptr)
    {
        std::memset(ctx->dataBuffer, 0, ctx->dataSize);
    }
    if (cdb.protocol == PROTOCOL_ATA_PASSWORD)
    {
        // The status page is 16 bytes long and cannot be expressed in blocks of 512.
        if (cdb.inc512)
        {
            satl_Invalid_Field_In_Cdb(device, ctx, 4, 7);
            return FAILURE;
        }
        uint8_t page[16];
        ata_Security_Status_Page(device, page);
        satl_Copy_Out(ctx, page, cdb.length < sizeof(page) ? cdb.length : sizeof(page));
        return SUCCESS;
    }
    // Without data to move, the non-data trusted command is used. Its direction argument is true
    // here and false in the OUT command.
    if (cdb.length == 0)
    {
        if (ata_Trusted_Non_Data(device, cdb.protocol, true, cdb.specific) != SUCCESS && cdb.protocol != 0 &&
            cdb.specific != 0)
        {
            satl_Sense_From_Registers(device, ctx);
            return FAILURE;
        }
        return SUCCESS;
    }
    if (cdb.inc512)
    {
        if (ctx->dataBuffer == nullptr || ctx->dataSize < 512)
        {
            return satl_Refuse_Short_Buffer(device, ctx, 6);
        }
        // Rounding the buffer size down gives whole blocks that fit in the buffer, so the drive
        // can write into it directly.
        const uint32_t bytes = ctx->dataSize & ~511U;
        if (ata_Trusted_Receive(device, use_Dma(device), cdb.protocol, cdb.specific, ctx->dataBuffer, bytes) != SUCCESS)
        {
            return receive_Failed(device, ctx, cdb);
        }
        if (cdb.protocol == PROTOCOL_INFORMATION)
        {
            convert_Protocol_Information(cdb.specific, ctx->dataBuffer, bytes);
        }
        return SUCCESS;
    }
    // The drive transfers whole 512-byte blocks, so a byte count needs a work buffer: a request
    // for 100 bytes receives 512 and copies out 100.
    const uint32_t rounded = round_Up_512(cdb.length);
    satlBuffer work(device, rounded);
    if (!work.ok())
    {
        return MEMORY_FAILURE;
    }
    if (ata_Trusted_Receive(device, use_Dma(device), cdb.protocol, cdb.specific, work.data(), rounded) != SUCCESS)
    {
        return receive_Failed(device, ctx, cdb);
    }
    // The conversion runs on all received data before it is cut to the requested length, so length
    // fields are judged against the full transfer and not against a short request.
    if (cdb.protocol == PROTOCOL_INFORMATION)
    {
        convert_Protocol_Information(cdb.specific, work.data(), rounded);
    }
    satl_Copy_Out(ctx, work.data(), cdb.length);
    return SUCCESS;
}

eReturnValues translate_SCSI_Security_Protocol_Out_Command(tDevice* device, scsiIoContext* ctx)
{
    securityCdb cdb = {};
    const eReturnValues checked = check_Cdb(device, ctx, &cdb);
    if (checked != SUCCESS)
    {
        return checked;
    }
    if (cdb.protocol == PROTOCOL_ATA_PASSWORD)
    {
        return password_Protocol(device, ctx, cdb);
    }
    eReturnValues ret = SUCCESS;
    if (cdb.length == 0)
    {
        ret = ata_Trusted_Non_Data(device, cdb.protocol, false, cdb.specific);
    }
    else if (cdb.inc512)
    {
        if (ctx->dataBuffer == nullptr || ctx->dataSize < 512)
        {
            return satl_Refuse_Short_Buffer(device, ctx, 6);
        }
        ret = ata_Trusted_Send(device, use_Dma(device), cdb.protocol, cdb.specific, ctx->dataBuffer,
                               ctx->dataSize & ~511U);
    }
    else
    {
        // The data must cover the stated length, because the copy below reads that many bytes from
        // it.
        if (!satl_Has_Data(ctx, cdb.length))
        {
            return satl_Refuse_Short_Buffer(device, ctx, 6);
        }
        // The work buffer is larger than the data when the length is not a multiple of 512: 600
        // bytes go out as 1024.
        const uint32_t rounded = round_Up_512(cdb.length);
        satlBuffer work(device, rounded, true);
        if (!work.ok())
        {
            return MEMORY_FAILURE;
        }
        std::memcpy(work.data(), ctx->dataBuffer, cdb.length);
        ret = ata_Trusted_Send(device, use_Dma(device), cdb.protocol, cdb.specific, work.data(), rounded);
    }
    // The three ways of sending share this exit. Refusals made before a command was sent have
    // returned earlier with their own sense data, so the registers read here belong to the trusted
    // command.
    if (ret != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
        return FAILURE;
    }
    return SUCCESS;
}

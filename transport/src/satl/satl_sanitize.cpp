// SANITIZE: the SANITIZE DEVICE subcommands, polled with SANITIZE STATUS EXT until the drive
// reports the operation ended (IMMED skips only the polling, never a refusal).
#include "ata_cmds_security.h"
#include "sleep.h"
#include "satl/satl_internal.h"

namespace
{
constexpr uint8_t SA_OVERWRITE = 0x01;
constexpr uint8_t SA_BLOCK_ERASE = 0x02;
constexpr uint8_t SA_CRYPTOGRAPHIC_ERASE = 0x03;
constexpr uint8_t SA_EXIT_FAILURE_MODE = 0x1F;
// Word 59 has one bit for the feature set as a whole and one for each erase method. Both are
// checked, since a drive may support sanitize but not every method.
constexpr uint16_t WORD59_SANITIZE = 0x1000;
constexpr uint16_t WORD59_CRYPTO = 0x2000;
constexpr uint16_t WORD59_OVERWRITE = 0x4000;
constexpr uint16_t WORD59_BLOCK_ERASE = 0x8000;
constexpr uint8_t COUNT_EXT_IN_PROGRESS = 0x40; // COUNT bit 14
constexpr uint8_t MAX_OVERWRITE_PASSES = 16;

// countExt is the upper byte of the 16-bit count, so bit 14 appears here as bit 6. The value
// belongs to the last command sent, so it must be read before another one replaces it.
bool in_Progress(const tDevice* device)
{
    return (device->driveInfo.lastAtaRegisters.countExt & COUNT_EXT_IN_PROGRESS) != 0;
}

eReturnValues refuse(tDevice* device, scsiIoContext* ctx, uint16_t byte, uint8_t bit)
{
    satl_Invalid_Field_In_Cdb(device, ctx, byte, bit);
    return NOT_SUPPORTED;
}

eReturnValues refuse_Parameter(tDevice* device, scsiIoContext* ctx, uint16_t byte, uint8_t bit)
{
    satl_Invalid_Field_In_Parameter_List(device, ctx, byte, bit);
    return NOT_SUPPORTED;
}

// Waits for the operation to end; a failing status poll ends the wait. A first status is asked
// at once: not every drive reports the operation in the registers of the command that began it.
eReturnValues poll(tDevice* device, scsiIoContext* ctx, uint32_t seconds, bool clearFailure)
{
    // The first pass runs whatever the registers say and does not wait. Later passes depend on the
    // registers of the status just read, and the delay comes before each repeated status.
    for (bool first = true; first || in_Progress(device); first = false)
    {
        if (!first)
        {
            delay_Seconds(seconds);
        }
        if (ata_Sanitize_Status(device, clearFailure) != SUCCESS)
        {
            // clearFailure also selects the sense data: leaving failure mode reports what the
            // registers say, while a failed erase is reported as a failed sanitize.
            if (clearFailure)
            {
                satl_Sense_From_Registers(device, ctx);
            }
            else
            {
                satl_Sense(device, ctx, SENSE_KEY_MEDIUM_ERROR, ASC_MEDIUM_FORMAT_CORRUPTED,
                           ASCQ_SANITIZE_COMMAND_FAILED);
            }
            return NOT_SUPPORTED;
        }
    }
    return SUCCESS;
}
} // namespace

eReturnValues translate_SCSI_Sanitize_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    for (uint16_t i = 2; i <= 6; ++i)
    {
        if (cdb[i] != 0)
        {
            satl_Refuse_Cdb_Byte(device, ctx, i);
            return NOT_SUPPORTED;
        }
    }
    // The whole feature set is tested before the subcommand, so a drive without it answers as if
    // the operation code were unknown.
    if (!satl_Word_Has(device, ATA_ID_MULTIPLE_SETTING, WORD59_SANITIZE))
    {
        satl_Invalid_Operation_Code(device, ctx);
        return NOT_SUPPORTED;
    }
    // Byte 1 carries three flags above a 5-bit service action: 83h is IMMED with a cryptographic
    // erase.
    const bool immediate = (cdb[1] & 0x80) != 0;
    const bool zoneNoReset = (cdb[1] & 0x40) != 0;
    const bool failureMode = (cdb[1] & 0x20) != 0;
    const uint16_t listLength = satl_Be16(&cdb[7]);
    const uint16_t word59 = satl_Word(device, ATA_ID_MULTIPLE_SETTING);
    eReturnValues ret = SUCCESS;
    uint32_t interval = 1;
    switch (cdb[1] & 0x1F)
    {
    case SA_OVERWRITE:
    {
        // The list must be exactly 8 bytes: a 4-byte header and the 4-byte pattern. The CDB, the
        // data and the drive's support are all checked before any command is sent.
        if (listLength != 8)
        {
            return refuse(device, ctx, 7, 7);
        }
        if (!satl_Has_Data(ctx, 8))
        {
            satl_Invalid_Field_In_Cdb(device, ctx, 7, 7);
            return BAD_PARAMETER;
        }
        if ((word59 & WORD59_OVERWRITE) == 0)
        {
            return refuse(device, ctx, 1, 4);
        }
        const uint8_t* p = ctx->dataBuffer;
        // Bits 6 and 5 must both be 0. The refusal points at the higher one that is set.
        if ((p[0] & 0x40) != 0 || (p[0] & 0x20) != 0)
        {
            return refuse_Parameter(device, ctx, 0, (p[0] & 0x40) != 0 ? 6 : 5);
        }
        // The drive counts passes in four bits (0 meaning 16): 0 and 17-31 cannot be sent.
        const uint8_t passes = static_cast<uint8_t>(p[0] & 0x1F);
        if (passes == 0 || passes > MAX_OVERWRITE_PASSES)
        {
            return refuse_Parameter(device, ctx, 0, 4);
        }
        // The command takes one 32-bit pattern, so no other pattern length can be passed on.
        if (satl_Be16(&p[2]) != 4)
        {
            return refuse_Parameter(device, ctx, 2, 7);
        }
        // The mask turns 16 passes into 0, the drive's code for 16, and leaves 1 to 15 as they
        // are. Bit 7 of the first byte is passed on as its own flag.
        ret = ata_Sanitize_Overwrite_Erase(device, failureMode, (p[0] & 0x80) != 0, static_cast<uint8_t>(passes & 0x0F),
                                           satl_Be32(&p[4]), zoneNoReset, false);
        // An overwrite is polled every 15 seconds, while the other two erases keep the interval of
        // 1.
        interval = 15;
        break;
    }
    case SA_BLOCK_ERASE:
    case SA_CRYPTOGRAPHIC_ERASE:
    {
        const bool block = (cdb[1] & 0x1F) == SA_BLOCK_ERASE;
        if (listLength != 0)
        {
            return refuse(device, ctx, 7, 7);
        }
        if ((word59 & (block ? WORD59_BLOCK_ERASE : WORD59_CRYPTO)) == 0)
        {
            return refuse(device, ctx, 1, 4);
        }
        ret = block ? ata_Sanitize_Block_Erase(device, failureMode, zoneNoReset)
                    : ata_Sanitize_Crypto_Scramble(device, failureMode, zoneNoReset);
        break;
    }
    case SA_EXIT_FAILURE_MODE:
        if (listLength != 0)
        {
            return refuse(device, ctx, 7, 7);
        }
        // This status clears the failure and is sent even with IMMED, so a refusal is still
        // reported. Without IMMED at least one more status follows in poll.
        if (ata_Sanitize_Status(device, true) != SUCCESS)
        {
            satl_Sense_From_Registers(device, ctx);
            return NOT_SUPPORTED;
        }
        return immediate ? SUCCESS : poll(device, ctx, 5, true);
    default:
        return refuse(device, ctx, 1, 4);
    }
    if (ret != SUCCESS)
    {
        // A refused sanitize is reported with or without IMMED.
        satl_Sense_From_Registers(device, ctx);
        return FAILURE;
    }
    return immediate ? SUCCESS : poll(device, ctx, interval, false);
}

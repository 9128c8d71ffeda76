// The Application Client log page (0Fh): 512 parameters of 256 bytes kept in the drive's
// host-vendor-specific logs 90h-9Fh; LOG SENSE reads them, LOG SELECT stores or resets them.
#include <cstring>
#include <initializer_list>

#include "ata_cmds_log.h"
#include "satl/satl_log_internal.h"

namespace
{
// Moves application client parameters between SCSI parameter data and the drive's logs, 32
// parameters to a log. A parameter's code fixes both its log and its place there, so reading and
// storing share the same two mappings and transfer whole logs, through GPL when the drive has it
// and through SMART otherwise. LOG SENSE copies stored parameters out and writes the page header
// last, once their number is known. LOG SELECT checks the list's complete parameters before it
// touches the drive, then reads, patches and writes back the logs concerned.
constexpr uint8_t PARAMETER_CONTROL = 0x83; // DU, format and linking 11b
// The 252 data bytes and the 4-byte header together fill one 256-byte slot.
constexpr uint8_t PARAMETER_LENGTH = 0xFC;
constexpr uint8_t APP_CLIENT_PAGE = 0x0F;

bool use_Gpl(const tDevice* device)
{
    return device->driveInfo.ataCapabilityFlags.gplSupported;
}

// Writes the first 4 bytes of a slot and leaves the other 252 as they are, so the caller must have
// cleared or filled them.
void put_Header(uint8_t* at, uint16_t code)
{
    satl_Put_Be16(at, code);
    at[2] = PARAMETER_CONTROL;
    at[3] = PARAMETER_LENGTH;
}

// The code must be at most 1FFh, which the callers ensure: 511 / 32 is 15 and gives log 9Fh, while
// a larger code would run past the last host log.
uint8_t log_Of(uint16_t code)
{
    return static_cast<uint8_t>(SATL_APP_CLIENT_FIRST_LOG + code / SATL_APP_CLIENT_PARAMETERS_PER_LOG);
}

// Code 45h (69) lies in log 92h, since 69 / 32 is 2, at slot 5 and so at byte 1280.
size_t slot_Of(uint16_t code)
{
    return static_cast<size_t>(code % SATL_APP_CLIENT_PARAMETERS_PER_LOG) * SATL_APP_CLIENT_PARAMETER_SIZE;
}

// The byte counts from the start of the parameter list, header included, not from the CDB.
eReturnValues refuse_Parameter(tDevice* device, scsiIoContext* ctx, uint16_t byte, uint8_t bit)
{
    satl_Invalid_Field_In_Parameter_List(device, ctx, byte, bit);
    return NOT_SUPPORTED;
}

// Overwrites the logs one after another with empty parameters. A failed write ends the loop with
// the registers' sense set, and the logs written before it stay reset.
eReturnValues reset_All(tDevice* device, scsiIoContext* ctx)
{
    satlBuffer image(device, SATL_APP_CLIENT_LOG_SIZE);
    if (!image.ok())
    {
        return MEMORY_FAILURE;
    }
    for (uint8_t n = 0; n < 16 && satl_Host_Logs_Reachable(device); ++n)
    {
        // The buffer is cleared for each log, then gets its 32 headers. The codes run on across
        // the logs: n = 2 and slot = 5 give 69.
        std::memset(image.data(), 0, image.size());
        for (uint16_t slot = 0; slot < SATL_APP_CLIENT_PARAMETERS_PER_LOG; ++slot)
        {
            put_Header(image.data() + slot * SATL_APP_CLIENT_PARAMETER_SIZE,
                       static_cast<uint16_t>(n * SATL_APP_CLIENT_PARAMETERS_PER_LOG + slot));
        }
        if (satl_Write_Host_Log(device, static_cast<uint8_t>(SATL_APP_CLIENT_FIRST_LOG + n), image.data()) != SUCCESS)
        {
            satl_Sense_From_Registers(device, ctx);
            break;
        }
    }
    return SUCCESS;
}
} // namespace

bool satl_Host_Logs_Reachable(const tDevice* device)
{
    return use_Gpl(device) || satl_Smart_Enabled(device);
}

eReturnValues satl_Read_Host_Log(tDevice* device, uint8_t log, uint8_t* buffer)
{
    if (use_Gpl(device))
    {
        // The transfer starts at page 0 and takes the whole log at once, 8192 bytes or 16 pages of
        // 512.
        return ata_Read_Log_Ext(device, log, 0, buffer, SATL_APP_CLIENT_LOG_SIZE,
                                device->driveInfo.ataCapabilityFlags.logDmaSupported, 0);
    }
    return ata_SMART_Read_Log(device, log, buffer, SATL_APP_CLIENT_LOG_SIZE);
}

eReturnValues satl_Write_Host_Log(tDevice* device, uint8_t log, uint8_t* buffer)
{
    if (use_Gpl(device))
    {
        return ata_Write_Log_Ext(device, log, 0, buffer, SATL_APP_CLIENT_LOG_SIZE,
                                 device->driveInfo.ataCapabilityFlags.logDmaSupported, false);
    }
    return ata_SMART_Write_Log(device, log, buffer, SATL_APP_CLIENT_LOG_SIZE, false);
}

eReturnValues translate_Application_Client_Log_Sense_0x0F(tDevice* device, scsiIoContext* ctx)
{
    const uint16_t first = satl_Be16(&ctx->cdb[5]);
    const uint16_t allocation = satl_Be16(&ctx->cdb[7]);
    if (first > SATL_APP_CLIENT_LAST_PARAMETER)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 5, 7);
        return NOT_SUPPORTED;
    }
    if (ctx->dataBuffer == nullptr)
    {
        return SUCCESS;
    }
    // Counts the whole parameters that fit behind the 4-byte header: 260 bytes hold one, 600 hold
    // two. The 16-bit allocation length allows at most 255, so the page length of 255 * 256 =
    // 65280 still fits its two bytes.
    const uint32_t wanted = allocation < 260 ? 0 : (allocation - 4U) / SATL_APP_CLIENT_PARAMETER_SIZE;
    satlBuffer log(device, SATL_APP_CLIENT_LOG_SIZE);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    eReturnValues ret = SUCCESS;
    uint32_t placed = 0;
    // No log is held yet; -1 differs from every log address, so the first pass reads.
    int heldLog = -1;
    // The data size is checked apart from the allocation length, because the copy below writes
    // straight into the caller's buffer without satl_Copy_Out's limit.
    for (uint32_t code = first; placed < wanted && code <= SATL_APP_CLIENT_LAST_PARAMETER &&
                                4 + (placed + 1) * SATL_APP_CLIENT_PARAMETER_SIZE <= ctx->dataSize;
         ++code)
    {
        if (!satl_Host_Logs_Reachable(device))
        {
            break;
        }
        const uint8_t logAddress = log_Of(static_cast<uint16_t>(code));
        // Consecutive codes mostly share a log, so it is read again only when the address changes.
        // Codes 30 to 33 take two reads, 90h for the first two and 91h for the others.
        if (heldLog != logAddress)
        {
            if (satl_Read_Host_Log(device, logAddress, log.data()) != SUCCESS)
            {
                satl_Sense_From_Registers(device, ctx);
                // The loop ends here, but the header below is still written and counts the
                // parameters already placed.
                ret = FAILURE;
                break;
            }
            heldLog = logAddress;
        }
        const uint8_t* stored = log.data() + slot_Of(static_cast<uint16_t>(code));
        uint8_t* out = ctx->dataBuffer + 4 + placed * SATL_APP_CLIENT_PARAMETER_SIZE;
        std::memcpy(out, stored, SATL_APP_CLIENT_PARAMETER_SIZE);
        if (satl_Be16(stored) != code && stored[2] != PARAMETER_CONTROL && stored[3] != PARAMETER_LENGTH)
        {
            put_Header(out, static_cast<uint16_t>(code));
        }
        ++placed;
    }
    uint8_t header[4] = {APP_CLIENT_PAGE, 0x00, 0x00, 0x00};
    satl_Put_Be16(&header[2], static_cast<uint16_t>(placed * SATL_APP_CLIENT_PARAMETER_SIZE));
    satl_Copy_Out(ctx, header, sizeof(header));
    return ret;
}

eReturnValues translate_Application_Client_Log_Select_0x0F(tDevice* device, scsiIoContext* ctx, uint8_t* data, bool pcr,
                                                           bool sp, uint16_t listLength)
{
    if (!sp)
    {
        satl_Invalid_Field_In_Cdb(device, ctx, 1, 0);
        return NOT_SUPPORTED;
    }
    // A reset takes no parameter list, so it comes before the checks of length and data.
    if (pcr)
    {
        return reset_All(device, ctx);
    }
    if (listLength == 0)
    {
        return SUCCESS;
    }
    // These checks come before the first access to data, and they keep the later reads, which stay
    // below listLength, inside the buffer.
    if (data == nullptr || ctx->dataSize < listLength || listLength < 4)
    {
        return satl_Refuse_Short_Parameter_List(device, ctx);
    }
    if ((data[0] & 0x80) != 0)
    {
        return refuse_Parameter(device, ctx, 0, 7);
    }
    if ((data[0] & 0x40) != 0)
    {
        return refuse_Parameter(device, ctx, 0, 6);
    }
    if ((data[0] & 0x3F) != APP_CLIENT_PAGE)
    {
        return refuse_Parameter(device, ctx, 0, 5);
    }
    if (data[1] != 0)
    {
        return refuse_Parameter(device, ctx, 1, 7);
    }
    if (satl_Be16(&data[2]) <= 4 || listLength <= 4)
    {
        return SUCCESS;
    }
    // The page length leaves out its own 4 header bytes. The smaller of page and list ends the
    // walk: a page length of 512 gives 516, but a 400-byte list stops it at 400.
    const uint32_t pageEnd = satl_Be16(&data[2]) + 4U;
    const uint32_t end = pageEnd < listLength ? pageEnd : listLength;
    // Only whole parameters count; a last one cut short by the list is not stored.
    uint32_t stored = 4;
    // First pass, without any drive access, so a refused parameter leaves the logs untouched. The
    // header must lie inside the list before its length byte is read.
    for (uint32_t at = 4; at + 4 <= end && at + 4 + data[at + 3] <= end; at += 4U + data[at + 3])
    {
        const uint8_t control = data[at + 2];
        if (satl_Be16(&data[at]) > SATL_APP_CLIENT_LAST_PARAMETER)
        {
            return refuse_Parameter(device, ctx, static_cast<uint16_t>(at), 7);
        }
        for (uint8_t bit : {7, 6, 5, 4})
        {
            const bool set = (control & (1U << bit)) != 0;
            // Bit 7 must be set and bits 6 to 4 clear, so 83h passes while A3h is refused at bit
            // 5.
            if (bit == 7 ? !set : set)
            {
                return refuse_Parameter(device, ctx, static_cast<uint16_t>(at + 2), bit);
            }
        }
        if ((control & 0x03) != 0x03)
        {
            return refuse_Parameter(device, ctx, static_cast<uint16_t>(at + 2), 1);
        }
        if (data[at + 3] != PARAMETER_LENGTH)
        {
            return refuse_Parameter(device, ctx, static_cast<uint16_t>(at + 3), 7);
        }
        // Marks the end of the last accepted parameter. The second pass relies on it, and on the
        // length check above, to step by a fixed 256 bytes.
        stored = at + SATL_APP_CLIENT_PARAMETER_SIZE;
    }
    if (!satl_Host_Logs_Reachable(device))
    {
        return SUCCESS;
    }
    satlBuffer log(device, SATL_APP_CLIENT_LOG_SIZE);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    for (uint32_t at = 4; at < stored;)
    {
        const uint8_t logAddress = log_Of(satl_Be16(&data[at]));
        // A log is written whole, so its present content is read first; otherwise the parameters
        // not in the list would be lost.
        if (satl_Read_Host_Log(device, logAddress, log.data()) != SUCCESS)
        {
            satl_Sense_From_Registers(device, ctx);
            return SUCCESS;
        }
        // Gathers a run of neighbouring parameters for the same log into one write. Codes 1, 40, 2
        // take three rounds, and the third reads back what the first wrote. Of two parameters with
        // the same code the later one stays.
        for (; at < stored && log_Of(satl_Be16(&data[at])) == logAddress; at += SATL_APP_CLIENT_PARAMETER_SIZE)
        {
            std::memcpy(log.data() + slot_Of(satl_Be16(&data[at])), &data[at], SATL_APP_CLIENT_PARAMETER_SIZE);
        }
        if (satl_Write_Host_Log(device, logAddress, log.data()) != SUCCESS)
        {
            // The failure shows in the sense data; logs written in earlier rounds keep their new
            // parameters.
            satl_Sense_From_Registers(device, ctx);
            return SUCCESS;
        }
    }
    return SUCCESS;
}

// READ BUFFER (data, descriptor, and the error history from the Current and Saved Device
// Internal Status logs) and WRITE BUFFER (data and the microcode download modes).
#include <cstring>

#include "ata_cmds_data.h"
#include "ata_cmds_log.h"
#include "satl/satl_internal.h"

namespace
{
constexpr uint8_t MODE_DATA = 0x02;
constexpr uint8_t MODE_DESCRIPTOR = 0x03;
constexpr uint8_t MODE_ERROR_HISTORY = 0x1C;
constexpr uint8_t LOG_DIRECTORY = 0x00;
constexpr uint8_t LOG_CURRENT_INTERNAL_STATUS = 0x24;
constexpr uint8_t LOG_SAVED_INTERNAL_STATUS = 0x25;
// Goes into the feature argument of the log read and makes the drive capture a new current
// internal status. The other log reads here pass 0 and take what the drive already holds.
constexpr uint16_t FEATURE_CAPTURE_CURRENT = 0x0001;
constexpr uint8_t ASC_MICROCODE_CHANGED = 0x3F;
constexpr uint8_t ASCQ_MICROCODE_CHANGED = 0x01;
constexpr uint8_t COUNT_NEW_MICROCODE_ACTIVE = 0x02;
constexpr uint32_t BUFFER_BYTES = 512;

// Lets a check leave in a single return statement. The sense data names the CDB byte and the bit
// in it, so (2, 7) points at the top bit of the buffer ID.
eReturnValues refuse(tDevice* device, scsiIoContext* ctx, uint16_t byte, uint8_t bit)
{
    satl_Invalid_Field_In_Cdb(device, ctx, byte, bit);
    return NOT_SUPPORTED;
}

// Shared exit of the error history paths. A failed log read ends here too, so the host sees a
// sequence error and not the drive's own registers.
eReturnValues sequence_Error(tDevice* device, scsiIoContext* ctx)
{
    satl_Sense(device, ctx, SENSE_KEY_ILLEGAL_REQUEST, ASC_COMMAND_SEQUENCE_ERROR, 0);
    return NOT_SUPPORTED;
}

bool log_Dma(const tDevice* device)
{
    return device->driveInfo.ataCapabilityFlags.logDmaSupported;
}

// Builds a 32-byte header followed by up to two 8-byte entries, from three log reads that share
// one page buffer. Each read overwrites the previous page, so the values needed from it must be
// taken out before the next read.
eReturnValues error_History_Directory(tDevice* device, scsiIoContext* ctx, uint8_t bufferId, uint32_t allocation)
{
    uint8_t page[512] = {};
    // Only buffer IDs 1 and 3 ask for a new capture. The page returned is discarded. The read is
    // made for its effect on the drive, and it comes first so that the reads below see the log
    // after the capture.
    if ((bufferId == 0x01 || bufferId == 0x03) && ata_Read_Log_Ext(device, LOG_CURRENT_INTERNAL_STATUS, 0, page, 512,
                                                                   log_Dma(device), FEATURE_CAPTURE_CURRENT) != SUCCESS)
    {
        return sequence_Error(device, ctx);
    }
    if (ata_Read_Log_Ext(device, LOG_DIRECTORY, 0, page, 512, log_Dma(device), 0) != SUCCESS)
    {
        return sequence_Error(device, ctx);
    }
    // The log directory holds a 16-bit little-endian page count for each log address, at byte 2 *
    // address. Log 0x24 is therefore at bytes 72 and 73, and log 0x25 at bytes 74 and 75.
    const uint32_t currentPages = static_cast<uint32_t>(satl_Le(&page[2 * LOG_CURRENT_INTERNAL_STATUS], 2));
    const uint32_t savedPages = static_cast<uint32_t>(satl_Le(&page[2 * LOG_SAVED_INTERNAL_STATUS], 2));
    if (ata_Read_Log_Ext(device, LOG_CURRENT_INTERNAL_STATUS, 0, page, 512, log_Dma(device), 0) != SUCCESS)
    {
        return sequence_Error(device, ctx);
    }
    // Both values come from page 0 of the current status log, which has replaced the directory in
    // the buffer by now.
    const bool area3 = satl_Le(&page[12], 2) != 0;
    const uint8_t savedAvailable = page[382];
    uint8_t directory[48] = {};
    std::memcpy(directory, "ATA     ", 8);
    directory[9] = 0x06;
    uint32_t entries = 0;
    // Any other value in byte 382 leaves the list empty. The host then gets the 32-byte header
    // alone, with an entry length of 0.
    if (area3 && (savedAvailable == 0 || savedAvailable == 1))
    {
        uint8_t* first = &directory[32];
        // The first byte of an entry is the buffer ID the host must use to fetch the data. 0x10
        // and 0x11 have to match the IDs that error_History maps to the current and the saved log.
        first[0] = 0x10;
        first[1] = 0x01;
        first[2] = bufferId == 0x01 || bufferId == 0x03 ? 0x03 : 0x04;
        // Pages become bytes: 256 pages are reported as 131072. The largest 16-bit count, 65535,
        // gives 33553920, so the product cannot overflow 32 bits.
        satl_Put_Be32(&first[4], currentPages * 512U);
        entries = 1;
        if (savedAvailable == 1)
        {
            uint8_t* second = &directory[40];
            second[0] = 0x11;
            second[1] = 0x02;
            second[2] = 0x02;
            satl_Put_Be32(&second[4], savedPages * 512U);
            entries = 2;
        }
    }
    // Counts the entry bytes only, not the header: 16 for two entries, in a reply of 48 bytes. It
    // is not lowered when a short allocation length cuts the copy below.
    satl_Put_Be16(&directory[30], static_cast<uint16_t>(entries * 8));
    const uint32_t size = 32 + entries * 8;
    satl_Copy_Out(ctx, directory, allocation < size ? allocation : size);
    return SUCCESS;
}

// The order of the checks decides which error the host sees. A log that is not supported is
// reported first, then the directory IDs are served, and only the data IDs reach the alignment and
// buffer checks.
eReturnValues error_History(tDevice* device, scsiIoContext* ctx, uint8_t bufferId, uint32_t offset, uint32_t allocation)
{
    const tDriveInfo& info = device->driveInfo;
    if (!info.ataCapabilityFlags.gplSupported || !info.ataLogFlags.currentInternalStatusLogSupported)
    {
        return sequence_Error(device, ctx);
    }
    if (bufferId <= 0x03)
    {
        return error_History_Directory(device, ctx, bufferId, allocation);
    }
    // Accepted without any drive access. This test must stay ahead of the range check, which would
    // turn both IDs away as being above 0xEF.
    if (bufferId == 0xFE || bufferId == 0xFF)
    {
        return SUCCESS;
    }
    if (bufferId < 0x10 || bufferId > 0xEF)
    {
        return sequence_Error(device, ctx);
    }
    // The log is read in pages of 512 bytes, so neither value may point inside a page.
    if (allocation % 512 != 0 || offset % 512 != 0)
    {
        return sequence_Error(device, ctx);
    }
    // IDs 0x12 to 0xEF are in the data range but have no log behind them, so the fault is placed
    // in the buffer ID field.
    if (bufferId > 0x11)
    {
        return refuse(device, ctx, 2, 7);
    }
    if (!satl_Has_Data(ctx, allocation))
    {
        return satl_Refuse_Short_Buffer(device, ctx, 6);
    }
    const uint8_t log = bufferId == 0x10 ? LOG_CURRENT_INTERNAL_STATUS : LOG_SAVED_INTERNAL_STATUS;
    // The offset has 24 bits, so the page number is at most 32767 and fits the 16-bit argument. An
    // offset of 8192 starts at page 16.
    if (ata_Read_Log_Ext(device, log, static_cast<uint16_t>(offset / 512), ctx->dataBuffer, allocation, log_Dma(device),
                         0) != SUCCESS)
    {
        return sequence_Error(device, ctx);
    }
    // Only page 0 carries the header. Its multi-byte fields are turned in place from ATA to SCSI
    // byte order, and bytes 0 to 3 and 14 to 382 are cleared. Everything from byte 383 on, and
    // each transfer that starts at a later page, is passed through as read.
    if (offset == 0)
    {
        uint8_t* p = ctx->dataBuffer;
        std::memset(p, 0, 4);
        satl_Reverse(&p[4], 4);
        satl_Reverse(&p[8], 2);
        satl_Reverse(&p[10], 2);
        satl_Reverse(&p[12], 2);
        std::memset(&p[14], 0, 383 - 14);
    }
    satl_No_Sense(device, ctx);
    return SUCCESS;
}

// The block count of a download with offsets against words 234 and 235 (when valid).
bool block_Count_Allowed(const tDevice* device, uint32_t blocks)
{
    const uint16_t minimum = satl_Word(device, ATA_ID_DOWNLOAD_MIN_BLOCKS);
    const uint16_t maximum = satl_Word(device, ATA_ID_DOWNLOAD_MAX_BLOCKS);
    // A word that is not valid sets no limit on its side. With a minimum of 8 and a maximum of
    // 128, 7 blocks are refused while 8 and 128 are accepted.
    return !(is_ATA_Identify_Word_Valid(minimum) && blocks < minimum) &&
           !(is_ATA_Identify_Word_Valid(maximum) && blocks > maximum);
}

// Looks at the registers of the last ATA command, so it has meaning only directly after the
// download, before another command replaces them.
bool new_Microcode_Active(const tDevice* device)
{
    return device->driveInfo.lastAtaRegisters.count == COUNT_NEW_MICROCODE_ACTIVE;
}

// Tells download whether a successful command must raise a unit attention for changed microcode.
enum class changeReport
{
    // Used for the deferring modes, where the new microcode is not yet running.
    never,
    always,        // the new microcode is saved and in use
    whenDriveSays, // the returned COUNT tells
};

// DOWNLOAD MICROCODE with the context's buffer, segment flags and time-out; a failure is reported
// only in the sense data.
eReturnValues download(tDevice* device, scsiIoContext* ctx, uint8_t subcommand, uint32_t blocks, uint32_t offset,
                       uint32_t length, changeReport report)
{
    // Length and offset come from 24-bit CDB fields, so their block counts stay at or below 32767
    // and the casts lose nothing. Activation has no data and passes a null pointer with length 0.
    const eReturnValues ret = ata_Download_Microcode(
        device, subcommand, static_cast<uint16_t>(blocks), static_cast<uint16_t>(offset / 512),
        device->driveInfo.ataCapabilityFlags.downloadMicrocodeDmaSupported, length != 0 ? ctx->dataBuffer : nullptr,
        length, ctx->firstSegment, ctx->lastSegment, ctx->timeoutSeconds);
    if (ret != SUCCESS)
    {
        satl_Sense_From_Registers(device, ctx);
    }
    else if (report == changeReport::always || (report == changeReport::whenDriveSays && new_Microcode_Active(device)))
    {
        // The command itself succeeded. The unit attention tells the host that what it knows about
        // the device may be out of date.
        satl_Sense(device, ctx, SENSE_KEY_UNIT_ATTENTION, ASC_MICROCODE_CHANGED, ASCQ_MICROCODE_CHANGED);
    }
    else
    {
        satl_No_Sense(device, ctx);
    }
    return SUCCESS;
}
} // namespace

eReturnValues translate_SCSI_Read_Buffer_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    const uint8_t bufferId = cdb[2];
    const uint32_t offset = satl_Be24(&cdb[3]);
    const uint32_t allocation = satl_Be24(&cdb[6]);
    switch (cdb[1] & 0x1F)
    {
    case MODE_DESCRIPTOR:
    {
        if (allocation < 4)
            return refuse(device, ctx, 6, 7);
        if (bufferId != 0)
            return refuse(device, ctx, 2, 7);
        const uint8_t descriptor[4] = {0x09, 0x00, 0x00, 0x00};
        satl_Copy_Out(ctx, descriptor, 4);
        return SUCCESS;
    }
    case MODE_DATA:
    {
        if (bufferId != 0)
            return refuse(device, ctx, 2, 7);
        if (offset != 0)
            return refuse(device, ctx, 3, 7);
        // The drive transfers a full 512-byte block whatever the host asked for. A local buffer
        // takes it, so a shorter allocation length cuts only the copy to the host.
        uint8_t buffer[BUFFER_BYTES] = {};
        if (ata_Read_Buffer(device, buffer, device->driveInfo.ataCapabilityFlags.readBufferDmaSupported) != SUCCESS)
        {
            satl_Sense_From_Registers(device, ctx);
            return FAILURE;
        }
        satl_No_Sense(device, ctx);
        if (allocation != 0)
        {
            satl_Copy_Out(ctx, buffer, allocation < BUFFER_BYTES ? allocation : BUFFER_BYTES);
        }
        else if (ctx->dataSize == BUFFER_BYTES)
        {
            satl_Copy_Out(ctx, buffer, BUFFER_BYTES);
        }
        return SUCCESS;
    }
    case MODE_ERROR_HISTORY:
        return error_History(device, ctx, bufferId, offset, allocation);
    default:
        return refuse(device, ctx, 1, 4);
    }
}

eReturnValues translate_SCSI_Write_Buffer_Command(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t* cdb = ctx->cdb;
    const uint8_t mode = static_cast<uint8_t>(cdb[1] & 0x1F);
    // Bits 7 to 5 of byte 1. They must be zero in each mode except the one that selects the
    // activation events.
    const uint8_t modeSpecific = static_cast<uint8_t>(cdb[1] >> 5);
    const uint8_t bufferId = cdb[2];
    const uint32_t offset = satl_Be24(&cdb[3]);
    const uint32_t length = satl_Be24(&cdb[6]);
    // The deferred flag opens the two deferring modes and the activation, and the offsets flag
    // opens the mode that saves with offsets.
    const bool deferred = device->driveInfo.ataLogFlags.deferredMicrocodeSupported;
    const bool offsets = satl_Ext_Words_Have(device, 0x0010);
    switch (mode)
    {
    case MODE_DATA:
    {
        if (modeSpecific != 0)
            return refuse(device, ctx, 1, 7);
        if (bufferId != 0)
            return refuse(device, ctx, 2, 7);
        if (offset != 0)
            return refuse(device, ctx, 3, 7);
        // The ATA command moves exactly one 512-byte block, so shorter and longer lengths are both
        // refused.
        if (length != BUFFER_BYTES)
            return refuse(device, ctx, 6, 7);
        if (!satl_Has_Data(ctx, BUFFER_BYTES))
            return satl_Refuse_Short_Buffer(device, ctx, 6);
        if (ata_Write_Buffer(device, ctx->dataBuffer, device->driveInfo.ataCapabilityFlags.writeBufferDmaSupported) !=
            SUCCESS)
        {
            satl_Sense_From_Registers(device, ctx);
        }
        else
        {
            satl_No_Sense(device, ctx);
        }
        return SUCCESS;
    }
    case SCSI_WB_DOWNLOAD_MICROCODE_SAVE_ACTIVATE:
        if (!satl_Download_Supported(device))
            return refuse(device, ctx, 1, 4);
        if (modeSpecific != 0)
            return refuse(device, ctx, 1, 7);
        if (bufferId != 0)
            return refuse(device, ctx, 2, 7);
        if (offset != 0)
            return refuse(device, ctx, 3, 7);
        // The whole image in 512-byte blocks: a cut length would send truncated firmware.
        if (length == 0 || length % 512 != 0)
            return refuse(device, ctx, 6, 7);
        if (!satl_Has_Data(ctx, length))
            return satl_Refuse_Short_Buffer(device, ctx, 6);
        return download(device, ctx, ATA_DL_MICROCODE_SAVE, length / 512, 0, length, changeReport::always);
    case SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_ACTIVATE:
    case SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SELECT_ACTIVATION_DEFER:
    case SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_DEFER:
    {
        // The three modes share their checks but end in two ATA subcommands: this one saves and
        // activates, the other two defer.
        const bool save = mode == SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_ACTIVATE;
        if (!satl_Download_Supported(device) || (save ? !offsets : !deferred))
            return refuse(device, ctx, 1, 4);
        // The selecting mode needs bit 7 set and bit 6 clear, and bit 5 is not examined. A mode
        // specific value of 100b passes and 110b is refused. The other two modes need all three
        // bits zero.
        if (mode == SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SELECT_ACTIVATION_DEFER
                ? (cdb[1] & 0x80) == 0 || (cdb[1] & 0x40) != 0
                : modeSpecific != 0)
            return refuse(device, ctx, 1, 7);
        if (bufferId != 0)
            return refuse(device, ctx, 2, 7);
        // download divides both values by 512, so a remainder would be lost silently and the
        // segment would land in the wrong place.
        if (offset % 512 != 0 || length % 512 != 0 || !block_Count_Allowed(device, length / 512))
            return refuse(device, ctx, 6, 7);
        if (!satl_Has_Data(ctx, length))
            return satl_Refuse_Short_Buffer(device, ctx, 6);
        // Segments arrive one command at a time, and only the drive knows when the image is
        // complete and running. That is why its COUNT decides about the unit attention when
        // saving.
        return download(device, ctx, save ? ATA_DL_MICROCODE_OFFSETS_SAVE : ATA_DL_MICROCODE_OFFSETS_DEFER,
                        length / 512, offset, length, save ? changeReport::whenDriveSays : changeReport::never);
    }
    // Starts microcode that an earlier deferred download left in the drive. It carries no data, so
    // the offset and the length must both be zero.
    case SCSI_WB_ACTIVATE_DEFERRED_MICROCODE:
        if (!satl_Download_Supported(device) || !deferred)
            return refuse(device, ctx, 1, 4);
        if (modeSpecific != 0)
            return refuse(device, ctx, 1, 7);
        if (bufferId != 0)
            return refuse(device, ctx, 2, 7);
        if (offset != 0)
            return refuse(device, ctx, 3, 7);
        if (length != 0)
            return refuse(device, ctx, 6, 7);
        return download(device, ctx, ATA_DL_MICROCODE_ACTIVATE, 0, 0, 0, changeReport::whenDriveSays);
    default:
        return refuse(device, ctx, 1, 4);
    }
}

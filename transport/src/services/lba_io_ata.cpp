// LBA I/O on ATA drives: the PIO, multiple, DMA and CHS forms of the sector reads and writes,
// the DMA-to-PIO repeat, READ VERIFY and FLUSH CACHE.
#include <cstdint>

#include "ata_chs.h"
#include "ata_identify.h"
#include "ata_names.h"
#include "ata_cmds_data.h"
#include "ata_cmds_power.h"
#include "ata_legacy_cmds.h"
#include "lba_io.h"
#include "services/lba_io_common.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
constexpr uint32_t ATA48_MAX_BLOCKS = 65536;
// Largest 48-bit address, 2^48 - 1.
constexpr uint64_t ATA48_MAX_LBA = 0xFFFFFFFFFFFFULL;
constexpr uint32_t ATA28_MAX_BLOCKS = 256;
// Largest 28-bit address, 268435455.
constexpr uint64_t ATA28_MAX_LBA = 0xFFFFFFFULL;
constexpr uint8_t MAX_MULTIPLE_SECTORS = 128;

// Words 83, 84 and 87 are meaningful only when bits 15:14 read 01b.
bool identify_Word_Has(const tDevice* device, size_t word, unsigned bit)
{
    // The bit number becomes a mask: bit 6 is 0x0040, bit 13 is 0x2000.
    return ata_Id_Signed_Word_Has(device->driveInfo.identifyData.ataIdentify, word, static_cast<uint16_t>(1u << bit));
}

// Checks the count and the starting LBA against the command form the drive supports. 300 blocks
// pass with 48-bit commands and fail with 28-bit ones, whose limit is 256.
bool range_Fits(const tDevice* device, uint64_t lba, uint32_t blocks)
{
    if (device->driveInfo.ataCapabilityFlags.lba48Supported)
    {
        return blocks <= ATA48_MAX_BLOCKS && lba <= ATA48_MAX_LBA;
    }
    return blocks <= ATA28_MAX_BLOCKS && lba <= ATA28_MAX_LBA;
}

// The multiple commands need a sector count already set on the drive, here from 1 to 128. They are
// used on parallel ATA only, and a quirk flag can rule them out.
bool use_Multiple(const tDevice* device)
{
    const tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
    return !device->driveInfo.passthroughHacks.ataHacks.noMultipleMode && caps.multipleModeSupported &&
           caps.multipleSectorCount >= 1 && caps.multipleSectorCount <= MAX_MULTIPLE_SECTORS && caps.parallelAta;
}

struct ChsAddress
{
    uint16_t cylinder = 0;
    uint8_t head = 0;
    uint8_t sector = 0;
};

// False means the LBA has no CHS address on this drive; callers then return NOT_SUPPORTED without
// sending a command.
bool to_Chs(const tDevice* device, uint64_t lba, ChsAddress* chs)
{
    return convert_LBA_To_CHS(device, static_cast<uint32_t>(lba), &chs->cylinder, &chs->head, &chs->sector) == SUCCESS;
}

// One read in the form the record's dmaMode and capabilities give. The count register gets the
// block count truncated to 16 bits: the largest count of each form goes out as 0.
eReturnValues read_In_Current_Mode(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t blocks, uint32_t bytes)
{
    const tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
    const bool ext = caps.lba48Supported;
    const uint16_t count = static_cast<uint16_t>(blocks);
    const bool dma = caps.dmaMode != ATA_DMA_MODE_NO_DMA;
    // DMA comes first, then multiple, then plain sectors. The mode is read from the record at each
    // call, which is how with_Pio_Repeat changes the form between its two attempts.
    const bool multiple = !dma && use_Multiple(device);
    // Drives without LBA get the same three choices in the legacy commands, after the address is
    // converted.
    if (caps.chsOnly)
    {
        ChsAddress chs;
        if (!to_Chs(device, lba, &chs))
        {
            return NOT_SUPPORTED;
        }
        if (dma)
        {
            return ata_Legacy_Read_DMA_CHS(device, chs.cylinder, chs.head, chs.sector, ptrData, count, bytes, ext);
        }
        if (multiple)
        {
            return ata_Legacy_Read_Multiple_CHS(device, chs.cylinder, chs.head, chs.sector, ptrData, count, bytes, ext);
        }
        return ata_Legacy_Read_Sectors_CHS(device, chs.cylinder, chs.head, chs.sector, ptrData, count, bytes, ext);
    }
    if (dma)
    {
        return ata_Read_DMA(device, lba, ptrData, count, bytes, ext);
    }
    if (multiple)
    {
        return ata_Read_Multiple(device, lba, ptrData, count, bytes, ext);
    }
    return ata_Read_Sectors(device, lba, ptrData, count, bytes, ext);
}

// One write; fuaCommand asks for WRITE DMA FUA EXT (used only in the 48-bit DMA forms).
eReturnValues write_In_Current_Mode(tDevice* device, uint64_t lba, uint8_t* ptrData, uint32_t bytes, bool fuaCommand)
{
    const tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
    const bool ext = caps.lba48Supported;
    const bool dma = caps.dmaMode != ATA_DMA_MODE_NO_DMA;
    const bool multiple = !dma && use_Multiple(device);
    if (caps.chsOnly)
    {
        ChsAddress chs;
        if (!to_Chs(device, lba, &chs))
        {
            return NOT_SUPPORTED;
        }
        if (dma)
        {
            return ata_Legacy_Write_DMA_CHS(device, chs.cylinder, chs.head, chs.sector, ptrData, bytes, ext,
                                            fuaCommand);
        }
        if (multiple)
        {
            // Only the DMA forms receive fuaCommand; here it is false, and ata_Write covers a
            // forced write by verifying afterwards.
            return ata_Legacy_Write_Multiple_CHS(device, chs.cylinder, chs.head, chs.sector, ptrData, bytes, ext,
                                                 false);
        }
        return ata_Legacy_Write_Sectors_CHS(device, chs.cylinder, chs.head, chs.sector, ptrData, bytes, ext);
    }
    if (dma)
    {
        return ata_Write_DMA(device, lba, ptrData, bytes, ext, fuaCommand);
    }
    if (multiple)
    {
        return ata_Write_Multiple(device, lba, ptrData, bytes, ext, false);
    }
    return ata_Write_Sectors(device, lba, ptrData, bytes, ext);
}

// Some bridges and translators refuse the DMA protocols as an invalid field; the transfer is then
// repeated once as PIO, and the record stays in PIO when that works.
template <typename Send>
eReturnValues with_Pio_Repeat(tDevice* device, Send send, bool* sentAsDma)
{
    // A reference into the record, so assigning to it changes what the next send() sees.
    uint32_t& dmaMode = device->driveInfo.ataCapabilityFlags.dmaMode;
    *sentAsDma = dmaMode != ATA_DMA_MODE_NO_DMA;
    eReturnValues ret = send();
    // Repeats only after a DMA attempt refused with exactly this sense. Other failures, such as a
    // media error, are returned at once, because a second transfer in PIO would not answer them.
    if (ret == SUCCESS || !*sentAsDma ||
        !lba_Io_Sense_Is(device, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB))
    {
        return ret;
    }
    const uint32_t savedMode = dmaMode;
    // Must be cleared before the second send, which would otherwise go out as DMA again.
    dmaMode = ATA_DMA_MODE_NO_DMA;
    *sentAsDma = false;
    ret = send();
    if (ret != SUCCESS)
    {
        // PIO did not help either, so the record gets its DMA mode back and later transfers try
        // DMA first.
        dmaMode = savedMode;
    }
    return ret;
}
} // namespace

eReturnValues ata_Read(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize)
{
    uint32_t blocks = 0;
    if (!lba_Io_Blocks(device, ptrData, dataSize, &blocks))
    {
        return BAD_PARAMETER;
    }
    if (forceUnitAccess)
    {
        // The reads have no FUA form: verifying first takes the range from the medium.
        const eReturnValues verified = ata_Read_Verify(device, lba, blocks);
        // A failed verify ends the call before any data is transferred, and its result is
        // returned.
        if (verified != SUCCESS)
        {
            return verified;
        }
    }
    if (!range_Fits(device, lba, blocks))
    {
        return BAD_PARAMETER;
    }
    // Whole blocks only, so the byte count agrees with the count sent in the command.
    const uint32_t bytes = blocks * device->driveInfo.logicalBlockSize;
    bool sentAsDma = false;
    return with_Pio_Repeat(
        device, [&] { return read_In_Current_Mode(device, lba, ptrData, blocks, bytes); }, &sentAsDma);
}

eReturnValues ata_Write(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize)
{
    uint32_t blocks = 0;
    if (!lba_Io_Blocks(device, ptrData, dataSize, &blocks) || !range_Fits(device, lba, blocks))
    {
        return BAD_PARAMETER;
    }
    // WRITE DMA FUA EXT is a 48-bit command, so 48-bit support is required as well. Either
    // identify word may report it.
    const bool fuaCommandAvailable = device->driveInfo.ataCapabilityFlags.lba48Supported &&
                                     (identify_Word_Has(device, ATA_ID_COMMAND_SET_EXTENSION, 6) ||
                                      identify_Word_Has(device, ATA_ID_COMMAND_SET_DEFAULT, 6));
    const bool fuaCommand = forceUnitAccess && fuaCommandAvailable;
    const uint32_t bytes = blocks * device->driveInfo.logicalBlockSize;
    bool sentAsDma = false;
    const eReturnValues ret = with_Pio_Repeat(
        device, [&] { return write_In_Current_Mode(device, lba, ptrData, bytes, fuaCommand); }, &sentAsDma);
    // sentAsDma tells how the last attempt went out. A forced write needs no verify only when the
    // FUA command itself was sent; if DMA was refused and PIO did the write, fuaCommand is still
    // true but sentAsDma is false, and the range is verified.
    if (ret == SUCCESS && forceUnitAccess && !(fuaCommand && sentAsDma))
    {
        return ata_Read_Verify(device, lba, blocks);
    }
    return ret;
}

eReturnValues ata_Read_Verify(tDevice* device, uint64_t lba, uint32_t range)
{
    // 0 blocks would go out as the form's largest count.
    if (device == nullptr || range == 0 || !range_Fits(device, lba, range))
    {
        return BAD_PARAMETER;
    }
    const bool ext = device->driveInfo.ataCapabilityFlags.lba48Supported;
    // 65536 blocks truncate to 0, which the 48-bit command takes as 65536. range_Fits has already
    // refused larger ranges, which would truncate to a wrong count.
    const uint16_t count = static_cast<uint16_t>(range);
    if (device->driveInfo.ataCapabilityFlags.chsOnly)
    {
        ChsAddress chs;
        if (!to_Chs(device, lba, &chs))
        {
            return NOT_SUPPORTED;
        }
        return ata_Legacy_Read_Verify_Sectors_CHS(device, ext, count, chs.cylinder, chs.head, chs.sector);
    }
    return ata_Read_Verify_Sectors(device, ext, count, lba);
}

eReturnValues ata_Flush_Cache_Command(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Bit 13 reports FLUSH CACHE EXT, so the 48-bit flush is chosen by its own identify bit and
    // not by lba48Supported.
    return ata_Flush_Cache(device, identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, 13));
}

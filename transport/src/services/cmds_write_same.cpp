// Write same for any drive type: ATA SCT Write Same, the obsolete ATA WRITE SAME of ATA-1/ATA-2
// drives, SCSI WRITE SAME (10) and (16).
#include <cstdint>

#include "ata_chs.h"
#include "ata_identify.h"
#include "ata_names.h"
#include "ata_legacy_cmds.h"
#include "ata/ata_legacy_record.h"
#include "ata_sct.h"
#include "cmds.h"
#include "memory_safety.h"
#include "scsi_cmds_block.h"
#include "services/lba_io_common.h"

namespace
{
// Fills a range of logical blocks by having the drive repeat one block of pattern, or zeros when
// the caller passes null. write_Same checks the device, drive type, range and transfer size, then
// hands over to the ATA or SCSI helper. The helpers depend on those checks: they compute blocks -
// 1 and the last LBA without testing for zero or wraparound. ATA drives get SCT Write Same if
// their identify data offers it, otherwise the legacy command if that is reported; SCSI drives get
// the 10- or 16-byte form.
constexpr uint16_t SCT_WRITE_SAME_PATTERN = 0x0001;    // 32-bit pattern in the key page
constexpr uint16_t SCT_WRITE_SAME_DATA_BLOCK = 0x0002; // one logical sector of pattern through log E1h
constexpr uint32_t ZERO_PATTERN_BYTES = 4;

// A ranged legacy request carries its count in one byte, so this cap also keeps the uint8_t cast
// in ata_Legacy_Write_Same_Range from losing bits.
constexpr uint64_t LEGACY_WRITE_SAME_MAX_BLOCKS = 254;
constexpr uint32_t DEFAULT_LOGICAL_BLOCK_BYTES = 512;

// The limits follow the width of the count field, 16 bits in the 10-byte form and 32 in the
// 16-byte one; longer requests are refused, not split.
constexpr uint64_t WRITE_SAME_10_MAX_BLOCKS = 0xFFFF;
constexpr uint64_t WRITE_SAME_16_MAX_BLOCKS = UINT32_MAX;
constexpr uint8_t SCSI_VERSION_WITH_16_BYTE_FORM = 4;

bool identify_Bit(const tDevice* device, size_t word, unsigned bit)
{
    return ata_Id_Word_Has(device->driveInfo.identifyData.ataIdentify, word, static_cast<uint16_t>(1u << bit));
}

// Falls back to 512 when no block size was recorded, so buffer sizes and transfer lengths are
// never zero.
uint32_t logical_Block_Bytes(const tDevice* device)
{
    const uint32_t bytes = device->driveInfo.logicalBlockSize;
    return bytes != 0 ? bytes : DEFAULT_LOGICAL_BLOCK_BYTES;
}

// ATA-1 or ATA-2 claimed, words 64-70 not claimed valid, and the WRITE SAME bit of word 69.
bool legacy_Write_Same_Supported(const tDevice* device)
{
    const bool oldStandard =
        identify_Bit(device, ATA_ID_MAJOR_VERSION, 1) || identify_Bit(device, ATA_ID_MAJOR_VERSION, 2);
    // With this bit set, words 64-70 follow the later definitions, and bit 11 of word 69 can't be
    // taken as the old WRITE SAME flag.
    const bool words64To70Valid = identify_Bit(device, ATA_ID_FIELD_VALIDITY, 1);
    return oldStandard && !words64To70Valid && identify_Bit(device, ATA_ID_ADDITIONAL_SUPPORTED, 11);
}

eReturnValues ata_Sct_Write_Same(tDevice* device, uint64_t startingLba, uint64_t blocks, uint8_t* pattern)
{
    if (pattern != nullptr)
    {
        return send_ATA_SCT_Write_Same(device, SCT_WRITE_SAME_DATA_BLOCK, startingLba, blocks, pattern, 1);
    }
    // Four zero bytes are enough for any block size, because this function code makes the drive
    // repeat a 32-bit pattern.
    uint8_t* zeros = static_cast<uint8_t*>(
        safe_calloc_aligned(ZERO_PATTERN_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (zeros == nullptr)
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues ret =
        send_ATA_SCT_Write_Same(device, SCT_WRITE_SAME_PATTERN, startingLba, blocks, zeros, ZERO_PATTERN_BYTES);
    safe_Free_aligned(&zeros);
    return ret;
}

eReturnValues ata_Legacy_Write_Same_Range(tDevice* device, uint64_t startingLba, uint64_t blocks, uint8_t* pattern)
{
    // Comparing blocks - 1 with maxLba avoids computing maxLba + 1: with maxLba 999, start 0 and
    // 1000 blocks is the whole drive. That case has its own subcommand with count and address 0,
    // so neither the 254-block cap nor the 28-bit limit applies to it.
    const bool wholeDrive = startingLba == 0 && blocks - 1 == device->driveInfo.maxLba;
    if (!wholeDrive && blocks > LEGACY_WRITE_SAME_MAX_BLOCKS)
    {
        return NOT_SUPPORTED;
    }
    const uint64_t lastLba = startingLba + blocks - 1;
    // The command addresses 28 bits; a range beyond them cannot be written with it.
    if (!wholeDrive && lastLba > LEGACY_MAX_LBA_28)
    {
        return NOT_SUPPORTED;
    }
    const uint8_t subcommand = wholeDrive ? ATA_LEGACY_WRITE_SAME_ALL : ATA_LEGACY_WRITE_SAME_RANGE;
    const uint8_t count = wholeDrive ? 0 : static_cast<uint8_t>(blocks);
    const uint32_t blockBytes = logical_Block_Bytes(device);

    uint16_t cylinder = 0;
    uint8_t head = 0;
    uint8_t sector = 0;
    const bool chs = device->driveInfo.ataCapabilityFlags.chsOnly;
    if (chs)
    {
        uint16_t lastCylinder = 0;
        uint8_t lastHead = 0;
        uint8_t lastSector = 0;
        const uint32_t first = wholeDrive ? 0 : static_cast<uint32_t>(startingLba);
        // Only the first address is sent, but the last one is converted too, so a range that ends
        // outside the CHS geometry is refused before anything is written. The 28-bit check above
        // makes both casts lossless.
        if (convert_LBA_To_CHS(device, first, &cylinder, &head, &sector) != SUCCESS ||
            (!wholeDrive && convert_LBA_To_CHS(device, static_cast<uint32_t>(lastLba), &lastCylinder, &lastHead,
                                               &lastSector) != SUCCESS))
        {
            return NOT_SUPPORTED;
        }
    }

    uint8_t* zeros = nullptr;
    if (pattern == nullptr)
    {
        // Unlike the SCT pattern, this command takes a full logical block of data, so the zero
        // buffer has to be that long.
        zeros =
            static_cast<uint8_t*>(safe_calloc_aligned(blockBytes, sizeof(uint8_t), device->osInfo.minimumAlignment));
        if (zeros == nullptr)
        {
            return MEMORY_FAILURE;
        }
    }
    uint8_t* data = pattern != nullptr ? pattern : zeros;
    const eReturnValues ret =
        chs ? ata_Legacy_Write_Same_CHS(device, subcommand, count, cylinder, head, sector, data, blockBytes)
            : ata_Legacy_Write_Same(device, subcommand, count, static_cast<uint32_t>(wholeDrive ? 0 : startingLba),
                                    data, blockBytes);
    // zeros is still null when the caller supplied a pattern, so the caller's buffer is not
    // released here.
    safe_Free_aligned(&zeros);
    return ret;
}

eReturnValues ata_Write_Same(tDevice* device, uint64_t startingLba, uint64_t blocks, uint8_t* pattern)
{
    // SCT is tried first because it takes the range as it is, while the legacy path refuses
    // partial ranges above 254 blocks.
    if (identify_Bit(device, ATA_ID_SCT_COMMAND_TRANSPORT, 2))
    {
        return ata_Sct_Write_Same(device, startingLba, blocks, pattern);
    }
    if (legacy_Write_Same_Supported(device))
    {
        return ata_Legacy_Write_Same_Range(device, startingLba, blocks, pattern);
    }
    return NOT_SUPPORTED;
}

eReturnValues scsi_Write_Same(tDevice* device, uint64_t startingLba, uint64_t blocks, uint8_t* pattern)
{
    const uint64_t lastLba = startingLba + blocks - 1;
    const bool has16ByteForm = device->driveInfo.scsiVersion >= SCSI_VERSION_WITH_16_BYTE_FORM;
    // Drives below version 4 have only the 10-byte form. Newer ones use it while the drive and the
    // count both fit: 65535 blocks go out as the 10-byte form, 65536 as the 16-byte form.
    bool use10 = !has16ByteForm || (device->driveInfo.maxLba <= UINT32_MAX && blocks <= WRITE_SAME_10_MAX_BLOCKS);
    if (use10 && lastLba > UINT32_MAX)
    {
        // The 10-byte CDB would cut the address.
        if (!has16ByteForm)
        {
            return NOT_SUPPORTED;
        }
        use10 = false;
    }
    const uint32_t blockBytes = logical_Block_Bytes(device);
    if (use10)
    {
        // Reached with too many blocks only on drives without the 16-byte form, since newer ones
        // have already switched.
        if (blocks > WRITE_SAME_10_MAX_BLOCKS)
        {
            return NOT_SUPPORTED;
        }
        return scsi_Write_Same_10(device, 0, false, false, static_cast<uint32_t>(startingLba), 0,
                                  static_cast<uint16_t>(blocks), pattern, blockBytes);
    }
    if (blocks > WRITE_SAME_16_MAX_BLOCKS)
    {
        return NOT_SUPPORTED;
    }
    // A null pattern sets the flag and a data length of 0 together, so the two must stay in step.
    return scsi_Write_Same_16(device, 0, false, false, pattern == nullptr, startingLba, 0,
                              static_cast<uint32_t>(blocks), pattern, pattern != nullptr ? blockBytes : 0);
}
} // namespace

eReturnValues write_Same(tDevice* device, uint64_t startingLba, uint64_t numberOfLogicalBlocks, uint8_t* pattern)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    const eDeviceKind type = device->driveInfo.driveType;
    if (type != ATA_DRIVE && type != SCSI_DRIVE)
    {
        return NOT_SUPPORTED;
    }
    // A count of 0 means "to the end of the medium" to some forms and "nothing" to others; a
    // range beyond the last LBA would be cut or wrap.
    const uint64_t maxLba = device->driveInfo.maxLba;
    // The order matters: the first two tests keep both subtractions from wrapping. With maxLba 999
    // and start 990, 10 blocks pass (9 > 9 is false) and 11 fail (10 > 9).
    if (numberOfLogicalBlocks == 0 || startingLba > maxLba || numberOfLogicalBlocks - 1 > maxLba - startingLba)
    {
        return BAD_PARAMETER;
    }
    // What travels is one logical block of pattern, whatever the range.
    if (!lba_Io_Within_Transfer_Limit(device, logical_Block_Bytes(device)))
    {
        return BAD_PARAMETER;
    }
    if (type == ATA_DRIVE)
    {
        return ata_Write_Same(device, startingLba, numberOfLogicalBlocks, pattern);
    }
    return scsi_Write_Same(device, startingLba, numberOfLogicalBlocks, pattern);
}

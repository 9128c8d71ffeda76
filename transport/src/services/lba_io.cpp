// LBA I/O entries: the OS-or-passthrough choice, the dispatch by interface type, the NVMe forms
// and the zone commands.
#include "lba_io.h"

#include <cstring>
#include <unistd.h>

#include "ata_cmds_zone.h"
#include "services/lba_io_common.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "scsi_cmds_zone.h"
#include "scsi_helper.h"
#include "linux/sg_helper_internal.h"

namespace
{
// NVMe transfers carry a 0-based 16-bit block count.
constexpr uint32_t NVME_MAX_BLOCKS_PER_COMMAND = 65536;
constexpr uint32_t NVME_MAX_VERIFY_BLOCKS = 65535;
// ONCS: identify controller bytes 521:520; bit 7 = Verify.
constexpr size_t NVME_ONCS_OFFSET = 520;
constexpr uint16_t NVME_ONCS_VERIFY = 1u << 7;
constexpr uint32_t ATA_REPORT_ZONES_PAGE_BYTES = 512;

enum class IoPath
{
    ata,
    scsi,
    nvme,
    none,
};

// Chooses the command set by how the drive is attached, not by what it is. An interface outside
// these cases gives none, which the callers turn into NOT_SUPPORTED.
IoPath io_Path(const tDevice* device)
{
    switch (device->driveInfo.interfaceType)
    {
    case IDE_INTERFACE:
        return IoPath::ata;
    case SCSI_INTERFACE:
    case RAID_INTERFACE:
    case USB_INTERFACE:
    case MMC_INTERFACE:
    case SD_INTERFACE:
    case IEEE_1394_INTERFACE:
        // ATA drives behind bridges are read with SCSI commands the bridge translates.
        return IoPath::scsi;
    case NVME_INTERFACE:
        return IoPath::nvme;
    default:
        return IoPath::none;
    }
}

// Shared body of the NVMe read and write. Bytes beyond the last whole block are left out: 4100
// bytes at 512 per block become 8 blocks and 4096 bytes.
eReturnValues nvme_Transfer(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize,
                            bool write)
{
    uint32_t blocks = 0;
    if (!lba_Io_Blocks(device, ptrData, dataSize, &blocks) || blocks > NVME_MAX_BLOCKS_PER_COMMAND)
    {
        return BAD_PARAMETER;
    }
    const uint32_t bytes = blocks * device->driveInfo.logicalBlockSize;
    // NVMe counts from 0, so 8 blocks go out as 7 and 65536 as 65535, which just fits 16 bits.
    // lba_Io_Blocks gives at least 1 block on success, so the subtraction cannot wrap.
    const uint16_t zeroBasedCount = static_cast<uint16_t>(blocks - 1);
    if (write)
    {
        return nvme_Write(device, lba, zeroBasedCount, false, forceUnitAccess, 0, 0, ptrData, bytes);
    }
    return nvme_Read(device, lba, zeroBasedCount, false, forceUnitAccess, 0, ptrData, bytes);
}

// A request of this many blocks is no larger than the record's transfer limit.
bool within_Limit(const tDevice* device, uint32_t blocks)
{
    // Widened to 64 bits before multiplying; a large block count times the block size could wrap
    // in 32 bits and pass as small.
    return lba_Io_Within_Transfer_Limit(device, static_cast<uint64_t>(blocks) * device->driveInfo.logicalBlockSize);
}

bool nvme_Verify_Supported(const tDevice* device)
{
    const uint8_t* ctrl = device->driveInfo.identifyData.nvmeControllerIdentify;
    // The field is little-endian: the byte at 520 is the low half, the one at 521 the high half.
    const uint16_t oncs = static_cast<uint16_t>(ctrl[NVME_ONCS_OFFSET] | (ctrl[NVME_ONCS_OFFSET + 1] << 8));
    return (oncs & NVME_ONCS_VERIFY) != 0;
}

// Drives without the Verify command: the range is read with FUA and the data dropped.
eReturnValues nvme_Verify_By_Reading(tDevice* device, uint64_t lba, uint32_t range)
{
    const uint32_t blockSize = device->driveInfo.logicalBlockSize;
    // Starts from the smaller of the range and the largest NVMe count; the transfer limit may
    // lower it further. The block size must not be 0 here, which nvme_Verify_LBA has already
    // checked.
    uint32_t chunkBlocks = range < NVME_MAX_BLOCKS_PER_COMMAND ? range : NVME_MAX_BLOCKS_PER_COMMAND;
    // Each read stays within what the controller and the kernel take in one command.
    const uint32_t limitBlocks = lba_Io_Transfer_Limit(device) / blockSize;
    // A limit of 0 blocks leaves the chunk as it is; otherwise the loop below could make no
    // progress.
    if (limitBlocks != 0 && chunkBlocks > limitBlocks)
    {
        chunkBlocks = limitBlocks;
    }
    const uint64_t chunkBytes = static_cast<uint64_t>(chunkBlocks) * blockSize;
    // nvme_Read takes a 32-bit byte count. 65536 blocks of 4096 bytes are 268435456 and fit, while
    // blocks of 65536 bytes would reach 2^32.
    if (chunkBytes > UINT32_MAX)
    {
        return BAD_PARAMETER;
    }
    // One buffer serves all the reads, each overwriting the one before, since only their results
    // matter.
    const alignedBuffer scratch = lba_Data_Buffer(device, 1, static_cast<size_t>(chunkBytes));
    if (!scratch)
    {
        return MEMORY_FAILURE;
    }
    eReturnValues ret = SUCCESS;
    uint32_t done = 0;
    // The last read takes what remains: a range of 600 with chunks of 256 is read as 256, 256 and
    // 88. The first failure ends the loop and is returned.
    while (done < range && ret == SUCCESS)
    {
        const uint32_t blocks = (range - done) < chunkBlocks ? (range - done) : chunkBlocks;
        ret = nvme_Read(device, lba + done, static_cast<uint16_t>(blocks - 1), false, true, 0, scratch.get(),
                        blocks * blockSize);
        done += blocks;
    }
    return ret;
}
} // namespace

// Common check of the buffer-based entries: rejects null pointers, an unknown block size and less
// than one block. On success blocks is at least 1; on failure it is not written. A partial block
// at the end is rounded away.
bool lba_Io_Blocks(const tDevice* device, const uint8_t* ptrData, uint32_t dataSize, uint32_t* blocks)
{
    if (device == nullptr || ptrData == nullptr || blocks == nullptr)
    {
        return false;
    }
    const uint32_t blockSize = device->driveInfo.logicalBlockSize;
    if (blockSize == 0 || dataSize < blockSize)
    {
        return false;
    }
    *blocks = dataSize / blockSize;
    return true;
}

// The smaller of the device's quirk limit and the kernel's, where 0 means that side sets none. A
// quirk of 65536 with a kernel limit of 524288 gives 65536; a quirk of 0 gives 524288; two zeros
// give 0, no limit known.
uint32_t lba_Io_Transfer_Limit(const tDevice* device)
{
    const uint32_t quirk = device->driveInfo.passthroughHacks.scsiHacks.maxTransferLength;
    const uint32_t kernel = device->osInfo.osMaxTransferLength;
    if (quirk == 0 || kernel == 0)
    {
        return quirk == 0 ? kernel : quirk;
    }
    return quirk < kernel ? quirk : kernel;
}

// Null-tolerant form for outside callers. A result of 0 can mean a null device or no known limit.
uint32_t get_Max_Transfer_Bytes(const tDevice* device)
{
    return device == nullptr ? 0 : lba_Io_Transfer_Limit(device);
}

bool lba_Io_Within_Transfer_Limit(const tDevice* device, uint64_t bytes)
{
    const uint32_t limit = lba_Io_Transfer_Limit(device);
    // An unknown limit lets every size through.
    return limit == 0 || bytes <= limit;
}

// The larger of the page size and the device's own minimum, so a buffer meets both. A null device
// gives the page size.
size_t lba_Data_Alignment(const tDevice* device)
{
    const long page = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure, which must not be cast to a huge size_t; 4096 stands in then.
    const size_t pageBytes = page > 0 ? static_cast<size_t>(page) : 4096;
    const size_t minimum = device != nullptr ? device->osInfo.minimumAlignment : 0;
    return minimum > pageBytes ? minimum : pageBytes;
}

// Buffer of count times size bytes at the alignment above. The allocation can fail, so callers
// test the result before using it.
alignedBuffer lba_Data_Buffer(const tDevice* device, size_t count, size_t size)
{
    return alignedBuffer(count, size, lba_Data_Alignment(device));
}

// Compares the sense data stored in the record, so call it before another command can replace that
// data. All three codes must match.
bool lba_Io_Sense_Is(const tDevice* device, uint8_t senseKey, uint8_t asc, uint8_t ascq)
{
    senseFields fields;
    // Cleared first, so a field the parser does not set compares as 0 and not as stack content.
    std::memset(&fields, 0, sizeof(fields));
    get_Sense_Data_Fields(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, &fields);
    return fields.senseKey == senseKey && fields.asc == asc && fields.ascq == ascq;
}

// Entry that picks the route. On the OS route the buffer and size are passed on unchecked here;
// the passthrough route checks them in io_Read.
eReturnValues read_LBA(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->osInfo.osReadWriteRecommended)
    {
        return os_Read(device, lba, forceUnitAccess, ptrData, dataSize);
    }
    return io_Read(device, lba, forceUnitAccess, ptrData, dataSize);
}

// Same choice of route as read_LBA, with io_Write doing the checks on the passthrough side.
eReturnValues write_LBA(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->osInfo.osReadWriteRecommended)
    {
        return os_Write(device, lba, forceUnitAccess, ptrData, dataSize);
    }
    return io_Write(device, lba, forceUnitAccess, ptrData, dataSize);
}

eReturnValues io_Read(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize)
{
    uint32_t blocks = 0;
    // The order matters: lba_Io_Blocks also rejects a null device, so within_Limit and io_Path can
    // use the record.
    if (!lba_Io_Blocks(device, ptrData, dataSize, &blocks) || !within_Limit(device, blocks))
    {
        return BAD_PARAMETER;
    }
    switch (io_Path(device))
    {
    case IoPath::ata:
        return ata_Read(device, lba, forceUnitAccess, ptrData, dataSize);
    case IoPath::scsi:
        return scsi_Read(device, lba, forceUnitAccess, ptrData, dataSize);
    case IoPath::nvme:
        return nvme_Transfer(device, lba, forceUnitAccess, ptrData, dataSize, false);
    case IoPath::none:
        break;
    }
    return NOT_SUPPORTED;
}

// Mirror of io_Read. A request above the transfer limit is refused, not split, so callers size
// their transfers with get_Max_Transfer_Bytes.
eReturnValues io_Write(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize)
{
    uint32_t blocks = 0;
    if (!lba_Io_Blocks(device, ptrData, dataSize, &blocks) || !within_Limit(device, blocks))
    {
        return BAD_PARAMETER;
    }
    switch (io_Path(device))
    {
    case IoPath::ata:
        return ata_Write(device, lba, forceUnitAccess, ptrData, dataSize);
    case IoPath::scsi:
        return scsi_Write(device, lba, forceUnitAccess, ptrData, dataSize);
    case IoPath::nvme:
        return nvme_Transfer(device, lba, forceUnitAccess, ptrData, dataSize, true);
    case IoPath::none:
        break;
    }
    return NOT_SUPPORTED;
}

// Takes a block count and no buffer, so the null check stands here instead of in lba_Io_Blocks. An
// empty range is rejected further down by the ATA and NVMe forms.
eReturnValues verify_LBA(tDevice* device, uint64_t lba, uint32_t range)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->osInfo.osReadWriteRecommended)
    {
        return os_Verify(device, lba, range);
    }
    if (!within_Limit(device, range))
    {
        return BAD_PARAMETER;
    }
    switch (io_Path(device))
    {
    case IoPath::ata:
        return ata_Read_Verify(device, lba, range);
    case IoPath::scsi:
        return scsi_Verify(device, lba, range);
    case IoPath::nvme:
        return nvme_Verify_LBA(device, lba, range);
    case IoPath::none:
        break;
    }
    return NOT_SUPPORTED;
}

// Follows the same route as the writes, so the flush goes through the same layer that carried the
// data.
eReturnValues flush_Cache(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->osInfo.osReadWriteRecommended)
    {
        return os_Flush(device);
    }
    switch (io_Path(device))
    {
    case IoPath::ata:
        return ata_Flush_Cache_Command(device);
    case IoPath::scsi:
        return scsi_Synchronize_Cache_Command(device);
    case IoPath::nvme:
        return nvme_Flush(device);
    case IoPath::none:
        break;
    }
    return NOT_SUPPORTED;
}

eReturnValues nvme_Verify_LBA(tDevice* device, uint64_t lba, uint32_t range)
{
    // A 0-based count of an empty range would wrap to the largest one.
    if (device == nullptr || range == 0 || device->driveInfo.logicalBlockSize == 0)
    {
        return BAD_PARAMETER;
    }
    // The command is used only when the controller reports it and the range fits one command;
    // otherwise the range is read in chunks.
    if (nvme_Verify_Supported(device) && range <= NVME_MAX_VERIFY_BLOCKS)
    {
        return nvme_Verify(device, lba, false, true, static_cast<uint16_t>(range - 1));
    }
    return nvme_Verify_By_Reading(device, lba, range);
}

// ---- Zones ----

eReturnValues close_Zone(tDevice* device, bool closeAll, uint64_t zoneID, uint16_t zoneCount)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Close_Zone_Ext(device, closeAll, zoneID, zoneCount);
    case SCSI_DRIVE:
        return scsi_Close_Zone(device, closeAll, zoneID, zoneCount);
    default:
        return NOT_SUPPORTED;
    }
}

eReturnValues finish_Zone(tDevice* device, bool finishAll, uint64_t zoneID, uint16_t zoneCount)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Finish_Zone_Ext(device, finishAll, zoneID, zoneCount);
    case SCSI_DRIVE:
        return scsi_Finish_Zone(device, finishAll, zoneID, zoneCount);
    default:
        return NOT_SUPPORTED;
    }
}

eReturnValues open_Zone(tDevice* device, bool openAll, uint64_t zoneID, uint16_t zoneCount)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Open_Zone_Ext(device, openAll, zoneID, zoneCount);
    case SCSI_DRIVE:
        return scsi_Open_Zone(device, openAll, zoneID, zoneCount);
    default:
        return NOT_SUPPORTED;
    }
}

eReturnValues reset_Write_Pointer(tDevice* device, bool resetAll, uint64_t zoneID, uint16_t zoneCount)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Reset_Write_Pointers_Ext(device, resetAll, zoneID, zoneCount);
    case SCSI_DRIVE:
        return scsi_Reset_Write_Pointers(device, resetAll, zoneID, zoneCount);
    default:
        return NOT_SUPPORTED;
    }
}

// The two command sets size the reply differently: ATA takes a count of 512-byte pages, SCSI the
// byte count itself.
eReturnValues report_Zones(tDevice* device, uint8_t reportingOptions, bool partial, uint64_t zoneLocator,
                           uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
    {
        const uint32_t pages = dataSize / ATA_REPORT_ZONES_PAGE_BYTES;
        // The size must be whole pages, and their number must fit the 16-bit count: 65535 pages,
        // or 33553920 bytes, is the most. Without the second test the cast below would drop the
        // high bits.
        if (dataSize % ATA_REPORT_ZONES_PAGE_BYTES != 0 || pages > UINT16_MAX)
        {
            return BAD_PARAMETER;
        }
        return ata_Report_Zones_Ext(device, reportingOptions, partial, static_cast<uint16_t>(pages), zoneLocator,
                                    ptrData, dataSize);
    }
    case SCSI_DRIVE:
        return scsi_Report_Zones(device, reportingOptions, partial, dataSize, zoneLocator, ptrData);
    default:
        return NOT_SUPPORTED;
    }
}

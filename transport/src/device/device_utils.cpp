// Media and interface predicates, transfer sizes, LBA alignment of an identified record and the
// ATA data-structure checksum.
#include "device_utils.h"

#include "ata_identify.h"
#include "output_sink.h"
#include "ata_names.h"

namespace
{
constexpr uint32_t ASSUMED_LOGICAL_BLOCK_SIZE = 512; // when identification left the size 0

// Falling back to 512 keeps the divisions in get_Sector_Count_For_Read_Write from ever dividing by
// zero.
uint32_t logical_Block_Size(const tDevice* device)
{
    return device->driveInfo.logicalBlockSize != 0 ? device->driveInfo.logicalBlockSize : ASSUMED_LOGICAL_BLOCK_SIZE;
}

bool is_Internal_Interface(eHostInterface interfaceType)
{
    // A range test on the enumerators' order: whatever eHostInterface places between these two
    // counts as internal, so reordering that enum changes the transfer sizes below.
    return interfaceType >= IDE_INTERFACE && interfaceType <= NVME_INTERFACE;
}

bool is_External_Interface(eHostInterface interfaceType)
{
    return interfaceType >= USB_INTERFACE && interfaceType <= IEEE_1394_INTERFACE;
}
} // namespace

bool is_SSD(const tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    return device->driveInfo.mediaType == MEDIA_SSD || device->driveInfo.mediaType == MEDIA_NVM;
}

bool is_SATA(const tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    return device->driveInfo.driveType == ATA_DRIVE &&
           is_ATA_Identify_Word_Valid_SATA(get_ATA_Identify_Word(device, ATA_ID_SATA_CAPABILITIES));
}

bool is_Sector_Size_Emulation_Active(const tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    // The child's block size means something only once its record is marked valid. A bridge that
    // reports 4096 bytes for a drive whose own logical blocks are 512 bytes gives true.
    return device->driveInfo.bridgeChildInfo.valid &&
           device->driveInfo.logicalBlockSize != device->driveInfo.bridgeChildInfo.logicalBlockSize;
}

bool is_Removable_Media(const tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    const tDriveInfo& info = device->driveInfo;
    // Interfaces other than the two handled below, USB and NVMe among them, keep this false.
    bool removable = false;
    if (info.interfaceType == IDE_INTERFACE)
    {
        const uint16_t word0 = get_ATA_Identify_Word(device, ATA_ID_GENERAL_CONFIGURATION);
        // On this interface an unknown drive type or unknown media counts as removable. Otherwise
        // bit 7 of identify word 0 decides, and only after the word passes the validity check.
        removable = info.driveType == UNKNOWN_DRIVE || info.driveType == ATAPI_DRIVE || info.driveType == FLASH_DRIVE ||
                    info.mediaType == MEDIA_SSM_FLASH || info.mediaType == MEDIA_OPTICAL ||
                    info.mediaType == MEDIA_TAPE || info.mediaType == MEDIA_UNKNOWN ||
                    (is_ATA_Identify_Word_Valid(word0) && (word0 & 0x0080) != 0);
    }
    else if (info.interfaceType == SCSI_INTERFACE)
    {
        // The low five bits of the first INQUIRY byte hold the peripheral device type; the mask
        // drops the qualifier in the upper three.
        const uint8_t peripheralType = info.inquiryData[0] & 0x1F;
        switch (peripheralType)
        {
        case 0x00:                                         // direct access
        case 0x01:                                         // sequential access
        case 0x0C:                                         // storage array
        case 0x14:                                         // host-managed zoned
            removable = (info.inquiryData[1] & 0x80) != 0; // RMB
            break;
        default:
            // Other device types count as removable whatever their RMB bit says, for example 0x05,
            // a CD/DVD device.
            removable = true;
            break;
        }
    }
    if (device->verbosity > VERBOSITY_COMMAND_NAMES)
    {
        drev_printf("Calling from file : %s function : %s line : %li \n", __FILE__, "is_Removable_Media",
                    static_cast<long>(__LINE__));
        drev_puts(removable ? "This is a Removable Media" : "This is not a Removable Media");
    }
    return removable;
}

// Answers in logical blocks, not bytes. Internal interfaces get 64 KiB, so 128 blocks of 512 bytes
// or 16 of 4096; external ones get 32 KiB, so 64 or 8. A null device or an interface in neither
// range gets a flat 64 blocks, whatever the block size.
uint32_t get_Sector_Count_For_Read_Write(const tDevice* device)
{
    if (device == nullptr)
    {
        return 64;
    }
    if (is_Internal_Interface(device->driveInfo.interfaceType))
    {
        return 65536 / logical_Block_Size(device);
    }
    if (is_External_Interface(device->driveInfo.interfaceType))
    {
        return 32768 / logical_Block_Size(device);
    }
    return 64;
}

// Counts for a fixed 512-byte unit, independent of the drive's block size: 128 units make 64 KiB,
// 64 make 32 KiB. A null device gets the smaller count.
uint32_t get_Sector_Count_For_512B_Based_XFers(const tDevice* device)
{
    if (device != nullptr && is_Internal_Interface(device->driveInfo.interfaceType))
    {
        return 128;
    }
    return 64;
}

// The same byte totals in 4096-byte units: 16 make 64 KiB and 8 make 32 KiB.
uint32_t get_Sector_Count_For_4096B_Based_XFers(const tDevice* device)
{
    if (device != nullptr && is_Internal_Interface(device->driveInfo.interfaceType))
    {
        return 16;
    }
    return 8;
}

namespace
{
uint64_t logical_Per_Physical(const tDevice* device)
{
    const uint32_t logical = device->driveInfo.logicalBlockSize;
    // 4096-byte physical over 512-byte logical blocks gives 8. An unknown physical size of 0 gives
    // 0, which is why callers test for <= 1 and not == 1 before using the result as a divisor.
    return logical != 0 ? device->driveInfo.physicalBlockSize / logical : 1;
}

constexpr size_t ATA_WORD_ALIGNMENT = 209;
constexpr uint16_t ATA_WORD_ALIGNMENT_VALID_MASK = 0xC000;
constexpr uint16_t ATA_WORD_ALIGNMENT_VALID = 0x4000;
constexpr uint16_t ATA_WORD_ALIGNMENT_OFFSET = 0x3FFF;
} // namespace

uint64_t lowest_Aligned_LBA(const tDevice* device)
{
    if (device == nullptr)
    {
        return 0;
    }
    const uint64_t perPhysical = logical_Per_Physical(device);
    if (perPhysical <= 1)
    {
        return 0;
    }
    switch (device->driveInfo.driveType)
    {
    case SCSI_DRIVE:
        // For SCSI drives the field is already used as the lowest aligned LBA, so it is only
        // reduced to less than one physical block.
        return device->driveInfo.blockAlignment % perPhysical;
    case ATA_DRIVE:
    {
        const uint16_t word209 = get_ATA_Identify_Word(device, ATA_WORD_ALIGNMENT);
        // Word 209 counts only when bits 15:14 read 01, which rejects both an all-zero and an
        // all-ones word.
        if ((word209 & ATA_WORD_ALIGNMENT_VALID_MASK) != ATA_WORD_ALIGNMENT_VALID)
        {
            return 0;
        }
        // The word gives the offset of LBA 0 inside its physical block, so the first aligned LBA
        // is the remaining distance to the next boundary. With 8 per physical block, offset 1
        // gives 7. The outer modulo turns the 8 that offset 0 would produce back into 0.
        return (perPhysical - (word209 & ATA_WORD_ALIGNMENT_OFFSET) % perPhysical) % perPhysical;
    }
    default:
        return (perPhysical - device->driveInfo.blockAlignment % perPhysical) % perPhysical;
    }
}

uint64_t align_LBA(const tDevice* device, uint64_t lba)
{
    if (device == nullptr || device->driveInfo.logicalBlockSize == 0)
    {
        return lba;
    }
    const uint64_t perPhysical = logical_Per_Physical(device);
    if (perPhysical <= 1)
    {
        return lba;
    }
    // Physical blocks start at the lowest aligned LBA and every perPhysical blocks after it; the
    // blocks before it belong to the first, partial physical block, which starts at LBA 0.
    const uint64_t first = lowest_Aligned_LBA(device);
    // This test also keeps the unsigned lba - first below from wrapping around.
    if (lba < first)
    {
        return 0;
    }
    // Rounds down to the start of the physical block. With 8 per block and first = 7, LBA 20
    // becomes 20 - 13 % 8 = 15, and LBA 15 stays 15.
    return lba - (lba - first) % perPhysical;
}

eReturnValues calculate_Checksum(uint8_t* pBuf, uint32_t blockSize)
{
    // The sum always covers 512 bytes and byte 511 is written, so a caller that names a smaller
    // block has a buffer too small for it.
    if (pBuf == nullptr || blockSize != 512)
    {
        return BAD_PARAMETER;
    }
    drev_printf("%s: blksize %d, pBuf %p\n", "calculate_Checksum", static_cast<int>(blockSize),
                static_cast<void*>(pBuf));
    uint8_t sum = 0;
    // Byte 511 is left out because it receives the result; the sum wraps modulo 256.
    for (size_t offset = 0; offset < 511; ++offset)
    {
        sum = static_cast<uint8_t>(sum + pBuf[offset]);
    }
    // The two's complement makes all 512 bytes add up to 0 modulo 256. A sum of 0x30 stores 0xD0,
    // and a sum of 0 gives 0x100, which the cast cuts to 0.
    pBuf[511] = static_cast<uint8_t>(0x100 - sum);
    drev_printf("%s: counter %d\n", "calculate_Checksum", 511);
    return SUCCESS;
}

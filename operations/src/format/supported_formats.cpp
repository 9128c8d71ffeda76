// The logical block sizes a drive can be formatted to: the Sector Configuration log (2Fh) of ATA
// drives, the Supported Block Lengths And Protection Types page (B4h) or a built-in list of common
// sizes for SCSI drives, the LBA formats of an NVMe namespace. No list writer goes past the room
// the caller gave.
#include "format.h"

#include <vector>

#include "ata_wrappers.h"
#include "format/format_internal.h"
#include "format/format_names.h"
#include "health/health_helpers.h"
#include "logs.h"
#include "scsi_cmds_identify.h"

using namespace format_names;

namespace
{
// Builds the list of block sizes a drive offers and answers questions derived from it.
// get_Supported_Formats picks a reader by drive type, and each reader fills the caller's list from
// the drive's own data or, on SCSI, from built-in sizes if the drive reports none. The list's
// numberOfSectorSizes works both ways: it is the room available on entry and the number of entries
// on return. Callers therefore size the list with get_Number_Of_Supported_Sector_Sizes and set the
// count first, as ata_Map_Sector_Size_To_Descriptor_Check does to find the codes for a sector size
// change.
constexpr uint8_t LOG_SECTOR_CONFIGURATION = 0x2F;
constexpr uint8_t LOG_IDENTIFY_DEVICE_DATA = 0x30;
constexpr uint16_t PAGE_SUPPORTED_CAPABILITIES = 0x03;
constexpr uint32_t LOG_PAGE_BYTES = 512;
// 32 descriptors of 16 bytes fill the 512-byte log page exactly.
constexpr uint32_t ATA_SECTOR_CONFIGURATIONS = 32;
constexpr uint32_t SECTOR_DESCRIPTOR_BYTES = 16;
// Bit 63 of these log fields says whether the rest of the field means anything, so it is tested
// before the other bits.
constexpr uint64_t QWORD_VALID = 1ULL << 63;
constexpr uint64_t SET_SECTOR_CONFIGURATION = 1ULL << 49;
constexpr uint8_t VPD_SUPPORTED_BLOCK_LENGTHS = 0xB4;
constexpr uint8_t VPD_EXTENDED_INQUIRY = 0x86;
constexpr uint32_t VPD_EXTENDED_INQUIRY_BYTES = 96;
constexpr uint32_t STANDARD_INQUIRY_BYTES = 96;
constexpr uint32_t VPD_HEADER_BYTES = 4;
constexpr uint32_t BLOCK_LENGTH_DESCRIPTOR_BYTES = 8;
constexpr uint8_t INQUIRY_PROTECT = 0x01;
constexpr uint8_t SPT_PER_SIZE = 6;
// The lengths of these tables, 6 and 3, are repeated as plain numbers where the list is filled and
// where its size is computed. A change here has to be made there as well.
constexpr uint32_t COMMON_FAST[] = {512, 520, 528, 4096, 4112, 4160};
constexpr uint32_t COMMON_512[] = {512, 520, 528};
constexpr uint32_t COMMON_4096[] = {4096, 4112, 4160};

// Reads eight little-endian bytes from the highest down: 01 00 03 00 00 00 00 80 gives
// 8000000000030001h.
uint64_t qword(const uint8_t* bytes)
{
    uint64_t value = 0;
    for (size_t i = 8; i > 0; --i)
        value = (value << 8) | bytes[i - 1];
    return value;
}

// The entries the caller has room for: the count it set, and never fewer than the one entry the
// record itself holds.
uint32_t room(const supportedFormatList* formats)
{
    // Must be read before a writer resets the count, because the same field then starts counting
    // the entries found.
    return formats->numberOfSectorSizes > 0 ? formats->numberOfSectorSizes : 1;
}

// The fallback for drives whose size cannot be changed: one entry with the present block size. It
// needs no capacity check, as the record itself holds one entry.
void single_Current_Size(tDevice* device, supportedFormatList* formats)
{
    formats->deviceSupportsOtherFormats = false;
    formats->numberOfSectorSizes = 1;
    sectorSize& entry = formats->sectorSizes[0];
    entry = sectorSize();
    entry.valid = true;
    entry.currentFormat = true;
    entry.logicalBlockLength = device->driveInfo.logicalBlockSize;
    entry.additionalInformationType = SECTOR_SIZE_ENTRY_SIZE_ONLY;
}

// A drive without the feature is not an error: it gets the one-entry list and SUCCESS. Otherwise
// the list comes from the first page of the Sector Configuration log.
eReturnValues ata_Get_Supported_Formats(tDevice* device, supportedFormatList* formats)
{
    if (!is_Set_Sector_Configuration_Supported(device))
    {
        formats->protectionInformationSupported = false;
        single_Current_Size(device, formats);
        return SUCCESS;
    }
    health::commandBuffer log(device, LOG_PAGE_BYTES);
    if (!log.ok())
        return MEMORY_FAILURE;
    if (send_ATA_Read_Log_Ext_Cmd(device, LOG_SECTOR_CONFIGURATION, 0, log.get(), LOG_PAGE_BYTES, 0) != SUCCESS)
        return FAILURE;
    formats->deviceSupportsOtherFormats = true;
    formats->protectionInformationSupported = false;
    const uint32_t capacity = room(formats);
    formats->numberOfSectorSizes = 0;
    // Behind a bridge, the drive's own block size can differ from the one the bridge presents. The
    // descriptors speak of the drive, so its own size is used if known.
    const uint32_t current = device->driveInfo.bridgeChildInfo.valid
                                 ? device->driveInfo.bridgeChildInfo.logicalBlockSize
                                 : device->driveInfo.logicalBlockSize;
    for (uint32_t index = 0; index * SECTOR_DESCRIPTOR_BYTES < LOG_PAGE_BYTES && index < capacity; ++index)
    {
        const uint8_t* descriptor = log.get() + index * SECTOR_DESCRIPTOR_BYTES;
        // An entry sits at the index of its descriptor. Unused descriptors do not clear their
        // entry, so the list has to come in zeroed.
        sectorSize& entry = formats->sectorSizes[index];
        // The length is little-endian and counted in 16-bit words: bytes 00 01 00 00 give 256
        // words, or 512 bytes, and 00 08 00 00 give 2048 words, or 4096 bytes.
        const uint32_t words = static_cast<uint32_t>(descriptor[4]) | static_cast<uint32_t>(descriptor[5]) << 8 |
                               static_cast<uint32_t>(descriptor[6]) << 16 | static_cast<uint32_t>(descriptor[7]) << 24;
        const uint16_t check = health::le16(descriptor + 2);
        entry.ataSetSectorFields.descriptorIndex = static_cast<uint8_t>(index);
        // A descriptor needs both a length and a check code.
        // ata_Map_Sector_Size_To_Descriptor_Check relies on this when it takes a zero code to mean
        // that nothing was found.
        if (words != 0 && check != 0)
        {
            entry.valid = true;
            entry.logicalBlockLength = words * 2;
            entry.additionalInformationType = SECTOR_SIZE_ENTRY_ATA;
            entry.ataSetSectorFields.descriptorCheck = check;
            entry.currentFormat = entry.logicalBlockLength == current;
            ++formats->numberOfSectorSizes;
        }
    }
    return SUCCESS;
}

// The protection types of the Extended INQUIRY Data page's SPT field.
void scsi_Protection_Types(tDevice* device, supportedFormatList* formats)
{
    health::commandBuffer page(device, VPD_EXTENDED_INQUIRY_BYTES);
    // The low five bits of the first byte are the peripheral device type; the field is read for
    // type 0, direct access block devices, and skipped for others.
    if (!page.ok() ||
        scsi_Inquiry(device, page.get(), VPD_EXTENDED_INQUIRY_BYTES, VPD_EXTENDED_INQUIRY, true, false) != SUCCESS ||
        (page[0] & 0x1F) != 0)
        return;
    static const uint8_t TYPES[8] = {0x1, 0x3, 0x2, 0x5, 0x4, 0x6, 0x0, 0x7}; // bit n-1: type n
    // The field is three bits wide, so it cannot run past the eight table entries. A byte of 18h
    // gives 3, whose entry 5h means types 1 and 3.
    const uint8_t spt = (page[4] >> 3) & 0x07;
    // This value names no types itself but refers to the per-size list. The flag makes
    // scsi_Block_Lengths try that page even if its size could not be found.
    if (spt == SPT_PER_SIZE)
        formats->protectionReportedPerSectorSize = true;
    // Types are only added here, never taken away, so what is already set in the list survives.
    formats->protectionType1Supported = formats->protectionType1Supported || (TYPES[spt] & 0x1);
    formats->protectionType2Supported = formats->protectionType2Supported || (TYPES[spt] & 0x2);
    formats->protectionType3Supported = formats->protectionType3Supported || (TYPES[spt] & 0x4);
}

// The drive's own list from VPD B4h; false when it could not be read.
bool scsi_Block_Lengths(tDevice* device, supportedFormatList* formats, eReturnValues* result)
{
    uint32_t size = 0;
    if (get_SCSI_VPD_Page_Size(device, VPD_SUPPORTED_BLOCK_LENGTHS, &size) != SUCCESS)
        size = 0;
    // Without a page size there is no reason to ask for the page, unless the drive said that
    // protection is reported per sector size.
    if (!formats->protectionReportedPerSectorSize && size == 0)
        return false;
    // The size is missing or too short for a header, so a 512-byte buffer is used and the page's
    // own length field decides how much of it is read.
    if (size < VPD_HEADER_BYTES)
        size = LOG_PAGE_BYTES;
    health::commandBuffer page(device, size);
    if (!page.ok())
    {
        *result = MEMORY_FAILURE;
        return false;
    }
    if (scsi_Inquiry(device, page.get(), size, VPD_SUPPORTED_BLOCK_LENGTHS, true, false) != SUCCESS)
        return false;
    const uint32_t capacity = room(formats);
    formats->numberOfSectorSizes = 0;
    // The length field does not count the four header bytes. A value of 16 puts the end at 20,
    // which leaves descriptors at 4 and 12.
    const uint32_t end = health::be16(page.get() + 2) + VPD_HEADER_BYTES;
    const uint8_t currentType = device->driveInfo.protectionType;
    // Three limits apply: the length the page claims, the bytes actually requested, and the
    // caller's room. A descriptor cut off by either of the first two is not read.
    for (uint32_t at = VPD_HEADER_BYTES;
         at + BLOCK_LENGTH_DESCRIPTOR_BYTES <= end && at + BLOCK_LENGTH_DESCRIPTOR_BYTES <= size &&
         formats->numberOfSectorSizes < capacity;
         at += BLOCK_LENGTH_DESCRIPTOR_BYTES)
    {
        const uint8_t* descriptor = page.get() + at;
        sectorSize& entry = formats->sectorSizes[formats->numberOfSectorSizes];
        entry = sectorSize();
        entry.valid = true;
        entry.logicalBlockLength = health::be32(descriptor);
        entry.additionalInformationType = SECTOR_SIZE_ENTRY_SCSI;
        scsiSectorSizeFields& bits = entry.scsiSectorBits;
        bits.piSupportBitsValid = true;
        bits.pIISup = (descriptor[4] & 0x40) != 0;
        bits.noPIChk = (descriptor[4] & 0x08) != 0;
        bits.grdChk = (descriptor[4] & 0x04) != 0;
        bits.appChk = (descriptor[4] & 0x02) != 0;
        bits.refChk = (descriptor[4] & 0x01) != 0;
        bits.t0ps = (descriptor[5] & 0x01) != 0;
        bits.t1ps = (descriptor[5] & 0x02) != 0;
        bits.t2ps = (descriptor[5] & 0x04) != 0;
        bits.t3ps = (descriptor[5] & 0x08) != 0;
        formats->protectionType1Supported = formats->protectionType1Supported || bits.t1ps;
        formats->protectionType2Supported = formats->protectionType2Supported || bits.t2ps;
        formats->protectionType3Supported = formats->protectionType3Supported || bits.t3ps;
        const bool typeSupported[4] = {bits.t0ps, bits.t1ps, bits.t2ps, bits.t3ps};
        // The size alone is not enough, as the protection type in use must be offered with it. A
        // drive at 520 bytes with type 2 matches only a 520 entry that has t2ps set. The range
        // test must stay before the array access.
        entry.currentFormat = entry.logicalBlockLength == device->driveInfo.logicalBlockSize && currentType <= 3 &&
                              typeSupported[currentType];
        ++formats->numberOfSectorSizes;
    }
    // The types found earlier through the Extended INQUIRY page count here as well.
    if (formats->protectionType1Supported || formats->protectionType2Supported || formats->protectionType3Supported)
        formats->protectionInformationSupported = true;
    return true;
}

// Protection is read before the block lengths, because it decides whether their page is tried at
// all. The FORMAT UNIT check comes last and can replace the list already read with the present
// size alone.
eReturnValues scsi_Get_Supported_Formats(tDevice* device, supportedFormatList* formats)
{
    eReturnValues result = NOT_SUPPORTED;
    health::commandBuffer inquiry(device, STANDARD_INQUIRY_BYTES);
    if (!inquiry.ok())
        return MEMORY_FAILURE;
    if (scsi_Inquiry(device, inquiry.get(), STANDARD_INQUIRY_BYTES, 0, false, false) == SUCCESS)
    {
        result = SUCCESS;
        if (inquiry[5] & INQUIRY_PROTECT)
        {
            formats->protectionInformationSupported = true;
            scsi_Protection_Types(device, formats);
        }
    }
    const bool listRead = scsi_Block_Lengths(device, formats, &result);
    // A failed allocation is the one failure of the list that stops here; an unreadable page leads
    // to the built-in sizes further down.
    if (result == MEMORY_FAILURE)
        return result;
    if (listRead)
        result = SUCCESS;
    bool fast = false;
    const bool formatUnit = is_Format_Unit_Supported(device, &fast);
    formats->scsiFastFormatSupported = fast;
    if (!formatUnit)
    {
        single_Current_Size(device, formats);
        return result;
    }
    if (!listRead)
    {
        formats->scsiInformationNotReported = true;
        result = SUCCESS;
        // With fast format, both size families are offered. Without it, the list stays in the
        // drive's present family: a 4160-byte drive gets 4096, 4112 and 4160.
        const uint32_t* sizes = fast                                        ? COMMON_FAST
                                : device->driveInfo.logicalBlockSize > 4095 ? COMMON_4096
                                                                            : COMMON_512;
        const uint32_t count = fast ? 6 : 3;
        // The caller's count is still intact here, since scsi_Block_Lengths resets it only after
        // the page was read, and then returns true.
        const uint32_t capacity = room(formats);
        formats->numberOfSectorSizes = 0;
        for (uint32_t i = 0; i < count && i < capacity; ++i)
        {
            sectorSize& entry = formats->sectorSizes[i];
            entry = sectorSize();
            entry.valid = true;
            entry.logicalBlockLength = sizes[i];
            entry.additionalInformationType = SECTOR_SIZE_ENTRY_SCSI;
            entry.currentFormat = sizes[i] == device->driveInfo.logicalBlockSize;
            ++formats->numberOfSectorSizes;
        }
    }
    return result;
}

// Works from the namespace data already in the device record and sends no command, so the list is
// as recent as the last Identify.
eReturnValues nvme_Get_Supported_Formats(tDevice* device, supportedFormatList* formats)
{
    const uint8_t* ns = device->driveInfo.identifyData.nvmeNamespaceIdentify;
    const uint8_t dpc = ns[NVME_NS_DPC];
    // The low three bits stand for protection types 1 to 3, the next two for the place of the
    // protection bytes. A value of 09h means type 1, held in the first eight metadata bytes. With
    // zero, the protection fields stay as the caller set them.
    if (dpc != 0)
    {
        formats->protectionType1Supported = (dpc & 0x01) != 0;
        formats->protectionType2Supported = (dpc & 0x02) != 0;
        formats->protectionType3Supported = (dpc & 0x04) != 0;
        formats->protectionInformationSupported = (dpc & 0x07) != 0;
        formats->nvmePILocationValid = true;
        formats->piFirstEightMetadataBytes = (dpc & 0x08) != 0;
        formats->piLastEightMetadataBytes = (dpc & 0x10) != 0;
    }
    formats->nvmeMetadataCapabilitiesValid = true;
    formats->metadataSeparateBuffer = (ns[NVME_NS_MC] & 0x02) != 0;
    formats->metadataExtendedLBA = (ns[NVME_NS_MC] & 0x01) != 0;
    formats->deviceSupportsOtherFormats = true;
    const uint32_t capacity = room(formats);
    formats->numberOfSectorSizes = 0;
    const uint32_t last = ns[NVME_NS_NLBAF];
    for (uint32_t number = 0; number <= last && number < NVME_MAX_LBA_FORMATS && number < capacity; ++number)
    {
        const uint8_t* format = ns + NVME_NS_LBAF + NVME_LBAF_BYTES * number;
        const uint8_t lbads = format[NVME_LBAF_LBADS];
        // A zero exponent marks a format that is not available. Other entries keep their place,
        // because an entry's index is also its format number.
        if (lbads == 0 || lbads >= NVME_LBADS_LIMIT)
            continue;
        sectorSize& entry = formats->sectorSizes[number];
        entry.valid = true;
        entry.logicalBlockLength = UINT32_C(1) << lbads;
        entry.additionalInformationType = SECTOR_SIZE_ENTRY_NVME;
        entry.nvmeSectorBits.relativePerformance = format[NVME_LBAF_RP] & 0x03;
        entry.nvmeSectorBits.metadataSize = health::le16(format + NVME_LBAF_MS);
        ++formats->numberOfSectorSizes;
    }
    const uint32_t current = ns[NVME_NS_FLBAS] & NVME_FLBAS_INDEX;
    if (current < capacity && current <= last)
        formats->sectorSizes[current].currentFormat = true;
    return SUCCESS;
}
} // namespace

// Gives the number of entries to allocate, an upper bound for ATA rather than the number of sizes
// in use. It can be 0, although a list writer may still fill the one entry that the record holds.
uint32_t get_Number_Of_Supported_Sector_Sizes(tDevice* device)
{
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ATA_SECTOR_CONFIGURATIONS;
    case SCSI_DRIVE:
    {
        uint32_t size = 0;
        // The size includes the four-byte header: 52 bytes leave 48, or six descriptors of eight.
        // A bare header falls through to the built-in list.
        if (get_SCSI_VPD_Page_Size(device, VPD_SUPPORTED_BLOCK_LENGTHS, &size) == SUCCESS && size > VPD_HEADER_BYTES)
            return (size - VPD_HEADER_BYTES) / BLOCK_LENGTH_DESCRIPTOR_BYTES;
        bool fast = false;
        if (!is_Format_Unit_Supported(device, &fast))
            return 0;
        return fast ? 6 : 3;
    }
    case NVME_DRIVE:
        // NLBAF is zero-based, so a namespace with one format stores 0.
        return device->driveInfo.identifyData.nvmeNamespaceIdentify[NVME_NS_NLBAF] + 1u;
    default:
        return 0;
    }
}

// ATA drives are asked through their Identify Device Data log, and a failed read counts as no.
// SCSI drives qualify only with fast format. NVMe drives get false here, as their block size is
// changed through run_NVMe_Format.
bool is_Set_Sector_Configuration_Supported(tDevice* device)
{
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        health::commandBuffer page(device, LOG_PAGE_BYTES);
        if (!page.ok() || send_ATA_Read_Log_Ext_Cmd(device, LOG_IDENTIFY_DEVICE_DATA, PAGE_SUPPORTED_CAPABILITIES,
                                                    page.get(), LOG_PAGE_BYTES, 0) != SUCCESS)
            return false;
        const uint64_t header = qword(page.get());
        // The page must identify itself before its bits are trusted. A header of 8000000000030001h
        // passes: bit 63 is set, the page number is 3 and the revision in the low 16 bits is not
        // zero.
        if (!(header & QWORD_VALID) || ((header >> 16) & 0xFF) != PAGE_SUPPORTED_CAPABILITIES || (header & 0xFFFF) == 0)
            return false;
        const uint64_t capabilities = qword(page.get() + 8);
        return (capabilities & QWORD_VALID) && (capabilities & SET_SECTOR_CONFIGURATION);
    }
    if (device->driveInfo.driveType == SCSI_DRIVE)
    {
        bool fast = false;
        return is_Format_Unit_Supported(device, &fast) && fast;
    }
    return false;
}

eReturnValues get_Supported_Formats(tDevice* device, supportedFormatList* formats)
{
    if (formats == nullptr)
        return BAD_PARAMETER;
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Get_Supported_Formats(device, formats);
    case SCSI_DRIVE:
        return scsi_Get_Supported_Formats(device, formats);
    case NVME_DRIVE:
        return nvme_Get_Supported_Formats(device, formats);
    default:
        return NOT_SUPPORTED;
    }
}

// Works in both directions: 512 to 4096 and 4096 to 512 are both true, while 4096 and 520 leave a
// remainder of 456 and give false. Equal sizes count as a multiple.
bool is_Requested_Sector_Size_Multiple(tDevice* device, uint32_t requestedSize)
{
    const uint32_t current = device->driveInfo.logicalBlockSize;
    const uint32_t larger = current > requestedSize ? current : requestedSize;
    const uint32_t smaller = current > requestedSize ? requestedSize : current;
    if (larger == 0)
        return false;
    // The zero test must come first, as a remainder by zero is undefined.
    return smaller != 0 && larger % smaller == 0;
}

// Finds the check code and index that the sector size command needs. The index is written only on
// a match, so callers should give it a start value and use it only after SUCCESS.
eReturnValues ata_Map_Sector_Size_To_Descriptor_Check(tDevice* device, uint32_t logicalBlockLength,
                                                      uint16_t* descriptorCheckCode, uint8_t* descriptorIndex)
{
    if (descriptorCheckCode == nullptr || descriptorIndex == nullptr)
        return BAD_PARAMETER;
    *descriptorCheckCode = 0;
    // Other drive types have no such codes, so they get SUCCESS with a code of 0 and an untouched
    // index.
    if (device->driveInfo.driveType != ATA_DRIVE)
        return SUCCESS;
    const uint32_t count = get_Number_Of_Supported_Sector_Sizes(device);
    // The record is followed by its further entries in one block, so the memory is sized for all
    // of them. The zero fill matters, as the ATA reader leaves entries of unused descriptors
    // alone.
    std::vector<uint8_t> memory(supported_Format_List_Bytes(count), 0);
    supportedFormatList* formats = reinterpret_cast<supportedFormatList*>(memory.data());
    // Tells the reader how much room there is; left at zero, the list would be cut to one entry.
    formats->numberOfSectorSizes = count;
    const eReturnValues filled = get_Supported_Formats(device, formats);
    if (filled != SUCCESS)
        return filled;
    for (uint32_t i = 0; i < formats->numberOfSectorSizes && i < count && formats->sectorSizes[i].valid; ++i)
    {
        if (formats->sectorSizes[i].logicalBlockLength == logicalBlockLength)
        {
            *descriptorCheckCode = formats->sectorSizes[i].ataSetSectorFields.descriptorCheck;
            *descriptorIndex = formats->sectorSizes[i].ataSetSectorFields.descriptorIndex;
            break;
        }
    }
    return *descriptorCheckCode == 0 ? NOT_SUPPORTED : SUCCESS;
}

// Identification of an ATA or ATAPI drive from its IDENTIFY data: which drive it is, how big,
// and the capability flags that decide how every later ATA command is built and sent.
#include <cstdio>
#include <cstring>

#include "ata_helper.h"
#include "ata_identify.h"
#include "identify/drive_identity_fields.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"

namespace
{
// Marks the maker's SSD firmware behind a bridge whose model names the SSD line.
constexpr const char* MAKER_SSD_CHILD_MODEL = "Vornake SSD";
constexpr const char* MAKER_SSD_FIRMWARE_MARKER = "VSF1";

class IdentifyWords
{
  public:
    explicit IdentifyWords(const uint8_t* data) : data_(data) {}
    uint16_t operator[](size_t word) const
    {
        return static_cast<uint16_t>(data_[2 * word] | (data_[2 * word + 1] << 8));
    }
    bool valid(size_t word) const { return is_ATA_Identify_Word_Valid((*this)[word]); }
    bool valid01(size_t word) const { return is_ATA_Identify_Word_Valid_With_Bits_14_And_15((*this)[word]); }
    // Four words as one value, the first the least significant.
    uint64_t qword(size_t firstWord) const
    {
        return (static_cast<uint64_t>((*this)[firstWord + 3]) << 48) |
               (static_cast<uint64_t>((*this)[firstWord + 2]) << 32) |
               (static_cast<uint64_t>((*this)[firstWord + 1]) << 16) | (*this)[firstWord];
    }

  private:
    const uint8_t* data_;
};

bool identify_Counts(eReturnValues result, const uint8_t* data)
{
    return result == SUCCESS && is_Buffer_Non_Zero(data, ATA_IDENTIFY_SIZE);
}

// IDENTIFY DEVICE, else (unless the translator does not know ATA commands at all) IDENTIFY
// PACKET DEVICE, straight into the record's identify area.
bool identify_Drive(tDevice* device)
{
    uint8_t* data = device->driveInfo.identifyData.ataIdentify;
    if (identify_Counts(ata_Identify(device, data, ATA_IDENTIFY_SIZE), data))
    {
        return true;
    }
    if (is_SAT_Invalid_Operation_Code(device))
    {
        return false;
    }
    return identify_Counts(ata_Identify_Packet_Device(device, data, ATA_IDENTIFY_SIZE), data);
}

void clear_DMA_Capabilities(tAtaCapabilityFlags& caps)
{
    caps.dmaMode = ATA_DMA_MODE_NO_DMA;
    caps.dmaSupported = false;
    caps.logDmaSupported = false;
    caps.readBufferDmaSupported = false;
    caps.writeBufferDmaSupported = false;
    caps.downloadMicrocodeDmaSupported = false;
    caps.readLogDmaEquivalent = false;
    caps.dcoDmaSupported = false;
    caps.setMaxDmaSupported = false;
}

void mark_SATA(tAtaCapabilityFlags& caps)
{
    caps.parallelAta = false;
    caps.noLegacyDeviceHeadBits = true;
}

// Word 106. Sizes the data cannot describe (no logical size, or one beyond 32 bits) keep the
// 512-byte default instead of leaving a zero size for later divisions.
void apply_Sector_Sizes(const IdentifyWords& id, const driveIdentityFields& values)
{
    const uint16_t word106 = id[106];
    if (!id.valid01(106))
    {
        return;
    }
    uint64_t logical = 512;
    if ((word106 & 0x1000) != 0)
    {
        const uint64_t words = (static_cast<uint64_t>(id[118]) << 16) | id[117];
        if (words != 0 && words * 2 <= UINT32_MAX)
        {
            logical = words * 2;
        }
    }
    uint64_t physical = logical;
    if ((word106 & 0x2000) != 0)
    {
        const uint64_t scaled = logical << (word106 & 0x000F);
        if (scaled <= UINT32_MAX)
        {
            physical = scaled;
        }
    }
    *values.logicalBlockSize = static_cast<uint32_t>(logical);
    *values.physicalBlockSize = static_cast<uint32_t>(physical);
}

// The words of the identify data in the order they are evaluated; returns nothing, fills the
// capability flags and the drive values.
void apply_Identify_Words(tDevice* device, const driveIdentityFields& values)
{
    tDriveInfo& info = device->driveInfo;
    tAtaCapabilityFlags& caps = info.ataCapabilityFlags;
    const IdentifyWords id(info.identifyData.ataIdentify);

    uint64_t cylinders = 0;
    uint64_t heads = 0;
    uint64_t sectorsPerTrack = 0;
    if (id.valid(1) && id.valid(3) && id.valid(6))
    {
        cylinders = id[1];
        heads = id[3] & 0xFF;
        sectorsPerTrack = id[6] & 0xFF;
    }

    fill_ATA_Strings_From_Identify_Data(info.identifyData.ataIdentify, values.modelNumber, values.serialNumber,
                                        values.firmwareRevision);

    if (id.valid(47) && (id[47] & 0x00FF) != 0)
    {
        caps.multipleModeSupported = true;
    }
    caps.parallelAta = true;
    caps.noLegacyDeviceHeadBits = false;
    *values.logicalBlockSize = 512;
    *values.physicalBlockSize = 512;
    caps.dmaMode = ATA_DMA_MODE_NO_DMA;

    bool lbaSupported = false;
    if (id.valid(49))
    {
        lbaSupported = (id[49] & 0x0200) != 0;
        if ((id[49] & 0x0100) != 0)
        {
            caps.dmaSupported = true;
        }
    }
    bool word88Valid = false;
    bool words64To70Valid = false;
    if (id.valid(53))
    {
        word88Valid = (id[53] & 0x0004) != 0;
        words64To70Valid = (id[53] & 0x0002) != 0;
        const bool currentGeometryValid =
            (id[53] & 0x0001) != 0 || (id.valid(54) && id.valid(55) && id.valid(56) && id.valid(57) && id.valid(58));
        if (currentGeometryValid && id[54] != 0 && (id[55] & 0xFF) != 0 && (id[56] & 0xFF) != 0)
        {
            cylinders = id[54];
            heads = id[55] & 0xFF;
            sectorsPerTrack = id[56] & 0xFF;
        }
    }
    if (id.valid(59))
    {
        caps.multipleSectorCount = static_cast<uint8_t>(id[59] & 0xFF);
    }
    else
    {
        caps.multipleModeSupported = false;
    }

    uint64_t capacity = 0;
    if (lbaSupported || id.valid(60) || id.valid(61))
    {
        lbaSupported = true;
        capacity = (static_cast<uint64_t>(id[61]) << 16) | id[60];
    }
    else
    {
        caps.chsOnly = true;
        capacity = cylinders * heads * sectorsPerTrack;
    }

    if (id.valid(62) && (id[62] & 0x0700) != 0)
    {
        // single-word DMA selected: too old to trust with DMA
        caps.dmaMode = ATA_DMA_MODE_NO_DMA;
        caps.dmaSupported = false;
    }
    if (id.valid(63) && (id[63] & 0x0700) != 0)
    {
        caps.dmaMode = ATA_DMA_MODE_MWDMA;
    }
    bool extendedSectorCount = false;
    if (words64To70Valid && id.valid(69))
    {
        const uint16_t word69 = id[69];
        caps.dcoDmaSupported |= (word69 & 0x1000) != 0;
        caps.readBufferDmaSupported |= (word69 & 0x0800) != 0;
        caps.writeBufferDmaSupported |= (word69 & 0x0400) != 0;
        caps.setMaxDmaSupported |= (word69 & 0x0200) != 0;
        caps.downloadMicrocodeDmaSupported |= (word69 & 0x0100) != 0;
        extendedSectorCount = (word69 & 0x0008) != 0;
        if (info.zonedType != ZONED_TYPE_HOST_MANAGED)
        {
            info.zonedType = static_cast<eZoneModel>(word69 & 0x0003);
        }
    }
    if (is_ATA_Identify_Word_Valid_SATA(id[76]))
    {
        mark_SATA(caps);
        caps.ncqSupported |= (id[76] & 0x0100) != 0;
        caps.readLogDmaEquivalent |= (id[76] & 0x8000) != 0;
    }
    bool words119To120Valid = false;
    if (id.valid01(83) && id.valid(86))
    {
        words119To120Valid = (id[86] & 0x8000) != 0;
        caps.lba48Supported |= (id[83] & 0x0400) != 0;
        caps.dmaQueuedSupported |= (id[83] & 0x0002) != 0 || (id[86] & 0x0002) != 0;
    }
    const auto feature_Supported = [&id](uint16_t bit) {
        return (id.valid01(84) && (id[84] & bit) != 0) || (id.valid01(87) && (id[87] & bit) != 0);
    };
    if (feature_Supported(0x0020))
    {
        caps.gplSupported = true;
    }
    // words 108-111 carry the NAA nibble first
    *values.wwn = feature_Supported(0x0100)
                      ? (static_cast<uint64_t>(id[108]) << 48) | (static_cast<uint64_t>(id[109]) << 32) |
                            (static_cast<uint64_t>(id[110]) << 16) | id[111]
                      : 0;
    if (word88Valid && id.valid(88) && (id[88] & 0x007F) != 0)
    {
        caps.dmaMode = ATA_DMA_MODE_UDMA;
    }
    if (id.valid01(93) && (id[93] & 0x1F00) != 0 && (id[93] & 0x0100) != 0)
    {
        caps.isDevice1 = true;
    }
    if (lbaSupported && capacity > 0x0FFFFFFE &&
        (id.valid(100) || id.valid(101) || id.valid(102) || id.valid(103)))
    {
        capacity = id.qword(100);
    }
    apply_Sector_Sizes(id, values);
    if (words119To120Valid && id.valid01(119) && id.valid01(120))
    {
        const uint16_t either = static_cast<uint16_t>(id[119] | id[120]);
        caps.senseDataReportingEnabled |= (id[120] & 0x0040) != 0;
        caps.logDmaSupported |= (either & 0x0008) != 0;
        caps.writeUncorrectableSupported |= (either & 0x0004) != 0;
    }
    if (id.valid01(209))
    {
        *values.blockAlignment = static_cast<uint16_t>(id[209] & ~0x4000);
    }
    if (id.valid(217) && id[217] == 0x0001)
    {
        info.mediaType = MEDIA_SSD;
    }
    if (id.valid(222) && ((id[222] >> 12) == 0x1 || (id[222] >> 12) == 0xE))
    {
        mark_SATA(caps);
    }
    if (extendedSectorCount)
    {
        capacity = id.qword(230);
    }
    // The capacity counts sectors, CHS-only drives included; the last LBA is one below it.
    *values.maxLba = capacity == 0 ? 0 : capacity - 1;
}

void warn_Possible_Usb_Nvme_Bridge(const tDevice* device)
{
    if (device->verbosity >= VERBOSITY_DEFAULT)
    {
        drev_printf("WARNING: possible RTL 9210 detected and missed with all other checks.\n");
        drev_printf("         this may cause adverse behavior and require --forceSCSI\n");
    }
}

// Everything after a counted IDENTIFY: device record fields from the data.
void apply_Identification(tDevice* device)
{
    tDriveInfo& info = device->driveInfo;
    tAtaCapabilityFlags& caps = info.ataCapabilityFlags;
    tAtaHacks& hacks = info.passthroughHacks.ataHacks;

    if (info.interfaceType == IDE_INTERFACE && info.scsiVersion == 0)
    {
        info.scsiVersion = 7;
    }
    if ((info.lastAtaRegisters.device & 0x10) != 0)
    {
        caps.isDevice1 = true;
    }
    const IdentifyWords id(info.identifyData.ataIdentify);
    if ((id[0] & 0x8000) != 0)
    {
        info.driveType = ATAPI_DRIVE;
        info.mediaType = MEDIA_OPTICAL;
    }
    else
    {
        info.driveType = ATA_DRIVE;
    }
    const bool ownFields = info.interfaceType == IDE_INTERFACE || info.interfaceType == RAID_INTERFACE;
    if (ownFields)
    {
        if (info.t10VendorId[0] == '\0')
        {
            snprintf(info.t10VendorId, sizeof(info.t10VendorId), "ATA");
        }
    }
    else
    {
        info.bridgeChildInfo.valid = true;
    }
    info.lunCount = 1;
    const driveIdentityFields values = drive_Identity_Fields(info, ownFields);
    apply_Identify_Words(device, values);

    if (info.mediaType != MEDIA_SSD && strstr(info.bridgeChildInfo.modelNumber, MAKER_SSD_CHILD_MODEL) != nullptr &&
        strstr(info.bridgeChildInfo.firmwareRevision, MAKER_SSD_FIRMWARE_MARKER) != nullptr)
    {
        info.mediaType = MEDIA_SSD;
    }
    if (caps.dmaMode == ATA_DMA_MODE_NO_DMA && caps.dmaSupported && caps.parallelAta)
    {
        // DMA claimed without any DMA mode on a parallel bus: do not trust it
        caps.dmaSupported = false;
        hacks.noDma = true;
    }
    if (hacks.noDma)
    {
        clear_DMA_Capabilities(caps);
    }
    if (!caps.dmaSupported && caps.dmaMode == ATA_DMA_MODE_NO_DMA && *values.maxLba == 0 &&
        info.driveType != ATAPI_DRIVE)
    {
        // Some USB-to-NVMe bridges answer IDENTIFY with strings and nothing else.
        if (hacks.possibleUsbNvme)
        {
            info.driveType = SCSI_DRIVE;
        }
        else
        {
            warn_Possible_Usb_Nvme_Bridge(device);
        }
    }
    if (info.interfaceType == SCSI_INTERFACE)
    {
        const tBridgeChildInfo& child = info.bridgeChildInfo;
        memcpy(info.modelNumber, child.modelNumber, sizeof(info.modelNumber));
        memcpy(info.serialNumber, child.serialNumber, sizeof(info.serialNumber));
        memcpy(info.firmwareRevision, child.firmwareRevision, sizeof(info.firmwareRevision));
        info.wwn = child.wwn;
    }
}

// The scan flags' overrides of the DMA choice.
void apply_Scan_Flag_DMA_Overrides(tDevice* device)
{
    tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
    const tAtaHacks& hacks = device->driveInfo.passthroughHacks.ataHacks;
    if (!hacks.noDma && hacks.forceDmaProtocol)
    {
        caps.dmaMode = ATA_DMA_MODE_DMA;
    }
    if ((device->deviceScanFlags & DEVICE_SCAN_FORCE_ATA_PIO) != 0)
    {
        clear_DMA_Capabilities(caps);
    }
    if ((device->deviceScanFlags & DEVICE_SCAN_FORCE_ATA_DMA) != 0)
    {
        caps.dmaMode = ATA_DMA_MODE_DMA;
    }
    if ((device->deviceScanFlags & DEVICE_SCAN_FORCE_ATA_UDMA) != 0)
    {
        caps.dmaMode = ATA_DMA_MODE_UDMA;
    }
}
} // namespace

eReturnValues fill_In_ATA_Drive_Info(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDriveInfo& info = device->driveInfo;
    tPassthroughHacks& hacks = info.passthroughHacks;
    if ((info.driveType == ATAPI_DRIVE || info.driveType == TAPE_DRIVE || info.mediaType == MEDIA_OPTICAL ||
         info.mediaType == MEDIA_TAPE) &&
        !hacks.hacksSetByAdapterIds && !hacks.hacksSetByOsDiscovery)
    {
        // translators tend to mishandle the 12-byte CDB for packet devices
        hacks.ataHacks.noA1 = true;
    }

    bool identified = identify_Drive(device);
    if (!identified && !hacks.ataHacks.noA1 && hacks.passthroughType == ATA_PASSTHROUGH_SAT)
    {
        // Some translators only take the 16-byte CDB; retry with it after clearing any
        // pending unit attention.
        if (info.interfaceType != IDE_INTERFACE)
        {
            scsi_Test_Unit_Ready(device, nullptr);
        }
        memset(info.identifyData.ataIdentify, 0, ATA_IDENTIFY_SIZE);
        hacks.ataHacks.noA1 = true;
        identified = identify_Drive(device);
    }

    const eReturnValues result = identified ? SUCCESS : FAILURE;
    if (identified)
    {
        apply_Identification(device);
    }

    const uint64_t depth = device->deviceScanFlags & DEVICE_SCAN_DEPTH_MASK;
    if (depth == DEVICE_SCAN_DEPTH_REDUCED || depth == DEVICE_SCAN_DEPTH_MINIMAL)
    {
        return result;
    }
    apply_Scan_Flag_DMA_Overrides(device);
    if (identified && info.ataCapabilityFlags.gplSupported)
    {
        fill_ATA_Log_Flags(device);
    }
    return result;
}

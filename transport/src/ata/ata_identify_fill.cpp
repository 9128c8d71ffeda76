// Identification of an ATA or ATAPI drive from its IDENTIFY data: which drive it is, how big,
// and the capability flags that decide how every later ATA command is built and sent.
#include <cstdio>
#include <cstring>

#include "ata_helper.h"
#include "ata_identify.h"
#include "ata_names.h"
#include "identify/drive_identity_fields.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"

namespace
{
// Marks the maker's SSD firmware behind a bridge whose model names the SSD line.
constexpr const char* MAKER_SSD_CHILD_MODEL = "Vornake SSD";
constexpr const char* MAKER_SSD_FIRMWARE_MARKER = "VSF1";

// Read-only view of the identify data by word number. It keeps just the pointer, so the buffer
// must outlive it, and a later change to the buffer shows through.
class IdentifyWords
{
  public:
    explicit IdentifyWords(const uint8_t* data) : data_(data) {}
    uint16_t operator[](size_t word) const { return ata_Id_Word(data_, word); }
    const uint8_t* data() const { return data_; }
    bool valid(size_t word) const { return is_ATA_Identify_Word_Valid((*this)[word]); }
    bool valid01(size_t word) const { return is_ATA_Identify_Word_Valid_With_Bits_14_And_15((*this)[word]); }
    // Four words as one value, the first the least significant.
    uint64_t qword(size_t firstWord) const
    {
        // Words 0x5678, 0x1234, 0 and 0 in that order give 0x12345678. The casts come before the
        // shifts because a 16-bit word only promotes to int, which is too narrow for a shift by 32
        // or 48.
        return (static_cast<uint64_t>((*this)[firstWord + 3]) << 48) |
               (static_cast<uint64_t>((*this)[firstWord + 2]) << 32) |
               (static_cast<uint64_t>((*this)[firstWord + 1]) << 16) | (*this)[firstWord];
    }

  private:
    const uint8_t* data_;
};

// An all-zero buffer is refused even when the command reports SUCCESS, since it identifies
// nothing. WARN_INVALID_CHECKSUM does not count either, so identify_Drive then moves on to its
// second command.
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

// The mode and the per-command flags go together, so that no DMA variant is still offered once the
// mode is none. The queuing flags ncqSupported and dmaQueuedSupported are left alone.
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

// Called for the SATA capabilities word and for the transport version word, as either may be the
// one that reveals the drive. The second flag makes standard_Device_Head leave 0xA0 out of later
// commands.
void mark_SATA(tAtaCapabilityFlags& caps)
{
    caps.parallelAta = false;
    caps.noLegacyDeviceHeadBits = true;
}

// Word 106. Sizes the data cannot describe (no logical size, or one beyond 32 bits) keep the
// 512-byte default instead of leaving a zero size for later divisions.
void apply_Sector_Sizes(const IdentifyWords& id, const driveIdentityFields& values)
{
    *values.logicalBlockSize = ata_Id_Logical_Sector_Size(id.data());
    *values.physicalBlockSize = ata_Id_Physical_Sector_Size(id.data());
}

// The words of the identify data in the order they are evaluated; returns nothing, fills the
// capability flags and the drive values.
void apply_Identify_Words(tDevice* device, const driveIdentityFields& values)
{
    tDriveInfo& info = device->driveInfo;
    tAtaCapabilityFlags& caps = info.ataCapabilityFlags;
    const IdentifyWords id(info.identifyData.ataIdentify);

    // The geometry starts from the default words and may be replaced below by the current one. It
    // matters only for a drive without LBA; if neither set is usable, the zeros lead to a capacity
    // of 0.
    uint64_t cylinders = 0;
    uint64_t heads = 0;
    uint64_t sectorsPerTrack = 0;
    if (id.valid(ATA_ID_CYLINDERS) && id.valid(ATA_ID_HEADS) && id.valid(ATA_ID_SECTORS_PER_TRACK))
    {
        cylinders = id[ATA_ID_CYLINDERS];
        heads = id[ATA_ID_HEADS] & 0xFF;
        sectorsPerTrack = id[ATA_ID_SECTORS_PER_TRACK] & 0xFF;
    }

    fill_ATA_Strings_From_Identify_Data(info.identifyData.ataIdentify, values.modelNumber, values.serialNumber,
                                        values.firmwareRevision);

    // The low byte is the largest block the drive takes for the multiple commands, and zero means
    // it has none. An unusable multiple-setting word further down withdraws this flag again.
    if (id.valid(ATA_ID_MAX_MULTIPLE) && (id[ATA_ID_MAX_MULTIPLE] & 0x00FF) != 0)
    {
        caps.multipleModeSupported = true;
    }
    // Parallel ATA is the starting assumption and mark_SATA can only switch it off, so these
    // defaults have to be set before the SATA words are looked at.
    caps.parallelAta = true;
    caps.noLegacyDeviceHeadBits = false;
    *values.logicalBlockSize = 512;
    *values.physicalBlockSize = 512;
    caps.dmaMode = ATA_DMA_MODE_NO_DMA;

    bool lbaSupported = false;
    // Bit 9 of this word announces LBA addressing. A drive that leaves it clear is still taken as
    // LBA below if one of its 28-bit capacity words is valid.
    if (id.valid(ATA_ID_CAPABILITIES))
    {
        lbaSupported = (id[ATA_ID_CAPABILITIES] & 0x0200) != 0;
        if (ata_Id_Is_DMA_Supported(id.data()))
        {
            caps.dmaSupported = true;
        }
    }
    bool word88Valid = false;
    bool words64To70Valid = false;
    // Bit 0 vouches for the current geometry, bit 1 for words 64 to 70 and bit 2 for word 88. If
    // this word itself is unusable both flags stay false, which later shuts out the word 69
    // features and the UDMA mode.
    if (id.valid(ATA_ID_FIELD_VALIDITY))
    {
        word88Valid = (id[ATA_ID_FIELD_VALIDITY] & 0x0004) != 0;
        words64To70Valid = (id[ATA_ID_FIELD_VALIDITY] & 0x0002) != 0;
        // With bit 0 clear, the current geometry is still accepted if each of its words, both
        // capacity words included, passes the validity check.
        const bool currentGeometryValid = (id[ATA_ID_FIELD_VALIDITY] & 0x0001) != 0 ||
                                          (id.valid(ATA_ID_CURRENT_CYLINDERS) && id.valid(ATA_ID_CURRENT_HEADS) &&
                                           id.valid(ATA_ID_CURRENT_SECTORS_PER_TRACK) &&
                                           id.valid(ATA_ID_CURRENT_CAPACITY) && id.valid(ATA_ID_CURRENT_CAPACITY + 1));
        // One zero factor would make the whole product zero, so the current geometry replaces the
        // default only as a complete, non-zero set.
        if (currentGeometryValid && id[ATA_ID_CURRENT_CYLINDERS] != 0 && (id[ATA_ID_CURRENT_HEADS] & 0xFF) != 0 &&
            (id[ATA_ID_CURRENT_SECTORS_PER_TRACK] & 0xFF) != 0)
        {
            cylinders = id[ATA_ID_CURRENT_CYLINDERS];
            heads = id[ATA_ID_CURRENT_HEADS] & 0xFF;
            sectorsPerTrack = id[ATA_ID_CURRENT_SECTORS_PER_TRACK] & 0xFF;
        }
    }
    if (id.valid(ATA_ID_MULTIPLE_SETTING))
    {
        caps.multipleSectorCount = static_cast<uint8_t>(id[ATA_ID_MULTIPLE_SETTING] & 0xFF);
    }
    else
    {
        caps.multipleModeSupported = false;
    }

    uint64_t capacity = 0;
    // The second capacity word is the high half: 0x0FFF there and 0xFFFF in the first give
    // 0x0FFFFFFF, or 268435455 sectors.
    if (lbaSupported || id.valid(ATA_ID_LBA28_CAPACITY) || id.valid(ATA_ID_LBA28_CAPACITY + 1))
    {
        lbaSupported = true;
        capacity = (static_cast<uint64_t>(id[ATA_ID_LBA28_CAPACITY + 1]) << 16) | id[ATA_ID_LBA28_CAPACITY];
    }
    else
    {
        // 16383 cylinders, 16 heads and 63 sectors per track give 16514064 sectors, so the last
        // LBA stored at the end is 16514063.
        caps.chsOnly = true;
        capacity = cylinders * heads * sectorsPerTrack;
    }

    if (id.valid(ATA_ID_SINGLE_WORD_DMA) && (id[ATA_ID_SINGLE_WORD_DMA] & 0x0700) != 0)
    {
        // single-word DMA selected: too old to trust with DMA
        caps.dmaMode = ATA_DMA_MODE_NO_DMA;
        caps.dmaSupported = false;
    }
    // Bits 10:8 show which multiword mode is selected. The order of the tests sets the priority:
    // multiword replaces the "no DMA" from above, and UDMA, tested further down, replaces
    // multiword.
    if (id.valid(ATA_ID_MULTIWORD_DMA) && (id[ATA_ID_MULTIWORD_DMA] & 0x0700) != 0)
    {
        caps.dmaMode = ATA_DMA_MODE_MWDMA;
    }
    bool extendedSectorCount = false;
    // Word 69 lies in the range that validity bit 1 vouches for. Its feature bits are ORed in, so
    // a flag that was already set survives a clear bit here.
    if (words64To70Valid && id.valid(ATA_ID_ADDITIONAL_SUPPORTED))
    {
        const uint16_t word69 = id[ATA_ID_ADDITIONAL_SUPPORTED];
        caps.dcoDmaSupported |= (word69 & 0x1000) != 0;
        caps.readBufferDmaSupported |= (word69 & 0x0800) != 0;
        caps.writeBufferDmaSupported |= (word69 & 0x0400) != 0;
        caps.setMaxDmaSupported |= (word69 & 0x0200) != 0;
        caps.downloadMicrocodeDmaSupported |= (word69 & 0x0100) != 0;
        extendedSectorCount = (word69 & 0x0008) != 0;
        // A host-managed type found earlier must not be overwritten by these two bits, which may
        // well be 0.
        if (info.zonedType != ZONED_TYPE_HOST_MANAGED)
        {
            info.zonedType = static_cast<eZoneModel>(word69 & 0x0003);
        }
    }
    // Bit 8 stands for native command queuing; bit 15 says that READ LOG DMA EXT can be used as
    // the equivalent of READ LOG EXT.
    if (is_ATA_Identify_Word_Valid_SATA(id[ATA_ID_SATA_CAPABILITIES]))
    {
        mark_SATA(caps);
        caps.ncqSupported |= (id[ATA_ID_SATA_CAPABILITIES] & 0x0100) != 0;
        caps.readLogDmaEquivalent |= (id[ATA_ID_SATA_CAPABILITIES] & 0x8000) != 0;
    }
    bool words119To120Valid = false;
    if (id.valid01(ATA_ID_COMMAND_SET_SUPPORTED_2) && id.valid(ATA_ID_COMMAND_SET_ENABLED_2))
    {
        // Bit 15 announces that words 119 and 120 carry data; the block that evaluates them
        // further down depends on it.
        words119To120Valid = (id[ATA_ID_COMMAND_SET_ENABLED_2] & 0x8000) != 0;
        caps.lba48Supported |= ata_Id_Is_48_Bit_Supported(id.data());
        caps.dmaQueuedSupported |=
            (id[ATA_ID_COMMAND_SET_SUPPORTED_2] & 0x0002) != 0 || (id[ATA_ID_COMMAND_SET_ENABLED_2] & 0x0002) != 0;
    }
    // A feature counts if either word shows it, and each word has to pass its own validity check
    // first. The bit sits at the same position in both. Without bit 0x0100 the world wide name
    // becomes 0, whatever words 108 to 111 hold.
    const auto feature_Supported = [&id](uint16_t bit) {
        return (id.valid01(ATA_ID_COMMAND_SET_EXTENSION) && (id[ATA_ID_COMMAND_SET_EXTENSION] & bit) != 0) ||
               (id.valid01(ATA_ID_COMMAND_SET_DEFAULT) && (id[ATA_ID_COMMAND_SET_DEFAULT] & bit) != 0);
    };
    // This flag decides in fill_In_ATA_Drive_Info whether the logs are read at all.
    if (ata_Id_Is_GPL_Supported(id.data()))
    {
        caps.gplSupported = true;
    }
    // words 108-111 carry the NAA nibble first
    *values.wwn = feature_Supported(0x0100) ? (static_cast<uint64_t>(id[ATA_ID_WORLD_WIDE_NAME]) << 48) |
                                                  (static_cast<uint64_t>(id[ATA_ID_WORLD_WIDE_NAME + 1]) << 32) |
                                                  (static_cast<uint64_t>(id[ATA_ID_WORLD_WIDE_NAME + 2]) << 16) |
                                                  id[ATA_ID_WORLD_WIDE_NAME + 3]
                                            : 0;
    // Bits 6:0 list the supported UDMA modes, and one of them is enough. This is the last of the
    // mode tests, so UDMA wins over multiword DMA.
    if (word88Valid && id.valid(ATA_ID_ULTRA_DMA) && (id[ATA_ID_ULTRA_DMA] & 0x007F) != 0)
    {
        caps.dmaMode = ATA_DMA_MODE_UDMA;
    }
    // Device 1 reports its hardware reset result in bits 12:8 with bit 8 set, while device 0
    // leaves them zero. The flag is only ever set here, so a value found from the device register
    // is kept.
    if (id.valid01(ATA_ID_HARDWARE_RESET_RESULT) && (id[ATA_ID_HARDWARE_RESET_RESULT] & 0x1F00) != 0 &&
        (id[ATA_ID_HARDWARE_RESET_RESULT] & 0x0100) != 0)
    {
        caps.isDevice1 = true;
    }
    // The 28-bit field ends at 0x0FFFFFFF, so a drive reporting that value may be larger and its
    // 48-bit count is taken instead. A count of 0x0FFFFFFE or less stands as it is.
    if (lbaSupported && capacity > 0x0FFFFFFE &&
        (id.valid(ATA_ID_LBA48_CAPACITY) || id.valid(ATA_ID_LBA48_CAPACITY + 1) ||
         id.valid(ATA_ID_LBA48_CAPACITY + 2) || id.valid(ATA_ID_LBA48_CAPACITY + 3)))
    {
        capacity = id.qword(ATA_ID_LBA48_CAPACITY);
    }
    apply_Sector_Sizes(id, values);
    if (words119To120Valid && id.valid01(ATA_ID_COMMAND_SET_SUPPORTED_EXT) &&
        id.valid01(ATA_ID_COMMAND_SET_ENABLED_EXT))
    {
        // A feature counts if it is either supported or enabled. Sense data reporting is the
        // exception: its flag means "enabled", so it looks at the second word alone.
        const uint16_t either =
            static_cast<uint16_t>(id[ATA_ID_COMMAND_SET_SUPPORTED_EXT] | id[ATA_ID_COMMAND_SET_ENABLED_EXT]);
        caps.senseDataReportingEnabled |= (id[ATA_ID_COMMAND_SET_ENABLED_EXT] & 0x0040) != 0;
        caps.logDmaSupported |= (either & 0x0008) != 0;
        caps.writeUncorrectableSupported |= (either & 0x0004) != 0;
    }
    // Bit 14 is part of the word's validity marking and not of the alignment: 0x4001 gives an
    // alignment of 1.
    if (id.valid01(ATA_ID_SECTOR_ALIGNMENT))
    {
        *values.blockAlignment = static_cast<uint16_t>(id[ATA_ID_SECTOR_ALIGNMENT] & ~0x4000);
    }
    // A rotation rate of 1 is the code for non-rotating media, not a speed.
    if (id.valid(ATA_ID_ROTATION_RATE) && id[ATA_ID_ROTATION_RATE] == 0x0001)
    {
        info.mediaType = MEDIA_SSD;
    }
    // The top four bits give the transport type, 1 for serial and 0xE for PCI Express: 0x10FF
    // shifted by 12 is 1.
    if (id.valid(ATA_ID_TRANSPORT_MAJOR_VERSION) &&
        ((id[ATA_ID_TRANSPORT_MAJOR_VERSION] >> 12) == 0x1 || (id[ATA_ID_TRANSPORT_MAJOR_VERSION] >> 12) == 0xE))
    {
        mark_SATA(caps);
    }
    // This count replaces whichever capacity was chosen before, so the step has to stay behind the
    // other capacity steps and ahead of the last LBA.
    if (extendedSectorCount)
    {
        capacity = id.qword(ATA_ID_EXTENDED_CAPACITY);
    }
    // The capacity counts sectors, CHS-only drives included; the last LBA is one below it.
    *values.maxLba = capacity == 0 ? 0 : capacity - 1;
}

// Prints only and leaves the drive type as it is; verbosity below the default suppresses it.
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

    // Filled in only while it is still 0, so a version found earlier is kept.
    if (info.interfaceType == IDE_INTERFACE && info.scsiVersion == 0)
    {
        info.scsiVersion = 7;
    }
    // This is the device-select bit of the last returned device register, the same bit that
    // standard_Device_Head sets when sending.
    if ((info.lastAtaRegisters.device & 0x10) != 0)
    {
        caps.isDevice1 = true;
    }
    const IdentifyWords id(info.identifyData.ataIdentify);
    // Bit 15 of the general configuration word separates packet devices from plain ATA ones. The
    // optical media type is a first assumption, which the rotation rate word may still change to
    // SSD.
    if ((id[ATA_ID_GENERAL_CONFIGURATION] & 0x8000) != 0)
    {
        info.driveType = ATAPI_DRIVE;
        info.mediaType = MEDIA_OPTICAL;
    }
    else
    {
        info.driveType = ATA_DRIVE;
    }
    // On IDE and RAID interfaces the identify data describes the device itself. Elsewhere the
    // drive is treated as the child of a bridge, and its values are marked valid as such. The same
    // choice goes to drive_Identity_Fields, through whose pointers the values are written.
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
    // Has to come after the media type default above, which it may override, and before the checks
    // below, which read the DMA mode, the bus type and the last LBA it stores.
    apply_Identify_Words(device, values);

    // Catches an SSD whose rotation rate word did not say so. Model and firmware must both match;
    // the model text alone is not enough.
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
    // Applies both to the hack set just above and to one that was already there before
    // identification.
    if (hacks.noDma)
    {
        clear_DMA_Capabilities(caps);
    }
    // A last LBA of 0 means a capacity of 0 or 1 sectors. Packet devices are left out because they
    // do not report their capacity in the identify data.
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
    // Here the drive's own strings and name replace those in the main record. The sizes are those
    // of the destination fields, so each child field must be at least as large.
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
    // This override yields to noDma, while the scan flags below do not look at it.
    if (!hacks.noDma && hacks.forceDmaProtocol)
    {
        caps.dmaMode = ATA_DMA_MODE_DMA;
    }
    // The three flags are handled in order and the last one set decides the mode. Only PIO also
    // clears the capability flags; the other two change nothing but dmaMode.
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
    // The types tested here were set before this call. If the adapter ids or the system's
    // discovery already supplied hacks, their choice about the CDB size is respected.
    if ((info.driveType == ATAPI_DRIVE || info.driveType == TAPE_DRIVE || info.mediaType == MEDIA_OPTICAL ||
         info.mediaType == MEDIA_TAPE) &&
        !hacks.hacksSetByAdapterIds && !hacks.hacksSetByOsDiscovery)
    {
        // translators tend to mishandle the 12-byte CDB for packet devices
        hacks.ataHacks.noA1 = true;
    }

    bool identified = identify_Drive(device);
    // If noA1 was already set, the first attempt ran with it and a repeat would gain nothing.
    if (!identified && !hacks.ataHacks.noA1 && hacks.passthroughType == ATA_PASSTHROUGH_SAT)
    {
        // Some translators only take the 16-byte CDB; retry with it after clearing any
        // pending unit attention.
        if (info.interfaceType != IDE_INTERFACE)
        {
            scsi_Test_Unit_Ready(device, nullptr);
        }
        // Without clearing, leftovers of the first attempt could pass the non-zero test and be
        // taken for an answer. noA1 then stays set for later commands, even if the retry fails as
        // well.
        memset(info.identifyData.ataIdentify, 0, ATA_IDENTIFY_SIZE);
        hacks.ataHacks.noA1 = true;
        identified = identify_Drive(device);
    }

    // Only identification decides the result; nothing that happens in the log step below changes
    // it.
    const eReturnValues result = identified ? SUCCESS : FAILURE;
    if (identified)
    {
        apply_Identification(device);
    }

    const uint64_t depth = device->deviceScanFlags & DEVICE_SCAN_DEPTH_MASK;
    // These two scan depths end here, so neither the DMA overrides nor the log reads take place
    // for them.
    if (depth == DEVICE_SCAN_DEPTH_REDUCED || depth == DEVICE_SCAN_DEPTH_MINIMAL)
    {
        return result;
    }
    // Runs after identification, which would otherwise overwrite the forced mode, and also when
    // identification failed.
    apply_Scan_Flag_DMA_Overrides(device);
    if (identified && info.ataCapabilityFlags.gplSupported)
    {
        fill_ATA_Log_Flags(device);
    }
    return result;
}

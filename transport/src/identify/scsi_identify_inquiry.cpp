// What the standard INQUIRY data says about a device: its SCSI version, media, the families of
// its version descriptors, and whether an ATA drive or an NVMe bridge may be hiding behind it.
#include "identify/scsi_identify_internal.h"
#include "string_utils.h"

#include <cstring>

#include "scsi_helper.h"
#include "scsi_identify.h"

namespace
{
constexpr size_t VERSION_DESCRIPTOR_OFFSET = 58;
// Bytes 58-71: the eighth descriptor (72-73) is not looked at.
constexpr size_t VERSION_DESCRIPTORS_CHECKED = 7;

bool bit_Set(uint8_t value, unsigned bit)
{
    return (value & (1u << bit)) != 0;
}

void apply_Version(tDevice* device, scsiIdentifyState& state, uint8_t versionByte)
{
    tDriveInfo& info = device->driveInfo;
    // A claimed version of 0 or 1 normally rules out ATA, but not for USB devices or those known
    // by adapter identifiers. The interface type is read here before
    // scsi_Identify_Classify_Inquiry may change it from SCSI to USB.
    const bool keepAta = info.interfaceType == USB_INTERFACE || info.passthroughHacks.hacksSetByAdapterIds;
    switch (versionByte)
    {
    case 0x00:
    case 0x81:
        info.scsiVersion = versionByte == 0x00 ? 0 : 1;
        if (!keepAta)
            state.ataCandidate = false;
        break;
    case 0x80:
    case 0x82:
        info.scsiVersion = 2;
        break;
    case 0x83:
        info.scsiVersion = 3;
        break;
    case 0x84:
        info.scsiVersion = 4;
        break;
    case 0x08:
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
    case 0x44:
    case 0x48:
    case 0x49:
    case 0x4A:
    case 0x4B:
    case 0x4C:
    case 0x88:
    case 0x89:
    case 0x8A:
    case 0x8B:
    case 0x8C:
        info.scsiVersion = versionByte & 0x0F;
        break;
    default:
        // Plain ANSI versions: the INQUIRY builder already stored them.
        break;
    }
}

// Sets the media type for every device type, but only the default case also turns off READ
// CAPACITY. The ATA candidate is only ever cleared here, never set.
void apply_Device_Type(tDevice* device, scsiIdentifyState& state, uint8_t deviceType)
{
    tDriveInfo& info = device->driveInfo;
    switch (deviceType)
    {
    case 0x00:
        info.mediaType = state.flashByInquiry ? MEDIA_SSM_FLASH : MEDIA_HDD;
        break;
    case 0x01:
        info.mediaType = MEDIA_TAPE;
        state.ataCandidate = false;
        break;
    case 0x04:
    case 0x05:
    case 0x07:
    case 0x0F:
        info.mediaType = MEDIA_OPTICAL;
        state.ataCandidate = false;
        break;
    case 0x0C:
        info.mediaType = MEDIA_HDD;
        state.ataCandidate = false;
        break;
    case 0x0E:
        info.mediaType = MEDIA_SSM_FLASH;
        // Adapter identifiers outrank this device type: a device they matched stays an ATA
        // candidate.
        if (!info.passthroughHacks.hacksSetByAdapterIds)
            state.ataCandidate = false;
        break;
    case 0x14:
        info.mediaType = MEDIA_HDD;
        // The ATA candidate is kept, since a host-managed zoned drive can be an ATA drive behind a
        // SAT layer.
        info.zonedType = ZONED_TYPE_HOST_MANAGED;
        break;
    default:
        info.mediaType = MEDIA_UNKNOWN;
        state.ataCandidate = false;
        state.readCapacity = false;
        break;
    }
}

void classify_Version_Descriptors(const uint8_t* inquiry, scsiIdentifyState& state)
{
    // Byte 4 counts the bytes after itself, so this is the index of the last valid byte. An offset
    // below it leaves room for both bytes of a descriptor. A length of 31 gives 35, which is below
    // 58, and no descriptor is read.
    const size_t end = static_cast<size_t>(inquiry[4]) + 4;
    for (size_t i = 0; i < VERSION_DESCRIPTORS_CHECKED; ++i)
    {
        const size_t offset = VERSION_DESCRIPTOR_OFFSET + 2 * i;
        if (offset >= end)
            break;
        const uint16_t descriptor = static_cast<uint16_t>((inquiry[offset] << 8) | inquiry[offset + 1]);
        // An empty slot is skipped rather than ending the loop, so descriptors after a gap still
        // count.
        if (descriptor == 0)
            continue;
        if (is_Standard_Supported(descriptor, 0xB9) || is_Standard_Supported(descriptor, 0xBA) ||
            is_Standard_Supported(descriptor, 0xBC))
        {
            state.usbDescriptor = true;
        }
        else if (is_Standard_Supported(descriptor, 0xF5) || is_Standard_Supported(descriptor, 0xF6) ||
                 is_Standard_Supported(descriptor, 0xF7) || is_Standard_Supported(descriptor, 0xF8))
        {
            state.satDescriptor = true;
        }
        else if (is_Standard_Supported(descriptor, 0xAF) || is_Standard_Supported(descriptor, 0xB0) ||
                 is_Standard_Supported(descriptor, 0xB1) || is_Standard_Supported(descriptor, 0xBB))
        {
            state.ataDescriptor = true;
        }
    }
}

// Bits a SATL's or USB bridge's inquiry data never carries (parallel SCSI, media changers, ...).
bool has_Non_Ata_Inquiry_Bits(const tDevice* device)
{
    const tDriveInfo& info = device->driveInfo;
    const uint8_t* inquiry = info.inquiryData;
    const bool usb = info.interfaceType == USB_INTERFACE;
    // USB devices are excused from this test and from the last one below, so the interface type
    // must be settled before this function is called.
    if ((inquiry[3] & 0x0F) < 2 && !usb)
        return true;
    if (bit_Set(inquiry[3], 5) || bit_Set(inquiry[6], 3))
        return true;
    // These bits count against ATA only up to version 5; a device of a later version may set them
    // and remain a candidate.
    if (info.scsiVersion <= 5 &&
        (bit_Set(inquiry[6], 2) || bit_Set(inquiry[6], 1) || bit_Set(inquiry[7], 6) || bit_Set(inquiry[7], 2)))
        return true;
    if (bit_Set(inquiry[6], 0) || bit_Set(inquiry[7], 5) || bit_Set(inquiry[7], 4))
        return true;
    if (bit_Set(inquiry[56], 0) || bit_Set(inquiry[56], 1) || (inquiry[56] & 0x0C) != 0)
        return true;
    return !usb && (bit_Set(inquiry[6], 5) || bit_Set(inquiry[7], 0));
}

bool is_Card_Reader_Product(const char* product)
{
    static const char* const PRODUCTS[] = {"MS/MS-PRO",      "MS/MS-Pro",     "xD-Picture",   "SD/MMC",
                                           "SD/MemoryStick", "SM/xD-Picture", "Compact Flash"};
    for (const char* known : PRODUCTS)
    {
        if (strcmp(product, known) == 0)
            return true;
    }
    return false;
}

bool is_JMicron_Candidate(const tDevice* device, const scsiIdentifyState& state)
{
    const tDriveInfo& info = device->driveInfo;
    const uint8_t* inquiry = info.inquiryData;
    const char* vendor = info.t10VendorId;
    // The first conditions keep the guess away from devices already settled: known by adapter
    // identifiers, no longer an ATA candidate, or already given a bridge passthrough.
    if (info.passthroughHacks.hacksSetByAdapterIds || !state.ataCandidate ||
        is_Nvme_Bridge_Passthrough(info.passthroughHacks.passthroughType))
        return false;
    if (strncmp(vendor, "JMicron", 4) != 0 && !is_Vornake_USB_Vendor_ID(vendor) && strcmp(vendor, "Pruva") != 0)
        return false;
    // A SAT descriptor without an ATA one is required, together with bit 4 of byte 3, which the
    // ASMedia filter wants clear.
    return state.satDescriptor && !state.ataDescriptor && bit_Set(inquiry[3], 4) && !bit_Set(inquiry[1], 1) &&
           (inquiry[3] & 0x0F) > 1 && bit_Set(inquiry[7], 1);
}
} // namespace

// Needs the INQUIRY data and the vendor and product texts in the record. The order of the steps
// matters, because later ones overrule earlier ones: the descriptors can switch the ATA candidate
// back on after the version, device type or inquiry bits cleared it, and the vendor rules at the
// end can clear it again.
void scsi_Identify_Classify_Inquiry(tDevice* device, scsiIdentifyState& state)
{
    tDriveInfo& info = device->driveInfo;
    tPassthroughHacks& hacks = info.passthroughHacks;
    const uint8_t* inquiry = info.inquiryData;

    apply_Version(device, state, inquiry[2]);
    apply_Device_Type(device, state, inquiry[0] & 0x1F);
    classify_Version_Descriptors(inquiry, state);

    // Comes after the descriptors are read and before the inquiry bits are judged, since it needs
    // the first and changes the outcome of the second.
    if (info.interfaceType == SCSI_INTERFACE && (state.usbDescriptor || is_Vornake_USB_Vendor_ID(info.t10VendorId)))
        info.interfaceType = USB_INTERFACE;

    if (!hacks.hacksSetByAdapterIds && has_Non_Ata_Inquiry_Bits(device))
        state.ataCandidate = false;

    // Only this branch marks the media as NVM. The branch after it covers devices whose adapter
    // entry chose no passthrough at all, which leaves no way to try ATA.
    if (string_Begins_With(info.t10VendorId, "NVMe") || is_Nvme_Bridge_Passthrough(hacks.passthroughType))
    {
        info.mediaType = MEDIA_NVM;
        state.ataCandidate = false;
    }
    else if (hacks.hacksSetByAdapterIds && hacks.passthroughType == PASSTHROUGH_NONE)
    {
        state.ataCandidate = false;
    }

    if (strcmp(info.t10VendorId, "Generic-") == 0 && is_Card_Reader_Product(info.modelNumber))
    {
        info.mediaType = MEDIA_SSM_FLASH;
        // Set before the ASMedia probe, which skips card readers.
        state.cardReader = true;
        // A Compact Flash card is an ATA device; the other card kinds are not.
        if (strcmp(info.modelNumber, "Compact Flash") != 0 || state.mediumNotPresent)
            state.ataCandidate = false;
    }

    // May send commands and change the drive type, the passthrough and the ATA candidate, so the
    // passthrough type can differ from here on.
    scsi_Identify_ASMedia_Probe(device, state);

    if (string_Begins_With(info.t10VendorId, "NVMe") || strstr(info.modelNumber, "NVME") != nullptr ||
        strstr(info.modelNumber, "NVMe") != nullptr)
    {
        state.ataCandidate = false;
    }
    else if (state.satDescriptor || state.ataDescriptor)
    {
        // Overrules the earlier clearing of the candidate; descriptorSaysAta records that the
        // descriptors were the reason.
        state.ataCandidate = true;
        state.descriptorSaysAta = true;
    }

    // Judged only now, because it needs the descriptor flags, the passthrough left by the ASMedia
    // probe and the candidate as the descriptors left it.
    state.jmicronCandidate = is_JMicron_Candidate(device, state);

    // Only for devices still seen as SCSI: a "VORNAKE" drive already moved to USB keeps its
    // candidate.
    if (info.interfaceType == SCSI_INTERFACE && is_Vornake_SAS_Vendor_ID(info.t10VendorId))
        state.ataCandidate = false;
    if (string_Begins_With(info.t10VendorId, "Msft") && strncmp(info.modelNumber, "Virtual Disk", 12) == 0)
        state.ataCandidate = false;
}

// Quirks known by the standard INQUIRY data alone, for paths whose adapter identifiers matched no
// entry: USB enclosures and bridges recognised by vendor, product and revision.
#include <cstring>

#include "scsi_identify.h"
#include "identify/scsi_identify_products.h"
#include "identify/scsi_identify_text.h"

namespace
{
// Each array is one byte longer than its INQUIRY field, so a field filled to its full width still
// has a terminator and can go to strcmp.
struct inquiryTexts
{
    char vendor[T10_VENDOR_ID_SIZE + 1];
    char product[16 + 1];
    char revision[4 + 1];
};

constexpr uint8_t TUR_AFTER_FAILURE_MAKER = 11;
constexpr uint8_t TUR_AFTER_FAILURE_REALTEK = 34;
// Vendor-specific text of old enclosures (response data format 0 or 1).
constexpr size_t OLD_ENCLOSURE_TEXT_OFFSET = 54;
// Bytes 54 to 93, which still lie inside the 96 bytes of INQUIRY data that are kept.
constexpr size_t OLD_ENCLOSURE_TEXT_LENGTH = 40;

bool is_Portable_Product(const char* product)
{
    return strcmp(product, VORNAKE_PORTABLE_PRODUCT) == 0;
}

bool is_Nec_Usb_Drive_Model(const char* product)
{
    for (const char* model : VORNAKE_NEC_USB_DRIVE_MODELS)
    {
        if (strcmp(product, model) == 0)
        {
            return true;
        }
    }
    return false;
}

void set_Tur_After_Failure(tPassthroughHacks& hacks, uint8_t value)
{
    hacks.turAfterFailure = true;
    hacks.turAfterFailureValue = value;
}

// The drive is addressed through SAT, while possibleUsbNvme records that an NVMe drive may sit
// behind the bridge. ATA transfers are held to 4096 bytes, far below the 524288 allowed for SCSI
// commands.
void apply_Realtek_9210(tDevice* device)
{
    tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
    hacks.passthroughType = ATA_PASSTHROUGH_SAT;
    set_Tur_After_Failure(hacks, TUR_AFTER_FAILURE_REALTEK);
    tScsiHacks& scsi = hacks.scsiHacks;
    scsi.readWriteKnown = true;
    scsi.rw6 = true;
    scsi.rw10 = true;
    scsi.rw12 = true;
    scsi.rw16 = true;
    scsi.noLogPages = true;
    scsi.noLogSubpages = true;
    scsi.noModeSubpages = true;
    scsi.noReportOpcodes = true;
    scsi.securityProtocol = true;
    scsi.maxTransferLength = 524288;
    scsi.noAtaInformationVpd = true;
    tAtaHacks& ata = hacks.ataHacks;
    ata.alwaysTspiu = true;
    ata.singleSectorPioOnly = true;
    ata.noMultipleMode = true;
    ata.possibleUsbNvme = true;
    ata.maxAtaTransferLength = 4096;
}

// The failure handling and the USB interface apply to every product of this vendor. The storage
// box and the portable drive then get one setting each, and any other product gets the full set in
// the last branch.
void apply_Vornake_Usb(tDevice* device, const char* product)
{
    tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
    set_Tur_After_Failure(hacks, TUR_AFTER_FAILURE_MAKER);
    device->driveInfo.interfaceType = USB_INTERFACE;
    if (strcmp(product, VORNAKE_DAS_PRODUCT) == 0)
    {
        hacks.scsiHacks.unitSerialNumberAvailable = true;
    }
    else if (is_Portable_Product(product))
    {
        hacks.ataHacks.sctSmartOnly = true;
    }
    else
    {
        tScsiHacks& scsi = hacks.scsiHacks;
        scsi.readWriteKnown = true;
        scsi.rw10 = true;
        scsi.rw16 = true;
        scsi.unitSerialNumberAvailable = true;
        scsi.noLogSubpages = true;
        scsi.noAtaInformationVpd = true;
        scsi.noReportOpcodes = true;
        scsi.securityProtocol = true;
        scsi.maxTransferLength = 524288;
        tAtaHacks& ata = hacks.ataHacks;
        ata.returnResponse = true;
        ata.returnResponseTdir = true;
        ata.checkConditionSupported = true;
        // 130560 bytes is 255 sectors of 512 bytes.
        ata.maxAtaTransferLength = 130560;
    }
}

// Response data format 2 and above; the first row whose vendor matches decides.
bool apply_Current_Rows(tDevice* device, const inquiryTexts& text)
{
    // The result does not tell whether the record was changed: the "Realtek", "Vornake" and
    // "Tavelin" rows store quirks and still return false. True comes only from rows that set a
    // passthrough type, though the Realtek row sets one as well.
    tDriveInfo& info = device->driveInfo;
    tPassthroughHacks& hacks = info.passthroughHacks;
    if (strcmp(text.vendor, "ATA") == 0)
    {
        hacks.passthroughType = ATA_PASSTHROUGH_SAT;
        return true;
    }
    // Vendor and product are tested together, so another Realtek product falls through to the rows
    // below, matches none of them and ends at the final return.
    if (strcmp(text.vendor, "Realtek") == 0 && strstr(text.product, "9210") != nullptr)
    {
        apply_Realtek_9210(device);
        return false;
    }
    if (strcmp(text.vendor, "SMI") == 0)
    {
        if (strcmp(text.product, "USB DISK") != 0)
        {
            return false;
        }
        hacks.passthroughType = ATA_PASSTHROUGH_UNKNOWN;
        info.mediaType = MEDIA_SSM_FLASH;
        return true;
    }
    // With no vendor text to compare, the revision alone identifies these drives.
    if (text.vendor[0] == '\0' && strcmp(text.revision, "8.07") == 0)
    {
        hacks.passthroughType = ATA_PASSTHROUGH_UNKNOWN;
        info.mediaType = MEDIA_SSM_FLASH;
        return true;
    }
    if (strcmp(text.vendor, "VORNAKE") == 0)
    {
        // SAS drives can carry this upper-case vendor too, so only the listed USB models get the
        // NEC passthrough and the USB interface; other products are left untouched.
        if (!is_Nec_Usb_Drive_Model(text.product))
        {
            return false;
        }
        hacks.passthroughType = ATA_PASSTHROUGH_NEC;
        hacks.scsiHacks.noAtaInformationVpd = true;
        info.interfaceType = USB_INTERFACE;
        return true;
    }
    if (strcmp(text.vendor, "Vornake") == 0)
    {
        apply_Vornake_Usb(device, text.product);
        return false;
    }
    if (strcmp(text.vendor, "Tavelin") == 0)
    {
        // The portable drive gets the same two settings here as under the "Vornake" name, so a
        // change to one row probably belongs in both.
        set_Tur_After_Failure(hacks, TUR_AFTER_FAILURE_MAKER);
        if (is_Portable_Product(text.product))
        {
            hacks.ataHacks.sctSmartOnly = true;
        }
        info.interfaceType = USB_INTERFACE;
        return false;
    }
    return false;
}

// Response data format 0 or 1: old USB enclosures with a Cypress bridge.
bool apply_Old_Enclosure_Rows(tDevice* device, const inquiryTexts& text)
{
    tDriveInfo& info = device->driveInfo;
    bool cypress = false;
    if (strcmp(text.vendor, "Vornake") == 0)
    {
        char vendorText[OLD_ENCLOSURE_TEXT_LENGTH + 1] = {};
        copy_Scsi_Text_Field(vendorText, sizeof(vendorText), info.inquiryData + OLD_ENCLOSURE_TEXT_OFFSET,
                             OLD_ENCLOSURE_TEXT_LENGTH);
        // The product name alone is not enough: the vendor-specific area must contain text as
        // well.
        cypress = strcmp(text.product, "External Drive") == 0 && vendorText[0] != '\0';
    }
    else if (strcmp(text.vendor, "Tavelin") == 0)
    {
        // Keeps this vendor out of the last branch, so the model number comparison is never made
        // for it.
        cypress = false;
    }
    else
    {
        // These enclosures report the drive's ATA model number where the vendor belongs.
        char oldProduct[16 + 1] = {};
        // Reads across the vendor and product fields as one text. "VQL0800AT" has nine characters,
        // so the vendor field holds only "VQL0800A" and the final "T" falls into the product
        // field; neither field alone could match.
        copy_Scsi_Text_Field(oldProduct, sizeof(oldProduct), info.inquiryData + 8, 16);
        cypress = strcmp(oldProduct, VORNAKE_OLD_ENCLOSURE_ATA_MODEL) == 0;
    }
    if (cypress)
    {
        info.passthroughHacks.passthroughType = ATA_PASSTHROUGH_CYPRESS;
        info.interfaceType = USB_INTERFACE;
    }
    return cypress;
}
} // namespace

// Works only on INQUIRY data already stored in the record and sends no command, so it must run
// after that data has been read. A null device gives false.
bool set_Passthrough_Hacks_By_Inquiry_Data(tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    const uint8_t* inquiry = device->driveInfo.inquiryData;
    inquiryTexts text = {};
    copy_Scsi_Text_Field(text.vendor, sizeof(text.vendor), inquiry + 8, T10_VENDOR_ID_SIZE);
    copy_Scsi_Text_Field(text.product, sizeof(text.product), inquiry + 16, 16);
    copy_Scsi_Text_Field(text.revision, sizeof(text.revision), inquiry + 32, 4);
    // The low half of byte 3 picks the table: 0x12 gives 2 and goes to the current rows, while
    // 0x01 goes to the old enclosures. The two tables are never both tried.
    const uint8_t responseDataFormat = inquiry[3] & 0x0F;
    if (responseDataFormat >= 2)
    {
        return apply_Current_Rows(device, text);
    }
    return apply_Old_Enclosure_Rows(device, text);
}

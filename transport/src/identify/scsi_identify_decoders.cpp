// Small decoders of SCSI identification data: inquiry strings, the unit serial number page,
// READ CAPACITY data, and the maker's vendor tests and serial-number rewriting.
#include <cstring>

#include "bit_manip.h"
#include "scsi_identify.h"
#include "identify/scsi_identify_text.h"
#include "string_utils.h"

namespace
{
constexpr size_t INQUIRY_VENDOR_OFFSET = 8;
constexpr size_t INQUIRY_PRODUCT_OFFSET = 16;
constexpr size_t INQUIRY_PRODUCT_LENGTH = 16;
constexpr size_t INQUIRY_REVISION_OFFSET = 32;
constexpr size_t INQUIRY_REVISION_LENGTH = 4;

constexpr size_t UNIT_SERIAL_PAGE_HEADER = 4;

// Serials of the maker's enclosures come in 8-character halves padded with "0".
constexpr size_t SERIAL_HALF = 8;
constexpr size_t SERIAL_QUARTER = 4;
constexpr size_t SERIAL_REVERSE_LIMIT = SERIAL_NUM_SIZE;

// A text shorter than count is never a match, so a true result also proves that textLength is at
// least count. The callers below rely on this when they subtract the count from the length.
bool begins_With_Zeros(const char* text, size_t textLength, size_t count)
{
    if (textLength < count)
    {
        return false;
    }
    for (size_t offset = 0; offset < count; ++offset)
    {
        if (text[offset] != '0')
        {
            return false;
        }
    }
    return true;
}

// Replaces the serial with at most eight characters of source (which may point into it).
void keep_Eight(char* serial, const char* source, size_t sourceLength)
{
    const size_t kept = sourceLength < SERIAL_HALF ? sourceLength : SERIAL_HALF;
    // memmove rather than memcpy because the ranges may overlap, as when "0000ABCDEFGH" is shifted
    // down by four.
    memmove(serial, source, kept);
    serial[kept] = '\0';
}

// Looks for eight leading zeros, then for nothing but zeros from the ninth character on, then for
// four leading zeros. The first match rewrites the serial and ends the work; a serial that matches
// none stays as it is. "00000000AB123456" becomes "AB123456" by the first test, and a serial of
// exactly eight zeros becomes empty.
void clean_Usb_Enclosure_Serial(char* serial, size_t length)
{
    if (begins_With_Zeros(serial, length, SERIAL_HALF))
    {
        keep_Eight(serial, serial + SERIAL_HALF, length - SERIAL_HALF);
        return;
    }
    // Zero padding after the first half: the enclosure reported the half backwards. A serial
    // of eight characters or fewer has no padding to look at.
    bool trailingZeros = length > SERIAL_HALF;
    for (size_t offset = SERIAL_HALF; offset < length && trailingZeros; ++offset)
    {
        trailingZeros = serial[offset] == '0';
    }
    if (trailingZeros)
    {
        // "876543210000" reverses to "000012345678" and ends as "12345678". At most
        // SERIAL_NUM_SIZE characters are reversed, which bounds the local buffer; its extra byte
        // stays zero as the terminator.
        const size_t reversedLength = length < SERIAL_REVERSE_LIMIT ? length : SERIAL_REVERSE_LIMIT;
        char reversed[SERIAL_REVERSE_LIMIT + 1] = {};
        for (size_t offset = 0; offset < reversedLength; ++offset)
        {
            reversed[offset] = serial[reversedLength - 1 - offset];
        }
        // Eight zeros are tested before four, because a text with eight also begins with four and
        // the shorter cut would leave zeros at the front of the result.
        if (begins_With_Zeros(reversed, reversedLength, SERIAL_HALF))
        {
            keep_Eight(serial, reversed + SERIAL_HALF, reversedLength - SERIAL_HALF);
        }
        else if (begins_With_Zeros(reversed, reversedLength, SERIAL_QUARTER))
        {
            keep_Eight(serial, reversed + SERIAL_QUARTER, reversedLength - SERIAL_QUARTER);
        }
        else
        {
            keep_Eight(serial, serial, length);
        }
        return;
    }
    if (begins_With_Zeros(serial, length, SERIAL_QUARTER))
    {
        keep_Eight(serial, serial + SERIAL_QUARTER, length - SERIAL_QUARTER);
    }
}
} // namespace

void copy_Inquiry_Data(const uint8_t* inquiryData, tDriveInfo* info)
{
    if (inquiryData == nullptr || info == nullptr)
    {
        return;
    }
    copy_Scsi_Text_Field(info->modelNumber, sizeof(info->modelNumber), inquiryData + INQUIRY_PRODUCT_OFFSET,
                         INQUIRY_PRODUCT_LENGTH);
    copy_Scsi_Text_Field(info->firmwareRevision, sizeof(info->firmwareRevision), inquiryData + INQUIRY_REVISION_OFFSET,
                         INQUIRY_REVISION_LENGTH);
    copy_Scsi_Text_Field(info->t10VendorId, sizeof(info->t10VendorId), inquiryData + INQUIRY_VENDOR_OFFSET,
                         T10_VENDOR_ID_SIZE);
}

// serialNumber must have room for SERIAL_NUM_SIZE + 1 bytes. The length comes from the page itself
// and is only capped here, so the page buffer must hold the 4-byte header plus as many bytes as
// the page claims, up to that cap.
void copy_Serial_Number(const uint8_t* unitSerialNumberPage, char* serialNumber)
{
    if (unitSerialNumberPage == nullptr || serialNumber == nullptr)
    {
        return;
    }
    size_t pageLength = bytes_To_Uint16(unitSerialNumberPage[2], unitSerialNumberPage[3]);
    if (pageLength > SERIAL_NUM_SIZE)
    {
        pageLength = SERIAL_NUM_SIZE;
    }
    copy_Scsi_Text_Field(serialNumber, SERIAL_NUM_SIZE + 1, unitSerialNumberPage + UNIT_SERIAL_PAGE_HEADER, pageLength);
}

// With any null pointer nothing is written, so callers should give their variables a starting
// value, as decode in the capacity code does with zeros.
void copy_Read_Capacity_Info(uint32_t* logicalBlockSize, uint32_t* physicalBlockSize, uint64_t* maxLba,
                             uint16_t* lowestAlignedLba, const uint8_t* capacityData, bool readCap16)
{
    if (logicalBlockSize == nullptr || physicalBlockSize == nullptr || maxLba == nullptr ||
        lowestAlignedLba == nullptr || capacityData == nullptr)
    {
        return;
    }
    const uint8_t* d = capacityData;
    if (readCap16)
    {
        *maxLba = bytes_To_Uint64(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
        *logicalBlockSize = bytes_To_Uint32(d[8], d[9], d[10], d[11]);
        // The low four bits are a power of two: 512-byte logical blocks with an exponent of 3 give
        // 512 << 3 = 4096-byte physical blocks. The short form has no such field, so there both
        // sizes are equal.
        const uint8_t exponent = d[13] & 0x0F;
        *physicalBlockSize = *logicalBlockSize << exponent;
        *lowestAlignedLba = static_cast<uint16_t>(bytes_To_Uint16(d[14], d[15]) & 0x3FFF);
    }
    else
    {
        *maxLba = bytes_To_Uint32(d[0], d[1], d[2], d[3]);
        *logicalBlockSize = bytes_To_Uint32(d[4], d[5], d[6], d[7]);
        *physicalBlockSize = *logicalBlockSize;
        *lowestAlignedLba = 0;
    }
}

// The three vendor tests compare a prefix and respect case. That is what tells "Vornake" (USB)
// from "VORNAKE" (SAS), so the text must not be changed to one case before it gets here.
bool is_Vornake_USB_Vendor_ID(const char* t10VendorIdent)
{
    return t10VendorIdent != nullptr && strncmp(t10VendorIdent, "Vornake", 7) == 0;
}

bool is_Pruva_USB_Vendor_ID(const char* t10VendorIdent)
{
    return t10VendorIdent != nullptr && strncmp(t10VendorIdent, "Pruva", 5) == 0;
}

bool is_Vornake_SAS_Vendor_ID(const char* t10VendorIdent)
{
    return t10VendorIdent != nullptr && strncmp(t10VendorIdent, "VORNAKE", 7) == 0;
}

// Edits the serial in place and never moves the caller's pointer. unitSNSize is the size of the
// whole buffer, terminator included. USB enclosure vendors get the zero-padding rules, the SAS
// vendor is simply cut to eight characters, and other vendors' serials are not touched.
void vornake_Serial_Number_Cleanup(const char* t10VendorIdent, char** unitSerialNumber, size_t unitSNSize)
{
    if (t10VendorIdent == nullptr || unitSerialNumber == nullptr || *unitSerialNumber == nullptr || unitSNSize == 0)
    {
        return;
    }
    const bool usbEnclosure = is_Vornake_USB_Vendor_ID(t10VendorIdent) || is_Pruva_USB_Vendor_ID(t10VendorIdent);
    if (!usbEnclosure && !is_Vornake_SAS_Vendor_ID(t10VendorIdent))
    {
        return;
    }
    char* serial = *unitSerialNumber;
    size_t length = safe_strnlen(serial, unitSNSize);
    if (length == unitSNSize)
    {
        // Not terminated inside its buffer: the last byte becomes the terminator.
        length = unitSNSize - 1;
        serial[length] = '\0';
    }
    if (usbEnclosure)
    {
        clean_Usb_Enclosure_Serial(serial, length);
    }
    else if (length > SERIAL_HALF)
    {
        serial[SERIAL_HALF] = '\0';
    }
}

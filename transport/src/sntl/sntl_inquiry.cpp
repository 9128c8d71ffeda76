// INQUIRY: the standard data and the VPD pages 00h, 80h, 83h, 86h, B0h, B1h and B2h from the
// NVMe identify data.
#include "sntl/sntl_internal.h"

#include <cstdio>
#include <cstring>

#include "bit_manip.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "scsi_names.h"

namespace
{
// INQUIRY is answered by building each page whole in a zeroed local array and then copying out as
// much as the allocation length and data buffer allow. The command handler checks the CDB and
// picks either the standard data or one VPD page by its code. The pages that name the device share
// one gathered set of identifiers and fall back to vendor id, serial number and namespace id when
// the namespace has neither EUI-64 nor NGUID. The rotation rate page may also read log pages from
// the drive, through two functions at the end that other translations can call.
constexpr uint8_t EVPD = 0x01;
constexpr uint8_t INQUIRY_RESERVED_BITS = 0xFE; // byte 1 bits 7:1 (CMDDT among them)
constexpr size_t INQUIRY_PAGE_CODE = 2;
constexpr size_t INQUIRY_ALLOCATION_LENGTH = 3;
// The bit pointer for a refused page code names bit 7, the highest bit of the whole-byte field.
constexpr uint8_t PAGE_CODE_BIT = 7;

constexpr size_t VPD_HEADER_BYTES = 4;
constexpr uint32_t VPD_FIXED_PAGE_BYTES = 64;
// The page length leaves out the 4 header bytes: 64 - 4 = 60, or 3Ch. It has to change together
// with VPD_FIXED_PAGE_BYTES.
constexpr uint8_t VPD_FIXED_PAGE_LENGTH = 0x3C;

// Padded with blanks to the full 8 bytes of the vendor field. Copies take VENDOR_BYTES, so the
// terminating null stays out of the page.
const char VENDOR_NVME[] = "NVMe    ";
constexpr size_t VENDOR_BYTES = 8;
constexpr size_t PRODUCT_BYTES = 16;
constexpr size_t REVISION_BYTES = 4;
const char HEX_DIGITS[] = "0123456789ABCDEF";

// Standard inquiry data.
constexpr uint32_t STANDARD_INQUIRY_BYTES = 96;
constexpr uint8_t INQUIRY_VERSION_SPC5 = 0x07;
constexpr uint8_t INQUIRY_HISUP_FORMAT_2 = 0x12;
constexpr uint8_t INQUIRY_ADDITIONAL_LENGTH = 0x5C;
constexpr uint8_t INQUIRY_PROTECT = 0x01;
constexpr uint8_t INQUIRY_CMDQUE = 0x02;
constexpr uint16_t VERSION_SAM5 = 0x00A0;
constexpr uint16_t VERSION_SPC4 = 0x0460;
constexpr uint16_t VERSION_SBC3 = 0x04C0;

// The allocation length limits what a page returns, as the data buffer does.
uint32_t allocation_Length(const scsiIoContext* scsiIoCtx)
{
    // The field is two bytes wide and big-endian, so 01h 00h asks for up to 256 bytes.
    return sntl_Get_Be16(&scsiIoCtx->cdb[INQUIRY_ALLOCATION_LENGTH]);
}

// A page cut short by the allocation length still counts as success. Its page length field was
// written before the cut and goes on describing the whole page, which lets the host ask again with
// a larger length.
eReturnValues copy_Page(scsiIoContext* scsiIoCtx, const uint8_t* page, uint32_t length)
{
    (void)sntl_Copy_To_Data(scsiIoCtx, page, length, allocation_Length(scsiIoCtx));
    return SUCCESS;
}

bool is_Blank(uint8_t c)
{
    // Null counts as blank too, so fields padded with zeros are trimmed like those padded with
    // spaces.
    return c == ' ' || c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The identify text without surrounding white space: its offset and length within the field.
size_t trimmed(const uint8_t* field, size_t width, size_t* start)
{
    size_t first = 0;
    while (first < width && is_Blank(field[first]))
    {
        ++first;
    }
    size_t end = width;
    // Stopping at first keeps the index from running below the field. For an all-blank field both
    // ends meet at width and the length is 0, so a copy based on it moves nothing.
    while (end > first && is_Blank(field[end - 1]))
    {
        --end;
    }
    *start = first;
    return end - first;
}

bool present(const uint8_t* identifier, size_t count)
{
    // An identify field of zeros means that the namespace has no such identifier.
    return !sntl_All_Zero(identifier, count);
}

// Packs 4-bit values high nibble first.
class NibbleWriter
{
  public:
    // Keeps a pointer into the caller's page and does no bounds checking; the caller must leave
    // room for the nibbles it puts.
    explicit NibbleWriter(uint8_t* out) : out_(out) {}
    void put(uint8_t nibble)
    {
        nibble &= 0x0F;
        if (count_ % 2 == 0)
        {
            // The first nibble of a pair overwrites the whole byte and clears its low half, and
            // the second is merged in. Putting 6 and then the byte ABh gives 6Ah B0h.
            out_[count_ / 2] = static_cast<uint8_t>(nibble << 4);
        }
        else
        {
            out_[count_ / 2] = static_cast<uint8_t>(out_[count_ / 2] | nibble);
        }
        ++count_;
    }
    void put_Byte(uint8_t value)
    {
        put(static_cast<uint8_t>(value >> 4));
        // The high half needs no passing on here, since put masks its argument to four bits.
        put(value);
    }
    void put_Bytes(const uint8_t* bytes, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
        {
            put_Byte(bytes[i]);
        }
    }
    void put_Word(uint16_t value)
    {
        // High byte first, so 1234h appears as the nibbles 1, 2, 3, 4 even when the writer stands
        // in the middle of a byte.
        put_Byte(static_cast<uint8_t>(value >> 8));
        put_Byte(static_cast<uint8_t>(value));
    }

  private:
    uint8_t* out_;
    // Counts nibbles, not bytes: half of it is the byte index, and an odd value means the current
    // byte still lacks its low half.
    size_t count_ = 0;
};

// Each byte as two upper-case hexadecimal digit characters.
void put_Hex_Bytes(uint8_t* out, const uint8_t* bytes, size_t count)
{
    // Writes 2 * count characters and no terminator, so 3Fh becomes "3F".
    for (size_t i = 0; i < count; ++i)
    {
        out[2 * i] = static_cast<uint8_t>(HEX_DIGITS[bytes[i] >> 4]);
        out[2 * i + 1] = static_cast<uint8_t>(HEX_DIGITS[bytes[i] & 0x0F]);
    }
}

void put_Hex_Word(uint8_t* out, uint16_t value)
{
    // Split by shifting rather than by copying memory, so the digits read from the highest down on
    // a host of either byte order.
    const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    put_Hex_Bytes(out, bytes, 2);
}

void put_Hex_Dword(uint8_t* out, uint32_t value)
{
    uint8_t bytes[4] = {};
    put_Be32(bytes, value);
    put_Hex_Bytes(out, bytes, 4);
}

// Fields that are not set below stay zero from the initializer. Text shorter than its field is
// therefore followed by nulls, not blanks.
eReturnValues standard_Inquiry(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* ctrl = sntl_Controller_Data(device);
    const uint8_t* ns = sntl_Namespace_Data(device);
    uint8_t data[STANDARD_INQUIRY_BYTES] = {};
    data[2] = INQUIRY_VERSION_SPC5;
    data[3] = INQUIRY_HISUP_FORMAT_2;
    data[4] = INQUIRY_ADDITIONAL_LENGTH;
    // The protection bit follows the namespace's current setting (DPS), not what it could support;
    // the capabilities are reported in the extended inquiry page.
    data[5] = ns[NVME_IDNS_DPS] != 0 ? INQUIRY_PROTECT : 0;
    data[7] = INQUIRY_CMDQUE;
    std::memcpy(&data[8], VENDOR_NVME, VENDOR_BYTES);
    // The model number field is longer than the product field, so only its first 16 characters
    // appear here.
    std::memcpy(&data[16], &ctrl[NVME_IDC_MN], PRODUCT_BYTES);
    // Product revision: a firmware revision longer than four characters gives its characters
    // five to eight.
    size_t start = 0;
    const size_t length = trimmed(&ctrl[NVME_IDC_FR], NVME_IDC_FR_BYTES, &start);
    // "ABCD1234" has 8 characters and gives "1234"; "ABCDEF" gives "EF" and two nulls; "AB12" fits
    // and is taken whole. The offset includes the trimmed leading blanks.
    const size_t from = length > REVISION_BYTES ? start + REVISION_BYTES : start;
    const size_t count = length > REVISION_BYTES ? length - REVISION_BYTES : length;
    std::memcpy(&data[32], &ctrl[NVME_IDC_FR + from], count < REVISION_BYTES ? count : REVISION_BYTES);
    const size_t serialLength = trimmed(&ctrl[NVME_IDC_SN], NVME_IDC_SN_BYTES, &start);
    // The trimmed serial has at most NVME_IDC_SN_BYTES characters, which at offset 36 end before
    // the version descriptors at 58.
    std::memcpy(&data[36], &ctrl[NVME_IDC_SN + start], serialLength);
    put_Be(&data[58], VERSION_SAM5, 2);
    put_Be(&data[60], VERSION_SPC4, 2);
    put_Be(&data[62], VERSION_SBC3, 2);
    return copy_Page(scsiIoCtx, data, sizeof(data));
}

// Header of a VPD page: qualifier and device type 0, page code, page length.
void vpd_Header(uint8_t* page, uint8_t pageCode, uint16_t pageLength)
{
    page[0] = 0;
    page[1] = pageCode;
    // The length counts the bytes after this header. Callers whose page varies in size therefore
    // write the header last.
    put_Be(&page[2], pageLength, 2);
}

// "XXXX_XXXX_..." with a closing full stop: the identifier's bytes in groups of two.
size_t grouped_Hex(uint8_t* out, const uint8_t* identifier, size_t count)
{
    // The bytes are taken in pairs, so count must be even. Sixteen bytes give 8 groups of 4
    // digits, 7 underscores and the full stop: 40 characters. Eight bytes give 20.
    size_t offset = 0;
    for (size_t i = 0; i < count; i += 2)
    {
        if (i != 0)
        {
            out[offset++] = '_';
        }
        put_Hex_Bytes(&out[offset], &identifier[i], 2);
        offset += 4;
    }
    out[offset++] = '.';
    return offset;
}

// ---- Device identification designators ----

constexpr uint8_t CODE_SET_BINARY = 0x01;
constexpr uint8_t CODE_SET_ASCII = 0x02;
constexpr uint8_t CODE_SET_UTF8 = 0x03;
constexpr uint8_t TYPE_T10_VENDOR_ID = 0x01;
constexpr uint8_t TYPE_EUI64 = 0x02;
constexpr uint8_t TYPE_NAA = 0x03;
constexpr uint8_t TYPE_SCSI_NAME_STRING = 0x08;
constexpr uint8_t NAA_IEEE_REGISTERED_EXTENDED = 0x6;
constexpr uint8_t NAA_LOCALLY_ASSIGNED = 0x3;
constexpr size_t DESIGNATOR_HEADER_BYTES = 4;
// The sum with both identifiers: page header 4, NAA 20 + 12, T10 vendor 52, name strings 40 + 24,
// EUI-64 type 20 + 12, which makes 184. With neither the page takes 155. A longer or added
// designator must raise this, since the writers do not check the end of the page.
constexpr size_t DEVICE_IDENTIFICATION_MAX_BYTES = 184; // both identifiers present
constexpr uint8_t NAA_EXTENDED_BYTES = 16;
constexpr uint8_t NAA_LOCAL_BYTES = 8;
const char EUI_PREFIX[] = "eui.";
constexpr size_t EUI_PREFIX_BYTES = 4;
// Added to each byte of the namespace id to make a character: byte values 0 to 9 become the digits
// "0" to "9", so namespace 1 reads "0001".
constexpr uint8_t NAME_STRING_NSID_BIAS = 0x30;

// Gathered once per page so that its designators agree on which identifiers exist. The pointers
// refer to the identify data and own nothing.
struct Identifiers
{
    const uint8_t* ctrl;
    const uint8_t* eui64;
    const uint8_t* nguid;
    bool hasEui64;
    bool hasNguid;
    uint16_t vid;
    uint32_t nsid;
};

// Writes a designator header and returns the offset of its body.
size_t designator(uint8_t* page, size_t offset, uint8_t codeSet, uint8_t type, uint8_t length)
{
    // The protocol identifier in the upper half of this byte stays 0, because the code sets used
    // here fit in the lower half.
    page[offset] = codeSet;
    page[offset + 1] = type; // association: the logical unit
    page[offset + 2] = 0;
    page[offset + 3] = length;
    return offset + DESIGNATOR_HEADER_BYTES;
}

// Writes two designators one after the other, a 16-byte and an 8-byte one, and returns the offset
// behind both. It knows an EUI-64 form and a form built from vendor id and serial number, but none
// for an NGUID alone.
size_t naa_Designators(uint8_t* page, size_t offset, const Identifiers& ids)
{
    size_t body = designator(page, offset, CODE_SET_BINARY, TYPE_NAA, NAA_EXTENDED_BYTES);
    NibbleWriter extended(&page[body]);
    extended.put(NAA_IEEE_REGISTERED_EXTENDED);
    if (ids.hasEui64)
    {
        extended.put_Bytes(&ids.ctrl[NVME_IDC_IEEE], 3);
        extended.put_Bytes(ids.eui64, NVME_IDNS_EUI64_BYTES);
        // Fills the open half byte: 1 + 6 + 16 nibbles make 23, and this one completes 12 bytes.
        // The last 4 of the 16 stay zero from the caller's cleared page.
        extended.put(0);
    }
    else
    {
        extended.put_Word(ids.vid);
        extended.put_Bytes(&ids.ctrl[NVME_IDC_SN], 9);
        // Half of the tenth serial byte ends the nibble run on a byte boundary: 1 + 4 + 18 + 1 =
        // 24 nibbles, or 12 bytes. The namespace id then fills bytes 12 to 15 exactly.
        extended.put(static_cast<uint8_t>(ids.ctrl[NVME_IDC_SN + 9] >> 4));
        put_Be32(&page[body + 12], ids.nsid);
    }
    offset = body + NAA_EXTENDED_BYTES;
    body = designator(page, offset, CODE_SET_BINARY, TYPE_NAA, NAA_LOCAL_BYTES);
    if (ids.hasEui64)
    {
        // The NAA value has to share the first byte, so that byte is composed and the other seven
        // are copied as they are.
        page[body] = nibbles_To_Byte(NAA_LOCALLY_ASSIGNED, ids.eui64[0]);
        std::memcpy(&page[body + 1], &ids.eui64[1], NVME_IDNS_EUI64_BYTES - 1);
    }
    else
    {
        NibbleWriter local(&page[body]);
        local.put(NAA_LOCALLY_ASSIGNED);
        local.put_Word(ids.vid);
        local.put_Bytes(&ids.ctrl[NVME_IDC_SN], 4);
        local.put(static_cast<uint8_t>(ids.ctrl[NVME_IDC_SN + 4] >> 4));
        // The nibbles before this make 1 + 4 + 8 + 1 = 14, or 7 bytes, which leaves one byte for
        // the namespace id; its low byte is used.
        page[body + 7] = static_cast<uint8_t>(ids.nsid);
    }
    return body + NAA_LOCAL_BYTES;
}

size_t t10_Vendor_Designator(uint8_t* page, size_t offset, const Identifiers& ids)
{
    constexpr uint8_t NEITHER_BYTES = 43;
    constexpr uint8_t EUI64_BYTES = 32;
    constexpr uint8_t NGUID_BYTES = 48;
    constexpr size_t NGUID_BYTES_SHOWN = 12;
    constexpr size_t EUI64_BYTES_SHOWN = 4;
    constexpr size_t SERIAL_BYTES_SHOWN = 7;
    // NGUID goes before EUI-64. The lengths are the 24 bytes of vendor and product plus the rest:
    // 12 NGUID bytes as 24 digits make 48, 4 EUI-64 bytes as 8 digits make 32, and 4 + 7 + 8
    // characters make 43. The branches below test in the same order and must keep doing so, or
    // length and content part ways.
    const uint8_t length = ids.hasNguid ? NGUID_BYTES : ids.hasEui64 ? EUI64_BYTES : NEITHER_BYTES;
    const size_t body = designator(page, offset, CODE_SET_ASCII, TYPE_T10_VENDOR_ID, length);
    std::memcpy(&page[body], VENDOR_NVME, VENDOR_BYTES);
    std::memcpy(&page[body + VENDOR_BYTES], &ids.ctrl[NVME_IDC_MN], PRODUCT_BYTES);
    uint8_t* rest = &page[body + VENDOR_BYTES + PRODUCT_BYTES];
    if (ids.hasNguid)
    {
        put_Hex_Bytes(rest, ids.nguid, NGUID_BYTES_SHOWN);
    }
    else if (ids.hasEui64)
    {
        put_Hex_Bytes(rest, ids.eui64, EUI64_BYTES_SHOWN);
    }
    else
    {
        put_Hex_Word(rest, ids.vid);
        std::memcpy(&rest[4], &ids.ctrl[NVME_IDC_SN], SERIAL_BYTES_SHOWN);
        // Follows the 4 digits of the vendor id and the 7 serial characters, so it fills
        // characters 11 to 18 of the rest.
        put_Hex_Dword(&rest[4 + SERIAL_BYTES_SHOWN], ids.nsid);
    }
    return body + length;
}

size_t eui_Name_String(uint8_t* page, size_t offset, const uint8_t* identifier, size_t count)
{
    // The prefix plus two digits per byte: 4 + 32 = 36 for an NGUID, 4 + 16 = 20 for an EUI-64.
    const uint8_t length = static_cast<uint8_t>(EUI_PREFIX_BYTES + 2 * count);
    const size_t body = designator(page, offset, CODE_SET_UTF8, TYPE_SCSI_NAME_STRING, length);
    std::memcpy(&page[body], EUI_PREFIX, EUI_PREFIX_BYTES);
    put_Hex_Bytes(&page[body + EUI_PREFIX_BYTES], identifier, count);
    return body + length;
}

size_t name_String_Designators(uint8_t* page, size_t offset, const Identifiers& ids)
{
    if (ids.hasNguid)
    {
        offset = eui_Name_String(page, offset, ids.nguid, NVME_IDNS_NGUID_BYTES);
    }
    if (ids.hasEui64)
    {
        offset = eui_Name_String(page, offset, ids.eui64, NVME_IDNS_EUI64_BYTES);
    }
    // Reached with offset already moved past whatever was written. The long fallback name below is
    // for namespaces with neither identifier.
    if (ids.hasNguid || ids.hasEui64)
    {
        return offset;
    }
    // Vendor id as 4 digits, model number 40, namespace id 4 and serial number 20: together 68
    // bytes. Model and serial are copied untrimmed, which keeps these positions fixed.
    constexpr uint8_t NEITHER_BYTES = 68;
    const size_t body = designator(page, offset, CODE_SET_UTF8, TYPE_SCSI_NAME_STRING, NEITHER_BYTES);
    put_Hex_Word(&page[body], ids.vid);
    std::memcpy(&page[body + 4], &ids.ctrl[NVME_IDC_MN], NVME_IDC_MN_BYTES);
    uint8_t nsid[4] = {};
    put_Be32(nsid, ids.nsid);
    for (size_t i = 0; i < 4; ++i)
    {
        page[body + 4 + NVME_IDC_MN_BYTES + i] = static_cast<uint8_t>(nsid[i] + NAME_STRING_NSID_BIAS);
    }
    std::memcpy(&page[body + 8 + NVME_IDC_MN_BYTES], &ids.ctrl[NVME_IDC_SN], NVME_IDC_SN_BYTES);
    return body + NEITHER_BYTES;
}

// Puts the raw identifier bytes in binary designators, the NGUID as the 16-byte form and the
// EUI-64 as the 8-byte form. With neither present it adds nothing and hands the offset back
// unchanged.
size_t eui64_Designators(uint8_t* page, size_t offset, const Identifiers& ids)
{
    if (ids.hasNguid)
    {
        const size_t body = designator(page, offset, CODE_SET_BINARY, TYPE_EUI64, NVME_IDNS_NGUID_BYTES);
        std::memcpy(&page[body], ids.nguid, NVME_IDNS_NGUID_BYTES);
        offset = body + NVME_IDNS_NGUID_BYTES;
    }
    if (ids.hasEui64)
    {
        const size_t body = designator(page, offset, CODE_SET_BINARY, TYPE_EUI64, NVME_IDNS_EUI64_BYTES);
        std::memcpy(&page[body], ids.eui64, NVME_IDNS_EUI64_BYTES);
        offset = body + NVME_IDNS_EUI64_BYTES;
    }
    return offset;
}

Identifiers identifiers_Of(const tDevice* device)
{
    Identifiers ids = {};
    ids.ctrl = sntl_Controller_Data(device);
    const uint8_t* ns = sntl_Namespace_Data(device);
    ids.eui64 = &ns[NVME_IDNS_EUI64];
    ids.nguid = &ns[NVME_IDNS_NGUID];
    ids.hasEui64 = present(ids.eui64, NVME_IDNS_EUI64_BYTES);
    ids.hasNguid = present(ids.nguid, NVME_IDNS_NGUID_BYTES);
    // NVMe stores the vendor id little-endian, so it is turned into a number here and the writers
    // can emit it high byte first.
    ids.vid = static_cast<uint16_t>(get_Le(&ids.ctrl[NVME_IDC_VID], 2));
    ids.nsid = device->driveInfo.namespaceId;
    return ids;
}

// Supported protection types of Extended INQUIRY from the DPC type bits (2:0: types 1, 2, 3).
uint8_t supported_Protection_Types(uint8_t dpc)
{
    static const uint8_t BY_TYPES[8] = {
        0, // none
        0, // type 1
        2, // type 2
        1, // types 1 and 2
        4, // type 3
        3, // types 1 and 3
        5, // types 2 and 3
        7, // types 1, 2 and 3
    };
    // The code is an enumeration, not the bit mask itself: DPC bits 101b (types 1 and 3) give 3.
    // The mask keeps the index within the eight entries. No protection and type 1 alone both give
    // 0.
    return BY_TYPES[dpc & NVME_DPC_TYPES_MASK];
}
} // namespace

eReturnValues sntl_Translate_Supported_VPD_Pages_00h(scsiIoContext* scsiIoCtx)
{
    // In ascending order, as the standard asks. The list has to match the cases of the INQUIRY
    // switch: a page added in one place and not the other would be either hidden or advertised and
    // then refused.
    const uint8_t pages[] = {VPD_SUPPORTED_PAGES,           VPD_UNIT_SERIAL_NUMBER, VPD_DEVICE_IDENTIFICATION,
                             VPD_EXTENDED_INQUIRY_DATA,     VPD_BLOCK_LIMITS,       VPD_BLOCK_DEVICE_CHARACTERISTICS,
                             VPD_LOGICAL_BLOCK_PROVISIONING};
    uint8_t data[VPD_HEADER_BYTES + sizeof(pages)] = {};
    vpd_Header(data, VPD_SUPPORTED_PAGES, sizeof(pages));
    std::memcpy(&data[VPD_HEADER_BYTES], pages, sizeof(pages));
    return copy_Page(scsiIoCtx, data, sizeof(data));
}

eReturnValues sntl_Translate_Unit_Serial_Number_VPD_Page_80h(tDevice* device, scsiIoContext* scsiIoCtx)
{
    // The length of a grouped NGUID, the longest of the three forms; EUI-64 takes 20 characters
    // and the serial number with its suffix 30.
    constexpr size_t LONGEST_SERIAL = 40;
    const Identifiers ids = identifiers_Of(device);
    uint8_t data[VPD_HEADER_BYTES + LONGEST_SERIAL] = {};
    uint8_t* text = &data[VPD_HEADER_BYTES];
    size_t length = 0;
    if (ids.hasNguid)
    {
        length = grouped_Hex(text, ids.nguid, NVME_IDNS_NGUID_BYTES);
    }
    else if (ids.hasEui64)
    {
        length = grouped_Hex(text, ids.eui64, NVME_IDNS_EUI64_BYTES);
    }
    else
    {
        std::memcpy(text, &ids.ctrl[NVME_IDC_SN], NVME_IDC_SN_BYTES);
        char suffix[12] = {};
        // An underscore, eight digits and a full stop make 10 characters, so namespace 1 gives
        // "_00000001.". The array also has room for the terminator, which is not copied into the
        // page.
        snprintf(suffix, sizeof(suffix), "_%08X.", ids.nsid);
        std::memcpy(&text[NVME_IDC_SN_BYTES], suffix, 10);
        length = NVME_IDC_SN_BYTES + 10;
    }
    vpd_Header(data, VPD_UNIT_SERIAL_NUMBER, static_cast<uint16_t>(length));
    // Sends the part in use, not the whole array, so the returned size agrees with the page length
    // field.
    return copy_Page(scsiIoCtx, data, static_cast<uint32_t>(VPD_HEADER_BYTES + length));
}

eReturnValues sntl_Translate_Device_Identification_VPD_Page_83h(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const Identifiers ids = identifiers_Of(device);
    uint8_t data[DEVICE_IDENTIFICATION_MAX_BYTES] = {};
    // Starts behind the header, which is filled in once the total is known. Each writer takes the
    // current offset and returns the next free one.
    size_t offset = VPD_HEADER_BYTES;
    // Left out when an NGUID is the sole identifier, because naa_Designators would then fall back
    // to vendor id and serial number although a proper identifier exists.
    if (ids.hasEui64 || !ids.hasNguid)
    {
        offset = naa_Designators(data, offset, ids);
    }
    offset = t10_Vendor_Designator(data, offset, ids);
    offset = name_String_Designators(data, offset, ids);
    offset = eui64_Designators(data, offset, ids);
    vpd_Header(data, VPD_DEVICE_IDENTIFICATION, static_cast<uint16_t>(offset - VPD_HEADER_BYTES));
    return copy_Page(scsiIoCtx, data, static_cast<uint32_t>(offset));
}

eReturnValues sntl_Translate_Extended_Inquiry_Data_VPD_Page_86h(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint8_t ACTIVATE_MICROCODE_AFTER_RESET = 0x80; // bits 7:6 10b
    constexpr uint8_t SPT_SHIFT = 3;
    constexpr uint8_t PROTECTION_CHECKS = 0x07; // GRD_CHK, APP_CHK, REF_CHK
    constexpr uint8_t BYTE5 = 0x20;
    constexpr uint8_t WU_SUP = 0x08;
    constexpr uint8_t CRD_SUP = 0x04;
    constexpr uint8_t V_SUP = 0x01;
    constexpr uint8_t LUICLR = 0x01;
    const uint8_t* ns = sntl_Namespace_Data(device);
    uint8_t data[VPD_FIXED_PAGE_BYTES] = {};
    vpd_Header(data, VPD_EXTENDED_INQUIRY_DATA, VPD_FIXED_PAGE_LENGTH);
    // The shift binds tighter than the OR, so just the protection code moves to bits 5:3. With DPC
    // types 1 and 3 the code 3 becomes 18h and the byte 98h; an active protection setting then
    // makes it 9Fh.
    data[4] = static_cast<uint8_t>(ACTIVATE_MICROCODE_AFTER_RESET | supported_Protection_Types(ns[NVME_IDNS_DPC])
                                                                        << SPT_SHIFT);
    if (ns[NVME_IDNS_DPS] != 0)
    {
        data[4] |= PROTECTION_CHECKS;
    }
    data[5] = BYTE5;
    // Both bits depend on the controller's Write Uncorrectable command, the same capability that
    // gates WRITE LONG in the dispatcher.
    if (sntl_Oncs(device) & NVME_ONCS_WRITE_UNCORRECTABLE)
    {
        data[6] |= WU_SUP | CRD_SUP;
    }
    // The volatile cache bit of the controller decides whether the page claims a volatile cache.
    if (sntl_Controller_Data(device)[NVME_IDC_VWC] & NVME_VWC_PRESENT)
    {
        data[6] |= V_SUP;
    }
    data[7] = LUICLR;
    return copy_Page(scsiIoCtx, data, sizeof(data));
}

eReturnValues sntl_Translate_Block_Limits_VPD_Page_B0h(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint32_t OPTIMAL_TRANSFER_BYTES = 65536;
    constexpr uint32_t MAXIMUM_UNMAP_DESCRIPTORS = 256;
    constexpr uint8_t MDTS_LARGEST_SHIFT = 31;
    const uint8_t mdts = sntl_Controller_Data(device)[NVME_IDC_MDTS];
    uint8_t data[VPD_FIXED_PAGE_BYTES] = {};
    vpd_Header(data, VPD_BLOCK_LIMITS, VPD_FIXED_PAGE_LENGTH);
    // NVMe uses 0 for no transfer limit. A value above 31 would shift a 32-bit number by its width
    // or more, which C++ leaves undefined, so both cases report the largest number. An mdts of 5
    // gives 32.
    put_Be32(&data[8], mdts == 0 || mdts > MDTS_LARGEST_SHIFT ? UINT32_MAX : UINT32_C(1) << mdts);
    const uint32_t blockSize = device->driveInfo.logicalBlockSize;
    // Expressed in logical blocks: 65536 / 512 = 128, 65536 / 4096 = 16. An unknown block size of
    // 0 would divide by zero and reports 0 instead.
    put_Be32(&data[12], blockSize == 0 ? 0 : OPTIMAL_TRANSFER_BYTES / blockSize);
    // Tied to the same bit that gates UNMAP in the dispatcher. Without it both limits stay 0,
    // which tells the host that UNMAP is not available.
    if (sntl_Oncs(device) & NVME_ONCS_DATASET_MANAGEMENT)
    {
        put_Be32(&data[20], UINT32_MAX);
        put_Be32(&data[24], MAXIMUM_UNMAP_DESCRIPTORS);
    }
    return copy_Page(scsiIoCtx, data, sizeof(data));
}

eReturnValues sntl_Translate_Block_Device_Characteristics_VPD_Page_B1h(scsiIoContext* scsiIoCtx)
{
    constexpr uint16_t NON_ROTATING_MEDIUM = 0x0001;
    // Taken from the context since the function has no device parameter. It may be null, in which
    // case the page answers as non-rotating without asking the drive.
    tDevice* device = scsiIoCtx->device;
    uint8_t data[VPD_FIXED_PAGE_BYTES] = {};
    vpd_Header(data, VPD_BLOCK_DEVICE_CHARACTERISTICS, VPD_FIXED_PAGE_LENGTH);
    // The default goes in first and is replaced only after a successful log read, so every other
    // path reports a non-rotating medium.
    put_Be(&data[4], NON_ROTATING_MEDIUM, 2);
    eReturnValues logResult = SUCCESS;
    if (device != nullptr && sntl_Rotational_Media_Log_Listed(device, &logResult))
    {
        uint8_t log[NVME_ROTATIONAL_MEDIA_LOG_BYTES] = {};
        if (sntl_Read_Rotational_Media_Log(device, log) == SUCCESS)
        {
            // The log holds the speed little-endian and the page wants it big-endian, hence the
            // read and the write in opposite byte orders.
            put_Be(&data[4], get_Le(&log[NVME_ROTATIONAL_NOMINAL_SPEED], 2), 2);
        }
        // A failed log read leaves the drive's completion behind; the page answers anyway.
        sntl_Set_No_Sense(device, scsiIoCtx);
    }
    return copy_Page(scsiIoCtx, data, sizeof(data));
}

eReturnValues sntl_Translate_Logical_Block_Provisioning_VPD_Page_B2h(tDevice* device, scsiIoContext* scsiIoCtx)
{
    constexpr uint8_t LBPU = 0x80;
    constexpr uint8_t LBPRZ_ZEROES = 0x04;
    constexpr uint8_t PROVISIONING_RESOURCE = 1;
    constexpr uint8_t PROVISIONING_THIN = 2;
    constexpr uint16_t PAGE_LENGTH = 4;
    const uint8_t* ns = sntl_Namespace_Data(device);
    uint8_t data[VPD_HEADER_BYTES + PAGE_LENGTH] = {};
    vpd_Header(data, VPD_LOGICAL_BLOCK_PROVISIONING, PAGE_LENGTH);
    // Without Dataset Management there is no UNMAP, so the flags and the provisioning type stay 0.
    if (sntl_Oncs(device) & NVME_ONCS_DATASET_MANAGEMENT)
    {
        data[5] = LBPU;
        // Reads of unmapped blocks are promised to return zeros only when the namespace reports
        // exactly that behaviour. The field is compared as a value after masking, not tested for a
        // set bit.
        if ((ns[NVME_IDNS_DLFEAT] & NVME_DLFEAT_READ_BEHAVIOUR_MASK) == NVME_DLFEAT_READS_ZEROES)
        {
            data[5] |= LBPRZ_ZEROES;
        }
        // Thin provisioning is a property of the namespace; one without it is reported as resource
        // provisioned.
        data[6] = (ns[NVME_IDNS_NSFEAT] & NVME_NSFEAT_THIN_PROVISIONING) ? PROVISIONING_THIN : PROVISIONING_RESOURCE;
    }
    return copy_Page(scsiIoCtx, data, sizeof(data));
}

eReturnValues sntl_Translate_SCSI_Inquiry_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    // Checked before the page code, so an obsolete or reserved bit in byte 1 is what gets reported
    // when both are wrong.
    if (cdb[1] & INQUIRY_RESERVED_BITS)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1, INQUIRY_RESERVED_BITS);
        return NOT_SUPPORTED;
    }
    const uint8_t pageCode = cdb[INQUIRY_PAGE_CODE];
    if (!(cdb[1] & EVPD))
    {
        // A page code has no meaning without EVPD, and answering with standard data would hide the
        // host's mistake.
        if (pageCode != 0)
        {
            sntl_Invalid_Field(device, scsiIoCtx, true, INQUIRY_PAGE_CODE, PAGE_CODE_BIT);
            return NOT_SUPPORTED;
        }
        return standard_Inquiry(device, scsiIoCtx);
    }
    switch (pageCode)
    {
    case VPD_SUPPORTED_PAGES:
        return sntl_Translate_Supported_VPD_Pages_00h(scsiIoCtx);
    case VPD_UNIT_SERIAL_NUMBER:
        return sntl_Translate_Unit_Serial_Number_VPD_Page_80h(device, scsiIoCtx);
    case VPD_DEVICE_IDENTIFICATION:
        return sntl_Translate_Device_Identification_VPD_Page_83h(device, scsiIoCtx);
    case VPD_EXTENDED_INQUIRY_DATA:
        return sntl_Translate_Extended_Inquiry_Data_VPD_Page_86h(device, scsiIoCtx);
    case VPD_BLOCK_LIMITS:
        return sntl_Translate_Block_Limits_VPD_Page_B0h(device, scsiIoCtx);
    case VPD_BLOCK_DEVICE_CHARACTERISTICS:
        return sntl_Translate_Block_Device_Characteristics_VPD_Page_B1h(scsiIoCtx);
    case VPD_LOGICAL_BLOCK_PROVISIONING:
        return sntl_Translate_Logical_Block_Provisioning_VPD_Page_B2h(device, scsiIoCtx);
    default:
        sntl_Invalid_Field(device, scsiIoCtx, true, INQUIRY_PAGE_CODE, PAGE_CODE_BIT);
        return NOT_SUPPORTED;
    }
}

// ---- The rotational media information, shared with LOG SENSE ----

bool sntl_Rotational_Media_Log_Listed(tDevice* device, eReturnValues* logResult)
{
    *logResult = SUCCESS;
    const uint8_t* ctrl = sntl_Controller_Data(device);
    const uint8_t* ns = sntl_Namespace_Data(device);
    // All three are needed: the controller must offer the supported-pages log, have endurance
    // groups, and have assigned this namespace to one, since group 0 means none. The check uses
    // identify data alone, so drives that fail it cost no command.
    const bool preconditions = (ctrl[NVME_IDC_LPA] & NVME_LPA_SUPPORTED_LOG_PAGES) &&
                               (get_Le32(&ctrl[NVME_IDC_CTRATT]) & NVME_CTRATT_ENDURANCE_GROUPS) &&
                               get_Le(&ns[NVME_IDNS_ENDGID], 2) != 0;
    if (!preconditions)
    {
        return false;
    }
    // Aligned to what the operating system layer asks of transfer buffers. The buffer belongs to
    // this function and is freed on the single path that follows a successful allocation.
    uint8_t* log = static_cast<uint8_t*>(
        safe_calloc_aligned(NVME_SUPPORTED_LOG_PAGES_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (log == nullptr)
    {
        *logResult = MEMORY_FAILURE;
        // False has two meanings, which logResult separates: SUCCESS means the log is not listed,
        // another value means that the question could not be answered.
        return false;
    }
    nvmeGetLogPageOptions options = {};
    options.dataPointer = log;
    options.dataLength = NVME_SUPPORTED_LOG_PAGES_BYTES;
    options.logIdentifier = NVME_LOG_SUPPORTED_PAGES_ID;
    *logResult = nvme_Get_Log_Page(device, &options);
    // The log is an array of entries indexed by log page id, so the id times the entry size is the
    // byte offset. The entry is read only after a successful transfer, and before the buffer is
    // freed.
    const bool listed =
        *logResult == SUCCESS &&
        (get_Le32(&log[NVME_LOG_ROTATIONAL_MEDIA_ID * NVME_SUPPORTED_LOG_ENTRY_BYTES]) & NVME_SUPPORTED_LOG_LSUPP) != 0;
    safe_Free_aligned(&log);
    return listed;
}

// The caller provides at least NVME_ROTATIONAL_MEDIA_LOG_BYTES and should have had
// sntl_Rotational_Media_Log_Listed return true, which also ensures a nonzero endurance group. The
// drive's result is passed back unchanged, and the sense data is left to the caller.
eReturnValues sntl_Read_Rotational_Media_Log(tDevice* device, uint8_t* log512)
{
    nvmeGetLogPageOptions options = {};
    options.dataPointer = log512;
    options.dataLength = NVME_ROTATIONAL_MEDIA_LOG_BYTES;
    options.logIdentifier = NVME_LOG_ROTATIONAL_MEDIA_ID;
    // The log belongs to the namespace's endurance group.
    options.logSpecificIdentifier = static_cast<uint16_t>(get_Le(&sntl_Namespace_Data(device)[NVME_IDNS_ENDGID], 2));
    return nvme_Get_Log_Page(device, &options);
}

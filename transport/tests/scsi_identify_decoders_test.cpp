// The small decoders of SCSI identification (inquiry strings, unit serial number page, READ
// CAPACITY data, the maker's vendor tests and serial rewriting) and the inquiry quirk table.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "scsi_identify.h"
#include "identify/scsi_identify_products.h"

namespace
{

// ---- Serial number rewriting ----

struct serialCase
{
    // Becomes the test's name in the suite below, so it must be unique and hold letters and digits
    // without blanks.
    const char* name;
    const char* vendor;
    const char* serial;
    // Passed to the cleanup as the buffer size, and includes room for the terminator: 21 holds a
    // serial of 20 characters.
    size_t capacity; // bytes of the serial's buffer; a serial as long as this arrives unterminated
    const char* expected;
};

// Found by GoogleTest through the type's namespace; without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const serialCase& c, std::ostream* os)
{
    *os << c.vendor << " \"" << c.serial << "\"";
}

// Carries one row of SERIAL_CASES into each test run.
class ScsiIdentSerialCleanup : public testing::TestWithParam<serialCase>
{
};

// Runs the cleanup on one serial and checks three things in order: the caller's pointer is
// unmoved, the text is terminated within the capacity, and the text is the expected one.
TEST_P(ScsiIdentSerialCleanup, RewritesInPlaceWithinCapacity)
{
    const serialCase& c = GetParam();
    // Exactly the capacity on the heap, so a write past it trips the address sanitizer.
    std::unique_ptr<char[]> buffer(new char[c.capacity]);
    // A filler other than zero, so that a terminator the cleanup forgets to write is not supplied
    // by chance.
    memset(buffer.get(), 'X', c.capacity);
    // The terminator is copied just when it fits. For the ten characters 00000000AB in 10 bytes,
    // min(11, 10) copies ten and leaves the serial unterminated.
    memcpy(buffer.get(), c.serial, std::min(strlen(c.serial) + 1, c.capacity));
    char* serial = buffer.get();
    vornake_Serial_Number_Cleanup(c.vendor, &serial, c.capacity);
    // The cleanup receives the address of the pointer and could move it past the leading zeros;
    // the result has to start at the buffer's first byte instead.
    EXPECT_EQ(buffer.get(), serial);
    // Fatal on failure, because the string comparison below would read past the heap block if no
    // terminator were there.
    ASSERT_LT(strnlen(serial, c.capacity), c.capacity) << "not terminated";
    EXPECT_STREQ(c.expected, serial);
}

// For 16 characters ending in eight zeros, reversing gives 00000000HGFEDCBA and dropping the zeros
// leaves HGFEDCBA. With twelve trailing zeros the reversed text still begins with four after eight
// are dropped, and the first eight characters are 0000HGFE. Two trailing zeros are too few for a
// reversal, so the first eight characters stay in order. In a full 10-byte buffer the last
// character gives way to the terminator: 00000000A, then A.
const serialCase SERIAL_CASES[] = {
    {"LeadingEightZeros", "Vornake", "00000000ABCDEFGH", 21, "ABCDEFGH"},
    {"LeadingEightZerosKeepAtMostEight", "Vornake", "00000000ABCDEFGHIJKL", 21, "ABCDEFGH"},
    {"OnlyEightZeros", "Vornake", "00000000", 21, ""},
    {"TrailingEightZerosReversed", "Vornake", "ABCDEFGH00000000", 21, "HGFEDCBA"},
    {"TrailingTwelveZeros", "Vornake", "ABCDEFGH000000000000", 21, "0000HGFE"},
    {"TrailingFourZerosReversed", "Vornake", "ABCDEFGH0000", 21, "HGFEDCBA"},
    {"TrailingTwoZerosFirstEight", "Vornake", "ABCDEFGH00", 21, "ABCDEFGH"},
    {"LeadingFourZeros", "Vornake", "0000ABCDEFGHIJ", 21, "ABCDEFGH"},
    {"NoPatternUnchanged", "Vornake", "ABCDEFGHIJKL", 21, "ABCDEFGHIJKL"},
    {"EightCharactersHaveNoPadding", "Vornake", "ABCD0000", 21, "ABCD0000"},
    {"PruvaLikeVornake", "Pruva", "ABCDEFGH00000000", 21, "HGFEDCBA"},
    {"PaddedVendorText", "Vornake ", "00000000ABCDEFGH", 21, "ABCDEFGH"},
    {"UsbVendorIsCaseSensitive", "vornake", "00000000ABCDEFGH", 21, "00000000ABCDEFGH"},
    {"SasCutToEight", "VORNAKE", "ABCDEFGHIJKLMNOP", 21, "ABCDEFGH"},
    {"SasShortUnchanged", "VORNAKE", "ABCDEF", 21, "ABCDEF"},
    {"SasZerosNotRewritten", "VORNAKE", "00000000ABCDEFGH", 21, "00000000"},
    {"OtherVendorUnchanged", "Acme", "00000000ABCDEFGH", 21, "00000000ABCDEFGH"},
    {"SmallBufferUnterminated", "Vornake", "00000000AB", 10, "A"},
    {"SmallBufferSas", "VORNAKE", "ABCDEF", 6, "ABCDE"},
    {"ReverseLooksAtTwentyOnly", "Vornake", "ABCDEFGH000000000000000", 24, "0000HGFE"},
};

// The generator takes the test name from the row, so a failure names the case instead of its
// index.
INSTANTIATE_TEST_SUITE_P(Cases, ScsiIdentSerialCleanup, testing::ValuesIn(SERIAL_CASES),
                         [](const testing::TestParamInfo<serialCase>& param) { return param.param.name; });

// Each call lacks one needed argument: vendor, serial address, capacity, or the serial behind the
// address. The text would match the leading-zeros rule, so one unguarded rewrite would show in the
// final comparison.
TEST(ScsiIdentSerialCleanupArgs, NullArgumentsDoNothing)
{
    char text[21] = "00000000ABCDEFGH";
    char* serial = text;
    vornake_Serial_Number_Cleanup(nullptr, &serial, sizeof(text));
    vornake_Serial_Number_Cleanup("Vornake", nullptr, sizeof(text));
    // A capacity of zero leaves no room even for a terminator, so the buffer must not be touched.
    vornake_Serial_Number_Cleanup("Vornake", &serial, 0);
    // Here the address is valid but the pointer it leads to is null, which a check of the outer
    // pointer alone would miss.
    char* none = nullptr;
    vornake_Serial_Number_Cleanup("Vornake", &none, sizeof(text));
    EXPECT_EQ(nullptr, none);
    EXPECT_STREQ("00000000ABCDEFGH", text);
}

// The three vendor tests run on every text, so a row also proves that the other two stay false.
// Letter case alone separates the USB spelling from the SAS one.
TEST(ScsiIdentDecoders, VendorTests)
{
    struct vendorCase
    {
        const char* vendor;
        bool usb;
        bool pruva;
        bool sas;
    };
    // The USB test accepts a longer text that begins with the name, as VornakeX shows, while
    // Vornak is one letter short and fails. Trailing blanks, as an eight-byte inquiry field has
    // them, do no harm.
    const vendorCase cases[] = {
        {"Vornake", true, false, false},  {"Vornake ", true, false, false}, {"VornakeX", true, false, false},
        {"Vornak", false, false, false},  {"VORNAKE", false, false, true},  {"VORNAKE ", false, false, true},
        {"vornake", false, false, false}, {"Pruva", false, true, false},    {"Pruva   ", false, true, false},
        {"PRUVA", false, false, false},   {"", false, false, false},        {"ATA", false, false, false},
    };
    for (const vendorCase& c : cases)
    {
        SCOPED_TRACE(c.vendor);
        EXPECT_EQ(c.usb, is_Vornake_USB_Vendor_ID(c.vendor));
        EXPECT_EQ(c.pruva, is_Pruva_USB_Vendor_ID(c.vendor));
        EXPECT_EQ(c.sas, is_Vornake_SAS_Vendor_ID(c.vendor));
    }
    // Null is a plain no for each test, so callers may pass a vendor they do not have.
    EXPECT_FALSE(is_Vornake_USB_Vendor_ID(nullptr));
    EXPECT_FALSE(is_Pruva_USB_Vendor_ID(nullptr));
    EXPECT_FALSE(is_Vornake_SAS_Vendor_ID(nullptr));
}

// ---- Inquiry strings and the unit serial number page ----

void put_Text(uint8_t* field, const char* text, size_t width)
{
    // Inquiry fields are padded with blanks and carry no terminator. A text longer than the field
    // is cut to its width, so the neighbouring field is not overwritten.
    memset(field, ' ', width);
    memcpy(field, text, std::min(strlen(text), width));
}

// Decodes three times into the same record: damaged text, fields filled to the last byte, and
// blank fields. Reusing the record shows that a later, shorter text fully replaces an earlier one.
TEST(ScsiIdentDecoders, CopyInquiryDataBlanksAndTrims)
{
    uint8_t inquiry[96] = {};
    // The leading blank is trimmed, the control byte in the middle becomes a blank and the
    // trailing zero bytes disappear, which gives "Ac me".
    memcpy(inquiry + 8, " Ac\x01me\0\0", 8);
    // 7Fh and 80h each turn into one blank and inner blanks are not merged, so two remain between
    // the words.
    memcpy(inquiry + 16, "  Disk\x7F\x80Model    ", 16);
    memcpy(inquiry + 32, "1.0\0", 4);
    inquiry[36] = 'Z'; // vendor-specific bytes must not leak into the revision
    tDriveInfo info;
    // No byte of the record is zero beforehand, so each text ends correctly just if the decoder
    // writes its terminator.
    memset(&info, 'Q', sizeof(info));
    copy_Inquiry_Data(inquiry, &info);
    EXPECT_STREQ("Ac me", info.t10VendorId);
    EXPECT_STREQ("Disk  Model", info.modelNumber);
    EXPECT_STREQ("1.0", info.firmwareRevision);

    // With all 8, 16 and 4 bytes in use there is no blank to end on. The record's fields need one
    // byte more than the inquiry fields for the terminator.
    memcpy(inquiry + 8, "ABCDEFGH", 8);
    memcpy(inquiry + 16, "ABCDEFGHIJKLMNOP", 16);
    memcpy(inquiry + 32, "WXYZ", 4);
    copy_Inquiry_Data(inquiry, &info);
    EXPECT_STREQ("ABCDEFGH", info.t10VendorId);
    EXPECT_STREQ("ABCDEFGHIJKLMNOP", info.modelNumber);
    EXPECT_STREQ("WXYZ", info.firmwareRevision);

    // 28 bytes are the vendor, product and revision together (8 + 16 + 4); a field of nothing but
    // blanks must give an empty text.
    memset(inquiry + 8, ' ', 28);
    copy_Inquiry_Data(inquiry, &info);
    EXPECT_STREQ("", info.t10VendorId);
    EXPECT_STREQ("", info.modelNumber);
    EXPECT_STREQ("", info.firmwareRevision);

    // Nothing is checked after these two calls: they pass by returning without touching the null
    // side.
    copy_Inquiry_Data(nullptr, &info);
    copy_Inquiry_Data(inquiry, nullptr);
}

// Shows that the page's own length decides how much text is used, up to the 20 characters the
// serial can hold.
TEST(ScsiIdentDecoders, CopySerialNumberPageLength)
{
    struct pageCase
    {
        // Written big-endian into bytes 2-3 of the page, and may claim more than the page holds.
        uint16_t pageLength;
        const char* text; // bytes 4 onwards
        const char* expected;
    };
    // Length 6 covers two blanks and SN12, so TAIL must not appear. The third text is split into
    // pieces because \x02 followed directly by CD would be read as one longer hex escape. 21 and
    // 0x0100 are both limited to 20, and 0x0100 also has a zero low byte, so a decoder that
    // ignored the high byte would return an empty text.
    const pageCase cases[] = {
        {0, "IGNORED", ""},
        {6, "  SN12  TAIL", "SN12"},
        {8,
         "AB\x02"
         "CD\xFF"
         "EF",
         "AB CD EF"},
        {20, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {21, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {0x0100, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
    };
    for (const pageCase& c : cases)
    {
        SCOPED_TRACE(c.pageLength);
        // The 24-byte buffer identification reads the page into, and a 21-byte serial, both
        // exactly sized so any read or write past them is caught.
        std::unique_ptr<uint8_t[]> page(new uint8_t[24]);
        // The 24 bytes are a 4-byte header and 20 bytes of serial number.
        memset(page.get(), 0, 24);
        page[1] = 0x80;
        page[2] = static_cast<uint8_t>(c.pageLength >> 8);
        page[3] = static_cast<uint8_t>(c.pageLength);
        // Capped at 20 so that the text cannot run past the page; the length field keeps the row's
        // claim regardless.
        memcpy(page.get() + 4, c.text, std::min<size_t>(strlen(c.text), 20));
        std::unique_ptr<char[]> serial(new char[21]);
        memset(serial.get(), 'Q', 21);
        copy_Serial_Number(page.get(), serial.get());
        EXPECT_STREQ(c.expected, serial.get());
    }
}

// ---- READ CAPACITY data ----

TEST(ScsiIdentDecoders, ReadCapacity16)
{
    // The physical block size is the logical one shifted by the exponent: 512 << 3 = 4096. The
    // exponent is the low half of A3h, so its high half must be dropped. C007h without its two top
    // bits gives an aligned address of 7.
    const uint8_t data[32] = {0x00, 0x00, 0x00, 0x01, 0x23, 0x45, 0x67, 0x89, // max LBA
                              0x00, 0x00, 0x02, 0x00,                         // 512-byte blocks
                              0x13,                                           // P_TYPE/PROT_EN ignored
                              0xA3,                                           // exponent 3
                              0xC0, 0x07};                                    // top two bits not part
    uint32_t logical = 0;
    uint32_t physical = 0;
    uint64_t maxLba = 0;
    uint16_t aligned = 0;
    copy_Read_Capacity_Info(&logical, &physical, &maxLba, &aligned, data, true);
    EXPECT_EQ(0x123456789ULL, maxLba);
    EXPECT_EQ(512U, logical);
    EXPECT_EQ(4096U, physical);
    EXPECT_EQ(7U, aligned);

    // Exponent 0 makes both block sizes equal, 4096 << 0. Bytes 14-15 hold 3FFFh, the largest
    // 14-bit value, which must come through uncut.
    uint8_t noExponent[32] = {};
    noExponent[7] = 0x10;
    noExponent[10] = 0x10; // 4096
    noExponent[14] = 0x3F;
    noExponent[15] = 0xFF;
    copy_Read_Capacity_Info(&logical, &physical, &maxLba, &aligned, noExponent, true);
    EXPECT_EQ(0x10ULL, maxLba);
    EXPECT_EQ(4096U, logical);
    EXPECT_EQ(4096U, physical);
    EXPECT_EQ(0x3FFFU, aligned);
}

// The short form has a 4-byte address and a 4-byte block size and nothing else, so the physical
// size has to follow the logical one and the alignment has to become 0.
TEST(ScsiIdentDecoders, ReadCapacity10)
{
    // The address has its top bit set, so a conversion through a signed 32-bit value would fill
    // the upper half of the 64-bit result with ones.
    const uint8_t data[8] = {0xFF, 0xFF, 0xFF, 0xFE, 0x00, 0x00, 0x10, 0x00};
    // The results start at values the data does not contain, so one the decoder leaves unwritten
    // fails, above all the alignment, which must go from 9 to 0.
    uint32_t logical = 1;
    uint32_t physical = 1;
    uint64_t maxLba = 1;
    uint16_t aligned = 9;
    copy_Read_Capacity_Info(&logical, &physical, &maxLba, &aligned, data, false);
    EXPECT_EQ(0xFFFFFFFEULL, maxLba);
    EXPECT_EQ(4096U, logical);
    EXPECT_EQ(4096U, physical);
    EXPECT_EQ(0U, aligned);

    // A null argument leaves the outputs as they were. The second call names the 16-byte command
    // while the data is 8 bytes long, so the null check has to come before the data is read.
    copy_Read_Capacity_Info(&logical, &physical, &maxLba, &aligned, nullptr, false);
    copy_Read_Capacity_Info(nullptr, &physical, &maxLba, &aligned, data, true);
    EXPECT_EQ(4096U, logical);
}

// ---- Inquiry quirk table ----

std::unique_ptr<tDevice> make_Inquiry_Device(uint8_t responseDataFormat, const char* vendor, const char* product,
                                             const char* revision)
{
    std::unique_ptr<tDevice> device(new tDevice);
    // The record is compared with memcmp later, so padding bytes need a known value as well as the
    // fields.
    memset(device.get(), 0, sizeof(tDevice));
    device->driveInfo.interfaceType = SCSI_INTERFACE;
    device->driveInfo.mediaType = MEDIA_HDD;
    device->driveInfo.driveType = SCSI_DRIVE;
    device->driveInfo.passthroughHacks.passthroughType = PASSTHROUGH_NONE;
    // The texts are written straight into the record because the quirk lookup takes nothing but
    // the device.
    uint8_t* inquiry = device->driveInfo.inquiryData;
    inquiry[2] = 0x06;
    inquiry[3] = responseDataFormat;
    // The additional length counts the bytes after byte 4: 91 + 5 = 96 bytes of inquiry data.
    inquiry[4] = 91;
    put_Text(inquiry + 8, vendor, 8);
    put_Text(inquiry + 16, product, 16);
    put_Text(inquiry + 32, revision, 4);
    return device;
}

using recordEdit = std::function<void(tDevice&)>;

// One inquiry answer and what the lookup must make of it. The expected record is the input record
// with the edit applied, so a row lists changes alone and everything it does not name must stay as
// it was.
struct quirkCase
{
    const char* name;
    // The whole of inquiry byte 3, so a row can set bits above the format, as 0x12 does.
    uint8_t responseDataFormat;
    const char* vendor;
    const char* product;
    const char* revision;
    const char* oldEnclosureText; // bytes 54-93, null for none
    // The lookup's return value, which does not say whether anything was changed: the Realtek row
    // expects false together with a long list of edits.
    bool result;
    recordEdit edit; // what the row changes; null for nothing
};

// Sets the flag and its value together, since a row that changes one changes the other.
void tur(tDevice& d, uint8_t value)
{
    d.driveInfo.passthroughHacks.turAfterFailure = true;
    d.driveInfo.passthroughHacks.turAfterFailureValue = value;
}

// The record starts as SCSI_INTERFACE, so this edit stands for a visible change of interface.
void usb(tDevice& d)
{
    d.driveInfo.interfaceType = USB_INTERFACE;
}

void method(tDevice& d, ePassthroughMethod value)
{
    d.driveInfo.passthroughHacks.passthroughType = value;
}

// These rows change the media type besides the pass-through, and leave the interface alone.
void flash_Unknown(tDevice& d)
{
    method(d, ATA_PASSTHROUGH_UNKNOWN);
    d.driveInfo.mediaType = MEDIA_SSM_FLASH;
}

// Leaves the interface type alone, so this row must not turn the device into a USB one by itself.
// All four read/write sizes are marked as supported, unlike in vornake_Other.
void realtek(tDevice& d)
{
    method(d, ATA_PASSTHROUGH_SAT);
    tur(d, 34);
    tScsiHacks& s = d.driveInfo.passthroughHacks.scsiHacks;
    s.readWriteKnown = s.rw6 = s.rw10 = s.rw12 = s.rw16 = true;
    s.noLogPages = s.noLogSubpages = s.noModeSubpages = s.noReportOpcodes = s.securityProtocol = true;
    s.maxTransferLength = 524288;
    s.noAtaInformationVpd = true;
    tAtaHacks& a = d.driveInfo.passthroughHacks.ataHacks;
    a.alwaysTspiu = a.singleSectorPioOnly = a.noMultipleMode = a.possibleUsbNvme = true;
    a.maxAtaTransferLength = 4096;
}

// Expected for each of the three drive models the upper-case vendor's row knows.
void nec(tDevice& d)
{
    method(d, ATA_PASSTHROUGH_NEC);
    d.driveInfo.passthroughHacks.scsiHacks.noAtaInformationVpd = true;
    usb(d);
}

// Sets no pass-through type, so PASSTHROUGH_NONE must remain although ATA quirks are filled in.
// Just the 10- and 16-byte reads and writes are marked; the 6- and 12-byte flags have to stay
// false.
void vornake_Other(tDevice& d)
{
    tur(d, 11);
    usb(d);
    tScsiHacks& s = d.driveInfo.passthroughHacks.scsiHacks;
    s.readWriteKnown = s.rw10 = s.rw16 = s.unitSerialNumberAvailable = true;
    s.noLogSubpages = s.noAtaInformationVpd = s.noReportOpcodes = s.securityProtocol = true;
    s.maxTransferLength = 524288;
    tAtaHacks& a = d.driveInfo.passthroughHacks.ataHacks;
    a.returnResponse = a.returnResponseTdir = a.checkConditionSupported = true;
    a.maxAtaTransferLength = 130560;
}

// The whole effect of recognising an old enclosure: one pass-through type and the USB interface.
void cypress(tDevice& d)
{
    method(d, ATA_PASSTHROUGH_CYPRESS);
    usb(d);
}

const std::vector<quirkCase>& quirk_Cases()
{
    // Neighbouring rows differ in one property to fix where a match ends: " ATA" matches but ATAX
    // does not, and revision 8.07 matches but 8.08 does not. The format is the low half of byte 3,
    // so 0x12 counts as 2. Formats 0 and 1 go to the old-enclosure rules, where a product known to
    // the current rows changes nothing.
    static const std::vector<quirkCase> cases = {
        {"Ata", 2, "ATA", "ST1000", "0001", nullptr, true, [](tDevice& d) { method(d, ATA_PASSTHROUGH_SAT); }},
        {"AtaLeadingBlanks", 2, " ATA", "ST1000", "0001", nullptr, true,
         [](tDevice& d) { method(d, ATA_PASSTHROUGH_SAT); }},
        {"AtaWithHisupBit", 0x12, "ATA", "ST1000", "0001", nullptr, true,
         [](tDevice& d) { method(d, ATA_PASSTHROUGH_SAT); }},
        {"AtaPrefixOnlyNoMatch", 2, "ATAX", "ST1000", "0001", nullptr, false, nullptr},
        {"Realtek9210", 2, "Realtek", "RTL9210B-CG", "1.00", nullptr, false, realtek},
        {"RealtekOtherProduct", 2, "Realtek", "RTL9220", "1.00", nullptr, false, nullptr},
        {"SmiUsbDisk", 2, "SMI", "USB DISK", "1100", nullptr, true, flash_Unknown},
        {"SmiOtherProduct", 2, "SMI", "USB FLASH", "1100", nullptr, false, nullptr},
        {"EmptyVendorRevision807", 2, "", "Flash Disk", "8.07", nullptr, true, flash_Unknown},
        {"EmptyVendorOtherRevision", 2, "", "Flash Disk", "8.08", nullptr, false, nullptr},
        {"VornakeNecModel0", 2, "VORNAKE", VORNAKE_NEC_USB_DRIVE_MODELS[0], "0001", nullptr, true, nec},
        {"VornakeNecModel1", 2, "VORNAKE", VORNAKE_NEC_USB_DRIVE_MODELS[1], "0001", nullptr, true, nec},
        {"VornakeNecModel2", 2, "VORNAKE", VORNAKE_NEC_USB_DRIVE_MODELS[2], "0001", nullptr, true, nec},
        // The upper-case vendor's row decides even for products the mixed-case row knows.
        {"VornakeUpperOtherProduct", 2, "VORNAKE", VORNAKE_PORTABLE_PRODUCT, "0001", nullptr, false, nullptr},
        {"VornakeDas", 2, "Vornake", VORNAKE_DAS_PRODUCT, "0001", nullptr, false,
         [](tDevice& d) {
             // The enclosure product gets the serial number flag but none of the transfer limits
             // that vornake_Other adds.
             tur(d, 11);
             usb(d);
             d.driveInfo.passthroughHacks.scsiHacks.unitSerialNumberAvailable = true;
         }},
        {"VornakePortable", 2, "Vornake", VORNAKE_PORTABLE_PRODUCT, "0001", nullptr, false,
         [](tDevice& d) {
             tur(d, 11);
             usb(d);
             d.driveInfo.passthroughHacks.ataHacks.sctSmartOnly = true;
         }},
        {"VornakeOtherProduct", 2, "Vornake", "Backup Plus", "0001", nullptr, false, vornake_Other},
        {"TavelinPortable", 2, "Tavelin", VORNAKE_PORTABLE_PRODUCT, "0001", nullptr, false,
         [](tDevice& d) {
             // Same edits as for the Vornake vendor's portable product: this product is special
             // under both vendors.
             tur(d, 11);
             usb(d);
             d.driveInfo.passthroughHacks.ataHacks.sctSmartOnly = true;
         }},
        {"TavelinOtherProduct", 2, "Tavelin", "Desk Drive", "0001", nullptr, false,
         [](tDevice& d) {
             tur(d, 11);
             usb(d);
         }},
        {"TavelinDasIsNotSpecial", 2, "Tavelin", VORNAKE_DAS_PRODUCT, "0001", nullptr, false,
         [](tDevice& d) {
             // Same edits as for an unlisted Tavelin product, because the DAS rule belongs to the
             // Vornake vendor.
             tur(d, 11);
             usb(d);
         }},
        {"UnknownVendor", 2, "Acme", "Disk", "0001", nullptr, false, nullptr},
        // Old enclosures.
        {"OldVornakeExternalDrive", 0, "Vornake", "External Drive", "0001", "  VQL0800AT  ", true, cypress},
        {"OldVornakeRdf1", 1, "Vornake", "External Drive", "0001", "X", true, cypress},
        {"OldVornakeNoVendorText", 0, "Vornake", "External Drive", "0001", "    ", false, nullptr},
        {"OldVornakeOtherProduct", 0, "Vornake", "Internal Drive", "0001", "text", false, nullptr},
        {"OldVornakeCurrentRowsNotUsed", 0, "Vornake", VORNAKE_PORTABLE_PRODUCT, "0001", nullptr, false, nullptr},
        {"OldTavelin", 0, "Tavelin", "External Drive", "0001", "text", false, nullptr},
        {"OldAtaNotSat", 1, "ATA", "ST1000", "0001", nullptr, false, nullptr},
        {"OldOtherUnknownModel", 0, "Acme", "Disk", "0001", nullptr, false, nullptr},
        {"NewFormatExternalDriveNoCypress", 2, "Vornake", "External Drive", "0001", "text", false, vornake_Other},
    };
    return cases;
}

// Builds the device, derives the expected record from a copy of it, runs the lookup and compares
// the two records byte for byte. A quirk that sets one field too many therefore fails just like
// one that is missing.
TEST(ScsiIdentInquiryQuirks, EachRowWritesExactlyItsFields)
{
    for (const quirkCase& c : quirk_Cases())
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<tDevice> device = make_Inquiry_Device(c.responseDataFormat, c.vendor, c.product, c.revision);
        // Without a text the bytes stay zero. A text of blanks is a case of its own, which must
        // count as no text and leave the old enclosure unrecognised.
        if (c.oldEnclosureText != nullptr)
        {
            put_Text(device->driveInfo.inquiryData + 54, c.oldEnclosureText, 40);
        }
        std::unique_ptr<tDevice> expected(new tDevice);
        // Taken before the lookup runs; a later copy would contain the lookup's own changes and
        // compare equal to anything. memcpy also carries the padding over.
        memcpy(expected.get(), device.get(), sizeof(tDevice));
        // An empty std::function throws when it is called, so rows without an edit have to skip
        // it.
        if (c.edit)
        {
            c.edit(*expected);
        }
        EXPECT_EQ(c.result, set_Passthrough_Hacks_By_Inquiry_Data(device.get()));
        // The separate checks on these three fields add nothing to the strictness, but they say
        // which value is wrong, which the memcmp below cannot.
        EXPECT_EQ(expected->driveInfo.passthroughHacks.passthroughType,
                  device->driveInfo.passthroughHacks.passthroughType);
        EXPECT_EQ(expected->driveInfo.interfaceType, device->driveInfo.interfaceType);
        EXPECT_EQ(expected->driveInfo.mediaType, device->driveInfo.mediaType);
        EXPECT_EQ(0, memcmp(expected.get(), device.get(), sizeof(tDevice))) << "other fields changed";
    }
}

// Old enclosures report the drive's ATA model number in place of the vendor (bytes 8-23).
TEST(ScsiIdentInquiryQuirks, OldEnclosureWithMakerAtaModel)
{
    // The same text is tried with all three formats: 0 and 1 must recognise it, 2 must leave the
    // device unchanged.
    for (uint8_t responseDataFormat : {0, 1, 2})
    {
        SCOPED_TRACE(static_cast<int>(responseDataFormat));
        std::unique_ptr<tDevice> device = make_Inquiry_Device(responseDataFormat, "", "", "0001");
        // Sixteen bytes from byte 8 span both the vendor and the product field, so the model has
        // to be matched across their border.
        put_Text(device->driveInfo.inquiryData + 8, VORNAKE_OLD_ENCLOSURE_ATA_MODEL, 16);
        const bool old = responseDataFormat < 2;
        EXPECT_EQ(old, set_Passthrough_Hacks_By_Inquiry_Data(device.get()));
        EXPECT_EQ(old ? ATA_PASSTHROUGH_CYPRESS : PASSTHROUGH_NONE, device->driveInfo.passthroughHacks.passthroughType);
        EXPECT_EQ(old ? USB_INTERFACE : SCSI_INTERFACE, device->driveInfo.interfaceType);
    }
    // A longer model that only begins with it is another drive.
    std::unique_ptr<tDevice> device = make_Inquiry_Device(0, "", "", "0001");
    // The added letter takes effect while the model is shorter than 16 characters; with a longer
    // one put_Text would cut it off and the texts would be equal.
    put_Text(device->driveInfo.inquiryData + 8, (std::string(VORNAKE_OLD_ENCLOSURE_ATA_MODEL) + "X").c_str(), 16);
    EXPECT_FALSE(set_Passthrough_Hacks_By_Inquiry_Data(device.get()));
    EXPECT_EQ(PASSTHROUGH_NONE, device->driveInfo.passthroughHacks.passthroughType);
}

TEST(ScsiIdentInquiryQuirks, NullDevice)
{
    // The lookup is asked for a yes or no even without a device, and the answer is no.
    EXPECT_FALSE(set_Passthrough_Hacks_By_Inquiry_Data(nullptr));
}

} // namespace

// Sense data of the SCSI-to-NVMe translator: the fixed and descriptor formats, the
// sense-key-specific descriptors, every descriptor type converted to fixed format, and every
// row of the NVMe status to sense tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common_public.h"
#include "sntl/sntl_internal.h"

namespace
{
// Checks the bytes the translator writes as sense data by calling its builders directly and
// comparing the result with hand-written images. The helpers carry the flow: one runs the builder
// on a buffer prefilled with EEh, one gives the 18 fixed-format bytes expected when no descriptor
// is passed, and one cuts a result to the length being compared. The conversion test patches that
// image row by row, while the status test starts from a completion dword and takes the format from
// a flag in the device record. No state is shared between tests.
std::vector<uint8_t> sense_Of(bool descriptorFormat, uint8_t key, uint8_t asc, uint8_t ascq,
                              const std::vector<uint8_t>& descriptors = {}, uint8_t count = 0, uint32_t length = 252)
{
    // The EEh fill makes a skipped byte visible: a zero found later must have been written by the
    // builder.
    std::vector<uint8_t> sense(length, 0xEE);
    // An empty list is passed as a null pointer. The count is the number of descriptors, not of
    // bytes, so an eight-byte descriptor goes with a count of 1.
    sntl_Set_Sense_Data_For_Translation(sense.data(), length, key, asc, ascq, descriptorFormat,
                                        descriptors.empty() ? nullptr : descriptors.data(), count);
    return sense;
}

std::vector<uint8_t> fixed_Image(uint8_t key, uint8_t asc, uint8_t ascq)
{
    std::vector<uint8_t> image(18, 0);
    image[0] = 0x70;
    image[2] = key;
    // Byte 7 counts the bytes that follow it: 18 in all, less the first 8, leaves 10 (0Ah).
    image[7] = 0x0A;
    image[12] = asc;
    image[13] = ascq;
    return image;
}

// The count must not exceed the size of the vector, since the end iterator is formed without a
// check.
std::vector<uint8_t> head(const std::vector<uint8_t>& bytes, size_t count)
{
    return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}
} // namespace

TEST(SntlSense, FixedAndDescriptorFormatsWithoutDescriptors)
{
    const std::vector<uint8_t> fixed = sense_Of(false, 0x05, 0x24, 0x01);
    EXPECT_EQ(fixed_Image(0x05, 0x24, 0x01), head(fixed, 18));
    // The builder has to clear the rest of the buffer up to 252 bytes, not just fill the 18 that
    // carry data.
    for (size_t i = 18; i < 252; ++i)
    {
        ASSERT_EQ(0, fixed[i]) << i;
    }
    const std::vector<uint8_t> descriptor = sense_Of(true, 0x05, 0x24, 0x01);
    // Here key, ASC and ASCQ sit in bytes 1 to 3, and byte 7 is zero because no descriptor
    // follows.
    EXPECT_EQ((std::vector<uint8_t>{0x72, 0x05, 0x24, 0x01, 0, 0, 0, 0x00}), head(descriptor, 8));
    // The key keeps to its four bits.
    EXPECT_EQ(0x0F, sense_Of(false, 0xFF, 0, 0)[2]);
}

TEST(SntlSense, CopyIsBoundedByTheBufferAnd252Bytes)
{
    const std::vector<uint8_t> eight = sense_Of(false, 0x03, 0x11, 0x00, {}, 0, 8);
    // The image is cut, not rebuilt for the short buffer: byte 7 still reads 0Ah although nothing
    // after it fits.
    EXPECT_EQ(head(fixed_Image(0x03, 0x11, 0x00), 8), eight);
    std::vector<uint8_t> large(300, 0xEE);
    sntl_Set_Sense_Data_For_Translation(large.data(), 300, 0x03, 0x11, 0x00, false, nullptr, 0);
    EXPECT_EQ(0, large[251]);
    EXPECT_EQ(0xEE, large[252]) << "nothing beyond 252 bytes is written";
    sntl_Set_Sense_Data_For_Translation(nullptr, 252, 0x03, 0x11, 0x00, false, nullptr, 0); // no crash
}

TEST(SntlSense, SenseKeySpecificDescriptors)
{
    uint8_t field[8] = {};
    // CBh is 80h (valid), 40h (command data), 08h (bit pointer valid) and bit number 3. Field 300
    // is 012Ch, stored high byte first.
    sntl_Set_Sense_Key_Specific_Descriptor_Invalid_Field(field, true, true, 3, 300);
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x06, 0x00, 0x00, 0xCB, 0x01, 0x2C, 0x00}),
              std::vector<uint8_t>(field, field + 8));
    // With the bit pointer off, the bit number 5 passed in must not leak into the byte, which
    // leaves only the valid flag 80h.
    sntl_Set_Sense_Key_Specific_Descriptor_Invalid_Field(field, false, false, 5, 0x0102);
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x06, 0x00, 0x00, 0x80, 0x01, 0x02, 0x00}),
              std::vector<uint8_t>(field, field + 8));
    uint8_t progress[8] = {};
    // The valid flag goes into byte 4 and the progress into bytes 5 and 6, high byte first. 8000h
    // of 10000h stands for one half.
    sntl_Set_Sense_Key_Specific_Descriptor_Progress_Indicator(progress, 0x8000);
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x06, 0x00, 0x00, 0x80, 0x80, 0x00, 0x00}),
              std::vector<uint8_t>(progress, progress + 8));
    sntl_Set_Sense_Key_Specific_Descriptor_Invalid_Field(nullptr, true, true, 3, 300); // no crash
    sntl_Set_Sense_Key_Specific_Descriptor_Progress_Indicator(nullptr, 1);

    const std::vector<uint8_t> descriptor(field, field + 8);
    // The call above left other values in the buffer, so it is filled again with the CBh 01h 2Ch
    // example that both formats are checked against.
    sntl_Set_Sense_Key_Specific_Descriptor_Invalid_Field(field, true, true, 3, 300);
    const std::vector<uint8_t> sks(field, field + 8);
    const std::vector<uint8_t> asDescriptor = sense_Of(true, 0x05, 0x24, 0x00, sks, 1);
    EXPECT_EQ(0x08, asDescriptor[7]);
    EXPECT_EQ(sks, std::vector<uint8_t>(asDescriptor.begin() + 8, asDescriptor.begin() + 16));
    // The first byte after the descriptor, 8 + 8 = 16, must have been cleared.
    EXPECT_EQ(0, asDescriptor[16]);
    // Fixed format has room for the three specific bytes only: descriptor bytes 4 to 6 land in
    // bytes 15 to 17, and the descriptor header is dropped.
    const std::vector<uint8_t> asFixed = sense_Of(false, 0x05, 0x24, 0x00, sks, 1);
    EXPECT_EQ((std::vector<uint8_t>{0xCB, 0x01, 0x2C}),
              std::vector<uint8_t>(asFixed.begin() + 15, asFixed.begin() + 18));
}

// Each descriptor type in fixed format: the bytes it sets, everything else as without it.
TEST(SntlSense, EveryDescriptorTypeConvertsToFixedFormat)
{
    struct Row
    {
        const char* what;
        std::vector<uint8_t> descriptor;
        std::vector<std::pair<size_t, uint8_t>> changed; // fixed-format byte and value
    };
    // The values are final bytes, merged with key 05h where they share byte 2: E0h gives E5h and
    // 20h gives 25h. A valid information field turns 70h into F0h. A value above 32 bits becomes
    // FFFFFFFFh. In the first ATA row byte 8 is E0h: 80h for extend, 40h for a non-zero upper
    // count (01h) and 20h for a non-zero upper LBA (10h). The 28-bit row has none of these, so its
    // byte 8 stays zero.
    const std::vector<Row> rows = {
        {"information, valid, fits 32 bits",
         {0x00, 0x0A, 0x80, 0x00, 0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78},
         {{0, 0xF0}, {3, 0x12}, {4, 0x34}, {5, 0x56}, {6, 0x78}}},
        {"information above 32 bits",
         {0x00, 0x0A, 0x00, 0x00, 0, 0, 0, 1, 0, 0, 0, 0},
         {{3, 0xFF}, {4, 0xFF}, {5, 0xFF}, {6, 0xFF}}},
        {"command-specific information",
         {0x01, 0x0A, 0x80, 0x00, 0, 0, 0, 0, 0xCA, 0xFE, 0xBA, 0xBE},
         {{8, 0xCA}, {9, 0xFE}, {10, 0xBA}, {11, 0xBE}}},
        {"sense key specific", {0x02, 0x06, 0, 0, 0x80, 0x12, 0x34, 0}, {{15, 0x80}, {16, 0x12}, {17, 0x34}}},
        {"field replaceable unit", {0x03, 0x02, 0, 0x5A}, {{14, 0x5A}}},
        {"stream commands", {0x04, 0x02, 0, 0xE0}, {{2, 0xE5}}},
        {"block commands", {0x05, 0x02, 0, 0x20}, {{2, 0x25}}},
        {"ATA status return, extend and upper bytes",
         {0x09, 0x0C, 0x01, 0x04, 0x01, 0x02, 0x10, 0x11, 0x00, 0x22, 0x00, 0x33, 0xE0, 0x50},
         {{0, 0xF0}, {3, 0x04}, {4, 0x50}, {5, 0xE0}, {6, 0x02}, {8, 0xE0}, {9, 0x11}, {10, 0x22}, {11, 0x33}}},
        {"ATA status return, 28-bit",
         {0x09, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x11, 0x00, 0x22, 0x00, 0x33, 0x40, 0x50},
         {{0, 0xF0}, {4, 0x50}, {5, 0x40}, {6, 0x01}, {9, 0x11}, {10, 0x22}, {11, 0x33}}},
        {"direct-access block device",
         {0x0D, 0x16, 0xA0, 0x00, 0x80, 0x00, 0x07, 0x42, 0, 0, 0, 0, 0, 0, 0x10, 0x00, 0, 0, 0, 1, 0, 0, 0, 0},
         {{0, 0xF0},
          {2, 0x25},
          {15, 0x80},
          {17, 0x07},
          {14, 0x42},
          {5, 0x10},
          {8, 0xFF},
          {9, 0xFF},
          {10, 0xFF},
          {11, 0xFF}}},
        {"other types are ignored", {0x06, 0x02, 0xFF, 0xFF}, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row starts from a fresh image, so the changes of one row cannot hide a missing byte
        // in the next.
        std::vector<uint8_t> expected = fixed_Image(0x05, 0x24, 0x00);
        for (const auto& change : row.changed)
        {
            expected[change.first] = change.second;
        }
        // All 18 bytes are compared, so a stray write outside the listed bytes fails too. The last
        // row, with no changes, demands an untouched image.
        EXPECT_EQ(expected, head(sense_Of(false, 0x05, 0x24, 0x00, row.descriptor, 1), 18));
        // Descriptor format carries it as it is.
        const std::vector<uint8_t> asDescriptor = sense_Of(true, 0x05, 0x24, 0x00, row.descriptor, 1);
        // With a single descriptor the additional length is just its size, for example 14 for the
        // ATA one.
        EXPECT_EQ(row.descriptor.size(), asDescriptor[7]);
        EXPECT_TRUE(std::equal(row.descriptor.begin(), row.descriptor.end(), asDescriptor.begin() + 8));
    }
}

// Every row of the generic, command-specific and media error tables, the codes no row names,
// and the other status code types, in both formats.
TEST(SntlSense, NvmeStatusToSenseTable)
{
    struct Row
    {
        uint8_t sct;
        uint8_t sc;
        // Generic status 82h is listed with both values: clear gives 04h/01h, set gives 04h/00h.
        bool dnr;
        uint8_t key;
        uint8_t asc;
        uint8_t ascq;
    };
    // The C0h and C1h rows mark a border within types 0 to 2: C0h still gets the result of an
    // unlisted code of its type (key 0Bh, 05h or 03h), while C1h turns to key 09h. Types 3 to 6
    // give 0Ch, and type 7 gives 09h even for code 00h.
    const std::vector<Row> rows = {
        // Generic command status.
        {0, 0x00, false, 0x00, 0x00, 0x00},
        {0, 0x01, false, 0x05, 0x20, 0x00},
        {0, 0x02, false, 0x05, 0x24, 0x00},
        {0, 0x03, false, 0x0B, 0x00, 0x00},
        {0, 0x04, false, 0x03, 0x00, 0x00},
        {0, 0x05, false, 0x0B, 0x0B, 0x08},
        {0, 0x06, false, 0x04, 0x44, 0x00},
        {0, 0x07, false, 0x0B, 0x00, 0x00},
        {0, 0x08, false, 0x0B, 0x00, 0x00},
        {0, 0x09, false, 0x0B, 0x00, 0x00},
        {0, 0x0A, false, 0x0B, 0x00, 0x00},
        {0, 0x0B, false, 0x05, 0x00, 0x00},
        {0, 0x0C, false, 0x05, 0x2C, 0x00},
        {0, 0x1C, false, 0x03, 0x31, 0x03},
        {0, 0x1D, false, 0x02, 0x04, 0x1B},
        {0, 0x80, false, 0x05, 0x21, 0x00},
        {0, 0x81, false, 0x03, 0x00, 0x00},
        {0, 0x82, false, 0x02, 0x04, 0x01},
        {0, 0x82, true, 0x02, 0x04, 0x00},
        {0, 0x83, false, 0x0B, 0x00, 0x00},
        {0, 0x84, false, 0x02, 0x04, 0x04},
        {0, 0x0D, false, 0x0B, 0x00, 0x00}, // not listed
        {0, 0xC0, false, 0x0B, 0x00, 0x00},
        {0, 0xC1, false, 0x09, 0x00, 0x00}, // vendor specific
        {0, 0xFF, true, 0x09, 0x00, 0x00},
        // Command specific status.
        {1, 0x0A, false, 0x03, 0x31, 0x01},
        {1, 0x1D, false, 0x02, 0x04, 0x09},
        {1, 0x80, false, 0x05, 0x24, 0x00},
        {1, 0x82, false, 0x07, 0x27, 0x00},
        {1, 0x00, false, 0x05, 0x00, 0x00}, // not listed
        {1, 0xC0, false, 0x05, 0x00, 0x00},
        {1, 0xC1, false, 0x09, 0x00, 0x00},
        // Media and data integrity errors.
        {2, 0x80, false, 0x03, 0x03, 0x00},
        {2, 0x81, false, 0x03, 0x11, 0x00},
        {2, 0x82, false, 0x03, 0x10, 0x01},
        {2, 0x83, false, 0x03, 0x10, 0x02},
        {2, 0x84, false, 0x03, 0x10, 0x03},
        {2, 0x85, false, 0x0E, 0x1D, 0x00},
        {2, 0x86, false, 0x07, 0x20, 0x02},
        {2, 0x87, false, 0x03, 0x00, 0x00}, // not listed
        {2, 0xC0, false, 0x03, 0x00, 0x00},
        {2, 0xC1, false, 0x09, 0x00, 0x00},
        // Path related and reserved types, vendor specific.
        {3, 0x00, false, 0x0C, 0x00, 0x00},
        {4, 0x01, false, 0x0C, 0x00, 0x00},
        {5, 0x02, false, 0x0C, 0x00, 0x00},
        {6, 0x80, true, 0x0C, 0x00, 0x00},
        {7, 0x00, false, 0x09, 0x00, 0x00},
        {7, 0xC1, false, 0x09, 0x00, 0x00},
    };
    tDevice device = {};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "SCT " << int(row.sct) << " SC " << std::hex << int(row.sc) << " DNR "
                                        << row.dnr);
        // Completion dword 3: DNR 31, More 30 (set, to show it plays no part), SCT 27:25, SC 24:17.
        const uint32_t dw3 = (row.dnr ? 0x80000000u : 0) | 0x40000000u | static_cast<uint32_t>(row.sct) << 25 |
                             static_cast<uint32_t>(row.sc) << 17 | 0x0001FFFF;
        for (bool descriptorFormat : {false, true})
        {
            // This entry has no format argument. It reads the flag from the device, so the flag
            // must be set before the call.
            device.driveInfo.ataLogFlags.descriptorSense = descriptorFormat;
            // A new buffer for each format keeps bytes of the fixed result from passing as
            // descriptor output.
            std::vector<uint8_t> sense(252, 0xEE);
            set_Sense_Data_By_NVMe_Status(&device, dw3, sense.data(), 252);
            const std::vector<uint8_t> expected =
                descriptorFormat ? std::vector<uint8_t>{0x72, row.key, row.asc, row.ascq, 0, 0, 0, 0}
                                 : fixed_Image(row.key, row.asc, row.ascq);
            EXPECT_EQ(expected, head(sense, expected.size())) << (descriptorFormat ? "descriptor" : "fixed");
            // The byte just past the image, 18 for fixed and 8 for descriptor, must be cleared and
            // not left at EEh.
            EXPECT_EQ(0, sense[expected.size()]);
        }
    }
}

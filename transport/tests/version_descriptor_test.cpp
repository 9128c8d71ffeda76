// SCSI version descriptor names and the family test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scsi_helper.h"

namespace
{
// Returns the text the decoder writes for one code. The buffer is filled with 'X' first, so a
// terminator found in it must have been written by the call, not left over from zeroed memory.
std::string name_Of(uint16_t code)
{
    char text[SCSI_VERSION_DESCRIPTOR_TEXT_SIZE];
    std::memset(text, 'X', sizeof(text));
    decypher_SCSI_Version_Descriptors(code, text);
    EXPECT_NE(std::memchr(text, '\0', sizeof(text)), nullptr) << "unterminated for " << code;
    return std::string(text);
}

// Builds the expected form of a table row: the text filled with spaces to 63 characters, the
// length the table test demands of each name.
std::string padded(const char* text)
{
    std::string out(text);
    out.resize(63, ' ');
    return out;
}
} // namespace

TEST(VersionDescriptorTable, SortedAndPaddedTo63)
{
    // Fatal, because the last-row lookup below subtracts one from the count, which would wrap on
    // an empty table.
    ASSERT_GT(SCSI_VERSION_DESCRIPTOR_COUNT, 1u);
    EXPECT_EQ(scsiVersionDescriptorTable[0].code, 0x0000);
    EXPECT_EQ(scsiVersionDescriptorTable[SCSI_VERSION_DESCRIPTOR_COUNT - 1].code, 0xFFC4);
    for (size_t i = 0; i < SCSI_VERSION_DESCRIPTOR_COUNT; ++i)
    {
        if (i > 0)
        {
            // Strictly less than zero rules out duplicate codes as well as misordered rows.
            ASSERT_LT(cmp_Version_Descriptor(&scsiVersionDescriptorTable[i - 1], &scsiVersionDescriptorTable[i]), 0)
                << "row " << i;
        }
        EXPECT_EQ(std::strlen(scsiVersionDescriptorTable[i].name), 63u) << "row " << i;
    }
}

TEST(VersionDescriptorNames, TableRowsAndBlockFallback)
{
    struct NameCase
    {
        uint16_t code;
        std::string expected;
    };
    // Exact table rows come back space-padded, while the block fallback gives a short unpadded
    // name, so only the former go through padded().
    const NameCase cases[] = {
        {0x0460, padded("SPC-4 (no version claimed)")},
        {0x0000, padded("Version Descriptor Not Supported or No Standard Identified")},
        {0x0020, padded("SAM (no version claimed)")},
        {0x1729, padded("Universal Serial Bus Specification, Revision 2.0")},
        {0x1740, padded("UAS (no version claimed)")},
        {0x1761, padded("ACS-2 (no version claimed)")},
        {0x1EA0, padded("SAT (no version claimed)")},
        {0x1F00, padded("SAT-4 (no version claimed)")},
        {0x1EDF, "SAT-2"}, // in a named block, not in the table
        {0x0540, "----"},  // a block without a name
        {0x1EFF, "SAT-3"},
        {0xFFE5, "RESERVED"},
        {0x0001, "----"}, // below the first named block
    };
    for (const NameCase& c : cases)
    {
        EXPECT_EQ(name_Of(c.code), c.expected) << std::hex << c.code;
    }
    decypher_SCSI_Version_Descriptors(0x0460, nullptr); // no crash
}

TEST(VersionDescriptorFamilies, UpperElevenBitsSelectTheStandard)
{
    EXPECT_TRUE(is_Standard_Supported(0x1EE8, STANDARD_CODE_SAT3));
    EXPECT_FALSE(is_Standard_Supported(0x1EE8, STANDARD_CODE_SAT));
    EXPECT_TRUE(is_Standard_Supported(0x1729, STANDARD_CODE_USB));
    // The low five bits don't matter: 0x1729 and 0x173F both reduce to 0x1720, while 0x1740 starts
    // the next block of 32 codes.
    EXPECT_TRUE(is_Standard_Supported(0x173F, STANDARD_CODE_USB));
    EXPECT_FALSE(is_Standard_Supported(0x1740, STANDARD_CODE_USB));
    EXPECT_TRUE(is_Standard_Supported(0x1761, STANDARD_CODE_ACSx));
    EXPECT_TRUE(is_Standard_Supported(0x15FD, STANDARD_CODE_ATA_ATAPI6));
}

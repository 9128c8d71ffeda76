// The IDENTIFY DEVICE predicates of ata_names.h on data shaped like what drives return. The words
// are given by number and value as ACS-4 lays them out, so a wrong word number in the header
// fails here too.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "ata_names.h"

namespace
{
// One IDENTIFY sector, given as a fill value plus listed words, and the answer expected from each
// predicate. The rows of CASES fill it by position with nine bools in a row, so a member inserted
// or moved here silently shifts the meaning of the rows.
struct IdentifyCase
{
    const char* name;
    uint16_t fill; // every word not listed
    // A word may be listed twice, in which case the later entry counts.
    std::vector<std::pair<size_t, uint16_t>> words;
    bool dma;
    bool lba48;
    bool gpl;
    bool smartSupported;
    bool smartEnabled;
    bool securitySupported;
    bool securityEnabled;
    bool securityLocked;
    bool securityFrozen;
    uint32_t logicalBytes;
    uint32_t physicalBytes;
};

// Expands the case to 512 bytes, storing each of the 256 words low byte first. Word 49 with 0x2F00
// becomes 0x00 in byte 98 and 0x2F in byte 99.
std::vector<uint8_t> identify_Bytes(const IdentifyCase& c)
{
    std::vector<uint8_t> data(512);
    for (size_t word = 0; word < 256; ++word)
    {
        uint16_t value = c.fill;
        for (const auto& listed : c.words)
        {
            // The search goes on after a hit, which is what lets a later entry override an earlier
            // one.
            if (listed.first == word)
                value = listed.second;
        }
        data[2 * word] = static_cast<uint8_t>(value);
        data[2 * word + 1] = static_cast<uint8_t>(value >> 8);
    }
    return data;
}

// A SATA disk of today: DMA and LBA (49), SMART and security supported (82), 48-bit (83), GPL
// (84/87), SMART enabled (85).
const std::vector<std::pair<size_t, uint16_t>> SATA_DISK = {
    {49, 0x2F00}, {82, 0x746B}, {83, 0x7F61}, {84, 0x6163}, {85, 0x7469}, {86, 0xBC41}, {87, 0x6163},
};

// Appends the extra words behind a copy of SATA_DISK. Since the last entry for a word wins in
// identify_Bytes, the extra words can replace the disk's own as well as add to them.
std::vector<std::pair<size_t, uint16_t>> sata_Disk_With(std::vector<std::pair<size_t, uint16_t>> more)
{
    std::vector<std::pair<size_t, uint16_t>> words = SATA_DISK;
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// Words 117 and 118 give the logical size in 16-bit words: 0x0104 is 260 words, or 520 bytes. Bits
// 3:0 of word 106 are an exponent, so 0x7003 means 8 logical sectors in a physical one, 8 * 520 =
// 4160. In the last overflow row 0x40000000 words are 0x80000000 bytes, which still fits 32 bits,
// while the doubling asked for by 0x7001 does not.
const IdentifyCase CASES[] = {
    {"512e disk frozen by the BIOS", 0, sata_Disk_With({{106, 0x6003}, {128, 0x0029}}), true, true, true, true, true,
     true, false, false, true, 512, 4096},
    {"4Kn disk, security enabled and locked", 0,
     sata_Disk_With({{106, 0x5000}, {117, 0x0800}, {118, 0x0000}, {128, 0x0007}}), true, true, true, true, true, true,
     true, true, false, 4096, 4096},
    {"520-byte sectors, eight per physical sector", 0, sata_Disk_With({{106, 0x7003}, {117, 0x0104}, {118, 0x0000}}),
     true, true, true, true, true, false, false, false, false, 520, 4160},
    {"old PIO drive: 28-bit, SMART supported but off, no security",
     0,
     {{49, 0x0200}, {82, 0x4001}, {83, 0x4000}, {84, 0x4000}, {85, 0x4000}, {87, 0x4000}},
     false,
     false,
     false,
     true,
     false,
     false,
     false,
     false,
     false,
     512,
     512},
    {"no data: every word 0000h", 0x0000, {}, false, false, false, false, false, false, false, false, false, 512, 512},
    {"nothing answered: every word FFFFh",
     0xFFFF,
     {},
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     512,
     512},
    {"FFFFh in the words without a signature, signed words intact",
     0,
     {{49, 0xFFFF}, {82, 0xFFFF}, {83, 0x7F61}, {84, 0x6163}, {85, 0xFFFF}, {87, 0x6163}, {128, 0xFFFF}},
     false,
     true,
     true,
     false,
     false,
     false,
     false,
     false,
     false,
     512,
     512},
    {"bits 15:14 read 00b: words 82-87 and 106 do not count",
     0,
     {{49, 0x2F00}, {82, 0x746B}, {83, 0x3F61}, {84, 0x2163}, {85, 0x7469}, {87, 0x2163}, {106, 0x2003}},
     true,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     512,
     512},
    {"bits 15:14 read 11b: no signature either",
     0,
     {{82, 0x746B}, {83, 0xFF61}, {84, 0xE163}, {85, 0x7469}, {87, 0xE163}, {106, 0xE003}},
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     512,
     512},
    {"GPL from the copy in word 87 alone",
     0,
     {{84, 0x4000}, {87, 0x4020}},
     false,
     false,
     true,
     false,
     false,
     false,
     false,
     false,
     false,
     512,
     512},
    {"an exponent without the several-logical-per-physical bit",
     0,
     {{106, 0x4003}},
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     512,
     512},
    {"a logical size beyond 32 bits keeps 512",
     0,
     {{106, 0x5000}, {117, 0xFFFF}, {118, 0xFFFF}},
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     512,
     512},
    {"a physical size beyond 32 bits keeps the logical one",
     0,
     {{106, 0x7001}, {117, 0x0000}, {118, 0x4000}},
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     0x80000000u,
     0x80000000u},
    {"security state bits without SECURITY SUPPORTED",
     0,
     {{128, 0x000E}},
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     false,
     512,
     512},
};

TEST(IdentifyPredicates, AnswerForRealShapedData)
{
    for (const IdentifyCase& c : CASES)
    {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> data = identify_Bytes(c);
        const uint8_t* id = data.data();
        // Bit 8 of word 49 decides: 0x2F00 has it and 0x0200 does not. A word of FFFFh counts as
        // no answer although the bit is set.
        EXPECT_EQ(ata_Id_Is_DMA_Supported(id), c.dma);
        EXPECT_EQ(ata_Id_Is_48_Bit_Supported(id), c.lba48);
        // Bit 5 of word 84 or of its copy in word 87 is enough, provided that word carries 01b in
        // bits 15:14.
        EXPECT_EQ(ata_Id_Is_GPL_Supported(id), c.gpl);
        EXPECT_EQ(ata_Id_Is_SMART_Supported(id), c.smartSupported);
        EXPECT_EQ(ata_Id_Is_SMART_Enabled(id), c.smartEnabled);
        // The answer follows bit 0 of word 128, not word 82: the 520-byte row has the security bit
        // in word 82 but no word 128, and expects false. With 0x0007 the drive is supported,
        // enabled and locked; with 0x000E bit 0 is missing, so the other state bits do not count.
        EXPECT_EQ(ata_Id_Is_Security_Supported(id), c.securitySupported);
        EXPECT_EQ(ata_Id_Is_Security_Enabled(id), c.securityEnabled);
        EXPECT_EQ(ata_Id_Is_Security_Locked(id), c.securityLocked);
        EXPECT_EQ(ata_Id_Is_Security_Frozen(id), c.securityFrozen);
        EXPECT_EQ(ata_Id_Logical_Sector_Size(id), c.logicalBytes);
        EXPECT_EQ(ata_Id_Physical_Sector_Size(id), c.physicalBytes);
    }
}

// Without data the feature predicates answer false, while the sizes fall back to 512 rather than
// 0, so a caller can still divide by them.
TEST(IdentifyPredicates, NullDataIsNothingSupported)
{
    EXPECT_FALSE(ata_Id_Is_DMA_Supported(nullptr));
    EXPECT_FALSE(ata_Id_Is_48_Bit_Supported(nullptr));
    EXPECT_FALSE(ata_Id_Is_GPL_Supported(nullptr));
    EXPECT_FALSE(ata_Id_Is_SMART_Supported(nullptr));
    EXPECT_FALSE(ata_Id_Is_Security_Frozen(nullptr));
    EXPECT_EQ(ata_Id_Logical_Sector_Size(nullptr), 512u);
    EXPECT_EQ(ata_Id_Physical_Sector_Size(nullptr), 512u);
}

// The words are little-endian: the low byte comes first.
TEST(IdentifyPredicates, WordsAreReadLowByteFirst)
{
    std::vector<uint8_t> data(512, 0);
    data[2 * 83] = 0x00;
    data[2 * 83 + 1] = 0x44; // 4400h: signed, 48-bit
    // Read in the wrong byte order, this word would come out as 0044h and the swapped one below as
    // 4400h, so both halves of the test would fail.
    EXPECT_EQ(ata_Id_Word(data.data(), 83), 0x4400);
    EXPECT_TRUE(ata_Id_Is_48_Bit_Supported(data.data()));
    data[2 * 83] = 0x44;
    data[2 * 83 + 1] = 0x00; // 0044h: no signature
    EXPECT_FALSE(ata_Id_Is_48_Bit_Supported(data.data()));
}
} // namespace

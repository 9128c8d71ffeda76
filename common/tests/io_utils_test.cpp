/*
 * Compares the exact text of two hex dump printers and the results of an allocating formatter. The
 * printers write to stdout, so two helpers redirect it, run the printer and return what it wrote,
 * which the tests match in full or search for row patterns. The formatter's tests own the returned
 * text and free it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "io_utils.h"

namespace
{
// An empty vector is passed as a null pointer with length 0, so the empty case also covers null
// data.
std::string capture_Dump(const std::vector<uint8_t>& data, bool showPrint)
{
    // Text still buffered from earlier output would otherwise end up in the capture.
    fflush(stdout);
    testing::internal::CaptureStdout();
    print_Data_Buffer(data.empty() ? nullptr : data.data(), static_cast<uint32_t>(data.size()), showPrint);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

std::string capture_Pipe(const std::vector<uint8_t>& data)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    print_Pipe_Data(data.empty() ? nullptr : data.data(), static_cast<uint32_t>(data.size()));
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Values wrap after 0xFF, as the sum is cut to one byte.
std::vector<uint8_t> counting_Bytes(size_t count, uint8_t first)
{
    std::vector<uint8_t> data(count);
    for (size_t index = 0; index < count; ++index)
    {
        data[index] = static_cast<uint8_t>(first + index);
    }
    return data;
}

// Three characters per column, like the "41 " of a row, trailing blank included.
const char* const HEADER_16 = "0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F  ";
} // namespace

TEST(DataDump, EmptyBufferPrintsOnlyHeaderIndent)
{
    EXPECT_EQ(capture_Dump({}, true), "\n        \n\n");
    EXPECT_EQ(capture_Pipe({}), "\n\n");
}

// 20 bytes leave 4 in the second row. Its 12 missing cells become 36 blanks, so both character
// columns start at the same place.
TEST(DataDump, ShortSecondRowIsPaddedBeforeCharacters)
{
    std::vector<uint8_t> data = counting_Bytes(20, 0x41); // 'A' .. 'T'
    std::string expected = std::string("\n        ") + HEADER_16 +
                           "\n  0x00 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50   ABCDEFGHIJKLMNOP" +
                           "\n  0x10 51 52 53 54 " + std::string(12 * 3, ' ') + "  QRST" + "\n\n";
    EXPECT_EQ(capture_Dump(data, true), expected);
}

TEST(DataDump, HeaderShowsNoMoreColumnsThanBytes)
{
    EXPECT_EQ(capture_Dump({0xDE, 0xAD, 0x00}, false), "\n        0  1  2  \n  0x00 DE AD 00 \n\n");
}

// The width comes from the length, not the last offset: 256 bytes end at row 0xF0, which fits two
// digits, yet four are printed. The header indent grows by two along with it.
TEST(DataDump, OffsetWidthFollowsLength)
{
    struct Case
    {
        size_t length;
        const char* indent;
        const char* lastOffset;
    };
    const Case cases[] = {
        {255, "\n        ", "\n  0xF0 "},
        {256, "\n          ", "\n  0x00F0 "},
        {0x10000, "\n            ", "\n  0x00FFF0 "},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> data(c.length, 0);
        std::string out = capture_Dump(data, false);
        // Searching backwards from position 0 can match only there, so this tests how the output
        // begins.
        EXPECT_EQ(out.rfind(std::string(c.indent) + HEADER_16, 0), 0U) << c.length;
        EXPECT_NE(out.find(c.lastOffset), std::string::npos) << c.length;
        size_t rows = 0;
        for (size_t at = out.find("\n  0x"); at != std::string::npos; at = out.find("\n  0x", at + 1))
        {
            ++rows;
        }
        // Rounds up: 255 and 256 bytes both take 16 rows.
        EXPECT_EQ(rows, (c.length + 15) / 16) << c.length;
    }
}

TEST(DataDump, OnlyPrintableAsciiAppearsInCharacterColumn)
{
    std::vector<uint8_t> data = {0x00, 0x1F, 0x20, 0x41, 0x7E, 0x7F, 0x80, 0xFF};
    std::string out = capture_Dump(data, true);
    std::string row = "\n  0x00 00 1F 20 41 7E 7F 80 FF " + std::string(8 * 3, ' ') + "  .. A~...";
    EXPECT_NE(out.find(row), std::string::npos) << out;
}

TEST(DataDump, PipeFormHasNoHeaderOffsetsOrCharacters)
{
    std::vector<uint8_t> data = counting_Bytes(17, 0x30);
    EXPECT_EQ(capture_Pipe(data), "\n  30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F \n  40 \n\n");
}

TEST(AllocatingPrint, FormatsIntoNewText)
{
    char* text = nullptr;
    // Returns the length without the terminator: "sda_7_0B" has 8 characters.
    EXPECT_EQ(drev_asprintf(&text, "%s_%u_%02X", "sda", 7U, 0xBU), 8);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "sda_7_0B");
    free(text);

    // A bogus non-null value shows that the old pointer is overwritten, not freed or read.
    text = reinterpret_cast<char*>(1);
    EXPECT_EQ(drev_asprintf(&text, "%s", ""), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "");
    free(text);
}

TEST(AllocatingPrint, FailureLeavesNullText)
{
    char* text = reinterpret_cast<char*>(1);
    // A wide character the C locale can't represent makes the formatting itself fail.
    const wchar_t unrepresentable[] = {static_cast<wchar_t>(0x100), 0};
    EXPECT_EQ(drev_asprintf(&text, "%ls", unrepresentable), -1);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(drev_asprintf(nullptr, "%d", 1), -1);
}

// Depopulation support, time and the element table, against the simulated drives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "depopulate.h"
#include "health_sim_fixture.h"

namespace
{
// Checks the depopulation queries against simulated ATA, SCSI and NVMe drives, and the text
// printed for physical elements. The ATA tests open a drive first, then load it with log pages
// built by identify_Page, and the support functions must answer from those pages. The table tests
// need no drive: they hand made-up elements to show_Physical_Element_Descriptors and search the
// captured output.
constexpr uint64_t VALID = 1ULL << 63;

// Each pair is a byte offset and a qword, stored low byte first; an offset must not exceed 504 to
// fit the 512 bytes. Page 03h with revision 1 gets the header 8000000000030001h, so byte 0 is 01h,
// byte 2 is 03h and byte 7 is 80h.
std::vector<uint8_t> identify_Page(uint8_t page, std::initializer_list<std::pair<size_t, uint64_t>> qwords,
                                   uint16_t revision = 1)
{
    std::vector<uint8_t> data(512, 0);
    const uint64_t header = VALID | static_cast<uint64_t>(page) << 16 | revision;
    auto put = [&data](size_t at, uint64_t value) {
        for (size_t i = 0; i < 8; ++i)
            data[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    put(0, header);
    for (const auto& q : qwords)
        put(q.first, q.second);
    return data;
}

class Depopulate : public HealthSimFixture
{
};

TEST_F(Depopulate, AtaSupportAndTimeFromTheIdentifyLog)
{
    struct Row
    {
        const char* name;
        uint64_t capabilities, time;
        bool withZonedPage;
        bool depopulate, repopulate, modifyZones;
        uint64_t seconds;
    };
    // Depopulation needs capability bits 0 and 1 together, and bit 2 adds repopulation. The time
    // is judged by its own valid bit: it is returned even when depopulation is unsupported, and
    // becomes UINT64_MAX when that bit is clear.
    const Row rows[] = {
        {"truncate and element status", VALID | 0x3, VALID | 3600, false, true, false, false, 3600},
        {"truncate without element status", VALID | 0x1, VALID | 3600, false, false, false, false, 3600},
        {"repopulation too", VALID | 0x7, 0, false, true, true, false, UINT64_MAX},
        {"qword without its valid bit", 0x7, VALID | 5, false, false, false, false, 5},
        {"zones modified", VALID | 0x3, VALID | 60, true, true, false, true, 60},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        open_Ata();
        ata().set_Log_Page(0x30, 0x03, identify_Page(0x03, {{152, row.capabilities}, {160, row.time}}));
        // The first row has the same capabilities but no page 09h, so this page alone turns
        // modifyZones true.
        if (row.withZonedPage)
            ata().set_Log_Page(0x30, 0x09, identify_Page(0x09, {{8, VALID | 0x2}}));
        // No row expects 7, so an output left unwritten fails the check.
        uint64_t seconds = 7;
        EXPECT_EQ(row.depopulate, is_Depopulation_Feature_Supported(&device, &seconds));
        EXPECT_EQ(row.seconds, seconds);
        EXPECT_EQ(row.repopulate, is_Repopulate_Feature_Supported(&device, nullptr));
        EXPECT_EQ(row.modifyZones, is_Depopulate_And_Modify_Zones_Supported(&device, nullptr));
    }
}

TEST_F(Depopulate, PageWithAnotherNumberCountsForNothing)
{
    open_Ata();
    // The capabilities would grant everything, so only the mismatched page number in the header
    // can cause the refusal.
    ata().set_Log_Page(0x30, 0x03, identify_Page(0x04, {{152, VALID | 0x7}}));
    EXPECT_FALSE(is_Depopulation_Feature_Supported(&device, nullptr));
}

TEST_F(Depopulate, ScsiAndNvmeWithoutTheCommands)
{
    open_Scsi();
    uint64_t seconds = 9;
    EXPECT_FALSE(is_Depopulation_Feature_Supported(&device, &seconds));
    EXPECT_EQ(9u, seconds) << "on SCSI the time is written only for a supported feature";
    uint32_t count = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_Number_Of_Descriptors(&device, &count));
    open_Nvme();
    EXPECT_FALSE(is_Repopulate_Feature_Supported(&device, nullptr));
    EXPECT_EQ(NOT_SUPPORTED, get_Number_Of_Descriptors(&device, &count));
    // This drive answers NOT_SUPPORTED for a valid pointer, so the null check must come before the
    // support check.
    EXPECT_EQ(BAD_PARAMETER, get_Number_Of_Descriptors(&device, nullptr));
    EXPECT_EQ(BAD_PARAMETER, get_Physical_Element_Descriptors(&device, 3, nullptr));
}

TEST(DepopulateTable, ElementsAndTheirHealth)
{
    const physicalElement elements[] = {
        {1, 1, 0, UINT64_MAX, false},
        {2, 2, 100, 123456, true},
        {3, 1, 255, 99, false},
    };
    capturedOutput out;
    show_Physical_Element_Descriptors(3, elements, 0);
    const std::string text = out.standard();
    EXPECT_NE(std::string::npos, text.find("\nApproximate time to depopulate: Not reported.\n"));
    EXPECT_NE(std::string::npos, text.find("        1\tS  \t  0 \tNot reported           \tN/A\tNo\n")) << text;
    EXPECT_NE(std::string::npos, text.find("        2\tP  \t100 \tAt Limit               \t123456\tYes\n")) << text;
    EXPECT_NE(std::string::npos, text.find("        3\tS  \t255 \tDepopulated            \t99\tNo\n")) << text;
    EXPECT_NE(std::string::npos, text.find(std::string(82, '-') + "\n"));
}

TEST(DepopulateTable, HealthTextsByRange)
{
    struct Row
    {
        uint8_t health;
        const char* text;
    };
    // The values sit at the edges of the ranges 1-99, 101-207 and 208-250; 0, 100 and 255 are
    // covered by the table test above.
    for (const Row& row :
         {Row{1, "In Limit"}, Row{99, "In Limit"}, Row{101, "Over Limit"}, Row{207, "Over Limit"}, Row{208, "Reserved"},
          Row{250, "Reserved"}, Row{251, "Repopulate Error"}, Row{252, "Repopulate in progress"},
          Row{253, "Depopulate Error"}, Row{254, "Depopulate in progress"}})
    {
        physicalElement element = {7, 1, row.health, 1, false};
        capturedOutput out;
        // 90061 is 86400 + 3600 + 60 + 1, one of each unit, which also checks the singular forms.
        show_Physical_Element_Descriptors(1, &element, 90061);
        EXPECT_NE(std::string::npos, out.standard().find(row.text)) << int(row.health);
        EXPECT_NE(std::string::npos, out.standard().find("depopulate:  1 day 1 hour 1 minute 1 second \n"))
            << out.standard();
    }
}
} // namespace

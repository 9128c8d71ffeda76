// The SMART attribute printers: the raw, hybrid and analysed forms as printed on the console.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "captured_output.h"
#include "health/smart_print_internal.h"
#include "smart.h"
#include "smart_sim_fixture.h"
#include "text_lines.h"

namespace
{
// Builds an entry as the drive would hold it. The low byte of `raw` goes to rawData[0] and the top
// byte of the 64 bits is dropped, since seven bytes are kept: 0102030405060708h is stored as 08h
// up to 02h. A negative threshold means there is none; it is an int so that 0 to 255 all stay
// usable as real thresholds.
smartAttributeEntry make_Entry(uint8_t id, uint16_t flags, uint8_t current, uint8_t worst, uint64_t raw,
                               int threshold = -1)
{
    smartAttributeEntry entry;
    // Clears the whole entry first, so thresholdValid stays false unless a threshold is given
    // below.
    memset(&entry, 0, sizeof(entry));
    entry.valid = true;
    entry.attribute.attributeNumber = id;
    entry.attribute.status = flags;
    entry.attribute.nominal = current;
    entry.attribute.worstEver = worst;
    for (size_t i = 0; i < 7; ++i)
        entry.attribute.rawData[i] = static_cast<uint8_t>(raw >> (8 * i));
    entry.preFail = (flags & 1) != 0;
    if (threshold >= 0)
    {
        entry.thresholdValid = true;
        entry.threshold.attributeNumber = id;
        entry.threshold.thresholdValue = static_cast<uint8_t>(threshold);
    }
    return entry;
}

// The table is indexed by attribute ID, not by position in the list, so the order of `entries` is
// lost and a repeated ID keeps the last entry. IDs not listed stay zeroed and therefore not valid.
std::unique_ptr<smartAttributeTable> table_Of(const std::vector<smartAttributeEntry>& entries)
{
    std::unique_ptr<smartAttributeTable> table(new smartAttributeTable());
    memset(table.get(), 0, sizeof(smartAttributeTable));
    for (const smartAttributeEntry& entry : entries)
        table->attributes[entry.attribute.attributeNumber] = entry;
    return table;
}

// Compares whole lines, so padding and trailing spaces count; a plain find would also accept the
// text inside a longer line.
bool has_Line(const std::string& text, const std::string& line)
{
    for (const std::string& each : lines_Of(text))
        if (each == line)
            return true;
    return false;
}

// The tests on this fixture go through an opened drive; those under TEST pass hand-built entries
// and tables straight to the printers.
class SmartPrintSim : public SmartSimFixture
{
};
} // namespace

TEST(SmartPrintRaw, MarksAndColumns)
{
    struct Case
    {
        const char* what;
        smartAttributeEntry entry;
        const char* line;
    };
    // A value at the threshold already counts as failing: advisory 10 and 9 against 10 give % for
    // now and ~ for before. A pre-fail attribute uses ! and ^ instead, next to its * mark, so 5
    // and 5 against 6 give *!^, while 50 and 5 give *^. Without a threshold there is nothing to
    // compare and the column reads N/A, even with values of 1.
    const std::vector<Case> cases = {
        {"pre-fail, healthy", make_Entry(0x05, 0x0033, 100, 100, 0x0012, 10),
         "*      5 Retired Sectors Count                0033h    64h     64h     0Ah   00000000000012h"},
        {"advisory, current and worst at the threshold", make_Entry(0xC2, 0x0022, 10, 9, 0x00550000002300ULL, 10),
         "%~   194 Temperature                          0022h    0Ah     09h     0Ah   00550000002300h"},
        {"pre-fail failing now and before", make_Entry(0x01, 0x000B, 5, 5, 0x06050403020100ULL, 6),
         "*!^    1 Read Error Rate                      000Bh    05h     05h     06h   06050403020100h"},
        {"pre-fail, only the worst below", make_Entry(0x01, 0x0001, 50, 5, 0, 6),
         "*^     1 Read Error Rate                      0001h    32h     05h     06h   00000000000000h"},
        {"no threshold", make_Entry(0x02, 0x0000, 1, 1, 0xFF, -1),
         "       2                                      0000h    01h     01h     N/A   000000000000FFh"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        // ID 2 has an empty name here, so its row expects a blank name column.
        const std::string name = health::attribute_Name_Or_Empty(NON_VORNAKE, row.entry.attribute.attributeNumber);
        const std::string out = library_Output_Of([&] { print_ATA_SMART_Attribute_Raw(&row.entry, name.c_str()); });
        EXPECT_EQ(std::string(row.line) + "\n", out);
    }
}

TEST(SmartPrintRaw, TableWalksValidIdsWithHeaderAndFooter)
{
    std::unique_ptr<smartAttributeTable> table =
        table_Of({make_Entry(0xC2, 0x0022, 30, 30, 0x1E), make_Entry(0x09, 0x0032, 99, 99, 0x10, 0)});
    // A valid entry at 255 must still be left out, unlike 20h, which is left out because its valid
    // flag is cleared below.
    table->attributes[0xFF] = make_Entry(0xFF, 0, 1, 1, 0);
    table->attributes[0x20] = make_Entry(0x20, 0, 1, 1, 0);
    table->attributes[0x20].valid = false;
    const std::string out = library_Output_Of([&] { health::print_Raw_Attributes_Of(NON_VORNAKE, *table); });
    const std::vector<std::string> lines = lines_Of(out);
    // One header, two attributes, an empty line and six lines of key make ten.
    ASSERT_EQ(10u, lines.size()) << out;
    EXPECT_EQ("       # Attribute Name:                     Status: Current: Worst: Thresh: Raw (hex):", lines[0]);
    EXPECT_EQ(0u, lines[1].find("       9 Power On Hours")) << "ascending IDs, 255 and invalid ones left out";
    EXPECT_EQ(0u, lines[2].find("     194 Temperature"));
    EXPECT_EQ("", lines[3]);
    EXPECT_EQ("* Indicates warranty attribute type, also called Pre-fail attribute type", lines[4]);
    EXPECT_EQ("% - attribute is currently issuing a warning (thresholds required)", lines[7]);
    EXPECT_EQ("\"Current\" is also referred to as the \"Nominal\" value in specifications.", lines[9]);
}

TEST(SmartPrintHybrid, RawFormats)
{
    struct Case
    {
        uint32_t format;
        uint8_t first;
        uint8_t last;
        uint64_t raw;
        // Also an input: formats 1 and 5 print the worst-ever value as the maximum.
        uint8_t worst;
        const char* column;
    };
    // The low 16 bits are signed in format 1: 8001h prints as -32767, and FFF6h in bytes 4 and 5
    // is a minimum of -10. Format 2 prints bytes first to last as one number: 6 to 4 hold 01h,
    // 02h, 03h, which is 66051, and an index of 9 lies past the raw bytes and gives the largest
    // 64-bit value. Format 6 counts units of 32 MB, so 2 is 64 MB. Format 9 counts GiB and prints
    // decimal units: 3 times 1073741824 bytes is 3.22 GB.
    const std::vector<Case> cases = {
        {0, 0, 0, 0x0102030405060708ULL, 1, "02030405060708h"},
        {1, 0, 0, 0x0000FFF600000023ULL, 45, "35 (m/M -10/45)"},
        {1, 0, 0, 0x0000001200008001ULL, 200, "-32767 (m/M 18/200)"},
        {2, 3, 0, 0x00000000DEADBEEFULL, 1, "3735928559"},
        {2, 6, 4, 0x0001020300000000ULL, 1, "66051"},
        {2, 1, 0, 0x00000000FFFF1234ULL, 1, "4660"},
        {2, 0, 9, 0x1234, 1, "18446744073709551615"},
        {3, 0, 0, 0x0000000040140021ULL, 1, "33 (m/M 20/64)"},
        {4, 0, 0, 0x00000000001E0029ULL, 1, "41"},
        {5, 0, 0, 0, 70, "80 (M 70)"},
        {6, 6, 0, 2, 1, "64.00 MB"},
        {7, 6, 0, 97, 1, "97%"},
        {8, 0, 0, 0x0000000000370028ULL, 1, "40 (M 55)"},
        {9, 6, 0, 3, 1, "3.22 GB"},
        {9, 6, 0, 0x00FFFFFFFFFFFFFFULL, 1, "77371.25 ZB"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.column);
        const smartAttributeEntry entry = make_Entry(0xC2, 0x0022, 80, row.worst, row.raw, 0);
        const std::string out = library_Output_Of(
            [&] { print_ATA_SMART_Attribute_Hybrid(&entry, "Temperature", row.format, row.first, row.last, false); });
        // Builds the expected line with fixed column widths. %-16.16s cuts the raw column at 16
        // characters, so 18446744073709551615 is expected as 1844674407370955. The string from
        // to_string lives until snprintf returns, so its c_str() is valid here. Threshold 0 shows
        // as AP.
        char expected[128];
        snprintf(expected, sizeof(expected), "%-3s%3u %-35s %-8s %-3s %-3s %-3s %-16.16s\n", "", 194u, "Temperature",
                 "-O---K", "80", row.worst == 200 ? "200" : std::to_string(row.worst).c_str(), "AP", row.column);
        EXPECT_EQ(expected, out);
    }
}

TEST(SmartPrintHybrid, IndicatorsAndSpecialValues)
{
    struct Case
    {
        const char* what;
        smartAttributeEntry entry;
        bool needsAnalysis;
        const char* start; // indicators, ID, name cut off, then flags and values
        const char* values;
    };
    // The three mark columns are failing now, failed before and ?, which follows needsAnalysis.
    // Threshold 0 gives no marks even when the current value is 0. For current and worst, 0 and
    // FEh print as INV and FFh as AF, while FDh is still the number 253. A threshold of FEh prints
    // as INV but is still compared: 253 is below 254, so !^ appears.
    const std::vector<Case> cases = {
        {"threshold 00h never warns", make_Entry(0x05, 0x0001, 0, 0, 0, 0), false, "     5", "P-----   INV INV AP "},
        {"pre-fail at the threshold", make_Entry(0x05, 0x003F, 10, 9, 0, 10), true, "!^?  5", "POSRCK   10  9   10 "},
        {"advisory below", make_Entry(0x05, 0x0002, 3, 50, 0, 10), false, "%    5", "-O----   3   50  10 "},
        {"advisory, worst only", make_Entry(0x05, 0x0002, 30, 5, 0, 10), false, "~    5", "-O----   30  5   10 "},
        {"always failing values", make_Entry(0x05, 0x0001, 0xFF, 0xFE, 0, 0xFF), false, "!^   5",
         "P-----   AF  INV AF "},
        {"invalid threshold", make_Entry(0x05, 0x0001, 0xFD, 0xFD, 0, 0xFE), false, "!^   5", "P-----   253 253 INV"},
        {"no threshold", make_Entry(0x05, 0x0010, 1, 1, 0, -1), true, "?    5", "----C-   1   1   N/A"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        const std::string out = library_Output_Of(
            [&] { print_ATA_SMART_Attribute_Hybrid(&row.entry, "Retired", 0, 0, 0, row.needsAnalysis); });
        EXPECT_EQ(0u, out.find(row.start)) << out;
        // Format 0 with raw 0 is 15 characters, so the 16-character column ends in one space.
        EXPECT_NE(std::string::npos, out.find(std::string(row.values) + " 00000000000000h \n")) << out;
    }
}

TEST(SmartPrintHybrid, FormatsByFamily)
{
    struct Case
    {
        eVornakeFamily family;
        uint8_t id;
        // False means that the hybrid table leaves the ID out for this family; the other fields
        // are then not compared.
        bool printed;
        uint32_t format;
        uint8_t first;
        uint8_t last;
        bool needsAnalysis;
    };
    // The same ID can need a different format from family to family: C2h is 1 for VORNAKE, 8 for
    // VORNAKE_VENDOR_D, 5 for VORNAKE_VENDOR_K and 4 for DUNMIR. The byte indexes run from most to
    // least significant, so 6, 4 takes the top three raw bytes and 3, 0 the low four.
    // needsAnalysis also depends on the family: it is set for C2h on VORNAKE and clear on
    // VORNAKE_VENDOR_G, both with format 1.
    const std::vector<Case> cases = {
        {VORNAKE, 0x01, true, 2, 6, 4, true},           {VORNAKE, 0x04, true, 2, 1, 0, false},
        {VORNAKE, 0xBE, true, 3, 0, 0, true},           {VORNAKE, 0xC1, true, 2, 3, 0, false},
        {VORNAKE, 0xC2, true, 1, 0, 0, true},           {VORNAKE, 0xF2, true, 2, 6, 0, false},
        {VORNAKE, 0x0A, true, 0, 0, 0, false},          {DUNMIR, 0xC2, true, 4, 0, 0, false},
        {DUNMIR, 0x0A, true, 2, 3, 0, false},           {VORNAKE_VENDOR_D, 0xC2, true, 8, 0, 0, false},
        {VORNAKE_VENDOR_E, 0xE7, true, 7, 6, 0, false}, {VORNAKE_VENDOR_D, 0xF1, true, 9, 6, 0, false},
        {VORNAKE_VENDOR_E, 0xCC, true, 2, 6, 0, false}, {VORNAKE_VENDOR_D, 0x0A, false, 0, 0, 0, false},
        {VORNAKE_VENDOR_G, 0x66, true, 2, 4, 0, false}, {VORNAKE_VENDOR_G, 0x0B, true, 2, 3, 0, true},
        {VORNAKE_VENDOR_G, 0xB7, true, 2, 2, 0, true},  {VORNAKE_VENDOR_G, 0xE7, true, 2, 0, 0, true},
        {VORNAKE_VENDOR_G, 0xC2, true, 1, 0, 0, false}, {VORNAKE_VENDOR_G, 0x05, true, 0, 0, 0, false},
        {VORNAKE_VENDOR_K, 0xA9, true, 7, 6, 0, false}, {VORNAKE_VENDOR_K, 0xC2, true, 5, 0, 0, false},
        {VORNAKE_VENDOR_K, 0xE9, true, 6, 6, 0, false}, {VORNAKE_VENDOR_K, 0x05, true, 2, 3, 0, false},
        {NON_VORNAKE, 0xBB, true, 2, 1, 0, false},      {PRUVA, 0xC5, true, 2, 3, 0, false},
        {TAVELIN, 0xC2, true, 4, 0, 0, false},          {NON_VORNAKE, 0xBC, true, 0, 0, 0, false},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(::testing::Message() << row.family << " id " << unsigned(row.id));
        const health::hybridRawFormat how = health::hybrid_Raw_Format(row.family, row.id);
        EXPECT_EQ(row.printed, how.printed);
        if (row.printed)
        {
            EXPECT_EQ(row.format, how.format);
            EXPECT_EQ(row.first, how.firstIndex);
            EXPECT_EQ(row.last, how.lastIndex);
            EXPECT_EQ(row.needsAnalysis, how.needsAnalysis);
        }
    }
}

TEST(SmartPrintHybrid, TableKeyListAndWarning)
{
    std::vector<smartAttributeEntry> entries;
    // Fills IDs 1 to 254, so a shorter table below comes from the family's choice of IDs and not
    // from gaps in the data.
    for (unsigned id = 1; id < 255; ++id)
        entries.push_back(make_Entry(static_cast<uint8_t>(id), 0x0002, 100, 100, id));
    std::unique_ptr<smartAttributeTable> table = table_Of(entries);
    struct Case
    {
        eVornakeFamily family;
        // 254 when each filled ID gets a line, 16 for the two families that leave IDs out.
        size_t attributeLines;
        bool warning;
    };
    const std::vector<Case> cases = {
        {VORNAKE_VENDOR_D, 16, true},
        {VORNAKE_VENDOR_E, 16, true},
        {VORNAKE, 254, false},
        {VORNAKE_VENDOR_G, 254, false},
        {VORNAKE_VENDOR_K, 254, false},
        {NON_VORNAKE, 254, true},
        {DUNMIR, 254, true},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.family);
        const std::string out = library_Output_Of([&] { health::print_Hybrid_Attributes_Of(row.family, *table); });
        const std::vector<std::string> lines = lines_Of(out);
        // Stops before the fixed indexes below, which would read past a short output.
        ASSERT_GE(lines.size(), 30u);
        EXPECT_EQ("=======Key======", lines[0]);
        EXPECT_EQ("\t  % - attribute is currently issuing a warning", lines[17]);
        EXPECT_EQ("\t  All temperatures are reported in Celcius unless otherwise specified.", lines[22]);
        EXPECT_EQ("     # Attribute Name:                     Flags:   CV: WV: TV: Raw:", lines[28]);
        EXPECT_EQ(std::string(80, '-'), lines[29]);
        const size_t tail = row.warning ? 2 : 0;
        // 30 lines of key and heading come first, so 16 attributes with the warning make 48 lines
        // and 254 without it make 284.
        EXPECT_EQ(30 + row.attributeLines + tail, lines.size());
        EXPECT_EQ(row.warning,
                  has_Line(out, "WARNING: Interpretation of RAW data has not been verified on this device/firmware."));
        EXPECT_EQ(
            row.warning,
            has_Line(out, "         Product manuals and/or specifications are required for full data verification."));
    }
}

TEST(SmartPrintAnalyzed, LinesPerFamily)
{
    struct Case
    {
        eVornakeFamily family;
        smartAttributeEntry entry;
        std::vector<const char*> lines; // the lines after the threshold
    };
    // Many raw values carry several counters. For ID 09h the low four bytes are 10 hours and EA60h
    // above them is 60000 ms, a sixtieth of an hour, giving 10.016667. ID BEh splits 000428140021h
    // into 33, 20, 40 and 4. For 12h the raw value is a bit mask: 80000005h names heads 0, 2 and
    // 31. BDh keeps the low 16 bits of 1FFFEh, which is 65534. E7h on VORNAKE and C2h on
    // VORNAKE_VENDOR_K ignore the raw value and print from the current and worst values.
    const std::vector<Case> cases = {
        {VORNAKE,
         make_Entry(0x01, 0, 80, 70, 0x00000300000064ULL),
         {"\tNumber Of Sector Reads: 100", "\tNumber Of Read Errors: 3"}},
        {VORNAKE,
         make_Entry(0xC3, 0, 80, 70, 0x00000700000001ULL),
         {"\tNumber Of Sector Reads: 1", "\tNumber Of ECC OTF Errors: 7"}},
        {VORNAKE,
         make_Entry(0x07, 0, 80, 70, 0x00000200000009ULL),
         {"\tNumber Of Seeks: 9", "\tNumber Of Seek Errors: 2"}},
        {VORNAKE, make_Entry(0x09, 0, 80, 70, 0x0000EA600000000AULL), {"\tPower On Hours = 10.016667"}},
        {VORNAKE, make_Entry(0xF0, 0, 80, 70, 0x00000000000003ULL), {"\tHead Flight Hours = 3.000000"}},
        {VORNAKE,
         make_Entry(0x12, 0, 80, 70, 0x80000005ULL),
         {"\tFailed Heads:", "\t\tHead 0", "\t\tHead 2", "\t\tHead 31"}},
        {VORNAKE, make_Entry(0x12, 0, 80, 70, 0), {"\tFailed Heads:", "\t\tNo Failed Heads"}},
        {VORNAKE,
         make_Entry(0xAE, 0, 80, 70, 0x0000010000000CULL),
         {"\tUnexpected Power Loss Count: 12", "\t\tStandby received before power off: true"}},
        {VORNAKE,
         make_Entry(0xBB, 0, 80, 70, 0xFFFF),
         {"\tTotal # of Reported Uncorrectable Errors To The Host: 65535 (Counter is maxed out)"}},
        {VORNAKE, make_Entry(0xBD, 0, 80, 70, 0x1FFFE), {"\tTotal # of High Fly Writes Detected: 65534"}},
        {VORNAKE,
         make_Entry(0xBC, 0, 80, 70, 0x000300020001ULL),
         {"\tTotal # of command timeouts: 1", "\tTotal # of commands with > 5 second completion: 2",
          "\tTotal # of commands with > 7.5 second completion: 3"}},
        {VORNAKE,
         make_Entry(0xBE, 0, 80, 70, 0x000428140021ULL),
         {"\tCurrent Temperature (C): 33", "\tLowest Temperature during this power cycle: 20",
          "\tHighest Temperature during this power cycle: 40", "\tNumber of times attribute below threshold: 4"}},
        {VORNAKE,
         make_Entry(0xC2, 0, 80, 45, 0x001200000023ULL),
         {"\tCurrent Temperature (C): 35", "\tWorst Highest Temperature (C): 45",
          "\tWorst Lowest Temperature (C): 18"}},
        {VORNAKE, make_Entry(0xC6, 0, 80, 70, 4), {"\tCurrent Uncorrectable Sector Count: 4"}},
        {VORNAKE, make_Entry(0xE7, 0, 81, 70, 4), {"\tSSD Life Left: 81"}},
        {VORNAKE, make_Entry(0xF1, 0, 80, 70, 0x01000000000000ULL), {"\tLifetime LBAs Written: 281474976710656"}},
        {VORNAKE, make_Entry(0x0A, 0, 80, 70, 4), {}},
        {VORNAKE, make_Entry(0x02, 0, 80, 70, 0xAB), {"\tRaw Data: 000000000000ABh"}},
        {DUNMIR, make_Entry(0xC2, 0, 80, 70, 0x00280021ULL), {"\tCurrent Temperature (C): 33"}},
        {DUNMIR, make_Entry(0x05, 0, 80, 70, 0x0100000007ULL), {"\tCount: 7"}},
        {VORNAKE_VENDOR_D,
         make_Entry(0xC2, 0, 80, 70, 0x00280021ULL),
         {"\tCurrent Temperature (C): 33", "\tMaximum Temperature (C): 40"}},
        {VORNAKE_VENDOR_E, make_Entry(0xEA, 0, 80, 70, 0x100000000ULL), {"\tLifetime Writes To Flash: 4294967296 GiB"}},
        {VORNAKE_VENDOR_D, make_Entry(0xE7, 0, 80, 70, 93), {"\tPercent: 93"}},
        {VORNAKE_VENDOR_G,
         make_Entry(0x0B, 0, 80, 70, 0x000200000005ULL),
         {"\tSuccessful Power Fail Backup Events: 5", "\tUnsuccessful Power Fail Backup Events: 2"}},
        {VORNAKE_VENDOR_G, make_Entry(0x66, 0, 80, 70, 0x0100000000ULL), {"\tPS4 entries: 4294967296"}},
        {VORNAKE_VENDOR_G,
         make_Entry(0xB7, 0, 80, 70, 0x00000009000003ULL),
         {"\tInterface Downshift Events this Power Cycle: 3", "\tinterface Downshift Events Lifetime: 9"}},
        {VORNAKE_VENDOR_G,
         make_Entry(0xE7, 0, 80, 70, 0x030201ULL),
         {"\tLife driven by:Free Space (Term B dominated)", "", "\tTerm A value: 2 ", "", "\tTerm B value: 3", ""}},
        {VORNAKE_VENDOR_G,
         make_Entry(0xE7, 0, 80, 70, 0x030200ULL),
         {"\tLife driven by:Program-Erase Cycles (Term A dominated)", "", "\tTerm A value: 2 ", "", "\tTerm B value: 3",
          ""}},
        {VORNAKE_VENDOR_G,
         make_Entry(0xF3, 0, 80, 70, 0x138800000064ULL),
         {"\tFree Space: 100", "\tFree Space Percentage in Hundreths of a Percent: 5000"}},
        {VORNAKE_VENDOR_G, make_Entry(0x64, 0, 80, 70, 12), {"\tGB  Erases of Flash: 12"}},
        {VORNAKE_VENDOR_G, make_Entry(0x05, 0, 80, 70, 12), {"\tRaw Data: 0000000000000Ch"}},
        {VORNAKE_VENDOR_K,
         make_Entry(0xC2, 0, 38, 61, 0x1234),
         {"\tCurrent Temperature (C): 38", "\tMaximum Temperature (C): 61"}},
        {VORNAKE_VENDOR_K, make_Entry(0xF1, 0, 80, 70, 10), {"\tTotal LBAs Written: 320 MB"}},
        {VORNAKE_VENDOR_K, make_Entry(0x05, 0, 80, 70, 10), {"\tCount: 10"}},
        {NON_VORNAKE, make_Entry(0x03, 0, 80, 70, 900), {"\tTime: 900"}},
        {NON_VORNAKE, make_Entry(0x09, 0, 80, 70, 0x0100000010ULL), {"\tHours: 16"}},
        {NON_VORNAKE, make_Entry(0xC2, 0, 80, 70, 0x00280021ULL), {"\tCurrent Temperature (C): 33"}},
        {NON_VORNAKE, make_Entry(0xC5, 0, 80, 70, 2), {"\tCount: 2"}},
        {NON_VORNAKE, make_Entry(0xF1, 0, 80, 70, 0x12), {"\tRaw Data: 00000000000012h"}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(::testing::Message() << row.family << " id " << unsigned(row.entry.attribute.attributeNumber));
        // One entry per table, so line positions depend on that attribute alone.
        std::unique_ptr<smartAttributeTable> table = table_Of({row.entry});
        const std::vector<std::string> lines =
            lines_Of(library_Output_Of([&] { health::print_Analyzed_Attributes_Of(row.family, *table); }));
        // With flags 0 and no threshold the head is four lines: name, type heading, current value
        // and worst value. The row's own lines start at index 4, and the exact size catches extra
        // ones, as for ID 0Ah, which prints none.
        ASSERT_EQ(4 + row.lines.size(), lines.size());
        for (size_t i = 0; i < row.lines.size(); ++i)
            EXPECT_EQ(row.lines[i], lines[4 + i]);
    }
}

TEST(SmartPrintAnalyzed, HeadFlagsAndThresholds)
{
    struct Case
    {
        smartAttributeEntry entry;
        std::vector<const char*> lines;
    };
    // Each flag bit from 0 to 5 adds one type line, so 3Fh lists six and 0 leaves the heading
    // bare. Three thresholds are words instead of numbers: 0 always passes, FFh always fails and
    // FEh is invalid; 36 is printed as it is.
    const std::vector<Case> cases = {
        {make_Entry(0x02, 0x003F, 100, 90, 0, 0),
         {"2 - Unknown Attribute",
          "\tAttribute Type(s):", "\t\tPre-fail/warranty. Indicates a cause of known impending failure.",
          "\t\tOnline Data Collection. Updates as the drive runs.",
          "\t\tPerformance. Degredation of this attribute will affect performance.",
          "\t\tError Rate. Attribute tracks and error rate.", "\t\tEvent Count. Attribute is a counter.",
          "\t\tSelf-Preserving. Saves between power cycles.", "\tCurrent (Nominal) Value: 100",
          "\tWorst Ever Value:        90", "\tThreshold set to always passing"}},
        {make_Entry(0x02, 0x0000, 1, 1, 0, 0xFF),
         {"2 - Unknown Attribute", "\tAttribute Type(s):", "\tCurrent (Nominal) Value: 1",
          "\tWorst Ever Value:        1", "\tThreshold set to always failing"}},
        {make_Entry(0x02, 0x0000, 1, 1, 0, 0xFE),
         {"2 - Unknown Attribute", "\tAttribute Type(s):", "\tCurrent (Nominal) Value: 1",
          "\tWorst Ever Value:        1", "\tThreshold set to invalid value"}},
        {make_Entry(0xC2, 0x0000, 1, 1, 0, 36),
         {"194 - Temperature", "\tAttribute Type(s):", "\tCurrent (Nominal) Value: 1", "\tWorst Ever Value:        1",
          "\tThreshold:               36"}},
    };
    for (const Case& row : cases)
    {
        std::unique_ptr<smartAttributeTable> table = table_Of({row.entry});
        const std::vector<std::string> lines =
            lines_Of(library_Output_Of([&] { health::print_Analyzed_Attributes_Of(NON_VORNAKE, *table); }));
        // Compares just the head: lines specific to the attribute may follow, so the output can be
        // longer than the row.
        ASSERT_GE(lines.size(), row.lines.size());
        for (size_t i = 0; i < row.lines.size(); ++i)
            EXPECT_EQ(row.lines[i], lines[i]);
    }
}

TEST(SmartPrintRawBytes, PackedFirstMostSignificant)
{
    // rawData[0] is 01h and rawData[6] is 07h, so each byte shows its own index plus one.
    const smartAttributeEntry entry = make_Entry(1, 0, 1, 1, 0x07060504030201ULL);
    // The first index is the most significant byte, and the walk may go either way: 3 to 0 gives
    // 04030201h and 0 to 3 gives 01020304h.
    EXPECT_EQ(0x04030201u, ata_SMART_Raw_Bytes_To_Int(&entry, 3, 0));
    EXPECT_EQ(0x01020304u, ata_SMART_Raw_Bytes_To_Int(&entry, 0, 3));
    EXPECT_EQ(0x07060504030201ULL, ata_SMART_Raw_Bytes_To_Int(&entry, 6, 0));
    // UINT64_MAX marks a refused request. Seven bytes of real data never reach it, since their
    // largest value is 00FFFFFFFFFFFFFFh.
    EXPECT_EQ(UINT64_MAX, ata_SMART_Raw_Bytes_To_Int(&entry, 7, 0)) << "past the raw bytes";
    EXPECT_EQ(UINT64_MAX, ata_SMART_Raw_Bytes_To_Int(nullptr, 0, 0));
}

TEST_F(SmartPrintSim, FormsAndResultsFromTheDrive)
{
    // A threshold is given for 05h but not for C2h, which is why the last check expects N/A for
    // 194.
    open_Sata(ata_With_Attributes({{0x05, 0x0033, 100, 100, 0x12}, {0xC2, 0x0022, 35, 30, 0x23}}, {{0x05, 36}}));
    struct Case
    {
        uint32_t form;
        eReturnValues result;
        const char* firstLine;
    };
    // 3 is no form: it gets BAD_PARAMETER and prints nothing, but only after both reads, since two
    // commands are expected for it too.
    const std::vector<Case> cases = {
        {SMART_ATTRIBUTES_RAW, SUCCESS,
         "       # Attribute Name:                     Status: Current: Worst: Thresh: Raw (hex):"},
        {SMART_ATTRIBUTES_ANALYZED, SUCCESS, "5 - Retired Sectors Count"},
        {SMART_ATTRIBUTES_HYBRID, SUCCESS, "=======Key======"},
        {3, BAD_PARAMETER, nullptr},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.form);
        // Without this the count below would include commands from earlier rows.
        clear_Sent();
        // A starting value that no row expects, so a result that was never assigned shows.
        eReturnValues result = UNKNOWN;
        const std::string out = library_Output_Of([&] { result = print_SMART_Attributes(device.get(), row.form); });
        EXPECT_EQ(row.result, result);
        EXPECT_EQ(2u, ata_Sent_Count(0xB0)) << "data and thresholds read first";
        if (row.firstLine == nullptr)
            EXPECT_EQ("", out);
        else
            EXPECT_EQ(row.firstLine, lines_Of(out).at(0));
    }
    const std::string hybrid =
        library_Output_Of([&] { print_SMART_Attributes(device.get(), SMART_ATTRIBUTES_HYBRID); });
    // Raw 23h is 35 and is padded to 16 characters, hence the trailing spaces.
    EXPECT_TRUE(has_Line(hybrid, "   194 Temperature                         -O---K   35  30  N/A 35              "))
        << hybrid;
}

TEST_F(SmartPrintSim, ReadFailuresAndOtherDrives)
{
    SimAtaDriveConfig badSum = sim_Ata_Drive_Config();
    // A bad checksum has a warning code as its result, but the printer still gives up on the table
    // and prints the error message.
    badSum.smartDataChecksumBad = true;
    open_Sata(badSum);
    eReturnValues result = UNKNOWN;
    std::string out = library_Output_Of([&] { result = print_SMART_Attributes(device.get(), SMART_ATTRIBUTES_RAW); });
    EXPECT_EQ(WARN_INVALID_CHECKSUM, result);
    EXPECT_EQ("Error retreiving the logs. \n", out);

    SimAtaDriveConfig off = sim_Ata_Drive_Config();
    off.smartEnabled = false;
    // SMART switched off and the SCSI drive below give the same message: both are refused as
    // unsupported.
    open_Sata(off);
    out = library_Output_Of([&] { result = print_SMART_Attributes(device.get(), SMART_ATTRIBUTES_RAW); });
    EXPECT_EQ(NOT_SUPPORTED, result);
    EXPECT_EQ("Printing SMART attributes is not supported on this drive type at this time\n", out);

    open_Scsi();
    out = library_Output_Of([&] { result = print_SMART_Attributes(device.get(), SMART_ATTRIBUTES_RAW); });
    EXPECT_EQ(NOT_SUPPORTED, result);
    EXPECT_EQ("Printing SMART attributes is not supported on this drive type at this time\n", out);

    // NVMe is refused too, but silently: the empty output separates it from the two cases above.
    open_Nvme();
    out = library_Output_Of([&] { result = print_SMART_Attributes(device.get(), SMART_ATTRIBUTES_HYBRID); });
    EXPECT_EQ(NOT_SUPPORTED, result) << "the health log was read but has no attribute table";
    EXPECT_EQ("", out);
}

// The hybrid form of the attribute table: a keyed table with the raw data decoded where the
// maker family is known.
#include <cinttypes>
#include <cstdio>

#include "health/smart_print_internal.h"
#include "output_sink.h"
#include "unit_conversion.h"

namespace health
{
namespace
{
// Size of the text buffers, terminator included. The helpers below take a bare pointer and rely on
// the caller's array being this long; snprintf cuts off anything beyond it.
constexpr size_t RAW_TEXT_SIZE = 24;
// Three characters and the terminator, enough for 255, N/A or INV.
constexpr size_t VALUE_TEXT_SIZE = 4;

// Printed above the table. The letters and marks explained here are produced by flag_Letters,
// indicators, value_Text and threshold_Text, so a change there has to be repeated in this text.
const char* const KEY_LINES[] = {
    "=======Key======",
    "\tFlags:",
    "\t  P - pre-fail/warranty indicator",
    "\t  O - online collection of data while device is running",
    "\t  S - Performance degrades as current value decreases",
    "\t  R - Error Rate - indicates tracking of an error rate",
    "\t  C - Event Count - attribute represents a counter of events",
    "\t  K - Self Preservation (saved across power-cycles)",
    "\tThresholds/Current/Worst:",
    "\t  N/A - thresholds not available for this attribute/device",
    "\t  AP  - threshold is always passing (value of zero)",
    "\t  AF  - threshold is always failing (value of 255)",
    "\t  INV - threshold is set to an invalid value (value of 254)",
    "\tOther indicators:",
    "\t  ? - See analyzed output for more information on an attribute's raw data",
    "\t  ! - attribute is currently failing",
    "\t  ^ - attribute has previously failed",
    "\t  % - attribute is currently issuing a warning",
    "\t  ~ - attribute has previously warned about its condition",
    "\tTemperature:",
    "\t  m = minimum",
    "\t  M = maximum",
    "\t  All temperatures are reported in Celcius unless otherwise specified.",
    "\tColumns:",
    "\t  CV - current value (Also called nominal value in specifications)",
    "\t  WV - worst ever value",
    "\t  TV - threshold value (requires support of thresholds data)",
    "\t  Raw - raw data associated with the attribute. Vendor specific definition.",
};

// Reads two raw bytes as a signed number, so a temperature below zero keeps its sign: FFF6h
// becomes -10.
int16_t signed_Word(const smartAttributeEntry& entry, uint8_t first)
{
    return static_cast<int16_t>(raw_Le(entry, first, static_cast<uint8_t>(first + 1)));
}

// The conversion gets both the number and the unit by address and changes them, so the text can be
// put together only after the call.
void scaled_Bytes(char* text, double bytes)
{
    char unitBuffer[4] = {};
    char* unit = unitBuffer;
    metric_Unit_Convert(&bytes, &unit);
    snprintf(text, RAW_TEXT_SIZE, "%0.02f %s", bytes, unit);
}

// Writes the raw column in the way the format number selects. Formats 2, 6, 7 and 9 use the byte
// range given in the format entry; 1, 3, 4, 5 and 8 read fixed places and ignore it. Any other
// number gives the hex dump.
void raw_Column(char* text, const smartAttributeEntry& entry, const hybridRawFormat& how)
{
    const ataSMARTAttribute& a = entry.attribute;
    const uint64_t range = ata_SMART_Raw_Bytes_To_Int(&entry, how.firstIndex, how.lastIndex);
    switch (how.format)
    {
    // The minimum is the word at raw byte 4, but the maximum comes from the worst-ever field.
    case 1:
        snprintf(text, RAW_TEXT_SIZE, "%d (m/M %d/%d)", signed_Word(entry, 0), signed_Word(entry, 4),
                 static_cast<int16_t>(a.worstEver));
        break;
    case 2:
        snprintf(text, RAW_TEXT_SIZE, "%" PRIu64, range);
        break;
    // Here the minimum and maximum are single bytes, 2 and 3, beside a two-byte current value.
    case 3:
        snprintf(text, RAW_TEXT_SIZE, "%d (m/M %d/%d)", static_cast<int>(raw_Le(entry, 0, 1)), a.rawData[2],
                 a.rawData[3]);
        break;
    case 4:
        snprintf(text, RAW_TEXT_SIZE, "%d", static_cast<int>(raw_Le(entry, 0, 1)));
        break;
    // Both temperatures are taken from the normalised fields, not from the raw data.
    case 5:
        snprintf(text, RAW_TEXT_SIZE, "%d (M %d)", a.nominal, a.worstEver);
        break;
    // The raw count is in units of 32 million bytes: 100 becomes 3200000000 bytes before the
    // scaling.
    case 6:
        scaled_Bytes(text, static_cast<double>(range) * 1000.0 * 1000.0 * 32.0);
        break;
    case 7:
        snprintf(text, RAW_TEXT_SIZE, "%" PRIu64 "%%", range);
        break;
    case 8:
        snprintf(text, RAW_TEXT_SIZE, "%d (M %d)", static_cast<int>(raw_Le(entry, 0, 1)),
                 static_cast<int>(raw_Le(entry, 2, 3)));
        break;
    // The raw count is in GiB, so 1 becomes 1073741824 bytes, which is then scaled to a metric
    // unit.
    case 9:
        scaled_Bytes(text, static_cast<double>(range) * 1024.0 * 1024.0 * 1024.0);
        break;
    // Highest byte first: fourteen digits and the h make 15 characters, which still fit the
    // 16-character column.
    default:
        snprintf(text, RAW_TEXT_SIZE, "%02X%02X%02X%02X%02X%02X%02Xh", a.rawData[6], a.rawData[5], a.rawData[4],
                 a.rawData[3], a.rawData[2], a.rawData[1], a.rawData[0]);
        break;
    }
}

// For current and worst values, where 0 is invalid. That differs from threshold_Text, where 0
// means always passing, so the two can't be merged.
void value_Text(char* text, uint8_t value)
{
    if (value == 0x00 || value == 0xFE)
    {
        snprintf(text, VALUE_TEXT_SIZE, "INV");
    }
    else if (value == 0xFF)
    {
        snprintf(text, VALUE_TEXT_SIZE, "AF");
    }
    else
    {
        snprintf(text, VALUE_TEXT_SIZE, "%u", value);
    }
}

void threshold_Text(char* text, const smartAttributeEntry& entry)
{
    const uint8_t value = entry.threshold.thresholdValue;
    // Validity is tested before the value, so that an absent threshold shows N/A whatever the byte
    // holds.
    if (!entry.thresholdValid)
    {
        snprintf(text, VALUE_TEXT_SIZE, "N/A");
    }
    else if (value == 0x00)
    {
        snprintf(text, VALUE_TEXT_SIZE, "AP");
    }
    else if (value == 0xFF)
    {
        snprintf(text, VALUE_TEXT_SIZE, "AF");
    }
    else if (value == 0xFE)
    {
        snprintf(text, VALUE_TEXT_SIZE, "INV");
    }
    else
    {
        snprintf(text, VALUE_TEXT_SIZE, "%u", value);
    }
}

// Writes up to three marks and the terminator, so text needs four bytes. The first mark is for the
// current value, the second for the worst one, each chosen by whether the attribute is a pre-fail
// one. With threshold 36, nominal 30 and worst 20, a pre-fail attribute gets !^ and another one
// %~.
void indicators(char* text, const smartAttributeEntry& entry, bool needsAnalysis)
{
    size_t used = 0;
    const uint8_t threshold = entry.threshold.thresholdValue;
    // A threshold of 0 always passes, but a value of 0 would satisfy the comparison below, so it
    // is kept out here.
    if (entry.thresholdValid && threshold != 0)
    {
        // Reaching the threshold already counts, not just falling below it.
        if (entry.attribute.nominal <= threshold)
        {
            text[used++] = entry.preFail ? '!' : '%';
        }
        if (entry.attribute.worstEver <= threshold)
        {
            text[used++] = entry.preFail ? '^' : '~';
        }
    }
    if (needsAnalysis)
    {
        text[used++] = '?';
    }
    text[used] = '\0';
}

// Writes one character for each of the flag bits 0 to 5 and the terminator, seven bytes in all. A
// flag that is not set leaves a dash, so each letter keeps its column: 33h gives PO--CK.
void flag_Letters(char* text, uint16_t flags)
{
    static const char LETTERS[] = "POSRCK";
    for (size_t bit = 0; bit < 6; ++bit)
    {
        text[bit] = (flags & (1u << bit)) != 0 ? LETTERS[bit] : '-';
    }
    text[6] = '\0';
}

// Decides only whether the closing warning is printed; the decoding of the raw data does not
// depend on it.
bool raw_Verified_For(eVornakeFamily family)
{
    return family == VORNAKE || family == VORNAKE_VENDOR_G || family == VORNAKE_VENDOR_K;
}
} // namespace
} // namespace health

// Prints one row of the table from an entry and a description of its raw data. A null entry prints
// nothing, and a null name leaves the column blank. The helpers each fill a text first, and the
// row is then printed in one call.
void print_ATA_SMART_Attribute_Hybrid(const smartAttributeEntry* entry, const char* name, uint32_t rawFormat,
                                      uint8_t firstIndex, uint8_t lastIndex, bool needsAnalysis)
{
    using namespace health;
    if (entry == nullptr)
    {
        return;
    }
    // The first member is the printed flag. The decision to show the row has been taken by now and
    // raw_Column does not look at it.
    const hybridRawFormat how = {true, rawFormat, firstIndex, lastIndex, needsAnalysis};
    char marks[4] = {};
    char flags[7] = {};
    char current[VALUE_TEXT_SIZE] = {};
    char worst[VALUE_TEXT_SIZE] = {};
    char threshold[VALUE_TEXT_SIZE] = {};
    char raw[RAW_TEXT_SIZE] = {};
    indicators(marks, *entry, needsAnalysis);
    flag_Letters(flags, entry->attribute.status);
    value_Text(current, entry->attribute.nominal);
    value_Text(worst, entry->attribute.worstEver);
    threshold_Text(threshold, *entry);
    raw_Column(raw, *entry, how);
    // The raw text is cut to 16 characters here even though its buffer holds more, which keeps the
    // row within the width of the header.
    drev_printf("%-3s%3u %-35s %-8s %-3s %-3s %-3s %-16.16s\n", marks, entry->attribute.attributeNumber,
                name != nullptr ? name : "", flags, current, worst, threshold, raw);
}

namespace health
{
// Prints the key, the header and one row for each attribute that is valid and that the family's
// format entry marks as printed. The index into the table is the attribute ID, from 0 to 254.
void print_Hybrid_Attributes_Of(eVornakeFamily family, const smartAttributeTable& table)
{
    for (const char* line : KEY_LINES)
    {
        drev_printf("%s\n", line);
    }
    drev_printf("     # Attribute Name:                     Flags:   CV: WV: TV: Raw:\n");
    drev_printf("--------------------------------------------------------------------------------\n");
    for (unsigned id = 0; id < 255; ++id)
    {
        const smartAttributeEntry& entry = table.attributes[id];
        // The format depends on the family as well as on the ID, so the same attribute may be
        // decoded differently, or be hidden, on another family.
        const hybridRawFormat how = hybrid_Raw_Format(family, static_cast<uint8_t>(id));
        if (!entry.valid || !how.printed)
        {
            continue;
        }
        print_ATA_SMART_Attribute_Hybrid(&entry, attribute_Name_Or_Empty(family, static_cast<uint8_t>(id)), how.format,
                                         how.firstIndex, how.lastIndex, how.needsAnalysis);
    }
    // Comes after the rows and applies to the whole table; the raw column has been filled in for
    // these families too.
    if (!raw_Verified_For(family))
    {
        drev_printf("WARNING: Interpretation of RAW data has not been verified on this device/firmware.\n");
        drev_printf("         Product manuals and/or specifications are required for full data verification.\n");
    }
}
} // namespace health

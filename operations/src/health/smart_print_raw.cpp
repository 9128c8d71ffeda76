// The raw form of the attribute table: one line of numbers per attribute.
#include "health/smart_print_internal.h"
#include "output_sink.h"

namespace health
{
namespace
{
// Prints the attribute table as plain numbers. print_Raw_Attributes_Of writes the heading, walks
// the IDs in ascending order, hands each valid entry and its family-specific name to
// print_ATA_SMART_Attribute_Raw, and closes with the legend. The entry printer works out the marks
// and columns but leaves its line open; print_Raw_Bytes ends it with the raw bytes, highest index
// first. Column widths and mark characters are tied to the heading and legend, so they must change
// together.
void print_Raw_Bytes(const smartAttributeEntry& entry)
{
    for (int index = 6; index >= 0; --index)
    {
        drev_printf("%02X", entry.attribute.rawData[index]);
    }
    drev_printf("h\n");
}
} // namespace
} // namespace health

void print_ATA_SMART_Attribute_Raw(const smartAttributeEntry* entry, const char* name)
{
    if (entry == nullptr)
    {
        return;
    }
    // A null pointer must not reach the %s conversion below.
    if (name == nullptr)
    {
        name = "";
    }
    // At most three marks are set (type, current, worst), so the zeroed array keeps its
    // terminator.
    char marks[5] = {};
    size_t used = 0;
    if (entry->preFail)
    {
        marks[used++] = '*';
    }
    const uint8_t threshold = entry->threshold.thresholdValue;
    if (entry->thresholdValid)
    {
        if (entry->attribute.nominal <= threshold)
        {
            marks[used++] = entry->preFail ? '!' : '%';
        }
        // The worst value is tested apart from the current one: with threshold 24h, current 64h
        // and worst 20h, a pre-fail attribute shows "*^" and another shows "~".
        if (entry->attribute.worstEver <= threshold)
        {
            marks[used++] = entry->preFail ? '^' : '~';
        }
    }
    const unsigned id = entry->attribute.attributeNumber;
    if (entry->thresholdValid)
    {
        drev_printf("%-5s%3u %-35s  %04Xh    %02Xh     %02Xh     %02Xh   ", marks, id, name, entry->attribute.status,
                    entry->attribute.nominal, entry->attribute.worstEver, threshold);
    }
    else
    {
        drev_printf("%-5s%3u %-35s  %04Xh    %02Xh     %02Xh     N/A   ", marks, id, name, entry->attribute.status,
                    entry->attribute.nominal, entry->attribute.worstEver);
    }
    health::print_Raw_Bytes(*entry);
}

namespace health
{
void print_Raw_Attributes_Of(eVornakeFamily family, const smartAttributeTable& table)
{
    drev_printf("       # Attribute Name:                     Status: Current: Worst: Thresh: Raw (hex):\n");
    for (unsigned id = 0; id < 255; ++id)
    {
        const smartAttributeEntry& entry = table.attributes[id];
        if (!entry.valid)
        {
            continue;
        }
        print_ATA_SMART_Attribute_Raw(&entry, attribute_Name_Or_Empty(family, static_cast<uint8_t>(id)));
    }
    drev_printf("\n* Indicates warranty attribute type, also called Pre-fail attribute type\n");
    drev_printf("! - attribute is currently failing (thresholds required) - prefail/warranty\n");
    drev_printf("^ - attribute has previously failed (thresholds required) - prefail/warranty\n");
    drev_printf("%% - attribute is currently issuing a warning (thresholds required)\n");
    drev_printf("~ - attribute has previously warned about its condition (thresholds required)\n");
    drev_printf("\"Current\" is also referred to as the \"Nominal\" value in specifications.\n");
}
} // namespace health

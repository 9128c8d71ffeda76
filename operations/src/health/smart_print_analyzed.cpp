// The analysed form of the attribute table: several lines per attribute, the raw data read by
// the maker family's meaning of it.
#include <cinttypes>
#include <initializer_list>

#include "health/smart_print_internal.h"
#include "output_sink.h"

namespace health
{
namespace
{
using entryRef = const smartAttributeEntry&;

// For ranges of up to four bytes, both ends included; anything above 32 bits would be cut off.
// Wider fields, such as bytes 0 to 6, go through raw_Le and are printed as 64-bit values.
uint32_t raw32(entryRef e, uint8_t first, uint8_t last)
{
    return static_cast<uint32_t>(raw_Le(e, first, last));
}

// Starts at byte 6 because the raw data is little-endian: the hex text then reads as one number
// with its highest digits first.
void raw_Dump(entryRef e)
{
    drev_printf("\tRaw Data: ");
    for (int index = 6; index >= 0; --index)
    {
        drev_printf("%02X", e.attribute.rawData[index]);
    }
    drev_printf("h\n");
}

// Prints the count with the maxed-out note when the 16-bit counter is full.
void counter_Line(const char* label, uint32_t value)
{
    drev_printf("%s%u", label, value);
    // Callers pass two raw bytes, so 65535 is the highest value that can arrive here and means the
    // counter can't show any more.
    if (value == UINT16_MAX)
    {
        drev_printf(" (Counter is maxed out)");
    }
    drev_printf("\n");
}

// One line per listed ID, the value raw first..last (0-3 where most families count).
struct countRow
{
    // Attribute ID, the key that print_Count_Row searches for.
    uint8_t id;
    const char* label;
    // First and last raw byte, both included. The span may be four bytes at most, since the value
    // is printed through raw32.
    uint8_t first;
    uint8_t last;
};

// Prints the first row with the given ID and returns true. False means that nothing was printed,
// and the caller goes on to its own switch. The array is taken by reference so that its length N
// comes from the table and rows can be added without a count to keep up.
template <size_t N>
bool print_Count_Row(const countRow (&rows)[N], entryRef e, uint8_t id)
{
    for (const countRow& row : rows)
    {
        if (row.id == id)
        {
            drev_printf("%s%u\n", row.label, raw32(e, row.first, row.last));
            return true;
        }
    }
    return false;
}

// Bytes 0 to 3 hold whole hours and bytes 4 to 6 a further part in milliseconds. Both are brought
// to minutes, dropping any part of a minute, and then divided into hours: 100 h and 1800000 ms
// give 6000 + 30 = 6030 minutes, printed as 100.500000.
void flight_Hours(entryRef e, const char* label)
{
    const uint64_t minutes = raw_Le(e, 0, 3) * 60 + raw_Le(e, 4, 6) / 60000;
    drev_printf("%s%f\n", label, static_cast<double>(minutes) / 60.0);
}

// Attributes that need no more than one count. The table is searched before the switch in
// vornake_Raw, so a case added there for an ID listed here would not be reached. 04h and B7h take
// two bytes, the others four.
const countRow VORNAKE_COUNTS[] = {
    {0x04, "\tSpin Up Count: ", 0, 1},
    {0x05, "\tCurrent Retired Sector Count: ", 0, 3},
    {0x0C, "\tPower Cycle Count: ", 0, 3},
    {0xB7, "\tPhy Event Count: ", 0, 1},
    {0xB8, "\tLifetime IOEDC Count: ", 0, 3},
    {0xBF, "\tNumber Of Shock Events: ", 0, 3},
    {0xC0, "\tEmergency Retract Count: ", 0, 3},
    {0xC1, "\tLoad Count: ", 0, 3},
    {0xC5, "\tCurrent Pending Spare Count: ", 0, 3},
    {0xC6, "\tCurrent Uncorrectable Sector Count: ", 0, 3},
    {0xC7, "\tCurrent CRC/R_Errs Error Count: ", 0, 3},
    {0xFE, "\tCurrent Free Fall Event Counter: ", 0, 3},
};

// Decodes the raw data for the VORNAKE family: simple counts from the table first, then the
// attributes with several fields or a special form, and a hex dump for any ID that neither knows.
void vornake_Raw(entryRef e, uint8_t id)
{
    if (print_Count_Row(VORNAKE_COUNTS, e, id))
    {
        return;
    }
    switch (id)
    {
    // These attributes get no raw line at all. They are listed so that they don't fall into the
    // default and print a hex dump.
    case 0x03:
    case 0x0A:
    case 0xC8:
    case 0xE6:
    case 0xEB:
        break;
    // Both share one layout, the number of operations in bytes 0 to 3 and the errors in bytes 4 to
    // 6; only the second label differs.
    case 0x01:
    case 0xC3:
        drev_printf("\tNumber Of Sector Reads: %u\n", raw32(e, 0, 3));
        drev_printf("%s%u\n",
                    id == 0x01 ? "\tNumber Of Read Errors: " : "\tNumber Of ECC OTF Errors: ", raw32(e, 4, 6));
        break;
    // Close to the layout of 01h, but the error count is two bytes here, so byte 6 is left out.
    case 0x07:
        drev_printf("\tNumber Of Seeks: %u\n", raw32(e, 0, 3));
        drev_printf("\tNumber Of Seek Errors: %u\n", raw32(e, 4, 5));
        break;
    case 0x09:
        flight_Hours(e, "\tPower On Hours = ");
        break;
    case 0xF0:
        flight_Hours(e, "\tHead Flight Hours = ");
        break;
    case 0x12:
    {
        drev_printf("\tFailed Heads:\n");
        // One bit for each head, with bit 0 for head 0: a raw value of 5 lists heads 0 and 2. The
        // unsigned 1u matters for head 31, where the shift reaches the top bit.
        const uint32_t heads = raw32(e, 0, 3);
        for (unsigned head = 0; head < 32; ++head)
        {
            if ((heads & (1u << head)) != 0)
            {
                drev_printf("\t\tHead %u\n", head);
            }
        }
        if (heads == 0)
        {
            drev_printf("\t\tNo Failed Heads\n");
        }
        break;
    }
    case 0xAE:
        drev_printf("\tUnexpected Power Loss Count: %u\n", raw32(e, 0, 3));
        drev_printf("\t\tStandby received before power off: %s\n", e.attribute.rawData[4] != 0 ? "true" : "false");
        break;
    // Exactly two bytes are read, here and for BDh and BCh, because counter_Line recognises a full
    // counter by the 16-bit maximum.
    case 0xBB:
        counter_Line("\tTotal # of Reported Uncorrectable Errors To The Host: ", raw32(e, 0, 1));
        break;
    case 0xBD:
        counter_Line("\tTotal # of High Fly Writes Detected: ", raw32(e, 0, 1));
        break;
    // Three separate 16-bit counters packed into the raw data. Only the first is printed with the
    // maxed-out note.
    case 0xBC:
        counter_Line("\tTotal # of command timeouts: ", raw32(e, 0, 1));
        drev_printf("\tTotal # of commands with > 5 second completion: %u\n", raw32(e, 2, 3));
        drev_printf("\tTotal # of commands with > 7.5 second completion: %u\n", raw32(e, 4, 5));
        break;
    // The current temperature is a word, while the lowest and highest of this power cycle are one
    // byte each, at 2 and 3.
    case 0xBE:
        drev_printf("\tCurrent Temperature (C): %u\n", raw32(e, 0, 1));
        drev_printf("\tLowest Temperature during this power cycle: %u\n", e.attribute.rawData[2]);
        drev_printf("\tHighest Temperature during this power cycle: %u\n", e.attribute.rawData[3]);
        drev_printf("\tNumber of times attribute below threshold: %u\n", raw32(e, 4, 5));
        break;
    case 0xC2:
        drev_printf("\tCurrent Temperature (C): %u\n", raw32(e, 0, 1));
        // The highest temperature is kept in the worst-ever field of the attribute, not in the raw
        // data; the lowest is in raw bytes 4 and 5.
        drev_printf("\tWorst Highest Temperature (C): %u\n", e.attribute.worstEver);
        drev_printf("\tWorst Lowest Temperature (C): %u\n", raw32(e, 4, 5));
        break;
    // The remaining life is the nominal value itself; the raw data is not used.
    case 0xE7:
        drev_printf("\tSSD Life Left: %u\n", e.attribute.nominal);
        break;
    // Totals of sectors take up all seven raw bytes and would not fit in 32 bits, so they bypass
    // raw32. The same goes for F2h.
    case 0xF1:
        drev_printf("\tLifetime LBAs Written: %" PRIu64 "\n", raw_Le(e, 0, 6));
        break;
    case 0xF2:
        drev_printf("\tLifetime LBAs Read: %" PRIu64 "\n", raw_Le(e, 0, 6));
        break;
    default:
        raw_Dump(e);
        break;
    }
}

// Only the temperature has its own form for this family. Any other ID is shown as a plain
// four-byte count, so no hex dump is ever printed here.
void dunmir_Raw(entryRef e, uint8_t id)
{
    if (id == 0xC2)
    {
        drev_printf("\tCurrent Temperature (C): %u\n", raw32(e, 0, 1));
    }
    else
    {
        drev_printf("\tCount: %u\n", raw32(e, 0, 3));
    }
}

// Serves both the D and the E family, so a change for one changes the output of the other. IDs
// without a case are printed as a four-byte count.
void vendor_DE_Raw(entryRef e, uint8_t id)
{
    switch (id)
    {
    case 0xC2:
        drev_printf("\tCurrent Temperature (C): %u\n", raw32(e, 0, 1));
        drev_printf("\tMaximum Temperature (C): %u\n", raw32(e, 2, 3));
        break;
    case 0xE7:
        drev_printf("\tPercent: %u\n", raw32(e, 0, 3));
        break;
    // The raw value is already in GiB and is printed as it is, over all seven bytes; F1h and F2h
    // work alike.
    case 0xEA:
        drev_printf("\tLifetime Writes To Flash: %" PRIu64 " GiB\n", raw_Le(e, 0, 6));
        break;
    case 0xF1:
        drev_printf("\tLifetime Writes From Host: %" PRIu64 " GiB\n", raw_Le(e, 0, 6));
        break;
    case 0xF2:
        drev_printf("\tLifetime Reads From Host: %" PRIu64 " GiB\n", raw_Le(e, 0, 6));
        break;
    default:
        drev_printf("\tCount: %u\n", raw32(e, 0, 3));
        break;
    }
}

// Searched before the switch in vendor_G_Raw, so these IDs must not be given a case there as well.
// B1h is a calculated two-byte figure, the others are four-byte counts.
const countRow VENDOR_G_COUNTS[] = {
    {0x01, "\tCorrectable, Soft LDPC correctable errors since last power cycle: ", 0, 3},
    {0x09, "\tPower On Hours: ", 0, 3},
    {0x0C, "\tPower Cycles: ", 0, 3},
    {0x64, "\tGB  Erases of Flash: ", 0, 3},
    {0x65, "\tDev Sleep Exits: ", 0, 3},
    {0xAB, "\tProgram Fail Count: ", 0, 3},
    {0xAC, "\tErase Failure Events: ", 0, 3},
    {0xAD, "\tProgram/Erase Cycles on All Good Blocks: ", 0, 3},
    {0xAE, "\tUnexpected Power Loss Power Cycles: ", 0, 3},
    {0xB1, "\tWear Range delta calculated as 100 * [(MW - LW)/MRW]: ", 0, 1},
    {0xB8, "\tDetected End-To-End CRC Errors: ", 0, 3},
    {0xBB, "\tUncorrectable Codewords: ", 0, 3},
    {0xC6, "\tUncorrectable Read Errors: ", 0, 3},
    {0xC7, "\tSATA Interface CRC Errors Count: ", 0, 3},
    {0xE9, "\tGB Written of Flash: ", 0, 3},
    {0xF1, "\tGB Written to Drive by Host: ", 0, 3},
    {0xF2, "\tGB Read from Drive by Host: ", 0, 3},
};

// Same pattern as vornake_Raw: table, switch, then hex dump for an unknown ID.
void vendor_G_Raw(entryRef e, uint8_t id)
{
    if (print_Count_Row(VENDOR_G_COUNTS, e, id))
    {
        return;
    }
    switch (id)
    {
    case 0x0B:
        drev_printf("\tSuccessful Power Fail Backup Events: %u\n", raw32(e, 0, 3));
        drev_printf("\tUnsuccessful Power Fail Backup Events: %u\n", raw32(e, 4, 5));
        break;
    // Five bytes wide, one more than raw32 can return, hence the 64-bit read; 67h is the same.
    case 0x66:
        drev_printf("\tPS4 entries: %" PRIu64 "\n", raw_Le(e, 0, 4));
        break;
    case 0x67:
        drev_printf("\tPS3 entries: %" PRIu64 "\n", raw_Le(e, 0, 4));
        break;
    // The raw data is split in two: bytes 0 to 2 for this power cycle, bytes 3 to 6 for the
    // lifetime.
    case 0xB7:
        drev_printf("\tInterface Downshift Events this Power Cycle: %u\n", raw32(e, 0, 2));
        drev_printf("\tinterface Downshift Events Lifetime: %u\n", raw32(e, 3, 6));
        break;
    // Three words, in the order current, maximum, minimum.
    case 0xC2:
        drev_printf("\tCurrent Temperature (C): %u\n", raw32(e, 0, 1));
        drev_printf("\tLifetime Maximum Temperature (C): %u\n", raw32(e, 2, 3));
        drev_printf("\tLifetime Minimum Temperature (C): %u\n", raw32(e, 4, 5));
        break;
    case 0xC3:
        drev_printf("\tKESTRA-1 recoveries: %u\n", raw32(e, 0, 1));
        drev_printf("\tKESTRA-2 recoveries: %u\n", raw32(e, 2, 3));
        drev_printf("\tNumber of Times KESTRA is Used to Restore Date Being Programmed After a Program Failure: %u\n",
                    raw32(e, 4, 5));
        break;
    // Byte 0 tells which of the two terms determines the life figure, with any value but zero
    // meaning Term B. The terms themselves follow in bytes 1 and 2.
    case 0xE7:
        drev_printf("\tLife driven by:%s\n", e.attribute.rawData[0] != 0 ? "Free Space (Term B dominated)"
                                                                         : "Program-Erase Cycles (Term A dominated)");
        drev_printf("\n\tTerm A value: %u \n", e.attribute.rawData[1]);
        drev_printf("\n\tTerm B value: %u\n", e.attribute.rawData[2]);
        drev_printf("\n");
        break;
    // The percentage in bytes 4 and 5 is printed as the bare number: 9050 stands for 90.50
    // percent.
    case 0xF3:
        drev_printf("\tFree Space: %u\n", raw32(e, 0, 3));
        drev_printf("\tFree Space Percentage in Hundreths of a Percent: %u\n", raw32(e, 4, 5));
        break;
    default:
        raw_Dump(e);
        break;
    }
}

// Decodes the K family. IDs without a case are printed as a count rather than dumped in hex.
void vendor_K_Raw(entryRef e, uint8_t id)
{
    switch (id)
    {
    case 0xA9:
    case 0xE7:
        drev_printf("\tPercent: %u\n", raw32(e, 0, 3));
        break;
    // Both temperatures come from the normalised fields, the current one from nominal and the
    // maximum from worst-ever. The raw data is not read.
    case 0xC2:
        drev_printf("\tCurrent Temperature (C): %u\n", e.attribute.nominal);
        drev_printf("\tMaximum Temperature (C): %u\n", e.attribute.worstEver);
        break;
    // The raw value counts units of 32 MB, so 100 is printed as 3200 MB; F1h and F2h use the same
    // unit. Seven bytes stay below 2^56, so multiplying by 32 can't overflow 64 bits.
    case 0xE9:
        drev_printf("\tNAND Written: %" PRIu64 " MB\n", raw_Le(e, 0, 6) * 32);
        break;
    case 0xF1:
        drev_printf("\tTotal LBAs Written: %" PRIu64 " MB\n", raw_Le(e, 0, 6) * 32);
        break;
    case 0xF2:
        drev_printf("\tTotal LBAs Read: %" PRIu64 " MB\n", raw_Le(e, 0, 6) * 32);
        break;
    default:
        drev_printf("\tCount: %u\n", raw32(e, 0, 3));
        break;
    }
}

// Used for any family without a decoder of its own. The labels are kept general, and an ID outside
// this short list is shown only as hex.
void other_Raw(entryRef e, uint8_t id)
{
    switch (id)
    {
    case 0x01:
    case 0x04:
    case 0x05:
    case 0x07:
    case 0x0A:
    case 0x0C:
    case 0xBB:
    case 0xC5:
        drev_printf("\tCount: %u\n", raw32(e, 0, 3));
        break;
    case 0x03:
        drev_printf("\tTime: %u\n", raw32(e, 0, 3));
        break;
    case 0x09:
        drev_printf("\tHours: %u\n", raw32(e, 0, 3));
        break;
    case 0xC2:
        drev_printf("\tCurrent Temperature (C): %u\n", raw32(e, 0, 1));
        break;
    default:
        raw_Dump(e);
        break;
    }
}

// The index is the bit number in the attribute's status flags, so the order must not change. The
// loop in print_Head runs over exactly these six entries.
const char* const FLAG_LINES[] = {
    "\t\tPre-fail/warranty. Indicates a cause of known impending failure.",
    "\t\tOnline Data Collection. Updates as the drive runs.",
    "\t\tPerformance. Degredation of this attribute will affect performance.",
    "\t\tError Rate. Attribute tracks and error rate.",
    "\t\tEvent Count. Attribute is a counter.",
    "\t\tSelf-Preserving. Saves between power cycles.",
};

// Prints the part that does not depend on the family's raw layout: name, flags, nominal and
// worst-ever values, and threshold. The family is needed just for the name.
void print_Head(eVornakeFamily family, entryRef e, uint8_t id)
{
    // An unknown attribute comes back as an empty string and not as nullptr, so looking at the
    // first character is enough.
    const char* name = attribute_Name_Or_Empty(family, id);
    if (name[0] != '\0')
    {
        drev_printf("%u - %s\n", id, name);
    }
    else
    {
        drev_printf("%u - Unknown Attribute\n", id);
    }
    drev_printf("\tAttribute Type(s):\n");
    for (size_t bit = 0; bit < 6; ++bit)
    {
        // A status of 32h has bits 1, 4 and 5 set and prints the online, event count and
        // self-preserving lines.
        if ((e.attribute.status & (1u << bit)) != 0)
        {
            drev_printf("%s\n", FLAG_LINES[bit]);
        }
    }
    drev_printf("\tCurrent (Nominal) Value: %u\n", e.attribute.nominal);
    drev_printf("\tWorst Ever Value:        %u\n", e.attribute.worstEver);
    // Without valid threshold data the line is left out altogether, so a missing threshold is not
    // mistaken for 0, which means always passing.
    if (e.thresholdValid)
    {
        switch (e.threshold.thresholdValue)
        {
        case 0x00:
            drev_printf("\tThreshold set to always passing\n");
            break;
        case 0xFF:
            drev_printf("\tThreshold set to always failing\n");
            break;
        case 0xFE:
            drev_printf("\tThreshold set to invalid value\n");
            break;
        default:
            drev_printf("\tThreshold:               %u\n", e.threshold.thresholdValue);
            break;
        }
    }
}
} // namespace

// Walks the table in order of attribute ID; the index is the ID, from 0 to 254. For each valid
// entry the common head comes first, then the raw lines of the decoder for the family. A family
// that is not listed goes to other_Raw.
void print_Analyzed_Attributes_Of(eVornakeFamily family, const smartAttributeTable& table)
{
    for (unsigned index = 0; index < 255; ++index)
    {
        entryRef e = table.attributes[index];
        if (!e.valid)
        {
            continue;
        }
        const uint8_t id = static_cast<uint8_t>(index);
        print_Head(family, e, id);
        switch (family)
        {
        case VORNAKE:
            vornake_Raw(e, id);
            break;
        case DUNMIR:
            dunmir_Raw(e, id);
            break;
        case VORNAKE_VENDOR_D:
        case VORNAKE_VENDOR_E:
            vendor_DE_Raw(e, id);
            break;
        case VORNAKE_VENDOR_G:
            vendor_G_Raw(e, id);
            break;
        case VORNAKE_VENDOR_K:
            vendor_K_Raw(e, id);
            break;
        default:
            other_Raw(e, id);
            break;
        }
    }
}
} // namespace health

// Building blocks of the CSMI printers: texts that may lack a terminator, SAS identify blocks,
// port protocols, link rates, RAID types and failure codes.
#include <cstring>

#include "bit_manip.h"
#include "csmi/csmi_internal.h"
#include "csmi/csmi_names.h"
#include "output_sink.h"

// Turns the raw bytes of CSMI answers into readable text for the printers of whole query bodies.
// Each routine maps a code, a bit mask or a run of bytes to words and writes them through
// drev_printf. Nothing is kept between calls, and the name tables are constant. Each routine ends
// its own output with a newline, so a caller prints the label first and adds no line break after
// the call. The identify printer handles a whole block and hands its two protocol bytes to the
// port protocol printer.
void print_CSMI_Field_Line(const char* label, const uint8_t* field, uint32_t fieldLength)
{
    // A driver may fill a text field to its end without a terminator: print up to the field's length.
    char text[256] = {};
    // One of the 256 bytes is kept for the terminator: a 300-byte field is cut to 255 characters,
    // a shorter one is copied whole. The zeroed array supplies the terminator after the copied
    // bytes.
    const uint32_t length = fieldLength < sizeof(text) - 1 ? fieldLength : static_cast<uint32_t>(sizeof(text) - 1);
    std::memcpy(text, field, length);
    drev_printf("%s%s\n", label, text);
}

// The byte is a mask, so several names can appear, joined by commas: 0x09 has bits 0 and 3 set and
// prints "SATA, SSP". A zero mask leaves just the line break.
void print_CSMI_Port_Protocol(uint8_t protocols)
{
    static const char* const NAMES[] = {"SATA", "SMP", "STP", "SSP"};
    bool first = true;
    for (unsigned bit = 0; bit < 4; ++bit)
    {
        if ((protocols & (1U << bit)) != 0)
        {
            drev_printf("%s%s", first ? "" : ", ", NAMES[bit]);
            first = false;
        }
    }
    drev_printf("\n");
}

// The caller passes the start of an identify block that must reach past its highest offset read
// here, since no length comes with it.
void print_CSMI_SAS_Identify(const uint8_t* identify)
{
    drev_printf("\t\t\tDevice Type: ");
    switch (identify[csmi::ID_DEVICE_TYPE])
    {
    case 0x00:
        drev_printf("Unused or No Device Attached\n");
        break;
    case 0x10:
        drev_printf("End Device\n");
        break;
    case 0x20:
        drev_printf("Edge Expander Device\n");
        break;
    case 0x30:
        drev_printf("Fanout Expander Device\n");
        break;
    default:
        drev_printf("Unknown\n");
        break;
    }
    drev_printf("\t\t\tRestricted: %02Xh\n", identify[csmi::ID_RESTRICTED]);
    drev_printf("\t\t\tInitiator Port Protocol: ");
    print_CSMI_Port_Protocol(identify[csmi::ID_INITIATOR_PROTOCOL]);
    drev_printf("\t\t\tTarget Port Protocol: ");
    print_CSMI_Port_Protocol(identify[csmi::ID_TARGET_PROTOCOL]);
    const uint8_t* r = identify + csmi::ID_RESTRICTED2;
    drev_printf("\t\t\tRestricted 2: %02X%02X%02X%02X%02X%02X%02X%02Xh\n", r[0], r[1], r[2], r[3], r[4], r[5], r[6],
                r[7]);
    // The address is printed byte by byte in stored order, so no endian conversion may be applied
    // to it.
    const uint8_t* a = identify + csmi::ID_SAS_ADDRESS;
    drev_printf("\t\t\tSAS Address: %02X%02X%02X%02X%02X%02X%02X%02Xh\n", a[0], a[1], a[2], a[3], a[4], a[5], a[6],
                a[7]);
    drev_printf("\t\t\tPhy Identifier: %u\n", identify[csmi::ID_PHY]);
    drev_printf("\t\t\tSignal Class: ");
    static const char* const CLASSES[] = {"Unknown", "Direct", "Server", "Enclosure"};
    const uint8_t signalClass = identify[csmi::ID_SIGNAL_CLASS];
    if (signalClass < 4)
    {
        drev_printf("%s\n", CLASSES[signalClass]);
    }
    else
    {
        drev_printf("Unknown - %Xh\n", signalClass);
    }
}

void print_CSMI_Link_Rate(uint8_t linkRate)
{
    static const char* const LOW[] = {"Unknown", "Phy Disabled", "Link Rate Failed", "SATA Spinup Hold",
                                      "SATA Port Selector"};
    static const char* const HIGH[] = {"1.5 Gb/s", "3.0 Gb/s", "6.0 Gb/s", "12.0 Gb/s"};
    // The low four bits hold the rate and bit 4 the virtual flag. For 0x1A the rate is 10, HIGH[2]
    // gives "6.0 Gb/s", and the virtual line follows.
    const uint8_t rate = linkRate & 0x0F;
    if (rate <= 4)
    {
        drev_printf("%s\n", LOW[rate]);
    }
    else if (rate >= 8 && rate <= 11)
    {
        drev_printf("%s\n", HIGH[rate - 8]);
    }
    else
    {
        // The whole byte is shown here, not just its low half, so the upper bits of an odd value
        // stay visible.
        drev_printf("Unknown - %02Xh\n", linkRate);
    }
    if ((linkRate & 0x10) != 0)
    {
        drev_printf("\tVirtual link rate\n");
    }
}

void print_CSMI_RaidType(uint8_t raidType)
{
    // The index is the CSMI code, not the RAID level: code 4 prints "5" and code 3 prints "10".
    // The order of the entries must not change.
    static const char* const TYPES[] = {"None", "0", "1", "10", "5", "15", "6", "50", "Volume", "1E"};
    if (raidType < sizeof(TYPES) / sizeof(TYPES[0]))
    {
        drev_printf("%s\n", TYPES[raidType]);
    }
    else if (raidType == 255)
    {
        drev_printf("Other\n");
    }
    else
    {
        drev_printf("Unknown\n");
    }
}

void print_CSMI_RAID_Failure_Code(uint32_t failureCode)
{
    struct Code
    {
        uint32_t code;
        const char* text;
    };
    static const Code CODES[] = {
        {0, "No Error"},
        {1000, "Parameter Invalid"},
        {1001, "Transform Priority Invalid"},
        {1002, "Rebuild Priority Invalid"},
        {1003, "Cache Ratio Invalid"},
        {1004, "Surface Scan Invalid"},
        {1005, "Clear Configuration Invalid"},
        {1006, "Element Index Invalid"},
        {1007, "Subelement Index Invalid"},
        {1008, "Extent Invalid"},
        {1009, "Block Count Invalid"},
        {1010, "Drive Index Invalid"},
        {1011, "Existing LUN Invalid"},
        {1012, "RAID Type Invalid"},
        {1013, "Stripe Size Invalid"},
        {1014, "Transformation Invalid"},
        {1015, "Change Count Invalid"},
        {1016, "Enumeration Type Invalid"},
        {2000, "Exceeded RAID Set Count"},
        {2001, "Duplicate LUN"},
        {3000, "Wait For Operation"},
    };
    // The codes have gaps, so the table is searched instead of indexed. A match returns at once,
    // which keeps the fallback line below for codes that are not listed.
    for (const Code& entry : CODES)
    {
        if (entry.code == failureCode)
        {
            drev_printf("%s\n", entry.text);
            return;
        }
    }
    drev_printf("Unknown Failure Code: %u\n", failureCode);
}

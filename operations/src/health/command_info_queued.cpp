// The decoders of the zoned-device commands and of the NCQ commands that wrap others: NCQ
// NON-DATA, SEND and RECEIVE FPDMA QUEUED hand their inner command to its own decoder under a
// longer name.
#include <cstdio>

#include "ata_names.h"
#include "health/command_info_internal.h"

using namespace health;

namespace
{
// Equal to the bound put_Info writes within, so a name cut here would have been cut in the
// finished text as well.
constexpr size_t INNER_NAME_TEXT = ATA_COMMAND_INFO_MAX_LENGTH; // the outer name never cut short

// The two queueing values that share the count register with other fields; queue_Fields fills
// them, and the texts print them as Tag and PRIO.
struct queueFields
{
    unsigned tag;
    unsigned prio;
};

// Takes the tag from bits 7:3 and the priority from bits 15:14. The priority needs no mask,
// because a 16-bit value shifted right by 14 leaves two bits. A count of 8028h gives tag 5 and
// priority 2. Bits 12:8 are left alone here, since SEND and RECEIVE keep their subcommand there.
queueFields queue_Fields(uint16_t count)
{
    return {static_cast<unsigned>((count >> 3) & 0x1F), static_cast<unsigned>(count >> 14)};
}

// Turns a reporting option into text within size bytes. The caller masks the option to six bits,
// so 3Fh is the highest code that arrives. A code without a case leaves the pointer null and is
// printed in hex: 12h becomes "Unknown Report Options (12h)".
void report_Options(uint8_t options, char* text, size_t size)
{
    const char* fixed = nullptr;
    switch (options)
    {
    case 0x00:
        fixed = "List All Zones";
        break;
    case 0x01:
        fixed = "List Empty Zones";
        break;
    case 0x02:
        fixed = "List Implicitly Opened Zones";
        break;
    case 0x03:
        fixed = "List Explicitly Opened Zones";
        break;
    case 0x04:
        fixed = "List Closed Zones";
        break;
    case 0x05:
        fixed = "List Full Zones";
        break;
    case 0x06:
        fixed = "List Read Only Zones";
        break;
    case 0x07:
        fixed = "List Offline Zones";
        break;
    case 0x10:
        fixed = "List Zones with RWP=True";
        break;
    case 0x11:
        fixed = "List Zones W/ Non-Sequential Write Resources Active";
        break;
    case 0x3F:
        fixed = "List Zones W/ Not Write Pointer Condition";
        break;
    default:
        break;
    }
    if (fixed != nullptr)
        snprintf(text, size, "%s", fixed);
    else
        snprintf(text, size, "Unknown Report Options (%02Xh)", options);
}

// The two wordings of one zone action: the verb for a single zone and the label printed in front
// of the "all" flag.
struct zoneAction
{
    const char* verb;    // "Close Zone"
    const char* allWord; // "Close All"
};

// The order is the lookup key: the action code minus one is the index, so code 4 finds the reset
// entry at index 3. An entry moved or inserted in the middle would change the text of other codes,
// and a new one at the end needs the range check in get_ZAC_Management_Out_Command_Info widened.
const zoneAction zoneActions[] = {
    {"Close Zone", "Close All"},
    {"Finish Zone", "Finish All"},
    {"Open Zone", "Open All"},
    {"Reset Write Pointers", "Reset All"},
};

// The common fallback of the three NCQ decoders. It prints the registers in hex next to the
// extracted tag, so a command with an unlisted subcommand can still be decoded by hand. The LBA is
// padded to 12 digits, the width of 48 bits.
void unknown_Subcommand(const char* name, unsigned subcommand, queueFields fields, uint16_t features, uint16_t count,
                        uint64_t lba, commandInfo info)
{
    put_Info(info, "%s - Unknown Subcommand (%Xh). Tag: %u Feature: %04Xh Count: %0Xh LBA: %012lXh", name, subcommand,
             fields.tag, features, count, static_cast<unsigned long>(lba));
}

// Writes only the abort wording; the caller puts the name, tag and priority around it.
void abort_Type(uint16_t features, uint64_t lba, char* text, size_t size)
{
    // Bits 3:0 held the subcommand that led here, so the abort type is the next nibble up:
    // features of 0030h give type 3.
    const unsigned type = (features >> 4) & 0x0F;
    switch (type)
    {
    case 0:
        snprintf(text, size, "Abort All");
        break;
    case 1:
        snprintf(text, size, "Abort Streaming");
        break;
    case 2:
        snprintf(text, size, "Abort Non-Streaming");
        break;
    case 3:
        // Only the selective abort names a target. Its tag sits in bits 7:3 of the LBA, the same
        // position the command's own tag has in the count, so an LBA of 28h gives TTAG 5.
        snprintf(text, size, "Abort Selected. TTAG = %u", static_cast<unsigned>((lba >> 3) & 0x1F));
        break;
    default:
        snprintf(text, size, "Unknown Abort Type (%Xh)", type);
        break;
    }
}

// The parameter order shared by the decoders: name, opcode, features, count, LBA, device, output.
// A decoder has to match it exactly to be handed to fpdma_Inner.
typedef void (*decoder)(const char*, uint8_t, uint16_t, uint16_t, uint64_t, uint8_t, commandInfo);

// The inner command of SEND or RECEIVE FPDMA, decoded under "<name> - <inner>. Tag: .. PRIO: ..".
void fpdma_Inner(decoder decode, const char* commandName, const char* innerName, queueFields fields, uint8_t opcode,
                 uint16_t features, uint16_t count, uint64_t lba, uint8_t device, commandInfo info)
{
    // Lives only for this call, so the inner decoder may use the name while it runs but must not
    // keep the pointer.
    char inner[INNER_NAME_TEXT] = {0};
    snprintf(inner, sizeof(inner), "%s - %s. Tag: %u PRIO: %u", commandName, innerName, fields.tag, fields.prio);
    // The opcode passed on is that of the outer command. The inner decoder depends on this to tell
    // the queued form from the direct one.
    decode(inner, opcode, features, count, lba, device, info);
}
} // namespace

// Decodes zone reports, either issued directly or wrapped in RECEIVE FPDMA QUEUED. The opcode
// decides which of the two register layouts is read.
void get_ZAC_Management_In_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features,
                                        uint16_t count, uint64_t lba, uint8_t device, commandInfo info)
{
    (void)device;
    // The low nibble of features is the action, and only action 0, the zone report, has a text.
    // Other actions print their registers in hex and stop here, before any report field is read.
    if ((features & 0x0F) != 0)
    {
        put_Info(info, "%s - Unknown ZAC In Command, LBA: %012lX Features: %04Xh Count: %04Xh", commandName,
                 static_cast<unsigned long>(lba), features, count);
        return;
    }
    if (commandOpCode == ATA_RECEIVE_FPDMA_QUEUED)
    {
        const unsigned pageCount = static_cast<unsigned>(count >> 8) * 256 + static_cast<unsigned>(features >> 8);
        put_Info(info, "%s - Report Zones, Zone Locator: %lu  Partial (Unknown)  Page Count: %u Report: (Unknown)",
                 commandName, static_cast<unsigned long>(lba), pageCount);
        return;
    }
    // In the direct form the upper features byte holds the option in bits 13:8 and the partial
    // flag in bit 15. Features of 8100h give option 01h, "List Empty Zones", with Partial 1. The
    // mask keeps bits 14 and 15 out of the option code.
    char options[64] = {0};
    report_Options(static_cast<uint8_t>((features >> 8) & 0x3F), options, sizeof(options));
    put_Info(info, "%s - Report Zones, Zone Locator: %lu  Partial %d  Page Count: %u Report: %s", commandName,
             static_cast<unsigned long>(lba), (features >> 15) & 1, static_cast<unsigned>(count), options);
}

void get_ZAC_Management_Out_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features,
                                         uint16_t count, uint64_t lba, uint8_t device, commandInfo info)
{
    (void)device;
    const unsigned action = features & 0x0F;
    // Keeps the table index below within 0 to 3. Action 0 would otherwise wrap to a huge unsigned
    // index, and 5 or more would read past the table.
    if (action < 1 || action > 4)
    {
        put_Info(info, "%s - Unknown ZAC Out Command, LBA: %012lX Features: %04Xh Count: %04Xh", commandName,
                 static_cast<unsigned long>(lba), features, count);
        return;
    }
    const zoneAction& zone = zoneActions[action - 1];
    // The queued forms carry no "all" flag in the features register.
    const bool queued = commandOpCode == ATA_NCQ_NON_DATA || commandOpCode == ATA_SEND_FPDMA_QUEUED;
    // The flag is printed as "(Unknown)" for a queued opcode, since a 0 would claim that it was
    // read and found clear. In the direct form it is bit 8: features of 0104h mean reset write
    // pointers with Reset All 1.
    if (queued)
        put_Info(info, "%s - %s, Zone ID: %lu  %s: (Unknown)", commandName, zone.verb, static_cast<unsigned long>(lba),
                 zone.allWord);
    else
        put_Info(info, "%s - %s, Zone ID: %lu  %s: %d", commandName, zone.verb, static_cast<unsigned long>(lba),
                 zone.allWord, (features >> 8) & 1);
}

// The low nibble of features selects the subcommand. Abort, deadline and hybrid subcommands are
// formatted here, while the wrapping ones first build a longer name and then call the decoder of
// the inner command, which writes info itself.
void get_NCQ_Non_Data_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                   uint64_t lba, uint8_t device, commandInfo info)
{
    const unsigned subcommand = features & 0x0F;
    const queueFields fields = queue_Fields(count);
    // Joins two upper bytes, features first: features of 0102h and a count of 0328h give 1 * 256 +
    // 3 = 259. The low byte of the count stays out because it carries the tag.
    const unsigned hybridCount = static_cast<unsigned>(features >> 8) * 256 + static_cast<unsigned>(count >> 8);
    // Serves two purposes: the abort wording in case 0, and the extended command name in the cases
    // that hand over to another decoder.
    char inner[INNER_NAME_TEXT] = {0};
    switch (subcommand)
    {
    case 0:
        abort_Type(features, lba, inner, sizeof(inner));
        put_Info(info, "%s - Abort NCQ Queue: %s. Tag: %u PRIO: %u", commandName, inner, fields.tag, fields.prio);
        return;
    case 1:
        // Each flag is one bit directly above the subcommand nibble: features of 0011h mean
        // subcommand 1 with WDNC 1 and RDNC 0.
        put_Info(info, "%s - Deadline Handling. Tag: %u WDNC: %d RDNC: %d", commandName, fields.tag,
                 (features >> 4) & 1, (features >> 5) & 1);
        return;
    case 2:
        put_Info(info, "%s - Hybrid Demote By Size. Tag: %u LBA: %lu Count: %u From Priority: %u", commandName,
                 fields.tag, static_cast<unsigned long>(lba), hybridCount,
                 static_cast<unsigned>((features >> 4) & 0x0F));
        return;
    case 3:
        put_Info(info, "%s - Hybrid Change By LBA Range. Tag: %u LBA: %lu Count: %u Avoid Spinup: %d", commandName,
                 fields.tag, static_cast<unsigned long>(lba), hybridCount, (features >> 4) & 1);
        return;
    case 4:
        // The two thresholds are neighbouring LBA bytes, the high one in bits 15:8. An LBA of
        // 5014h prints 80 and 20.
        put_Info(info,
                 "%s - Hybrid Control. Tag: %u Disable Caching Media: %d Dirty High Thresh: %u Dirty Low Thresh: %u",
                 commandName, fields.tag, (features >> 7) & 1, static_cast<unsigned>((lba >> 8) & 0xFF),
                 static_cast<unsigned>(lba & 0xFF));
        return;
    case 5:
        snprintf(inner, sizeof(inner), "%s - Set Features. Tag: %u", commandName, fields.tag);
        // The opcode goes on unchanged. The SET FEATURES decoder recognises it and reads its
        // subcommand and value from the upper register bytes; with its own opcode it would read
        // the tag bits as the value.
        get_Set_Features_Command_Info(inner, commandOpCode, features, count, lba, device, info);
        return;
    case 6:
        snprintf(inner, sizeof(inner), "%s - Zero Ext. Tag: %u", commandName, fields.tag);
        get_Zeros_Ext_Command_Info(inner, commandOpCode, features, count, lba, device, info);
        return;
    case 7:
        snprintf(inner, sizeof(inner), "%s - ZAC Management Out. Tag: %u", commandName, fields.tag);
        get_ZAC_Management_Out_Command_Info(inner, commandOpCode, features, count, lba, device, info);
        return;
    default:
        unknown_Subcommand(commandName, subcommand, fields, features, count, lba, info);
        return;
    }
}

// Here features carries the transfer length, so the subcommand has moved to the count register.
// Data set management and hybrid eviction are formatted in place, and the log and zone subcommands
// go through fpdma_Inner.
void get_Send_FPDMA_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                 uint64_t lba, uint8_t device, commandInfo info)
{
    // The subcommand lies between priority and tag. A count of 4310h splits into priority 1,
    // subcommand 3 and tag 2.
    const unsigned subcommand = (count >> 8) & 0x1F;
    const queueFields fields = queue_Fields(count);
    // In the ATA standard a zero count stands for 65536 blocks, a number that no longer fits 16
    // bits, hence the wider type.
    const uint32_t blocks = count_Or(features, 65536);
    switch (subcommand)
    {
    case 0:
    case 4:
        put_Info(info, "%s - %s. Tag: %u PRIO: %u TRIM: (Unknown) DSM Func: (Unknown) Blocks To Transfer: %u LBA: %lu",
                 commandName, subcommand == 0 ? "Data Set Management" : "Data Set Management XL", fields.tag,
                 fields.prio, blocks, static_cast<unsigned long>(lba));
        return;
    case 1:
        put_Info(info, "%s - Hybrid Evicy. Tag: %u PRIO: %u Evict All: (Unknown) Blocks To Transfer: %u", commandName,
                 fields.tag, fields.prio, blocks);
        return;
    case 2:
        fpdma_Inner(get_GPL_Log_Command_Info, commandName, "Write Log Ext DMA", fields, commandOpCode, features, count,
                    lba, device, info);
        return;
    case 3:
        fpdma_Inner(get_ZAC_Management_Out_Command_Info, commandName, "ZAC Management Out", fields, commandOpCode,
                    features, count, lba, device, info);
        return;
    default:
        unknown_Subcommand(commandName, subcommand, fields, features, count, lba, info);
        return;
    }
}

// Works like the SEND decoder, but the subcommand numbers differ: log access is 1 here and 2
// there, and zone management is 2 here and 3 there. The cases cannot be shared or copied between
// the two. Subcommand 0 has no case and gets the fallback text.
void get_Receive_FPDMA_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                    uint64_t lba, uint8_t device, commandInfo info)
{
    const unsigned subcommand = (count >> 8) & 0x1F;
    const queueFields fields = queue_Fields(count);
    switch (subcommand)
    {
    case 1:
        fpdma_Inner(get_GPL_Log_Command_Info, commandName, "Read Log Ext DMA", fields, commandOpCode, features, count,
                    lba, device, info);
        return;
    case 2:
        fpdma_Inner(get_ZAC_Management_In_Command_Info, commandName, "ZAC Management In", fields, commandOpCode,
                    features, count, lba, device, info);
        return;
    default:
        unknown_Subcommand(commandName, subcommand, fields, features, count, lba, info);
        return;
    }
}

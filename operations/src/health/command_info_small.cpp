// The decoders of commands with one subcommand or mode field: download, trusted, sanitize, DCO,
// set max, accessible max address, zeros, idle and standby, NV cache.
#include <cstdio>

#include "ata_names.h"
#include "time_utils.h"
#include "health/command_info_internal.h"

using namespace health;

namespace
{
// Size of the text buffers and the limit in the snprintf calls that fill them. The helpers that
// write names take a bare char* with no length, so a caller must pass at least this many bytes;
// longer text is cut off, not written past the end.
constexpr size_t NAME_TEXT = 64;

// Turns the security protocol byte of a trusted command into text. Single values are looked up
// first and ranges come after, so 0x07 gives its own name, while 0x08, which has no case, falls to
// the range tests and prints as "Unknown (08h)".
void protocol_Name(uint8_t protocol, char* text)
{
    // Stays null when no case matches, which is what sends the value on to the range tests below
    // the switch.
    const char* fixed = nullptr;
    switch (protocol)
    {
    case 0x00:
        fixed = "Supported";
        break;
    case 0x07:
        fixed = "CbCS";
        break;
    case 0x20:
        fixed = "Tape Encryption";
        break;
    case 0x21:
        fixed = "Encryption Configuration";
        break;
    case 0x40:
        fixed = "SA Creation Cap";
        break;
    case 0x41:
        fixed = "IKE V2 SCSI";
        break;
    case 0xEA:
        fixed = "NVM Express";
        break;
    case 0xEB:
        fixed = "SCSA";
        break;
    case 0xEC:
        fixed = "JEDEC UFS";
        break;
    case 0xED:
        fixed = "SD Trusted Flash";
        break;
    case 0xEE:
        fixed = "IEEE 1667";
        break;
    case 0xEF:
        fixed = "ATA Security";
        break;
    default:
        break;
    }
    // The order of these tests matters: the test below 0xF0 also covers 0x01 to 0x06 and must
    // follow the TCG test. What is left is 0xF0 to 0xFF, so 0xF3 prints as "Vendor Specific
    // (F3h)".
    if (fixed != nullptr)
        snprintf(text, NAME_TEXT, "%s", fixed);
    else if (protocol >= 0x01 && protocol <= 0x06)
        snprintf(text, NAME_TEXT, "TCG %u", protocol);
    else if (protocol < 0xF0)
        snprintf(text, NAME_TEXT, "Unknown (%02Xh)", protocol);
    else
        snprintf(text, NAME_TEXT, "Vendor Specific (%02Xh)", protocol);
}

// "%u <big>", "%u <small>" or "%u <big> %u <small>", whichever parts are non-zero.
void two_Units(char* text, unsigned big, const char* bigUnit, unsigned small, const char* smallUnit)
{
    // A zero small part is tested first, so when both parts are zero the text is "0" with the big
    // unit and not an empty string.
    if (small == 0)
        snprintf(text, NAME_TEXT, "%u %s", big, bigUnit);
    else if (big == 0)
        snprintf(text, NAME_TEXT, "%u %s", small, smallUnit);
    else
        snprintf(text, NAME_TEXT, "%u %s %u %s", big, bigUnit, small, smallUnit);
}

// Decodes the one-byte standby timer, whose unit changes with its range: 5-second steps up to
// 0xF0, 30-minute steps from 0xF1 to 0xFB, and fixed meanings above that. The chain relies on
// going upwards, since each test gives just the upper end of its range.
void timer_Period(uint8_t value, char* text)
{
    // The time converter fills all five parts, but at most two are printed. The ranges below stay
    // under one day, so years and days hold nothing that the text would lose.
    uint8_t years = 0, hours = 0, minutes = 0, seconds = 0;
    uint16_t days = 0;
    if (value == 0x00)
        snprintf(text, NAME_TEXT, "Standby Timer Disabled");
    else if (value <= 0xF0)
    {
        // The largest value here, 0xF0, is 240 * 5 = 1200 seconds, or "20 Minutes", so hours can
        // be left out. A value of 0x0D is 65 seconds and prints as "1 Minutes 5 Seconds".
        convert_Seconds_To_Displayable_Time(value * 5ULL, &years, &days, &hours, &minutes, &seconds);
        two_Units(text, minutes, "Minutes", seconds, "Seconds");
    }
    else if (value <= 0xFB)
    {
        // Subtracting 240 makes 0xF1 the first step: 1 * 30 * 60 = 1800 seconds, "30 Minutes". The
        // last one, 0xFB, is 11 steps, "5 Hours 30 Minutes". Steps are whole half hours, so
        // seconds are zero and are not printed.
        convert_Seconds_To_Displayable_Time((value - 240ULL) * 30 * 60, &years, &days, &hours, &minutes, &seconds);
        two_Units(text, hours, "Hours", minutes, "Minutes");
    }
    else if (value == 0xFC)
        snprintf(text, NAME_TEXT, "21 Minutes");
    else if (value == 0xFD)
        snprintf(text, NAME_TEXT, "8 to 12 Hours");
    else if (value == 0xFE)
        snprintf(text, NAME_TEXT, "Unknown Timer Value (%02Xh)", value);
    else
        snprintf(text, NAME_TEXT, "21 Minutes 15 Seconds");
}

// Returns a string literal, so the result can go straight into a format call and needs no freeing.
const char* signature(bool valid)
{
    return valid ? "Valid" : "Invalid";
}

// Gives 0 or 1 as an int to suit the %d fields of the messages. The position must be below 32,
// because a wider shift of a 32-bit value is undefined; the callers in this file pass 0 to 15.
int bit(uint32_t value, unsigned at)
{
    return static_cast<int>((value >> at) & 1);
}

// Fallback for commands whose features and count are 16 bits wide and whose LBA is 48 bits, hence
// 4, 4 and 12 hex digits. The raw fields are printed so that an unrecognised subcommand can still
// be read from the output. A caller can replace the word "Unknown" through the last parameter, as
// the NV cache decoder does.
void put_Unknown_16(const char* name, uint16_t features, uint16_t count, uint64_t lba, commandInfo info,
                    const char* what = "Unknown")
{
    put_Info(info, "%s - %s (%04Xh), LBA = %012lXh, Count = %04Xh", name, what, features,
             static_cast<unsigned long>(lba), count);
}

// Fallback for the 28-bit commands. It masks features and count to 8 bits and the LBA to 28, so
// upper bits that are not part of such a command stay out of the text: features 0x12C9 prints as
// C9h.
void put_Unknown_8(const char* name, uint16_t features, uint16_t count, uint64_t lba, commandInfo info)
{
    put_Info(info, "%s - Unknown (%02Xh), LBA = %07Xh, Count = %02Xh", name, features & 0xFFu,
             static_cast<unsigned>(lba & 0xFFFFFFF), count & 0xFFu);
}
} // namespace

// Names the download mode from the low byte of features and puts the block count and offset back
// together from pieces spread over the count and LBA fields. An unlisted mode is printed in hex
// and the remaining fields are still decoded.
void get_Download_Command_Info(const char* commandName, uint8_t, uint16_t features, uint16_t count, uint64_t lba,
                               uint8_t, commandInfo info)
{
    char mode[NAME_TEXT] = {0};
    switch (features & 0xFF)
    {
    case ATA_DL_MICROCODE_TEMPORARY:
        snprintf(mode, NAME_TEXT, "Temporary");
        break;
    case ATA_DL_MICROCODE_OFFSETS_SAVE:
        snprintf(mode, NAME_TEXT, "Offsets - Immediate");
        break;
    case ATA_DL_MICROCODE_SAVE:
        snprintf(mode, NAME_TEXT, "Full - Immediate");
        break;
    case ATA_DL_MICROCODE_OFFSETS_DEFER:
        snprintf(mode, NAME_TEXT, "Offsets - Deferred");
        break;
    case ATA_DL_MICROCODE_ACTIVATE:
        snprintf(mode, NAME_TEXT, "Activate");
        break;
    default:
        snprintf(mode, NAME_TEXT, "Unknown Mode (%02Xh)", features & 0xFFu);
        break;
    }
    // The low LBA byte is the upper half of the block count. With lba 0x001002 and count 0x40 this
    // gives 0x0240, 576 blocks.
    const unsigned blocks = static_cast<unsigned>((lba & 0xFF) << 8 | (count & 0xFF));
    // The offset is the 16 bits above that byte, so the same lba 0x001002 gives 0x0010, offset 16.
    const unsigned offset = static_cast<unsigned>((lba >> 8) & 0xFFFF);
    put_Info(info, "%s - Mode: %s Block Count: %u Buffer Offset: %u", commandName, mode, blocks, offset);
}

// Serves both the data and the non-data trusted commands. They share the protocol in features and
// the protocol specific value in LBA bits 23:8, but the non-data form has no transfer length and
// needs its direction spelled out.
void get_Trusted_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                              uint64_t lba, uint8_t device, commandInfo info)
{
    char protocol[NAME_TEXT] = {0};
    protocol_Name(static_cast<uint8_t>(features), protocol);
    const unsigned specific = static_cast<unsigned>((lba >> 8) & 0xFFFF);
    // The non-data command uses one opcode for both directions, so the direction comes from bit 0
    // of the device register: set means receive, clear means send.
    if (commandOpCode == ATA_TRUSTED_NON_DATA)
    {
        put_Info(info,
                 (device & 0x01) != 0 ? "%s (Receive) - Protocol: %s Protocol Specific: %u"
                                      : "%s (Send) - Protocol: %s Protocol Specific: %u",
                 commandName, protocol, specific);
        return;
    }
    // Split in the same way as the download block count: LBA bits 7:0 are the high byte and count
    // bits 7:0 the low byte.
    const unsigned length = static_cast<unsigned>((lba & 0xFF) << 8 | (count & 0xFF));
    put_Info(info, "%s - Protocol: %s Protocol Specific: %u Transfer Length: %u", commandName, protocol, specific,
             length);
}

// Decodes the sanitize subcommand, the option bits in count and the signature in the LBA. A wrong
// signature does not stop the decoding; it is reported as "Invalid" beside the other fields.
void get_Sanitize_Command_Info(const char* commandName, uint8_t, uint16_t features, uint16_t count, uint64_t lba,
                               uint8_t, commandInfo info)
{
    // Most signatures are compared with the low 32 bits, so LBA bits 47:32 have no effect on those
    // results. For an overwrite these same 32 bits are the data pattern instead.
    const uint32_t low = static_cast<uint32_t>(lba);
    const int znr = bit(count, 15);
    const int failureMode = bit(count, 4);
    // The full 16 bits of features are compared, so 0x0111 goes to the unknown branch and is not
    // taken for 0x0011.
    switch (features)
    {
    case 0x0000:
        put_Info(info, "%s - Status, Clear Failure: %d", commandName, bit(count, 0));
        break;
    case 0x0011:
        put_Info(info, "%s - Crypto Scramble, ZNR: %d, Failure Mode: %d, Signature %s", commandName, znr, failureMode,
                 signature(low == 0x43727970));
        break;
    case 0x0012:
        put_Info(info, "%s - Block Erase, ZNR: %d, Failure Mode: %d, Signature %s", commandName, znr, failureMode,
                 signature(low == 0x426B4572));
        break;
    case 0x0014:
        // With the pattern in the low 32 bits, the signature moves up to LBA bits 47:32 and is 16
        // bits wide. A count of 0x8093 reads as ZNR 1, Invert 1, Definitive Pattern 0, Failure
        // Mode 1 and 3 passes.
        put_Info(info,
                 "%s - Overwrite Erase, ZNR: %d, Invert: %d, Definitive Pattern: %d, Failure Mode: %d, Passes: %u, "
                 "Pattern: %08Xh, Signature %s",
                 commandName, znr, bit(count, 7), bit(count, 6), failureMode, count & 0x0Fu, low,
                 signature(((lba >> 32) & 0xFFFF) == 0x4F57));
        break;
    case 0x0020:
        put_Info(info, "%s - Freeze Lock, Signature %s", commandName, signature(low == 0x46724C6B));
        break;
    case 0x0040:
        put_Info(info, "%s - Anti-Freeze Lock, Signature %s", commandName, signature(low == 0x416E7469));
        break;
    default:
        put_Unknown_16(commandName, features, count, lba, info);
        break;
    }
}

void get_DCO_Command_Info(const char* commandName, uint8_t, uint16_t features, uint16_t count, uint64_t lba, uint8_t,
                          commandInfo info)
{
    // Order matters: the position of a name is its subcommand minus 0xC0, so 0xC2 picks index 2,
    // "Identify". The range test below must keep to the length of this table.
    static const char* const names[] = {"Restore", "Freeze Lock", "Identify", "Set", "Identify DMA", "Set DMA"};
    const uint8_t subcommand = static_cast<uint8_t>(features);
    if (subcommand >= 0xC0 && subcommand <= 0xC5)
        put_Info(info, "%s - %s", commandName, names[subcommand - 0xC0]);
    else
        put_Unknown_8(commandName, features, count, lba, info);
}

// Handles the 48-bit command and the older one, which shares its opcode with the security
// subcommands. The opcode is tested first because features selects a subcommand just for the older
// command.
void get_Set_Max_Address_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                      uint64_t lba, uint8_t, commandInfo info)
{
    const bool isVolatile = (count & 0x01) != 0;
    if (commandOpCode == ATA_SET_MAX_ADDRESS_EXT)
    {
        put_Info(info, isVolatile ? "%s - Maximum LBA: %lu (Volatile)" : "%s - Maximum LBA: %lu", commandName,
                 static_cast<unsigned long>(lba));
        return;
    }
    // Subcommand 0x00 sets the address and has no name here, so the table starts at 0x01 and is
    // read with subcommand - 1: 0x04 picks index 3, "Freeze Lock".
    static const char* const names[] = {"Set Password",     "Lock",      "Unlock", "Freeze Lock",
                                        "Set Password DMA", "Unlock DMA"};
    const uint8_t subcommand = static_cast<uint8_t>(features);
    // Zero has to be handled before the table is used, or subcommand - 1 would index in front of
    // it.
    if (subcommand == 0x00)
        put_Info(info, isVolatile ? "%s - Maximum LBA: %u (Volatile)" : "%s - Maximum LBA: %u", commandName,
                 static_cast<unsigned>(lba & 0xFFFFFFFF));
    else if (subcommand <= 0x06)
        put_Info(info, "%s - %s", commandName, names[subcommand - 1]);
    else
        put_Unknown_8(commandName, features, count, lba, info);
}

void get_AMAC_Command_Info(const char* commandName, uint8_t, uint16_t features, uint16_t count, uint64_t lba, uint8_t,
                           commandInfo info)
{
    // Compares all 16 bits of features, unlike the DCO and set max decoders, which look at the low
    // byte; 0x0101 is therefore unknown and not a set request.
    switch (features)
    {
    case 0x0000:
        put_Info(info, "%s - Get Native Max Address", commandName);
        break;
    case 0x0001:
        put_Info(info, "%s - Set Accessible Max Address - LBA: %lu", commandName, static_cast<unsigned long>(lba));
        break;
    case 0x0002:
        put_Info(info, "%s - Freeze Accessible Max Address", commandName);
        break;
    default:
        put_Unknown_16(commandName, features, count, lba, info);
        break;
    }
}

void get_Zeros_Ext_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                uint64_t lba, uint8_t, commandInfo info)
{
    // The queued form carries the sector count in other places, and none of the fields passed in
    // is read for its TRIM flag, so that flag is printed as unknown.
    if (commandOpCode == ATA_NCQ_NON_DATA)
    {
        // The upper byte of features is the high half and the upper byte of count the low half:
        // features 0x1206 and count 0x3408 give 0x1234, 4660 sectors. The low bytes are dropped.
        const unsigned sectors = static_cast<unsigned>((features >> 8) << 8 | (count >> 8));
        put_Info(info, "%s - TRIM: (Unknown), LBA: %lu Count: %u", commandName, static_cast<unsigned long>(lba),
                 sectors);
        return;
    }
    put_Info(info, "%s - TRIM: %d, LBA: %lu Count: %u", commandName, bit(features, 0), static_cast<unsigned long>(lba),
             static_cast<unsigned>(count));
}

void get_Idle_Or_Standby_Command_Info(const char* commandName, uint8_t, uint16_t, uint16_t count, uint64_t, uint8_t,
                                      commandInfo info)
{
    char period[NAME_TEXT] = {0};
    // The timer is the low byte of count; the cast discards the upper byte, so 0x01F1 is decoded
    // as 0xF1, 30 minutes.
    timer_Period(static_cast<uint8_t>(count), period);
    put_Info(info, "%s - Standby Timer Period: %s", commandName, period);
}

// Each NV cache subcommand gives count and LBA its own meaning: count is a time for the power mode
// and a number of blocks for the pinned set, while the LBA holds a flag, an address or a minimum
// number of blocks.
void get_NV_Cache_Command_Info(const char* commandName, uint8_t, uint16_t features, uint16_t count, uint64_t lba,
                               uint8_t, commandInfo info)
{
    // Worked out once for the three pinned set cases. The power mode case must use the raw count,
    // because there it is a number of seconds.
    const unsigned blocks = count_Or(count, 65536);
    switch (features)
    {
    case ATA_NV_CACHE_SET_POWER_MODE:
    {
        uint8_t years = 0, hours = 0, minutes = 0, seconds = 0;
        uint16_t days = 0;
        // Days and years can be left out of the message: the largest 16-bit count, 65535 seconds,
        // is 18 hours 12 minutes 15 seconds.
        convert_Seconds_To_Displayable_Time(count, &years, &days, &hours, &minutes, &seconds);
        put_Info(info, "%s - Set NV Cache Power Mode. Minimum High-Power Time: %u hours %u minutes %u seconds",
                 commandName, hours, minutes, seconds);
        break;
    }
    case ATA_NV_CACHE_RETURN_FROM_POWER_MODE:
        put_Info(info, "%s - Return From NV Cache Power Mode", commandName);
        break;
    case ATA_NV_CACHE_ADD_LBAS_TO_PINNED_SET:
        // For adding and removing, bit 0 of the LBA field is an option flag; the query case below
        // prints the whole field as an address.
        put_Info(info, "%s - Add LBAs to NV Cache Pinned Set, Populate Immediately: %d, Count = %u", commandName,
                 bit(static_cast<uint32_t>(lba), 0), blocks);
        break;
    case ATA_NV_CACHE_REMOVE_LBAS_FROM_PINNED_SET:
        put_Info(info, "%s - Remove LBAs to NV Cache Pinned Set, Unpin All: %d, Count = %u", commandName,
                 bit(static_cast<uint32_t>(lba), 0), blocks);
        break;
    case ATA_NV_CACHE_QUERY_PINNED_SET:
        put_Info(info, "%s - Query NV Cache Pinned Set, Starting 512B block: %lu, Count = %u", commandName,
                 static_cast<unsigned long>(lba), blocks);
        break;
    case ATA_NV_CACHE_QUERY_MISSES:
        put_Info(info, "%s - Query NV Cache Misses", commandName);
        break;
    case ATA_NV_CACHE_FLUSH:
        put_Info(info, "%s - Flush NV Cache Pinned Set, Min Blocks To Flush = %u", commandName,
                 static_cast<unsigned>(lba & 0xFFFFFFFF));
        break;
    case ATA_NV_CACHE_ENABLE:
        put_Info(info, "%s - Enable NV Cache", commandName);
        break;
    case ATA_NV_CACHE_DISABLE:
        put_Info(info, "%s - Disable NV Cache", commandName);
        break;
    default:
        // Subcommands 0x00D0 to 0x00EF are labelled as vendor specific and not as unknown; the raw
        // fields are printed in the same way for both.
        put_Unknown_16(commandName, features, count, lba, info,
                       features >= 0x00D0 && features <= 0x00EF ? "Vendor Specific" : "Unknown");
        break;
    }
}

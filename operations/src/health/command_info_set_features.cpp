// The SET FEATURES decoder: fixed subcommands, those with a value, extended power conditions and
// SATA feature control. Reached directly (EFh) or through NCQ NON-DATA (63h), whose subcommand and
// value sit in the upper register bytes.
#include <cstdio>

#include "ata_names.h"
#include "health/command_info_internal.h"

using namespace health;

namespace
{
// The buffer size the text helpers below assume. They receive a bare pointer and write up to this
// many bytes, so a caller's array must not be smaller.
constexpr size_t FEATURE_TEXT = 96;

// A subcommand whose text needs nothing from the count or LBA registers.
struct fixedFeature
{
    uint8_t subcommand;
    const char* text;
};

// Searched before valued_Feature is tried, so an entry added here would hide a case with the same
// code there. The order of the entries does not matter as long as each code appears once.
const fixedFeature fixedFeatures[] = {
    {0x01, "Enable 8-bit Data Transfers"},
    {0x02, "Enable Volatile Write Cache"},
    {0x04, "Enable All Automatic Defect Reassignment"},
    {0x06, "Enable Power Up In Standby (PUIS)"},
    {0x07, "PUIS Spin-Up"},
    {0x0A, "Enable CFA Power Mode 1"},
    {0x0C, "Enable Device Life Control"},
    {0x31, "Disable Media Status Notification"},
    {0x33, "Disable Retries"},
    {0x55, "Disable Read Look-Ahead"},
    {0x5D, "Enable Release Interrupt"},
    {0x5E, "Enable Service Interrupt"},
    {0x5F, "Enable Method To Disable Data Transfer After Error Detection"},
    {0x66, "Disable Reverting to Poweron Defaults"},
    {0x77, "Disable ECC"},
    {0x81, "Disable 8-bit Data Transfers"},
    {0x82, "Disable Volatile Write Cache"},
    {0x84, "Disable All Automatic Defect Reassignment"},
    {0x85, "Disable Advanced Power Management"},
    {0x86, "Disable Power Up In Standby"},
    {0x88, "Enable ECC"},
    {0x8A, "Disable CFA Power Mode 1"},
    {0x8B, "Disable Write-Read-Verify"},
    {0x8C, "Disable Device Life Control"},
    {0x95, "Enable Media Status Notification"},
    {0x99, "Enable Retries"},
    {0xAA, "Enable Read Look-Ahead"},
    {0xBB, "Set 4 Bytes ECC Data For Read/Write Long"},
    {0xC1, "Disable Free-Fall Control"},
    {0xC2, "Disable Automatic Acoustic Management"},
    {0xCC, "Enable Reverting to Poweron Defaults"},
    {0xDD, "Disable Release Interrupt"},
    {0xDE, "Disable Service Interrupt"},
    {0xDF, "Disable Method To Disable Data Transfer After Error Detection"},
};

// Linear search; the first match wins. The result points to a string literal, so it stays valid
// and must not be freed. A null result sends the caller on to the subcommands with a value.
const char* fixed_Feature(uint8_t subcommand)
{
    for (const fixedFeature& entry : fixedFeatures)
        if (entry.subcommand == subcommand)
            return entry.text;
    return nullptr;
}

// Splits the value into a transfer type in bits 7:3 and a mode number in bits 2:0. 46h is type 8
// with number 6, which gives "Ultra DMA Mode 6".
void transfer_Mode(uint8_t value, char* text)
{
    const unsigned number = value & 0x07u;
    switch (value >> 3)
    {
    case 0:
        // For type 0 the number is no mode: 1 adds the IORDY wording, and the other numbers all
        // print the plain default.
        snprintf(text, FEATURE_TEXT, "%s", number == 1 ? "PIO default - Disable IORDY" : "PIO default");
        break;
    case 1:
        snprintf(text, FEATURE_TEXT, "PIO Flow Control Mode %u", number);
        break;
    case 2:
        snprintf(text, FEATURE_TEXT, "SWDMA Mode %u", number);
        break;
    case 4:
        snprintf(text, FEATURE_TEXT, "MWDMA Mode %u", number);
        break;
    case 8:
        snprintf(text, FEATURE_TEXT, "Ultra DMA Mode %u", number);
        break;
    default:
        snprintf(text, FEATURE_TEXT, "Unknown %02Xh", value);
        break;
    }
}

// The level is a scale with exact points at 01h, 80h and FEh and ranges between them; from 80h up
// the wording changes to "w/o Standby". 00h and FFh match no branch and keep the initial text. The
// byte is always added in hex, because a range name alone would not show which level was set.
void apm_Level(uint8_t level, char* text)
{
    const char* kind = "Unknown APM Level";
    if (level == 0x01)
        kind = "Minimum Power Consumption w/ Standby";
    else if (level >= 0x02 && level <= 0x7F)
        kind = "Intermediate Power Management w/ Standby";
    else if (level == 0x80)
        kind = "Minimum Power Consumption w/o Standby";
    else if (level >= 0x81 && level <= 0xFD)
        kind = "Intermediate Power Management w/o Standby";
    else if (level == 0xFE)
        kind = "Maximum Performance";
    snprintf(text, FEATURE_TEXT, "%s (%02Xh)", kind, level);
}

// The count value matters only in mode 3, where it is in units of 1024 sectors: 16 prints 16384.
// The other modes ignore it.
void wrv_Mode(uint8_t mode, uint8_t countValue, char* text)
{
    switch (mode)
    {
    case 0:
        snprintf(text, FEATURE_TEXT, "Mode 0 (All Sectors)");
        break;
    case 1:
        snprintf(text, FEATURE_TEXT, "Mode 1 (1st 65536 Sectors)");
        break;
    case 2:
        snprintf(text, FEATURE_TEXT, "Mode 2 (Vendor Specific # of Sectors)");
        break;
    case 3:
        snprintf(text, FEATURE_TEXT, "Mode 3 (1st %u Sectors))", countValue * 1024u);
        break;
    default:
        snprintf(text, FEATURE_TEXT, "Unknown WRV Mode (%02Xh)", mode);
        break;
    }
}

// Names the power condition an EPC subcommand applies to. Codes outside the list are printed in
// hex, so the text is never left empty.
void power_Condition(uint8_t condition, char* text)
{
    const char* fixed = nullptr;
    switch (condition)
    {
    case 0x00:
        fixed = "Standby_Z";
        break;
    case 0x01:
        fixed = "Standby_Y";
        break;
    case 0x81:
        fixed = "Idle_A";
        break;
    case 0x82:
        fixed = "Idle_B";
        break;
    case 0x83:
        fixed = "Idle_C";
        break;
    case 0xFF:
        fixed = "All Supported";
        break;
    default:
        break;
    }
    if (fixed != nullptr)
        snprintf(text, FEATURE_TEXT, "%s", fixed);
    else
        snprintf(text, FEATURE_TEXT, "Unknown Pwr Cond (%02Xh)", condition);
}

// Works on 64 bits, since the EPC fields are picked from an LBA value of that width.
inline int bit(uint64_t value, unsigned position)
{
    return static_cast<int>((value >> position) & 1);
}

// Decodes extended power conditions. The count value names the condition, while the LBA carries
// the EPC subcommand in its low nibble and that subcommand's flags above it.
void epc_Info(const char* name, uint8_t opcode, uint8_t countValue, uint64_t lba, uint8_t device, commandInfo info)
{
    // A direct SET FEATURES is a 28-bit command, and in that ATA layout LBA bits 27:24 travel in
    // the device register. Without joining the two, the Delay and Hold flags in bits 25 and 24
    // would be lost. The queued form has the whole value in the LBA.
    const uint64_t epc = opcode == ATA_SET_FEATURES ? lba_28(lba, device) : lba;
    char condition[FEATURE_TEXT] = {0};
    // Prepared for all subcommands, although 4, 5 and 6 do not print it.
    power_Condition(countValue, condition);
    switch (epc & 0x0F)
    {
    case 0:
        put_Info(info, "%s - Restore Power Condition Settings - %s Default: %d Save: %d", name, condition, bit(epc, 6),
                 bit(epc, 4));
        return;
    case 1:
        put_Info(info, "%s - Go To Power Condition - %s Delay: %d Hold: %d", name, condition, bit(epc, 25),
                 bit(epc, 24));
        return;
    case 2:
    {
        // The timer is the 16-bit field in LBA bits 23:8, and bit 7 chooses its unit: minutes when
        // set, otherwise steps of 100 ms. An LBA of 1EA2h means 30 minutes with Enable 1 and Save
        // 0; 1E22h with bit 7 clear means 3000 ms.
        const unsigned timer = static_cast<unsigned>((epc >> 8) & 0xFFFF);
        if (bit(epc, 7) != 0)
            put_Info(info, "%s - Set Power Condition Timer - %s Timer: %u minutes, Enable: %d, Save: %d", name,
                     condition, timer, bit(epc, 5), bit(epc, 4));
        else
            put_Info(info, "%s - Set Power Condition Timer - %s Timer: %u ms, Enable: %d, Save: %d", name, condition,
                     timer * 100, bit(epc, 5), bit(epc, 4));
        return;
    }
    case 3:
        put_Info(info, "%s - Set Power Condition State - %s Enable: %d, Save: %d", name, condition, bit(epc, 5),
                 bit(epc, 4));
        return;
    case 4:
        put_Info(info, "%s - Enable EPC Feature", name);
        return;
    case 5:
        put_Info(info, "%s - Disable EPC Feature", name);
        return;
    case 6:
    {
        // For this subcommand the count names a power source, not a condition, and only its low
        // two bits are used. 0 and 3 are printed as unknown.
        const unsigned source = countValue & 0x03u;
        char text[FEATURE_TEXT] = {0};
        if (source == 1)
            snprintf(text, sizeof(text), "Battery");
        else if (source == 2)
            snprintf(text, sizeof(text), "Not Battery");
        else
            snprintf(text, sizeof(text), "Unknown (%01Xh)", source);
        put_Info(info, "%s - Set EPC Power Source - %s", name, text);
        return;
    }
    default:
        // Shows the condition and the whole address value, so the flags above the unlisted
        // subcommand can still be read.
        put_Info(info, "%s - Unknown EPC Subcommand (%02Xh) - %s LBA: %07luh", name, static_cast<unsigned>(epc & 0x0F),
                 condition, static_cast<unsigned long>(epc));
        return;
    }
}

// Returns null for a type without a fixed name. Type 08h is left out on purpose of the lookup: its
// text depends on a function code in the LBA, which get_SATA_Feature_Control_Command_Info reads.
const char* sata_Feature(uint8_t type)
{
    switch (type)
    {
    case 0x01:
        return "Nonzero Buffer Offsets";
    case 0x02:
        return "DMA Setup FIS Auto Activation Optimization";
    case 0x03:
        return "Device Initiated Interface Power State Transitions";
    case 0x04:
        return "Guaranteed In Order Data Delivery";
    case 0x05:
        return "Asynchronous Notification";
    case 0x06:
        return "Software Settings Preservation";
    case 0x07:
        return "Device Automatic Partial To Slumber Transitions";
    case 0x09:
        return "Device Sleep";
    case 0x0A:
        return "Hybrid Information";
    case 0x0B:
        return "Power Disable";
    default:
        return nullptr;
    }
}

// The tests run upward, so each range needs only its upper limit. C0h has passed the test for 80h
// and lands in the intermediate range, and FFh is all that remains for the last branch. Reordering
// the branches would change the result.
void acoustic_Level(const char* name, uint8_t level, commandInfo info)
{
    if (level == 0x00)
        put_Info(info, "%s - Enable Automatic Acoustic Management - Vendor Specific", name);
    else if (level <= 0x7F)
        put_Info(info, "%s - Enable Automatic Acoustic Management - Retired (%02Xh)", name, level);
    else if (level == 0x80)
        put_Info(info, "%s - Enable Automatic Acoustic Management - Minimum Acoustic Emanation", name);
    else if (level <= 0xFD)
        put_Info(info, "%s - Enable Automatic Acoustic Management - Intermediate Acoustic Mangement Levels (%02Xh)",
                 name, level);
    else if (level == 0xFE)
        put_Info(info, "%s - Enable Automatic Acoustic Management - Maximum Performance", name);
    else
        put_Info(info, "%s - Enable Automatic Acoustic Management - Reserved (%02Xh)", name, level);
}

// Only 00h, 04h, 08h and 0Fh have a wording; the values between them are printed in hex as
// unknown.
void rate_Basis(const char* name, uint8_t value, commandInfo info)
{
    switch (value)
    {
    case 0x00:
        put_Info(info, "%s - Set Rate Basis - Time Of Manufacture Until Time Indicated by Date and Time Timestamp",
                 name);
        return;
    case 0x04:
        put_Info(info, "%s - Set Rate Basis - Time Elapsed Since Most Recent Power On Reset", name);
        return;
    case 0x08:
        put_Info(info, "%s - Set Rate Basis - Time Indicated By Power On Hours Device Statistic", name);
        return;
    case 0x0F:
        put_Info(info, "%s - Set Rate Basis - Undetermined", name);
        return;
    default:
        put_Info(info, "%s - Set Rate Basis - Unknown(%02Xh)", name, value);
        return;
    }
}

// Names the mode for values 0 to 2 and prints any higher value in hex.
void lps_Reporting(const char* name, uint8_t value, commandInfo info)
{
    switch (value)
    {
    case 0:
        put_Info(info, "%s - Long Physical Sector Alignment Error Reporting - Disabled", name);
        return;
    case 1:
        put_Info(info, "%s - Long Physical Sector Alignment Error Reporting - Report Error", name);
        return;
    case 2:
        put_Info(info, "%s - Long Physical Sector Alignment Error Reporting - Report Error, Data Condition Unknown",
                 name);
        return;
    default:
        put_Info(info, "%s - Long Physical Sector Alignment Error Reporting - Unknown Mode (%02Xh)", name, value);
        return;
    }
}

// The last stop for a subcommand that neither the table nor valued_Feature knows. It sorts the
// code by range, so 57h is vendor specific and F3h reserved for CFA, and prints the LBA and value
// in hex because their meaning is not known.
void other_Feature(const char* name, uint8_t subcommand, uint8_t value, uint64_t lba, commandInfo info)
{
    const char* kind = "Unknown Feature";
    if ((subcommand >= 0x56 && subcommand <= 0x5C) || (subcommand >= 0xD6 && subcommand <= 0xDC) || subcommand == 0xE0)
        kind = "Vendor Specific";
    else if (subcommand >= 0xF0)
        kind = "Reserved for CFA";
    put_Info(info, "%s - %s (%Xh), LBA: %07lX Count: %02Xh", name, kind, subcommand, static_cast<unsigned long>(lba),
             value);
}

// The subcommands that carry a value; false for the rest.
bool valued_Feature(const char* name, uint8_t opcode, uint8_t subcommand, uint8_t value, uint16_t count, uint64_t lba,
                    uint8_t device, commandInfo info)
{
    // Scratch space for the helpers that return only part of a line; it has the full FEATURE_TEXT
    // size they write to.
    char text[FEATURE_TEXT] = {0};
    // Each case writes info and returns true. The default returns false without touching info,
    // which lets the caller write the fallback text.
    switch (subcommand)
    {
    case 0x03:
        transfer_Mode(value, text);
        put_Info(info, "%s - Set Transfer Mode: %s", name, text);
        return true;
    case 0x05:
        apm_Level(value, text);
        put_Info(info, "%s - Enable Advanced Power Management - %s", name, text);
        return true;
    case 0x09:
    case 0x89:
        // The two codes share one text, so the printed code is what tells them apart.
        put_Info(info, "%s - Address Offser Reserved Boot Area Method %02Xh", name, subcommand);
        return true;
    case 0x0B:
        // This subcommand uses two registers: the mode is the low byte of the LBA, and the count
        // value is the sector figure for mode 3.
        wrv_Mode(static_cast<uint8_t>(lba), value, text);
        put_Info(info, "%s - Enable Write-Read-Verify: %s", name, text);
        return true;
    case 0x10:
    case 0x90:
        // 10h enables and 90h disables. The feature types are the same for both, so only the flag
        // differs.
        get_SATA_Feature_Control_Command_Info(name, subcommand == 0x10, value, lba, info);
        return true;
    case 0x20:
        // The value is in units of 10 ms: 50 prints 500 milliseconds.
        put_Info(info, "%s - TCL Set CCTL - %u milliseconds", name, value * 10u);
        return true;
    case 0x21:
        // The value selects the whole format string. Both candidates take the name as their only
        // argument and must keep doing so. Any value other than 1 reads as abort.
        put_Info(info,
                 value == 1 ? "%s - TCL Error Handling - Read/Write Continuous" : "%s - TCL Error Handling - Abort",
                 name);
        return true;
    case 0x41:
        if (value == 0)
            put_Info(info, "%s - Enable Free-Fall Control: Vendor Recommended Sensitivity", name);
        else
            put_Info(info, "%s - Enable Free-Fall Control - Sensitivity: %02uh", name, value);
        return true;
    case 0x42:
        acoustic_Level(name, value, info);
        return true;
    case 0x43:
        put_Info(info, "%s - Set Maximum Host Interface Sector Times - PIO: %u DMA: %u", name,
                 static_cast<unsigned>(lba & 0xFF) * 256 + (count & 0xFFu), static_cast<unsigned>((lba >> 8) & 0xFF));
        return true;
    case 0x44:
        put_Info(info, "%s - Set Vendor Specific ECC Data For Read/Write Long: %u Bytes", name, value);
        return true;
    case 0x45:
        rate_Basis(name, value, info);
        return true;
    case 0x4A:
        // Passes the opcode and device along, because epc_Info needs both to put the address
        // together.
        epc_Info(name, opcode, value, lba, device, info);
        return true;
    case 0x54:
        put_Info(info, "%s - Set Cache Segments - %u Segments", name, value);
        return true;
    case 0xAB:
        put_Info(info, "%s - Set Maximum Prefetch: %u sectors", name, value);
        return true;
    case 0x9A:
        // The value is in units of 4 mA, so 200 prints 800 mA.
        put_Info(info, "%s - Set Device Maximum Average Current: %u mA", name, value * 4u);
        return true;
    case 0x62:
        lps_Reporting(name, value, info);
        return true;
    case 0x63:
        // Enable is 1 and disable is 2, not 1 and 0; a value of 0 therefore ends up as unknown.
        if (value == 1)
            put_Info(info, "%s - Device Statistics Notification - Enable", name);
        else if (value == 2)
            put_Info(info, "%s - Device Statistics Notification - Disable", name);
        else
            put_Info(info, "%s - Device Statistics Notification - Unknown Subcommand (%02Xh)", name, value);
        return true;
    case 0x69:
    case 0x96:
        put_Info(info, "%s - CFA (%02Xh) - NOP, Accepted for Compatibility", name, subcommand);
        return true;
    case 0x97:
        put_Info(info, "%s - CFA (%02Xh) - Accepted for Compatibility", name, subcommand);
        return true;
    case 0xC3:
        // Only zero disables; every other value is reported as enable. The successful-NCQ variant
        // in the next case follows the same rule.
        put_Info(info, value == 0 ? "%s - Disable Sense Data Reporting" : "%s - Enable Sense Data Reporting", name);
        return true;
    case 0xC4:
        put_Info(info,
                 value == 0 ? "%s - Disable Sense Data Reporting For Successful NCQ Commands"
                            : "%s - Enable Sense Data Reporting For Successful NCQ Commands",
                 name);
        return true;
    default:
        return false;
    }
}
} // namespace

// Describes one SATA feature being switched on or off. The feature text is built first and the
// enable or disable wording is put around it at the end, so both directions share the same names.
void get_SATA_Feature_Control_Command_Info(const char* commandName, bool enable, uint8_t featureType, uint64_t lba,
                                           commandInfo info)
{
    char feature[FEATURE_TEXT] = {0};
    const char* fixed = sata_Feature(featureType);
    if (fixed != nullptr)
        snprintf(feature, sizeof(feature), "%s", fixed);
    else if (featureType == 0x08)
    {
        // The function code is the low 16 bits of the LBA. 0001h has a name, F000h and above are
        // vendor specific, and everything else, 0000h included, is unknown.
        const unsigned function = static_cast<unsigned>(lba & 0xFFFF);
        // Half the size of the outer text, which leaves room for the prefix: at most 47 characters
        // after a prefix of 34 make 81, within the 95 that feature can hold.
        char functionText[FEATURE_TEXT / 2] = {0};
        if (function == 0x0001)
            snprintf(functionText, sizeof(functionText), "Direct Head Unload");
        else if (function < 0xF000)
            snprintf(functionText, sizeof(functionText), "Unknown Function (%04Xh)", function);
        else
            snprintf(functionText, sizeof(functionText), "Vendor Specific (%04Xh)", function);
        snprintf(feature, sizeof(feature), "Enable Hardware Feature Control - %s", functionText);
    }
    else
        snprintf(feature, sizeof(feature), "Unknown SATA Feature (%02Xh)", featureType);
    // Both formats take the same two strings in the same order, so the arguments fit whichever is
    // chosen.
    put_Info(info, enable ? "%s - Enable SATA Feature - %s" : "%s - Disable SATA Feature - %s", commandName, feature);
}

// Finds the subcommand and value for the route the command took, then tries the fixed table, the
// subcommands with a value and the generic text in that order. The LBA is passed on unshifted in
// both forms.
void get_Set_Features_Command_Info(const char* commandName, uint8_t commandOpCode, uint16_t features, uint16_t count,
                                   uint64_t lba, uint8_t device, commandInfo info)
{
    // Through NCQ NON-DATA the low bytes hold the queueing fields.
    const unsigned shift = commandOpCode == ATA_NCQ_NON_DATA ? 8 : 0;
    // The cast keeps one byte after the shift. Through NCQ, features of 0205h yield subcommand
    // 02h, the volatile write cache, while the low 5 is what selected SET FEATURES in the outer
    // command. Issued directly, the shift is 0 and the low byte is used.
    const uint8_t subcommand = static_cast<uint8_t>(features >> shift);
    const uint8_t value = static_cast<uint8_t>(count >> shift);
    const char* fixed = fixed_Feature(subcommand);
    // Exactly one of the three branches writes info. The call inside the condition is not a mere
    // test: valued_Feature has already written its text when it returns true.
    if (fixed != nullptr)
        put_Info(info, "%s - %s", commandName, fixed);
    else if (!valued_Feature(commandName, commandOpCode, subcommand, value, count, lba, device, info))
        other_Feature(commandName, subcommand, value, lba, info);
}

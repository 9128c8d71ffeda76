// Display names of ATA SMART attributes. Attribute meanings differ between makers, so the name
// comes from the list of the drive's maker family; IDs a list does not name stay unnamed.
#include <cstdio>
#include <cstring>

#include "health/smart_attribute_names.h"
#include "maker_family.h"
#include "smart.h"
#include "string_utils.h"

namespace
{
// Turns an ATA SMART attribute ID into a display name through constant tables chosen by maker
// family. get_Attribute_Name asks which family the device belongs to, smart_Attribute_Name picks
// the table for it, and find_Name scans that table for the ID. A miss travels back as a null
// pointer and becomes an empty string in the caller's buffer. Nothing here keeps state between
// calls, so the name depends only on the family and the ID.
struct attributeName
{
    uint8_t id;
    // Points at a string literal, which lives as long as the program and must not be freed or
    // changed.
    const char* name;
};

// Used for any family that has no case in smart_Attribute_Name. It is not a second try for the
// other families, so an ID added here does not reach them.
const attributeName GENERIC_NAMES[] = {
    {0x01, "Read Error Rate"},         {0x03, "Spin Up Time"},
    {0x04, "Start/Stop Count"},        {0x05, "Retired Sectors Count"},
    {0x07, "Seek Error Rate"},         {0x09, "Power On Hours"},
    {0x0A, "Spin Retry Count "},       {0x0C, "Drive Power Cycle Count"},
    {0xBB, "Reported Un-correctable"}, {0xC2, "Temperature"},
    {0xC5, "Pending-Sparing Count"},
};

// The same ID can mean something else in another list: 0xC8 is Pressure Measurement Limit here and
// Write Error Rate in DUNMIR_NAMES, and 0xE7 is SSD Life Left here and Temperature there. Rows
// cannot be copied between lists on the ID alone.
const attributeName MAKER_NAMES[] = {
    {0x01, "Read Error Rate"},
    {0x03, "Spin Up Time"},
    {0x04, "Start/Stop Count"},
    {0x05, "Retired Sectors Count"},
    {0x07, "Seek Error Rate"},
    {0x09, "Power On Hours"},
    {0x0A, "Spin Retry Count"},
    {0x0C, "Drive Power Cycle Count"},
    {0x12, "Head Health Self Assessment"},
    {0xAE, "Unexpected Power Loss Count"},
    {0xB7, "PHY Counter Events"},
    {0xB8, "IOEDC Count"},
    {0xBB, "Reported Un-correctable"},
    {0xBC, "Command Timeout"},
    {0xBD, "High Fly Writes"},
    {0xBE, "Airflow Temperature"},
    {0xBF, "Shock Sensor Counter"},
    {0xC0, "Emergency Retract Count"},
    {0xC1, "Load-Unload Count"},
    {0xC2, "Temperature"},
    {0xC3, "ECC On The Fly Count"},
    {0xC5, "Pending-Sparing Count"},
    {0xC6, "Offline Uncorrectable Sector Count"},
    {0xC7, "Ultra DMA CRC Error"},
    {0xC8, "Pressure Measurement Limit"},
    {0xE6, "Life Curve Status"},
    {0xE7, "SSD Life Left"},
    {0xEB, "SSD Power Less Mgmt Life Left"},
    {0xF0, "Head Flight Hours"},
    {0xF1, "Lifetime Writes From Host"},
    {0xF2, "Lifetime Reads From Host"},
    {0xFE, "Free Fall Event"},
};

// Names repeat within this list: 0xC1 and 0xE1 both give Load/Unload Cycle Count, 0x0D and 0xC9
// both give Soft Read Error Rate. Code that has to tell attributes apart must use the ID, not the
// text.
const attributeName DUNMIR_NAMES[] = {
    {0x01, "Raw Read Error Rate"},
    {0x02, "Throughput Performance"},
    {0x03, "Spin Up Time"},
    {0x04, "Start/Stop Count"},
    {0x05, "Reallocated Sector Count"},
    {0x06, "Start/Stop Count"},
    {0x07, "Seek Error Rate"},
    {0x08, "Seek Time Performance"},
    {0x09, "Power-On Hours"},
    {0x0A, "Spin-Up Retry Count"},
    {0x0B, "Calibration Retry Count"},
    {0x0C, "Power Cycle Count"},
    {0x0D, "Soft Read Error Rate"},
    {0xC0, "Power-Off Retract Cycle Count"},
    {0xC1, "Load/Unload Cycle Count"},
    {0xC2, "HDA Temperature"},
    {0xC3, "Hardware ECC Recovered"},
    {0xC4, "Re-allocate Event Count"},
    {0xC5, "Current Pending Sector Count"},
    {0xC6, "Off-line Uncorrectable Count"},
    {0xC7, "Ultra DMA CRC Error Rate"},
    {0xC8, "Write Error Rate"},
    {0xC9, "Soft Read Error Rate"},
    {0xCA, "Data Address Mark Errors"},
    {0xCB, "Run Out Cancel"},
    {0xCC, "Soft ECC Correction"},
    {0xCD, "Thermal Asperity Rate"},
    {0xCE, "Flying Height"},
    {0xCF, "Spin High Current"},
    {0xD0, "Spin Buzz"},
    {0xD1, "Offline Seek Performance"},
    {0xD2, "Vibration During Write"},
    {0xD3, "Vibration During Read"},
    {0xD4, "Shock During Write"},
    {0xDC, "Disk Shift"},
    {0xDD, "G-Sense Error Rate"},
    {0xDE, "Loaded Hours"},
    {0xDF, "Load/Unload Retry Count"},
    {0xE0, "Load Friction"},
    {0xE1, "Load/Unload Cycle Count"},
    {0xE2, "Load-In Time"},
    {0xE3, "Torque Amplification Count"},
    {0xE4, "Power-Off Retract Cycle"},
    {0xE6, "GMR Head Amplitude"},
    {0xE7, "Temperature"},
    {0xF0, "Head Flying Hours"},
    {0xFA, "Read Error Retry Rate"},
};

const attributeName TAVELIN_NAMES[] = {
    {0x01, "Read Error Rate"},
    {0x02, "Throughput Performance"},
    {0x03, "Spin Up Time"},
    {0x04, "Start/Stop Count"},
    {0x05, "Retired Sectors Count"},
    {0x07, "Seek Error Rate"},
    {0x08, "Seek Time Performance"},
    {0x09, "Power On Hours"},
    {0x0A, "Spin Retry Count"},
    {0x0B, "Calibration Retry Count"},
    {0x0C, "Drive Power Cycle Count"},
    {0xB4, "End to End Error Detection"},
    {0xB5, "Unaligned Access"},
    {0xB7, "SATA Interface Downshift"},
    {0xB8, "End To End Detection"},
    {0xBB, "Reported Un-correctable"},
    {0xBC, "Command Timeout"},
    {0xBE, "Airflow Temperature"},
    {0xBF, "Shock Sensor Counter"},
    {0xC0, "Emergency Retract Count"},
    {0xC1, "Load-Unload Count"},
    {0xC2, "Temperature"},
    {0xC3, "ECC On The Fly Count"},
    {0xC4, "Re-allocate Sector Event"},
    {0xC5, "Pending Sector Count"},
    {0xC6, "Offline Uncorrectable Sectors"},
    {0xC7, "Ultra DMA CRC Error"},
    {0xC8, "Write Error Rate"},
    {0xC9, "Soft Error Rate"},
    {0xDF, "Load Retry Count"},
    {0xE1, "Load Cycle Count"},
    {0xF0, "Head Flight Hours"},
    {0xF1, "Total Write Count"},
    {0xF2, "Total Read Count"},
    {0xFE, "Free Fall Count"},
};

// Codes 64 and 128 share these; the six below differ.
const attributeName VENDOR_B_C_NAMES[] = {
    {0x01, "Raw Read Error Rate"},
    {0x05, "Retired Block Count"},
    {0x09, "Power On Hours"},
    {0x0C, "Drive Power Cycle Count"},
    {0x64, "Total Erase Count"},
    {0xA8, "Min Power Cycle Count"},
    {0xA9, "Max Power Cycle Count"},
    {0xAB, "Program Fail Count"},
    {0xAC, "Erase Fail Count"},
    {0xAE, "Unexpected Power Loss Count"},
    {0xAF, "Maximum Program Fail Count"},
    {0xB0, "Maximum Erase Fail Count"},
    {0xB2, "Used Reserve Block Count (Chip)"},
    {0xB3, "Used Reserve Block Count (Total)"},
    {0xB5, "Program Fail Count"},
    {0xB6, "Erase Fail Count"},
    {0xB7, "SATA Downshift Count"},
    {0xB8, "End To End Error Detection Count"},
    {0xBB, "Reported Un-correctable"},
    {0xBC, "Command Timeout"},
    {0xBE, "SATA Error Counters"},
    {0xC2, "Temperature"},
    {0xC3, "ECC On The Fly Count"},
    {0xC4, "Re-allocate Sector Event"},
    {0xC5, "Current Pending Sector Count"},
    {0xC6, "Off-line Uncorrectable Sectors"},
    {0xC7, "Ultra DMA CRC Error"},
    {0xC9, "Uncorrectable Read Error Rate"},
    {0xCC, "Soft ECC Correction Rate"},
    {0xD4, "Phy Error Count"},
    {0xE7, "SSD Life Left"},
    {0xF5, "SSD Life Left %"},
};

// Searched before the shared list for VORNAKE_VENDOR_B. None of these six IDs occurs in
// VENDOR_B_C_NAMES; if one did, the row here would hide the shared one.
const attributeName VENDOR_B_NAMES[] = {
    {0xB1, "Wear Leveling Count"},
    {0xB4, "Unused Reserved Block Count (Total)"},
    {0xEA, "NAND GiB Written"},
    {0xF1, "Lifetime Writes From Host in GiB"},
    {0xF2, "Lifetime Reads From Host in GiB"},
    {0xFA, "Lifetime NAND Read Retries"},
};

// Names the same six IDs as VENDOR_B_NAMES, differently: 0xB1 is Endurance Used here and Wear
// Leveling Count there, and 0xF1 is in LBAs here and in GiB there. An ID moved out of the shared
// list needs a row in both, or one of the two families loses its name.
const attributeName VENDOR_C_NAMES[] = {
    {0xB1, "Endurance Used"},  {0xB4, "End To End Error Detection Rate"},
    {0xEA, "Vendor Specific"}, {0xF1, "Total LBAs Written"},
    {0xF2, "Total LBAs Read"}, {0xFA, "Read Error Retry Rate"},
};

// Serves both VORNAKE_VENDOR_D and VORNAKE_VENDOR_E with no list of differences, so a change here
// shows on both.
const attributeName VENDOR_D_E_NAMES[] = {
    {0x01, "Read Error Rate"},
    {0x05, "Retired Sectors Count"},
    {0x09, "Power On Hours"},
    {0x0C, "Drive Power Cycle Count"},
    {0xAB, "Program Fail Count"},
    {0xAC, "Erase Fail Count"},
    {0xB5, "Program Fail Count"},
    {0xB6, "Erase Fail Count"},
    {0xC2, "Temperature"},
    {0xC9, "Soft Error Rate"},
    {0xCC, "Soft ECC Correction Rate"},
    {0xE7, "SSD Life Left"},
    {0xEA, "Lifetime Writes To Flash in GiB"},
    {0xF1, "Lifetime Writes From Host in GiB"},
    {0xF2, "Lifetime Reads From Host in GiB"},
    {0xFA, "Lifetime NAND Read Retries"},
};

// An ID left out here gets no name even if GENERIC_NAMES has one: 0xC2 is Temperature there, but
// for PELDRUM the lookup returns null.
const attributeName PELDRUM_NAMES[] = {
    {0x01, "Read Error Rate"},           {0x03, "Spin Up Time"},
    {0x04, "Start-Stop Count"},          {0x05, "Reallocated Sector Count"},
    {0x07, "Seek Error Rate"},           {0x09, "Power On Hours"},
    {0x0B, "Recalibration Retry Count"}, {0x0C, "Drive Power Cycle Count"},
};

const attributeName WEXLON_NAMES[] = {
    {0x01, "Firm Error Rate"}, {0x03, "Spin Up Time"}, {0x04, "Spin Up Count"},           {0x05, "Retired Sectors"},
    {0x07, "Seek Error Rate"}, {0x0A, "Spin Retries"}, {0x0C, "Drive Power Cycle Count"},
};

// The unit is part of some names: 0xE9 is in GiB and 0xEB in sectors, though both concern NAND
// writes. Mixing up the two texts would mislead the reader about the scale of the value.
const attributeName VENDOR_F_NAMES[] = {
    {0x01, "UECC Error count"},
    {0x09, "Power On Hours"},
    {0x0C, "Drive Power Cycle Count"},
    {0x10, "Spare Blocks Available"},
    {0x11, "Remaining Spare Blocks"},
    {0xA8, "Sata Phy Error Count"},
    {0xAA, "Bad Block Count"},
    {0xAD, "Erase Count"},
    {0xAE, "Unexpected Power Loss Count"},
    {0xB1, "Wear Range Delta"},
    {0xC0, "Unexpected Power loss Count"},
    {0xC2, "Primary Temperature"},
    {0xDA, "CRC Error Count"},
    {0xE7, "SSD Life Left"},
    {0xE8, "Read Failure Block Count"},
    {0xE9, "NAND GiB Written"},
    {0xEB, "NAND sectors Written"},
    {0xF1, "Lifetime Writes From Host"},
    {0xF2, "Lifetime Reads From Host"},
    {0xF6, "Write Protect Detail"},
};

const attributeName VENDOR_G_NAMES[] = {
    {0x01, "Raw Read Error Rate"},
    {0x05, "Reallocated Sector Count"},
    {0x09, "Power On Hours"},
    {0x0B, "Power Fail Event Count"},
    {0x0C, "Drive Power Cycle Count"},
    {0x64, "Flash Gigabytes Erased"},
    {0x65, "Lifetime DevSleep Exit Count"},
    {0x66, "Lifetime PS4 Entry Count"},
    {0x67, "Lifetime PS3 Exit Count"},
    {0xAA, "Grown Bad Block Count"},
    {0xAB, "Program Fail Count"},
    {0xAC, "Erase Fail Count"},
    {0xAD, "Average Program/Erase Count"},
    {0xAE, "Unexpected Power Loss Count"},
    {0xB1, "Wear Range Delta"},
    {0xB7, "SATA/PCIe Interface Downshift Count"},
    {0xB8, "End-To-End CRC Error Count"},
    {0xBB, "Uncorrectable ECC Count"},
    {0xC2, "Primary Temperature"},
    {0xC3, "KESTRA ECC Correctable Count"},
    {0xC6, "Uncorrectable Read Error Count"},
    {0xC7, "SATA R-Error (CRC) Error Count"},
    {0xE6, "Drive Life Protection Status"},
    {0xE7, "SSD Life Left"},
    {0xE8, "Available Reserved Space"},
    {0xE9, "Lifetime Writes to Flash"},
    {0xF1, "Lifetime Writes From Host"},
    {0xF2, "Lifetime Reads From Host"},
    {0xF3, "Free Space"},
};

// The erase counts appear under two IDs each: average as 0xA7 and 0xF4, maximum as 0xA5 and 0xF5,
// total as 0xA4 and 0xF6. 0xAD has the text Reserved, which comes back as an ordinary name and not
// as null.
const attributeName VENDOR_K_NAMES[] = {
    {0x01, "Read Error Rate"},
    {0x05, "Reallocated Sector Count"},
    {0x09, "Power On Hours"},
    {0x0C, "Power Cycle Count"},
    {0xA0, "Uncorrectable Sector Count - R/W"},
    {0xA1, "Number of Valid Spare Blocks"},
    {0xA3, "Number of Invalid Blocks"},
    {0xA4, "Total Erase Count"},
    {0xA5, "Maximum Erase Count"},
    {0xA6, "Minimum Erase Count"},
    {0xA7, "Average Erase Count"},
    {0xA8, "Max Erase Count of Spec"},
    {0xA9, "Remaining Life"},
    {0xAC, "Erase Fail Count"},
    {0xAD, "Reserved"},
    {0xB5, "Total Program Fail Count"},
    {0xB6, "Total Erase Fail Count"},
    {0xBB, "Uncorrectable Error Count"},
    {0xC0, "Power Off Retract Count"},
    {0xC2, "Temperature"},
    {0xC4, "Reallocation Event Count"},
    {0xDA, "USB 3.0 Recovery Count"},
    {0xE7, "SSD Life Left"},
    {0xE9, "NAND Written"},
    {0xF1, "Total LBAs Written"},
    {0xF2, "Total LBAs Read"},
    {0xF4, "Average Erase Count"},
    {0xF5, "Maximum Erase Count"},
    {0xF6, "Total Erase Count"},
};

// Takes the table as a reference to an array, so the compiler deduces the length N and a new row
// needs no count updated; a plain pointer cannot be passed. The scan is linear and stops at the
// first match, so the order of rows does not matter as long as no ID repeats within a table.
template <size_t N>
const char* find_Name(const attributeName (&names)[N], uint8_t id)
{
    for (const attributeName& entry : names)
    {
        if (entry.id == id)
        {
            return entry.name;
        }
    }
    return nullptr;
}

} // namespace

const char* health::smart_Attribute_Name(eVornakeFamily family, uint8_t id)
{
    switch (family)
    {
    case VORNAKE:
        return find_Name(MAKER_NAMES, id);
    case DUNMIR:
        return find_Name(DUNMIR_NAMES, id);
    case TAVELIN:
        return find_Name(TAVELIN_NAMES, id);
    case VORNAKE_VENDOR_B:
    case VORNAKE_VENDOR_C:
    {
        // The braces around this case give the variable its own scope. Without them the later case
        // labels would jump past its initialization, which C++ rejects.
        const char* differing =
            family == VORNAKE_VENDOR_B ? find_Name(VENDOR_B_NAMES, id) : find_Name(VENDOR_C_NAMES, id);
        // The family's own row wins over the shared one. For VORNAKE_VENDOR_B, 0xF1 is found at
        // once as Lifetime Writes From Host in GiB, while 0xC2 misses there and comes from the
        // shared list as Temperature. An ID in neither list gives null.
        return differing != nullptr ? differing : find_Name(VENDOR_B_C_NAMES, id);
    }
    case VORNAKE_VENDOR_D:
    case VORNAKE_VENDOR_E:
        return find_Name(VENDOR_D_E_NAMES, id);
    case PELDRUM:
        return find_Name(PELDRUM_NAMES, id);
    case WEXLON:
        return find_Name(WEXLON_NAMES, id);
    case VORNAKE_VENDOR_F:
        return find_Name(VENDOR_F_NAMES, id);
    case VORNAKE_VENDOR_G:
        return find_Name(VENDOR_G_NAMES, id);
    case VORNAKE_VENDOR_K:
        return find_Name(VENDOR_K_NAMES, id);
    default:
        return find_Name(GENERIC_NAMES, id);
    }
}

// Fills a buffer the caller owns: *attributeName must already point at SMART_ATTRIBUTE_NAME_SIZE
// or more writable bytes, and the pointer itself is not replaced. Inside this function the
// parameter hides the struct of the same name.
void get_Attribute_Name(tDevice* device, uint8_t attributeNumber, char** attributeName)
{
    if (attributeName == nullptr || *attributeName == nullptr)
    {
        return;
    }
    // Cleared before the device check, so a null device or an unnamed ID leaves an empty string
    // instead of old text.
    memset(*attributeName, 0, SMART_ATTRIBUTE_NAME_SIZE);
    if (device == nullptr)
    {
        return;
    }
    const char* name = health::smart_Attribute_Name(is_Vornake_Family(device), attributeNumber);
    if (name != nullptr)
    {
        // The name is passed as an argument because it may hold a percent sign, as SSD Life Left %
        // does for 0xF5; as the format itself it would be read as an incomplete conversion. A name
        // too long for the buffer is cut and still terminated.
        snprintf(*attributeName, SMART_ATTRIBUTE_NAME_SIZE, "%s", name);
    }
}

// Names of the SCSI mode pages by page, subpage and peripheral device type.
#include <cstdio>
#include <cstring>

#include "operations.h"

namespace
{
// Turns a mode page code, subpage and peripheral device type into a printable name. The lookup
// scans a constant table from the top and stops at the first row whose three keys match. A
// wildcard subpage makes one row serve a whole page, with the subpage number added to the name.
// When no row matches, the caller's buffer is not touched, so it must be initialised beforehand.
constexpr int ANY = -1;

// One row of the lookup table. The subpage and type fields are int so that ANY, which is -1,
// cannot collide with a real 8-bit code.
struct pageName
{
    uint8_t page;
    int subpage;  // ANY: every subpage, its number follows the name
    int types[3]; // ANY in the first: every device type; otherwise up to three, ANY-padded
    const char* name;
};

// Rows that share a page and subpage have separate device type lists, so at most one fits a given
// device. A new row with ANY types placed above a specific one would hide it. Names with an ANY
// subpage end in " - " because a number follows.
const pageName PAGE_NAMES[] = {
    {0x01, 0x00, {ANY, ANY, ANY}, "Read-Write Error Recovery"},
    {0x02, 0x00, {ANY, ANY, ANY}, "Disconnect-Reconnect"},
    {0x03, 0x00, {0x00, 0x14, ANY}, "Format Device"},
    {0x03, 0x00, {0x05, ANY, ANY}, "MRW CD-RW"},
    {0x04, 0x00, {ANY, ANY, ANY}, "Rigid Disk Geometry"},
    {0x05, 0x00, {ANY, ANY, ANY}, "Flexible Disk"},
    {0x06, 0x00, {0x07, ANY, ANY}, "Optical Memory"},
    {0x06, 0x00, {0x0E, ANY, ANY}, "RBC Device Parameters"},
    {0x07, 0x00, {ANY, ANY, ANY}, "Verify Error Recovery"},
    {0x08, 0x00, {ANY, ANY, ANY}, "Caching"},
    {0x09, 0x00, {ANY, ANY, ANY}, "Peripheral Device"},
    {0x0A, 0x00, {ANY, ANY, ANY}, "Control"},
    {0x0A, 0x01, {ANY, ANY, ANY}, "Control Extension"},
    {0x0A, 0x02, {ANY, ANY, ANY}, "Application Tag"},
    {0x0A, 0x03, {ANY, ANY, ANY}, "Command Duration Limit A"},
    {0x0A, 0x04, {ANY, ANY, ANY}, "Command Duration Limit B"},
    {0x0A, 0x05, {ANY, ANY, ANY}, "IO Advice Hints Grouping"},
    {0x0A, 0x06, {ANY, ANY, ANY}, "Background Operation Control"},
    {0x0A, 0xF0, {ANY, ANY, ANY}, "Control Data Protection"},
    {0x0A, 0xF1, {ANY, ANY, ANY}, "PATA Control"},
    {0x0B, 0x00, {ANY, ANY, ANY}, "Medium Types Supported"},
    {0x0C, 0x00, {ANY, ANY, ANY}, "Notch And Partition"},
    {0x0D, 0x00, {0x00, 0x14, ANY}, "Power Condition"},
    {0x0D, 0x00, {0x05, ANY, ANY}, "CD Device Parameters"},
    {0x0E, 0x00, {ANY, ANY, ANY}, "CD Audio Control"},
    {0x0E, 0x01, {ANY, ANY, ANY}, "Target Device"},
    {0x0E, 0x02, {ANY, ANY, ANY}, "DT Devuce Primary Port"},
    {0x0E, 0x03, {ANY, ANY, ANY}, "Logical Unit"},
    {0x0E, 0x04, {ANY, ANY, ANY}, "Target Device Serial Number"},
    {0x0F, 0x00, {ANY, ANY, ANY}, "Data Compression"},
    {0x10, 0x00, {0x00, 0x14, ANY}, "XOR Control"},
    {0x10, 0x00, {0x01, ANY, ANY}, "Device Configuration"},
    {0x10, 0x01, {ANY, ANY, ANY}, "Device Configuration Extension"},
    {0x11, 0x00, {ANY, ANY, ANY}, "Medium Partition (1)"},
    {0x14, 0x00, {ANY, ANY, ANY}, "Enclosure Services Management"},
    {0x15, ANY, {ANY, ANY, ANY}, "Extended - "},
    {0x16, ANY, {ANY, ANY, ANY}, "Extended Device Type Specific - "},
    {0x18, ANY, {ANY, ANY, ANY}, "Protocol Specific Logical Unit - "},
    {0x19, ANY, {ANY, ANY, ANY}, "Protocol Specific Port - "},
    {0x1A, 0x00, {ANY, ANY, ANY}, "Power Condition"},
    {0x1A, 0x01, {ANY, ANY, ANY}, "Power Consumption"},
    {0x1A, 0xF1, {ANY, ANY, ANY}, "ATA Power Condition"},
    {0x1B, 0x00, {ANY, ANY, ANY}, "LUN Mapping"},
    {0x1C, 0x00, {0x00, 0x07, 0x14}, "Informational Exceptions Control"},
    {0x1C, 0x00, {0x01, 0x08, 0x12}, "Informational Exceptions Control (Tape)"},
    {0x1C, 0x00, {0x05, ANY, ANY}, "Fault/Failure Reporting"},
    {0x1C, 0x01, {ANY, ANY, ANY}, "Background Control"},
    {0x1C, 0x02, {ANY, ANY, ANY}, "Logical Block Provisioning"},
    {0x1D, 0x00, {0x05, ANY, ANY}, "C/DVD Time-Out And Protect"},
    {0x1D, 0x00, {0x01, ANY, ANY}, "Medium Configuration"},
    {0x1D, 0x00, {0x08, ANY, ANY}, "Element Address Assignments"},
    {0x1E, 0x00, {ANY, ANY, ANY}, "Transport Geometry Parameters"},
    {0x1F, 0x00, {ANY, ANY, ANY}, "Device Capabilities"},
    {0x2A, 0x00, {0x05, ANY, ANY}, "CD Capabilities and Mechanical Status"},
};

bool type_Matches(const pageName& entry, uint8_t type)
{
    // Only the first slot is a wildcard; an ANY in a later slot is just padding.
    if (entry.types[0] == ANY)
        return true;
    // Padding of -1 never equals an 8-bit type, so all three slots can be compared without a
    // count. Type 0x14 matches the first Format Device row through its second slot.
    for (int listed : entry.types)
        if (listed == type)
            return true;
    return false;
}
} // namespace

// The buffer must have room for SCSI_MP_NAME_LENGTH bytes, as that is the bound given to snprintf;
// a longer name is cut and still terminated.
void get_SCSI_MP_Name(uint8_t scsiDeviceType, uint8_t modePage, uint8_t subpage, char* modePageName)
{
    if (modePageName == nullptr)
        return;
    for (const pageName& entry : PAGE_NAMES)
    {
        // For page 0x1C, subpage 0 and type 0x08, the 0x00/0x07/0x14 row is skipped and the tape
        // row is taken.
        if (entry.page != modePage || (entry.subpage != ANY && entry.subpage != subpage) ||
            !type_Matches(entry, scsiDeviceType))
            continue;
        // The number is decimal: page 0x19 with subpage 0x0F gives "Protocol Specific Port - 15".
        // Subpage 0 gets its number too.
        if (entry.subpage == ANY)
            snprintf(modePageName, SCSI_MP_NAME_LENGTH, "%s%u", entry.name, static_cast<unsigned>(subpage));
        else
            snprintf(modePageName, SCSI_MP_NAME_LENGTH, "%s", entry.name);
        return;
    }
}

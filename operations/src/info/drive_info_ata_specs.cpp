// The standards an ATA drive claims, from the major and minor version words (80, 81) and the
// transport version words (222, 223) of IDENTIFY DEVICE data.
#include "ata_names.h"
#include "drive_info_ata_internal.h"

namespace ata_info
{
namespace
{
constexpr size_t ID_MINOR_VERSION = 81;
constexpr size_t ID_TRANSPORT_MINOR_VERSION = 223;
constexpr unsigned TRANSPORT_PARALLEL = 0;
constexpr unsigned TRANSPORT_SERIAL = 1;

struct versionName
{
    uint16_t value;
    const char* name;
};

// Word 81, by value.
constexpr versionName MINOR_VERSIONS[] = {
    {0x0001, "ATA-1 (pre Revision 4)"},    {0x0002, "ATA-1 (Published)"},         {0x0003, "ATA-1 (Revision 4)"},
    {0x0004, "ATA-2 (Published)"},         {0x0005, "ATA-2 (Pre Revision 2K)"},   {0x0006, "ATA-3 (Revision 1)"},
    {0x0007, "ATA-2 (Revision 2K)"},       {0x0008, "ATA-3 (Revision 0)"},        {0x0009, "ATA-2 (Revision 3)"},
    {0x000A, "ATA-3 (Published)"},         {0x000B, "ATA-3 (Revision 6)"},        {0x000C, "ATA-3 (Revision 7 & 7A)"},
    {0x000D, "ATA/ATAPI-4 (Revision 6)"},  {0x000E, "ATA/ATAPI-4 (Revision 13)"}, {0x000F, "ATA/ATAPI-4 (Revision 7)"},
    {0x0010, "ATA/ATAPI-4 (Revision 18)"}, {0x0011, "ATA/ATAPI-4 (Revision 15)"}, {0x0012, "ATA/ATAPI-4 (Published)"},
    {0x0013, "ATA/ATAPI-5 (Revision 3)"},  {0x0014, "ATA/ATAPI-4 (Revision 14)"}, {0x0015, "ATA/ATAPI-5 (Revision 1)"},
    {0x0016, "ATA/ATAPI-5 (Published)"},   {0x0017, "ATA/ATAPI-4 (Revision 17)"}, {0x0018, "ATA/ATAPI-6 (Revision 0)"},
    {0x0019, "ATA/ATAPI-6 (Revision 3A)"}, {0x001A, "ATA/ATAPI-7 (Revision 1)"},  {0x001B, "ATA/ATAPI-6 (Revision 2)"},
    {0x001C, "ATA/ATAPI-6 (Revision 1)"},  {0x001D, "ATA/ATAPI-7 (Published)"},   {0x001E, "ATA/ATAPI-7 (Revision 0)"},
    {0x001F, "ACS-3 (Revision 3B)"},       {0x0021, "ATA/ATAPI-7 (Revision 4A)"}, {0x0022, "ATA/ATAPI-6 (Published)"},
    {0x0027, "ATA8-ACS (Revision 3C)"},    {0x0028, "ATA8-ACS (Revision 6)"},     {0x0029, "ATA8-ACS (Revision 4)"},
    {0x0030, "ATA8-ACS (Revision 8)"},     {0x0031, "ACS-2 (Revision 2)"},        {0x0033, "ATA8-ACS (Revision 3E)"},
    {0x0039, "ATA8-ACS (Revision 4C)"},    {0x0042, "ATA8-ACS (Revision 3F)"},    {0x0052, "ATA8-ACS (Revision 3B)"},
    {0x005E, "ACS-4 (Revision 5)"},        {0x006D, "ACS-3 (Revision 5)"},        {0x0073, "ACS-6 (Revision 2)"},
    {0x0082, "ACS-2 (Published)"},         {0x009C, "ACS-4 (Published)"},         {0x0107, "ATA8-ACS (Revision 2D)"},
    {0x010A, "ACS-3 (Published)"},         {0x0110, "ACS-2 (Revision 3)"},        {0x011B, "ACS-3 (Revision 4)"},
};

// Word 80, bit 15 first.
constexpr const char* MAJOR_VERSIONS[] = {"ACS-8",       "ACS-7",       "ACS-6",    "ACS-5",       "ACS-4",
                                          "ACS-3",       "ACS-2",       "ATA8-ACS", "ATA/ATAPI-7", "ATA/ATAPI-6",
                                          "ATA/ATAPI-5", "ATA/ATAPI-4", "ATA-3",    "ATA-2",       "ATA-1"};

// Word 222 of a serial transport, bit 10 first.
constexpr const char* SERIAL_VERSIONS[] = {"SATA 3.5",  "SATA 3.4", "SATA 3.3",
                                           "SATA 3.2",  "SATA 3.1", "SATA 3.0",
                                           "SATA 2.6",  "SATA 2.5", "SATA II: Extensions",
                                           "SATA 1.0a", "ATA8-AST"};

constexpr versionName TRANSPORT_MINOR_VERSIONS[] = {
    {0x0021, "ATA8-AST T13 Project D1697 Version 0b"},
    {0x0051, "ATA8-AST T13 Project D1697 Version 1"},
};

template <size_t N>
const char* name_Of(const versionName (&table)[N], uint16_t value)
{
    for (const versionName& entry : table)
        if (entry.value == value)
            return entry.name;
    return nullptr;
}

void add_Transport_Versions(sasSataDeviceInformation* info, uint16_t w222)
{
    const unsigned transport = w222 >> 12;
    for (int n = 10; n >= 0; --n)
    {
        if ((w222 >> n & 1u) == 0)
            continue;
        const char* name = "Reserved";
        if (transport == TRANSPORT_SERIAL)
            name = SERIAL_VERSIONS[10 - n];
        else if (transport == TRANSPORT_PARALLEL && n == 1)
            name = "ATA/ATAPI-7";
        else if (transport == TRANSPORT_PARALLEL && n == 0)
            name = "ATA8-APT";
        add_Spec(info, name);
    }
}
} // namespace

void parse_Identify_Specifications(sasSataDeviceInformation* info, const uint8_t* d)
{
    const uint16_t w80 = ata_Id_Word(d, ATA_ID_MAJOR_VERSION);
    if (is_ATA_Identify_Word_Valid(w80))
    {
        for (int n = 15; n >= 1; --n)
            if (w80 >> n & 1u)
                add_Spec(info, MAJOR_VERSIONS[15 - n]);
    }
    else
        add_Spec(info, "ATA-1 or Pre-ATA");
    const uint16_t w81 = ata_Id_Word(d, ID_MINOR_VERSION);
    if (is_ATA_Identify_Word_Valid(w81))
    {
        const char* name = name_Of(MINOR_VERSIONS, w81);
        if (name != nullptr)
            add_Spec(info, name);
    }
    const uint16_t w222 = ata_Id_Word(d, ATA_ID_TRANSPORT_MAJOR_VERSION);
    if (is_ATA_Identify_Word_Valid(w222))
        add_Transport_Versions(info, w222);
    const uint16_t w223 = ata_Id_Word(d, ID_TRANSPORT_MINOR_VERSION);
    if (is_ATA_Identify_Word_Valid(w223))
    {
        const char* name = name_Of(TRANSPORT_MINOR_VERSIONS, w223);
        if (name != nullptr)
            add_Spec(info, name);
    }
}
} // namespace ata_info

// The ATA logs of the drive-information gatherer: IDENTIFY DEVICE data (30h), Device Statistics
// (04h), SCT status (E0h) and the header and manufacture date of the maker's reliability log.
// Each parser stays inside the bytes it is given.
#include <cstring>

#include "drive_info_ata_internal.h"
#include "io_utils.h"

namespace ata_info
{
namespace
{
constexpr uint32_t LOG_PAGE_BYTES = 512;
constexpr uint64_t QWORD_SUPPORTED = 1ULL << 63;
constexpr uint64_t QWORD_VALID = 1ULL << 62;
constexpr uint8_t SCT_TEMPERATURE_INVALID = 0x80;
constexpr uint16_t SCT_SMART_TRIPPED = 0x2CF4;
constexpr uint16_t SCT_SMART_GOOD = 0xC24F;
constexpr uint64_t KILN_SIGNATURE = 0x4B494C4E4552ULL; // "KILNER", most significant byte first
constexpr uint64_t LOW_48_BITS = 0xFFFFFFFFFFFFULL;
constexpr uint32_t KILN_DATE_OFFSET = 360;

inline bool bit64(uint64_t value, unsigned n)
{
    return (value >> n & 1u) != 0;
}

// The list of a log's page 00h: revision non-zero, byte 2 zero, the page numbers from byte 9.
bool read_Page_List(const uint8_t* data, uint32_t length, bool listed[10])
{
    if (length < LOG_PAGE_BYTES || le_Value(data, 0, 2) == 0 || data[2] != 0)
        return false;
    const uint32_t count = data[8];
    for (uint32_t at = 9; at < LOG_PAGE_BYTES && at < 9 + count; ++at)
        if (data[at] >= 1 && data[at] <= 9)
            listed[data[at]] = true;
    return true;
}

// A page of a log that the list names, that the log holds (needs more than `after` bytes) and
// whose header has the page's number; null otherwise.
const uint8_t* listed_Page(const uint8_t* data, uint32_t length, const bool listed[10], uint8_t page,
                           bool needSupportedBit)
{
    const uint64_t end = static_cast<uint64_t>(page + 1) * LOG_PAGE_BYTES;
    if (!listed[page] || length < end)
        return nullptr;
    const uint8_t* at = data + static_cast<size_t>(page) * LOG_PAGE_BYTES;
    const uint64_t header = le_Value(at, 0, 8);
    if ((needSupportedBit && !bit64(header, 63)) || ((header >> 16) & 0xFF) != page || (header & 0xFFFF) == 0)
        return nullptr;
    return at;
}

// A qualified value of the IDENTIFY DEVICE data log: 0 unless bit 63 is set.
uint64_t qualified(const uint8_t* page, size_t offset)
{
    const uint64_t value = le_Value(page, offset, 8);
    return bit64(value, 63) ? value : 0;
}

// A device statistic whose supported and valid bits are set.
bool statistic(const uint8_t* page, size_t offset, uint64_t* value)
{
    *value = le_Value(page, offset, 8);
    return (*value & (QWORD_SUPPORTED | QWORD_VALID)) == (QWORD_SUPPORTED | QWORD_VALID);
}

void set_Temperature(bool* valid, int16_t* value, uint8_t reading)
{
    *valid = true;
    *value = static_cast<int8_t>(reading); // two's complement degrees Celsius
}

void parse_Capabilities_Page(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* page)
{
    const uint64_t capabilities = qualified(page, 8);
    if (bit64(capabilities, 55))
        add_Feature(info, "Mutate");
    if (bit64(capabilities, 54))
        add_Feature(info, "Advanced Background Operations");
    if (bit64(capabilities, 49))
        add_Feature(info, "Set Sector Configuration");
    scratch->deviceLifeControlSupported = bit64(capabilities, 46);
    if (bit64(qualified(page, 16), 34))
        info->firmwareDownload.deferred = true;
    const uint64_t zoned = qualified(page, 104);
    if (bit64(zoned, 63))
        info->zonedKind = static_cast<uint8_t>(zoned & 0x3);
    const uint64_t depopulation = qualified(page, 152);
    if (bit64(depopulation, 0) && bit64(depopulation, 1))
        add_Feature(info,
                    bit64(depopulation, 2) ? "Storage Element Depopulation + Restore" : "Storage Element Depopulation");
    scratch->commandDurationLimitsSupported = bit64(qualified(page, 168), 0);
}

void parse_Zoned_Page(sasSataDeviceInformation* info, const uint8_t* page)
{
    if (bit64(qualified(page, 8), 1))
        add_Feature(info, "Remove Element And Modify Zones");
    const uint64_t version = qualified(page, 48);
    if (bit64(version, 63))
    {
        const struct
        {
            uint16_t value;
            const char* name;
        } zacVersions[] = {{0x05CF, "ZAC (Revision 5)"},    {0x3612, "ZAC-2 (Revision 15)"},
                           {0x7317, "ZAC-2 (Revision 1B)"}, {0xA36C, "ZAC (Revision 4)"},
                           {0xB403, "ZAC-2 (Revision 12)"}, {0xB6E8, "ZAC (Revision 1)"}};
        for (const auto& zac : zacVersions)
            if ((version & 0xFFFF) == zac.value)
                add_Spec(info, zac.name);
    }
    const uint64_t domains = qualified(page, 56);
    if (bit64(domains, 0))
        add_Feature(info, "Zone Domains");
    if (bit64(domains, 1))
        add_Feature(info, "Zone Realms");
}

// Two ASCII digits as a number; false when they are not one.
bool two_Digits(const uint8_t* bytes, uint16_t* value)
{
    char text[3] = {static_cast<char>(bytes[0]), static_cast<char>(bytes[1]), '\0'};
    return get_And_Validate_Integer_Input_Uint16(text, nullptr, INPUT_UNIT_NONE, value);
}
} // namespace

eReturnValues parse_Identify_Device_Data_Log(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data,
                                             uint32_t length)
{
    if (info == nullptr || scratch == nullptr || data == nullptr ||
        !read_Page_List(data, length, scratch->idDataPageListed))
        return NOT_SUPPORTED;
    scratch->idDataLogPresent = true;
    const bool* listed = scratch->idDataPageListed;
    if (const uint8_t* page = listed_Page(data, length, listed, 2, true))
    {
        const uint64_t buffer = qualified(page, 32);
        if (buffer != 0)
            info->cacheSize = buffer & ~QWORD_SUPPORTED;
    }
    if (const uint8_t* page = listed_Page(data, length, listed, 3, true))
        parse_Capabilities_Page(info, scratch, page);
    bool lifeControlEnabled = false;
    bool durationLimitsEnabled = false;
    if (const uint8_t* page = listed_Page(data, length, listed, 4, true))
    {
        const uint64_t settings = qualified(page, 8);
        durationLimitsEnabled = bit64(settings, 21);
        lifeControlEnabled = bit64(settings, 17);
    }
    if (scratch->deviceLifeControlSupported)
        add_Feature_Enabled(info, "Device Life Control", lifeControlEnabled);
    if (scratch->commandDurationLimitsSupported)
        add_Feature_Enabled(info, "Command Duration Limits", durationLimitsEnabled);
    if (const uint8_t* page = listed_Page(data, length, listed, 9, true))
        parse_Zoned_Page(info, page);
    if (listed[1] && !scratch->identifyParsed && length >= 2 * LOG_PAGE_BYTES)
        parse_ATA_Identify(info, scratch, data + LOG_PAGE_BYTES, LOG_PAGE_BYTES);
    return SUCCESS;
}

eReturnValues parse_Device_Statistics_Log(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data,
                                          uint32_t length)
{
    bool listed[10] = {};
    if (info == nullptr || scratch == nullptr || data == nullptr || !read_Page_List(data, length, listed))
        return NOT_SUPPORTED;
    uint64_t value = 0;
    if (const uint8_t* page = listed_Page(data, length, listed, 1, false))
    {
        if (statistic(page, 16, &value))
        {
            info->powerOnMinutes = (value & 0xFFFFFFFF) * 60;
            info->powerOnMinutesValid = true;
        }
        if (statistic(page, 24, &value))
            info->logicalSectorsWritten = value & LOW_48_BITS;
        if (statistic(page, 40, &value))
            info->logicalSectorsRead = value & LOW_48_BITS;
        if (statistic(page, 72, &value))
            info->utilization = static_cast<double>(value & 0xFFFF) / 1000.0;
    }
    if (const uint8_t* page = listed_Page(data, length, listed, 5, false))
    {
        temperatureData& temperature = info->temperature;
        if (statistic(page, 8, &value))
            set_Temperature(&temperature.currentValid, &temperature.current, static_cast<uint8_t>(value));
        if (statistic(page, 32, &value))
            set_Temperature(&temperature.highestValid, &temperature.highest, static_cast<uint8_t>(value));
        if (statistic(page, 40, &value))
            set_Temperature(&temperature.lowestValid, &temperature.lowest, static_cast<uint8_t>(value));
    }
    if (const uint8_t* page = listed_Page(data, length, listed, 7, false))
        if (statistic(page, 8, &value))
            info->percentageUsed = static_cast<double>(value & 0xFF);
    return SUCCESS;
}

bool parse_SCT_Status(sasSataDeviceInformation* info, const uint8_t* data, uint32_t length)
{
    if (info == nullptr || data == nullptr || length < LOG_PAGE_BYTES)
        return false;
    const uint16_t version = static_cast<uint16_t>(le_Value(data, 0, 2));
    temperatureData& temperature = info->temperature;
    // Only fields the device statistics left unset; 80h means no reading.
    auto take = [](bool* valid, int16_t* value, uint8_t reading) {
        if (!*valid && reading != SCT_TEMPERATURE_INVALID)
            set_Temperature(valid, value, reading);
    };
    if (version > 1)
    {
        take(&temperature.currentValid, &temperature.current, data[200]);
        take(&temperature.highestValid, &temperature.highest, data[204]);
    }
    if (version <= 2)
        return false;
    take(&temperature.lowestValid, &temperature.lowest, data[203]);
    const uint16_t status = static_cast<uint16_t>(le_Value(data, 214, 2));
    if (status == SCT_SMART_TRIPPED || status == SCT_SMART_GOOD)
    {
        info->smartStatus = status == SCT_SMART_TRIPPED ? 1 : 0;
        return true;
    }
    info->smartStatus = 2;
    return false;
}

void parse_Kiln_Header(sasSataDeviceInformation* info, const uint8_t* data, uint32_t length)
{
    if (info == nullptr || data == nullptr || length < 8)
        return;
    const uint64_t header = le_Value(data, 0, 8);
    if (bit64(header, 63) && bit64(header, 62) && (header & LOW_48_BITS) == KILN_SIGNATURE)
        add_Feature(info, "Kiln Lifetime Counters (KILN)");
}

void parse_Kiln_Date(sasSataDeviceInformation* info, const uint8_t* data, uint32_t length)
{
    if (info == nullptr || data == nullptr || length < KILN_DATE_OFFSET + 8 ||
        (le_Value(data, 0, 8) & LOW_48_BITS) != 1)
        return;
    const uint64_t date = le_Value(data, KILN_DATE_OFFSET, 8);
    if (!bit64(date, 63) || !bit64(date, 62))
        return;
    uint16_t week = 0;
    uint16_t year = 0;
    const bool weekParsed = two_Digits(data + KILN_DATE_OFFSET + 2, &week);
    const bool yearParsed = two_Digits(data + KILN_DATE_OFFSET, &year);
    if (weekParsed)
        info->manufactureWeek = static_cast<uint8_t>(week);
    if (yearParsed)
        info->manufactureYear = static_cast<uint16_t>(year + 2000);
    info->manufactureDateValid = weekParsed && yearParsed;
}
} // namespace ata_info

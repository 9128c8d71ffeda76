// SMART READ DATA into the drive-information record: the extended self-test time, the maker's
// diagnostic flags and what the attributes tell of power-on time, temperature, endurance and
// the sectors written and read, each by the conventions of the drive's maker family.
#include <cstring>
#include <initializer_list>

#include "drive_info_ata_internal.h"
#include "maker_family.h"

namespace ata_info
{
namespace
{
constexpr uint32_t SMART_DATA_BYTES = 512;
constexpr size_t ATTRIBUTE_TABLE = 2;
constexpr size_t ATTRIBUTE_SLOTS = 30;
constexpr size_t ATTRIBUTE_BYTES = 12;
constexpr size_t LONG_SELF_TEST_MINUTES = 373;
constexpr size_t LONG_SELF_TEST_MINUTES_WIDE = 375;
constexpr size_t MAKER_DIAGNOSTICS = 494;
constexpr uint8_t WORST_NOT_TRACKED = 253;

constexpr uint8_t ATTR_POWER_ON_HOURS = 0x09;
constexpr uint8_t ATTR_TEMPERATURE = 0xC2;
constexpr uint8_t ATTR_LIFE_LEFT = 0xE7;
constexpr uint8_t ATTR_FLASH_WRITTEN = 0xE9;
constexpr uint8_t ATTR_FLASH_WRITTEN_GIB = 0xEA;
constexpr uint8_t ATTR_HOST_WRITTEN = 0xF1;
constexpr uint8_t ATTR_HOST_READ = 0xF2;

constexpr uint64_t GIB = 1ULL << 30;
constexpr uint64_t UNIT_32_MILLION = 32000000ULL;

struct attribute
{
    uint8_t id;
    uint8_t current;
    uint8_t worst;
    uint64_t raw; // raw bytes 0-6
    uint64_t raw_Bytes(size_t first, size_t count) const { return raw >> (8 * first) & ((1ULL << (8 * count)) - 1); }
};

bool family_In(uint32_t family, std::initializer_list<uint32_t> families)
{
    for (uint32_t member : families)
        if (family == member)
            return true;
    return false;
}

// raw x unit / sector size without overflowing 64 bits on the way.
uint64_t scaled_Sectors(uint64_t raw, uint64_t unit, uint32_t sectorSize)
{
    if (sectorSize == 0)
        return 0;
    const long double bytes = static_cast<long double>(raw) * static_cast<long double>(unit);
    const long double sectors = bytes / sectorSize;
    return sectors >= 18446744073709551615.0L ? UINT64_MAX : static_cast<uint64_t>(sectors);
}

// The host's sector counts of attributes F1h and F2h: units of 2^30 bytes or 32,000,000 bytes,
// or plain sectors, by family.
uint64_t host_Sectors(uint32_t family, uint64_t raw, uint32_t sectorSize)
{
    if (family_In(family, {VORNAKE_VENDOR_B, VORNAKE_VENDOR_D, VORNAKE_VENDOR_E, VORNAKE_VENDOR_F}))
        return scaled_Sectors(raw, GIB, sectorSize);
    if (family == VORNAKE_VENDOR_K)
        return scaled_Sectors(raw, UNIT_32_MILLION, sectorSize);
    return raw;
}

void parse_Temperature(sasSataDeviceInformation* info, uint32_t family, const attribute& a)
{
    temperatureData& temperature = info->temperature;
    if (!temperature.currentValid)
    {
        temperature.current = static_cast<int16_t>(a.raw_Bytes(0, 2));
        temperature.currentValid = true;
    }
    if (family == DUNMIR)
        return;
    const bool worstUsable = a.worst != WORST_NOT_TRACKED;
    if (family == VORNAKE_VENDOR_D || family == VORNAKE_VENDOR_E)
    {
        if (!temperature.highestValid && worstUsable)
        {
            temperature.highest = static_cast<int16_t>(a.raw_Bytes(2, 2));
            temperature.highestValid = true;
        }
        return;
    }
    if (family != VORNAKE_VENDOR_K)
    {
        const int16_t lowest = static_cast<int16_t>(a.raw_Bytes(4, 2));
        if (!temperature.lowestValid && lowest <= temperature.current)
        {
            temperature.lowest = lowest;
            temperature.lowestValid = true;
        }
    }
    if (!temperature.highestValid && worstUsable)
    {
        temperature.highest = a.worst;
        temperature.highestValid = true;
    }
}

void parse_Attribute(sasSataDeviceInformation* info, uint32_t family, const attribute& a)
{
    const std::initializer_list<uint32_t> lifeFamilies = {VORNAKE,          VORNAKE_VENDOR_C, VORNAKE_VENDOR_D,
                                                          VORNAKE_VENDOR_E, VORNAKE_VENDOR_F, VORNAKE_VENDOR_G,
                                                          VORNAKE_VENDOR_K};
    const std::initializer_list<uint32_t> hostFamilies = {VORNAKE,          VORNAKE_VENDOR_B, VORNAKE_VENDOR_D,
                                                          VORNAKE_VENDOR_E, VORNAKE_VENDOR_F, VORNAKE_VENDOR_G,
                                                          VORNAKE_VENDOR_K};
    switch (a.id)
    {
    case ATTR_POWER_ON_HOURS:
    {
        const uint64_t minutes = a.raw_Bytes(0, 4) * 60 + a.raw_Bytes(4, 3) / 60000;
        if (minutes > info->powerOnMinutes)
            info->powerOnMinutes = minutes;
        info->powerOnMinutesValid = true;
        break;
    }
    case ATTR_TEMPERATURE:
        parse_Temperature(info, family, a);
        break;
    case ATTR_LIFE_LEFT:
        if (family_In(family, lifeFamilies) && info->percentageUsed < 0)
        {
            const bool scale255 =
                is_Life_Left_255_Scale_Model(info->modelNumber) && strcmp(info->firmwareRevision, "0004") == 0;
            info->percentageUsed = scale255 ? 100.0 - (a.current * 100 / 255) : 100.0 - a.current;
        }
        break;
    case ATTR_FLASH_WRITTEN:
        if (family == VORNAKE_VENDOR_F || family == VORNAKE_VENDOR_G)
            info->flashSectorsWritten = scaled_Sectors(a.raw, GIB, info->logicalSectorSize);
        else if (family == VORNAKE_VENDOR_K)
            info->flashSectorsWritten = scaled_Sectors(a.raw, UNIT_32_MILLION, info->logicalSectorSize);
        break;
    case ATTR_FLASH_WRITTEN_GIB:
        if (family_In(family, {VORNAKE, VORNAKE_VENDOR_B, VORNAKE_VENDOR_D, VORNAKE_VENDOR_E}))
            info->flashSectorsWritten = scaled_Sectors(a.raw, GIB, info->logicalSectorSize);
        break;
    case ATTR_HOST_WRITTEN:
        if (family_In(family, hostFamilies) && info->logicalSectorsWritten == 0)
            info->logicalSectorsWritten = host_Sectors(family, a.raw, info->logicalSectorSize);
        break;
    case ATTR_HOST_READ:
        if (family_In(family, hostFamilies) && info->logicalSectorsRead == 0)
            info->logicalSectorsRead = host_Sectors(family, a.raw, info->logicalSectorSize);
        break;
    default:
        break;
    }
}
} // namespace

eReturnValues parse_SMART_Data(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* data,
                               uint32_t length)
{
    if (info == nullptr || scratch == nullptr || data == nullptr || length < SMART_DATA_BYTES)
        return BAD_PARAMETER;
    info->longSelfTestMinutes = data[LONG_SELF_TEST_MINUTES];
    if (data[LONG_SELF_TEST_MINUTES] == 0xFF)
        info->longSelfTestMinutes = le_Value(data, LONG_SELF_TEST_MINUTES_WIDE, 2);
    if (scratch->makerFamily == VORNAKE)
    {
        if (data[MAKER_DIAGNOSTICS] & 0x07)
            add_Feature(info, "Vornake In Drive Diagnostics (IDD)");
        if (data[MAKER_DIAGNOSTICS] & 0x08)
            add_Feature(info, "Vornake Remanufacture");
    }
    for (size_t slot = 0; slot < ATTRIBUTE_SLOTS; ++slot)
    {
        const uint8_t* at = data + ATTRIBUTE_TABLE + slot * ATTRIBUTE_BYTES;
        const attribute a = {at[0], at[3], at[4], le_Value(at, 5, 7)};
        if (a.id != 0)
            parse_Attribute(info, scratch->makerFamily, a);
    }
    return SUCCESS;
}

// The maker's model data; both lists may stay empty until the maker supplies them.
namespace
{
const char* const SSD_FIRMWARE_FAMILIES[] = {nullptr};
const char* const LIFE_LEFT_255_SCALE_MODELS[] = {nullptr};

bool listed_In(const char* const* table, const char* text, bool substring)
{
    if (text == nullptr)
        return false;
    for (; *table != nullptr; ++table)
        if (substring ? strstr(text, *table) != nullptr : strcmp(text, *table) == 0)
            return true;
    return false;
}
} // namespace

bool is_Maker_SSD_Firmware_Family(const char* firmwareRevision)
{
    return listed_In(SSD_FIRMWARE_FAMILIES, firmwareRevision, true);
}

bool is_Life_Left_255_Scale_Model(const char* modelNumber)
{
    return listed_In(LIFE_LEFT_255_SCALE_MODELS, modelNumber, false);
}
} // namespace ata_info

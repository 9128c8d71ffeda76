// CHS addressing from the IDENTIFY geometry words.
#include "ata_chs.h"
#include "ata_identify.h"
#include "ata_names.h"

namespace
{
// Translates between cylinder/head/sector addresses and LBAs with the geometry in the drive's
// IDENTIFY words. Both conversions first require a nonzero default geometry, then use the current
// translation if its words are valid and the default one if not. That order is what keeps the
// divisors nonzero.
struct ChsGeometry
{
    uint32_t heads;
    uint32_t sectorsPerTrack;
    uint64_t capacity; // sectors reachable by CHS
};

uint32_t current_Capacity(const tDevice* device)
{
    // The low word comes first: 0xFC10 followed by 0x00FB gives 0x00FBFC10, which is 16514064
    // sectors. The cast keeps the shift in unsigned arithmetic.
    return (static_cast<uint32_t>(get_ATA_Identify_Word(device, ATA_ID_CURRENT_CAPACITY + 1)) << 16) |
           get_ATA_Identify_Word(device, ATA_ID_CURRENT_CAPACITY);
}

// The current translation when the drive reports one, else the default geometry. The caller has
// checked is_CHS_Mode_Supported, so neither divisor is 0.
ChsGeometry active_Geometry(const tDevice* device)
{
    if (is_Current_CHS_Info_Valid(device))
        return {get_ATA_Identify_Word(device, ATA_ID_CURRENT_HEADS),
                get_ATA_Identify_Word(device, ATA_ID_CURRENT_SECTORS_PER_TRACK), current_Capacity(device)};
    const uint32_t cylinders = get_ATA_Identify_Word(device, ATA_ID_CYLINDERS);
    const uint32_t heads = get_ATA_Identify_Word(device, ATA_ID_HEADS);
    const uint32_t sectors = get_ATA_Identify_Word(device, ATA_ID_SECTORS_PER_TRACK);
    // Three 16-bit factors can exceed 32 bits, so the product is widened from the first
    // multiplication on. 16383 cylinders, 16 heads and 63 sectors give 16514064.
    return {heads, sectors, static_cast<uint64_t>(cylinders) * heads * sectors};
}
} // namespace

bool is_LBA_Mode_Supported(const tDevice* device)
{
    return device != nullptr && (get_ATA_Identify_Word(device, ATA_ID_CAPABILITIES) & 0x0200) != 0;
}

bool is_CHS_Mode_Supported(const tDevice* device)
{
    return device != nullptr && get_ATA_Identify_Word(device, ATA_ID_CYLINDERS) != 0 &&
           get_ATA_Identify_Word(device, ATA_ID_HEADS) != 0 &&
           get_ATA_Identify_Word(device, ATA_ID_SECTORS_PER_TRACK) != 0;
}

// Demands nonzero default words as well as nonzero current ones, so a true result also implies
// is_CHS_Mode_Supported. On false, active_Geometry falls back to the default words.
bool is_Current_CHS_Info_Valid(const tDevice* device)
{
    if (device == nullptr || (get_ATA_Identify_Word(device, ATA_ID_FIELD_VALIDITY) & 0x0001) == 0)
        return false;
    static const size_t geometryWords[] = {ATA_ID_CYLINDERS,         ATA_ID_HEADS,
                                           ATA_ID_SECTORS_PER_TRACK, ATA_ID_CURRENT_CYLINDERS,
                                           ATA_ID_CURRENT_HEADS,     ATA_ID_CURRENT_SECTORS_PER_TRACK};
    for (size_t word : geometryWords)
    {
        if (get_ATA_Identify_Word(device, word) == 0)
            return false;
    }
    return current_Capacity(device) != 0;
}

eReturnValues convert_CHS_To_LBA(const tDevice* device, uint16_t cylinder, uint8_t head, uint16_t sector, uint32_t* lba)
{
    if (device == nullptr || lba == nullptr)
        return BAD_PARAMETER;
    if (!is_CHS_Mode_Supported(device))
        return NOT_SUPPORTED;
    *lba = UINT32_MAX;
    const ChsGeometry geometry = active_Geometry(device);
    // Sectors count from 1; a head or sector beyond the geometry would alias another address.
    if (sector == 0 || sector > geometry.sectorsPerTrack || head >= geometry.heads)
        return BAD_PARAMETER;
    // With 16 heads and 63 sectors per track, cylinder 2, head 3, sector 4 gives (2 * 16 + 3) * 63
    // + 4 - 1 = 2208. The 64-bit cast keeps large cylinder values from wrapping before the range
    // check below.
    const uint64_t value =
        (static_cast<uint64_t>(cylinder) * geometry.heads + head) * geometry.sectorsPerTrack + sector - 1;
    // UINT32_MAX itself is refused too, because *lba holds that value as the mark of a failed
    // conversion.
    if (value >= UINT32_MAX)
        return BAD_PARAMETER;
    *lba = static_cast<uint32_t>(value);
    return SUCCESS;
}

// The three outputs are written before the range checks, so after NOT_SUPPORTED they may hold
// truncated values; use them only on SUCCESS.
eReturnValues convert_LBA_To_CHS(const tDevice* device, uint32_t lba, uint16_t* cylinder, uint8_t* head,
                                 uint8_t* sector)
{
    if (device == nullptr || cylinder == nullptr || head == nullptr || sector == nullptr)
        return BAD_PARAMETER;
    lba &= 0x0FFFFFFF;
    if (!is_CHS_Mode_Supported(device))
        return NOT_SUPPORTED;
    const ChsGeometry geometry = active_Geometry(device);
    // Inverse of the formula in convert_CHS_To_LBA: with 16 heads and 63 sectors, LBA 2208 gives
    // cylinder 2208 / 1008 = 2, head 35 % 16 = 3 and sector 3 + 1 = 4. Both factors come from
    // 16-bit words, so the divisor fits in 32 bits.
    const uint32_t fullCylinder = lba / (geometry.heads * geometry.sectorsPerTrack);
    const uint32_t fullHead = (lba / geometry.sectorsPerTrack) % geometry.heads;
    const uint32_t fullSector = (lba % geometry.sectorsPerTrack) + 1;
    *cylinder = static_cast<uint16_t>(fullCylinder);
    *head = static_cast<uint8_t>(fullHead);
    *sector = static_cast<uint8_t>(fullSector);
    // An LBA past the CHS capacity, or a value cut to its out width, names another sector than
    // the one asked for; commands must not be sent to it.
    const bool fits = fullCylinder <= UINT16_MAX && fullHead <= UINT8_MAX && fullSector <= UINT8_MAX;
    const uint64_t product = static_cast<uint64_t>(*cylinder) * *head * *sector;
    if (!fits || lba >= geometry.capacity || product > geometry.capacity)
        return NOT_SUPPORTED;
    return SUCCESS;
}

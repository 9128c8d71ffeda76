// Zoned ATA devices (ZAC-1): zones over the medium, REPORT ZONES EXT (ZAC MANAGEMENT IN 4Ah) and
// the zone actions of ZAC MANAGEMENT OUT (9Fh), and the Zoned Device Information page (09h) of
// the IDENTIFY DEVICE data log. Write pointers move only by the zone actions.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>

namespace
{
// Models the zones as a list in zones_, built on first use from the configured zone size and the
// accessible capacity. cmd_Zac_In filters that list into a report, while cmd_Zac_Out changes the
// condition and write pointer of its entries, so later reports show the effect of earlier actions.
// Both go through zones() first, since the list is empty until then.
constexpr uint8_t ZONE_CONVENTIONAL = 0x1;
constexpr uint8_t ZONE_SEQUENTIAL_REQUIRED = 0x2;
constexpr uint8_t ZONE_SEQUENTIAL_PREFERRED = 0x3;
constexpr uint8_t COND_NOT_WRITE_POINTER = 0x0;
constexpr uint8_t COND_EMPTY = 0x1;
constexpr uint8_t COND_EXPLICITLY_OPEN = 0x3;
constexpr uint8_t COND_CLOSED = 0x4;
constexpr uint8_t COND_FULL = 0xE;
constexpr uint64_t SUPPORTED = 1ULL << 63;

// Whether a zone matches the REPORTING OPTIONS of REPORT ZONES EXT.
bool reported(const SimAtaZone& zone, uint8_t options)
{
    switch (options)
    {
    case 0x00:
        return true;
    case 0x01:
        return zone.condition == COND_EMPTY;
    case 0x02:
        return zone.condition == 0x2;
    case 0x03:
        return zone.condition == COND_EXPLICITLY_OPEN;
    case 0x04:
        return zone.condition == COND_CLOSED;
    case 0x05:
        return zone.condition == COND_FULL;
    case 0x06:
        return zone.condition == 0xD;
    case 0x07:
        return zone.condition == 0xF;
    case 0x3F:
        return zone.condition == COND_NOT_WRITE_POINTER;
    // An option not listed matches no zone, so the host gets an empty list and not an aborted
    // command.
    default:
        return false;
    }
}
} // namespace

// Builds the list once and then returns it as it stands, with the conditions set by zone actions.
// A drive that is not zoned keeps an empty list. The test for a zero zone size also keeps the loop
// below from running forever.
const std::vector<SimAtaZone>& SimAtaDevice::zones()
{
    if (zones_.empty() && config_.zoned != SimAtaDriveConfig::Zoned::none && config_.zoneBlocks != 0)
    {
        const uint64_t sectors = accessibleMax_ + 1;
        uint32_t index = 0;
        for (uint64_t start = 0; start < sectors; start += config_.zoneBlocks, ++index)
        {
            SimAtaZone zone;
            zone.start = start;
            // The last zone may be shorter: 1000 sectors in zones of 300 give 300, 300, 300 and
            // 100.
            zone.length = std::min<uint64_t>(config_.zoneBlocks, sectors - start);
            if (index < config_.conventionalZones)
            {
                zone.type = ZONE_CONVENTIONAL;
                zone.condition = COND_NOT_WRITE_POINTER;
                // All ones, because a conventional zone has no write pointer.
                zone.writePointer = ~0ULL;
            }
            else
            {
                zone.type = config_.zoned == SimAtaDriveConfig::Zoned::hostManaged ? ZONE_SEQUENTIAL_REQUIRED
                                                                                   : ZONE_SEQUENTIAL_PREFERRED;
                zone.condition = COND_EMPTY;
                zone.writePointer = start;
            }
            zones_.push_back(zone);
        }
    }
    return zones_;
}

std::vector<uint8_t> SimAtaDevice::zoned_Device_Information() const
{
    std::vector<uint8_t> data(512, 0);
    // Bit 63 marks a field as valid, here and in the fields below; this header also holds the page
    // number 09h in bits 16 to 23 and revision 1.
    sim_Ata_Put_Le(data, 0, SUPPORTED | 0x09ULL << 16 | 0x0001, 8);
    sim_Ata_Put_Le(data, 8, SUPPORTED | 0x1, 8);     // URSWRZ: reads of unwritten sectors return zeros
    sim_Ata_Put_Le(data, 16, SUPPORTED | 8, 8);      // optimal open sequential write preferred zones
    sim_Ata_Put_Le(data, 24, SUPPORTED | 4, 8);      // optimal non-sequentially written preferred zones
    sim_Ata_Put_Le(data, 32, SUPPORTED | 128, 8);    // maximum open sequential write required zones
    sim_Ata_Put_Le(data, 40, SUPPORTED | 0x0001, 8); // ZAC version
    return data;
}

void SimAtaDevice::cmd_Zac_In(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    if ((tf.feature & 0x1F) != 0x00 || tf.count == 0) // only REPORT ZONES EXT, at least one page
        return abort(command);
    const uint8_t options = static_cast<uint8_t>((tf.feature >> 8) & 0x3F);
    const bool partial = (tf.feature & 0x8000) != 0;
    const uint64_t locator = tf.lba & 0xFFFFFFFFFFFFULL;
    if (locator > accessibleMax_)
        return abort(command);
    const size_t bytes = static_cast<size_t>(tf.count) * 512;
    // Descriptors are 64 bytes and the header takes the place of one, so a single page has room
    // for 7. The check for a zero count above keeps this from wrapping.
    const size_t room = bytes / 64 - 1;
    std::vector<uint8_t> data(bytes, 0);
    size_t matched = 0;
    for (const SimAtaZone& zone : zones())
    {
        // Skips zones that end at or before the locator, so the zone containing it is still
        // reported: a zone of sectors 300 to 599 matches locator 450.
        if (zone.start + zone.length <= locator || !reported(zone, options))
            continue;
        if (matched < room)
        {
            const size_t at = 64 * (matched + 1);
            data[at] = zone.type;
            data[at + 1] = static_cast<uint8_t>(zone.condition << 4);
            sim_Ata_Put_Le(data, at + 8, zone.length, 8);
            sim_Ata_Put_Le(data, at + 16, zone.start, 8);
            sim_Ata_Put_Le(data, at + 24, zone.writePointer, 8);
        }
        // Counts matches beyond the buffer too, because the list length may have to cover them.
        ++matched;
    }
    // With 20 matches and one page, the length is 20 * 64 = 1280 normally, which tells the host
    // how much to ask for, and 7 * 64 = 448 with the partial bit.
    const size_t listed = partial ? std::min(matched, room) : matched;
    sim_Ata_Put_Le(data, 0, listed * 64, 4);
    sim_Ata_Put_Le(data, 8, accessibleMax_, 8);
    reply(command, data);
}

void SimAtaDevice::cmd_Zac_Out(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint8_t action = static_cast<uint8_t>(tf.feature & 0x1F);
    const bool all = (tf.feature & 0x0100) != 0;
    if (action < 0x01 || action > 0x04)
        return abort(command);
    // Called for its side effect: the loops below use zones_ directly and need it filled.
    zones();
    // Conventional zones are passed over silently, which matters for the ALL form; a single
    // conventional zone is aborted before it gets here.
    auto apply = [action](SimAtaZone& zone) {
        if (zone.type == ZONE_CONVENTIONAL)
            return;
        switch (action)
        {
        case 0x01: // CLOSE ZONE EXT
            // Only an open zone can be closed. It becomes empty if its write pointer is still at
            // the start.
            if (zone.condition == 0x2 || zone.condition == COND_EXPLICITLY_OPEN)
                zone.condition = zone.writePointer == zone.start ? COND_EMPTY : COND_CLOSED;
            break;
        case 0x02: // FINISH ZONE EXT
            zone.condition = COND_FULL;
            zone.writePointer = zone.start + zone.length;
            break;
        case 0x03: // OPEN ZONE EXT
            if (zone.condition != COND_FULL)
                zone.condition = COND_EXPLICITLY_OPEN;
            break;
        // Can only be action 04h, given the range check above.
        default: // RESET WRITE POINTERS EXT
            zone.condition = COND_EMPTY;
            zone.writePointer = zone.start;
            break;
        }
    };
    if (all)
    {
        for (SimAtaZone& zone : zones_)
            apply(zone);
        return;
    }
    const uint64_t id = tf.lba & 0xFFFFFFFFFFFFULL;
    for (SimAtaZone& zone : zones_)
    {
        // The address must be the exact first sector of a zone; one inside it falls through to the
        // abort.
        if (zone.start == id)
        {
            if (zone.type == ZONE_CONVENTIONAL)
                return abort(command);
            return apply(zone);
        }
    }
    abort(command); // not the start of a zone
}

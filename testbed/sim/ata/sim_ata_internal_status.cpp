// The Current and Saved Device Internal Status logs (24h, 25h; ACS-4 9.7 and 9.21) of the
// simulated ATA device: page 0 is the header (log address, organization identifier, the last
// page of data areas 1, 2 and 3, saved data available, the data generation number, a reason
// identifier); READ LOG EXT of page 0 of log 24h with FEATURE bit 0 captures new current data
// first, which changes every page after it.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr uint32_t ORGANIZATION_ID = 0x0050C2; // an IEEE company identifier of the sim's own
constexpr uint32_t MOST_DIRECTORY_PAGES = 0xFFFF;
} // namespace

uint32_t SimAtaDevice::internal_Status_Log_Pages(uint8_t log) const
{
    const std::array<uint16_t, 3>& areas = config_.internalStatusLastPages;
    const uint32_t largestArea = *std::max_element(areas.begin(), areas.end());
    const uint32_t pages = std::max<uint32_t>(config_.internalStatusPages, largestArea ? largestArea + 1 : 0);
    if (pages == 0)
        return config_.extraLogs.count(log) ? 1 : 0;
    return log == 0x24 || config_.savedInternalStatus ? pages : 0;
}

uint16_t SimAtaDevice::internal_Status_Pages(uint8_t log) const
{
    return static_cast<uint16_t>(std::min(internal_Status_Log_Pages(log), MOST_DIRECTORY_PAGES));
}

bool SimAtaDevice::internal_Status_Page(uint8_t log, uint16_t page, std::vector<uint8_t>& out) const
{
    const uint32_t pages = internal_Status_Log_Pages(log);
    if (page >= pages)
        return false;
    out.assign(512, 0);
    if (config_.internalStatusPages == 0 && config_.internalStatusLastPages == std::array<uint16_t, 3>{})
        return true; // only listed: reads as zeros
    const uint8_t generation = log == 0x24 ? internalStatusGeneration_ : 1;
    if (page != 0)
    {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<uint8_t>(log ^ page ^ generation ^ i);
        return true;
    }
    out[0] = log;
    sim_Ata_Put_Le(out, 4, ORGANIZATION_ID, 4);
    const uint16_t last = static_cast<uint16_t>(std::min<uint32_t>(pages - 1, 0xFFFF));
    std::array<uint16_t, 3> areas = config_.internalStatusLastPages;
    if (areas == std::array<uint16_t, 3>{})
        areas = {std::min<uint16_t>(last, 1), std::min<uint16_t>(last, 2), last};
    sim_Ata_Put_Le(out, 8, areas[0], 2);
    sim_Ata_Put_Le(out, 10, areas[1], 2);
    sim_Ata_Put_Le(out, 12, areas[2], 2);
    out[382] = log == 0x24 && config_.savedInternalStatus ? 1 : 0; // SAVED DATA AVAILABLE
    out[383] = log == 0x24 ? generation : 1;                       // data generation number
    std::memcpy(&out[384], "DREVSIM INTERNAL STATUS", 23);         // reason identifier
    return true;
}

void SimAtaDevice::capture_Internal_Status()
{
    if (internal_Status_Log_Pages(0x24) != 0 &&
        (config_.internalStatusPages != 0 || config_.internalStatusLastPages != std::array<uint16_t, 3>{}))
        internalStatusGeneration_ = static_cast<uint8_t>(internalStatusGeneration_ + 1);
}

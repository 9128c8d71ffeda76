// Host-requested power measurements of the maker's ATA drives: WRITE LOG (DMA) EXT of page 0 of
// log B4h with the request (B4h, 01h, two zero bytes, the seconds little-endian, the rails).
// Anything else written there is refused with ABRT.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

namespace
{
constexpr uint8_t REQUEST_VERSION = 0x01;
} // namespace

bool SimAtaDevice::power_Telemetry_Request(SimAtaCommand& command, uint16_t page, const uint8_t* data)
{
    if (page != 0 || data[0] != SIM_POWER_TELEMETRY_LOG || data[1] != REQUEST_VERSION || data[2] != 0 || data[3] != 0)
    {
        abort(command);
        return false;
    }
    config_.powerTelemetry->request(static_cast<uint16_t>(sim_Ata_Get_Le(data + 4, 2)), data[6]);
    return true;
}

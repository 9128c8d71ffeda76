// Get Features, Host Identifier (81h): the 64-bit identifier this host registered with (NVMe
// base 2.0, 5.27.1.25). Controllers with reservations or a 128-bit host identifier (CTRATT bit 0)
// have the feature; completion dword 0 bit 0 (EXHID) tells the 128-bit form, which this host does
// not use.
#include "sim_nvme_bytes.h"
#include "sim_nvme_controller.h"

#include <algorithm>

bool SimNvmeController::host_Identifier(SimNvmeCommand& command)
{
    const bool reservations = (config_.oncs & 0x0020) != 0;
    const bool extendedCapable = (config_.ctratt & 0x1) != 0;
    if (!reservations && !extendedCapable)
        return false; // the common path refuses it as an unknown feature
    std::vector<uint8_t> data(8, 0);
    sim_Put_Le(data, 0, config_.hostId, 8);
    data.resize(std::min<size_t>(data.size(), command.dataLength));
    command.dataIn = data;
    command.dw0 = 0;
    return true;
}

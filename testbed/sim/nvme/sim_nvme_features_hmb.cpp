// Get and Set Features, Host Memory Buffer (0Dh; NVMe base 2.0, 5.27.1.13): controllers that
// report HMPRE have it. Set Features takes EHM in CDW11 bit 0, HSIZE in CDW12, the descriptor list
// address in CDW13 (bits 31:4) and CDW14, the entry count in CDW15; Get Features answers EHM in
// dword 0 and the Host Memory Buffer Attributes data structure (4096 bytes).
#include "sim_nvme_bytes.h"
#include "sim_nvme_controller.h"

#include <algorithm>

namespace
{
constexpr uint32_t ATTRIBUTES_BYTES = 4096;
constexpr uint32_t EHM = 0x1;
constexpr uint32_t CAPABILITY_CHANGEABLE = 0x4;
} // namespace

bool SimNvmeController::host_Memory_Buffer(SimNvmeCommand& command, bool set)
{
    if (config_.hmpre == 0)
        return false; // the common path refuses it as an unknown feature
    SimNvmeHostMemoryBuffer& buffer = config_.hostMemoryBuffer;
    if (set)
    {
        buffer.enabled = (command.cdw[11] & EHM) != 0;
        if (buffer.enabled)
        {
            buffer.sizePages = command.cdw[12];
            buffer.descriptorListAddress =
                (static_cast<uint64_t>(command.cdw[14]) << 32) | (command.cdw[13] & 0xFFFFFFF0u);
            buffer.descriptorEntries = command.cdw[15];
        }
        return true;
    }
    const uint32_t select = (command.cdw[10] >> 8) & 0x7;
    if (select == 3)
    {
        command.dw0 = CAPABILITY_CHANGEABLE;
        return true;
    }
    const bool current = select == 0;
    std::vector<uint8_t> data(ATTRIBUTES_BYTES, 0);
    if (current && buffer.enabled)
    {
        sim_Put_Le(data, 0, buffer.sizePages, 4);
        sim_Put_Le(data, 4, buffer.descriptorListAddress, 8);
        sim_Put_Le(data, 12, buffer.descriptorEntries, 4);
    }
    data.resize(std::min<size_t>(data.size(), command.dataLength));
    command.dataIn = data;
    command.dw0 = current && buffer.enabled ? EHM : 0;
    return true;
}

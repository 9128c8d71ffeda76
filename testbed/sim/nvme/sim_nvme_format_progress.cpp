// The format progress indicator of the simulated namespaces (Identify Namespace byte 32, NVMe
// 2.0): bit 7 says the namespace reports it, bits 6:0 the percentage still to format. A
// controller configured with formatProgressSeconds keeps formatting that long after Format NVM
// completed, counting the percentage down on the installed clock.
#include "sim_nvme_controller.h"
#include "sim_nvme_internal.h"

uint8_t SimNvmeController::format_Progress_Indicator() const
{
    if (config_.formatProgressSeconds == 0)
        return 0;
    const uint64_t durationNs = static_cast<uint64_t>(config_.formatProgressSeconds) * 1000000000ULL;
    const uint64_t elapsed = formatStarted_ ? sim_Nvme_Now_Ns() - formatStartNs_ : durationNs;
    if (elapsed >= durationNs)
        return 0x80;
    const uint64_t remaining = (durationNs - elapsed) * 100 / durationNs;
    return static_cast<uint8_t>(0x80 | (remaining ? remaining : 1));
}

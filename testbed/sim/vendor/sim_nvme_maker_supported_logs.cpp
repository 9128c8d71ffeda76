// The maker's supported-logs log (C5h, 4096 bytes) of its NVMe SSDs: the entry count (32 bits),
// then entries of log identifier, signature and version (32 bits each, little-endian) from byte
// 4, 341 at most.
#include "sim_nvme_bytes.h"
#include "sim_nvme_controller.h"

namespace
{
constexpr size_t SUPPORTED_LOGS_BYTES = 4096;
constexpr size_t FIRST_ENTRY = 4;
constexpr size_t ENTRY_BYTES = 12;
constexpr size_t MOST_ENTRIES = 341;
} // namespace

std::vector<uint8_t> sim_Nvme_Maker_Supported_Logs(const SimNvmeMakerLogs& maker)
{
    std::vector<uint8_t> log(SUPPORTED_LOGS_BYTES, 0);
    const uint64_t count =
        maker.supportedLogsCount >= 0 ? static_cast<uint64_t>(maker.supportedLogsCount) : maker.supportedLogs.size();
    sim_Put_Le(log, 0, count, 4);
    for (size_t i = 0; i < maker.supportedLogs.size() && i < MOST_ENTRIES; ++i)
        for (size_t field = 0; field < 3; ++field)
            sim_Put_Le(log, FIRST_ENTRY + ENTRY_BYTES * i + 4 * field, maker.supportedLogs[i][field], 4);
    return log;
}

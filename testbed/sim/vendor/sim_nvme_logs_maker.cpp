// The maker's vendor-specific log pages of its NVMe SSDs: C4h extended SMART (version in bytes
// 0-1, 42 attributes of 12 bytes from byte 2, id in byte 0, the value in bytes 5-8 for versions
// 0 and 1, bytes 4-11 from version 2), CFh super-capacitor and DRAM (current and maximum
// temperature in kelvin, bytes 0-1 and 2-3) and CBh PCIe statistics (76 bytes, 32-bit counters
// from byte 4). Logs given whole in the configuration answer too.
#include "sim_nvme_bytes.h"
#include "sim_nvme_controller.h"

namespace
{
constexpr size_t EXT_SMART_BYTES = 512;
constexpr size_t EXT_SMART_FIRST = 2;
constexpr size_t EXT_SMART_ENTRY = 12;
constexpr size_t EXT_SMART_ENTRIES = 42;
constexpr size_t SUPERCAP_BYTES = 512;
constexpr size_t PCIE_BYTES = 76;
constexpr size_t PCIE_FIRST_COUNTER = 4;
} // namespace

bool SimNvmeController::maker_Log(uint8_t lid, std::vector<uint8_t>& log) const
{
    const auto whole = config_.wholeLogs.find(lid);
    if (whole != config_.wholeLogs.end())
    {
        log = whole->second;
        return true;
    }
    const SimNvmeMakerLogs& maker = config_.makerLogs;
    if (!maker.present)
        return false;
    switch (lid)
    {
    case 0xC4:
    {
        log.assign(EXT_SMART_BYTES, 0);
        sim_Put_Le(log, 0, maker.extSmartVersion, 2);
        for (size_t i = 0; i < maker.extSmartAttributes.size() && i < EXT_SMART_ENTRIES; ++i)
        {
            const size_t at = EXT_SMART_FIRST + EXT_SMART_ENTRY * i;
            log[at] = maker.extSmartAttributes[i].first;
            if (maker.extSmartVersion < 2)
                sim_Put_Le(log, at + 5, maker.extSmartAttributes[i].second, 4);
            else
                sim_Put_Le(log, at + 4, maker.extSmartAttributes[i].second, 8);
        }
        return true;
    }
    case 0xCF:
        log.assign(SUPERCAP_BYTES, 0);
        sim_Put_Le(log, 0, maker.superCapCurrentKelvin, 2);
        sim_Put_Le(log, 2, maker.superCapMaxKelvin, 2);
        return true;
    case 0xC5:
        log = sim_Nvme_Maker_Supported_Logs(maker);
        return true;
    case 0xCB:
        log.assign(PCIE_BYTES, 0);
        for (size_t i = 0; i < maker.pcieCounters.size(); ++i)
            sim_Put_Le(log, PCIE_FIRST_COUNTER + 4 * i, maker.pcieCounters[i], 4);
        return true;
    default:
        return false;
    }
}

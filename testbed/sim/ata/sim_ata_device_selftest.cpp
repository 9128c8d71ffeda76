// The self-test logs of the simulated ATA device (ACS-4 9.22 and A.16): the SMART self-test log
// (06h, one page of 21 descriptors) and the extended SMART self-test log (07h, 19 descriptors a
// page over as many pages as the drive has), each a ring whose index names the newest descriptor.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>

namespace
{
constexpr size_t SMART_LOG_FIRST = 2;
constexpr size_t SMART_LOG_DESCRIPTOR = 24;
constexpr size_t SMART_LOG_DESCRIPTORS = 21;
constexpr size_t SMART_LOG_INDEX = 508;
constexpr size_t EXT_LOG_FIRST = 4;
constexpr size_t EXT_LOG_DESCRIPTOR = 26;
constexpr size_t EXT_LOG_PER_PAGE = 19;
constexpr size_t EXT_LOG_INDEX = 2;
} // namespace

void SimAtaDevice::add_Self_Test_Log_Entry(uint8_t test, uint8_t status, uint64_t failingLba, uint16_t hours)
{
    selfTests_.push_back(SelfTestResult{test, status, hours, failingLba});
}

void SimAtaDevice::set_Self_Test_Log_Index(uint8_t log, int index)
{
    if (index < 0)
        selfTestLogIndex_.erase(log);
    else
        selfTestLogIndex_[log] = index;
}

std::vector<uint8_t> SimAtaDevice::self_Test_Log_Page(uint8_t log, uint16_t page) const
{
    const bool extended = log == 0x07;
    const size_t ring =
        extended ? EXT_LOG_PER_PAGE * std::max<uint16_t>(1, config_.extendedSelfTestLogPages) : SMART_LOG_DESCRIPTORS;
    std::vector<uint8_t> out(512, 0);
    sim_Ata_Put_Le(out, 0, 0x0001, extended ? 1 : 2); // revision
    const size_t count = selfTests_.size();
    const size_t shown = std::min(count, ring);
    for (size_t i = 0; i < shown; ++i)
    {
        const size_t n = count - shown + i; // results fill the ring in the order they were made
        const size_t slot = n % ring;
        if (extended && slot / EXT_LOG_PER_PAGE != page)
            continue;
        const SelfTestResult& result = selfTests_[n];
        const size_t at = extended ? EXT_LOG_FIRST + EXT_LOG_DESCRIPTOR * (slot % EXT_LOG_PER_PAGE)
                                   : SMART_LOG_FIRST + SMART_LOG_DESCRIPTOR * slot;
        out[at] = result.test;
        out[at + 1] = result.status;
        sim_Ata_Put_Le(out, at + 2, result.hours, 2);
        if (extended)
            sim_Ata_Put_Le(out, at + 5, result.failingLba & 0xFFFFFFFFFFFFULL, 6);
        else
            sim_Ata_Put_Le(out, at + 5, result.failingLba & 0x0FFFFFFFULL, 4);
    }
    size_t index = count ? (count - 1) % ring + 1 : 0;
    auto forced = selfTestLogIndex_.find(log);
    if (forced != selfTestLogIndex_.end())
        index = static_cast<size_t>(forced->second);
    if (!extended)
        out[SMART_LOG_INDEX] = static_cast<uint8_t>(index);
    else if (page == 0)
        sim_Ata_Put_Le(out, EXT_LOG_INDEX, index, 2);
    sim_Ata_Checksum(out);
    return out;
}

// The Orvik drives' vendor SCT commands: panic-log count and dump, diagnostic pages, busy time on
// the installed clock.
#include "sim_vornake_sct.h"

#include "sim_ata_device_util.h"

#include <algorithm>

namespace
{
constexpr uint16_t ACTION_PANIC_LOG = 0xC220;
constexpr uint16_t ACTION_DIAGNOSTIC_INFORMATION = 0xC000;
constexpr uint16_t ACTION_DIAGNOSTIC_IDENTIFY = 0xC202;
constexpr uint16_t FUNCTION_PANIC_COUNT = 0x0000;
constexpr uint16_t FUNCTION_PANIC_DUMP = 0x0001;

// ACS-4 SCT extended status codes.
constexpr uint16_t SCT_INVALID_FUNCTION = 0x0001;
constexpr uint16_t SCT_INVALID_PARAMETER = 0x0005; // of the key page
constexpr uint16_t SCT_RUNNING_IN_BACKGROUND = 0xFFFF;
constexpr uint8_t DEVICE_STATE_SCT_BACKGROUND = 5;

constexpr size_t BLOCK = 512;
constexpr size_t DUMP_DATA_OFFSET = 8;
constexpr size_t DUMP_DATA_BYTES = BLOCK - DUMP_DATA_OFFSET;
constexpr size_t PHYSICAL_SECTORS_OFFSET = 464;
constexpr uint64_t NS_PER_MS = 1000000ULL;

// Another host's command the status may name instead: SCT data table, read table.
constexpr uint16_t OTHER_ACTION = 0x0005;
constexpr uint16_t OTHER_FUNCTION = 0x0001;

// Shorter data is padded with zeros and longer data cut, so a page is exactly one block.
std::vector<uint8_t> page_Of(const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> page(data);
    page.resize(BLOCK, 0);
    return page;
}
} // namespace

bool SimVornakeSct::busy() const
{
    return sim_Ata_Now_Ns() < busyUntilNs_;
}

bool SimVornakeSct::command(uint16_t action, uint16_t function, const uint8_t* key, uint16_t& extendedStatus)
{
    // The previous command's blocks and dump progress go before the new one is checked, so even a
    // refused command leaves nothing to read.
    pending_.clear();
    dumping_ = false;
    dumpBlocksRead_ = 0;
    if (action == ACTION_PANIC_LOG && function == FUNCTION_PANIC_COUNT)
    {
        std::vector<uint8_t> block(BLOCK, 0);
        block[4] = config_.panicCountValid ? 1 : 0;
        block[8] = static_cast<uint8_t>(config_.panicLogs.size());
        pending_.push_back(block);
    }
    else if (action == ACTION_PANIC_LOG && function == FUNCTION_PANIC_DUMP)
    {
        // Key byte 4 counts from 0: with two stored logs, 0 and 1 are accepted and 2 is refused.
        const size_t index = key[4];
        if (index >= config_.panicLogs.size())
        {
            extendedStatus = SCT_INVALID_PARAMETER;
            return false;
        }
        const std::vector<uint8_t>& log = config_.panicLogs[index];
        // Rounded up to whole blocks: 1200 bytes take 3 blocks and 504 bytes exactly 1. An empty
        // log still gives one zeroed block, so that the host finds a last-block mark.
        const size_t blocks = std::max<size_t>(1, (log.size() + DUMP_DATA_BYTES - 1) / DUMP_DATA_BYTES);
        for (size_t i = 0; i < blocks; ++i)
        {
            std::vector<uint8_t> block(BLOCK, 0);
            sim_Ata_Put_Le(block, 0, i, 2); // the block's number
            block[4] = i + 1 == blocks ? 1 : 0;
            const size_t from = i * DUMP_DATA_BYTES;
            // The inner min keeps the unsigned subtraction from wrapping. The blocks of a
            // 1200-byte log carry 504, 504 and 192 bytes; the rest of the last one stays zero.
            const size_t bytes = std::min(DUMP_DATA_BYTES, log.size() - std::min(log.size(), from));
            std::copy_n(log.begin() + static_cast<std::ptrdiff_t>(from), bytes, block.begin() + DUMP_DATA_OFFSET);
            pending_.push_back(block);
        }
        dumping_ = true;
    }
    else if (action == ACTION_DIAGNOSTIC_INFORMATION && function == 0)
    {
        pending_.push_back(page_Of(config_.diagnosticInformation));
    }
    else if (action == ACTION_DIAGNOSTIC_IDENTIFY && function == 0)
    {
        std::vector<uint8_t> page = page_Of(config_.diagnosticIdentify);
        // Written after the padding, so the configured capacity replaces whatever the page data
        // held in these bytes.
        sim_Ata_Put_Le(page, PHYSICAL_SECTORS_OFFSET, config_.physicalSectors, 8);
        pending_.push_back(page);
    }
    else
    {
        extendedStatus = SCT_INVALID_FUNCTION;
        return false;
    }
    // Only accepted commands get here; a refusal leaves the earlier busy time as it was. With
    // busyMs 0 the end equals the present time and busy() is already false.
    busyUntilNs_ = sim_Ata_Now_Ns() + static_cast<uint64_t>(config_.busyMs) * NS_PER_MS;
    return true;
}

bool SimVornakeSct::data_In(std::vector<uint8_t>& out, uint32_t pages, uint16_t& extendedStatus)
{
    // A read must be covered in full by the waiting blocks. One that asks for too many fails
    // without using any up, so a smaller read can still follow.
    if (pending_.size() < pages)
        return false;
    // The read fails when it would include the chosen block. With failDumpBlock 1, a first read of
    // one block passes (0 + 1 > 1 is false) and the second fails, while a first read of two blocks
    // fails at once. The rest of the dump is dropped with it.
    if (dumping_ && config_.failDumpBlock >= 0 &&
        dumpBlocksRead_ + pages > static_cast<unsigned>(config_.failDumpBlock))
    {
        pending_.clear();
        return false;
    }
    out.clear();
    for (uint32_t i = 0; i < pages; ++i)
        out.insert(out.end(), pending_[i].begin(), pending_[i].end());
    pending_.erase(pending_.begin(), pending_.begin() + pages);
    if (dumping_)
    {
        dumpBlocksRead_ += pages;
        // Set only by the read that takes the last block; otherwise the caller's extended status
        // stays untouched.
        if (pending_.empty() && config_.dumpEndStatus != 0)
            extendedStatus = config_.dumpEndStatus;
    }
    return true;
}

// Overwrites single fields of a status block the caller has filled, which must reach at least byte
// 19 for the function code. Bytes without a reason to change keep the caller's values.
void SimVornakeSct::put_Status(std::vector<uint8_t>& status) const
{
    if (busy())
    {
        status[10] = DEVICE_STATE_SCT_BACKGROUND;
        if (config_.runningStatus)
            sim_Ata_Put_Le(status, 14, SCT_RUNNING_IN_BACKGROUND, 2);
    }
    // Independent of busy(), so the other command's codes also show after the run is over.
    if (config_.statusNamesOtherCommand)
    {
        sim_Ata_Put_Le(status, 16, OTHER_ACTION, 2);
        sim_Ata_Put_Le(status, 18, OTHER_FUNCTION, 2);
    }
}

SimVornakeSctConfig sim_Vornake_Orvik_Sct_Config()
{
    SimVornakeSctConfig config;
    // The lengths cover both cases of the block split: one log with a partly filled last block and
    // one that fills its block exactly.
    std::vector<uint8_t> first(1200), second(DUMP_DATA_BYTES);
    for (size_t i = 0; i < first.size(); ++i)
        first[i] = static_cast<uint8_t>(i * 7 + 1);
    for (size_t i = 0; i < second.size(); ++i)
        second[i] = static_cast<uint8_t>(0xA0 ^ i);
    config.panicLogs = {first, second};
    config.diagnosticInformation.assign(BLOCK, 0);
    for (size_t i = 0; i < BLOCK; ++i)
        config.diagnosticInformation[i] = static_cast<uint8_t>(0xFF - i);
    config.diagnosticIdentify.assign(BLOCK, 0);
    config.physicalSectors = 1ULL << 31;
    return config;
}

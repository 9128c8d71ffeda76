// Get Log Page of the telemetry logs 07h and 08h, built block by block for the range asked.
#include "sim_nvme_telemetry.h"

#include <algorithm>
#include <cstring>

#include "sim_nvme_bytes.h"
#include "sim_nvme_controller.h"

namespace
{
constexpr uint8_t HOST_LOG = 0x07;
constexpr uint32_t BLOCK_BYTES = 512;
constexpr uint32_t CREATE_HOST_DATA = 0x1;
} // namespace

void SimNvmeController::telemetry_Log(SimNvmeCommand& command, uint8_t lid, uint64_t offset, uint64_t dwords)
{
    SimNvmeTelemetry& telemetry = *config_.telemetry;
    const bool host = lid == HOST_LOG;
    // The log specific field is bits 8 to 11 of CDW10, so a CDW10 of 0x107 gives 1.
    const uint32_t lsp = (command.cdw[10] >> 8) & 0xF;
    if ((host && (lsp & ~CREATE_HOST_DATA)) || (!host && lsp))
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 40);
        return;
    }
    // The capture comes before any block is built, so this same read already shows the new
    // generation number. hostGeneration wraps from 255 to 0, while captures keeps counting.
    if (host && (lsp & CREATE_HOST_DATA))
    {
        ++telemetry.hostGeneration;
        ++telemetry.captures;
    }
    const std::array<uint16_t, 3>& areas = host ? telemetry.hostLastBlocks : telemetry.controllerLastBlocks;
    const uint64_t blocks = static_cast<uint64_t>(*std::max_element(areas.begin(), areas.end())) + 1;
    // An offset equal to the end of the log passes: with a highest last block of 3 there are 4
    // blocks, so 2048 is accepted and returns zeros, while 2560 fails.
    if (offset % BLOCK_BYTES != 0 || offset > blocks * BLOCK_BYTES)
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 48);
        return;
    }
    const uint8_t generation = host ? telemetry.hostGeneration : telemetry.controllerGeneration;
    // The buffer has the full length asked for and starts zeroed, so the part past the last block
    // reads as zeros once the loop breaks.
    std::vector<uint8_t> data(dwords * 4, 0);
    for (uint64_t at = 0; at < data.size(); at += BLOCK_BYTES)
    {
        const uint64_t block = (offset + at) / BLOCK_BYTES;
        if (block >= blocks)
            break;
        std::vector<uint8_t> page(BLOCK_BYTES, 0);
        if (block == 0)
        {
            page[0] = lid;
            sim_Put_Le(page, 5, config_.ieeeOui, 3);
            for (size_t area = 0; area < 3; ++area)
                sim_Put_Le(page, 8 + 2 * area, areas[area], 2);
            page[381] = telemetry.hostGeneration;
            page[382] = telemetry.controllerDataAvailable ? 1 : 0;
            page[383] = telemetry.controllerGeneration;
            std::memcpy(&page[384], "DREVSIM TELEMETRY", 17);
        }
        else
        {
            // The filler differs from block to block, so misplaced data shows: byte 3 of block 2
            // is 5.
            for (size_t i = 3; i < BLOCK_BYTES; ++i)
                page[i] = static_cast<uint8_t>(block + i);
            sim_Put_Le(page, 0, block, 2);
            page[2] = generation;
        }
        // The last copy may be partial: 129 dwords are 516 bytes, so the second pass copies 4.
        std::copy(page.begin(),
                  page.begin() + static_cast<std::ptrdiff_t>(std::min<uint64_t>(BLOCK_BYTES, data.size() - at)),
                  data.begin() + static_cast<std::ptrdiff_t>(at));
    }
    command.dataIn = std::move(data);
}

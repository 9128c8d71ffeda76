#pragma once
// Helpers shared by the simulated NVMe controller's source files.
#include "drev_clock.h"
#include "sim_nvme_bytes.h"

#include <cstdint>
#include <string>
#include <vector>

// The installed clock's monotonic time (a test's VirtualClock, else the system's).
inline uint64_t sim_Nvme_Now_Ns()
{
    struct timespec now = {};
    if (!get_Drev_Clock()->monotonic(&now))
        return 0;
    return static_cast<uint64_t>(now.tv_sec) * 1000000000ULL + static_cast<uint64_t>(now.tv_nsec);
}

// `text` cut or padded with blanks to `width` bytes at `offset` (ASCII fields of Identify).
inline void sim_Nvme_Put_Text(std::vector<uint8_t>& bytes, size_t offset, const std::string& text, size_t width)
{
    if (bytes.size() < offset + width)
        bytes.resize(offset + width, 0);
    for (size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

// Bytes `offset` .. `offset + count` of `data` (zeros past its end): a transfer from a structure.
inline std::vector<uint8_t> sim_Nvme_Slice(const std::vector<uint8_t>& data, uint64_t offset, uint64_t count)
{
    std::vector<uint8_t> out(static_cast<size_t>(count), 0);
    for (uint64_t i = 0; i < count && offset + i < data.size(); ++i)
        out[static_cast<size_t>(i)] = data[static_cast<size_t>(offset + i)];
    return out;
}

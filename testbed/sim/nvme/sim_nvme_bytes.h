/*
 * Writes and reads little-endian fields of up to 8 bytes in a byte vector; a write past the end
 * grows the vector with zeros, and a read takes missing bytes as zeros.
 */
#pragma once
// Little-endian fields, as NVMe data structures and registers lay them out.
#include <cstddef>
#include <cstdint>
#include <vector>

inline void sim_Put_Le(std::vector<uint8_t>& bytes, size_t offset, uint64_t value, size_t width)
{
    if (bytes.size() < offset + width)
        bytes.resize(offset + width, 0);
    // Lowest byte first: 0x1234 in width 2 becomes 34h, 12h.
    for (size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline uint64_t sim_Get_Le(const std::vector<uint8_t>& bytes, size_t offset, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= static_cast<uint64_t>(offset + i < bytes.size() ? bytes[offset + i] : 0) << (8 * i);
    return value;
}

#pragma once
// Big-endian fields and blank-padded text fields, as SCSI data lays them out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline uint64_t sim_Get_Be(const std::vector<uint8_t>& bytes, size_t offset, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = (value << 8) | (offset + i < bytes.size() ? bytes[offset + i] : 0);
    return value;
}

inline void sim_Put_Be(std::vector<uint8_t>& bytes, size_t offset, uint64_t value, size_t width)
{
    if (bytes.size() < offset + width)
        bytes.resize(offset + width, 0);
    for (size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
}

// `text` cut or padded with blanks to `width` bytes at `offset`.
inline void sim_Put_Text(std::vector<uint8_t>& bytes, size_t offset, const std::string& text, size_t width)
{
    if (bytes.size() < offset + width)
        bytes.resize(offset + width, 0);
    for (size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
}

inline void sim_Append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

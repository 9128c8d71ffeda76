#pragma once
// Bytes as text ("01 A2 ..."), so that a failed comparison of two buffers shows where they differ.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::string hex(const uint8_t* bytes, size_t count)
{
    std::string out;
    char b[4];
    for (size_t i = 0; i < count; ++i)
    {
        std::snprintf(b, sizeof(b), "%02X ", bytes[i]);
        out += b;
    }
    return out;
}

inline std::string hex(const std::vector<uint8_t>& bytes)
{
    return hex(bytes.data(), bytes.size());
}

#pragma once
// Small byte helpers of the TCG layer's sources.
#include <cstddef>
#include <cstdint>

// Whether `count` bytes from `at` lie inside `length` bytes of data.
inline bool tcg_Fits(uint64_t at, uint64_t count, uint64_t length)
{
    return at <= length && count <= length - at;
}

// `width` bytes (at most 8), most significant first.
inline uint64_t tcg_Get_Be(const uint8_t* field, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
    {
        value = value << 8 | field[i];
    }
    return value;
}

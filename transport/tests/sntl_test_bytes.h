/*
 * Turns short strings into byte vectors, joins them and cuts ranges out of them, so that a test
 * can compare an expected buffer with a captured one in a single expression.
 */
#pragma once
// Expected byte strings of the translator tests written as text: "hex" takes hexadecimal pairs
// (blanks ignored), "text" ASCII, and `+` joins them.
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

inline std::vector<uint8_t> hex(const std::string& digits)
{
    std::vector<uint8_t> bytes;
    // -1 means that no digit is pending. "0A" first stores 0 here, then pushes 0 << 4 | 10 = 0Ah,
    // so digits must come in pairs.
    int high = -1;
    for (char c : digits)
    {
        if (std::isspace(static_cast<unsigned char>(c)))
        {
            continue;
        }
        const int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        if (high < 0)
        {
            high = value;
        }
        else
        {
            bytes.push_back(static_cast<uint8_t>(high << 4 | value));
            high = -1;
        }
    }
    return bytes;
}

inline std::vector<uint8_t> text(const std::string& characters)
{
    return std::vector<uint8_t>(characters.begin(), characters.end());
}

// `characters` padded with blanks to `width`.
inline std::vector<uint8_t> padded(const std::string& characters, size_t width)
{
    std::string field = characters;
    // Text longer than `width` is cut to it.
    field.resize(width, ' ');
    return text(field);
}

inline std::vector<uint8_t> operator+(std::vector<uint8_t> left, const std::vector<uint8_t>& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// `offset + count` must not exceed the size, because the iterators are not range-checked.
inline std::vector<uint8_t> slice(const std::vector<uint8_t>& bytes, size_t offset, size_t count)
{
    return std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

#pragma once
// Randomised drive answers for the parser tests. A fixed-seed generator (every run repeats), the
// damage a broken or hostile drive can do to a real-shaped answer (cut short, padded with junk,
// flipped bits, length fields at 0, at their maximum or past the end, all zero, all FFh), and heap
// buffers of exactly the bytes a case holds, so that AddressSanitizer sees any read beyond them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "hex_text.h"

// A length field inside an answer: where it is, how wide (1, 2 or 4 bytes), and what it counts
// from (the answer's length minus `bias` is the value that describes the answer exactly).
struct FuzzLengthField
{
    size_t offset;
    size_t width;
    size_t bias;
};

class FuzzBytes
{
  public:
    explicit FuzzBytes(uint32_t seed) : engine_(seed) {}

    uint32_t below(uint32_t bound) { return bound == 0 ? 0 : static_cast<uint32_t>(engine_() % bound); }
    bool chance(uint32_t percent) { return below(100) < percent; }
    uint8_t byte() { return static_cast<uint8_t>(engine_()); }
    std::vector<uint8_t> random(size_t count)
    {
        std::vector<uint8_t> bytes(count);
        for (uint8_t& b : bytes)
            b = byte();
        return bytes;
    }
    template <typename T>
    const T& pick(const std::vector<T>& items)
    {
        return items[below(static_cast<uint32_t>(items.size()))];
    }

    // One to three damages of the answer, chosen at random.
    std::vector<uint8_t> mutate(std::vector<uint8_t> bytes, const std::vector<FuzzLengthField>& lengths = {})
    {
        const uint32_t rounds = 1 + below(3);
        for (uint32_t round = 0; round < rounds; ++round)
            damage(bytes, lengths);
        return bytes;
    }

    // A length field set to 0, its maximum, just past the answer's end or a random value.
    void set_Length(std::vector<uint8_t>& bytes, const FuzzLengthField& field)
    {
        if (field.offset + field.width > bytes.size())
            return;
        const uint64_t max = field.width >= 4 ? 0xFFFFFFFFULL : (1ULL << (8 * field.width)) - 1;
        const uint64_t exact = bytes.size() > field.bias ? bytes.size() - field.bias : 0;
        uint64_t value = 0;
        switch (below(5))
        {
        case 0:
            value = 0;
            break;
        case 1:
            value = max;
            break;
        case 2:
            value = exact + 1 + below(16);
            break;
        case 3:
            value = exact > 0 ? exact - 1 : 0;
            break;
        default:
            value = engine_();
            break;
        }
        value = std::min(value, max);
        for (size_t i = 0; i < field.width; ++i)
            bytes[field.offset + i] = static_cast<uint8_t>(value >> (8 * (field.width - 1 - i)));
    }

  private:
    void damage(std::vector<uint8_t>& bytes, const std::vector<FuzzLengthField>& lengths)
    {
        switch (below(lengths.empty() ? 8 : 10))
        {
        case 0: // cut short
            bytes.resize(below(static_cast<uint32_t>(bytes.size()) + 1));
            break;
        case 1: // junk after the end
        {
            const std::vector<uint8_t> tail = random(1 + below(64));
            bytes.insert(bytes.end(), tail.begin(), tail.end());
            break;
        }
        case 2: // single bits
            for (uint32_t n = 1 + below(8); n > 0 && !bytes.empty(); --n)
                bytes[below(static_cast<uint32_t>(bytes.size()))] ^= static_cast<uint8_t>(1u << below(8));
            break;
        case 3: // single bytes
            for (uint32_t n = 1 + below(8); n > 0 && !bytes.empty(); --n)
                bytes[below(static_cast<uint32_t>(bytes.size()))] = byte();
            break;
        case 4: // a run of bytes at 00h, FFh or random
            if (!bytes.empty())
            {
                const size_t start = below(static_cast<uint32_t>(bytes.size()));
                const size_t end = std::min(bytes.size(), start + 1 + below(32));
                const uint32_t kind = below(3);
                for (size_t i = start; i < end; ++i)
                    bytes[i] = kind == 0 ? 0x00 : kind == 1 ? 0xFF : byte();
            }
            break;
        case 5:
            std::fill(bytes.begin(), bytes.end(), 0x00);
            break;
        case 6:
            std::fill(bytes.begin(), bytes.end(), 0xFF);
            break;
        case 7: // all random, same length
            bytes = random(bytes.size());
            break;
        default:
            set_Length(bytes, pick(lengths));
            break;
        }
    }

    std::mt19937 engine_;
};

// Case counts are sized for the normal test run; DREVANE_FUZZ_SCALE=N runs N times as many (the
// first cases stay the same, so a failure found either way repeats).
inline size_t fuzz_Scaled(size_t cases)
{
    const char* scale = std::getenv("DREVANE_FUZZ_SCALE");
    const long factor = scale != nullptr ? std::strtol(scale, nullptr, 10) : 1;
    return factor > 1 ? cases * static_cast<size_t>(factor) : cases;
}

// The cases of one parser: each seed as it is, all zero and all FFh in its length, each length
// field at 0 and at its maximum, then `randomCases` (scaled) mutations of seeds picked at random.
inline std::vector<std::vector<uint8_t>> fuzz_Cases(const std::vector<std::vector<uint8_t>>& seeds,
                                                    const std::vector<FuzzLengthField>& lengths, size_t randomCases,
                                                    uint32_t seed)
{
    std::vector<std::vector<uint8_t>> cases;
    for (const std::vector<uint8_t>& s : seeds)
    {
        cases.push_back(s);
        cases.emplace_back(s.size(), 0x00);
        cases.emplace_back(s.size(), 0xFF);
        for (const FuzzLengthField& field : lengths)
        {
            if (field.offset + field.width > s.size())
                continue;
            std::vector<uint8_t> zero = s;
            std::vector<uint8_t> max = s;
            for (size_t i = 0; i < field.width; ++i)
            {
                zero[field.offset + i] = 0x00;
                max[field.offset + i] = 0xFF;
            }
            cases.push_back(zero);
            cases.push_back(max);
        }
    }
    cases.emplace_back();
    FuzzBytes rng(seed);
    const size_t count = fuzz_Scaled(randomCases);
    for (size_t i = 0; i < count && !seeds.empty(); ++i)
        cases.push_back(rng.mutate(rng.pick(seeds), lengths));
    return cases;
}

// Exactly the bytes of one case on the heap: a read past the end is an ASan error. With
// `atLeast`, shorter cases are zero-padded to that length (for parsers whose contract names a
// fixed size and that take no length).
class ExactBuffer
{
  public:
    explicit ExactBuffer(const std::vector<uint8_t>& bytes, size_t atLeast = 0)
        : size_(std::max(bytes.size(), atLeast)), bytes_(new uint8_t[size_]) // 0 bytes: any read is outside
    {
        std::memset(bytes_.get(), 0, size_);
        if (!bytes.empty())
            std::memcpy(bytes_.get(), bytes.data(), bytes.size());
    }
    // The case cut or padded to exactly `size` bytes.
    static ExactBuffer sized(const std::vector<uint8_t>& bytes, size_t size)
    {
        std::vector<uint8_t> fitted(bytes);
        fitted.resize(size, 0);
        return ExactBuffer(fitted);
    }
    uint8_t* data() { return bytes_.get(); }
    const uint8_t* data() const { return bytes_.get(); }
    uint32_t size() const { return static_cast<uint32_t>(size_); }

  private:
    size_t size_;
    std::unique_ptr<uint8_t[]> bytes_;
};

// A C string that ends inside its buffer and holds at most `capacity` - 1 characters.
inline bool fuzz_Terminated(const char* text, size_t capacity)
{
    return std::memchr(text, '\0', capacity) != nullptr;
}

// A text as the ATA and SCSI text rules leave it: ends inside its field, at most `maxLength`
// printable ASCII characters, no blank at either end.
inline void expect_Printable_Text(const char* text, size_t capacity, size_t maxLength)
{
    ASSERT_TRUE(fuzz_Terminated(text, capacity));
    const size_t length = strlen(text);
    EXPECT_LE(length, maxLength) << text;
    for (size_t i = 0; i < length; ++i)
        EXPECT_TRUE(text[i] >= 0x20 && text[i] <= 0x7E) << "byte " << i << " of \"" << text << "\"";
    if (length > 0)
    {
        EXPECT_NE(' ', text[0]) << text;
        EXPECT_NE(' ', text[length - 1]) << text;
    }
}

// A parameterised test's name from a descriptive one: letters and digits kept, the rest '_'.
inline std::string fuzz_Test_Name(std::string name)
{
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// For SCOPED_TRACE: the case number and its bytes.
inline std::string fuzz_Case_Text(size_t index, const std::vector<uint8_t>& bytes)
{
    return "case " + std::to_string(index) + " (" + std::to_string(bytes.size()) + " bytes): " + hex(bytes);
}

// Byte-order swaps, byte-range packing and the generic bit-range extraction.
#include "bit_manip.h"

#include <cerrno>

namespace
{
// Reorders bytes, words and nibbles in place, extracts bit ranges from integers of a run-time
// size, and packs byte ranges into integers. The pointer-taking swaps wrap the value helpers here
// and ignore null. Bit extraction validates its input first, then reads, shifts, masks and writes
// back through the two generic value helpers, reporting errors through errno. The 16-bit and
// 32-bit packers delegate to the 64-bit one and narrow its result.
uint16_t byteswap_uint16(uint16_t value)
{
    return static_cast<uint16_t>((value << 8) | (value >> 8));
}

uint32_t byteswap_uint32(uint32_t value)
{
    return ((value & UINT32_C(0x000000FF)) << 24) | ((value & UINT32_C(0x0000FF00)) << 8) |
           ((value & UINT32_C(0x00FF0000)) >> 8) | ((value & UINT32_C(0xFF000000)) >> 24);
}

// Swaps each half and exchanges the halves: 0x0102030405060708 has low half 0x05060708, which
// becomes 0x08070605 and moves to the top, giving 0x0807060504030201.
uint64_t byteswap_uint64(uint64_t value)
{
    return (static_cast<uint64_t>(byteswap_uint32(static_cast<uint32_t>(value))) << 32) |
           static_cast<uint64_t>(byteswap_uint32(static_cast<uint32_t>(value >> 32)));
}

// Any size other than 1, 2 or 4 reads u64, so the caller must have validated the size.
uint64_t read_Generic_Value(const genericInt& input)
{
    switch (input.size)
    {
    case 1:
        return input.value.u8;
    case 2:
        return input.value.u16;
    case 4:
        return input.value.u32;
    default:
        return input.value.u64;
    }
}

// result.size must be set before the call, because it selects the member written.
void write_Generic_Value(genericInt& result, uint64_t value)
{
    // Clears the full width first, so a narrower write leaves no old bits beside it.
    result.value.u64 = 0;
    switch (result.size)
    {
    case 1:
        result.value.u8 = static_cast<uint8_t>(value);
        break;
    case 2:
        result.value.u16 = static_cast<uint16_t>(value);
        break;
    case 4:
        result.value.u32 = static_cast<uint32_t>(value);
        break;
    default:
        result.value.u64 = value;
        break;
    }
}
} // namespace

bool is_generic_int_valid(genericInt input)
{
    return input.size == 1 || input.size == 2 || input.size == 4 || input.size == 8;
}

// Returns bits msb down to lsb, both inclusive, shifted to bit 0. For a 4-byte 0x12345678 with msb
// 15, lsb 8 and resultSize 1, width is 8, the shift gives 0x123456 and the mask leaves 0x56.
genericInt generic_Get_Bit_Range(size_t resultSize, uint8_t msb, uint8_t lsb, genericInt input)
{
    genericInt result = {};
    // Cleared up front so that a nonzero errno after the call means refusal.
    errno = 0;
    if (msb > 63 || lsb > 63)
    {
        errno = ERANGE;
        return result;
    }
    if (!is_generic_int_valid(input))
    {
        errno = EINVAL;
        return result;
    }
    // The size is known to be 1, 2, 4 or 8 here, so this is at most 64.
    const size_t inputBits = input.size * 8;
    if (msb >= inputBits || lsb >= inputBits || msb < lsb)
    {
        errno = ERANGE;
        return result;
    }
    const unsigned width = static_cast<unsigned>(msb - lsb + 1);
    // A narrower requested size is honoured only below the input's own width.
    size_t outSize = input.size;
    if ((resultSize == 1 || resultSize == 2 || resultSize == 4) && resultSize < input.size)
    {
        outSize = resultSize;
    }
    // The field must fit the output: 12 bits with resultSize 1 are refused, not truncated.
    if (width > outSize * 8)
    {
        errno = ERANGE;
        return result;
    }
    uint64_t value = read_Generic_Value(input) >> lsb;
    // Shifting a 64-bit value by 64 is undefined, and a full-width field needs no mask.
    if (width < 64)
    {
        value &= (UINT64_C(1) << width) - 1;
    }
    // Signedness is only copied. The field is not sign-extended, so its upper bits stay zero.
    result.isSigned = input.isSigned;
    result.size = outSize;
    write_Generic_Value(result, value);
    return result;
}

// Exchanges the two halves of the byte: 0xA5 becomes 0x5A.
void nibble_Swap(uint8_t* byteToSwap)
{
    if (byteToSwap != nullptr)
    {
        *byteToSwap = static_cast<uint8_t>((*byteToSwap << 4) | (*byteToSwap >> 4));
    }
}

void byte_Swap_16(uint16_t* wordToSwap)
{
    if (wordToSwap != nullptr)
    {
        *wordToSwap = byteswap_uint16(*wordToSwap);
    }
}

// Goes through the unsigned type so the right shift in the helper brings in zeros, not copies of
// the sign bit.
void byte_Swap_Int16(int16_t* signedWord)
{
    if (signedWord != nullptr)
    {
        *signedWord = static_cast<int16_t>(byteswap_uint16(static_cast<uint16_t>(*signedWord)));
    }
}

void byte_Swap_32(uint32_t* dwordToSwap)
{
    if (dwordToSwap != nullptr)
    {
        *dwordToSwap = byteswap_uint32(*dwordToSwap);
    }
}

void byte_Swap_Int32(int32_t* signedDWord)
{
    if (signedDWord != nullptr)
    {
        *signedDWord = static_cast<int32_t>(byteswap_uint32(static_cast<uint32_t>(*signedDWord)));
    }
}

// Exchanges the 16-bit halves but keeps the byte order inside each: 0x11223344 becomes 0x33441122.
void word_Swap_32(uint32_t* dwordToSwap)
{
    if (dwordToSwap != nullptr)
    {
        *dwordToSwap = (*dwordToSwap << 16) | (*dwordToSwap >> 16);
    }
}

void byte_Swap_64(uint64_t* qwordToSwap)
{
    if (qwordToSwap != nullptr)
    {
        *qwordToSwap = byteswap_uint64(*qwordToSwap);
    }
}

// Reverses the four 16-bit words and keeps the bytes inside each: 0x1111222233334444 becomes
// 0x4444333322221111.
void word_Swap_64(uint64_t* qwordToSwap)
{
    if (qwordToSwap != nullptr)
    {
        const uint64_t v = *qwordToSwap;
        *qwordToSwap = ((v & UINT64_C(0x000000000000FFFF)) << 48) | ((v & UINT64_C(0x00000000FFFF0000)) << 16) |
                       ((v & UINT64_C(0x0000FFFF00000000)) >> 16) | ((v & UINT64_C(0xFFFF000000000000)) >> 48);
    }
}

// Only the 32-bit halves trade places: 0x1122334455667788 becomes 0x5566778811223344.
void double_Word_Swap_64(uint64_t* qwordToSwap)
{
    if (qwordToSwap != nullptr)
    {
        *qwordToSwap = (*qwordToSwap << 32) | (*qwordToSwap >> 32);
    }
}

// Swaps only on a little-endian host; on others the value is left as it is.
void big_To_Little_Endian_16(uint16_t* wordToSwap)
{
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    byte_Swap_16(wordToSwap);
#else
    (void)wordToSwap;
#endif
}

void big_To_Little_Endian_32(uint32_t* dwordToSwap)
{
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    byte_Swap_32(dwordToSwap);
#else
    (void)dwordToSwap;
#endif
}

// Subtracts the smaller from the larger, so the unsigned result cannot wrap.
size_t get_Bytes_Abs_Range(size_t a, size_t b)
{
    return a > b ? a - b : b - a;
}

// The byte at first ends up most significant, and first may lie above last to read backwards. With
// *out at 0 and data 11 22 33 hex, 0 to 2 gives 0x112233 and 2 to 0 gives 0x332211.
bool get_Bytes_To_64(const uint8_t* data, size_t dataSize, size_t first, size_t last, uint64_t* out)
{
    if (data == nullptr || out == nullptr || first >= dataSize || last >= dataSize ||
        get_Bytes_Abs_Range(first, last) > sizeof(uint64_t))
    {
        return false;
    }
    size_t index = first;
    for (;;)
    {
        *out = (*out << 8) | data[index];
        // Tested before stepping, so last is included and a backward walk to 0 never decrements
        // past it.
        if (index == last)
        {
            break;
        }
        if (first < last)
        {
            ++index;
        }
        else
        {
            --index;
        }
    }
    return true;
}

bool get_Bytes_To_32(const uint8_t* data, size_t dataSize, size_t first, size_t last, uint32_t* out)
{
    if (out == nullptr || get_Bytes_Abs_Range(first, last) > sizeof(uint32_t))
    {
        return false;
    }
    // Packing into a local leaves the caller's *out unchanged when the range is refused.
    uint64_t packed = 0;
    if (!get_Bytes_To_64(data, dataSize, first, last, &packed))
    {
        return false;
    }
    *out = static_cast<uint32_t>(packed);
    return true;
}

bool get_Bytes_To_16(const uint8_t* data, size_t dataSize, size_t first, size_t last, uint16_t* out)
{
    if (out == nullptr || get_Bytes_Abs_Range(first, last) > sizeof(uint16_t))
    {
        return false;
    }
    uint64_t packed = 0;
    if (!get_Bytes_To_64(data, dataSize, first, last, &packed))
    {
        return false;
    }
    *out = static_cast<uint16_t>(packed);
    return true;
}

// Clamping conversions to size_t and decoders of drive number formats.
#include "type_conversion.h"

#include <climits>
#include <cmath>

#include "bit_manip.h"

namespace
{
// Negative values become 0 and values too large for size_t become SIZE_MAX. The upper check is
// compiled only where size_t is narrower: with 32 bits, 5000000000 yields 4294967295.
size_t signed_To_Sizet(long long value)
{
    // Must come before the casts to unsigned, which would turn -1 into a huge size.
    if (value < 0)
    {
        return 0;
    }
#if SIZE_MAX < LLONG_MAX
    if (static_cast<unsigned long long>(value) > SIZE_MAX)
    {
        return SIZE_MAX;
    }
#endif
    return static_cast<size_t>(value);
}

// Only the upper end needs clamping, and only where size_t is narrower than unsigned long long.
size_t unsigned_To_Sizet(unsigned long long value)
{
#if SIZE_MAX < ULLONG_MAX
    if (value > SIZE_MAX)
    {
        return SIZE_MAX;
    }
#endif
    return static_cast<size_t>(value);
}
} // namespace

// This and the wrappers below widen their argument without loss and leave the clamping to the two
// helpers, so -1 gives 0 for each signed type.
size_t int8_to_sizet(int8_t value)
{
    return signed_To_Sizet(value);
}

size_t uint8_to_sizet(uint8_t value)
{
    return unsigned_To_Sizet(value);
}

size_t int16_to_sizet(int16_t value)
{
    return signed_To_Sizet(value);
}

size_t uint16_to_sizet(uint16_t value)
{
    return unsigned_To_Sizet(value);
}

size_t int32_to_sizet(int32_t value)
{
    return signed_To_Sizet(value);
}

size_t uint32_to_sizet(uint32_t value)
{
    return unsigned_To_Sizet(value);
}

size_t int64_to_sizet(int64_t value)
{
    return signed_To_Sizet(value);
}

size_t uint64_to_sizet(uint64_t value)
{
    return unsigned_To_Sizet(value);
}

// Where char is signed, bytes 80h-FFh arrive negative and give 0; uchar_to_sizet keeps their
// value.
size_t char_to_sizet(char value)
{
    return signed_To_Sizet(value);
}

size_t schar_to_sizet(signed char value)
{
    return signed_To_Sizet(value);
}

size_t uchar_to_sizet(unsigned char value)
{
    return unsigned_To_Sizet(value);
}

size_t short_to_sizet(short value)
{
    return signed_To_Sizet(value);
}

size_t ushort_to_sizet(unsigned short value)
{
    return unsigned_To_Sizet(value);
}

size_t int_to_sizet(int value)
{
    return signed_To_Sizet(value);
}

size_t uint_to_sizet(unsigned int value)
{
    return unsigned_To_Sizet(value);
}

size_t long_to_sizet(long value)
{
    return signed_To_Sizet(value);
}

size_t ulong_to_sizet(unsigned long value)
{
    return unsigned_To_Sizet(value);
}

size_t longlong_to_sizet(long long value)
{
    return signed_To_Sizet(value);
}

size_t ulonglong_to_sizet(unsigned long long value)
{
    return unsigned_To_Sizet(value);
}

// Detects a clamped result, but cannot tell it from an input that was exactly SIZE_MAX.
bool is_size_t_max(size_t value)
{
    return value == SIZE_MAX;
}

// Reads 16 bytes, least significant first: with data[0] = 2, data[1] = 1 and the rest zero the
// result is 258. Values needing more than a double's 53 significant bits are rounded.
double convert_128bit_to_double(const uint8_t* data)
{
    double value = 0.0;
    if (data == nullptr)
    {
        return value;
    }
    for (int i = 15; i >= 0; --i)
    {
        value = value * 256.0 + data[i];
    }
    return value;
}

// Decodes the bit pattern of an IEEE 754 single. 3FC00000h has exponent 127 and fraction 400000h;
// with the leading 1 that is 12582912, and scaled by 2^-23 it gives 1.5.
void get_Decimal_From_4_byte_Float(uint32_t floatValue, double* decimalValue)
{
    if (decimalValue == nullptr)
    {
        return;
    }
    const uint8_t sign = get_8bit_range_uint64(floatValue, 31, 31);
    const uint8_t exponent = get_8bit_range_uint64(floatValue, 30, 23);
    const uint32_t fraction = floatValue & UINT32_C(0x007FFFFF);
    double magnitude = 0.0;
    if (exponent == 0xFF)
    {
        // Infinity takes its sign from the last step, like finite values.
        magnitude = fraction == 0 ? INFINITY : NAN;
    }
    else if (exponent == 0)
    {
        // Zero and subnormals: no implicit leading 1, exponent fixed at -126.
        magnitude = std::ldexp(static_cast<double>(fraction), -126 - 23);
    }
    else
    {
        magnitude = std::ldexp(static_cast<double>(fraction | UINT32_C(0x00800000)), exponent - 127 - 23);
    }
    *decimalValue = sign != 0 ? -magnitude : magnitude;
}

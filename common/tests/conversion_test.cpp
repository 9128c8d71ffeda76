/*
 * Checks the integer-to-size_t helpers, the decoders for 128-bit counters and single-precision bit
 * patterns, and the unit and temperature conversions against fixed expected values. Larger groups
 * are tables of input and expected output run by a loop; the metric and capacity tables share
 * check_Units, which passes a value and a text buffer that the converter rewrites in place. Null
 * arguments are checked next to the normal cases. The tests share no state, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "type_conversion.h"
#include "unit_conversion.h"

TEST(SizeConversions, NegativeBecomesZeroOthersPassThrough)
{
    EXPECT_EQ(0U, int8_to_sizet(INT8_MIN));
    EXPECT_EQ(127U, int8_to_sizet(INT8_MAX));
    EXPECT_EQ(255U, uint8_to_sizet(UINT8_MAX));
    EXPECT_EQ(0U, int16_to_sizet(-1));
    EXPECT_EQ(32767U, int16_to_sizet(INT16_MAX));
    EXPECT_EQ(65535U, uint16_to_sizet(UINT16_MAX));
    EXPECT_EQ(0U, int32_to_sizet(-5));
    EXPECT_EQ(2147483647U, int32_to_sizet(INT32_MAX));
    EXPECT_EQ(4294967295U, uint32_to_sizet(4294967295U));
    EXPECT_EQ(0U, int64_to_sizet(INT64_MIN));
    EXPECT_EQ(static_cast<size_t>(INT64_MAX), int64_to_sizet(INT64_MAX));
    EXPECT_EQ(SIZE_MAX, uint64_to_sizet(UINT64_MAX));
    // The cast yields -1 only where plain char is signed, which the expected 0 relies on.
    EXPECT_EQ(0U, char_to_sizet(static_cast<char>(-1)));
    EXPECT_EQ(65U, char_to_sizet('A'));
    EXPECT_EQ(0U, schar_to_sizet(SCHAR_MIN));
    EXPECT_EQ(255U, uchar_to_sizet(UCHAR_MAX));
    EXPECT_EQ(0U, short_to_sizet(SHRT_MIN));
    EXPECT_EQ(65535U, ushort_to_sizet(USHRT_MAX));
    EXPECT_EQ(0U, int_to_sizet(-1));
    EXPECT_EQ(static_cast<size_t>(INT_MAX), int_to_sizet(INT_MAX));
    EXPECT_EQ(static_cast<size_t>(UINT_MAX), uint_to_sizet(UINT_MAX));
    EXPECT_EQ(0U, long_to_sizet(-1L));
    EXPECT_EQ(static_cast<size_t>(LONG_MAX), long_to_sizet(LONG_MAX));
    EXPECT_EQ(static_cast<size_t>(ULONG_MAX), ulong_to_sizet(ULONG_MAX));
    EXPECT_EQ(0U, longlong_to_sizet(LLONG_MIN));
    EXPECT_EQ(static_cast<size_t>(ULLONG_MAX), ulonglong_to_sizet(ULLONG_MAX));
    EXPECT_TRUE(is_size_t_max(SIZE_MAX));
    EXPECT_FALSE(is_size_t_max(SIZE_MAX - 1));
}

TEST(NumberFormats, Convert128BitLittleEndian)
{
    uint8_t counter[16] = {};
    EXPECT_EQ(0.0, convert_128bit_to_double(counter));
    // A lone 1 in byte 1 fixes the byte order: little endian weighs it 256, big endian would weigh
    // it 2^112.
    counter[1] = 1;
    EXPECT_EQ(256.0, convert_128bit_to_double(counter));
    memset(counter, 0, sizeof(counter));
    counter[0] = 0x78;
    counter[1] = 0x56;
    counter[2] = 0x34;
    counter[3] = 0x12;
    EXPECT_EQ(305419896.0, convert_128bit_to_double(counter));
    memset(counter, 0, sizeof(counter));
    counter[8] = 1; // 2^64
    EXPECT_EQ(18446744073709551616.0, convert_128bit_to_double(counter));
    memset(counter, 0xFF, sizeof(counter));
    // 2^128 - 1 needs 128 significant bits and a double has 53, so the nearest value is 2^128. The
    // comparison allows a few units in the last place for rounding while the bytes are summed.
    EXPECT_DOUBLE_EQ(std::ldexp(1.0, 128), convert_128bit_to_double(counter));
    EXPECT_EQ(0.0, convert_128bit_to_double(nullptr));
}

TEST(NumberFormats, SinglePrecisionDecodesEveryClass)
{
    struct Case
    {
        uint32_t pattern;
        double expected;
    };
    // Worked row: 0x3EA00000 has exponent field 125 and fraction 0.25, so it is 1.25 * 2^(125 -
    // 127) = 0.3125. Subnormals have no implied leading 1 and count in steps of 2^-149.
    const Case cases[] = {
        {0x3F800000, 1.0},
        {0xC0490FDB, -3.1415927410125732},
        {0x40000000, 2.0},
        {0x3EA00000, 0.3125},
        {0x7F7FFFFF, 3.4028234663852886e38}, // largest normal
        {0x00800000, std::ldexp(1.0, -126)}, // smallest normal
        {0x00000001, std::ldexp(1.0, -149)}, // smallest subnormal
        {0x007FFFFF, std::ldexp(static_cast<double>(0x7FFFFF), -149)},
        {0x80000001, -std::ldexp(1.0, -149)},
        {0x00000000, 0.0},
        {0x7F800000, INFINITY},
        {0xFF800000, -INFINITY},
    };
    for (const Case& c : cases)
    {
        // No row expects 12345, so a decoder that returns without writing is noticed, even for the
        // zero row.
        double decoded = 12345.0;
        get_Decimal_From_4_byte_Float(c.pattern, &decoded);
        EXPECT_EQ(c.expected, decoded) << std::hex << c.pattern;
        float reference = 0.0F;
        // Copying the bits into a float lets the platform decode the same pattern as a second
        // reference. Widening float to double is exact, so plain equality is enough.
        memcpy(&reference, &c.pattern, sizeof(reference));
        EXPECT_EQ(static_cast<double>(reference), decoded) << std::hex << c.pattern;
    }
    double negativeZero = 1.0;
    get_Decimal_From_4_byte_Float(0x80000000, &negativeZero);
    // -0.0 compares equal to 0.0, so only the signbit check below proves that the sign survived.
    EXPECT_EQ(0.0, negativeZero);
    EXPECT_TRUE(std::signbit(negativeZero));

    for (uint32_t nan : {0x7FC00000U, 0x7F800001U, 0xFFFFFFFFU})
    {
        double decoded = 0.0;
        get_Decimal_From_4_byte_Float(nan, &decoded);
        EXPECT_TRUE(std::isnan(decoded)) << std::hex << nan;
    }
    get_Decimal_From_4_byte_Float(0x3F800000, nullptr);
}

namespace
{
struct UnitCase
{
    double input;
    double expectedValue;
    const char* expectedUnit;
};

void check_Units(eReturnValues (*convert)(double*, char**), const UnitCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        SCOPED_TRACE(testing::Message() << "input " << cases[i].input);
        // Eight bytes hold the longest unit, its terminator and at least one 'x' that must
        // survive. For "KiB" the terminator is at index 3 and index 4 is checked.
        char unitBuffer[8];
        memset(unitBuffer, 'x', sizeof(unitBuffer));
        char* unit = unitBuffer;
        double value = cases[i].input;
        EXPECT_EQ(SUCCESS, convert(&value, &unit));
        EXPECT_DOUBLE_EQ(cases[i].expectedValue, value);
        EXPECT_STREQ(cases[i].expectedUnit, unitBuffer);
        EXPECT_EQ('x', unitBuffer[strlen(cases[i].expectedUnit) + 1]); // nothing past the terminator
    }
}
} // namespace

// Each step divides by 1000 and ZB is the last unit, so 1e24 stays 1000 ZB. Negative values stay
// in bytes, and 999.999 is not rounded up to 1 KB.
TEST(UnitConversion, MetricUnits)
{
    const UnitCase cases[] = {
        {0, 0, "B"},     {999, 999, "B"},     {1000, 1, "KB"},     {1500000, 1.5, "MB"},
        {1e9, 1, "GB"},  {1.5e12, 1.5, "TB"}, {1e15, 1, "PB"},     {1e18, 1, "EB"},
        {1e21, 1, "ZB"}, {1e24, 1000, "ZB"},  {-4096, -4096, "B"}, {999.999, 999.999, "B"},
    };
    check_Units(metric_Unit_Convert, cases, sizeof(cases) / sizeof(cases[0]));
}

// Same scheme with steps of 1024: 1536 / 1024 = 1.5 KiB, and 2^80 stays 1024 ZiB because no larger
// unit follows.
TEST(UnitConversion, CapacityUnits)
{
    const UnitCase cases[] = {
        {1023, 1023, "B"},
        {1024, 1, "KiB"},
        {1536, 1.5, "KiB"},
        {1048576, 1, "MiB"},
        {1073741824, 1, "GiB"},
        {std::ldexp(1.0, 40), 1, "TiB"},
        {std::ldexp(1.0, 50), 1, "PiB"},
        {std::ldexp(1.0, 60), 1, "EiB"},
        {std::ldexp(1.0, 70), 1, "ZiB"},
        {std::ldexp(1.0, 80), 1024, "ZiB"},
    };
    check_Units(capacity_Unit_Convert, cases, sizeof(cases) / sizeof(cases[0]));
}

TEST(UnitConversion, NullArgumentsChangeNothing)
{
    for (auto convert : {metric_Unit_Convert, capacity_Unit_Convert})
    {
        char unitBuffer[4] = "zz";
        char* unit = unitBuffer;
        char* nullUnit = nullptr;
        // 5000 is large enough to be scaled by both converters, so finding it unchanged proves
        // that the arguments are checked before the value is written.
        double value = 5000;
        EXPECT_EQ(BAD_PARAMETER, convert(nullptr, &unit));
        EXPECT_EQ(BAD_PARAMETER, convert(&value, nullptr));
        EXPECT_EQ(BAD_PARAMETER, convert(&value, &nullUnit));
        EXPECT_EQ(5000, value);
        EXPECT_STREQ("zz", unitBuffer);
    }
}

TEST(UnitConversion, NanStaysInBytes)
{
    char unitBuffer[4] = {};
    char* unit = unitBuffer;
    double value = NAN;
    EXPECT_EQ(SUCCESS, metric_Unit_Convert(&value, &unit));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_STREQ("B", unitBuffer);
}

// Truncation and rounding down differ only below zero: 0 F is -17.78 C and must give -17, not -18.
// Above zero the fraction is dropped, so 37 C = 98.6 F gives 98. At the limits, 32767 C would be
// 59012.6 F, which does not fit and is held at 32767.
TEST(TemperatureConversion, TruncatesTowardsZero)
{
    struct Case
    {
        int16_t (*convert)(const int16_t*);
        int16_t input;
        int16_t expected;
    };
    const Case cases[] = {
        {celsius_To_Fahrenheit, 37, 98},
        {celsius_To_Fahrenheit, -40, -40},
        {celsius_To_Fahrenheit, 100, 212},
        {fahrenheit_To_celsius, 0, -17},
        {fahrenheit_To_celsius, 212, 100},
        {fahrenheit_To_celsius, 98, 36},
        {celsius_To_Kelvin, 0, 273},
        {celsius_To_Kelvin, -273, 0},
        {fahrenheit_To_Kelvin, 32, 273},
        {kelvin_To_Celsius, 0, -273},
        {kelvin_To_Celsius, 300, 26},
        {kelvin_To_Fahrenheit, 0, -459},
        {kelvin_To_Fahrenheit, 373, 211},
        // Results beyond 16 bits saturate.
        {celsius_To_Fahrenheit, INT16_MAX, INT16_MAX},
        {celsius_To_Fahrenheit, INT16_MIN, INT16_MIN},
        {kelvin_To_Fahrenheit, INT16_MIN, INT16_MIN},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, c.convert(&c.input)) << "input " << c.input;
        // Null gives 0, which is also a real result (-273 C gives 0 K), so callers can't use it to
        // detect an error.
        EXPECT_EQ(0, c.convert(nullptr));
    }
}

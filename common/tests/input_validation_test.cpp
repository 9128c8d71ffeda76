/*
 * Drives the text-to-number parsers with tables of input strings and compares the verdict, the
 * value and, for integers with a unit, where parsing stopped. The fixed-width integer parsers are
 * reached through run_Named, which picks one by its name, and run_Width, which plants a known
 * value in the result and clears errno before the call. A table row can thus state what a refused
 * text leaves behind as well as whether it was refused. errno belongs to the last call, so it has
 * to be read before the next assertion.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "io_utils.h"

// Units match exactly and with case: "KiB" passes while "kb" does not, and "p" passes while "L"
// does not. A known unit with extra letters, such as "GBs", is refused too.
TEST(InputUnits, AllowedUnitsByKind)
{
    struct Case
    {
        const char* unit;
        eInputUnitKind kind;
        bool allowed;
    };
    // The same text can be right for one kind and wrong for another: "B" passes as a data size but
    // not with INPUT_UNIT_NONE. The last row casts a raw 8 to the kind and expects a plain
    // refusal.
    const Case cases[] = {
        {"B", INPUT_UNIT_DATA_SIZE, true},
        {"KiB", INPUT_UNIT_DATA_SIZE, true},
        {"TB", INPUT_UNIT_DATA_SIZE, true},
        {"SECTORS", INPUT_UNIT_DATA_SIZE, true},
        {"kb", INPUT_UNIT_DATA_SIZE, false},
        {"GBs", INPUT_UNIT_DATA_SIZE, false},
        {"", INPUT_UNIT_DATA_SIZE, false},
        {"logical", INPUT_UNIT_SECTOR_KIND, true},
        {"p", INPUT_UNIT_SECTOR_KIND, true},
        {"L", INPUT_UNIT_SECTOR_KIND, false},
        {"ms", INPUT_UNIT_TIME, true},
        {"h", INPUT_UNIT_TIME, true},
        {"sec", INPUT_UNIT_TIME, false},
        {"mw", INPUT_UNIT_POWER, true},
        {"W", INPUT_UNIT_POWER, false},
        {"mv", INPUT_UNIT_VOLTAGE, true},
        {"ma", INPUT_UNIT_CURRENT, true},
        {"k", INPUT_UNIT_TEMPERATURE, true},
        {"s", INPUT_UNIT_TEMPERATURE, false},
        {"B", INPUT_UNIT_NONE, false},
        {"B", static_cast<eInputUnitKind>(8), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(is_Allowed_Unit_For_Get_And_Validate_Input(c.unit, c.kind), c.allowed)
            << "'" << c.unit << "' kind " << c.kind;
    }
    EXPECT_FALSE(is_Allowed_Unit_For_Get_And_Validate_Input(nullptr, INPUT_UNIT_DATA_SIZE));
}

// Feeds each text to both unsigned parsers. The base is inferred from the text: "1234" is decimal,
// while a 0x prefix, a trailing h or a digit from A to F makes it hexadecimal, so "10h" gives 16.
// The unit is only recognised and never applied to the number: "10GB" yields 10 and leaves "GB"
// for the caller to interpret.
TEST(IntegerInput, BaseAndUnitRecognition)
{
    struct Case
    {
        const char* text;
        // Chooses whether the call passes an end pointer. Without one a unit has nowhere to be
        // reported, so "10GB" turns from valid to invalid.
        bool withEnd;
        eInputUnitKind kind;
        bool valid;
        // Compared only for valid texts; the 0 in the other rows is filler.
        uint64_t value;
        const char* rest; // where the end pointer lands, for valid texts with an end pointer
    };
    // "512BLOCKS" fails because the B is taken as a digit, which leaves "LOCKS", and that is no
    // unit. Leading blanks and signs are refused, although strtoull itself would accept them. The
    // last two rows straddle UINT64_MAX: the limit passes and one more is an overflow.
    const Case cases[] = {
        {"1234", false, INPUT_UNIT_NONE, true, 1234, nullptr},
        {"FF", false, INPUT_UNIT_NONE, true, 255, nullptr},
        {"0xFF", false, INPUT_UNIT_NONE, true, 255, nullptr},
        {"FFh", false, INPUT_UNIT_NONE, true, 255, nullptr},
        {"10h", false, INPUT_UNIT_NONE, true, 16, nullptr},
        {"10GB", true, INPUT_UNIT_DATA_SIZE, true, 10, "GB"},
        // 'B' and 'E' are hexadecimal digits, so they belong to the number, not to the unit.
        {"10B", true, INPUT_UNIT_DATA_SIZE, true, 0x10B, ""},
        {"512BLOCKS", true, INPUT_UNIT_DATA_SIZE, false, 0, nullptr},
        {"4SECTORS", true, INPUT_UNIT_DATA_SIZE, true, 4, "SECTORS"},
        {"30ms", true, INPUT_UNIT_TIME, true, 30, "ms"},
        {"4logical", true, INPUT_UNIT_SECTOR_KIND, true, 4, "logical"},
        {"1EB", true, INPUT_UNIT_DATA_SIZE, true, 0x1EB, ""},
        {"10GB", false, INPUT_UNIT_DATA_SIZE, false, 0, nullptr},
        {"10XB", true, INPUT_UNIT_DATA_SIZE, false, 0, nullptr},
        {"10GB", true, INPUT_UNIT_TIME, false, 0, nullptr},
        {"10 GB", true, INPUT_UNIT_DATA_SIZE, false, 0, nullptr},
        {" 12", false, INPUT_UNIT_NONE, false, 0, nullptr},
        {"-1", false, INPUT_UNIT_NONE, false, 0, nullptr},
        {"+1", false, INPUT_UNIT_NONE, false, 0, nullptr},
        {"", false, INPUT_UNIT_NONE, false, 0, nullptr},
        {"", true, INPUT_UNIT_DATA_SIZE, false, 0, nullptr},
        {"x", false, INPUT_UNIT_NONE, false, 0, nullptr},
        {"18446744073709551615", false, INPUT_UNIT_NONE, true, UINT64_MAX, nullptr},
        {"18446744073709551616", false, INPUT_UNIT_NONE, false, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        // No row expects 7, so a parser that reports success without storing a result fails the
        // value check.
        uint64_t ull = 7;
        unsigned long ul = 7;
        // Both calls below share this pointer, so the check of the rest sees the value written
        // last.
        const char* end = nullptr;
        bool ullValid = get_And_Validate_Integer_Input_ULL(c.text, c.withEnd ? &end : nullptr, c.kind, &ull);
        EXPECT_EQ(ullValid, c.valid) << "ULL '" << c.text << "'";
        EXPECT_EQ(get_And_Validate_Integer_Input_UL(c.text, c.withEnd ? &end : nullptr, c.kind, &ul), c.valid)
            << "UL '" << c.text << "'";
        if (c.valid)
        {
            EXPECT_EQ(ull, c.value) << c.text;
            // The UINT64_MAX row is expected to pass here as well, which needs an unsigned long of
            // 64 bits.
            EXPECT_EQ(ul, c.value) << c.text;
            if (c.withEnd)
            {
                ASSERT_NE(end, nullptr);
                EXPECT_STREQ(end, c.rest) << c.text;
            }
        }
    }
}

// Each call has one required argument missing, either the text or the result. The null in the
// third-from-last or second place is the optional end pointer and is not the cause of the refusal,
// since "1" and "1.0" would parse with it.
TEST(IntegerInput, NullArgumentsAreInvalid)
{
    uint64_t value = 0;
    uint8_t small = 0;
    EXPECT_FALSE(get_And_Validate_Integer_Input_ULL(nullptr, nullptr, INPUT_UNIT_NONE, &value));
    EXPECT_FALSE(get_And_Validate_Integer_Input_ULL("1", nullptr, INPUT_UNIT_NONE, nullptr));
    EXPECT_FALSE(get_And_Validate_Integer_Input(nullptr, &value));
    EXPECT_FALSE(get_And_Validate_Integer_Input_Uint8(nullptr, nullptr, INPUT_UNIT_NONE, &small));
    EXPECT_FALSE(get_And_Validate_Integer_Input_Uint8("1", nullptr, INPUT_UNIT_NONE, nullptr));
    EXPECT_FALSE(get_And_Validate_Double_Input("1.0", nullptr, INPUT_UNIT_NONE, nullptr));
}

// One leading sign is accepted and the base is still inferred after it, so "-FF" is -255. A lone,
// doubled or trailing sign is refused.
TEST(IntegerInput, SignedParsersTakeSignsAndReportOverflow)
{
    struct Case
    {
        const char* text;
        bool valid;
        // Holds INT64_MIN and INT64_MAX in the table below, so the test relies on a 64-bit long.
        long value;
    };
    // The last four rows test both limits and the first value beyond each. The range is lopsided:
    // 9223372036854775808 is refused as a positive number but accepted with a minus sign.
    const Case cases[] = {
        {"-5", true, -5},
        {"+12", true, 12},
        {"-FF", true, -255},
        {"-", false, 0},
        {"--5", false, 0},
        {"5-", false, 0},
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
    };
    for (const Case& c : cases)
    {
        long l = 0;
        int64_t ll = 0;
        EXPECT_EQ(get_And_Validate_Integer_Input_L(c.text, nullptr, INPUT_UNIT_NONE, &l), c.valid) << c.text;
        EXPECT_EQ(get_And_Validate_Integer_Input_LL(c.text, nullptr, INPUT_UNIT_NONE, &ll), c.valid) << c.text;
        if (c.valid)
        {
            EXPECT_EQ(l, c.value) << c.text;
            EXPECT_EQ(ll, c.value) << c.text;
        }
    }
}

namespace
{
// One outcome of a fixed-width member: validity, errno on failure, and what the result holds
// afterwards when it started as the sentinel.
struct WidthCase
{
    // Name looked up by run_Named; a name it doesn't know makes the test fail.
    const char* function;
    const char* text;
    bool valid;
    int failErrno; // checked only when the text is invalid; -1 means "not checked"
    // Wide enough for the result of each parser that run_Named can call, the largest being the
    // 4294967295 of the 32-bit unsigned ones.
    int64_t stored;
};

// Fits even an int8_t, so the cast in run_Width keeps its value, and equals none of the limits or
// parsed values in the table. Finding it afterwards therefore means the parser did not write.
const int64_t SENTINEL = 77;

// T is named by the caller and must be the type the parser writes through its pointer; Fn is
// deduced.
template <typename T, typename Fn>
int64_t run_Width(Fn fn, const char* text, bool* valid)
{
    T result = static_cast<T>(SENTINEL);
    // A successful call need not reset errno, so a value left by an earlier row could pass for
    // this one's.
    errno = 0;
    *valid = fn(text, nullptr, INPUT_UNIT_NONE, &result);
    // Widening keeps the sign and the value: 255 in a uint8_t stays 255, and -128 in an int8_t
    // stays -128.
    return static_cast<int64_t>(result);
}

// Maps the name in a table row to a parser and its result type. A new parser needs a branch here
// before rows can mention it.
int64_t run_Named(const std::string& name, const char* text, bool* valid)
{
    if (name == "UI")
        return run_Width<uint32_t>(get_And_Validate_Integer_Input_UI, text, valid);
    if (name == "US")
        return run_Width<uint16_t>(get_And_Validate_Integer_Input_US, text, valid);
    if (name == "UC")
        return run_Width<uint8_t>(get_And_Validate_Integer_Input_UC, text, valid);
    if (name == "I")
        return run_Width<int32_t>(get_And_Validate_Integer_Input_I, text, valid);
    if (name == "S")
        return run_Width<int16_t>(get_And_Validate_Integer_Input_S, text, valid);
    if (name == "C")
        return run_Width<int8_t>(get_And_Validate_Integer_Input_C, text, valid);
    if (name == "Uint32")
        return run_Width<uint32_t>(get_And_Validate_Integer_Input_Uint32, text, valid);
    if (name == "Uint16")
        return run_Width<uint16_t>(get_And_Validate_Integer_Input_Uint16, text, valid);
    if (name == "Uint8")
        return run_Width<uint8_t>(get_And_Validate_Integer_Input_Uint8, text, valid);
    if (name == "Int64")
        return run_Width<int64_t>(get_And_Validate_Integer_Input_Int64, text, valid);
    if (name == "Int32")
        return run_Width<int32_t>(get_And_Validate_Integer_Input_Int32, text, valid);
    if (name == "Int16")
        return run_Width<int16_t>(get_And_Validate_Integer_Input_Int16, text, valid);
    if (name == "Int8")
        return run_Width<int8_t>(get_And_Validate_Integer_Input_Int8, text, valid);
    // The explicit failure matters because the fallback result could match a row by chance:
    // "Uint32" with "zz" expects exactly invalid and 0.
    ADD_FAILURE() << "no member " << name;
    *valid = false;
    return 0;
}
} // namespace

// Pins down how the parsers differ on a value out of range. The unsigned ones, I, Int32 and C
// store the nearest limit, whereas S, Int16, Int8 and Int64 leave the result as it was. So "128"
// leaves 127 through C but 77 through Int8, both with ERANGE. Callers can come to depend on either
// behaviour, so a change to one shows up here.
TEST(IntegerInput, FixedWidthRangesAndWhatIsStored)
{
    // 99999999999999999999 doesn't fit even 64 bits, yet Uint8 must treat it like 256: ERANGE and
    // 255 stored.
    const WidthCase cases[] = {
        {"Uint8", "255", true, 0, 255},
        {"Uint8", "256", false, ERANGE, 255},
        {"Uint8", "99999999999999999999", false, ERANGE, 255},
        {"Uint8", "zz", false, -1, SENTINEL},
        {"Uint16", "65535", true, 0, 65535},
        {"Uint16", "65536", false, ERANGE, 65535},
        {"Uint32", "4294967295", true, 0, 4294967295LL},
        {"Uint32", "4294967296", false, ERANGE, 4294967295LL},
        {"Uint32", "zz", false, -1, 0}, // stores what was parsed even when invalid
        {"UI", "0x100000000", false, ERANGE, 4294967295LL},
        {"UI", "zz", false, -1, SENTINEL},
        {"US", "70000", false, ERANGE, 65535},
        {"US", "1000", true, 0, 1000},
        {"UC", "0x100", false, ERANGE, 255},
        {"UC", "-1", false, -1, SENTINEL},
        {"I", "70000", true, 0, 70000},
        {"I", "2147483648", false, ERANGE, INT32_MAX},
        {"I", "-2147483649", false, ERANGE, INT32_MIN},
        {"I", "-2147483648", true, 0, INT32_MIN},
        {"Int32", "3000000000", false, ERANGE, INT32_MAX},
        {"S", "40000", false, ERANGE, SENTINEL},
        {"S", "-32768", true, 0, -32768},
        {"S", "-32769", false, ERANGE, SENTINEL},
        {"Int16", "40000", false, ERANGE, SENTINEL},
        {"Int16", "32767", true, 0, 32767},
        {"C", "128", false, ERANGE, 127},
        {"C", "-129", false, ERANGE, -128},
        {"C", "-128", true, 0, -128},
        {"Int8", "128", false, ERANGE, SENTINEL},
        {"Int8", "-128", true, 0, -128},
        {"Int8", "3000000000", false, ERANGE, SENTINEL},
        {"Int64", "-9223372036854775808", true, 0, INT64_MIN},
        {"Int64", "9223372036854775808", false, ERANGE, SENTINEL},
        {"Int64", "", false, -1, SENTINEL},
    };
    for (const WidthCase& c : cases)
    {
        // Starts as the opposite of the expected verdict, so a path that forgot to set it would be
        // noticed.
        bool valid = !c.valid;
        int64_t stored = run_Named(c.function, c.text, &valid);
        // Saved at once, because the assertions below may allocate or print and so change errno.
        int error = errno;
        EXPECT_EQ(valid, c.valid) << c.function << " '" << c.text << "'";
        EXPECT_EQ(stored, c.stored) << c.function << " '" << c.text << "'";
        if (!c.valid && c.failErrno >= 0)
        {
            EXPECT_EQ(error, c.failErrno) << c.function << " '" << c.text << "'";
        }
    }
}

// Covers the 64-bit unsigned parsers, which run_Named doesn't reach. On refusal they overwrite the
// result instead of preserving it.
TEST(IntegerInput, Uint64StoresEvenWhenInvalid)
{
    uint64_t value = 77;
    EXPECT_TRUE(get_And_Validate_Integer_Input("0x1000", &value));
    EXPECT_EQ(value, 0x1000U);
    value = 77;
    // The blank spoils the whole text, and the result becomes 0, not the 12 that was readable
    // before it.
    EXPECT_FALSE(get_And_Validate_Integer_Input("12 kB", &value));
    EXPECT_EQ(value, 0U);
    const char* end = nullptr;
    // T is no hexadecimal digit, so the number ends after the 8 and the unit remains unscaled.
    EXPECT_TRUE(get_And_Validate_Integer_Input_Uint64("8TiB", &end, INPUT_UNIT_DATA_SIZE, &value));
    EXPECT_EQ(value, 8U);
    EXPECT_STREQ(end, "TiB");
}

// Runs each text through the double, float and long double parsers. The end pointer decides how
// trailing text is treated: with one, a unit of the right kind must follow; without one, a
// recognised unit is refused while unknown text such as "xyz" is tolerated.
TEST(FloatInput, UnitRulesWithAndWithoutEndPointer)
{
    struct Case
    {
        const char* text;
        bool withEnd;
        eInputUnitKind kind;
        bool valid;
        double value; // checked when the text is valid
    };
    // In "2.5e1mv" the exponent belongs to the number, giving 25, and only "mv" is the unit.
    const Case cases[] = {
        {"1.5ms", true, INPUT_UNIT_TIME, true, 1.5},
        {"1.5", true, INPUT_UNIT_TIME, false, 0}, // with an end pointer a unit is required
        {"1.5", true, INPUT_UNIT_NONE, false, 0},
        {"1.5xyz", false, INPUT_UNIT_TIME, true, 1.5}, // other trailing text is ignored
        {"1.5ms", false, INPUT_UNIT_TIME, false, 0},   // a unit needs the end pointer
        {"1.5", false, INPUT_UNIT_NONE, true, 1.5},
        {"-40c", true, INPUT_UNIT_TEMPERATURE, true, -40.0},
        {"2.5e1mv", true, INPUT_UNIT_VOLTAGE, true, 25.0},
        {"", false, INPUT_UNIT_NONE, false, 0},
        {"abc", false, INPUT_UNIT_NONE, false, 0},
        {"1e999", false, INPUT_UNIT_NONE, false, 0},
        {"-1e999", false, INPUT_UNIT_NONE, false, 0},  // overflow towards minus infinity too
        {"1e-999", false, INPUT_UNIT_NONE, true, 0.0}, // underflow is still a number
    };
    for (const Case& c : cases)
    {
        const char* end = nullptr;
        double d = 9.0;
        EXPECT_EQ(get_And_Validate_Double_Input(c.text, c.withEnd ? &end : nullptr, c.kind, &d), c.valid)
            << "double '" << c.text << "'";
        float f = 9.0F;
        bool floatValid = get_And_Validate_Float_Input(c.text, c.withEnd ? &end : nullptr, c.kind, &f);
        long double ld = 9.0L;
        bool ldValid = get_And_Validate_LDouble_Input(c.text, c.withEnd ? &end : nullptr, c.kind, &ld);
        // 1e999 exceeds double but fits an 80-bit long double, so one expected verdict can't serve
        // the three types in these rows.
        if (strstr(c.text, "e999") == nullptr && strstr(c.text, "e-999") == nullptr)
        {
            // The overflow limits differ by type; everything else must agree.
            EXPECT_EQ(floatValid, c.valid) << "float '" << c.text << "'";
            EXPECT_EQ(ldValid, c.valid) << "long double '" << c.text << "'";
        }
        // The underflow row gets here too, so "1e-999" must give 0 as a double and as a float.
        if (c.valid)
        {
            EXPECT_DOUBLE_EQ(d, c.value) << c.text;
            EXPECT_FLOAT_EQ(f, static_cast<float>(c.value)) << c.text;
        }
    }
}

// Each text lies just past one type's limit: 1e39 is above the float maximum of about 3.4e38, and
// 1e309 is above the double maximum of about 1.8e308. Accepting 1e309 as a long double needs a
// type wider than double; 1e5000 is too large even for the 80-bit format, which ends near
// 1.2e4932.
TEST(FloatInput, OverflowLimitIsPerType)
{
    float f = 0;
    double d = 0;
    long double ld = 0;
    EXPECT_FALSE(get_And_Validate_Float_Input("1e39", nullptr, INPUT_UNIT_NONE, &f));
    EXPECT_TRUE(get_And_Validate_Double_Input("1e39", nullptr, INPUT_UNIT_NONE, &d));
    EXPECT_FALSE(get_And_Validate_Double_Input("1e309", nullptr, INPUT_UNIT_NONE, &d));
    EXPECT_TRUE(get_And_Validate_LDouble_Input("1e309", nullptr, INPUT_UNIT_NONE, &ld));
    EXPECT_FALSE(get_And_Validate_LDouble_Input("1e5000", nullptr, INPUT_UNIT_NONE, &ld));
}

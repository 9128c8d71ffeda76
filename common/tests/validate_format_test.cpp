/*
 * These tests pin down the return value of verify_Format_String_And_Args: -1 for a refused format,
 * 0 for text without a conversion, otherwise the index just past the last conversion. Two variadic
 * helpers build the va_list the checker needs. One returns the verdict alone, the other formats
 * from the same list afterwards to show the check did not advance it.
 */
#include "validate_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string>

namespace
{
// The checker takes a va_list, as the secure file's formatted write hands it on.
int check(const char* format, ...)
{
    // No format attribute here, so the deliberately malformed formats below compile without format
    // warnings.
    va_list args;
    va_start(args, format);
    int result = verify_Format_String_And_Args(format, args);
    va_end(args);
    return result;
}

// Checks, then uses the same list for vsnprintf: the check must leave it unread.
__attribute__((format(printf, 2, 3))) std::string check_Then_Format(int* result, const char* format, ...)
{
    // Where va_list is an array type, a callee that reads it directly advances the caller's list
    // too, and vsnprintf would then start at the wrong argument.
    va_list args;
    va_start(args, format);
    *result = verify_Format_String_And_Args(format, args);
    char text[128] = {};
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}

TEST(ValidateFormat, PlainTextAndNull)
{
    EXPECT_EQ(0, check("Done\n"));
    EXPECT_EQ(0, check(""));
    EXPECT_EQ(-1, check(nullptr));
}

TEST(ValidateFormat, AcceptsWellFormedConversions)
{
    int value = 3;
    EXPECT_EQ(2, check("%d items", 5));
    EXPECT_GT(check("100%% of %s", "disk"), 0);
    EXPECT_GT(check("%%"), 0);
    EXPECT_GT(check("%zu", sizeof(int)), 0);
    EXPECT_GT(check("%lld", 1LL), 0);
    EXPECT_GT(check("%llX %lu %jd %td", 1ULL, 2UL, static_cast<intmax_t>(3), static_cast<ptrdiff_t>(4)), 0);
    EXPECT_GT(check("%Lf", 1.0L), 0);
    EXPECT_GT(check("%-08.3f", 2.5), 0);
    EXPECT_GT(check("%*d", 4, 7), 0);
    // Each star takes an int before its value: 2 limits "abc", then 6 and 2 shape 1.5. A checker
    // that missed one would read an int as the string pointer.
    EXPECT_GT(check("%.*s|%*.*f", 2, "abc", 6, 2, 1.5), 0);
    EXPECT_GT(check("%hhu %hd %c %p %#x %+d % d %-#10x", 1, 2, 'c', static_cast<void*>(&value), 3, 4, 5, 6), 0);
    EXPECT_GT(check("%a %E %G %lf %b", 1.0, 2.0, 3.0, 4.0, 5U), 0);
    EXPECT_GT(check("%lc %ls", static_cast<wint_t>(L'A'), L"wide"), 0);
    EXPECT_GT(check("%.f %5s", 1.0, "x"), 0);
}

TEST(ValidateFormat, RefusesUnsafeOrMalformedConversions)
{
    int sink = 0;
    EXPECT_EQ(-1, check("%s", static_cast<const char*>(nullptr)));
    // The int must be stepped over for the null to be found.
    EXPECT_EQ(-1, check("ok %d then %s", 1, static_cast<const char*>(nullptr)));
    EXPECT_EQ(-1, check("%n", &sink));
    EXPECT_EQ(-1, check("%hn", &sink));
    EXPECT_EQ(-1, check("50%"));
    EXPECT_EQ(-1, check("%"));
    EXPECT_EQ(-1, check("%5"));
    EXPECT_EQ(-1, check("%l"));
    EXPECT_EQ(-1, check("%y", 1));
    // Eleven digits exceed what a 32-bit int holds.
    EXPECT_EQ(-1, check("%99999999999d", 1));
    EXPECT_EQ(-1, check("%.99999999999d", 1));
    EXPECT_EQ(-1, check("%ls", L""));
    EXPECT_EQ(-1, check("%ls", static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(-1, check("%lc", static_cast<wint_t>(WEOF)));
    EXPECT_EQ(-1, check("%\t5d", 1));
    // Length modifiers that have no meaning for the conversion.
    EXPECT_EQ(-1, check("%Ld", 1LL));
    EXPECT_EQ(-1, check("%hf", 1.0));
    EXPECT_EQ(-1, check("%lp", static_cast<void*>(&sink)));
    EXPECT_EQ(-1, check("%hs", "x"));
}

TEST(ValidateFormat, RefusesAFormatTooLongToCheckWhole)
{
    // 4093 characters plus "%d" give 4095, all of it walked.
    std::string atLimit(4093, 'x');
    atLimit += "%d";
    EXPECT_EQ(4095, check(atLimit.c_str(), 1));
    // The "%n" starts at index 4095; checking only a shortened copy would miss it.
    std::string tooLong(4095, 'x');
    tooLong += "%n";
    int sink = 0;
    EXPECT_EQ(-1, check(tooLong.c_str(), &sink));
}

TEST(ValidateFormat, ReportsWhereTheWalkEnded)
{
    EXPECT_EQ(2, check("%d", 1));
    // The 's' is at index 8, so the result is 9; the trailing " c" does not count.
    EXPECT_EQ(9, check("a %d b %s c", 1, "x"));
    EXPECT_EQ(4, check("%-4dz", 1));
}

TEST(ValidateFormat, LeavesTheCallersListUnread)
{
    int result = 0;
    EXPECT_EQ("7 of disk: 2.50", check_Then_Format(&result, "%d of %s: %.2f", 7, "disk", 2.5));
    EXPECT_GT(result, 0);
}
} // namespace

/*
 * Pins down the contracts of the string helpers, mostly through tables of inputs and expected
 * results: character classes, bounded length and concatenation, tokenizing, byte swapping,
 * trimming, case conversion, searching and wildcard matching. Where a helper reports through
 * errno, the test first sets errno to a different value, so that both setting and clearing it can
 * be seen. Where a helper takes a size or length, bytes at or behind that limit are often given
 * known values and checked afterwards. Calls with null and no expectation pass simply by
 * returning.
 */
#include "string_utils.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace
{
using classFn = int (*)(int);

// One function under test with a character inside its class (yes) and one outside it (no); both
// are in the accepted range, so neither may raise a range error.
struct classCase
{
    const char* name;
    classFn fn;
    int yes;
    int no;
};

TEST(StringUtilsCharClass, AnswersClassAndRangeForEveryFunction)
{
    const classCase cases[] = {
        {"isascii", safe_isascii, 0x7F, 0x80}, {"isalnum", safe_isalnum, 'z', '-'},
        {"isalpha", safe_isalpha, 'Q', '5'},   {"islower", safe_islower, 'a', 'A'},
        {"isupper", safe_isupper, 'A', 'a'},   {"isdigit", safe_isdigit, '9', 'a'},
        {"isxdigit", safe_isxdigit, 'f', 'g'}, {"iscntrl", safe_iscntrl, '\n', ' '},
        {"isgraph", safe_isgraph, '!', ' '},   {"isspace", safe_isspace, '\r', 'x'},
        {"isblank", safe_isblank, '\t', '\n'}, {"isprint", safe_isprint, ' ', '\x7f'},
        {"ispunct", safe_ispunct, '.', 'a'},
    };
    for (const classCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // errno starts as ERANGE, so reading 0 afterwards proves that the call cleared it and
        // didn't just leave it alone.
        errno = ERANGE;
        EXPECT_NE(0, c.fn(c.yes));
        EXPECT_EQ(0, errno);
        errno = ERANGE;
        EXPECT_EQ(0, c.fn(c.no));
        EXPECT_EQ(0, errno);

        // EOF is a valid argument, as in <cctype>: it belongs to no class, yet it isn't a range
        // error.
        errno = ERANGE;
        EXPECT_EQ(0, c.fn(EOF));
        EXPECT_EQ(0, errno);
        // 256 is the first value above an unsigned char and -2 the first below EOF (-1 on common
        // platforms); the others lie further out, up to the limits of int.
        for (int outside : {256, -2, -128, INT32_MIN, INT32_MAX})
        {
            errno = 0;
            EXPECT_EQ(0, c.fn(outside)) << outside;
            EXPECT_EQ(ERANGE, errno) << outside;
        }
    }
}

// Unlike safe_isascii, is_ASCII answers false for -1 without setting errno.
TEST(StringUtilsCharClass, IsAsciiHasNoRangeHandling)
{
    errno = 0;
    EXPECT_TRUE(is_ASCII(0));
    EXPECT_TRUE(is_ASCII(127));
    EXPECT_FALSE(is_ASCII(128));
    EXPECT_FALSE(is_ASCII(-1));
    EXPECT_EQ(0, errno);
}

// An out-of-range value comes back unchanged but sets ERANGE, so the return value alone doesn't
// tell it from a character without a case, such as '5'.
TEST(StringUtilsCharClass, CaseConvertersLeaveOutOfRangeValuesAlone)
{
    errno = ERANGE;
    EXPECT_EQ('A', safe_toupper('a'));
    EXPECT_EQ(0, errno);
    EXPECT_EQ('z', safe_tolower('Z'));
    EXPECT_EQ('5', safe_toupper('5'));
    errno = ERANGE;
    EXPECT_EQ(EOF, safe_toupper(EOF));
    EXPECT_EQ(0, errno);
    EXPECT_EQ(EOF, safe_tolower(EOF));
    errno = 0;
    EXPECT_EQ(-2, safe_toupper(-2));
    EXPECT_EQ(ERANGE, errno);
    errno = 0;
    EXPECT_EQ(300, safe_tolower(300));
    EXPECT_EQ(ERANGE, errno);
}

TEST(StringUtilsLength, StrnlenIsBoundedAndNullSafe)
{
    EXPECT_EQ(0U, safe_strnlen(nullptr, 10));
    EXPECT_EQ(3U, safe_strnlen("abc", 10));
    // When the bound comes before the terminator, the bound itself is the result.
    EXPECT_EQ(2U, safe_strnlen("abc", 2));
}

TEST(StringUtilsConcat, TruncatesAndAlwaysTerminates)
{
    // size is the destination size told to the function. It is smaller than the real 16-byte
    // buffer, so a write behind it can be detected without leaving the array.
    struct concatCase
    {
        const char* start;
        size_t size;
        const char* source;
        const char* expected;
    };
    // size counts the text already there and the terminator: with size 6 and "xy" in place, 6 - 2
    // - 1 = 3 characters fit, so "abcdef" is cut to "abc".
    const concatCase cases[] = {
        {"xy", 6, "abcdef", "xyabc"},                           // truncated to size - 1
        {"xy", 10, "abc", "xyabc"},                             // fits with its terminator
        {"xy", 6, "abc", "xyabc"},                              // exactly fills the buffer
        {"", 4, "abcdef", "abc"},     {"xyz", 4, "abc", "xyz"}, // no room at all
    };
    for (const concatCase& c : cases)
    {
        char buffer[16];
        // The filler makes buffer[c.size] a guard byte, which must still be 'Z' after the call.
        memset(buffer, 'Z', sizeof(buffer));
        strcpy(buffer, c.start);
        EXPECT_EQ(buffer, common_String_Concat(buffer, c.size, c.source)) << c.start << "+" << c.source;
        EXPECT_STREQ(c.expected, buffer);
        EXPECT_EQ('Z', buffer[c.size]) << "wrote past the destination size";
    }
}

TEST(StringUtilsConcat, UnterminatedDestinationIsCutToSize)
{
    // There is no NUL within the four bytes, so the last one is given up for the terminator: 'd'
    // is lost and nothing of "xy" is appended.
    char buffer[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(buffer, common_String_Concat(buffer, sizeof(buffer), "xy"));
    EXPECT_STREQ("abc", buffer);
}

TEST(StringUtilsConcat, RefusesBadArguments)
{
    char buffer[8] = "ab";
    EXPECT_EQ(nullptr, common_String_Concat(nullptr, 8, "x"));
    EXPECT_EQ(nullptr, common_String_Concat(buffer, 8, nullptr));
    EXPECT_EQ(nullptr, common_String_Concat(buffer, 0, "x"));
    EXPECT_EQ(nullptr, common_String_Concat_Len(nullptr, 8, "x", 1));
    EXPECT_EQ(nullptr, common_String_Concat_Len(buffer, 8, nullptr, 1));
    EXPECT_EQ(nullptr, common_String_Concat_Len(buffer, 0, "x", 1));
    // The length form also refuses a zero or negative source length. The final check shows that
    // the refused calls left the destination as it was.
    EXPECT_EQ(nullptr, common_String_Concat_Len(buffer, 8, "x", 0));
    EXPECT_EQ(nullptr, common_String_Concat_Len(buffer, 8, "x", -1));
    EXPECT_STREQ("ab", buffer);
}

TEST(StringUtilsConcat, LenFormCopiesAtMostTheSourceLength)
{
    // length caps how much of source is copied; size still limits the whole destination, so the
    // smaller of the two decides.
    struct concatLenCase
    {
        size_t size;
        const char* source;
        int length;
        const char* expected;
    };
    // In the row with size 5 and length 3, "xy" leaves 5 - 2 = 3 bytes. One of them is for the
    // terminator, so just "ab" is added although three characters were asked for.
    const concatLenCase cases[] = {
        {10, "abcdef", 3, "xyabc"}, {10, "ab", 5, "xyab"}, // stops after the source's terminator
        {6, "abcdef", 6, "xyabc"},                         // room smaller than the length: last byte terminates
        {5, "abcdef", 3, "xyab"},                          // length equal to the room
        {3, "abcdef", 3, "xy"},                            // only one byte of room
    };
    for (const concatLenCase& c : cases)
    {
        char buffer[16];
        memset(buffer, 'Z', sizeof(buffer));
        strcpy(buffer, "xy");
        EXPECT_EQ(buffer, common_String_Concat_Len(buffer, c.size, c.source, c.length));
        EXPECT_STREQ(c.expected, buffer) << c.source << "/" << c.length << " in " << c.size;
        EXPECT_EQ('Z', buffer[c.size]);
    }
}

TEST(StringUtilsToken, SplitsAndCountsDownTheRemainingLength)
{
    // The text must be a writable array, because tokens are cut out of it in place. sizeof gives
    // 9, the eight characters plus the terminator.
    char text[] = "ab,cd,,e";
    size_t remaining = sizeof(text);
    char* context = nullptr;
    const char* token = safe_String_Token(text, &remaining, ",", &context);
    ASSERT_NE(nullptr, token);
    EXPECT_STREQ("ab", token);
    // "ab" and its comma use up three bytes, so 9 - 3 = 6 remain; after "cd," it is 9 - 6 = 3.
    EXPECT_EQ(sizeof(text) - 3, remaining);
    // A null string continues the scan from context, so the same context and remaining have to be
    // passed on from call to call.
    token = safe_String_Token(nullptr, &remaining, ",", &context);
    ASSERT_NE(nullptr, token);
    EXPECT_STREQ("cd", token);
    EXPECT_EQ(sizeof(text) - 6, remaining);
    // The empty field between the two commas is skipped and not returned as an empty token.
    token = safe_String_Token(nullptr, &remaining, ",", &context);
    ASSERT_NE(nullptr, token);
    EXPECT_STREQ("e", token);
    EXPECT_EQ(nullptr, safe_String_Token(nullptr, &remaining, ",", &context));
}

TEST(StringUtilsToken, RefusesBadArguments)
{
    char text[] = "a b";
    char* context = nullptr;
    size_t remaining = sizeof(text);

    // A missing pointer gives EINVAL, while a first call with a length of 0 or SIZE_MAX gives
    // ERANGE.
    errno = 0;
    EXPECT_EQ(nullptr, safe_String_Token(text, &remaining, " ", nullptr));
    EXPECT_EQ(EINVAL, errno);
    errno = 0;
    EXPECT_EQ(nullptr, safe_String_Token(text, nullptr, " ", &context));
    EXPECT_EQ(EINVAL, errno);

    size_t zero = 0;
    errno = 0;
    EXPECT_EQ(nullptr, safe_String_Token(text, &zero, " ", &context));
    EXPECT_EQ(ERANGE, errno);
    size_t huge = SIZE_MAX;
    errno = 0;
    EXPECT_EQ(nullptr, safe_String_Token(text, &huge, " ", &context));
    EXPECT_EQ(ERANGE, errno);

    // Continuing calls refuse a used-up length.
    errno = 0;
    // The same zero length gives EINVAL here, since the null string makes this a continuing call.
    EXPECT_EQ(nullptr, safe_String_Token(nullptr, &zero, " ", &context));
    EXPECT_EQ(EINVAL, errno);
    // Continuing without a first call finds nothing instead of crashing.
    EXPECT_EQ(nullptr, safe_String_Token(nullptr, &remaining, " ", &context));
    // No separator was overwritten by the refused calls.
    EXPECT_STREQ("a b", text);
}

TEST(StringUtilsSwap, SwapsPairsAndKeepsAnOddLastByte)
{
    char even[] = "BADC";
    byte_Swap_String_Len(even, 4);
    EXPECT_STREQ("ABCD", even);
    // With length 3 just the first pair is swapped, "BA" to "AB", and the 'C' without a partner
    // stays.
    char odd[] = "BAC";
    byte_Swap_String_Len(odd, 3);
    EXPECT_STREQ("ABC", odd);
    // The form without a length takes it from the terminator: "EM" and "RT" become "ME" and "TR",
    // and the fifth byte stays.
    char whole[] = "EMRTO";
    byte_Swap_String(whole);
    EXPECT_STREQ("METRO", whole);
    byte_Swap_String(nullptr);
    byte_Swap_String_Len(nullptr, 4);
}

// Shared by the trim tables; input has to fit the 32-byte buffer in expect_Trim, terminator
// included.
struct trimCase
{
    const char* input;
    const char* expected;
};

// zeroedTail: the form must also clear the bytes it freed up to the old end.
void expect_Trim(void (*trim)(char*), const trimCase& c, bool zeroedTail)
{
    char buffer[32] = {};
    strcpy(buffer, c.input);
    trim(buffer);
    EXPECT_STREQ(c.expected, buffer) << "input '" << c.input << "'";
    // With zeroedTail, "  A B  " (7 characters) trimmed to "A B  " (5) has bytes 5 to 7 checked
    // for NUL. Without it the bound is 0, so the loop runs only for an empty result and looks at
    // its terminator.
    size_t length = zeroedTail ? strlen(c.input) : 0;
    for (size_t i = strlen(buffer); i <= length; ++i)
    {
        EXPECT_EQ('\0', buffer[i]) << "stale byte at " << i << " for '" << c.input << "'";
    }
}

TEST(StringUtilsTrim, StringForms)
{
    // Tab, carriage return, newline, vertical tab and form feed count as whitespace as well as the
    // space; inner spaces are kept.
    const trimCase both[] = {{"  A B  ", "A B"}, {"   ", ""}, {"", ""}, {"\t\r\nX\v\f", "X"}, {"AB", "AB"}};
    for (const trimCase& c : both)
    {
        expect_Trim(remove_Leading_And_Trailing_Whitespace, c, false);
    }
    const trimCase leading[] = {{"  A B  ", "A B  "}, {"   ", ""}, {"\rX", "X"}, {"X ", "X "}};
    for (const trimCase& c : leading)
    {
        expect_Trim(remove_Leading_Whitespace, c, true);
    }
    const trimCase trailing[] = {{"  A B  ", "  A B"}, {"   ", ""}, {"AB\r\n", "AB"}};
    for (const trimCase& c : trailing)
    {
        expect_Trim(remove_Trailing_Whitespace, c, true);
    }
    // The left-only form leaves a carriage return in place.
    const trimCase left[] = {{" \t\n\v\fX ", "X "}, {"\r X", "\r X"}, {"   ", ""}};
    for (const trimCase& c : left)
    {
        expect_Trim(remove_Whitespace_Left, c, false);
    }
    // Null is accepted by the four string forms and does nothing that could crash.
    remove_Whitespace_Left(nullptr);
    remove_Leading_Whitespace(nullptr);
    remove_Trailing_Whitespace(nullptr);
    remove_Leading_And_Trailing_Whitespace(nullptr);
}

TEST(StringUtilsTrim, HighBytesAreNotWhitespace)
{
    // 0xA0 is the no-break space in Latin-1. It is negative where char is signed, so a classifier
    // has to cope with that and still not call it whitespace.
    char buffer[] = "\xA0X\xA0";
    remove_Leading_And_Trailing_Whitespace(buffer);
    EXPECT_STREQ("\xA0X\xA0", buffer);
}

TEST(StringUtilsTrim, LenFormsOnFixedWidthFields)
{
    // A 4-byte field in a 5-byte buffer, as the identification copiers hold them.
    char trailing[] = "AB\r\n";
    remove_Trailing_Whitespace_Len(trailing, 4);
    EXPECT_STREQ("AB", trailing);

    // The length covers the first four bytes, so the scan from the end meets the NUL at index 3
    // before it reaches the spaces.
    char nulAtEnd[] = {'A', ' ', ' ', '\0', '\0'};
    remove_Trailing_Whitespace_Len(nulAtEnd, 4);
    EXPECT_EQ(' ', nulAtEnd[2]) << "a NUL in the last byte stops the trim at once";

    // "ABCD" moves to the front, and the two bytes it frees inside the 6-byte field are cleared as
    // well.
    char leading[] = {' ', ' ', 'A', 'B', 'C', 'D', '\0'};
    remove_Leading_Whitespace_Len(leading, 6);
    EXPECT_EQ(0, memcmp("ABCD\0\0\0", leading, 7));

    char both[] = {' ', 'S', 'N', '1', ' ', ' ', 'x'};
    remove_Leading_And_Trailing_Whitespace_Len(both, 6);
    EXPECT_STREQ("SN1", both);
    // The field is six bytes long, so the byte at index 6 isn't part of it and must survive when
    // there was something to trim.
    EXPECT_EQ('x', both[6]);

    // Nothing to trim: the terminator goes right behind the field.
    char full[] = {'A', 'B', 'C', 'D', 'x'};
    // The terminator lands at index 4 and replaces the 'x', so a caller needs one writable byte
    // more than the length it passes.
    remove_Leading_And_Trailing_Whitespace_Len(full, 4);
    EXPECT_STREQ("ABCD", full);

    char blanks[] = {' ', ' ', ' ', ' ', 'x'};
    remove_Leading_And_Trailing_Whitespace_Len(blanks, 4);
    EXPECT_STREQ("", blanks);

    // Length 0 must write nothing, not even a terminator at index 0.
    char untouched[] = {'x'};
    remove_Leading_And_Trailing_Whitespace_Len(untouched, 0);
    EXPECT_EQ('x', untouched[0]);
    remove_Leading_And_Trailing_Whitespace_Len(nullptr, 4);
    remove_Leading_Whitespace_Len(nullptr, 4);
    remove_Trailing_Whitespace_Len(nullptr, 4);
}

TEST(StringUtilsCase, ConvertsAsciiAndLeavesHighBytes)
{
    // 0xE9 and 0xC9 are a lower and upper case pair in Latin-1; both must stay, so that conversion
    // touches ASCII letters alone.
    char upper[] = "abc-XYZ\xE9";
    convert_String_To_Upper_Case(upper);
    EXPECT_STREQ("ABC-XYZ\xE9", upper);
    char lower[] = "abc-XYZ\xC9";
    convert_String_To_Lower_Case(lower);
    EXPECT_STREQ("abc-xyz\xC9", lower);
    char inverse[] = "aBc-1";
    convert_String_To_Inverse_Case(inverse);
    EXPECT_STREQ("AbC-1", inverse);

    // The length forms go past a NUL and stop at the length.
    char field[] = {'a', '\0', 'b', 'c'};
    // Length 3 reaches the 'b' behind the NUL but not the 'c' at index 3. The array has no
    // terminator, hence memcmp instead of a string comparison.
    convert_String_To_Upper_Case_Len(field, 3);
    EXPECT_EQ(0, memcmp("A\0Bc", field, 4));
    convert_String_To_Lower_Case_Len(field, 4);
    EXPECT_EQ(0, memcmp("a\0bc", field, 4));
    // The steps build on each other: after lowering all four bytes, length 2 flips just the 'a'
    // back to 'A'.
    convert_String_To_Inverse_Case_Len(field, 2);
    EXPECT_EQ(0, memcmp("A\0bc", field, 4));

    convert_String_To_Upper_Case(nullptr);
    convert_String_To_Lower_Case(nullptr);
    convert_String_To_Inverse_Case(nullptr);
    convert_String_To_Upper_Case_Len(nullptr, 3);
    convert_String_To_Lower_Case_Len(nullptr, 3);
    convert_String_To_Inverse_Case_Len(nullptr, 3);
}

TEST(StringUtilsSearch, FirstAndLastOccurrence)
{
    EXPECT_EQ(1U, find_first_occurrence_in_string("abcabc", "bc"));
    EXPECT_EQ(SIZE_MAX, find_first_occurrence_in_string("abc", "x"));
    EXPECT_EQ(SIZE_MAX, find_first_occurrence_in_string(nullptr, "x"));
    EXPECT_EQ(SIZE_MAX, find_first_occurrence_in_string("abc", nullptr));

    // Matches don't overlap: in "aaa" the search goes on at index 2 after the match at 0, so the
    // result is 0 and not 1. In "aaaa" the second match starts at 2.
    EXPECT_EQ(0U, find_last_occurrence_in_string("aaa", "aa"));
    EXPECT_EQ(2U, find_last_occurrence_in_string("aaaa", "aa"));
    EXPECT_EQ(4U, find_last_occurrence_in_string("abcabc", "bc"));
    // A miss gives the length of the string here, 3 for "abc", unlike the first-occurrence form
    // with its SIZE_MAX. SIZE_MAX stands for an empty pattern or a null argument, so callers can't
    // test both functions alike.
    EXPECT_EQ(3U, find_last_occurrence_in_string("abc", "x"));
    EXPECT_EQ(SIZE_MAX, find_last_occurrence_in_string("abc", ""));
    EXPECT_EQ(SIZE_MAX, find_last_occurrence_in_string(nullptr, "a"));
    EXPECT_EQ(SIZE_MAX, find_last_occurrence_in_string("abc", nullptr));
}

TEST(StringUtilsWildcard, MatchTable)
{
    struct matchCase
    {
        const char* pattern;
        const char* text;
        bool expected;
    };
    // '*' stands for a run of characters, possibly empty, and '?' for exactly one. "ST*00?"
    // against "ST40001" needs backtracking: if '*' takes just "4", a '1' is left over, so it has
    // to take "40" for "00" and '?' to match the rest. A '*' in the text is an ordinary character.
    const matchCase cases[] = {
        {"AB*", "AB4000", true},
        {"??1", "ab1", true},
        {"a*c", "abbbc", true},
        {"a?c", "ac", false},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"a", "", false},
        {"?", "", false},
        {"ab", "aB", false},
        {"*1*", "x1y", true},
        {"a*", "b", false},
        {"**", "abc", true},
        {"ST*00?", "ST4010", false},
        {"ST*00?", "ST40001", true},
        {"*", "*x", true},
    };
    for (const matchCase& c : cases)
    {
        EXPECT_EQ(c.expected, wildcard_Match(c.pattern, c.text)) << c.pattern << " vs " << c.text;
    }
    // Null on either side is a mismatch, even though an empty pattern matches an empty text.
    EXPECT_FALSE(wildcard_Match(nullptr, "a"));
    EXPECT_FALSE(wildcard_Match("a", nullptr));
}

TEST(StringUtilsSearch, BeginsWithComparesThePrefixOnly)
{
    EXPECT_TRUE(string_Begins_With("NVMe Drive", "NVMe"));
    EXPECT_TRUE(string_Begins_With("NVMe", "NVMe"));
    // An empty prefix fits, while a prefix longer than the string doesn't; the comparison is
    // case-sensitive.
    EXPECT_TRUE(string_Begins_With("abc", ""));
    EXPECT_FALSE(string_Begins_With("NVM", "NVMe"));
    EXPECT_FALSE(string_Begins_With("nvme", "NVMe"));
    EXPECT_FALSE(string_Begins_With(nullptr, "a"));
    EXPECT_FALSE(string_Begins_With("a", nullptr));
}
} // namespace

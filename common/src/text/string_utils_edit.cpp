// In-place editing of strings and fixed-width fields: byte swapping, trimming, case conversion.
#include "string_utils.h"

#include "memory_safety.h"

#include <cstring>

namespace
{
// Only ASCII white space counts: a byte 80h-FFh arrives negative and is not white space.
bool is_Space_Char(char c)
{
    return safe_isspace(c) != 0;
}

// Stops at length, so a fixed-width field needs no terminator.
size_t count_Leading_Whitespace(const char* buffer, size_t length)
{
    size_t count = 0;
    while (count < length && is_Space_Char(buffer[count]))
    {
        ++count;
    }
    return count;
}

// Keeps the field's width: the remaining bytes move to the front and the freed tail is filled with
// zeros. For two blanks followed by "ab" and length 4, count is 2, "ab" moves to the start and the
// last two bytes become zero.
void trim_Leading(char* buffer, size_t length)
{
    size_t count = count_Leading_Whitespace(buffer, length);
    if (count > 0)
    {
        // Source and destination overlap whenever more bytes remain than were skipped, so a plain
        // forward copy function would not do.
        safe_memmove(buffer, length, buffer + count, length - count);
        memset(buffer + (length - count), 0, count);
    }
}

void trim_Both(char* buffer, size_t length)
{
    if (length == 0)
    {
        return;
    }
    size_t start = count_Leading_Whitespace(buffer, length);
    size_t end = length;
    // Stopping at start keeps an all-blank buffer from counting its blanks twice; kept is then 0.
    while (end > start && is_Space_Char(buffer[end - 1]))
    {
        --end;
    }
    size_t kept = end - start;
    if (start > 0)
    {
        safe_memmove(buffer, length, buffer + start, kept);
    }
    buffer[kept] = '\0';
}

// Bytes 80h-FFh held in a signed char arrive negative and come back unchanged.
void convert_Case(char* buffer, size_t length, int (*convert)(int))
{
    for (size_t i = 0; i < length; ++i)
    {
        // The safe_ converters set errno for every byte, so an earlier errno value does not
        // survive a case conversion.
        buffer[i] = static_cast<char>(convert(buffer[i]));
    }
}

// Characters that are neither lower nor upper case, negative values among them, fail both tests
// and come back as they are.
int invert_Case(int c)
{
    if (safe_islower(c))
    {
        return safe_toupper(c);
    }
    if (safe_isupper(c))
    {
        return safe_tolower(c);
    }
    return c;
}
} // namespace

// Swaps neighbouring bytes in pairs; an odd last byte stays put, so "abcde" becomes "badce".
void byte_Swap_String_Len(char* buffer, size_t length)
{
    if (buffer == nullptr)
    {
        return;
    }
    // Written as i + 1 < length because length - 1 would wrap round for a length of 0.
    for (size_t i = 0; i + 1 < length; i += 2)
    {
        char temp = buffer[i];
        buffer[i] = buffer[i + 1];
        buffer[i + 1] = temp;
    }
}

// The terminator is not part of the swapped length, so it stays at the end.
void byte_Swap_String(char* string)
{
    if (string == nullptr)
    {
        return;
    }
    byte_Swap_String_Len(string, strlen(string));
}

// Strips only the characters listed in the set. A carriage return is not among them and ends the
// run here, whereas remove_Leading_Whitespace strips it.
void remove_Whitespace_Left(char* string)
{
    if (string == nullptr)
    {
        return;
    }
    size_t count = strspn(string, " \t\n\v\f");
    if (count > 0)
    {
        // The extra byte carries the terminator along. Bytes behind the new terminator are not
        // cleared.
        memmove(string, string + count, strlen(string + count) + 1);
    }
}

void remove_Leading_Whitespace(char* string)
{
    if (string == nullptr)
    {
        return;
    }
    trim_Leading(string, strlen(string));
}

// A zero byte is not white space, so it ends the leading run; the bytes after it are still moved
// with the rest of the field.
void remove_Leading_Whitespace_Len(char* buffer, size_t length)
{
    if (buffer == nullptr)
    {
        return;
    }
    trim_Leading(buffer, length);
}

// Works backwards, ending the string one character earlier each time, so it is terminated at every
// step and an all-blank string becomes empty.
void remove_Trailing_Whitespace(char* string)
{
    if (string == nullptr)
    {
        return;
    }
    for (size_t i = strlen(string); i > 0 && is_Space_Char(string[i - 1]); --i)
    {
        string[i - 1] = '\0';
    }
}

// Turns trailing blanks into zeros. A field that already ends in a zero byte is left alone, even
// with blanks before that byte.
void remove_Trailing_Whitespace_Len(char* buffer, size_t length)
{
    if (buffer == nullptr)
    {
        return;
    }
    for (size_t i = length; i > 0 && is_Space_Char(buffer[i - 1]); --i)
    {
        buffer[i - 1] = '\0';
    }
}

void remove_Leading_And_Trailing_Whitespace(char* string)
{
    if (string == nullptr)
    {
        return;
    }
    trim_Both(string, strlen(string));
}

void remove_Leading_And_Trailing_Whitespace_Len(char* buffer, size_t length)
{
    if (buffer == nullptr)
    {
        return;
    }
    trim_Both(buffer, length);
}

void convert_String_To_Upper_Case(char* string)
{
    if (string != nullptr)
    {
        convert_Case(string, strlen(string), safe_toupper);
    }
}

void convert_String_To_Lower_Case(char* string)
{
    if (string != nullptr)
    {
        convert_Case(string, strlen(string), safe_tolower);
    }
}

void convert_String_To_Inverse_Case(char* string)
{
    if (string != nullptr)
    {
        convert_Case(string, strlen(string), invert_Case);
    }
}

// Converts all length bytes, including those behind an embedded zero, and needs no terminator.
void convert_String_To_Upper_Case_Len(char* buffer, size_t length)
{
    if (buffer != nullptr)
    {
        convert_Case(buffer, length, safe_toupper);
    }
}

void convert_String_To_Lower_Case_Len(char* buffer, size_t length)
{
    if (buffer != nullptr)
    {
        convert_Case(buffer, length, safe_tolower);
    }
}

void convert_String_To_Inverse_Case_Len(char* buffer, size_t length)
{
    if (buffer != nullptr)
    {
        convert_Case(buffer, length, invert_Case);
    }
}

// Length, bounded concatenation, tokenising, search and wildcard matching.
#include "string_utils.h"

#include "memory_safety.h"

#include <cerrno>
#include <cstring>

// A null string counts as length 0. At most maximum bytes are read, so a buffer without a
// terminator yields maximum.
size_t safe_strnlen(const char* string, size_t maximum)
{
    if (string == nullptr)
    {
        return 0;
    }
    return strnlen(string, maximum);
}

// destinationSize is the size of the whole buffer, not the room left in it. Text that does not fit
// is cut: with size 8 and "abcde" in place, appending "xyz" fills the last 3 bytes, then the final
// one becomes the terminator, leaving "abcdexy".
char* common_String_Concat(char* destination, size_t destinationSize, const char* source)
{
    if (destination == nullptr || source == nullptr || destinationSize == 0)
    {
        return nullptr;
    }
    size_t length = strnlen(destination, destinationSize);
    // If destination has no terminator within its size, room is 0: nothing is copied and only the
    // last byte is overwritten with a terminator.
    size_t room = destinationSize - length;
    bool terminated = false;
    for (size_t i = 0; i < room; ++i)
    {
        destination[length + i] = source[i];
        if (source[i] == '\0')
        {
            terminated = true;
            break;
        }
    }
    if (!terminated)
    {
        destination[destinationSize - 1] = '\0';
    }
    return destination;
}

// Appends at most sourceLength bytes and stops early at a terminator, so source need not be
// terminated. A zero or negative length is refused with null rather than treated as an empty
// append.
char* common_String_Concat_Len(char* destination, size_t destinationSize, const char* source, int sourceLength)
{
    if (destination == nullptr || source == nullptr || destinationSize == 0 || sourceLength <= 0)
    {
        return nullptr;
    }
    size_t length = strnlen(destination, destinationSize);
    size_t room = destinationSize - length;
    size_t wanted = static_cast<size_t>(sourceLength);
    size_t limit = wanted < room ? wanted : room;
    size_t copied = 0;
    bool terminated = false;
    while (copied < limit)
    {
        destination[length + copied] = source[copied];
        if (source[copied] == '\0')
        {
            terminated = true;
            break;
        }
        ++copied;
    }
    if (!terminated)
    {
        // With wanted below room a spare byte follows the copied text. Otherwise the room is full
        // and the last copied byte gives way to the terminator.
        if (wanted < room)
        {
            destination[length + copied] = '\0';
        }
        else
        {
            destination[destinationSize - 1] = '\0';
        }
    }
    return destination;
}

// The first call passes the string, later calls pass null with the same context and
// remainingLength. A continuation whose remaining length has dropped to 0 returns null with
// EINVAL.
char* safe_String_Token(char* string, size_t* remainingLength, const char* delimiters, char** context)
{
    if (string != nullptr)
    {
        if (context == nullptr || remainingLength == nullptr)
        {
            errno = EINVAL;
            return nullptr;
        }
        if (*remainingLength == 0 || *remainingLength > RSIZE_MAX)
        {
            errno = ERANGE;
            return nullptr;
        }
    }
    if (remainingLength == nullptr || *remainingLength == 0 || context == nullptr || delimiters == nullptr)
    {
        errno = EINVAL;
        return nullptr;
    }
    if (string == nullptr && *context == nullptr)
    {
        // Nothing left to continue from.
        return nullptr;
    }
    char* token = strtok_r(string, delimiters, context);
    if (token == nullptr)
    {
        return nullptr;
    }
    // After strtok_r the context points past the delimiter that ended the token: "ab,cd" with 5
    // remaining uses 3 and leaves 2. A null context means the token was the last, so its own
    // length is used.
    size_t used = (*context != nullptr) ? static_cast<size_t>(*context - token) : strlen(token);
    *remainingLength = (used < *remainingLength) ? *remainingLength - used : 0;
    return token;
}

// SIZE_MAX stands for both no match and a null argument. An empty pattern matches at 0.
size_t find_first_occurrence_in_string(const char* string, const char* pattern)
{
    if (string == nullptr || pattern == nullptr)
    {
        return SIZE_MAX;
    }
    const char* match = strstr(string, pattern);
    if (match == nullptr)
    {
        return SIZE_MAX;
    }
    return static_cast<size_t>(match - string);
}

// Unlike the forward search, a pattern that is not found yields the string's length; SIZE_MAX is
// kept for null arguments and an empty pattern. An empty pattern would never advance the loop
// below.
size_t find_last_occurrence_in_string(const char* string, const char* pattern)
{
    if (string == nullptr || pattern == nullptr || pattern[0] == '\0')
    {
        return SIZE_MAX;
    }
    size_t patternLength = strlen(pattern);
    const char* last = nullptr;
    for (const char* match = strstr(string, pattern); match != nullptr; match = strstr(match + patternLength, pattern))
    {
        last = match;
    }
    if (last == nullptr)
    {
        return strlen(string);
    }
    return static_cast<size_t>(last - string);
}

// strncmp stops at the end of a shorter text, so that simply fails to match. An empty prefix
// matches any non-null text.
bool string_Begins_With(const char* text, const char* prefix)
{
    return text != nullptr && prefix != nullptr && strncmp(text, prefix, strlen(prefix)) == 0;
}

// The pattern must cover the whole text. Each matched character adds a level of recursion, so
// stack use grows with the length of the input.
bool wildcard_Match(const char* pattern, const char* text)
{
    if (pattern == nullptr || text == nullptr)
    {
        return false;
    }
    if (*pattern == '\0' && *text == '\0')
    {
        return true;
    }
    if (*pattern == '*')
    {
        // The star first tries to match nothing; failing that, it swallows one character and stays
        // in force for the rest.
        if (wildcard_Match(pattern + 1, text))
        {
            return true;
        }
        return *text != '\0' && wildcard_Match(pattern, text + 1);
    }
    if (*pattern == '?' || *pattern == *text)
    {
        // Both strings ending together was handled above, so this is reached only by a '?' with no
        // character left to match.
        if (*text == '\0')
        {
            return false;
        }
        return wildcard_Match(pattern + 1, text + 1);
    }
    return false;
}

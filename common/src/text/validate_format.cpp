// Walks a printf format once and checks every conversion against the argument it would use.
#include "validate_format.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace
{
// Answers of the walk's steps.
constexpr int FORMAT_CONTINUE = 0;
// One conversion or "%%" was accepted and the cursor stands just past it.
constexpr int FORMAT_CONVERSION_DONE = 1;
// The cursor has reached the end of the format. That is fine between conversions but counts as a
// refusal inside one.
constexpr int FORMAT_END = 2;
// Ends the walk; verify_Format_String_And_Args turns it into -1.
constexpr int FORMAT_REFUSED = 3;

// Longest format that is checked; a longer one is refused rather than checked only in part.
constexpr size_t MAX_FORMAT_LENGTH = 4095;

// Decides which type is fetched from the argument list, so a wrong value here would put every
// later argument out of step.
enum class lengthModifier
{
    NONE,
    CHAR,       // hh
    SHORT,      // h
    LONG,       // l
    LONG_LONG,  // ll
    INTMAX,     // j
    SIZE,       // z
    PTRDIFF,    // t
    LONG_DOUBLE // L
};

// Derives the offset from the cursor and reports whether a character is left there. The offset
// fits an int because the walk only accepts formats of up to MAX_FORMAT_LENGTH characters.
int update_Format_Offset(const char* format, const char* cursor, int* offset, size_t length)
{
    if (format == nullptr || cursor == nullptr || offset == nullptr)
    {
        return FORMAT_REFUSED;
    }
    *offset = static_cast<int>(cursor - format);
    if (static_cast<size_t>(*offset) < length && *cursor != '\0')
    {
        return FORMAT_CONTINUE;
    }
    return FORMAT_END;
}

// At a '%': "%%" is finished at once, a '%' at the very end is refused, anything else starts a
// conversion.
int check_For_Litteral_Precent(const char* format, const char** cursor, int* offset, size_t length)
{
    const char* at = *cursor;
    if (at[0] != '%' || at[1] == '\0' || static_cast<size_t>(at + 1 - format) >= length)
    {
        return FORMAT_REFUSED;
    }
    if (at[1] == '%')
    {
        *cursor = at + 2;
        // The answer is ignored because "%%" is complete even at the end of the format; the main
        // loop checks for the end itself.
        update_Format_Offset(format, *cursor, offset, length);
        return FORMAT_CONVERSION_DONE;
    }
    *cursor = at + 1;
    return update_Format_Offset(format, *cursor, offset, length);
}

int validate_Format_Flags(const char* format, const char** cursor, int* offset, size_t length)
{
    // The terminator must be tested first: strchr also finds the zero that ends the flag set, and
    // the cursor would run past the format. Repeated flags are accepted.
    while (**cursor != '\0' && strchr(" #+-0", **cursor) != nullptr)
    {
        ++*cursor;
    }
    return update_Format_Offset(format, *cursor, offset, length);
}

// A decimal field width or precision: digits only, within the int range.
bool read_Decimal_Field(const char** cursor)
{
    // Having no digits is a success, since width and precision are both optional; "%.f" passes
    // with the cursor unmoved.
    if (**cursor < '0' || **cursor > '9')
    {
        return true; // absent
    }
    char* end = nullptr;
    // strtol sets errno only on failure, so a stale ERANGE would otherwise refuse a good number.
    errno = 0;
    long value = strtol(*cursor, &end, 10);
    // Where long is wider than int, the comparison catches values that strtol itself accepts;
    // where they are equally wide, only ERANGE does.
    if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
    {
        return false;
    }
    *cursor = end;
    return true;
}

// A '*' takes its width from an int argument. It has to be consumed here, or the conversion's own
// value would be fetched from the wrong place. Its value is not checked.
int validate_Format_Width(const char* format, const char** cursor, int* offset, size_t length, va_list* args)
{
    if (**cursor == '*')
    {
        (void)va_arg(*args, int);
        ++*cursor;
    }
    else if (!read_Decimal_Field(cursor))
    {
        return FORMAT_REFUSED;
    }
    return update_Format_Offset(format, *cursor, offset, length);
}

// Without a '.' nothing is consumed and the cursor stays. After one, a '*' takes an int argument
// just as a width does.
int validate_Format_Precision(const char* format, const char** cursor, int* offset, size_t length, va_list* args)
{
    if (**cursor == '.')
    {
        ++*cursor;
        if (**cursor == '*')
        {
            (void)va_arg(*args, int);
            ++*cursor;
        }
        else if (!read_Decimal_Field(cursor))
        {
            return FORMAT_REFUSED;
        }
    }
    return update_Format_Offset(format, *cursor, offset, length);
}

// Looks one character ahead to tell "hh" from "h" and "ll" from "l": "%lld" yields LONG_LONG and
// moves two characters, "%ld" yields LONG and moves one. With no modifier the cursor stays where
// it is.
int validate_Format_Length_Modifier(const char* format, const char** cursor, int* offset, size_t length,
                                    lengthModifier* modifier)
{
    const char* at = *cursor;
    *modifier = lengthModifier::NONE;
    switch (at[0])
    {
    case 'h':
        if (at[1] == 'h')
        {
            *modifier = lengthModifier::CHAR;
            ++at;
        }
        else
        {
            *modifier = lengthModifier::SHORT;
        }
        ++at;
        break;
    case 'l':
        if (at[1] == 'l')
        {
            *modifier = lengthModifier::LONG_LONG;
            ++at;
        }
        else
        {
            *modifier = lengthModifier::LONG;
        }
        ++at;
        break;
    case 'j':
        *modifier = lengthModifier::INTMAX;
        ++at;
        break;
    case 'z':
        *modifier = lengthModifier::SIZE;
        ++at;
        break;
    case 't':
        *modifier = lengthModifier::PTRDIFF;
        ++at;
        break;
    case 'L':
        *modifier = lengthModifier::LONG_DOUBLE;
        ++at;
        break;
    default:
        break;
    }
    *cursor = at;
    return update_Format_Offset(format, *cursor, offset, length);
}

// Fetches and discards one integer so that the list moves on by the right type. Unsigned
// conversions share these fetches, and "L" is refused.
int validate_Format_Integer(lengthModifier modifier, va_list* args)
{
    switch (modifier)
    {
    // char and short arguments are promoted to int in a variadic call, so all three are fetched as
    // int.
    case lengthModifier::NONE:
    case lengthModifier::CHAR:
    case lengthModifier::SHORT:
        (void)va_arg(*args, int);
        return FORMAT_CONTINUE;
    case lengthModifier::LONG:
        (void)va_arg(*args, long);
        return FORMAT_CONTINUE;
    case lengthModifier::LONG_LONG:
        (void)va_arg(*args, long long);
        return FORMAT_CONTINUE;
    case lengthModifier::INTMAX:
        (void)va_arg(*args, intmax_t);
        return FORMAT_CONTINUE;
    case lengthModifier::SIZE:
        (void)va_arg(*args, size_t);
        return FORMAT_CONTINUE;
    case lengthModifier::PTRDIFF:
        (void)va_arg(*args, ptrdiff_t);
        return FORMAT_CONTINUE;
    case lengthModifier::LONG_DOUBLE:
        break;
    }
    return FORMAT_REFUSED;
}

// A float argument arrives promoted to double, and "l" changes nothing for floating conversions.
// Modifiers other than "l" and "L" are refused.
int validate_Format_Float(lengthModifier modifier, va_list* args)
{
    if (modifier == lengthModifier::NONE || modifier == lengthModifier::LONG)
    {
        (void)va_arg(*args, double);
        return FORMAT_CONTINUE;
    }
    if (modifier == lengthModifier::LONG_DOUBLE)
    {
        (void)va_arg(*args, long double);
        return FORMAT_CONTINUE;
    }
    return FORMAT_REFUSED;
}

// Tries the conversion to multibyte text that "%lc" would need; a character the current locale
// cannot represent is refused.
int validate_Wchar_Conversion(wint_t character)
{
    char bytes[MB_LEN_MAX] = {};
    mbstate_t state;
    // An all-zero state is the initial conversion state, so the result does not depend on earlier
    // conversions.
    memset(&state, 0, sizeof(state));
    if (wcrtomb(bytes, static_cast<wchar_t>(character), &state) == static_cast<size_t>(-1))
    {
        return FORMAT_REFUSED;
    }
    return FORMAT_CONTINUE;
}

// The string must be terminated, as it is read to its end.
int validate_WStr_Conversion(const wchar_t* string)
{
    if (string == nullptr)
    {
        return FORMAT_REFUSED;
    }
    mbstate_t state;
    memset(&state, 0, sizeof(state));
    const wchar_t* source = string;
    // With a null destination wcsrtombs only counts the bytes needed. It returns -1 for a
    // character the locale cannot represent; a count of 0, from an empty string, is refused as
    // well.
    size_t bytes = wcsrtombs(nullptr, &source, 0, &state);
    if (bytes == static_cast<size_t>(-1) || bytes == 0)
    {
        return FORMAT_REFUSED;
    }
    return FORMAT_CONTINUE;
}

// A plain character arrives promoted to int and any value passes. With "l" the argument is a
// wint_t and must also be convertible.
int validate_Format_Char(lengthModifier modifier, va_list* args)
{
    if (modifier == lengthModifier::NONE)
    {
        (void)va_arg(*args, int);
        return FORMAT_CONTINUE;
    }
    if (modifier == lengthModifier::LONG)
    {
        return validate_Wchar_Conversion(va_arg(*args, wint_t));
    }
    return FORMAT_REFUSED;
}

// Any pointer value passes, null included, because only the address is printed; length modifiers
// are refused.
int validate_Format_Pointer(lengthModifier modifier, va_list* args)
{
    if (modifier != lengthModifier::NONE)
    {
        return FORMAT_REFUSED;
    }
    (void)va_arg(*args, void*);
    return FORMAT_CONTINUE;
}

// A narrow string is checked for null only and its characters are not read; a wide one must also
// convert.
int validate_Format_String(lengthModifier modifier, va_list* args)
{
    if (modifier == lengthModifier::NONE)
    {
        return va_arg(*args, const char*) != nullptr ? FORMAT_CONTINUE : FORMAT_REFUSED;
    }
    if (modifier == lengthModifier::LONG)
    {
        return validate_WStr_Conversion(va_arg(*args, const wchar_t*));
    }
    return FORMAT_REFUSED;
}

// Checks the conversion character and its argument, then moves past it.
int validate_Format_Specifier(const char* format, const char** cursor, int* offset, size_t length,
                              lengthModifier modifier, va_list* args)
{
    // Starts as refused, so an unknown conversion character fails without taking an argument.
    int result = FORMAT_REFUSED;
    switch (**cursor)
    {
    case 'a':
    case 'A':
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
        result = validate_Format_Float(modifier, args);
        break;
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
    case 'b':
        result = validate_Format_Integer(modifier, args);
        break;
    case 'c':
        result = validate_Format_Char(modifier, args);
        break;
    case 'p':
        result = validate_Format_Pointer(modifier, args);
        break;
    case 's':
        result = validate_Format_String(modifier, args);
        break;
    default: // '%n' writes through its argument and is never allowed
        break;
    }
    // The helpers answer FORMAT_CONTINUE for an accepted argument; this step turns that into
    // FORMAT_CONVERSION_DONE for the main loop.
    if (result != FORMAT_CONTINUE)
    {
        return FORMAT_REFUSED;
    }
    ++*cursor;
    update_Format_Offset(format, *cursor, offset, length);
    return FORMAT_CONVERSION_DONE;
}

// One conversion from its '%'. A format that ends inside a conversion is refused.
int validate_Conversion(const char* format, const char** cursor, int* offset, size_t length, va_list* args)
{
    // "%%" comes back as done right here and takes no argument.
    int step = check_For_Litteral_Precent(format, cursor, offset, length);
    if (step != FORMAT_CONTINUE)
    {
        return step;
    }
    // The order follows the printf syntax and also the order of the arguments: width, precision,
    // then value. The first failing step stops the chain before more arguments are fetched. "%5"
    // is refused because the width step reports the end of the format.
    if (validate_Format_Flags(format, cursor, offset, length) != FORMAT_CONTINUE ||
        validate_Format_Width(format, cursor, offset, length, args) != FORMAT_CONTINUE ||
        validate_Format_Precision(format, cursor, offset, length, args) != FORMAT_CONTINUE)
    {
        return FORMAT_REFUSED;
    }
    lengthModifier modifier = lengthModifier::NONE;
    if (validate_Format_Length_Modifier(format, cursor, offset, length, &modifier) != FORMAT_CONTINUE)
    {
        return FORMAT_REFUSED;
    }
    // For "%-*.3ld" the steps so far took the '-', one int for the width, the precision 3 and
    // LONG, so a long is fetched here.
    return validate_Format_Specifier(format, cursor, offset, length, modifier, args);
}
} // namespace

// Returns -1 on refusal, 0 for a format without '%', and otherwise the offset just past the last
// conversion: "a%db" gives 3. A va_list carries no types, so the types are taken from the format;
// only argument values, such as a null string, can be checked.
int verify_Format_String_And_Args(const char* format, va_list args)
{
    if (format == nullptr)
    {
        return -1;
    }
    // Scans one character beyond the limit, so that a result of 4096 means too long while 4095 is
    // still accepted.
    size_t length = strnlen(format, MAX_FORMAT_LENGTH + 1);
    if (length > MAX_FORMAT_LENGTH)
    {
        return -1;
    }
    const char* cursor = static_cast<const char*>(memchr(format, '%', length));
    if (cursor == nullptr)
    {
        return 0;
    }
    int offset = 0;
    va_list copy;
    // Works on a copy so that the caller's list keeps its position for the actual printing. The
    // loop leaves by break, not return, so that va_end is reached on every path.
    va_copy(copy, args);
    int step = FORMAT_CONTINUE;
    for (;;)
    {
        update_Format_Offset(format, cursor, &offset, length);
        // The copy is passed by address so that the steps share one position in the argument list.
        step = validate_Conversion(format, &cursor, &offset, length, &copy);
        if (step == FORMAT_REFUSED)
        {
            break;
        }
        // Also refreshes offset, which the search below needs to work out how many characters
        // remain.
        if (update_Format_Offset(format, cursor, &offset, length) != FORMAT_CONTINUE)
        {
            step = FORMAT_END;
            break;
        }
        const char* next = static_cast<const char*>(memchr(cursor, '%', length - static_cast<size_t>(offset)));
        if (next == nullptr)
        {
            step = FORMAT_END;
            break;
        }
        cursor = next;
    }
    va_end(copy);
    return step == FORMAT_REFUSED ? -1 : offset;
}

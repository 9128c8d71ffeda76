// Character classes and case conversion that are safe for any int.
#include "string_utils.h"

#include <cctype>
#include <cerrno>
#include <cstdio>

namespace
{
// The ctype functions are only defined for unsigned char values and EOF; anything else is
// refused here instead of indexing outside their tables.
int checked_Class(int c, int (*test)(int))
{
    if (c >= 0 && c <= 255)
    {
        errno = 0;
        return test(c) != 0 ? 1 : 0;
    }
    errno = (c == EOF) ? 0 : ERANGE;
    return 0;
}

int checked_Convert(int c, int (*convert)(int))
{
    if (c >= 0 && c <= 255)
    {
        errno = 0;
        return convert(c);
    }
    errno = (c == EOF) ? 0 : ERANGE;
    return c;
}

int ascii_Test(int c)
{
    return is_ASCII(c) ? 1 : 0;
}
} // namespace

bool is_ASCII(int c)
{
    return (c & ~0x7F) == 0;
}

int safe_isascii(int c)
{
    return checked_Class(c, ascii_Test);
}

int safe_isalnum(int c)
{
    return checked_Class(c, isalnum);
}

int safe_isalpha(int c)
{
    return checked_Class(c, isalpha);
}

int safe_islower(int c)
{
    return checked_Class(c, islower);
}

int safe_isupper(int c)
{
    return checked_Class(c, isupper);
}

int safe_isdigit(int c)
{
    return checked_Class(c, isdigit);
}

int safe_isxdigit(int c)
{
    return checked_Class(c, isxdigit);
}

int safe_iscntrl(int c)
{
    return checked_Class(c, iscntrl);
}

int safe_isgraph(int c)
{
    return checked_Class(c, isgraph);
}

int safe_isspace(int c)
{
    return checked_Class(c, isspace);
}

int safe_isblank(int c)
{
    return checked_Class(c, isblank);
}

int safe_isprint(int c)
{
    return checked_Class(c, isprint);
}

int safe_ispunct(int c)
{
    return checked_Class(c, ispunct);
}

int safe_tolower(int c)
{
    return checked_Convert(c, tolower);
}

int safe_toupper(int c)
{
    return checked_Convert(c, toupper);
}

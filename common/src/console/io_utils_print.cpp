/*
 * Formats printf-style text into a heap block of exactly the needed size, which the caller owns
 * and must free; on failure the result is -1 and the caller's pointer, if one was given, is null.
 */
#include <cstdio>
#include <cstdlib>

#include "io_utils.h"
#include "memory_safety.h"
#include "type_conversion.h"

int drev_vasprintf(char** str, const char* format, va_list args)
{
    if (str == nullptr)
    {
        return -1;
    }
    *str = nullptr;
    if (format == nullptr)
    {
        return -1;
    }
    va_list measureArgs;
    // Measuring uses up a va_list, so it works on a copy and leaves args for the real pass.
    va_copy(measureArgs, args);
    int length = vsnprintf(nullptr, 0, format, measureArgs);
    va_end(measureArgs);
    if (length < 0)
    {
        return -1;
    }
    size_t blockSize = int_to_sizet(length) + 1;
    char* text = static_cast<char*>(safe_malloc(blockSize));
    if (text == nullptr)
    {
        return -1;
    }
    int written = vsnprintf(text, blockSize, format, args);
    if (written < 0 || written != length)
    {
        safe_Free(&text);
        return -1;
    }
    *str = text;
    return written;
}

int drev_asprintf(char** str, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int result = drev_vasprintf(str, format, args);
    va_end(args);
    return result;
}

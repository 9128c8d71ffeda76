#pragma once
// Checks a printf format against its arguments before it is used: each conversion must be
// well formed and its argument safe to use ("%s" needs a non-null pointer, wide forms must
// convert); "%n" is refused.
#include <cstdarg>

// Draws the arguments from a copy of args, so args stays unread for the write that follows.
// Returns -1 when the format or an argument is refused; otherwise the offset at which the walk
// ended (0 when the format has no '%').
int verify_Format_String_And_Args(const char* format, va_list args);

#pragma once
// Whole seconds of the library clock's monotonic time (a test's virtual clock when installed).
#include "drev_clock.h"

#include <cstdint>

inline uint64_t clock_Seconds()
{
    struct timespec now = {};
    if (!get_Drev_Clock()->monotonic(&now))
    {
        return 0;
    }
    return static_cast<uint64_t>(now.tv_sec);
}

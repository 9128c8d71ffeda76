// Delays through the library clock.
#include "sleep.h"

#include "drev_clock.h"

void delay_Milliseconds(uint32_t milliseconds)
{
    if (milliseconds == 0)
    {
        return;
    }
    struct timespec duration = {};
    duration.tv_sec = static_cast<time_t>(milliseconds / 1000);
    duration.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    get_Drev_Clock()->sleep_For(&duration);
}

void delay_Seconds(uint32_t seconds)
{
    // Waits in whole seconds: seconds * 1000 would wrap in 32 bits above 4294967 s.
    if (seconds == 0)
    {
        return;
    }
    struct timespec duration = {};
    duration.tv_sec = static_cast<time_t>(seconds);
    get_Drev_Clock()->sleep_For(&duration);
}

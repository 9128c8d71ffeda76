#pragma once
// Command timer: nanoseconds of the monotonic clock, taken through the library clock.
#include <cstdint>

struct drevtimer
{
    uint64_t timerStart; // nanoseconds of CLOCK_MONOTONIC
    uint64_t timerStop;  // nanoseconds of CLOCK_MONOTONIC
};

// Store the current monotonic time as start / stop. A null timer is ignored; when the clock
// cannot be read the field keeps its value. The owner zeroes the timer before use.
void start_Timer(drevtimer* timer);
void stop_Timer(drevtimer* timer);

// stop - start; 0 when stop lies before start (a timer that was never stopped).
uint64_t get_Nano_Seconds(drevtimer timer);
double get_Micro_Seconds(drevtimer timer);
double get_Milli_Seconds(drevtimer timer);
double get_Seconds(drevtimer timer);

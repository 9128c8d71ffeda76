#pragma once
// The one clock of the drive library. Every clock read and every wait goes through the
// installed clock, so that tests can replace it with a virtual one in which a wait passes
// at once and every wait is recorded.
#include <cstdint>
#include <ctime>

struct drevClock
{
    virtual ~drevClock() = default;
    // CLOCK_MONOTONIC; false when it cannot be read.
    virtual bool monotonic(struct timespec* now) = 0;
    // CLOCK_REALTIME; false when it cannot be read.
    virtual bool realtime(struct timespec* now) = 0;
    // time(NULL).
    virtual time_t wall_Time() = 0;
    // One nanosleep of the given length; a signal may end it early.
    virtual void sleep_For(const struct timespec* duration) = 0;
};

// The clock in use: the system clock unless a test installed another one.
drevClock* get_Drev_Clock(void);
// Installs a clock (null restores the system clock) and returns the one it replaces.
drevClock* set_Drev_Clock(drevClock* clock);

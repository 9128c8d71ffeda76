/*
 * Hands out the current clock through an atomic pointer that starts at the system clock;
 * set_Drev_Clock swaps in another, which must outlive its use, and returns the previous one, while
 * null restores the system clock.
 */
#include "drev_clock.h"

#include <atomic>

namespace
{
struct SystemClock final : drevClock
{
    bool monotonic(struct timespec* now) override { return clock_gettime(CLOCK_MONOTONIC, now) == 0; }
    bool realtime(struct timespec* now) override { return clock_gettime(CLOCK_REALTIME, now) == 0; }
    time_t wall_Time() override { return time(nullptr); }
    void sleep_For(const struct timespec* duration) override { nanosleep(duration, nullptr); }
};

SystemClock systemClock;
std::atomic<drevClock*> installedClock{&systemClock};
} // namespace

drevClock* get_Drev_Clock(void)
{
    return installedClock.load(std::memory_order_acquire);
}

drevClock* set_Drev_Clock(drevClock* clock)
{
    return installedClock.exchange(clock ? clock : &systemClock, std::memory_order_acq_rel);
}

// Command timer on the monotonic clock.
#include "precision_timer.h"

#include "drev_clock.h"

namespace
{
bool read_Monotonic_Ns(uint64_t* ns)
{
    struct timespec now = {};
    if (!get_Drev_Clock()->monotonic(&now))
    {
        return false;
    }
    *ns = static_cast<uint64_t>(now.tv_sec) * UINT64_C(1000000000) + static_cast<uint64_t>(now.tv_nsec);
    return true;
}
} // namespace

void start_Timer(drevtimer* timer)
{
    if (timer != nullptr)
    {
        read_Monotonic_Ns(&timer->timerStart);
    }
}

void stop_Timer(drevtimer* timer)
{
    if (timer != nullptr)
    {
        read_Monotonic_Ns(&timer->timerStop);
    }
}

uint64_t get_Nano_Seconds(drevtimer timer)
{
    // A timer that was started but never stopped must not read as an enormous duration.
    if (timer.timerStop < timer.timerStart)
    {
        return 0;
    }
    return timer.timerStop - timer.timerStart;
}

double get_Micro_Seconds(drevtimer timer)
{
    return static_cast<double>(get_Nano_Seconds(timer)) / 1000.0;
}

double get_Milli_Seconds(drevtimer timer)
{
    return get_Micro_Seconds(timer) / 1000.0;
}

double get_Seconds(drevtimer timer)
{
    return get_Milli_Seconds(timer) / 1000.0;
}

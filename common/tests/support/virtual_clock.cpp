/*
 * Serves simulated time from a monotonic and a wall counter in nanoseconds, which sleep_For and
 * advance_Nanoseconds move by the same amount. A mutex guards the state, so threads may read and
 * advance it together. ScopedVirtualClock installs its clock and later puts back the one it
 * replaced, so nested objects must end in reverse order.
 */
#include "virtual_clock.h"

namespace
{
constexpr uint64_t NS_PER_S = 1000000000ULL;

void to_Timespec(uint64_t ns, struct timespec* out)
{
    // 1500000000 ns becomes 1 s and 500000000 ns.
    out->tv_sec = static_cast<time_t>(ns / NS_PER_S);
    out->tv_nsec = static_cast<long>(ns % NS_PER_S);
}
} // namespace

VirtualClock::VirtualClock(time_t wallStart)
    : monotonicNs_(1000 * NS_PER_S), wallNs_(static_cast<uint64_t>(wallStart) * NS_PER_S)
{
}

bool VirtualClock::monotonic(struct timespec* now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (failing_)
        return false;
    to_Timespec(monotonicNs_, now);
    return true;
}

bool VirtualClock::realtime(struct timespec* now)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (failing_)
        return false;
    to_Timespec(wallNs_, now);
    return true;
}

// Ignores failing_, so callers can still fall back to whole seconds when the other two reads fail.
time_t VirtualClock::wall_Time()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<time_t>(wallNs_ / NS_PER_S);
}

void VirtualClock::sleep_For(const struct timespec* duration)
{
    uint64_t ns = static_cast<uint64_t>(duration->tv_sec) * NS_PER_S + static_cast<uint64_t>(duration->tv_nsec);
    std::function<void(uint64_t)> hook;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waits_.push_back(ns);
        monotonicNs_ += ns;
        wallNs_ += ns;
        // The hook is copied under the lock but runs after its release: a hook that calls
        // advance_Nanoseconds would otherwise block on the mutex its own thread holds.
        hook = hook_;
    }
    if (hook)
        hook(ns);
}

void VirtualClock::advance_Nanoseconds(uint64_t ns)
{
    std::lock_guard<std::mutex> lock(mutex_);
    monotonicNs_ += ns;
    wallNs_ += ns;
}

uint64_t VirtualClock::now_Nanoseconds() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return monotonicNs_;
}

std::vector<uint64_t> VirtualClock::waits() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return waits_;
}

void VirtualClock::clear_Waits()
{
    std::lock_guard<std::mutex> lock(mutex_);
    waits_.clear();
}

void VirtualClock::on_Wait(std::function<void(uint64_t)> hook)
{
    std::lock_guard<std::mutex> lock(mutex_);
    hook_ = std::move(hook);
}

void VirtualClock::set_Failing(bool failing)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failing_ = failing;
}

ScopedVirtualClock::ScopedVirtualClock(time_t wallStart) : clock_(wallStart), previous_(set_Drev_Clock(&clock_)) {}

ScopedVirtualClock::~ScopedVirtualClock()
{
    set_Drev_Clock(previous_);
}

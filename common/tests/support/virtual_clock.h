#pragma once
// A virtual clock for tests: waits advance time at once and are recorded in order.
#include "drev_clock.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class VirtualClock final : public drevClock
{
  public:
    // Wall time starts at the given Unix time; monotonic time starts at 1000 s.
    explicit VirtualClock(time_t wallStart = 1700000000);

    bool monotonic(struct timespec* now) override;
    bool realtime(struct timespec* now) override;
    time_t wall_Time() override;
    void sleep_For(const struct timespec* duration) override;

    // Moves time forward without recording a wait (time spent "inside" a command).
    void advance_Nanoseconds(uint64_t ns);
    uint64_t now_Nanoseconds() const;
    // Every wait asked for, in nanoseconds, in the order asked.
    std::vector<uint64_t> waits() const;
    void clear_Waits();
    // Called after each wait with the wait's length; a simulated drive can make progress here.
    void on_Wait(std::function<void(uint64_t)> hook);
    // Makes the clock reads fail (as clock_gettime would).
    void set_Failing(bool failing);

  private:
    mutable std::mutex mutex_;
    uint64_t monotonicNs_;
    uint64_t wallNs_;
    bool failing_ = false;
    std::vector<uint64_t> waits_;
    std::function<void(uint64_t)> hook_;
};

// Installs a virtual clock for the lifetime of the object and restores the previous clock after.
class ScopedVirtualClock
{
  public:
    explicit ScopedVirtualClock(time_t wallStart = 1700000000);
    ~ScopedVirtualClock();
    ScopedVirtualClock(const ScopedVirtualClock&) = delete;
    ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;
    VirtualClock& clock() { return clock_; }
    VirtualClock* operator->() { return &clock_; }

  private:
    VirtualClock clock_;
    drevClock* previous_;
};

// What a range call pays besides its commands, measured on the guest's own CPU: starting and
// joining a thread, copying the device record, and handing a chunk to a parked thread and its
// outcome back. A range call that starts a worker per outstanding command pays the first for each
// worker; every chunk pays the second and the third. Printed as speed.cost.* lines.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "drive_report.h"

namespace
{
constexpr int THREAD_ROUNDS = 64;
constexpr int COPY_ROUNDS = 256;
constexpr int HANDOFF_ROUNDS = 256;

double microseconds_Since(std::chrono::steady_clock::time_point start, int rounds)
{
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / rounds;
}

double thread_Start_Join()
{
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < THREAD_ROUNDS; ++round)
    {
        std::thread worker([]() {});
        worker.join();
    }
    return microseconds_Since(start, THREAD_ROUNDS);
}

double record_Copy(const tDevice& device)
{
    auto copy = std::make_unique<tDevice>();
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < COPY_ROUNDS; ++round)
    {
        *copy = device;
        // Keeps the copies from being folded into one.
        asm volatile("" : : "r"(copy.get()) : "memory");
    }
    return microseconds_Since(start, COPY_ROUNDS);
}

// One chunk posted to a thread parked on a condition variable and its outcome waited for.
double hand_Off()
{
    std::mutex mutex;
    std::condition_variable posted;
    std::condition_variable done;
    int sent = 0;
    int answered = 0;
    bool ending = false;
    std::thread worker([&]() {
        std::unique_lock<std::mutex> lock(mutex);
        while (true)
        {
            posted.wait(lock, [&]() { return ending || sent > answered; });
            if (ending)
            {
                return;
            }
            ++answered;
            done.notify_one();
        }
    });
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < HANDOFF_ROUNDS; ++round)
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++sent;
        posted.notify_one();
        done.wait(lock, [&]() { return answered == sent; });
    }
    const double each = microseconds_Since(start, HANDOFF_ROUNDS);
    {
        std::lock_guard<std::mutex> lock(mutex);
        ending = true;
    }
    posted.notify_one();
    worker.join();
    return each;
}
} // namespace

void print_Call_Costs(const tDevice& device)
{
    printf("speed.cost.record_bytes=%zu\n", sizeof(tDevice));
    printf("speed.cost.thread_us=%.1f\n", thread_Start_Join());
    printf("speed.cost.copy_us=%.1f\n", record_Copy(device));
    printf("speed.cost.handoff_us=%.1f\n", hand_Off());
}

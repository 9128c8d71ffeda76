/*
 * Blocks the commands sent to a node until a test opens the gate or its deadline passes. The
 * constructor enters the gate in a list shared by all gates, where pass() looks up the node and
 * counts the command in before let_Through() makes it wait. The lock of the list is taken before a
 * gate's own lock, and that order must be kept.
 */
#include "sim_answer_gate.h"

#include <algorithm>

namespace
{
// The gates in place; a command looks its node up here.
std::mutex gatesMutex;
std::vector<SimAnswerGate*> gates;
} // namespace

// The deadline is fixed here, so the limit covers the life of the gate and not each command: with
// 30 s, a command arriving after 20 s waits at most 10 s.
SimAnswerGate::SimAnswerGate(std::string node, std::chrono::milliseconds safetyLimit)
    : node_(std::move(node)), deadline_(std::chrono::steady_clock::now() + safetyLimit)
{
    std::lock_guard<std::mutex> lock(gatesMutex);
    gates.push_back(this);
}

SimAnswerGate::~SimAnswerGate()
{
    {
        // Leaving the list comes first, so that no further command can be counted in while the
        // destructor waits.
        std::lock_guard<std::mutex> lock(gatesMutex);
        gates.erase(std::remove(gates.begin(), gates.end(), this), gates.end());
    }
    open();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this]() { return inside_ == 0; });
}

void SimAnswerGate::open()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
    }
    changed_.notify_all();
}

bool SimAnswerGate::wait_Until_Holding(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [this]() { return waiting_ > 0; });
}

bool SimAnswerGate::timed_Out() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return timedOut_;
}

std::vector<std::thread::id> SimAnswerGate::senders() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return senders_;
}

void SimAnswerGate::pass(const std::string& node)
{
    SimAnswerGate* gate = nullptr;
    {
        std::lock_guard<std::mutex> lock(gatesMutex);
        for (SimAnswerGate* candidate : gates)
        {
            if (candidate->node_ == node)
            {
                gate = candidate;
                // Counted in while the gate is surely alive: its destructor waits for the count.
                std::lock_guard<std::mutex> gateLock(gate->mutex_);
                ++gate->inside_;
                break;
            }
        }
    }
    if (gate != nullptr)
        gate->let_Through();
}

void SimAnswerGate::let_Through()
{
    std::unique_lock<std::mutex> lock(mutex_);
    senders_.push_back(std::this_thread::get_id());
    ++waiting_;
    changed_.notify_all();
    if (!changed_.wait_until(lock, deadline_, [this]() { return open_; }))
    {
        timedOut_ = true;
        // Running out of time opens the gate for the other waiting commands and for later ones
        // too.
        open_ = true;
    }
    --waiting_;
    --inside_;
    // Notified with the lock held, so the destructor cannot see a zero count and destroy changed_
    // during this call.
    changed_.notify_all();
}

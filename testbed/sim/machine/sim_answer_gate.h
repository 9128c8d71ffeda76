#pragma once
// A gate in front of one node's answers, for tests of code that must not wait for a slow drive.
// While the gate is closed every command sent to the node waits (as behind a hung command or a
// bridge timing out), until the test opens the gate or the gate's safety limit runs out (real
// time), so that a broken test never hangs. The gate also notes which thread sent each command to
// the node, in the order they reached it.
//
//   SimAnswerGate gate("/dev/sg0");           // closed from here on
//   std::thread slow([] { ... talks to /dev/sg0 ... });
//   QVERIFY(gate.wait_Until_Holding());       // a command waits at the gate
//   ... what must not wait for the drive ...
//   gate.open();
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SimAnswerGate
{
  public:
    explicit SimAnswerGate(std::string node, std::chrono::milliseconds safetyLimit = std::chrono::seconds(30));
    // Opens the gate and waits until no command is inside it any more.
    ~SimAnswerGate();
    SimAnswerGate(const SimAnswerGate&) = delete;
    SimAnswerGate& operator=(const SimAnswerGate&) = delete;

    void open();
    // Until a command waits at the gate; false when none came within the limit.
    bool wait_Until_Holding(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Whether the safety limit opened the gate (the test let it stand too long).
    bool timed_Out() const;
    // The sending thread of every command that reached the node since the gate was made.
    std::vector<std::thread::id> senders() const;

    // Called by the OS interface for every ioctl, before the drive behind the node takes it.
    static void pass(const std::string& node);

  private:
    void let_Through();

    const std::string node_;
    const std::chrono::steady_clock::time_point deadline_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    bool timedOut_ = false;
    size_t waiting_ = 0;
    size_t inside_ = 0; // commands between the look-up and their way out
    std::vector<std::thread::id> senders_;
};

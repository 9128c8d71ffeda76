#pragma once
// A command queue in one simulated drive, as a drive with tagged or NCQ commands (or an NVMe
// queue) has: while it stands, several commands sent to the drive at once (one per sending thread)
// are inside it together, and their answers may come back in another order than they went in.
// Each command still does its work on the drive alone (under the drive's lock, so the medium
// changes one command at a time); only its answer then waits, outside the lock, for its turn.
// Without a queue a drive runs one command at a time, answer included (sim_machine.h).
//
//   SimCommandQueue queue(sas.command_Lock());
//   queue.answer_After(0, 96);  // the first command on LBA 0 answers after the first one on LBA 96
//   ... a pass with several commands outstanding ...
//   EXPECT_GT(queue.most_Inside(), 1u);
//
// A held answer waits at most the hold limit (real time) for the command it waits for, so a pass
// that never sends that command is slowed down, never hung; holds_Timed_Out() counts those waits.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class SimScsiDevice;
class SimNvmeController;

struct SimLbaRange
{
    uint64_t lba = 0;
    uint64_t count = 0; // 0: the command moves no LBAs (an inquiry, a log page, ...)
    bool holds(uint64_t at) const { return count != 0 && at >= lba && at - lba < count; }
};

class SimCommandQueue
{
  public:
    // `drive` is the drive's command lock (SimScsiDevice::command_Lock(), SimNvmeController's).
    explicit SimCommandQueue(std::mutex& drive, std::chrono::milliseconds holdLimit = std::chrono::milliseconds(500));
    explicit SimCommandQueue(SimScsiDevice& drive);
    explicit SimCommandQueue(SimNvmeController& drive);
    // Lets every held answer go and waits until no command is inside the queue any more.
    ~SimCommandQueue();
    SimCommandQueue(const SimCommandQueue&) = delete;
    SimCommandQueue& operator=(const SimCommandQueue&) = delete;

    // The answer of the first command whose range holds `held` waits until the first command whose
    // range holds `awaited` has answered, and that one answers only once the held one is inside:
    // the two are in the drive together and answer in reverse. Each rule holds one command once.
    void answer_After(uint64_t held, uint64_t awaited);

    // Commands inside the drive now, and the most at one moment (sent and not yet answered).
    size_t inside() const;
    size_t most_Inside() const;
    // The first LBA of every command that moved LBAs, in the order they answered.
    std::vector<uint64_t> answered_Lbas() const;
    // Rules whose held answer waited the whole hold limit for a command that never came.
    size_t holds_Timed_Out() const;

    // Called by the OS interface for every ioctl: when a queue stands for the drive of `lock`,
    // runs the command (`run` takes the drive's lock itself), holds its answer as the rules say
    // and returns true with the ioctl's value in `result`; false when the drive has no queue.
    static bool pass(std::mutex& lock, unsigned long request, void* argument, const std::function<int()>& run,
                     int& result);

  private:
    struct Rule
    {
        uint64_t held = 0;
        uint64_t awaited = 0;
        bool used = false;
        bool awaitedAnswered = false;
    };
    int enter(unsigned long request, void* argument, const std::function<int()>& run);

    std::mutex& drive_;
    const std::chrono::milliseconds holdLimit_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Rule> rules_;
    std::vector<uint64_t> answered_;
    size_t inside_ = 0; // commands between their arrival and their answer
    size_t mostInside_ = 0;
    size_t entered_ = 0; // callers inside enter(), for the destructor
    size_t timedOut_ = 0;
    bool closing_ = false;
};

// The LBAs an ioctl's command moves: SCSI READ, WRITE, VERIFY and WRITE SAME (6 to 16 bytes), the
// ATA reads, writes and verifies inside ATA PASS-THROUGH (16), the NVMe read, write, verify and
// write zeroes; anything else has a count of 0.
SimLbaRange sim_Command_Lba_Range(unsigned long request, const void* argument);
SimLbaRange sim_Cdb_Lba_Range(const std::vector<uint8_t>& cdb);

/*
 * Lets a test decide in which order overlapping commands to one drive answer, choosing them by the
 * blocks they touch. A queue registers under the address of its drive's command mutex; pass()
 * finds it there and enter() runs the command, then delays its return as the rules demand. The
 * drive does its work without waiting, and only the answers are held back. The lock of the list is
 * taken before a queue's own lock.
 */
#include "sim_command_queue.h"

#include "sim_bytes.h"
#include "sim_nvme_controller.h"
#include "sim_scsi_device.h"

#include "ata_names.h"
#include "nvme_names.h"
#include "scsi_names.h"

#include <algorithm>
#include <linux/nvme_ioctl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>

namespace
{
// The queues in place, by the lock of their drive.
std::mutex queuesMutex;
// The mutex serves only as a key here; the first entry for a drive is the one used.
std::vector<std::pair<std::mutex*, SimCommandQueue*>> queues;

// ATA PASS-THROUGH (16): the EXTEND bit, the count and LBA bytes, the command byte.
constexpr size_t SAT16_EXTEND_BYTE = 1;
constexpr size_t SAT16_COMMAND_BYTE = 14;

SimLbaRange ata_Range(const std::vector<uint8_t>& cdb)
{
    static const uint8_t moving[] = {ATA_READ_SECTORS_EXT, ATA_READ_DMA_EXT, ATA_WRITE_SECTORS_EXT, ATA_WRITE_DMA_EXT,
                                     ATA_READ_VERIFY_SECTORS_EXT};
    // Byte 14 is the highest one read, so this length check covers all the accesses below.
    // Commands outside the list get an empty range and so match no rule.
    if (cdb.size() <= SAT16_COMMAND_BYTE ||
        std::find(std::begin(moving), std::end(moving), cdb[SAT16_COMMAND_BYTE]) == std::end(moving))
        return SimLbaRange();
    SimLbaRange range;
    if ((cdb[SAT16_EXTEND_BYTE] & 0x01) != 0)
    {
        // With EXTEND the address has 48 bits, its upper three bytes in 11, 9 and 7 and its lower
        // three in 12, 10 and 8. Byte 7 = 01h and byte 8 = 10h, the rest zero, give 01000010h.
        range.lba = (uint64_t(cdb[11]) << 40) | (uint64_t(cdb[9]) << 32) | (uint64_t(cdb[7]) << 24) |
                    (uint64_t(cdb[12]) << 16) | (uint64_t(cdb[10]) << 8) | cdb[8];
        range.count = (uint64_t(cdb[5]) << 8) | cdb[6];
        if (range.count == 0)
            range.count = 65536;
    }
    else
    {
        // Without EXTEND the address has 28 bits, the top four coming from the low half of the
        // device byte. A count of 0 means 256 sectors here, against 65536 above.
        range.lba = (uint64_t(cdb[13] & 0x0F) << 24) | (uint64_t(cdb[12]) << 16) | (uint64_t(cdb[10]) << 8) | cdb[8];
        range.count = cdb[6] == 0 ? 256 : cdb[6];
    }
    return range;
}

} // namespace

SimLbaRange sim_Cdb_Lba_Range(const std::vector<uint8_t>& cdb)
{
    if (cdb.empty())
        return SimLbaRange();
    SimLbaRange range;
    switch (cdb[0])
    {
    case SCSI_OP_READ_6:
    case SCSI_OP_WRITE_6:
        // The 6-byte commands have a 21-bit address, so the top three bits of byte 1 are masked
        // off. 08 01 00 00 08 gives LBA 65536 and 8 blocks, and a length of 0 stands for 256.
        range.lba = sim_Get_Be(cdb, 1, 3) & 0x1FFFFF;
        range.count = cdb.size() > 4 && cdb[4] != 0 ? cdb[4] : 256;
        break;
    case SCSI_OP_READ_10:
    case SCSI_OP_WRITE_10:
    case SCSI_OP_VERIFY_10:
    case SCSI_OP_WRITE_SAME_10:
        range.lba = sim_Get_Be(cdb, 2, 4);
        // Unlike in the 6-byte commands, a length of 0 stays 0 here.
        range.count = sim_Get_Be(cdb, 7, 2);
        break;
    case SCSI_OP_READ_16:
    case SCSI_OP_WRITE_16:
    case SCSI_OP_VERIFY_16:
    case SCSI_OP_WRITE_SAME_16:
        range.lba = sim_Get_Be(cdb, 2, 8);
        range.count = sim_Get_Be(cdb, 10, 4);
        break;
    case ATA_PASS_THROUGH_16:
        return ata_Range(cdb);
    default:
        break;
    }
    return range;
}

namespace
{
SimLbaRange nvme_Range(uint8_t opcode, uint64_t slba, uint32_t zeroBasedCount)
{
    if (opcode != NVME_NVM_READ && opcode != NVME_NVM_WRITE && opcode != NVME_NVM_VERIFY &&
        opcode != NVME_NVM_WRITE_ZEROES)
        return SimLbaRange();
    // NVMe counts from zero in the low 16 bits, so 0 is one block and FFFFh is 65536. The mask
    // drops the flags in the upper half of the dword.
    return SimLbaRange{slba, uint64_t(zeroBasedCount & 0xFFFF) + 1};
}
} // namespace

// The argument must point to the structure that belongs to the request, as it is cast without a
// check. For SG_IO only the v3 header ('S') is read.
SimLbaRange sim_Command_Lba_Range(unsigned long request, const void* argument)
{
    if (argument == nullptr)
        return SimLbaRange();
    switch (request)
    {
    case SG_IO:
    {
        const sg_io_hdr_t* header = static_cast<const sg_io_hdr_t*>(argument);
        if (header->interface_id != 'S' || header->cmdp == nullptr)
            return SimLbaRange();
        return sim_Cdb_Lba_Range(std::vector<uint8_t>(header->cmdp, header->cmdp + header->cmd_len));
    }
    case NVME_IOCTL_IO_CMD:
    {
        const nvme_passthru_cmd* command = static_cast<const nvme_passthru_cmd*>(argument);
        return nvme_Range(command->opcode, (uint64_t(command->cdw11) << 32) | command->cdw10, command->cdw12);
    }
    case NVME_IOCTL_IO64_CMD:
    {
        const nvme_passthru_cmd64* command = static_cast<const nvme_passthru_cmd64*>(argument);
        return nvme_Range(command->opcode, (uint64_t(command->cdw11) << 32) | command->cdw10, command->cdw12);
    }
    case NVME_IOCTL_SUBMIT_IO:
    {
        const nvme_user_io* io = static_cast<const nvme_user_io*>(argument);
        return nvme_Range(io->opcode, io->slba, io->nblocks);
    }
    default:
        return SimLbaRange();
    }
}

SimCommandQueue::SimCommandQueue(std::mutex& drive, std::chrono::milliseconds holdLimit)
    : drive_(drive), holdLimit_(holdLimit)
{
    std::lock_guard<std::mutex> lock(queuesMutex);
    queues.emplace_back(&drive_, this);
}

SimCommandQueue::SimCommandQueue(SimScsiDevice& drive) : SimCommandQueue(drive.command_Lock()) {}

SimCommandQueue::SimCommandQueue(SimNvmeController& drive) : SimCommandQueue(drive.command_Lock()) {}

SimCommandQueue::~SimCommandQueue()
{
    {
        std::lock_guard<std::mutex> lock(queuesMutex);
        // Off the list first, so no new command can enter; closing_ then ends the waits of those
        // still held.
        queues.erase(std::remove(queues.begin(), queues.end(), std::make_pair(&drive_, this)), queues.end());
    }
    std::unique_lock<std::mutex> lock(mutex_);
    closing_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this]() { return entered_ == 0; });
}

// A rule holds back one command only. After answer_After(100, 200), the first command covering LBA
// 100 returns after one covering LBA 200 has answered, or when the hold limit runs out.
void SimCommandQueue::answer_After(uint64_t held, uint64_t awaited)
{
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back(Rule{held, awaited, false, false});
}

size_t SimCommandQueue::inside() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return inside_;
}

size_t SimCommandQueue::most_Inside() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mostInside_;
}

std::vector<uint64_t> SimCommandQueue::answered_Lbas() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return answered_;
}

size_t SimCommandQueue::holds_Timed_Out() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return timedOut_;
}

// Returns false when the drive has no queue; the command has then not been run, and result is
// untouched.
bool SimCommandQueue::pass(std::mutex& drive, unsigned long request, void* argument, const std::function<int()>& run,
                           int& result)
{
    SimCommandQueue* queue = nullptr;
    {
        std::lock_guard<std::mutex> lock(queuesMutex);
        for (const auto& entry : queues)
        {
            if (entry.first == &drive)
            {
                queue = entry.second;
                // Counted in while the queue is surely alive: its destructor waits for the count.
                std::lock_guard<std::mutex> queueLock(queue->mutex_);
                ++queue->entered_;
                break;
            }
        }
    }
    if (queue == nullptr)
        return false;
    result = queue->enter(request, argument, run);
    return true;
}

int SimCommandQueue::enter(unsigned long request, void* argument, const std::function<int()>& run)
{
    // Read before the drive answers into the same record.
    const SimLbaRange range = sim_Command_Lba_Range(request, argument);
    // Rules are found by index: rules_ only grows, under the lock, while commands wait.
    const size_t none = static_cast<size_t>(-1);
    size_t holding = none;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        mostInside_ = std::max(mostInside_, ++inside_);
        // A command takes at most the first free rule that fits, so holding two commands on the
        // same block needs two rules.
        for (size_t index = 0; index < rules_.size() && holding == none; ++index)
            if (!rules_[index].used && range.holds(rules_[index].held))
            {
                rules_[index].used = true;
                holding = index;
            }
        // Wakes an awaited command that may be waiting for the rule just taken.
        changed_.notify_all();
    }
    // Runs without mutex_, so that other commands can enter while the drive works on this one.
    const int result = run();
    std::unique_lock<std::mutex> lock(mutex_);
    // The awaited command answers only once the held one is inside too, whichever came first,
    // so the two are in the drive together.
    for (size_t index = 0; index < rules_.size(); ++index)
        if (!rules_[index].awaitedAnswered && range.holds(rules_[index].awaited) && !rules_[index].used)
            if (!changed_.wait_for(lock, holdLimit_, [this, index]() { return closing_ || rules_[index].used; }))
                ++timedOut_;
    // When the limit runs out, the command answers all the same and is only counted, so a missing
    // partner delays a test but does not hang it.
    if (holding != none &&
        !changed_.wait_for(lock, holdLimit_, [this, holding]() { return closing_ || rules_[holding].awaitedAnswered; }))
        ++timedOut_;
    if (range.count != 0)
    {
        // Noted after the waits, so the list shows the order of release: with single blocks, 100
        // held for 200 gives 200, 100.
        answered_.push_back(range.lba);
        for (Rule& other : rules_)
            if (!other.awaitedAnswered && range.holds(other.awaited))
                other.awaitedAnswered = true;
    }
    --inside_;
    --entered_;
    // Still under the lock, so the destructor cannot see the zero count and destroy changed_
    // before this call is over.
    changed_.notify_all();
    return result;
}

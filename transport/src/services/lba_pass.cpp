#include "lba_pass.h"

#include "aligned_buffer.h"
#include "lba_io.h"
#include "services/lba_workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
std::atomic<uint32_t> depthOverride{0};

// What a caller reads of the record after a command: the command's own outcome, nothing learnt.
void copy_Last_Command_State(const tDevice& from, tDevice& to)
{
    const tDriveInfo& source = from.driveInfo;
    tDriveInfo& target = to.driveInfo;
    target.lastAtaRegisters = source.lastAtaRegisters;
    target.lastAtaSense = source.lastAtaSense;
    std::memcpy(target.lastSenseData, source.lastSenseData, sizeof(target.lastSenseData));
    target.lastNvmeDw0 = source.lastNvmeDw0;
    target.lastNvmeStatus = source.lastNvmeStatus;
    target.lastCommandTimeNs = source.lastCommandTimeNs;
    to.osInfo.lastRecordedError = from.osInfo.lastRecordedError;
    target.ataLogFlags.ataPassthroughResultsIndex = source.ataLogFlags.ataPassthroughResultsIndex;
    std::memcpy(target.ataLogFlags.ataPassthroughResults, source.ataLogFlags.ataPassthroughResults,
                sizeof(target.ataLogFlags.ataPassthroughResults));
}

// What a command taught its record about the drive (the command forms and the data road that
// work), kept for the chunks handed out after it, as one record sending every chunk keeps it.
void copy_Learnt_Forms(const tDevice& from, tDevice& to)
{
    to.osInfo.blockNodeForData = to.osInfo.blockNodeForData && from.osInfo.blockNodeForData;
    const tScsiHacks& scsi = from.driveInfo.passthroughHacks.scsiHacks;
    tScsiHacks& target = to.driveInfo.passthroughHacks.scsiHacks;
    if (scsi.readWriteKnown && !target.readWriteKnown)
    {
        target.readWriteKnown = true;
        target.rw6 = scsi.rw6;
    }
    if (from.driveInfo.dpoFuaChecked && !to.driveInfo.dpoFuaChecked)
    {
        to.driveInfo.dpoFuaChecked = true;
        to.driveInfo.dpoFuaSupported = from.driveInfo.dpoFuaSupported;
    }
    if (from.driveInfo.ataCapabilityFlags.dmaMode == ATA_DMA_MODE_NO_DMA)
    {
        to.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_NO_DMA;
    }
}

class Pass;

// One outstanding command: the worker borrowed for it (with the worker's record) and its buffer.
struct Slot final : lbaWorkerJob
{
    enum class State
    {
        idle,
        posted,
        done,
    };
    explicit Slot(Pass& owner) : pass(owner) {}
    void run() override;

    Pass& pass;
    lbaWorker* worker = nullptr;
    tDevice* record = nullptr; // the worker's own
    alignedBuffer buffer;
    uint64_t lba = 0;
    uint32_t count = 0;
    eReturnValues result = SUCCESS;
    State state = State::idle;
};

class Pass
{
  public:
    Pass(tDevice* device, const lbaPassPlan& plan, const lbaPassSend& send) : device_(device), plan_(plan), send_(send)
    {
    }
    ~Pass() { finish(); }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    // As many slots as buffers and workers could be had, up to `depth`.
    size_t start(uint64_t depth)
    {
        slots_.reserve(depth);
        for (uint64_t made = 0; made < depth; ++made)
        {
            auto slot = std::make_unique<Slot>(*this);
            if (plan_.bufferBytes != 0)
            {
                slot->buffer = lba_Data_Buffer(device_, 1, plan_.bufferBytes);
                if (!slot->buffer)
                {
                    break;
                }
            }
            slots_.push_back(std::move(slot));
        }
        std::vector<lbaWorker*> workers(slots_.size());
        slots_.resize(lba_Workers_Borrow(workers.size(), workers.data()));
        for (size_t index = 0; index < slots_.size(); ++index)
        {
            slots_[index]->worker = workers[index];
            slots_[index]->record = lba_Worker_Record(workers[index]);
        }
        return slots_.size();
    }

    void run(const lbaPassTake& take)
    {
        const uint64_t chunks = (plan_.blockCount + plan_.chunkBlocks - 1) / plan_.chunkBlocks;
        const size_t depth = slots_.size();
        uint64_t posted = 0;
        for (uint64_t taken = 0; taken < chunks; ++taken)
        {
            while (posted < chunks && posted < taken + depth)
            {
                post(*slots_[posted % depth], posted);
                ++posted;
            }
            Slot& slot = *slots_[taken % depth];
            {
                std::unique_lock<std::mutex> lock(mutex_);
                done_.wait(lock, [&slot]() { return slot.state == Slot::State::done; });
                slot.state = Slot::State::idle;
            }
            copy_Last_Command_State(*slot.record, *device_);
            copy_Learnt_Forms(*slot.record, *device_);
            if (!take(slot.lba, slot.count, slot.result))
            {
                return;
            }
        }
    }

    // Lets every command already sent come back (a chunk handed out but not yet started stays
    // unsent), then gives the workers back.
    void finish()
    {
        std::vector<lbaWorker*> workers;
        workers.reserve(slots_.size());
        std::unique_lock<std::mutex> lock(mutex_);
        for (auto& slot : slots_)
        {
            if (slot->state == Slot::State::posted)
            {
                lock.unlock();
                const bool withdrawn = lba_Worker_Withdraw(slot->worker, slot.get());
                lock.lock();
                if (!withdrawn)
                {
                    done_.wait(lock, [&slot]() { return slot->state == Slot::State::done; });
                }
            }
            slot->state = Slot::State::idle;
            workers.push_back(slot->worker);
        }
        lock.unlock();
        lba_Workers_Give_Back(workers.data(), workers.size());
        slots_.clear();
    }

  private:
    friend struct Slot;

    void post(Slot& slot, uint64_t chunk)
    {
        const uint64_t offset = chunk * plan_.chunkBlocks;
        // The worker starts from what the caller's record knows now (forms learnt, quirks).
        *slot.record = *device_;
        slot.lba = plan_.firstLba + offset;
        slot.count = static_cast<uint32_t>(std::min<uint64_t>(plan_.chunkBlocks, plan_.blockCount - offset));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            slot.state = Slot::State::posted;
        }
        lba_Worker_Post(slot.worker, &slot);
    }

    tDevice* device_;
    const lbaPassPlan& plan_;
    const lbaPassSend& send_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::mutex mutex_;
    std::condition_variable done_;
};

// On the worker's thread. Once the chunk is marked done under the pass's lock the pass may end and
// free the slot, so nothing here touches either after that.
void Slot::run()
{
    const eReturnValues sent = pass.send_(record, lba, count, buffer.get());
    std::lock_guard<std::mutex> lock(pass.mutex_);
    result = sent;
    state = State::done;
    pass.done_.notify_one(); // only the caller's thread waits for a chunk to be done
}

eReturnValues run_One_At_A_Time(tDevice* device, const lbaPassPlan& plan, const lbaPassSend& send,
                                const lbaPassTake& take)
{
    alignedBuffer own;
    uint8_t* buffer = plan.callerBuffer;
    if (buffer == nullptr && plan.bufferBytes != 0)
    {
        own = lba_Data_Buffer(device, 1, plan.bufferBytes);
        buffer = own.get();
        if (buffer == nullptr)
        {
            return MEMORY_FAILURE;
        }
    }
    for (uint64_t offset = 0; offset < plan.blockCount; offset += plan.chunkBlocks)
    {
        const uint64_t lba = plan.firstLba + offset;
        const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(plan.chunkBlocks, plan.blockCount - offset));
        if (!take(lba, count, send(device, lba, count, buffer)))
        {
            break;
        }
    }
    return SUCCESS;
}
// One range of the caller's buffer, in commands at the transfer limit.
eReturnValues lba_Range(tDevice* device, uint64_t lba, uint8_t* ptrData, uint64_t dataSize, bool write)
{
    if (device == nullptr || ptrData == nullptr || device->driveInfo.logicalBlockSize == 0 ||
        dataSize < device->driveInfo.logicalBlockSize)
    {
        return BAD_PARAMETER;
    }
    const uint32_t blockSize = device->driveInfo.logicalBlockSize;
    const uint32_t limit = get_Max_Transfer_Bytes(device);
    const uint64_t chunkBytes = limit == 0 || limit > dataSize ? dataSize : limit;
    lbaPassPlan plan;
    plan.firstLba = lba;
    plan.blockCount = dataSize / blockSize;
    plan.chunkBlocks = static_cast<uint32_t>(
        std::max<uint64_t>(1, std::min<uint64_t>(chunkBytes / blockSize, UINT32_MAX / blockSize)));
    plan.depth = lba_Pass_Depth(device, plan.chunkBlocks * blockSize);
    // Workers pay off only past the first window of outstanding commands: a call that fits in one
    // (a 1-MiB call, where the pass keeps 1 MiB outstanding) fills the window and drains it at
    // once, and handing each command over and back costs about as much as a short command. Its
    // commands go out on the caller's thread. A fixed depth (tests, benchmarks) is taken as it is.
    if (depthOverride.load() == 0 && dataSize <= static_cast<uint64_t>(plan.depth) * plan.chunkBlocks * blockSize)
    {
        plan.depth = 1;
    }
    const lbaPassSend send = [lba, ptrData, blockSize, write](tDevice* drive, uint64_t at, uint32_t count, uint8_t*) {
        uint8_t* data = ptrData + (at - lba) * blockSize;
        return write ? write_LBA(drive, at, false, data, count * blockSize)
                     : read_LBA(drive, at, false, data, count * blockSize);
    };
    return run_LBA_Pass_To_First_Failure(device, plan, send);
}
} // namespace

eReturnValues read_LBA_Range(tDevice* device, uint64_t lba, uint8_t* ptrData, uint64_t dataSize)
{
    return lba_Range(device, lba, ptrData, dataSize, false);
}

eReturnValues write_LBA_Range(tDevice* device, uint64_t lba, uint8_t* ptrData, uint64_t dataSize)
{
    return lba_Range(device, lba, ptrData, dataSize, true);
}

eReturnValues run_LBA_Pass(tDevice* device, const lbaPassPlan& plan, const lbaPassSend& send, const lbaPassTake& take)
{
    if (device == nullptr || !send || !take || plan.chunkBlocks == 0 || plan.depth == 0 ||
        (plan.bufferBytes != 0 &&
         plan.bufferBytes < static_cast<uint64_t>(plan.chunkBlocks) * device->driveInfo.logicalBlockSize))
    {
        return BAD_PARAMETER;
    }
    // No more workers than the pass has chunks.
    const uint64_t chunks = (plan.blockCount + plan.chunkBlocks - 1) / plan.chunkBlocks;
    if (plan.depth > 1 && chunks > 1)
    {
        Pass pass(device, plan, send);
        const size_t slots = pass.start(std::min<uint64_t>(plan.depth, chunks));
        if (slots > 1)
        {
            pass.run(take);
            return SUCCESS;
        }
    }
    return run_One_At_A_Time(device, plan, send, take);
}

eReturnValues run_LBA_Pass_To_First_Failure(tDevice* device, const lbaPassPlan& plan, const lbaPassSend& send)
{
    eReturnValues result = SUCCESS;
    const lbaPassTake take = [&result](uint64_t, uint32_t, eReturnValues chunk) {
        result = chunk;
        return chunk == SUCCESS;
    };
    const eReturnValues ran = run_LBA_Pass(device, plan, send, take);
    return ran == SUCCESS ? result : ran;
}

uint32_t lba_Pass_Depth(const tDevice* device, uint32_t chunkBytes)
{
    const uint32_t fixed = depthOverride.load();
    if (fixed != 0)
    {
        return fixed;
    }
    if (device == nullptr || chunkBytes == 0 || device->osInfo.osReadWriteRecommended ||
        device->raidDevice != nullptr || device->issueIo != nullptr || device->issueNvmeIo != nullptr ||
        device->driveInfo.interfaceType == RAID_INTERFACE)
    {
        return 1;
    }
    const uint32_t wanted = (LBA_PASS_OUTSTANDING_BYTES + chunkBytes - 1) / chunkBytes;
    return std::max<uint32_t>(1, std::min(wanted, LBA_PASS_MAX_DEPTH));
}

void set_LBA_Pass_Depth_Override(uint32_t depth)
{
    depthOverride.store(depth);
}

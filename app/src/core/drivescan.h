#pragma once
// Reads over a drive: one aligned buffer for a whole pass, sized by the drive's and the kernel's
// transfer limits, and the walk over every LBA (0 to the max LBA, the last one included) that
// re-reads a failed chunk block by block. The walk keeps depth() reads outstanding (lba_pass.h)
// and looks at their outcomes in LBA order, as one read after the other would give them.
#include "aligned_buffer.h"
#include "common_public.h"
#include "return_codes.h"

#include <cstdint>
#include <functional>
#include <string>

class ReadPass
{
  public:
    // Chunks of the preferred size cut to the limits; the buffer also holds minimumBytes.
    explicit ReadPass(tDevice* device, uint32_t preferredBytes = DEFAULT_PREFERRED_BYTES, uint32_t minimumBytes = 0);

    // False when the buffer could not be had (or the drive has no block size).
    bool valid() const { return static_cast<bool>(buffer_); }
    uint32_t chunkBlocks() const { return chunkBlocks_; }
    // Chunk reads a walk keeps outstanding, from the kernel's limits.
    uint32_t depth() const { return depth_; }
    tDevice* device() const { return device_; }
    uint8_t* buffer() const { return buffer_.get(); }
    uint32_t bufferBytes() const { return bufferBytes_; }
    const char* driveName() const;
    // Reads count blocks at lba (count up to what the buffer holds), never with forced unit access.
    eReturnValues read(uint64_t lba, uint32_t count);
    // Reads bytes (up to what the buffer holds) at lba in one command.
    eReturnValues readBytes(uint64_t lba, uint32_t bytes);

    static constexpr uint32_t DEFAULT_PREFERRED_BYTES = 1024 * 1024;

  private:
    tDevice* device_;
    uint32_t chunkBlocks_ = 0;
    uint32_t depth_ = 1;
    uint32_t bufferBytes_ = 0;
    alignedBuffer buffer_;
};

// What the walk asks its caller. Each answer of true ends the walk.
struct DriveWalkHooks
{
    // After every read, before its result is looked at (a cancel or terminate request). The hooks
    // run on the walking thread.
    std::function<bool()> stop;
    // An LBA that cannot be read, with the read's code.
    std::function<bool(uint64_t lba, eReturnValues code)> unreadable;
    // After every chunk, good or bad: the LBAs walked so far.
    std::function<void(uint64_t walked)> walked;
};

enum class DriveWalkEnd
{
    completed, // every LBA was read or handed to unreadable()
    stopped,   // a hook ended it
};

// LBAs 0 to the max LBA inclusive in chunks; a failed chunk is read again LBA by LBA.
DriveWalkEnd walk_Drive(ReadPass& pass, uint64_t maxLba, const DriveWalkHooks& hooks);

// "Failed LBA %1", translated: the extra text of an operation that names one LBA.
std::string failed_Lba_Text(uint64_t lba);

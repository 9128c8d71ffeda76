#pragma once
// Helpers the self-test and repair files share: an aligned command buffer that frees itself, the
// SMART facts of an ATA drive's identify data, little-endian reads, and the poll loop of a
// self-test with its timing.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "memory_safety.h"
#include "return_codes.h"

namespace health
{
// A zeroed buffer aligned for the device, released when it goes out of scope.
class alignedBuffer
{
  public:
    alignedBuffer(const tDevice* device, size_t bytes)
        : bytes_(bytes),
          data_(static_cast<uint8_t*>(safe_calloc_aligned(bytes, sizeof(uint8_t), device->osInfo.minimumAlignment)))
    {
    }
    ~alignedBuffer() { safe_Free_aligned(&data_); }
    alignedBuffer(const alignedBuffer&) = delete;
    alignedBuffer& operator=(const alignedBuffer&) = delete;
    uint8_t* get() const { return data_; }
    size_t size() const { return bytes_; }
    bool ok() const { return data_ != nullptr; }
    uint8_t& operator[](size_t at) const { return data_[at]; }

  private:
    size_t bytes_;
    uint8_t* data_;
};

uint64_t le_Value(const uint8_t* bytes, size_t count);
uint64_t be_Value(const uint8_t* bytes, size_t count);

// IDENTIFY word 85 bit 0, when the word is valid.
bool ata_SMART_Is_Enabled(const tDevice* device);
// Bit 1 of word 84 or of word 87, each when valid.
bool ata_Identify_Says_Self_Test(const tDevice* device);
// Bit 0 of word 84 or of word 87, each when valid.
bool ata_SMART_Error_Logging_Supported(const tDevice* device);
// Byte 367 of SMART READ DATA into `capability`; false when the read failed.
bool ata_Offline_Capability(tDevice* device, uint8_t* capability);

// The timing of one self-test run: the poll interval and stall window double while the percent
// does not move; after the doublings the test is aborted once it has run past the abort limit.
struct dstTiming
{
    uint32_t pollSeconds;
    uint32_t stallWindowSeconds;
    uint32_t doublingLimit;
    uint32_t warningLimit;
    uint32_t expectedSeconds;
    uint32_t abortLimitSeconds;
};
dstTiming short_DST_Timing();
// From the extended test's time in seconds; 0 (unknown) gives 14400 s and an abort after 72000 s.
dstTiming extended_DST_Timing(uint32_t expectedSeconds);

struct dstPollOutcome
{
    eReturnValues result;
    uint8_t status;
    uint32_t percent;
    bool abortedForTime;
    bool warned;
};
// Pauses 1 s and polls get_DST_Progress until the status is no longer 15 or a read fails, with the
// timing above. With printProgress the progress line goes out at verbosity 1 or more.
dstPollOutcome poll_DST(tDevice* device, const dstTiming& timing, bool ignoreMaximumTime, bool printProgress,
                        eReturnValues startResult);
} // namespace health

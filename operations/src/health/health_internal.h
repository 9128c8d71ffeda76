#pragma once
// Helpers the self-test and repair files share: the self-test facts of an ATA drive's identify
// and SMART data, byte-order reads, and the poll loop of a self-test with its timing. The command
// buffer is the one of health_helpers.h.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "health/health_helpers.h"
#include "return_codes.h"

namespace health
{
uint64_t le_Value(const uint8_t* bytes, size_t count);
uint64_t be_Value(const uint8_t* bytes, size_t count);

// Bit 1 of word 84 or of word 87, each when valid.
bool ata_Identify_Says_Self_Test(const tDevice* device);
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

#pragma once
// A pass over a range of LBAs (a read test, an overwrite) with several commands outstanding on one
// drive. A command to the drive blocks its thread until the drive answers, so each outstanding
// command has a thread of its own with its own copy of the device record (its command context)
// and its own page-aligned buffer. The threads are the library's own workers, started once and
// parked between passes (no pass pays for starting them again); the caller's thread only hands
// out chunks and takes their outcomes, one by one in LBA order, whatever order the drive answers
// them in. At depth 1 the chunks are sent on the caller's thread with the caller's record, one
// after the other.
//
// What the caller sees is what a pass at depth 1 gives: take() runs on the caller's thread for
// every chunk in LBA order, and before each call the caller's record holds that chunk's
// last-command state (sense data, ATA registers, NVMe completion, command time). When take()
// answers false no further chunk is handed out, and run_LBA_Pass returns only once every command
// already sent has come back, so nothing is outstanding after it; the outcomes of chunks past the
// one that ended the pass are never shown to take().
#include <cstddef>
#include <cstdint>
#include <functional>

#include "common_public.h"
#include "return_codes.h"

struct lbaPassPlan
{
    uint64_t firstLba = 0;
    uint64_t blockCount = 0;  // the range; the last chunk may be shorter
    uint32_t chunkBlocks = 0; // blocks per command
    uint32_t depth = 1;       // commands outstanding at most
    size_t bufferBytes = 0;   // each command's buffer (at least chunkBlocks blocks); 0: none
    // The caller's own buffer of bufferBytes, used at depth 1 (and when no worker can be had);
    // null: one is made. The workers' buffers are made zeroed, as lba_Data_Buffer makes them.
    uint8_t* callerBuffer = nullptr;
};

// Sends one chunk with the given record and buffer (a worker's own, or the caller's at depth 1).
using lbaPassSend = std::function<eReturnValues(tDevice* device, uint64_t lba, uint32_t count, uint8_t* buffer)>;
// Takes one chunk's outcome on the caller's thread, in LBA order; false ends the pass.
using lbaPassTake = std::function<bool(uint64_t lba, uint32_t count, eReturnValues result)>;

// SUCCESS once every chunk was taken or take() ended the pass; BAD_PARAMETER for a plan without
// chunks or buffers too small for one; MEMORY_FAILURE when no buffer could be had (nothing sent).
// Fewer threads or buffers than the depth asks for lower the depth instead of failing.
eReturnValues run_LBA_Pass(tDevice* device, const lbaPassPlan& plan, const lbaPassSend& send, const lbaPassTake& take);

// The pass with a take() that ends it at the first failing chunk: that chunk's code (the record
// holding its state), or SUCCESS when every chunk succeeded; run_LBA_Pass's own code otherwise.
eReturnValues run_LBA_Pass_To_First_Failure(tDevice* device, const lbaPassPlan& plan, const lbaPassSend& send);

// Reads or writes dataSize bytes (whole blocks) at lba in commands at the transfer limit, as many
// outstanding as lba_Pass_Depth says, straight into or from the caller's buffer (page-aligned, so
// the block node maps it). A range that fits in the commands lba_Pass_Depth keeps outstanding (a
// window of about 1 MiB) goes out one command at a time on the caller's thread, unless a depth is
// fixed. The first failing command in LBA order ends the range: its code is returned and the
// record holds its state; BAD_PARAMETER for a null record or buffer or less than one block. The
// outstanding commands run on workers the library keeps for the whole process (parked between
// calls), each with its own copy of the record.
eReturnValues read_LBA_Range(tDevice* device, uint64_t lba, uint8_t* ptrData, uint64_t dataSize);
eReturnValues write_LBA_Range(tDevice* device, uint64_t lba, uint8_t* ptrData, uint64_t dataSize);

// How many commands of chunkBytes a pass keeps outstanding: enough for about 1 MiB, 1 where one
// command carries that much, at most LBA_PASS_MAX_DEPTH. Always 1 where commands cannot safely run
// side by side on one record's handles: a RAID layer's own data, the OS's own read and write.
uint32_t lba_Pass_Depth(const tDevice* device, uint32_t chunkBytes);
constexpr uint32_t LBA_PASS_MAX_DEPTH = 8;
constexpr uint32_t LBA_PASS_OUTSTANDING_BYTES = 1024 * 1024;

// Fixes the depth lba_Pass_Depth answers for every drive (0: chosen as above again), so that tests
// run one pass at depth 1 and at depth N over the same chunks.
void set_LBA_Pass_Depth_Override(uint32_t depth);

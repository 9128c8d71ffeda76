/*
 * Reads the drive from the host and turns the first failed read, or a count of them, into the
 * outcome. The short and two-minute tests are built from sequentialPass and randomRead, while the
 * long test gives walk_Drive a set of hooks. A pass that returns false has already ended the test,
 * so its caller just returns. Good reads go through readDone to progress, which needs timeBased_
 * with startSeconds_, or total_, set before the first read.
 */
#include "core/generic.h"

#include "core/clockseconds.h"
#include "core/drivescan.h"
#include "drevtracer.h"

#include "device_utils.h"
#include "prng.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace
{
// The largest 64-bit value: no elapsed time can exceed it, so the deadline test in sequentialPass
// never ends the pass.
constexpr uint64_t NO_DEADLINE = std::numeric_limits<uint64_t>::max();
// The macro merely marks the text for translation; sequentialPass looks it up at run time, and its
// context there must stay "DriveOperation" to match.
const char FAILED_BLOCK[] = QT_TRANSLATE_NOOP("DriveOperation", "Failed LBA Block [%1 : %2]");
const char FAILED_BLOAK[] = QT_TRANSLATE_NOOP("DriveOperation", "Failed LBA Bloak [%1 : %2]");
} // namespace

Generic::Generic(DataModel* parent, const std::string& name, GenericType type)
    : DriveOperation(parent, name, {operationFor(type), false, true, true}), genericType(type)
{
}

// Static, so the constructor can call it while the base class is still being built. An unknown
// type also gets the short test's code here; processOperation then refuses it.
OperationCode Generic::operationFor(GenericType type)
{
    switch (type)
    {
    case GENERIC_TWO_MINUTE:
        return OP_TWO_MINUTE_TEST;
    case GENERIC_LONG:
        return OP_LONG_GENERIC_TEST;
    default:
        return OP_SHORT_GENERIC_TEST;
    }
}

void Generic::processOperation()
{
    switch (genericType)
    {
    case GENERIC_SHORT:
        shortGeneric();
        return;
    case GENERIC_LONG:
        longGeneric();
        return;
    case GENERIC_TWO_MINUTE:
        twoMinuteGeneric();
        return;
    }
    // Each case above returns, so just a value outside the three types gets here.
    TRACE_OBJECT::PRINT(ERRO, "Drive %s, Invalid Generic Test %d", driveName.c_str(), static_cast<int>(genericType));
    reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_PARAMETERS);
}

// Meaningful once startSeconds_ is set, as the two-minute test does; the short test passes through
// here too but has no deadline and ignores the value.
uint64_t Generic::elapsed() const
{
    return clock_Seconds() - startSeconds_;
}

void Generic::progress(uint32_t percent)
{
    percent = std::min<uint32_t>(percent, 100);
    // Many reads fall within one percent, and they give one report. As lastPercent_ begins at 0, a
    // first 0 is not reported.
    if (percent != lastPercent_)
    {
        lastPercent_ = percent;
        reportProgress(static_cast<int>(percent));
    }
}

void Generic::readDone(uint64_t blocks, uint64_t elapsedNow)
{
    // By time, 30 elapsed seconds give 30 * 100 / 120 = 25 percent. By blocks, 9999 read of a
    // total of 24999 give 39 percent.
    blocksRead_ += blocks;
    if (timeBased_)
    {
        progress(static_cast<uint32_t>(elapsedNow * 100 / TOTAL_SECONDS));
    }
    else if (total_ != 0)
    {
        progress(static_cast<uint32_t>(static_cast<double>(blocksRead_) / static_cast<double>(total_) * 100.0));
    }
}

// Here true means that the test has ended, the reverse of the pass functions.
bool Generic::memoryFailure(const ReadPass& pass, const char* traceLine)
{
    if (pass.valid())
    {
        return false;
    }
    TRACE_OBJECT::PRINT(ERRO, "Device %s, %s", driveName.c_str(), traceLine);
    reportOutcome(OP_STATUS_FAILED, MEMORY_FAILURE);
    return true;
}

bool Generic::sequentialPass(ReadPass& pass, const Range& range, uint64_t* blocksRead)
{
    for (uint64_t lba = range.first; lba < range.end;)
    {
        const uint64_t now = elapsed();
        // Checked before each read, so a read begun at the deadline second still runs to its end.
        // Running out of time is no failure: the pass returns true.
        if (now > range.deadline)
        {
            break;
        }
        // The last chunk is cut to the range: with chunks of 4096, a range of 10000 blocks is read
        // as 4096, 4096 and 1808.
        const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(pass.chunkBlocks(), range.end - lba));
        const eReturnValues result = pass.read(lba, count);
        // Asked before the result is looked at, so a read that fails while the user stops the test
        // isn't blamed on the drive.
        if (stopRequested())
        {
            return false;
        }
        if (result != SUCCESS)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, Read LBA Failed for LBA block %llu - %llu", driveName.c_str(),
                                static_cast<unsigned long long>(lba), static_cast<unsigned long long>(lba + count));
            const std::string text = QCoreApplication::translate("DriveOperation", range.failureText)
                                         .arg(lba)
                                         .arg(lba + count)
                                         .toStdString();
            reportOutcome(OP_STATUS_DRIVE_FAILED, result, text);
            return false;
        }
        lba += count;
        if (blocksRead != nullptr)
        {
            *blocksRead += count;
        }
        readDone(count, now);
    }
    return true;
}

bool Generic::randomRead(ReadPass& pass, uint64_t elapsedNow)
{
    const uint32_t logical = device.driveInfo.logicalBlockSize;
    // Reads one physical block: 4096 bytes over 512-byte logical blocks make 8 LBAs. Without a
    // known physical size it reads one logical block.
    const uint32_t bytes = device.driveInfo.physicalBlockSize != 0 ? device.driveInfo.physicalBlockSize : logical;
    const uint64_t blocks = std::max<uint64_t>(1, bytes / logical);
    const uint64_t maxLba = device.driveInfo.maxLba;
    // The read stays on the drive: its last block is at most the max LBA.
    const uint64_t highest = maxLba + 1 >= blocks ? maxLba + 1 - blocks : 0;
    // With a max LBA of 999 and 8 blocks, the highest start is 992, which ends exactly at 999.
    const uint64_t lba = align_LBA(&device, random_Range_64(0, highest));
    const eReturnValues result = pass.readBytes(lba, bytes);
    if (stopRequested())
    {
        return false;
    }
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, Read LBA Failed for LBA %llu", driveName.c_str(),
                            static_cast<unsigned long long>(lba));
        reportOutcome(OP_STATUS_DRIVE_FAILED, result, failed_Lba_Text(lba));
        return false;
    }
    // Counts as 1 whatever its size, as total_ counts the random reads and not their blocks.
    readDone(1, elapsedNow);
    return true;
}

void Generic::shortGeneric()
{
    const uint64_t maxLba = device.driveInfo.maxLba;
    // One percent of the drive at each end. A max LBA of 999999 gives an outer pass of 9999
    // blocks, an inner one of 10000 from LBA 990000 and a total of 24999 with the random reads.
    // Below a max LBA of 100 the outer pass is empty.
    const double edge = static_cast<double>(maxLba) * 0.01;
    total_ = static_cast<uint64_t>(2 * edge + SHORT_RANDOM_READS);
    const uint64_t outerEnd = static_cast<uint64_t>(edge);
    ReadPass pass(&device, ReadPass::DEFAULT_PREFERRED_BYTES, device.driveInfo.physicalBlockSize);
    if (memoryFailure(pass, "Memory Failure in OD Read LBA"))
    {
        return;
    }
    if (!sequentialPass(pass, {0, outerEnd, NO_DEADLINE, FAILED_BLOCK}, nullptr))
    {
        return;
    }
    // The inner edge runs to the last LBA itself.
    const uint64_t innerFirst = align_LBA(&device, maxLba - outerEnd);
    if (!sequentialPass(pass, {innerFirst, maxLba + 1, NO_DEADLINE, FAILED_BLOCK}, nullptr))
    {
        return;
    }
    // Seeded from the wall clock, so that runs at different times read different LBAs.
    seed_64(static_cast<uint64_t>(get_Drev_Clock()->wall_Time()));
    for (uint32_t reads = 0; reads < SHORT_RANDOM_READS; ++reads)
    {
        if (!randomRead(pass, 0))
        {
            return;
        }
    }
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
}

void Generic::longGeneric()
{
    const uint64_t maxLba = device.driveInfo.maxLba;
    ReadPass pass(&device);
    if (memoryFailure(pass, "Memory Failure Read LBA"))
    {
        return;
    }
    // Every unreadable LBA fails the test; the walk goes on to find the rest, up to the limit.
    uint32_t unreadable = 0;
    uint64_t firstBad = 0;
    eReturnValues firstCode = SUCCESS;
    bool ended = false;
    DriveWalkHooks hooks;
    // The assignment is meant: it stops the walk and also tells the code after it that the outcome
    // is settled.
    hooks.stop = [this, &ended]() { return ended = stopRequested(); };
    hooks.unreadable = [this, &unreadable, &firstBad, &firstCode, &ended](uint64_t lba, eReturnValues code) {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, Read LBA Failed for LBA %llu", driveName.c_str(),
                            static_cast<unsigned long long>(lba));
        // The first bad LBA and its code are kept for the outcome if the walk reaches the end. At
        // the limit the outcome names the LBA that reached it instead.
        if (++unreadable == 1)
        {
            firstBad = lba;
            firstCode = code;
        }
        if (unreadable >= UNREADABLE_LIMIT)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, Error count exceeded at LBA %llu", driveName.c_str(),
                                static_cast<unsigned long long>(lba));
            reportOutcome(OP_STATUS_DRIVE_FAILED, FAILURE_READ_ERROR_COUNT_EXCEEDED, failed_Lba_Text(lba));
            ended = true;
            return true;
        }
        TRACE_OBJECT::PRINT(ERRO, "Device %s, Error count %u, skipping to next LBA", driveName.c_str(), unreadable);
        return false;
    };
    const double lbaCount = static_cast<double>(maxLba) + 1.0;
    hooks.walked = [this, lbaCount](uint64_t walked) {
        progress(static_cast<uint32_t>(static_cast<double>(walked) / lbaCount * 100.0));
    };
    // A stop or the error limit has settled the outcome already; going on would report a second
    // one.
    if (walk_Drive(pass, maxLba, hooks) == DriveWalkEnd::stopped || ended)
    {
        return;
    }
    if (unreadable != 0)
    {
        reportOutcome(OP_STATUS_DRIVE_FAILED, firstCode, failed_Lba_Text(firstBad));
        return;
    }
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
}

void Generic::twoMinuteGeneric()
{
    const uint64_t maxLba = device.driveInfo.maxLba;
    // Set before the first read, so that percent and deadlines both count from the same start.
    timeBased_ = true;
    startSeconds_ = clock_Seconds();
    ReadPass pass(&device, ReadPass::DEFAULT_PREFERRED_BYTES, device.driveInfo.physicalBlockSize);
    if (memoryFailure(pass, "Memory Failure Read LBA"))
    {
        return;
    }
    uint64_t outerRead = 0;
    if (!sequentialPass(pass, {0, maxLba + 1, OUTER_SECONDS, FAILED_BLOCK}, &outerRead))
    {
        return;
    }
    // The inner pass starts as far from the end as the outer pass got from the beginning: 200000
    // blocks read with a max LBA of 999999 give 799999 before alignment. If the outer pass covered
    // the whole drive, it starts at 0, which also keeps the subtraction from wrapping.
    const uint64_t innerFirst = outerRead > maxLba ? 0 : align_LBA(&device, maxLba - outerRead);
    // The deadline counts from the start of the test, not of this pass. If the last LBA is reached
    // earlier, the random reads get the time left.
    if (!sequentialPass(pass, {innerFirst, maxLba + 1, INNER_SECONDS, FAILED_BLOAK}, nullptr))
    {
        return;
    }
    seed_64(static_cast<uint64_t>(get_Drev_Clock()->wall_Time()));
    // The same reading of the clock decides whether to go on and gives the percent.
    for (uint64_t now = elapsed(); now <= TOTAL_SECONDS; now = elapsed())
    {
        if (!randomRead(pass, now))
        {
            return;
        }
    }
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
}

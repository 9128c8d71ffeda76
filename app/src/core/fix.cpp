/*
 * Finds unreadable blocks on a drive and repairs them one at a time, up to REPAIR_LIMIT. The short
 * variant lets the drive's own self-test find the next bad LBA, repairs it and tests again until a
 * test passes; the long variant reads the whole drive through walk_Drive() and repairs from its
 * hook. Both share repair() and the drive properties that processOperation() queries beforehand. A
 * helper that returns false has already recorded the outcome, so its caller just returns.
 */
#include "core/fix.h"

#include "core/clockseconds.h"
#include "core/drivescan.h"
#include "drevtracer.h"

#include "device_utils.h"
#include "dst.h"
#include "sector_repair.h"

#include <QCoreApplication>

namespace
{
constexpr uint8_t SHORT_TEST = 1;
constexpr uint32_t PROGRESS_STEP = 2;
constexpr uint32_t LAST_STEPPED_COUNT = 48; // progress steps up to 98
constexpr uint32_t FIRST_INTERVAL_SECONDS = 5;
constexpr double FIRST_WINDOW_SECONDS = 30.0;
constexpr uint32_t STALL_LIMIT = 2; // the third stall aborts the test
} // namespace

Fix::Fix(DataModel* parent, const std::string& name, FixType type)
    : DstOperation(parent, name, {operationFor(type), true, true, true}), fixType(type)
{
}

// Maps any value other than FIX_SHORT to the long code, because the base class needs a code during
// construction; processOperation() refuses invalid types later.
OperationCode Fix::operationFor(FixType type)
{
    return type == FIX_SHORT ? OP_FIX_ALL_SHORT : OP_FIX_ALL_LONG;
}

void Fix::processOperation()
{
    if (fixType != FIX_SHORT && fixType != FIX_LONG)
    {
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, Invalid Fix Test %d", driveName.c_str(), static_cast<int>(fixType));
        reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_PARAMETERS);
        return;
    }
    emulation_ = is_Sector_Size_Emulation_Active(&device);
    if (get_Automatic_Reallocation_Support(&device, &readReallocation_, &writeReallocation_) != SUCCESS)
    {
        // If the drive's settings cannot be read, repairs go ahead as if it reallocated on reads
        // but not on writes.
        readReallocation_ = true;
        writeReallocation_ = false;
    }
    if (fixType == FIX_SHORT)
    {
        shortFix();
    }
    else
    {
        longFix();
    }
}

// On failure this reports the outcome itself, naming the LBA; callers must not add another.
bool Fix::repair(uint64_t lba)
{
    TRACE_OBJECT::PRINT(ERRO, "Device %s, Repair LBA %llu", driveName.c_str(), static_cast<unsigned long long>(lba));
    badLBAEntry entry = {lba, NOT_REPAIRED};
    const eReturnValues result = repair_LBA(&device, &entry, emulation_, readReallocation_, writeReallocation_);
    if (result == SUCCESS)
    {
        return true;
    }
    TRACE_OBJECT::PRINT(ERRO, "Device %s, Repair LBA Failed at LBA %llu", driveName.c_str(),
                        static_cast<unsigned long long>(lba));
    reportOutcome(OP_STATUS_DRIVE_FAILED, FAILURE_REPAIR_FAILED, failed_Lba_Text(lba));
    return false;
}

// True means only that the test has ended: whether it passed is in status, which the caller must
// check.
bool Fix::runShortSelfTest(uint8_t* status)
{
    const eReturnValues started = run_DST(&device, SHORT_TEST, false, false, false);
    if (started != SUCCESS)
    {
        int failure = FAILURE_DST_NOT_STARTED;
        if (started == IN_PROGRESS)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, DST already in progress", driveName.c_str());
            failure = FAILURE_ALREADY_IN_PROGRESS;
        }
        else if (started == NOT_SUPPORTED)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, DST is not supported in drive", driveName.c_str());
            failure = FAILURE_NOT_SUPPORTED_BY_DRIVE;
        }
        else
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, run_dst failed returnValue %d", driveName.c_str(),
                                static_cast<int>(started));
        }
        reportOutcome(OP_STATUS_FAILED, failure);
        return false;
    }
    // Waits end early on a request; the next checkpoint acts on it.
    waitSeconds(2);
    *status = DST_STATUS_IN_PROGRESS;
    uint32_t percent = 0;
    uint64_t windowStart = clock_Seconds();
    uint32_t stalls = 0;
    uint32_t interval = FIRST_INTERVAL_SECONDS;
    double window = FIRST_WINDOW_SECONDS;
    eReturnValues result = SUCCESS;
    while (*status == DST_STATUS_IN_PROGRESS && result == SUCCESS)
    {
        const uint32_t previous = percent;
        // Checked before and after the query, as the wait may have been cut short and the query
        // itself takes time. True has a cancel abort the test in the drive as well.
        if (stopChecked(true))
        {
            return false;
        }
        result = get_DST_Progress(&device, &percent, status);
        if (stopChecked(true))
        {
            return false;
        }
        if (result != SUCCESS)
        {
            break;
        }
        const uint64_t now = clock_Seconds();
        // Time is measured from the start or the last stall. The limits are more than 30, 60 and
        // then 120 seconds, while the polling interval goes from 5 to 10, 20 and 40; the third
        // stall aborts the test.
        if (static_cast<double>(now - windowStart) > window && percent == previous)
        {
            interval *= 2;
            TRACE_OBJECT::PRINT(INFO,
                                "Device %s, DST progress is not updated for %2f sec, increasing delay time to %u sec "
                                "for polling",
                                driveName.c_str(), window, interval);
            ++stalls;
            window *= 2;
            windowStart = now;
            if (stalls > STALL_LIMIT)
            {
                TRACE_OBJECT::PRINT(ERRO,
                                    "Device %s, DST progress is not updated after increasing delay time %u for "
                                    "polling, aborting DST and exiting",
                                    driveName.c_str(), interval);
                abortTest(true);
                reportOutcome(OP_STATUS_FAILED, FAILURE_DST_ABORTED);
                return false;
            }
        }
        waitSeconds(interval);
    }
    // Reached with an error only when the progress query failed; a finished test leaves the loop
    // with SUCCESS, whatever its status.
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(INFO, "Drive %s, get_DST_Progress failed, returnValue %d", driveName.c_str(),
                            static_cast<int>(result));
        const std::string extra = QCoreApplication::translate("DriveOperation", "DST Status Failed with Error %1")
                                      .arg(int(result))
                                      .toStdString();
        reportOutcome(OP_STATUS_FAILED, FAILURE_DST_FAILED, extra);
        return false;
    }
    return true;
}

void Fix::shortFix()
{
    uint32_t failedTests = 0;
    uint32_t progress = 0;
    for (;;)
    {
        // No self-test is running at the checks in this method, so there is nothing to abort.
        if (stopChecked(false))
        {
            return;
        }
        // The number of rounds is unknown beforehand, so progress is nominal: 2 percent a round,
        // 98 at the 49th, then held until a passed test reports 100.
        if (failedTests <= LAST_STEPPED_COUNT)
        {
            progress += PROGRESS_STEP;
            reportProgress(static_cast<int>(progress));
        }
        uint8_t status = DST_STATUS_IN_PROGRESS;
        if (!runShortSelfTest(&status))
        {
            return;
        }
        TRACE_OBJECT::PRINT(INFO, "Drive %s, DST completed with status %u", driveName.c_str(),
                            static_cast<unsigned>(status));
        if (status == DST_STATUS_PASSED)
        {
            TRACE_OBJECT::PRINT(INFO, "Drive %s, DST is successful, returning from here.", driveName.c_str());
            reportProgress(100);
            reportOutcome(OP_STATUS_PASSED, SUCCESS);
            return;
        }
        // Counted before the repair, so REPAIR_LIMIT repairs are tried and the next failed test
        // gives up.
        if (++failedTests > REPAIR_LIMIT)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, Error count %u exceeded.", driveName.c_str(), failedTests);
            reportOutcome(OP_STATUS_FAILED, FAILURE_REPAIR_COUNT_EXCEEDED);
            return;
        }
        // The LBA is used only if the log yields one; without it there is nothing to repair, and
        // another test would bring no progress.
        uint64_t lba = UINT64_MAX;
        const bool found = get_Error_LBA_From_DST_Log(&device, &lba);
        if (stopChecked(false))
        {
            return;
        }
        if (!found)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, Can't find valid error LBA, returning from here", driveName.c_str());
            reportOutcome(OP_STATUS_FAILED, FAILURE_NO_VALID_ERROR_LBA);
            return;
        }
        const bool repaired = repair(lba);
        // If repair() failed, its outcome came first, and admitOutcome() drops the one a stop
        // request would add here.
        if (stopChecked(false) || !repaired)
        {
            return;
        }
    }
}

void Fix::longFix()
{
    const uint64_t maxLba = device.driveInfo.maxLba;
    ReadPass pass(&device);
    if (!pass.valid())
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, Memory Failure Read LBA", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, MEMORY_FAILURE);
        return;
    }
    uint32_t unreadable = 0;
    // Set by the hooks, which have recorded an outcome whenever they end the walk; it keeps the
    // pass at the bottom from being reported on top.
    bool ended = false;
    DriveWalkHooks hooks;
    hooks.stop = [this, &ended]() { return ended = stopRequested(); };
    hooks.unreadable = [this, &unreadable, &ended](uint64_t lba, eReturnValues) {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, Read LBA Failed for LBA %llu", driveName.c_str(),
                            static_cast<unsigned long long>(lba));
        // The block that exceeds the limit is reported, not repaired.
        if (++unreadable > REPAIR_LIMIT)
        {
            TRACE_OBJECT::PRINT(ERRO, "Device %s, Repair LBA count exceeded at LBA %llu", driveName.c_str(),
                                static_cast<unsigned long long>(lba));
            reportOutcome(OP_STATUS_FAILED, FAILURE_REPAIR_COUNT_EXCEEDED, failed_Lba_Text(lba));
            return ended = true;
        }
        // A failed repair skips the stop check, since its outcome is already recorded; after a
        // good one a pending request ends the walk at once.
        return ended = !repair(lba) || stopRequested();
    };
    // Added as a double, so the largest LBA cannot wrap the count to 0 and spoil the division
    // below.
    const double lbaCount = static_cast<double>(maxLba) + 1.0;
    uint32_t lastPercent = 0;
    hooks.walked = [this, lbaCount, &lastPercent](uint64_t walked) {
        // With 1000 blocks, 505 walked gives 50.5, cut to 50; a signal goes out only when the
        // whole percent changes.
        const uint32_t percent = static_cast<uint32_t>(static_cast<double>(walked) / lbaCount * 100.0);
        if (percent != lastPercent)
        {
            lastPercent = percent;
            reportProgress(static_cast<int>(percent));
        }
    };
    if (walk_Drive(pass, maxLba, hooks) == DriveWalkEnd::stopped || ended)
    {
        return;
    }
    reportOutcome(OP_STATUS_PASSED, SUCCESS);
}

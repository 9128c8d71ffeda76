// A self-test run: start (or find one running), then poll it sparsely to its end, doubling the
// poll interval while the percent stands still and aborting a test that runs far too long.
#include <cstring>

#include "ata_cmds_log.h"
#include "dst.h"
#include "health/health_internal.h"
#include "health/health_names.h"
#include "output_sink.h"
#include "precision_timer.h"
#include "sleep.h"

using namespace health;

namespace
{
// Base values for short and conveyance tests. With the percent standing still, three doublings
// take the poll interval from 5 to 40 seconds and the stall window from 30 to 240.
constexpr uint32_t SHORT_POLL_SECONDS = 5;
constexpr uint32_t SHORT_STALL_SECONDS = 30;
// Doubling goes on while the count is at or below this limit, so the number of doublings is one
// more than the value: 3 for short tests, 7 for extended ones. The time abort also waits until the
// count has passed it.
constexpr uint32_t SHORT_DOUBLING_LIMIT = 2;
constexpr uint32_t SHORT_WARNING_LIMIT = 1;
constexpr uint32_t SHORT_EXPECTED_SECONDS = 120;
constexpr uint32_t SHORT_ABORT_SECONDS = 600;
constexpr uint32_t EXTENDED_FACTOR = 3;
constexpr uint32_t EXTENDED_DOUBLING_LIMIT = 6;
constexpr uint32_t EXTENDED_WARNING_LIMIT = 3;
constexpr uint32_t EXTENDED_UNKNOWN_SECONDS = 14400;
// Five times the 14400 seconds assumed when the drive gives no duration, the same ratio as
// EXTENDED_ABORT_FACTOR applies to a reported one.
constexpr uint32_t EXTENDED_UNKNOWN_ABORT_SECONDS = 72000;
constexpr uint32_t EXTENDED_ABORT_FACTOR = 5;
constexpr uint32_t CAPTIVE_SHORT_TIMEOUT = 120;
constexpr uint32_t FIRST_POLL_PAUSE_SECONDS = 1;
constexpr uint8_t RUN_START_STATUS = 0xF0;

const char* const WARNING_TEXT = "WARNING: DST is taking longer than expected.";
// Must be at least as long as WARNING_TEXT: run_DST prints that many characters of it to wipe the
// warning, and a shorter string would leave its tail on the screen.
const char* const BLANKS = "                                                                        "; // 72

// Stops a copy, so the caller's timer keeps its start and can be asked again on the next poll.
double seconds_Since(const drevtimer& started)
{
    drevtimer now = started;
    stop_Timer(&now);
    return get_Seconds(now);
}

// The carriage return rewrites the same console line at each poll. Without a newline the text
// could sit in the output buffer, hence the flush; for a passed test it is left to run_DST, which
// writes the closing 100% line and flushes that.
void print_Progress_Line(tDevice* device, uint32_t percent, uint8_t status, bool warned)
{
    if (device->verbosity < VERBOSITY_DEFAULT)
    {
        return;
    }
    if (warned)
    {
        drev_printf("\r    Test progress: %u%% complete. %s", percent, WARNING_TEXT);
    }
    else
    {
        drev_printf("\r    Test progress: %u%% complete.  ", percent);
    }
    if (status != DST_STATUS_PASSED)
    {
        drev_flush();
    }
}

void print_Outcome(tDevice* device, const dstPollOutcome& outcome)
{
    if (device->verbosity < VERBOSITY_DEFAULT)
    {
        return;
    }
    // The status was read before the abort was sent and doesn't describe it, so the explanation is
    // printed in place of the status text.
    if (outcome.abortedForTime)
    {
        drev_printf("\nDST was aborted for taking too long. This may happen if other disc activity\n");
        drev_printf("is too high! Please check to make sure no other disk IO is occurring so that DST\n");
        drev_printf("can complete as expected!\n");
        return;
    }
    char text[DST_STATUS_STRING_LENGTH] = {};
    translate_DST_Status_To_String(outcome.status, text, true, device->driveInfo.driveType == NVME_DRIVE);
    drev_printf("\n%s\n", text);
}

// A pass needs both a passed status and a successful last query. An abort for time shows in the
// result field rather than the status, which is why both are tested for ABORTED.
eReturnValues result_Of_Poll(const dstPollOutcome& outcome)
{
    if (outcome.status == DST_STATUS_PASSED && outcome.result == SUCCESS)
    {
        return SUCCESS;
    }
    if (outcome.status == DST_STATUS_ABORTED_BY_HOST || outcome.status == DST_STATUS_INTERRUPTED ||
        outcome.result == ABORTED)
    {
        return ABORTED;
    }
    return FAILURE;
}

// The result a captive test left, read from the returned registers or the self-test log.
eReturnValues captive_Result(tDevice* device, const dstTiming& timing, uint8_t* lastStatus)
{
    if (device->driveInfo.driveType == NVME_DRIVE)
    {
        // NVMe has no captive mode: the test runs in the background and is watched like one.
        const dstPollOutcome outcome = poll_DST(device, timing, false, false, SUCCESS);
        *lastStatus = outcome.status;
        if (outcome.status == DST_STATUS_PASSED && outcome.result == SUCCESS)
        {
            return SUCCESS;
        }
        return outcome.abortedForTime ? ABORTED : FAILURE;
    }
    const ataReturnedRegisters& registers = device->driveInfo.lastAtaRegisters;
    if (device->driveInfo.driveType == ATA_DRIVE)
    {
        // The drive answers through the signature it leaves in these two registers: one pair means
        // passed, the other failed. With any other pair the question goes to the self-test log, as
        // it does for SCSI from the start.
        if (registers.lbaMid == ATA_SMART_SIG_MID && registers.lbaHigh == ATA_SMART_SIG_HI)
        {
            return SUCCESS;
        }
        if (registers.lbaMid == ATA_SMART_BAD_SIG_MID && registers.lbaHigh == ATA_SMART_BAD_SIG_HI)
        {
            return FAILURE;
        }
    }
    selfTestLog log;
    std::memset(&log, 0, sizeof(log));
    // Without a readable log the outcome can't be told, so UNKNOWN is returned rather than a pass
    // or a failure.
    if (get_DST_Log_Entries(device, &log) != SUCCESS)
    {
        return UNKNOWN;
    }
    const uint8_t newest = static_cast<uint8_t>(log.entry[0].status >> STATUS_SHIFT);
    if (newest == DST_STATUS_PASSED)
    {
        return SUCCESS;
    }
    if (newest == DST_STATUS_IN_PROGRESS)
    {
        return IN_PROGRESS;
    }
    if (newest == DST_STATUS_ABORTED_BY_HOST || newest == DST_STATUS_INTERRUPTED)
    {
        return ABORTED;
    }
    return FAILURE;
}
} // namespace

namespace health
{
dstTiming short_DST_Timing()
{
    return dstTiming{SHORT_POLL_SECONDS,  SHORT_STALL_SECONDS,    SHORT_DOUBLING_LIMIT,
                     SHORT_WARNING_LIMIT, SHORT_EXPECTED_SECONDS, SHORT_ABORT_SECONDS};
}

// expectedSeconds is the duration the drive reports, 0 if unknown. A reported 7200 seconds puts
// the abort limit at 36000; with 0, the fixed 14400 and 72000 stay.
dstTiming extended_DST_Timing(uint32_t expectedSeconds)
{
    dstTiming timing = {SHORT_POLL_SECONDS * EXTENDED_FACTOR,
                        SHORT_STALL_SECONDS * EXTENDED_FACTOR,
                        EXTENDED_DOUBLING_LIMIT,
                        EXTENDED_WARNING_LIMIT,
                        EXTENDED_UNKNOWN_SECONDS,
                        EXTENDED_UNKNOWN_ABORT_SECONDS};
    if (expectedSeconds != 0)
    {
        timing.expectedSeconds = expectedSeconds;
        timing.abortLimitSeconds = EXTENDED_ABORT_FACTOR * expectedSeconds;
    }
    return timing;
}

// Each pass queries, prints, checks for a stall and then sleeps. startResult may be SUCCESS or
// IN_PROGRESS to enter the loop; any other value returns at once with the status still in
// progress. A query that fails later ends the loop through the result field.
dstPollOutcome poll_DST(tDevice* device, const dstTiming& timing, bool ignoreMaximumTime, bool printProgress,
                        eReturnValues startResult)
{
    dstPollOutcome outcome = {startResult, DST_STATUS_IN_PROGRESS, 0, false, false};
    // Gives the drive a moment to show the new test as running before the first query.
    delay_Seconds(FIRST_POLL_PAUSE_SECONDS);
    uint32_t pollSeconds = timing.pollSeconds;
    uint32_t stallWindow = timing.stallWindowSeconds;
    uint32_t doublings = 0;
    drevtimer stall = {};
    drevtimer total = {};
    start_Timer(&stall);
    start_Timer(&total);
    while (outcome.status == DST_STATUS_IN_PROGRESS && (outcome.result == SUCCESS || outcome.result == IN_PROGRESS))
    {
        // Saved before the query overwrites it, as the stall check compares the two.
        const uint32_t previous = outcome.percent;
        outcome.result = get_DST_Progress(device, &outcome.percent, &outcome.status);
        if (printProgress)
        {
            print_Progress_Line(device, outcome.percent, outcome.status, outcome.warned);
        }
        // Leaves before the sleep, which may have grown to many minutes, so a finished test is
        // reported at once.
        if (outcome.status <= DST_STATUS_READ_FAILURE)
        {
            break;
        }
        if (seconds_Since(stall) > stallWindow && outcome.percent == previous)
        {
            if (doublings <= timing.doublingLimit)
            {
                pollSeconds *= 2;
                stallWindow *= 2;
                ++doublings;
            }
            start_Timer(&stall);
            const double running = seconds_Since(total);
            // For a short test that never advances, the stall checks fall at roughly 30, 90, 210,
            // 450 and 690 seconds. The third doubling comes at 210, but the 600-second limit is
            // first exceeded at 690, so the abort happens there. ignoreMaximumTime turns off this
            // abort, not the warning below.
            if (!ignoreMaximumTime && doublings > timing.doublingLimit && running > timing.abortLimitSeconds)
            {
                abort_DST(device); // the outcome is ABORTED whatever the abort answered
                outcome.result = ABORTED;
                outcome.abortedForTime = true;
                break;
            }
            // Once set, the flag stays set, and the warning appears with the next progress line
            // because printing comes earlier in the loop.
            if (doublings > timing.warningLimit && running > timing.expectedSeconds)
            {
                outcome.warned = true;
            }
        }
        delay_Seconds(pollSeconds);
    }
    return outcome;
}
} // namespace health

// Looks for a running test, picks the timing, starts the test if none is running, then either
// watches it or reads the captive result. With neither polling nor captive asked for, it returns
// as soon as the start command has answered.
eReturnValues run_DST(tDevice* device, selfTestKind test, bool pollForProgress, bool captive, bool ignoreMaximumTime)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!is_Self_Test_Supported(device))
    {
        return NOT_SUPPORTED;
    }
    dstTiming timing = short_DST_Timing();
    uint8_t status = RUN_START_STATUS;
    uint32_t percent = 0;
    eReturnValues result = get_DST_Progress(device, &percent, &status);
    if (status == DST_STATUS_IN_PROGRESS)
    {
        result = IN_PROGRESS; // a test is running: it is watched, nothing is started
    }
    // When the current state can't be read, the run ends here, before any test is started.
    if (result != SUCCESS && result != IN_PROGRESS)
    {
        return result;
    }
    uint32_t commandTimeout = DEFAULT_TIMEOUT;
    switch (test)
    {
    case DST_TYPE_SHORT:
    case DST_TYPE_CONVEYANCE:
        if (captive)
        {
            // A captive test holds its command open until it finishes, so the timeout has to cover
            // the whole test and not just its start.
            commandTimeout = CAPTIVE_SHORT_TIMEOUT;
        }
        break;
    case DST_TYPE_LONG:
    {
        uint8_t hours = 0;
        uint8_t minutes = 0;
        uint32_t expected = 0;
        if (get_Long_DST_Time(device, &hours, &minutes) == SUCCESS)
        {
            // A reported time of 0 is no time at all: it counts as unknown.
            expected = hours * SECONDS_PER_HOUR + minutes * SECONDS_PER_MINUTE;
        }
        timing = extended_DST_Timing(expected);
        if (captive)
        {
            // 2 hours 10 minutes reported gives a timeout of 7800 seconds; an unknown duration
            // gets no limit, as any guess could cut the test off.
            commandTimeout = expected != 0 ? expected : UNLIMITED_TIMEOUT;
        }
        break;
    }
    default:
        return BAD_PARAMETER;
    }
    // IN_PROGRESS skips the start but still passes the polling condition below, so a test that was
    // already running is followed to its end.
    if (result == SUCCESS)
    {
        result = send_DST(device, test, captive, commandTimeout);
    }
    if ((result == SUCCESS || result == IN_PROGRESS) && pollForProgress && !captive)
    {
        const dstPollOutcome outcome = poll_DST(device, timing, ignoreMaximumTime, true, result);
        result = result_Of_Poll(outcome);
        if (result == SUCCESS)
        {
            // Clears the old warning first, because the 100% line is shorter and would leave it
            // visible behind.
            drev_printf("\r                                    %.*s", static_cast<int>(strlen(WARNING_TEXT)), BLANKS);
            drev_printf("\r    Test progress: 100%% complete   ");
            drev_flush();
        }
        print_Outcome(device, outcome);
        return result;
    }
    // A failed captive ATA test ends its command with an error; the registers tell what happened.
    const ataReturnedRegisters& registers = device->driveInfo.lastAtaRegisters;
    const bool ataCaptiveFailed = device->driveInfo.driveType == ATA_DRIVE &&
                                  registers.lbaMid == ATA_SMART_BAD_SIG_MID &&
                                  registers.lbaHigh == ATA_SMART_BAD_SIG_HI;
    if ((result == SUCCESS || ataCaptiveFailed) && captive)
    {
        result = captive_Result(device, timing, &status);
        if (device->verbosity >= VERBOSITY_DEFAULT)
        {
            char text[DST_STATUS_STRING_LENGTH] = {};
            translate_DST_Status_To_String(status, text, true, device->driveInfo.driveType == NVME_DRIVE);
            drev_printf("\n%s\n", text);
        }
    }
    return result;
}

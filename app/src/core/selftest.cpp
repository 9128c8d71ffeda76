/*
 * Runs a drive's built-in short or long self-test and turns its end into an outcome with a
 * readable reason. processOperation refuses to start while a test is running, takes its timing
 * from pollingParameters, sends the test and polls its progress; finish then maps the last status
 * and read result to an outcome, with statusText supplying the words. While percent stands still
 * the polling slows down step by step, and a test that stalls past its timeout is aborted. Stop
 * requests are looked at before the test is sent, right after, and at the top of each polling
 * cycle.
 */
#include "core/selftest.h"

#include "core/clockseconds.h"
#include "drevtracer.h"

#include "dst.h"

#include <QCoreApplication>

namespace
{
constexpr uint32_t SEND_TIMEOUT_SECONDS = 15;
constexpr uint64_t SHORT_EXPECTED_SECONDS = 120;
// In seconds: a long test whose length could not be read from the drive is taken as 14400 (4
// hours) and given 72000 (20 hours), the same factor of 5 as the others.
constexpr uint64_t UNKNOWN_LONG_EXPECTED_SECONDS = 14400;
constexpr uint64_t UNKNOWN_LONG_TIMEOUT_SECONDS = 72000;
constexpr uint64_t TIMEOUT_FACTOR = 5;

// Indexed by status - 1, so entry 0 is status 1 and the order must not change; each table needs
// all eight entries up to LAST_NAMED_STATUS. QT_TRANSLATE_NOOP only marks the texts for
// extraction; statusText translates them, with the same DriveOperation context.
const char* const ATA_TEXTS[] = {
    QT_TRANSLATE_NOOP("DriveOperation", "The self-test routine was aborted by the host."),
    QT_TRANSLATE_NOOP("DriveOperation",
                      "The self-test routine was interrupted by the host with a hardware or software reset."),
    QT_TRANSLATE_NOOP("DriveOperation", "A fatal error or unknown test error occurred while the device was executing "
                                        "its self-test routine and the device was unable to complete the self-test "
                                        "routine."),
    QT_TRANSLATE_NOOP("DriveOperation",
                      "The self-test completed having a test element that failed and the test element that "
                      "failed is not known."),
    QT_TRANSLATE_NOOP("DriveOperation", "The self-test completed having the electrical element of the test failed."),
    QT_TRANSLATE_NOOP("DriveOperation",
                      "The self-test completed having the servo and/or seek test element of the test failed."),
    QT_TRANSLATE_NOOP("DriveOperation", "The self-test completed having the read element of the test failed."),
    QT_TRANSLATE_NOOP("DriveOperation", "The self-test completed having a test element that failed and the device is "
                                        "suspected of having handling damage."),
};
const char* const SCSI_TEXTS[] = {
    QT_TRANSLATE_NOOP("DriveOperation", "The background self-test was aborted by the application client using a SEND "
                                        "DIAGNOSTIC command."),
    QT_TRANSLATE_NOOP("DriveOperation", "The self-test routine was aborted by an application client using a method "
                                        "other than a SEND DIAGNOSTIC command."),
    QT_TRANSLATE_NOOP("DriveOperation", "An unknown error occurred while the device server was processing the "
                                        "self-test and the device server was unable to complete the self-test."),
    QT_TRANSLATE_NOOP("DriveOperation", "The self-test completed with a failure in a test segment, and the test "
                                        "segment that failed is not known."),
    QT_TRANSLATE_NOOP("DriveOperation", "The first segment of the self-test failed."),
    QT_TRANSLATE_NOOP("DriveOperation", "The second segment of the self-test failed."),
    QT_TRANSLATE_NOOP("DriveOperation", "Another segment of the self-test failed."),
    QT_TRANSLATE_NOOP("DriveOperation", "Reserved Status"),
};
const char* const NVME_TEXTS[] = {
    QT_TRANSLATE_NOOP("DriveOperation", "Operation was aborted by a Device Self-test command."),
    QT_TRANSLATE_NOOP("DriveOperation", "Operation was aborted by a Controller Level Reset."),
    QT_TRANSLATE_NOOP("DriveOperation",
                      "Operation was aborted due to a removal of a namespace from the namespace inventory."),
    QT_TRANSLATE_NOOP("DriveOperation", "Operation was aborted due to the processing of a Format NVM command."),
    QT_TRANSLATE_NOOP("DriveOperation", "A fatal error or unknown test error occurred while the controller was "
                                        "executing the device self-test operation and the operation did not "
                                        "complete."),
    QT_TRANSLATE_NOOP("DriveOperation",
                      "Operation completed with a segment that failed and the segment that failed is not known."),
    QT_TRANSLATE_NOOP("DriveOperation", "Operation completed with one or more failed segments and the first segment "
                                        "that failed is indicated in the Segment Number field."),
    QT_TRANSLATE_NOOP("DriveOperation", "Operation was aborted for unknown reason."),
};
// Statuses 1 to 8 have a table entry, 9 to 14 read as reserved, and 15 and above as unknown.
constexpr uint8_t LAST_NAMED_STATUS = 8;
constexpr uint8_t LAST_RESERVED_STATUS = 14;
} // namespace

// operationFor runs before the base class and selfTestType are initialised, so it may use its
// parameter only.
SelfTest::SelfTest(DataModel* parent, const std::string& name, SelfTestType type)
    : DstOperation(parent, name, {operationFor(type), false, true, true}), selfTestType(type)
{
}

OperationCode SelfTest::operationFor(SelfTestType type)
{
    return type == SELF_TEST_SHORT ? OP_SHORT_SELF_TEST : OP_LONG_SELF_TEST;
}

QString SelfTest::statusText(uint8_t status, uint32_t driveType)
{
    // Tested before the drive type, so a status above 14 gets a text even for a type without a
    // table.
    if (status > LAST_RESERVED_STATUS)
    {
        return QCoreApplication::translate("DriveOperation", "Unknown Status %1").arg(status);
    }
    const char* const* texts = nullptr;
    switch (driveType)
    {
    case ATA_DRIVE:
        texts = ATA_TEXTS;
        break;
    case SCSI_DRIVE:
        texts = SCSI_TEXTS;
        break;
    case NVME_DRIVE:
        texts = NVME_TEXTS;
        break;
    default:
        return QString();
    }
    // Status 0 has no entry; without this return the index below would be -1.
    if (status == 0)
    {
        return QString();
    }
    if (status > LAST_NAMED_STATUS)
    {
        return QCoreApplication::translate("DriveOperation", "Reserved Status");
    }
    // Status 7 on an ATA drive takes ATA_TEXTS[6], the failed read element.
    return QCoreApplication::translate("DriveOperation", texts[status - 1]);
}

SelfTest::Polling SelfTest::pollingParameters()
{
    if (selfTestType == SELF_TEST_SHORT)
    {
        return {SHORT_EXPECTED_SECONDS, TIMEOUT_FACTOR * SHORT_EXPECTED_SECONDS, 5, 30, 2};
    }
    uint8_t hours = 0;
    uint8_t minutes = 0;
    if (get_Long_DST_Time(&device, &hours, &minutes) != SUCCESS)
    {
        return {UNKNOWN_LONG_EXPECTED_SECONDS, UNKNOWN_LONG_TIMEOUT_SECONDS, 15, 90, 6};
    }
    // A drive that answers 2 hours 30 minutes gives 7200 + 1800 = 9000 seconds expected and 45000
    // as the timeout.
    const uint64_t expected = uint64_t(hours) * 3600 + uint64_t(minutes) * 60;
    return {expected, TIMEOUT_FACTOR * expected, 15, 90, 6};
}

void SelfTest::processOperation()
{
    if (selfTestType != SELF_TEST_SHORT && selfTestType != SELF_TEST_LONG)
    {
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, Invalid Selt Test %d", driveName.c_str(), static_cast<int>(selfTestType));
        reportOutcome(OP_STATUS_FAILED, FAILURE_INVALID_PARAMETERS);
        return;
    }
    uint32_t percent = 0;
    uint8_t status = 0xF0;
    // Read once before the start: this finds a test that is already running, and turns away a
    // drive that cannot report progress, since the loop below could not follow its test.
    eReturnValues result = get_DST_Progress(&device, &percent, &status);
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, get_DST_Progress failed %d", driveName.c_str(), static_cast<int>(result));
        reportOutcome(OP_STATUS_FAILED, result);
        return;
    }
    if (stopChecked(false))
    {
        return;
    }
    if (status == DST_STATUS_IN_PROGRESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, DST already in progress", driveName.c_str());
        reportOutcome(OP_STATUS_FAILED, FAILURE_ALREADY_IN_PROGRESS);
        return;
    }
    // The drive is asked for its test time before the test starts. The copy is local because the
    // loop doubles interval and window in place.
    Polling polling = pollingParameters();
    result = send_DST(&device, selfTestType, false, SEND_TIMEOUT_SECONDS);
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, send_DST failed %d", driveName.c_str(), static_cast<int>(result));
        reportOutcome(OP_STATUS_FAILED, result);
        return;
    }
    if (stopChecked(true))
    {
        return;
    }
    // Waits end early on a request; the checkpoint at the top of the cycle then acts on it.
    waitSeconds(2);
    // The timeout and the first window count from here, after the two-second wait, not from
    // send_DST.
    const uint64_t pollingStart = clock_Seconds();
    uint64_t windowStart = pollingStart;
    uint32_t doublings = 0;
    uint32_t shownPercent = 0;
    // The check before the start was given both variables; a left-over percent would be taken for
    // the previous poll's value in the first cycle.
    percent = 0;
    status = 0xF0;
    for (;;)
    {
        if (stopChecked(true))
        {
            return;
        }
        const uint32_t previous = percent;
        result = get_DST_Progress(&device, &percent, &status);
        // Only a good reading of a running test reaches the display and shownPercent, so the
        // percent of the final answer does not.
        if (status == DST_STATUS_IN_PROGRESS && result == SUCCESS)
        {
            reportProgress(static_cast<int>(percent));
            shownPercent = percent;
        }
        const uint64_t now = clock_Seconds();
        // A stall is a window that has run out with percent the same as at the previous poll.
        // windowStart moves only here, so while percent keeps changing the window stays run out
        // and the next unchanged poll counts at once.
        if (now - windowStart > polling.window && percent == previous)
        {
            bool timeoutTest = true;
            // With a doublingLimit of 2, stalls one and two only double; the third doubles once
            // more and, with doublings at 3, opens the timeout test. An interval of 5 seconds thus
            // ends at 40. Later stalls leave interval and window alone and go straight to the
            // timeout test.
            if (doublings <= polling.doublingLimit)
            {
                TRACE_OBJECT::PRINT(INFO,
                                    "Device %s, DST progress is not updated for %u sec, increasing delay time to %u "
                                    "sec for polling",
                                    driveName.c_str(), static_cast<unsigned>(polling.window),
                                    static_cast<unsigned>(polling.interval * 2));
                polling.interval *= 2;
                polling.window *= 2;
                ++doublings;
                timeoutTest = doublings > polling.doublingLimit;
            }
            windowStart = now;
            // Checked only at a stall, so a test that is past its timeout but still advancing is
            // not aborted.
            if (timeoutTest && windowStart - pollingStart > polling.timeout)
            {
                TRACE_OBJECT::PRINT(ERRO,
                                    "Device %s, DST is not completed after %u sec, expected completion time was %u "
                                    "sec. Sending Abort DST",
                                    driveName.c_str(), static_cast<unsigned>(polling.timeout),
                                    static_cast<unsigned>(polling.expected));
                abortTest(true);
                const QString message =
                    QCoreApplication::translate("DriveOperation", "DST is not completed after %1 time, expected "
                                                                  "completion time was %2. DST Abort command sent.")
                        .arg(polling.timeout)
                        .arg(polling.expected);
                reportOutcome(OP_STATUS_FAILED, FAILURE_DST_ABORTED, message.toStdString());
                return;
            }
        }
        // Waits before looking at status: a stop request during this wait is acted on only if
        // another cycle follows, while a test already seen to have ended still goes on to finish.
        waitSeconds(polling.interval);
        if (status != DST_STATUS_IN_PROGRESS)
        {
            break;
        }
        // One failed read ends the polling without a second try, and finish then reports the
        // read's result.
        if (result != SUCCESS)
        {
            break;
        }
    }
    finish(status, result, shownPercent);
}

void SelfTest::finish(uint8_t status, eReturnValues result, uint32_t shownPercent)
{
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, DST failed status %u, returnValue %d", driveName.c_str(),
                            static_cast<unsigned>(status), static_cast<int>(result));
        TRACE_OBJECT::PRINT(ERRO, "Device %s, get_DST_Progress failed %d", driveName.c_str(), static_cast<int>(result));
        reportOutcome(OP_STATUS_FAILED, result);
        return;
    }
    if (status == DST_STATUS_PASSED)
    {
        // The last percent shown, not the drive's last answer: the GUI ends at 100.
        if (shownPercent != 100)
        {
            reportProgress(100);
            waitMilliseconds(10);
        }
        reportOutcome(OP_STATUS_PASSED, SUCCESS);
        return;
    }
    TRACE_OBJECT::PRINT(ERRO, "Drive %s, DST failed status %u, returnValue %d", driveName.c_str(),
                        static_cast<unsigned>(status), 0);
    TRACE_OBJECT::PRINT(ERRO, "Device %s, DST failed with status = %d", driveName.c_str(), static_cast<int>(status));
    const std::string text = statusText(status, device.driveInfo.driveType).toStdString();
    // A test the host or a reset stopped says nothing about the drive: no warranty notice.
    if (status == DST_STATUS_ABORTED_BY_HOST || status == DST_STATUS_INTERRUPTED)
    {
        reportOutcome(OP_STATUS_FAILED, FAILURE_DST_ABORTED, text);
        return;
    }
    // Every other status counts against the drive, reserved and unknown ones included.
    reportOutcome(OP_STATUS_DRIVE_FAILED, FAILURE_DST_FAILED, text);
}

// The drive self-test through the data model on simulated drives: the poll table on the virtual
// clock (interval and stall window doubling, the time-outs), how each end of the drive's test is
// reported, and cancel and terminate at each of its checkpoints.
#include "core/datamodel_test_access.h"
#include "core_test_support.h"
#include "read_test_drives.h"

#include "core/selftest.h"

#include "ata_cmds_log.h"
#include "ata_names.h"
#include "dst.h"
#include "sg_helper.h"
#include "sim_nvme_controller.h"
#include "uimodel.h"

#include <QtTest>

#include <mutex>

// Qt Test carries column values through QMetaType, so the interval lists need this registration.
// The macro specializes a Qt template and has to stand at global scope.
Q_DECLARE_METATYPE(std::vector<uint64_t>)

namespace
{
constexpr uint64_t MAX_LBA = 100000;
constexpr uint64_t NS_PER_SECOND = 1000000000ULL;
// 4000000000 ms is 4000000 s, so a step of 10 % takes 400000 s, against 72000 s for the longest
// time-out in pollTable. The value still fits uint32_t, whose limit is 4294967295.
constexpr uint32_t NEVER_MOVES_MS = 4000000000u; // 10 % of it is longer than any poll table

bool is_Smart(const SimAtaTaskFile& taskFile, uint8_t feature)
{
    return taskFile.command == ATA_SMART && (taskFile.feature & 0xFF) == feature;
}

// Seconds of the virtual clock at each progress query after the self-test started.
class PollRecorder
{
  public:
    explicit PollRecorder(CoreTestScope& scope) : scope_(scope) {}
    // Installs the recorder on the drive; onPoll runs at each poll (its number from 0).
    void install(SimAtaDevice& ata, std::function<void(size_t)> onPoll = nullptr)
    {
        onPoll_ = std::move(onPoll);
        // The fault serves as a hook: its condition looks at the commands and returns false, so
        // none is disturbed. It captures this, so the recorder has to live as long as the drive
        // may still run the fault.
        ata.faults().add(SimAtaFault::when([this](const SimAtaTaskFile& taskFile) {
            std::lock_guard<std::mutex> lock(mutex_);
            // Reads before the start command belong to the check for a running test or to reading
            // the test time. They are left out, so poll number 0 is the first progress query of
            // the new test.
            if (is_Smart(taskFile, ATA_SMART_OFFLINE_IMMEDIATE))
                started_ = true;
            else if (started_ && is_Smart(taskFile, ATA_SMART_READ_DATA))
            {
                polls_.push_back(scope_.clock().now_Nanoseconds());
                // The callback runs with mutex_ held, so it must not call intervals() or
                // lastPollSeconds(): std::mutex is not recursive and the thread would lock itself
                // out.
                if (onPoll_)
                    onPoll_(polls_.size() - 1);
            }
            return false;
        }));
    }
    // Seconds from the first poll to each later one.
    std::vector<uint64_t> intervals() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<uint64_t> values;
        // Each value is the gap between two neighbouring polls in whole seconds, so n polls give n
        // - 1 values. No poll or a single one gives an empty list.
        for (size_t i = 1; i < polls_.size(); ++i)
            values.push_back((polls_[i] - polls_[i - 1]) / NS_PER_SECOND);
        return values;
    }
    uint64_t lastPollSeconds() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return polls_.empty() ? 0 : (polls_.back() - polls_.front()) / NS_PER_SECOND;
    }

  private:
    CoreTestScope& scope_;
    mutable std::mutex mutex_;
    bool started_ = false;
    std::vector<uint64_t> polls_;
    std::function<void(size_t)> onPoll_;
};

// "interval x count" runs of a poll table.
std::vector<uint64_t> runs(std::initializer_list<std::pair<uint64_t, int>> table)
{
    std::vector<uint64_t> values;
    for (const auto& run : table)
        values.insert(values.end(), size_t(run.second), run.first);
    return values;
}

// The TestDrive returned points into the simulated drive, so it must not be used once scope is
// gone.
TestDrive ata_Drive(CoreTestScope& scope, uint32_t shortMs, uint32_t extendedMs, int extendedMinutes = -1)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = MAX_LBA;
    config.shortSelfTestMs = shortMs;
    config.extendedSelfTestMs = extendedMs;
    config.extendedPollingMinutes = extendedMinutes;
    SimSataDrive sata = add_Ata_Drive(scope.sim(), "sg0", "sda", 0, config);
    // QFAIL contains a plain return and cannot stand in a function with a result, hence the direct
    // call. It records the failure without leaving the function, so the caller still gets a
    // TestDrive.
    if (!scope.discover())
        QTest::qFail("discovery did not end", __FILE__, __LINE__);
    TestDrive drive;
    drive.name = "/dev/sg0";
    drive.ata = &sata.ata;
    drive.medium = &sata.ata.medium();
    drive.maxLba = MAX_LBA;
    return drive;
}

// The newest self-test log status (bits 7:4 of its status byte) the ATA drive holds.
int newest_Logged_Status(CoreTestScope& scope, const std::string& name)
{
    tDevice device = {};
    if (DataModelTestAccess::getDeviceHandle(name, &device) != SUCCESS)
        return -1;
    selfTestLog log = {};
    // -1 stays when the log cannot be read or has no entry. It cannot be mistaken for a status,
    // since four bits give 0 to 15; a status byte of 0x14, for example, gives 1.
    int status = -1;
    if (get_DST_Log_Entries(&device, &log) == SUCCESS && log.numberOfEntries > 0)
        status = log.entry[0].status >> 4;
    close_Device(&device);
    (void)scope;
    return status;
}

QString extra_Text(const _tEventDriveOperationInfo& event)
{
    return QString::fromUtf8(event.additionalInfo);
}
} // namespace

// Qt Test runs the private slots by name: a slot ending in _data fills the table first, then its
// partner runs once per row. Each test builds its own CoreTestScope, so nothing carries over.
class SelfTestTest : public QObject
{
    Q_OBJECT

  private slots:
    void pollTable_data();
    void pollTable();
    void outcomes_data();
    void outcomes();
    void nvmeFailingSegment();
    void runningTestIsLeftAlone();
    void stopAtCheckpoints_data();
    void stopAtCheckpoints();
    void startersPickTheCode_data();
    void startersPickTheCode();
};

void SelfTestTest::pollTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("extendedMinutes"); // -2: the time cannot be read
    QTest::addColumn<std::vector<uint64_t>>("intervals");
    QTest::addColumn<QString>("message");

    // The limit is 5 x 120 = 600 s. The runs add up to 35 + 70 + 140 + 280 = 525 s, still below
    // it, and seven more intervals of 40 s reach 805 s. The abort therefore comes at the end of a
    // run of seven and not right at 600 s.
    QTest::newRow("short: 5 s, doubled on three stalls, aborted past 600 s")
        << int(SELF_TEST_SHORT) << -1 << runs({{5, 7}, {10, 7}, {20, 7}, {40, 14}})
        << "DST is not completed after 600 time, expected completion time was 120. DST Abort command sent.";
    // The first seven runs take 13335 s. Each further run of seven at 1920 s adds 13440 s: four of
    // them give 67095 s, below the limit of 5 x 14400 = 72000 s, and the fifth gives 80535 s. That
    // makes 5 x 7 = 35 intervals at the top value.
    QTest::newRow("long without its time: 72000 s")
        << int(SELF_TEST_LONG) << -2
        << runs({{15, 7}, {30, 7}, {60, 7}, {120, 7}, {240, 7}, {480, 7}, {960, 7}, {1920, 35}})
        << "DST is not completed after 72000 time, expected completion time was 14400. DST Abort command sent.";
    // The limit is 18000 s here. The 13335 s of the first seven runs stay below it, and a single
    // run at 1920 s reaches 26775 s.
    QTest::newRow("long of 60 minutes: 5 x 3600 s")
        << int(SELF_TEST_LONG) << 60
        << runs({{15, 7}, {30, 7}, {60, 7}, {120, 7}, {240, 7}, {480, 7}, {960, 7}, {1920, 7}})
        << "DST is not completed after 18000 time, expected completion time was 3600. DST Abort command sent.";
}

// The drive's progress stands still, so the operation has to end by its time-out. The gaps are
// compared as a whole list: one poll more or less, or a doubling at another place, fails the row.
void SelfTestTest::pollTable()
{
    QFETCH(int, type);
    QFETCH(int, extendedMinutes);
    QFETCH(std::vector<uint64_t>, intervals);
    QFETCH(QString, message);

    CoreTestScope scope;
    TestDrive drive = ata_Drive(scope, NEVER_MOVES_MS, NEVER_MOVES_MS, extendedMinutes < 0 ? 1 : extendedMinutes);
    if (extendedMinutes == -2)
    {
        // The SMART data reads between the check for a running test and the start fail: the
        // long-test time cannot be read.
        auto reads = std::make_shared<int>(0);
        auto started = std::make_shared<bool>(false);
        drive.ata->faults().add(SimAtaFault::when([reads, started](const SimAtaTaskFile& taskFile) {
                                    if (is_Smart(taskFile, ATA_SMART_OFFLINE_IMMEDIATE))
                                        *started = true;
                                    // The order of the && does the counting: a read counts just
                                    // while the test has not started. The first one goes through
                                    // and from the second on they are aborted, while the polls
                                    // after the start pass. The counters are shared pointers
                                    // because the condition outlives this block and its captures
                                    // are const.
                                    return is_Smart(taskFile, ATA_SMART_READ_DATA) && !*started && ++*reads > 1;
                                }).abort());
    }
    PollRecorder polls(scope);
    polls.install(*drive.ata);

    auto recorded = run_Operation(scope, new SelfTest(scope.model(), drive.name, SelfTestType(type)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.failureCode, int(FAILURE_DST_ABORTED));
    QCOMPARE(extra_Text(event), message);
    QCOMPARE(polls.intervals(), intervals);
    // The overrun test was aborted in the drive.
    QVERIFY(!drive.ata->self_Test_Running());
    QCOMPARE(newest_Logged_Status(scope, drive.name), int(DST_STATUS_ABORTED_BY_HOST));
}

// The setup column is the key outcomes() branches on. A failure of -1 means that the exact code is
// left open, since it comes from the failed command; outcomes() then checks just its range.
void SelfTestTest::outcomes_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("extra");
    QTest::newRow("passes") << "clean" << int(OP_STATUS_PASSED) << 0 << QString();
    QTest::newRow("read element failed: the warranty notice")
        << "unreadable" << int(OP_STATUS_DRIVE_FAILED) << int(FAILURE_DST_FAILED)
        << "The self-test completed having the read element of the test failed.";
    QTest::newRow("aborted by another host: not a drive failure")
        << "host abort" << int(OP_STATUS_FAILED) << int(FAILURE_DST_ABORTED)
        << "The self-test routine was aborted by the host.";
    QTest::newRow("interrupted by a reset: not a drive failure")
        << "reset" << int(OP_STATUS_FAILED) << int(FAILURE_DST_ABORTED)
        << "The self-test routine was interrupted by the host with a hardware or software reset.";
    QTest::newRow("a failed poll passes the code on") << "poll fails" << int(OP_STATUS_FAILED) << -1 << QString();
    QTest::newRow("a failed start passes the code on") << "start fails" << int(OP_STATUS_FAILED) << -1 << QString();
}

void SelfTestTest::outcomes()
{
    QFETCH(QString, setup);
    QFETCH(int, status);
    QFETCH(int, failure);
    QFETCH(QString, extra);

    CoreTestScope scope;
    TestDrive drive = ata_Drive(scope, 60000, 0);
    if (setup == "unreadable")
        drive.medium->add_Unreadable(4242);
    tDevice other = {};
    QCOMPARE(DataModelTestAccess::getDeviceHandle(drive.name, &other), SUCCESS);
    std::atomic<bool> otherUsed{false};
    if (setup == "host abort" || setup == "reset")
    {
        // Another program acts on the drive while the operation waits between polls.
        SimAtaDevice* ata = drive.ata;
        const bool reset = setup == "reset";
        // ata and reset are captured by value, since they are locals of this block and the hook
        // runs later, within run_Operation. What belongs to the whole function, such as other and
        // otherUsed, is taken by reference.
        scope.clock().on_Wait([&, ata, reset](uint64_t) {
            // exchange stands last, so waits before the test runs or before the 1030 s mark do not
            // use up the single shot. It sets the flag ahead of the action, so a wait inside
            // abort_DST cannot start a second one.
            if (ata->self_Test_Running() && scope.clock().now_Nanoseconds() > 1030 * NS_PER_SECOND &&
                !otherUsed.exchange(true))
            {
                if (reset)
                    ata->reset();
                else
                    abort_DST(&other);
            }
        });
    }
    if (setup == "poll fails")
    {
        // The counter takes in SMART READ DATA from before the start too, and just the fourth is
        // aborted. If the operation came to read more often before the start, the failure would
        // move to an earlier poll.
        auto reads = std::make_shared<int>(0);
        drive.ata->faults().add(SimAtaFault::when([reads](const SimAtaTaskFile& taskFile) {
                                    return is_Smart(taskFile, ATA_SMART_READ_DATA) && ++*reads == 4;
                                }).abort());
    }
    if (setup == "start fails")
        drive.ata->faults().add(SimAtaFault::on_Command(ATA_SMART, ATA_SMART_OFFLINE_IMMEDIATE).abort());

    auto recorded = run_Operation(scope, new SelfTest(scope.model(), drive.name, SELF_TEST_SHORT));
    // The hook refers to other and otherUsed, so it is taken off before the handle is closed. Both
    // steps come ahead of the comparisons, because a failing QCOMPARE returns from the function at
    // once.
    scope.clock().on_Wait(nullptr);
    close_Device(&other);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, status}));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.operationCode, int(OP_SHORT_SELF_TEST));
    if (failure < 0)
        QVERIFY(event.failureCode != SUCCESS && event.failureCode < FAILURE_BOOT_DRIVE);
    else
        QCOMPARE(event.failureCode, failure);
    QCOMPARE(extra_Text(event), extra);
    if (status == OP_STATUS_PASSED)
    {
        const std::vector<int> progress = recorded->progress();
        QVERIFY(progress.size() > 2);
        QCOMPARE(progress.back(), 100);
    }
}

void SelfTestTest::nvmeFailingSegment()
{
    CoreTestScope scope;
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.namespaces = {sim_Nvme_Namespace_Config(1, MAX_LBA + 1)};
    config.shortSelfTestSeconds = 60;
    SimNvmeController& controller = scope.sim().add_Nvme_Controller(config);
    SimNvmeSelfTestOutcome outcome;
    // Result 7 is the one whose text is expected at the end; the segment number itself does not
    // appear in that text.
    outcome.result = 7;
    outcome.segment = 2;
    controller.set_Next_Self_Test_Outcome(outcome);
    QVERIFY(scope.discover());
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    QCOMPARE(records.size(), size_t(1));

    auto recorded = run_Operation(scope, new SelfTest(scope.model(), records.begin()->first, SELF_TEST_SHORT));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_DRIVE_FAILED}));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.failureCode, int(FAILURE_DST_FAILED));
    QCOMPARE(extra_Text(event), QString("Operation completed with one or more failed segments and the first segment "
                                        "that failed is indicated in the Segment Number field."));
}

// A terminated self-test runs on in the drive; the next one finds it and sends nothing.
void SelfTestTest::runningTestIsLeftAlone()
{
    CoreTestScope scope;
    TestDrive drive = ata_Drive(scope, NEVER_MOVES_MS, 0);
    SelfTest* first = new SelfTest(scope.model(), drive.name, SELF_TEST_SHORT);
    PollRecorder polls(scope);
    polls.install(*drive.ata, [first](size_t poll) {
        if (poll == 3)
            first->terminateThread();
    });
    auto recorded = run_Operation(scope, first);
    // The recorded statuses end with STARTED; the ABORTED end shows in the operation events, which
    // is why both are looked at.
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED}));
    QCOMPARE(scope.operationEvents().back().operationStatus, int(OP_STATUS_ABORTED));
    QVERIFY(drive.ata->self_Test_Running());

    // Clearing the faults takes off the recorder's hook and with it the pointer to the first
    // operation. Clearing the commands leaves the list to the second operation, so the loop below
    // judges nothing the first one sent.
    drive.ata->faults().clear();
    drive.ata->clear_Commands();
    auto second = run_Operation(scope, new SelfTest(scope.model(), drive.name, SELF_TEST_SHORT));
    QCOMPARE(second->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QCOMPARE(scope.operationEvents().back().failureCode, int(FAILURE_ALREADY_IN_PROGRESS));
    for (const SimAtaExecuted& command : drive.ata->commands())
        QVERIFY(!is_Smart(command.taskFile, ATA_SMART_OFFLINE_IMMEDIATE));
    QVERIFY(drive.ata->self_Test_Running());
}

void SelfTestTest::stopAtCheckpoints_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("terminate");
    for (const char* where : {"before the start", "after the start", "while polling", "in a long wait"})
    {
        QTest::newRow((QByteArray(where) + ", cancel").constData()) << QString(where) << false;
        QTest::newRow((QByteArray(where) + ", terminate").constData()) << QString(where) << true;
    }
}

void SelfTestTest::stopAtCheckpoints()
{
    QFETCH(QString, where);
    QFETCH(bool, terminate);

    CoreTestScope scope;
    TestDrive drive = ata_Drive(scope, NEVER_MOVES_MS, NEVER_MOVES_MS);
    const bool longTest = where == "in a long wait";
    SelfTest* operation = new SelfTest(scope.model(), drive.name, longTest ? SELF_TEST_LONG : SELF_TEST_SHORT);
    auto request = [operation, terminate]() {
        if (terminate)
            operation->terminateThread();
        else
            operation->cancelOperation();
    };
    // Set in the two polling places and left at 0 in the others, where there is no wait to
    // measure.
    std::atomic<uint64_t> requestedNs{0};
    if (where == "before the start")
    {
        // During the check for a running test.
        drive.ata->faults().add(SimAtaFault::when([request](const SimAtaTaskFile& taskFile) {
                                    // The request arrives during a read that precedes the start
                                    // command, so the operation has to notice it before sending
                                    // that command.
                                    if (is_Smart(taskFile, ATA_SMART_READ_DATA))
                                        request();
                                    return false;
                                }).once());
    }
    else if (where == "after the start")
    {
        // The request is made while the start command is being handled. Returning false lets the
        // command through, so the drive has a running test when the operation next looks at the
        // request.
        drive.ata->faults().add(SimAtaFault::when([request](const SimAtaTaskFile& taskFile) {
            if (is_Smart(taskFile, ATA_SMART_OFFLINE_IMMEDIATE))
                request();
            return false;
        }));
    }
    PollRecorder polls(scope);
    // The long test's interval is 1920 s from its 50th poll on.
    const size_t at = where == "while polling" ? 5 : 55;
    if (where == "while polling" || longTest)
        polls.install(*drive.ata, [&, at](size_t poll) {
            if (poll == at)
            {
                requestedNs = scope.clock().now_Nanoseconds();
                request();
            }
        });

    auto recorded = run_Operation(scope, operation);
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
    QCOMPARE(event.operationStatus, int(terminate ? OP_STATUS_ABORTED : OP_STATUS_CANCELLED));
    // A cancel reports its end as a status. A terminate adds none after STARTED, though complete
    // still comes once.
    QCOMPARE(recorded->statuses(), terminate ? std::vector<int>({OP_STATUS_STARTED})
                                             : std::vector<int>({OP_STATUS_STARTED, OP_STATUS_CANCELLED}));
    QCOMPARE(recorded->complete.count(), 1);
    const bool started = where != "before the start";
    // A cancel aborts a started test; a terminate leaves it running in the drive.
    QCOMPARE(drive.ata->self_Test_Running(), started && terminate);
    if (started && !terminate)
        QCOMPARE(newest_Logged_Status(scope, drive.name), int(DST_STATUS_ABORTED_BY_HOST));
    if (requestedNs != 0)
    {
        // The request ends the wait within one slice, not after the interval.
        const uint64_t after = scope.clock().now_Nanoseconds() - requestedNs;
        // Milliseconds times 1000000 are nanoseconds. In the long wait the full interval would be
        // 1920 s, so a wait not cut into slices would show here.
        QVERIFY2(after <= DriveOperation::WAIT_SLICE_MILLISECONDS * 1000000ULL, QByteArray::number(qulonglong(after)));
    }
    QVERIFY(!scope.model()->isOperationRunning(drive.name));
    QVERIFY(!scope.state(drive.name).driveLocked);
    if (!started)
        QCOMPARE(newest_Logged_Status(scope, drive.name), -1);
}

void SelfTestTest::startersPickTheCode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("failure");
    QTest::newRow("short") << int(SELF_TEST_SHORT) << int(OP_SHORT_SELF_TEST) << 0;
    QTest::newRow("long") << int(SELF_TEST_LONG) << int(OP_LONG_SELF_TEST) << 0;
    // A refused type still needs an operation code for its events and gets the one of the long
    // test.
    QTest::newRow("3: long, refused before any command")
        << 3 << int(OP_LONG_SELF_TEST) << int(FAILURE_INVALID_PARAMETERS);
}

void SelfTestTest::startersPickTheCode()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(int, failure);
    CoreTestScope scope;
    TestDrive drive = ata_Drive(scope, 0, 0, 1);
    // Discovery has sent commands of its own; they are dropped so that the loop at the end judges
    // what came after.
    drive.ata->clear_Commands();
    scope.model()->selfTest(drive.name, SelfTestType(type));
    QVERIFY(scope.waitUntilIdle(drive.name));
    const auto events = scope.operationEvents();
    QCOMPARE(events.front().operationCode, code);
    QCOMPARE(events.back().operationCode, code);
    QCOMPARE(events.back().failureCode, failure);
    if (failure != 0)
        for (const SimAtaExecuted& command : drive.ata->commands())
            QVERIFY(command.taskFile.command != ATA_SMART);
}

// The generated main() sets up a QCoreApplication, as nothing here needs a GUI. The moc file is
// included because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(SelfTestTest)
#include "selftest_test.moc"

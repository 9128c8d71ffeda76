// The fix through the data model on a simulated ATA drive: the short fix's self-test cycles and
// repairs, the long fix's walk over every LBA (the last included), the limits of 50 repairs, the
// refusals of the drive, and cancel and terminate at their checkpoints.
#include "core/datamodel_test_access.h"
#include "core_test_support.h"
#include "read_test_drives.h"

#include "core/fix.h"

#include "ata_cmds_log.h"
#include "ata_names.h"
#include "dst.h"
#include "sg_helper.h"

#include <QtTest>

namespace
{
// 200000 LBAs make 25000 physical blocks, so the last LBA is also the end of a complete block.
constexpr uint64_t MAX_LBA = 199999; // whole physical blocks of 8 LBAs
// About 46 days as the duration of a self-test: within the span of a test its progress stays where
// it is. The value still fits into 32 bits.
constexpr uint32_t NEVER_MOVES_MS = 4000000000u;

// SMART is one command with many functions; the low byte of the feature register selects which
// one.
bool is_Smart(const SimAtaTaskFile& taskFile, uint8_t feature)
{
    return taskFile.command == ATA_SMART && (taskFile.feature & 0xFF) == feature;
}

struct FixDrive
{
    std::string name = "/dev/sg0";
    SimAtaDevice* ata = nullptr;
};

// With shortMs at 0 a self-test is over at once. Setting selfTests to false switches SMART off as
// a whole, which is how the drive comes to lack self-tests.
FixDrive fix_Drive(CoreTestScope& scope, uint32_t shortMs = 0, bool selfTests = true)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = MAX_LBA;
    config.shortSelfTestMs = shortMs;
    config.smart = selfTests;
    SimSataDrive sata = add_Ata_Drive(scope.sim(), "sg0", "sda", 0, config);
    // QVERIFY returns without a value and so does not fit a function that returns a drive. qFail
    // records the failure, and the function goes on.
    if (!scope.discover())
        QTest::qFail("discovery did not end", __FILE__, __LINE__);
    FixDrive drive;
    drive.ata = &sata.ata;
    return drive;
}

// Apart by more than a physical block. A walk that meets them re-reads each failed chunk LBA by LBA, so for
// the walks they lie within two chunks: the sanitizer builds would spend minutes on fifty chunks.
constexpr quint64 WALK_STEP = 41;

// With the default start and step, 51 entries run from 1000 to 151000, well below MAX_LBA.
QList<quint64> spread(int count, quint64 first = 1000, quint64 step = 3000)
{
    QList<quint64> lbas;
    for (int i = 0; i < count; ++i)
        lbas << first + quint64(i) * step;
    return lbas;
}

// For this SMART function the low LBA byte holds the subcommand, where 1 is the short self-test.
// Aborting a test uses the same function with another value and is therefore not counted.
int self_Tests_Started(const SimAtaDevice& ata)
{
    int count = 0;
    for (const SimAtaExecuted& command : ata.commands())
        if (is_Smart(command.taskFile, ATA_SMART_OFFLINE_IMMEDIATE) && (command.taskFile.lba & 0xFF) == 1)
            ++count;
    return count;
}
} // namespace

// Each test builds its own scope and drive, so repairs, logs and injected faults do not carry over
// from one row to the next.
class FixTest : public QObject
{
    Q_OBJECT

  private slots:
    void shortFix_data();
    void shortFix();
    void shortFixAbortsAStalledTest();
    void longFix_data();
    void longFix();
    void stopAtCheckpoints_data();
    void stopAtCheckpoints();
    void startersPickTheCode_data();
    void startersPickTheCode();
};

void FixTest::shortFix_data()
{
    QTest::addColumn<QList<quint64>>("unreadable");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("leftUnreadable");
    QTest::addColumn<int>("selfTests");

    QTest::newRow("the first self-test passes")
        << QList<quint64>() << "" << int(OP_STATUS_PASSED) << 0 << QString() << 0 << 1;
    // The first self-test fails at the bad LBA and leads to its repair; a second one is needed to
    // confirm the drive, hence two.
    QTest::newRow("one bad LBA: repaired, then a passing test")
        << QList<quint64>{4321} << "" << int(OP_STATUS_PASSED) << 0 << QString() << 0 << 2;
    QTest::newRow("the last LBA is repaired")
        << QList<quint64>{MAX_LBA} << "" << int(OP_STATUS_PASSED) << 0 << QString() << 0 << 2;
    // Each failed self-test leads to one repair. After 50 of them the 51st test fails again and
    // the limit stops the fix, leaving one LBA unreadable.
    QTest::newRow("50 repairs, the 51st failed test ends it")
        << spread(51) << "" << int(OP_STATUS_FAILED) << int(FAILURE_REPAIR_COUNT_EXCEEDED) << QString() << 1 << 51;
    QTest::newRow("a test already runs") << QList<quint64>() << "running" << int(OP_STATUS_FAILED)
                                         << int(FAILURE_ALREADY_IN_PROGRESS) << QString() << 0 << 0;
    QTest::newRow("no self-tests") << QList<quint64>() << "unsupported" << int(OP_STATUS_FAILED)
                                   << int(FAILURE_NOT_SUPPORTED_BY_DRIVE) << QString() << 0 << 0;
    QTest::newRow("the log names no LBA") << QList<quint64>{4321} << "bad log" << int(OP_STATUS_FAILED)
                                          << int(FAILURE_NO_VALID_ERROR_LBA) << QString() << 1 << 1;
    // Ends as DRIVE_FAILED, not as a plain failure, and the event names the LBA, which stays
    // unreadable.
    QTest::newRow("a repair that fails") << QList<quint64>{4321} << "writes fail" << int(OP_STATUS_DRIVE_FAILED)
                                         << int(FAILURE_REPAIR_FAILED) << "Failed LBA 4321" << 1 << 1;
}

void FixTest::shortFix()
{
    QFETCH(QList<quint64>, unreadable);
    QFETCH(QString, setup);
    QFETCH(int, status);
    QFETCH(int, failure);
    QFETCH(QString, extra);
    QFETCH(int, leftUnreadable);
    QFETCH(int, selfTests);

    CoreTestScope scope;
    FixDrive drive = fix_Drive(scope, setup == "running" ? NEVER_MOVES_MS : 0, setup != "unsupported");
    SimAtaDevice& ata = *drive.ata;
    for (quint64 lba : unreadable)
        ata.medium().add_Unreadable(lba);
    if (setup == "running")
    {
        // A second handle starts a self-test from outside the operation. As its duration is
        // NEVER_MOVES_MS, it is still running when the fix looks at the drive.
        tDevice other = {};
        QCOMPARE(DataModelTestAccess::getDeviceHandle(drive.name, &other), SUCCESS);
        QCOMPARE(send_DST(&other, DST_TYPE_SHORT, false, 15), SUCCESS);
        close_Device(&other);
    }
    if (setup == "bad log")
    {
        // Both self-test logs get the same index, so it does not matter which of them the fix
        // reads: the test failed, yet the log gives no LBA to repair.
        ata.set_Self_Test_Log_Index(0x06, 40);
        ata.set_Self_Test_Log_Index(0x07, 40);
    }
    if (setup == "writes fail")
    {
        // Covers DMA and PIO writes in both address widths, whichever the repair uses. There is no
        // once(), so a repeated write fails as well.
        for (uint8_t opcode : {ATA_WRITE_DMA_EXT, ATA_WRITE_SECTORS_EXT, ATA_WRITE_DMA, ATA_WRITE_SECTORS})
            ata.faults().add(SimAtaFault::on_Command(opcode).abort());
    }
    // Must follow the setup: the self-test started for "running" would otherwise be counted as one
    // of the fix's own, where the row expects none.
    ata.clear_Commands();

    auto recorded = run_Operation(scope, new Fix(scope.model(), drive.name, FIX_SHORT));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, status}));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.operationCode, int(OP_FIX_ALL_SHORT));
    QCOMPARE(event.failureCode, failure);
    QCOMPARE(QString::fromUtf8(event.additionalInfo), extra);
    QCOMPARE(int(ata.medium().unreadable().size()), leftUnreadable);
    QCOMPARE(self_Tests_Started(ata), selfTests);
    if (status == OP_STATUS_PASSED)
    {
        // Each self-test adds two percent, and the end jumps to 100: a run with one repair has two
        // tests and reports 2, 4, 100.
        std::vector<int> expected;
        for (int i = 1; i <= selfTests; ++i)
            expected.push_back(2 * i);
        expected.push_back(100);
        QCOMPARE(recorded->progress(), expected);
    }
    QVERIFY(!scope.state(drive.name).driveLocked);
}

void FixTest::shortFixAbortsAStalledTest()
{
    CoreTestScope scope;
    FixDrive drive = fix_Drive(scope, NEVER_MOVES_MS);
    std::vector<uint64_t> polls;
    // The polls are recorded by a callback inside the drive's command handling and read by the
    // test function, so both sides take this lock.
    std::mutex pollsMutex;
    bool started = false;
    drive.ata->faults().add(SimAtaFault::when([&](const SimAtaTaskFile& taskFile) {
        // Reads of the SMART data before the self-test has been started, such as checks made up
        // front, are not polls and must not enter the list.
        started = started || is_Smart(taskFile, ATA_SMART_OFFLINE_IMMEDIATE);
        if (started && is_Smart(taskFile, ATA_SMART_READ_DATA))
        {
            std::lock_guard<std::mutex> lock(pollsMutex);
            // Whole seconds of the simulated clock, so the intervals come out exact however long
            // the test really takes.
            polls.push_back(scope.clock().now_Nanoseconds() / 1000000000ULL);
        }
        return false;
    }));
    auto recorded = run_Operation(scope, new Fix(scope.model(), drive.name, FIX_SHORT));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QCOMPARE(scope.operationEvents().back().failureCode, int(FAILURE_DST_ABORTED));
    QVERIFY(!drive.ata->self_Test_Running());
    // 5 s polls, doubled after windows of more than 30 and 60 s; the third stall (a window of
    // more than 120 s) aborts.
    std::lock_guard<std::mutex> lock(pollsMutex);
    std::vector<uint64_t> intervals;
    for (size_t i = 1; i < polls.size(); ++i)
        intervals.push_back(polls[i] - polls[i - 1]);
    std::vector<uint64_t> expected;
    // Seven intervals per step, because six do not exceed the window: 6 * 5 is just 30 s, while 7
    // * 5 = 35 s does. The same holds for 7 * 10 = 70 s against 60 and 7 * 20 = 140 s against 120.
    for (uint64_t interval : {5, 10, 20})
        expected.insert(expected.end(), 7, interval);
    QCOMPARE(intervals, expected);
}

void FixTest::longFix_data()
{
    QTest::addColumn<QList<quint64>>("unreadable");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("leftUnreadable");
    QTest::newRow("a clean drive") << QList<quint64>() << int(OP_STATUS_PASSED) << 0 << QString() << 0;
    QTest::newRow("the last LBA is read and repaired")
        << QList<quint64>{MAX_LBA} << int(OP_STATUS_PASSED) << 0 << QString() << 0;
    QTest::newRow("50 repaired LBAs pass")
        << spread(50, 1000, WALK_STEP) << int(OP_STATUS_PASSED) << 0 << QString() << 0;
    // The walk repairs 50 LBAs and stops at the next one, 1000 + 50 * 41 = 3050, which it names
    // and leaves unreadable.
    QTest::newRow("the 51st ends it with 46")
        << spread(51, 1000, WALK_STEP) << int(OP_STATUS_FAILED) << int(FAILURE_REPAIR_COUNT_EXCEEDED)
        << QString("Failed LBA %1").arg(1000 + 50 * WALK_STEP) << 1;
}

void FixTest::longFix()
{
    QFETCH(QList<quint64>, unreadable);
    QFETCH(int, status);
    QFETCH(int, failure);
    QFETCH(QString, extra);
    QFETCH(int, leftUnreadable);

    CoreTestScope scope;
    FixDrive drive = fix_Drive(scope);
    for (quint64 lba : unreadable)
        drive.ata->medium().add_Unreadable(lba);
    drive.ata->clear_Commands();

    auto recorded = run_Operation(scope, new Fix(scope.model(), drive.name, FIX_LONG));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, status}));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.operationCode, int(OP_FIX_ALL_LONG));
    QCOMPARE(event.failureCode, failure);
    QCOMPARE(QString::fromUtf8(event.additionalInfo), extra);
    QCOMPARE(int(drive.ata->medium().unreadable().size()), leftUnreadable);
    // The long fix finds bad LBAs by reading them and starts no short self-test on the way.
    QCOMPARE(self_Tests_Started(*drive.ata), 0);
    // The values in between are left open; a run that passes has to end at 100.
    if (status == OP_STATUS_PASSED)
        QCOMPARE(recorded->progress().back(), 100);
}

void FixTest::stopAtCheckpoints_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("terminate");
    for (int type : {int(FIX_SHORT), int(FIX_LONG)})
    {
        const QByteArray name = type == FIX_SHORT ? "short fix while polling" : "long fix while reading";
        QTest::newRow(name + ", cancel") << type << false;
        QTest::newRow(name + ", terminate") << type << true;
    }
}

void FixTest::stopAtCheckpoints()
{
    QFETCH(int, type);
    QFETCH(bool, terminate);

    CoreTestScope scope;
    // The endless self-test keeps the short fix polling until it is stopped. The long fix does not
    // depend on it.
    FixDrive drive = fix_Drive(scope, NEVER_MOVES_MS);
    Fix* operation = new Fix(scope.model(), drive.name, FixType(type));
    // Both are touched from callbacks on the operation's thread, hence atomic. The -1 means that
    // no progress signal has come yet, so the later comparison with 1 also proves that one did.
    std::atomic<int> locked{-1};
    std::atomic<int> seen{0};
    const uint8_t command = type == FIX_SHORT ? ATA_SMART : ATA_READ_DMA_EXT;
    drive.ata->faults().add(SimAtaFault::when([&, operation, command](const SimAtaTaskFile& taskFile) {
        // SMART carries other functions than the poll, so for the short fix only READ DATA counts.
        // For the long fix each matching read command does.
        const bool poll = command != ATA_SMART || is_Smart(taskFile, ATA_SMART_READ_DATA);
        // The stop is requested during the third match, when the operation is well under way. The
        // counter passes 3 once, so the request is not repeated.
        if (taskFile.command == command && poll && ++seen == 3)
        {
            if (terminate)
                operation->terminateThread();
            else
                operation->cancelOperation();
        }
        return false;
    }));

    // Read on the operation's thread while it runs (not inside a drive command: the data model's
    // drive-map mutex comes before the drive's own locks).
    QObject::connect(
        operation, &DriveOperation::updateProgress, operation,
        [&](std::string, OperationCode, int) {
            // Keeps the first reading alone. The direct connection runs this on the thread that
            // emits the signal, while the operation is still active.
            if (locked < 0)
                locked = scope.state(drive.name).driveLocked ? 1 : 0;
        },
        Qt::DirectConnection);
    auto recorded = run_Operation(scope, operation);
    // The fix holds its drive against the polling while it runs.
    QCOMPARE(locked.load(), 1);
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
    QCOMPARE(event.operationStatus, int(terminate ? OP_STATUS_ABORTED : OP_STATUS_CANCELLED));
    // A cancel is signalled as the last status; a terminate shows up in the recorded event but
    // sends no signal after STARTED.
    QCOMPARE(recorded->statuses(), terminate ? std::vector<int>({OP_STATUS_STARTED})
                                             : std::vector<int>({OP_STATUS_STARTED, OP_STATUS_CANCELLED}));
    // A cancel aborts the short fix's self-test; a terminate leaves it running.
    if (type == FIX_SHORT)
        QCOMPARE(drive.ata->self_Test_Running(), terminate);
    QVERIFY(!scope.model()->isOperationRunning(drive.name));
    QVERIFY(!scope.state(drive.name).driveLocked);
}

void FixTest::startersPickTheCode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("failure");
    QTest::newRow("short") << int(FIX_SHORT) << int(OP_FIX_ALL_SHORT) << 0;
    QTest::newRow("long") << int(FIX_LONG) << int(OP_FIX_ALL_LONG) << 0;
    // A value outside the enum: the starter still creates an operation, which is logged under the
    // long fix's code and fails on its parameters.
    QTest::newRow("5: long code, refused") << 5 << int(OP_FIX_ALL_LONG) << int(FAILURE_INVALID_PARAMETERS);
}

void FixTest::startersPickTheCode()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(int, failure);
    CoreTestScope scope;
    FixDrive drive = fix_Drive(scope);
    scope.model()->fix(drive.name, FixType(type));
    QVERIFY(scope.waitUntilIdle(drive.name));
    const auto events = scope.operationEvents();
    // The first and the last event are both checked, so the operation has to keep one code from
    // its start to its end, even when it is refused.
    QCOMPARE(events.front().operationCode, code);
    QCOMPARE(events.back().operationCode, code);
    QCOMPARE(events.back().failureCode, failure);
}

QTEST_GUILESS_MAIN(FixTest)
#include "fix_test.moc"

// The read tests through the data model on simulated drives: what they read (the last LBA
// included, in transfers the kernel takes), how unreadable LBAs end them, the time box of the
// two-minute test, and cancel and terminate while they read.
#include "core_test_support.h"
#include "read_test_drives.h"

#include "core/generic.h"

#include "ata_names.h"
#include "prng.h"
#include "sim_queue_limits.h"

#include <QtTest>

#include <cstring>

namespace
{
constexpr uint64_t SMALL_MAX_LBA = 300000; // about 150 MB of 512-byte blocks
// Unreadable LBAs the long test counts up to its limit. The walk re-reads each failed chunk LBA by LBA, so they
// lie within two chunks: spread over fifty chunks the sanitizer builds spend minutes on the re-reads.
constexpr quint64 UNREADABLE_STEP = 41;

QString extra_Text(const _tEventDriveOperationInfo& event)
{
    return QString::fromUtf8(event.additionalInfo);
}

// The application's own failure codes start at FAILURE_BOOT_DRIVE; a nonzero code below it was
// passed on from the library. The tests use this where the exact read error does not matter, only
// that it is not the application's code 45.
bool library_Code(int failure)
{
    return failure != SUCCESS && failure < FAILURE_BOOT_DRIVE;
}

// The read commands the ATA device ran: the largest transfer, and whether one covered the LBA.
struct AtaReads
{
    uint32_t largestBytes = 0;
    bool covered = false;
};

AtaReads ata_Reads(const SimAtaDevice& ata, uint64_t lba)
{
    AtaReads reads;
    for (const SimAtaExecuted& command : ata.commands())
    {
        // Only these two read commands are counted, so identify and other commands in the device's
        // list affect neither the largest transfer nor the coverage.
        if (command.taskFile.command != ATA_READ_DMA_EXT && command.taskFile.command != ATA_READ_SECTORS_EXT)
            continue;
        reads.largestBytes = std::max(reads.largestBytes, command.dataBytes);
        // In a 48-bit ATA command a count of 0 stands for 65536 blocks. Taken as it is, such a
        // read would seem to cover nothing.
        const uint64_t blocks = command.taskFile.count == 0 ? 65536 : command.taskFile.count;
        reads.covered = reads.covered || (command.taskFile.lba <= lba && lba < command.taskFile.lba + blocks);
    }
    return reads;
}

// Strictly increasing: a repeated value fails. An empty list and a single value pass, which
// matters for tests that fail before their first progress signal.
bool increasing(const std::vector<int>& values)
{
    for (size_t i = 1; i < values.size(); ++i)
        if (values[i] <= values[i - 1])
            return false;
    return true;
}
} // namespace

class GenericTest : public QObject
{
    Q_OBJECT

  private slots:
    void longTest_data();
    void longTest();
    void shortTest_data();
    void shortTest();
    void transfersStayWithinTheKernelLimit();
    void twoMinuteTestIsTimeBoxed();
    void twoMinuteTestOfASmallDriveReadsItAgain();
    void invalidTypeReadsNothing();
    void stopWhileReading_data();
    void stopWhileReading();
    void startersPickTheCode_data();
    void startersPickTheCode();
};

void GenericTest::longTest_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<quint64>>("unreadable");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("readCode"); // else 45
    QTest::addColumn<QString>("extra");

    const QString last = QString("Failed LBA %1").arg(SMALL_MAX_LBA);
    QList<quint64> fifty, fiftyOne;
    // Both lists start at 1000 and differ only in the last entry: fifty ends at 1000 + 49 * 41 =
    // 3009, fiftyOne at 3050. They sit on either side of the error limit.
    for (quint64 i = 0; i < 51; ++i)
    {
        if (i < 50)
            fifty << 1000 + i * UNREADABLE_STEP;
        fiftyOne << 1000 + i * UNREADABLE_STEP;
    }
    for (TestDriveKind kind : {TestDriveKind::ata, TestDriveKind::sas, TestDriveKind::nvme})
    {
        const QByteArray name = test_Drive_Kind_Name(kind);
        // The false for readCode has no effect in this row, because longTest expects code 0 for a
        // pass before it looks at that column.
        QTest::newRow(name + ": a clean drive passes")
            << int(kind) << QList<quint64>() << int(OP_STATUS_PASSED) << false << QString();
        QTest::newRow(name + ": the last LBA is read")
            << int(kind) << QList<quint64>{SMALL_MAX_LBA} << int(OP_STATUS_DRIVE_FAILED) << true << last;
    }
    QTest::newRow("one unreadable LBA fails the test")
        << int(TestDriveKind::ata) << QList<quint64>{77777} << int(OP_STATUS_DRIVE_FAILED) << true
        << QString("Failed LBA 77777");
    // The list is out of order on purpose. The test walks upwards from LBA 0, so it meets 5 before
    // 250000 whatever the order in which they were added.
    QTest::newRow("the first unreadable LBA is named")
        << int(TestDriveKind::sas) << QList<quint64>{250000, 5} << int(OP_STATUS_DRIVE_FAILED) << true
        << QString("Failed LBA 5");
    QTest::newRow("50 unreadable LBAs: the read's code")
        << int(TestDriveKind::ata) << fifty << int(OP_STATUS_DRIVE_FAILED) << true << QString("Failed LBA 1000");
    // Beyond the limit the text names the LBA that broke it, 1000 + 50 * 41 = 3050, and not the
    // first bad one as in the row above.
    QTest::newRow("the 51st stops the test with 45")
        << int(TestDriveKind::ata) << fiftyOne << int(OP_STATUS_DRIVE_FAILED) << false
        << QString("Failed LBA %1").arg(1000 + 50 * UNREADABLE_STEP);
}

void GenericTest::longTest()
{
    QFETCH(int, kind);
    QFETCH(QList<quint64>, unreadable);
    QFETCH(int, status);
    QFETCH(bool, readCode);
    QFETCH(QString, extra);

    CoreTestScope scope;
    TestDrive drive = add_Test_Drive(scope, TestDriveKind(kind), SMALL_MAX_LBA);
    // An empty name means that the drive was not set up, so the test stops here before it uses the
    // medium.
    QVERIFY(!drive.name.empty());
    for (quint64 lba : unreadable)
        drive.medium->add_Unreadable(lba);

    auto recorded = run_Operation(scope, new Generic(scope.model(), drive.name, GENERIC_LONG));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, status}));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.operationCode, int(OP_LONG_GENERIC_TEST));
    QCOMPARE(event.operationStatus, status);
    // Three outcomes are told apart: a pass has code 0, a test with up to 50 bad LBAs keeps the
    // code of the read, and one with more has the application's own code.
    if (status == OP_STATUS_PASSED)
        QCOMPARE(event.failureCode, 0);
    else if (readCode)
        QVERIFY2(library_Code(event.failureCode), QByteArray::number(event.failureCode));
    else
        QCOMPARE(event.failureCode, int(FAILURE_READ_ERROR_COUNT_EXCEEDED));
    QCOMPARE(extra_Text(event), extra);
    const std::vector<int> progress = recorded->progress();
    QVERIFY(increasing(progress));
    if (status == OP_STATUS_PASSED)
        QCOMPARE(progress.back(), 100);
    // Nothing was written: the unreadable LBAs are still there.
    QCOMPARE(drive.medium->unreadable().size(), size_t(unreadable.size()));
}

void GenericTest::shortTest_data()
{
    QTest::addColumn<QList<quint64>>("unreadable");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("extra");
    QTest::newRow("a clean drive passes") << QList<quint64>() << int(OP_STATUS_PASSED) << QString();
    // 1 MiB chunks of 512-byte blocks; the inner pass starts 1 % (3000 LBAs) before the end.
    QTest::newRow("the first chunk") << QList<quint64>{0} << int(OP_STATUS_DRIVE_FAILED)
                                     << QString("Failed LBA Block [0 : 2048]");
    // The inner pass starts at 297000, so its first chunk ends before 299048. The second would end
    // at 301096 but is cut to the end of the drive, 300001, which leaves 953 blocks. The upper
    // bound in the text is the first LBA after the chunk.
    QTest::newRow("the last LBA is in the inner pass")
        << QList<quint64>{SMALL_MAX_LBA} << int(OP_STATUS_DRIVE_FAILED)
        << QString("Failed LBA Block [%1 : %2]").arg(297000 + 2048).arg(SMALL_MAX_LBA + 1);
    // LBA 150000 lies outside both the outer and the inner pass, but a random read could still hit
    // it. The row holds for the sequence that starts from the reset generator; another drive size
    // or number of random reads can change that.
    QTest::newRow("the middle is not read") << QList<quint64>{150000} << int(OP_STATUS_PASSED) << QString();
}

void GenericTest::shortTest()
{
    QFETCH(QList<quint64>, unreadable);
    QFETCH(int, status);
    QFETCH(QString, extra);

    CoreTestScope scope;
    TestDrive drive = add_Test_Drive(scope, TestDriveKind::ata, SMALL_MAX_LBA);
    for (quint64 lba : unreadable)
        drive.medium->add_Unreadable(lba);
    // The random reads stay away from the single bad block of the middle row.
    reset_PRNG_For_Tests();
    auto recorded = run_Operation(scope, new Generic(scope.model(), drive.name, GENERIC_SHORT));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, status}));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.operationCode, int(OP_SHORT_GENERIC_TEST));
    if (status != OP_STATUS_PASSED)
        QVERIFY(library_Code(event.failureCode));
    QCOMPARE(extra_Text(event), extra);
    QVERIFY(increasing(recorded->progress()));
    if (status == OP_STATUS_PASSED)
        QCOMPARE(recorded->progress().back(), 100);
}

void GenericTest::transfersStayWithinTheKernelLimit()
{
    CoreTestScope scope;
    TestDrive drive = add_Test_Drive(scope, TestDriveKind::ata, SMALL_MAX_LBA);
    // The block layer refuses a transfer above 64 KiB.
    sim_Set_Queue_Limits(scope.sim(), *drive.scsi, SimQueueLimits{64, 64, 168});
    // Commands sent during setup, before the limit was set, are dropped so that they cannot count
    // as the largest transfer.
    drive.ata->clear_Commands();

    auto recorded = run_Operation(scope, new Generic(scope.model(), drive.name, GENERIC_LONG));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    const AtaReads reads = ata_Reads(*drive.ata, SMALL_MAX_LBA);
    QVERIFY(reads.covered);
    // Compared for equality, so a test that reads in needlessly small pieces fails as well. 64 KiB
    // is 128 blocks; cut that way from LBA 0, the 300001 blocks leave a last read of 97.
    QCOMPARE(reads.largestBytes, 64u * 1024u);
}

void GenericTest::twoMinuteTestIsTimeBoxed()
{
    CoreTestScope scope;
    // About 1 TB in 512-byte blocks. At one second a read, no pass can come near to covering it,
    // so it is the time box that ends the test.
    TestDrive drive = add_Test_Drive(scope, TestDriveKind::ata, 1953525167);
    // Each read takes a second inside the drive.
    drive.ata->faults().add(SimAtaFault::on_Command(ATA_READ_DMA_EXT).take_Ms(1000));
    const uint64_t start = scope.clock().now_Nanoseconds();

    auto recorded = run_Operation(scope, new Generic(scope.model(), drive.name, GENERIC_TWO_MINUTE));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    const uint64_t seconds = (scope.clock().now_Nanoseconds() - start) / 1000000000ULL;
    // The time is that of the virtual clock. A read that has begun is finished before the clock is
    // looked at again, so the test may run over 120 s by a few one-second reads.
    QVERIFY2(seconds > 120 && seconds <= 123, QByteArray::number(qulonglong(seconds)));
    const std::vector<int> progress = recorded->progress();
    QVERIFY(increasing(progress));
    QCOMPARE(progress.back(), 100);
    // The outer pass read from LBA 0, the inner pass near the end, for about 45 s each.
    const AtaReads first = ata_Reads(*drive.ata, 0);
    QVERIFY(first.covered);
    // The probe is 40 chunks, or 81920 blocks, before the last LBA, within the reach of some 45
    // one-second reads close to the end of the drive.
    QVERIFY(ata_Reads(*drive.ata, 1953525167 - 40 * 2048).covered);
}

void GenericTest::twoMinuteTestOfASmallDriveReadsItAgain()
{
    CoreTestScope scope;
    // 20480 blocks are 10 * 2048, so one sweep takes about 10 s at one second a read, much less
    // than the time a pass is given.
    TestDrive drive = add_Test_Drive(scope, TestDriveKind::ata, 20479); // ten 1-MiB chunks
    drive.ata->faults().add(SimAtaFault::on_Command(ATA_READ_DMA_EXT).take_Ms(1000));
    drive.ata->clear_Commands();

    auto recorded = run_Operation(scope, new Generic(scope.model(), drive.name, GENERIC_TWO_MINUTE));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    // Outer and inner pass each read the ten chunks from LBA 0; the rest are random reads.
    int fromZero = 0;
    for (const SimAtaExecuted& command : drive.ata->commands())
        if (command.taskFile.command == ATA_READ_DMA_EXT && command.taskFile.lba == 0)
            ++fromZero;
    // A lower bound and not an exact count, because a random read may start at LBA 0 too.
    QVERIFY(fromZero >= 2);
}

void GenericTest::invalidTypeReadsNothing()
{
    CoreTestScope scope;
    TestDrive drive = add_Test_Drive(scope, TestDriveKind::ata, SMALL_MAX_LBA);
    drive.ata->clear_Commands();
    // 7 is none of the defined types; the cast brings it past the compiler to the operation's own
    // check.
    auto recorded = run_Operation(scope, new Generic(scope.model(), drive.name, GenericType(7)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    const auto event = scope.operationEvents().back();
    // An unknown type is recorded under the code of the short test, so only the failure code tells
    // the two apart.
    QCOMPARE(event.operationCode, int(OP_SHORT_GENERIC_TEST));
    QCOMPARE(event.failureCode, int(FAILURE_INVALID_PARAMETERS));
    QVERIFY(!ata_Reads(*drive.ata, 0).covered);
}

void GenericTest::stopWhileReading_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("terminate");
    QTest::addColumn<bool>("singleReads"); // the request comes while a failed chunk is re-read
    for (int type : {int(GENERIC_SHORT), int(GENERIC_LONG), int(GENERIC_TWO_MINUTE)})
    {
        const QByteArray name = QByteArray("type ") + QByteArray::number(type);
        QTest::newRow(name + ", cancel") << type << false << false;
        QTest::newRow(name + ", terminate") << type << true << false;
    }
    // Only the long test has these rows: it goes through a failed chunk LBA by LBA to name the bad
    // one, while the short test names the whole chunk.
    QTest::newRow("long, cancel during single reads") << int(GENERIC_LONG) << false << true;
    QTest::newRow("long, terminate during single reads") << int(GENERIC_LONG) << true << true;
}

void GenericTest::stopWhileReading()
{
    QFETCH(int, type);
    QFETCH(bool, terminate);
    QFETCH(bool, singleReads);

    CoreTestScope scope;
    TestDrive drive = add_Test_Drive(scope, TestDriveKind::ata, SMALL_MAX_LBA);
    // Chunk reads start at multiples of 2048, so a read that starts at LBA 10 can only be a single
    // read. The bad LBA 2000 lies in the same chunk and makes it fail; the re-read passes 10 long
    // before it gets there.
    const uint64_t at = singleReads ? 10 : 0;
    if (singleReads)
        drive.medium->add_Unreadable(2000);
    Generic* operation = new Generic(scope.model(), drive.name, GenericType(type));
    // The request arrives while the drive reads; the read tests leave the drive unlocked.
    std::atomic<int> locked{-1};
    // Lets the request go out once even if the LBA is read again. It is exchanged last in the
    // condition below, so an unrelated command cannot use it up.
    std::atomic<bool> asked{false};
    drive.ata->faults().add(SimAtaFault::when([&, operation, at](const SimAtaTaskFile& taskFile) {
        if (taskFile.command == ATA_READ_DMA_EXT && taskFile.lba == at && !asked.exchange(true))
        {
            if (terminate)
                operation->terminateThread();
            else
                operation->cancelOperation();
        }
        // Never matching means that no fault is injected: the rule serves only to watch the
        // commands, and the read itself goes on as usual.
        return false;
    }));
    drive.ata->clear_Commands();
    // Read on the operation's thread as it starts (not inside a drive command: the data model's
    // drive-map mutex comes before the drive's own locks).
    QObject::connect(
        operation, &DriveOperation::updateOperationStatus, operation,
        [&](std::string, OperationCode, OperationStatus status) {
            // The lock is sampled at the start signal because by the end of the test the drive
            // would be unlocked in any case.
            if (status == OP_STATUS_STARTED)
                locked = scope.state(drive.name).driveLocked ? 1 : 0;
        },
        Qt::DirectConnection);

    auto recorded = run_Operation(scope, operation);
    // The value starts at -1, so 0 also proves that the start signal came and the state was read.
    QCOMPARE(locked.load(), 0);
    const auto event = scope.operationEvents().back();
    // Cancel and terminate share this failure code. They differ in the recorded status, and only a
    // cancelled operation sends a closing status signal.
    QCOMPARE(event.failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
    if (terminate)
    {
        QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED}));
        QCOMPARE(event.operationStatus, int(OP_STATUS_ABORTED));
    }
    else
    {
        QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_CANCELLED}));
        QCOMPARE(event.operationStatus, int(OP_STATUS_CANCELLED));
    }
    QCOMPARE(recorded->complete.count(), 1);
    // It stopped after the read in progress: nothing was read after it.
    int readsAfter = 0;
    bool seen = false;
    for (const SimAtaExecuted& command : drive.ata->commands())
    {
        if (command.taskFile.command != ATA_READ_DMA_EXT)
            continue;
        if (seen)
            ++readsAfter;
        // Set after the count, so the read that triggered the request is not counted itself. In
        // the single-read rows the failed chunk read at LBA 0 comes earlier and leaves the flag
        // unset.
        seen = seen || command.taskFile.lba == at;
    }
    QVERIFY(seen);
    QCOMPARE(readsAfter, 0);
    QVERIFY(!scope.model()->isOperationRunning(drive.name));
    QVERIFY(!scope.state(drive.name).driveLocked);
}

void GenericTest::startersPickTheCode_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::newRow("short") << int(GENERIC_SHORT) << int(OP_SHORT_GENERIC_TEST);
    QTest::newRow("long") << int(GENERIC_LONG) << int(OP_LONG_GENERIC_TEST);
    QTest::newRow("two minute") << int(GENERIC_TWO_MINUTE) << int(OP_TWO_MINUTE_TEST);
    // This operation is refused for its type, yet it must still log its start and its end under
    // the short test's code.
    QTest::newRow("any other value") << 7 << int(OP_SHORT_GENERIC_TEST);
}

void GenericTest::startersPickTheCode()
{
    QFETCH(int, type);
    QFETCH(int, code);
    CoreTestScope scope;
    // 4096 blocks are two chunks of 2048, which keeps the long test short although each read takes
    // a second of virtual time.
    TestDrive drive = add_Test_Drive(scope, TestDriveKind::ata, 4095);
    // Reads take time, so that the two-minute test ends.
    drive.ata->faults().add(SimAtaFault::on_Command(ATA_READ_DMA_EXT).take_Ms(1000));
    scope.model()->generic(drive.name, GenericType(type));
    QVERIFY(scope.waitUntilIdle(drive.name));
    const auto events = scope.operationEvents();
    // The final status is left unchecked, since the last row ends as a failure; what counts is
    // that the first and the last event carry the same code.
    QCOMPARE(events.front().operationStatus, int(OP_STATUS_STARTED));
    QCOMPARE(events.front().operationCode, code);
    QCOMPARE(events.back().operationCode, code);
}

QTEST_GUILESS_MAIN(GenericTest)
#include "generic_test.moc"

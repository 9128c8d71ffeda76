// The drive operation thread on the simulated machine: how it starts, fails to start and ends,
// one outcome per run, the checkpoints and waits that a cancel or terminate request ends, and the
// in-use check of the destructive operations.
#include "core_test_support.h"

#include "driveoperation.h"

#include <QtTest>

#include <cerrno>
#include <functional>

namespace
{
// Runs small drive operations through the core on a simulated machine and compares what a listener
// is signalled with what the core records as events. A test adds its simulated drive and lets the
// core discover it, then builds an operation for DRIVE and hands it to run_Operation, which
// returns the signals seen. The events come from the scope afterwards, so the two views can
// differ, as they do for a terminated run. Two small subclasses supply the work: one waits on the
// virtual clock, the other only asks whether the drive is in use.
const std::string DRIVE = "/dev/sg0";

// Waits, then reports twice: only the first outcome may get through.
class WaitingOperation : public DriveOperation
{
  public:
    // The traits come from the test, so one class serves operations that may be cancelled,
    // terminated, both or only one of them.
    WaitingOperation(DataModel* model, const DriveOperationTraits& traits, uint64_t seconds)
        : DriveOperation(model, DRIVE, traits), seconds_(seconds)
    {
    }
    void processOperation() override
    {
        // Both conditions are needed to leave without an outcome: the wait was cut short and a
        // stop was asked for. The outcome of a stopped run then comes from the base class, not
        // from here.
        if (!waitSeconds(seconds_) && stopRequested())
        {
            return;
        }
        reportOutcome(OP_STATUS_PASSED, SUCCESS);
        // A contradicting second report on purpose: if it got through, a FAILED would follow the
        // PASSED in the sequences that checkpoints() compares.
        reportOutcome(OP_STATUS_FAILED, FAILURE);
    }

  private:
    uint64_t seconds_;
};

// Runs the in-use check and passes when the drive is free.
class InUseCheckOperation : public DriveOperation
{
  public:
    // The last two traits are may-terminate and may-cancel, in the order checkpoints() fills them,
    // so this operation can be terminated but not cancelled.
    explicit InUseCheckOperation(DataModel* model) : DriveOperation(model, DRIVE, {OP_FORMAT, true, true, false}) {}
    void processOperation() override
    {
        // Nothing is reported here when the drive is refused: refuseWhenDriveInUse() has then
        // reported the failure itself, which inUseCheck() sees as the final event.
        if (!refuseWhenDriveInUse())
        {
            reportOutcome(OP_STATUS_PASSED, SUCCESS);
        }
    }
};

// Reduces the events to their statuses in recorded order, so that one QCOMPARE checks the sequence
// and the number of events together.
std::vector<int> statuses_Of(const std::vector<_tEventDriveOperationInfo>& events)
{
    std::vector<int> values;
    for (const _tEventDriveOperationInfo& event : events)
    {
        values.push_back(event.operationStatus);
    }
    return values;
}

// The failure codes in the same order as statuses_Of(), so index n of both lists belongs to the
// same event; a STARTED event carries 0.
std::vector<int> failures_Of(const std::vector<_tEventDriveOperationInfo>& events)
{
    std::vector<int> values;
    for (const _tEventDriveOperationInfo& event : events)
    {
        values.push_back(event.failureCode);
    }
    return values;
}
} // namespace

// QtTest can carry these types in test data columns only once they are declared as metatypes, and
// the macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::function<void(SimMachine&)>)

class DriveOperationTest : public QObject
{
    Q_OBJECT

  private slots:
    void baseOperationStartsAndCompletes();
    void unknownDriveFailsToStartWithoutEvent();
    void refusedOpenFailsToStartWithItsCode();
    void checkpoints_data();
    void checkpoints();
    void inUseCheck_data();
    void inUseCheck();
};

// The plain base class does no work and reports no outcome. The run must still signal its
// completion exactly once, with the drive's name, and leave the started event as the only one.
void DriveOperationTest::baseOperationStartsAndCompletes()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());

    DriveOperation* operation = new DriveOperation(scope.model(), DRIVE, {OP_SHORT_SELF_TEST, false, true, true});
    auto recorded = run_Operation(scope, operation);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED}));
    QCOMPARE(recorded->complete.count(), 1);
    QCOMPARE(recorded->complete.at(0).at(0).value<std::string>(), DRIVE);

    const auto events = scope.operationEvents();
    QCOMPARE(statuses_Of(events), std::vector<int>({OP_STATUS_STARTED}));
    QCOMPARE(events[0].operationCode, static_cast<int>(OP_SHORT_SELF_TEST));
    QCOMPARE(QByteArray(events[0].serialNumber), QByteArray(scope.state(DRIVE).serialNumber));
    // Without this the comparison above would also hold for two empty serial numbers.
    QVERIFY(events[0].serialNumber[0] != '\0');
}

// The scope never discovers a drive, so the lookup by name fails. The listener still learns of the
// failed start and of the completion, but no event is recorded for a drive the model does not
// hold.
void DriveOperationTest::unknownDriveFailsToStartWithoutEvent()
{
    CoreTestScope scope;
    auto recorded = run_Operation(scope, new DriveOperation(scope.model(), DRIVE, {OP_SPIN_DOWN, false, false, false}));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_FAILED_TO_START}));
    QCOMPARE(recorded->complete.count(), 1);
    QVERIFY(scope.operationEvents().empty());
    QVERIFY(scope.trace().contains("Error::getDeviceDetails, drive /dev/sg0 not found in DataModel Map"));
}

void DriveOperationTest::refusedOpenFailsToStartWithItsCode()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());
    // Set after discovery, which has to open the drive itself. Only the open made by the operation
    // is then refused, and EACCES must come out as PERMISSION_DENIED in the event.
    scope.sim().fail_Open(DRIVE, EACCES);

    auto recorded = run_Operation(scope, new DriveOperation(scope.model(), DRIVE, {OP_SPIN_DOWN, false, false, false}));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_FAILED_TO_START}));
    QCOMPARE(recorded->complete.count(), 1);
    const auto events = scope.operationEvents();
    QCOMPARE(statuses_Of(events), std::vector<int>({OP_STATUS_FAILED_TO_START}));
    QCOMPARE(failures_Of(events), std::vector<int>({PERMISSION_DENIED}));
    QVERIFY(scope.trace().contains("Device /dev/sg0 get_Device failed"));
}

// Each row gives what the operation allows, what is asked of it, and the expected results. The
// signalled and recorded statuses are separate columns because a terminated run records ABORTED
// without signalling it.
void DriveOperationTest::checkpoints_data()
{
    QTest::addColumn<bool>("canCancel");
    QTest::addColumn<bool>("canTerminate");
    QTest::addColumn<bool>("askCancel");
    QTest::addColumn<bool>("askTerminate");
    QTest::addColumn<std::vector<int>>("signalled");
    QTest::addColumn<std::vector<int>>("recorded");
    QTest::addColumn<std::vector<int>>("failures");
    QTest::addColumn<bool>("endedEarly");

    const int started = OP_STATUS_STARTED;
    QTest::newRow("no request: the whole wait, one outcome")
        << true << true << false << false << std::vector<int>{started, OP_STATUS_PASSED}
        << std::vector<int>{started, OP_STATUS_PASSED} << std::vector<int>{0, 0} << false;
    QTest::newRow("cancel ends the wait and reports Cancelled")
        << true << true << true << false << std::vector<int>{started, OP_STATUS_CANCELLED}
        << std::vector<int>{started, OP_STATUS_CANCELLED} << std::vector<int>{0, FAILURE_ABORTED_TOOL_CLOSED} << true;
    QTest::newRow("terminate records Aborted and signals nothing")
        << true << true << false << true << std::vector<int>{started} << std::vector<int>{started, OP_STATUS_ABORTED}
        << std::vector<int>{0, FAILURE_ABORTED_TOOL_CLOSED} << true;
    // The callback in checkpoints() calls cancel before terminate, yet the expected end is
    // ABORTED: the order in which the requests are looked at decides, not the order in which they
    // were made.
    QTest::newRow("terminate is asked first")
        << true << true << true << true << std::vector<int>{started} << std::vector<int>{started, OP_STATUS_ABORTED}
        << std::vector<int>{0, FAILURE_ABORTED_TOOL_CLOSED} << true;
    // The request is made but has no effect: the full wait passes and the outcome is PASSED with
    // failure code 0.
    QTest::newRow("cancel of an operation that may not be cancelled is not seen")
        << false << true << true << false << std::vector<int>{started, OP_STATUS_PASSED}
        << std::vector<int>{started, OP_STATUS_PASSED} << std::vector<int>{0, 0} << false;
    QTest::newRow("terminate of an operation that may not be terminated is not seen")
        << true << false << false << true << std::vector<int>{started, OP_STATUS_PASSED}
        << std::vector<int>{started, OP_STATUS_PASSED} << std::vector<int>{0, 0} << false;
}

void DriveOperationTest::checkpoints()
{
    QFETCH(bool, canCancel);
    QFETCH(bool, canTerminate);
    QFETCH(bool, askCancel);
    QFETCH(bool, askTerminate);
    QFETCH(std::vector<int>, signalled);
    QFETCH(std::vector<int>, recorded);
    QFETCH(std::vector<int>, failures);
    QFETCH(bool, endedEarly);

    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());

    const uint64_t seconds = 72000; // a long time-out takes no time on the virtual clock
    WaitingOperation* operation =
        new WaitingOperation(scope.model(), {OP_LONG_GENERIC_TEST, false, canTerminate, canCancel}, seconds);
    // Drops the waits that discovery made, since the sum taken below must hold only those of the
    // operation.
    scope.clock().clear_Waits();
    size_t waits = 0;
    scope.clock().on_Wait([&waits, operation, askCancel, askTerminate](uint64_t) {
        // The long wait is made of several shorter ones. Asking at the third puts the request
        // inside it, with the operation already under way.
        if (++waits == 3)
        {
            if (askCancel)
                operation->cancelOperation();
            if (askTerminate)
                operation->terminateThread();
        }
    });
    auto signalsSeen = run_Operation(scope, operation);
    // The callback holds a raw pointer to the operation and a reference to a local counter, so it
    // is taken off as soon as the run is over.
    scope.clock().on_Wait(nullptr);

    QCOMPARE(signalsSeen->statuses(), signalled);
    const auto events = scope.operationEvents();
    QCOMPARE(statuses_Of(events), recorded);
    QCOMPARE(failures_Of(events), failures);
    QCOMPARE(signalsSeen->complete.count(), 1);
    const std::vector<uint64_t> recordedWaits = scope.clock().waits();
    uint64_t waited = 0;
    for (uint64_t ns : recordedWaits)
        waited += ns;
    // 72000 s are 72,000,000,000,000 ns: a stopped run must have waited less than that, an
    // undisturbed one at least that much.
    if (endedEarly)
    {
        QVERIFY(waited < seconds * 1000000000ULL);
        QVERIFY(scope.trace().contains("Need to terminate the operation thread, returning from here"));
    }
    else
    {
        QVERIFY(waited >= seconds * 1000000000ULL);
    }
    // The trace line comes from the refused second report, so it must be there exactly when the
    // operation got as far as reporting.
    QVERIFY(scope.trace().contains("already reported its outcome") != endedEarly);
}

// The set-up function changes the simulated machine between discovery and the run; the row without
// a mount leaves it as it is.
void DriveOperationTest::inUseCheck_data()
{
    QTest::addColumn<std::function<void(SimMachine&)>>("setUp");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("failure");

    QTest::newRow("no file system mounted")
        << std::function<void(SimMachine&)>([](SimMachine&) {}) << int(OP_STATUS_PASSED) << 0;
    QTest::newRow("a partition is mounted") << std::function<void(SimMachine&)>([](SimMachine& sim) {
        sim.add_Partition("sda", 1);
        sim.add_Mount("/dev/sda1", "/");
    }) << int(OP_STATUS_FAILED) << int(FAILURE_BOOT_DRIVE);
    // Without the mount table the check cannot rule out a mounted file system. It must then refuse
    // with the same code as for a mounted drive, not let the operation go on.
    QTest::newRow("its use cannot be told")
        << std::function<void(SimMachine&)>([](SimMachine& sim) { sim.remove("/proc/self/mountinfo"); })
        << int(OP_STATUS_FAILED) << int(FAILURE_BOOT_DRIVE);
}

void DriveOperationTest::inUseCheck()
{
    QFETCH(std::function<void(SimMachine&)>, setUp);
    QFETCH(int, status);
    QFETCH(int, failure);

    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());
    // Mounted after discovery: the check reads the state again when the operation starts.
    setUp(scope.sim());

    auto recorded = run_Operation(scope, new InUseCheckOperation(scope.model()));
    // STARTED comes first even for a refused drive, because the check runs inside
    // processOperation().
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, status}));
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationStatus, status);
    QCOMPARE(events.back().failureCode, failure);
}

QTEST_GUILESS_MAIN(DriveOperationTest)
#include "driveoperation_test.moc"

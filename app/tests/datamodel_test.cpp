// The data model's running operations: one per drive (a second starter is refused and leaves the
// first alone), cancellation that returns at once, the drive lock from start to completion, the
// capabilities of the starters' classes, and a shut-down that waits for every thread.
#include "core_test_support.h"

#include "core/setmaxlba.h"
#include "core/spindown.h"
#include "core/tunable.h"
#include "uimodel.h"

#include <QSemaphore>
#include <QtTest>

#include <atomic>

namespace
{
// The handle that belongs to the name "sg0" given to add_Ata_Drive in the tests.
const std::string DRIVE = "/dev/sg0";

// Holds its thread until the test opens the gate, then stops at a checkpoint or passes.
class GatedOperation : public DriveOperation
{
  public:
    GatedOperation(DataModel* model, const DriveOperationTraits& traits) : DriveOperation(model, DRIVE, traits) {}
    // Runs on the operation's own thread. It first announces that it has begun, then blocks until
    // the test opens the gate. After a stop request it returns without reporting an outcome; the
    // Cancelled status that follows does not come from here.
    void processOperation() override
    {
        entered.release();
        gate.acquire();
        if (stopRequested())
            return;
        reportOutcome(OP_STATUS_PASSED, SUCCESS);
    }
    QSemaphore entered;
    // Needs one release() for each started operation. Without it the thread stays blocked and any
    // wait for its end would hang.
    QSemaphore gate;
};

// Runs until a terminate request, or for a long wait when it may not be terminated.
class ClosingOperation : public DriveOperation
{
  public:
    // The traits are, in order, the operation code, whether it locks the drive, whether it may be
    // terminated and whether the user may cancel it. Only the third varies here.
    ClosingOperation(DataModel* model, bool terminable, std::atomic<bool>& ended)
        : DriveOperation(model, DRIVE, {OP_LONG_GENERIC_TEST, false, terminable, false}), ended_(ended)
    {
    }
    void processOperation() override
    {
        entered.release();
        if (canTerminateThread())
        {
            while (!stopRequested())
                QThread::yieldCurrentThread();
        }
        else
        {
            waitSeconds(20000);
            reportOutcome(OP_STATUS_PASSED, SUCCESS);
        }
        // Set as the last step, so a true value proves that the operation ran to its end and was
        // not abandoned halfway.
        ended_ = true;
    }
    QSemaphore entered;

  private:
    // Refers to a flag owned by the test, which can then be read after shut-down without touching
    // the operation object. It is atomic because one thread writes it and another reads it.
    std::atomic<bool>& ended_;
};

// Does not lock the drive, but may be terminated and cancelled.
const DriveOperationTraits GATED_SELF_TEST = {OP_SHORT_SELF_TEST, false, true, true};

// Returns only once the operation has entered processOperation(), so a test never acts on a thread
// that has not begun. The tests use the returned pointer only until they open the gate, as the
// operation may finish at any moment after that.
GatedOperation* start_Gated(CoreTestScope& scope, const DriveOperationTraits& traits)
{
    GatedOperation* operation = new GatedOperation(scope.model(), traits);
    scope.model()->startOperation(operation);
    operation->entered.acquire();
    return operation;
}

// Without events it returns a zeroed record, so the comparison in the test fails instead of back()
// being called on an empty list.
_tEventDriveOperationInfo last_Event(CoreTestScope& scope)
{
    const auto events = scope.operationEvents();
    return events.empty() ? _tEventDriveOperationInfo() : events.back();
}
} // namespace

// Apart from singletonLife, each test builds its own CoreTestScope and so starts with a fresh
// model and simulated machine. The gate and entered semaphores replace sleeping: tests know where
// the operation stands instead of hoping that enough time has passed.
class DataModelTest : public QObject
{
    Q_OBJECT

  private slots:
    void singletonLife();
    void secondOperationOnADriveIsRefused();
    void cancelReturnsAtOnceAndCancelledFollows();
    void cancelOfAnOperationThatMayNotBeCancelled();
    void lockedFromStartToCompletion();
    void rescanDropsTheDriveOfARunningOperation();
    void starterTraits_data();
    void starterTraits();
    void shutDownWaitsForOperations_data();
    void shutDownWaitsForOperations();
    void shutDownWaitsForDiscovery();
};

// Works without a CoreTestScope because it has to begin with no model at all. A second
// initializeObject() also returns 0 and keeps the first object, and the static query must answer
// false even when no instance exists.
void DataModelTest::singletonLife()
{
    QVERIFY(DataModel::getInstance() == nullptr);
    QCOMPARE(DataModel::initializeObject(), 0);
    DataModel* first = DataModel::getInstance();
    QCOMPARE(DataModel::initializeObject(), 0);
    QCOMPARE(DataModel::getInstance(), first);
    QVERIFY(!DataModel::isAnyOperationRunning());
    QVERIFY(!DataModel::isHarlunePresent());
    DataModel::deInitializeObject();
    QVERIFY(DataModel::getInstance() == nullptr);
    QVERIFY(!DataModel::isAnyOperationRunning());
}

void DataModelTest::secondOperationOnADriveIsRefused()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());
    GatedOperation* running = start_Gated(scope, GATED_SELF_TEST);
    QTRY_COMPARE(UIModel::getInstance() != nullptr, true);
    UIModelInformation before;
    // The UI's record is updated through events, so it is polled until the running operation
    // appears there.
    QTRY_VERIFY(UIModel::getDriveRecordCopy(DRIVE, before) && before.currentOperation == OP_SHORT_SELF_TEST);

    // The length of the command log. If it is the same after the refused start, no command was
    // sent in between.
    const size_t commandsBefore = scope.sim().log().text().size();
    scope.model()->setMaxLBA(DRIVE, {1000, false});

    QVERIFY(DataModel::isAnyOperationRunning());
    const _tEventDriveOperationInfo refused = last_Event(scope);
    // The refusal is recorded under the code of the operation that was asked for, not of the one
    // that is running.
    QCOMPARE(refused.operationCode, int(OP_SET_MAX_LBA));
    QCOMPARE(refused.operationStatus, int(OP_STATUS_FAILED_TO_START));
    QCOMPARE(refused.failureCode, int(FAILURE_ALREADY_IN_PROGRESS));
    QCOMPARE(QByteArray(refused.serialNumber), QByteArray("SIMSATA0001"));
    QVERIFY(scope.trace().contains("Operation Short Self Test already running on Drive /dev/sg0"));
    QCOMPARE(scope.sim().log().text().size(), commandsBefore); // nothing reached the drive
    // Delivers any pending update first; otherwise a refused start that overwrote the UI's record
    // could go unnoticed.
    QCoreApplication::processEvents();
    UIModelInformation during;
    QVERIFY(UIModel::getDriveRecordCopy(DRIVE, during));
    QCOMPARE(during.currentOperation, OP_SHORT_SELF_TEST);
    QCOMPARE(during.currentStatus, int(OP_STATUS_STARTED));

    running->gate.release();
    QVERIFY(scope.waitUntilIdle(DRIVE));
    const _tEventDriveOperationInfo passed = last_Event(scope);
    QCOMPARE(passed.operationCode, int(OP_SHORT_SELF_TEST));
    QCOMPARE(passed.operationStatus, int(OP_STATUS_PASSED));
    QVERIFY(!DataModel::isAnyOperationRunning());
}

void DataModelTest::cancelReturnsAtOnceAndCancelledFollows()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());
    GatedOperation* running = start_Gated(scope, GATED_SELF_TEST);
    QSignalSpy status(running, &DriveOperation::updateOperationStatus);

    // The operation is held at its gate: a cancel that waited for it would never return.
    scope.model()->cancelOperation(DRIVE);
    // Cancelling only sets a request. The operation counts as running until its thread has reached
    // its checkpoint and ended.
    QVERIFY(scope.model()->isOperationRunning(DRIVE));
    QVERIFY(running->needToCancelOperation());

    running->gate.release();
    QVERIFY(scope.waitUntilIdle(DRIVE));
    // Exactly one status arrives, and its third argument is Cancelled. A Passed or a second
    // Cancelled would raise the count.
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(2).toInt(), int(OP_STATUS_CANCELLED));
    const _tEventDriveOperationInfo cancelled = last_Event(scope);
    QCOMPARE(cancelled.operationStatus, int(OP_STATUS_CANCELLED));
    // A cancelled operation carries the same failure code as one aborted by shut-down; the status
    // is what separates the two.
    QCOMPARE(cancelled.failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
    UIModelInformation after;
    QVERIFY(UIModel::getDriveRecordCopy(DRIVE, after));
    QCOMPARE(after.currentOperation, OP_NONE);
    QCOMPARE(after.lastStatus, int(OP_STATUS_CANCELLED));

    scope.model()->cancelOperation(DRIVE); // nothing runs: nothing happens
    scope.model()->cancelOperation("/dev/sg9");
}

void DataModelTest::cancelOfAnOperationThatMayNotBeCancelled()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());
    // This operation may be terminated but not cancelled. The request must be ignored, so the
    // operation passes its checkpoint and ends as Passed.
    GatedOperation* running = start_Gated(scope, {OP_FORMAT, true, true, false});
    scope.model()->cancelOperation(DRIVE);
    QVERIFY(!running->needToCancelOperation());
    running->gate.release();
    QVERIFY(scope.waitUntilIdle(DRIVE));
    QCOMPARE(last_Event(scope).operationStatus, int(OP_STATUS_PASSED));
}

void DataModelTest::lockedFromStartToCompletion()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());
    QVERIFY(!scope.state(DRIVE).driveLocked);

    // Here the second trait is true, so the drive has to be locked by the time the operation has
    // entered its work.
    GatedOperation* running = start_Gated(scope, {OP_WRITE_SAME_ERASE, true, true, true});
    QVERIFY(scope.state(DRIVE).driveLocked);
    // A rescan keeps the lock of a drive that runs a locking operation.
    QVERIFY(scope.discover());
    QVERIFY(scope.state(DRIVE).driveLocked);
    QVERIFY(DataModel::isAnyOperationRunning());

    running->gate.release();
    QVERIFY(scope.waitUntilIdle(DRIVE));
    QVERIFY(!scope.state(DRIVE).driveLocked);
    QVERIFY(!DataModel::isAnyOperationRunning());

    // An operation that does not lock leaves the flag alone.
    running = start_Gated(scope, GATED_SELF_TEST);
    QVERIFY(!scope.state(DRIVE).driveLocked);
    running->gate.release();
    QVERIFY(scope.waitUntilIdle(DRIVE));
}

// Running operations are tracked apart from the drive records: after the rescan the record is
// gone, yet the operation is still found under its handle and can end normally.
void DataModelTest::rescanDropsTheDriveOfARunningOperation()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());
    GatedOperation* running = start_Gated(scope, {OP_WRITE_SAME_ERASE, true, true, true});
    // Both nodes of the drive, the generic one and the disk, have to go for it to vanish from the
    // next discovery.
    scope.sim().remove("/dev/sg0");
    scope.sim().remove("/dev/sda");
    QVERIFY(scope.discover());
    _tDeviceState state = {};
    QVERIFY(!scope.model()->copyDeviceState(DRIVE, &state));
    QVERIFY(scope.model()->isOperationRunning(DRIVE));

    running->gate.release();
    QVERIFY(scope.waitUntilIdle(DRIVE));
    QVERIFY(!DataModel::isAnyOperationRunning());
    QVERIFY(!scope.model()->copyDeviceState(DRIVE, &state)); // completion adds no record back
}

void DataModelTest::starterTraits_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("locks");
    QTest::newRow("set max LBA") << 0 << int(OP_SET_MAX_LBA) << true;
    QTest::newRow("tunable capacity") << 1 << int(OP_TUNABLE_CAPACITY) << true;
    QTest::newRow("spin down") << 2 << int(OP_SPIN_DOWN) << false;
}

// The operations are only constructed and never started, so no drive is needed: the traits are
// fixed by each class's constructor. None of the three may be cancelled or terminated, which means
// that shut-down has to wait for them.
void DataModelTest::starterTraits()
{
    QFETCH(int, which);
    QFETCH(int, code);
    QFETCH(bool, locks);
    CoreTestScope scope;
    std::unique_ptr<DriveOperation> operation;
    if (which == 0)
        operation.reset(new SetMaxLBA(scope.model(), DRIVE, {1, false}));
    else if (which == 1)
        operation.reset(new Tunable(scope.model(), DRIVE, {1}));
    else
        operation.reset(new SpinDown(scope.model(), DRIVE));
    QCOMPARE(int(operation->getOperationCode()), code);
    QCOMPARE(operation->locksDrive(), locks);
    QVERIFY(!operation->canCancelOperation());
    QVERIFY(!operation->canTerminateThread());
}

// The first row ends early at the stop request and is recorded as Aborted. The second cannot be
// stopped, so shut-down has to last until it reports Passed by itself.
void DataModelTest::shutDownWaitsForOperations_data()
{
    QTest::addColumn<bool>("canTerminate");
    QTest::addColumn<int>("status");
    QTest::newRow("terminated: Aborted recorded") << true << int(OP_STATUS_ABORTED);
    QTest::newRow("not terminable: waited for to its end") << false << int(OP_STATUS_PASSED);
}

void DataModelTest::shutDownWaitsForOperations()
{
    QFETCH(bool, canTerminate);
    QFETCH(int, status);
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());
    std::atomic<bool> ended(false);
    ClosingOperation* operation = new ClosingOperation(scope.model(), canTerminate, ended);
    QSignalSpy statusSpy(operation, &DriveOperation::updateOperationStatus);
    scope.model()->startOperation(operation);
    // Makes sure that shut-down meets an operation already at work and not a thread still
    // starting.
    operation->entered.acquire();

    scope.shutDownDataModel();
    // Read directly after shut-down without any further waiting: the call itself must not return
    // before the operation has ended.
    QVERIFY(ended);
    const _tEventDriveOperationInfo last = last_Event(scope);
    QCOMPARE(last.operationStatus, status);
    if (canTerminate)
    {
        QCOMPARE(last.failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
        // The Aborted status goes into the event record only. It must not appear among the status
        // signals that the spy collected.
        for (const QList<QVariant>& arguments : statusSpy)
            QVERIFY(arguments.at(2).toInt() != int(OP_STATUS_ABORTED));
    }
}

// Discovery is started and shut-down follows at once. The drive's record must exist afterwards,
// which shows that discovery was allowed to finish and its result reached the UI's model.
void DataModelTest::shutDownWaitsForDiscovery()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    scope.model()->discoverDrives();
    scope.shutDownDataModel(); // must not destroy the discovery thread while it runs
    UIModelInformation record;
    QVERIFY(UIModel::getDriveRecordCopy(DRIVE, record));
}

QTEST_GUILESS_MAIN(DataModelTest)
#include "datamodel_test.moc"

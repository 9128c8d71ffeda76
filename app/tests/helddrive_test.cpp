// The GUI thread never waits for a drive. A drive holds its answer (the simulated machine's gate)
// while a polling pass or a details refresh talks to it on another thread; meanwhile every entry
// point the GUI thread calls returns within a bound of real time far below the hold. The
// operation started on the held drive waits on its own thread and sends nothing while the polling
// is on the drive; once the gate opens everything ends. A drive removed while the polling waits
// for it is not brought back by what the polling then reads.
#include "core/datamodel_test_access.h"
#include "core/setmaxlba.h"
#include "core/spindown.h"
#include "core_test_support.h"

#include "registerevent.h"
#include "uimodel.h"

#include "ata_names.h"
#include "sim_answer_gate.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace
{
const char* const HELD = "/dev/sg0";
const char* const OTHER = "/dev/sg1";
// The gate holds for 30 s unless the test opens it; a call that waits for the drive takes that long.
constexpr qint64 RETURN_BOUND_MS = 2000;
constexpr int SETTLE_LIMIT_MS = 30000;

enum class Blocker
{
    pollingPass,
    detailsRefresh,
};

// Opens the gate and joins the blocked thread on every way out of the test.
struct ReleaseOnExit
{
    SimAnswerGate& gate;
    std::thread& blocked;
    ~ReleaseOnExit()
    {
        gate.open();
        if (blocked.joinable())
            blocked.join();
    }
};

// The thread an operation runs on, known once it has started.
std::future<std::thread::id> thread_Of(DriveOperation* operation, std::promise<std::thread::id>& promise)
{
    QObject::connect(operation, &QThread::started, [&promise]() { promise.set_value(std::this_thread::get_id()); });
    return promise.get_future();
}

size_t count_Of(const std::vector<std::thread::id>& senders, std::thread::id sender)
{
    return static_cast<size_t>(std::count(senders.begin(), senders.end(), sender));
}
} // namespace

Q_DECLARE_METATYPE(Blocker)

class HeldDriveTest : public QObject
{
    Q_OBJECT

  private slots:
    void guiEntryPointsDoNotWait_data();
    void guiEntryPointsDoNotWait();
    void driveRemovedDuringItsPollingIsSkipped();
};

void HeldDriveTest::guiEntryPointsDoNotWait_data()
{
    QTest::addColumn<Blocker>("blocker");
    QTest::newRow("polling pass") << Blocker::pollingPass;
    QTest::newRow("details refresh") << Blocker::detailsRefresh;
}

void HeldDriveTest::guiEntryPointsDoNotWait()
{
    QFETCH(Blocker, blocker);
    std::promise<std::thread::id> onHeldStarted; // outlives the operation's thread
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda", 0);
    add_Ata_Drive(scope.sim(), "sg1", "sdb", 1);
    QVERIFY(scope.discover());
    DataModel* model = scope.model();

    SimAnswerGate gate(HELD);
    std::thread blocked([blocker, model]() {
        if (blocker == Blocker::pollingPass)
            DataModelTestAccess::processDriveMonitoring(true, true);
        else
            model->refreshDriveDetails(HELD);
    });
    const std::thread::id blockedId = blocked.get_id();
    ReleaseOnExit release{gate, blocked};
    QVERIFY(gate.wait_Until_Holding());

    auto* onHeld = new SetMaxLBA(model, HELD, {0, true});
    std::future<std::thread::id> onHeldThread = thread_Of(onHeld, onHeldStarted);
    OperationSignals onHeldSignals(onHeld);
    auto* onOther = new SpinDown(model, OTHER);
    OperationSignals onOtherSignals(onOther);

    const std::vector<std::pair<const char*, std::function<void()>>> entryPoints = {
        {"processCompleteSlot", [model]() { model->processCompleteSlot(OTHER); }},
        {"getRecordCopy",
         []() {
             UIModelInformationMap records;
             UIModel::getDeviceInformationList(records);
             UIModelInformation copy;
             UIModel::getRecordCopy(records.at(HELD), copy);
             UIModel::getDriveRecordCopy(HELD, copy);
         }},
        {"support check",
         []() {
             UIModel::setSelectedDrive(HELD, true);
             std::vector<std::string> accepted;
             std::map<std::string, int> refused;
             UIModel::getOperationSupport(OP_SET_MAX_LBA, accepted, refused);
             std::vector<OperationCode> codes;
             UIModel::getSupportedOperationList(codes);
             UIModel::setClearSelection();
         }},
        {"drive queries",
         [model]() {
             _tDeviceState state = {};
             model->copyDeviceState(HELD, &state);
             DataModel::isHarlunePresent();
         }},
        {"start on the other drive", [model, onOther]() { model->startOperation(onOther); }},
        {"start on the held drive", [model, onHeld]() { model->startOperation(onHeld); }},
        // Refused: the held drive runs an operation now; the refusal records an event.
        {"second start on the held drive", [model]() { model->spinDown(HELD); }},
        {"cancel",
         [model]() {
             model->cancelOperation(HELD);
             model->cancelOperation(OTHER);
             model->isOperationRunning(HELD);
             DataModel::isAnyOperationRunning();
         }},
        {"rescan request", [model]() { model->discoverDrives(); }},
    };
    for (const auto& entryPoint : entryPoints)
    {
        QElapsedTimer timer;
        timer.start();
        entryPoint.second();
        QVERIFY2(timer.elapsed() < RETURN_BOUND_MS, entryPoint.first);
    }

    // The operation on the other drive runs to its end while the held drive still holds.
    QTRY_VERIFY_WITH_TIMEOUT(!model->isOperationRunning(OTHER), SETTLE_LIMIT_MS);
    if (blocker == Blocker::pollingPass)
    {
        QTRY_VERIFY_WITH_TIMEOUT(scope.trace().contains("Drive /dev/sg0 is being polled, the operation waits for it"),
                                 SETTLE_LIMIT_MS);
    }
    QVERIFY(!gate.timed_Out());

    gate.open();
    blocked.join();
    QVERIFY(scope.waitUntilIdle(HELD));
    QTRY_VERIFY_WITH_TIMEOUT(!model->isDiscoveryRunning(), SETTLE_LIMIT_MS);
    QVERIFY(!gate.timed_Out());

    QCOMPARE(onOtherSignals.statuses().front(), int(OP_STATUS_STARTED));
    QCOMPARE(onHeldSignals.statuses().front(), int(OP_STATUS_STARTED));
    QCOMPARE(onHeldSignals.statuses().size(), size_t(2));
    QVERIFY(!scope.state(HELD).driveLocked);
    const auto events = scope.operationEvents();
    QVERIFY(std::any_of(events.begin(), events.end(), [](const _tEventDriveOperationInfo& event) {
        return event.operationCode == OP_SPIN_DOWN && event.operationStatus == OP_STATUS_FAILED_TO_START &&
               event.failureCode == FAILURE_ALREADY_IN_PROGRESS;
    }));

    // The drive heard the blocked thread and the operation; while the polling was on it (from its
    // first command to its last) the operation sent nothing.
    const std::vector<std::thread::id> senders = gate.senders();
    const std::thread::id operationId = onHeldThread.get();
    QVERIFY(count_Of(senders, blockedId) > 0);
    QVERIFY(count_Of(senders, operationId) > 0);
    if (blocker == Blocker::pollingPass)
    {
        const auto first = std::find(senders.begin(), senders.end(), blockedId);
        const auto last = std::find(senders.rbegin(), senders.rend(), blockedId).base();
        QCOMPARE(count_Of(std::vector<std::thread::id>(first, last), operationId), size_t(0));
    }
}

// The drive leaves (hot plug) while the polling waits for its answer: the removal does not wait
// for the drive, and the change the polling then reads raises no event and brings no record back.
void HeldDriveTest::driveRemovedDuringItsPollingIsSkipped()
{
    CoreTestScope scope;
    SimSataDrive drive = add_Ata_Drive(scope.sim(), "sg0", "sda", 0);
    QVERIFY(scope.discover());
    DataModelTestAccess::processDriveMonitoring(true, false);
    drive.ata.set_Power_Mode(SimAtaPowerMode::idle);
    drive.ata.clear_Commands();

    SimAnswerGate gate(HELD);
    std::thread blocked([]() { DataModelTestAccess::processDriveMonitoring(true, false); });
    ReleaseOnExit release{gate, blocked};
    QVERIFY(gate.wait_Until_Holding());

    _tEventOSSpecificInfo removal;
    std::memset(&removal, 0, sizeof(removal));
    snprintf(removal.devicePath, sizeof(removal.devicePath), "%s", HELD);
    removal.action = HOT_PLUG_REMOVED;
    QElapsedTimer timer;
    timer.start();
    DataModelTestAccess::processHotPlugEvents(removal);
    QVERIFY(timer.elapsed() < RETURN_BOUND_MS);

    gate.open();
    blocked.join();
    QVERIFY(!gate.timed_Out());
    _tDeviceState state;
    QVERIFY(!scope.model()->copyDeviceState(HELD, &state));
    UIModelInformation record;
    QVERIFY(!UIModel::getDriveRecordCopy(HELD, record));
    const std::vector<SimAtaExecuted> read = drive.ata.commands(); // the polling did read the change
    QVERIFY(std::any_of(read.begin(), read.end(), [](const SimAtaExecuted& command) {
        return command.taskFile.command == ATA_CHECK_POWER_MODE;
    }));
    std::vector<_tEventInfo> events;
    RegisterEvent::readEventFile(events);
    QVERIFY(std::none_of(events.begin(), events.end(),
                         [](const _tEventInfo& event) { return event.eventType == EVENT_ATA_POWER_STATE; }));
}

QTEST_GUILESS_MAIN(HeldDriveTest)
#include "helddrive_test.moc"

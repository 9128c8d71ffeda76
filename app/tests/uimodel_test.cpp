// The GUI model: rediscovery keeps the per-drive state, the operation state machine, progress,
// hot-plug insertion and removal, the polling mirrors, selection, history, refresh and the
// consistent copies that the tiles read while worker threads write.
#include "event_test_support.h"
#include "uimodel_test_support.h"
#include "utils/operationinformation.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <thread>

namespace
{
// The keys sort in this order in the map, which the removal and selection tests count on.
const char* const SG0 = "/dev/sg0";
const char* const SG1 = "/dev/sg1";
const char* const SG2 = "/dev/sg2";

// The name goes in twice, as the drive's name and into its information. A test that wants the two
// to differ has to patch the information afterwards, as hotPlugRemovalByPath does with the path.
TestDrive ata_Drive(const char* name, uint32_t number, const char* model = "DrevSim ATA")
{
    return {name, make_Device_Information(TEST_DRIVE_ATA, number, model, name)};
}

// Reads the first argument of the emission at index, which must be below spy.count(). The value
// comes out as a std::string only because the signal carries exactly that type.
std::string spy_Name(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<std::string>();
}
} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first; stateMachine_data
// is not a test but supplies the rows for stateMachine. Apart from the life cycle test, each test
// builds its own UIModelScope, so drives and history do not carry over from one to the next.
class UIModelTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        // QSignalSpy can only record arguments whose types the meta-object system knows, so the
        // registrations must come before the first spy is made.
        qRegisterMetaType<std::string>("std::string");
        OperationInformation::registerMetaTypes();
    }

    void lifeCycleKeepsOneInstance()
    {
        // Expects that no instance exists yet, so nothing that runs earlier may leave a model
        // behind.
        QVERIFY(UIModel::getInstance() == nullptr);
        QCOMPARE(UIModel::initializeObject(), 0);
        UIModel* first = UIModel::getInstance();
        QVERIFY(first != nullptr);
        // A second initialization also reports 0 but must keep the first object, otherwise
        // pointers taken before it would dangle.
        QCOMPARE(UIModel::initializeObject(), 0);
        QCOMPARE(UIModel::getInstance(), first);
        UIModel::deInitializeObject();
        QVERIFY(UIModel::getInstance() == nullptr);
    }

    void rediscoveryKeepsStateAndReplacesInformation()
    {
        // The two drives cover two outcomes of one rediscovery: SG0 is found again while an
        // operation runs, and SG1 disappears with a finished one. SG2, which only the second list
        // holds, covers the third.
        UIModelScope scope({ata_Drive(SG0, 0), ata_Drive(SG1, 1)});
        UIModel::setSelectedDrive(SG0, true);
        UIModelScope::start(SG0, OP_LONG_GENERIC_TEST);
        scope.model()->updateProgressSlot(SG0, OP_LONG_GENERIC_TEST, 40);
        UIModelScope::start(SG1, OP_SPIN_DOWN);
        scope.model()->updateOperationStatusSlot(SG1, OP_SPIN_DOWN, OP_STATUS_PASSED);

        // Connected only now, so that it counts just the signal of the rediscovery.
        QSignalSpy discovered(scope.model(), &UIModel::driveDiscoveryComplete);
        // The same name comes back with another model text, which shows whether the information
        // was replaced or merely kept. The warning code must reach the signal's argument
        // unchanged.
        UIModelScope::discover({ata_Drive(SG0, 0, "Renamed"), ata_Drive(SG2, 2)}, WARNING_NOT_ALL_DEVICES_ENUMERATED);

        QCOMPARE(discovered.count(), 1);
        QCOMPARE(discovered.at(0).at(0).value<eReturnValues>(), WARNING_NOT_ALL_DEVICES_ENUMERATED);
        // Selection, operation, status and progress belong to the record and survive; the model
        // number belongs to the device information and is the new one.
        const UIModelInformation kept = UIModelScope::record(SG0);
        QVERIFY(kept.selected);
        QCOMPARE(kept.currentOperation, OP_LONG_GENERIC_TEST);
        QCOMPARE(kept.currentStatus, int(OP_STATUS_STARTED));
        QCOMPARE(kept.progress, 40);
        QCOMPARE(QByteArray(kept.deviceInformation.modelNumber), QByteArray("Renamed"));

        // The lookup of a dropped drive reports false, so the contents of gone are not looked at.
        UIModelInformation gone;
        QVERIFY(!UIModel::getDriveRecordCopy(SG1, gone));
        const UIModelInformation fresh = UIModelScope::record(SG2);
        QVERIFY(!fresh.selected);
        QCOMPARE(fresh.currentOperation, OP_NONE);
        QCOMPARE(fresh.lastOperation, OP_NONE);
        QCOMPARE(fresh.lastStatus, 0);
    }

    void emptyDiscoveryEmptiesTheModel()
    {
        UIModelScope scope({ata_Drive(SG0, 0)});
        QSignalSpy discovered(scope.model(), &UIModel::driveDiscoveryComplete);
        // Failing with no drives still signals once and passes the code on; the old record of SG0
        // must not stay in the map.
        UIModelScope::discover({}, FAILURE);
        QCOMPARE(discovered.count(), 1);
        QCOMPARE(discovered.at(0).at(0).value<eReturnValues>(), FAILURE);
        UIModelInformationMap records;
        UIModel::getDeviceInformationList(records);
        QVERIFY(records.empty());
    }

    // From idle, or running Short Self Test with history (Spin Down, Passed), one report.
    void stateMachine_data()
    {
        // The columns must stand in the order in which each row streams its values. The first
        // three are the input, the others the expected record, signal counts and trace text.
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("currentStatus");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("lastStatus");
        QTest::addColumn<int>("signals");
        QTest::addColumn<int>("warranty");
        QTest::addColumn<QByteArray>("trace");

        // Qt Test compares the type of each streamed value with its column, so the codes are held
        // as int instead of being streamed as enumerators.
        const int ss = OP_SHORT_SELF_TEST;
        const int sd = OP_SPIN_DOWN;
        const int none = OP_NONE;
        // A start fills the current fields and leaves the history at Spin Down with status 5.
        QTest::newRow("idle, started") << false << ss << 2 << ss << 2 << 0 << sd << 5 << 1 << 0 << QByteArray();
        // Nothing ran, so the refused start goes straight into the history under the reported
        // code.
        QTest::newRow("idle, failed to start")
            << false << ss << 1 << none << 0 << 0 << ss << 1 << 1 << 0 << QByteArray();
        // An end is booked on the current operation, not on the reported code. When idle that is
        // OP_NONE, so the history becomes OP_NONE with status 4.
        QTest::newRow("idle, end records OP_NONE")
            << false << ss << 4 << none << 0 << 0 << none << 4 << 1 << 0 << QByteArray();
        // A second start changes nothing: Short Self Test stays current at 30 percent, no signal
        // is sent, and only the trace tells of it.
        QTest::newRow("running, second started")
            << true << sd << 2 << ss << 2 << 30 << sd << 5 << 0 << 0
            << QByteArray("Drive /dev/sg0, 2nd operation Spin Down started, while Short Self Test operation running");
        QTest::newRow("running, passed") << true << ss << 5 << none << 0 << 0 << ss << 5 << 1 << 0 << QByteArray();
        QTest::newRow("running, cancelled") << true << ss << 6 << none << 0 << 0 << ss << 6 << 1 << 0 << QByteArray();
        QTest::newRow("running, aborted") << true << ss << 3 << none << 0 << 0 << ss << 3 << 1 << 0 << QByteArray();
        // Spin Down is reported as ended while Short Self Test runs, and the history names Short
        // Self Test, since the current operation is what ended.
        QTest::newRow("running, end names what ran")
            << true << sd << 4 << none << 0 << 0 << ss << 4 << 1 << 0 << QByteArray();
        // The one row that expects the popup signal, in addition to the usual status signal.
        QTest::newRow("running, warranty") << true << ss << 7 << none << 0 << 0 << ss << 7 << 1 << 1 << QByteArray();
        // Unlike an end, a failed start is booked under the reported code: Spin Down goes into the
        // history with status 1, and the current operation is cleared as well.
        QTest::newRow("running, failed to start")
            << true << sd << 1 << none << 0 << 0 << sd << 1 << 1 << 0 << QByteArray();
        // Statuses 0 and 8 lie on either side of the accepted 1 to 7. They leave the record as it
        // was, progress 30 included, and send no signal.
        QTest::newRow("status 0 dropped")
            << true << ss << 0 << ss << 2 << 30 << sd << 5 << 0 << 0
            << QByteArray("Drive /dev/sg0, Invalid Operation Status Unknown for Operation Short Self Test");
        QTest::newRow("status 8 dropped")
            << true << ss << 8 << ss << 2 << 30 << sd << 5 << 0 << 0
            << QByteArray("Drive /dev/sg0, Invalid Operation Status Unknown for Operation Short Self Test");
    }

    void stateMachine()
    {
        QFETCH(bool, running);
        QFETCH(int, code);
        QFETCH(int, status);
        // Declared before the scope, so it is destroyed after the model.
        TracedWorkingDir dir;
        UIModelScope scope({ata_Drive(SG0, 0)});
        // Gives each row the same history, Spin Down with status 5, by sending it through the slot
        // under test.
        UIModelScope::start(SG0, OP_SPIN_DOWN);
        scope.model()->updateOperationStatusSlot(SG0, OP_SPIN_DOWN, OP_STATUS_PASSED);
        if (running)
        {
            UIModelScope::start(SG0, OP_SHORT_SELF_TEST);
            // A progress other than 0 lets the rows tell a kept value from a reset one.
            scope.model()->updateProgressSlot(SG0, OP_SHORT_SELF_TEST, 30);
        }

        // The spies come after the preparation, so the signals of the starts and of the passed
        // Spin Down are not counted.
        QSignalSpy changed(scope.model(), &UIModel::updateDriveOperationStatus);
        QSignalSpy warranty(scope.model(), &UIModel::driveWarrantyFailurePopupMessage);
        scope.model()->updateOperationStatusSlot(SG0, OperationCode(code), OperationStatus(status));

        const UIModelInformation record = UIModelScope::record(SG0);
        // QTEST compares with the named column of the current row, so these names must match those
        // in stateMachine_data.
        QTEST(int(record.currentOperation), "current");
        QTEST(record.currentStatus, "currentStatus");
        QTEST(record.progress, "progress");
        QTEST(int(record.lastOperation), "last");
        QTEST(record.lastStatus, "lastStatus");
        QTEST(changed.count(), "signals");
        QTEST(warranty.count(), "warranty");
        if (warranty.count() == 1)
            QCOMPARE(warranty.at(0).at(1).value<OperationCode>(), OperationCode(code));
        // An empty trace column means that the row makes no claim about the trace, not that the
        // trace must be empty.
        QFETCH(QByteArray, trace);
        if (!trace.isEmpty())
            QVERIFY2(dir.trace().contains(trace), dir.trace().constData());
    }

    void reportsForAnUnknownDriveStillSignal()
    {
        UIModelScope scope({ata_Drive(SG0, 0)});
        QSignalSpy changed(scope.model(), &UIModel::updateDriveOperationStatus);
        QSignalSpy progress(scope.model(), &UIModel::updateDriveProgress);
        QSignalSpy warranty(scope.model(), &UIModel::driveWarrantyFailurePopupMessage);
        // No record matches this name, yet both signals go out, so listeners hear of it. The
        // status chosen is one that also raises the warranty popup.
        scope.model()->updateOperationStatusSlot("/dev/sg9", OP_LONG_SELF_TEST, OP_STATUS_DRIVE_FAILED);
        scope.model()->updateProgressSlot("/dev/sg9", OP_LONG_SELF_TEST, 50);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(spy_Name(changed, 0), std::string("/dev/sg9"));
        QCOMPARE(warranty.count(), 1);
        QCOMPARE(progress.count(), 1);
        // SG0 must not take over the stray report.
        QCOMPARE(UIModelScope::record(SG0).lastStatus, 0);
    }

    void progressOnlyForTheRunningCode()
    {
        TracedWorkingDir dir;
        UIModelScope scope({ata_Drive(SG0, 0)});
        UIModelScope::start(SG0, OP_SIMPLE_OVERWRITE);
        QSignalSpy progress(scope.model(), &UIModel::updateDriveProgress);
        // Matches the running code, so 12 is stored and signalled. The next report names another
        // operation, and its 99 must neither overwrite the 12 nor be signalled.
        scope.model()->updateProgressSlot(SG0, OP_SIMPLE_OVERWRITE, 12);
        scope.model()->updateProgressSlot(SG0, OP_SHORT_GENERIC_TEST, 99);
        QCOMPARE(progress.count(), 1);
        QCOMPARE(UIModelScope::record(SG0).progress, 12);
        // The numbers in the text are operation codes: 10 is the reported test and 12 the running
        // overwrite, which only happens to equal the stored progress. The spelling has to match
        // the trace literally.
        QVERIFY(dir.trace().contains("Drive /dev/sg0, Progress 99 recieved for operation 10, while 12 current "
                                     "operation had already been started"));
    }

    void hotPlugInsertion()
    {
        TracedWorkingDir dir;
        UIModelScope scope({ata_Drive(SG0, 0)});
        // Selecting SG0 first gives its record something that a wrong replacement would lose.
        UIModel::setSelectedDrive(SG0, true);
        QSignalSpy discovered(scope.model(), &UIModel::driveDiscoveryComplete);
        QSharedPointer<DeviceInformation> plugged = shared_Information(ata_Drive(SG1, 1).information);
        UIModel::addDeviceInListOnHotPlug(SG1, plugged);
        // Plugging in a known name with another model text must leave the old record alone, unlike
        // a rediscovery, which would take over the new text.
        QSharedPointer<DeviceInformation> again = shared_Information(ata_Drive(SG0, 0, "Other").information);
        UIModel::addDeviceInListOnHotPlug(SG0, again);

        // Two calls but one signal: only the insertion of SG1 counts, and the duplicate is merely
        // traced.
        QCOMPARE(discovered.count(), 1);
        QCOMPARE(discovered.at(0).at(0).value<eReturnValues>(), SUCCESS);
        QVERIFY(!UIModelScope::record(SG1).selected);
        QCOMPARE(UIModelScope::record(SG1).currentOperation, OP_NONE);
        QVERIFY(UIModelScope::record(SG0).selected);
        QCOMPARE(QByteArray(UIModelScope::record(SG0).deviceInformation.modelNumber), QByteArray("DrevSim ATA"));
        QVERIFY(dir.trace().contains("Plugged Drive /dev/sg0, already in UIModel Map"));
    }

    void hotPlugRemovalByPath()
    {
        TracedWorkingDir dir;
        // Two records share one path: the first in map order goes.
        TestDrive twin = ata_Drive(SG2, 2);
        // Differs from the path of SG1 only in case, so both records match when case is ignored.
        snprintf(twin.information.drivePath, sizeof(twin.information.drivePath), "%s", "/dev/SG1");
        UIModelScope scope({ata_Drive(SG0, 0), ata_Drive(SG1, 1), twin});
        QSignalSpy discovered(scope.model(), &UIModel::driveDiscoveryComplete);

        // The argument's case differs from both stored paths. SG1 sorts before SG2, so it is
        // removed and the twin stays: one call takes out one record.
        UIModel::removeDeviceFromListOnHotPlug("/DEV/sg1");
        UIModelInformation copy;
        QVERIFY(!UIModel::getDriveRecordCopy(SG1, copy));
        QVERIFY(UIModel::getDriveRecordCopy(SG2, copy));
        QCOMPARE(discovered.count(), 1);

        // No path matches, so the count of signals stays at 1 and only the trace shows the call.
        UIModel::removeDeviceFromListOnHotPlug("/dev/sg7");
        QCOMPARE(discovered.count(), 1);
        QVERIFY(dir.trace().contains("Unplugged Drive /dev/sg7 not found in UIModel"));
    }

    void pollingMirrors()
    {
        TracedWorkingDir dir;
        UIModelScope scope({ata_Drive(SG0, 0)});
        QSignalSpy changed(scope.model(), &UIModel::updateDriveOperationStatus);
        // The last of the three values is the level read back below; it differs from the other
        // two, so a mix-up of fields would show.
        const _tAPMInfoATA apm = {0x08, 0x08, 0xFE};
        ataSecurityStatus security = {};
        security.ataSecurityState = 5;
        security.securityCountExpired = true;
        _tSMARTData smart{};
        smart.overallStatus = SMART_STATUS_TRIP;

        UIModel::setATAPowerMode(SG0, POWER_STATE_IDLE);
        UIModel::setATAAPMInfo(SG0, &apm);
        UIModel::setATASecurityInfo(SG0, &security);
        // The first three setters store silently; only the SMART data announces a change.
        QCOMPARE(changed.count(), 0);
        UIModel::setSMARTData(SG0, &smart);
        QCOMPARE(changed.count(), 1);

        const DeviceInformation information = UIModelScope::record(SG0).deviceInformation;
        QCOMPARE(information.powerState, POWER_STATE_IDLE);
        QCOMPARE(int(information.apmInfo.level), 0xFE);
        QCOMPARE(information.securityStatus.ataSecurityState, 5u);
        QVERIFY(information.securityStatus.securityCountExpired);
        QCOMPARE(information.smartData.overallStatus, int32_t(SMART_STATUS_TRIP));

        // For a name without a record the four setters do nothing but trace, so even setSMARTData
        // sends no signal here.
        UIModel::setATAPowerMode("sg9", POWER_STATE_IDLE);
        UIModel::setATAAPMInfo("sg9", &apm);
        UIModel::setATASecurityInfo("sg9", &security);
        UIModel::setSMARTData("sg9", &smart);
        QCOMPARE(changed.count(), 1);
        const QByteArray trace = dir.trace();
        // Each message starts with the name of its setter, so a message from one cannot stand in
        // for another.
        for (const char* name : {"setATAPowerMode", "setATAAPMInfo", "setATASecurityInfo", "setSMARTData"})
            QVERIFY2(trace.contains(QByteArray(name) + " : drive sg9 not found in UIModel Map"), name);
    }

    void selection()
    {
        TracedWorkingDir dir;
        {
            // The inner block ends this empty model before the next scope sets one up, as there is
            // a single instance. Clearing sends the count 0 even when nothing was selected.
            UIModelScope empty;
            QSignalSpy count(empty.model(), &UIModel::driveSelectCountChanged);
            UIModel::setClearSelection();
            QCOMPARE(count.count(), 1);
            QCOMPARE(count.at(0).at(0).toInt(), 0);
        }
        UIModelScope scope({ata_Drive(SG0, 0), ata_Drive(SG1, 1), ata_Drive(SG2, 2)});
        QSignalSpy count(scope.model(), &UIModel::driveSelectCountChanged);
        // Selected in reverse on purpose: the list further down must come back in map order, SG0
        // before SG2. The unknown sg9 is traced without a signal, which leaves the count at 2.
        UIModel::setSelectedDrive(SG2, true);
        UIModel::setSelectedDrive(SG0, true);
        UIModel::setSelectedDrive("sg9", true);
        QCOMPARE(count.count(), 2);
        QCOMPARE(count.at(1).at(0).toInt(), 2);
        QVERIFY(dir.trace().contains("Drive sg9, not found in UIModel Map"));

        // The entry already present must survive, because the list is appended to and not cleared
        // first.
        std::vector<std::string> selected = {"kept"};
        UIModel::getSelectedDriveList(selected);
        QCOMPARE(selected, (std::vector<std::string>{"kept", SG0, SG2}));

        UIModel::setClearSelection();
        QCOMPARE(UIModel::getSelectCount(), 0);
        QCOMPARE(count.last().at(0).toInt(), 0);
    }

    void clearHistory()
    {
        UIModelScope scope({ata_Drive(SG0, 0)});
        UIModelScope::start(SG0, OP_FIX_ALL_LONG);
        // Leaves a failed operation in the history, so that there is something to clear.
        scope.model()->updateOperationStatusSlot(SG0, OP_FIX_ALL_LONG, OP_STATUS_FAILED);
        QSignalSpy changed(scope.model(), &UIModel::updateDriveOperationStatus);
        // Clearing the history of a known drive signals once; the unknown name adds no second
        // signal.
        UIModel::setClearHistory(SG0);
        UIModel::setClearHistory("sg9");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(UIModelScope::record(SG0).lastOperation, OP_NONE);
        QCOMPARE(UIModelScope::record(SG0).lastStatus, 0);
    }

    void refreshReplacesTheWholeInformation()
    {
        TracedWorkingDir dir;
        UIModelScope scope({ata_Drive(SG0, 0)});
        UIModel::setSelectedDrive(SG0, true);
        QSignalSpy changed(scope.model(), &UIModel::updateDriveOperationStatus);
        DeviceInformation refreshed = ata_Drive(SG0, 0, "After").information;
        // A value set only here, which shows that the refreshed information is what gets read
        // back.
        refreshed.maxLBA = 999;
        UIModel::refreshDriveDetails(SG0, shared_Information(refreshed));
        UIModel::refreshDriveDetails("sg9", shared_Information(refreshed));
        QCOMPARE(changed.count(), 1);
        DeviceInformation read{};
        UIModel::getDeviceInformation(SG0, read);
        QCOMPARE(read.maxLBA, uint64_t(999));
        // The selection lies in the record beside the device information, so replacing the whole
        // information does not touch it.
        QVERIFY(UIModelScope::record(SG0).selected);
        QVERIFY(dir.trace().contains("Error::refreshDriveDetails, drive sg9 not found in UIModel Map"));
    }

    void cancellableOperations()
    {
        TestDrive ata = ata_Drive(SG0, 0);
        // Only SG0 gets the flag; SG1 is the same kind of drive without it.
        ata.information.eraseSupport.writeSameCancellable = true;
        UIModelScope scope({ata, ata_Drive(SG1, 1)});
        const std::vector<OperationCode> cancellable = {
            OP_FIRMWARE_UPDATE,    OP_FIX_ALL_SHORT,   OP_FIX_ALL_LONG,     OP_LONG_GENERIC_TEST, OP_LONG_SELF_TEST,
            OP_SHORT_GENERIC_TEST, OP_SHORT_SELF_TEST, OP_SIMPLE_OVERWRITE, OP_TWO_MINUTE_TEST};
        // Walks the codes up to, but not including, OP_NONE and expects false for each one outside
        // the list, so a new code in this range counts as not cancellable until it is added there.
        for (OperationCode code = OP_FIRMWARE_UPDATE; code != OP_NONE; ++code)
        {
            const bool expected = std::find(cancellable.begin(), cancellable.end(), code) != cancellable.end();
            // The answer for this code depends on the drive's erase support, so it is checked
            // apart from the fixed list.
            if (code == OP_WRITE_SAME_ERASE)
                continue;
            QCOMPARE(UIModel::isCancellableOperation(SG1, code), expected);
        }
        QVERIFY(UIModel::isCancellableOperation(SG0, OP_WRITE_SAME_ERASE));
        QVERIFY(!UIModel::isCancellableOperation(SG1, OP_WRITE_SAME_ERASE));
        // Without a record there is no erase support to ask, and the answer is no.
        QVERIFY(!UIModel::isCancellableOperation("sg9", OP_WRITE_SAME_ERASE));
    }

    // A tile keeps its record after the drive left the map, and reads it whole while a worker
    // thread rewrites it: each refresh writes one number into two fields.
    void tilesReadConsistentCopies()
    {
        UIModelScope scope({ata_Drive(SG0, 0)});
        UIModelInformationMap tiles;
        // The map hands out shared pointers, so the tile refers to the very record that the worker
        // rewrites.
        UIModel::getDeviceInformationList(tiles);
        QCOMPARE(tiles.size(), size_t(1));
        const QSharedPointer<UIModelInformation> tile = tiles.at(SG0);

        std::atomic<bool> stop{false};
        std::thread worker([&stop]() {
            for (uint64_t n = 1; !stop.load(); ++n)
            {
                DeviceInformation information = ata_Drive(SG0, 0).information;
                // Both fields derive from n, so a copy mixing two refreshes breaks the relation:
                // maxLBA 8 with capacityBytes 3584 would be 7 * 512 against 8 * 512.
                information.maxLBA = n;
                information.capacityBytes = n * 512;
                UIModel::refreshDriveDetails(SG0, shared_Information(information));
                UIModel::setATAPowerMode(SG0, POWER_STATE_IDLE);
            }
        });
        bool consistent = true;
        // Stops at the first torn copy. The drive's initial information must satisfy the relation
        // too, since a copy can be read before the first refresh.
        for (int i = 0; i < 20000 && consistent; ++i)
        {
            UIModelInformation copy;
            UIModel::getRecordCopy(tile, copy);
            consistent = copy.deviceInformation.capacityBytes == copy.deviceInformation.maxLBA * 512;
        }
        // The worker is joined before the check because a failing QVERIFY returns at once, and
        // destroying a thread that is still joinable terminates the program.
        stop.store(true);
        worker.join();
        QVERIFY(consistent);

        // Empties the map while the tile still holds its pointer; the record must stay readable
        // and whole.
        UIModelScope::discover({});
        UIModelInformation after;
        UIModel::getRecordCopy(tile, after);
        QCOMPARE(after.deviceInformation.capacityBytes, after.deviceInformation.maxLBA * 512);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(UIModelTest)
#include "uimodel_test.moc"

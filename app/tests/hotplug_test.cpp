// Hot plug on the simulated machine: additions and removals update the data model and the GUI
// model and record their events, a RAID drive takes the next number and a repeated addition none,
// and the handler thread processes its queue in order and drops it on termination.
#include "core/datamodel_test_access.h"
#include "core_test_support.h"
#include "utils/threadjoin.h"

#include "drevconfig.h"
#include "core/osspecifichandler.h"
#include "registerevent.h"
#include "services/ueventsocket.h"
#include "uimodel.h"

#include "ata_names.h"
#include "sim_ciss_controller.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>
#include <cstdio>

namespace
{
// Sends hot-plug events into the data model by two routes: straight into processHotPlugEvents on
// the calling thread, or through the queue of an OSSpecificHandler that runs as its own thread. A
// scope simulates the drives and must finish a discovery before its first event, since the events
// are judged against the records discovery made. The outcome is read back from the data model, the
// GUI model, the event log and the trace. Tests that start a handler thread, themselves or through
// discovery, install a socket that fails first, so that no event of the real kernel mixes with
// theirs.
const char* const FIRST = "/dev/sg0";
const char* const PLUGGED = "/dev/sg1";

// Clears the whole record first, so that fields not set here are zero and not stack contents.
// snprintf cuts a path that is too long and still ends it with a zero.
_tEventOSSpecificInfo hot_Plug(const char* path, int32_t action)
{
    _tEventOSSpecificInfo record;
    std::memset(&record, 0, sizeof(record));
    snprintf(record.devicePath, sizeof(record.devicePath), "%s", path);
    record.action = action;
    return record;
}

// The event type has to match the part of eventData that is filled: hot_Plug_Events() reads
// osSpecific only from events of type EVENT_HOT_PLUG.
_tEventInfo hot_Plug_Event(const char* path, int32_t action)
{
    _tEventInfo event;
    std::memset(&event, 0, sizeof(event));
    event.eventType = EVENT_HOT_PLUG;
    event.eventData.osSpecific = hot_Plug(path, action);
    return event;
}

// The hot-plug events of the log, oldest first, as (path, action).
std::vector<std::pair<std::string, int>> hot_Plug_Events()
{
    std::vector<_tEventInfo> all;
    RegisterEvent::readEventFile(all);
    std::vector<std::pair<std::string, int>> found;
    // The log is read back newest first, so walking it in reverse gives the order in which the
    // events were recorded.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->eventType == EVENT_HOT_PLUG)
            found.emplace_back(it->eventData.osSpecific.devicePath, it->eventData.osSpecific.action);
    return found;
}

bool in_Data_Model(CoreTestScope& scope, const char* drive)
{
    // Only a target for the copy: the answer is whether a record was found, and the contents are
    // dropped.
    _tDeviceState state;
    return scope.model()->copyDeviceState(drive, &state);
}

bool in_GUI_Model(const char* drive)
{
    UIModelInformation record;
    return UIModel::getDriveRecordCopy(drive, record);
}

// No netlink socket in the tests: the listener ends at once and only the queue is exercised.
class NoUeventSocket final : public UeventSocket
{
  public:
    // Installs itself and keeps the socket that was active, which the destructor puts back. Tests
    // declare it before the scope and the handler: it is then destroyed after them, and no
    // listener can reach the real socket during their tear-down.
    NoUeventSocket() : previous_(set_Uevent_Socket(this)) {}
    ~NoUeventSocket() override { set_Uevent_Socket(previous_); }
    int socket(int, int, int) override
    {
        // Callers read errno after a -1, so it is set to the code for refused permission.
        errno = EACCES;
        return -1;
    }
    // With socket() failing there is no descriptor to pass to the other calls; they only complete
    // the interface.
    int bind(int, const struct sockaddr*, socklen_t) override { return -1; }
    int poll(struct pollfd*, nfds_t, int) override { return -1; }
    ssize_t recvmsg(int, struct msghdr*, int) override { return -1; }
    int close(int) override { return 0; }

  private:
    UeventSocket* previous_;
};

class HotPlugScope : public CoreTestScope
{
  public:
    // The first drive is added in the constructor, so it is already there when a test calls
    // discover().
    HotPlugScope() { add_Ata_Drive(sim(), "sg0", "sda", 0); }
    // A second drive that appears after the discovery.
    SimAtaDevice& plugSecondDrive() { return add_Ata_Drive(sim(), "sg1", "sdb", 1).ata; }
};
} // namespace

class HotPlugTest : public QObject
{
    Q_OBJECT

  private slots:
    void additionAndRemovalUpdateBothModels()
    {
        HotPlugScope scope;
        QVERIFY(scope.discover());
        scope.plugSecondDrive();
        // Created after the discovery, so that only signals caused by the events below are
        // counted.
        QSignalSpy discovered(UIModel::getInstance(), &UIModel::driveDiscoveryComplete);

        DataModelTestAccess::processHotPlugEvents(hot_Plug(PLUGGED, HOT_PLUG_ADDED));
        QVERIFY(in_Data_Model(scope, PLUGGED));
        QVERIFY(in_GUI_Model(PLUGGED));
        QCOMPARE(discovered.count(), 1);
        // Wrapped in QByteArray to compare the text; two char pointers would be compared
        // differently or by address.
        QCOMPARE(QByteArray(scope.state(PLUGGED).drivePath), QByteArray(PLUGGED));
        QVERIFY(!scope.state(PLUGGED).driveLocked);

        // The kernel's path may differ in letter case from the stored one.
        DataModelTestAccess::processHotPlugEvents(hot_Plug("/DEV/SG1", HOT_PLUG_REMOVED));
        QVERIFY(!in_Data_Model(scope, PLUGGED));
        QVERIFY(!in_GUI_Model(PLUGGED));
        QVERIFY(in_Data_Model(scope, FIRST));
        QCOMPARE(discovered.count(), 2);
        // The log keeps the path as the event spelled it, here in capitals, although the record
        // removed was stored in lower case.
        QCOMPARE(hot_Plug_Events(),
                 (std::vector<std::pair<std::string, int>>{{PLUGGED, HOT_PLUG_ADDED}, {"/DEV/SG1", HOT_PLUG_REMOVED}}));
    }

    // The addition identified the drive: polling reopens it from that record, with only its own
    // IDENTIFY (the security and APM checks').
    void aPluggedDriveIsPolledFromTheAdditionsRecord()
    {
        HotPlugScope scope;
        QVERIFY(scope.discover());
        SimAtaDevice& plugged = scope.plugSecondDrive();
        DataModelTestAccess::processHotPlugEvents(hot_Plug(PLUGGED, HOT_PLUG_ADDED));
        // The addition sent its own IDENTIFY; without clearing, it would be counted with the
        // polling's.
        plugged.clear_Commands();
        // The first flag asks for the event checks, the second for the SMART audit, which is left
        // out here.
        DataModelTestAccess::processDriveMonitoring(true, false);
        size_t identifies = 0;
        for (const SimAtaExecuted& command : plugged.commands())
            identifies += command.taskFile.command == ATA_IDENTIFY_DEVICE ? 1 : 0;
        QCOMPARE(identifies, size_t(1));
    }

    void repeatedAdditionKeepsOneRecord()
    {
        HotPlugScope scope;
        QVERIFY(scope.discover());
        scope.plugSecondDrive();
        QSignalSpy discovered(UIModel::getInstance(), &UIModel::driveDiscoveryComplete);
        DataModelTestAccess::processHotPlugEvents(hot_Plug(PLUGGED, HOT_PLUG_ADDED));
        DataModelTestAccess::processHotPlugEvents(hot_Plug(PLUGGED, HOT_PLUG_ADDED));
        // The repeated addition is still logged but announces no new drive: two events, one
        // signal.
        QCOMPARE(discovered.count(), 1);
        QCOMPARE(hot_Plug_Events().size(), size_t(2));
        QVERIFY(scope.trace().contains("Plugged Drive /dev/sg1, already in DataModel Map"));
    }

    void unknownRemovalAndActionsAreTraced()
    {
        HotPlugScope scope;
        QVERIFY(scope.discover());
        DataModelTestAccess::processHotPlugEvents(hot_Plug("/dev/sg7", HOT_PLUG_REMOVED));
        // Action 5 is neither an addition nor a removal. It names a drive that exists, so the
        // check on FIRST below shows that the event left its record alone.
        DataModelTestAccess::processHotPlugEvents(hot_Plug(FIRST, 5));
        // A node that cannot be opened: no record and no event.
        DataModelTestAccess::processHotPlugEvents(hot_Plug("/dev/sg9", HOT_PLUG_ADDED));
        QVERIFY(!in_Data_Model(scope, "/dev/sg9"));
        // Of the three events only the removal is logged, even though no record matched it.
        QCOMPARE(hot_Plug_Events(), (std::vector<std::pair<std::string, int>>{{"/dev/sg7", HOT_PLUG_REMOVED}}));
        QVERIFY(in_Data_Model(scope, FIRST));
        const QByteArray trace = scope.trace();
        QVERIFY(trace.contains("Unplugged Drive /dev/sg7, not found in DataModel"));
        // The unknown drive is reported once, by the data model; the GUI model's own message must
        // not follow.
        QVERIFY(trace.contains("Unplugged Drive /dev/sg7 not found in UIModel") == false);
        QVERIFY(trace.contains("Unknown Hotplug Event received 5, ignoring"));
        QVERIFY(trace.contains("Device /dev/sg9 get_Device failed"));
    }

    // A plugged RAID drive takes the next number; a repeated addition takes none, so the next
    // plugged one takes the one after.
    void raidDrivesTakeTheNextNumber()
    {
        HotPlugScope scope;
        QVERIFY(scope.discover());
        // The controller joins after the discovery, so neither of its drives has a record or a
        // number yet.
        SimCissController& hpsa = add_Sim_Ciss_Controller(scope.sim(), SimCissControllerConfig());
        hpsa.add_Physical_Drive(sim_Ciss_Lun_Address(0), sim_Sas_Disk_Config());
        hpsa.add_Physical_Drive(sim_Ciss_Lun_Address(1), sim_Sas_Disk_Config());

        DataModelTestAccess::processHotPlugEvents(hot_Plug("ciss:sg5:0", HOT_PLUG_ADDED));
        DataModelTestAccess::processHotPlugEvents(hot_Plug("ciss:sg5:0", HOT_PLUG_ADDED));
        DataModelTestAccess::processHotPlugEvents(hot_Plug("ciss:sg5:1", HOT_PLUG_ADDED));
        QVERIFY(in_GUI_Model("ciss:sg5:1"));
        // Traced through: ciss:sg5:0 takes 0, its repetition takes nothing, ciss:sg5:1 takes 1. A
        // counter that moved on every addition would give the last one 2.
        QCOMPARE(scope.state("ciss:sg5:0").osDriveNumber, 0u);
        QCOMPARE(scope.state("ciss:sg5:1").osDriveNumber, 1u);
    }

    void handlerThreadProcessesItsQueue()
    {
        NoUeventSocket noSocket;
        HotPlugScope scope;
        QVERIFY(scope.discover());
        scope.plugSecondDrive();
        OSSpecificHandler handler;
        handler.start();
        // As the listener's thread would: through the callback.
        OSSpecificHandler::hotPlugEvtCallBkAddr(&handler, hot_Plug_Event(PLUGGED, HOT_PLUG_ADDED));
        // The removal is sent only once the addition shows in the GUI model; sent together, the
        // drive could come and go between two looks.
        QTRY_VERIFY_WITH_TIMEOUT(in_GUI_Model(PLUGGED), 60000);
        OSSpecificHandler::hotPlugEvtCallBkAddr(&handler, hot_Plug_Event(PLUGGED, HOT_PLUG_REMOVED));
        // Waits until both events are logged before terminating, because a removal still in the
        // queue would be dropped once the flag is set.
        QTRY_VERIFY_WITH_TIMEOUT(hot_Plug_Events().size() == 2, 60000);
        handler.setTerminateFlag(true);
        QVERIFY(joinThread(&handler, 60000));
        QVERIFY(!in_Data_Model(scope, PLUGGED));
        QVERIFY(scope.trace().contains("Need to terminate the OSSpecificHandler thread, returning from here"));
    }

    void terminationDropsQueuedEvents()
    {
        NoUeventSocket noSocket;
        HotPlugScope scope;
        QVERIFY(scope.discover());
        scope.plugSecondDrive();
        OSSpecificHandler handler;
        handler.insertEventToOSEventQ(hot_Plug_Event(PLUGGED, HOT_PLUG_ADDED));
        handler.insertEventToOSEventQ(hot_Plug_Event(FIRST, HOT_PLUG_REMOVED));
        // Set before start(), so the thread finds the flag and two waiting events at once, and the
        // result does not depend on timing.
        handler.setTerminateFlag(true);
        handler.start();
        QVERIFY(joinThread(&handler, 60000));
        QVERIFY(!in_Data_Model(scope, PLUGGED));
        // Its queued removal was dropped, so the drive is still known.
        QVERIFY(in_Data_Model(scope, FIRST));
        QVERIFY(hot_Plug_Events().empty());
    }

    // The first discovery starts the hot-plug thread and the polling; shut-down stops both.
    void firstDiscoveryStartsTheThreads()
    {
        NoUeventSocket noSocket;
        HotPlugScope scope;
        // Has to come before discover(), because the first discovery is what starts the threads.
        DataModel::setBackgroundThreadsEnabled(true);
        // Event and SMART polling are both off, with 5-second cycles. The loop still runs and
        // traces that polling is disabled, which is how the test sees that the thread is alive.
        DrevConfig::setPollingSettings(0, 0, 5, 30);
        QVERIFY(scope.discover());
        QTRY_VERIFY_WITH_TIMEOUT(scope.trace().contains("Event polling is disabled"), 60000);
        // Shut down here and not by the scope's end, so that both threads' last messages are in
        // the trace when it is read.
        scope.shutDownDataModel();
        // The switch is static and would otherwise stay on for the tests that follow.
        DataModel::setBackgroundThreadsEnabled(false);
        const QByteArray trace = scope.trace();
        QVERIFY(trace.contains("Need to terminate the monitordrive thread, returning from here"));
        QVERIFY(trace.contains("Need to terminate the OSSpecificHandler thread, returning from here"));
    }

    // Polling, hot plug, rescans, operations on two drives and the GUI model's readers at once;
    // run under ThreadSanitizer it shows whether they share unguarded data.
    void everythingAtOnce()
    {
        NoUeventSocket noSocket;
        HotPlugScope scope;
        // The operations below run on sg0 and sg2, which the plugging thread leaves alone.
        add_Ata_Drive(scope.sim(), "sg2", "sdc", 2);
        scope.plugSecondDrive();
        DrevConfig::setPollingSettings(1, 1, 1, 1);
        // Each polling sleep lets the other threads in.
        scope.clock().on_Wait([](uint64_t) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
        DataModel::setBackgroundThreadsEnabled(true);
        QVERIFY(scope.discover());

        std::atomic<bool> stop{false};
        // Even rounds add and odd ones remove, so round 19, the last, is a removal. The drive was
        // already there at discovery, so round 0 may be a repeated addition.
        std::thread plugging([&stop]() {
            for (int i = 0; i < 20 && !stop.load(); ++i)
                DataModelTestAccess::processHotPlugEvents(
                    hot_Plug(PLUGGED, i % 2 == 0 ? HOT_PLUG_ADDED : HOT_PLUG_REMOVED));
        });
        std::thread reading([&stop]() {
            while (!stop.load())
            {
                UIModelInformationMap tiles;
                UIModel::getDeviceInformationList(tiles);
                for (const auto& tile : tiles)
                {
                    // A tile can vanish between the listing and this copy, so the result is not
                    // checked.
                    UIModelInformation copy;
                    UIModel::getRecordCopy(tile.second, copy);
                }
                std::vector<std::string> accepted;
                std::map<std::string, int> refused;
                UIModel::getOperationSupport(OP_SPIN_DOWN, accepted, refused);
                std::this_thread::yield();
            }
        });
        UIModel::setSelectedDrive(FIRST, true);
        scope.model()->spinDown(FIRST);
        scope.model()->spinDown("/dev/sg2");
        // A rescan while both spin-downs may still be running.
        scope.model()->discoverDrives();
        QVERIFY(scope.waitUntilIdle(FIRST));
        QVERIFY(scope.waitUntilIdle("/dev/sg2"));
        QVERIFY(scope.discover());
        // Joined before stop is set, so all 20 rounds take place while the reader is still
        // running.
        plugging.join();
        stop.store(true);
        reading.join();
        scope.shutDownDataModel();
        DataModel::setBackgroundThreadsEnabled(false);
        // Removed only after the background threads have ended, so none of them can be inside the
        // hook.
        scope.clock().on_Wait(nullptr);
        // The plugged drive is not checked: whether it is listed depends on how its last removal
        // and the rescan interleave.
        QVERIFY(in_GUI_Model(FIRST));
        QVERIFY(in_GUI_Model("/dev/sg2"));
    }
};

QTEST_GUILESS_MAIN(HotPlugTest)
#include "hotplug_test.moc"

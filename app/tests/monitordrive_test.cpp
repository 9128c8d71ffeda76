// The background polling on the simulated machine: one event per change, raised with the stored
// state as its old value and followed by both models; failed queries change nothing; a locked
// drive is not opened; the loop's SMART countdown and settings changed while it runs, checked as
// the waits the virtual clock recorded.
#include "core/datamodel_test_access.h"
#include "core_test_support.h"
#include "utils/threadjoin.h"

#include "drevconfig.h"
#include "core/monitordrive.h"
#include "registerevent.h"
#include "uimodel.h"

#include "ata_cmds_log.h"
#include "ata_names.h"
#include "nvme_names.h"
#include "scsi_names.h"
#include "sg_helper.h"

#include <QtTest>

#include <atomic>
#include <cerrno>
#include <scsi/sg.h>
#include <functional>
#include <vector>

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<size_t>)

namespace
{
const char* const ATA = "/dev/sg0";
const char* const SAS = "/dev/sg1";
const char* const NVME = "/dev/nvme0n1";
constexpr uint64_t SECOND_NS = 1000000000ULL;

std::vector<_tEventInfo> events_Of_Type(EventType type)
{
    std::vector<_tEventInfo> all;
    RegisterEvent::readEventFile(all);
    std::vector<_tEventInfo> found;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->eventType == type)
            found.push_back(*it);
    return found;
}

size_t event_Count()
{
    std::vector<_tEventInfo> all;
    RegisterEvent::readEventFile(all);
    return all.size();
}

size_t audit_Count()
{
    std::vector<_tSMARTAuditInfo> audits;
    RegisterEvent::readSMARTFile(audits);
    return audits.size();
}

DeviceInformation gui_Information(const char* drive)
{
    UIModelInformation record;
    UIModel::getDriveRecordCopy(drive, record);
    return record.deviceInformation;
}

void set_Features(SimAtaDevice& ata, uint8_t subcommand, uint8_t count)
{
    SimAtaCommand command;
    command.taskFile.command = 0xEF;
    command.taskFile.feature = subcommand;
    command.taskFile.count = count;
    ata.execute(command);
}

// SMART RETURN STATUS answering "threshold exceeded" (LBA mid F4h, high 2Ch).
SimAtaFault smart_Tripped()
{
    SimAtaOutputs tripped;
    tripped.lba = 0x2CF400;
    return SimAtaFault::on_Command(0xB0, 0xDA).outputs(tripped);
}

class PollingScope : public CoreTestScope
{
  public:
    PollingScope()
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.apm = true;
        SimSataDrive sata = add_Ata_Drive(sim(), "sg0", "sda", 0, config);
        ata_ = &sata.ata;
        sataDevice_ = &sata.device;
        sim().add_Sas_Disk(SimNodes("sg1", "sdb", SimScsiAddress(1, 0, 0, 0)));
        nvme_ = &sim().add_Nvme_Controller();
    }
    SimAtaDevice& ata() { return *ata_; }
    SimNvmeController& nvme() { return *nvme_; }
    SimScsiDevice& sataDevice() { return *sataDevice_; }
    // Discovery, then a pass that takes the stored state to the drives' own.
    bool settle()
    {
        if (!discover())
            return false;
        DataModelTestAccess::processDriveMonitoring(true, false);
        return true;
    }

  private:
    SimAtaDevice* ata_ = nullptr;
    SimScsiDevice* sataDevice_ = nullptr;
    SimNvmeController* nvme_ = nullptr;
};
} // namespace

Q_DECLARE_METATYPE(std::function<void(PollingScope&)>)

namespace
{
using CommandCount = std::function<size_t(PollingScope&)>;

// The ATA commands the SATA drive ran (SMART ones by subcommand).
CommandCount ata_Commands(uint8_t command, int smartSubcommand = -1)
{
    return [command, smartSubcommand](PollingScope& scope) {
        size_t count = 0;
        for (const SimAtaExecuted& executed : scope.ata().commands())
            count += executed.taskFile.command == command &&
                             (smartSubcommand < 0 || executed.taskFile.feature == smartSubcommand)
                         ? 1
                         : 0;
        return count;
    };
}

// The records of the machine's command log that match.
CommandCount records_Where(std::function<bool(const SimCommandRecord&)> match)
{
    return [match](PollingScope& scope) {
        size_t count = 0;
        for (const SimCommandRecord& record : scope.sim().log().all())
            count += match(record) ? 1 : 0;
        return count;
    };
}

// SG_IO on a SCSI node other than the ATA pass-through that carries the ATA commands.
CommandCount scsi_Commands(const std::string& node)
{
    return records_Where([node](const SimCommandRecord& record) {
        return record.is_Sg_Io() && record.node == node && record.opcode() != ATA_PASS_THROUGH_16 &&
               record.opcode() != ATA_PASS_THROUGH_12;
    });
}

// The ioctls only an open that identifies the drive sends on its node.
CommandCount open_Ioctls(const std::string& node)
{
    return records_Where([node](const SimCommandRecord& record) {
        return record.node == node && (record.request == SG_GET_SCSI_ID || record.request == SG_GET_VERSION_NUM);
    });
}

CommandCount nvme_Admin(uint8_t opcode)
{
    return records_Where([opcode](const SimCommandRecord& record) {
        return record.nvme.present() && record.nvme.admin() && record.nvme.opcode() == opcode;
    });
}
} // namespace

Q_DECLARE_METATYPE(CommandCount)

class MonitorDriveTest : public QObject
{
    Q_OBJECT

  private slots:
    void ataChangesRaiseOneEventEach()
    {
        PollingScope scope;
        QVERIFY(scope.settle());
        const _tDeviceState before = scope.state(ATA);
        QCOMPARE(before.powerState, POWER_STATE_ACTIVE_OR_IDLE);
        const size_t eventsBefore = event_Count();

        scope.ata().set_Power_Mode(SimAtaPowerMode::idle);
        set_Features(scope.ata(), 0x05, 0xFE);
        scope.ata().set_User_Password(std::vector<uint8_t>(32, 0x41), false);
        scope.ata().faults().add(smart_Tripped());
        DataModelTestAccess::processDriveMonitoring(true, false);

        const auto power = events_Of_Type(EVENT_ATA_POWER_STATE);
        QVERIFY(!power.empty());
        QCOMPARE(power.back().eventData.powerState.oldPowerState, int32_t(POWER_STATE_ACTIVE_OR_IDLE));
        QCOMPARE(power.back().eventData.powerState.newPowerState, int32_t(POWER_STATE_IDLE));
        const auto security = events_Of_Type(EVENT_ATA_SECURITY_STATE);
        QVERIFY(!security.empty());
        QCOMPARE(security.back().eventData.securityState.oldSecurityState, int32_t(1));
        QCOMPARE(security.back().eventData.securityState.newSecurityState, int32_t(5));
        const auto apm = events_Of_Type(EVENT_APM_ENABLED_OR_DISABLED);
        QVERIFY(!apm.empty());
        QCOMPARE(int(apm.back().eventData.apmState.newAPMLevel), 0xFE);
        QCOMPARE(int(apm.back().eventData.apmState.oldAPMEnabled), 0);
        const auto smart = events_Of_Type(EVENT_SMART_STATUS);
        QVERIFY(!smart.empty());
        QCOMPARE(smart.back().eventData.smartData.overallStatus, int32_t(SMART_STATUS_TRIP));
        QCOMPARE(event_Count(), eventsBefore + 4);

        const _tDeviceState after = scope.state(ATA);
        QCOMPARE(after.powerState, POWER_STATE_IDLE);
        QCOMPARE(after.securityStatus.ataSecurityState, 5u);
        QCOMPARE(int(after.apmInfo.enabled), 0x08);
        QCOMPARE(int(after.apmInfo.level), 0xFE);
        QCOMPARE(after.smartHealth, int32_t(SMART_STATUS_TRIP));
        const DeviceInformation gui = gui_Information(ATA);
        QCOMPARE(gui.powerState, POWER_STATE_IDLE);
        QCOMPARE(gui.securityStatus.ataSecurityState, 5u);
        QCOMPARE(int(gui.apmInfo.level), 0xFE);
        QCOMPARE(gui.smartData.overallStatus, int32_t(SMART_STATUS_TRIP));

        // The same answers again: nothing new.
        DataModelTestAccess::processDriveMonitoring(true, false);
        QCOMPARE(event_Count(), eventsBefore + 4);
    }

    void nvmeCriticalWarningIsOneSmartEvent()
    {
        PollingScope scope;
        QVERIFY(scope.settle());
        QCOMPARE(scope.state(NVME).smartHealth, int32_t(SMART_STATUS_GOOD));
        const size_t eventsBefore = event_Count();
        scope.nvme().health().criticalWarning = 0x04;
        DataModelTestAccess::processDriveMonitoring(true, false);
        DataModelTestAccess::processDriveMonitoring(true, false);
        QCOMPARE(event_Count(), eventsBefore + 1);
        QCOMPARE(events_Of_Type(EVENT_SMART_STATUS).back().severity, int32_t(EVENT_SEVERITY_CRITICAL));
        QCOMPARE(scope.state(NVME).smartHealth, int32_t(SMART_STATUS_TRIP));
        QCOMPARE(gui_Information(NVME).smartData.nvme.reliabilityDegraded, uint8_t(0x04));
    }

    // Each failing query leaves the stored state and both models as they were.
    void failedQueriesChangeNothing_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<std::function<void(PollingScope&)>>("change");

        QTest::newRow("CHECK POWER MODE refused")
            << QString(ATA) << std::function<void(PollingScope&)>([](PollingScope& scope) {
                   scope.ata().set_Power_Mode(SimAtaPowerMode::idle);
                   scope.ata().faults().add(SimAtaFault::on_Command(0xE5).abort());
               });
        // The open identifies the drive first; the polling's own IDENTIFY follows CHECK POWER MODE.
        QTest::newRow("IDENTIFY refused after the open")
            << QString(ATA) << std::function<void(PollingScope&)>([](PollingScope& scope) {
                   set_Features(scope.ata(), 0x05, 0xFE);
                   scope.ata().set_User_Password(std::vector<uint8_t>(32, 0x41), false);
                   auto armed = std::make_shared<std::atomic<bool>>(false);
                   scope.ata().faults().add(SimAtaFault::when([armed](const SimAtaTaskFile& taskFile) {
                                                if (taskFile.command == 0xE5)
                                                    armed->store(true);
                                                return taskFile.command == 0xEC && armed->load();
                                            }).abort());
               });
        QTest::newRow("NVMe health log unread")
            << QString(NVME) << std::function<void(PollingScope&)>([](PollingScope& scope) {
                   scope.nvme().health().criticalWarning = 0x04;
                   scope.nvme().faults().add(SimNvmeFault::on_Admin(0x02).status(SimNvmeStatus::INVALID_FIELD));
               });
    }

    void failedQueriesChangeNothing()
    {
        QFETCH(QString, drive);
        QFETCH(std::function<void(PollingScope&)>, change);
        PollingScope scope;
        QVERIFY(scope.settle());
        const std::string name = drive.toStdString();
        const _tDeviceState before = scope.state(name);
        const DeviceInformation guiBefore = gui_Information(name.c_str());
        const size_t eventsBefore = event_Count();
        const size_t auditsBefore = audit_Count();

        change(scope);
        DataModelTestAccess::processDriveMonitoring(true, true);

        QCOMPARE(event_Count(), eventsBefore);
        const _tDeviceState after = scope.state(name);
        QVERIFY(std::memcmp(&before, &after, sizeof(before)) == 0);
        const DeviceInformation guiAfter = gui_Information(name.c_str());
        QCOMPARE(guiAfter.powerState, guiBefore.powerState);
        QCOMPARE(guiAfter.securityStatus.ataSecurityState, guiBefore.securityStatus.ataSecurityState);
        QCOMPARE(guiAfter.smartData.overallStatus, guiBefore.smartData.overallStatus);
        // Only the ATA drive's audit is taken when the NVMe log cannot be read; two otherwise.
        QCOMPARE(audit_Count(), auditsBefore + (name == NVME ? 1 : 2));
    }

    // What one steady cycle (events and the SMART audit) sends to each drive: no identification
    // at the open, one IDENTIFY shared by the security and APM checks, and one SMART reading
    // shared by the event check and the audit.
    void commandsPerCycle_data()
    {
        QTest::addColumn<CommandCount>("count");
        QTest::addColumn<size_t>("perCycle");
        QTest::newRow("SATA: IDENTIFY DEVICE") << ata_Commands(ATA_IDENTIFY_DEVICE) << size_t(1);
        QTest::newRow("SATA: CHECK POWER MODE") << ata_Commands(ATA_CHECK_POWER_MODE) << size_t(1);
        QTest::newRow("SATA: SMART READ DATA") << ata_Commands(ATA_SMART, ATA_SMART_READ_DATA) << size_t(1);
        QTest::newRow("SATA: SMART READ THRESHOLDS")
            << ata_Commands(ATA_SMART, ATA_SMART_READ_THRESHOLDS) << size_t(1);
        QTest::newRow("SATA: the open's SG_GET_SCSI_ID, SG_GET_VERSION_NUM") << open_Ioctls(ATA) << size_t(0);
        QTest::newRow("SAS: the open's SG_GET_SCSI_ID, SG_GET_VERSION_NUM") << open_Ioctls(SAS) << size_t(0);
        QTest::newRow("SAS: any command") << scsi_Commands(SAS) << size_t(0);
        QTest::newRow("NVMe: Identify") << nvme_Admin(NVME_ADMIN_IDENTIFY) << size_t(0);
        QTest::newRow("NVMe: Get Log Page (health)") << nvme_Admin(NVME_ADMIN_GET_LOG_PAGE) << size_t(1);
    }

    void commandsPerCycle()
    {
        QFETCH(CommandCount, count);
        QFETCH(size_t, perCycle);
        PollingScope scope;
        QVERIFY(scope.settle());
        const size_t auditsBefore = audit_Count();
        for (int cycle = 1; cycle <= 2; ++cycle)
        {
            scope.ata().clear_Commands();
            scope.sim().log().clear();
            DataModelTestAccess::processDriveMonitoring(true, true);
            QCOMPARE(count(scope), perCycle);
        }
        QCOMPARE(audit_Count(), auditsBefore + 4); // the SATA and the NVMe drive's, each cycle
    }

    // A failed command may mean another drive: the next cycle identifies it again, and keeps
    // the new record for the cycles after.
    void failedCommandReidentifiesTheDrive()
    {
        PollingScope scope;
        QVERIFY(scope.settle());
        // The kernel loses the drive for one command.
        scope.sataDevice().faults().add(SimFault::on_Any_Command().fail_Ioctl(EIO).once());
        DataModelTestAccess::processDriveMonitoring(true, false);
        const CommandCount identify = ata_Commands(ATA_IDENTIFY_DEVICE);
        std::vector<size_t> identifications;
        for (int cycle = 0; cycle < 2; ++cycle)
        {
            scope.ata().clear_Commands();
            DataModelTestAccess::processDriveMonitoring(true, false);
            identifications.push_back(identify(scope));
        }
        // The open's IDENTIFY and the polling's own, then the polling's alone.
        QCOMPARE(identifications, std::vector<size_t>({2, 1}));
    }

    void lockedDriveIsNotOpened()
    {
        PollingScope scope;
        QVERIFY(scope.settle());
        std::unique_ptr<tDevice> device(new tDevice());
        char serial[21] = {};
        char model[41] = {};
        QCOMPARE(scope.model()->getDeviceDetails(ATA, device.get(), serial, model, true), SUCCESS);
        close_Device(device.get());
        const size_t commands = scope.sim().log().sg_Io(ATA).size();
        const size_t opens = scope.sim().opens().size();
        scope.ata().set_Power_Mode(SimAtaPowerMode::idle);

        DataModelTestAccess::processDriveMonitoring(true, true);

        QCOMPARE(scope.sim().log().sg_Io(ATA).size(), commands);
        size_t ataOpens = 0;
        const auto allOpens = scope.sim().opens();
        for (size_t i = opens; i < allOpens.size(); ++i)
            ataOpens += allOpens[i].path == ATA ? 1 : 0;
        QCOMPARE(ataOpens, size_t(0));
        QCOMPARE(scope.state(ATA).powerState, POWER_STATE_ACTIVE_OR_IDLE);
        QVERIFY(scope.trace().contains("Drive /dev/sg0 is locked, skipping the polling"));
    }

    void scsiDriveIsOpenedButNotCompared()
    {
        PollingScope scope;
        QVERIFY(scope.settle());
        const size_t auditsBefore = audit_Count();
        const size_t commands = scope.sim().log().sg_Io(SAS).size();
        const size_t opens = scope.sim().opens().size();
        DataModelTestAccess::processDriveMonitoring(true, true);
        // Opened from the record discovery kept: nothing is sent to it.
        QCOMPARE(scope.sim().log().sg_Io(SAS).size(), commands);
        size_t sasOpens = 0;
        const auto allOpens = scope.sim().opens();
        for (size_t i = opens; i < allOpens.size(); ++i)
            sasOpens += allOpens[i].path == SAS ? 1 : 0;
        QCOMPARE(sasOpens, size_t(1));
        std::vector<_tSMARTAuditInfo> audits;
        RegisterEvent::readSMARTFile(audits);
        QCOMPARE(audits.size(), auditsBefore + 2);
        for (size_t i = 0; i < 2; ++i)
            QVERIFY(audits[i].driveType == 1 || audits[i].driveType == 4);
    }

    // The loop with 20-s cycles and a 1-min SMART interval; after each cycle the hook notes the
    // audit records so far, and it may change the settings (the next cycle sees them).
    void smartCountdown_data()
    {
        // The SMART setting the hook writes at the end of each cycle (the start value is on).
        QTest::addColumn<std::vector<int>>("smartPollingAfterCycle");
        QTest::addColumn<std::vector<size_t>>("auditsAfterCycle");

        QTest::newRow("every third cycle")
            << std::vector<int>{1, 1, 1, 1, 1, 1, 1} << std::vector<size_t>{2, 2, 2, 4, 4, 4, 6};
        // Off over two cycle ends: the countdown stands still there and goes on from 60 s, so
        // the next audit is in cycle 5 (running down while off would give cycle 3).
        QTest::newRow("off and on again")
            << std::vector<int>{0, 0, 1, 1, 1, 1, 1} << std::vector<size_t>{2, 2, 2, 2, 2, 4, 4};
    }

    void smartCountdown()
    {
        QFETCH(std::vector<int>, smartPollingAfterCycle);
        QFETCH(std::vector<size_t>, auditsAfterCycle);
        PollingScope scope;
        QVERIFY(scope.discover());
        DrevConfig::setPollingSettings(1, 1, 20, 1);
        const size_t auditsBefore = audit_Count();
        MonitorDrive monitor;
        std::vector<size_t> audits;
        uint64_t sleptNs = 0;
        const size_t cycles = auditsAfterCycle.size();
        scope.clock().on_Wait([&](uint64_t ns) {
            if (ns != SECOND_NS)
                return; // a drive command's own wait
            sleptNs += ns;
            if (sleptNs % (20 * SECOND_NS) != 0)
                return;
            audits.push_back(audit_Count() - auditsBefore);
            DrevConfig::setPollingSettings(1, uint8_t(smartPollingAfterCycle[audits.size() - 1]), 20, 1);
            if (audits.size() >= cycles)
                monitor.setTerminateFlag(true);
        });
        monitor.start();
        QVERIFY(joinThread(&monitor, 60000));
        scope.clock().on_Wait(nullptr);
        QCOMPARE(audits, auditsAfterCycle);
        QVERIFY(scope.trace().contains("Need to terminate the monitordrive thread, returning from here"));
    }

    void bothPollingsOffStillSleeps()
    {
        PollingScope scope;
        QVERIFY(scope.discover());
        DrevConfig::setPollingSettings(0, 0, 7, 1);
        MonitorDrive monitor;
        const size_t opens = scope.sim().opens().size();
        std::atomic<int> seconds{0};
        scope.clock().on_Wait([&](uint64_t ns) {
            if (ns == SECOND_NS && ++seconds == 21)
                monitor.setTerminateFlag(true);
        });
        monitor.start();
        QVERIFY(joinThread(&monitor, 60000));
        scope.clock().on_Wait(nullptr);
        QCOMPARE(scope.sim().opens().size(), opens);
        QCOMPARE(scope.trace().count("Event polling is disabled, will not generate events for drives"), 3);
        QCOMPARE(scope.trace().count("SMART polling is disabled, will not generate events for SMART Attribute changes"),
                 3);
    }

    void eventIntervalChangeAppliesFromTheNextCycle()
    {
        PollingScope scope;
        QVERIFY(scope.discover());
        DrevConfig::setPollingSettings(0, 0, 5, 30);
        MonitorDrive monitor;
        int waits = 0;
        scope.clock().on_Wait([&](uint64_t ns) {
            if (ns != SECOND_NS)
                return;
            ++waits;
            if (waits == 2)
                DrevConfig::setPollingSettings(0, 0, 3, 30); // during the first cycle's sleep
            if (waits == 5 + 3 + 3)
                monitor.setTerminateFlag(true);
        });
        monitor.start();
        QVERIFY(joinThread(&monitor, 60000));
        scope.clock().on_Wait(nullptr);
        QCOMPARE(waits, 11);
        QCOMPARE(scope.trace().count("Event polling is disabled, will not generate events for drives"), 3);
    }
};

QTEST_GUILESS_MAIN(MonitorDriveTest)
#include "monitordrive_test.moc"

// The kit's fixtures: the working directory holds the files the services write, the sample
// records differ where the GUI shows them differently, and the simulated machine runs under the
// real core: its discovery finds the five drives, the boot drive is known as such, a self-test
// ends at once on the virtual clock, and the command log shows what reached the drive.
#include "device_records.h"
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "simulated_machine.h"

#include "ata_cmds_log.h"
#include "ata_names.h"
#include "opmanager.h"
#include "registerevent.h"
#include "scsi_names.h"
#include "uimodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <map>

// Puts the type into Qt's meta-type system. addColumn<SampleDrive>() in sampleRecords_data() and
// QFETCH in sampleRecords() carry the value through the test table by its meta-type and would not
// compile without this line.
Q_DECLARE_METATYPE(SampleDrive)

namespace
{
// The records as the UI model lists them at the moment of the call, keyed by drive path. The map
// is a snapshot, so a test that starts an operation has to call this again once the drive is idle.
// The records sit behind shared pointers: one copied out of the temporary map stays valid after
// the map is gone.
std::map<std::string, QSharedPointer<UIModelInformation>> gui_Records()
{
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    return records;
}

// ATA commands sent through ATA PASS-THROUGH (12 or 16) to the node: (command, feature) pairs.
QList<QPair<uint8_t, uint8_t>> passed_Through_Ata(const SimCommandLog& log, const std::string& node)
{
    QList<QPair<uint8_t, uint8_t>> commands;
    for (const std::vector<uint8_t>& cdb : log.cdbs(node))
    {
        // The length is tested before the opcode, so the indexing stays inside the block and an
        // empty one is skipped. The two forms keep the ATA registers in different places: command
        // and feature are bytes 14 and 4 of the 16-byte form, bytes 9 and 3 of the 12-byte one.
        // Blocks that match neither form, such as plain SCSI commands, are left out.
        if (cdb.size() == 16 && cdb[0] == ATA_PASS_THROUGH_16)
            commands << qMakePair(cdb[14], cdb[4]);
        else if (cdb.size() == 12 && cdb[0] == ATA_PASS_THROUGH_12)
            commands << qMakePair(cdb[9], cdb[3]);
    }
    return commands;
}
} // namespace

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included at the end of this
// same file; without it the class has no meta-object code and the program does not link.
class KitFixturesTest : public QObject
{
    Q_OBJECT

  private slots:
    void workDirHoldsTheServicesFiles();
    void sampleRecords_data();
    void sampleRecords();
    void simulatedMachineIsFoundByTheCore();
    void selfTestEndsAtOnceOnTheVirtualClock();
};

void KitFixturesTest::workDirHoldsTheServicesFiles()
{
    const QString before = QDir::currentPath();
    QString folder;
    {
        // The inner block bounds the life of the work directory. What its destructor has to do,
        // make the former directory current again and remove the folder, is checked after the
        // closing brace, which is why the folder's path is kept in a string outside.
        GuiWorkDir dir(THEME_ORANGE, "de_DE");
        QVERIFY(dir.isValid());
        folder = QDir::currentPath();
        QVERIFY(folder != before);
        QVERIFY(QFileInfo::exists(dir.file(QStringLiteral(".drevconfig.xml"))));
        QCOMPARE(int(DrevConfig::getTheme()), int(THEME_ORANGE));
        QCOMPARE(DrevConfig::getLanguage(), std::string("de_DE"));

        // Two events of one operation, written in the order started, passed. Reading them back
        // must give two entries with the passed one in front, so the test pins the count and the
        // newest-first order together.
        dir.addOperationEvent("DREVSIM SATA HDD", "SIMHDD0001", OP_SHORT_SELF_TEST, OP_STATUS_STARTED);
        dir.addOperationEvent("DREVSIM SATA HDD", "SIMHDD0001", OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
        QVERIFY(QFileInfo(dir.file(QStringLiteral("event_log.bin"))).size() > 0);
        std::vector<_tEventInfo> events;
        QCOMPARE(RegisterEvent::readEventFile(events), 0);
        QCOMPARE(events.size(), size_t(2));
        QCOMPARE(int(events.front().eventData.driveOperation.operationStatus), int(OP_STATUS_PASSED)); // newest first

        // The braces zero the whole structure, so the status set next is the one field with a
        // chosen value and no stray memory reaches the audit file.
        _tSMARTData smart{};
        smart.overallStatus = SMART_STATUS_GOOD;
        dir.addSmartAudit("Disk 0", 1, smart);
        QVERIFY(QFileInfo(dir.file(QStringLiteral("attr_log.bin"))).size() > 0);
        std::vector<_tSMARTAuditInfo> audits;
        QCOMPARE(RegisterEvent::readSMARTFile(audits), 0);
        QCOMPARE(audits.size(), size_t(1));
        QCOMPARE(QByteArray(audits.front().diskName), QByteArray("Disk 0"));
    }
    QCOMPARE(QDir::currentPath(), before);
    QVERIFY(!QFileInfo::exists(folder));
}

void KitFixturesTest::sampleRecords_data()
{
    // The values of a row are streamed in the order of these columns. The enums go in as int, so
    // they need no meta-type registration of their own, and sampleRecords() casts the record's
    // fields the same way before comparing.
    QTest::addColumn<SampleDrive>("kind");
    QTest::addColumn<int>("driveType");
    QTest::addColumn<int>("interfaceType");
    QTest::addColumn<bool>("ssd");
    QTest::addColumn<bool>("boot");
    QTest::addColumn<bool>("busy");
    QTest::newRow("SATA HDD") << SampleDrive::SataHdd << 1 << int(IDE_INTERFACE) << false << false << false;
    QTest::newRow("SATA SSD") << SampleDrive::SataSsd << 1 << int(IDE_INTERFACE) << true << false << false;
    QTest::newRow("SAS HDD") << SampleDrive::SasHdd << 2 << int(SCSI_INTERFACE) << false << false << false;
    QTest::newRow("SAS SSD") << SampleDrive::SasSsd << 2 << int(SCSI_INTERFACE) << true << false << false;
    QTest::newRow("NVMe SSD") << SampleDrive::NvmeSsd << 4 << int(NVME_INTERFACE) << true << false << false;
    QTest::newRow("USB-bridged") << SampleDrive::UsbBridged << 1 << int(USB_INTERFACE) << false << false << false;
    // Apart from the kind, this row differs from the SATA SSD row in the boot flag alone, and the
    // busy row differs from the SATA HDD row in the busy flag alone.
    QTest::newRow("boot drive") << SampleDrive::Boot << 1 << int(IDE_INTERFACE) << true << true << false;
    QTest::newRow("busy drive") << SampleDrive::Busy << 1 << int(IDE_INTERFACE) << false << false << true;
}

void KitFixturesTest::sampleRecords()
{
    QFETCH(SampleDrive, kind);
    QFETCH(int, driveType);
    QFETCH(int, interfaceType);
    QFETCH(bool, ssd);
    QFETCH(bool, boot);
    QFETCH(bool, busy);
    const DeviceInformation info = sample_Device(kind);
    QCOMPARE(int(info.driveType), driveType);
    QCOMPARE(int(info.interfaceType), interfaceType);
    QCOMPARE(info.isSSD, ssd);
    // Comparing the condition with the flag checks both directions: the boot sample must be
    // mounted and have used bytes, and the other samples must have neither.
    QCOMPARE(info.bootDriveState == BOOT_DRIVE_MOUNTED, boot);
    QCOMPARE(info.usedBytes > 0, boot);
    QCOMPARE(QByteArray(info.drivePath), QByteArray::fromStdString(sample_Drive_Path(kind)));
    // maxLBA is the address of the last sector, one less than the number of sectors. A drive of
    // 1,024,000 bytes with 512-byte sectors has 2000 sectors and so a maxLBA of 1999.
    QVERIFY(info.capacityBytes > 0 && info.maxLBA + 1 == info.capacityBytes / info.logicalSectorSize);
    const UIModelInformation record = sample_Ui_Record(kind);
    QCOMPARE(record.currentStatus == OP_STATUS_STARTED && record.currentOperation != OP_NONE, busy);
    QCOMPARE(QByteArray(record.deviceInformation.serialNumber), QByteArray(info.serialNumber));

    // Nothing that names a drive is shared with another sample.
    QSet<QByteArray> serials, models, paths;
    // A set drops duplicates, so its size equals the number of samples only if the values all
    // differ. Were two of eight samples to share a serial number, the set would hold seven and the
    // comparison would fail.
    QSet<uint32_t> numbers;
    for (SampleDrive other : all_Sample_Drives())
    {
        const DeviceInformation o = sample_Device(other);
        serials << o.serialNumber;
        models << o.modelNumber;
        paths << o.drivePath;
        numbers << o.osDriveNumber;
    }
    QCOMPARE(serials.size(), all_Sample_Drives().size());
    QCOMPARE(models.size(), all_Sample_Drives().size());
    QCOMPARE(paths.size(), all_Sample_Drives().size());
    QCOMPARE(numbers.size(), all_Sample_Drives().size());
}

void KitFixturesTest::simulatedMachineIsFoundByTheCore()
{
    SimulatedMachine machine;
    QVERIFY(machine.discover());
    const auto records = gui_Records();
    const std::map<std::string, QByteArray> models = {{SIM_SATA_HDD, "DREVSIM SATA HDD"},
                                                      {SIM_SATA_SSD, "DREVSIM SATA SSD"},
                                                      {SIM_SAS_DISK, "SIM SAS HDD"},
                                                      {SIM_NVME_SSD, "DrevSim NVMe SSD"},
                                                      {SIM_BOOT_DISK, "DREVSIM BOOT HDD"}};
    // Equal sizes here, together with the loop that finds each expected path, mean that the core
    // lists no drive beyond the expected ones.
    QCOMPARE(records.size(), models.size());
    for (const auto& expected : models)
    {
        const auto found = records.find(expected.first);
        QVERIFY2(found != records.end(), expected.first.c_str());
        const DeviceInformation& info = found->second->deviceInformation;
        // Identify data pads the model with spaces to a fixed width, so it is trimmed before it is
        // compared.
        QVERIFY2(QByteArray(info.modelNumber).trimmed() == expected.second, info.modelNumber);
        QCOMPARE(info.bootDriveState == BOOT_DRIVE_MOUNTED, expected.first == SIM_BOOT_DISK);
        // A drive must have received at least one SG_IO command, or its record could not have come
        // from talking to it that way. The NVMe drive is exempt from this check.
        QVERIFY2(!machine.commandLog().sg_Io(expected.first).empty() || expected.first == SIM_NVME_SSD,
                 expected.first.c_str());
    }
    QCOMPARE(records.at(SIM_SATA_SSD)->deviceInformation.isSSD, true);
    QCOMPARE(records.at(SIM_SATA_HDD)->deviceInformation.isSSD, false);
    QCOMPARE(int(records.at(SIM_NVME_SSD)->deviceInformation.interfaceType), int(NVME_INTERFACE));
    QCOMPARE(int(records.at(SIM_SAS_DISK)->deviceInformation.driveType), 2);
}

// A two-minute self-test of the drive takes no real time: the thread's waits are virtual.
void KitFixturesTest::selfTestEndsAtOnceOnTheVirtualClock()
{
    SimulatedMachine machine;
    QVERIFY(machine.discover());
    // Both marks are taken after discovery, so that the time and the commands discovery itself
    // used cannot satisfy the checks at the end.
    const uint64_t startNs = machine.clock().now_Nanoseconds();
    const size_t sentBefore = machine.commandLog().size();
    OpManager::processRetestOpertion(SIM_SATA_HDD, OP_SHORT_SELF_TEST);
    // The record is fetched only after the wait has succeeded; read earlier, it could still show
    // the operation in progress.
    QVERIFY(machine.waitUntilIdle(SIM_SATA_HDD));

    const QSharedPointer<UIModelInformation> record = gui_Records().at(SIM_SATA_HDD);
    QCOMPARE(int(record->lastOperation), int(OP_SHORT_SELF_TEST));
    QCOMPARE(int(record->lastStatus), int(OP_STATUS_PASSED));
    // The waits have to show on the virtual clock. Had it stood still, the test would have ended
    // without having waited for the drive at all.
    QVERIFY(machine.clock().now_Nanoseconds() > startNs);
    QVERIFY(machine.commandLog().size() > sentBefore);
    QVERIFY(passed_Through_Ata(machine.commandLog(), SIM_SATA_HDD).contains(qMakePair(ATA_SMART, ATA_SMART_OFFLINE_IMMEDIATE)));
    // No other drive was touched by it.
    QVERIFY(!passed_Through_Ata(machine.commandLog(), SIM_SATA_SSD).contains(qMakePair(ATA_SMART, ATA_SMART_OFFLINE_IMMEDIATE)));
}

GUI_TEST_MAIN(KitFixturesTest)
#include "kitfixtures_test.moc"

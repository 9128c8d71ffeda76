// Discovery on the simulated machine: the drive map and the GUI model filled from what the drive
// library finds, rescans that never overlap, an empty machine, and the single-drive services.
#include "core/datamodel_test_access.h"
#include "core_test_support.h"

#include "uimodel.h"

#include <QtTest>

namespace
{
// Starts from the simulator's default ATA configuration and replaces only the model and serial, so
// a test with two drives can tell which record came from which.
SimAtaDriveConfig ata_Named(const char* model, const char* serial)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.model = model;
    config.identity.serial = serial;
    return config;
}
} // namespace

// Each test builds its own CoreTestScope and adds its drives before it asks for a discovery. Qt
// Test pairs slots by name: refusedNodes_data() supplies the rows for refusedNodes(), and
// harluneModels_data() those for harluneModels(), so a pair must be renamed together.
class DiscoveryTest : public QObject
{
    Q_OBJECT

  private slots:
    void drivesOfEveryKindAreListed();
    void rescansNeverOverlap();
    void noDrive();
    void refusedNodes_data();
    void refusedNodes();
    void harluneModels_data();
    void harluneModels();
    void singleDriveServicesOnAnUnknownDrive();
};

void DiscoveryTest::drivesOfEveryKindAreListed()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda", 0, ata_Named("DREVSIM FIRST", "SERIAL-A"));
    add_Ata_Drive(scope.sim(), "sg1", "sdb", 1, ata_Named("DREVSIM SECOND", "SERIAL-B"));
    scope.sim().add_Nvme_Controller(sim_Nvme_Controller_Config());
    // A spy records only signals emitted after it is constructed, so it has to exist before
    // discover() is called.
    QSignalSpy complete(UIModel::getInstance(), &UIModel::driveDiscoveryComplete);
    QVERIFY(scope.discover());

    QVERIFY(complete.count() >= 1);
    QCOMPARE(complete.last().at(0).value<eReturnValues>(), SUCCESS);
    const _tDeviceState first = scope.state("/dev/sg0");
    QCOMPARE(QByteArray(first.modelNumber), QByteArray("DREVSIM FIRST"));
    QCOMPARE(QByteArray(first.serialNumber), QByteArray("SERIAL-A"));
    QCOMPARE(QByteArray(first.drivePath), QByteArray("/dev/sg0"));
    QVERIFY(!first.driveLocked);
    QCOMPARE(QByteArray(scope.state("/dev/sg1").serialNumber), QByteArray("SERIAL-B"));

    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    QCOMPARE(records.size(), size_t(3));
    QVERIFY(records.count("/dev/sg0") && records.count("/dev/sg1"));
    // The NVMe drive is recognised by its model rather than by its key in the map. With the size
    // fixed at 3 and both sg keys present, it has to be the remaining record.
    bool nvmeListed = false;
    for (const auto& entry : records)
        nvmeListed = nvmeListed || QByteArray(entry.second->deviceInformation.modelNumber) == "DrevSim NVMe SSD";
    QVERIFY(nvmeListed);
}

void DiscoveryTest::rescansNeverOverlap()
{
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda");
    QSignalSpy complete(UIModel::getInstance(), &UIModel::driveDiscoveryComplete);
    // Asked four times before the first has ended (the helper asks once more): the first runs,
    // the others become one rescan after it.
    scope.model()->discoverDrives();
    scope.model()->discoverDrives();
    scope.model()->discoverDrives();
    QVERIFY(scope.discover());
    // Four requests must give two completions: one for the running discovery and one for the three
    // merged behind it. QTRY_COMPARE keeps the event loop turning while it waits for the second.
    QTRY_COMPARE(complete.count(), 2);
    QVERIFY(scope.trace().contains("Drive discovery running, rescan queued"));
    QCOMPARE(QByteArray(scope.state("/dev/sg0").serialNumber), QByteArray("SIMSATA0001"));
}

// An empty machine is a successful discovery with no records, which sets it apart from the refused
// nodes below, where the list is also empty but the result is an error.
void DiscoveryTest::noDrive()
{
    CoreTestScope scope;
    QSignalSpy complete(UIModel::getInstance(), &UIModel::driveDiscoveryComplete);
    QVERIFY(scope.discover());
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(complete.at(0).at(0).value<eReturnValues>(), SUCCESS);
    QVERIFY(scope.trace().contains("No Device Found to Show"));
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    QVERIFY(records.empty());
}

void DiscoveryTest::refusedNodes_data()
{
    // Nodes the process may not open (a start without root): when none opens, the discovery
    // fails with the reason, rather than looking like a machine without drives.
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("listed");
    // The result travels as an int, so the enum needs no registration as a column type. The last
    // column is the three simulated drives less the refused ones: 3 - 3 = 0 here, 3 - 1 = 2 in the
    // next row.
    QTest::newRow("every node refused") << QStringList{"/dev/sg0", "/dev/sg1", "/dev/nvme0n1"}
                                        << int(PERMISSION_DENIED) << 0;
    QTest::newRow("one node refused") << QStringList{"/dev/sg1"} << int(SUCCESS) << 2;
    QTest::newRow("none refused") << QStringList{} << int(SUCCESS) << 3;
}

void DiscoveryTest::refusedNodes()
{
    QFETCH(QStringList, refused);
    QFETCH(int, result);
    QFETCH(int, listed);
    CoreTestScope scope;
    add_Ata_Drive(scope.sim(), "sg0", "sda", 0, ata_Named("DREVSIM FIRST", "SERIAL-A"));
    add_Ata_Drive(scope.sim(), "sg1", "sdb", 1, ata_Named("DREVSIM SECOND", "SERIAL-B"));
    scope.sim().add_Nvme_Controller(sim_Nvme_Controller_Config());
    // The refusals must be in place before the discovery opens the nodes.
    for (const QString& node : refused)
        scope.sim().fail_Open(node.toStdString(), EACCES);
    QSignalSpy complete(UIModel::getInstance(), &UIModel::driveDiscoveryComplete);
    // This holds in the PERMISSION_DENIED row too, so a true return does not mean the drives were
    // readable; the outcome is the signal's first argument.
    QVERIFY(scope.discover());
    QTRY_COMPARE(complete.count(), 1);
    QCOMPARE(int(complete.at(0).at(0).value<eReturnValues>()), result);
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    QCOMPARE(int(records.size()), listed);
    const bool reasonTraced = scope.trace().contains("permission denied");
    // Checked in both directions: the reason must be traced when every node is refused, and must
    // be absent when only /dev/sg1 is, since that discovery still succeeds.
    QCOMPARE(reasonTraced, result == PERMISSION_DENIED);
}

void DiscoveryTest::harluneModels_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("present");
    QTest::newRow("family in the model") << "ST Harlune 4000" << true;
    QTest::newRow("the test is case-sensitive") << "ST HARLUNE 4000" << false;
    QTest::newRow("another model") << "DREVSIM SATA DISK" << false;
}

void DiscoveryTest::harluneModels()
{
    QFETCH(QString, model);
    QFETCH(bool, present);
    CoreTestScope scope;
    // The flag is read through the class, not through this scope's model. The first row leaves it
    // true, so this check also proves that the next row starts with it cleared.
    QVERIFY(!DataModel::isHarlunePresent());
    // The named array keeps the UTF-8 bytes alive while ata_Named() reads them through a plain
    // pointer.
    const QByteArray text = model.toUtf8();
    add_Ata_Drive(scope.sim(), "sg0", "sda", 0, ata_Named(text.constData(), "SERIAL-H"));
    QVERIFY(scope.discover());
    QCOMPARE(DataModel::isHarlunePresent(), present);
}

void DiscoveryTest::singleDriveServicesOnAnUnknownDrive()
{
    CoreTestScope scope;
    // Discovery runs on a machine without drives, so /dev/sg7 is neither in the map nor present as
    // a node for the calls below.
    QVERIFY(scope.discover());
    scope.model()->refreshDriveDetails("/dev/sg7");
    QVERIFY(scope.trace().contains("Error::refreshDriveDetails, drive /dev/sg7 not found in DataModel Map"));
    _tDeviceState state = {};
    QVERIFY(!scope.model()->copyDeviceState("/dev/sg7", &state));

    std::unique_ptr<tDevice> device(new tDevice);
    QVERIFY(DataModelTestAccess::getDeviceHandle("/dev/sg7", device.get()) != SUCCESS);
    QVERIFY(device->osInfo.fd < 0); // a failed open leaves no handle behind
    QVERIFY(scope.trace().contains("Device /dev/sg7 get_Device failed"));
}

QTEST_GUILESS_MAIN(DiscoveryTest)
#include "discovery_test.moc"

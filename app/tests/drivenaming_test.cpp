// What the windows call a drive: a table of drive kinds, and a simulated machine whose drives all
// read apart (two namespaces of one controller, a SAS disk on sg0 and RAID members of its model)
// with the same texts after a rescan and after a restart of the core; the stored model stays the
// drive's own.
#include "core/datamodel_test_access.h"
#include "core_test_support.h"
#include "uimodel_test_support.h"

#include "drivenaming.h"
#include "uimodel.h"

#include "sim_ciss_controller.h"

#include <QtTest>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include <string>

Q_DECLARE_METATYPE(DeviceInformation)

namespace
{
DeviceInformation nvme_Namespace(uint32_t controller, uint32_t nsid, uint32_t namespaces)
{
    const std::string path = "/dev/nvme" + std::to_string(controller) + "n" + std::to_string(nsid);
    DeviceInformation information = make_Device_Information(TEST_DRIVE_NVME, controller, "QEMU NVMe Ctrl", path.c_str());
    information.namespaceId = nsid;
    information.controllerNamespaces = namespaces;
    return information;
}

DeviceInformation raid_Member(uint32_t index, const char* model)
{
    DeviceInformation information = make_Device_Information(TEST_DRIVE_SCSI, index, model, "");
    information.raidAttached = true;
    return information;
}

// Each drive's texts, by its OS name.
using Names = std::map<std::string, QStringList>;

Names names_Of_Listed_Drives()
{
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    Names names;
    for (const auto& entry : records)
    {
        const DriveName name = drive_Name(entry.second->deviceInformation);
        names[entry.first] = QStringList{name.numbered, name.number, name.model, name.listed};
    }
    return names;
}

// sg0 a SAS disk of the same model as the two behind a CISS controller, sg1 a SATA disk, nvme0 a
// controller with two namespaces, nvme1 one with one.
void build_Machine(SimMachine& sim)
{
    SimScsiDiskConfig sas = sim_Sas_Disk_Config();
    sas.serial = "SIMSAS0001";
    sim.add_Sas_Disk({"sg0", "sda", SimScsiAddress(0, 0, 0, 0)}, sas);
    add_Ata_Drive(sim, "sg1", "sdb", 1);
    SimNvmeControllerConfig twoNamespaces = sim_Nvme_Controller_Config();
    twoNamespaces.namespaces = {sim_Nvme_Namespace_Config(1, 2097152), sim_Nvme_Namespace_Config(2, 1048576)};
    sim.add_Nvme_Controller(twoNamespaces);
    SimNvmeControllerConfig oneNamespace = sim_Nvme_Controller_Config();
    oneNamespace.instance = 1;
    sim.add_Nvme_Controller(oneNamespace);
    SimCissController& hpsa = add_Sim_Ciss_Controller(sim, SimCissControllerConfig());
    hpsa.add_Physical_Drive(sim_Ciss_Lun_Address(0), sim_Sas_Disk_Config());
    hpsa.add_Physical_Drive(sim_Ciss_Lun_Address(1), sim_Sas_Disk_Config());
}

_tEventOSSpecificInfo plugged(const char* path)
{
    _tEventOSSpecificInfo record;
    std::memset(&record, 0, sizeof(record));
    snprintf(record.devicePath, sizeof(record.devicePath), "%s", path);
    record.action = HOT_PLUG_ADDED;
    return record;
}

// The texts of one start of the core on that machine: a discovery and a rescan, which must give
// the same texts, then the RAID members, which come by hot plug.
Names names_Of_One_Start(QByteArray& failure)
{
    CoreTestScope scope;
    build_Machine(scope.sim());
    if (!scope.discover())
    {
        failure = "discovery did not end";
        return {};
    }
    const Names discovered = names_Of_Listed_Drives();
    if (!scope.discover())
    {
        failure = "rescan did not end";
        return {};
    }
    if (names_Of_Listed_Drives() != discovered)
        failure = "a rescan changed a drive's texts";
    DataModelTestAccess::processHotPlugEvents(plugged("ciss:sg5:0"));
    DataModelTestAccess::processHotPlugEvents(plugged("ciss:sg5:1"));
    return names_Of_Listed_Drives();
}
} // namespace

class DriveNamingTest : public QObject
{
    Q_OBJECT

  private slots:
    void kinds_data()
    {
        QTest::addColumn<DeviceInformation>("drive");
        QTest::addColumn<QStringList>("texts"); // numbered, number, model, listed

        QTest::newRow("NVMe, one namespace")
            << nvme_Namespace(0, 1, 1)
            << QStringList{"NVMe Disk 0", "0 (NVMe)", "QEMU NVMe Ctrl", "NVMe Disk 0 - QEMU NVMe Ctrl"};
        QTest::newRow("NVMe, namespace count not known")
            << nvme_Namespace(0, 1, 0)
            << QStringList{"NVMe Disk 0", "0 (NVMe)", "QEMU NVMe Ctrl", "NVMe Disk 0 - QEMU NVMe Ctrl"};
        QTest::newRow("NVMe, first of two namespaces")
            << nvme_Namespace(0, 1, 2)
            << QStringList{"NVMe Disk 0", "0 (NVMe)", "QEMU NVMe Ctrl (namespace 1)",
                              "NVMe Disk 0 - QEMU NVMe Ctrl (namespace 1)"};
        QTest::newRow("NVMe, second of two namespaces")
            << nvme_Namespace(0, 2, 2)
            << QStringList{"NVMe Disk 0", "0 (NVMe)", "QEMU NVMe Ctrl (namespace 2)",
                              "NVMe Disk 0 - QEMU NVMe Ctrl (namespace 2)"};
        QTest::newRow("SATA on sg0") << make_Device_Information(TEST_DRIVE_ATA, 0, "QEMU HARDDISK", "/dev/sg0")
                                     << QStringList{"Disk 0", "0", "QEMU HARDDISK", "Disk 0 - QEMU HARDDISK"};
        QTest::newRow("SAS on sg3") << make_Device_Information(TEST_DRIVE_SCSI, 3, "QEMU HARDDISK", "/dev/sg3")
                                    << QStringList{"Disk 3", "3", "QEMU HARDDISK", "Disk 3 - QEMU HARDDISK"};
        // One model on sg0 (behind a USB bridge) and on nvme0: the NVMe mark tells them apart.
        QTest::newRow("NVMe model on sg0") << make_Device_Information(TEST_DRIVE_NVME, 0, "QEMU NVMe Ctrl", "/dev/sg0")
                                           << QStringList{"Disk 0", "0", "QEMU NVMe Ctrl", "Disk 0 - QEMU NVMe Ctrl"};
        // The same model as the SATA disk on sg0: only the RAID mark tells them apart.
        QTest::newRow("RAID member 0") << raid_Member(0, "QEMU HARDDISK")
                                       << QStringList{"RAID Disk 0", "0 (RAID)", "QEMU HARDDISK",
                                                      "RAID Disk 0 - QEMU HARDDISK"};
    }

    void kinds()
    {
        QFETCH(DeviceInformation, drive);
        QFETCH(QStringList, texts);
        const DriveName name = drive_Name(drive);
        QCOMPARE((QStringList{name.numbered, name.number, name.model, name.listed}), texts);
    }

    // Every drive of the machine reads apart in each text a window shows, the same after a rescan
    // and after the core started again; the records keep the drives' own models.
    void aMachinesDrivesReadApartAndKeepTheirTexts()
    {
        QByteArray failure;
        const Names first = names_Of_One_Start(failure);
        QVERIFY2(failure.isEmpty(), failure.constData());
        QCOMPARE(first.size(), size_t(7));
        QVERIFY(first.count("/dev/nvme0n1") && first.count("/dev/nvme0n2") && first.count("/dev/sg0"));
        std::set<QString> listed;
        std::set<QStringList> tiles;
        std::set<QStringList> headers;
        for (const auto& entry : first)
        {
            const QStringList& texts = entry.second;
            listed.insert(texts[3]);
            tiles.insert({texts[0], texts[2]});
            headers.insert({texts[1], texts[2]});
        }
        QCOMPARE(listed.size(), first.size());
        QCOMPARE(tiles.size(), first.size());
        QCOMPARE(headers.size(), first.size());

        const QString model = first.at("/dev/nvme1n1")[2];
        QCOMPARE(first.at("/dev/nvme0n1")[3], QStringLiteral("NVMe Disk 0 - %1 (namespace 1)").arg(model));
        QCOMPARE(first.at("/dev/nvme0n2")[3], QStringLiteral("NVMe Disk 0 - %1 (namespace 2)").arg(model));
        QVERIFY(!model.contains(QLatin1String("namespace")));
        QCOMPARE(first.at("/dev/sg0")[0], QStringLiteral("Disk 0"));
        QCOMPARE(first.at("/dev/sg1")[0], QStringLiteral("Disk 1"));
        const QString sasModel = first.at("/dev/sg0")[2];
        QCOMPARE(first.at("ciss:sg5:0"), (QStringList{"RAID Disk 0", "0 (RAID)", sasModel,
                                                      QStringLiteral("RAID Disk 0 - %1").arg(sasModel)}));
        QCOMPARE(first.at("ciss:sg5:1")[0], QStringLiteral("RAID Disk 1"));

        const Names again = names_Of_One_Start(failure);
        QVERIFY2(failure.isEmpty(), failure.constData());
        QCOMPARE(again, first);
    }

    // The mark is for showing: the record (and all that stores its model) keeps the drive's own.
    void theRecordKeepsTheDrivesOwnModel()
    {
        CoreTestScope scope;
        build_Machine(scope.sim());
        QVERIFY(scope.discover());
        DeviceInformation second{};
        UIModel::getDeviceInformation("/dev/nvme0n2", second);
        QCOMPARE(second.namespaceId, 2u);
        QCOMPARE(second.controllerNamespaces, 2u);
        DeviceInformation single{};
        UIModel::getDeviceInformation("/dev/nvme1n1", single);
        QCOMPARE(single.controllerNamespaces, 1u);
        QCOMPARE(QByteArray(second.modelNumber), QByteArray(single.modelNumber));
        QCOMPARE(QByteArray(scope.state("/dev/nvme0n2").modelNumber), QByteArray(single.modelNumber));
    }
};

QTEST_GUILESS_MAIN(DriveNamingTest)
#include "drivenaming_test.moc"

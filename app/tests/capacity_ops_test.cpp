// Set max LBA, tunable capacity and spin down through the data model on simulated drives: what
// each sends, reports and refreshes; the refusals (a new max LBA of 0, a drive in use) that come
// before any command; library codes passed on unchanged.
#include "core_test_support.h"

#include "core/setmaxlba.h"
#include "core/spindown.h"
#include "core/tunable.h"
#include "uimodel.h"

#include "ata_names.h"
#include "nvme_names.h"

#include <QtTest>

#include <cstring>

namespace
{
const std::string DRIVE = "/dev/sg0";
// A maximum LBA is the last address, not a count: the drive shows 1,000,000 sectors of its
// 2,000,000, and the other half is hidden.
constexpr uint64_t ACCESSIBLE_MAX = 999999;
constexpr uint64_t NATIVE_MAX = 1999999;
constexpr uint32_t POWER_MANAGEMENT_FEATURE = 0x02; // NVMe feature identifier

// A drive whose capacity commands are those of the host protected area, or of accessible max
// address configuration, with LBAs hidden behind its maximum.
SimAtaDriveConfig hidden_Capacity_Drive(bool amac)
{
    SimAtaDriveConfig config = amac ? sim_Ata_Ssd_Config() : sim_Ata_Drive_Config();
    config.identity.maxLba = ACCESSIBLE_MAX;
    config.nativeMaxLba = NATIVE_MAX;
    config.dco = false;
    return config;
}

SimAtaDriveConfig no_Capacity_Feature_Drive()
{
    // With all of these features off the drive has no command that could change its maximum, so
    // the failure comes from the library and not from a check made before it.
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.hpa = false;
    config.amac = false;
    config.dco = false;
    return config;
}

// Capacity-changing commands the drive ran since its log was cleared.
int capacity_Commands(const SimAtaDevice& ata)
{
    int count = 0;
    for (const SimAtaExecuted& command : ata.commands())
    {
        const char* name = command.name;
        // The names are compared whole, so "SET MAX" does not cover "SET MAX ADDRESS EXT" and each
        // needs its own test.
        if (strcmp(name, "SET MAX ADDRESS EXT") == 0 || strcmp(name, "SET MAX") == 0 ||
            strcmp(name, "ACCESSIBLE MAX ADDRESS CONFIGURATION") == 0)
            ++count;
    }
    return count;
}

// The maximum the GUI model holds for the drive, which can differ from the drive's own until a
// refresh; 0 if there is no record.
uint64_t shown_Max_Lba()
{
    UIModelInformation record;
    return UIModel::getDriveRecordCopy(DRIVE, record) ? record.deviceInformation.maxLBA : 0;
}

// Mounts a partition of sda as the root file system, which makes the drive count as in use. The
// drive must have been added under the name sda.
void mount_Drive(SimMachine& sim)
{
    sim.add_Partition("sda", 1);
    sim.add_Mount("/dev/sda1", "/");
}
} // namespace

class CapacityOpsTest : public QObject
{
    Q_OBJECT

  private slots:
    void setMaxLba_data();
    void setMaxLba();
    void tunable_data();
    void tunable();
    void spinDown();
    void spinDownFailurePassesTheCodeOn();
    void spinDownOfAnNvmeDrive();
};

void CapacityOpsTest::setMaxLba_data()
{
    QTest::addColumn<bool>("amac");
    QTest::addColumn<quint64>("newMax");
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<bool>("feature");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("failure");
    QTest::addColumn<quint64>("driveMax"); // after the operation

    // Plain ints, because QTest wants each value to have exactly the type of its column; an
    // enumerator would not match. The quint64 casts in the rows serve the same end.
    const int passed = OP_STATUS_PASSED, failed = OP_STATUS_FAILED;
    QTest::newRow("HPA: a new maximum") << false << quint64(500000) << false << false << true << passed << 0
                                        << quint64(500000);
    QTest::newRow("AMAC: a new maximum") << true << quint64(500000) << false << false << true << passed << 0
                                         << quint64(500000);
    // The 5 must have no effect: the drive ends at its native maximum, 1999999.
    QTest::newRow("restore ignores the given LBA")
        << false << quint64(5) << true << false << true << passed << 0 << quint64(NATIVE_MAX);
    QTest::newRow("a new maximum of 0 is refused") << false << quint64(0) << false << false << true << failed
                                                   << int(FAILURE_INVALID_PARAMETERS) << quint64(ACCESSIBLE_MAX);
    QTest::newRow("a mounted drive is refused") << false << quint64(500000) << false << true << true << failed
                                                << int(FAILURE_BOOT_DRIVE) << quint64(ACCESSIBLE_MAX);
    // The 0 at the end is only a filler; setMaxLba compares the drive's maximum only where the
    // feature exists.
    QTest::newRow("no capacity feature: the library's code")
        << false << quint64(500000) << false << false << false << failed << int(NOT_SUPPORTED) << quint64(0);
}

void CapacityOpsTest::setMaxLba()
{
    QFETCH(bool, amac);
    QFETCH(quint64, newMax);
    QFETCH(bool, restore);
    QFETCH(bool, mounted);
    QFETCH(bool, feature);
    QFETCH(int, status);
    QFETCH(int, failure);
    QFETCH(quint64, driveMax);

    CoreTestScope scope;
    SimSataDrive drive = add_Ata_Drive(scope.sim(), "sg0", "sda", 0,
                                       feature ? hidden_Capacity_Drive(amac) : no_Capacity_Feature_Drive());
    QVERIFY(scope.discover());
    // Taken after the discovery, which fills the record, and before the operation, so a failed one
    // can be shown to have left it alone.
    const uint64_t shownBefore = shown_Max_Lba();
    // Mounted after the discovery, so the refusal has to come from a look at the mounts when the
    // operation runs, not from what the discovery found.
    if (mounted)
        mount_Drive(scope.sim());
    // Drops the commands of the discovery, so that the count below covers the operation alone.
    drive.ata.clear_Commands();

    auto recorded = run_Operation(scope, new SetMaxLBA(scope.model(), DRIVE, {newMax, restore}));
    // Exactly two reports: the start, which comes even for a refused request, and one result.
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, status}));
    QVERIFY(recorded->progress().empty());
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationCode, int(OP_SET_MAX_LBA));
    QCOMPARE(events.back().operationStatus, status);
    QCOMPARE(events.back().failureCode, failure);
    if (feature)
        QCOMPARE(quint64(drive.ata.accessible_Max_Lba()), driveMax);
    if (status == OP_STATUS_PASSED)
    {
        QCOMPARE(quint64(shown_Max_Lba()), driveMax); // the GUI model was refreshed
    }
    else
    {
        QCOMPARE(shown_Max_Lba(), shownBefore);
        // Only these two refusals promise that no command was sent. Where the library fails, it
        // may have tried something first, so that row is not checked.
        if (failure == FAILURE_INVALID_PARAMETERS || failure == FAILURE_BOOT_DRIVE)
            QCOMPARE(capacity_Commands(drive.ata), 0);
    }
    // Holds for all rows: a refused or failed operation must give up its lock too, or the drive
    // would stay blocked.
    QVERIFY(!scope.state(DRIVE).driveLocked);
}

void CapacityOpsTest::tunable_data()
{
    QTest::addColumn<quint64>("newMax");
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("failure");
    QTest::addColumn<quint64>("driveMax");
    QTest::newRow("the accessible maximum is set")
        << quint64(800000) << false << int(OP_STATUS_PASSED) << 0 << quint64(800000);
    QTest::newRow("a new maximum of 0 is refused")
        << quint64(0) << false << int(OP_STATUS_FAILED) << int(FAILURE_INVALID_PARAMETERS) << quint64(ACCESSIBLE_MAX);
    QTest::newRow("a mounted drive is refused")
        << quint64(800000) << true << int(OP_STATUS_FAILED) << int(FAILURE_BOOT_DRIVE) << quint64(ACCESSIBLE_MAX);
}

void CapacityOpsTest::tunable()
{
    QFETCH(quint64, newMax);
    QFETCH(bool, mounted);
    QFETCH(int, status);
    QFETCH(int, failure);
    QFETCH(quint64, driveMax);

    CoreTestScope scope;
    // Every row uses the drive with accessible max address configuration, so the capacity starts
    // at 999999 with 1999999 behind it.
    SimSataDrive drive = add_Ata_Drive(scope.sim(), "sg0", "sda", 0, hidden_Capacity_Drive(true));
    QVERIFY(scope.discover());
    const uint64_t shownBefore = shown_Max_Lba();
    if (mounted)
        mount_Drive(scope.sim());
    drive.ata.clear_Commands();

    auto recorded = run_Operation(scope, new Tunable(scope.model(), DRIVE, {newMax}));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, status}));
    // A success reports 100 once and a refusal reports nothing, unlike SetMaxLBA, which sends no
    // progress at all.
    QCOMPARE(recorded->progress(), status == OP_STATUS_PASSED ? std::vector<int>{100} : std::vector<int>{});
    QCOMPARE(scope.operationEvents().back().failureCode, failure);
    QCOMPARE(quint64(drive.ata.accessible_Max_Lba()), driveMax);
    QCOMPARE(capacity_Commands(drive.ata), status == OP_STATUS_PASSED ? 1 : 0);
    // After the first row the drive is at 800000 while the GUI model still shows 999999.
    QCOMPARE(shown_Max_Lba(), shownBefore); // no refresh after a tunable change
}

void CapacityOpsTest::spinDown()
{
    CoreTestScope scope;
    SimSataDrive drive = add_Ata_Drive(scope.sim(), "sg0", "sda");
    // In use by the system: spinning down destroys nothing, so it is not refused.
    mount_Drive(scope.sim());
    QVERIFY(scope.discover());
    // The starting point matters: a drive already in standby would pass the check at the end
    // without any command.
    QCOMPARE(drive.ata.power_Mode(), SimAtaPowerMode::active);

    auto recorded = run_Operation(scope, new SpinDown(scope.model(), DRIVE));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    QCOMPARE(recorded->progress(), std::vector<int>{100});
    QCOMPARE(drive.ata.power_Mode(), SimAtaPowerMode::standby);
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationCode, int(OP_SPIN_DOWN));
    QCOMPARE(events.back().operationStatus, int(OP_STATUS_PASSED));
}

void CapacityOpsTest::spinDownFailurePassesTheCodeOn()
{
    CoreTestScope scope;
    SimSataDrive drive = add_Ata_Drive(scope.sim(), "sg0", "sda");
    QVERIFY(scope.discover());
    // The drive aborts this one command, so the discovery before it is not disturbed and the
    // failure arises in the spin down itself.
    drive.ata.faults().add(SimAtaFault::on_Command(ATA_STANDBY_IMMEDIATE).abort());

    auto recorded = run_Operation(scope, new SpinDown(scope.model(), DRIVE));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QVERIFY(recorded->progress().empty());
    const int failure = scope.operationEvents().back().failureCode;
    // The application's own failure codes start at FAILURE_BOOT_DRIVE, so a lower code that is not
    // SUCCESS was passed on from the library.
    QVERIFY(failure != SUCCESS && failure < FAILURE_BOOT_DRIVE); // the library's own code
    QCOMPARE(drive.ata.power_Mode(), SimAtaPowerMode::active);
}

void CapacityOpsTest::spinDownOfAnNvmeDrive()
{
    CoreTestScope scope;
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // NPSS counts from zero: 4 means the power states 0 to 4, so 4 is the one that must be asked
    // for.
    config.npss = 4;
    scope.sim().add_Nvme_Controller(config);
    QVERIFY(scope.discover());
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    // Checked before the name is taken, since begin() of an empty map must not be dereferenced.
    QCOMPARE(records.size(), size_t(1));
    const std::string name = records.begin()->first;

    auto recorded = run_Operation(scope, new SpinDown(scope.model(), name));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    // The lowest-power state the controller numbers: its NPSS.
    bool asked = false;
    // The log was not cleared, so it holds the discovery's commands as well; the search goes
    // through all of them for one that fits.
    for (const SimCommandRecord& record : scope.sim().log().all())
    {
        // In Set Features the low 8 bits of dword 10 name the feature, and for power management
        // the low 5 bits of dword 11 hold the state. The masks keep other bits, such as the save
        // bit, out of the comparison.
        const SimNvmeRecord& nvme = record.nvme;
        if (nvme.admin() && nvme.opcode() == NVME_ADMIN_SET_FEATURES &&
            (nvme.cdw[10] & 0xFF) == POWER_MANAGEMENT_FEATURE)
            asked = asked || (nvme.cdw[11] & 0x1F) == 4;
    }
    QVERIFY(asked);
}

QTEST_GUILESS_MAIN(CapacityOpsTest)
#include "capacity_ops_test.moc"

// Instant secure erase through the data model on self-encrypting simulated drives (SATA, SAS,
// NVMe): which revert each maker family gets, what the drive's medium holds afterwards to its last
// LBA, the refusals that come before any security command (a drive in use, a file system that does
// not unmount), and that the PSID reaches neither the trace nor the event log.
#include "core_test_support.h"
#include "drive_use_test_support.h"

#include "core/instantsecureerase.h"
#include "uimodel.h"

#include "sim_tcg_drives.h"

#include <QFile>
#include <QtTest>

#include <cstring>

namespace
{
// Runs the erase on one simulated self-encrypting drive whose whole medium was stamped beforehand,
// and judges it from several sides: the statuses the operation reported, the event log, what the
// TPer recorded and which stamps are left. The drive must be added before discover(), which gives
// it the record the operation works on. Some tests run an InstantSecureErase object directly and
// record its signals; others go through the data model's starter and wait until the drive is idle.
// The TPer and the medium stay reachable through SedDrive, so a test can look behind the drive's
// own answers.
const char PSID[] = "PSID0123456789ABCDEFGHIJKLMNOPQR"; // 32 characters, as printed on the label
const char WRONG_PSID[] = "WRONGPSID0123456789ABCDEFGHIJKLM";
// The last address, not the count: the drive has 262144 blocks, 0 to 262143.
constexpr uint64_t MAX_LBA = 262143;

enum class Kind
{
    sata,
    sas,
    nvme,
};

// One self-encrypting drive with old data stamped over its whole medium.
struct SedDrive
{
    std::string name;
    std::string block;
    // Shared with the simulated drive, so the test reads the very sessions and reverts the drive
    // performed.
    std::shared_ptr<SimTcgTper> tper;
    // Points into the simulated machine and is valid only as long as the scope that owns it.
    SimMedium* medium = nullptr;
};

// Node names are fixed for each kind, so a machine takes one such drive. An empty model keeps the
// default of the simulated configuration; a given one selects the maker family.
SedDrive add_Sed_Drive(SimMachine& sim, Kind kind, const std::string& model, bool enterprise = false)
{
    SedDrive drive;
    drive.tper = std::make_shared<SimTcgTper>(enterprise ? sim_Tcg_Enterprise_Config(PSID) : sim_Tcg_Opal_Config(PSID));
    switch (kind)
    {
    case Kind::sata:
    {
        SimAtaDriveConfig config = sim_Ata_Ssd_Config();
        config.identity.maxLba = MAX_LBA;
        if (!model.empty())
            config.identity.model = model;
        SimSataDrive sata = sim_Add_Tcg_Sata_Drive(sim, SimNodes("sg0", "sda"), drive.tper, config);
        drive.name = "/dev/sg0";
        drive.block = "sda";
        drive.medium = &sata.ata.medium();
        break;
    }
    case Kind::sas:
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = MAX_LBA;
        if (!model.empty())
            config.product = model;
        SimScsiDevice& sas = sim_Add_Tcg_Sas_Disk(sim, SimNodes("sg0", "sda"), drive.tper, config);
        drive.name = "/dev/sg0";
        drive.block = "sda";
        drive.medium = &sim_Secure_Disk(sas).medium();
        break;
    }
    case Kind::nvme:
    {
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        // A namespace is sized by its number of blocks, while the SATA and SAS settings take the
        // last address, hence 262143 + 1.
        config.namespaces = {sim_Nvme_Namespace_Config(1, MAX_LBA + 1)};
        if (!model.empty())
            config.model = model;
        SimNvmeController& nvme = sim_Add_Tcg_Nvme_Controller(sim, drive.tper, config);
        drive.name = "/dev/nvme0n1";
        drive.block = "nvme0n1";
        drive.medium = &nvme.medium(1);
        break;
    }
    }
    // Stamps every block, so that an erase which stops early leaves a trace wherever it stopped.
    drive.medium->stamp(0, drive.medium->block_Count());
    return drive;
}

_tInstantSecureEraseParam psid_Param(const char* text)
{
    _tInstantSecureEraseParam param = {};
    // The structure is zeroed and the last byte of the field is never written, so the text stays
    // terminated; a longer one would be cut.
    memcpy(param.psid, text, strnlen(text, sizeof(param.psid) - 1));
    return param;
}

// Compares the whole name, so "Revert" does not also count "RevertSP".
int tcg_Methods(const SimTcgTper& tper, const std::string& what)
{
    int count = 0;
    for (const SimTcgEvent& event : tper.events())
        if (event.what == what)
            ++count;
    return count;
}

// Every LBA, the last one included, still holds the data from before.
bool all_Old_Data(const SimMedium& medium)
{
    uint64_t found = 0;
    return !medium.first_Unstamped(0, medium.block_Count(), found);
}

// Not the opposite of all_Old_Data(): a half-erased medium fails both, so each test asks for the
// exact outcome it expects.
bool no_Old_Data(const SimMedium& medium)
{
    uint64_t found = 0;
    return !medium.first_Stamped(0, medium.block_Count(), found);
}
} // namespace

class InstantSecureEraseTest : public QObject
{
    Q_OBJECT

  private slots:
    void revertByFamily_data();
    void revertByFamily();
    void wrongPsidFailsWithTheLibraryCode();
    void refusedBeforeAnySecurityCommand_data();
    void refusedBeforeAnySecurityCommand();
    void psidIsNeitherTracedNorLogged();
    void starterLocksTheDriveAndAllowsNoCancel();
};

void InstantSecureEraseTest::revertByFamily_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("enterprise");
    QTest::addColumn<QString>("method"); // what the TPer ran

    // The kind travels as an int, which QTest columns accept without registering a type, and is
    // cast back in revertByFamily().
    const int sata = int(Kind::sata), sas = int(Kind::sas), nvme = int(Kind::nvme);
    QTest::newRow("SATA Opal: RevertSP") << sata << QString() << false << "RevertSP";
    QTest::newRow("SAS Enterprise: RevertSP") << sas << QString() << true << "RevertSP";
    QTest::newRow("NVMe Opal: RevertSP") << nvme << QString() << false << "RevertSP";
    // The two families whose Admin SP is reverted with the PSID authority.
    QTest::newRow("NVMe of family 100000h: Revert") << nvme << "XE01234NV1" << false << "Revert";
    QTest::newRow("SATA of family 100000h: Revert") << sata << "XF01234SA1" << false << "Revert";
    QTest::newRow("NVMe of family 40000h: Revert") << nvme << "ZP01234NX1" << false << "Revert";
}

void InstantSecureEraseTest::revertByFamily()
{
    QFETCH(int, kind);
    QFETCH(QString, model);
    QFETCH(bool, enterprise);
    QFETCH(QString, method);

    CoreTestScope scope;
    SedDrive drive = add_Sed_Drive(scope.sim(), Kind(kind), model.toStdString(), enterprise);
    QVERIFY(scope.discover());
    // Drops what discovery logged, so that the partition re-reads counted below belong to the
    // erase.
    scope.sim().log().clear();

    auto recorded = run_Operation(scope, new InstantSecureErase(scope.model(), drive.name, psid_Param(PSID)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    // A revert reports no steps in between: the only progress value is the final 100.
    QCOMPARE(recorded->progress(), std::vector<int>{100});
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationCode, int(OP_INSTANT_SECURE_ERASE));
    QCOMPARE(events.back().operationStatus, int(OP_STATUS_PASSED));
    QCOMPARE(events.back().failureCode, 0);
    // Exactly one revert of the expected method; on failure the TPer's event list is printed. The
    // next line makes sure that the other method was not tried as well.
    QVERIFY2(tcg_Methods(*drive.tper, method.toStdString()) == 1, drive.tper->events_Text().c_str());
    QCOMPARE(tcg_Methods(*drive.tper, method == "Revert" ? "RevertSP" : "Revert"), 0);
    // A session left open could block the next one to the same TPer.
    QCOMPARE(drive.tper->open_Sessions(), size_t(0));
    QVERIFY(no_Old_Data(*drive.medium)); // to the last LBA
    // The old partition table went with the data, so the kernel has to read it again, once.
    QCOMPARE(partition_Rereads(scope.sim()), 1);
    QVERIFY(!scope.state(drive.name).driveLocked);
    QVERIFY(!scope.model()->isOperationRunning(drive.name));
}

void InstantSecureEraseTest::wrongPsidFailsWithTheLibraryCode()
{
    CoreTestScope scope;
    SedDrive drive = add_Sed_Drive(scope.sim(), Kind::sata, std::string());
    QVERIFY(scope.discover());
    scope.sim().log().clear();

    auto recorded = run_Operation(scope, new InstantSecureErase(scope.model(), drive.name, psid_Param(WRONG_PSID)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    // Progress is reported only on success, so a failed run must have none.
    QVERIFY(recorded->progress().empty());
    QCOMPARE(scope.operationEvents().back().failureCode, int(FAILURE));
    QCOMPARE(drive.tper->reverts(), 0u);
    QVERIFY(all_Old_Data(*drive.medium));
    // Nothing on the medium changed, so there is no reason to read the partitions again.
    QCOMPARE(partition_Rereads(scope.sim()), 0);
    QVERIFY(!scope.state(drive.name).driveLocked);
}

void InstantSecureEraseTest::refusedBeforeAnySecurityCommand_data()
{
    QTest::addColumn<bool>("mounted"); // else: a file system that does not unmount
    QTest::addColumn<int>("failure");
    QTest::newRow("a mounted drive: 37") << true << int(FAILURE_BOOT_DRIVE);
    QTest::newRow("a failed unmount: its code") << false << int(FAILURE);
}

void InstantSecureEraseTest::refusedBeforeAnySecurityCommand()
{
    QFETCH(bool, mounted);
    QFETCH(int, failure);

    CoreTestScope scope;
    SedDrive drive = add_Sed_Drive(scope.sim(), Kind::sata, std::string());
    QVERIFY(scope.discover());
    // The drive is taken into use after the discovery, so the refusal must come from a check made
    // when the operation runs.
    if (mounted)
        mount_Drive(scope.sim(), drive.block);
    else
        add_Stale_Unmountable_Mount(scope.sim(), drive.block);
    // Taken as a baseline, because sessions opened during discovery would make a comparison with
    // zero wrong.
    const unsigned sessionsBefore = drive.tper->sessions_Started();

    auto recorded = run_Operation(scope, new InstantSecureErase(scope.model(), drive.name, psid_Param(PSID)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    // Each refusal keeps its own code: 37 for the drive in use, the unmount's failure for the
    // other.
    QCOMPARE(scope.operationEvents().back().failureCode, failure);
    QCOMPARE(drive.tper->sessions_Started(), sessionsBefore);
    QCOMPARE(drive.tper->reverts(), 0u);
    QVERIFY(all_Old_Data(*drive.medium));
    // The in-use check asks before anything is unmounted; the failed unmount was tried.
    QCOMPARE(scope.sim().umounts().empty(), mounted);
    QVERIFY(!scope.state(drive.name).driveLocked);
}

void InstantSecureEraseTest::psidIsNeitherTracedNorLogged()
{
    CoreTestScope scope;
    SedDrive drive = add_Sed_Drive(scope.sim(), Kind::sata, std::string());
    QVERIFY(scope.discover());
    // The right PSID comes first and the wrong one second, so both the successful and the failing
    // path write their messages. The count of one revert below confirms that they ended
    // differently.
    for (const char* psid : {PSID, WRONG_PSID})
    {
        scope.model()->instantSecureErase(drive.name, psid_Param(psid));
        QVERIFY(scope.waitUntilIdle(drive.name));
    }
    QCOMPARE(drive.tper->reverts(), 1u);
    QFile log("event_log.bin");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray events = log.readAll();
    // An empty log would pass the search below without proving anything.
    QVERIFY(!events.isEmpty());
    for (const char* psid : {PSID, WRONG_PSID})
    {
        QVERIFY(!scope.trace().contains(psid));
        // The log is binary, so its raw bytes are searched; this finds the PSID in whatever field
        // it might sit.
        QVERIFY(!events.contains(psid));
    }
}

void InstantSecureEraseTest::starterLocksTheDriveAndAllowsNoCancel()
{
    CoreTestScope scope;
    SedDrive drive = add_Sed_Drive(scope.sim(), Kind::sata, std::string());
    QVERIFY(scope.discover());

    scope.model()->instantSecureErase(drive.name, psid_Param(PSID));
    // A started operation is a direct child of the data model, which is how the test gets hold of
    // an object it did not create.
    const auto operations = scope.model()->findChildren<DriveOperation*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(operations.size(), 1);
    DriveOperation* operation = operations.front();
    QCOMPARE(int(operation->getOperationCode()), int(OP_INSTANT_SECURE_ERASE));
    QVERIFY(operation->locksDrive());
    QVERIFY(!operation->canCancelOperation());
    QVERIFY(!operation->canTerminateThread());
    scope.model()->cancelOperation(drive.name); // nothing can stop a revert once asked for
    QVERIFY(scope.waitUntilIdle(drive.name));
    // The cancel request had no effect: the operation still ends as passed, and the medium is
    // fully erased.
    QCOMPARE(scope.operationEvents().back().operationStatus, int(OP_STATUS_PASSED));
    QVERIFY(no_Old_Data(*drive.medium));
}

QTEST_GUILESS_MAIN(InstantSecureEraseTest)
#include "instantsecureerase_test.moc"

// Format through the data model on simulated SCSI, NVMe and ATA drives: the poll interval each
// kind of drive gets (read back from the waits of the virtual clock), the progress signals, the
// refusals before any command (a drive in use, an ATA drive, a format already running, a failed
// unmount), a failure at the end of the format, and termination while the drive formats.
#include "core/datamodel_test_access.h"
#include "core_test_support.h"
#include "drive_use_test_support.h"

#include "core/formattest.h"

#include "format.h"
#include "sg_helper.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <numeric>

// The expected progress lists travel from the data function to QFETCH as QVariant values, which
// needs std::vector<int> to be a declared metatype. The macro has to stand at global scope, ahead
// of the first addColumn that uses the type.
Q_DECLARE_METATYPE(std::vector<int>)

namespace
{
const std::string SCSI_DRIVE_NAME = "/dev/sg0";
const std::string NVME_DRIVE_NAME = "/dev/nvme0n1";
constexpr uint64_t NS = 1000000000ULL;
constexpr uint8_t REQUEST_SENSE_OPCODE = 0x03;
constexpr uint8_t FORMAT_UNIT_OPCODE = 0x04;
constexpr uint8_t NVME_ADMIN_FORMAT_NVM = 0x80;

enum class Kind
{
    sasHdd,
    sasSsd,
    nvme,
};

struct FormatDrive
{
    std::string name;
    std::string block;
    // Not owned: it points to the unit inside the device that add_Sas_Disk returned. It stays null
    // for an NVMe drive, so code that runs for every kind must test it first.
    SimScsiDisk* disk = nullptr; // SCSI drives
};

SimScsiDiskConfig sas_Config(bool ssd, uint32_t formatSeconds)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxLba = 262143;
    config.formatUnit = true;
    config.fastFormat = true;
    config.formatSeconds = formatSeconds;
    // A rotation rate of 1 is how a SCSI drive reports a medium that does not rotate. The 5-second
    // row for the SSD differs from the 300-second hard drive row only through this value.
    if (ssd)
        config.rotationRate = 1;
    return config;
}

// Must run before discover(), or the data model does not know the drive. The failure switch
// reaches SCSI drives only, because the NVMe branch returns before it is applied.
FormatDrive add_Drive(SimMachine& sim, Kind kind, uint32_t formatSeconds, bool formatFails = false)
{
    FormatDrive drive;
    if (kind == Kind::nvme)
    {
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        // 262144 is a block count here, while the SCSI configuration takes the last LBA, 262143;
        // both kinds of drive so have the same number of blocks.
        config.namespaces = {sim_Nvme_Namespace_Config(1, 262144)};
        config.formatProgressSeconds = formatSeconds;
        sim.add_Nvme_Controller(config);
        drive.name = NVME_DRIVE_NAME;
        drive.block = "nvme0n1";
        return drive;
    }
    SimScsiDiskConfig config = sas_Config(kind == Kind::sasSsd, formatSeconds);
    config.formatFails = formatFails;
    SimScsiDevice& sas = sim.add_Sas_Disk(SimNodes("sg0", "sda"), config);
    drive.name = SCSI_DRIVE_NAME;
    drive.block = "sda";
    // The cast is to a reference, so a unit of another type would throw instead of leaving a null
    // pointer that looks like an NVMe drive.
    drive.disk = &dynamic_cast<SimScsiDisk&>(sas.unit());
    return drive;
}

// What the Format dialog asks for with the sector size and protection left at "Current".
_tFormatParam default_Request(uint32_t formatMode = 0)
{
    _tFormatParam param;
    // The structure has no initial values of its own; zeroing all of it keeps the options that are
    // not set below from carrying stack leftovers into the operation.
    memset(&param, 0, sizeof(param));
    param.scsi.formatMode = formatMode;
    param.scsi.useDefaultOptions = true;
    param.scsi.keepBlockSize = true;
    return param;
}

_tFormatParam nvme_Request()
{
    _tFormatParam param;
    memset(&param, 0, sizeof(param));
    param.nvme.keepBlockSize = true;
    return param;
}

// The format mode is dropped for NVMe, so the 0 in the NVMe row has no effect.
_tFormatParam request_For(Kind kind, uint32_t formatMode)
{
    return kind == Kind::nvme ? nvme_Request() : default_Request(formatMode);
}

uint64_t waited_Seconds(VirtualClock& clock)
{
    const std::vector<uint64_t> waits = clock.waits();
    // The start value is a uint64_t because accumulate adds in the type of that argument: 72000 s
    // is 72000000000000 ns, far beyond an int. The division comes after the sum, so waits shorter
    // than a second still count.
    return std::accumulate(waits.begin(), waits.end(), uint64_t(0)) / NS;
}

// Format commands (FORMAT UNIT or Format NVM) the machine received.
int format_Commands(SimMachine& sim)
{
    int count = 0;
    for (const SimCommandRecord& record : sim.log().all())
    {
        // The kind of record is tested before the opcode, since the numbers mean different things
        // in each command set. For NVMe the admin flag matters too, as admin and I/O commands are
        // numbered separately.
        if (record.is_Sg_Io() && record.opcode() == FORMAT_UNIT_OPCODE)
            ++count;
        else if (!record.is_Sg_Io() && record.nvme.admin() && record.nvme.opcode() == NVME_ADMIN_FORMAT_NVM)
            ++count;
    }
    return count;
}

// REQUEST SENSE is the progress query of a SCSI format, so this tells how far an operation got
// before it gave up. NVMe records are not looked at.
int request_Senses(SimMachine& sim)
{
    int count = 0;
    for (const SimCommandRecord& record : sim.log().sg_Io())
        if (record.opcode() == REQUEST_SENSE_OPCODE)
            ++count;
    return count;
}

// Starts a format without waiting for it, as another program would.
void start_Format_Elsewhere(const std::string& name)
{
    std::unique_ptr<tDevice> device(new tDevice);
    memset(device.get(), 0, sizeof(tDevice));
    // A failed QCOMPARE returns from this helper only; the calling test is marked as failed but
    // carries on with its next line.
    QCOMPARE(DataModelTestAccess::getDeviceHandle(name, device.get()), SUCCESS);
    formatUnitParameters parameters = to_Format_Unit_Parameters(default_Request().scsi);
    QCOMPARE(run_Format_Unit(device.get(), parameters, false), SUCCESS);
    // Closing the handle does not end the format. The simulated drive goes on with it, and the
    // "running" row relies on finding it busy.
    close_Device(device.get());
}
} // namespace

class FormatTestTest : public QObject
{
    Q_OBJECT

  private slots:
    void pollsUntilTheDriveHasFinished_data();
    void pollsUntilTheDriveHasFinished();
    void refusedBeforeTheFormat_data();
    void refusedBeforeTheFormat();
    void aFormatThatFailsInTheDriveIsFailed();
    void terminateEndsTheWaitAndLeavesTheFormatRunning();
    void aCancelRequestIsNotLookedAt();
    void theStarterRunsItThroughTheDataModel();
};

void FormatTestTest::pollsUntilTheDriveHasFinished_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("formatMode");
    QTest::addColumn<uint>("formatSeconds");
    QTest::addColumn<quint64>("waited"); // seconds: a whole number of poll intervals
    // The last poll finds the format finished and gives 100. For 12 s polled every 5 s, SCSI gives
    // 5/12 = 41 and 10/12 = 83, cut down. NVMe cuts down the percentage left instead: 58.3 becomes
    // 58 and so 42 done, then 16.7 becomes 16 and so 84.
    QTest::addColumn<std::vector<int>>("progress");

    const int hdd = int(Kind::sasHdd), ssd = int(Kind::sasSsd), nvme = int(Kind::nvme);
    QTest::newRow("SCSI hard drive, full format: every 300 s")
        << hdd << 0u << 900u << quint64(900) << std::vector<int>{33, 66, 100};
    QTest::newRow("SCSI hard drive, fast format: every 5 s")
        << hdd << 1u << 12u << quint64(15) << std::vector<int>{41, 83, 100};
    QTest::newRow("SCSI SSD: every 5 s") << ssd << 0u << 12u << quint64(15) << std::vector<int>{41, 83, 100};
    // The namespace reports the percentage left in whole percent.
    QTest::newRow("NVMe: every 5 s") << nvme << 0u << 12u << quint64(15) << std::vector<int>{42, 84, 100};
    // Every poll while the format runs reports, changed or not.
    QTest::newRow("SCSI hard drive, a long format") << hdd << 0u << 72000u << quint64(72000) << [] {
        std::vector<int> values;
        // Polls 1 to 239 find the format running and the 240th, at 72000 s, finds it done. The two
        // divisions repeat the drive's 65536ths and then the percentage, each cut down: poll 12 is
        // 3600 s, exactly 5 %, but 3276 of 65536 gives 4. The product needs 64 bits, as 239 * 300
        // * 65536 is over four thousand million.
        for (int poll = 1; poll < 240; ++poll)
            values.push_back(int(uint64_t(poll) * 300 * 65536 / 72000 * 100 / 65536));
        values.push_back(100);
        return values;
    }();
}

void FormatTestTest::pollsUntilTheDriveHasFinished()
{
    QFETCH(int, kind);
    QFETCH(uint, formatMode);
    QFETCH(uint, formatSeconds);
    QFETCH(quint64, waited);
    QFETCH(std::vector<int>, progress);

    CoreTestScope scope;
    FormatDrive drive = add_Drive(scope.sim(), Kind(kind), formatSeconds);
    QVERIFY(scope.discover());
    // The log and the waits are emptied after discovery, so the counts and the waited time below
    // belong to the format alone.
    scope.sim().log().clear();
    scope.clock().clear_Waits();

    auto recorded =
        run_Operation(scope, new FormatTest(scope.model(), drive.name, request_For(Kind(kind), formatMode)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    QCOMPARE(recorded->progress(), progress);
    QCOMPARE(waited_Seconds(scope.clock()), quint64(waited));
    QCOMPARE(format_Commands(scope.sim()), 1);
    // The partition table is read again once after a format that passed; the tests of refused and
    // failed formats expect no such reread.
    QCOMPARE(partition_Rereads(scope.sim()), 1);
    if (drive.disk != nullptr)
        QVERIFY(!drive.disk->format_Running());
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationCode, int(OP_FORMAT));
    QCOMPARE(events.back().failureCode, 0);
    QVERIFY(!scope.state(drive.name).driveLocked);
    QVERIFY(!scope.model()->isOperationRunning(drive.name));
}

void FormatTestTest::refusedBeforeTheFormat_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("queries"); // progress queries sent before the refusal; -1: not counted
    // The query count shows where the refusal falls. A mounted drive and an ATA drive are turned
    // away before the drive is asked for its progress, whereas the failed unmount comes after one
    // query.
    QTest::newRow("a mounted drive: 37") << "mounted" << int(FAILURE_BOOT_DRIVE) << 0;
    QTest::newRow("an ATA drive: not supported") << "ata" << int(NOT_SUPPORTED) << 0;
    QTest::newRow("a format already running: 42") << "running" << int(FAILURE_ALREADY_IN_PROGRESS) << 1;
    QTest::newRow("a failed unmount: its code") << "stale mount" << int(FAILURE) << 1;
    QTest::newRow("no FORMAT UNIT: the library's code") << "no format" << int(NOT_SUPPORTED) << -1;
}

void FormatTestTest::refusedBeforeTheFormat()
{
    QFETCH(QString, setUp);
    QFETCH(int, failure);
    QFETCH(int, queries);

    CoreTestScope scope;
    std::string block = "sda";
    if (setUp == "ata")
    {
        add_Ata_Drive(scope.sim(), "sg0", "sda");
    }
    else
    {
        SimScsiDiskConfig config = sas_Config(false, 600);
        config.formatUnit = setUp != "no format";
        scope.sim().add_Sas_Disk(SimNodes("sg0", "sda"), config);
    }
    QVERIFY(scope.discover());
    // The obstacle is put in place after discovery, which therefore saw a free drive; the
    // operation has to notice it when it starts.
    if (setUp == "mounted")
        mount_Drive(scope.sim(), block);
    else if (setUp == "stale mount")
        add_Stale_Unmountable_Mount(scope.sim(), block);
    else if (setUp == "running")
        start_Format_Elsewhere(SCSI_DRIVE_NAME);
    // Needed after the setup: the "running" row has just sent a FORMAT UNIT of its own, which
    // would otherwise break the count of 0 below.
    scope.sim().log().clear();

    auto recorded = run_Operation(scope, new FormatTest(scope.model(), SCSI_DRIVE_NAME, default_Request()));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QVERIFY(recorded->progress().empty());
    QCOMPARE(scope.operationEvents().back().failureCode, failure);
    QCOMPARE(format_Commands(scope.sim()), 0);
    // The -1 row skips this check; the other rows print the whole command log when the count is
    // wrong.
    if (queries >= 0)
        QVERIFY2(request_Senses(scope.sim()) == queries, scope.sim().log().text().c_str());
    QCOMPARE(partition_Rereads(scope.sim()), 0);
    QVERIFY(!scope.state(SCSI_DRIVE_NAME).driveLocked);
}

void FormatTestTest::aFormatThatFailsInTheDriveIsFailed()
{
    CoreTestScope scope;
    add_Drive(scope.sim(), Kind::sasHdd, 600, true);
    QVERIFY(scope.discover());
    scope.sim().log().clear();

    auto recorded = run_Operation(scope, new FormatTest(scope.model(), SCSI_DRIVE_NAME, default_Request()));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    // The format takes 600 s and is polled every 300 s: the first poll sees 300/600 = 50, the
    // second finds the failure and reports no progress.
    QCOMPARE(recorded->progress(), std::vector<int>{50}); // never 100
    QCOMPARE(scope.operationEvents().back().failureCode, int(FAILURE));
    QCOMPARE(partition_Rereads(scope.sim()), 0);
    QVERIFY(!scope.state(SCSI_DRIVE_NAME).driveLocked);
}

void FormatTestTest::terminateEndsTheWaitAndLeavesTheFormatRunning()
{
    CoreTestScope scope;
    FormatDrive drive = add_Drive(scope.sim(), Kind::sasHdd, 72000);
    QVERIFY(scope.discover());
    scope.clock().clear_Waits();
    FormatTest* operation = new FormatTest(scope.model(), drive.name, default_Request());
    // The application closes 10 s into the first 300-s wait.
    VirtualClock& clock = scope.clock();
    const uint64_t start = clock.now_Nanoseconds();
    // The hook runs inside the waits and compares virtual time with the start taken before the
    // operation began, so it does not depend on how long each single wait is.
    clock.on_Wait([&clock, operation, start](uint64_t) {
        if (clock.now_Nanoseconds() - start >= 10 * NS)
            operation->terminateThread();
    });

    auto recorded = run_Operation(scope, operation);
    // The hook holds a raw pointer to the operation, so it is taken out as soon as the run is
    // over.
    clock.on_Wait(nullptr);
    // A terminated operation sends no closing status signal, only its completion; the aborted
    // outcome is found in the event log.
    QCOMPARE(recorded->statuses(), std::vector<int>{OP_STATUS_STARTED});
    QCOMPARE(recorded->complete.count(), 1);
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationStatus, int(OP_STATUS_ABORTED));
    QCOMPARE(events.back().failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
    // A total of 10 s shows that the 300-second interval is waited in short pieces, with a look at
    // the terminate request between them.
    QCOMPARE(waited_Seconds(clock), quint64(10));
    QVERIFY(drive.disk->format_Running());
    QVERIFY(!scope.state(drive.name).driveLocked);
    QVERIFY(!scope.model()->isOperationRunning(drive.name));
}

void FormatTestTest::aCancelRequestIsNotLookedAt()
{
    CoreTestScope scope;
    FormatDrive drive = add_Drive(scope.sim(), Kind::nvme, 12);
    QVERIFY(scope.discover());
    FormatTest* operation = new FormatTest(scope.model(), drive.name, nvme_Request());
    QVERIFY(!operation->canCancelOperation());
    QVERIFY(operation->canTerminateThread());
    QVERIFY(operation->locksDrive());
    // The request is repeated at every wait of the format, and the operation must still end as
    // passed.
    scope.clock().on_Wait([operation](uint64_t) { operation->cancelOperation(); });

    auto recorded = run_Operation(scope, operation);
    scope.clock().on_Wait(nullptr);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
}

void FormatTestTest::theStarterRunsItThroughTheDataModel()
{
    CoreTestScope scope;
    FormatDrive drive = add_Drive(scope.sim(), Kind::nvme, 12);
    QVERIFY(scope.discover());
    scope.model()->formatTest(drive.name, nvme_Request());
    // The starter returns no pointer, so the operation is found as a direct child of the data
    // model. This has to happen before waitUntilIdle, while the operation still runs.
    const auto operations = scope.model()->findChildren<DriveOperation*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(operations.size(), 1);
    QCOMPARE(int(operations.front()->getOperationCode()), int(OP_FORMAT));
    QVERIFY(scope.model()->isOperationRunning(drive.name));
    scope.model()->cancelOperation(drive.name); // a format cannot be cancelled
    QVERIFY(scope.waitUntilIdle(drive.name));
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationCode, int(OP_FORMAT));
    QCOMPARE(events.back().operationStatus, int(OP_STATUS_PASSED));
    QVERIFY(!scope.state(drive.name).driveLocked);
}

QTEST_GUILESS_MAIN(FormatTestTest)
#include "formattest_test.moc"

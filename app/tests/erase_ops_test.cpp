// The erasures through the data model on simulated ATA, SCSI and NVMe drives: what reaches the
// medium (old data stamped on every LBA proves each one erased, the last LBA included), the
// outcome and its event, progress, the refusals before any command, cancel and terminate at the
// checkpoints, and the drive lock and running-operation map after every end.
#include "core_test_support.h"

#include "core/overwriteerasefull.h"
#include "uimodel.h"

#include "ata_names.h"
#include "sim_queue_limits.h"
#include "sim_scsi_disk_security.h"

#include <QtTest>

#include <cstring>
#include <functional>

namespace
{
const std::string SG0 = "/dev/sg0";
// 5001 blocks: not a whole number of writes, so the last one is short.
constexpr uint64_t SMALL_MAX_LBA = 5000;

enum DriveKind
{
    ATA_KIND,
    SAS_KIND,
    NVME_KIND,
};

// A small drive of the kind with old data on every block.
struct ErasedDrive
{
    std::string name;
    SimMedium* medium = nullptr;
    SimAtaDevice* ata = nullptr;             // ATA only
    SimScsiDevice* scsi = nullptr;           // ATA (its SAT side) and SAS
    SimSecureScsiDisk* sas = nullptr;        // SAS only
    SimNvmeController* controller = nullptr; // NVMe only
    uint64_t maxLba = 0;
};

SimAtaDriveConfig small_Ata_Config(uint64_t maxLba)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = maxLba;
    return config;
}

ErasedDrive add_Drive(CoreTestScope& scope, DriveKind kind, uint64_t maxLba = SMALL_MAX_LBA,
                      const std::function<void(SimAtaDriveConfig&)>& shapeAta = nullptr)
{
    ErasedDrive drive;
    drive.maxLba = maxLba;
    if (kind == ATA_KIND)
    {
        SimAtaDriveConfig config = small_Ata_Config(maxLba);
        if (shapeAta)
            shapeAta(config);
        SimSataDrive sata = add_Ata_Drive(scope.sim(), "sg0", "sda", 0, config);
        drive.ata = &sata.ata;
        drive.scsi = &sata.device;
        drive.medium = &sata.ata.medium();
    }
    else if (kind == SAS_KIND)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = maxLba;
        SimScsiDevice& device = sim_Add_Secure_Sas_Disk(scope.sim(), SimNodes("sg0", "sda"), config);
        drive.scsi = &device;
        drive.sas = &sim_Secure_Disk(device);
        drive.medium = &drive.sas->medium();
    }
    else
    {
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        config.namespaces = {sim_Nvme_Namespace_Config(1, maxLba + 1)};
        drive.controller = &scope.sim().add_Nvme_Controller(config);
        drive.medium = &drive.controller->medium(1);
    }
    drive.medium->stamp(0, maxLba + 1);
    if (!scope.discover())
        QTest::qFail("discovery did not end", __FILE__, __LINE__);
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    if (records.size() == 1)
        drive.name = records.begin()->first;
    return drive;
}

bool any_Stamped(const ErasedDrive& drive, uint64_t first, uint64_t end)
{
    uint64_t found = 0;
    return drive.medium->first_Stamped(first, end - first, found);
}

bool all_Stamped(const ErasedDrive& drive, uint64_t first, uint64_t end)
{
    uint64_t found = 0;
    return !drive.medium->first_Unstamped(first, end - first, found);
}

// Media writes of an ATA drive: first LBA and block count (a count of 0 means 65536).
struct AtaWrite
{
    uint64_t lba;
    uint32_t blocks;
    bool operator==(const AtaWrite& other) const { return lba == other.lba && blocks == other.blocks; }
};

bool is_Media_Write(uint8_t command)
{
    switch (command)
    {
    case ATA_WRITE_SECTORS:
    case ATA_WRITE_SECTORS_EXT:
    case ATA_WRITE_DMA_EXT:
    case ATA_WRITE_MULTIPLE_EXT:
    case ATA_WRITE_DMA_FUA_EXT:
    case ATA_WRITE_FPDMA_QUEUED:
    case ATA_WRITE_MULTIPLE:
    case ATA_WRITE_DMA:
        return true;
    default:
        return false;
    }
}

std::vector<AtaWrite> ata_Writes(const SimAtaDevice& ata)
{
    std::vector<AtaWrite> writes;
    for (const SimAtaExecuted& command : ata.commands())
    {
        if (!is_Media_Write(command.taskFile.command))
            continue;
        const uint32_t count = command.taskFile.count == 0 ? 65536u : command.taskFile.count;
        writes.push_back({command.taskFile.lba, count});
    }
    return writes;
}

// The writes a pass of `perWrite` blocks makes over LBA 0 to maxLba.
std::vector<AtaWrite> expected_Writes(uint64_t maxLba, uint32_t perWrite)
{
    std::vector<AtaWrite> writes;
    for (uint64_t lba = 0; lba <= maxLba; lba += perWrite)
        writes.push_back({lba, static_cast<uint32_t>(std::min<uint64_t>(perWrite, maxLba - lba + 1))});
    return writes;
}

// Progress values rise, each at most once, ending at 100.
bool progress_Sound(const std::vector<int>& values)
{
    for (size_t index = 1; index < values.size(); ++index)
        if (values[index] <= values[index - 1])
            return false;
    return !values.empty() && values.back() == 100;
}

// The mount-table entry of a file system the in-use check cannot see (its device node is gone)
// but the unmount finds, and whose unmount fails.
void stale_Busy_Mount(SimMachine& sim)
{
    sim.add_Mount("/dev/sda1", "/mnt/stale");
    sim.fail_Umount("/mnt/stale", EBUSY);
}

// Calls `act` on the operation's thread when it reports this progress value.
void at_Progress(DriveOperation* operation, int value, const std::function<void(DriveOperation*)>& act)
{
    QObject::connect(
        operation, &DriveOperation::updateProgress, operation,
        [operation, value, act](std::string, OperationCode, int percent) {
            if (percent == value)
                act(operation);
        },
        Qt::DirectConnection);
}

void check_Ended(CoreTestScope& scope, const std::string& name)
{
    QVERIFY(!scope.model()->isOperationRunning(name));
    QVERIFY(!scope.state(name).driveLocked);
}
} // namespace

class EraseOpsTest : public QObject
{
    Q_OBJECT

  private slots:
    void overwriteCoversEveryLba_data();
    void overwriteCoversEveryLba();
    void overwriteWritesWithinTheKernelLimit();
    void overwriteRefusals_data();
    void overwriteRefusals();
    void overwriteWriteError();
    void overwriteStops_data();
    void overwriteStops();
    void overwriteLocksTheDrive();
};

void EraseOpsTest::overwriteCoversEveryLba_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint64>("maxLba");
    QTest::newRow("ATA, last write short") << int(ATA_KIND) << quint64(SMALL_MAX_LBA);
    QTest::newRow("ATA, whole writes") << int(ATA_KIND) << quint64(4095);
    QTest::newRow("SAS") << int(SAS_KIND) << quint64(SMALL_MAX_LBA);
    QTest::newRow("NVMe") << int(NVME_KIND) << quint64(SMALL_MAX_LBA);
}

void EraseOpsTest::overwriteCoversEveryLba()
{
    QFETCH(int, kind);
    QFETCH(quint64, maxLba);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, DriveKind(kind), maxLba);
    if (drive.ata != nullptr)
        drive.ata->clear_Commands();

    auto recorded = run_Operation(scope, new OverwriteEraseFull(scope.model(), drive.name));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    QVERIFY(!any_Stamped(drive, 0, maxLba + 1));
    QVERIFY(drive.medium->block(maxLba) == std::vector<uint8_t>(drive.medium->block_Bytes(), 0));
    QVERIFY(progress_Sound(recorded->progress()));
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationCode, int(OP_SIMPLE_OVERWRITE));
    QCOMPARE(events.back().operationStatus, int(OP_STATUS_PASSED));
    QCOMPARE(events.back().failureCode, 0);
    if (drive.ata != nullptr)
    {
        // 1 MiB of 512-byte blocks per write, the kernel and the drive allowing it.
        QCOMPARE(ata_Writes(*drive.ata), expected_Writes(maxLba, 2048));
    }
    check_Ended(scope, drive.name);
}

void EraseOpsTest::overwriteWritesWithinTheKernelLimit()
{
    CoreTestScope scope;
    SimSataDrive sata = add_Ata_Drive(scope.sim(), "sg0", "sda", 0, small_Ata_Config(SMALL_MAX_LBA));
    sim_Set_Queue_Limits(scope.sim(), sata.device, SimQueueLimits{128, 128, 168});
    sata.ata.medium().stamp(0, SMALL_MAX_LBA + 1);
    QVERIFY(scope.discover());
    sata.ata.clear_Commands();

    auto recorded = run_Operation(scope, new OverwriteEraseFull(scope.model(), SG0));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    QCOMPARE(ata_Writes(sata.ata), expected_Writes(SMALL_MAX_LBA, 256)); // 128 KiB
    uint64_t found = 0;
    QVERIFY(!sata.ata.medium().first_Stamped(0, SMALL_MAX_LBA + 1, found));
}

void EraseOpsTest::overwriteRefusals_data()
{
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<int>("failure");
    QTest::newRow("a drive in use") << true << int(FAILURE_BOOT_DRIVE);
    QTest::newRow("a file system that stays mounted") << false << int(FAILURE);
}

void EraseOpsTest::overwriteRefusals()
{
    QFETCH(bool, mounted);
    QFETCH(int, failure);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND);
    if (mounted)
    {
        scope.sim().add_Partition("sda", 1);
        scope.sim().add_Mount("/dev/sda1", "/");
    }
    else
    {
        stale_Busy_Mount(scope.sim());
    }
    drive.ata->clear_Commands();

    auto recorded = run_Operation(scope, new OverwriteEraseFull(scope.model(), drive.name));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QCOMPARE(scope.operationEvents().back().failureCode, failure);
    QVERIFY(ata_Writes(*drive.ata).empty());
    QVERIFY(all_Stamped(drive, 0, SMALL_MAX_LBA + 1));
    QVERIFY(recorded->progress().empty());
    check_Ended(scope, drive.name);
}

void EraseOpsTest::overwriteWriteError()
{
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND);
    // The drive cannot write the command that starts at LBA 4096 (ID not found).
    drive.ata->faults().add(SimAtaFault::when([](const SimAtaTaskFile& taskFile) {
                                return is_Media_Write(taskFile.command) && taskFile.lba == 4096;
                            }).error(0x51, 0x10));

    auto recorded = run_Operation(scope, new OverwriteEraseFull(scope.model(), drive.name));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    const auto event = scope.operationEvents().back();
    QVERIFY(event.failureCode != SUCCESS && event.failureCode < FAILURE_BOOT_DRIVE); // the write's own code
    QCOMPARE(field_Text(event.additionalInfo), QString("Failed LBA Block [4096 : 5001]"));
    QVERIFY(!any_Stamped(drive, 0, 4096));
    QVERIFY(all_Stamped(drive, 4096, SMALL_MAX_LBA + 1));
    const std::vector<int> progress = recorded->progress();
    QVERIFY(std::find(progress.begin(), progress.end(), 100) == progress.end());
    check_Ended(scope, drive.name);
}

void EraseOpsTest::overwriteStops_data()
{
    QTest::addColumn<bool>("terminate");
    QTest::addColumn<bool>("beforeStart");
    QTest::newRow("cancel after the first write") << false << false;
    QTest::newRow("terminate after the first write") << true << false;
    QTest::newRow("cancel before the first write") << false << true;
    QTest::newRow("terminate before the first write") << true << true;
}

void EraseOpsTest::overwriteStops()
{
    QFETCH(bool, terminate);
    QFETCH(bool, beforeStart);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND);
    auto* operation = new OverwriteEraseFull(scope.model(), drive.name);
    const auto request = [terminate](DriveOperation* op) {
        if (terminate)
            op->terminateThread();
        else
            op->cancelOperation();
    };
    if (beforeStart)
        request(operation);
    else
        at_Progress(operation, 40, request); // 2048 of 5001 blocks written

    auto recorded = run_Operation(scope, operation);
    const uint64_t erasedEnd = beforeStart ? 0 : 2048;
    QVERIFY(!any_Stamped(drive, 0, erasedEnd));
    QVERIFY(all_Stamped(drive, erasedEnd, SMALL_MAX_LBA + 1));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
    if (terminate)
    {
        QCOMPARE(event.operationStatus, int(OP_STATUS_ABORTED));
        QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED}));
    }
    else
    {
        QCOMPARE(event.operationStatus, int(OP_STATUS_CANCELLED));
        QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_CANCELLED}));
    }
    QVERIFY(scope.trace().contains("Need to terminate the operation thread, returning from here"));
    check_Ended(scope, drive.name);
}

void EraseOpsTest::overwriteLocksTheDrive()
{
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND);
    auto* operation = new OverwriteEraseFull(scope.model(), drive.name);
    bool lockedWhileRunning = false;
    at_Progress(operation, 40, [&](DriveOperation*) { lockedWhileRunning = scope.state(drive.name).driveLocked; });
    auto recorded = run_Operation(scope, operation);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    QVERIFY(lockedWhileRunning);
    check_Ended(scope, drive.name);
}

QTEST_GUILESS_MAIN(EraseOpsTest)
#include "erase_ops_test.moc"

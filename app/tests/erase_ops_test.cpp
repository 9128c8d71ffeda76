// The erasures through the data model on simulated ATA, SCSI and NVMe drives: what reaches the
// medium (old data stamped on every LBA proves each one erased, the last LBA included), the
// outcome and its event, progress, the refusals before any command, cancel and terminate at the
// checkpoints, and the drive lock and running-operation map after every end.
#include "core_test_support.h"

#include "core/overwriteerasefull.h"
#include "core/sanitizetest.h"
#include "core/writesameerase.h"
#include "uimodel.h"

#include "ata_names.h"
#include "nvme_names.h"
#include "sim_queue_limits.h"
#include "sim_scsi_disk_security.h"
#include "writesame.h"

#include <QtTest>

#include <algorithm>

#include <cstring>
#include <functional>

namespace
{
// Runs the overwrite, write same and sanitize erasures on small simulated drives and judges them
// by what is left on the medium. add_Drive builds a machine with one drive, stamps old data on its
// blocks, has the core discover it and returns handles to its simulated parts. A test then sets up
// faults, mounts or requests, runs the operation, and compares signals, events, progress, the
// commands the drive received and the stamps that remain. Helpers that watch commands or progress
// hook into the simulated drive or the operation before the run. Most tests end with check_Ended,
// which wants the drive unlocked and no operation registered for it.
const std::string SG0 = "/dev/sg0";
// 5001 blocks: not a whole number of writes, so the last one is short.
constexpr uint64_t SMALL_MAX_LBA = 5000;

// Test data rows carry the kind as an int and cast it back. add_Drive treats a value that is
// neither ATA nor SAS as NVMe.
enum DriveKind
{
    ATA_KIND,
    SAS_KIND,
    NVME_KIND,
};

// A small drive of the kind with old data on every block.
struct ErasedDrive
{
    // The name under which the data model lists the drive. It stays empty unless discovery gave
    // exactly one record.
    std::string name;
    // This and the pointers below point into objects of the simulated machine and own nothing, so
    // the struct must not be used after its CoreTestScope has ended. Tests also use a null pointer
    // to tell the kinds apart.
    SimMedium* medium = nullptr;
    SimAtaDevice* ata = nullptr;             // ATA only
    SimScsiDevice* scsi = nullptr;           // ATA (its SAT side) and SAS
    SimSecureScsiDisk* sas = nullptr;        // SAS only
    SimNvmeController* controller = nullptr; // NVMe only
    uint64_t maxLba = 0;
    // A crypto erase gives an NVMe namespace a new medium: always looked up afresh.
    SimMedium& media() const { return controller != nullptr ? controller->medium(1) : *medium; }
};

// maxLba is the last valid LBA, not a count: the default of 5000 gives a drive of 5001 blocks.
SimAtaDriveConfig small_Ata_Config(uint64_t maxLba)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = maxLba;
    return config;
}

// Adds one drive of the kind and makes it known to the core. The shape functions change the
// configuration before the drive is created, and only the one for the chosen kind is called, so a
// test with several kinds can pass them together.
ErasedDrive add_Drive(CoreTestScope& scope, DriveKind kind, uint64_t maxLba = SMALL_MAX_LBA,
                      const std::function<void(SimAtaDriveConfig&)>& shapeAta = nullptr,
                      const std::function<void(SimNvmeControllerConfig&)>& shapeNvme = nullptr,
                      const std::function<void(SimScsiSecurityConfig&)>& shapeSas = nullptr)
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
        SimScsiSecurityConfig security;
        if (shapeSas)
            shapeSas(security);
        SimScsiDevice& device = sim_Add_Secure_Sas_Disk(scope.sim(), SimNodes("sg0", "sda"), config, security);
        drive.scsi = &device;
        drive.sas = &sim_Secure_Disk(device);
        drive.medium = &drive.sas->medium();
    }
    else
    {
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        // The namespace is sized by its number of blocks, hence maxLba + 1, while the ATA and SAS
        // configurations take the last LBA.
        config.namespaces = {sim_Nvme_Namespace_Config(1, maxLba + 1)};
        if (shapeNvme)
            shapeNvme(config);
        drive.controller = &scope.sim().add_Nvme_Controller(config);
        drive.medium = &drive.controller->medium(1);
    }
    // Stamped through media() as one range that takes in the last LBA. A block the erasure leaves
    // out then still shows its stamp.
    drive.media().stamp(0, maxLba + 1);
    // QFAIL returns without a value and cannot be used in a function that returns a drive. The
    // failure is recorded directly and the function goes on.
    if (!scope.discover())
        QTest::qFail("discovery did not end", __FILE__, __LINE__);
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    // The machine has a single drive, so a single record must be it, whatever name its kind goes
    // by.
    if (records.size() == 1)
        drive.name = records.begin()->first;
    return drive;
}

// The range is half open, first to end - 1, while the medium takes a first block and a count.
// Tests also pass an empty range, such as 0 to 0 for a run stopped before its first write, and
// expect false.
bool any_Stamped(const ErasedDrive& drive, uint64_t first, uint64_t end)
{
    uint64_t found = 0;
    return drive.media().first_Stamped(first, end - first, found);
}

// Not the opposite of any_Stamped: for a partly erased range that returns true and this returns
// false. Tests expect true for an empty range, such as the blocks before a range that starts at
// LBA 0.
bool all_Stamped(const ErasedDrive& drive, uint64_t first, uint64_t end)
{
    uint64_t found = 0;
    return !drive.media().first_Unstamped(first, end - first, found);
}

// Media writes of an ATA drive: first LBA and block count (a count of 0 means 65536).
struct AtaWrite
{
    uint64_t lba;
    uint32_t blocks;
    // QCOMPARE on two lists of writes needs this to compare their elements.
    bool operator==(const AtaWrite& other) const { return lba == other.lba && blocks == other.blocks; }
};

// Only commands that write user data count. Writes to a log, by which SCT commands are sent, fall
// to the default and so never appear among the media writes.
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

// Reads the drive's whole command record, so tests clear it after discovery. Repeated writes are
// kept, and a comparison with expected_Writes therefore also finds blocks written twice.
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
    // In LBA order: with several writes outstanding they reach the drive in any order.
    std::sort(writes.begin(), writes.end(),
              [](const AtaWrite& a, const AtaWrite& b) { return a.lba < b.lba; });
    return writes;
}

// The writes a pass of `perWrite` blocks makes over LBA 0 to maxLba.
std::vector<AtaWrite> expected_Writes(uint64_t maxLba, uint32_t perWrite)
{
    // For maxLba 5000 and 2048 blocks per write this gives 2048 blocks at LBA 0, 2048 at 2048 and
    // the last 905 at 4096. For maxLba 4095 the second write ends exactly at the last LBA and no
    // short one follows.
    std::vector<AtaWrite> writes;
    for (uint64_t lba = 0; lba <= maxLba; lba += perWrite)
        writes.push_back({lba, static_cast<uint32_t>(std::min<uint64_t>(perWrite, maxLba - lba + 1))});
    return writes;
}

// Progress values rise, each at most once, ending at 100.
bool progress_Sound(const std::vector<int>& values)
{
    // An equal neighbour fails as well as a falling one, so a value reported twice is caught.
    for (size_t index = 1; index < values.size(); ++index)
        if (values[index] <= values[index - 1])
            return false;
    // A run that reported nothing is not sound; the test for empty also keeps back() from being
    // called on an empty list.
    return !values.empty() && values.back() == 100;
}

// The mount-table entry of a file system the in-use check cannot see (its device node is gone)
// but the unmount finds, and whose unmount fails.
void stale_Busy_Mount(SimMachine& sim)
{
    sim.add_Mount("/dev/sda1", "/mnt/stale");
    // The busy unmount makes the operation fail with plain FAILURE, which tells this refusal from
    // the FAILURE_BOOT_DRIVE of the in-use check.
    sim.fail_Umount("/mnt/stale", EBUSY);
}

// Calls `act` on the operation's thread when it reports this progress value (any value: -1).
void at_Progress(DriveOperation* operation, int value, const std::function<void(DriveOperation*)>& act)
{
    // The direct connection runs `act` inside the emit, so a request is in place before the
    // operation takes its next step. A queued call would come at some later moment and the amount
    // erased could no longer be foretold. The lambda copies what it needs because it outlives this
    // function.
    QObject::connect(
        operation, &DriveOperation::updateProgress, operation,
        [operation, value, act](std::string, OperationCode, int percent) {
            if (percent == value || value < 0)
                act(operation);
        },
        Qt::DirectConnection);
}

// SCT commands are written to this log address and their status is read from the same one, so the
// direction of the access tells a command from a status read.
constexpr uint8_t SCT_STATUS_LOG = 0xE0;
constexpr uint8_t SMART_READ_LOG = 0xD5;
constexpr uint8_t SMART_WRITE_LOG = 0xD6;

bool sct_Log_Access(const SimAtaTaskFile& taskFile, bool write)
{
    // The log address is the low byte of the LBA. The mask matters for the SMART form, whose
    // higher LBA bytes hold a fixed signature.
    if ((taskFile.lba & 0xFF) != SCT_STATUS_LOG)
        return false;
    // A drive can be sent the same log access in three ways: by the plain or the DMA log command,
    // or by SMART with a read-log or write-log feature. Accepting them all keeps the tests
    // independent of the way the core picks.
    if (write)
        return taskFile.command == ATA_WRITE_LOG_EXT || taskFile.command == ATA_WRITE_LOG_DMA_EXT ||
               (taskFile.command == ATA_SMART && (taskFile.feature & 0xFF) == SMART_WRITE_LOG);
    return taskFile.command == ATA_READ_LOG_EXT || taskFile.command == ATA_READ_LOG_DMA_EXT ||
           (taskFile.command == ATA_SMART && (taskFile.feature & 0xFF) == SMART_READ_LOG);
}

// SCT commands sent (a write same starts by one).
int sct_Commands(const SimAtaDevice& ata)
{
    // Counts SCT commands of whatever kind, not just write same. That suits its use in
    // writeSameRefusals(), where nothing at all may be sent.
    int count = 0;
    for (const SimAtaExecuted& command : ata.commands())
        count += sct_Log_Access(command.taskFile, true) ? 1 : 0;
    return count;
}

// Virtual-clock times (whole seconds from `from`) of every SCT status read.
std::shared_ptr<std::vector<uint64_t>> spy_Sct_Status_Reads(SimAtaDevice& ata, VirtualClock& clock)
{
    // Shared with the rule added below, which lives on in the drive after this function returns.
    // The values are absolute seconds of the virtual clock; the caller subtracts the start time it
    // noted.
    auto times = std::make_shared<std::vector<uint64_t>>();
    VirtualClock* watched = &clock;
    // A fault rule used as a listener: it sees each command's task file and returns false, so no
    // fault is ever injected.
    ata.faults().add(SimAtaFault::when([times, watched](const SimAtaTaskFile& taskFile) {
        if (sct_Log_Access(taskFile, false))
            times->push_back(watched->now_Nanoseconds() / 1000000000ULL);
        return false;
    }));
    return times;
}

// The drive reads this LBA: what a cancelled write same is stopped by.
bool ata_Read_At(const SimAtaDevice& ata, uint64_t lba)
{
    for (const SimAtaExecuted& command : ata.commands())
    {
        // Goes by the command's name to take in the different read commands, leaving out reads of
        // logs and buffers. Only the starting LBA is compared, so a longer read that merely passes
        // over the LBA does not count.
        const char* name = command.name;
        if (strncmp(name, "READ", 4) == 0 && strstr(name, "LOG") == nullptr && strstr(name, "BUFFER") == nullptr &&
            command.taskFile.lba == lba)
            return true;
    }
    return false;
}

constexpr uint16_t ATA_SANITIZE_STATUS = 0x0000;
constexpr uint16_t ATA_SANITIZE_CRYPTO = 0x0011;
constexpr uint16_t ATA_SANITIZE_BLOCK = 0x0012;
constexpr uint16_t ATA_SANITIZE_OVERWRITE = 0x0014;
constexpr uint8_t NVME_SANITIZE_STATUS_LOG = 0x81;
constexpr uint32_t NVME_SANITIZE_EXIT_FAILURE = 1;
constexpr uint32_t NVME_SANITIZE_BLOCK_ERASE = 2;

// Sanitize operations the ATA drive was asked to start.
int ata_Sanitize_Starts(const SimAtaDevice& ata)
{
    int count = 0;
    for (const SimAtaExecuted& command : ata.commands())
    {
        // The same ATA command starts a sanitize and asks for its status; only the feature tells
        // them apart. Status reads must not count, since a refused operation may still have made
        // one.
        const uint16_t feature = command.taskFile.feature;
        count += command.taskFile.command == ATA_SANITIZE_DEVICE &&
                         (feature == ATA_SANITIZE_CRYPTO || feature == ATA_SANITIZE_BLOCK ||
                          feature == ATA_SANITIZE_OVERWRITE)
                     ? 1
                     : 0;
    }
    return count;
}

// Sanitize commands of the NVMe controller with this action (SANACT, CDW10 bits 2:0).
int nvme_Sanitize_Commands(SimMachine& sim, uint32_t action)
{
    // Goes through the machine's log from its beginning, with nothing cleared between runs. A test
    // that runs two operations compares the count before and after.
    int count = 0;
    // The admin test is needed because opcodes are numbered separately for each kind of queue. The
    // mask keeps the other option bits of the dword out of the comparison.
    for (const SimCommandRecord& record : sim.log().all())
        if (record.nvme.admin() && record.nvme.opcode() == NVME_ADMIN_SANITIZE && (record.nvme.cdw[10] & 0x7) == action)
            ++count;
    return count;
}

uint64_t whole_Seconds(VirtualClock& clock)
{
    // The division cuts off fractions: 2.9 s count as 2.
    return clock.now_Nanoseconds() / 1000000000ULL;
}

// Virtual-clock seconds of every sanitize status read, from now on.
std::shared_ptr<QList<int>> spy_Sanitize_Status_Reads(const ErasedDrive& drive, VirtualClock& clock)
{
    // The list is shared with a rule that stays in the drive, and filled while the operation runs.
    // No rule is added for a SAS drive, so its list would stay empty.
    auto times = std::make_shared<QList<int>>();
    VirtualClock* watched = &clock;
    // Times count from this moment. Calling it right before the run makes the check ahead of the
    // sanitize come out as 0.
    const uint64_t start = whole_Seconds(clock);
    if (drive.ata != nullptr)
    {
        drive.ata->faults().add(SimAtaFault::when([times, watched, start](const SimAtaTaskFile& taskFile) {
            if (taskFile.command == ATA_SANITIZE_DEVICE && taskFile.feature == ATA_SANITIZE_STATUS)
                times->push_back(static_cast<int>(whole_Seconds(*watched) - start));
            return false;
        }));
    }
    else if (drive.controller != nullptr)
    {
        drive.controller->faults().add(SimNvmeFault::when([times, watched, start](const SimNvmeFaultView& view) {
            // The view may come without a command, so the pointer is tested first. The queue
            // matters because on an I/O queue the opcode of Get Log Page means a read. The low
            // byte of dword 10 is the log's identifier.
            const SimNvmeCommand* command = view.command;
            if (command != nullptr && command->queue == SimNvmeQueue::admin &&
                (command->cdw[0] & 0xFF) == NVME_ADMIN_GET_LOG_PAGE &&
                (command->cdw[10] & 0xFF) == NVME_SANITIZE_STATUS_LOG)
                times->push_back(static_cast<int>(whole_Seconds(*watched) - start));
            return false;
        }));
    }
    return times;
}

// Freezes sanitize on the drive, as a BIOS may do at boot (SANITIZE FREEZE LOCK EXT).
void freeze_Sanitize(SimAtaDevice& ata)
{
    // Sent straight to the simulated drive, past the core. It enters the drive's command record
    // like any other, which is why sanitizeRefusals() clears that record afterwards.
    SimAtaCommand command;
    command.taskFile.command = ATA_SANITIZE_DEVICE;
    command.taskFile.feature = 0x0020;
    command.taskFile.lba = 0x46724C6BULL; // "FrLk"
    ata.execute(command);
    // In a helper QVERIFY leaves only the helper: the failure is recorded and the calling test
    // goes on.
    QVERIFY(ata.sanitize_Frozen());
}

// A finished run must leave neither an entry in the map of running operations nor a locked drive,
// whichever way it ended; otherwise the next operation on the drive would be affected.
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
    void writeSameErasesTheRange_data();
    void writeSameErasesTheRange();
    void writeSameRefusals_data();
    void writeSameRefusals();
    void writeSameStoppedByTheDrive();
    void writeSamePollInterval_data();
    void writeSamePollInterval();
    void writeSamePollsAtTheInterval();
    void writeSameStops_data();
    void writeSameStops();
    void sanitizePasses_data();
    void sanitizePasses();
    void sanitizePollsAtTheInterval_data();
    void sanitizePollsAtTheInterval();
    void sanitizeThatFailsIsFailed_data();
    void sanitizeThatFailsIsFailed();
    void sanitizeRefusals_data();
    void sanitizeRefusals();
    void sanitizeInTheFailureState();
    void sanitizeTerminatedRunsOnInTheDrive_data();
    void sanitizeTerminatedRunsOnInTheDrive();
    void sanitizeIgnoresCancel();
    void longWaitsEndOnARequest_data();
    void longWaitsEndOnARequest();
    void startersSetTheCodes_data();
    void startersSetTheCodes();
};

// The two ATA sizes cover both ways a pass can end. 5001 blocks leave a short last write, 4096
// blocks are exactly two writes of 2048.
void EraseOpsTest::overwriteCoversEveryLba_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint64>("maxLba");
    QTest::newRow("ATA, last write short") << int(ATA_KIND) << quint64(SMALL_MAX_LBA);
    QTest::newRow("ATA, whole writes") << int(ATA_KIND) << quint64(4095);
    QTest::newRow("SAS") << int(SAS_KIND) << quint64(SMALL_MAX_LBA);
    QTest::newRow("NVMe") << int(NVME_KIND) << quint64(SMALL_MAX_LBA);
}

// Follows one full overwrite per kind, from the signals to the medium. The exact list of writes is
// compared for ATA only, whose simulated drive records the task files.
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
    // Losing the stamp is not enough: the last block must read as zeros throughout, whatever the
    // block size of the drive.
    QVERIFY(drive.media().block(maxLba) == std::vector<uint8_t>(drive.media().block_Bytes(), 0));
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
    // Set before discovery, so the core finds the smaller limit from the start. That is why this
    // test builds its drive itself instead of calling add_Drive, which discovers at once.
    sim_Set_Queue_Limits(scope.sim(), sata.device, SimQueueLimits{128, 128, 168});
    sata.ata.medium().stamp(0, SMALL_MAX_LBA + 1);
    QVERIFY(scope.discover());
    sata.ata.clear_Commands();

    auto recorded = run_Operation(scope, new OverwriteEraseFull(scope.model(), SG0));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    // 256 blocks of 512 bytes per write: 5001 blocks then take 19 full writes and a last one of
    // 137 blocks at LBA 4864.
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

// Both refusals come after STARTED but before the first write. An empty list of writes, untouched
// stamps and no progress value show together that nothing was begun.
void EraseOpsTest::overwriteRefusals()
{
    QFETCH(bool, mounted);
    QFETCH(int, failure);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND);
    if (mounted)
    {
        // The partition makes the mounted device belong to sda, so the in-use check finds it.
        // stale_Busy_Mount leaves the partition out and gets past that check.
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
                                // With 2048 blocks per write this is the third and last one, so
                                // exactly two writes have reached the medium before the failure.
                                return is_Media_Write(taskFile.command) && taskFile.lba == 4096;
                            }).error(0x51, 0x10));

    auto recorded = run_Operation(scope, new OverwriteEraseFull(scope.model(), drive.name));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    const auto event = scope.operationEvents().back();
    QVERIFY(event.failureCode != SUCCESS && event.failureCode < FAILURE_BOOT_DRIVE); // the write's own code
    // The end is one past the last block of the failed write: 4096 + 905 = 5001.
    QCOMPARE(field_Text(event.additionalInfo), QString("Failed LBA Block [4096 : 5001]"));
    QVERIFY(!any_Stamped(drive, 0, 4096));
    QVERIFY(all_Stamped(drive, 4096, SMALL_MAX_LBA + 1));
    const std::vector<int> progress = recorded->progress();
    // A failed overwrite must never have shown 100, which a window would take for a finished one.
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

// One request, cancel or terminate, made either before the thread starts or from inside the report
// of the first write. In both cases the next checkpoint must end the run before another block is
// written.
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
    // 2048 * 100 / 5001 gives 40 in whole percent. With another drive or write size that value
    // might never be reported, the request would not be made and the overwrite would run to its
    // end.
    if (beforeStart)
        request(operation);
    else
        at_Progress(operation, 40, request); // 2048 of 5001 blocks written

    auto recorded = run_Operation(scope, operation);
    // An exact border: the block before it must be erased and the block at it untouched, so a
    // single write too many fails the test.
    const uint64_t erasedEnd = beforeStart ? 0 : 2048;
    QVERIFY(!any_Stamped(drive, 0, erasedEnd));
    QVERIFY(all_Stamped(drive, erasedEnd, SMALL_MAX_LBA + 1));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
    // Termination is recorded as ABORTED but not signalled, so the listener has seen only STARTED;
    // a cancel is both recorded and signalled.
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
    // The lock is read in the middle of the run, inside the progress signal. Reading it after
    // run_Operation could only show that it was released.
    at_Progress(operation, 40, [&](DriveOperation*) { lockedWhileRunning = scope.state(drive.name).driveLocked; });
    auto recorded = run_Operation(scope, operation);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    QVERIFY(lockedWhileRunning);
    check_Ended(scope, drive.name);
}

void EraseOpsTest::writeSameErasesTheRange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<quint64>("start");
    QTest::addColumn<quint64>("count");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("failure");
    const quint64 all = SMALL_MAX_LBA + 1;
    const int passed = OP_STATUS_PASSED;
    QTest::newRow("ATA, the whole drive") << int(ATA_KIND) << quint64(0) << all << passed << 0;
    QTest::newRow("ATA, a range inside") << int(ATA_KIND) << quint64(1000) << quint64(2000) << passed << 0;
    QTest::newRow("ATA, the last LBA alone") << int(ATA_KIND) << quint64(SMALL_MAX_LBA) << quint64(1) << passed << 0;
    QTest::newRow("SAS, the whole drive") << int(SAS_KIND) << quint64(0) << all << passed << 0;
    // all - 3000 is 2001 blocks, LBA 3000 to 5000, so the range ends exactly on the last LBA.
    QTest::newRow("SAS, a range to the last LBA") << int(SAS_KIND) << quint64(3000) << all - 3000 << passed << 0;
    // The refusal comes after STARTED with NOT_SUPPORTED, and the test expects the old data to be
    // there still.
    QTest::newRow("NVMe: no write same") << int(NVME_KIND) << quint64(0) << all << int(OP_STATUS_FAILED)
                                         << int(NOT_SUPPORTED);
}

// Checks the range from both sides: its blocks must be erased, and the blocks before and after it
// must keep their stamps. A failed run must keep them inside the range too.
void EraseOpsTest::writeSameErasesTheRange()
{
    QFETCH(int, kind);
    QFETCH(quint64, start);
    QFETCH(quint64, count);
    QFETCH(int, status);
    QFETCH(int, failure);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, DriveKind(kind));

    auto* operation = new WriteSameErase(scope.model(), drive.name, {start, count});
    bool lockedWhileRunning = false;
    QObject::connect(
        operation, &DriveOperation::updateOperationStatus, operation,
        [&](std::string, OperationCode, OperationStatus value) {
            // The lock must already be held when STARTED goes out. The status signal is used
            // because a SAS run reports no progress value at which to look.
            if (value == OP_STATUS_STARTED)
                lockedWhileRunning = scope.state(drive.name).driveLocked;
        },
        Qt::DirectConnection);
    auto recorded = run_Operation(scope, operation);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, status}));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.operationCode, int(OP_WRITE_SAME_ERASE));
    QCOMPARE(event.failureCode, failure);
    QVERIFY(lockedWhileRunning);
    QVERIFY(all_Stamped(drive, 0, start));
    QVERIFY(all_Stamped(drive, start + count, SMALL_MAX_LBA + 1));
    if (status == OP_STATUS_PASSED)
        QVERIFY(!any_Stamped(drive, start, start + count));
    else
        QVERIFY(all_Stamped(drive, start, start + count));
    // Only the ATA drive's background write same is watched; the others finish in the command.
    const std::vector<int> progress = recorded->progress();
    // The whole drive is done before the first status read at the simulated drive's normal speed,
    // so 100 is the only value reported.
    if (kind == ATA_KIND)
        QCOMPARE(progress, std::vector<int>{100});
    else
        QVERIFY(progress.empty());
    check_Ended(scope, drive.name);
}

void EraseOpsTest::writeSameRefusals_data()
{
    QTest::addColumn<quint64>("start");
    QTest::addColumn<quint64>("count");
    QTest::addColumn<int>("use"); // 0 none, 1 mounted, 2 a file system that stays mounted
    QTest::addColumn<int>("failure");
    const int invalid = FAILURE_INVALID_PARAMETERS;
    QTest::newRow("no LBA") << quint64(0) << quint64(0) << 0 << invalid;
    // 5002 blocks on a drive of 5001: the smallest count from LBA 0 that is too large.
    QTest::newRow("one past the last LBA") << quint64(0) << quint64(SMALL_MAX_LBA + 2) << 0 << invalid;
    QTest::newRow("starting past the last LBA") << quint64(SMALL_MAX_LBA + 1) << quint64(1) << 0 << invalid;
    // 10 + (UINT64_MAX - 5) overflows 64 bits and comes out as 4, which looks like an end well
    // inside the drive. A check made on the plain sum would let this range through.
    QTest::newRow("a count that wraps") << quint64(10) << quint64(UINT64_MAX - 5) << 0 << invalid;
    QTest::newRow("a drive in use") << quint64(0) << quint64(100) << 1 << int(FAILURE_BOOT_DRIVE);
    QTest::newRow("a file system stays mounted, range further in")
        << quint64(1000) << quint64(100) << 2 << int(FAILURE);
}

void EraseOpsTest::writeSameRefusals()
{
    QFETCH(quint64, start);
    QFETCH(quint64, count);
    QFETCH(int, use);
    QFETCH(int, failure);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND);
    if (use == 1)
    {
        scope.sim().add_Partition("sda", 1);
        scope.sim().add_Mount("/dev/sda1", "/");
    }
    else if (use == 2)
    {
        stale_Busy_Mount(scope.sim());
    }
    drive.ata->clear_Commands();

    // The parameters, the use of the drive and the unmount are checked before the drive hears of
    // the write same, so the record must hold no SCT command at all.
    auto recorded = run_Operation(scope, new WriteSameErase(scope.model(), drive.name, {start, count}));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QCOMPARE(scope.operationEvents().back().failureCode, failure);
    QCOMPARE(sct_Commands(*drive.ata), 0);
    QVERIFY(all_Stamped(drive, 0, SMALL_MAX_LBA + 1));
    if (use == 2)
        QCOMPARE(scope.sim().umounts().size(), size_t(1)); // tried although the range starts further in
    check_Ended(scope, drive.name);
}

void EraseOpsTest::writeSameStoppedByTheDrive()
{
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND, SMALL_MAX_LBA,
                                  [](SimAtaDriveConfig& config) { config.sctWriteSameBlocksPerMs = 1; });
    // At one block per millisecond the drive gets to LBA 3000 three seconds into its work. The
    // command that started it has long been answered by then, so the failure can be found only by
    // a status read.
    drive.ata->fail_Sct_Write_Same_At(3000);

    auto recorded = run_Operation(scope, new WriteSameErase(scope.model(), drive.name, {0, SMALL_MAX_LBA + 1}));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QVERIFY(scope.operationEvents().back().failureCode != SUCCESS);
    // Blocks done before the failure stay erased and the rest keep their data; the outcome is
    // FAILED although part of the range is gone.
    QVERIFY(!any_Stamped(drive, 0, 3000));
    QVERIFY(all_Stamped(drive, 3000, SMALL_MAX_LBA + 1));
    const std::vector<int> progress = recorded->progress();
    QVERIFY(std::find(progress.begin(), progress.end(), 100) == progress.end());
    check_Ended(scope, drive.name);
}

// The rows stand on both sides of each step: up to 180 MiB the status is read every second, from
// 181 every 5 s, from 10800 every 30 s and from 108000 every 300 s.
void EraseOpsTest::writeSamePollInterval_data()
{
    QTest::addColumn<quint64>("mebibytes");
    QTest::addColumn<uint>("seconds");
    QTest::newRow("a few blocks") << quint64(0) << 1u;
    QTest::newRow("180 MiB") << quint64(180) << 1u;
    QTest::newRow("181 MiB") << quint64(181) << 5u;
    QTest::newRow("200 MiB") << quint64(200) << 5u;
    QTest::newRow("10799 MiB") << quint64(10799) << 5u;
    QTest::newRow("10800 MiB") << quint64(10800) << 30u;
    QTest::newRow("107999 MiB") << quint64(107999) << 30u;
    QTest::newRow("108000 MiB") << quint64(108000) << 300u;
}

void EraseOpsTest::writeSamePollInterval()
{
    QFETCH(quint64, mebibytes);
    QFETCH(uint, seconds);
    tDevice device;
    memset(&device, 0, sizeof(device));
    device.driveInfo.logicalBlockSize = 4096;
    // The range in whole MiB, the rest of the last MiB ignored.
    QCOMPARE(get_Writesame_Poll_Seconds(&device, (mebibytes << 8) + 255), seconds);
}

void EraseOpsTest::writeSamePollsAtTheInterval()
{
    // 200 MiB at 100 blocks per millisecond: about 4.1 s of work, watched every 5 s.
    constexpr uint64_t maxLba = 1000000;
    // 2048 blocks of 512 bytes make one MiB, so this is 409600 blocks, less than half of the
    // drive. The remainder must keep its stamps.
    constexpr uint64_t count = 200 * 2048;
    CoreTestScope scope;
    ErasedDrive drive =
        add_Drive(scope, ATA_KIND, maxLba, [](SimAtaDriveConfig& config) { config.sctWriteSameBlocksPerMs = 100; });
    // Installed after add_Drive, so status reads made during discovery are not in the list.
    auto reads = spy_Sct_Status_Reads(*drive.ata, scope.clock());
    const uint64_t startSeconds = scope.clock().now_Nanoseconds() / 1000000000ULL;

    auto recorded = run_Operation(scope, new WriteSameErase(scope.model(), drive.name, {0, count}));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    std::vector<uint64_t> offsets;
    for (uint64_t time : *reads)
        offsets.push_back(time - startSeconds);
    // The first read comes after one second whatever the interval, the next 5 s later. The work
    // ends between them, so the second read finds it done.
    QCOMPARE(offsets, std::vector<uint64_t>({1, 6}));
    // After one second 100000 of 409600 blocks are written, which is 24 percent in whole numbers.
    QCOMPARE(recorded->progress(), std::vector<int>({24, 100}));
    QVERIFY(!any_Stamped(drive, 0, count));
    QVERIFY(all_Stamped(drive, count, maxLba + 1));
}

void EraseOpsTest::writeSameStops_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("terminate");
    QTest::addColumn<int>("status"); // the final event
    QTest::newRow("ATA, cancel") << int(ATA_KIND) << false << int(OP_STATUS_CANCELLED);
    QTest::newRow("ATA, terminate") << int(ATA_KIND) << true << int(OP_STATUS_ABORTED);
    // A SAS write same is done within its command, leaving no poll at which a request could be
    // looked at. Even a request made before the start ends in PASSED.
    QTest::newRow("SAS, cancel is not looked at") << int(SAS_KIND) << false << int(OP_STATUS_PASSED);
    QTest::newRow("SAS, terminate is not looked at") << int(SAS_KIND) << true << int(OP_STATUS_PASSED);
}

void EraseOpsTest::writeSameStops()
{
    QFETCH(int, kind);
    QFETCH(bool, terminate);
    QFETCH(int, status);
    CoreTestScope scope;
    // Five seconds of work on the ATA drive.
    ErasedDrive drive = add_Drive(scope, DriveKind(kind), SMALL_MAX_LBA,
                                  [](SimAtaDriveConfig& config) { config.sctWriteSameBlocksPerMs = 1; });
    auto* operation = new WriteSameErase(scope.model(), drive.name, {0, SMALL_MAX_LBA + 1});
    const auto request = [terminate](DriveOperation* op) {
        if (terminate)
            op->terminateThread();
        else
            op->cancelOperation();
    };
    // 1000 * 100 / 5001 gives 19. A SAS drive reports no progress to hook into, so there the
    // request is made before the run.
    if (kind == ATA_KIND)
        at_Progress(operation, 19, request); // the first poll: 1000 of 5001 blocks
    else
        request(operation);

    auto recorded = run_Operation(scope, operation);
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.operationStatus, status);
    // Only the SAS rows end here. What follows is about an ATA drive stopped in the middle of its
    // work.
    if (status == OP_STATUS_PASSED)
    {
        QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
        QVERIFY(!any_Stamped(drive, 0, SMALL_MAX_LBA + 1));
        check_Ended(scope, drive.name);
        return;
    }
    QCOMPARE(event.failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
    QCOMPARE(recorded->statuses(), terminate ? std::vector<int>({OP_STATUS_STARTED})
                                             : std::vector<int>({OP_STATUS_STARTED, OP_STATUS_CANCELLED}));
    // A cancel makes the drive stop by a read; termination leaves it at its work.
    QCOMPARE(ata_Read_At(*drive.ata, SMALL_MAX_LBA - 1), !terminate);
    // After a terminate the simulated drive is still writing, although the operation has ended and
    // the drive is unlocked in the model.
    QCOMPARE(drive.ata->sct_Write_Same_Running(), terminate);
    // The request comes at about 1000 blocks. Checking from 2000 on leaves room for what the drive
    // writes until it is stopped.
    QVERIFY(all_Stamped(drive, 2000, SMALL_MAX_LBA + 1));
    check_Ended(scope, drive.name);
}

void EraseOpsTest::sanitizePasses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    const int crypto = SANITIZE_CRYPTO_ERASE, block = SANITIZE_BLOCK_ERASE, overwrite = SANITIZE_OVERWRITE;
    const struct
    {
        const char* name;
        DriveKind kind;
    } kinds[] = {{"ATA", ATA_KIND}, {"SAS", SAS_KIND}, {"NVMe", NVME_KIND}};
    // Builds nine rows, each of the three sanitize types on each kind of drive, with the operation
    // code expected for the type.
    for (const auto& drive : kinds)
    {
        QTest::addRow("%s, crypto erase", drive.name) << int(drive.kind) << crypto << int(OP_SANITIZE_CRYPTO_ERASE);
        QTest::addRow("%s, block erase", drive.name) << int(drive.kind) << block << int(OP_SANITIZE_BLOCK_ERASE);
        QTest::addRow("%s, overwrite", drive.name) << int(drive.kind) << overwrite << int(OP_SANITIZE_OVERWRITE);
    }
}

void EraseOpsTest::sanitizePasses()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, code);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, DriveKind(kind));
    auto* operation = new SanitizeTest(scope.model(), drive.name, SanitizeType(type));
    // The code and the lock follow from the constructor's arguments alone, so they are checked
    // before the run.
    QCOMPARE(int(operation->getOperationCode()), code);
    QVERIFY(operation->locksDrive());

    auto recorded = run_Operation(scope, operation);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    QCOMPARE(recorded->progress().back(), 100);
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.operationCode, code);
    QCOMPARE(event.failureCode, 0);
    uint64_t found = 0;
    // media() looks the medium up again here, which matters for the crypto erase rows: on NVMe the
    // one stamped at the start has been replaced.
    QVERIFY2(!drive.media().first_Stamped(0, SMALL_MAX_LBA + 1, found), qPrintable(QString::number(found)));
    check_Ended(scope, drive.name);
}

void EraseOpsTest::sanitizePollsAtTheInterval_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("runMs"); // how long the drive sanitizes
    QTest::addColumn<QList<int>>("reads");
    // The first read is the check before the sanitize starts.
    QTest::newRow("ATA crypto erase: every 5 s")
        << int(ATA_KIND) << int(SANITIZE_CRYPTO_ERASE) << 12000 << QList<int>({0, 5, 10, 15});
    QTest::newRow("NVMe crypto erase: every second")
        << int(NVME_KIND) << int(SANITIZE_CRYPTO_ERASE) << 3000 << QList<int>({0, 1, 2, 3});
    QTest::newRow("ATA block erase: every second")
        << int(ATA_KIND) << int(SANITIZE_BLOCK_ERASE) << 2500 << QList<int>({0, 1, 2, 3});
    // 3100 s of work: at 2400 s it stands at 77 percent, at 3000 s at 96, past the 95 that shorten
    // the wait. The read at 3060 s still finds it running and the one at 3120 s finds it done.
    QTest::newRow("ATA overwrite: every 600 s, then every 60 s from 95 %")
        << int(ATA_KIND) << int(SANITIZE_OVERWRITE) << 3100000
        << QList<int>({0, 600, 1200, 1800, 2400, 3000, 3060, 3120});
}

void EraseOpsTest::sanitizePollsAtTheInterval()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(int, runMs);
    QFETCH(QList<int>, reads);
    CoreTestScope scope;
    ErasedDrive drive;
    // The controller's time is set in whole seconds and for the crypto erase only, so an NVMe row
    // needs that type and a run time that is a multiple of 1000 ms.
    if (kind == NVME_KIND)
    {
        drive = add_Drive(scope, NVME_KIND, SMALL_MAX_LBA, nullptr, [runMs](SimNvmeControllerConfig& config) {
            config.cryptoEraseSeconds = static_cast<uint32_t>(runMs / 1000);
        });
    }
    else
    {
        drive = add_Drive(scope, ATA_KIND, SMALL_MAX_LBA,
                          [runMs](SimAtaDriveConfig& config) { config.sanitizeMs = static_cast<uint32_t>(runMs); });
    }
    auto times = spy_Sanitize_Status_Reads(drive, scope.clock());

    auto recorded = run_Operation(scope, new SanitizeTest(scope.model(), drive.name, SanitizeType(type)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    // Compares the complete list, so an extra read, a left-out one or one after the end fails the
    // test as much as a wrong interval.
    QCOMPARE(*times, reads);
}

void EraseOpsTest::sanitizeThatFailsIsFailed_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("refused"); // the command itself refused, else the sanitize fails
    QTest::newRow("ATA") << int(ATA_KIND) << false;
    QTest::newRow("SAS") << int(SAS_KIND) << false;
    // Reading the log page works while its content says that the sanitize failed. The success of
    // the read must not be taken for the success of the erase.
    QTest::newRow("NVMe: the progress read itself succeeds") << int(NVME_KIND) << false;
    QTest::newRow("NVMe: the command refused") << int(NVME_KIND) << true;
}

void EraseOpsTest::sanitizeThatFailsIsFailed()
{
    QFETCH(int, kind);
    QFETCH(bool, refused);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, DriveKind(kind));
    // Goes straight to the controller, so a row may set `refused` only together with the NVMe
    // kind; for the others that pointer is null.
    if (refused)
        drive.controller->refuse_Next_Sanitize(SimNvmeStatus::INVALID_FIELD);
    else if (drive.ata != nullptr)
        drive.ata->fail_Next_Sanitize();
    else if (drive.sas != nullptr)
        drive.sas->fail_Next_Sanitize();
    else
        drive.controller->fail_Next_Sanitize();

    auto recorded =
        run_Operation(scope, new SanitizeTest(scope.model(), drive.name, SanitizeType(SANITIZE_BLOCK_ERASE)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QVERIFY(scope.operationEvents().back().failureCode != SUCCESS);
    const std::vector<int> progress = recorded->progress();
    QVERIFY(std::find(progress.begin(), progress.end(), 100) == progress.end());
    // A failing sanitize erases nothing on these simulated drives, so untouched stamps go with the
    // FAILED outcome.
    QVERIFY(all_Stamped(drive, 0, SMALL_MAX_LBA + 1));
    check_Ended(scope, drive.name);
}

void EraseOpsTest::sanitizeRefusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state"); // 0 idle, 1 mounted, 2 a file system stays mounted, 3 frozen
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("failure");
    const int block = SANITIZE_BLOCK_ERASE;
    // Type 0 is none of the known ones. Its events carry the block erase code, but the operation
    // must fail on its parameters and erase nothing.
    QTest::newRow("an unknown type") << 0 << 0 << int(OP_SANITIZE_BLOCK_ERASE) << int(FAILURE_INVALID_PARAMETERS);
    QTest::newRow("a drive in use") << block << 1 << int(OP_SANITIZE_BLOCK_ERASE) << int(FAILURE_BOOT_DRIVE);
    QTest::newRow("a file system stays mounted") << block << 2 << int(OP_SANITIZE_BLOCK_ERASE) << int(FAILURE);
    QTest::newRow("frozen") << int(SANITIZE_CRYPTO_ERASE) << 3 << int(OP_SANITIZE_CRYPTO_ERASE) << int(FROZEN);
}

void EraseOpsTest::sanitizeRefusals()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(int, code);
    QFETCH(int, failure);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND);
    if (state == 1)
    {
        scope.sim().add_Partition("sda", 1);
        scope.sim().add_Mount("/dev/sda1", "/");
    }
    else if (state == 2)
    {
        stale_Busy_Mount(scope.sim());
    }
    else if (state == 3)
    {
        // The freeze goes through the drive's own command record, so it has to come before the
        // record is cleared.
        freeze_Sanitize(*drive.ata);
    }
    drive.ata->clear_Commands();

    auto recorded = run_Operation(scope, new SanitizeTest(scope.model(), drive.name, SanitizeType(type)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    const auto event = scope.operationEvents().back();
    QCOMPARE(event.operationCode, code);
    QCOMPARE(event.failureCode, failure);
    // Only starts are counted: finding out that the drive is frozen may take a status read, which
    // is allowed.
    QCOMPARE(ata_Sanitize_Starts(*drive.ata), 0);
    QVERIFY(all_Stamped(drive, 0, SMALL_MAX_LBA + 1));
    check_Ended(scope, drive.name);
}

void EraseOpsTest::sanitizeInTheFailureState()
{
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, NVME_KIND);
    drive.controller->fail_Next_Sanitize();
    auto failed = run_Operation(scope, new SanitizeTest(scope.model(), drive.name, SanitizeType(SANITIZE_BLOCK_ERASE)));
    QCOMPARE(failed->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    // The first run found no earlier failure, so it sent its block erase without trying to leave a
    // failure state.
    QCOMPARE(nvme_Sanitize_Commands(scope.sim(), NVME_SANITIZE_EXIT_FAILURE), 0);
    QCOMPARE(nvme_Sanitize_Commands(scope.sim(), NVME_SANITIZE_BLOCK_ERASE), 1);

    // The failed sanitize ran in restricted mode: the controller refuses to leave the failure.
    auto recorded =
        run_Operation(scope, new SanitizeTest(scope.model(), drive.name, SanitizeType(SANITIZE_BLOCK_ERASE)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QVERIFY(scope.operationEvents().back().failureCode != SUCCESS);
    // The second run tries once to leave the failure state and is refused. It must stop there: the
    // count of block erases stays at the 1 of the first run.
    QCOMPARE(nvme_Sanitize_Commands(scope.sim(), NVME_SANITIZE_EXIT_FAILURE), 1);
    QCOMPARE(nvme_Sanitize_Commands(scope.sim(), NVME_SANITIZE_BLOCK_ERASE), 1);
    QVERIFY(all_Stamped(drive, 0, SMALL_MAX_LBA + 1));
    check_Ended(scope, drive.name);
}

void EraseOpsTest::sanitizeTerminatedRunsOnInTheDrive_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("ATA") << int(ATA_KIND);
    QTest::newRow("SAS") << int(SAS_KIND);
    QTest::newRow("NVMe") << int(NVME_KIND);
}

// Terminating ends only the operation in the program, not the work in the drive. The model must be
// free again while the drive still sanitizes, and a second sanitize must notice that and send no
// new start.
void EraseOpsTest::sanitizeTerminatedRunsOnInTheDrive()
{
    QFETCH(int, kind);
    CoreTestScope scope;
    // A block erase of 100 s.
    ErasedDrive drive = add_Drive(
        scope, DriveKind(kind), SMALL_MAX_LBA, [](SimAtaDriveConfig& config) { config.sanitizeMs = 100000; },
        [](SimNvmeControllerConfig& config) { config.blockEraseSeconds = 100; },
        [](SimScsiSecurityConfig& config) { config.sanitizeSeconds = 100; });
    auto* operation = new SanitizeTest(scope.model(), drive.name, SanitizeType(SANITIZE_BLOCK_ERASE));
    // With -1 the request is made at whatever progress value comes first, as the three kinds need
    // not report the same numbers.
    at_Progress(operation, -1, [](DriveOperation* op) { op->terminateThread(); });
    auto recorded = run_Operation(scope, operation);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED}));
    auto event = scope.operationEvents().back();
    QCOMPARE(event.operationStatus, int(OP_STATUS_ABORTED));
    QCOMPARE(event.failureCode, int(FAILURE_ABORTED_TOOL_CLOSED));
    check_Ended(scope, drive.name);
    // The ATA and SAS pointers are tested first; when both are null the drive is the NVMe one.
    const auto sanitizing = [&drive]() {
        if (drive.ata != nullptr)
            return drive.ata->sanitize_In_Progress();
        if (drive.sas != nullptr)
            return drive.sas->sanitize_Running();
        return drive.controller->sanitize_Running();
    };
    QVERIFY(sanitizing());

    // The next one finds it running and starts nothing.
    const size_t sanitizesBefore = drive.sas != nullptr ? drive.sas->sanitizes().size() : 0;
    const int nvmeBefore = nvme_Sanitize_Commands(scope.sim(), NVME_SANITIZE_BLOCK_ERASE);
    if (drive.ata != nullptr)
        drive.ata->clear_Commands();
    auto second = run_Operation(scope, new SanitizeTest(scope.model(), drive.name, SanitizeType(SANITIZE_BLOCK_ERASE)));
    QCOMPARE(second->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    QCOMPARE(scope.operationEvents().back().failureCode, int(FAILURE_ALREADY_IN_PROGRESS));
    if (drive.ata != nullptr)
        QCOMPARE(ata_Sanitize_Starts(*drive.ata), 0);
    if (drive.sas != nullptr)
        QCOMPARE(drive.sas->sanitizes().size(), sanitizesBefore);
    QCOMPARE(nvme_Sanitize_Commands(scope.sim(), NVME_SANITIZE_BLOCK_ERASE), nvmeBefore);
    // The first sanitize must still be going on, which shows that the refused second run did not
    // disturb it.
    QVERIFY(sanitizing());
}

void EraseOpsTest::sanitizeIgnoresCancel()
{
    CoreTestScope scope;
    ErasedDrive drive =
        add_Drive(scope, ATA_KIND, SMALL_MAX_LBA, [](SimAtaDriveConfig& config) { config.sanitizeMs = 3000; });
    auto* operation = new SanitizeTest(scope.model(), drive.name, SanitizeType(SANITIZE_BLOCK_ERASE));
    QVERIFY(!operation->canCancelOperation());
    // The cancel is asked for at the first poll although canCancelOperation() says no. The run
    // must take no notice and pass.
    at_Progress(operation, 33, [](DriveOperation* op) { op->cancelOperation(); });
    auto recorded = run_Operation(scope, operation);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    // 3 s of work read once a second: 1000 and 2000 of 3000 ms give 33 and 66, and the third read
    // finds it done.
    QCOMPARE(recorded->progress(), std::vector<int>({33, 66, 100}));
}

void EraseOpsTest::longWaitsEndOnARequest_data()
{
    QTest::addColumn<bool>("sanitize"); // else a write same watched every 300 s
    QTest::addColumn<bool>("terminate");
    QTest::addColumn<int>("status");
    QTest::newRow("write same, cancel") << false << false << int(OP_STATUS_CANCELLED);
    QTest::newRow("write same, terminate") << false << true << int(OP_STATUS_ABORTED);
    QTest::newRow("overwrite sanitize, terminate") << true << true << int(OP_STATUS_ABORTED);
}

// A stop must not have to wait for the next status read, which may be 300 s away for this write
// same and 600 s for the overwrite sanitize.
void EraseOpsTest::longWaitsEndOnARequest()
{
    QFETCH(bool, sanitize);
    QFETCH(bool, terminate);
    QFETCH(int, status);
    // 221184000 blocks, the smallest range that is watched every 300 s. At one block per
    // millisecond the write same is far from done when the request comes.
    constexpr uint64_t count = 108000ULL * 2048; // 108000 MiB
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND, count, [](SimAtaDriveConfig& config) {
        config.sanitizeMs = 3100000;
        config.sctWriteSameBlocksPerMs = 1;
    });
    DriveOperation* operation = nullptr;
    if (sanitize)
        operation = new SanitizeTest(scope.model(), drive.name, SanitizeType(SANITIZE_OVERWRITE));
    else
        operation = new WriteSameErase(scope.model(), drive.name, {0, count});
    // The request comes 20 s into the run, inside the first long wait.
    uint64_t waited = 0;
    scope.clock().on_Wait([&waited, operation, terminate](uint64_t ns) {
        waited += ns;
        // Met only when the waits add up to exactly 20 s, so the request is made once. It relies
        // on the long wait being made of shorter ones that reach this sum.
        if (waited == 20000000000ULL)
        {
            if (terminate)
                operation->terminateThread();
            else
                operation->cancelOperation();
        }
    });
    auto recorded = run_Operation(scope, operation);
    scope.clock().on_Wait(nullptr);
    QCOMPARE(scope.operationEvents().back().operationStatus, status);
    // The sum must not have grown after the request: the operation ended without starting another
    // wait.
    QCOMPARE(waited, 20000000000ULL);
    check_Ended(scope, drive.name);
}

void EraseOpsTest::startersSetTheCodes_data()
{
    QTest::addColumn<int>("starter"); // 0 overwrite, 1 sanitize, 2 write same
    QTest::addColumn<int>("parameter");
    QTest::addColumn<int>("code");
    QTest::newRow("simple overwrite") << 0 << 0 << int(OP_SIMPLE_OVERWRITE);
    QTest::newRow("sanitize crypto erase") << 1 << int(SANITIZE_CRYPTO_ERASE) << int(OP_SANITIZE_CRYPTO_ERASE);
    QTest::newRow("sanitize block erase") << 1 << int(SANITIZE_BLOCK_ERASE) << int(OP_SANITIZE_BLOCK_ERASE);
    QTest::newRow("sanitize overwrite") << 1 << int(SANITIZE_OVERWRITE) << int(OP_SANITIZE_OVERWRITE);
    // Here 0 is an unknown sanitize type. In the overwrite and write same rows it only fills the
    // column and is not used.
    QTest::newRow("sanitize of an unknown type") << 1 << 0 << int(OP_SANITIZE_BLOCK_ERASE);
    QTest::newRow("write same") << 2 << 0 << int(OP_WRITE_SAME_ERASE);
}

// Starts the operations through the data model's own methods, as a caller in the program does, and
// not by run_Operation. No signals are recorded this way, so the events alone show the result.
void EraseOpsTest::startersSetTheCodes()
{
    QFETCH(int, starter);
    QFETCH(int, parameter);
    QFETCH(int, code);
    CoreTestScope scope;
    ErasedDrive drive = add_Drive(scope, ATA_KIND);
    if (starter == 0)
        scope.model()->overwriteEraseFull(drive.name);
    else if (starter == 1)
        scope.model()->sanitizeTest(drive.name, SanitizeType(parameter));
    else
        scope.model()->writeSameErase(drive.name, {0, SMALL_MAX_LBA + 1});
    // The starters return while the operation is still running, so the events can be read only
    // after this wait.
    QVERIFY(scope.waitUntilIdle(drive.name));
    const auto events = scope.operationEvents();
    // One start and one outcome, no more: the first event must be STARTED and the last must carry
    // the expected code.
    QCOMPARE(events.size(), size_t(2));
    QCOMPARE(events.front().operationStatus, int(OP_STATUS_STARTED));
    QCOMPARE(events.back().operationCode, code);
    QCOMPARE(events.back().operationStatus,
             parameter == 0 && starter == 1 ? int(OP_STATUS_FAILED) : int(OP_STATUS_PASSED));
    check_Ended(scope, drive.name);
}

QTEST_GUILESS_MAIN(EraseOpsTest)
#include "erase_ops_test.moc"

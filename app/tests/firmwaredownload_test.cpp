// Firmware update through the data model on simulated ATA, SCSI and NVMe drives, read back from
// the commands at the OS boundary: how the image is cut into segments (offsets, lengths, time-outs,
// the zero-padded ATA remainder), the deferred download with its activation and the fall-back to a
// segmented one, the files refused before any download command, and the cancel and terminate
// checkpoints between segments, never after the last one.
#include "core_test_support.h"

#include "core/firmwaredownload.h"
#include "uimodel.h"

#include "ata_names.h"
#include "nvme_names.h"
#include "scsi_names.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

// Puts std::vector<int> into Qt's meta-type system, so that the expected progress values can be
// stored in a test table and fetched again by QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)

namespace
{
const std::string SG_NODE = "/dev/sg0";
const std::string NVME_NODE = "/dev/nvme0n1";
// In add_Drive() only the ATA branch hands this revision to the simulated drive, which is why the
// checks on the shown firmware are made for ATA drives alone.
const char NEW_FIRMWARE[] = "NEWFW002";

// Travels through the test tables as a plain int and is cast back with Kind(kind), so the enum
// itself needs no meta-type declaration.
enum class Kind
{
    ata,
    scsi,
    nvme,
};

// One download or activate command as the drive received it.
struct Sent
{
    // Starts at an impossible mode, so an entry that was not decoded could not pass for a real
    // command.
    int mode = -1; // ATA subcommand, WRITE BUFFER mode, or 0x11 (image download) / 0x10 (commit) on NVMe
    uint32_t offset = 0;
    uint32_t length = 0;
    uint32_t timeoutSeconds = 0;
    // The bytes that went to the drive, including any padding. They stay empty for an activation,
    // so joining the data of a whole run gives just the image and its padding.
    QByteArray data;
};

// Accepts the PIO and the DMA form of the command, so the tests hold whichever of the two the
// transport code picks.
bool is_Microcode(uint8_t command)
{
    return command == ATA_DOWNLOAD_MICROCODE || command == ATA_DOWNLOAD_MICROCODE_DMA;
}

// Walks the command log in order and turns each firmware command into one Sent with byte offsets
// and lengths, whatever the transport. Everything else in the log, such as identify or inquiry
// commands, is skipped, so the result can be compared as a complete sequence.
std::vector<Sent> sent_Downloads(SimMachine& sim)
{
    std::vector<Sent> sent;
    for (const SimCommandRecord& record : sim.log().all())
    {
        Sent one;
        // Integer division: a time-out that is not a whole number of seconds is cut down, so 30999
        // ms would show as 30.
        one.timeoutSeconds = record.timeoutMs / 1000;
        one.data = QByteArray(reinterpret_cast<const char*>(record.dataOut.data()), int(record.dataOut.size()));
        const std::vector<uint8_t>& cdb = record.cdb;
        // The ATA command sits in byte 14 of the 16-byte pass-through and in byte 9 of the 12-byte
        // one. Both wrappers have to be decoded, because either can carry the download.
        if (record.is_Sg_Io() && cdb.size() >= 16 && cdb[0] == ATA_PASS_THROUGH_16 && is_Microcode(cdb[14]))
        {
            one.mode = cdb[4];
            // The block count is split over two registers: its low byte is in the count field, its
            // high byte in the low LBA byte. The offset takes the middle and high LBA bytes. Both
            // count 512-byte blocks: a remainder of 2048 bytes at 98304 arrives as count 4 and
            // offset 192.
            one.length = (uint32_t(cdb[8]) << 8 | cdb[6]) * 512;
            one.offset = (uint32_t(cdb[12]) << 8 | cdb[10]) * 512;
        }
        else if (record.is_Sg_Io() && cdb.size() >= 12 && cdb[0] == ATA_PASS_THROUGH_12 && is_Microcode(cdb[9]))
        {
            // The same registers as in the 16-byte form, but one byte each with no high-order
            // partner between them, hence the consecutive indexes.
            one.mode = cdb[3];
            one.length = (uint32_t(cdb[5]) << 8 | cdb[4]) * 512;
            one.offset = (uint32_t(cdb[7]) << 8 | cdb[6]) * 512;
        }
        else if (record.is_Sg_Io() && cdb.size() >= 10 && cdb[0] == SCSI_OP_WRITE_BUFFER)
        {
            // The mode is in the low five bits of byte 1; the upper three bits belong to another
            // field and must be masked off. Offset and length are 24-bit big-endian byte counts,
            // so no block size is applied, unlike for ATA.
            one.mode = cdb[1] & 0x1F;
            one.offset = uint32_t(cdb[3]) << 16 | uint32_t(cdb[4]) << 8 | cdb[5];
            one.length = uint32_t(cdb[6]) << 16 | uint32_t(cdb[7]) << 8 | cdb[8];
        }
        else if (!record.is_Sg_Io() && record.nvme.admin() && record.nvme.opcode() == NVME_ADMIN_FIRMWARE_DOWNLOAD)
        {
            one.mode = NVME_ADMIN_FIRMWARE_DOWNLOAD;
            // NVMe counts in dwords and the length is zero-based: a segment of 32768 bytes arrives
            // as 8191, and (8191 + 1) * 4 gives the bytes back. The offset is a plain dword count,
            // so 32768 bytes arrive as 8192.
            one.length = (record.nvme.cdw[10] + 1) * 4;
            one.offset = record.nvme.cdw[11] * 4;
        }
        else if (!record.is_Sg_Io() && record.nvme.admin() && record.nvme.opcode() == NVME_ADMIN_FIRMWARE_COMMIT)
        {
            // A commit moves no data, so offset and length keep their zeros and the command prints
            // as "10@0+0/60".
            one.mode = NVME_ADMIN_FIRMWARE_COMMIT;
        }
        else
        {
            continue;
        }
        sent.push_back(one);
    }
    return sent;
}

// "mode@offset+length/timeout" per command, for comparing and printing.
QStringList shape(const std::vector<Sent>& sent)
{
    // The mode is printed as two lower-case hex digits and the rest in decimal: a deferred segment
    // reads "0e@32768+32768/60". The expected lists in the tables depend on exactly this form.
    QStringList lines;
    for (const Sent& one : sent)
        lines << QString("%1@%2+%3/%4")
                     .arg(one.mode, 2, 16, QChar('0'))
                     .arg(one.offset)
                     .arg(one.length)
                     .arg(one.timeoutSeconds);
    return lines;
}

// Builds a repeatable pattern. Because 7 is odd, the low byte of i * 7 takes all 256 values before
// the pattern starts again, so a shift by less than 256 bytes shows up. The position of whole
// segments is checked through the offsets in shape().
QByteArray image_Bytes(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char(0xA5 ^ (i * 7));
    return image;
}

// Writes into the current directory and replaces a file of the same name, so all rows can share
// "image.bin". Returns a null string if the file cannot be opened or not all bytes are accepted.
// The QFile is closed when the function returns, before the path is used.
QString write_Image(const QByteArray& image, const QString& name = "image.bin")
{
    const QString path = QDir::current().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return QString();
    return path;
}

// At most one of the two pointers is set, and both stay null for NVMe. Tests use them to inject
// faults and test `ata` for null to tell an ATA drive from the others. The devices are not owned
// here.
struct FirmwareDrive
{
    std::string name;
    SimAtaDevice* ata = nullptr;
    SimScsiDevice* scsi = nullptr;
};

// A drive that recommends the given mode (1 full, 3 segmented, 4 deferred) and takes an image of
// `imageBytes` as complete.
FirmwareDrive add_Drive(SimMachine& sim, Kind kind, int mode, uint32_t imageBytes)
{
    FirmwareDrive drive;
    if (kind == Kind::ata)
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        // Mode 1 leaves both flags off, mode 3 sets the first and mode 4 sets both. A deferred
        // drive thus takes segmented downloads too, which the fall-back test relies on.
        config.downloadSegmented = mode != 1;
        config.downloadDeferred = mode == 4;
        config.microcodeImageBytes = imageBytes;
        config.newFirmware = NEW_FIRMWARE;
        drive.ata = &add_Ata_Drive(sim, "sg0", "sda", 0, config).ata;
        drive.name = SG_NODE;
    }
    else if (kind == Kind::scsi)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        // The sets are cumulative: mode 1 gives 05, mode 3 adds 07, and mode 4 adds 0E and 0F on
        // top. Keeping 07 in the deferred set gives the fall-back a mode to go to.
        config.microcodeModes = {0x05};
        if (mode != 1)
            config.microcodeModes.insert(0x07);
        if (mode == 4)
            config.microcodeModes.insert({0x0E, 0x0F});
        config.microcodeImageBytes = imageBytes;
        // The unit tells which modes it takes (extended INQUIRY data, DM_MD bits).
        config.extendedInquiryMicrocode = true;
        // The page has to be among the listed VPD pages to be announced; the search avoids listing
        // it twice when the default configuration already has it.
        if (std::find(config.vpdPages.begin(), config.vpdPages.end(), 0x86) == config.vpdPages.end())
            config.vpdPages.push_back(0x86);
        drive.scsi = &sim.add_Sas_Disk(SimNodes("sg0", "sda"), config);
        drive.name = SG_NODE;
    }
    else
    {
        // The NVMe controller takes its default configuration; `mode` and `imageBytes` have no
        // effect in this branch.
        sim.add_Nvme_Controller(sim_Nvme_Controller_Config());
        drive.name = NVME_NODE;
    }
    return drive;
}

_tFirmwareDownloadParam param_For(const QString& path)
{
    _tFirmwareDownloadParam param;
    param.filePath = path;
    return param;
}

// Reads the revision from the data model's own record, not from the drive, so it changes only once
// the model has read the drive's details again. A drive without a record gives an empty string.
QString shown_Firmware(const std::string& name)
{
    UIModelInformation record;
    return UIModel::getDriveRecordCopy(name, record) ? QString(record.deviceInformation.firmwareRevision) : QString();
}
} // namespace

// Qt Test calls the private slots as tests and runs a slot once per row when a slot of the same
// name ending in _data exists. Each test builds its own CoreTestScope, so no simulated drive or
// log carries over between rows.
class FirmwareDownloadTest : public QObject
{
    Q_OBJECT

  private slots:
    void segmentsAndRemainder_data();
    void segmentsAndRemainder();
    void ataRemainderIsPaddedWithZeros();
    void deferredFallsBackToSegmented_data();
    void deferredFallsBackToSegmented();
    void refusedFiles_data();
    void refusedFiles();
    void checkpoints_data();
    void checkpoints();
    void aFailingSegmentNamesItsBlock();
    void aFullDownloadCannotBeStopped();
    void theStarterRunsItThroughTheDataModel();
};

void FirmwareDownloadTest::segmentsAndRemainder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("commands");
    // Percentages count whole 32768-byte segments. With 100000 bytes there are three, so 33 and 66
    // are expected, and neither the third segment nor the remainder adds a value. With one whole
    // segment the list is empty.
    QTest::addColumn<std::vector<int>>("progress");

    const int ata = int(Kind::ata), scsi = int(Kind::scsi), nvme = int(Kind::nvme);
    // Three segments cover 98304 bytes and leave 1696, which ATA has to send as whole blocks: four
    // of them, 2048 bytes. The last data command gets 60 s, the ones before it 30 s.
    QTest::newRow("ATA segmented, 100000 bytes: the remainder goes as 2048")
        << ata << 3 << 100000
        << QStringList{"03@0+32768/30", "03@32768+32768/30", "03@65536+32768/30", "03@98304+2048/60"}
        << std::vector<int>{33, 66};
    QTest::newRow("SCSI segmented, 100000 bytes: the remainder as it is")
        << scsi << 3 << 100000
        << QStringList{"07@0+32768/30", "07@32768+32768/30", "07@65536+32768/30", "07@98304+1696/60"}
        << std::vector<int>{33, 66};
    // An exact multiple leaves no remainder, so the longer time-out moves to the second whole
    // segment.
    QTest::newRow("ATA segmented, 65536 bytes: the second is the last")
        << ata << 3 << 65536 << QStringList{"03@0+32768/30", "03@32768+32768/60"} << std::vector<int>{50};
    QTest::newRow("ATA segmented, 32768 bytes: one last segment")
        << ata << 3 << 32768 << QStringList{"03@0+32768/60"} << std::vector<int>{};
    QTest::newRow("SCSI segmented, 1000 bytes: one remainder")
        << scsi << 3 << 1000 << QStringList{"07@0+1000/60"} << std::vector<int>{};
    QTest::newRow("ATA deferred: activated after the last segment")
        << ata << 4 << 65536 << QStringList{"0e@0+32768/30", "0e@32768+32768/60", "0f@0+0/60"} << std::vector<int>{50};
    // 40000 - 32768 = 7232 bytes go as they are, with no rounding on SCSI. The activation is a
    // separate command without data.
    QTest::newRow("SCSI deferred: activated after the remainder")
        << scsi << 4 << 40000 << QStringList{"0e@0+32768/30", "0e@32768+7232/60", "0f@0+0/60"} << std::vector<int>{};
    // Mode 4 does not configure the NVMe drive, but it makes the test below expect the wait before
    // the commit.
    QTest::newRow("NVMe: image download, then commit")
        << nvme << 4 << 65536 << QStringList{"11@0+32768/30", "11@32768+32768/60", "10@0+0/60"} << std::vector<int>{50};
    // Here 07 is the ATA subcommand for a complete image; in the SCSI rows the same number is the
    // WRITE BUFFER mode for segments with offsets.
    QTest::newRow("ATA full: the whole image in one command")
        << ata << 1 << 65536 << QStringList{"07@0+65536/60"} << std::vector<int>{};
}

void FirmwareDownloadTest::segmentsAndRemainder()
{
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(int, size);
    QFETCH(QStringList, commands);
    QFETCH(std::vector<int>, progress);

    CoreTestScope scope;
    // The size at which the simulated drive regards the image as complete must include the ATA
    // padding: 100000 bytes become 196 blocks, or 100352 bytes. SCSI and NVMe count the bare size.
    const uint32_t padded = kind == int(Kind::ata) ? (uint32_t(size) + 511) / 512 * 512 : uint32_t(size);
    FirmwareDrive drive = add_Drive(scope.sim(), Kind(kind), mode, padded);
    QVERIFY(scope.discover());
    const QByteArray image = image_Bytes(size);
    const QString path = write_Image(image);
    // Discovery has already sent commands and may have waited. Both records are emptied after it,
    // so the comparisons below see the operation alone.
    scope.sim().log().clear();
    scope.clock().clear_Waits();

    auto recorded = run_Operation(scope, new FirmwareDownload(scope.model(), drive.name, param_For(path)));
    const std::vector<Sent> sent = sent_Downloads(scope.sim());
    QVERIFY2(shape(sent) == commands, qPrintable(shape(sent).join(' ') + "\n" + scope.trace()));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    QCOMPARE(recorded->progress(), progress);
    // The segments are joined in the order they were sent. A padded ATA remainder makes the result
    // longer than the file, so it is cut to `size` before the comparison.
    QByteArray received;
    for (const Sent& one : sent)
        received += one.data;
    QCOMPARE(received.left(size), image);
    // Compares the complete list of waits on the simulated clock in nanoseconds, so a second wait
    // anywhere in the operation would fail the test as well.
    if (mode == 4)
        QVERIFY(scope.clock().waits() == std::vector<uint64_t>{100000000}); // 100 ms before the activation
    if (drive.ata != nullptr)
        QCOMPARE(shown_Firmware(drive.name), QString(NEW_FIRMWARE)); // the details were read again
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationCode, int(OP_FIRMWARE_UPDATE));
    QCOMPARE(events.back().failureCode, 0);
    // The operation locks its drive while it runs; the lock has to be gone once it has ended.
    QVERIFY(!scope.state(drive.name).driveLocked);
}

void FirmwareDownloadTest::ataRemainderIsPaddedWithZeros()
{
    CoreTestScope scope;
    // 33000 bytes round up to 65 blocks, 33280 bytes, which is the size the drive must be told to
    // expect.
    add_Drive(scope.sim(), Kind::ata, 3, 33280);
    QVERIFY(scope.discover());
    // The image is all 0xFF, so zeros after it can come from the padding alone.
    const QString path = write_Image(QByteArray(33000, char(0xFF)));
    scope.sim().log().clear();

    auto recorded = run_Operation(scope, new FirmwareDownload(scope.model(), SG_NODE, param_For(path)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    const std::vector<Sent> sent = sent_Downloads(scope.sim());
    QCOMPARE(shape(sent), QStringList({"03@0+32768/30", "03@32768+512/60"}));
    // The last block holds 33000 - 32768 = 232 bytes of the file, followed by 512 - 232 = 280
    // bytes of padding.
    QCOMPARE(sent.back().data.left(232), QByteArray(232, char(0xFF)));
    QCOMPARE(sent.back().data.mid(232), QByteArray(280, '\0'));
}

void FirmwareDownloadTest::deferredFallsBackToSegmented_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("commands");
    // The refused deferred segment is followed by a fresh start at offset 0 in the segmented mode;
    // the drive has kept nothing of the first attempt.
    QTest::newRow("ATA aborts the first deferred segment")
        << int(Kind::ata) << QStringList{"0e@0+32768/30", "03@0+32768/30", "03@32768+32768/60"};
    QTest::newRow("SCSI: invalid field in CDB")
        << int(Kind::scsi) << QStringList{"0e@0+32768/30", "07@0+32768/30", "07@32768+32768/60"};
}

void FirmwareDownloadTest::deferredFallsBackToSegmented()
{
    QFETCH(int, kind);
    QFETCH(QStringList, commands);

    CoreTestScope scope;
    FirmwareDrive drive = add_Drive(scope.sim(), Kind(kind), 4, 65536);
    QVERIFY(scope.discover());
    // On ATA the fault is tied to the deferred subcommand, on SCSI to the first WRITE BUFFER of
    // any mode, which is the first deferred segment. Both fire once, so the segmented attempt that
    // follows goes through. Sense 05/24/00 is an illegal request with an invalid field in the CDB.
    if (drive.ata != nullptr)
        drive.ata->faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                                    return is_Microcode(tf.command) &&
                                           (tf.feature & 0xFF) == ATA_DL_MICROCODE_OFFSETS_DEFER;
                                })
                                    .abort()
                                    .once());
    else
        drive.scsi->faults().add(SimFault::on_Opcode(SCSI_OP_WRITE_BUFFER).check_Condition(0x05, 0x24, 0x00).once());
    const QString path = write_Image(image_Bytes(65536));
    scope.sim().log().clear();

    auto recorded = run_Operation(scope, new FirmwareDownload(scope.model(), drive.name, param_For(path)));
    const QStringList sent = shape(sent_Downloads(scope.sim()));
    QVERIFY2(sent == commands, qPrintable(sent.join(' '))); // and no activation
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
}

void FirmwareDownloadTest::refusedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("failure");
    QTest::newRow("no such file") << "missing" << int(FAILURE_INVALID_FILE);
    QTest::newRow("a directory") << "directory" << int(FAILURE_INVALID_FILE);
    QTest::newRow("a FIFO: refused without waiting for a writer") << "fifo" << int(FAILURE_INVALID_FILE);
    QTest::newRow("larger than 64 MiB") << "huge" << int(FAILURE_INVALID_FILE);
    // Taken as an image: the download begins (and is cancelled at its first checkpoint).
    QTest::newRow("64 MiB exactly: accepted") << "64 MiB" << int(FAILURE_ABORTED_TOOL_CLOSED);
    // Shares the failure code of the unreadable files, but the check on the trace text at the end
    // of refusedFiles() leaves this row out.
    QTest::newRow("empty") << "empty" << int(FAILURE_INVALID_FILE);
}

void FirmwareDownloadTest::refusedFiles()
{
    QFETCH(QString, file);
    QFETCH(int, failure);

    CoreTestScope scope;
    // NVMe: its offsets reach past 64 MiB.
    add_Drive(scope.sim(), Kind::nvme, 4, 0);
    QVERIFY(scope.discover());
    // For "missing" nothing is created at this path, so the operation meets a name that does not
    // exist.
    QString path = QDir::current().filePath(file);
    if (file == "directory")
        QVERIFY(QDir::current().mkdir(file));
    else if (file == "fifo")
        QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    else if (file == "empty")
        path = write_Image(QByteArray(), file);
    else if (file != "missing")
    {
        path = write_Image(QByteArray(), file);
        // The larger file exceeds the limit by a single byte, which pins the comparison to "more
        // than 64 MiB".
        const off_t size = 64 * 1024 * 1024 + (file == "huge" ? 1 : 0);
        QCOMPARE(truncate(path.toLocal8Bit().constData(), size), 0); // sparse
    }
    scope.sim().log().clear();

    FirmwareDownload* operation = new FirmwareDownload(scope.model(), NVME_NODE, param_For(path));
    const bool accepted = failure == FAILURE_ABORTED_TOOL_CLOSED;
    // Cancelled before it starts, so the accepted image ends at the first checkpoint. Without
    // this, 64 MiB in pieces of 32768 bytes would mean 2048 download commands.
    if (accepted)
        operation->cancelOperation();
    auto recorded = run_Operation(scope, operation);
    QVERIFY2(scope.operationEvents().back().failureCode == failure, scope.trace().constData());
    // Holds for all rows: a refused file sends nothing, and the accepted one is cancelled before
    // its first segment.
    QVERIFY(sent_Downloads(scope.sim()).empty());
    QCOMPARE(recorded->statuses().back(), accepted ? int(OP_STATUS_CANCELLED) : int(OP_STATUS_FAILED));
    if (!accepted && file != "empty")
        QVERIFY(scope.trace().contains("Can't read firmware binary"));
}

void FirmwareDownloadTest::checkpoints_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("terminate"); // else cancel
    QTest::addColumn<int>("during");     // the request arrives while this command (0-based) runs
    QTest::addColumn<int>("status");     // the last status signal
    QTest::addColumn<int>("event");      // the status of the final event
    QTest::addColumn<int>("sent");

    const int started = OP_STATUS_STARTED, cancelled = OP_STATUS_CANCELLED, passed = OP_STATUS_PASSED;
    const int aborted = OP_STATUS_ABORTED;
    QTest::newRow("cancel between segments") << 100000 << false << 1 << cancelled << cancelled << 2;
    // A terminate sends no further status signal, so the last one seen is still STARTED, while the
    // recorded event says ABORTED.
    QTest::newRow("terminate between segments: recorded only") << 100000 << true << 1 << started << aborted << 2;
    // 100000 bytes make commands 0 to 2 of full size and command 3 with the remainder. A request
    // during command 2 still finds a checkpoint ahead of the remainder, so three commands are
    // sent.
    QTest::newRow("cancel before the remainder") << 100000 << false << 2 << cancelled << cancelled << 3;
    QTest::newRow("cancel during the remainder: the download is done") << 100000 << false << 3 << passed << passed << 4;
    // 65536 bytes have no remainder, so command 1 is the last and no checkpoint follows it: the
    // request comes too late and the update passes.
    QTest::newRow("terminate during the last segment: done") << 65536 << true << 1 << passed << passed << 2;
    QTest::newRow("cancel during the last segment: done") << 65536 << false << 1 << passed << passed << 2;
}

void FirmwareDownloadTest::checkpoints()
{
    QFETCH(int, size);
    QFETCH(bool, terminate);
    QFETCH(int, during);
    QFETCH(int, status);
    QFETCH(int, event);
    QFETCH(int, sent);

    CoreTestScope scope;
    FirmwareDrive drive = add_Drive(scope.sim(), Kind::ata, 3, (uint32_t(size) + 511) / 512 * 512);
    QVERIFY(scope.discover());
    const QString path = write_Image(image_Bytes(size));
    // Created ahead of the fault below, whose callback captures the pointer; it does not run until
    // run_Operation() gets it.
    FirmwareDownload* operation = new FirmwareDownload(scope.model(), drive.name, param_For(path));
    int seen = 0;
    // Used as a probe in the middle of a command. `seen` counts microcode commands alone, because
    // && skips the increment for all others, so the request is made exactly once, during the
    // command with index `during`.
    drive.ata->faults().add(SimAtaFault::when([&seen, during, terminate, operation](const SimAtaTaskFile& tf) {
        if (is_Microcode(tf.command) && seen++ == during)
        {
            if (terminate)
                operation->terminateThread();
            else
                operation->cancelOperation();
        }
        // Returning false means that no fault is injected: the running command completes, and the
        // request is noticed at the next checkpoint, if there is one.
        return false;
    }));
    scope.sim().log().clear();

    auto recorded = run_Operation(scope, operation);
    QCOMPARE(int(sent_Downloads(scope.sim()).size()), sent);
    QCOMPARE(recorded->statuses().back(), status);
    QCOMPARE(recorded->complete.count(), 1);
    const auto events = scope.operationEvents();
    QCOMPARE(events.back().operationStatus, event);
    // Cancel and terminate share this failure code; the event's status is what tells them apart.
    QCOMPARE(events.back().failureCode, event == int(OP_STATUS_PASSED) ? 0 : int(FAILURE_ABORTED_TOOL_CLOSED));
    QVERIFY(!scope.state(drive.name).driveLocked);
    QVERIFY(!scope.model()->isOperationRunning(drive.name));
}

void FirmwareDownloadTest::aFailingSegmentNamesItsBlock()
{
    CoreTestScope scope;
    // 100352 is 100000 rounded up to whole 512-byte blocks.
    FirmwareDrive drive = add_Drive(scope.sim(), Kind::ata, 3, 100352);
    QVERIFY(scope.discover());
    int seen = 0;
    drive.ata->faults().add(SimAtaFault::when([&seen](const SimAtaTaskFile& tf) {
                                // True for the third microcode command, the segment at offset
                                // 65536. Counting from zero makes it block 2, the number expected
                                // in the event's text below.
                                return is_Microcode(tf.command) && seen++ == 2;
                            }).abort());
    const QString path = write_Image(image_Bytes(100000));

    auto recorded = run_Operation(scope, new FirmwareDownload(scope.model(), drive.name, param_For(path)));
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_FAILED}));
    const auto events = scope.operationEvents();
    // Pins the code to a range instead of a single value: not a success, and below
    // FAILURE_BOOT_DRIVE.
    QVERIFY(events.back().failureCode != SUCCESS && events.back().failureCode < FAILURE_BOOT_DRIVE);
    QCOMPARE(QByteArray(events.back().additionalInfo), QByteArray("Download Failed for Block 2"));
    QCOMPARE(shown_Firmware(drive.name), QString("SIM10001")); // no refresh after a failure
    QVERIFY(!scope.state(drive.name).driveLocked);
}

void FirmwareDownloadTest::aFullDownloadCannotBeStopped()
{
    CoreTestScope scope;
    FirmwareDrive drive = add_Drive(scope.sim(), Kind::ata, 1, 65536);
    QVERIFY(scope.discover());
    FirmwareDownload* operation =
        new FirmwareDownload(scope.model(), drive.name, param_For(write_Image(image_Bytes(65536))));
    // Before the start the operation still claims to be cancellable and terminable. The probe
    // below shows that it withdraws both while the full download is at the drive.
    QVERIFY(operation->canCancelOperation() && operation->canTerminateThread() && operation->locksDrive());
    operation->cancelOperation(); // already asked for when the download starts
    bool capabilitiesCleared = false;
    drive.ata->faults().add(SimAtaFault::when([&capabilitiesCleared, operation](const SimAtaTaskFile& tf) {
        if (is_Microcode(tf.command))
            capabilitiesCleared = !operation->canCancelOperation() && !operation->canTerminateThread();
        return false;
    }));

    auto recorded = run_Operation(scope, operation);
    // The flag starts false, so this also proves that a microcode command reached the drive.
    // Together with PASSED below it shows that the early cancel had no effect.
    QVERIFY(capabilitiesCleared);
    QCOMPARE(recorded->statuses(), std::vector<int>({OP_STATUS_STARTED, OP_STATUS_PASSED}));
    QCOMPARE(shown_Firmware(drive.name), QString(NEW_FIRMWARE));
}

void FirmwareDownloadTest::theStarterRunsItThroughTheDataModel()
{
    CoreTestScope scope;
    FirmwareDrive drive = add_Drive(scope.sim(), Kind::ata, 3, 65536);
    QVERIFY(scope.discover());
    scope.model()->firmwareDownload(drive.name, param_For(write_Image(image_Bytes(65536))));
    // The starter returns no pointer, so the operation is looked up among the model's direct
    // children. This is done before waitUntilIdle(), while the operation still exists.
    const auto operations = scope.model()->findChildren<DriveOperation*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(operations.size(), 1);
    QCOMPARE(int(operations.front()->getOperationCode()), int(OP_FIRMWARE_UPDATE));
    QVERIFY(scope.waitUntilIdle(drive.name));
    QCOMPARE(scope.operationEvents().back().operationStatus, int(OP_STATUS_PASSED));
    QCOMPARE(shown_Firmware(drive.name), QString(NEW_FIRMWARE));
}

QTEST_GUILESS_MAIN(FirmwareDownloadTest)
#include "firmwaredownload_test.moc"

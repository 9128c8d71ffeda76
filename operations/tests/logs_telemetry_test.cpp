// Telemetry pulls from the simulated drives: the ATA device internal status logs, the internal
// status buffers of the SCSI error history and the NVMe telemetry logs. Which pages a data area
// reaches, page 0 with the capture of new data, the chunks of the transfer size, the buffer or
// file they go to and the refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "captured_output.h"
#include "folder_files.h"
#include "health_sim_fixture.h"
#include "logs.h"
#include "memory_safety.h"
#include "sim_bytes.h"
#include "sim_nvme_telemetry.h"
#include "sim_scsi_error_history.h"
#include "temp_dir.h"

namespace
{
// Runs pull_Telemetry_Log on simulated ATA, SCSI and NVMe drives whose page contents are known,
// and checks the data together with the commands sent. An opener for each kind of drive sets up
// the log; the test pulls into a buffer or a file, and log_Reads(), read_Buffers() or log_Pages()
// then picks the relevant commands out of the record. Page 0 is expected before the other pages,
// since it carries the last page of each area, which decides how far the later reads go. Buffers
// filled with EEh show where writing stopped.
constexpr uint8_t ATA_READ_LOG_EXT = 0x2F;
constexpr uint8_t ATA_READ_LOG_DMA_EXT = 0x47;
constexpr uint8_t GET_LOG_PAGE = 0x02;
constexpr uint8_t READ_BUFFER_10 = 0x3C;
constexpr uint32_t PAGE = 512;

// One read as first page, page count and feature: {17, 4, 0} covers pages 17 to 20. Equality lets
// a test compare a whole sequence at once, order included.
struct LogRead
{
    unsigned first, count, feature;
    bool operator==(const LogRead& other) const
    {
        return first == other.first && count == other.count && feature == other.feature;
    }
};
std::ostream& operator<<(std::ostream& out, const LogRead& read)
{
    return out << "(" << read.first << "," << read.count << ",f" << read.feature << ")";
}

// Pages 1 onward of an ATA internal status log as the simulated drive fills them.
uint8_t ata_Page_Byte(uint8_t log, unsigned page, uint8_t generation, size_t i)
{
    // XOR ties each byte to its log, page, capture and position, so a misplaced page or an older
    // capture shows up. For log 25h, page 3, generation 1, byte 0 the result is 25h ^ 03h ^ 01h =
    // 27h. The cast keeps the low eight bits, so page 2000 (7D0h) counts as D0h.
    return static_cast<uint8_t>(log ^ page ^ generation ^ i);
}

class TelemetryPulls : public HealthSimFixture
{
  protected:
    // lastPages holds the last page of areas 1 to 3, with 0 for an empty area. The saved log 25h
    // can be pulled only when saved is true.
    void open_Ata_Status(std::array<uint16_t, 3> lastPages, bool saved = false)
    {
        SimAtaDriveConfig config = health_Ata_Config();
        config.internalStatusLastPages = lastPages;
        config.savedInternalStatus = saved;
        open_Ata(config);
    }
    // READ LOG (DMA) EXT of `log` the drive ran.
    std::vector<LogRead> log_Reads(uint8_t log)
    {
        std::vector<LogRead> reads;
        // Either command form is accepted. The page number is 16 bits wide, split over LBA mid and
        // its extended byte: page 2000 is D0h in the one and 07h in the other.
        for (const SimAtaExecuted& executed : ata().commands())
            if ((executed.taskFile.command == ATA_READ_LOG_EXT || executed.taskFile.command == ATA_READ_LOG_DMA_EXT) &&
                executed.taskFile.lba_Low() == log)
                reads.push_back(
                    {static_cast<unsigned>(executed.taskFile.lba_Mid() | executed.taskFile.lba_Mid_Ext() << 8),
                     executed.taskFile.count, static_cast<unsigned>(executed.taskFile.feature)});
        return reads;
    }
    void open_Scsi_History(const std::vector<SimErrorHistoryBuffer>& buffers)
    {
        history = std::make_shared<SimScsiErrorHistory>();
        history->buffers = buffers;
        SimScsiDiskConfig config = health_Sas_Config();
        config.errorHistory = history;
        open_Scsi(config);
    }
    void open_Nvme_Telemetry(bool telemetryBit = true)
    {
        telemetry = std::make_shared<SimNvmeTelemetry>();
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        // The telemetry object is attached even with the bit clear, so a refusal then comes from
        // the bit and not from a missing log.
        if (telemetryBit)
            config.lpa |= 0x08;
        config.telemetry = telemetry;
        open_Nvme(config);
    }
    std::vector<SimCommandRecord> read_Buffers()
    {
        std::vector<SimCommandRecord> records;
        for (const SimCommandRecord& record : sent())
            if (record.opcode() == READ_BUFFER_10)
                records.push_back(record);
        return records;
    }
    std::vector<SimNvmeRecord> log_Pages()
    {
        std::vector<SimNvmeRecord> records;
        for (const SimCommandRecord& record : log().all())
            if (record.nvme.present() && record.nvme.admin() && record.nvme.opcode() == GET_LOG_PAGE)
                records.push_back(record.nvme);
        return records;
    }

    std::shared_ptr<SimScsiErrorHistory> history;
    std::shared_ptr<SimNvmeTelemetry> telemetry;
};

TEST_F(TelemetryPulls, AtaDataAreaChoiceAndChunks)
{
    struct Case
    {
        const char* what;
        std::array<uint16_t, 3> lastPages;
        uint8_t area;
        uint32_t transfer;
        std::vector<LogRead> reads;
    };
    // After page 0 with feature 1, each row reads from page 1 to the last page of the chosen area.
    // An empty area falls back to the next lower one with data, an unknown area to area 1.
    // Transfer size 0 gives 8 pages a command: for last page 20 that is 1-8, 9-16 and 17-20. In
    // the last row area 3 ends at page 2, before area 1 does, and still only two pages follow page
    // 0.
    const std::vector<Case> cases = {
        {"area 1", {5, 20, 40}, 1, 0, {{0, 1, 1}, {1, 5, 0}}},
        {"area 2, the last chunk shortened", {5, 20, 40}, 2, 0, {{0, 1, 1}, {1, 8, 0}, {9, 8, 0}, {17, 4, 0}}},
        {"area 3 empty: area 2",
         {5, 40, 0},
         3,
         0,
         {{0, 1, 1}, {1, 8, 0}, {9, 8, 0}, {17, 8, 0}, {25, 8, 0}, {33, 8, 0}}},
        {"areas 3 and 2 empty: area 1", {7, 0, 0}, 3, 0, {{0, 1, 1}, {1, 7, 0}}},
        {"area 2 empty: area 1", {3, 0, 9}, 2, 0, {{0, 1, 1}, {1, 3, 0}}},
        {"an area that is none: area 1", {3, 6, 9}, 9, 0, {{0, 1, 1}, {1, 3, 0}}},
        {"two pages a command", {5, 6, 9}, 1, 1024, {{0, 1, 1}, {1, 2, 0}, {3, 2, 0}, {5, 1, 0}}},
        {"one page a command", {5, 6, 2}, 3, 512, {{0, 1, 1}, {1, 1, 0}, {2, 1, 0}}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        open_Ata_Status(row.lastPages);
        // The longest row ends at page 40, which takes 41 pages; the 42nd leaves room for the
        // check that nothing is written past the last page.
        std::vector<uint8_t> buffer(42 * PAGE, 0xEE);
        EXPECT_EQ(SUCCESS, pull_Telemetry_Log(&device, true, row.area, false, buffer.data(),
                                              static_cast<uint32_t>(buffer.size()), nullptr, row.transfer));
        EXPECT_EQ(row.reads, log_Reads(0x24));
        const unsigned last = row.reads.back().first + row.reads.back().count - 1;
        EXPECT_EQ(0x24, buffer[0]);
        EXPECT_EQ(row.lastPages[0], buffer[8]);
        // Taken after the pull, since asking for page 0 starts a new capture and changes the
        // generation that goes into the pattern.
        const uint8_t generation = ata().internal_Status_Generation();
        EXPECT_EQ(generation, buffer[383]) << "page 0 of the new capture";
        for (unsigned page = 1; page <= last; ++page)
            EXPECT_EQ(ata_Page_Byte(0x24, page, generation, 7), buffer[page * PAGE + 7]) << page;
        EXPECT_EQ(0xEE, buffer[(last + 1) * PAGE]) << "nothing past the last page";
    }
}

TEST_F(TelemetryPulls, AtaCaptureAndSavedLog)
{
    open_Ata_Status({2, 3, 4}, true);
    const uint8_t before = ata().internal_Status_Generation();
    std::vector<uint8_t> buffer(5 * PAGE);
    EXPECT_EQ(SUCCESS, pull_Telemetry_Log(&device, true, 3, false, buffer.data(), 5 * PAGE, nullptr, 0));
    EXPECT_EQ(before + 1, ata().internal_Status_Generation()) << "page 0 with feature 1 captured new data";
    EXPECT_EQ(ata_Page_Byte(0x24, 4, before + 1, 0), buffer[4 * PAGE]);

    ata().clear_Commands();
    EXPECT_EQ(SUCCESS, pull_Telemetry_Log(&device, false, 2, false, buffer.data(), 5 * PAGE, nullptr, 0));
    // Page 0 of the saved log is asked for with feature 1 too. Area 2 ends at page 3, so pages 1
    // to 3 follow in one command.
    EXPECT_EQ((std::vector<LogRead>{{0, 1, 1}, {1, 3, 0}}), log_Reads(0x25));
    EXPECT_EQ(0x25, buffer[0]);
    EXPECT_EQ(ata_Page_Byte(0x25, 3, 1, 0), buffer[3 * PAGE]);
}

TEST_F(TelemetryPulls, AtaRefusals)
{
    open_Ata_Status({2, 3, 4});
    std::vector<uint8_t> buffer(8 * PAGE);
    struct Case
    {
        const char* what;
        bool current;
        uint32_t transfer;
        uint8_t* data;
        uint32_t size;
        eReturnValues result;
        size_t commands;
    };
    // 1000 is no multiple of 512, and a null buffer has no file to replace it, so both fail before
    // a log is read. How much a buffer must hold is known only after page 0: here 5 pages, 2560
    // bytes, against 1536 given, so that refusal comes after commands were sent.
    const std::vector<Case> cases = {
        {"a transfer size not of whole pages", true, 1000, buffer.data(), 8 * PAGE, BAD_PARAMETER, 0},
        {"no buffer", true, 0, nullptr, 0, BAD_PARAMETER, 0},
        {"the saved log not in the directory", false, 0, buffer.data(), 8 * PAGE, NOT_SUPPORTED, 1},
        {"a buffer short of the data", true, 0, buffer.data(), 3 * PAGE, BAD_PARAMETER, 3},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        ata().clear_Commands();
        EXPECT_EQ(row.result,
                  pull_Telemetry_Log(&device, row.current, 3, false, row.data, row.size, nullptr, row.transfer));
        EXPECT_EQ(row.commands, log_Reads(0x00).size() + log_Reads(0x24).size() + log_Reads(0x25).size());
    }
}

TEST_F(TelemetryPulls, AtaToAFileAndAReadFailing)
{
    TempDir folder(0700, secure_Test_Base());
    if (!folder.valid() || secure_Test_Base().empty())
        GTEST_SKIP() << "no secure folder for log files";
    open_Ata_Status({12, 0, 0});
    device.verbosity = VERBOSITY_DEFAULT;
    capturedOutput out;
    EXPECT_EQ(SUCCESS, pull_Telemetry_Log(&device, true, 1, true, nullptr, 0, folder.path().c_str(), 4096));
    std::vector<std::string> names = files_In(folder.path());
    ASSERT_EQ(1u, names.size());
    EXPECT_NE(std::string::npos, names[0].find("_TELEMETRY_")) << names[0];
    const std::vector<uint8_t> bytes = file_Bytes(folder.file(names[0]));
    ASSERT_EQ(13u * PAGE, bytes.size());
    EXPECT_EQ(ata_Page_Byte(0x24, 12, ata().internal_Status_Generation(), 9), bytes[12 * PAGE + 9]);
    EXPECT_EQ("Saving telemetry log to file: " + folder.file(names[0]) + "\n.\n", out.standard());

    // A chunk that cannot be read ends the pull; what came before it stays in the file.
    TempDir second(0700, secure_Test_Base());
    device.verbosity = VERBOSITY_QUIET;
    // At 4096 bytes a command the chunks after page 0 start at pages 1 and 9. Failing the one at
    // page 9 leaves pages 0 to 8, nine pages, in the file. LBA mid alone is enough to match, as
    // the log's page numbers fit in one byte.
    ata().faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                           return (tf.command == ATA_READ_LOG_EXT || tf.command == ATA_READ_LOG_DMA_EXT) &&
                                  tf.lba_Low() == 0x24 && tf.lba_Mid() == 9;
                       }).abort());
    EXPECT_EQ(FAILURE, pull_Telemetry_Log(&device, true, 1, true, nullptr, 0, second.path().c_str(), 4096));
    names = files_In(second.path());
    ASSERT_EQ(1u, names.size());
    EXPECT_EQ(9u * PAGE, file_Bytes(second.file(names[0])).size());
}

TEST_F(TelemetryPulls, OneChunkHeldWhateverTheLogSize)
{
    open_Ata_Status({100, 200, 2000});
    // A lambda without captures converts to a plain function pointer and can still reach a static
    // variable. Being static, it keeps its value if the test runs again in the same process, so it
    // is set back to 0.
    static size_t largest = 0;
    largest = 0;
    const posixMemalignFn previous = set_Posix_Memalign_For_Tests([](void** block, size_t alignment, size_t size) {
        largest = std::max(largest, size);
        return posix_memalign(block, alignment, size);
    });
    // 2001 pages are 1,024,512 bytes. The vector allocates with operator new and not through the
    // hook, so its size does not enter the measurement.
    std::vector<uint8_t> buffer(2001 * PAGE);
    const eReturnValues result = pull_Telemetry_Log(&device, true, 3, false, buffer.data(),
                                                    static_cast<uint32_t>(buffer.size()), nullptr, 16384);
    // Put back before the checks, so that the hook does not outlast the pull it measures.
    set_Posix_Memalign_For_Tests(previous);
    EXPECT_EQ(SUCCESS, result);
    EXPECT_EQ(16384u, largest) << "one chunk, never the log";
    EXPECT_EQ(ata_Page_Byte(0x24, 2000, ata().internal_Status_Generation(), 1), buffer[2000 * PAGE + 1]);
}

SimErrorHistoryBuffer history_Buffer(uint8_t id, uint8_t format, std::vector<uint8_t> data, int64_t length = -1)
{
    SimErrorHistoryBuffer buffer;
    buffer.id = id;
    buffer.format = format;
    buffer.data = std::move(data);
    buffer.reportedLength = length;
    return buffer;
}

TEST_F(TelemetryPulls, ScsiInternalStatusBuffers)
{
    const std::vector<uint8_t> little = sim_Internal_Status_Buffer(false, 2, 5, 9);
    const std::vector<uint8_t> big = sim_Internal_Status_Buffer(true, 2, 0, 0, 7);
    struct Case
    {
        const char* what;
        std::vector<SimErrorHistoryBuffer> buffers;
        bool current;
        uint8_t area;
        eReturnValues result;
        uint8_t bufferID;
        unsigned lastPage;
    };
    // Format 01h goes with the current status and 02h with the saved one; the format, not the
    // buffer identifier, picks the entry. In the fifth row 21h is empty and 22h has the other
    // format, so 23h is read. Area 3 of the big-endian header falls back over two empty areas to
    // last page 2.
    const std::vector<Case> cases = {
        {"little-endian header, area 2", {history_Buffer(0x20, 0x01, little)}, true, 2, SUCCESS, 0x20, 5},
        {"little-endian header, area 3", {history_Buffer(0x20, 0x01, little)}, true, 3, SUCCESS, 0x20, 9},
        {"big-endian header, area 4", {history_Buffer(0x30, 0x02, big)}, false, 4, SUCCESS, 0x30, 7},
        {"big-endian header, areas 3 and 2 empty", {history_Buffer(0x30, 0x02, big)}, false, 3, SUCCESS, 0x30, 2},
        {"an empty entry before the one with data",
         {history_Buffer(0x21, 0x01, {}, 0), history_Buffer(0x22, 0x02, big), history_Buffer(0x23, 0x01, little)},
         true,
         1,
         SUCCESS,
         0x23,
         2},
        {"only an empty entry",
         {history_Buffer(0x21, 0x01, {}, 0), history_Buffer(0x22, 0x02, big)},
         true,
         1,
         NOT_SUPPORTED,
         0,
         0},
        {"no current internal status", {history_Buffer(0x10, 0x00, little)}, true, 1, NOT_SUPPORTED, 0, 0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        open_Scsi_History(row.buffers);
        device.verbosity = VERBOSITY_DEFAULT;
        std::vector<uint8_t> buffer(16 * PAGE, 0xEE);
        capturedOutput out;
        EXPECT_EQ(row.result, pull_Telemetry_Log(&device, row.current, row.area, false, buffer.data(),
                                                 static_cast<uint32_t>(buffer.size()), nullptr, 1024));
        const std::vector<SimCommandRecord> reads = read_Buffers();
        ASSERT_FALSE(reads.empty());
        // Byte 1 is mode 1Ch with 20h set in the mode specific field above it, and byte 2 is
        // buffer 01h. The data reads that follow have plain 1Ch.
        EXPECT_EQ((std::vector<uint8_t>{0x3C, 0x3C, 0x01}),
                  std::vector<uint8_t>(reads[0].cdb.begin(), reads[0].cdb.begin() + 3))
            << "the directory with a new snapshot";
        EXPECT_EQ(1u, history->snapshots);
        if (row.result != SUCCESS)
        {
            EXPECT_EQ(1u, reads.size());
            if (row.buffers[0].reportedLength == 0)
            {
                EXPECT_EQ("Found telemetry log in error history but length is 0! Cannot pull the log!\n",
                          out.standard());
            }
            continue;
        }
        for (size_t i = 1; i < reads.size(); ++i)
        {
            EXPECT_EQ(0x1C, reads[i].cdb[1]);
            EXPECT_EQ(row.bufferID, reads[i].cdb[2]);
        }
        // The division rounds up: for last page 5, (5 + 1) / 2 = 3 reads cover pages 1-2, 3-4 and
        // 5, so with the directory and page 0 there are 5.
        EXPECT_EQ(1 + 1 + (row.lastPage + 1) / 2, reads.size()) << "page 0, then two pages a command";
        // Rows that succeed name a buffer from their own list, so find_if has an entry to return
        // and its result can be dereferenced.
        const std::vector<uint8_t>& data =
            std::find_if(row.buffers.begin(), row.buffers.end(), [&](const SimErrorHistoryBuffer& b) {
                return b.id == row.bufferID;
            })->data;
        EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + (row.lastPage + 1) * PAGE),
                  std::vector<uint8_t>(buffer.begin(), buffer.begin() + (row.lastPage + 1) * PAGE));
        EXPECT_EQ(0xEE, buffer[(row.lastPage + 1) * PAGE]);
    }
}

TEST_F(TelemetryPulls, ScsiOffsetsStopAtWhatReadBuffer10Reaches)
{
    // Pages up to 32770: offsets past FFFFFFh would wrap around in READ BUFFER (10) and read the
    // start of the buffer again.
    open_Scsi_History({history_Buffer(0x20, 0x01, sim_Internal_Status_Buffer(false, 32770, 0, 0))});
    std::vector<uint8_t> buffer(32771u * PAGE, 0xEE);
    EXPECT_EQ(TRUNCATED_FILE, pull_Telemetry_Log(&device, true, 1, false, buffer.data(),
                                                 static_cast<uint32_t>(buffer.size()), nullptr, 0));
    uint64_t previous = 0;
    const std::vector<SimCommandRecord> reads = read_Buffers();
    // Index 0 is the directory and index 1 is page 0 at offset 0, so the comparison starts with
    // the chunk at page 1.
    for (size_t i = 2; i < reads.size(); ++i)
    {
        const uint64_t offset = sim_Get_Be(reads[i].cdb, 3, 3);
        EXPECT_GT(offset, previous) << "no offset wraps around";
        previous = offset;
    }
    // Chunks of 8 pages start at 1, 9 and so on up to 1 + 8 * 4095 = 32761, and that one ends with
    // page 32768. The next would start at page 32769, byte 16,777,728, above the 24-bit limit of
    // 16,777,215, so the pull stops and page 32769 stays unwritten.
    EXPECT_EQ(32761u * PAGE, previous) << "the last chunk that starts within reach";
    EXPECT_EQ(history->buffers[0].data[32768u * PAGE], buffer[32768u * PAGE]);
    EXPECT_EQ(0xEE, buffer[32769u * PAGE]);
}

TEST_F(TelemetryPulls, NvmeTelemetryLogs)
{
    open_Nvme_Telemetry(false);
    std::vector<uint8_t> buffer(16 * PAGE, 0xEE);
    EXPECT_EQ(NOT_SUPPORTED, pull_Telemetry_Log(&device, true, 1, false, buffer.data(), 16 * PAGE, nullptr, 0));
    EXPECT_TRUE(log_Pages().empty()) << "no command without LPA bit 3";

    open_Nvme_Telemetry();
    // Setting this after opening works because the controller shares the object. Area 3 is empty,
    // so the pull goes by area 2 and ends at block 11.
    telemetry->hostLastBlocks = {2, 11, 0};
    EXPECT_EQ(SUCCESS, pull_Telemetry_Log(&device, true, 3, false, buffer.data(), 16 * PAGE, nullptr, 0));
    std::vector<SimNvmeRecord> reads = log_Pages();
    ASSERT_EQ(3u, reads.size()) << "page 0, then blocks 1-8 and 9-11";
    const uint32_t lengths[] = {PAGE, 8 * PAGE, 3 * PAGE};
    const uint32_t offsets[] = {0, PAGE, 9 * PAGE};
    for (size_t i = 0; i < reads.size(); ++i)
    {
        EXPECT_EQ(0x07u, reads[i].cdw[10] & 0xFF);
        EXPECT_EQ(i == 0 ? 1u : 0u, (reads[i].cdw[10] >> 8) & 0xF) << "new data asked for with page 0 only";
        // The length is in dwords less one: 127, 1023 and 383 for 512, 4096 and 1536 bytes. Dword
        // 12 is the byte offset: 0, 512 and 4608.
        EXPECT_EQ(lengths[i] / 4 - 1, reads[i].cdw[10] >> 16);
        EXPECT_EQ(offsets[i], reads[i].cdw[12]);
        EXPECT_EQ(0xFFFFFFFFu, reads[i].nsid());
    }
    EXPECT_EQ(1u, telemetry->captures);
    for (unsigned block = 1; block <= 11; ++block)
    {
        // Byte 0 of a block holds its number and byte 2 its capture, so a 1 in every block shows
        // that the later chunks did not start another capture.
        EXPECT_EQ(block, buffer[block * PAGE]);
        EXPECT_EQ(1, buffer[block * PAGE + 2]) << "every block of the one capture: " << block;
    }
    EXPECT_EQ(0xEE, buffer[12 * PAGE]);

    log().clear();
    // Area 2 is empty and area 1 ends at block 4, so blocks 1 to 4 fit in one 2048-byte command
    // after page 0. The capture count must stay at 1, because reading log 08h asks for no new host
    // data.
    telemetry->controllerLastBlocks = {4, 0, 0};
    EXPECT_EQ(SUCCESS, pull_Telemetry_Log(&device, false, 2, false, buffer.data(), 16 * PAGE, nullptr, 2048));
    reads = log_Pages();
    ASSERT_EQ(2u, reads.size());
    for (const SimNvmeRecord& read : reads)
        EXPECT_EQ(0x08u, read.cdw[10] & 0xFFF) << "log 08h, no log specific field";
    EXPECT_EQ(0x08, buffer[0]);
    EXPECT_EQ(1u, telemetry->captures);
}
} // namespace

// Pulls of one log by address, page, identifier or error history buffer: the hex dump on the
// console, the log files (named after the drive through the log-file naming) and the commands
// each pull sends to the simulated drives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "captured_output.h"
#include "folder_files.h"
#include "health_sim_fixture.h"
#include "logs.h"
#include "sim_bytes.h"
#include "sim_scsi_error_history.h"
#include "temp_dir.h"

namespace
{
// Pulls logs from simulated NVMe, ATA and SCSI drives and checks both ends of the call: what
// reaches the console or a file, and which commands the drive got. The fixture makes a private
// folder before each test; the test opens its own drive, pulls with mode 0 for the console or mode
// 1 for a file, then reads the files back or filters the recorded commands. Folder and record fill
// up as a test goes on, so a count needs a fresh or cleared record, and only_File() a single pull
// to the folder.
constexpr uint8_t GET_LOG_PAGE = 0x02;
constexpr uint8_t READ_BUFFER_10 = 0x3C;
constexpr uint8_t READ_BUFFER_16 = 0x9B;
constexpr uint8_t ATA_READ_LOG_EXT = 0x2F;
constexpr uint8_t ATA_READ_LOG_DMA_EXT = 0x47;
constexpr uint8_t ATA_SMART = 0xB0;
constexpr uint8_t VENDOR_LOG = 0xA0;
const std::string RULE(32, '=');

// The working directory changed for the lifetime of the object.
class ScopedWorkingDirectory
{
  public:
    // getcwd(nullptr, 0) allocates the path itself, so it is copied and then freed. When it fails,
    // previous_ stays empty; chdir("") cannot succeed, so the destructor then reports the failed
    // return.
    explicit ScopedWorkingDirectory(const std::string& path)
    {
        char* old = getcwd(nullptr, 0);
        previous_ = old != nullptr ? old : "";
        free(old);
        changed_ = chdir(path.c_str()) == 0;
    }
    // Goes back only if the constructor moved. The working directory belongs to the whole process,
    // so a failed return is made a test failure here instead of upsetting later tests.
    ~ScopedWorkingDirectory()
    {
        if (changed_)
        {
            EXPECT_EQ(0, chdir(previous_.c_str()));
        }
    }
    bool changed() const { return changed_; }

  private:
    std::string previous_;
    bool changed_ = false;
};

class LogPulls : public HealthSimFixture
{
  protected:
    // GoogleTest does not run the test body after a skip or a fatal failure here, so the tests can
    // use folder_ without a null check.
    void SetUp() override
    {
        base_ = secure_Test_Base();
        if (base_.empty())
            GTEST_SKIP() << "no secure folder for log files";
        folder_ = std::make_unique<TempDir>(0700, base_);
        ASSERT_TRUE(folder_->valid());
    }
    std::string folder() const { return folder_->path(); }
    // The one file the pull left in the folder, with its name.
    std::vector<uint8_t> only_File(std::string* name = nullptr)
    {
        // EXPECT is used because ASSERT cannot leave a function that returns a value. With no file
        // or several, the result is empty and name is left as it was, so the caller's own checks
        // fail too.
        const std::vector<std::string> names = files_In(folder());
        EXPECT_EQ(1u, names.size());
        if (names.size() != 1)
            return {};
        if (name)
            *name = names[0];
        return file_Bytes(folder_->file(names[0]));
    }
    // The error history of a SAS disk with buffers 10h (vendor specific) and 11h.
    void open_History_Disk(bool readBuffer16 = false)
    {
        history = std::make_shared<SimScsiErrorHistory>();
        history->readBuffer16 = readBuffer16;
        SimErrorHistoryBuffer vendor;
        vendor.id = 0x10;
        // The bytes run 00 07 0E 15 and so on, modulo 256. 3000 is not a multiple of 1024, so a
        // pull in chunks of 1024 has to shorten its last one.
        for (size_t i = 0; i < 3000; ++i)
            vendor.data.push_back(static_cast<uint8_t>(i * 7));
        history->buffers.push_back(vendor);
        SimErrorHistoryBuffer empty;
        empty.id = 0x11;
        history->buffers.push_back(empty);
        SimScsiDiskConfig config = health_Sas_Config();
        config.errorHistory = history;
        open_Scsi(config);
    }
    std::vector<SimCommandRecord> sent_Of(uint8_t opcode)
    {
        std::vector<SimCommandRecord> records;
        for (const SimCommandRecord& record : sent())
            if (record.opcode() == opcode)
                records.push_back(record);
        return records;
    }

    std::shared_ptr<SimScsiErrorHistory> history;

  private:
    std::string base_;
    std::unique_ptr<TempDir> folder_;
};

TEST_F(LogPulls, NvmeLogToTheConsoleAndToAFile)
{
    open_Nvme();
    capturedOutput out;
    EXPECT_EQ(SUCCESS, pull_Supported_NVMe_Logs(&device, 0x03, 0, 0));
    const std::string printed = out.standard();
    EXPECT_EQ(0u, printed.find("Log Page 3 Buffer:\n" + RULE + "\n")) << printed;
    EXPECT_EQ(printed.size() - RULE.size() - 1, printed.rfind(RULE + "\n"));
    EXPECT_NE(std::string::npos, printed.find("1.0")) << "the slot 1 revision among the printable characters";
    // Dword 10 holds the log identifier in its low byte and the number of dwords less one in its
    // upper half: 7Fh + 1 = 128 dwords, or 512 bytes.
    EXPECT_EQ((std::vector<uint32_t>{0x007F0003}), nvme_Admin(GET_LOG_PAGE)) << "512 bytes at once";

    // Saved in the current folder; two logs one after the other.
    log().clear();
    {
        ScopedWorkingDirectory here(folder());
        ASSERT_TRUE(here.changed());
        EXPECT_EQ(SUCCESS, pull_Supported_NVMe_Logs(&device, 0x03, 1, 0));
        EXPECT_EQ(SUCCESS, pull_Supported_NVMe_Logs(&device, 0x02, 1, 0));
    }
    std::vector<std::string> names = files_In(folder());
    ASSERT_EQ(2u, names.size());
    // The order of the names is not relied on; each file is told apart by its name. The size is
    // asserted before bytes 8 to 10, the slot 1 revision, are taken.
    for (const std::string& name : names)
    {
        EXPECT_EQ(0u, name.find(sim_Nvme_Controller_Config().serial + "_LOG_PAGE_")) << name;
        const std::vector<uint8_t> bytes = file_Bytes(folder() + "/" + name);
        ASSERT_EQ(512u, bytes.size()) << name;
        if (name.find("LOG_PAGE_3_") != std::string::npos)
            EXPECT_EQ("1.0", std::string(bytes.begin() + 8, bytes.begin() + 11));
        else
            EXPECT_EQ(0u, name.find(sim_Nvme_Controller_Config().serial + "_LOG_PAGE_2_")) << name;
    }
}

TEST_F(LogPulls, NvmeRefusals)
{
    open_Nvme();
    struct Case
    {
        uint8_t log;
        uint32_t mode, size;
        eReturnValues result;
        size_t reads;
    };
    // Size 0 leaves the size to the library, which knows it for 06h but not for C1h. With 512
    // given, 81h is read, and C2h gets as far as the drive, hence one read beside NOT_SUPPORTED.
    const std::vector<Case> cases = {
        {0x03, 2, 0, BAD_PARAMETER, 1}, // an unknown mode is found after the read
        {0xC1, 0, 0, NOT_SUPPORTED, 0}, // no known size: nothing sent
        {0x06, 0, 0, SUCCESS, 1},         {0x81, 0, 512, SUCCESS, 1},
        {0x0D, 0, 0, NOT_SUPPORTED, 0},   // persistent event log of 0 bytes
        {0xC2, 0, 512, NOT_SUPPORTED, 1}, // the drive refuses the log
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(testing::Message() << "log " << unsigned(row.log) << " mode " << row.mode);
        log().clear();
        capturedOutput quiet;
        EXPECT_EQ(row.result, pull_Supported_NVMe_Logs(&device, row.log, row.mode, row.size));
        EXPECT_EQ(row.reads, nvme_Admin(GET_LOG_PAGE).size());
    }
}

TEST_F(LogPulls, GenericLogNamesAndRoutes)
{
    SimAtaDriveConfig config = health_Ata_Config();
    // Three pages at a transfer size of 1024 need two commands, pages 0-1 and then page 2. Only
    // page 1 gets the 5Ah pattern, so finding it at bytes 512 to 1023 shows that the pages were
    // joined in order.
    config.gplLogPages[VENDOR_LOG] = 3;
    open_Ata(config);
    std::vector<uint8_t> page(512, 0x5A);
    ata().set_Log_Page(VENDOR_LOG, 1, page);
    EXPECT_EQ(SUCCESS, pull_Generic_Log(&device, VENDOR_LOG, 7, 1, folder().c_str(), 1024, 0));
    std::string name;
    std::vector<uint8_t> bytes = only_File(&name);
    EXPECT_EQ(0u, name.find(config.identity.serial + "_GENERIC_LOG-160_")) << "the subpage is a SCSI thing: " << name;
    ASSERT_EQ(3u * 512, bytes.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 512, bytes.begin() + 1024), page);
    size_t reads = 0;
    // Either read command may be used, so both are counted. The count has to come before the
    // console pull below, which reads the same log again.
    for (const SimAtaExecuted& executed : ata().commands())
        if (executed.taskFile.command == ATA_READ_LOG_EXT || executed.taskFile.command == ATA_READ_LOG_DMA_EXT)
            reads += executed.taskFile.lba_Low() == VENDOR_LOG ? 1 : 0;
    EXPECT_EQ(2u, reads) << "two pages a command";

    // To the console: the hex dump of the GPL log; SMART-only logs and other modes are refused.
    capturedOutput out;
    EXPECT_EQ(SUCCESS, pull_Generic_Log(&device, VENDOR_LOG, 0, 0, nullptr, 0, 0));
    EXPECT_NE(std::string::npos, out.standard().find("5A 5A 5A")) << out.standard();
    EXPECT_EQ(NOT_SUPPORTED, pull_Generic_Log(&device, 0x06, 0, 0, nullptr, 0, 0));
    EXPECT_EQ(NOT_SUPPORTED, pull_Generic_Log(&device, VENDOR_LOG, 0, 3, folder().c_str(), 0, 0));
}

TEST_F(LogPulls, GenericSmartOnlyLogGoesThroughSmartReadLog)
{
    open_Ata();
    ata().clear_Commands();
    EXPECT_EQ(SUCCESS, pull_Generic_Log(&device, 0x06, 0, 1, folder().c_str(), 0, 0));
    EXPECT_EQ(512u, only_File().size());
    for (const SimAtaExecuted& executed : ata().commands())
        EXPECT_NE(ATA_READ_LOG_EXT, executed.taskFile.command) << "log 06h never through GPL";
    bool smartReadLog = false;
    // SMART READ LOG is command B0h with D5h in the low byte of the feature register and the log
    // address in LBA low. The result is gathered with |= because the pull may send other commands
    // as well.
    for (const SimAtaExecuted& executed : ata().commands())
        smartReadLog |= executed.taskFile.command == ATA_SMART && (executed.taskFile.feature & 0xFF) == 0xD5 &&
                        executed.taskFile.lba_Low() == 0x06;
    EXPECT_TRUE(smartReadLog);
}

TEST_F(LogPulls, GenericScsiPageWithSubpage)
{
    SimScsiDiskConfig config = health_Sas_Config();
    // High byte page, low byte subpage. The added subpage has no parameters, so its file holds
    // just the 4-byte header: 4Dh is page 0Dh with the subpage format bit 40h, then subpage 01h
    // and length 0.
    config.logPages.push_back(0x0D01);
    open_Scsi(config);
    EXPECT_EQ(SUCCESS, pull_Generic_Log(&device, 0x0D, 0x01, 1, folder().c_str(), 0, 0));
    std::string name;
    const std::vector<uint8_t> bytes = only_File(&name);
    EXPECT_EQ(0u, name.find(config.serial + "_GENERIC_LOG-13-1_")) << name;
    EXPECT_EQ((std::vector<uint8_t>{0x4D, 0x01, 0x00, 0x00}), bytes);

    capturedOutput out;
    EXPECT_EQ(SUCCESS, pull_Generic_Log(&device, 0x0D, 0, 0, nullptr, 0, 0));
    EXPECT_NE(std::string::npos, out.standard().find("0D 00 00 0C")) << out.standard();
    EXPECT_EQ(NOT_SUPPORTED, pull_Generic_Log(&device, 0x0D, 0, 9, nullptr, 0, 0));
    EXPECT_EQ(NOT_SUPPORTED, pull_Generic_Log(&device, 0x33, 0, 0, nullptr, 0, 0));
}

TEST_F(LogPulls, FileNamesStayInTheFolder)
{
    // A serial that reads as a path: the file still lands in the folder asked for.
    SimScsiDiskConfig config = health_Sas_Config();
    // The serial becomes part of the file name; used as it stands, it would climb two levels out
    // of the folder.
    config.serial = "../../x/..";
    open_Scsi(config);
    // The log folder sits in a parent of this test's own: other tests running beside it share
    // the base folder, so only a private parent shows whether a file escaped upwards.
    const TempDir parent(0700, secure_Test_Base());
    ASSERT_TRUE(parent.valid());
    const std::string logs = parent.make_Dir("logs", 0700);
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(SUCCESS, pull_Generic_Log(&device, 0x0D, 0, 1, logs.c_str(), 0, 0));
    const std::vector<std::string> names = files_In(logs);
    ASSERT_EQ(1u, names.size());
    const std::string& name = names[0];
    // The 4-byte page header and the 12 bytes (000Ch) its length field announces.
    EXPECT_EQ(16u, file_Bytes(logs + "/" + name).size());
    EXPECT_EQ(std::string::npos, name.find('/'));
    EXPECT_EQ(std::string::npos, name.find("..")) << name;
    EXPECT_EQ(std::vector<std::string>{"logs"}, files_In(parent.path()));
}

TEST_F(LogPulls, GenericErrorHistory)
{
    open_History_Disk();
    EXPECT_EQ(SUCCESS, pull_Generic_Error_History(&device, 0x10, 1, folder().c_str(), 1024));
    std::string name;
    EXPECT_EQ(history->buffers[0].data, only_File(&name));
    EXPECT_EQ(0u, name.find(health_Sas_Config().serial + "_GENERIC_ERROR_HISTORY-16_")) << name;
    // The directory without a new snapshot, then three chunks of at most 1024 bytes.
    const std::vector<SimCommandRecord> reads = sent_Of(READ_BUFFER_10);
    ASSERT_EQ(4u, reads.size());
    // Buffer 00h is the directory. Bytes 3 to 5 of the command hold the offset and bytes 6 to 8
    // the length: the chunks of buffer 10h start at 0, 1024 and 2048, and the last asks for 3000 -
    // 2048 = 952 bytes.
    EXPECT_EQ(0x00, reads[0].cdb[2]);
    EXPECT_EQ(0u, history->snapshots);
    EXPECT_EQ(0x10, reads[3].cdb[2]);
    EXPECT_EQ(2048u, sim_Get_Be(reads[3].cdb, 3, 3));
    EXPECT_EQ(952u, sim_Get_Be(reads[3].cdb, 6, 3));

    capturedOutput out;
    EXPECT_EQ(SUCCESS, pull_Generic_Error_History(&device, 0x10, 0, nullptr, 0));
    EXPECT_NE(std::string::npos, out.standard().find("00 07 0E 15")) << out.standard();
    EXPECT_EQ(NOT_SUPPORTED, pull_Generic_Error_History(&device, 0x11, 0, nullptr, 0)) << "listed with 0 bytes";
    EXPECT_EQ(NOT_SUPPORTED, pull_Generic_Error_History(&device, 0x12, 0, nullptr, 0)) << "not listed";
    EXPECT_EQ(NOT_SUPPORTED, pull_Generic_Error_History(&device, 0x10, 4, nullptr, 0));
}

TEST_F(LogPulls, GenericErrorHistoryUsesReadBuffer16WhereReported)
{
    open_History_Disk(true);
    capturedOutput quiet;
    EXPECT_EQ(SUCCESS, pull_Generic_Error_History(&device, 0x10, 0, nullptr, 0));
    // With transfer size 0 the 3000 bytes come in one command. The check after this one makes sure
    // that the two forms of READ BUFFER are not mixed within a pull.
    EXPECT_EQ(3u, sent_Of(READ_BUFFER_16).size()) << "the directory for the size and for the read, then the buffer";
    EXPECT_TRUE(sent_Of(READ_BUFFER_10).empty());
}
} // namespace

// The ATA log readers: sizes from the directories or assumed, chunks of 32 pages (1 behind a
// bridge), pages that logs 30h and 04h do not list, buffers and log files.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "logs.h"
#include "smart_sim_fixture.h"
#include "temp_dir.h"

namespace
{
// READ LOG EXT and READ LOG DMA EXT are the PIO and DMA forms of the same read. The tests accept
// either, so they hold whichever form the library picks.
constexpr uint8_t ATA_READ_LOG_EXT = 0x2F;
constexpr uint8_t ATA_READ_LOG_DMA_EXT = 0x47;
constexpr uint8_t ATA_SMART = 0xB0;
constexpr uint8_t SMART_READ_LOG = 0xD5;
constexpr uint8_t VENDOR_LOG = 0xA0; // a vendor-specific log address, sized by the test
constexpr uint32_t PAGE = 512;

// Each test opens a simulated drive, calls the library and compares the commands the drive ran
// with the expected ones. When two reads of one log on the same drive are both checked, clear_Sent
// goes between them, or the second list would begin with the first call's commands.
class AtaLogs : public SmartSimFixture
{
  protected:
    // The READ LOG (DMA) EXT commands the drive ran: (first page, page count).
    std::vector<std::pair<unsigned, unsigned>> log_Reads(uint8_t log) const
    {
        // The 16-bit page number is split over two registers, the low byte in LBA Mid and the high
        // byte in its extended half. Page 288 (0120h) arrives as 20h and 01h, and 20h | 01h << 8
        // gives 288 again. The order of sending is kept, so a test can compare the whole sequence.
        std::vector<std::pair<unsigned, unsigned>> reads;
        for (const SimAtaExecuted& executed : ata_Sent())
            if ((executed.taskFile.command == ATA_READ_LOG_EXT || executed.taskFile.command == ATA_READ_LOG_DMA_EXT) &&
                executed.taskFile.lba_Low() == log)
                reads.emplace_back(executed.taskFile.lba_Mid() | executed.taskFile.lba_Mid_Ext() << 8,
                                   executed.taskFile.count);
        return reads;
    }

    // Changes the interface recorded for the device, not the simulated drive. It writes to the
    // opened device, so it is called after open_Sata.
    void behind_Usb() { device->driveInfo.interfaceType = USB_INTERFACE; }

    // A page whose bytes tell the log and page.
    static std::vector<uint8_t> marked_Page(uint8_t log, uint16_t page)
    {
        // The filler is the page number plus one, so that page 0 does not look like a zeroed page:
        // page 31 is filled with 20h, page 63 with 40h. The cast cuts the sum to a byte, so pages
        // 256 apart look alike.
        std::vector<uint8_t> data(PAGE, static_cast<uint8_t>(page + 1));
        data[0] = log;
        return data;
    }
};

// The stream buffer iterators keep whitespace bytes, which formatted input would drop. A file that
// can't be opened gives an empty vector, so callers check the size before they index.
std::vector<uint8_t> file_Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SimAtaDriveConfig with_Vendor_Log(uint16_t pages)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // Sets the size in the general-purpose directory alone; a test that needs the log in the SMART
    // directory adds it there itself.
    config.gplLogPages[VENDOR_LOG] = pages;
    return config;
}
} // namespace

TEST_F(AtaLogs, SizesFromEitherDirectory)
{
    SimAtaDriveConfig config = with_Vendor_Log(64);
    // The two directories disagree about this log, 64 pages against 3, so the size returned tells
    // which of them was used.
    config.smartLogPages[VENDOR_LOG] = 3;
    open_Sata(config);
    // One query: the log address, which directories may be used, and the result and size expected
    // from them.
    struct Case
    {
        uint8_t log;
        bool gpl, smart;
        eReturnValues result;
        uint32_t bytes;
    };
    // With both directories allowed, the general-purpose size wins (64 pages, not 3), and the
    // SMART directory serves a log that the other does not list. Log C7h is in neither.
    const std::vector<Case> cases = {
        {0x04, true, false, SUCCESS, 8 * PAGE}, // device statistics in the GPL directory
        {0x30, true, true, SUCCESS, 9 * PAGE},
        {VENDOR_LOG, true, true, SUCCESS, 64 * PAGE},
        {VENDOR_LOG, false, true, SUCCESS, 3 * PAGE}, // the SMART directory's size of it
        {0x06, true, true, SUCCESS, PAGE},            // in the SMART directory only
        {0x06, true, false, NOT_SUPPORTED, 0},
        {0x30, false, true, NOT_SUPPORTED, 0},
        {0xC7, true, true, NOT_SUPPORTED, 0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(testing::Message() << "log " << std::hex << unsigned(row.log) << " gpl " << row.gpl);
        // Starts at 1 so that the unsupported rows prove the function itself writes 0.
        uint32_t size = 1;
        EXPECT_EQ(row.result, get_ATA_Log_Size(device.get(), row.log, &size, row.gpl, row.smart));
        EXPECT_EQ(row.bytes, size);
    }
}

TEST_F(AtaLogs, SizesAssumedWhenTheSmartDirectoryIsRefused)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.gpl = false;
    open_Sata(config);
    // Refuses the read of log address 00h, the SMART directory, and lets other SMART log reads
    // through. The mask takes the low byte of the feature register, which holds the SMART
    // subcommand.
    sata->ata.faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                               return tf.command == ATA_SMART && (tf.feature & 0xFF) == SMART_READ_LOG &&
                                      tf.lba_Low() == 0x00;
                           }).abort());
    struct Case
    {
        uint8_t log;
        uint32_t bytes;
    };
    // Error logs, the self-test log and the selective log exist on every drive with error logging.
    for (const Case& row : std::vector<Case>{{0x01, PAGE}, {0x02, PAGE}, {0x06, PAGE}, {0x09, PAGE}, {0x03, 0}})
    {
        uint32_t size = 0;
        // The expected size also selects the expected result: the row with 0 bytes, log 03h, must
        // be reported as not supported.
        EXPECT_EQ(row.bytes ? SUCCESS : NOT_SUPPORTED, get_ATA_Log_Size(device.get(), row.log, &size, true, true));
        EXPECT_EQ(row.bytes, size) << unsigned(row.log);
    }

    // The comprehensive error log needs ATA-6, the selective self-test log its capability bit.
    SimAtaDriveConfig older = config;
    // Word 80 has one bit for each major version the drive supports. 0020h sets bit 5 alone, so
    // the drive claims ATA-5 and stays below the version that log 02h needs.
    older.identifyWords[80] = 0x0020;
    // Bit 6 of this SMART data byte reports selective self-tests. 1Bh is 0001 1011b, so that bit
    // is clear and log 09h gets no assumed size.
    older.smartDataBytes[367] = 0x1B;
    open_Sata(older);
    // Here every SMART READ LOG fails, not just the directory, so the sizes of logs 01h and 06h
    // can't come from reading the logs themselves.
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_READ_LOG).abort());
    for (const Case& row : std::vector<Case>{{0x01, PAGE}, {0x02, 0}, {0x06, PAGE}, {0x09, 0}})
    {
        uint32_t size = 0;
        get_ATA_Log_Size(device.get(), row.log, &size, true, true);
        EXPECT_EQ(row.bytes, size) << unsigned(row.log);
    }

    // Without SMART error logging nothing is assumed.
    config.smartErrorLog = false;
    open_Sata(config);
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_SMART, SMART_READ_LOG).abort());
    uint32_t size = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_ATA_Log_Size(device.get(), 0x06, &size, false, true));
}

TEST_F(AtaLogs, ThirtyTwoPagesPerCommandOrOneBehindABridge)
{
    open_Sata(with_Vendor_Log(64));
    // The marked pages are the first and last of each 32-page command, where a wrong offset or
    // count would show.
    for (uint16_t page : {0, 31, 32, 63})
        sata->ata.set_Log_Page(VENDOR_LOG, page, marked_Page(VENDOR_LOG, page));
    // EEh matches none of the marks, so a page that was never written can't pass the comparison.
    std::vector<uint8_t> buffer(64 * PAGE, 0xEE);
    ASSERT_EQ(SUCCESS, get_ATA_Log(device.get(), VENDOR_LOG, nullptr, nullptr, true, false, true, buffer.data(),
                                   static_cast<uint32_t>(buffer.size()), nullptr, 0, 0));
    EXPECT_EQ((std::vector<std::pair<unsigned, unsigned>>{{0, 32}, {32, 32}}), log_Reads(VENDOR_LOG)) << ata_Text();
    for (uint16_t page : {0, 31, 32, 63})
        EXPECT_EQ(marked_Page(VENDOR_LOG, page),
                  std::vector<uint8_t>(buffer.begin() + page * PAGE, buffer.begin() + (page + 1) * PAGE))
            << page;

    clear_Sent();
    behind_Usb();
    ASSERT_EQ(SUCCESS, get_ATA_Log(device.get(), VENDOR_LOG, nullptr, nullptr, true, false, true, buffer.data(),
                                   static_cast<uint32_t>(buffer.size()), nullptr, 0, 0));
    const std::vector<std::pair<unsigned, unsigned>> reads = log_Reads(VENDOR_LOG);
    // Asserted, because the loop below indexes 64 entries.
    ASSERT_EQ(64u, reads.size());
    for (unsigned page = 0; page < 64; ++page)
        EXPECT_EQ(std::make_pair(page, 1u), reads[page]);

    // A transfer size names the pages of one command; it must be whole pages.
    clear_Sent();
    // Back to a direct connection, so that the chunk size comes from the transfer size argument
    // and not from the bridge limit.
    device->driveInfo.interfaceType = IDE_INTERFACE;
    // The buffer also bounds the read: of the log's 64 pages only the eight that fit are fetched,
    // in four commands of two pages, and the call still succeeds.
    ASSERT_EQ(SUCCESS, get_ATA_Log(device.get(), VENDOR_LOG, nullptr, nullptr, true, false, true, buffer.data(),
                                   8 * PAGE, nullptr, 2 * PAGE, 0));
    EXPECT_EQ((std::vector<std::pair<unsigned, unsigned>>{{0, 2}, {2, 2}, {4, 2}, {6, 2}}), log_Reads(VENDOR_LOG));
    // 1000 bytes are one page and 488 bytes. Such a size is refused both as the transfer size and,
    // in the next call, as the buffer size.
    EXPECT_EQ(BAD_PARAMETER, get_ATA_Log(device.get(), VENDOR_LOG, nullptr, nullptr, true, false, true, buffer.data(),
                                         8 * PAGE, nullptr, 1000, 0));
    EXPECT_EQ(BAD_PARAMETER, get_ATA_Log(device.get(), VENDOR_LOG, nullptr, nullptr, true, false, true, buffer.data(),
                                         1000, nullptr, 0, 0));
}

TEST_F(AtaLogs, UnlistedPagesOfTheIdentifyAndStatisticsLogsAreSkipped)
{
    // The drive's IDENTIFY DEVICE data log has nine pages; its page 00h lists 0-6 and 8.
    open_Sata();
    // A page can be left out only where each command fetches a single page, hence the bridge.
    behind_Usb();
    // Filled with EEh so that the zeros expected in page 7 must have been written by the call.
    std::vector<uint8_t> buffer(9 * PAGE, 0xEE);
    ASSERT_EQ(SUCCESS, get_ATA_Log(device.get(), 0x30, nullptr, nullptr, true, true, true, buffer.data(),
                                   static_cast<uint32_t>(buffer.size()), nullptr, 0, 0));
    std::vector<unsigned> pages;
    for (const auto& read : log_Reads(0x30))
        pages.push_back(read.first);
    EXPECT_EQ((std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 8}), pages);
    EXPECT_TRUE(std::all_of(buffer.begin() + 7 * PAGE, buffer.begin() + 8 * PAGE, [](uint8_t b) { return b == 0; }))
        << "the skipped page reads as zeros";
    EXPECT_NE(0, buffer[8 * PAGE]) << "page 8 was read";

    // Device statistics of a hard disk list pages 0, 1, 3, 4, 5 and 6 of eight.
    clear_Sent();
    // Pages 2 and 7 are the unlisted ones here. Page 7 is the last of the log, so the reading ends
    // with page 6.
    std::vector<uint8_t> statistics(8 * PAGE, 0xEE);
    ASSERT_EQ(SUCCESS, get_ATA_Log(device.get(), 0x04, nullptr, nullptr, true, true, true, statistics.data(),
                                   static_cast<uint32_t>(statistics.size()), nullptr, 0, 0));
    pages.clear();
    for (const auto& read : log_Reads(0x04))
        pages.push_back(read.first);
    EXPECT_EQ((std::vector<unsigned>{0, 1, 3, 4, 5, 6}), pages);

    // Directly attached, one command holds every page: nothing to skip.
    clear_Sent();
    // Nine pages fit into one command of up to 32, so the unlisted page 7 is fetched with the
    // rest.
    device->driveInfo.interfaceType = IDE_INTERFACE;
    ASSERT_EQ(SUCCESS, get_ATA_Log(device.get(), 0x30, nullptr, nullptr, true, true, true, buffer.data(),
                                   static_cast<uint32_t>(buffer.size()), nullptr, 0, 0));
    EXPECT_EQ((std::vector<std::pair<unsigned, unsigned>>{{0, 9}}), log_Reads(0x30));
}

TEST_F(AtaLogs, SavedLogFiles)
{
    // Mode 0700 gives access to the owner alone. Without a usable base folder the test is skipped,
    // since its file checks would fail for reasons outside the log code.
    TempDir folder(0700, secure_Test_Base());
    if (!folder.valid() || secure_Test_Base().empty())
        GTEST_SKIP() << "no secure folder for log files";
    open_Sata();
    behind_Usb();
    // The dots and the line with the saved path are printed at this level, and the test takes the
    // file name from that line.
    device->verbosity = VERBOSITY_DEFAULT;
    const std::string printed = library_Output_Of([&] {
        EXPECT_EQ(SUCCESS, get_ATA_Log(device.get(), 0x30, "Identify_Device_Data_Log", "bin", true, true, false,
                                       nullptr, 0, folder.path().c_str(), 0, 0));
    });
    // A "." every 20 pages: only page 0 of nine.
    EXPECT_EQ(0u, printed.find(".\nBinary log saved to: " + folder.path() + "/")) << printed;
    // Cuts the text after the folder and its slash. The remainder still ends with the newline,
    // which is why the next check looks for ".bin\n" and the path below drops the last character.
    const std::string name = printed.substr(printed.find(folder.path()) + folder.path().size() + 1);
    EXPECT_EQ(0u, name.find(std::string(device->driveInfo.serialNumber) + "_Identify_Device_Data_Log_")) << name;
    EXPECT_NE(std::string::npos, name.find(".bin\n")) << name;
    const std::vector<uint8_t> saved = file_Bytes(folder.path() + "/" + name.substr(0, name.size() - 1));
    // Nine pages are 4608 bytes. The size is asserted first because the next check reads bytes
    // 3584 to 4095.
    ASSERT_EQ(9u * PAGE, saved.size());
    EXPECT_TRUE(std::all_of(saved.begin() + 7 * PAGE, saved.begin() + 8 * PAGE, [](uint8_t b) { return b == 0; }))
        << "the unlisted page is written as zeros";

    // The same name again in this process: files are never overwritten.
    EXPECT_EQ(FILE_OPEN_ERROR, get_ATA_Log(device.get(), 0x30, "Identify_Device_Data_Log", "bin", true, true, false,
                                           nullptr, 0, folder.path().c_str(), 0, 0));

    // The SMART path: one SMART READ LOG of the whole log.
    clear_Sent();
    const std::string smartPrinted = library_Output_Of([&] {
        EXPECT_EQ(SUCCESS, get_ATA_Log(device.get(), 0x06, "SMART_Self_Test_Results", "bin", false, true, false,
                                       nullptr, 0, folder.path().c_str(), 0, 0));
    });
    // The text starts with the newline: this path prints no dot before it.
    EXPECT_EQ(0u, smartPrinted.find("\nBinary log saved to: ")) << smartPrinted;
    // Two commands in total. A count of 0 would wrap round in the unsigned subtraction and still
    // fail.
    EXPECT_EQ(1u, ata_Sent_Count(ATA_SMART, SMART_READ_LOG) - 1u) << "the directory, then the log";
}

TEST_F(AtaLogs, ProgressDotsEveryTwentyPagesBehindABridge)
{
    TempDir folder(0700, secure_Test_Base());
    if (!folder.valid() || secure_Test_Base().empty())
        GTEST_SKIP() << "no secure folder for log files";
    open_Sata(with_Vendor_Log(64));
    behind_Usb();
    device->verbosity = VERBOSITY_DEFAULT;
    const std::string printed = library_Output_Of([&] {
        EXPECT_EQ(SUCCESS, get_ATA_Log(device.get(), VENDOR_LOG, "Vendor", "bin", true, false, false, nullptr, 0,
                                       folder.path().c_str(), 0, 0));
    });
    // One page a command over 64 pages gives a dot at pages 0, 20, 40 and 60, so four.
    EXPECT_EQ(0u, printed.find("....\nBinary log saved to: ")) << printed;
    device->verbosity = VERBOSITY_QUIET;
    // Quiet drops both the dots and the path line. The log has another name because a name already
    // used in this process would be refused.
    EXPECT_EQ("", library_Output_Of([&] {
                  get_ATA_Log(device.get(), VENDOR_LOG, "Quiet", "bin", true, false, false, nullptr, 0,
                              folder.path().c_str(), 0, 0);
              }));
}

TEST_F(AtaLogs, FailuresEndTheReading)
{
    open_Sata(with_Vendor_Log(64));
    std::vector<uint8_t> buffer(64 * PAGE);
    // Page 32 starts the second of the two 32-page commands. Both opcodes are matched so that the
    // fault holds for either form of the read.
    sata->ata.faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                               return (tf.command == ATA_READ_LOG_EXT || tf.command == ATA_READ_LOG_DMA_EXT) &&
                                      tf.lba_Mid() == 32;
                           }).abort());
    EXPECT_EQ(FAILURE, get_ATA_Log(device.get(), VENDOR_LOG, nullptr, nullptr, true, false, true, buffer.data(),
                                   static_cast<uint32_t>(buffer.size()), nullptr, 0, 0));
    // The 64 pages need just two commands, so a third one would be a retry after the failure.
    EXPECT_EQ(2u, log_Reads(VENDOR_LOG).size()) << ata_Text();

    // A drive without general-purpose logging never falls back to SMART for a GPL log.
    SimAtaDriveConfig noGpl = sim_Ata_Drive_Config();
    noGpl.gpl = false;
    open_Sata(noGpl);
    uint32_t size = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_ATA_Log_Size(device.get(), 0x30, &size, true, false));
    EXPECT_EQ(NOT_SUPPORTED,
              get_ATA_Log(device.get(), 0x30, nullptr, nullptr, true, false, true, buffer.data(), PAGE, nullptr, 0, 0));
    // The refusal comes before a read of the log is sent, although the caller supplied a valid
    // one-page buffer.
    EXPECT_EQ(0u, log_Reads(0x30).size());
}

TEST_F(AtaLogs, SctLogsGoThroughSmartWithTheQuirk)
{
    open_Sata();
    // The call below allows both paths, so this flag is what turns the read away from the
    // general-purpose log.
    device->driveInfo.passthroughHacks.ataHacks.sctSmartOnly = true;
    std::vector<uint8_t> status(PAGE);
    ASSERT_EQ(SUCCESS,
              get_ATA_Log(device.get(), 0xE0, nullptr, nullptr, true, true, true, status.data(), PAGE, nullptr, 0, 0));
    EXPECT_EQ(0u, log_Reads(0xE0).size());
    // This single command is the read of the log itself, so no directory is read first.
    EXPECT_EQ(1u, ata_Sent_Count(ATA_SMART, SMART_READ_LOG));
    EXPECT_EQ(3, status[0]) << "SCT status format version";
}

// ---- Log file names ----

TEST_F(AtaLogs, FileNamesKeepOnlySafeCharactersOfTheSerial)
{
    TempDir folder(0700, secure_Test_Base());
    if (!folder.valid() || secure_Test_Base().empty())
        GTEST_SKIP() << "no secure folder for log files";
    open_Sata();
    struct Case
    {
        const char* serial;
        const char* expectedId;
    };
    // Each dot or slash becomes one underscore and the length stays the same: the eleven
    // characters "../../etc/x" give six underscores, "etc", one more and "x". Letters, digits,
    // hyphens and underscores are kept.
    const std::vector<Case> cases = {
        {"../../etc/x", "______etc_x"},
        {"AB/CD", "AB_CD"},
        {"..", "__"},
        {"SN-1_ok", "SN-1_ok"},
    };
    // Gives each row its own log name, Name0 to Name3, so that the names differ even apart from
    // the serial.
    int n = 0;
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.serial);
        snprintf(device->driveInfo.serialNumber, sizeof(device->driveInfo.serialNumber), "%s", row.serial);
        secureFileInfo* file = nullptr;
        const std::string logName = "Name" + std::to_string(n++);
        ASSERT_EQ(SUCCESS, create_And_Open_Secure_Log_File_Dev_EZ(device.get(), &file, 0, folder.path().c_str(),
                                                                  logName.c_str(), "bin"));
        // The path is copied before the structure that holds it is freed. The file is closed
        // first, then its information is released.
        const std::string path = file->fullpath;
        secure_Close_File(file);
        free_Secure_File_Info(&file);
        // Compares everything up to the last underscore and leaves out the part that varies. The
        // second row must give the folder, a slash and "AB_CD_Name1_".
        EXPECT_EQ(folder.path() + "/" + row.expectedId + "_" + logName + "_", path.substr(0, path.rfind('_') + 1));
        EXPECT_EQ(".bin", path.substr(path.size() - 4));
    }
}

TEST(LogFileDriveId, BridgedSerialThenOwnThenUnknown)
{
    // Value initialisation zeroes the structure, so both serial numbers start empty and the
    // fallback text is returned.
    tDevice device = tDevice();
    EXPECT_STREQ("Unknown", get_Drive_ID_For_Logfile_Name(&device));
    snprintf(device.driveInfo.serialNumber, sizeof(device.driveInfo.serialNumber), "OWN");
    snprintf(device.driveInfo.bridgeChildInfo.serialNumber, sizeof(device.driveInfo.bridgeChildInfo.serialNumber),
             "CHILD");
    // Both serials are set by now, so from here the interface type alone decides between them.
    device.driveInfo.interfaceType = SCSI_INTERFACE;
    EXPECT_STREQ("OWN", get_Drive_ID_For_Logfile_Name(&device));
    for (eHostInterface bridged : {USB_INTERFACE, IEEE_1394_INTERFACE})
    {
        device.driveInfo.interfaceType = bridged;
        EXPECT_STREQ("CHILD", get_Drive_ID_For_Logfile_Name(&device));
    }
    // The interface is still IEEE 1394 from the loop's last pass, so this shows a bridge with no
    // child serial falling back to the device's own.
    device.driveInfo.bridgeChildInfo.serialNumber[0] = '\0';
    EXPECT_STREQ("OWN", get_Drive_ID_For_Logfile_Name(&device));
    // A null device gives a null pointer and not "Unknown", so a caller can't print the result
    // unchecked.
    EXPECT_EQ(nullptr, get_Drive_ID_For_Logfile_Name(nullptr));
}

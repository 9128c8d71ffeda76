// The KILN log: which forms a drive offers, pulls of its kinds to files and the console, and
// 32-page KILN pages of an ATA log.
#include "io_utils.h"
#include "log_pull_fixture.h"
#include "logs.h"
#include "sim_scsi_kiln_pages.h"

using namespace log_pull;

namespace
{
constexpr uint8_t KILN = 0xA6;
constexpr uint8_t KILN_TIME_SERIES = 0xC6;
// 96 / 32 = 3, so KILN pages 0, 1 and 2 exist, and page 2 covers log pages 64 to 95, the last of
// the log.
constexpr uint16_t KILN_LOG_PAGES = 96; // three KILN pages

// Adds one byte check to the shared fixture. The tests pull a log through the library, read back
// the saved file and hand its bytes to this check.
class KilnLog : public LogPullFixture
{
  protected:
    // Every page of a pulled log carries the log, the data set (feature) and its page number.
    static void expect_Pages(const std::vector<uint8_t>& saved, uint8_t log, uint16_t feature, uint32_t firstPage,
                             size_t pages)
    {
        // The size is checked first because the loop indexes up to byte 3 of each expected page. A
        // failing ASSERT leaves only this helper, so the calling test still runs on.
        ASSERT_EQ(pages * PAGE, saved.size());
        for (size_t n = 0; n < pages; ++n)
        {
            const size_t at = n * PAGE;
            // The simulated page starts with four marking bytes: the log address, the data set,
            // then the page number. A read that went to the wrong log, feature or page, or was
            // saved out of order, shows up here.
            EXPECT_EQ(log, saved[at]) << "page " << n;
            EXPECT_EQ(feature, saved[at + 1]) << "page " << n;
            // The page number is little-endian, and the shift binds tighter than the OR. With
            // firstPage 32 and n 15 the bytes must be 2Fh 00h, which is page 47.
            EXPECT_EQ(firstPage + n, static_cast<uint32_t>(saved[at + 2] | saved[at + 3] << 8)) << "page " << n;
        }
    }
};

// Tests pass their own size when the log must end off a 32-page boundary, such as 40 or 48, or
// when it must be small, such as 3.
SimAtaDriveConfig kiln_Ata_Config(uint16_t pages = KILN_LOG_PAGES)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.kilnLogPages = pages;
    return config;
}

// Adds to the log pages the plain SAS disk already lists instead of replacing them, so the other
// pages stay available.
SimScsiDiskConfig kiln_Scsi_Config(std::vector<uint8_t> subpages)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // An entry holds the page code in its high byte and the subpage in its low byte.
    for (uint8_t subpage : subpages)
        config.logPages.push_back(static_cast<uint16_t>(SIM_KILN_LOG_PAGE << 8 | subpage));
    return config;
}
} // namespace

TEST_F(KilnLog, SupportByDriveType)
{
    // An unscoped enum converts to a number, which SCOPED_TRACE can print. A failure in the
    // scsiSome row is traced as 3.
    enum Drive
    {
        ataWith,
        ataWithout,
        scsiAll,
        scsiSome,
        scsiNone,
        nvmeDrive
    };
    struct Case
    {
        Drive drive;
        // The rows fill these flags by position, in the same order as the five checks at the end
        // of the loop. A flag added in the middle shifts the values after it.
        bool kiln, factory, timeSeries, sticky, longSaved;
    };
    const std::vector<Case> cases = {
        {ataWith, true, false, true, false, false}, // no factory, sticky or long-saved form on ATA
        {ataWithout, false, false, false, false, false}, {scsiAll, true, true, true, true, true},
        {scsiSome, false, true, false, true, false}, // subpages 04h and C2h only
        {scsiNone, false, false, false, false, false},   {nvmeDrive, false, false, false, false, false},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.drive);
        // The drive is opened inside the loop, so the five support checks below ask a different
        // device in each row.
        switch (row.drive)
        {
        case ataWith:
            open_Sata(kiln_Ata_Config());
            break;
        case ataWithout:
            open_Sata();
            break;
        case scsiAll:
            // Compared with the scsiSome row, where 04h and C2h alone give the factory and sticky
            // forms, the other three subpages here account for the plain, time series and
            // long-saved forms.
            open_Scsi(kiln_Scsi_Config({0x03, 0x04, 0x10, 0xC0, 0xC2}));
            break;
        case scsiSome:
            open_Scsi(kiln_Scsi_Config({0x04, 0xC2}));
            break;
        case scsiNone:
            open_Scsi();
            break;
        case nvmeDrive:
            open_Nvme();
            break;
        }
        EXPECT_EQ(row.kiln, is_KILN_Log_Supported(device.get()));
        EXPECT_EQ(row.factory, is_Factory_KILN_Log_Supported(device.get()));
        EXPECT_EQ(row.timeSeries, is_KILN_Time_Series_Log_Supported(device.get()));
        EXPECT_EQ(row.sticky, is_KILN_Sticky_Log_Supported(device.get()));
        EXPECT_EQ(row.longSaved, is_KILN_Long_Saved_Log_Supported(device.get()));
    }
}

TEST_F(KilnLog, AtaKindsChooseLogNameAndFeature)
{
    struct Case
    {
        // The address the caller passes. The address the drive is really asked for is logRead, and
        // the two differ in the 12h row.
        uint8_t logAddress;
        uint32_t kind;
        uint8_t logRead;
        const char* name;
        uint16_t feature;
    };
    // For the plain log, kinds 1 to 3 are passed on as the feature, while 0 and 4 both give
    // feature 0. For the time series the feature is the kind less one, so kind 4 gives 3, except
    // that kind 0 shares feature 0 with kind 1.
    const std::vector<Case> cases = {
        {KILN, 0, KILN, "KILN", 0},
        {KILN, 1, KILN, "P_AND_S_KILN", 1},
        {KILN, 2, KILN, "PREVIOUS_KILN", 2},
        {KILN, 3, KILN, "FACTORY_KILN", 3},
        {KILN, 4, KILN, "KILN", 0},
        {0x12, 3, KILN, "FACTORY_KILN", 3}, // any address but C6h reads A6h
        {KILN_TIME_SERIES, 0, KILN_TIME_SERIES, "KILN_TIME_SERIES_DISC", 0},
        {KILN_TIME_SERIES, 1, KILN_TIME_SERIES, "KILN_TIME_SERIES_DISC", 0},
        {KILN_TIME_SERIES, 2, KILN_TIME_SERIES, "KILN_TIME_SERIES_FLASH", 1},
        {KILN_TIME_SERIES, 3, KILN_TIME_SERIES, "KILN_WLTR", 2},
        {KILN_TIME_SERIES, 4, KILN_TIME_SERIES, "KILN_NEURAL_NW", 3},
    };
    // 40 pages do not divide by 32, so a pull needs one full read and a remainder of 8 pages. That
    // exercises both the start page and the length of the second read.
    open_Sata(kiln_Ata_Config(40));
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name + std::string(" kind ") + std::to_string(row.kind));
        // Several rows save under the same log name, so a fresh folder keeps one row's file from
        // being taken for another's.
        ASSERT_TRUE(new_Folder());
        // The drive stays open for the whole table. Without this, gpl_Reads and gpl_Features would
        // also return the commands of earlier rows.
        clear_Sent();
        eReturnValues result = UNKNOWN;
        const std::string file = pulled(
            [&] {
                return pull_KILN_Log(device.get(), folder().path().c_str(), 0, row.kind, row.logAddress,
                                     KILN_OUTPUT_FILE);
            },
            result);
        ASSERT_EQ(SUCCESS, result) << ata_Text();
        expect_Name(file, row.name, "bin");
        EXPECT_EQ((std::vector<std::pair<unsigned, unsigned>>{{0, 32}, {32, 8}}), gpl_Reads(row.logRead));
        // Both reads must carry the feature, not just the first. The parentheses matter: they make
        // two copies of the value, where braces would make a list of the two numbers.
        EXPECT_EQ(std::vector<uint16_t>(2, row.feature), gpl_Features(row.logRead));
        expect_Pages(file_Bytes(folder().file(file)), row.logRead, row.feature, 0, 40);
    }
}

TEST_F(KilnLog, AtaConsoleModes)
{
    open_Sata(kiln_Ata_Config(3));
    // What the drive holds for the WLTR time series, as a file pull saves it.
    eReturnValues result = UNKNOWN;
    const std::string file = pulled(
        [&] {
            return pull_KILN_Log(device.get(), folder().path().c_str(), 0, KILN_KIND_WLTR, KILN_TIME_SERIES,
                                 KILN_OUTPUT_FILE);
        },
        result);
    ASSERT_EQ(SUCCESS, result);
    const std::vector<uint8_t> held = file_Bytes(folder().file(file));
    // Checks the reference before it is used: three pages of 512 bytes with feature 2. Otherwise a
    // wrong file pull could make the console comparisons below agree on wrong data.
    expect_Pages(held, KILN_TIME_SERIES, 2, 0, 3);

    struct Case
    {
        uint32_t mode;
        bool showPrint, pipe;
    };
    for (const Case& row : std::vector<Case>{{KILN_OUTPUT_DUMP, true, false}, {KILN_OUTPUT_PIPE, false, true}})
    {
        SCOPED_TRACE(row.mode);
        clear_Sent();
        // The expected text comes from the library's own printers fed with the saved bytes. The
        // test thus checks which printer runs and on what data, not the print format itself.
        const std::string expected = library_Output_Of([&] {
            if (row.pipe)
                print_Pipe_Data(held.data(), static_cast<uint32_t>(held.size()));
            else
                print_Data_Buffer(held.data(), static_cast<uint32_t>(held.size()), row.showPrint);
        });
        std::string printed;
        // An empty name from pulled means that no file appeared. The inner capture keeps the
        // printed text, while the status travels out through the lambda's return value into
        // result.
        EXPECT_EQ("", pulled(
                          [&] {
                              eReturnValues code = UNKNOWN;
                              printed = library_Output_Of([&] {
                                  code = pull_KILN_Log(device.get(), folder().path().c_str(), 0, KILN_KIND_WLTR,
                                                       KILN_TIME_SERIES, row.mode);
                              });
                              return code;
                          },
                          result))
            << "the console gets it, no file";
        EXPECT_EQ(SUCCESS, result);
        EXPECT_EQ(expected, printed);
        EXPECT_EQ((std::vector<uint16_t>{2}), gpl_Features(KILN_TIME_SERIES)) << "the whole log in one command";
    }

    // No KILN log in the directory: nothing to size a buffer by.
    open_Sata();
    // The missing log is reported as MEMORY_FAILURE, not NOT_SUPPORTED. The path can be null
    // because a dump has no file to place.
    EXPECT_EQ(MEMORY_FAILURE, pull_KILN_Log(device.get(), nullptr, 0, 0, KILN, KILN_OUTPUT_DUMP));
}

TEST_F(KilnLog, ScsiKindsChooseTheSubpage)
{
    open_Scsi(kiln_Scsi_Config({0x03, 0x04}));
    struct Case
    {
        uint32_t kind;
        uint8_t subpage;
        const char* name;
    };
    // The kinds do not match the ATA ones: here 4 selects the factory log and 3 falls back to the
    // plain one, while on ATA 3 is the factory log and 4 the plain one.
    for (const Case& row : std::vector<Case>{{4, 0x04, "FACTORY_KILN"}, {3, 0x03, "KILN"}, {0, 0x03, "KILN"}})
    {
        SCOPED_TRACE(row.kind);
        ASSERT_TRUE(new_Folder());
        eReturnValues result = UNKNOWN;
        const std::string file = pulled(
            [&] { return pull_KILN_Log(device.get(), folder().path().c_str(), 0, row.kind, 0, KILN_OUTPUT_FILE); },
            result);
        ASSERT_EQ(SUCCESS, result) << log_Text();
        expect_Name(file, row.name, "bin");
        const std::vector<uint8_t> saved = file_Bytes(folder().file(file));
        ASSERT_GE(saved.size(), 4u);
        // 40h is the subpage format bit of a LOG SENSE page header, which says that byte 1 holds a
        // subpage code.
        EXPECT_EQ(0x40 | SIM_KILN_LOG_PAGE, saved[0]);
        EXPECT_EQ(row.subpage, saved[1]);
        // The page length is big-endian and leaves out its own four header bytes. A length of
        // 0010h means 20 saved bytes.
        EXPECT_EQ(saved.size(), 4u + (saved[2] << 8 | saved[3]));
        // The first parameter's value starts at byte 8, after the 4-byte page header and the
        // 4-byte parameter header.
        EXPECT_EQ(sim_Kiln_Log_Parameters(row.subpage)[0].value,
                  std::vector<uint8_t>(saved.begin() + 8, saved.begin() + 16));

        // The same page on the console.
        const std::string expected =
            library_Output_Of([&] { print_Data_Buffer(saved.data(), static_cast<uint32_t>(saved.size()), true); });
        EXPECT_EQ(expected, library_Output_Of([&] {
                      EXPECT_EQ(SUCCESS, pull_KILN_Log(device.get(), nullptr, 0, row.kind, 0, KILN_OUTPUT_DUMP));
                  }));
    }

    // A drive without the page prints nothing and leaves the result unknown.
    open_Scsi();
    EXPECT_EQ("", library_Output_Of(
                      [&] { EXPECT_EQ(UNKNOWN, pull_KILN_Log(device.get(), nullptr, 0, 0, 0, KILN_OUTPUT_DUMP)); }));
}

TEST_F(KilnLog, OtherDriveTypesAreNotServed)
{
    open_Nvme();
    EXPECT_EQ(NOT_SUPPORTED, pull_KILN_Log(device.get(), folder().path().c_str(), 0, 0, KILN, KILN_OUTPUT_FILE));
    EXPECT_EQ(NOT_SUPPORTED, pull_KILN_LogPage(device.get(), folder().path().c_str(), 0, 0, 0, KILN, KILN_OUTPUT_FILE));
    // This disk does offer a KILN subpage, and pull_KILN_Log would serve it. The refusal therefore
    // comes from the drive type, since single KILN pages are an ATA-only request.
    open_Scsi(kiln_Scsi_Config({0x03}));
    EXPECT_EQ(NOT_SUPPORTED, pull_KILN_LogPage(device.get(), folder().path().c_str(), 0, 0, 0, KILN, KILN_OUTPUT_FILE));
    EXPECT_TRUE(files_In(folder().path()).empty());
}

// ---- KILN pages ----

TEST_F(KilnLog, PageReadsItsThirtyTwoLogPages)
{
    struct Case
    {
        const char* what;
        bool usb;
        // Zero leaves the size to the library: 32 log pages in one read over SATA, but one page
        // per read behind the USB bridge.
        uint32_t transferBytes;
        uint32_t kilnPage;
        std::vector<std::pair<unsigned, unsigned>> reads;
    };
    std::vector<std::pair<unsigned, unsigned>> onePageEach;
    for (unsigned page = 64; page < 96; ++page)
        onePageEach.emplace_back(page, 1);
    // 1536 / 512 = 3 pages per read. Ten reads cover pages 0 to 29, which leaves 2 of the 32.
    std::vector<std::pair<unsigned, unsigned>> threePages;
    for (unsigned page = 0; page < 30; page += 3)
        threePages.emplace_back(page, 3);
    threePages.emplace_back(30, 2); // never past the KILN page
    const std::vector<Case> cases = {
        {"page 2", false, 0, 2, {{64, 32}}},
        {"4096-byte transfers", false, 4096, 0, {{0, 8}, {8, 8}, {16, 8}, {24, 8}}},
        {"16384-byte transfers", false, 16384, 1, {{32, 32}}},
        {"1536-byte transfers", false, 1536, 0, threePages},
        {"behind a USB bridge", true, 0, 2, onePageEach},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(new_Folder());
        if (row.usb)
            open_Usb_Sata(kiln_Ata_Config());
        else
            open_Sata(kiln_Ata_Config());
        eReturnValues result = UNKNOWN;
        const std::string file = pulled(
            [&] {
                return pull_KILN_LogPage(device.get(), folder().path().c_str(), row.transferBytes, 2, row.kilnPage,
                                         KILN, KILN_OUTPUT_FILE);
            },
            result);
        ASSERT_EQ(SUCCESS, result) << ata_Text();
        expect_Name(file, "KILN_PAGE_" + std::to_string(row.kilnPage), "bin", kiln_Ata_Config().identity.serial);
        EXPECT_EQ(row.reads, gpl_Reads(KILN));
        // KILN page numbers count in units of 32 log pages, so KILN page 2 must begin with log
        // page 64.
        expect_Pages(file_Bytes(folder().file(file)), KILN, 2, row.kilnPage * 32, 32);
    }
}

TEST_F(KilnLog, PageRefusals)
{
    open_Sata(kiln_Ata_Config());
    struct Case
    {
        const char* what;
        uint32_t transferBytes, kilnPage, mode;
        eReturnValues result;
    };
    // 16896 is 33 whole pages, one over the limit, and 1000 is not a multiple of 512. KILN page
    // 2048 starts at log page 2048 * 32 = 65536, one past the largest 16-bit page number. The last
    // three rows have valid numbers, so only the mode can be refused.
    const std::vector<Case> cases = {
        {"more than the 16384-byte buffer", 16896, 0, KILN_OUTPUT_FILE, BAD_PARAMETER},
        {"far more than the buffer", 65536, 0, KILN_OUTPUT_FILE, BAD_PARAMETER},
        {"not whole pages", 1000, 0, KILN_OUTPUT_FILE, BAD_PARAMETER},
        {"log pages READ LOG EXT cannot address", 0, 2048, KILN_OUTPUT_FILE, BAD_PARAMETER},
        {"dump", 0, 0, KILN_OUTPUT_DUMP, NOT_SUPPORTED},
        {"buffer", 0, 0, KILN_OUTPUT_BUFFER, NOT_SUPPORTED},
        {"pipe", 0, 0, KILN_OUTPUT_PIPE, NOT_SUPPORTED},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        clear_Sent();
        EXPECT_EQ(row.result, pull_KILN_LogPage(device.get(), folder().path().c_str(), row.transferBytes, 0,
                                                row.kilnPage, KILN, row.mode));
        // A refusal must come before any command reaches the drive, and the check after the loop
        // confirms that no file was created either.
        EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    }
    EXPECT_TRUE(files_In(folder().path()).empty());
}

TEST_F(KilnLog, PageReadFailureEndsThePull)
{
    // 48 log pages: KILN page 1 ends after two of its four 4096-byte reads.
    open_Sata(kiln_Ata_Config(48));
    eReturnValues result = UNKNOWN;
    const std::string file = pulled(
        [&] { return pull_KILN_LogPage(device.get(), folder().path().c_str(), 4096, 0, 1, KILN, KILN_OUTPUT_FILE); },
        result);
    EXPECT_EQ(FAILURE, result);
    // The third read starts at page 48, the first page past the end, and fails. A read at 56 must
    // not follow.
    EXPECT_EQ((std::vector<std::pair<unsigned, unsigned>>{{32, 8}, {40, 8}, {48, 8}}), gpl_Reads(KILN));
    ASSERT_NE("", file);
    // What was read before the failure stays in the file: log pages 32 to 47, even though the pull
    // returns FAILURE.
    expect_Pages(file_Bytes(folder().file(file)), KILN, 0, 32, 16);

    // Nothing read: no file.
    ASSERT_TRUE(new_Folder());
    // KILN page 2 would start at log page 64, past the 48 the drive has, so the very first read
    // fails.
    EXPECT_EQ(
        "",
        pulled(
            [&] { return pull_KILN_LogPage(device.get(), folder().path().c_str(), 0, 0, 2, KILN, KILN_OUTPUT_FILE); },
            result));
    EXPECT_EQ(FAILURE, result);
}

TEST_F(KilnLog, PageFileIsNamedFromTheSafeDriveIdOnly)
{
    open_Sata(kiln_Ata_Config());
    // Changes the serial number only in the opened device's info, after the simulated drive has
    // been identified. The file name must be built from this field.
    snprintf(device->driveInfo.serialNumber, sizeof(device->driveInfo.serialNumber), "a/../b");
    eReturnValues result = UNKNOWN;
    const std::string file = pulled(
        [&] { return pull_KILN_LogPage(device.get(), folder().path().c_str(), 0, 0, 0, KILN, KILN_OUTPUT_FILE); },
        result);
    ASSERT_EQ(SUCCESS, result);
    // The slashes and dots each become an underscore, so "a/../b" turns into "a____b" and cannot
    // lead out of the folder.
    expect_Name(file, "KILN_PAGE_0", "bin", "a____b");
}

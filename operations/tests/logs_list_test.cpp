// The listings of the logs a drive offers (ATA log directories, SCSI supported pages, NVMe log
// lists, SCSI error history buffers), checked line by line from what they print for the
// simulated drives.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "captured_output.h"
#include "health_sim_fixture.h"
#include "logs.h"
#include "maker_family.h"
#include "sim_scsi_error_history.h"
#include "text_lines.h"

namespace
{
constexpr uint8_t ATA_SMART = 0xB0;
constexpr uint8_t SMART_READ_LOG = 0xD5;
constexpr uint8_t GET_LOG_PAGE = 0x02;
// The same separator is used in the ATA, SCSI and NVMe listings, so a change here affects the
// expected lines of all three.
const std::string DASHES = "\t\t------------------";

// Joins blocks of lines in the order given. An empty block adds nothing, which lets a table row
// write {} for a section without logs.
std::vector<std::string> concat(std::vector<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::vector<std::string> ATA_HEAD = {
    "",
    "Access Types:",
    "------------",
    "  SL - SMART Log",
    " GPL - General Purpose Log",
    "",
    "",
    "  Log Address  :   # of Pages   :  Size (Bytes) :   Access",
    "---------------:----------------:---------------:-------------",
};
// Expected after the table when the SMART directory cannot be read and the SMART entries are
// derived from identify data instead.
const std::vector<std::string> ATA_NOTE = {
    "",
    "NOTE: SMART log detection came from identify & smart data bits. This device",
    "      does not support the SMART log directory, and therefore no multi-sector",
    "      logs either. It may not be possible to get all possible logs on this device.",
    "",
};
// Expected after the table when a log turned up in a directory where it does not belong, together
// with the "!" marks in the access column.
const std::vector<std::string> ATA_WARNING = {
    "",
    "WARNING - At least one log was reported in a non-standard way (GPL log in SMART",
    "          or SMART in GPL). Because of this, the access type may be incorrect on",
    "          other non-standard logs. This may also lead to strange behavior when",
    "          trying to get access to some of the logs since they are not being",
    "          reported appropriately. The incorrectly reported logs will have a \"!\"",
    "          in the access column.",
    "",
};

// The headings are expected even around empty sections. Host specific logs are 80h to 9Fh and
// device vendor specific ones A0h to DFh. Anything from E0h up goes in last, below a closing
// separator that has no title.
std::vector<std::string> ata_Sections(std::vector<std::string> standard, std::vector<std::string> host,
                                      std::vector<std::string> vendor, std::vector<std::string> last)
{
    return concat({ATA_HEAD,
                   standard,
                   {DASHES, "\t\tHOST SPECIFIC LOGS", DASHES},
                   host,
                   {DASHES, "\tDEVICE VENDOR SPECIFIC LOGS", DASHES},
                   vendor,
                   {DASHES},
                   last});
}

// A drive whose directories list only the logs a test gives (log 00h always lists itself).
SimAtaDriveConfig ata_With_Logs(const std::map<uint8_t, uint16_t>& smart, const std::map<uint8_t, uint16_t>& gpl)
{
    SimAtaDriveConfig config = health_Ata_Config();
    // The base configuration brings its own logs, and a page count of 0 takes a log out of the
    // directory. This has to run before the test's entries are written, or it would wipe them. The
    // counter is wider than a byte because a uint8_t never reaches 256 and the loop would not end.
    for (unsigned log = 1; log < 256; ++log)
    {
        config.smartLogPages[static_cast<uint8_t>(log)] = 0;
        config.gplLogPages[static_cast<uint8_t>(log)] = 0;
    }
    for (const auto& entry : smart)
        config.smartLogPages[entry.first] = entry.second;
    for (const auto& entry : gpl)
        config.gplLogPages[entry.first] = entry.second;
    return config;
}

// Adds to the simulated-drive fixture a helper that turns a printing call into a list of lines, so
// whole listings can be compared at once.
class LogListings : public HealthSimFixture
{
  protected:
    // The capture has to exist before the call runs, and its text is read before it goes out of
    // scope. The lines are the return value, so the status comes back through result.
    std::vector<std::string> printed(const std::function<eReturnValues()>& call, eReturnValues& result)
    {
        capturedOutput out;
        result = call();
        return lines_Of(out.standard());
    }
};

TEST_F(LogListings, AtaDirectories)
{
    struct Case
    {
        const char* what;
        std::map<uint8_t, uint16_t> smart, gpl;
        // Makes the drive abort reads of SMART log 00h, which leaves the library without a list of
        // SMART logs.
        bool refuseSmartDirectory;
        std::vector<std::string> lines;
    };
    // Both directories merge into one table ordered by address, with size = pages * 512, so 300
    // pages give 153600. In the second row, 06h is a SMART log found in the GPL directory and 07h
    // a GPL log found in the SMART one, so both are marked. A1h is vendor specific and belongs to
    // neither, so it gets no mark. Its two directories disagree, with 1 page against 2, and the
    // larger GPL size is shown.
    const std::vector<Case> cases = {
        {"both directories, each log where it belongs",
         {{0x01, 1}, {0x06, 1}, {0x80, 16}},
         {{0x03, 2}, {0x04, 300}, {0x80, 16}, {0xA0, 3}, {0xE0, 1}},
         false,
         ata_Sections(
             {
                 "     0 (00h)   :     1          :    512        :   SL, GPL   ",
                 "     1 (01h)   :     1          :    512        :   SL        ",
                 "     3 (03h)   :     2          :    1024       :   GPL       ",
                 "     4 (04h)   :     300        :    153600     :   GPL       ",
                 "     6 (06h)   :     1          :    512        :   SL        ",
             },
             {"   128 (80h)   :     16         :    8192       :   SL, GPL   "},
             {"   160 (A0h)   :     3          :    1536       :   GPL       "},
             {"   224 (E0h)   :     1          :    512        :   GPL       "})},
        {"a SMART log in the GPL directory and a GPL log in the SMART one",
         {{0x06, 1}, {0x07, 2}, {0xA1, 1}},
         {{0x06, 1}, {0xA1, 2}},
         false,
         concat({ata_Sections(
                     {
                         "     0 (00h)   :     1          :    512        :   SL, GPL   ",
                         "     6 (06h)   :     1          :    512        :   SL, GPL ! ",
                         "     7 (07h)   :     2          :    1024       :   SL !      ",
                     },
                     {}, {"   161 (A1h)   :     2          :    1024       :   SL, GPL   "}, {}),
                 ATA_WARNING})},
        {"no SMART log directory: the sizes identify implies",
         {},
         {{0x03, 1}},
         true,
         concat({ata_Sections(
                     {
                         "     0 (00h)   :     1          :    512        :   GPL       ",
                         "     1 (01h)   :     1          :    512        :   SL        ",
                         "     2 (02h)   :     1          :    512        :   SL        ",
                         "     3 (03h)   :     1          :    512        :   GPL       ",
                         "     6 (06h)   :     1          :    512        :   SL        ",
                         "     9 (09h)   :     1          :    512        :   SL        ",
                     },
                     {}, {}, {}),
                 ATA_NOTE})},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        open_Ata(ata_With_Logs(row.smart, row.gpl));
        // The match is narrow: the SMART command, the read log feature in the low byte, and log
        // address 00h in the low LBA byte. Reads of other SMART logs still work. As a result 00h
        // is listed as GPL only, while 01h, 02h, 06h and 09h appear with one page each without
        // having been read from a directory.
        if (row.refuseSmartDirectory)
            ata().faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                                   return tf.command == ATA_SMART && (tf.feature & 0xFF) == SMART_READ_LOG &&
                                          tf.lba_Low() == 0x00;
                               }).abort());
        eReturnValues result = UNKNOWN;
        EXPECT_EQ(row.lines, printed([&] { return print_Supported_Logs(&device, 0); }, result));
        EXPECT_EQ(SUCCESS, result);
    }

    // With neither SMART nor GPL there is nothing to list, so not even the table head may be
    // printed.
    SimAtaDriveConfig none = health_Ata_Config();
    none.smart = false;
    none.gpl = false;
    open_Ata(none);
    eReturnValues result = UNKNOWN;
    EXPECT_TRUE(printed([&] { return print_Supported_ATA_Logs(&device, 0); }, result).empty());
    EXPECT_EQ(NOT_SUPPORTED, result);
}

TEST_F(LogListings, AtaLineAccessTexts)
{
    struct Case
    {
        uint8_t log;
        // The formatter takes bytes and works out the page count itself by dividing by 512.
        uint32_t bytes;
        bool smart, gpl, nonStandard;
        const char* line;
    };
    // Calls the formatter directly to reach its corner cases. 33554432 / 512 = 65536 pages, one
    // more than a 16-bit count can hold and the widest number in the column. The last row has zero
    // bytes and no access type, so the mark stands alone and the column keeps its width.
    const std::vector<Case> cases = {
        {0x09, 512, true, true, true, "     9 (09h)   :     1          :    512        :   SL, GPL ! "},
        {0x24, 33554432, false, true, false, "    36 (24h)   :     65536      :    33554432   :   GPL       "},
        {0xFF, 0, false, false, true, "   255 (FFh)   :     0          :    0          :    !        "},
    };
    for (const Case& row : cases)
    {
        capturedOutput out;
        format_print_ata_logs_info(row.log, row.bytes, row.smart, row.gpl, row.nonStandard);
        EXPECT_EQ(std::string(row.line) + "\n", out.standard());
    }
}

TEST_F(LogListings, ScsiPages)
{
    struct Case
    {
        const char* what;
        // Page code in the high byte, subpage in the low one: 0D01h is page 0Dh, subpage 01h. An
        // empty list gives a drive without LOG SENSE.
        std::vector<uint16_t> pages;
        bool refuseSubpageList;
        eReturnValues result;
        std::vector<std::string> lines;
    };
    const std::string head = "  Page Code  :  Subpage Code  :  Size (Bytes)";
    // The first two sizes can be worked out from the list. Three page codes of one byte plus the
    // 4-byte header make 7. The subpage list holds five 2-byte pairs, since it counts itself as
    // 00h/FFh, so 4 + 10 = 14. The vendor heading comes before the first page from 30h up, so the
    // second row, which ends at 2Fh, has none. Without LOG SENSE a message is still printed,
    // unlike the ATA case with no logs.
    const std::vector<Case> cases = {
        {"pages and subpages",
         {0x0000, 0x0D00, 0x0D01, 0x3000},
         false,
         SUCCESS,
         {"", head, "    0 (00h)  :     0 (00h)    :   7", "    0 (00h)  :   255 (FFh)    :   14",
          "   13 (0Dh)  :     0 (00h)    :   16", "   13 (0Dh)  :     1 (01h)    :   Unknown", DASHES,
          "\tDEVICE VENDOR SPECIFIC LOGS", DASHES, "   48 (30h)  :     0 (00h)    :   Unknown"}},
        {"a drive without the subpages list",
         {0x0000, 0x0D00, 0x2F00},
         true,
         SUCCESS,
         {"", head, "    0 (00h)  :     0 (00h)    :   7", "   13 (0Dh)  :     0 (00h)    :   16",
          "   47 (2Fh)  :     0 (00h)    :   12"}},
        {"no LOG SENSE", {}, false, NOT_SUPPORTED, {"SCSI Logs not supported on this device."}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        SimScsiDiskConfig config = health_Sas_Config();
        config.logPages = row.pages;
        open_Scsi(config);
        // Refuses only LOG SENSE (4Dh) with subpage FFh in byte 3, as an illegal request with an
        // invalid field in the CDB. The plain page list still answers, so the listing must fall
        // back to it. The pointer is tested first because a view may come without a CDB.
        if (row.refuseSubpageList)
            scsi->faults().add(SimFault::when([](const SimFaultView& view) {
                                   return view.cdb && (*view.cdb)[0] == 0x4D && (*view.cdb)[3] == 0xFF;
                               }).check_Condition(0x05, 0x24, 0x00));
        eReturnValues result = UNKNOWN;
        EXPECT_EQ(row.lines, printed([&] { return print_Supported_Logs(&device, 0); }, result));
        EXPECT_EQ(row.result, result);
    }
}

SimNvmeControllerConfig maker_Ssd_Config()
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.model = "VQPJ0512A-NV";
    config.makerLogs.present = true;
    // The values are log page, signature and version, as the maker's list prints them. They are
    // deliberately not grouped: 02h stands between two vendor logs, yet it must be printed above
    // the vendor heading.
    config.makerLogs.supportedLogs = {{0xC4, 0x1A2B3C4D, 2}, {0x02, 0x00000000, 1}, {0xCB, 0xFEED, 10}};
    return config;
}

TEST_F(LogListings, NvmeLists)
{
    // This list differs from the one read from the drive in more than its title: it has no entry
    // for 00h, and its numbers are padded one column less. The two therefore cannot share their
    // lines.
    const std::vector<std::string> identifyBased = {"",
                                                    "  Log Pages  (Generated based on identify data) ",
                                                    "   1 (01h)",
                                                    "   2 (02h)",
                                                    "   3 (03h)",
                                                    "   5 (05h)",
                                                    "   6 (06h)",
                                                    DASHES,
                                                    "\tIO Command Set Specific Logs",
                                                    DASHES,
                                                    " 129 (81h)"};
    const std::vector<std::string> fromSupportedLog = {"",
                                                       "  Log Pages (from supported pages log page)",
                                                       "    0 (00h)",
                                                       "    1 (01h)",
                                                       "    2 (02h)",
                                                       "    3 (03h)",
                                                       "    5 (05h)",
                                                       "    6 (06h)",
                                                       DASHES,
                                                       "\tIO Command Set Specific Logs",
                                                       DASHES,
                                                       "  129 (81h)"};
    const std::vector<std::string> makerList = {
        "",
        "  Log Pages  :   Signature    :    Version",
        "-------------:----------------:--------------",
        "    2 (02h)  :   0            :    1         ",
        DASHES,
        "\tDEVICE VENDOR SPECIFIC LOGS",
        DASHES,
        "  196 (C4h)  :   1A2B3C4D     :    2         ",
        "  203 (CBh)  :   FEED         :    10        ",
    };
    struct Case
    {
        const char* what;
        SimNvmeControllerConfig config;
        std::vector<std::string> lines;
        // The log pages fetched while listing, in order. This shows which source was tried, which
        // the printed lines alone do not tell when two sources end in the same list.
        std::vector<uint8_t> logsRead;
    };
    SimNvmeControllerConfig withList = sim_Nvme_Controller_Config();
    // Bit 5 of lpa announces the supported log pages log, 00h.
    withList.lpa |= 0x20;
    SimNvmeControllerConfig makerWithList = maker_Ssd_Config();
    makerWithList.lpa |= 0x20;
    SimNvmeControllerConfig makerNoEntries = maker_Ssd_Config();
    // Zero entries and a count above what the log can hold are treated alike: the maker's list is
    // read but not used, and the listing is built from identify data.
    makerNoEntries.makerLogs.supportedLogsCount = 0;
    SimNvmeControllerConfig makerTooMany = maker_Ssd_Config();
    makerTooMany.makerLogs.supportedLogsCount = 342;
    SimNvmeControllerConfig withTelemetry = sim_Nvme_Controller_Config();
    // Bit 3 of lpa announces telemetry, which adds logs 07h and 08h to the identify list. The oacs
    // bit set below adds 0Eh.
    withTelemetry.lpa |= 0x08;
    withTelemetry.oacs |= 0x0200;
    // The drive without the lpa bit and without the maker's list is still asked for log 00h before
    // the identify list is used. The maker's drive without the bit is asked for C5h only. With the
    // bit set, 00h wins and C5h is not read.
    const std::vector<Case> cases = {
        {"the supported log pages log", withList, fromSupportedLog, {0x00}},
        {"another maker without that log: the identify list", sim_Nvme_Controller_Config(), identifyBased, {0x00}},
        {"telemetry and directives in identify",
         withTelemetry,
         {"", "  Log Pages  (Generated based on identify data) ", "   1 (01h)", "   2 (02h)", "   3 (03h)",
          "   5 (05h)", "   6 (06h)", "   7 (07h)", "   8 (08h)", "  14 (0Eh)", DASHES,
          "\tIO Command Set Specific Logs", DASHES, " 129 (81h)"},
         {0x00}},
        {"the maker's list", maker_Ssd_Config(), makerList, {0xC5}},
        {"the maker's drive with the supported log pages log", makerWithList, fromSupportedLog, {0x00}},
        {"the maker's list without entries", makerNoEntries, identifyBased, {0xC5}},
        {"the maker's list with more entries than it holds", makerTooMany, identifyBased, {0xC5}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        open_Nvme(row.config);
        eReturnValues result = UNKNOWN;
        EXPECT_EQ(row.lines, printed([&] { return print_Supported_Logs(&device, 0); }, result));
        EXPECT_EQ(SUCCESS, result);
        std::vector<uint8_t> read;
        // The log page identifier is the low byte of command dword 10. The cast drops the transfer
        // length and other fields above it.
        for (uint32_t cdw10 : nvme_Admin(GET_LOG_PAGE))
            read.push_back(static_cast<uint8_t>(cdw10));
        EXPECT_EQ(row.logsRead, read);
    }
}

TEST_F(LogListings, ErrorHistoryBuffers)
{
    // Builds one directory entry. The formats used below print as vendor specific for 0, current
    // ISL for 1, saved ISL for 2 and reserved for 7.
    auto buffer = [](uint8_t id, uint8_t format, int64_t length) {
        SimErrorHistoryBuffer entry;
        entry.id = id;
        entry.format = format;
        entry.reportedLength = length;
        return entry;
    };
    const std::vector<std::string> head = {"======Vendor Specific Error History Buffer IDs========"};
    const std::string columns = "    Buffer ID    :    Data Format    :    Size (Bytes)";
    struct Case
    {
        const char* what;
        SimScsiErrorHistory history;
        std::vector<std::string> lines;
        // Used for directories too long to write out. It counts only the buffer lines, without the
        // four fixed lines above them.
        size_t entryLines; // when the lines are not given
    };
    SimScsiErrorHistory formats;
    formats.buffers = {buffer(0x10, 0x00, 4096), buffer(0x20, 0x01, 1048576), buffer(0x21, 0x02, 0),
                       buffer(0xEF, 0x07, 12)};
    // The vendor field is full, so no zero byte ends it. Reading it as a C string would run on
    // into the version byte and print "ABCDEFGH9". The version itself is a number, so 39h prints
    // as 57.
    SimScsiErrorHistory unterminated;
    unterminated.rawVendor = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    unterminated.version = 0x39; // '9' right after the vendor bytes
    SimScsiErrorHistory large;
    // The remainder is taken before the addition, so identifiers run from 10h to EFh and start
    // again at i = 224. The repeated identifiers must still be listed, giving 300 lines. At 8
    // bytes an entry the directory holds 2400 bytes of entries.
    for (unsigned i = 0; i < 300; ++i)
        large.buffers.push_back(buffer(static_cast<uint8_t>(0x10 + i % 0xE0), 0x00, i));
    SimScsiErrorHistory overstated;
    overstated.buffers = {buffer(0x10, 0x00, 512)};
    // The header claims 65535 bytes although there is a single buffer. 65535 / 8 is 8191 with 7
    // bytes left over, so 8191 buffer lines are expected and the partial entry is not printed.
    overstated.directoryLength = 0xFFFF;
    const std::vector<Case> cases = {
        {"the formats", formats,
         concat({head,
                 {" Vendor = DREVSIM ", " Version = 1", columns, "   16 (10h)      :  Vendor Specific  :    4096",
                  "   32 (20h)      :  Current ISL      :    1048576", "   33 (21h)      :  Saved ISL        :    0",
                  "  239 (EFh)      :  Reserved         :    12"}}),
         0},
        {"eight vendor bytes without a terminator", unterminated,
         concat({head, {" Vendor = ABCDEFGH", " Version = 57", columns}}), 0},
        {"a directory longer than the first read", large, {}, 300},
        {"a directory length past what the drive has", overstated, {}, (0xFFFF) / 8},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.what);
        SimScsiDiskConfig config = health_Sas_Config();
        // The configuration holds a pointer, so the drive gets its own copy of the row's history
        // and the constant table stays untouched.
        config.errorHistory = std::make_shared<SimScsiErrorHistory>(row.history);
        open_Scsi(config);
        eReturnValues result = UNKNOWN;
        const std::vector<std::string> lines =
            printed([&] { return print_Supported_SCSI_Error_History_Buffer_IDs(&device, 0); }, result);
        EXPECT_EQ(SUCCESS, result);
        if (!row.lines.empty())
        {
            EXPECT_EQ(row.lines, lines);
        }
        else
        {
            // The four extra lines are the title, the vendor, the version and the column heads.
            EXPECT_EQ(row.entryLines + 4, lines.size());
        }
    }
    // The default disk has no error history, so the call must report that without printing the
    // title.
    open_Scsi();
    eReturnValues result = UNKNOWN;
    EXPECT_TRUE(printed([&] { return print_Supported_SCSI_Error_History_Buffer_IDs(&device, 0); }, result).empty());
    EXPECT_EQ(NOT_SUPPORTED, result);
}

TEST_F(LogListings, ErrorHistoryDirectoryThroughReadBuffer16)
{
    SimScsiDiskConfig config = health_Sas_Config();
    config.errorHistory = std::make_shared<SimScsiErrorHistory>();
    // Makes the disk answer the 16-byte form of READ BUFFER. The two counts below then show that
    // 9Bh is tried first and that 3Ch is not sent when it succeeds.
    config.errorHistory->readBuffer16 = true;
    open_Scsi(config);
    // Stays alive to the end of the test and swallows both listings, since only the commands sent
    // matter here.
    capturedOutput quiet;
    EXPECT_EQ(SUCCESS, print_Supported_SCSI_Error_History_Buffer_IDs(&device, 0));
    EXPECT_EQ(1u, sent_Count(0x9B));
    EXPECT_EQ(0u, sent_Count(0x3C));
    // A READ BUFFER (16) that fails falls back to READ BUFFER (10).
    scsi->faults().add(SimFault::on_Opcode(0x9B).check_Condition(0x05, 0x24, 0x00));
    // Forgets the commands of the first call, so the count below belongs to the second call alone.
    log().clear();
    EXPECT_EQ(SUCCESS, print_Supported_SCSI_Error_History_Buffer_IDs(&device, 0));
    EXPECT_EQ(1u, sent_Count(0x3C));
}
} // namespace

// The NVMe feature, log and register printers and the log sizes, from the simulated controller:
// what went out is read from the machine's command log, what was printed from a capturing sink.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "captured_output.h"
#include "health_sim_fixture.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "nvme_operations.h"
#include "text_lines.h"

namespace
{
// Admin opcodes, used both to aim faults at a command and to pick its records out of the log.
constexpr uint8_t GET_LOG_PAGE = 0x02;
constexpr uint8_t GET_FEATURES = 0x0A;

// The underline the printers put below a title; the count is part of the expected output, 45 for a
// feature title, 31 for the raw value list, 52 for the help table and 55 for the error log.
std::string rule(size_t count)
{
    return std::string(count, '=');
}

// Pads on the right to a column width. Text already as long as `width` comes back unchanged;
// without the comparison the unsigned subtraction would wrap around and ask for a huge string.
std::string padded(const std::string& text, size_t width)
{
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// Ties the two observation points together: a printer runs under a capture, then the command log
// tells what it sent. The log keeps growing until cleared, so a test that counts commands clears
// it first or counts from the opening of the drive.
class NvmePrinters : public HealthSimFixture
{
  protected:
    // What `call` printed, as lines, with its result.
    std::vector<std::string> printed(const std::function<eReturnValues()>& call, eReturnValues& result)
    {
        // The capture has to exist before the call and be read before it goes out of scope. The
        // printer's return value leaves through `result`, as the function's own return carries the
        // output.
        capturedOutput out;
        result = call();
        return lines_Of(out.standard());
    }
    // Keeps the output unsplit, for checks where an exact newline, trailing blanks or complete
    // silence matters.
    std::string printed_Text(const std::function<eReturnValues()>& call, eReturnValues& result)
    {
        capturedOutput out;
        result = call();
        return out.standard();
    }
    // The next Get Features of `fid` answers `dw0`.
    void answer_Feature(uint8_t fid, uint32_t dw0)
    {
        // Matches on the opcode and the low byte of dword 10, where the feature identifier sits.
        // The select bits above it are ignored, so one answer serves a request for current or
        // saved values. It is used up by the first match, so each further call needs another.
        nvme->faults().add(SimNvmeFault::when([fid](const SimNvmeFaultView& view) {
                               return view.command != nullptr && view.command->opcode() == GET_FEATURES &&
                                      (view.command->cdw[10] & 0xFF) == fid;
                           })
                               .dw0(dw0)
                               .once());
    }
    // Copies the matching records in the order they were sent. The admin check is needed because
    // the two queue types reuse opcodes: 0x02 is Get Log Page on the admin queue but Read on an
    // I/O queue.
    std::vector<SimNvmeRecord> admin_Records(uint8_t opcode)
    {
        std::vector<SimNvmeRecord> records;
        for (const SimCommandRecord& record : log().all())
            if (record.nvme.present() && record.nvme.admin() && record.nvme.opcode() == opcode)
                records.push_back(record.nvme);
        return records;
    }
};

// The signature shared by the single-feature printers, which lets a table row name the printer to
// call directly.
typedef eReturnValues (*featurePrinter)(tDevice*, uint8_t);

// Feeds each printer a chosen dword 0 and compares the whole output, once by calling the printer
// itself and once through the dispatcher, so a wrong entry in the dispatcher shows up as well as a
// wrong bit field.
TEST_F(NvmePrinters, FeaturePrintersDecodeDwordZero)
{
    // One row: the identifier for the dispatcher, the printer it should lead to, the answered
    // value, and the text expected below the common heading.
    struct Case
    {
        uint8_t fid;
        featurePrinter printer;
        uint32_t dw0;
        const char* title;
        std::vector<std::string> lines;
    };
    // Values are picked so that neighbouring fields differ. 0x11223385 splits into the bytes 0x11,
    // 0x22 and 0x33, and the last byte 0x85 keeps just its low three bits, giving a burst of 5.
    // 0xE5 is 111 00101 in binary: hint 7, state 5. 0xFFFFFFFE shows that bit 0 alone decides the
    // write cache state. In 0x2C3 bit 9 is set and bit 8 clear, so the firmware notices are
    // enabled, the namespace notices disabled, and the low byte 0xC3 is printed as it is.
    const std::vector<Case> cases = {
        {0x01,
         nvme_Print_Arbitration_Feature_Details,
         0x11223385,
         "\tArbitration & Command Processing Feature",
         {"Hi  Priority Weight (HPW) :\t\t0x11", "Med Priority Weight (MPW) :\t\t0x22",
          "Low Priority Weight (LPW) :\t\t0x33", "Arbitration Burst    (AB) :\t\t0x05"}},
        {0x02,
         nvme_Print_PM_Feature_Details,
         0xE5,
         "\tPower Management Feature Details",
         {"Workload Hint  (WH) :\t\t0x07", "Power State    (PS) :\t\t0x05"}},
        {0x05,
         nvme_Print_Error_Recovery_Feature_Details,
         0x0001ABCD,
         "\tError Recovery Feature Details",
         {"Deallocated Logical Block Error (DULBE) :\t\tEnabled",
          "Time Limited Error Recovery     (TLER)  :\t\t0xABCD"}},
        {0x05,
         nvme_Print_Error_Recovery_Feature_Details,
         0x00000010,
         "\tError Recovery Feature Details",
         {"Deallocated Logical Block Error (DULBE) :\t\tDisabled",
          "Time Limited Error Recovery     (TLER)  :\t\t0x0010"}},
        {0x06,
         nvme_Print_WCE_Feature_Details,
         0x1,
         "\tVolatile Write Cache Feature Details",
         {"Volatile Write Cache (WCE) :\t\tEnabled"}},
        {0x06,
         nvme_Print_WCE_Feature_Details,
         0xFFFFFFFE,
         "\tVolatile Write Cache Feature Details",
         {"Volatile Write Cache (WCE) :\t\tDisabled"}},
        {0x07,
         nvme_Print_NumberOfQueues_Feature_Details,
         0x0003000F,
         "\tNumber of Queues Feature Details",
         {"# of I/O Completion Queues Requested (NCQR)  :\t\t0x0003",
          "# of I/O Submission Queues Requested (NSQR)  :\t\t0x000F"}},
        {0x08,
         nvme_Print_Intr_Coalescing_Feature_Details,
         0x0000A05F,
         "\tInterrupt Coalescing Feature Details",
         {"Aggregation Time     (TIME)  :\t\t0xA0", "Aggregation Threshold (THR)  :\t\t0x5F"}},
        {0x09,
         nvme_Print_Intr_Config_Feature_Details,
         0x000100FE,
         "\tInterrupt Vector Configuration Feature Details",
         {"Coalescing Disable (CD) :\tEnabled", "Interrupt Vector   (IV) :\t0xFE"}},
        {0x0A,
         nvme_Print_Write_Atomicity_Feature_Details,
         0x1,
         "\tWrite Atomicity Normal Feature Details",
         {"Disable Normal (DN) :\tEnabled", "", " Host specifies that AWUN & NAWUN are not required",
          " & controller shall only honor AWUPF & NAWUPF"}},
        {0x0A,
         nvme_Print_Write_Atomicity_Feature_Details,
         0x0,
         "\tWrite Atomicity Normal Feature Details",
         {"Disable Normal (DN) :\tDisabled", "", "Controller honors AWUN, NAWUN, AWUPF & NAWUPF"}},
        {0x0B,
         nvme_Print_Async_Config_Feature_Details,
         0x000002C3,
         "\tAsync Event Configuration",
         {"Firmware Activation Notices     :\tEnabled", "Namespace Attribute Notices     :\tDisabled",
          "SMART/Health Critical Warnings  :\t0xC3"}},
    };
    open_Nvme();
    for (const Case& c : cases)
    {
        // The heading is the same for every row: an empty line, the title and 45 equal signs.
        std::vector<std::string> expected = {"", c.title, rule(45)};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        for (bool viaDispatcher : {false, true})
        {
            // Queued again on each pass, since the answer of the previous pass has been consumed.
            // Clearing the log as well leaves just this pass's command to be counted below.
            answer_Feature(c.fid, c.dw0);
            log().clear();
            eReturnValues result = UNKNOWN;
            const std::vector<std::string> lines = printed(
                [&] {
                    return viaDispatcher ? nvme_Print_Feature_Details(&device, c.fid, NVME_SAVED_FEAT_SEL)
                                         : c.printer(&device, NVME_SAVED_FEAT_SEL);
                },
                result);
            EXPECT_EQ(SUCCESS, result) << c.title;
            EXPECT_EQ(expected, lines) << c.title << " dw0 " << std::hex << c.dw0;
            const std::vector<SimNvmeRecord> sent = admin_Records(GET_FEATURES);
            // An assertion rather than an expectation, because the next checks index the first
            // record and must not run on an empty vector.
            ASSERT_EQ(1u, sent.size()) << c.title;
            // The whole dword is compared, so a stray bit elsewhere fails too. For feature 06h the
            // expected value is 0x206.
            EXPECT_EQ(0x200u | c.fid, sent[0].cdw[10]) << "select 2 in bits 10:8";
            EXPECT_EQ(1u, sent[0].nsid()) << "the record's namespace";
        }
    }
}

// Two kinds of failure: a command the controller refuses, and an identifier the dispatcher has no
// printer for. Neither may leave a title behind.
TEST_F(NvmePrinters, FeaturePrinterFailuresPrintNothing)
{
    open_Nvme();
    // Without `once` the refusal stays in force for the whole loop, so it has to be cleared before
    // the second half.
    nvme->faults().add(SimNvmeFault::on_Admin(GET_FEATURES).status(SimNvmeStatus::INVALID_FIELD));
    // Feature 04h is left out on purpose of this list's rule: its printer writes the title before
    // the first command, as the temperature test below shows.
    for (uint8_t fid : {0x01, 0x02, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0D})
    {
        eReturnValues result = SUCCESS;
        EXPECT_EQ("", printed_Text([&] { return nvme_Print_Feature_Details(&device, fid, 0); }, result)) << int(fid);
        EXPECT_NE(SUCCESS, result) << int(fid);
    }
    nvme->faults().clear();
    log().clear();
    // These identifiers are turned down before a command is built, which is why the log, cleared
    // just above, must still be empty after the loop.
    for (uint8_t fid : {0x00, 0x03, 0x0C, 0x0E, 0x80, 0xC0})
    {
        eReturnValues result = SUCCESS;
        EXPECT_EQ("", printed_Text([&] { return nvme_Print_Feature_Details(&device, fid, 0); }, result));
        EXPECT_EQ(NOT_SUPPORTED, result) << int(fid);
    }
    EXPECT_EQ(0u, log().size()) << log().text();
}

// The printer walks the composite temperature and sensors 1 to 8, asking for the over and then the
// under threshold of each: 9 * 2 = 18 commands and 18 rows.
TEST_F(NvmePrinters, TemperatureThresholdsOfEverySensor)
{
    open_Nvme();
    eReturnValues result = UNKNOWN;
    std::vector<std::string> lines =
        printed([&] { return nvme_Print_Temperature_Feature_Details(&device, NVME_CURRENT_FEAT_SEL); }, result);
    EXPECT_EQ(SUCCESS, result);
    // Thresholds are in kelvin: 0x0157 is 343 K, about 70 degrees Celsius. The sensors are
    // expected at the widest limits, 0xFFFF over and 0x0000 under.
    std::vector<std::string> expected = {"", "\tTemperature Threshold Feature", rule(45),
                                         "Composite Temperature : \t0x0157\tOver  Temp. Threshold",
                                         "Composite Temperature : \t0x0000\tUnder Temp. Threshold"};
    for (int sensor = 1; sensor <= 8; ++sensor)
    {
        expected.push_back("Temperature Sensor " + std::to_string(sensor) + "  : \t0xFFFF\tOver  Temp. Threshold");
        expected.push_back("Temperature Sensor " + std::to_string(sensor) + "  : \t0x0000\tUnder Temp. Threshold");
    }
    EXPECT_EQ(expected, lines);
    std::vector<uint32_t> cdw11;
    // Dword 11 selects what is asked for, the sensor in bits 19:16 and the threshold type in bits
    // 21:20, 0 for over and 1 for under.
    for (const SimNvmeRecord& record : admin_Records(GET_FEATURES))
        cdw11.push_back(record.cdw[11]);
    // Sensor s sends commands 2s and 2s + 1, so the last pair is at 16 and 17: 0x00080000 is
    // sensor 8 over, 0x00180000 sensor 8 under.
    ASSERT_EQ(18u, cdw11.size());
    EXPECT_EQ(0x00000000u, cdw11[0]);
    EXPECT_EQ(0x00100000u, cdw11[1]);
    EXPECT_EQ(0x00080000u, cdw11[16]);
    EXPECT_EQ(0x00180000u, cdw11[17]);

    // Every threshold refused: the title alone, and the last command's failure.
    nvme->faults().add(SimNvmeFault::on_Admin(GET_FEATURES).status(SimNvmeStatus::INVALID_FIELD));
    // The title is out before the first answer arrives, so a refusal can drop the rows but not the
    // heading.
    lines = printed([&] { return nvme_Print_Temperature_Feature_Details(&device, NVME_CURRENT_FEAT_SEL); }, result);
    EXPECT_NE(SUCCESS, result);
    EXPECT_EQ((std::vector<std::string>{"", "\tTemperature Threshold Feature", rule(45)}), lines);
}

// Combines two sources in one report: the recommended and minimum sizes from the controller's
// configuration, and the buffer's state from the answer and data of Get Features 0Dh.
TEST_F(NvmePrinters, HostMemoryBufferSizesAndAttributes)
{
    // A precondition of the expected numbers, not a check of the printer. 1536 pages of 4096 bytes
    // make the 6.00 MiB below; with 16 KiB pages the same count would be 24 MiB.
    ASSERT_EQ(4096u, get_System_Pagesize()) << "HSIZE counts memory pages of this size";
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.hmpre = 2048; // 8 MiB
    config.hmmin = 256;  // 1 MiB
    config.hostMemoryBuffer.sizePages = 1536;
    // Longer than 32 bits, so both halves of the address have to be joined in the right order:
    // upper 0x12, lower 0x34ABCD00.
    config.hostMemoryBuffer.descriptorListAddress = 0x1234ABCD00ULL;
    config.hostMemoryBuffer.descriptorEntries = 4;
    open_Nvme(config);
    eReturnValues result = UNKNOWN;
    std::vector<std::string> lines =
        printed([&] { return nvme_Print_HMB_Feature_Info(&device, NVME_CURRENT_FEAT_SEL); }, result);
    EXPECT_EQ(SUCCESS, result);
    EXPECT_EQ((std::vector<std::string>{"", "\tHost Memory Buffer Info", rule(45), "HMB Recommended Size: 8.00 MiB",
                                        "HMB Minimum Size: 1.00 MiB", "Enable Host Memory     :\tEnabled",
                                        "\tHMB Attributes:", "\t\tBuffer size: 6.00 MiB",
                                        "\t\tHost Memory Descriptor List Address: 1234ABCD00h",
                                        "\t\tMemory descriptor list count: 4"}),
              lines);
    const std::vector<SimNvmeRecord> sent = admin_Records(GET_FEATURES);
    // One Get Features is enough for the whole report; the two sizes cost no further one. Dword 10
    // being exactly 0x0D also shows select 0, the current value.
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0x0Du, sent[0].cdw[10]);

    // The host switched the buffer off.
    config.hostMemoryBuffer.enabled = false;
    config.hmmin = 0;
    // The drive is opened again so that the changed configuration takes effect.
    open_Nvme(config);
    lines = printed([&] { return nvme_Print_HMB_Feature_Info(&device, NVME_CURRENT_FEAT_SEL); }, result);
    EXPECT_EQ(SUCCESS, result);
    // The report keeps its ten lines when the buffer is off. The configured 1536 pages are not
    // shown then: the size reads 0.00 B. A size of zero is printed in plain bytes, with no larger
    // unit.
    ASSERT_EQ(10u, lines.size());
    EXPECT_EQ("HMB Minimum Size: 0.00 B", lines[4]);
    EXPECT_EQ("Enable Host Memory     :\tDisabled", lines[5]);
    EXPECT_EQ("\t\tBuffer size: 0.00 B", lines[7]);
}

// The table is fixed text and needs no device, so no drive is opened.
TEST_F(NvmePrinters, FeatureIdentifierHelpTable)
{
    eReturnValues result = UNKNOWN;
    const std::vector<std::string> lines = printed([] { return nvme_Print_Feature_Identifiers_Help(); }, result);
    EXPECT_EQ(SUCCESS, result);
    ASSERT_EQ(46u, lines.size());
    EXPECT_EQ("", lines[0]);
    EXPECT_EQ(rule(52), lines[1]);
    EXPECT_EQ(" Feature\t O/M \tPersistent\tDescription", lines[2]);
    EXPECT_EQ("Identifier\t   \tAcross Power\t      ", lines[3]);
    EXPECT_EQ("          \t   \t  & Reset   \t      ", lines[4]);
    EXPECT_EQ(rule(52), lines[5]);
    EXPECT_EQ("00h       \t   \t            \tReserved", lines[6]);
    EXPECT_EQ("01h       \t M \t   NO       \tArbitration", lines[7]);
    EXPECT_EQ("03h       \t O \t   YES      \tLBA Range Type", lines[9]);
    EXPECT_EQ("04h       \t M \t   NO       \tTemprature Threshold", lines[10]);
    EXPECT_EQ("13h       \t M \t   NO       \tPredicatable Latency Mode Config", lines[25]);
    EXPECT_EQ("19h-77h   \t   \t            \tReserved          ", lines[31]);
    EXPECT_EQ("84h       \t O \t   NO       \tNamespace Write Protection Config (NVM)", lines[38]);
    EXPECT_EQ("C0h-FFh   \t   \t            \tVendor Specific", lines[39]);
    EXPECT_EQ(rule(52), lines[40]);
    EXPECT_EQ("NOTE: Some \"Mandatory\" features may not be supported by some drives due to", lines[41]);
    EXPECT_EQ("      by a given device. It is simply a list of known feature IDs as of NVMe 1.4", lines[45]);
}

// Queries the identifiers one after another and lists the raw dword of those that answer. The
// cases vary which upper ranges answer, because a banner belongs in the output only when a row
// follows it.
TEST_F(NvmePrinters, AllFeatureIdentifiersWithBanners)
{
    // `tail` is what the answers in `extra` should add between the standard rows and the closing
    // rule.
    struct Case
    {
        std::vector<std::pair<uint8_t, uint32_t>> extra; // vendor and command-set features answered
        std::vector<std::string> tail;
    };
    // The first case expects no banner. In the second, 85h and 90h share one command set banner
    // and C1h, from C0h upward, opens the vendor one. The third goes straight to the vendor banner
    // and also shows that the last identifier, FFh, is reached.
    const std::vector<Case> cases = {
        {{}, {}},
        {{{0x85, 0x1234}, {0x90, 0x1}, {0xC1, 0xABCDEF01}},
         {"------Command Set Specific-----", "    85h    \t0x00001234", "    90h    \t0x00000001",
          "---------Vendor Unique---------", "    C1h    \t0xABCDEF01"}},
        {{{0xFF, 0x7}}, {"---------Vendor Unique---------", "    FFh    \t0x00000007"}},
    };
    for (const Case& c : cases)
    {
        // Each case begins with a newly opened drive, so the command count at the end covers one
        // listing.
        open_Nvme();
        for (const auto& answer : c.extra)
            answer_Feature(answer.first, answer.second);
        eReturnValues result = SUCCESS;
        const std::vector<std::string> lines =
            printed([&] { return nvme_Print_All_Feature_Identifiers(&device, NVME_CURRENT_FEAT_SEL); }, result);
        EXPECT_EQ(UNKNOWN, result);
        // Features this controller answers without help. 03h gets no row, nor do other identifiers
        // that yield no value. 04h shows 0x157, the composite threshold also seen in the
        // temperature test.
        std::vector<std::string> expected = {" Feature ID\tRaw Value (DWORD 0)", rule(31),
                                             "    01h    \t0x00000003",          "    02h    \t0x00000000",
                                             "    04h    \t0x00000157",          "    05h    \t0x00000000",
                                             "    06h    \t0x00000001",          "    07h    \t0x003F003F",
                                             "    08h    \t0x00000000",          "    09h    \t0x00000000",
                                             "    0Ah    \t0x00000000",          "    0Bh    \t0x00000000"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        expected.push_back(rule(31));
        EXPECT_EQ(expected, lines);
        // Far more commands go out than rows are printed: the printer finds out what is supported
        // by asking.
        EXPECT_EQ(255u, admin_Records(GET_FEATURES).size());
    }
}

// Log sizes come from three places: fixed by the log's format, computed from controller limits, or
// computed from a count in the log's own header. The headers built here supply those counts.
TEST_F(NvmePrinters, LogSizes)
{
    // Blocks are 512 bytes and numbered from the header block 0, so last block 9 means (9 + 1) *
    // 512 = 5120 bytes.
    std::vector<uint8_t> telemetry(512, 0);
    telemetry[12] = 9; // data area 3 last block
    // With 2 groups and 4 namespaces the expected 112 bytes are 16 + 2 * (32 + 4 * 4): a header,
    // then per group a descriptor with room for every namespace identifier.
    std::vector<uint8_t> ana(16, 0);
    ana[8] = 2; // NGRPS
    std::vector<uint8_t> mediaUnitsWithDescriptors(16, 0);
    mediaUnitsWithDescriptors[0] = 3;
    mediaUnitsWithDescriptors[4] = 1;
    // Bytes 4 and 5 read as 0x8003. With bit 15 masked off the count is 3, and 16 + 3 * 131072
    // gives 393232.
    std::vector<uint8_t> lbaStatus(16, 0);
    lbaStatus[4] = 0x03;
    lbaStatus[5] = 0x80; // bit 15 is not part of the count
    // Two records of 1024 bytes behind a header of the same size: 3072.
    std::vector<uint8_t> discovery(16, 0);
    discovery[8] = 2;
    // These limits size logs that need no header read: 5 sets give 8 + 5 * 2 = 18 for 0Bh, 3
    // endurance groups give 8 + 3 * 2 = 14 for 0Fh, and 2 units of 64 KiB give 131072 for 0Dh.
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.nn = 4;
    config.nsetidmax = 5;
    config.endgidmax = 3;
    config.pels = 2;
    config.wholeLogs = {
        {0x07, telemetry}, {0x0C, ana}, {0x10, mediaUnitsWithDescriptors}, {0x15, lbaStatus}, {0x70, discovery}};
    open_Nvme(config);
    struct Case
    {
        uint8_t lid;
        uint64_t size;
    };
    // Zero stands for a log whose size is not known; the call still returns SUCCESS, so a caller
    // has to look at the size and not just at the result. The 564 bytes of 06h are a 4 byte header
    // and 20 entries of 28 bytes.
    const std::vector<Case> cases = {
        {0x00, 1024},   {0x01, 4096}, {0x02, 512}, {0x03, 512}, {0x04, 4096}, {0x05, 4096}, {0x06, 564},
        {0x07, 5120},   {0x08, 0},    {0x09, 512}, {0x0A, 512}, {0x0B, 18},   {0x0C, 112},  {0x0D, 131072},
        {0x0E, 0},      {0x0F, 14},   {0x10, 64},  {0x11, 0},   {0x12, 1024}, {0x13, 4096}, {0x14, 512},
        {0x15, 393232}, {0x16, 512},  {0x17, 0},   {0x6F, 0},   {0x70, 3072}, {0x71, 0},    {0x7F, 0},
        {0x80, 64},     {0x81, 512},  {0x82, 0},   {0xC4, 0},   {0xFF, 0},
    };
    for (const Case& c : cases)
    {
        // A value no row expects, so a zero in the table must really have been written by the
        // call.
        uint64_t size = 12345;
        EXPECT_EQ(SUCCESS, nvme_Get_Log_Size(&device, c.lid, &size)) << int(c.lid);
        EXPECT_EQ(c.size, size) << "log " << std::hex << int(c.lid);
    }
    // The output pointer is required, even for a log that would otherwise have a size.
    EXPECT_EQ(BAD_PARAMETER, nvme_Get_Log_Size(&device, 0x01, nullptr));

    // Headers are read for all namespaces with RAE set: 16 bytes, 512 for telemetry.
    log().clear();
    uint64_t size = 0;
    nvme_Get_Log_Size(&device, 0x07, &size);
    nvme_Get_Log_Size(&device, 0x0C, &size);
    // Two size queries must cost exactly two reads, one header each.
    const std::vector<SimNvmeRecord> sent = admin_Records(GET_LOG_PAGE);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(0xFFFFFFFFu, sent[0].nsid());
    // The dword count is stored less one in the upper half: 0x7F means 128 dwords, 512 bytes. Bit
    // 15 is RAE, which keeps a pending asynchronous event from being cleared by a mere size query.
    EXPECT_EQ(0x007F8007u, sent[0].cdw[10]) << "128 dwords, RAE, log 07h";
    EXPECT_EQ(0x00038000u | 0x0C, sent[1].cdw[10]) << "4 dwords, RAE, log 0Ch";

    // The other form of the media unit status log, and logs whose header cannot be read.
    std::vector<uint8_t> mediaUnits(16, 0);
    mediaUnits[0] = 3; // units
    mediaUnits[2] = 2; // configuration descriptors
    // Replaces the whole set, so 07h, 0Ch, 15h and 70h no longer have a header to read when the
    // drive is opened again.
    config.wholeLogs = {{0x10, mediaUnits}};
    config.elpe = 0;
    open_Nvme(config);
    EXPECT_EQ(SUCCESS, nvme_Get_Log_Size(&device, 0x10, &size));
    // Three units as before, but 76 bytes instead of 64: the size depends on more of the header
    // than the unit count.
    EXPECT_EQ(76u, size);
    EXPECT_EQ(SUCCESS, nvme_Get_Log_Size(&device, 0x01, &size));
    // The limit is stored less one, so 0 still means one entry of 64 bytes. The earlier 4096 bytes
    // correspond to 64 entries.
    EXPECT_EQ(64u, size);
    for (uint8_t lid : {0x07, 0x0C, 0x15, 0x70})
    {
        // An unreadable header is reported as size 0 with SUCCESS, the same as an unknown log.
        // `size` still holds 64 from the check above, so the first zero cannot be left over.
        EXPECT_EQ(SUCCESS, nvme_Get_Log_Size(&device, lid, &size));
        EXPECT_EQ(0u, size) << int(lid);
    }
}

// Compares the raw text, as the leading newline and the blanks behind a short revision are part of
// what is checked.
TEST_F(NvmePrinters, FirmwareSlots)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.firmware = "1.0";
    // These entries start at slot 2, so the second one appears as slot 3.
    config.otherSlots = {"", "ABCDEFGH"};
    open_Nvme(config);
    eReturnValues result = UNKNOWN;
    std::string text = printed_Text([&] { return nvme_Print_FWSLOTS_Log_Page(&device); }, result);
    EXPECT_EQ(SUCCESS, result);
    // A revision is a field of eight characters: "1.0" is filled up with blanks, while "ABCDEFGH"
    // uses all eight and leaves no room for a terminator, so the printer must bound what it copies
    // or prints.
    EXPECT_EQ("\nFirmware slot actively running firmware: 1\n"
              "Firmware slot to be activated at next reset: None\n"
              " Slot 1 : 1.0     \n"
              " Slot 3 : ABCDEFGH\n",
              text);

    // Fails one read. The slot summary must not appear before the log has arrived.
    nvme->faults().add(SimNvmeFault::on_Admin(GET_LOG_PAGE).status(SimNvmeStatus::INTERNAL_ERROR).once());
    EXPECT_EQ("", printed_Text([&] { return nvme_Print_FWSLOTS_Log_Page(&device); }, result));
    EXPECT_NE(SUCCESS, result);
}

// Reads the log once and prints the admin commands, an empty line, then the I/O commands, each
// with its raw entry and the decoded flags.
TEST_F(NvmePrinters, CommandsSupportedAndEffects)
{
    open_Nvme();
    eReturnValues result = UNKNOWN;
    const std::vector<std::string> lines = printed([&] { return nvme_Print_CmdSptEfft_Log_Page(&device); }, result);
    EXPECT_EQ(SUCCESS, result);
    // Builds the fixed columns of a row: the opcode in decimal, padded to 9 characters with its
    // prefix, and the name padded to 32 inside the brackets. Format NVM, opcode 80h, is therefore
    // "ACS128".
    auto admin = [](unsigned opcode, const char* name, const char* rest) {
        return padded("ACS" + std::to_string(opcode), 9) + "[" + padded(name, 32) + "] " + rest;
    };
    auto io = [](unsigned opcode, const char* name, const char* rest) {
        return padded("IOCS" + std::to_string(opcode), 9) + "[" + padded(name, 32) + "] " + rest;
    };
    // Opcodes without an entry for this controller get no row. 0x0001000F has bits 0 to 3 set,
    // hence four plus signs and CCC-, and 1 in bits 18:16, which restricts other commands for the
    // same namespace. I/O opcode 12 has an entry but no name in the printer's table, so it is
    // listed as Unknown.
    const std::vector<std::string> expected = {
        "Admin Command Set",
        admin(2, "Get Log Page", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        admin(6, "Identify", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        admin(8, "Abort", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        admin(9, "Set Features", "00000011  CSUPP+  LBCC-  NCC-  NIC-  CCC+  No command restriction"),
        admin(10, "Get Features", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        admin(16, "Firmware Commit", "00000011  CSUPP+  LBCC-  NCC-  NIC-  CCC+  No command restriction"),
        admin(17, "Firmware Image Download", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        admin(20, "Device Self-test", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        admin(128, "Format NVM", "0001000F  CSUPP+  LBCC+  NCC+  NIC+  CCC-  No other command for same namespace"),
        admin(129, "Security Send", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        admin(130, "Security Receive", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        admin(132, "Sanitize", "0002000F  CSUPP+  LBCC+  NCC+  NIC+  CCC-  No other command for any namespace"),
        "",
        "NVM Command Set",
        io(0, "Flush", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        io(1, "Write", "00000003  CSUPP+  LBCC+  NCC-  NIC-  CCC-  No command restriction"),
        io(2, "Read", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        io(4, "Write Uncorrectable", "00000003  CSUPP+  LBCC+  NCC-  NIC-  CCC-  No command restriction"),
        io(5, "Compare", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
        io(8, "Write Zeroes", "00000003  CSUPP+  LBCC+  NCC-  NIC-  CCC-  No command restriction"),
        io(9, "Dataset Management", "00000003  CSUPP+  LBCC+  NCC-  NIC-  CCC-  No command restriction"),
        io(12, "Unknown", "00000001  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction"),
    };
    EXPECT_EQ(expected, lines);
    const std::vector<SimNvmeRecord> sent = admin_Records(GET_LOG_PAGE);
    ASSERT_EQ(1u, sent.size());
    // 0x3FF is 1023, so 1024 dwords or 4096 bytes. Bit 15 is clear here, unlike in the header
    // reads of the size query.
    EXPECT_EQ(0x03FF0005u, sent[0].cdw[10]) << "4096 bytes of log 05h";
}

// Checks the flag decoder by itself, with combinations the simulated controller's log does not
// contain.
TEST_F(NvmePrinters, EffectsOfOneEntry)
{
    struct Case
    {
        uint32_t effect;
        const char* text;
    };
    // Bits 1 to 4 switch LBCC, NCC, NIC and CCC: 0x12 is bits 1 and 4, so LBCC+ and CCC+. Bits
    // 18:16 choose the closing text: 0, 1 and 2 have their own, and 7 shows the reserved case.
    for (const Case& c : {Case{0x00000001, "  CSUPP+  LBCC-  NCC-  NIC-  CCC-  No command restriction\n"},
                          Case{0x0000001F, "  CSUPP+  LBCC+  NCC+  NIC+  CCC+  No command restriction\n"},
                          Case{0x00010004, "  CSUPP+  LBCC-  NCC+  NIC-  CCC-  No other command for same namespace\n"},
                          Case{0x00020008, "  CSUPP+  LBCC-  NCC-  NIC+  CCC-  No other command for any namespace\n"},
                          Case{0x00070012, "  CSUPP+  LBCC+  NCC-  NIC-  CCC+  Reserved CSE\n"}})
    {
        // A new capture for each row keeps earlier rows out of the comparison.
        capturedOutput out;
        show_effects_log_human(c.effect);
        EXPECT_EQ(c.text, out.standard()) << std::hex << c.effect;
    }
}

// Three entries cover a complete result, an unused slot and a result with partial information; the
// expected text shows which optional lines each one earns.
TEST_F(NvmePrinters, SelfTestLogEntries)
{
    open_Nvme();
    std::vector<uint8_t> failed(28, 0);
    // The low half of byte 0 is the result and the high half the test code: 0x17 is result 7 of
    // test 1. Result 7 is the one that makes the segment number in byte 1 worth printing.
    failed[0] = 0x17; // short test, failed segment
    failed[1] = 3;
    // One bit each for namespace, failing LBA, status code type and status code. All four are set
    // here, so all four lines are expected.
    failed[2] = 0x0F;
    failed[4] = 0x34;
    failed[5] = 0x12; // 1234h hours
    // Multi-byte fields are little endian: 0xEF, 0xCD, 0xAB from byte 16 on are printed as
    // 0xabcdef. The two vendor bytes at the end are shown one by one in stored order instead.
    failed[12] = 1;   // namespace 1
    failed[16] = 0xEF;
    failed[17] = 0xCD;
    failed[18] = 0xAB;
    failed[24] = 2;
    failed[25] = 0x81;
    failed[26] = 0x12;
    failed[27] = 0x34;
    std::vector<uint8_t> unused(28, 0);
    // Result 0xF marks an entry that holds no test, whatever the code in the upper half says.
    unused[0] = 0x2F;
    std::vector<uint8_t> reserved(28, 0);
    reserved[0] = 0xE9; // vendor specific test, result 9
    reserved[2] = 0x02; // only the failing LBA valid
    reserved[16] = 0x10;
    // The last entry added is the newest and is printed first, so `reserved` becomes Result[0] and
    // `failed` Result[2].
    nvme->add_Self_Test_Log_Entry(failed);
    nvme->add_Self_Test_Log_Entry(unused);
    nvme->add_Self_Test_Log_Entry(reserved);
    eReturnValues result = UNKNOWN;
    const std::vector<std::string> lines = printed([&] { return nvme_Print_DevSelfTest_Log_Page(&device); }, result);
    EXPECT_EQ(SUCCESS, result);
    // The unused entry is skipped but keeps its number, so the list goes from Result[0] to
    // Result[2]. The first result has just bit 1 of its valid mask set and therefore shows a
    // failing LBA but no namespace or status lines.
    const std::vector<std::string> expected = {
        "Current operation : 0",
        "Current Completion : 0%",
        "Result[0]:",
        "  Test Result                  : 0x9 Reserved",
        "  Test Code                    : 0xe Vendor specific",
        "  Valid Diagnostic Information : 0x2",
        "  Power on hours (POH)         : 0",
        "  Failing LBA                  : 0x10",
        "  Vendor Specific                      : 0 0",
        "Result[2]:",
        "  Test Result                  : 0x7 Operation completed with one or more failed segments and the first "
        "segment that failed is indicated in the SegmentNumber field",
        "  Test Code                    : 0x1 Short device self-test operation",
        "  Segment number               : 0x3",
        "  Valid Diagnostic Information : 0xf",
        "  Power on hours (POH)         : 0x1234",
        "  Namespace Identifier         : 0x1",
        "  Failing LBA                  : 0xabcdef",
        "  Status Code Type             : 0x2",
        "  Status Code                  : 0x81",
        "  Vendor Specific                      : 12 34",
    };
    EXPECT_EQ(expected, lines);
    const std::vector<SimNvmeRecord> sent = admin_Records(GET_LOG_PAGE);
    ASSERT_EQ(1u, sent.size());
    // 0x8C is 140, so 141 dwords or 564 bytes: the entire log, however few entries are filled.
    EXPECT_EQ(0x008C0006u, sent[0].cdw[10]) << "564 bytes of log 06h";
}

// Runs through the result and code texts that the previous test does not reach. Result 0xF cannot
// be among them, as such an entry prints nothing.
TEST_F(NvmePrinters, SelfTestResultTexts)
{
    struct Case
    {
        uint8_t byte0;
        const char* result;
        const char* code;
    };
    // 0x21 is result 1 of test 2. A zero half appears as a bare "0" without the 0x prefix, as
    // printf's %#x does it; see 0x10 for the result and 0x0E for the code.
    const std::vector<Case> cases = {
        {0x10, "0 Operation completed without error", "0x1 Short device self-test operation"},
        {0x21, "0x1 Operation was aborted by a Device Self-test command", "0x2 Extended device self-test operation"},
        {0x32, "0x2 Operation was aborted by a Controller Level Reset", "0x3 Reserved"},
        {0x13, "0x3 Operation was aborted due to a removal of a namespace from the namespace inventory",
         "0x1 Short device self-test operation"},
        {0x14, "0x4 Operation was aborted due to the processing of a Format NVM command",
         "0x1 Short device self-test operation"},
        {0x15,
         "0x5 A fatal error or unknown test error occurred while the controller was executing the device self-test "
         "operation andthe operation did not complete",
         "0x1 Short device self-test operation"},
        {0x16, "0x6 Operation completed with a segment that failed and the segment that failed is not known",
         "0x1 Short device self-test operation"},
        {0x18, "0x8 Operation was aborted for unknown reason", "0x1 Short device self-test operation"},
        {0x0E, "0xe Reserved", "0 Reserved"},
    };
    for (const Case& c : cases)
    {
        // Opening the drive anew gives an empty self-test log, so the entry under test is the
        // single result printed.
        open_Nvme();
        std::vector<uint8_t> entry(28, 0);
        entry[0] = c.byte0;
        nvme->add_Self_Test_Log_Entry(entry);
        eReturnValues result = UNKNOWN;
        const std::vector<std::string> lines =
            printed([&] { return nvme_Print_DevSelfTest_Log_Page(&device); }, result);
        // Two lines of current state, the result's number, then result, code, valid mask, hours
        // and vendor bytes. The mask is 0, so none of the optional lines shift the two that are
        // compared.
        ASSERT_EQ(8u, lines.size()) << int(c.byte0);
        EXPECT_EQ(std::string("  Test Result                  : ") + c.result, lines[3]);
        EXPECT_EQ(std::string("  Test Code                    : ") + c.code, lines[4]);
    }
}

// Provokes a real entry instead of planting one, so the printed command identifier can be matched
// with the command that failed.
TEST_F(NvmePrinters, ErrorLogEntries)
{
    open_Nvme();
    // A feature the controller does not have: its refusal is entered in the error log.
    uint8_t unused[4096] = {};
    nvmeGetFeaturesOptions refused = {};
    refused.featureIdentifier = 0x0C;
    refused.dataPointer = unused;
    refused.dataLength = sizeof(unused);
    // The refusal is the set-up for the rest; had the command succeeded, there would be no entry
    // to print.
    ASSERT_NE(SUCCESS, nvme_Get_Features(&device, &refused));
    const std::vector<SimNvmeRecord> failed = admin_Records(GET_FEATURES);
    ASSERT_EQ(1u, failed.size());
    // The identifier is the upper half of dword 0. It has to be taken before the log is cleared on
    // the next line.
    const unsigned commandId = failed[0].cdw[0] >> 16;
    log().clear();
    eReturnValues result = UNKNOWN;
    std::vector<std::string> lines = printed([&] { return nvme_Print_ERROR_Log_Page(&device, 0); }, result);
    EXPECT_EQ(SUCCESS, result);
    // Status 0x04 is Invalid Field, code 0x02, shifted up by one because bit 0 of the field is the
    // phase tag. Location 0x28 is byte 40 of the command, the start of dword 10, where the refused
    // feature identifier was. Empty entries among those read get no row.
    EXPECT_EQ((std::vector<std::string>{"Err #\tLBA\t\tSQ ID\tCMD ID\tStatus\tLocation", rule(55),
                                        "1\t0\t0\t" + std::to_string(commandId) + "\t0x04\t0x28"}),
              lines);
    std::vector<SimNvmeRecord> sent = admin_Records(GET_LOG_PAGE);
    ASSERT_EQ(1u, sent.size());
    // The upper half holds the dword count less one: 511 means 512 dwords, 2048 bytes, or 32
    // entries of 64 bytes.
    EXPECT_EQ(511u, sent[0].cdw[10] >> 16) << "0 entries asks for 32 (2048 bytes)";
    EXPECT_EQ(0x01u, sent[0].cdw[10] & 0xFF);

    log().clear();
    lines = printed([&] { return nvme_Print_ERROR_Log_Page(&device, 1); }, result);
    EXPECT_EQ(3u, lines.size());
    sent = admin_Records(GET_LOG_PAGE);
    ASSERT_EQ(1u, sent.size());
    // One entry is 64 bytes, 16 dwords, stored as 15.
    EXPECT_EQ(15u, sent[0].cdw[10] >> 16);

    nvme->faults().add(SimNvmeFault::on_Admin(GET_LOG_PAGE).status(SimNvmeStatus::INTERNAL_ERROR).once());
    // The column heading waits for the data, so a failed read leaves no output.
    EXPECT_EQ("", printed_Text([&] { return nvme_Print_ERROR_Log_Page(&device, 4); }, result));
    EXPECT_NE(SUCCESS, result);
    log().clear();
    // 0x4000000 entries of 64 bytes are exactly 2^32 bytes, one more than a 32-bit length can
    // hold. The request must be rejected before anything is sent, as the empty log confirms.
    EXPECT_EQ(BAD_PARAMETER, nvme_Print_ERROR_Log_Page(&device, 0x4000000)) << "beyond one transfer";
    EXPECT_EQ(0u, log().size());
}

// Registers are not read by a command but through the drive's name in the system, so the failure
// here is provoked by changing the name, not by adding a fault.
TEST_F(NvmePrinters, ControllerRegisters)
{
    open_Nvme();
    eReturnValues result = UNKNOWN;
    std::vector<std::string> lines = printed([&] { return print_Nvme_Ctrl_Regs(&device); }, result);
    EXPECT_EQ(SUCCESS, result);
    // Values are printed raw. Version 0x20000 is 2.0, and 0x1f001f gives both admin queues 32
    // entries, each size stored less one. In 0x460001 bit 0 is the enable bit, with the I/O entry
    // sizes as powers of two above it: 2^6 = 64 bytes for submission, 2^4 = 16 for completion.
    EXPECT_EQ(
        (std::vector<std::string>{
            "", "=====CONTROLLER REGISTERS=====", "Controller Capabilities (CAP)\t:\t400030140103ff",
            "Version (VS)\t:\t0x20000", "Interrupt Mask Set (INTMS)\t:\t0x0", "Interrupt Mask Clear (INTMC)\t:\t0x0",
            "Controller Configuration (CC)\t:\t0x460001", "Controller Status (CSTS)\t:\t0x1",
            "Admin Queue Attributes (AQA)\t:\t0x1f001f", "Admin Submission Queue Base Address (ASQ)\t:\t112340000",
            "Admin Completion Queue Base Address (ACQ)\t:\t112350000"}),
        lines);

    // No register space behind the name.
    snprintf(device.osInfo.friendlyName, sizeof(device.osInfo.friendlyName), "nvme9n1");
    lines = printed([&] { return print_Nvme_Ctrl_Regs(&device); }, result);
    EXPECT_NE(SUCCESS, result);
    EXPECT_EQ((std::vector<std::string>{
                  "", "=====CONTROLLER REGISTERS=====", "Couldn't read Controller register for dev /dev/nvme0n1"}),
              lines);
}

// Each entry point has to check the drive type before it prints or sends anything. Feature 04h
// matters most in the loop, since its printer would otherwise write a title first.
TEST_F(NvmePrinters, OtherDrivesGetNothingSent)
{
    open_Ata();
    // Drops whatever opening the drive has sent, so that the count of zero at the end refers to
    // the printers alone.
    log().clear();
    // One capture spans all the calls; it is read once after the last of them.
    capturedOutput out;
    for (uint8_t fid : {0x01, 0x04, 0x0A, 0x0D})
        EXPECT_EQ(NOT_SUPPORTED, nvme_Print_Feature_Details(&device, fid, 0));
    EXPECT_EQ(NOT_SUPPORTED, nvme_Print_All_Feature_Identifiers(&device, 0));
    EXPECT_EQ(NOT_SUPPORTED, nvme_Print_FWSLOTS_Log_Page(&device));
    EXPECT_EQ(NOT_SUPPORTED, nvme_Print_CmdSptEfft_Log_Page(&device));
    EXPECT_EQ(NOT_SUPPORTED, nvme_Print_DevSelfTest_Log_Page(&device));
    EXPECT_EQ(NOT_SUPPORTED, nvme_Print_ERROR_Log_Page(&device, 0));
    EXPECT_EQ(NOT_SUPPORTED, print_Nvme_Ctrl_Regs(&device));
    EXPECT_EQ("", out.standard());
    EXPECT_EQ(0u, log().size()) << log().text();
    // A missing device is a caller's error and is told apart from a drive of the wrong type.
    EXPECT_EQ(BAD_PARAMETER, nvme_Print_FWSLOTS_Log_Page(nullptr));
    EXPECT_EQ(BAD_PARAMETER, nvme_Get_Log_Size(nullptr, 0x02, nullptr));
}
} // namespace

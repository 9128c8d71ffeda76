// SCSI FORMAT UNIT against the simulated SAS disk: the parameter lists byte for byte, the block
// descriptor that changes block length and count, the poll of an IMMED format, failures that must
// never read as success, the support test and the Format Status log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "format.h"
#include "health_sim_fixture.h"
#include "hex_text.h"

namespace
{
// The fixture's clock counts in nanoseconds, so 300 * NS is a wait of five minutes.
constexpr uint64_t NS = 1000000000ULL;
using Bytes = std::vector<uint8_t>;

// Tests change the returned copy and then pass it to open_Scsi; a change made after opening would
// be too late for that disk. The log page must stay the last one pushed, because
// FormatStatusWithoutThePageIsNotSupported takes it out again with pop_back.
SimScsiDiskConfig format_Config()
{
    SimScsiDiskConfig config = health_Sas_Config();
    config.formatUnit = true;
    config.formatProtectionTypes = 0x0F;
    // One million blocks, numbered from 0. At 512 bytes they hold 125000 blocks of 4096 bytes,
    // which is where the 124999 in the block descriptor test comes from.
    config.maxLba = 999999;
    config.logPages.push_back(0x0800);
    return config;
}

// Zeroing clears each option, so a test sets just what it is about. currentBlockSize has to be
// true here: with it false and newBlockSize still 0, run_Format_Unit answers BAD_PARAMETER, as the
// refusal table checks.
formatUnitParameters plain_Request()
{
    formatUnitParameters request = {};
    request.currentBlockSize = true;
    return request;
}

// A test opens a simulated drive, runs a library call on device, then checks three places: the
// commands sent, the disk's own state and the library's record in device.driveInfo. Table tests
// open a new drive for each row and count on the command record starting afresh, since
// format_Command expects exactly one FORMAT UNIT.
class FormatUnit : public HealthSimFixture
{
  protected:
    // Matches come back as copies in the order they were sent, so index 0 is the first such
    // command. The result is empty when the opcode was not sent, so check the size before
    // indexing.
    std::vector<SimCommandRecord> sent_Of(uint8_t opcode)
    {
        std::vector<SimCommandRecord> found;
        for (const SimCommandRecord& record : sent())
            if (record.opcode() == opcode)
                found.push_back(record);
        return found;
    }
    SimCommandRecord format_Command()
    {
        std::vector<SimCommandRecord> formats = sent_Of(0x04);
        // ASSERT_EQ cannot be used here, because it returns without a value and this method has to
        // return a record. The test therefore runs on after a mismatch.
        EXPECT_EQ(1u, formats.size()) << log().text();
        // With no format sent, back() on the empty vector would be undefined behaviour. A default
        // record lets the caller go on and fail in its own comparisons.
        return formats.empty() ? SimCommandRecord() : formats.back();
    }
};

// Each row sets the drive's present protection, edits a plain request, starts the format without
// polling and compares CDB and data-out in full. In CDB byte 1, 0x10 says a parameter list
// follows, 0x20 selects the long header and the top two bits carry the protection choice: type 2
// with a long header is 0xC0 + 0x20 + 0x10 = 0xF0.
TEST_F(FormatUnit, ParameterListsByteForByte)
{
    // The request keeps a raw pointer into this vector, so it must outlive the run and must not be
    // resized while the rows are in use.
    Bytes pattern = {0xAA, 0xBB, 0xCC, 0xDD};
    struct Row
    {
        const char* name;
        // Protection the disk already has before the format. It matters in the rows that request
        // no change, where the library has to carry the present type and exponent over.
        uint8_t driveProtection, driveExponent;
        // A plain function pointer takes lambdas without captures only, so the pattern buffer is
        // handed in as an argument.
        void (*edit)(formatUnitParameters&, Bytes&);
        uint8_t cdb1;
        Bytes list; // empty: no data-out
    };
    const Row rows[] = {
        {"default format",
         0,
         0,
         [](formatUnitParameters& r, Bytes&) { r.defaultFormat = true; },
         0x10,
         {0, 0x02, 0, 0}},
        {"default format, no IMMED",
         0,
         0,
         [](formatUnitParameters& r, Bytes&) {
             r.defaultFormat = true;
             // IMMED is a bit in the parameter list header. Once it is off, a default format has
             // nothing left to put there, so no list is sent and CDB byte 1 drops to 0. With IMMED
             // on, the row above still needs its four bytes.
             r.disableImmediate = true;
         },
         0x00,
         {}},
        {"options without IMMED",
         0,
         0,
         [](formatUnitParameters& r, Bytes&) {
             // The options add up in header byte 1: 0x80 marks them valid, 0x40 is the primary
             // list, 0x20 certification and 0x10 stop on list error, together 0xF0. IMMED would
             // add 0x02.
             r.disableImmediate = true;
             r.disableCertification = true;
             r.disablePrimaryList = true;
             r.stopOnListError = true;
         },
         0x10,
         {0, 0xF0, 0, 0}},
        {"pattern with SI",
         0,
         0,
         [](formatUnitParameters& r, Bytes& p) {
             // Header byte 1 is 0x80 + 0x08 + 0x02: options valid, initialization pattern present,
             // IMMED. The pattern descriptor follows the four header bytes: 0x20 for security
             // initialize, 0x01 for a repeated pattern, the length 4 in two bytes, then the
             // pattern itself.
             r.pattern = p.data();
             r.patternLength = 4;
             r.securityInitialize = true;
         },
         0x10,
         {0, 0x8A, 0, 0, 0x20, 0x01, 0, 4, 0xAA, 0xBB, 0xCC, 0xDD}},
        {"SI without pattern",
         0,
         0,
         [](formatUnitParameters& r, Bytes&) { r.securityInitialize = true; },
         0x10,
         {0, 0x8A, 0, 0, 0x20, 0, 0, 0}},
        {"pattern ignored by default format",
         0,
         0,
         [](formatUnitParameters& r, Bytes& p) {
             // A default format wins over the pattern: neither the pattern bit nor the descriptor
             // may show up, and the list equals that of the first row.
             r.defaultFormat = true;
             r.pattern = p.data();
             r.patternLength = 4;
         },
         0x10,
         {0, 0x02, 0, 0}},
        {"type 1",
         0,
         0,
         [](formatUnitParameters& r, Bytes&) {
             r.changeProtectionType = true;
             r.protectionType = 1;
         },
         0x90,
         {0, 0x82, 0, 0}},
        {"type 2 exponent 0",
         0,
         0,
         [](formatUnitParameters& r, Bytes&) {
             r.changeProtectionType = true;
             r.protectionType = 2;
         },
         0xD0,
         {0, 0x82, 0, 0}},
        {"type 2 exponent 3",
         0,
         0,
         [](formatUnitParameters& r, Bytes&) {
             // A nonzero exponent forces the long header, which holds it in the low half of byte
             // 3. The defect list length then takes bytes 4 to 7, making the header eight bytes
             // long.
             r.changeProtectionType = true;
             r.protectionType = 2;
             r.protectionIntervalExponent = 3;
         },
         0xF0,
         {0, 0x82, 0, 3, 0, 0, 0, 0}},
        {"type 3",
         0,
         0,
         [](formatUnitParameters& r, Bytes&) {
             // Types 2 and 3 share CDB byte 1, 0xD0. What tells them apart is the protection field
             // usage in header byte 0: 0 for type 2, 1 for type 3.
             r.changeProtectionType = true;
             r.protectionType = 3;
         },
         0xD0,
         {0x01, 0x82, 0, 0}},
        {"keeps the drive's type 1", 1, 0, [](formatUnitParameters&, Bytes&) {}, 0x90, {0, 0x82, 0, 0}},
        // The short header cannot carry the exponent: keeping it needs the long one.
        {"keeps the drive's type 2 exponent 2",
         2,
         2,
         [](formatUnitParameters&, Bytes&) {},
         0xF0,
         {0, 0x82, 0, 2, 0, 0, 0, 0}},
        {"type 0 over the drive's type 1",
         1,
         0,
         [](formatUnitParameters& r, Bytes&) { r.changeProtectionType = true; },
         0x10,
         {0, 0x82, 0, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimScsiDiskConfig config = format_Config();
        config.protectionType = row.driveProtection;
        config.protectionIntervalExponent = row.driveExponent;
        open_Scsi(config);
        formatUnitParameters request = plain_Request();
        row.edit(request, pattern);
        // The last argument is false, so the call returns once the format has started and the
        // checks below see the command itself, not the polling.
        ASSERT_EQ(SUCCESS, run_Format_Unit(&device, request, false));
        const SimCommandRecord format = format_Command();
        EXPECT_EQ(hex(Bytes({0x04, row.cdb1, 0, 0, 0, 0})), hex(format.cdb));
        EXPECT_EQ(hex(row.list), hex(format.dataOut));
        EXPECT_EQ(0u, sent_Count(0x5A) + sent_Count(0x55)) << "no block descriptor without a size change";
        // A second look from the receiving side: the header as the disk took it in. Its length
        // follows the long header bit 0x20 of CDB byte 1, eight bytes with it and four without.
        // Rows without data-out have no header to compare.
        if (!row.list.empty())
        {
            EXPECT_EQ(hex(Bytes(row.list.begin(), row.list.begin() + (row.cdb1 & 0x20 ? 8 : 4))),
                      hex(disk().last_Format_Header()));
        }
    }
}

// The short header has 16 bits for the defect list length, so 65535 is its limit and 65536 bytes
// need the long one. CDB byte 1 becomes 0x20 + 0x10 + 0x05 = 0x35, where 5 is the defect list
// format, and header bytes 4 to 7 hold 00 01 00 00.
TEST_F(FormatUnit, LongDefectListSwitchesToTheLongHeader)
{
    open_Scsi(format_Config());
    Bytes defects(65536, 0);
    formatUnitParameters request = plain_Request();
    request.gList = defects.data();
    request.glistSize = static_cast<uint32_t>(defects.size());
    request.defectListFormat = 0x05; // physical sector
    ASSERT_EQ(SUCCESS, run_Format_Unit(&device, request, false));
    const SimCommandRecord format = format_Command();
    EXPECT_EQ(hex(Bytes({0x04, 0x35, 0, 0, 0, 0})), hex(format.cdb));
    ASSERT_EQ(8u + defects.size(), format.dataOut.size());
    EXPECT_EQ(hex(Bytes({0, 0x82, 0, 0, 0, 0x01, 0, 0})),
              hex(Bytes(format.dataOut.begin(), format.dataOut.begin() + 8)));
}

// A request that cannot be carried out has to be refused before opcode 04h goes out, since a
// format sent by mistake costs the data. Bad sizes and a list pointer with length 0 give
// BAD_PARAMETER; a protection type above 3 or a drive without the command gives NOT_SUPPORTED.
TEST_F(FormatUnit, RefusalsBeforeAnyFormatCommand)
{
    struct Row
    {
        const char* name;
        bool formatUnit;
        void (*edit)(formatUnitParameters&);
        eReturnValues expected;
    };
    // Static storage lets the lambda below name the array without capturing it, which keeps the
    // lambda convertible to a function pointer.
    static uint8_t defect[8] = {};
    const Row rows[] = {
        {"new block size 0", true, [](formatUnitParameters& r) { r.currentBlockSize = false; }, BAD_PARAMETER},
        {"empty defect list", true, [](formatUnitParameters& r) { r.gList = defect; }, BAD_PARAMETER},
        {"protection type 4", true,
         [](formatUnitParameters& r) {
             r.changeProtectionType = true;
             r.protectionType = 4;
         },
         NOT_SUPPORTED},
        {"no FORMAT UNIT", false, [](formatUnitParameters&) {}, NOT_SUPPORTED},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimScsiDiskConfig config = format_Config();
        config.formatUnit = row.formatUnit;
        open_Scsi(config);
        formatUnitParameters request = plain_Request();
        row.edit(request);
        EXPECT_EQ(row.expected, run_Format_Unit(&device, request, false));
        EXPECT_EQ(0u, sent_Count(0x04));
    }
}

// A new size or count goes to the drive with MODE SELECT before the format. The 16-byte descriptor
// holds the block count in bytes 0 to 7 and the block length in bytes 12 to 15. The count is the
// new last LBA plus one: 899999 gives 900000, or 0x0DBBA0. A newMaxLba of 0 becomes all FFh, as
// many blocks as fit.
TEST_F(FormatUnit, BlockDescriptorSetsLengthAndCountAndTheRecordFollows)
{
    struct Row
    {
        const char* name;
        uint16_t blockSize; // 0: keep
        uint64_t newMaxLba;
        Bytes descriptor; // as sent back with MODE SELECT (10)
        uint32_t blockAfter;
        uint64_t maxLbaAfter;
    };
    const Row rows[] = {
        {"4096 bytes, as many as fit",
         4096,
         0,
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0x10, 0},
         4096,
         124999},
        {"fewer blocks", 0, 899999, {0, 0, 0, 0, 0, 0x0D, 0xBB, 0xA0, 0, 0, 0, 0, 0, 0, 0x02, 0}, 512, 899999},
        {"520 bytes and a count", 520, 9999, {0, 0, 0, 0, 0, 0, 0x27, 0x10, 0, 0, 0, 0, 0, 0, 0x02, 0x08}, 520, 9999},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        open_Scsi(format_Config());
        // Nonzero data on the whole medium beforehand, so that the zeros read from block 0 at the
        // end can come only from the format.
        medium().fill(0, 1000000, Bytes(512, 0x5A));
        formatUnitParameters request = plain_Request();
        // Block size 0 in a row means keep the present one, so the flag and newBlockSize are
        // always set to agree.
        request.currentBlockSize = row.blockSize == 0;
        request.newBlockSize = row.blockSize;
        request.newMaxLBA = row.newMaxLba;
        request.defaultFormat = true;
        ASSERT_EQ(SUCCESS, run_Format_Unit(&device, request, true));
        std::vector<SimCommandRecord> senses = sent_Of(0x5A);
        ASSERT_FALSE(senses.empty());
        EXPECT_EQ(0x10, senses[0].cdb[1] & 0x10) << "LLBAA asked first";
        EXPECT_EQ(0x00, senses[0].cdb[2]) << "page 00h, current values";
        std::vector<SimCommandRecord> selects = sent_Of(0x55);
        ASSERT_EQ(1u, selects.size());
        EXPECT_EQ(0x01, selects[0].cdb[1]) << "PF clear, SP set";
        ASSERT_EQ(24u, selects[0].dataOut.size());
        // The eight-byte mode header: 0x01 in byte 4 announces long descriptors and 16 in the last
        // two bytes is the descriptor length. With the descriptor that makes the 24 bytes checked
        // above.
        EXPECT_EQ(hex(Bytes({0, 0, 0, 0, 0x01, 0, 0, 16})),
                  hex(Bytes(selects[0].dataOut.begin(), selects[0].dataOut.begin() + 8)));
        EXPECT_EQ(hex(row.descriptor), hex(Bytes(selects[0].dataOut.begin() + 8, selects[0].dataOut.end())));
        EXPECT_EQ(row.blockAfter, disk().config().logicalBlockSize);
        EXPECT_EQ(row.maxLbaAfter, disk().config().maxLba);
        // The library's own record has to follow the disk; a stale block size or last LBA here
        // would mislead whatever uses the device next.
        EXPECT_EQ(row.blockAfter, device.driveInfo.logicalBlockSize);
        EXPECT_EQ(row.maxLbaAfter, device.driveInfo.maxLba);
        EXPECT_EQ(Bytes(row.blockAfter, 0), medium().block(0)) << "the format initialized the medium";
    }
}

// The short descriptor has four bytes for the count. A last LBA of 0x100000000 means 0x100000001
// blocks, which cut to 32 bits would leave a drive of one block, so the request has to fail before
// MODE SELECT (6), 15h, or the format is sent.
TEST_F(FormatUnit, ShortDescriptorNeverCutsTheCount)
{
    SimScsiDiskConfig config = format_Config();
    config.maxLba = 0x1FFFFFFFFULL;
    config.unsupportedOpcodes = {0x5A, 0x55}; // MODE SENSE/SELECT (6) only: the short descriptor
    open_Scsi(config);
    formatUnitParameters request = plain_Request();
    request.newMaxLBA = 0x100000000ULL; // 2^32 + 1 blocks
    EXPECT_EQ(BAD_PARAMETER, run_Format_Unit(&device, request, false));
    EXPECT_EQ(0u, sent_Count(0x15));
    EXPECT_EQ(0u, sent_Count(0x04));

    // The count sent is 0xFFFFFFFE. One more would be 0xFFFFFFFF, which in this field asks for as
    // many blocks as fit and is no longer a number.
    request.newMaxLBA = 0xFFFFFFFDULL; // the largest count the short field can say
    ASSERT_EQ(SUCCESS, run_Format_Unit(&device, request, true));
    std::vector<SimCommandRecord> selects = sent_Of(0x15);
    ASSERT_EQ(1u, selects.size());
    EXPECT_EQ(hex(Bytes({0, 0, 0, 8, 0xFF, 0xFF, 0xFF, 0xFE, 0, 0, 0x02, 0})), hex(selects[0].dataOut));
    EXPECT_EQ(0xFFFFFFFDULL, device.driveInfo.maxLba);
}

// With polling on, the call starts an IMMED format and waits on the simulated clock until the
// drive is done. The first look comes after 2 seconds and the next 300 seconds later, so the
// progress printed then is 302 / 3000 = 10.07%.
TEST_F(FormatUnit, ImmediateFormatIsPolledToItsEnd)
{
    SimScsiDiskConfig config = format_Config();
    config.formatSeconds = 3000;
    open_Scsi(config);
    formatUnitParameters request = plain_Request();
    request.defaultFormat = true;
    device.verbosity = VERBOSITY_DEFAULT;
    capturedOutput out;
    ASSERT_EQ(SUCCESS, run_Format_Unit(&device, request, true));
    EXPECT_FALSE(disk().format_Running());
    EXPECT_GE(seconds_Waited(), 3000u);
    const std::vector<uint64_t> waits = clock->waits();
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(2 * NS, waits[0]);
    EXPECT_EQ(300 * NS, waits[1]) << "a hard drive is polled every 5 minutes";
    EXPECT_NE(std::string::npos, out.standard().find("Progress will be updated every  5 minutes \n")) << out.standard();
    EXPECT_NE(std::string::npos, out.standard().find("\r\tPercent Complete: 10.07%")) << out.standard();
    EXPECT_NE(std::string::npos, out.standard().find("Performing SCSI drive format.\n"));
}

// Without polling the call returns while the drive is still working, and the test moves the clock
// itself. At 500 of 1000 seconds the progress is 50%; at exactly 1000 the format counts as
// finished.
TEST_F(FormatUnit, ProgressWhileTheDriveFormats)
{
    SimScsiDiskConfig config = format_Config();
    config.formatSeconds = 1000;
    open_Scsi(config);
    formatUnitParameters request = plain_Request();
    request.defaultFormat = true;
    ASSERT_EQ(SUCCESS, run_Format_Unit(&device, request, false));
    // A value no progress can have, so the 0.0 below shows that get_Format_Progress wrote it.
    double percent = -1;
    EXPECT_EQ(IN_PROGRESS, get_Format_Progress(&device, &percent));
    EXPECT_DOUBLE_EQ(0.0, percent);
    clock->advance_Nanoseconds(500 * NS);
    EXPECT_EQ(IN_PROGRESS, get_Format_Progress(&device, &percent));
    EXPECT_DOUBLE_EQ(50.0, percent);
    {
        capturedOutput out;
        EXPECT_EQ(IN_PROGRESS, show_Format_Unit_Progress(&device));
        EXPECT_EQ("\tFormat Unit Progress = 50.00% \n", out.standard());
    }
    clock->advance_Nanoseconds(500 * NS);
    EXPECT_EQ(SUCCESS, get_Format_Progress(&device, &percent));
    // Progress drops back to 0 when the format is done, not to 100. Callers have to tell the end
    // by the return value changing from IN_PROGRESS to SUCCESS.
    EXPECT_DOUBLE_EQ(0.0, percent);
}

// The failure reaches the caller by two routes: through the poll when IMMED is on, and through the
// command's own status when it is off. In both cases later progress queries and the status log
// must go on reporting it.
TEST_F(FormatUnit, FailedFormatIsNeverSuccess)
{
    struct Row
    {
        const char* name;
        bool immediate, poll;
        eReturnValues expected;
    };
    const Row rows[] = {
        {"polled IMMED format", true, true, FAILURE},
        {"format without IMMED", false, false, FAILURE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimScsiDiskConfig config = format_Config();
        config.formatSeconds = 60;
        config.formatFails = true;
        open_Scsi(config);
        formatUnitParameters request = plain_Request();
        request.disableImmediate = !row.immediate;
        const eReturnValues result = run_Format_Unit(&device, request, row.poll);
        EXPECT_NE(SUCCESS, result);
        EXPECT_EQ(row.expected, result);
        double percent = 0;
        EXPECT_EQ(FAILURE, get_Format_Progress(&device, &percent)) << "MEDIUM ERROR, 31h/00h";
        formatStatus status = {};
        ASSERT_EQ(SUCCESS, get_Format_Status(&device, &status));
        EXPECT_TRUE(status.lastFormatUnitFailed);
    }
}

TEST_F(FormatUnit, SupportAndFastFormat)
{
    struct Row
    {
        const char* name;
        bool formatUnit, fastFormat;
        uint8_t version;
        bool supported, fast;
    };
    const Row rows[] = {
        {"FORMAT UNIT", true, false, 7, true, false},
        {"fast format", true, true, 7, true, true},
        {"not in the command set", false, false, 7, false, false},
        {"SPC-2 drive on a SCSI interface", false, false, 4, true, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimScsiDiskConfig config = format_Config();
        config.formatUnit = row.formatUnit;
        config.fastFormat = row.fastFormat;
        config.version = row.version;
        open_Scsi(config);
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails the row.
        bool fast = !row.fast;
        EXPECT_EQ(row.supported, is_Format_Unit_Supported(&device, &fast));
        EXPECT_EQ(row.fast, fast);
    }
}

TEST_F(FormatUnit, AtaDriveBehindSatIsNotFormattedWithFormatUnit)
{
    open_Ata();
    bool fast = true;
    EXPECT_FALSE(is_Format_Unit_Supported(&device, &fast));
    EXPECT_FALSE(fast);
}

// The fast format kind travels in CDB byte 4. With it the second wait is 5 seconds instead of the
// 300 of a full format, in keeping with a format that takes 20 seconds here. The block size change
// must still reach the library's record.
TEST_F(FormatUnit, FastFormatKindGoesInTheCdbAndShortensThePoll)
{
    SimScsiDiskConfig config = format_Config();
    config.fastFormat = true;
    config.formatSeconds = 20;
    open_Scsi(config);
    formatUnitParameters request = plain_Request();
    request.formatType = 2;
    request.currentBlockSize = false;
    request.newBlockSize = 4096;
    ASSERT_EQ(SUCCESS, run_Format_Unit(&device, request, true));
    EXPECT_EQ(0x02, format_Command().cdb[4]);
    const std::vector<uint64_t> waits = clock->waits();
    ASSERT_GE(waits.size(), 2u);
    EXPECT_EQ(5 * NS, waits[1]);
    EXPECT_EQ(4096u, device.driveInfo.logicalBlockSize);
}

// Ties the log to the request: the nonzero exponent shows up as a long header and certification as
// disabled. Polling is on, so the page is read after the format has ended.
TEST_F(FormatUnit, FormatStatusLogAfterAFormat)
{
    open_Scsi(format_Config());
    formatUnitParameters request = plain_Request();
    request.changeProtectionType = true;
    request.protectionType = 2;
    request.protectionIntervalExponent = 3;
    request.disableCertification = true;
    ASSERT_EQ(SUCCESS, run_Format_Unit(&device, request, true));
    formatStatus status = {};
    ASSERT_EQ(SUCCESS, get_Format_Status(&device, &status));
    EXPECT_FALSE(status.lastFormatUnitFailed);
    EXPECT_TRUE(status.formatParametersAllFs);
    EXPECT_TRUE(status.isLongParameterHeader);
    EXPECT_TRUE(status.formatOptionsValid);
    EXPECT_TRUE(status.disableCertify);
    EXPECT_TRUE(status.immediateResponse);
    EXPECT_EQ(3u, status.protectionIntervalExponent);
    EXPECT_TRUE(status.grownDefectsDuringCertificationValid);
    EXPECT_TRUE(status.powerOnMinutesSinceFormatValid);
    capturedOutput out;
    show_Format_Status_Log(&status);
    EXPECT_EQ("Format Status:\nThe last format unit was performed with the following parameters:\n"
              "\tProtection Field Usage: 0h\n\tFormat Options Valid\n\tCertification Disabled\n"
              "\tImmediate Response Bit set\n\tP_I_Information: 0h\n\tProtection Interval Exponent: 3\n"
              "\tDefect List Length: 0\nGrown Defects During Certification: 0\n"
              "Total Block Reassigns During Format: 0\nTotal New Blocks Reassigned: 0\n"
              "Power On Minutes Since Last Format: 0\nPower On Time Since Last Format:  \n",
              out.standard());
    EXPECT_EQ(2u, device.driveInfo.protectionType) << "the record follows the new protection";
}

TEST_F(FormatUnit, FormatStatusWithoutThePageIsNotSupported)
{
    SimScsiDiskConfig config = format_Config();
    // Drops the Format Status page, which format_Config added last.
    config.logPages.pop_back();
    open_Scsi(config);
    formatStatus status = {};
    // Set on purpose beforehand: a failed call has to clear the structure, so no old flag can pass
    // for a valid result.
    status.grownDefectsDuringCertificationValid = true;
    EXPECT_EQ(NOT_SUPPORTED, get_Format_Status(&device, &status));
    EXPECT_FALSE(status.grownDefectsDuringCertificationValid);
}
} // namespace

// The ATA SMART error-log printers on records read from the simulated drive's logs, and the
// status and error description of one entry.
#include <cstring>
#include <string>
#include <vector>

#include "ata_command_info.h"
#include "captured_output.h"
#include "sim_ata_error_logs.h"
#include "smart_error_log.h"
#include "smart_sim_fixture.h"
#include "text_lines.h"

namespace
{
// Puts made-up error records into a simulated SATA drive's SMART logs, reads them back through the
// library and checks the printed text, decoded and raw. The log address runs through all the
// helpers: it picks the register widths of the record, the log to be sized and installed, and the
// reader and printer to call. A log is sized in the config before the drive opens and filled
// afterwards; open_With keeps that order. The last test checks the text for a single error
// directly, without a drive.
constexpr uint8_t SUMMARY = 0x01;
constexpr uint8_t COMPREHENSIVE = 0x02;
// Here the log that carries 16-bit features and counts and 48-bit addresses; the records for the
// other two stay within the 8-bit and 28-bit registers.
constexpr uint8_t EXTENDED = 0x03;

size_t count_Of(const std::string& text, const std::string& what)
{
    size_t count = 0;
    // Moves on by one character after a hit, so overlapping matches count: "aa" is found twice in
    // "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

std::string command_Text(uint8_t opcode, uint16_t features, uint16_t count, uint64_t lba, uint8_t device)
{
    commandInfo info;
    // commandInfo is a character array, so sizeof covers the whole buffer here and the returned
    // string is sure to end.
    memset(info, 0, sizeof(info));
    get_Command_Info(opcode, features, count, lba, device, info);
    return info;
}

// One error after a READ DMA (EXT on log 03h) in LBA mode, with a reset before it.
SimAtaErrorLogContent one_Read_Error(uint8_t log)
{
    SimAtaErrorLogContent content;
    // Entries are numbered from 1, and the index names the one written last.
    content.index = 1;
    // Differs from the single stored entry on purpose, so that the output must keep "Found 1
    // errors" and "Total Error Count: 3" apart.
    content.errorCount = 3;
    SimAtaLoggedError error;
    SimAtaLoggedCommand reset;
    // FFh in device control marks the record as a reset. The decoded output then says "Hardware
    // Reset" and ignores the command byte ECh, which still shows in the raw row.
    reset.deviceControl = 0xFF;
    reset.command = 0xEC;
    reset.timestampMs = 1000;
    SimAtaLoggedCommand read;
    // READ DMA EXT for the extended log, READ DMA for the others. The values below have differing
    // high and low bytes, so swapped bytes would show.
    read.command = log == EXTENDED ? 0x25 : 0xC8;
    read.feature = log == EXTENDED ? 0x0102 : 0x01;
    read.count = log == EXTENDED ? 0x0208 : 0x08;
    read.lba = log == EXTENDED ? 0x0000AABB123456ULL : 0x123456;
    read.device = 0x40;
    read.timestampMs = 90061001; // 1 day, 1 hour, 1 minute, 1 second, 1 ms
    // The last two of the five command slots, printed as numbers 4 and 5. The slots before them
    // stay empty and must not be printed.
    error.commands[3] = reset;
    error.commands[4] = read;
    error.status = 0x51;
    error.error = 0x04;
    error.count = read.count;
    error.lba = read.lba;
    error.device = 0x40;
    // Appears in the last register column of the extended raw error row.
    error.transportSpecific = 0x5A;
    error.extendedInfo = {0x01, 0x02, 0x03};
    error.state = 0x03;
    // 25 hours are printed as 1 day 1 hour.
    error.lifeHours = 25;
    content.entries[1] = error;
    return content;
}

class ErrorLogPrint : public SmartSimFixture
{
  protected:
    void open_With(uint8_t log, const SimAtaErrorLogContent& content)
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        // Must come before the opening, because the drive is built from this config; the records
        // themselves go into the open drive afterwards.
        sim_Size_Ata_Error_Log(config, log, content);
        open_Sata(config);
        sim_Install_Ata_Error_Log(sata->ata, log, content);
    }

    std::string printed(uint8_t log, bool raw)
    {
        if (log == SUMMARY)
        {
            ataSummaryErrorLog record = {};
            // The log is read outside the capture, so the returned text holds the printer's output
            // alone.
            EXPECT_EQ(SUCCESS, get_ATA_Summary_SMART_Error_Log(device.get(), &record));
            return library_Output_Of([&] { print_ATA_Summary_SMART_Error_Log(&record, raw); });
        }
        std::unique_ptr<ataComprehensiveErrorLog> record(new ataComprehensiveErrorLog());
        // Logs 02h and 03h share one record type and one printer; the last argument tells the
        // reader which of the two to fetch.
        EXPECT_EQ(SUCCESS, get_ATA_Comprehensive_SMART_Error_Log(device.get(), record.get(), log == COMPREHENSIVE));
        return library_Output_Of([&] { print_ATA_Comprehensive_SMART_Error_Log(record.get(), raw); });
    }
};
} // namespace

TEST_F(ErrorLogPrint, EmptyLogsPrintTitleAndVersionOnly)
{
    struct Case
    {
        uint8_t log;
        const char* text;
    };
    const std::vector<Case> cases = {
        {SUMMARY, "SMART Summary Error Log- Version 1:\n\tNo errors found!\n"},
        {COMPREHENSIVE, "SMART Comprehensive Error Log- Version 1:\n\tNo errors found!\n"},
        {EXTENDED, "SMART Comprehensive Error Log (EXT)- Version 1:\n\tNo errors found!\n"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(int(row.log));
        open_With(row.log, SimAtaErrorLogContent());
        EXPECT_EQ(row.text, printed(row.log, false));
        EXPECT_EQ(row.text, printed(row.log, true));
    }
    // A null record must print nothing at all, not even a title.
    EXPECT_EQ("", library_Output_Of([] { print_ATA_Summary_SMART_Error_Log(nullptr, false); }));
    EXPECT_EQ("", library_Output_Of([] { print_ATA_Comprehensive_SMART_Error_Log(nullptr, true); }));
}

TEST_F(ErrorLogPrint, DecodedBlocks)
{
    struct Case
    {
        uint8_t log;
        const char* title;
        // Built with the library's own command description, so this test checks where that text is
        // placed and leaves its wording aside.
        std::string readLine;
        const char* errorLine;
    };
    const std::vector<Case> cases = {
        {SUMMARY,
         "SMART Summary Error Log- Version 1:", "5 - 1D:1H:1M:1S:1MS - " + command_Text(0xC8, 1, 8, 0x123456, 0x40),
         "Error: Status: Error Reg Valid\tError: Abort\tLBA: 1193046\tDevice: 40"},
        {COMPREHENSIVE, "SMART Comprehensive Error Log- Version 1:",
         "5 - 1D:1H:1M:1S:1MS - " + command_Text(0xC8, 1, 8, 0x123456, 0x40),
         "Error: Status: Error Reg Valid\tError: Abort\tLBA: 1193046\tDevice: 40"},
        {EXTENDED, "SMART Comprehensive Error Log (EXT)- Version 1:",
         "5 - 1D:1H:1M:1S:1MS - " + command_Text(0x25, 0x0102, 0x0208, 0xAABB123456ULL, 0x40),
         "Error: Status: Error Reg Valid\tError: Abort\tLBA: 733282972758\tDevice: 40"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(int(row.log));
        open_With(row.log, one_Read_Error(row.log));
        const std::vector<std::string> lines = lines_Of(printed(row.log, false));
        // The whole output is compared, so extra lines for empty command slots would fail. The
        // commands run from the oldest to the one that failed, followed by the error line.
        const std::vector<std::string> expected = {
            row.title,
            "\tFound 1 errors! Total Error Count: 3",
            "",
            "===============================================",
            "Error 1 - Drive State: Active/Idle Life Timestamp:  1 day 1 hour ",
            "4 - 0D:0H:0M:1S:0MS - Hardware Reset",
            row.readLine,
            row.errorLine,
        };
        EXPECT_EQ(expected, lines);
    }
}

TEST_F(ErrorLogPrint, RawBlocks)
{
    open_With(SUMMARY, one_Read_Error(SUMMARY));
    std::vector<std::string> lines = lines_Of(printed(SUMMARY, true));
    // An assertion that ends the test, because the indexes below need the lines to exist. The
    // extended output is two lines longer, all of it in the command key.
    ASSERT_EQ(22u, lines.size());
    EXPECT_EQ("\t-----Command Key-----", lines[2]);
    EXPECT_EQ("\tDH - Device/Head \tVU Bytes - Extended Error Info (Vendor Unique)", lines[11]);
    EXPECT_EQ("\t---------------------", lines[12]);
    EXPECT_EQ("Error 1 - Drive State: Active/Idle(03h) Life Timestamp:  1 day 1 hour ", lines[15]);
    EXPECT_EQ("CD FT SC LL LM LH DH DC\tTimeStamp", lines[16]);
    EXPECT_EQ("EC 00 00 00 00 00 40 FF\t0D:0H:0M:1S:0MS", lines[17]);
    // The address is printed low byte first: 123456h becomes 56 34 12.
    EXPECT_EQ("C8 01 08 56 34 12 40 00\t1D:1H:1M:1S:1MS", lines[18]);
    EXPECT_EQ("", lines[19]);
    EXPECT_EQ("ST ER SC LL LM LH DH\tVU Bytes", lines[20]);
    // Three bytes of extended information were set; the rest of the 19-byte field prints as zeros.
    EXPECT_EQ("51 04 08 56 34 12 40\t01020300000000000000000000000000000000", lines[21]);

    open_With(EXTENDED, one_Read_Error(EXTENDED));
    lines = lines_Of(printed(EXTENDED, true));
    ASSERT_EQ(24u, lines.size());
    EXPECT_EQ("\tCD - Command     \tFT - Feature     \tFTe - Feature Ext", lines[3]);
    EXPECT_EQ("\tDH - Device/Head \tDC - Device Control\tVU Bytes - Extended Error Info (Vendor Unique)", lines[13]);
    EXPECT_EQ("CD FT FTe SC SCe LL LM LH LLe LMe LHe DH DC\tTimeStamp", lines[18]);
    EXPECT_EQ("EC 00 00  00 00  00 00 00 00  00  00  40 FF\t0D:0H:0M:1S:0MS", lines[19]);
    // Each low byte comes before its high byte: feature 0102h gives 02 01 and count 0208h gives 08
    // 02. The address is split into its low three bytes, 56 34 12, and its high three, BB AA 00.
    EXPECT_EQ("25 02 01  08 02  56 34 12 BB  AA  00  40 00\t1D:1H:1M:1S:1MS", lines[20]);
    EXPECT_EQ("ST ER     SC SCe LL LM LH LLe LMe LHe DH DC\tVU Bytes", lines[22]);
    // An error record has no feature registers, so that space stays blank. The last register
    // column holds the transport specific byte 5Ah.
    EXPECT_EQ("51 04     08 02  56 34 12 BB  AA  00  40 5A\t01020300000000000000000000000000000000", lines[23]);
}

TEST_F(ErrorLogPrint, EntryLimitsStatesAndChecksum)
{
    struct Case
    {
        uint8_t log;
        uint16_t pages;
        unsigned entries;
        // The number of entries expected in the output, which for the comprehensive log is below
        // the number stored: 25 of 30.
        size_t printed;
    };
    const std::vector<Case> cases = {
        {SUMMARY, 1, 5, 5},
        {COMPREHENSIVE, 6, 30, 25},
        {EXTENDED, 8, 30, 30},
    };
    // 12h must read as Standby, so the high four bits do not count for a known state. The reserved
    // and vendor specific states show the full byte.
    const uint8_t states[] = {0x00, 0x01, 0x12, 0x03, 0x04, 0x05, 0x0A, 0x0B, 0xFF};
    const char* const stateTexts[] = {
        "Drive State: Unknown Life",
        "Drive State: Sleep Life",
        "Drive State: Standby Life",
        "Drive State: Active/Idle Life",
        "Drive State: Executing Off-line or self test Life",
        "Drive State: Reserved (05h) Life",
        "Drive State: Reserved (0Ah) Life",
        "Drive State: Vendor Specific (0Bh) Life",
        "Drive State: Vendor Specific (FFh) Life",
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(int(row.log));
        SimAtaErrorLogContent content;
        content.pages = row.pages;
        content.index = row.entries;
        content.errorCount = 999;
        // A bad checksum on the first page must give one warning and still let the entries print.
        content.badChecksumPages = {0};
        for (unsigned n = 1; n <= row.entries; ++n)
        {
            SimAtaLoggedError error;
            // Cycles through the nine states: entry 1 takes states[1] and entry 9 takes states[0].
            // Any nine entries in a row cover them all, so 25 printed ones are enough.
            error.state = states[n % 9];
            content.entries[n] = error;
        }
        open_With(row.log, content);
        const std::string text = printed(row.log, false);
        // The line breaks on both sides tie the count to whole separator lines, one for each
        // printed entry.
        EXPECT_EQ(row.printed, count_Of(text, "\n===============================================\n"));
        EXPECT_EQ(1u, count_Of(text, "\tWARNING: Invalid checksum was detected when reading SMART Error log data!\n"));
        EXPECT_EQ(1u, count_Of(text, "Error 1 - ")) << "numbered from 1";
        // The summary log holds five entries and cannot show all nine states, so it skips this
        // check.
        for (size_t s = 0; s < 9 && row.entries >= 9; ++s)
            EXPECT_NE(std::string::npos, text.find(stateTexts[s])) << stateTexts[s];
        EXPECT_EQ(row.printed, count_Of(text, "Error: Status: Error Reg Valid\tError: Uncorrectable Data\tLBA: "))
            << "no command: opcode 0 prints the LBA in hexadecimal";
    }
}

TEST(ErrorInfo, StatusAndErrorTexts)
{
    struct Case
    {
        uint8_t opcode;
        // The device register as sent with the command. Its bit 6 selects LBA mode: opcode C8h
        // with 40h here prints a decimal LBA, with 00h a cylinder, head and sector.
        uint8_t commandDevice;
        uint8_t status;
        uint8_t error;
        uint64_t lba;
        // The device register reported with the error. Its low four bits extend a 28-bit address:
        // 45h with 123456h is 5123456h, printed as 85079126. In the cylinder form they are the
        // head, so A7h gives head 7.
        uint8_t device;
        const char* text;
    };
    // One error bit can mean different things by opcode: 02h is "Track Zero Not Found" for 10h but
    // unknown for EFh. With bit 0 of the status clear, as in 50h, the error register is not
    // decoded and its 04h goes unreported. D4h combines four bits, 80h, 40h, 10h and 04h, and all
    // four are named. Address 030201h without LBA mode is cylinder 0302h = 770 and sector 1.
    const std::vector<Case> cases = {
        {0x25, 0x40, 0x51, 0x04, 0xAABB123456ULL, 0x40,
         "Status: Error Reg Valid\tError: Abort\tLBA: 733282972758\tDevice: 40"},
        {0x12, 0x00, 0x51, 0x00, 0, 0xA0,
         "Status: Error Reg Valid\tError: (Likely) Track Zero Not Found\tLBA: 000000000000h\tDevice: A0"},
        {0x10, 0x00, 0x51, 0x02, 0, 0xA0,
         "Status: Error Reg Valid\tError: Track Zero Not Found\tLBA: 000000000000h\tDevice: A0"},
        {0xEF, 0x00, 0x51, 0x02, 0x1234, 0x00,
         "Status: Error Reg Valid\tError: Unknown Error Condition (02h)\tLBA: 000000001234h\tDevice: 00"},
        {0xB0, 0x00, 0x50, 0x04, 0xC24F00, 0x00,
         "Status: Unknown Status Bits Set: 50h)\tError: No Error Bits Set\tLBA: 000000C24F00h\tDevice: 00"},
        {0xC8, 0x40, 0x71, 0xD4, 0x123456, 0x45,
         "Status: Device Fault, Error Reg Valid\tError: Abort, Interface CRC Error, Uncorrectable Data, ID Not "
         "Found\tLBA: 85079126\tDevice: 45"},
        {0xC8, 0x00, 0x25, 0x00, 0x030201, 0xA7,
         "Status: Device Fault, Alignment Error, Error Reg Valid\tError: Unknown Error Condition (00h)\tCyl: 770 Head: "
         "7 Sector: 1\tDevice: A7"},
        {0x2A, 0x40, 0x55, 0x01, 77, 0x40,
         "Status: Alignment Error, Deferred Write Error, Error Reg Valid\tError: Command Completion Time Out\tLBA: "
         "77\tDevice: 40"},
        {0x25, 0x40, 0x10, 0x01, 77, 0x40,
         "Status: Unknown Status Bits Set: 10h)\tError: No Error Bits Set\tLBA: 77\tDevice: 40"},
        {0xC8, 0x40, 0x51, 0x01, 5, 0x40,
         "Status: Error Reg Valid\tError: Unknown Error Condition (01h)\tLBA: 5\tDevice: 40"},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.text);
        commandInfo info;
        // Filled with a visible character rather than zeros, so the function must end the string
        // itself for the comparison to hold.
        memset(info, 'x', sizeof(info));
        get_Error_Info(row.opcode, row.commandDevice, row.status, row.error, 0x1234, row.lba, row.device, 0x99, info);
        EXPECT_EQ(row.text, std::string(info));
    }
}

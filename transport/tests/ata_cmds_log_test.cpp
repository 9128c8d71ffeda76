// READ/WRITE LOG (DMA) EXT and SMART builders against the simulated SATA drive: what the SAT
// layer decoded from the CDB, and the checksum rule on what came back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ata_builder_sim_fixture.h"
#include "ata_cmds_log.h"

namespace
{
// The low byte is left zero so that a case can OR a log address or test number into LBA 7:0, for
// example SMART_LBA | 0x80 gives C24F80h for log 80h.
constexpr uint64_t SMART_LBA = 0xC24F00; // LBA mid 4Fh, LBA high C2h

// Fixes what the log cases share, a 16-byte CDB and the default time-out, so a row states just the
// call, the registers, the transfer, the result and the two texts. The registers are compared even
// where the expected result is ABORTED.
AtaBuilderCase log_Case(const char* label, std::function<eReturnValues(tDevice*, uint8_t*)> send,
                        const SimAtaTaskFile& registers, const AtaTransfer& transfer, eReturnValues result,
                        const char* announce, const char* resultName)
{
    // The initialisers are positional and must stay in the field order of AtaBuilderCase. The
    // callable arrives by value and is moved in, so send is not usable after this statement.
    return AtaBuilderCase{label,  std::move(send), registers,  16, transfer, ATA_TEST_DEFAULT_TIMEOUT_MS,
                          result, announce,        resultName, 0};
}

// Takes the full length in bytes, not a block count: the 256-block read passes 131072. Unit and
// length are given separately, so a case states what the SAT layer has to derive from count times
// 512.
AtaTransfer blocks(uint8_t protocol, bool in, uint32_t bytes)
{
    return ata_Transfer(protocol, in, bytes, AtaUnit::blocks512);
}

// A 512-byte block whose bytes do not sum to 0.
std::vector<uint8_t> bad_Checksum_Block()
{
    // The last byte stays 0, so nothing balances the two bytes set below.
    std::vector<uint8_t> block(512, 0);
    block[0] = 0x01;
    // 01h + 5Ah = 5Bh, which is not 0 modulo 256, so the block fails a sum-to-zero test. The two
    // non-zero bytes also make it differ from a cleared buffer when a test compares contents.
    block[100] = 0x5A;
    return block;
}

// Adds one helper for refusals that happen after the builder has announced the command, where the
// printed line has to be checked along with the return value and the number of SG_IO calls.
class AtaLogCmdsTest : public AtaBuilderSimFixture
{
  protected:
    // The argument check fails after the "Sending" line: BAD_PARAMETER, nothing sent.
    void expect_Refused_After_Line(const char* label, const std::function<eReturnValues(tDevice*)>& call,
                                   const std::string& line)
    {
        // Puts the label on each failure reported from here, since the checks below share the same
        // lines for every caller.
        SCOPED_TRACE(label);
        // Earlier calls in the same test may have left entries; without clearing, the zero
        // expected below would not speak for this call alone.
        clear_Logs();
        // The "Sending" line is compared below, so command names are switched on for this one call
        // and verbosity goes back to quiet straight after it, before the checks.
        device.verbosity = VERBOSITY_COMMAND_NAMES;
        // Starts as a value other than the expected BAD_PARAMETER, so the check passes only if the
        // call itself supplied the result.
        eReturnValues ret = UNKNOWN;
        const std::string out = ata_Stdout_Of([&] { ret = call(&device); });
        device.verbosity = VERBOSITY_QUIET;
        EXPECT_EQ(BAD_PARAMETER, ret);
        EXPECT_EQ(0u, sg_Io_Count()) << log_Text();
        // The whole captured text is compared, so the expected line must carry its newline, and
        // further output such as a "returning" line would fail the check.
        EXPECT_EQ(line, out);
    }
};

// Checks how the arguments spread over the registers. The log address sits in LBA 7:0 and the low
// page byte in LBA 15:8, so log 04h page 1 becomes 0104h. Count is the length in 512-byte blocks.
// The opcode changes with the DMA argument: 2Fh to 47h for reading, 3Fh to 57h for writing.
TEST_F(AtaLogCmdsTest, ReadAndWriteLogExtRegisters)
{
    // The text prints page and count in decimal but the log address in hex: page 0102h appears as
    // 258. Rows that expect ABORTED still pin down the registers and the transfer that went out.
    check_Cases({
        log_Case(
            "read log directory by PIO",
            [](tDevice* d, uint8_t* b) { return ata_Read_Log_Ext(d, 0x00, 0, b, 512, false, 0); },
            ata_Registers(0x2F, 0, 0x0001, 0x00, 0x00), blocks(SimSatProtocol::PIO_DATA_IN, true, 512), SUCCESS,
            "Sending ATA Read Log Ext command - Log 00h, Page 0, Count 1", "Read Log Ext"),
        // Page 0102h: 02h in LBA 15:8, 01h in LBA 39:32; the feature argument goes out as is.
        log_Case(
            "read log, page and feature spread over the registers",
            [](tDevice* d, uint8_t* b) { return ata_Read_Log_Ext(d, 0x30, 0x0102, b, 512, false, 0x1234); },
            ata_Registers(0x2F, 0x1234, 0x0001, 0x0100000230ULL, 0x00), blocks(SimSatProtocol::PIO_DATA_IN, true, 512),
            ABORTED, "Sending ATA Read Log Ext command - Log 30h, Page 258, Count 1", "Read Log Ext"),
        // 256 blocks: count 00h, count ext 01h.
        log_Case(
            "read log DMA on a UDMA drive, 131072 bytes",
            [](tDevice* d, uint8_t* b) { return ata_Read_Log_Ext(d, 0x04, 0, b, 131072, true, 0); },
            ata_Registers(0x47, 0, 0x0100, 0x04, 0x00), blocks(SimSatProtocol::UDMA_DATA_IN, true, 131072), ABORTED,
            "Sending ATA Read Log Ext DMA command - Log 04h, Page 0, Count 256", "Read Log Ext DMA"),
        log_Case(
            "read log DMA on a multiword DMA drive",
            [](tDevice* d, uint8_t* b) {
                // The DMA mode on the device picks the SAT protocol, not the opcode: the command
                // stays 47h, but the transfer is expected as DMA here and as UDMA_DATA_IN in the
                // row before.
                d->driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_MWDMA;
                eReturnValues ret = ata_Read_Log_Ext(d, 0x04, 1, b, 512, true, 0);
                // Must be put back before returning, because the "write host log by DMA" row uses
                // the same table and expects UDMA_DATA_OUT. The result is held in ret so that the
                // restore can run first.
                d->driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_UDMA;
                return ret;
            },
            ata_Registers(0x47, 0, 0x0001, 0x0104, 0x00), blocks(SimSatProtocol::DMA, true, 512), SUCCESS,
            "Sending ATA Read Log Ext DMA command - Log 04h, Page 1, Count 1", "Read Log Ext DMA"),
        log_Case(
            "write host log by PIO",
            [](tDevice* d, uint8_t* b) { return ata_Write_Log_Ext(d, 0x80, 1, b, 1024, false, false); },
            ata_Registers(0x3F, 0, 0x0002, 0x0180, 0x00), blocks(SimSatProtocol::PIO_DATA_OUT, false, 1024), SUCCESS,
            "Sending ATA Write Log Ext command - Log 80h, Page 1, Count 2", "Write Log Ext"),
        log_Case(
            "write host log by DMA",
            [](tDevice* d, uint8_t* b) { return ata_Write_Log_Ext(d, 0x81, 0, b, 512, true, false); },
            ata_Registers(0x57, 0, 0x0001, 0x81, 0x00), blocks(SimSatProtocol::UDMA_DATA_OUT, false, 512), SUCCESS,
            "Sending ATA Write Log Ext DMA command - Log 81h, Page 0, Count 1", "Write Log Ext DMA"),
    });
}

// The last argument of ata_Write_Log_Ext decides whether CK_COND is set in the CDB, which asks the
// SAT layer to return the ATA registers even when the command succeeds.
TEST_F(AtaLogCmdsTest, WriteLogExtAsksForRegistersOnlyWhenForced)
{
    std::vector<uint8_t> block(512, 0x11);
    EXPECT_EQ(SUCCESS, ata_Write_Log_Ext(&device, 0x80, 0, block.data(), 512, false, false));
    // Differs from the call above in the last argument alone, so a change of ckCond between the
    // two entries can come from nothing else.
    EXPECT_EQ(SUCCESS, ata_Write_Log_Ext(&device, 0x80, 0, block.data(), 512, false, true));
    const std::vector<SimAtaLogEntry> entries = sent();
    // Stops the test here if the number of commands is wrong, as the lines below index both
    // entries.
    ASSERT_EQ(2u, entries.size()) << log_Text();
    EXPECT_FALSE(entries[0].ata.ckCond) << entries[0].text();
    EXPECT_TRUE(entries[1].ata.ckCond) << entries[1].text();
}

// The announcement is built from the raw arguments before they are checked. Its count is the size
// divided by 512 and cut down: 511 gives 0 and 513 gives 1, and both are refused because they are
// not whole blocks.
TEST_F(AtaLogCmdsTest, LogExtArgumentChecksFollowTheSendingLine)
{
    // Far smaller than the length claimed in the 65537-block case. That works because a refused
    // call sends nothing, so the data is not transferred.
    std::vector<uint8_t> buffer(1024);
    uint8_t* data = buffer.data();
    // Shared by sizes 0 and 511, which both divide down to a count of 0.
    const std::string read0 = "Sending ATA Read Log Ext command - Log 03h, Page 0, Count 0\n";
    expect_Refused_After_Line(
        "size 0", [&](tDevice* d) { return ata_Read_Log_Ext(d, 0x03, 0, data, 0, false, 0); }, read0);
    expect_Refused_After_Line(
        "size 511", [&](tDevice* d) { return ata_Read_Log_Ext(d, 0x03, 0, data, 511, false, 0); }, read0);
    expect_Refused_After_Line(
        "size 513", [&](tDevice* d) { return ata_Read_Log_Ext(d, 0x03, 0, data, 513, false, 0); },
        "Sending ATA Read Log Ext command - Log 03h, Page 0, Count 1\n");
    expect_Refused_After_Line(
        "no buffer", [](tDevice* d) { return ata_Read_Log_Ext(d, 0x03, 0, nullptr, 512, false, 0); },
        "Sending ATA Read Log Ext command - Log 03h, Page 0, Count 1\n");
    // More blocks than the 16-bit count can name (65536 is sent as 0).
    expect_Refused_After_Line(
        "65537 blocks", [&](tDevice* d) { return ata_Read_Log_Ext(d, 0x03, 0, data, 65537u * 512u, false, 0); },
        "Sending ATA Read Log Ext command - Log 03h, Page 0, Count 65537\n");
    // The write builder follows the same rule: 100 / 512 is 0 in the announcement, and the partial
    // block is refused.
    expect_Refused_After_Line(
        "write, size 100", [&](tDevice* d) { return ata_Write_Log_Ext(d, 0x80, 0, data, 100, false, false); },
        "Sending ATA Write Log Ext command - Log 80h, Page 0, Count 0\n");
    // Comes after the size and buffer cases and is not undone, so from here on a valid buffer and
    // a whole block are refused for the missing DMA mode alone. GoogleTest builds a new fixture
    // object for the next test.
    device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_NO_DMA;
    expect_Refused_After_Line(
        "DMA without a DMA mode", [&](tDevice* d) { return ata_Read_Log_Ext(d, 0x03, 0, data, 512, true, 0); },
        "Sending ATA Read Log Ext DMA command - Log 03h, Page 0, Count 1\n");
    expect_Refused_After_Line(
        "write DMA without a DMA mode",
        [&](tDevice* d) { return ata_Write_Log_Ext(d, 0x80, 0, data, 512, true, false); },
        "Sending ATA Write Log Ext DMA command - Log 80h, Page 0, Count 1\n");
}

// The same faulty block is placed in three logs, so whether a warning comes back depends on which
// log is read and not on the data.
TEST_F(AtaLogCmdsTest, ChecksummedLogsAreTestedAfterTheRead)
{
    const std::vector<uint8_t> bad = bad_Checksum_Block();
    // The pages must be in place before the first read. For log 04h the block goes to page 1, so
    // that a two-block read starting at page 0 meets it in its second half.
    ata->set_Log_Page(0x07, 0, bad);
    ata->set_Log_Page(0x03, 0, bad);
    ata->set_Log_Page(0x04, 1, bad);

    // Extended self-test and comprehensive error logs: the data stay in the buffer.
    std::vector<uint8_t> page(512);
    EXPECT_EQ(WARN_INVALID_CHECKSUM, ata_Read_Log_Ext(&device, 0x07, 0, page.data(), 512, false, 0));
    // The warning does not withhold the data: a caller that gets WARN_INVALID_CHECKSUM still holds
    // the full page and may decide what to do with it.
    EXPECT_TRUE(page == bad);
    // Read by DMA where log 07h was read by PIO, so the checksum test is shown to apply on both
    // paths.
    EXPECT_EQ(WARN_INVALID_CHECKSUM, ata_Read_Log_Ext(&device, 0x03, 0, page.data(), 512, true, 0));

    // Device statistics carry no checksum: a bad second page passes.
    std::vector<uint8_t> pages(1024);
    EXPECT_EQ(SUCCESS, ata_Read_Log_Ext(&device, 0x04, 0, pages.data(), 1024, false, 0));
    // Page 1 starts at byte 512 of the two-block buffer. The comparison proves that the faulty
    // block really arrived and that SUCCESS was not due to some other data.
    EXPECT_TRUE(std::vector<uint8_t>(pages.begin() + 512, pages.end()) == bad);

    // The drive's own pages sum to zero.
    EXPECT_EQ(SUCCESS, ata_Read_Log_Ext(&device, 0x11, 0, page.data(), 512, false, 0));
    // A failed read is returned as it came, untested.
    ata->faults().add(SimAtaFault::on_Command(0x2F).abort().once());
    // Log 07h still holds the faulty block, yet the result is ABORTED and not the checksum
    // warning, so a failed send takes precedence over the test of the buffer.
    EXPECT_EQ(ABORTED, ata_Read_Log_Ext(&device, 0x07, 0, page.data(), 512, false, 0));
}

// Every row uses opcode B0h; the feature register names the subcommand and the LBA carries the
// C2h/4Fh signature. The low LBA byte is the log address or the offline test, for example C24F02h
// for test 02h.
TEST_F(AtaLogCmdsTest, SmartRegistersAndProtocols)
{
    // Autosave is switched through the count: F1h for on, 00h for off. The offline time-out is
    // passed in seconds and expected in milliseconds, 600 becoming 600000. The disable and enable
    // rows close the table in that order, and the check after it relies on this.
    check_Cases({
        ata_Cdb12_Case(
            "read data", [](tDevice* d, uint8_t* b) { return ata_SMART_Read_Data(d, b, 512); },
            ata_Registers(0xB0, 0xD0, 1, SMART_LBA, 0x00), blocks(SimSatProtocol::PIO_DATA_IN, true, 512),
            ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA SMART command - Read Data", "SMART Read Data"),
        ata_Cdb12_Case(
            "read thresholds", [](tDevice* d, uint8_t* b) { return ata_SMART_Read_Thresholds(d, b, 512); },
            ata_Registers(0xB0, 0xD1, 1, SMART_LBA, 0x00), blocks(SimSatProtocol::PIO_DATA_IN, true, 512),
            ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA SMART command - Read Thresholds",
            "SMART Read Thresholds"),
        ata_Cdb12_Case(
            "attribute autosave on", [](tDevice* d, uint8_t*) { return ata_SMART_Attribute_Autosave(d, true); },
            ata_Registers(0xB0, 0xD2, 0xF1, SMART_LBA, 0x00), ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA SMART command - Attribute Autosave", "SMART Attribute Autosave"),
        ata_Cdb12_Case(
            "attribute autosave off", [](tDevice* d, uint8_t*) { return ata_SMART_Attribute_Autosave(d, false); },
            ata_Registers(0xB0, 0xD2, 0x00, SMART_LBA, 0x00), ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA SMART command - Attribute Autosave", "SMART Attribute Autosave"),
        ata_Cdb12_Case(
            "save attributes", [](tDevice* d, uint8_t*) { return ata_SMART_Save_Attributes(d); },
            ata_Registers(0xB0, 0xD3, 0, SMART_LBA, 0x00), ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA SMART command - Save Attributes", "SMART Save Attribute"),
        ata_Cdb12_Case(
            "offline immediate with its own time-out",
            [](tDevice* d, uint8_t*) { return ata_SMART_Offline(d, 0x02, 600); },
            ata_Registers(0xB0, 0xD4, 0, SMART_LBA | 0x02, 0x00), ata_Non_Data(), 600 * 1000, SUCCESS,
            "Sending ATA SMART command - Offline Immediate - test 02h", "SMART Offline Immediate"),
        ata_Cdb12_Case(
            "read log", [](tDevice* d, uint8_t* b) { return ata_SMART_Read_Log(d, 0x01, b, 512); },
            ata_Registers(0xB0, 0xD5, 1, SMART_LBA | 0x01, 0x00), blocks(SimSatProtocol::PIO_DATA_IN, true, 512),
            ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA SMART command - Read Log - Log 01h, Count 1",
            "SMART Read Log"),
        ata_Cdb12_Case(
            "write log", [](tDevice* d, uint8_t* b) { return ata_SMART_Write_Log(d, 0x80, b, 1024, false); },
            ata_Registers(0xB0, 0xD6, 2, SMART_LBA | 0x80, 0x00), blocks(SimSatProtocol::PIO_DATA_OUT, false, 1024),
            ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS, "Sending ATA SMART command - Write Log - Log 80h, Count 2",
            "SMART Write Log"),
        ata_Cdb12_Case(
            "return status", [](tDevice* d, uint8_t*) { return ata_SMART_Return_Status(d); },
            ata_Registers(0xB0, 0xDA, 0, SMART_LBA, 0x00), ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA SMART command - Return Status", "SMART Return Status"),
        ata_Cdb12_Case(
            "disable operations", [](tDevice* d, uint8_t*) { return ata_SMART_Disable_Operations(d); },
            ata_Registers(0xB0, 0xD9, 0, SMART_LBA, 0x00), ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA SMART command - Disable Operations", "SMART Disable Operations"),
        ata_Cdb12_Case(
            "enable operations", [](tDevice* d, uint8_t*) { return ata_SMART_Enable_Operations(d); },
            ata_Registers(0xB0, 0xD8, 0, SMART_LBA, 0x00), ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA SMART command - Enable Operations", "SMART Enable Operations"),
    });
    // Enable follows disable as the last row, so the flag shows that the drive acted on the final
    // command.
    EXPECT_TRUE(ata->smart_Enabled());
}

// Subcommands without a text of their own leave the "Sending" line open and return as "SMART".
TEST_F(AtaLogCmdsTest, SmartSubcommandsWithoutText)
{
    // One row holds the call and the two register values that tell the subcommands apart; what
    // they have in common is checked in the loop.
    struct Row
    {
        const char* label;
        std::function<eReturnValues(tDevice*)> send;
        uint8_t feature;
        uint8_t count;
    };
    // Auto offline is switched by count, F8h for on and 00h for off. The last row uses the general
    // builder with no data, and its final argument 12h has to appear as the count.
    const std::vector<Row> rows = {
        {"auto offline on", [](tDevice* d) { return ata_SMART_Auto_Offline(d, true); }, 0xDB, 0xF8},
        {"auto offline off", [](tDevice* d) { return ata_SMART_Auto_Offline(d, false); }, 0xDB, 0x00},
        {"unknown subcommand", [](tDevice* d) { return ata_SMART_Command(d, 0xE3, 0x07, nullptr, 0, 30, false, 0x12); },
         0xE3, 0x12},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        clear_Logs();
        device.verbosity = VERBOSITY_COMMAND_NAMES;
        // The returned value is not part of this test: the text and the registers are what the row
        // pins down.
        const std::string out = ata_Stdout_Of([&] { row.send(&device); });
        device.verbosity = VERBOSITY_QUIET;
        // Searching with rfind from position 0 is a prefix test. Because the announcement has no
        // newline, "SMART returning: " follows on the same line; the result after it is not
        // compared.
        EXPECT_EQ(0u, out.rfind("Sending ATA SMART command - SMART returning: ", 0)) << out;
        const std::vector<SimAtaLogEntry> entries = sent();
        // A failed assertion leaves the test function, so the remaining rows do not run after it.
        ASSERT_EQ(1u, entries.size()) << log_Text();
        EXPECT_EQ(row.feature, entries[0].ata.taskFile.feature) << entries[0].text();
        EXPECT_EQ(row.count, entries[0].ata.taskFile.count) << entries[0].text();
        EXPECT_EQ(SimSatProtocol::NON_DATA, entries[0].ata.protocol) << entries[0].text();
        // The mask drops LBA 7:0, so the rows are held to the 4Fh/C2h signature and not to the low
        // byte.
        EXPECT_EQ(0xC24F00u, entries[0].ata.taskFile.lba & 0xFFFF00u) << entries[0].text();
    }
}

// The command succeeds in both states. The verdict is carried only by LBA mid and high, left in
// lastAtaRegisters: 4Fh/C2h normally, F4h/2Ch once a threshold is exceeded. A caller must
// therefore look at the registers and not just at SUCCESS.
TEST_F(AtaLogCmdsTest, SmartReturnStatusBringsBackTheVerdict)
{
    EXPECT_EQ(SUCCESS, ata_SMART_Return_Status(&device));
    EXPECT_EQ(0x4F, device.driveInfo.lastAtaRegisters.lbaMid);
    EXPECT_EQ(0xC2, device.driveInfo.lastAtaRegisters.lbaHigh);

    SimAtaDriveConfig config = ata_Builder_Drive_Config();
    // Has to be set before open_Drive, which is given the configuration; the command after it then
    // talks to the newly opened drive.
    config.smartThresholdExceeded = true;
    open_Drive(config);
    EXPECT_EQ(SUCCESS, ata_SMART_Return_Status(&device));
    EXPECT_EQ(0xF4, device.driveInfo.lastAtaRegisters.lbaMid);
    EXPECT_EQ(0x2C, device.driveInfo.lastAtaRegisters.lbaHigh);
}

TEST_F(AtaLogCmdsTest, SmartReadClearsTheBufferBeforeSending)
{
    // The fault is tied to both the opcode and feature D0h, so it hits the read-data subcommand
    // and not SMART commands in general.
    ata->faults().add(SimAtaFault::on_Command(0xB0, 0xD0).abort().once());
    // Filled with EEh so that zeros found afterwards must have been written by the call. With the
    // command aborted, stale bytes from an earlier read cannot be mistaken for SMART data.
    std::vector<uint8_t> buffer(512, 0xEE);
    EXPECT_EQ(ABORTED, ata_SMART_Read_Data(&device, buffer.data(), 512));
    EXPECT_TRUE(buffer == std::vector<uint8_t>(512, 0));
}

// The checksum result must not depend on verbosity: the same log is read twice, and just the
// printed warning goes away at the lower level.
TEST_F(AtaLogCmdsTest, SmartLogChecksumWarning)
{
    std::vector<uint8_t> bad = bad_Checksum_Block();
    ata->set_Log_Page(0x06, 0, bad);
    std::vector<uint8_t> buffer(512);

    device.verbosity = VERBOSITY_COMMAND_NAMES;
    eReturnValues ret = UNKNOWN;
    std::string out = ata_Stdout_Of([&] { ret = ata_SMART_Read_Log(&device, 0x06, buffer.data(), 512); });
    EXPECT_EQ(WARN_INVALID_CHECKSUM, ret);
    EXPECT_TRUE(buffer == bad);
    // Searched for inside the output rather than compared whole, since the command announcement is
    // printed at this level too.
    EXPECT_NE(std::string::npos, out.find("Warning: Log Checksum is invalid\n")) << out;

    // At this level neither the announcement nor the warning appears, so the return value is the
    // caller's sole sign of the bad checksum.
    device.verbosity = VERBOSITY_DEFAULT;
    out = ata_Stdout_Of([&] { ret = ata_SMART_Read_Log(&device, 0x06, buffer.data(), 512); });
    EXPECT_EQ(WARN_INVALID_CHECKSUM, ret);
    EXPECT_EQ("", out);
    device.verbosity = VERBOSITY_QUIET;

    // A host log is not tested: what was written comes back as it was.
    EXPECT_EQ(SUCCESS, ata_SMART_Write_Log(&device, 0x80, bad.data(), 512, false));
    EXPECT_EQ(SUCCESS, ata_SMART_Read_Log(&device, 0x80, buffer.data(), 512));
    EXPECT_TRUE(buffer == bad);
}

TEST_F(AtaLogCmdsTest, SmartDataArgumentChecksFollowTheSendingLine)
{
    // 256 * 512 = 131072 bytes, the full length claimed by the last case, so that case is refused
    // for its count and not for a short buffer.
    std::vector<uint8_t> buffer(256 * 512);
    uint8_t* data = buffer.data();
    expect_Refused_After_Line(
        "read data, no buffer", [](tDevice* d) { return ata_SMART_Read_Data(d, nullptr, 512); },
        "Sending ATA SMART command - Read Data\n");
    // 256 bytes is half a block; the announcement for this subcommand prints no count, so the size
    // does not show in the text.
    expect_Refused_After_Line(
        "read thresholds, 256 bytes", [&](tDevice* d) { return ata_SMART_Read_Thresholds(d, data, 256); },
        "Sending ATA SMART command - Read Thresholds\n");
    expect_Refused_After_Line(
        "write log, no buffer", [](tDevice* d) { return ata_SMART_Write_Log(d, 0x80, nullptr, 512, false); },
        "Sending ATA SMART command - Write Log - Log 80h, Count 1\n");
    // The 8-bit count cannot name 256 blocks.
    expect_Refused_After_Line(
        "read log, 256 blocks", [&](tDevice* d) { return ata_SMART_Read_Log(d, 0x80, data, 256 * 512); },
        "Sending ATA SMART command - Read Log - Log 80h, Count 256\n");
}
} // namespace

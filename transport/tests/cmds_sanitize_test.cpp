// The interface-neutral sanitize commands on a simulated SAS disk, SATA drive and NVMe
// controller: what each drive received, what it did to the medium, and that every refusal
// comes back as a failure.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ata_cmds_security.h"
#include "ata_wrappers_sim_fixture.h"
#include "cmds.h"
#include "cmds_sim_fixture.h"
#include "nvme_sim_fixture.h"
#include "virtual_clock.h"

namespace
{
using SanitizeCall = std::function<eReturnValues(tDevice*)>;

// Binds the flags now and takes the device later, so that one table can hold different sanitize
// commands. The capture is by value because the arguments are gone by the time a test runs the
// call.
SanitizeCall block_Erase(bool ause, bool znr)
{
    return [=](tDevice* d) { return send_Sanitize_Block_Erase(d, ause, znr); };
}
SanitizeCall crypto_Erase(bool ause, bool znr)
{
    return [=](tDevice* d) { return send_Sanitize_Crypto_Erase(d, ause, znr); };
}
SanitizeCall exit_Failure_Mode()
{
    return [](tDevice* d) { return send_Sanitize_Exit_Failure_Mode(d); };
}
SanitizeCall overwrite(std::vector<uint8_t> pattern, uint8_t passes = 1, bool ause = false, bool invert = false,
                       bool znr = false)
{
    // The closure owns its copy of the pattern, and mutable lets data() yield the non-const
    // pointer that is passed on. The flag order differs from the library's: here pattern and
    // passes come first, there ause and invert do. The length is cast to 16 bits, so a pattern may
    // have at most 65535 bytes.
    return [=](tDevice* d) mutable {
        return send_Sanitize_Overwrite_Erase(d, ause, invert, passes, pattern.data(),
                                             static_cast<uint16_t>(pattern.size()), znr);
    };
}

// ---------------------------------------------------------------- SCSI

using CmdsSanitizeScsi = CmdsScsiSimFixture;

TEST_F(CmdsSanitizeScsi, EraseServiceActionsCarryTheirFlagsWithImmediateSet)
{
    struct Row
    {
        const char* what;
        SanitizeCall call;
        // Sum of the flag bits and the service action. Block erase is 02h, so with IMMED and AUSE
        // it is 80h + 20h + 02h = A2h; crypto erase is 03h, and with both flags 80h + 40h + 20h +
        // 03h = E3h.
        uint8_t cdbByte1; // IMMED 80h, ZNR 40h, AUSE 20h, service action
        // The simulated disk leaves a different fill for each kind of erase, 00h after block erase
        // and C5h after crypto erase, so the medium tells which one ran.
        uint8_t remains;  // what the medium reads after it
    };
    const std::vector<Row> rows = {
        {"block erase", block_Erase(false, false), 0x82, 0x00},
        {"block erase, unrestricted exit", block_Erase(true, false), 0xA2, 0x00},
        {"block erase, zone no reset", block_Erase(false, true), 0xC2, 0x00},
        {"crypto erase", crypto_Erase(false, false), 0x83, 0xC5},
        {"crypto erase, both flags", crypto_Erase(true, true), 0xE3, 0xC5},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Marked anew for each row. The three block erase rows all end in zeros, so without this
        // the second and third would pass on what the first left behind.
        mark_Medium();
        log().clear();
        EXPECT_EQ(SUCCESS, row.call(&device));
        const SimCommandRecord io = only_Sent();
        EXPECT_EQ((std::vector<uint8_t>{0x48, row.cdbByte1, 0, 0, 0, 0, 0, 0, 0, 0}), io.cdb) << io.text();
        EXPECT_EQ(SG_DXFER_NONE, io.direction) << io.text();
        EXPECT_EQ(0u, io.dxferLen);
        EXPECT_EQ(std::vector<uint8_t>(disk().medium().block_Bytes(), row.remains), disk().medium().block(0));
    }
}

TEST_F(CmdsSanitizeScsi, ExitFailureModeLeavesTheFailureState)
{
    // The sanitize is accepted and only then fails, which is why the erase below still returns
    // SUCCESS. It is sent with AUSE set, because an exit from the failure state is allowed only
    // after an unrestricted sanitize.
    disk().fail_Next_Sanitize();
    ASSERT_EQ(SUCCESS, send_Sanitize_Block_Erase(&device, true, false)); // accepted, fails afterwards
    ASSERT_TRUE(disk().in_Sanitize_Failure());
    log().clear();
    EXPECT_EQ(SUCCESS, send_Sanitize_Exit_Failure_Mode(&device));
    // Service action 1Fh goes out without the IMMED bit that the erases carry, so byte 1 is 1Fh
    // and not 9Fh.
    EXPECT_EQ((std::vector<uint8_t>{0x48, 0x1F, 0, 0, 0, 0, 0, 0, 0, 0}), only_Sent().cdb);
    EXPECT_FALSE(disk().in_Sanitize_Failure());
}

TEST_F(CmdsSanitizeScsi, OverwritePassCountWithoutLowBitsBecomesThirtyOne)
{
    struct Row
    {
        uint8_t given;
        uint8_t sent;
    };
    // A count whose low four bits are zero goes out as 31: that covers 0, 16 (10h) and 32 (20h).
    // Other counts keep their low five bits, so 17 (11h) stays 17 and FFh becomes 31.
    const std::vector<Row> rows = {{0, 31}, {16, 31}, {32, 31}, {5, 5}, {15, 15}, {17, 17}, {31, 31}, {0xFF, 31}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.given) + " passes");
        log().clear();
        EXPECT_EQ(SUCCESS, overwrite({0x12, 0x34, 0x56, 0x78}, row.given)(&device));
        const SimCommandRecord io = only_Sent();
        // Four header bytes plus the four pattern bytes. This is an ASSERT because the next check
        // indexes the data; the same holds for the empty check before back().
        ASSERT_EQ(8u, io.dataOut.size()) << io.text();
        EXPECT_EQ(row.sent, io.dataOut[0] & 0x1F);
        ASSERT_FALSE(disk().sanitizes().empty());
        // The count as the disk understood it, next to the count as it was sent.
        EXPECT_EQ(row.sent, disk().sanitizes().back().passes);
    }
}

TEST_F(CmdsSanitizeScsi, OverwriteSendsTheCallersPatternAndFlags)
{
    mark_Medium();
    const std::vector<uint8_t> pattern = {0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x02};
    EXPECT_EQ(SUCCESS, overwrite(pattern, 3, true, true, true)(&device));
    const SimCommandRecord io = only_Sent();
    // IMMED, ZNR, AUSE, overwrite; a parameter list of the 4-byte header and the pattern.
    EXPECT_EQ((std::vector<uint8_t>{0x48, 0xE1, 0, 0, 0, 0, 0, 0x00, 0x0A, 0}), io.cdb) << io.text();
    EXPECT_EQ(SG_DXFER_TO_DEV, io.direction);
    // Header byte 0 is INVERT (80h) plus three passes, 83h; bytes 2 and 3 hold the pattern length,
    // 6. The CDB's parameter list length of 0Ah is these 4 header bytes plus the 6 of the pattern.
    EXPECT_EQ((std::vector<uint8_t>{0x83, 0x00, 0x00, 0x06, 0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x02}), io.dataOut);
    // Three passes with inversion end on the pattern itself.
    const std::vector<uint8_t> block = disk().medium().block(0);
    // The six-byte pattern is repeated over the block, so byte 5 is its last byte and byte 6
    // starts it again.
    EXPECT_EQ(0xDE, block[0]);
    EXPECT_EQ(0x02, block[5]);
    EXPECT_EQ(0xDE, block[6]);
}

TEST_F(CmdsSanitizeScsi, MissingPatternIsSentAsZerosOfTheCallersLength)
{
    // With a null pattern the length argument alone decides how many zeros are sent. Two lengths
    // show that it is honoured and not replaced by a fixed one: 4 gives an 8-byte parameter list,
    // 8 gives 12.
    for (uint16_t length : {4, 8})
    {
        SCOPED_TRACE(length);
        // The mark makes the final check meaningful: zeros on the medium must come from this
        // overwrite and not from the round before.
        mark_Medium();
        log().clear();
        EXPECT_EQ(SUCCESS, send_Sanitize_Overwrite_Erase(&device, false, false, 1, nullptr, length, false));
        const SimCommandRecord io = only_Sent();
        std::vector<uint8_t> expected = {0x01, 0x00, 0x00, static_cast<uint8_t>(length)};
        expected.resize(4u + length, 0);
        EXPECT_EQ(expected, io.dataOut) << io.text();
        EXPECT_EQ(std::vector<uint8_t>(disk().medium().block_Bytes(), 0), disk().medium().block(0));
    }
}

TEST_F(CmdsSanitizeScsi, EveryRefusalIsReturnedAndTheMediumIsKept)
{
    struct Row
    {
        const char* what;
        SanitizeCall call;
    };
    const std::vector<Row> rows = {
        {"block erase", block_Erase(false, false)},
        {"crypto erase", crypto_Erase(false, false)},
        {"overwrite", overwrite({1, 2, 3, 4})},
        {"exit failure mode", exit_Failure_Mode()},
    };
    // Sense key, additional code and qualifier of one failure. Each command meets each refusal, 4
    // x 5 = 20 rounds, so a sense code that one command turned into SUCCESS would show up with
    // both names in the trace.
    struct Refusal
    {
        const char* what;
        uint8_t key, asc, ascq;
    };
    const std::vector<Refusal> refusals = {
        {"invalid field", 0x05, 0x24, 0x00}, {"medium error", 0x03, 0x31, 0x03},   {"not ready", 0x02, 0x04, 0x00},
        {"data protect", 0x07, 0x27, 0x00},  {"hardware error", 0x04, 0x44, 0x00},
    };
    for (const Row& row : rows)
    {
        for (const Refusal& refusal : refusals)
        {
            SCOPED_TRACE(std::string(row.what) + " / " + refusal.what);
            mark_Medium();
            // The fault is used up by one command. If the library tried again, the second attempt
            // would reach a willing disk, and both the count of one and the medium check below
            // would catch it.
            faults().add(SimFault::on_Opcode(0x48).check_Condition(refusal.key, refusal.asc, refusal.ascq).once());
            log().clear();
            EXPECT_NE(SUCCESS, row.call(&device));
            EXPECT_EQ(1u, sent().size()) << log().text();
            EXPECT_TRUE(medium_Marked());
        }
    }
}

TEST_F(CmdsSanitizeScsi, ServiceActionTheDiskLacksIsNotASuccess)
{
    // Replaces the fixture's disk with one that lacks two service actions. Here the refusal comes
    // from the disk's own configuration and not from an added fault, and it must arrive as
    // NOT_SUPPORTED.
    SimScsiSecurityConfig security;
    security.sanitizeCrypto = false;
    security.sanitizeOverwrite = false;
    open_Disk(sim_Sas_Disk_Config(), security);
    mark_Medium();
    EXPECT_EQ(NOT_SUPPORTED, send_Sanitize_Crypto_Erase(&device, false, false));
    EXPECT_EQ(NOT_SUPPORTED, send_Sanitize_Overwrite_Erase(&device, false, false, 1, nullptr, 4, false));
    EXPECT_TRUE(medium_Marked());
    // The counter-check: the same disk still runs a block erase and loses its mark, so the earlier
    // refusals were about the service action and the mark does react to an erase.
    EXPECT_EQ(SUCCESS, send_Sanitize_Block_Erase(&device, false, false));
    EXPECT_FALSE(medium_Marked());
}

TEST_F(CmdsSanitizeScsi, PatternLongerThanABlockIsRefusedBeforeSending)
{
    // One byte over the limit: with 512-byte blocks the pattern has 513 bytes. The empty log shows
    // that the library itself turned it down.
    std::vector<uint8_t> pattern(device.driveInfo.logicalBlockSize + 1, 0x11);
    EXPECT_EQ(BAD_PARAMETER, overwrite(pattern)(&device));
    EXPECT_TRUE(sent().empty()) << log().text();
}

TEST_F(CmdsSanitizeScsi, OtherDriveTypesSendNothingAndAnswerUnknown)
{
    struct Row
    {
        const char* what;
        SanitizeCall call;
        // Block and crypto erase keep silent when the device is quiet, while overwrite and exit
        // failure mode print the message at either level. The table pins both behaviours.
        bool printsWhenQuiet;
    };
    const std::vector<Row> rows = {
        {"block erase", block_Erase(true, true), false},
        {"crypto erase", crypto_Erase(true, true), false},
        {"overwrite", overwrite({1, 2, 3, 4}), true},
        {"exit failure mode", exit_Failure_Mode(), true},
    };
    const std::string message = "Current device type not supported yet\n";
    for (eDeviceKind type : cmds_Other_Drive_Types())
    {
        // Only the recorded drive type changes. The simulated disk is still attached, so a command
        // sent by mistake would appear in the log checked at the end.
        device.driveInfo.driveType = type;
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(row.what) + " on drive type " + std::to_string(type));
            eReturnValues ret = SUCCESS;
            device.verbosity = VERBOSITY_QUIET;
            EXPECT_EQ(row.printsWhenQuiet ? message : "", cmds_Stdout_Of([&] { ret = row.call(&device); }));
            EXPECT_EQ(UNKNOWN, ret);
            device.verbosity = VERBOSITY_DEFAULT;
            EXPECT_EQ(message, cmds_Stdout_Of([&] { ret = row.call(&device); }));
            EXPECT_EQ(UNKNOWN, ret);
        }
    }
    device.verbosity = VERBOSITY_QUIET;
    EXPECT_TRUE(sent().empty()) << log().text();
}

// A plain TEST, since no drive is needed. The overwrite gets a valid pattern and length, which
// leaves the null device as the only reason for BAD_PARAMETER.
TEST(CmdsSanitize, NullDeviceIsABadParameter)
{
    uint8_t pattern[4] = {};
    EXPECT_EQ(BAD_PARAMETER, send_Sanitize_Block_Erase(nullptr, false, false));
    EXPECT_EQ(BAD_PARAMETER, send_Sanitize_Crypto_Erase(nullptr, false, false));
    EXPECT_EQ(BAD_PARAMETER, send_Sanitize_Overwrite_Erase(nullptr, false, false, 1, pattern, 4, false));
    EXPECT_EQ(BAD_PARAMETER, send_Sanitize_Exit_Failure_Mode(nullptr));
}

// ---------------------------------------------------------------- NVMe

class CmdsSanitizeNvme : public NvmeSimFixture
{
  protected:
    // Sanitize operations that end at once, so one test can run several.
    void SetUp() override
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.blockEraseSeconds = 0;
        config.cryptoEraseSeconds = 0;
        config.overwriteSeconds = 0;
        open_Drive(config);
    }
    // As a member it is built before SetUp opens the drive and destroyed after TearDown, so the
    // clock covers the drive's whole life in a test.
    ScopedVirtualClock clock;
};

TEST_F(CmdsSanitizeNvme, ActionsAndFlagsReachCdw10AndThePatternCdw11)
{
    struct Row
    {
        const char* what;
        SanitizeCall call;
        // The action is in bits 2:0: exit is 1, block erase 2, overwrite 3, crypto erase 4. The
        // znr argument of the neutral call becomes NDAS here, so a block erase with znr is 200h +
        // 2 = 202h.
        uint32_t cdw10;
        // The first four pattern bytes, lowest first: 11 22 33 44 55 gives 44332211h and the fifth
        // byte is dropped. A pattern of fewer than four bytes gives 0.
        uint32_t cdw11;
    };
    // The pass field has four bits, so 16 passes wrap to 0, the field's code for sixteen. With all
    // flags that row is 200h + 100h + 8 + 3 = 30Bh, while 3 passes without flags give 33h.
    const std::vector<Row> rows = {
        // AUSE is bit 3, OWPASS bits 7:4, OIPBP bit 8, NDAS bit 9.
        {"block erase, unrestricted exit", block_Erase(true, false), 0x0000000A, 0},
        {"block erase, no deallocate", block_Erase(false, true), 0x00000202, 0},
        {"crypto erase", crypto_Erase(false, false), 0x00000004, 0},
        {"crypto erase, both", crypto_Erase(true, true), 0x0000020C, 0},
        {"overwrite, little-endian pattern", overwrite({0x11, 0x22, 0x33, 0x44, 0x55}, 3), 0x00000033, 0x44332211},
        {"overwrite, invert, 16 passes", overwrite({0xAA, 0xBB, 0xCC, 0xDD}, 16, true, true, true), 0x0000030B,
         0xDDCCBBAA},
        {"overwrite, short pattern", overwrite({0x11, 0x22, 0x33}, 2), 0x00000023, 0},
        {"exit failure mode", exit_Failure_Mode(), 0x00000001, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // One controller serves all rows, and only_Command looks for a single command.
        sim->machine().log().clear();
        EXPECT_EQ(SUCCESS, row.call(&device)) << log_Text();
        const SimCommandRecord record = only_Command();
        // Opcode 84h, namespace 0 and a data length of 0: unlike on SCSI, the overwrite pattern
        // travels in CDW11 and not in a buffer.
        expect_Sent({'A', 0x84, 0, {row.cdw10, row.cdw11, 0, 0, 0, 0}, 0, NVME_TEST_DEFAULT_TIMEOUT_MS}, record);
    }
}

TEST_F(CmdsSanitizeNvme, MissingPatternIsZero)
{
    EXPECT_EQ(SUCCESS, send_Sanitize_Overwrite_Erase(&device, false, false, 1, nullptr, 4, false));
    EXPECT_EQ(0u, only_Command().nvme.cdw[11]);
}

TEST_F(CmdsSanitizeNvme, RefusalsAreReturned)
{
    // A fresh configuration without the zero durations from SetUp. Sanitize operations take time
    // again, so the last check can still find the accepted one running.
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.sanicap = 0x00000002; // block erase only
    open_Drive(config);
    EXPECT_NE(SUCCESS, send_Sanitize_Crypto_Erase(&device, false, false));
    EXPECT_NE(SUCCESS, send_Sanitize_Overwrite_Erase(&device, false, false, 1, nullptr, 4, false));
    EXPECT_FALSE(nvme->sanitize_Running());
    for (const SanitizeCall& call : {block_Erase(false, false), exit_Failure_Mode()})
    {
        // Block erase and exit failure mode are supported here, so their refusals have to be
        // injected, one fault for each call.
        nvme->faults().add(SimNvmeFault::on_Admin(0x84).status(SimNvmeStatus::INVALID_FIELD).once());
        EXPECT_NE(SUCCESS, call(&device));
    }
    EXPECT_FALSE(nvme->sanitize_Running());
    // Accepted on the same controller once the faults are used up, which shows that
    // sanitize_Running does turn true when an operation starts.
    EXPECT_EQ(SUCCESS, send_Sanitize_Block_Erase(&device, false, false));
    EXPECT_TRUE(nvme->sanitize_Running());
}

// ---------------------------------------------------------------- ATA

class CmdsSanitizeAta : public AtaWrappersSimFixture
{
  protected:
    void SetUp() override
    {
        AtaWrappersSimFixture::SetUp();
        // Cleared after the base SetUp has prepared the device. Otherwise an overwrite could carry
        // the DEFINITIVE bit, 40h, in its count.
        device.driveInfo.ataCapabilityFlags.definitiveEndingPatternSupported = false;
    }
    SimAtaLogEntry only_Ata()
    {
        const std::vector<SimAtaLogEntry> all = sent();
        // EXPECT does not stop the test, so the function goes on after a wrong count. An empty
        // entry is returned then, because front() on an empty vector is undefined.
        EXPECT_EQ(1u, all.size()) << sent_Text();
        return all.empty() ? SimAtaLogEntry() : all.front();
    }
    ScopedVirtualClock clock;
};

TEST_F(CmdsSanitizeAta, SubcommandsSignaturesAndCountBits)
{
    struct Row
    {
        const char* what;
        SanitizeCall call;
        bool definitiveEndingPattern;
        uint16_t feature;
        // Carries the signature. For overwrite, 4F57h fills bits 47:32 and the pattern bits 31:0
        // in little-endian order, so 11 22 33 44 becomes 4F5744332211h.
        uint64_t lba;
        uint16_t count; // ZNR 8000h, INVERT 80h, DEFINITIVE 40h, FAILURE MODE 10h, passes 3:0
        // The subcommand the drive itself recorded as its last sanitize. It stays 0 for exit
        // failure mode, which starts no operation.
        uint16_t lastSanitize;
    };
    // Two counts worked out: 15h passes with invert keep the low four bits, 80h + 5 = 85h; 2
    // passes with ZNR, DEFINITIVE and FAILURE MODE give 8000h + 40h + 10h + 2 = 8052h. In the exit
    // row, bit 0 is not a pass count but the request to clear the failure.
    const std::vector<Row> rows = {
        {"block erase", block_Erase(false, false), false, 0x0012, 0x426B4572, 0x0000, 0x12},
        {"block erase, both flags", block_Erase(true, true), false, 0x0012, 0x426B4572, 0x8010, 0x12},
        {"crypto scramble", crypto_Erase(true, false), false, 0x0011, 0x43727970, 0x0010, 0x11},
        {"overwrite, little-endian pattern", overwrite({0x11, 0x22, 0x33, 0x44}, 0x15, false, true, false), false,
         0x0014, 0x00004F5744332211ULL, 0x0085, 0x14},
        {"overwrite, definitive ending pattern", overwrite({0x01, 0x00, 0x00, 0x00}, 2, true, false, true), true,
         0x0014, 0x00004F5700000001ULL, 0x8052, 0x14},
        {"overwrite, short pattern", overwrite({0xFF, 0xFF}, 1), false, 0x0014, 0x00004F5700000000ULL, 0x0001, 0x14},
        {"exit failure mode", exit_Failure_Mode(), false, 0x0000, 0, 0x0001, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // A new drive for each row resets the log and the last sanitize. The exit row expects 0
        // there and would otherwise see 14h from the overwrite before it. The capability flag is
        // set after the open so that the row's value is the one in force.
        open_Drive(sim_Ata_Drive_Config());
        device.driveInfo.ataCapabilityFlags.definitiveEndingPatternSupported = row.definitiveEndingPattern;
        EXPECT_EQ(SUCCESS, row.call(&device)) << sent_Text();
        const SimAtaLogEntry entry = only_Ata();
        EXPECT_EQ(0xB4, entry.ata.taskFile.command) << entry.text();
        EXPECT_EQ(row.feature, entry.ata.taskFile.feature) << entry.text();
        EXPECT_EQ(row.lba, entry.ata.taskFile.lba) << entry.text();
        EXPECT_EQ(row.count, entry.ata.taskFile.count) << entry.text();
        EXPECT_EQ(row.lastSanitize, drive->ata.last_Sanitize());
    }
}

TEST_F(CmdsSanitizeAta, OverwriteFillsTheMediumWithThePattern)
{
    EXPECT_EQ(SUCCESS, overwrite({0x11, 0x22, 0x33, 0x44}, 1)(&device));
    const std::vector<uint8_t> block = drive->ata.medium().block(0);
    // The fifth byte is 11h again, which shows the four-byte pattern being repeated across the
    // sector.
    EXPECT_EQ((std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x11}),
              std::vector<uint8_t>(block.begin(), block.begin() + 5));
}

TEST_F(CmdsSanitizeAta, RefusalsAreReturnedAndTheMediumIsKept)
{
    // Sized once from the first drive. The drives opened later in the loop must have the same
    // sector size, or the comparisons with block 0 fail.
    const std::vector<uint8_t> marker(drive->ata.logical_Sector_Bytes(), 0xA5);
    for (const SanitizeCall& call : {block_Erase(false, false), crypto_Erase(false, false), overwrite({1, 2, 3, 4})})
    {
        drive->ata.medium().fill(0, 8, marker);
        // Covers the first call only. The second call below finds no fault left, so its refusal
        // comes from the freeze lock alone.
        drive->ata.faults().add(SimAtaFault::on_Command(0xB4).abort().once());
        clear_Logs();
        EXPECT_NE(SUCCESS, call(&device));
        EXPECT_EQ(marker, drive->ata.medium().block(0));
        // A frozen sanitize feature set refuses every erase.
        ASSERT_EQ(SUCCESS, ata_Sanitize_Freeze_Lock(&device));
        EXPECT_NE(SUCCESS, call(&device));
        EXPECT_EQ(marker, drive->ata.medium().block(0));
        // The freeze would last into the next round and refuse that call before its own fault
        // could be tested, so a new drive takes its place.
        open_Drive(sim_Ata_Drive_Config());
    }
    drive->ata.faults().add(SimAtaFault::on_Command(0xB4).abort().once());
    EXPECT_NE(SUCCESS, send_Sanitize_Exit_Failure_Mode(&device));
}
} // namespace

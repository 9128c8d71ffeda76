// Self-test progress per protocol, the support tests, the extended test's time and the status
// texts, against the simulated drives.
#include <gtest/gtest.h>

#include <string>

#include "dst.h"
#include "health_sim_fixture.h"

namespace
{
// The 64-bit type matters: a product such as 65535 * NS does not fit in 32 bits.
constexpr uint64_t NS = 1000000000ULL;

class DstProgress : public HealthSimFixture
{
  protected:
    // Returns nothing because ASSERT needs a void function. A failure ends this helper but not the
    // calling test, whose later checks then run on the values it passed in.
    void progress(uint32_t& percent, uint8_t& status)
    {
        ASSERT_EQ(SUCCESS, get_DST_Progress(&device, &percent, &status));
    }
};

TEST_F(DstProgress, AtaReadsByte363AsStatusAndTensRemaining)
{
    SimAtaDriveConfig config = health_Ata_Config();
    config.shortSelfTestMs = 100000;
    open_Ata(config);
    // Neither 7 is a value the drive can lead to here, so the checks prove that both outputs are
    // written.
    uint32_t percent = 7;
    uint8_t status = 7;
    progress(percent, status);
    EXPECT_EQ(0u, status); // 00h: nothing running
    EXPECT_EQ(100u, percent);
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_SHORT, false, 0));
    clock->advance_Nanoseconds(75 * NS); // 25 s of 100 left: F3h
    progress(percent, status);
    EXPECT_EQ(15u, status);
    // The drive counts what remains in tenths, rounded up: 25 s of 100 gives 3, so 30% remain and
    // 100 - 30 = 70% are done.
    EXPECT_EQ(70u, percent);
    uint32_t remaining = 0;
    // The ATA function gives the percentage that remains, 30, whereas get_DST_Progress turns it
    // into the part done, 70. Mixing them up would make progress run backwards.
    ASSERT_EQ(SUCCESS, ata_Get_DST_Progress(&device, &remaining, &status));
    EXPECT_EQ(30u, remaining);
}

TEST_F(DstProgress, ScsiReadsTheResultsPageAndTheProgressOfRequestSense)
{
    SimScsiDiskConfig config = health_Sas_Config();
    // With 65536 s the 16-bit progress value equals the seconds elapsed. 65535 s is FFFFh, or
    // 99.998%, which has to be cut to 99: a running test must not show 100%.
    config.shortSelfTestSeconds = 65536;
    open_Scsi(config);
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_SHORT, false, 0));
    struct Row
    {
        uint64_t elapsed;
        uint32_t percent;
    };
    uint64_t at = 0;
    for (const Row& row : {Row{32768, 50}, Row{65535, 99}}) // progress 8000h and FFFFh
    {
        // The rows count from the start of the test, so the clock moves by the difference: 32768
        // s, then 32767 s.
        clock->advance_Nanoseconds((row.elapsed - at) * NS);
        at = row.elapsed;
        uint32_t percent = 0;
        uint8_t status = 0;
        progress(percent, status);
        EXPECT_EQ(15u, status);
        EXPECT_EQ(row.percent, percent);
    }
    // 65537 s have now passed, one more than the test takes, so the status comes from the finished
    // result.
    clock->advance_Nanoseconds(2 * NS);
    uint32_t percent = 50;
    uint8_t status = 15;
    progress(percent, status);
    EXPECT_EQ(0u, status);
}

TEST_F(DstProgress, NvmeRunningDoneAndAnUnusedNewestEntry)
{
    open_Nvme();
    uint32_t percent = 9;
    uint8_t status = 9;
    // No test ever ran: the newest entry is unused, which is no result, not a pass.
    progress(percent, status);
    EXPECT_EQ(0xFFu, status);
    EXPECT_EQ(0u, percent);
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_SHORT, false, 0));
    clock->advance_Nanoseconds(60 * NS); // half of the 120 s short test
    progress(percent, status);
    EXPECT_EQ(15u, status);
    EXPECT_EQ(50u, percent);
    // An unused entry is put in the log while the test runs. The pass logged at 121 s must land
    // above it, or the status would read FFh.
    nvme->add_Self_Test_Log_Entry({0x2F});
    clock->advance_Nanoseconds(61 * NS); // the test ends and logs its pass on top
    progress(percent, status);
    EXPECT_EQ(0u, status);
    nvme->add_Self_Test_Log_Entry({0x2F}); // extended, unused
    progress(percent, status);
    EXPECT_EQ(0xFFu, status);
}

TEST_F(DstProgress, OtherDriveTypesAreNotSupported)
{
    open_Ata();
    // Changed after opening, so the library sees a drive type for which it has no self-test
    // commands.
    device.driveInfo.driveType = FLASH_DRIVE;
    device.verbosity = VERBOSITY_DEFAULT;
    uint32_t percent = 0;
    uint8_t status = 0;
    const std::string out =
        library_Output_Of([&] { EXPECT_EQ(NOT_SUPPORTED, get_DST_Progress(&device, &percent, &status)); });
    EXPECT_EQ("Not supported on this device type at this time", out);
    // The status is set to FFh even though the call fails, so the 0 passed in cannot be mistaken
    // for a pass.
    EXPECT_EQ(0xFFu, status);
    EXPECT_EQ(NOT_SUPPORTED, send_DST(&device, DST_TYPE_SHORT, false, 0));
    EXPECT_EQ(NOT_SUPPORTED, abort_DST(&device));
    EXPECT_FALSE(is_Self_Test_Supported(&device));
}

TEST_F(DstProgress, AtaSupportFromIdentifyAndCapabilityByte)
{
    struct Row
    {
        int capability;
        bool smartEnabled;
        bool failRead;
        bool selfTest, conveyance, selective;
    };
    // In the capability byte bit 0 is EXECUTE OFF-LINE IMMEDIATE, bit 4 self-test, bit 5
    // conveyance and bit 6 selective. 11h has bits 0 and 4, and 71h has all four. Self-tests need
    // both bit 0 and bit 4, which is why 10h is refused.
    const Row rows[] = {
        {0x11, true, false, true, false, false},   {0x71, true, false, true, true, true},
        {0x10, true, false, false, false, false},  // no EXECUTE OFF-LINE IMMEDIATE
        {0x71, false, false, false, false, false}, // SMART disabled: nothing read
        {0x00, true, true, true, false, false},    // SMART READ DATA fails: identify decides
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << row.capability << " enabled " << row.smartEnabled);
        SimAtaDriveConfig config = health_Ata_Config();
        config.smartDataBytes[367] = static_cast<uint8_t>(row.capability); // offline capability
        config.smartEnabled = row.smartEnabled;
        open_Ata(config);
        if (row.failRead)
            ata().faults().add(SimAtaFault::on_Command(0xB0, 0xD0).abort());
        EXPECT_EQ(row.selfTest, is_Self_Test_Supported(&device));
        EXPECT_EQ(row.conveyance, is_Conveyence_Self_Test_Supported(&device));
        EXPECT_EQ(row.selective, is_Selective_Self_Test_Supported(&device));
        if (!row.smartEnabled)
        {
            EXPECT_TRUE(offline_Subcommands().empty());
        }
    }
}

// Some drives (QEMU's) leave IDENTIFY's self-test bit clear and still run self-tests: the SMART
// data decides, and the identify bit only when that cannot be read.
TEST_F(DstProgress, AtaIdentifyBitClearCapabilityByteDecides)
{
    struct Row
    {
        int capability;
        bool failRead;
        bool selfTest;
    };
    // 19h has bits 0 and 4 and is enough without identify. 01h lacks bit 4 and 10h lacks bit 0. In
    // the last row the data cannot be read, so the clear identify bit decides.
    const Row rows[] = {{0x19, false, true}, {0x01, false, false}, {0x10, false, false}, {0x19, true, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << row.capability << " read fails " << row.failRead);
        SimAtaDriveConfig config = health_Ata_Config();
        config.smartSelfTest = false;
        config.smartDataBytes[367] = static_cast<uint8_t>(row.capability);
        open_Ata(config);
        if (row.failRead)
            ata().faults().add(SimAtaFault::on_Command(0xB0, 0xD0).abort());
        EXPECT_EQ(row.selfTest, is_Self_Test_Supported(&device));
    }
    // Such a drive runs a short test to its end.
    SimAtaDriveConfig config = health_Ata_Config();
    config.smartSelfTest = false;
    config.smartDataBytes[367] = 0x19;
    open_Ata(config);
    // run_DST checks support itself, so it would give NOT_SUPPORTED here if it went by the
    // identify bit.
    EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_SHORT, true, false, false));
}

TEST_F(DstProgress, ScsiAndNvmeSupport)
{
    open_Scsi();
    EXPECT_TRUE(is_Self_Test_Supported(&device));
    SimScsiDiskConfig noLog = health_Sas_Config();
    // Page 10h, the self-test results, is left out of the supported pages. Without it no result
    // could be read back, so the test counts as unsupported.
    noLog.logPages = {0x0000, 0x0D00};
    open_Scsi(noLog);
    EXPECT_FALSE(is_Self_Test_Supported(&device));
    open_Nvme();
    EXPECT_TRUE(is_Self_Test_Supported(&device));
    // Limited passthrough alone rules self-tests out. The deviceSelfTest flag set next states that
    // the command gets through, and it wins over the limit.
    device.driveInfo.passthroughHacks.nvmeHacks.limitedPassthrough = true;
    EXPECT_FALSE(is_Self_Test_Supported(&device));
    device.driveInfo.passthroughHacks.nvmeHacks.deviceSelfTest = true;
    EXPECT_TRUE(is_Self_Test_Supported(&device));
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // Bit 4 of OACS, Device Self-test, is clear in 0007h.
    config.oacs = 0x0007;
    open_Nvme(config);
    EXPECT_FALSE(is_Self_Test_Supported(&device));
}

TEST_F(DstProgress, StartAndAbortCommandsPerProtocol)
{
    SimAtaDriveConfig config = health_Ata_Config();
    // An hour is long enough for the test to be still running when the abort arrives.
    config.extendedSelfTestMs = 3600000;
    open_Ata(config);
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_LONG, false, 0));
    ASSERT_EQ(SUCCESS, abort_DST(&device));
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x7F}), offline_Subcommands());
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_CONVEYANCE, true, 0));
    // Conveyance is 03h, and the captive bit 80h makes it 83h.
    EXPECT_EQ(0x83u, offline_Subcommands().back());

    open_Scsi();
    EXPECT_EQ(NOT_SUPPORTED, send_DST(&device, DST_TYPE_CONVEYANCE, false, 0));
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_SHORT, false, 30));
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_LONG, true, 30));
    EXPECT_EQ(NOT_SUPPORTED, abort_DST(&device)); // nothing runs: the disk refuses
    const std::vector<SimCommandRecord> all = sent();
    // Two tests and the abort. The refused conveyance test is not among them: it was turned down
    // before a command was sent.
    ASSERT_EQ(3u, all.size()) << log().text();
    // The top three bits of byte 1 are the self-test code: 20h is 001b, background short; C0h is
    // 110b, foreground extended; 80h is 100b, abort.
    EXPECT_EQ((std::vector<uint8_t>{0x1D, 0x20, 0, 0, 0, 0}), all[0].cdb);
    EXPECT_EQ(30000u, all[0].timeoutMs);
    EXPECT_EQ((std::vector<uint8_t>{0x1D, 0xC0, 0, 0, 0, 0}), all[1].cdb);
    EXPECT_EQ((std::vector<uint8_t>{0x1D, 0x80, 0, 0, 0, 0}), all[2].cdb);
    // The abort uses 15 s of its own, not the 30 s passed to the tests.
    EXPECT_EQ(15000u, all[2].timeoutMs);

    open_Nvme();
    EXPECT_EQ(NOT_SUPPORTED, send_DST(&device, DST_TYPE_CONVEYANCE, false, 0));
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_LONG, true, 0));
    ASSERT_EQ(SUCCESS, abort_DST(&device));
    // The long test was asked for as captive, yet it goes out as plain 2h, since NVMe has no
    // captive form. Fh is the abort.
    EXPECT_EQ((std::vector<uint32_t>{0x2, 0xF}), nvme_Admin(0x14));
}
} // namespace

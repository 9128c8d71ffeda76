// run_DST over the virtual clock: sparse polling with doubling, the warning, the abort for time,
// ignoring the maximum time, a test already running, and captive results per protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dst.h"
#include "health_sim_fixture.h"

namespace
{
constexpr uint64_t NS = 1000000000ULL;
// Fits the millisecond fields of the configuration: the largest use, 100 hours, is 360,000,000 and
// stays within 32 bits.
constexpr uint32_t HOUR_MS = 3600000;

// Time passes on the virtual clock, which records each wait, so runs of many hours finish at once
// and their polling can be checked afterwards.
class DstRun : public HealthSimFixture
{
  protected:
    // The pauses of the run in whole seconds, in order.
    std::vector<uint64_t> pauses()
    {
        std::vector<uint64_t> seconds;
        for (uint64_t wait : clock->waits())
            seconds.push_back(wait / NS);
        return seconds;
    }
    // Every pause is one of the allowed ones, and they never shrink after the first.
    void expect_Pauses(const std::vector<uint64_t>& allowed)
    {
        const std::vector<uint64_t> all = pauses();
        // Stops here when there was no pause at all, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(1u, all.front());
        for (size_t i = 1; i < all.size(); ++i)
        {
            EXPECT_NE(allowed.end(), std::find(allowed.begin(), allowed.end(), all[i])) << all[i];
            if (i > 1)
            {
                EXPECT_GE(all[i], all[i - 1]);
            }
        }
    }
};

TEST_F(DstRun, ShortAtaTestPolledToItsEnd)
{
    SimAtaDriveConfig config = health_Ata_Config();
    config.shortSelfTestMs = 100000;
    open_Ata(config);
    device.verbosity = VERBOSITY_DEFAULT;
    const std::string out =
        library_Output_Of([&] { EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_SHORT, true, false, false)); });
    EXPECT_EQ((std::vector<uint8_t>{0x01}), offline_Subcommands());
    // The pause doubles from 5 s and stays at 40 s once it gets there.
    expect_Pauses({5, 10, 20, 40});
    EXPECT_NE(std::string::npos, out.find("\r    Test progress: 10% complete.  ")) << out;
    // The line is wiped with spaces between two carriage returns before the final text, or the
    // tail of a longer earlier text would stay visible.
    EXPECT_NE(std::string::npos, out.find("\r                                    " + std::string(44, ' ') +
                                          "\r    Test progress: 100% complete   "))
        << out;
    EXPECT_NE(std::string::npos, out.find("\nThe self-test routine completed without error.\n")) << out;
    EXPECT_EQ(std::string::npos, out.find("WARNING")) << out;
}

TEST_F(DstRun, AStuckShortTestIsAbortedAfterItsDoublings)
{
    SimAtaDriveConfig config = health_Ata_Config();
    // A tenth of this test takes 10 hours, so the percentage the drive reports does not move while
    // run_DST watches.
    config.shortSelfTestMs = 100 * HOUR_MS; // moves so slowly it seems stuck
    open_Ata(config);
    device.verbosity = VERBOSITY_DEFAULT;
    const std::string out =
        library_Output_Of([&] { EXPECT_EQ(ABORTED, run_DST(&device, DST_TYPE_SHORT, true, false, false)); });
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0x7F}), offline_Subcommands());
    expect_Pauses({5, 10, 20, 40});
    EXPECT_EQ(40u, pauses().back());
    // The abort must come after more than ten minutes, so a merely slow test gets its chance, and
    // well before the hours the drive would need.
    EXPECT_GT(seconds_Waited(), 600u);
    EXPECT_LT(seconds_Waited(), 1000u);
    EXPECT_NE(std::string::npos, out.find("complete. WARNING: DST is taking longer than expected.")) << out;
    EXPECT_NE(std::string::npos,
              out.find("\nDST was aborted for taking too long. This may happen if other disc activity\nis too high! "
                       "Please check to make sure no other disk IO is occurring so that DST\ncan complete as "
                       "expected!\n"))
        << out;
}

TEST_F(DstRun, ExtendedTestWithoutATimeIsGivenTheDefaultLimits)
{
    // A drive that reports 0 minutes: the time is unknown (14400 s, abort after 72000 s), so a
    // healthy two-hour test runs to its end.
    SimAtaDriveConfig config = health_Ata_Config();
    config.extendedPollingMinutes = 0;
    config.extendedSelfTestMs = 2 * HOUR_MS;
    open_Ata(config);
    EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_LONG, true, false, false));
    EXPECT_EQ((std::vector<uint8_t>{0x02}), offline_Subcommands());
    // The extended test starts at 15 s and doubles up to 1920 s, so 7200 s are covered with few
    // commands to the drive.
    expect_Pauses({15, 30, 60, 120, 240, 480, 960, 1920});
}

TEST_F(DstRun, ExtendedTestPastTheAbortLimitUnlessTheMaximumIsIgnored)
{
    SimAtaDriveConfig config = health_Ata_Config();
    config.extendedPollingMinutes = 0;        // unknown: abort after 72000 s
    config.extendedSelfTestMs = 25 * HOUR_MS; // 90000 s
    open_Ata(config);
    EXPECT_EQ(ABORTED, run_DST(&device, DST_TYPE_LONG, true, false, false));
    EXPECT_EQ(0x7Fu, offline_Subcommands().back());
    EXPECT_GT(seconds_Waited(), 72000u);

    // Opening again gives a drive without the aborted test and with no commands recorded, so the
    // checks below see the second run alone.
    open_Ata(config);
    device.verbosity = VERBOSITY_DEFAULT;
    // The last argument lifts the abort limit, not the warning: the drive gets the start and no
    // 7Fh, and the run lasts the full 90000 s.
    const std::string out =
        library_Output_Of([&] { EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_LONG, true, false, true)); });
    EXPECT_EQ((std::vector<uint8_t>{0x02}), offline_Subcommands());
    EXPECT_GT(seconds_Waited(), 90000u);
    EXPECT_NE(std::string::npos, out.find("WARNING: DST is taking longer than expected.")) << out;
}

TEST_F(DstRun, ExtendedTimeFromTheDriveSetsTheAbortLimit)
{
    SimAtaDriveConfig config = health_Ata_Config();
    // 60 minutes are 3600 s, so the limit is 18000 s. The test would take 28800 s, and a wait
    // between the two shows that the abort ended it, not the drive.
    config.extendedPollingMinutes = 60; // abort after 5 x 3600 s
    config.extendedSelfTestMs = 8 * HOUR_MS;
    open_Ata(config);
    EXPECT_EQ(ABORTED, run_DST(&device, DST_TYPE_LONG, true, false, false));
    EXPECT_GT(seconds_Waited(), 18000u);
    EXPECT_LT(seconds_Waited(), 8 * 3600u);
}

TEST_F(DstRun, ARunningTestIsWatchedNotRestarted)
{
    SimAtaDriveConfig config = health_Ata_Config();
    config.shortSelfTestMs = 100000;
    open_Ata(config);
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_SHORT, false, 0));
    // Drops the start sent just above, so an empty list later means that run_DST sent neither a
    // start nor an abort.
    ata().clear_Commands();
    // Without polling a running test is reported as IN_PROGRESS. With polling, the next call waits
    // for that test and returns its result as if it had started it.
    EXPECT_EQ(IN_PROGRESS, run_DST(&device, DST_TYPE_SHORT, false, false, false));
    EXPECT_TRUE(offline_Subcommands().empty());
    EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_SHORT, true, false, false));
    EXPECT_TRUE(offline_Subcommands().empty());
    EXPECT_FALSE(ata().self_Test_Running());
}

TEST_F(DstRun, WithoutPollingTheStartIsTheResult)
{
    SimAtaDriveConfig config = health_Ata_Config();
    config.shortSelfTestMs = 100000;
    open_Ata(config);
    EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_SHORT, false, false, false));
    EXPECT_TRUE(ata().self_Test_Running());
    // 4 is no self-test type. The short test from above is still running, yet the answer is
    // BAD_PARAMETER and not IN_PROGRESS, so a bad argument is reported first.
    EXPECT_EQ(BAD_PARAMETER, run_DST(&device, 4, false, false, false));
    open_Scsi();
    EXPECT_EQ(NOT_SUPPORTED, run_DST(&device, DST_TYPE_CONVEYANCE, false, false, false));
    SimAtaDriveConfig noSelfTest = health_Ata_Config();
    noSelfTest.smartDataBytes[367] = 0x01; // offline capability: no self-tests
    open_Ata(noSelfTest);
    EXPECT_EQ(NOT_SUPPORTED, run_DST(&device, DST_TYPE_SHORT, true, false, false));
}

TEST_F(DstRun, CaptiveAtaResultsFromTheRegisters)
{
    SimSatConfig sat;
    sat.sense = SimSatSense::descriptor; // the registers of a failed command come back whole
    open_Ata(health_Ata_Config(), sat);
    EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_SHORT, false, true, false));
    // Short is 01h, and the captive bit 80h makes it 81h.
    EXPECT_EQ((std::vector<uint8_t>{0x81}), offline_Subcommands());
    medium().add_Unreadable(4242);
    log().clear();
    EXPECT_EQ(FAILURE, run_DST(&device, DST_TYPE_SHORT, false, true, false));
    // F4h/2Ch says it: the log is not read.
    for (const SimAtaExecuted& command : ata().commands())
        EXPECT_FALSE(command.taskFile.command == 0x2F || command.taskFile.command == 0x47) << command.text();
}

TEST_F(DstRun, CaptiveScsiTestsEndWithTheCommand)
{
    SimScsiDiskConfig config = health_Sas_Config();
    config.extendedSelfTestRunSeconds = 3600;
    open_Scsi(config);
    EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_LONG, false, true, false));
    std::vector<uint8_t> diagnostic;
    // Keeps the last SEND DIAGNOSTIC (1Dh) of the run and passes over the other commands sent
    // around it.
    for (const SimCommandRecord& record : sent())
        if (record.opcode() == 0x1D)
            diagnostic = record.cdb;
    EXPECT_EQ((std::vector<uint8_t>{0x1D, 0xC0, 0, 0, 0, 0}), diagnostic); // extended, foreground
    // A foreground test reports through the status of its own command, so the failure is known
    // without polling.
    disk().medium().add_Unreadable(77);
    EXPECT_EQ(FAILURE, run_DST(&device, DST_TYPE_SHORT, false, true, false));
}

TEST_F(DstRun, CaptiveNvmeIsWatchedWithTheRunTiming)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.shortSelfTestSeconds = 300;
    open_Nvme(config);
    // Polling is off and captive is on, but NVMe returns as soon as the test has started. run_DST
    // therefore has to poll anyway, with the pauses of a background short test, to have a result
    // to give.
    EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_SHORT, false, true, false));
    expect_Pauses({5, 10, 20, 40});
    EXPECT_GE(seconds_Waited(), 300u);
    // A test that never ends is aborted at the limit instead of being read without end.
    config.shortSelfTestSeconds = 100000;
    open_Nvme(config);
    EXPECT_EQ(ABORTED, run_DST(&device, DST_TYPE_SHORT, false, true, false));
    EXPECT_EQ((std::vector<uint32_t>{0x1, 0xF}), nvme_Admin(0x14));
    EXPECT_LT(seconds_Waited(), 1000u);
}

TEST_F(DstRun, NvmeExtendedTimeOfZeroIsUnknown)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // As with an ATA drive that reports 0 minutes, zero must not be taken as a limit of no time:
    // the two-hour test has to finish, with its start as the one self-test command sent.
    config.edstt = 0;
    config.extendedSelfTestSeconds = 2 * 3600;
    open_Nvme(config);
    EXPECT_EQ(SUCCESS, run_DST(&device, DST_TYPE_LONG, true, false, false));
    EXPECT_EQ((std::vector<uint32_t>{0x2}), nvme_Admin(0x14));
}
} // namespace

// In Drive Diagnostics against the maker's simulated ATA and SAS hard disks: support, duration,
// status and its texts, the start with its 120-second settling wait, and whole runs (captive and
// off-line, pass, fail and abort, polled over the virtual clock); every other drive refused
// before any command.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "captured_output.h"
#include "health_sim_fixture.h"
#include "maker_family.h"
#include "sim_maker_presets.h"
#include "vornake_operations.h"

namespace
{
// The diagnostics are driven here over a virtual clock, so runs of 40 minutes cost no real time.
// Tests open a simulated ATA or SAS disk with chosen run times and a final status, call the
// operations and check the return code, the commands in the log and the seconds waited. On ATA,
// support comes from the SMART data and a test starts through a SMART subcommand; on SAS both go
// through diagnostic page 98h. run_IDD joins the steps: it queries support, then the status, then
// starts the test and, if asked, polls until it ends.
constexpr uint8_t SMART_COMMAND = 0xB0;
constexpr uint8_t SMART_READ_DATA = 0xD0;
constexpr uint8_t SEND_DIAGNOSTIC = 0x1D;
constexpr uint32_t MINUTE_MS = 60000;

// The run times are how long each test takes on the virtual clock, and failStatus is the status
// the drive reports once a run has ended. The defaults give tests that finish at once and pass.
SimAtaDriveConfig idd_Ata(uint32_t shortMs = 0, uint32_t longMs = 0, uint8_t failStatus = 0)
{
    SimAtaDriveConfig config = sim_Vornake_Ata_Diagnostics_Config();
    config.idd.shortMs = shortMs;
    config.idd.longMs = longMs;
    config.idd.failStatus = failStatus;
    return config;
}

// The SAS counterpart, with the same meaning of the three values, so one table row can drive
// either kind of disk.
SimScsiDiskConfig idd_Sas(uint32_t shortMs = 0, uint32_t longMs = 0, uint8_t failStatus = 0)
{
    SimScsiDiskConfig config = sim_Vornake_Sas_Diagnostics_Config();
    config.idd.shortMs = shortMs;
    config.idd.longMs = longMs;
    config.idd.failStatus = failStatus;
    return config;
}

class IddTest : public HealthSimFixture
{
  protected:
    // Counts the progress lines run_IDD printed, one for each poll that found the test still
    // running. It needs text captured at a verbosity that prints them.
    size_t polls(const std::string& text)
    {
        size_t count = 0;
        const std::string line = "\n    IDD test is still in progress...please wait";
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++count;
        return count;
    }
};

TEST_F(IddTest, DrivesOutsideTheMakersFamilyAreRefusedUnsent)
{
    bool support[2] = {false, false};
    // Non-zero starting values tell the two refusals apart: the time is set to 0, while the status
    // must still be 3 afterwards.
    uint64_t seconds = 7;
    uint8_t status = 3;
    open_Ata(); // another maker's drive with the same commands
    EXPECT_EQ(NOT_SUPPORTED, get_IDD_Support(&device, support));
    EXPECT_EQ(NOT_SUPPORTED, get_Approximate_IDD_Time(&device, IDD_TEST_SHORT, &seconds));
    EXPECT_EQ(0u, seconds);
    EXPECT_EQ(NOT_SUPPORTED, get_IDD_Status(&device, &status));
    EXPECT_EQ(NOT_SUPPORTED, start_IDD_Operation(&device, IDD_TEST_SHORT, false));
    EXPECT_EQ(NOT_SUPPORTED, run_IDD(&device, IDD_TEST_LONG, true, false));
    EXPECT_EQ(0u, log().size()) << log().text();
    EXPECT_EQ(3, status);

    open_Scsi();
    EXPECT_EQ(NOT_SUPPORTED, get_IDD_Support(&device, support));
    EXPECT_EQ(NOT_SUPPORTED, start_IDD_Operation(&device, IDD_TEST_LONG, false));
    EXPECT_EQ(NOT_SUPPORTED, run_IDD(&device, IDD_TEST_SHORT, false, false));
    open_Nvme();
    EXPECT_EQ(NOT_SUPPORTED, run_IDD(&device, IDD_TEST_SHORT, false, false));
    EXPECT_EQ(0u, log().size()) << log().text();
    EXPECT_FALSE(support[0] || support[1]);

    // A drive of the family with another code passes the first check, not the support query.
    SimScsiDiskConfig dunmir = idd_Sas();
    dunmir.vendor = "DUNMIR";
    dunmir.product = "DM4000NM0002";
    open_Scsi(dunmir);
    // Makes sure of the premise: the drive is recognised as family, but not as VORNAKE. Without
    // this the refusal could come from the first check and the case would repeat the ones above.
    ASSERT_EQ(DUNMIR, is_Vornake_Family(&device));
    EXPECT_EQ(NOT_SUPPORTED, run_IDD(&device, IDD_TEST_SHORT, false, false));
    EXPECT_EQ(0u, log().size()) << log().text();
}

TEST_F(IddTest, AtaSupportFromSmartDataByte494)
{
    struct Row
    {
        uint8_t byte494;
        bool shortIdd, longIdd;
    };
    // Bit 0 stands for the short test and bit 1 for the long one; FFh shows that the other bits
    // are ignored. A byte of 0 is still a successful query, with both answers false.
    for (const Row& row :
         {Row{0x00, false, false}, Row{0x01, true, false}, Row{0x02, false, true}, Row{0xFF, true, true}})
    {
        SimAtaDriveConfig config = idd_Ata();
        config.smartDataBytes[494] = row.byte494;
        open_Ata(config);
        bool support[2] = {false, false};
        EXPECT_EQ(SUCCESS, get_IDD_Support(&device, support)) << int(row.byte494);
        EXPECT_EQ(row.shortIdd, support[0]) << int(row.byte494);
        EXPECT_EQ(row.longIdd, support[1]) << int(row.byte494);
    }
    EXPECT_EQ(BAD_PARAMETER, get_IDD_Support(&device, nullptr));

    SimAtaDriveConfig smartOff = idd_Ata();
    // SMART switched off counts as a missing feature, NOT_SUPPORTED, whereas the aborted read
    // below is a FAILURE.
    smartOff.smartEnabled = false;
    open_Ata(smartOff);
    bool support[2] = {false, false};
    EXPECT_EQ(NOT_SUPPORTED, get_IDD_Support(&device, support));

    open_Ata(idd_Ata());
    ata().faults().add(SimAtaFault::on_Command(SMART_COMMAND, SMART_READ_DATA).abort().once());
    EXPECT_EQ(FAILURE, get_IDD_Support(&device, support));
    EXPECT_FALSE(support[0] || support[1]);
}

TEST_F(IddTest, SasSupportFromPage98h)
{
    open_Scsi(idd_Sas());
    bool support[2] = {false, false};
    EXPECT_EQ(SUCCESS, get_IDD_Support(&device, support));
    EXPECT_TRUE(support[0] && support[1]);
    const SimCommandRecord sent = log().last();
    // RECEIVE DIAGNOSTIC RESULTS with the page code valid bit set, page 98h and an allocation
    // length of 000Ch, 12 bytes.
    EXPECT_EQ((std::vector<uint8_t>{0x1C, 0x01, 0x98, 0x00, 0x0C, 0x00}), sent.cdb);
    EXPECT_EQ(15000u, sent.timeoutMs);

    SimScsiDiskConfig without = sim_Vornake_Sas_Disk_Config();
    without.selfTests = true;
    open_Scsi(without);
    // The first disk left both flags true, so they are cleared to show that the refused query does
    // not set them.
    support[0] = support[1] = false;
    EXPECT_EQ(NOT_SUPPORTED, get_IDD_Support(&device, support));
    EXPECT_FALSE(support[0] || support[1]);
}

TEST_F(IddTest, ApproximateTimes)
{
    SimAtaDriveConfig config = idd_Ata();
    // The raw value of attribute 5 has a bit above the low 32: 0100000010h must count as 10h,
    // which is 16. Attribute 9 is there to show that its 77 adds nothing.
    config.smartAttributes = {
        {5, 0x0033, 100, 100, 0x0100000010ULL}, {9, 0x0032, 100, 100, 77}, {197, 0x0012, 100, 100, 4}};
    open_Ata(config);
    uint64_t seconds = 0;
    EXPECT_EQ(SUCCESS, get_Approximate_IDD_Time(&device, IDD_TEST_SHORT, &seconds));
    EXPECT_EQ(120u, seconds);
    EXPECT_EQ(SUCCESS, get_Approximate_IDD_Time(&device, IDD_TEST_LONG, &seconds));
    // Three seconds for each sector counted by attributes 5 and 197 on top of the 120 of the short
    // test: 20 * 3 + 120 = 180.
    EXPECT_EQ((16u + 4u) * 3u + 120u, seconds) << "low 32 bits of the raw values";
    EXPECT_EQ(NOT_SUPPORTED, get_Approximate_IDD_Time(&device, 2, &seconds));
    EXPECT_EQ(0u, seconds);

    config.smartAttributes = {{9, 0x0032, 100, 100, 77}};
    open_Ata(config);
    EXPECT_EQ(SUCCESS, get_Approximate_IDD_Time(&device, IDD_TEST_LONG, &seconds));
    EXPECT_EQ(120u, seconds) << "absent attributes count nothing";
    // The long estimate depends on the SMART data, so a failed read must surface as an error and
    // not as the plain 120 seconds.
    ata().faults().add(SimAtaFault::on_Command(SMART_COMMAND, SMART_READ_DATA).abort().once());
    EXPECT_NE(SUCCESS, get_Approximate_IDD_Time(&device, IDD_TEST_LONG, &seconds));

    open_Scsi(idd_Sas());
    EXPECT_EQ(SUCCESS, get_Approximate_IDD_Time(&device, IDD_TEST_SHORT, &seconds));
    EXPECT_EQ(120u, seconds);
    EXPECT_EQ(SUCCESS, get_Approximate_IDD_Time(&device, IDD_TEST_LONG, &seconds));
    // The largest value means that no estimate exists for the long SAS test; callers must not use
    // it as a duration.
    EXPECT_EQ(UINT64_MAX, seconds);
    EXPECT_EQ(0u, log().size()) << "the SAS times need no command";
}

TEST_F(IddTest, StatusTexts)
{
    struct Row
    {
        uint8_t status;
        bool thisRun;
        const char* text;
    };
    // The flag chooses between "The IDD" and "The previous IDD", but not every status has two
    // wordings. Values up to 15 are known or reserved; from 16 on the text shows the number in
    // hexadecimal.
    for (const Row& row : {
             Row{0, true, "The IDD routine completed without error."},
             Row{0, false, "The previous IDD routine completed without error or no IDD has ever been run."},
             Row{1, false, "The IDD routine was aborted by the host."},
             Row{2, true, "The IDD routine was interrupted by the host with a hardware or software reset."},
             Row{3, false,
                 "A fatal error or unknown test error occurred while the device was executing its IDD routine and "
                 "the device was unable to complete the IDD routine."},
             Row{4, false,
                 "The previous IDD completed having a test element that failed and the test element that "
                 "failed is not known."},
             Row{6, true, "The IDD completed having the servo (and/or seek) test element of the test failed."},
             Row{7, false, "The previous IDD completed having the read element of the test failed."},
             Row{8, true,
                 "The IDD completed having a test element that failed and the device is suspected of "
                 "having handling damage."},
             Row{9, true, "Reserved Status."},
             Row{14, false, "Reserved Status."},
             Row{15, false, "IDD in progress."},
             Row{16, true, "Error, unknown status: 10h."},
             Row{0xFF, false, "Error, unknown status: FFh."},
         })
    {
        char text[IDD_STATUS_TEXT_BYTES];
        // Filled with x and no terminator, so a text written without its final zero would run on
        // and fail the comparison.
        memset(text, 'x', sizeof(text));
        translate_IDD_Status_To_String(row.status, text, row.thisRun);
        EXPECT_STREQ(row.text, text) << int(row.status) << " " << row.thisRun;
    }
    translate_IDD_Status_To_String(0, nullptr, true); // nothing to write into
}

// The start returns no sooner than 120 seconds after it was sent, and only the rest not already
// spent in the command is waited. A background start that takes 20 seconds leaves 100, a
// one-minute foreground run leaves 60, and a three-minute one leaves 0.
TEST_F(IddTest, StartWaitsOutTheFirst120Seconds)
{
    struct Row
    {
        uint8_t test;
        bool foreground;
        uint32_t startMs, runMs;
        uint8_t subcommand;
        uint32_t timeoutMs;
        uint64_t waited;
    };
    // A foreground command returns only when the test has ended, so it gets no practical time
    // limit; a background start gets 300 seconds.
    const uint32_t unlimited = 0xFFFFFFFF;
    for (const Row& row : {Row{IDD_TEST_SHORT, false, 0, MINUTE_MS, 0x70, 300000, 120},
                           Row{IDD_TEST_LONG, false, 20000, 60 * MINUTE_MS, 0x71, 300000, 100},
                           Row{IDD_TEST_SHORT, true, 0, MINUTE_MS, 0xD0, unlimited, 60},
                           Row{IDD_TEST_LONG, true, 0, 3 * MINUTE_MS, 0xD1, unlimited, 0}})
    {
        SimAtaDriveConfig config = idd_Ata(row.runMs, row.runMs);
        config.idd.startMs = row.startMs;
        open_Ata(config);
        EXPECT_EQ(SUCCESS, start_IDD_Operation(&device, row.test, row.foreground));
        // Exactly one off-line subcommand may have been sent, and it must be the one for this test
        // and mode.
        EXPECT_EQ(std::vector<uint8_t>{row.subcommand}, offline_Subcommands());
        EXPECT_EQ(row.timeoutMs, log().last().timeoutMs) << int(row.subcommand);
        EXPECT_EQ(row.waited, seconds_Waited()) << int(row.subcommand);
    }
    EXPECT_EQ(NOT_SUPPORTED, start_IDD_Operation(&device, 2, false));

    open_Scsi(idd_Sas(MINUTE_MS, 10 * MINUTE_MS));
    EXPECT_EQ(SUCCESS, start_IDD_Operation(&device, IDD_TEST_LONG, false));
    const SimCommandRecord sent = log().last();
    // SEND DIAGNOSTIC with the page format bit set and a parameter list of 000Ch bytes, the 12
    // bytes checked next: a four-byte page header and the eight that its length announces.
    EXPECT_EQ((std::vector<uint8_t>{SEND_DIAGNOSTIC, 0x10, 0x00, 0x00, 0x0C, 0x00}), sent.cdb);
    EXPECT_EQ((std::vector<uint8_t>{0x98, 0x60, 0x00, 0x08, 0x10, 0, 0, 0, 0, 0, 0, 0}), sent.dataOut);
    EXPECT_EQ(300000u, sent.timeoutMs);
    EXPECT_EQ(120u, seconds_Waited());
    open_Scsi(idd_Sas(MINUTE_MS, 10 * MINUTE_MS));
    EXPECT_EQ(SUCCESS, start_IDD_Operation(&device, IDD_TEST_SHORT, true));
    // Byte 1 of the page carries both the test and the mode: 60h above for the long background
    // test, 90h here for the short foreground one.
    EXPECT_EQ(0x90, log().last().dataOut.at(1));
    EXPECT_EQ(60u, seconds_Waited());
}

TEST_F(IddTest, StartFailures)
{
    open_Ata(idd_Ata());
    // Subcommand D4h is what starts a test, so the abort hits the start itself.
    ata().faults().add(SimAtaFault::on_Command(SMART_COMMAND, 0xD4).abort().once());
    EXPECT_EQ(FAILURE, start_IDD_Operation(&device, IDD_TEST_SHORT, false));
    // There is nothing to settle after a refused start, so the 120 seconds are skipped.
    EXPECT_EQ(0u, seconds_Waited());

    SimScsiDiskConfig without = sim_Vornake_Sas_Disk_Config();
    without.selfTests = true;
    open_Scsi(without);
    EXPECT_EQ(NOT_SUPPORTED, start_IDD_Operation(&device, IDD_TEST_SHORT, false)) << "ILLEGAL REQUEST";
    // A foreground run ends together with its command, so final status 6 already shows as a failed
    // start.
    open_Scsi(idd_Sas(0, 0, 6));
    EXPECT_EQ(FAILURE, start_IDD_Operation(&device, IDD_TEST_SHORT, true)) << "a failed foreground run";
}

TEST_F(IddTest, SasStatusWhileARunGoesOn)
{
    open_Scsi(idd_Sas(MINUTE_MS, 30 * MINUTE_MS, 5));
    uint8_t status = 0;
    EXPECT_EQ(SUCCESS, get_IDD_Status(&device, &status));
    EXPECT_EQ(0, status);
    ASSERT_EQ(SUCCESS, start_IDD_Operation(&device, IDD_TEST_LONG, false));
    // While the test runs, the status query meets a unit attention. Its FRU code of 0Ah marks it
    // as "in progress", so the query succeeds with that status and reports no error.
    EXPECT_EQ(SUCCESS, get_IDD_Status(&device, &status)) << "the power-on unit attention with FRU 0Ah";
    EXPECT_EQ(IDD_STATUS_IN_PROGRESS, status);
    // The start has already waited 120 seconds, so 30 more minutes take the clock past the end of
    // the run.
    clock->advance_Nanoseconds(30ULL * 60 * 1000000000ULL);
    EXPECT_EQ(SUCCESS, get_IDD_Status(&device, &status));
    EXPECT_EQ(5, status);

    // Still holds 5 from the finished run; cleared so that the check after the failed query can
    // show that it was left alone.
    status = 0;
    open_Scsi(idd_Sas());
    disk().set_Unit_Attention(0x29, 0x01); // the same unit attention without the FRU
    EXPECT_EQ(FAILURE, get_IDD_Status(&device, &status));
    EXPECT_EQ(0, status);
}

// A short test runs in the foreground even when the caller asks for background, so its failure
// arrives with the command. An unpolled background run reports only that it started: SUCCESS,
// although this one would end in status 5. Polled runs report the final status. Of the captive
// endings, status 1 becomes ABORTED and status 9 still counts as SUCCESS.
TEST_F(IddTest, RunsAndTheirVerdicts)
{
    struct Row
    {
        const char* name;
        bool sas;
        uint8_t test;
        bool poll, foreground;
        uint32_t runMs;
        uint8_t failStatus;
        eReturnValues result;
        bool polled;
    };
    for (const Row& row : {
             Row{"ATA short passes in the foreground", false, IDD_TEST_SHORT, false, false, MINUTE_MS, 0, SUCCESS,
                 false},
             Row{"ATA short fails with its command", false, IDD_TEST_SHORT, false, false, MINUTE_MS, 6, FAILURE, false},
             Row{"ATA long captive aborted", false, IDD_TEST_LONG, false, true, MINUTE_MS, 1, ABORTED, false},
             Row{"ATA long captive status 9", false, IDD_TEST_LONG, false, true, MINUTE_MS, 9, SUCCESS, false},
             Row{"ATA long background polled to a pass", false, IDD_TEST_LONG, true, false, 40 * MINUTE_MS, 0, SUCCESS,
                 true},
             Row{"ATA long background polled to a failure", false, IDD_TEST_LONG, true, false, 40 * MINUTE_MS, 5,
                 FAILURE, true},
             Row{"ATA long background unpolled", false, IDD_TEST_LONG, false, false, 40 * MINUTE_MS, 5, SUCCESS, false},
             Row{"SAS short passes", true, IDD_TEST_SHORT, false, false, MINUTE_MS, 0, SUCCESS, false},
             Row{"SAS short fails", true, IDD_TEST_SHORT, false, false, MINUTE_MS, 8, FAILURE, false},
             Row{"SAS long background polled to a pass", true, IDD_TEST_LONG, true, false, 40 * MINUTE_MS, 0, SUCCESS,
                 true},
             Row{"SAS long background polled to a failure", true, IDD_TEST_LONG, true, false, 40 * MINUTE_MS, 4,
                 FAILURE, true},
         })
    {
        if (row.sas)
            open_Scsi(idd_Sas(row.runMs, row.runMs, row.failStatus));
        else
            open_Ata(idd_Ata(row.runMs, row.runMs, row.failStatus));
        // The progress lines and the error message are printed at this level, and the checks below
        // count on them.
        device.verbosity = VERBOSITY_DEFAULT;
        const capturedOutput out;
        EXPECT_EQ(row.result, run_IDD(&device, row.test, row.poll, row.foreground)) << row.name;
        const std::string text = out.standard();
        if (row.polled)
        {
            // 120 s settling, then a poll every 5 s until the 40 minutes are over.
            EXPECT_NEAR((40 * 60 - 120) / 5, polls(text), 2) << row.name;
            EXPECT_EQ("\n\n", text.substr(text.size() - 2)) << row.name;
            // The polling must outlast the whole run. It makes about (2400 - 120) / 5 = 456 polls,
            // and the tolerance of 2 above allows for the edges.
            EXPECT_GE(seconds_Waited(), 40u * 60) << row.name;
        }
        else
            EXPECT_EQ(0u, polls(text)) << row.name << text;
        // True for runs that failed without being polled, which in this table are the two short
        // ones. Their message has to appear there and must be absent from all other rows,
        // including polled runs that ended in a failure.
        const bool startFailed = row.result == FAILURE && !row.polled;
        EXPECT_EQ(startFailed && row.test == IDD_TEST_SHORT,
                  text.find("An error occured while trying to start an IDD test.\n") != std::string::npos)
            << row.name << text;
    }
}

TEST_F(IddTest, RunRefusals)
{
    open_Ata(idd_Ata(MINUTE_MS, 40 * MINUTE_MS));
    // Test number 2 is BAD_PARAMETER here, while start_IDD_Operation answers NOT_SUPPORTED for the
    // same number.
    EXPECT_EQ(BAD_PARAMETER, run_IDD(&device, 2, false, false));
    ASSERT_EQ(SUCCESS, start_IDD_Operation(&device, IDD_TEST_LONG, false));
    // Forgets the subcommand of the start above; otherwise the check that no second one was sent
    // could not pass.
    ata().clear_Commands();
    EXPECT_EQ(IN_PROGRESS, run_IDD(&device, IDD_TEST_SHORT, true, false)) << "one runs already";
    EXPECT_TRUE(offline_Subcommands().empty());

    SimAtaDriveConfig shortOnly = idd_Ata();
    // Only bit 0 is set: the short test is offered and the long one is not.
    shortOnly.smartDataBytes[494] = 0x01;
    open_Ata(shortOnly);
    EXPECT_EQ(NOT_SUPPORTED, run_IDD(&device, IDD_TEST_LONG, false, false));
    EXPECT_TRUE(offline_Subcommands().empty());

    // The status query before the start fails: the run does not start.
    open_Ata(idd_Ata());
    // The first SMART read answers the support query and must succeed; the second is the status
    // query, and only that one is aborted. Matching reads alone advance the count, because the
    // conditions before it are tested first. The counter is shared so that copies of the callable
    // keep one count.
    auto reads = std::make_shared<int>(0);
    ata().faults().add(SimAtaFault::when([reads](const SimAtaTaskFile& tf) {
                           return tf.command == SMART_COMMAND && (tf.feature & 0xFF) == SMART_READ_DATA &&
                                  ++*reads == 2;
                       }).abort());
    // A status that cannot be read is treated like a running test, since starting could interrupt
    // one.
    EXPECT_EQ(IN_PROGRESS, run_IDD(&device, IDD_TEST_SHORT, false, false));
    EXPECT_TRUE(offline_Subcommands().empty());

    // A failed start with polling on returns the start's own code, silently.
    open_Ata(idd_Ata());
    device.verbosity = VERBOSITY_DEFAULT;
    ata().faults().add(SimAtaFault::on_Command(SMART_COMMAND, 0xD4).abort().once());
    const capturedOutput out;
    EXPECT_EQ(FAILURE, run_IDD(&device, IDD_TEST_LONG, true, false));
    // Unlike a failed short test, a failed long start prints no message, and no polling begins.
    EXPECT_EQ("", out.standard());
}
} // namespace

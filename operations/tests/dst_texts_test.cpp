// The status texts, the extended test's time per protocol, and the progress printer.
#include <gtest/gtest.h>

#include <string>

#include "dst.h"
#include "health_sim_fixture.h"

namespace
{
// Turns self-test status bytes into text, asks simulated ATA, SCSI and NVMe drives how long their
// extended self-test takes, and captures what the progress printer writes. The text test calls the
// translator directly and needs no drive. The other tests share the fixture's device: they fill a
// config, open a drive from it and then call the library, so a change to a config counts only
// after the next open. Failures come from an injected command fault or from pages and capabilities
// taken out of the config.
std::string text_Of(uint8_t status, bool justRan, bool nvme)
{
    // Zero-filled, so the conversion to std::string on return stops at a null character even if
    // nothing was written.
    char text[DST_STATUS_STRING_LENGTH] = {};
    translate_DST_Status_To_String(status, text, justRan, nvme);
    return text;
}

TEST(DstTexts, EveryStatusInBothWordings)
{
    struct Row
    {
        uint8_t status;
        const char* usual;
        const char* justRan; // null: same as usual
        const char* nvme;
    };
    // Rows 9 and 14 are the two ends of the reserved range. Rows 16 and 0xFF prove that the whole
    // byte is judged: cut down to its low four bits, 10h would become 0 and read as a test without
    // error.
    const Row rows[] = {
        {0, "The previous self-test routine completed without error or no self-test has ever been run.",
         "The self-test routine completed without error.", "Operation completed without error."},
        {1, "The self-test routine was aborted by the host.", nullptr,
         "Operation was aborted by a Device Self-test command."},
        {2, "The self-test routine was interrupted by the host with a hardware or software reset.", nullptr,
         "Operation was aborted by a Controller Level Reset."},
        {3,
         "A fatal error or unknown test error occurred while the device was executing its self-test routine and the "
         "device was unable to complete the self-test routine.",
         nullptr, "Operation was aborted due to a removal of a namespace from the namespace inventory."},
        {4,
         "The previous self-test completed having a test element that failed and the test element that failed is not "
         "known.",
         "The self-test completed having a test element that failed and the test element that failed is not known.",
         "Operation was aborted due to the processing of a Format NVM command."},
        {5, "The previous self-test completed having the electrical element of the test failed.",
         "The self-test completed having the electrical element of the test failed.",
         "A fatal error or unknown test error occurred while the controller was executing the device self-test "
         "operation and the operation did not complete."},
        {6, "The previous self-test completed having the servo (and/or seek) test element of the test failed.",
         "The self-test completed having the servo (and/or seek) test element of the test failed.",
         "Operation completed with a segment that failed and the segment that failed is not known."},
        {7, "The previous self-test completed having the read element of the test failed.",
         "The self-test completed having the read element of the test failed.",
         "Operation completed with one or more failed segments and the first segment that failed is indicated in "
         "the Segment Number field."},
        {8,
         "The previous self-test completed having a test element that failed and the device is suspected of having "
         "handling damage.",
         "The self-test completed having a test element that failed and the device is suspected of having handling "
         "damage.",
         "Operation was aborted for unknown reason."},
        {9, "Reserved Status.", nullptr, "Error, unknown status: 9h."},
        {14, "Reserved Status.", nullptr, "Error, unknown status: Eh."},
        {15, "Self-test in progress.", nullptr, "Operation in progress."},
        {16, "Error, unknown status: 10h.", nullptr, "Error, unknown status: 10h."},
        {0xFF, "Error, unknown status: FFh.", nullptr, "Error, unknown status: FFh."},
    };
    for (const Row& row : rows)
    {
        // The cast makes the trace print a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(row.status));
        EXPECT_EQ(row.usual, text_Of(row.status, false, false));
        EXPECT_EQ(row.justRan ? row.justRan : row.usual, text_Of(row.status, true, false));
        EXPECT_EQ(row.nvme, text_Of(row.status, false, true));
        // The NVMe wording must not depend on justRan, so both values of the flag are held against
        // the same text.
        EXPECT_EQ(row.nvme, text_Of(row.status, true, true));
    }
}

class DstLongTime : public HealthSimFixture
{
  protected:
    std::pair<int, int> long_Time(eReturnValues expected)
    {
        // A start value that no row expects (238 once widened), so a call that reports success
        // without writing an output is caught. Callers that expect an error ignore the returned
        // pair.
        uint8_t hours = 0xEE;
        uint8_t minutes = 0xEE;
        EXPECT_EQ(expected, get_Long_DST_Time(&device, &hours, &minutes));
        return {hours, minutes};
    }
};

TEST_F(DstLongTime, AtaPollingMinutesInTheByteOrTheWord)
{
    struct Row
    {
        int minutes;
        // Hours, then minutes. 65535 minutes are 1092 hours and 15 minutes; 1092 does not fit a
        // uint8_t and would wrap to 68, hence the expected 255:59. Zero minutes count as a valid
        // time, not as an error.
        std::pair<int, int> time;
    };
    // 254 fits byte 373; 300 goes to the word; 65535 minutes is past 255 hours: clamped.
    for (const Row& row : {Row{254, {4, 14}}, Row{300, {5, 0}}, Row{0, {0, 0}}, Row{65535, {255, 59}}})
    {
        SCOPED_TRACE(row.minutes);
        SimAtaDriveConfig config = health_Ata_Config();
        config.extendedPollingMinutes = row.minutes;
        open_Ata(config);
        EXPECT_EQ(row.time, long_Time(SUCCESS));
    }
    // The drive of the last row is still open here. Aborting its SMART READ DATA (B0h with feature
    // D0h) takes away the source of the polling time.
    ata().faults().add(SimAtaFault::on_Command(0xB0, 0xD0).abort());
    long_Time(UNKNOWN);
    SimAtaDriveConfig noSelfTest = health_Ata_Config();
    noSelfTest.smartDataBytes[367] = 0x01; // offline capability: no self-tests
    open_Ata(noSelfTest);
    long_Time(UNKNOWN);
}

TEST_F(DstLongTime, ScsiControlPageThenExtendedInquiry)
{
    SimScsiDiskConfig config = health_Sas_Config();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    config.extendedSelfTestSeconds = 3725;
    open_Scsi(config);
    EXPECT_EQ(std::make_pair(1, 2), long_Time(SUCCESS)); // seconds past the minute dropped
    // With FFFFh in the control page the time has to come from the extended inquiry data, in
    // minutes: 90 gives 1:30. Taken as plain seconds, 65535 would give 18:12.
    config.extendedSelfTestSeconds = 0xFFFF;
    config.extendedInquirySelfTestMinutes = 90;
    open_Scsi(config);
    EXPECT_EQ(std::make_pair(1, 30), long_Time(SUCCESS));
    // The control page still holds FFFFh from the step above, so without the inquiry page no
    // source of the time is left.
    config.vpdPages = sim_Sas_Disk_Config().vpdPages; // no 86h
    open_Scsi(config);
    long_Time(UNKNOWN);
    // Without the control page the answer changes from UNKNOWN to NOT_SUPPORTED.
    config.modePages = {0x0800};
    open_Scsi(config);
    long_Time(NOT_SUPPORTED);
}

TEST_F(DstLongTime, NvmeEdstt)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // The field counts minutes: 125 = 2 * 60 + 5.
    config.edstt = 125;
    open_Nvme(config);
    EXPECT_EQ(std::make_pair(2, 5), long_Time(SUCCESS));
    config.edstt = 0;
    open_Nvme(config);
    EXPECT_EQ(std::make_pair(0, 0), long_Time(SUCCESS));
    uint8_t hours = 0;
    // Called directly, because long_Time passes two valid pointers.
    EXPECT_EQ(BAD_PARAMETER, get_Long_DST_Time(&device, &hours, nullptr));
}

TEST_F(DstLongTime, ProgressPrinterMapsTheStatus)
{
    SimAtaDriveConfig config = health_Ata_Config();
    // Long enough for the short test to be still running when the progress is printed below.
    config.shortSelfTestMs = 100000;
    open_Ata(config);
    std::string out = library_Output_Of([&] { EXPECT_EQ(SUCCESS, print_DST_Progress(&device)); });
    EXPECT_EQ("\tTest Progress = 100%\nThe previous self-test routine completed without error or no self-test has ever "
              "been run.\n",
              out);
    // Stops the test on failure, since the later steps need a self-test in progress to print and
    // then abort.
    ASSERT_EQ(SUCCESS, send_DST(&device, DST_TYPE_SHORT, false, 0));
    out = library_Output_Of([&] { EXPECT_EQ(IN_PROGRESS, print_DST_Progress(&device)); });
    EXPECT_EQ("\tTest Progress = 10%\nSelf-test in progress.\n", out);
    ASSERT_EQ(SUCCESS, abort_DST(&device));
    EXPECT_EQ(ABORTED, print_DST_Progress(&device));
    // From here the status itself cannot be read. The return value is ABORTED as it was for the
    // aborted test, so the printed text is what tells the two cases apart.
    ata().faults().add(SimAtaFault::on_Command(0xB0, 0xD0).abort());
    device.verbosity = VERBOSITY_DEFAULT;
    out = library_Output_Of([&] { EXPECT_EQ(ABORTED, print_DST_Progress(&device)); });
    EXPECT_EQ("An error occured while trying to retrieve DST Progress\n", out);
}
} // namespace

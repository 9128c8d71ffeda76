// The maker's erasure statistics (ATA log C7h, SCSI log page 2Fh) and firmware numbers (VPD C0h)
// against the simulated drives: decoding, the printers, the verdict on the last erasure, and the
// refusal of other drives before any command.
#include "features_sim_fixture.h"
#include "maker_family.h"
#include "sim_maker_presets.h"
#include "sim_vornake_stats.h"
#include "vornake_operations.h"

#include <cstring>

namespace
{
// Runs the statistics functions against one simulated drive at a time. A test builds a drive
// configuration, opens it so that device refers to it, puts statistics into the running simulator,
// then reads them into a record and compares the fields or the captured print-out. ATA drives
// answer from a log that has to be listed in the configuration before opening, while its content
// is written afterwards; SAS drives take a list of log parameters. Opening again replaces the
// drive, which is how the table-driven tests give each case a fresh one.
class DeviceStatsTest : public FeaturesSimFixture
{
  protected:
    // The order matters: the log must be in the configuration when the drive opens, and the
    // content can only be put into sata->ata once that drive exists. Tests for an unlisted log
    // therefore do these steps by hand.
    void open_Ata_With_Log(uint8_t version, const std::vector<SimVornakeStatistic>& statistics)
    {
        SimAtaDriveConfig config = sim_Vornake_Ata_Drive_Config();
        sim_Vornake_Add_Statistics_Log(config);
        open_Sata(config);
        sim_Vornake_Put_Statistics_Log(sata->ata, version, statistics);
    }
    void open_Sas_With(const std::vector<SimVornakeErasureParameter>& parameters)
    {
        open_Scsi(sim_Vornake_Sas_Disk_Config());
        sim_Vornake_Put_Erasure_Parameters(scsi->disk(), parameters);
    }
    // The capture has to exist before the printer runs, and it takes in only what this one call
    // prints.
    std::string printed(const vornakeDeviceStatisticsRecord& record)
    {
        const capturedOutput output;
        print_Vornake_DeviceStatistics(device.get(), &record);
        return output.standard();
    }
};

// Clears the minutes flag that a fresh statistic has set; valid and supported stay set, and
// minutes() below relies on all three defaults.
SimVornakeStatistic hours(uint32_t value)
{
    SimVornakeStatistic statistic;
    statistic.value = value;
    statistic.minutes = false;
    return statistic;
}

SimVornakeStatistic minutes(uint32_t value)
{
    SimVornakeStatistic statistic;
    statistic.value = value;
    return statistic;
}

SimVornakeStatistic invalid()
{
    SimVornakeStatistic statistic;
    statistic.valid = false;
    statistic.supported = false;
    return statistic;
}

// 22 statistics, all not valid, then the given ones set.
std::vector<SimVornakeStatistic> statistics_With(std::initializer_list<std::pair<size_t, SimVornakeStatistic>> set)
{
    // Entries go in pairs, an event's count at an even index and its time at the next: 0 and 1 for
    // a passed crypto erase, 12 and 13 for a failed one. Indexes must stay below
    // VORNAKE_ATA_STATISTICS, since they are used unchecked.
    std::vector<SimVornakeStatistic> statistics(VORNAKE_ATA_STATISTICS, invalid());
    for (const auto& entry : set)
        statistics[entry.first] = entry.second;
    return statistics;
}

// Builds one printed line with the name padded to 60 columns. The table heading has its own format
// and is built separately in the tests.
std::string row(const char* name, const std::string& value)
{
    char line[128];
    snprintf(line, sizeof(line), "%-60s%s\n", name, value.c_str());
    return line;
}

TEST_F(DeviceStatsTest, AtaQwordsAreDecoded)
{
    // A value with its top bit set, a pattern in bits 47 to 40 and valid without supported show
    // that each field is cut from the qword by itself and none leaks into another.
    SimVornakeStatistic odd = hours(0xDEADBEEF);
    odd.bits47To40 = 0xA5;
    odd.bit61 = true;
    odd.supported = false;
    open_Ata_With_Log(2, statistics_With({{0, minutes(3)}, {1, odd}, {21, minutes(77)}}));
    ASSERT_TRUE(is_Vornake_DeviceStatistics_Supported(device.get()));
    vornakeDeviceStatisticsRecord record = {};
    ASSERT_EQ(SUCCESS, get_Vornake_DeviceStatistics(device.get(), &record));
    EXPECT_EQ(22u, record.ata.numberOfStatistics);
    const vornakeStatistic& first = record.ata.statistics[0];
    EXPECT_TRUE(first.valid && first.supported && first.minutes);
    EXPECT_EQ(3u, first.value);
    const vornakeStatistic& second = record.ata.statistics[1];
    EXPECT_EQ(0xDEADBEEFu, second.value);
    EXPECT_FALSE(second.minutes);
    EXPECT_EQ(0xA5, second.bits47To40);
    EXPECT_TRUE(second.bit61);
    EXPECT_TRUE(second.valid);
    EXPECT_FALSE(second.supported);
    // Index 21 is the last slot, so the whole table was read and not just its start.
    EXPECT_EQ(77u, record.ata.statistics[21].value);
    EXPECT_FALSE(record.ata.statistics[2].valid);
}

TEST_F(DeviceStatsTest, VersionOneFillsEightAndPrintsEightRows)
{
    // The drive's log holds more than eight qwords; a version 1 log counts only eight.
    open_Ata_With_Log(1, statistics_With({{0, minutes(4)}, {1, hours(2)}, {12, minutes(9)}, {13, minutes(500)}}));
    vornakeDeviceStatisticsRecord record = {};
    ASSERT_EQ(SUCCESS, get_Vornake_DeviceStatistics(device.get(), &record));
    EXPECT_EQ(8u, record.ata.numberOfStatistics);
    EXPECT_FALSE(record.ata.statistics[12].valid);
    const std::string text = printed(record);
    // The 2 hours at index 1 are printed as 120 minutes, and index 2, never set, as "Not
    // Available".
    const std::string expected_Start =
        "===Vornake Device Statistics===\n" + std::string(" ") +
        [] {
            char heading[96];
            snprintf(heading, sizeof(heading), "%-60s %-16s\n", "Statistic Name:", "Value:");
            return std::string(heading);
        }() +
        row("Sanitize Crypto Erase Count", "4") + row("Sanitize Crypto Erase Timestamp", "120 minutes") +
        row("Sanitize Overwrite Count", "Not Available");
    EXPECT_EQ(0u, text.find(expected_Start)) << text;
    EXPECT_NE(std::string::npos, text.find(row("ATA Security Erase Unit Timestamp", "Not Available"))) << text;
    EXPECT_EQ(std::string::npos, text.find("Erase Security File Failure Count")) << text;
    // The failure entries were not filled: the pass verdict stands alone.
    EXPECT_NE(std::string::npos, text.find("\n\n\nLast Sanitize Crypto Erase Passed.\n")) << text;
    // The log does hold a failure at 500 minutes, later than the pass at 2 hours, that is 120
    // minutes. Had entries 12 and 13 been decoded, the verdict would be "Failed".
    EXPECT_EQ(std::string::npos, text.find("Failed")) << text;
}

// One log content and the exact text expected after the table, so a second verdict or a stray line
// also fails the case.
struct VerdictCase
{
    const char* what;
    std::vector<SimVornakeStatistic> statistics;
    const char* expected; // "" nothing
};

// An erasure kind with only passes or only failures needs a count and a valid time to get its
// verdict. With both counts present the later time decides, after conversion to minutes, and a tie
// goes to the failure: 300 against 300 prints "Failed". If either of the two times is 0 or not
// valid, nothing is printed.
TEST_F(DeviceStatsTest, VerdictFollowsTheLaterTimeStamp)
{
    const VerdictCase cases[] = {
        {"pass only", statistics_With({{0, minutes(1)}, {1, minutes(10)}}), "Last Sanitize Crypto Erase Passed.\n"},
        {"failure only", statistics_With({{12, minutes(1)}, {13, minutes(10)}}),
         "Last Sanitize Crypto Erase Failed.\n"},
        {"pass later", statistics_With({{0, minutes(2)}, {1, minutes(300)}, {12, minutes(1)}, {13, minutes(200)}}),
         "Last Sanitize Crypto Erase Passed.\n"},
        {"failure later", statistics_With({{0, minutes(2)}, {1, minutes(200)}, {12, minutes(1)}, {13, minutes(300)}}),
         "Last Sanitize Crypto Erase Failed.\n"},
        {"equal times", statistics_With({{0, minutes(2)}, {1, minutes(300)}, {12, minutes(1)}, {13, minutes(300)}}),
         "Last Sanitize Crypto Erase Failed.\n"},
        // 5 hours is 300 minutes, later than 299.
        {"hours against minutes",
         statistics_With({{0, minutes(2)}, {1, hours(5)}, {12, minutes(1)}, {13, minutes(299)}}),
         "Last Sanitize Crypto Erase Passed.\n"},
        {"both counts, one time 0",
         statistics_With({{0, minutes(2)}, {1, minutes(0)}, {12, minutes(1)}, {13, minutes(5)}}), ""},
        {"both counts, time not valid", statistics_With({{0, minutes(2)}, {12, minutes(1)}, {13, minutes(5)}}), ""},
        {"count without time", statistics_With({{0, minutes(2)}}), ""},
        {"enhanced erase", statistics_With({{10, minutes(1)}, {11, minutes(3)}, {20, minutes(1)}, {21, minutes(2)}}),
         "Last ATA Security Erase Unit Enhanced Passed.\n"},
        {"block erase failed", statistics_With({{16, minutes(1)}, {17, minutes(3)}}),
         "Last Sanitize Block Erase Failed.\n"},
    };
    for (const VerdictCase& c : cases)
    {
        // Each case gets a new drive, so no statistic carries over from the case before.
        open_Ata_With_Log(2, c.statistics);
        vornakeDeviceStatisticsRecord record = {};
        ASSERT_EQ(SUCCESS, get_Vornake_DeviceStatistics(device.get(), &record)) << c.what;
        const std::string text = printed(record);
        // The three line feeds close the table even when no verdict follows, which is why they are
        // asserted for the cases that expect an empty text too.
        const size_t verdicts = text.find("\n\n\n");
        ASSERT_NE(std::string::npos, verdicts) << c.what << "\n" << text;
        EXPECT_EQ(c.expected, text.substr(verdicts + 3)) << c.what;
    }
}

TEST_F(DeviceStatsTest, AtaRefusals)
{
    struct RefusalCase
    {
        const char* what;
        bool listed;
        uint8_t version;
    } cases[] = {
        {"log not listed", false, 2},
        {"version 3", true, 3},
        {"version 0", true, 0},
    };
    for (const RefusalCase& c : cases)
    {
        SimAtaDriveConfig config = sim_Vornake_Ata_Drive_Config();
        if (c.listed)
            sim_Vornake_Add_Statistics_Log(config);
        open_Sata(config);
        // The content is put in place for the unlisted log as well, so that refusal comes from the
        // missing listing and not from missing data.
        sim_Vornake_Put_Statistics_Log(sata->ata, c.version, statistics_With({{0, minutes(1)}}));
        // The support query goes by the listing alone: versions 0 and 3 still count as supported
        // here and are refused only when the log is read.
        EXPECT_EQ(c.listed, is_Vornake_DeviceStatistics_Supported(device.get())) << c.what;
        vornakeDeviceStatisticsRecord record = {};
        EXPECT_EQ(NOT_SUPPORTED, get_Vornake_DeviceStatistics(device.get(), &record)) << c.what;
        EXPECT_EQ(0u, record.ata.numberOfStatistics) << c.what;
    }
    EXPECT_EQ(BAD_PARAMETER, get_Vornake_DeviceStatistics(device.get(), nullptr));
}

TEST_F(DeviceStatsTest, ScsiParametersAreDecodedAndPrinted)
{
    // Each entry holds a parameter code, a count, a time in minutes and optionally a length.
    // Length 4 leaves room for the count only. Code 0060h has no field in the record, and 0042h
    // comes last, out of numeric order.
    open_Sas_With({{0x0040, 3, 90}, {0x0041, 0, 45}, {0x0050, 1, 7, 4}, {0x0060, 9, 9}, {0x0042, 2, 600}});
    ASSERT_TRUE(is_Vornake_DeviceStatistics_Supported(device.get()));
    vornakeDeviceStatisticsRecord record = {};
    ASSERT_EQ(SUCCESS, get_Vornake_DeviceStatistics(device.get(), &record));
    const vornakeSCSIDeviceStatistics& s = record.scsi;
    EXPECT_TRUE(s.sanitizeCryptoErase.valid);
    EXPECT_EQ(3u, s.sanitizeCryptoErase.value);
    EXPECT_TRUE(s.sanitizeCryptoEraseRequestedTime.valid && s.sanitizeCryptoEraseRequestedTime.minutes);
    EXPECT_EQ(90u, s.sanitizeCryptoEraseRequestedTime.value);
    // A count of 0 leaves its time not valid.
    EXPECT_TRUE(s.sanitizeOverwrite.valid);
    // The drive did send 45 minutes here, but with a count of 0 there is no event the time could
    // belong to.
    EXPECT_FALSE(s.sanitizeOverwriteRequestedTime.valid);
    // This parameter follows the shortened one and the one without a field, so its 600 is right
    // only if the decoder steps by each parameter's own length.
    EXPECT_EQ(600u, s.sanitizeBlockEraseRequestedTime.value);
    // A parameter cut after its count has no time to give.
    EXPECT_TRUE(s.eraseSecurityFileFailures.valid);
    EXPECT_FALSE(s.eraseSecurityFileFailuresRequestedTime.valid);

    const std::string text = printed(record);
    char heading[96];
    snprintf(heading, sizeof(heading), " %-60s %-16s\n", "Statistic Name:", "Value:");
    // The whole output is compared: the SCSI table starts with two line feeds, has no row for
    // 0060h and is followed by no verdict.
    const std::string expected =
        "\n\n===Vornake Device Statistics===\n" + std::string(heading) + row("Sanitize Crypo Erase Count", "3") +
        row("Sanitize Crypo Erase Requested Time", "90 minutes") + row("Sanitize Overwrite Erase Count", "0") +
        row("Sanitize Overwrite Erase Requested Time", "Not Available") + row("Sanitize Block Erase Count", "2") +
        row("Sanitize Block Erase Requested Time", "600 minutes") + row("Erase Security File Failures Count", "1") +
        row("Erase Security File Failures Requested Time", "Not Available");
    EXPECT_EQ(expected, text);
}

// A page without the maker's parameters is still a successful read; absence shows only in the
// valid flags.
TEST_F(DeviceStatsTest, ScsiPageWithoutVendorParametersLeavesAllNotValid)
{
    open_Sas_With({});
    vornakeDeviceStatisticsRecord record = {};
    ASSERT_EQ(SUCCESS, get_Vornake_DeviceStatistics(device.get(), &record));
    EXPECT_FALSE(record.scsi.sanitizeCryptoErase.valid);
    EXPECT_FALSE(record.scsi.eraseSecurityFileFailures.valid);
}

TEST_F(DeviceStatsTest, TimeStampPrinterConvertsHours)
{
    // Zero-initialised, so minutes is false and the value 2 counts as hours: 2 * 60 gives 120
    // minutes. With the flag set the same 2 is printed unchanged, and once valid is false the
    // value no longer matters.
    vornakeStatistic statistic = {};
    statistic.valid = true;
    statistic.value = 2;
    const capturedOutput output;
    print_TimeStamp_Statistics("Stamp", statistic);
    statistic.minutes = true;
    print_TimeStamp_Statistics("Stamp", statistic);
    statistic.valid = false;
    print_Count_Statistics("Count", statistic);
    EXPECT_EQ(row("Stamp", "120 minutes") + row("Stamp", "2 minutes") + row("Count", "Not Available"),
              output.standard());
}

TEST_F(DeviceStatsTest, FirmwareNumbersAreCopiedFromPageC0)
{
    // The lengths fill the fields exactly, the number in a field's name being its offset: 8
    // characters from 4 reach 12, and the 4 of "CF04" from 28 reach 32. A copy that starts or ends
    // at a wrong offset changes at least one text.
    const std::vector<std::string> texts = {"SERVO001", "CTRL0002", "BOOT0003", "CF04", "CF05",
                                            "PKG00006", "A007",     "B008",     "C009", "D010"};
    SimScsiDiskConfig config = sim_Vornake_Sas_Disk_Config();
    sim_Vornake_Add_Firmware_Numbers(config, texts);
    open_Scsi(config);
    ASSERT_EQ(VORNAKE, is_Vornake_Family(device.get()));
    scsiFirmwareNumbers numbers = {};
    ASSERT_EQ(SUCCESS, get_Vornake_SCSI_Firmware_Numbers(device.get(), &numbers));
    // Same order as texts, since the loop pairs the two by index. The comparison stops at a
    // field's terminator, so each field must be terminated separately.
    const char* got[] = {numbers.number4,  numbers.number12, numbers.number20, numbers.number28, numbers.number32,
                         numbers.number36, numbers.number44, numbers.number48, numbers.number52, numbers.number56};
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], got[i]) << i;

    open_Scsi(sim_Vornake_Sas_Disk_Config()); // no page C0h
    scsiFirmwareNumbers none = {};
    EXPECT_EQ(NOT_SUPPORTED, get_Vornake_SCSI_Firmware_Numbers(device.get(), &none));
    EXPECT_EQ(BAD_PARAMETER, get_Vornake_SCSI_Firmware_Numbers(device.get(), nullptr));
}

TEST_F(DeviceStatsTest, OtherDrivesGetNothingSent)
{
    SimAtaDriveConfig ata = sim_Ata_Drive_Config();
    // The other maker's drive gets the log too, so the refusal can only come from the maker check.
    // The SAS disk below is given the firmware numbers for the same reason.
    sim_Vornake_Add_Statistics_Log(ata);
    open_Sata(ata);
    vornakeDeviceStatisticsRecord record = {};
    EXPECT_FALSE(is_Vornake_DeviceStatistics_Supported(device.get()));
    EXPECT_EQ(NOT_SUPPORTED, get_Vornake_DeviceStatistics(device.get(), &record));
    // A refusal after a failed command would return the same code; the empty command list shows
    // that the drive was never asked.
    EXPECT_TRUE(ata_Sent().empty()) << ata_Text();

    SimScsiDiskConfig sas = sim_Sas_Disk_Config();
    sim_Vornake_Add_Firmware_Numbers(sas, {"SERVO001"});
    open_Scsi(sas);
    scsiFirmwareNumbers numbers = {};
    EXPECT_FALSE(is_Vornake_DeviceStatistics_Supported(device.get()));
    EXPECT_EQ(NOT_SUPPORTED, get_Vornake_DeviceStatistics(device.get(), &record));
    EXPECT_EQ(NOT_SUPPORTED, get_Vornake_SCSI_Firmware_Numbers(device.get(), &numbers));
    EXPECT_TRUE(scsi_Sent().empty());

    // The maker's ATA drive has no SCSI firmware page to ask for.
    open_Sata(sim_Vornake_Ata_Drive_Config());
    EXPECT_EQ(NOT_SUPPORTED, get_Vornake_SCSI_Firmware_Numbers(device.get(), &numbers));
    EXPECT_TRUE(ata_Sent().empty());

    open_Nvme();
    EXPECT_EQ(NOT_SUPPORTED, get_Vornake_DeviceStatistics(device.get(), &record));
    // The printer checks the drive by itself and writes nothing, not even the heading, when handed
    // a record for an NVMe drive.
    EXPECT_EQ("", printed(record));
}
} // namespace

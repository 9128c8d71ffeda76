// The SMART data summary of a SATA drive and the NVMe health printer, from the simulated drives.
#include <string>
#include <vector>

#include "captured_output.h"
#include "smart.h"
#include "smart_sim_fixture.h"
#include "text_lines.h"

namespace
{
// Chosen raw values are put into a simulated drive, and the text the library prints from them is
// compared line by line. For SATA the path has two steps, get_SMART_Info filling a summary and
// print_SMART_Info turning it into text, while show_NVMe_Health is given just the device. The
// output is captured and split into lines, then searched with has_Line or, for the start of the
// NVMe block, compared in order. A separate test checks the return codes for null arguments, a bad
// checksum, SMART switched off and the wrong drive type.
class SmartSummary : public SmartSimFixture
{
};

// Compares whole lines, so extra text before or after a match fails it. Position and repeats are
// not noticed, which is why the NVMe test also checks order and count.
bool has_Line(const std::vector<std::string>& lines, const std::string& line)
{
    for (const std::string& each : lines)
        if (each == line)
            return true;
    return false;
}
} // namespace

TEST_F(SmartSummary, FieldsAndPrintedTexts)
{
    struct Case
    {
        // Offsets into the SMART data sector with the values to place there. Two-byte fields are
        // little-endian: 364 and 365 hold 005Ah, 90 seconds, printed as 1.50 minutes.
        std::map<size_t, uint8_t> bytes;
        std::vector<const char*> lines;
        std::vector<const char*> absent;
    };
    // Byte 363 packs two fields: 4Fh is status 4 with Fh tens of percent left, printed unclamped
    // as 150. An FFh in 373 moves the extended polling time to 375 and 376, where 0190h is 400
    // minutes. In 362 bit 7 adds the Auto-Off-Line text, and 83h is reserved although 03h means in
    // progress. In the second row the capabilities are 0, so no zero polling time may be printed.
    const std::vector<Case> cases = {
        {{{0, 1},
          {362, 0x82},
          {363, 0x4F},
          {364, 0x5A},
          {365, 0x00},
          {367, 0x7B},
          {368, 0x03},
          {370, 0x01},
          {372, 2},
          {373, 0xFF},
          {374, 5},
          {375, 0x90},
          {376, 0x01}},
         {"",
          "===SMART Info===",
          "SMART Version: 1",
          "Off-line Data Collection Status: ",
          "\t82h - Off-line data collection activity was completed without error (Auto-Off-Line Enabled)",
          "Self Test Execution Status: 4Fh",
          "\tPercent Remaining: 150",
          "\tStatus: The previous self-test completed having a test element that failed and the test element that "
          "failed is not known",
          "Off-Line Data Collection Capabilities:",
          "\tSelective Self Test",
          "\tConveyance Self Test",
          "\tShort & Extended Self Test",
          "\tOff-Line Read Scanning",
          "\tAuto-Off-Line",
          "\tExecute Off-Line Immediate",
          "SMART Capabilities:",
          "\tAttribute Auto-Save",
          "\tSMART Data Saved before entering power save mode",
          "Error Logging: Supported",
          "Time To Complete Off-Line Data Collection: 1.50 minutes",
          "Short Self Test Polling Time: 2 minutes",
          "Extended Self Test Polling Time: 400 minutes",
          "Conveyance Self Test Polling Time: 5 minutes"},
         {}},
        {{{362, 0x03}, {363, 0xF3}, {367, 0x00}, {368, 0x00}, {370, 0x00}},
         {"\t3h - Off-line activity in progress", "\tPercent Remaining: 30", "\tStatus: Self-test routine in progress",
          "Error Logging: Not Supported"},
         {"Short Self Test Polling Time: 0 minutes", "\tAttribute Auto-Save"}},
        {{{362, 0x45}, {363, 0x90}}, {"\t45h - Vendor Specific", "\tStatus: Reserved"}, {}},
        {{{362, 0x83}, {363, 0x20}},
         {"\t83h - Reserved (Auto-Off-Line Enabled)",
          "\tStatus: The self-test routine was interrupted by the host with a hardware or software reset"},
         {}},
    };
    for (const Case& row : cases)
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.smartDataBytes = row.bytes;
        open_Sata(config);
        // A new summary per row keeps fields of the previous drive from showing up in this one's
        // text.
        ataSmartDataSummary summary = {};
        ASSERT_EQ(SUCCESS, get_SMART_Info(device.get(), &summary));
        // The capture returns the text, so the return code leaves through this variable. UNKNOWN
        // makes a printer that was not run fail the check.
        eReturnValues result = UNKNOWN;
        const std::vector<std::string> lines =
            lines_Of(library_Output_Of([&] { result = print_SMART_Info(device.get(), &summary); }));
        EXPECT_EQ(SUCCESS, result);
        for (const char* line : row.lines)
            EXPECT_TRUE(has_Line(lines, line)) << line;
        for (const char* line : row.absent)
            EXPECT_FALSE(has_Line(lines, line)) << line;
    }
}

TEST_F(SmartSummary, RefusalsAndFailures)
{
    ataSmartDataSummary summary = {};
    open_Sata();
    EXPECT_EQ(BAD_PARAMETER, get_SMART_Info(device.get(), nullptr));
    EXPECT_EQ(BAD_PARAMETER, print_SMART_Info(device.get(), nullptr));
    SimAtaDriveConfig bad = sim_Ata_Drive_Config();
    bad.smartDataChecksumBad = true;
    open_Sata(bad);
    // A bad checksum has its own return code, distinct from both success and refusal.
    EXPECT_EQ(WARN_INVALID_CHECKSUM, get_SMART_Info(device.get(), &summary));
    SimAtaDriveConfig off = sim_Ata_Drive_Config();
    off.smartEnabled = false;
    open_Sata(off);
    EXPECT_EQ(NOT_SUPPORTED, get_SMART_Info(device.get(), &summary));
    // Without a feature argument the count covers all SMART subcommands, so SMART being off is
    // known before the drive is asked.
    EXPECT_EQ(0u, ata_Sent_Count(0xB0));
    open_Scsi();
    EXPECT_EQ(NOT_SUPPORTED, get_SMART_Info(device.get(), &summary));
    EXPECT_EQ(NOT_SUPPORTED, print_SMART_Info(device.get(), &summary));
    EXPECT_EQ(NOT_SUPPORTED, show_NVMe_Health(device.get()));
}

TEST_F(SmartSummary, NvmeHealthLines)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // 0Ah sets bits 1 and 3, which give the temperature and the read-only line.
    config.health.criticalWarning = 0x0A;
    // 260 - 273 is -13, so the conversion from kelvin has to be signed.
    config.health.compositeTemperatureKelvin = 260; // below freezing
    config.health.availableSpare = 97;
    // Four bits are set but three texts follow, because bit 1 is reserved in this field.
    config.health.enduranceGroupWarning = 0x0F;
    config.health.powerOnHours = 1234;
    config.health.mediaErrors = 5;
    config.health.warningTemperatureMinutes = 7;
    // Sensors are numbered from 1: 311 K is 38 C in the first, 1 K is -272 C in the fifth and 330
    // K is 57 C in the eighth.
    config.health.temperatureSensorsKelvin = {{311, 0, 0, 0, 1, 0, 0, 330}};
    // Index 0 is T1 and index 1 is T2. Filling one of each pair shows if the printer swaps them.
    config.health.thermalTransitions[1] = 9;
    config.health.thermalSeconds[0] = 11;
    open_Nvme(config);
    eReturnValues result = UNKNOWN;
    const std::vector<std::string> lines =
        lines_Of(library_Output_Of([&] { result = show_NVMe_Health(device.get()); }));
    EXPECT_EQ(SUCCESS, result);
    const std::vector<std::string> expectedStart = {
        "Critical Warnings                   : 0xa",
        "\tTemperature >= over temperature threshold or <= under temperature threshold.",
        "\tMedia in Read Only mode",
        "Temperature                         : -13 C",
        "Available Spare                     : 97%",
        "Available Spare Threshold           : 10%",
        "Percentage Used                     : 3%",
        "Endurance Group Critical Warnings   : 0xf",
        "\tSpare Capacity has fallen below the threshold.",
        "\tNVM Subsystem reliability has been degraded due to media errors or internal errors.",
        "\tMedia in Read Only mode",
    };
    // An assertion, not an expectation: with fewer lines the iterator range below would run past
    // the end.
    ASSERT_GE(lines.size(), expectedStart.size());
    EXPECT_EQ(expectedStart, std::vector<std::string>(lines.begin(), lines.begin() + expectedStart.size()));
    for (const char* line :
         {"Power Cycles                        : 42", "Power On Hours (POH)                : 1234",
          "Unsafe Shutdowns                    : 3", "Media Errors                        : 5",
          "Warning Composite Temperature Time  : 7", "Critical Composite Temperature Time : 0",
          "Temperature Sensor 1                : 38 C", "Temperature Sensor 5                : -272 C",
          "Temperature Sensor 8                : 57 C", "Thermal Management T1 Trans Count   : 0",
          "Thermal Management T2 Trans Count   : 9", "Thermal Management T1 Total Time    : 11",
          "Thermal Management T2 Total Time    : 0"})
        EXPECT_TRUE(has_Line(lines, line)) << line;
    // The space after the number ends the match, and searching for a part of the line catches it
    // whatever reading follows.
    for (const char* sensor : {"Temperature Sensor 2 ", "Temperature Sensor 3 "})
        for (const std::string& line : lines)
            EXPECT_EQ(std::string::npos, line.find(sensor)) << "a sensor reading 0 has no line";
    // Sensors 4, 6 and 7 also read 0 and are covered by this total alone, since a line for one of
    // them would raise it.
    EXPECT_EQ(30u, lines.size()) << "the whole block";
}

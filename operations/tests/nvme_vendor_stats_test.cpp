// Temperature and PCIe statistics of the maker's NVMe SSDs (family code 200000h), from a
// simulated controller that carries the maker's logs C4h, CBh and CFh.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "health_sim_fixture.h"
#include "maker_family.h"
#include "smart.h"
#include "text_lines.h"

namespace
{
constexpr uint8_t GET_LOG_PAGE = 0x02;

// Starts from the simulator's default controller and changes just the model and the presence of
// the maker's logs. Each test gets its own copy by value, so the temperatures, counters or model
// it alters do not reach another test.
SimNvmeControllerConfig maker_Ssd_Config()
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.model = "VQPJ0512A-NV";
    config.makerLogs.present = true;
    return config;
}

// Pads the label with spaces to 45 columns before the separator: the 28 characters of "PCIe
// Correctable Error Count" get 17 spaces. The size test is needed because 45 minus a longer label
// would wrap round in size_t and ask for a huge string; such a label gets no padding.
std::string row(const std::string& label, const std::string& value)
{
    return label + std::string(label.size() < 45 ? 45 - label.size() : 0, ' ') + " : " + value;
}

class NvmeVendorStats : public HealthSimFixture
{
  protected:
    // Runs one printer on the fixture's device and returns its standard output as lines. The
    // return code goes out through result, so a test can check the text and the code of the same
    // call.
    std::vector<std::string> printed(eReturnValues (*call)(tDevice*), eReturnValues& result)
    {
        capturedOutput out;
        result = call(&device);
        return lines_Of(out.standard());
    }
    // Collects the Get Log Page commands in the order they were sent. The tests do not clear the
    // log between opening the drive and printing, so their exact counts also rely on opening
    // leaving no such command in it.
    std::vector<SimNvmeRecord> log_Reads()
    {
        std::vector<SimNvmeRecord> records;
        // Opcode 02h is Get Log Page on the admin queue but Read on an I/O queue, hence the admin
        // test beside the opcode.
        for (const SimCommandRecord& record : log().all())
            if (record.nvme.present() && record.nvme.admin() && record.nvme.opcode() == GET_LOG_PAGE)
                records.push_back(record.nvme);
        return records;
    }
};

TEST_F(NvmeVendorStats, TemperaturesInSignedCelsius)
{
    SimNvmeControllerConfig config = maker_Ssd_Config();
    // Zero kelvin has to print as 0 C; plain subtraction would give -273.
    config.health.compositeTemperatureKelvin = 0;                            // no reading
    // Kelvin less 273: 311 gives the PCB line its 38 C and 260 gives the SOC line -13 C, which an
    // unsigned result could not hold.
    config.health.temperatureSensorsKelvin = {{311, 260, 0, 0, 0, 0, 0, 0}}; // SOC below freezing
    // Attribute C2h supplies the highest temperature, 330 - 273 = 57, and FDh the SOC maximum,
    // where 0 again prints as 0 C. Attribute 09h is no temperature here and must leave no line.
    config.makerLogs.extSmartAttributes = {{0x09, 1234}, {0xC2, 330}, {0xFD, 0}};
    config.makerLogs.superCapCurrentKelvin = 300;
    // 273 K is a true 0 C, so this line reaches 0 by subtraction and not as an absent reading.
    config.makerLogs.superCapMaxKelvin = 273;
    open_Nvme(config);
    ASSERT_EQ(VORNAKE_VENDOR_SSD_PJ, is_Vornake_Family(&device));
    eReturnValues result = UNKNOWN;
    const std::vector<std::string> lines = printed(nvme_Print_Temp_Statistics, result);
    EXPECT_EQ(SUCCESS, result);
    EXPECT_EQ((std::vector<std::string>{
                  "Current Temperature  : 0 C",
                  "Current PCB Temperature : 38 C",
                  "Current SOC Temperature : -13 C",
                  "Highest Temperature  : 57 C",
                  "Max SOC Temperature  : 0 C",
                  "Super-cap Current Temperature : 27 C",
                  "Super-cap Max Temperature : 0 C",
              }),
              lines);
    const std::vector<SimNvmeRecord> reads = log_Reads();
    // Fatal on purpose: the loop below indexes a three-element array by the number of reads.
    ASSERT_EQ(3u, reads.size());
    const uint8_t expectedLogs[] = {0x02, 0xC4, 0xCF};
    for (size_t i = 0; i < reads.size(); ++i)
    {
        EXPECT_EQ(expectedLogs[i], reads[i].cdw[10] & 0xFF);
        EXPECT_EQ(0xFFFFFFFFu, reads[i].nsid()) << "all namespaces";
    }
}

TEST_F(NvmeVendorStats, TemperatureLogFailures)
{
    SimNvmeControllerConfig config = maker_Ssd_Config();
    config.makerLogs.present = false; // neither C4h nor CFh
    open_Nvme(config);
    struct Case
    {
        eVerbosity verbosity;
        bool failHealth;
        std::vector<std::string> lines;
    };
    // The health values are the simulator's defaults. An unreadable C4h just leaves out its two
    // lines, while a failed health or CFh read adds an error line, and then only above quiet
    // verbosity. A failed health read does not stop the later CFh read.
    const std::vector<Case> cases = {
        {VERBOSITY_QUIET,
         false,
         {"Current Temperature  : 37 C", "Current PCB Temperature : 38 C", "Current SOC Temperature : 32 C"}},
        {VERBOSITY_DEFAULT,
         false,
         {"Current Temperature  : 37 C", "Current PCB Temperature : 38 C", "Current SOC Temperature : 32 C",
          "Error: Could not retrieve Log Page - SuperCap DRAM"}},
        {VERBOSITY_DEFAULT,
         true,
         {"Error: Could not retrieve Log Page 0x02", "Error: Could not retrieve Log Page - SuperCap DRAM"}},
        {VERBOSITY_QUIET, true, {}},
    };
    for (const Case& c : cases)
    {
        device.verbosity = c.verbosity;
        // The fault matches the health log alone and fires once, so it is used up by this case's
        // own read. The controller stays open across the cases, and a lasting fault would spoil
        // the ones that expect temperatures.
        if (c.failHealth)
            nvme->faults().add(SimNvmeFault::when([](const SimNvmeFaultView& view) {
                                   return view.command != nullptr && view.command->opcode() == GET_LOG_PAGE &&
                                          (view.command->cdw[10] & 0xFF) == 0x02;
                               })
                                   .status(SimNvmeStatus::INTERNAL_ERROR)
                                   .once());
        eReturnValues result = SUCCESS;
        EXPECT_EQ(c.lines, printed(nvme_Print_Temp_Statistics, result));
        EXPECT_NE(SUCCESS, result) << "the result of the CFh read";
    }
}

TEST_F(NvmeVendorStats, PcieCountersAndSums)
{
    SimNvmeControllerConfig config = maker_Ssd_Config();
    // Distinct values let a printed number name its counter: 14 in the URES row comes from index
    // 13, at byte 56.
    for (size_t i = 0; i < config.makerLogs.pcieCounters.size(); ++i)
        config.makerLogs.pcieCounters[i] = static_cast<uint32_t>(i + 1); // the counter at byte 4 + 4i
    open_Nvme(config);
    eReturnValues result = UNKNOWN;
    const std::vector<std::string> lines = printed(nvme_Print_PCI_Statistics, result);
    EXPECT_EQ(SUCCESS, result);
    // The correctable total is 1 + 2 + 3 + 4 + 5 = 15, and the uncorrectable total is the other
    // thirteen counters, 6 to 18, which make 156.
    EXPECT_EQ((std::vector<std::string>{
                  row("PCIe Correctable Error Count", "15"),
                  row("PCIe Un-Correctable Error Count", "156"),
                  row("Unsupported Request Error Status (URES)", "14"),
                  row("ECRC Error Status (ECRCES)", "15"),
                  row("Malformed TLP Status (MTS)", "16"),
                  row("Receiver Overflow Status (ROS)", "9"),
                  row("Unexpected Completion Status(UCS)", "10"),
                  row("Completion Timeout Status (CTS)", "8"),
                  row("Flow Control Protocol Error Status (FCPES)", "6"),
                  row("Poisoned TLP Status (PTS)", "18"),
                  row("Data Link Protocol Error Status(DLPES)", "7"),
                  row("Replay Timer Timeout Status(RTS)", "4"),
                  row("Replay_NUM Rollover Status(RRS)", "5"),
                  row("Bad DLLP Status (BDS)", "1"),
                  row("Bad TLP Status (BTS)", "2"),
                  row("Receiver Error Status (RES)", "3"),
                  row("Cpl TLP Unsupported Request Error Count", "11"),
                  row("Cpl TLP Completion Abort Error Count", "12"),
                  row("Cpl TLP Poisoned Error Count", "17"),
                  row("Request Completion Abort Error Count", "13"),
                  row("Advisory Non-Fatal Error Status(ANFES)", "Not Supported"),
                  row("Completer Abort Status (CAS)", "Not Supported"),
              }),
              lines);
    const std::vector<SimNvmeRecord> reads = log_Reads();
    ASSERT_EQ(1u, reads.size());
    // The upper half of dword 10 holds the length as a zero-based dword count: 12h is 18, so 19
    // dwords or 76 bytes. That is the 4 bytes ahead of the counters and 18 counters of 4 bytes.
    EXPECT_EQ(0x001200CBu, reads[0].cdw[10]) << "76 bytes of log CBh";
    EXPECT_EQ(0xFFFFFFFFu, reads[0].nsid());
}

TEST_F(NvmeVendorStats, PcieSumsDoNotWrap)
{
    SimNvmeControllerConfig config = maker_Ssd_Config();
    config.makerLogs.pcieCounters.fill(0xFFFFFFFF);
    open_Nvme(config);
    eReturnValues result = UNKNOWN;
    const std::vector<std::string> lines = printed(nvme_Print_PCI_Statistics, result);
    ASSERT_GE(lines.size(), 3u);
    // Five counters of 4294967295 and, in the next row, thirteen of them. Summed in 32 bits, the
    // first total would come out as 4294967291.
    EXPECT_EQ(row("PCIe Correctable Error Count", "21474836475"), lines[0]);
    EXPECT_EQ(row("PCIe Un-Correctable Error Count", "55834574835"), lines[1]);
    EXPECT_EQ(row("Unsupported Request Error Status (URES)", "4294967295"), lines[2]);

    // With its one log read failing, the printer must return an error and print no rows, not even
    // zeros.
    nvme->faults().add(SimNvmeFault::on_Admin(GET_LOG_PAGE).status(SimNvmeStatus::INTERNAL_ERROR).once());
    capturedOutput out;
    EXPECT_NE(SUCCESS, nvme_Print_PCI_Statistics(&device));
    EXPECT_EQ("", out.standard());
}

TEST_F(NvmeVendorStats, OtherDrivesGetNothingSent)
{
    struct Case
    {
        const char* model;
        uint16_t vid;
    };
    // A plain NVMe SSD, and another of the maker's model tables.
    for (const Case& c : {Case{"DrevSim NVMe SSD", 0x1B36}, Case{"VQEM0200NX-R1", 0x1B36}})
    {
        // The maker's logs stay present in this configuration, so a refusal has to come from the
        // identification of the drive and not from a failed log read.
        SimNvmeControllerConfig config = maker_Ssd_Config();
        config.model = c.model;
        config.vid = c.vid;
        open_Nvme(config);
        ASSERT_NE(VORNAKE_VENDOR_SSD_PJ, is_Vornake_Family(&device)) << c.model;
        // Cleared after the drive is opened and identified, so the zero count below covers just
        // the two printers.
        log().clear();
        capturedOutput out;
        EXPECT_EQ(NOT_SUPPORTED, nvme_Print_Temp_Statistics(&device)) << c.model;
        EXPECT_EQ(NOT_SUPPORTED, nvme_Print_PCI_Statistics(&device)) << c.model;
        EXPECT_EQ("", out.standard());
        EXPECT_EQ(0u, log().size()) << log().text();
    }
    open_Ata();
    log().clear();
    EXPECT_EQ(NOT_SUPPORTED, nvme_Print_Temp_Statistics(&device));
    EXPECT_EQ(NOT_SUPPORTED, nvme_Print_PCI_Statistics(&device));
    EXPECT_EQ(0u, log().size());
    EXPECT_EQ(BAD_PARAMETER, nvme_Print_Temp_Statistics(nullptr));
    EXPECT_EQ(BAD_PARAMETER, nvme_Print_PCI_Statistics(nullptr));
}
} // namespace

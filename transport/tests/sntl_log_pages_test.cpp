// LOG SENSE through the translator: the pages built from the simulated controller's SMART /
// health, self-test and rotational media logs and its temperature threshold.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

#include "virtual_clock.h"

namespace
{
// These tests send LOG SENSE commands to a simulated NVMe controller and compare the returned log
// pages byte by byte. A test sets counters or outcomes on the controller, or reopens it with
// another configuration, then calls the page helper, which leaves the status in a shared member
// and returns the buffer. Buffers start out filled with EEh, so a byte that still reads EEh was
// not written. Where a test counts NVMe commands, it clears the simulator's log first or works on
// a freshly opened device.
class SntlLogPages : public SntlSimFixture
{
  protected:
    // Asks for cumulative values: 0x40 sets the page control bits of CDB byte 2, so code has to
    // stay below 40h or it would alter them. The pointer and the length go in high byte first, in
    // bytes 5-6 and 7-8. The status is kept in result, which the next call overwrites, so check it
    // before asking for another page.
    std::vector<uint8_t> page(uint8_t code, uint8_t subpage = 0, uint16_t pointer = 0, uint16_t length = 1024)
    {
        std::vector<uint8_t> data(length, 0xEE);
        result = translate({0x4D, 0, static_cast<uint8_t>(0x40 | code), subpage, 0, static_cast<uint8_t>(pointer >> 8),
                            static_cast<uint8_t>(pointer), static_cast<uint8_t>(length >> 8),
                            static_cast<uint8_t>(length), 0},
                           &data);
        return data;
    }
    // The change is applied to a fresh copy of the test configuration, so nothing carries over
    // from an earlier call in the same test.
    void open_With(const std::function<void(SimNvmeControllerConfig&)>& change)
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        change(config);
        open_Identified(config);
    }
    static void rotational(SimNvmeControllerConfig& config)
    {
        config.lpa = 0x26;
        config.ctratt = 0x10;
        config.namespaces[0].enduranceGroupId = 1;
        config.rotationalMedia.present = true;
        // Every byte of the two counters differs, so swapped bytes or swapped counters would show
        // in the page.
        config.rotationalMedia.spinUps = 0x01020304;
        config.rotationalMedia.loads = 0x0A0B0C0D;
    }
    eReturnValues result = UNKNOWN;
};
} // namespace

TEST_F(SntlLogPages, SupportedPagesAndSubpages)
{
    // The length 7 counts the page codes after the four header bytes, page 00h itself included.
    EXPECT_EQ(hex("00 00 00 07 00 0D 10 11 15 19 2F"), slice(page(0x00), 0, 11));
    EXPECT_EQ(SUCCESS, result);
    // With subpage FFh each entry takes two bytes, page and subpage: eight entries give the length
    // 10h. The 40h in byte 0 marks the subpage format and is not part of the page code.
    EXPECT_EQ(hex("40 FF 00 10 0000 00FF 0D00 1000 1100 1500 1900 2F00"), slice(page(0x00, 0xFF), 0, 20));

    // No self-test: no page 10h; rotational media: page 0Eh.
    open_With([](SimNvmeControllerConfig& config) {
        // Bit 4 of OACS, device self-test, is clear in 0007h.
        config.oacs = 0x0007;
        rotational(config);
    });
    EXPECT_EQ(hex("00 00 00 07 00 0D 0E 11 15 19 2F"), slice(page(0x00), 0, 11));
    expect_No_Sense();
    open_With([](SimNvmeControllerConfig& config) { config.oacs = 0x0007; });
    EXPECT_EQ(hex("40 FF 00 0E 0000 00FF 0D00 1100 1500 1900 2F00"), slice(page(0x00, 0xFF), 0, 18));
}

// Kelvin to one byte of Celsius: nothing wraps.
TEST_F(SntlLogPages, TemperatureAndReferenceTemperature)
{
    struct Row
    {
        uint16_t kelvin;
        uint8_t celsius;
    };
    // Celsius is Kelvin less 273, held between 0 and FEh: 300 gives 27 (1Bh), 250 would be
    // negative and gives 0, 527 gives 254 and 600 stops there too. FFh is kept apart for a reading
    // of 0 K, which means that no temperature is reported.
    const std::vector<Row> rows = {{300, 0x1B}, {273, 0x00}, {250, 0x00}, {1, 0x00},
                                   {0, 0xFF},   {527, 0xFE}, {600, 0xFE}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.kelvin);
        nvme->health().compositeTemperatureKelvin = row.kelvin;
        const std::vector<uint8_t> data = page(0x0D);
        EXPECT_EQ(SUCCESS, result);
        // The reference temperature is the composite over-temperature threshold, 343 K.
        EXPECT_EQ(hex("0D 00 00 0C 0000 03 02 00") + std::vector<uint8_t>{row.celsius} + hex("0001 03 02 00 46"),
                  slice(data, 0, 16));
        EXPECT_EQ(0xEE, data[16]);
        const std::vector<uint8_t> informational = page(0x2F);
        EXPECT_EQ(hex("2F 00 00 07 0000 23 03 00 00") + std::vector<uint8_t>{row.celsius}, slice(informational, 0, 11));
        EXPECT_EQ(0xEE, informational[11]);
    }
    sim->machine().log().clear();
    // Pointer 1 skips the current temperature: the length falls to 6, and the six bytes after the
    // remaining parameter are expected as zeros.
    EXPECT_EQ(hex("0D 00 00 06 0001 03 02 00 46 0000 0000 0000"), slice(page(0x0D, 0, 1), 0, 16));
    const std::vector<SimCommandRecord> commands = sent();
    ASSERT_EQ(1u, commands.size()) << log_Text();
    // The threshold comes from feature 04h, and with parameter 0 skipped the SMART log need not be
    // read. The log was cleared above so that this request stands alone in it.
    EXPECT_EQ(0x0A, commands[0].nvme.opcode()) << "Get Features only";
    EXPECT_EQ(0x04u, commands[0].nvme.cdw[10]);
}

TEST_F(SntlLogPages, CountersFromTheSmartLog)
{
    SimNvmeHealth& health = nvme->health();
    health.percentageUsed = 7;
    health.powerOnHours = 1234;
    health.hostReadCommands = 0x1122334455667788ULL;
    health.hostWriteCommands = 5;
    health.dataUnitsRead = 2;
    health.dataUnitsWritten = 1;
    EXPECT_EQ(hex("11 00 00 08 0001 03 04 00 00 00 07"), slice(page(0x11), 0, 12));
    // Power on time is given in minutes: 1234 hours x 60 = 74040, or 12138h.
    EXPECT_EQ(hex("15 00 00 10 0000 03 0C 00012138") + std::vector<uint8_t>(8, 0), slice(page(0x15), 0, 20));
    const std::vector<uint8_t> statistics = page(0x19);
    EXPECT_EQ(hex("19 00 00 44 0001 03 40"), slice(statistics, 0, 8));
    // Commands come as reads, then writes. The block counts that follow are the other way round,
    // written before read, which is why the value for one data unit stands ahead of the value for
    // two.
    EXPECT_EQ(hex("1122334455667788 0000000000000005"), slice(statistics, 8, 16));
    // One data unit is 512 000 bytes: 1000 blocks of 512 bytes.
    EXPECT_EQ(hex("00000000000003E8 00000000000007D0"), slice(statistics, 24, 16));
    EXPECT_EQ(std::vector<uint8_t>(32, 0), slice(statistics, 40, 32));
    EXPECT_EQ(0xEE, statistics[72]);

    // 4096-byte blocks: 125 per data unit.
    device.driveInfo.logicalBlockSize = 4096;
    // 512 000 / 4096 = 125 (7Dh), and two units give 250 (FAh). The device is not reopened: the
    // block size is taken from the drive record when the page is built.
    EXPECT_EQ(hex("000000000000007D 00000000000000FA"), slice(page(0x19), 24, 16));
}

// 128-bit counters and their products never wrap: they stop at the largest value a field holds.
TEST_F(SntlLogPages, CountersSaturate)
{
    SimNvmeHealth& health = nvme->health();
    health.hostReadCommandsUpper = 1;
    // Plain 64-bit multiplication would leave exactly 0 here, so a wrapped counter would look like
    // an unused drive.
    health.dataUnitsWritten = 0x4000000000000000ULL; // x 512 000 does not fit 64 bits
    health.dataUnitsReadUpper = 1;
    health.powerOnHours = 0x100000000ULL;
    const std::vector<uint8_t> statistics = page(0x19);
    EXPECT_EQ(hex("FFFFFFFFFFFFFFFF"), slice(statistics, 8, 8));
    EXPECT_EQ(hex("FFFFFFFFFFFFFFFF FFFFFFFFFFFFFFFF"), slice(statistics, 24, 16));
    EXPECT_EQ(hex("FFFFFFFF"), slice(page(0x15), 8, 4));
    health.powerOnHours = 71582788; // 71582788 x 60 = 4294967280, just below 2^32
    EXPECT_EQ(hex("FFFFFFF0"), slice(page(0x15), 8, 4));
    health.powerOnHoursUpper = 1;
    // With the low half at 1, code that ignored the upper half would answer 60 minutes.
    health.powerOnHours = 1;
    EXPECT_EQ(hex("FFFFFFFF"), slice(page(0x15), 8, 4));
}

// Each NVMe self-test result as the SCSI result a SCSI caller reads: aborts as aborts, failures
// as failures, newest first.
TEST_F(SntlLogPages, SelfTestResultsMapping)
{
    ScopedVirtualClock clock;
    struct Row
    {
        uint8_t nvmeResult;
        uint8_t scsiResult;
        uint8_t senseKey;
    };
    // Columns are the NVMe result, the SCSI result and the sense key: 0Bh for an aborted test, 04h
    // for a failed one. Several NVMe abort reasons share the SCSI result 2, so the original code
    // is kept in the last sense byte, 80h plus the NVMe result.
    const std::vector<Row> rows = {{0, 0, 0x00}, {1, 1, 0x0B}, {2, 2, 0x0B}, {3, 2, 0x0B}, {4, 2, 0x0B},
                                   {5, 3, 0x0B}, {6, 4, 0x04}, {7, 7, 0x04}, {8, 2, 0x0B}, {9, 2, 0x0B}};
    for (const Row& row : rows)
    {
        SimNvmeSelfTestOutcome outcome;
        outcome.result = row.nvmeResult;
        outcome.segment = row.nvmeResult == 7 ? 2 : 0;
        outcome.lbaValid = row.nvmeResult == 7;
        // The address is set for every outcome but marked valid for result 7 alone. The other
        // entries must therefore show all FFh, not 1000h.
        outcome.failingLba = 0x1000;
        nvme->set_Next_Self_Test_Outcome(outcome);
        ASSERT_EQ(SUCCESS, nvme_Device_Self_Test(&device, 0xFFFFFFFF, 0x1));
        clock->advance_Nanoseconds(121ULL * 1000000000ULL);
        // Each test has to be finished before the next is started, or the log would not hold one
        // entry per row.
        ASSERT_FALSE(nvme->self_Test_Running());
    }
    const std::vector<uint8_t> data = page(0x10);
    EXPECT_EQ(SUCCESS, result);
    // 190h is 400: twenty parameters of 20 bytes, present whether or not that many tests have run.
    EXPECT_EQ(hex("10 00 01 90"), slice(data, 0, 4));
    for (size_t n = 1; n <= rows.size(); ++n)
    {
        // Parameter 1 is the newest, so it pairs with the last row: n = 1 gives rows[9], n = 10
        // gives rows[0].
        const Row& row = rows[rows.size() - n];
        SCOPED_TRACE(testing::Message() << "parameter " << n << ", NVMe result " << int(row.nvmeResult));
        const std::vector<uint8_t> parameter = slice(data, 4 + 20 * (n - 1), 20);
        const std::vector<uint8_t> lba = row.nvmeResult == 7 ? hex("0000000000001000") : hex("FFFFFFFFFFFFFFFF");
        const std::vector<uint8_t> sense =
            row.nvmeResult == 0 ? hex("000000")
                                : std::vector<uint8_t>{row.senseKey, 0x40, static_cast<uint8_t>(0x80 + row.nvmeResult)};
        // The self-test code sits in the top three bits: a short test, 1, becomes 20h, and the
        // extended test further down, 2, becomes 40h.
        const std::vector<uint8_t> codes = {static_cast<uint8_t>(0x20 | row.scsiResult),
                                            static_cast<uint8_t>(row.nvmeResult == 7 ? 2 : 0)};
        // 04D2h is 1234, the power on hours at the time of the test.
        const std::vector<uint8_t> expected = hex("00") + std::vector<uint8_t>(1, static_cast<uint8_t>(n)) +
                                              hex("03 10") + codes + hex("04D2") + lba + sense + hex("00");
        EXPECT_EQ(expected, parameter);
    }
    // Unused entries carry only their parameter header.
    EXPECT_EQ(hex("000B 03 10") + std::vector<uint8_t>(16, 0), slice(data, 4 + 20 * 10, 20));
    EXPECT_EQ(0xEE, data[404]);

    // Parameter pointer 19: parameters 19 and 20 first, the page length unchanged.
    const std::vector<uint8_t> late = page(0x10, 0, 19);
    EXPECT_EQ(hex("10 00 01 90 0013 03 10"), slice(late, 0, 8));
    EXPECT_EQ(hex("0014 03 10"), slice(late, 24, 4));

    // Power on hours above 16 bits are held at FFFFh.
    nvme->health().powerOnHours = 70000;
    ASSERT_EQ(SUCCESS, nvme_Device_Self_Test(&device, 0xFFFFFFFF, 0x2));
    clock->advance_Nanoseconds(3600ULL * 1000000000ULL);
    EXPECT_EQ(hex("0001 03 10 40 00 FFFF"), slice(page(0x10), 4, 8));
}

TEST_F(SntlLogPages, StartStopCyclesFromTheRotationalMediaLog)
{
    open_With(rotational);
    ASSERT_EQ(MEDIA_HDD, device.driveInfo.mediaType);
    std::vector<uint8_t> data = page(0x0E);
    EXPECT_EQ(SUCCESS, result);
    expect_No_Sense();
    EXPECT_EQ(hex("0E 00 00 10 0004 03 04 01020304 0006 03 04 0A0B0C0D"), slice(data, 0, 20));
    // No parameter has code 5, so the answer starts at the next higher one, 6, and the length
    // drops to that single parameter.
    data = page(0x0E, 0, 5);
    EXPECT_EQ(hex("0E 00 00 08 0006 03 04 0A0B0C0D"), slice(data, 0, 12));

    // The log not listed although the record says HDD: refused, the header still copied.
    device.driveInfo.identifyData.nvmeNamespaceIdentify[102] = 0; // ENDGID
    data = page(0x0E);
    EXPECT_EQ(NOT_SUPPORTED, result);
    expect_Cdb_Refusal(3, 7);
    EXPECT_EQ(hex("0E 00 00 00"), slice(data, 0, 4));
}

TEST_F(SntlLogPages, RefusedFields)
{
    std::vector<uint8_t> data(512);
    // Each row gives a label, the CDB, and the byte and bit that the sense data must point at. A
    // two-byte field is reported by its first byte, so a bad parameter pointer shows as byte 5,
    // bit 7, although the value is in byte 6.
    expect_Cdb_Refusals(
        {
            {"threshold values", {0x4D, 0, 0x0D, 0, 0, 0, 0, 0, 64, 0}, 2, 7},
            {"PPC", {0x4D, 0x02, 0x4D, 0, 0, 0, 0, 0, 64, 0}, 1, 1},
            {"byte 4", {0x4D, 0, 0x4D, 0, 0x10, 0, 0, 0, 64, 0}, 4, 4},
            {"an unknown page", {0x4D, 0, 0x70, 0, 0, 0, 0, 0, 64, 0}, 2, 5},
            {"start-stop cycles of an SSD", {0x4D, 0, 0x4E, 0, 0, 0, 0, 0, 64, 0}, 2, 5},
            {"a subpage", {0x4D, 0, 0x4D, 0x01, 0, 0, 0, 0, 64, 0}, 3, 7},
            {"temperature, pointer 2", {0x4D, 0, 0x4D, 0, 0, 0, 2, 0, 64, 0}, 5, 7},
            {"informational exceptions, pointer 1", {0x4D, 0, 0x6F, 0, 0, 0, 1, 0, 64, 0}, 5, 7},
            {"self-test results, pointer 21", {0x4D, 0, 0x50, 0, 0, 0, 21, 0x01, 0x94, 0}, 5, 7},
            {"solid state media, pointer 2", {0x4D, 0, 0x51, 0, 0, 0, 2, 0, 64, 0}, 5, 7},
            {"background scan, pointer 1", {0x4D, 0, 0x55, 0, 0, 0, 1, 0, 64, 0}, 5, 7},
        },
        &data);
    open_With([](SimNvmeControllerConfig& config) { config.oacs = 0x0007; });
    // The same CDB fields that are fine with self-test support are now refused at the page code,
    // in step with page 10h missing from the supported pages.
    EXPECT_EQ(NOT_SUPPORTED, translate({0x4D, 0, 0x50, 0, 0, 0, 0, 0x01, 0x94, 0}, &data));
    expect_Cdb_Refusal(2, 5);
}

TEST_F(SntlLogPages, AFailedLogReadReportsTheDrivesStatus)
{
    for (uint8_t code : {0x0D, 0x10, 0x11, 0x15, 0x19, 0x2F})
    {
        SCOPED_TRACE(int(code));
        // Opcode 02h is Get Log Page. The fault fires once, so each page has to use it up with its
        // own log read; the two temperature pages are listed because they read the SMART log as
        // well.
        nvme->faults().add(SimNvmeFault::on_Admin(0x02).status(SimNvmeStatus::INTERNAL_ERROR).once());
        page(code);
        EXPECT_EQ(FAILURE, result);
        expect_Sense(0x04, 0x44, 0x00);
    }
    // The SMART log is per namespace where the controller keeps it so.
    open_With([](SimNvmeControllerConfig& config) { config.lpa = 0x07; });
    page(0x11);
    EXPECT_EQ(1u, only_Command().nvme.nsid());
    open_With([](SimNvmeControllerConfig& config) { config.lpa = 0x06; });
    page(0x11);
    EXPECT_EQ(0xFFFFFFFFu, only_Command().nvme.nsid());
}

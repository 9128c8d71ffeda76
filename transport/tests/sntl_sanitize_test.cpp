// SANITIZE through the translator on the virtual clock: the NVMe Sanitize sent, the wait that
// polls the Sanitize Status log every 5 s and ends, and the outcome in the sense data.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

#include "scsi_cmds_format.h"
#include "virtual_clock.h"

namespace
{
constexpr uint64_t POLL_NS = 5ULL * 1000000000ULL;

class SntlSanitize : public SntlSimFixture
{
  protected:
    eReturnValues sanitize(uint8_t byte1, std::vector<uint8_t>* list = nullptr, uint16_t listLength = 0)
    {
        return translate(
            {0x48, byte1, 0, 0, 0, 0, 0, static_cast<uint8_t>(listLength >> 8), static_cast<uint8_t>(listLength), 0},
            list, XFER_DATA_OUT);
    }
    eReturnValues overwrite(uint8_t byte0, uint16_t patternLength = 4, uint32_t pattern = 0x11223344,
                            uint8_t byte1 = 0x81)
    {
        std::vector<uint8_t> list = {byte0,
                                     0,
                                     static_cast<uint8_t>(patternLength >> 8),
                                     static_cast<uint8_t>(patternLength),
                                     static_cast<uint8_t>(pattern >> 24),
                                     static_cast<uint8_t>(pattern >> 16),
                                     static_cast<uint8_t>(pattern >> 8),
                                     static_cast<uint8_t>(pattern)};
        return sanitize(byte1, &list, 8);
    }
    // How the commands went: sanitize commands, status log reads, waits.
    size_t count_Opcode(uint8_t opcode) const
    {
        size_t count = 0;
        for (const SimCommandRecord& record : sent())
        {
            count += record.nvme.opcode() == opcode ? 1 : 0;
        }
        return count;
    }
    void expect_Waits_Of_5_Seconds(size_t count)
    {
        const std::vector<uint64_t> waits = clock->waits();
        EXPECT_EQ(count, waits.size());
        for (uint64_t wait : waits)
        {
            ASSERT_EQ(POLL_NS, wait);
        }
    }
    ScopedVirtualClock clock;
};
} // namespace

TEST_F(SntlSanitize, ImmediateReturnsWhenTheDriveTookIt)
{
    EXPECT_EQ(SUCCESS, sanitize(0xA2)); // IMMED, AUSE, block erase
    expect_No_Sense();
    const SimCommandRecord record = only_Command();
    EXPECT_EQ(0x84, record.nvme.opcode());
    EXPECT_EQ(0x0000000Au, record.nvme.cdw[10]);
    EXPECT_TRUE(nvme->sanitize_Running());
    expect_Waits_Of_5_Seconds(0);
}

// A refused sanitize never started: also with IMMED its refusal is the outcome.
TEST_F(SntlSanitize, ARefusedSanitizeIsAFailure)
{
    for (uint8_t byte1 : {0x83, 0x03})
    {
        SCOPED_TRACE(int(byte1));
        nvme->refuse_Next_Sanitize(SimNvmeStatus::INVALID_FIELD);
        EXPECT_NE(SUCCESS, sanitize(byte1));
        expect_Sense(0x05, 0x24, 0x00);
        EXPECT_FALSE(nvme->sanitize_Running());
        EXPECT_EQ(0u, count_Opcode(0x02)) << "no wait for what never started";
    }
}

TEST_F(SntlSanitize, TheWaitPollsEveryFiveSecondsUntilItCompletes)
{
    EXPECT_EQ(SUCCESS, sanitize(0x02)); // block erase, 120 s
    expect_No_Sense();
    EXPECT_EQ(1u, count_Opcode(0x84));
    EXPECT_EQ(24u, count_Opcode(0x02)) << log_Text();
    expect_Waits_Of_5_Seconds(24);
    EXPECT_FALSE(nvme->sanitize_Running());

    // Done within the first 5 s: still one wait and one read.
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.cryptoEraseSeconds = 0;
    open_Identified(config);
    clock->clear_Waits();
    EXPECT_EQ(SUCCESS, sanitize(0x03));
    EXPECT_EQ(1u, count_Opcode(0x02));
    expect_Waits_Of_5_Seconds(1);
}

TEST_F(SntlSanitize, AFailedSanitize)
{
    nvme->fail_Next_Sanitize();
    EXPECT_EQ(FAILURE, sanitize(0x22)); // AUSE: the failure mode may be left
    expect_Sense(0x03, 0x31, 0x03);
    // Leaving the failure mode has nothing to wait for.
    sim->machine().log().clear();
    clock->clear_Waits();
    EXPECT_EQ(SUCCESS, sanitize(0x1F));
    expect_No_Sense();
    EXPECT_EQ(0x1u, only_Command().nvme.cdw[10]);
    expect_Waits_Of_5_Seconds(0);
}

// A sanitize that never ends: the wait stops at four times the drive's estimate (at least ten
// minutes) with COMMAND TIMEOUT, the progress so far in the sense data.
TEST_F(SntlSanitize, AWaitWithoutEndTimesOut)
{
    nvme->hold_Sanitize();
    EXPECT_EQ(COMMAND_TIMEOUT, sanitize(0x02)); // estimate 120 s: 600 s
    expect_Waits_Of_5_Seconds(120);
    const SntlSense s = sense();
    EXPECT_EQ(0x00, s.key);
    EXPECT_EQ(0x00, s.asc);
    EXPECT_TRUE(s.sksValid);
    EXPECT_EQ(0xFFFE, s.fieldPointer) << "past its own estimate";
    EXPECT_TRUE(nvme->sanitize_Running());
    nvme->end_Sanitize();

    // Through the send core, the time-out is the command's result.
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.overwriteSeconds = 900;
    open_Identified(config);
    nvme->hold_Sanitize();
    clock->clear_Waits();
    const uint8_t pattern[4] = {1, 2, 3, 4};
    EXPECT_EQ(COMMAND_TIMEOUT, scsi_Sanitize_Overwrite(&device, false, false, false, false, 0, 1, pattern, 4));
    expect_Waits_Of_5_Seconds(720); // 4 x 900 s
}

TEST_F(SntlSanitize, WithoutAnEstimateTheWaitEndsAfterADay)
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.blockEraseSeconds = 0xFFFFFFFF; // reported as "no estimate"
    open_Identified(config);
    EXPECT_EQ(COMMAND_TIMEOUT, sanitize(0x02));
    EXPECT_EQ(24u * 60 * 60 / 5, clock->waits().size());
}

TEST_F(SntlSanitize, StatusesAfterTheCommand)
{
    // The drive took the command but never started: status 0 is no success.
    nvme->faults().add(SimNvmeFault::on_Admin(0x84).status(SimNvmeStatus::SUCCESS).once());
    EXPECT_EQ(FAILURE, sanitize(0x02));
    expect_Sense(0x03, 0x31, 0x03);
    // The status log cannot be read: the wait ends with that failure.
    nvme->faults().add(SimNvmeFault::on_Admin(0x02).status(SimNvmeStatus::INTERNAL_ERROR).once());
    EXPECT_EQ(FAILURE, sanitize(0x02));
    expect_Sense(0x04, 0x44, 0x00);
    nvme->end_Sanitize();
}

TEST_F(SntlSanitize, OverwriteParameters)
{
    struct Row
    {
        uint8_t byte0;
        uint32_t cdw10;
    };
    // OWPASS 7:4 (16 passes as 0), OIPBP 8, SANACT 3.
    const std::vector<Row> rows = {{0x03, 0x033}, {0x83, 0x133}, {0x10, 0x003}, {0x0F, 0x0F3}, {0x01, 0x013}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(int(row.byte0));
        sim->machine().log().clear();
        nvme->end_Sanitize();
        EXPECT_EQ(SUCCESS, overwrite(row.byte0));
        const SimCommandRecord record = only_Command();
        EXPECT_EQ(row.cdw10, record.nvme.cdw[10]);
        EXPECT_EQ(0x11223344u, record.nvme.cdw[11]);
    }
    nvme->end_Sanitize();
    sim->machine().log().clear();
    // 0 passes is reserved, and OWPASS holds no more than 16.
    struct Refusal
    {
        const char* what;
        uint8_t byte0;
        uint16_t patternLength;
        uint16_t field;
        uint8_t bit;
    };
    const std::vector<Refusal> refusals = {
        {"no passes", 0x00, 4, 0, 4},         {"17 passes", 0x11, 4, 0, 4},
        {"31 passes", 0x1F, 4, 0, 4},         {"31 passes and invert", 0x9F, 4, 0, 4},
        {"TEST 10b", 0x41, 4, 0, 6},          {"TEST 01b", 0x21, 4, 0, 5},
        {"an 8-byte pattern", 0x01, 8, 2, 7},
    };
    for (const Refusal& refusal : refusals)
    {
        SCOPED_TRACE(refusal.what);
        EXPECT_EQ(NOT_SUPPORTED, overwrite(refusal.byte0, refusal.patternLength));
        expect_Parameter_Refusal(refusal.field, refusal.bit);
    }
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();
}

TEST_F(SntlSanitize, RefusedCdbFields)
{
    std::vector<uint8_t> list(8, 0);
    list[0] = 1;
    list[3] = 4;
    struct Row
    {
        const char* what;
        std::vector<uint8_t> cdb;
        bool withList;
        uint16_t field;
        uint8_t bit;
        eReturnValues result;
    };
    const std::vector<Row> rows = {
        {"ZNR", {0x48, 0x42, 0, 0, 0, 0, 0, 0, 0, 0}, false, 1, 6, NOT_SUPPORTED},
        {"byte 3", {0x48, 0x02, 0, 0x20, 0, 0, 0, 0, 0, 0}, false, 3, 5, NOT_SUPPORTED},
        {"overwrite without 8 bytes", {0x48, 0x81, 0, 0, 0, 0, 0, 0, 4, 0}, true, 7, 7, NOT_SUPPORTED},
        {"overwrite without a buffer", {0x48, 0x81, 0, 0, 0, 0, 0, 0, 8, 0}, false, 7, 7, BAD_PARAMETER},
        {"block erase with a list", {0x48, 0x82, 0, 0, 0, 0, 0, 0, 8, 0}, true, 7, 7, NOT_SUPPORTED},
        {"service action 4", {0x48, 0x84, 0, 0, 0, 0, 0, 0, 0, 0}, false, 1, 4, NOT_SUPPORTED},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<uint8_t> data = list;
        EXPECT_EQ(row.result, translate_Cdb(row.cdb, row.withList ? &data : nullptr, XFER_DATA_OUT));
        expect_Cdb_Refusal(row.field, row.bit);
    }
    // Actions the controller does not offer.
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.sanicap = 0x00000002; // block erase only
    open_Identified(config);
    std::vector<uint8_t> data = list;
    EXPECT_EQ(NOT_SUPPORTED, translate({0x48, 0x83, 0, 0, 0, 0, 0, 0, 0, 0}));
    expect_Cdb_Refusal(1, 4);
    EXPECT_EQ(NOT_SUPPORTED, translate({0x48, 0x81, 0, 0, 0, 0, 0, 0, 8, 0}, &data, XFER_DATA_OUT));
    expect_Cdb_Refusal(1, 4);
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();
}

// SEND DIAGNOSTIC, WRITE BUFFER and START STOP UNIT through the translator: self-tests, firmware
// download and activation with the resets it needs, and power states.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

#include "virtual_clock.h"

namespace
{
// Sends SCSI command blocks through the translator to a simulated NVMe controller and checks three
// things: the result, the sense data, and the NVMe commands that arrived. A test that needs other
// capabilities reopens the controller through open_With before it translates anything. Counts of
// commands and resets then run from that opening. Inside a loop over one controller the log is
// cleared before each row, because only_Command and the exact counts need to see one translation
// at a time.
class SntlDiagnostics : public SntlSimFixture
{
  protected:
    // Each call starts from a fresh default configuration, so a setting made by an earlier call
    // does not carry over to the next controller.
    void open_With(const std::function<void(SimNvmeControllerConfig&)>& change)
    {
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        change(config);
        open_Identified(config);
    }
    // Offset and length are 24-bit big-endian fields, and higher bits are dropped: 8192 is
    // 0x002000 and becomes 00 20 00. Byte 1 holds the mode in bits 4:0 and the mode specific bits
    // in 7:5, so 0x8D is mode 0Dh with bit 7 set.
    static std::vector<uint8_t> write_Buffer(uint8_t byte1, uint8_t bufferId, uint32_t offset, uint32_t length)
    {
        return {0x3B,
                byte1,
                bufferId,
                static_cast<uint8_t>(offset >> 16),
                static_cast<uint8_t>(offset >> 8),
                static_cast<uint8_t>(offset),
                static_cast<uint8_t>(length >> 16),
                static_cast<uint8_t>(length >> 8),
                static_cast<uint8_t>(length),
                0};
    }
    // Byte 4 carries the power condition in bits 7:4, NO_FLUSH in bit 2, LOEJ in bit 1 and START
    // in bit 0. Byte 3 carries the condition's modifier in its low four bits.
    eReturnValues start_Stop(uint8_t byte3, uint8_t byte4) { return translate({0x1B, 0, 0, byte3, byte4, 0}); }
    // The power states set so far.
    std::vector<uint32_t> power_States() const
    {
        std::vector<uint32_t> states;
        for (const SimCommandRecord& record : sent())
        {
            // Set Features with feature 02h, Power Management. The mask drops the save bit in bit
            // 31, so a saved setting would be listed as well.
            if (record.nvme.opcode() == 0x09 && (record.nvme.cdw[10] & 0xFF) == 0x02)
            {
                states.push_back(record.nvme.cdw[11]);
            }
        }
        return states;
    }
    // As a fixture member it is in place before the test body starts and is destroyed before the
    // base fixture.
    ScopedVirtualClock clock;
};
} // namespace

TEST_F(SntlDiagnostics, SendDiagnosticSelfTests)
{
    struct Row
    {
        uint8_t byte1;
        bool sent;
        uint32_t code;
    };
    // The self-test code is byte 1 shifted right by five: 0x20 gives 1 (short), 0x40 gives 2
    // (extended) and 0x80 gives 4 (abort), which NVMe codes as Fh. The order matters: the abort
    // ends the short test, or the extended one would be turned away as a second test.
    const std::vector<Row> rows = {
        {0x04, false, 0},                     // SELFTEST: the default test passes at once
        {0x00, false, 0},                     // code 0
        {0x20, true, 0x1}, {0x80, true, 0xF}, // abort
        {0x40, true, 0x2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(int(row.byte1));
        sim->machine().log().clear();
        EXPECT_EQ(SUCCESS, translate({0x1D, row.byte1, 0, 0, 0, 0}));
        expect_No_Sense();
        ASSERT_EQ(row.sent ? 1u : 0u, nvme_Commands()) << log_Text();
        if (row.sent)
        {
            const SimCommandRecord record = only_Command();
            EXPECT_EQ(0x14, record.nvme.opcode());
            // The all-namespaces identifier makes the self-test cover every namespace and not just
            // the one the record addresses.
            EXPECT_EQ(0xFFFFFFFFu, record.nvme.nsid());
            EXPECT_EQ(row.code, record.nvme.cdw[10]);
        }
    }
    // The extended test of the last row is still running, and the next command depends on that.
    EXPECT_TRUE(nvme->self_Test_Running());
    // A second test while one runs: the drive says so.
    EXPECT_EQ(IN_PROGRESS, translate({0x1D, 0x20, 0, 0, 0, 0}));
    // Not ready, self-test in progress.
    expect_Sense(0x02, 0x04, 0x09);
}

TEST_F(SntlDiagnostics, SendDiagnosticRefusals)
{
    // The last two numbers are the byte and bit the sense data must point at. A multi-bit field is
    // reported at its top bit: 0xA0 is code 5 and points at bit 7. The parameter list length spans
    // bytes 3 and 4, so a value in byte 4 is still reported at byte 3.
    expect_Cdb_Refusals({
        {"PF", {0x1D, 0x10, 0, 0, 0, 0}, 1, 4},
        {"reserved bit 3", {0x1D, 0x08, 0, 0, 0, 0}, 1, 3},
        {"DEVOFFL", {0x1D, 0x02, 0, 0, 0, 0}, 1, 1},
        {"UNITOFFL: the highest set bit", {0x1D, 0x05, 0, 0, 0, 0}, 1, 2},
        {"byte 2", {0x1D, 0x00, 0x08, 0, 0, 0}, 2, 3},
        {"a parameter list", {0x1D, 0x00, 0, 0, 0x10, 0}, 3, 7},
        {"foreground short", {0x1D, 0xA0, 0, 0, 0, 0}, 1, 7},
        {"foreground extended", {0x1D, 0xC0, 0, 0, 0, 0}, 1, 7},
        {"reserved code 3", {0x1D, 0x60, 0, 0, 0, 0}, 1, 7},
        {"reserved code 7", {0x1D, 0xE0, 0, 0, 0, 0}, 1, 7},
    });
    // OACS bit 4 announces Device Self-test, and 0x0007 leaves it clear.
    open_With([](SimNvmeControllerConfig& config) { config.oacs = 0x0007; }); // no self-test
    EXPECT_EQ(NOT_SUPPORTED, translate({0x1D, 0x20, 0, 0, 0, 0}));
    expect_Cdb_Refusal(1, 7);
    // Code 0 starts no test on the drive, so it succeeds even without the capability.
    EXPECT_EQ(SUCCESS, translate({0x1D, 0x00, 0, 0, 0, 0}));
    EXPECT_EQ(0u, nvme_Commands());
}

// Download and commit: at once where the controller activates without a reset, else through the
// controller reset that activation needs.
TEST_F(SntlDiagnostics, WriteBufferDownloadAndSave)
{
    std::vector<uint8_t> image(8192, 0x11);
    EXPECT_EQ(SUCCESS, translate_Cdb(write_Buffer(0x05, 2, 0, 8192), &image, XFER_DATA_OUT));
    expect_No_Sense();
    std::vector<SimCommandRecord> commands = sent();
    ASSERT_EQ(2u, commands.size()) << log_Text();
    EXPECT_EQ(0x11, commands[0].nvme.opcode());
    // The dword count is zero-based: 8192 / 4 - 1 = 2047. The offset in CDW11 is in dwords too,
    // but not zero-based.
    EXPECT_EQ(2047u, commands[0].nvme.cdw[10]);
    EXPECT_EQ(0u, commands[0].nvme.cdw[11]);
    EXPECT_EQ(15000u, commands[0].timeoutMs) << "the command's own time-out";
    EXPECT_EQ(0x10, commands[1].nvme.opcode());
    // The commit action sits in bits 5:3 and the slot in bits 2:0, so action 3 with slot 2 is 26.
    // The slot is the buffer ID of the CDB.
    EXPECT_EQ((3u << 3) | 2u, commands[1].nvme.cdw[10]) << "replace and activate now, slot 2";
    EXPECT_EQ("2.0", nvme->active_Firmware());
    EXPECT_TRUE(nvme->resets().empty());

    // FRMW bit 4 means activation without a reset. With it clear the commit uses action 1, and the
    // new revision becomes active only through the reset that follows.
    open_With([](SimNvmeControllerConfig& config) { config.frmw = 0x06; }); // activation needs a reset
    EXPECT_EQ(SUCCESS, translate_Cdb(write_Buffer(0x05, 2, 0, 8192), &image, XFER_DATA_OUT));
    commands = sent();
    ASSERT_EQ(2u, commands.size()) << log_Text();
    EXPECT_EQ((1u << 3) | 2u, commands[1].nvme.cdw[10]) << "replace and activate at the next reset";
    EXPECT_EQ((std::vector<int>{1}), nvme->resets());
    EXPECT_EQ("2.0", nvme->active_Firmware());
}

TEST_F(SntlDiagnostics, TheResetTheCommitAsksFor)
{
    struct Row
    {
        uint16_t status;
        std::vector<int> resets;
    };
    // The first three statuses ask for a reset and do not count as errors, so the command still
    // succeeds without sense. In the reset list 1 is a controller reset and 2 a subsystem reset; a
    // request for a conventional reset is met with a controller reset.
    const std::vector<Row> rows = {
        {SimNvmeStatus::FIRMWARE_NEEDS_SUBSYSTEM_RESET, {2}},
        {SimNvmeStatus::FIRMWARE_NEEDS_CONTROLLER_RESET, {1}},
        {SimNvmeStatus::FIRMWARE_NEEDS_CONVENTIONAL_RESET, {1}},
        {SimNvmeStatus::SUCCESS, {}},
    };
    std::vector<uint8_t> image(4096, 0x22);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.status);
        // Reopening empties the reset list. The default controller activates without a reset, so
        // one seen here comes from the injected status alone.
        open_With([](SimNvmeControllerConfig&) {});
        // The fault belongs to the controller just opened and answers one commit only, so it has
        // to be added after the opening.
        nvme->faults().add(SimNvmeFault::on_Admin(0x10).status(row.status).once());
        EXPECT_EQ(SUCCESS, translate_Cdb(write_Buffer(0x05, 1, 0, 4096), &image, XFER_DATA_OUT));
        expect_No_Sense();
        EXPECT_EQ(row.resets, nvme->resets());
    }
    // A commit the drive refuses.
    nvme->faults().add(SimNvmeFault::on_Admin(0x10).status(SimNvmeStatus::INVALID_FIRMWARE_IMAGE).once());
    EXPECT_NE(SUCCESS, translate_Cdb(write_Buffer(0x05, 1, 0, 4096), &image, XFER_DATA_OUT));
    // Illegal request with no additional sense code.
    expect_Sense(0x05, 0x00, 0x00);
}

// The segments of a deferred download keep to the update granularity (FWUG x 4 KiB).
TEST_F(SntlDiagnostics, WriteBufferSegmentsAndActivation)
{
    struct Row
    {
        uint8_t fwug;
        uint32_t offset;
        uint32_t length;
        bool accepted;
    };
    // With FWUG 2 the unit is 8192 bytes, and both offset and length must be multiples of it. FFh
    // lifts the restriction down to whole dwords, so offset 4 with length 12 passes. 00h gives no
    // information and is held to 4 KiB, which is why offset 512 fails.
    const std::vector<Row> rows = {
        {0x02, 8192, 8192, true}, {0x02, 4096, 8192, false}, {0x02, 8192, 4096, false},
        {0xFF, 4, 12, true},      {0x00, 4096, 4096, true},  {0x00, 512, 4096, false},
    };
    // Longer than any row's length, so a refusal comes from the granularity and not from a short
    // buffer.
    std::vector<uint8_t> segment(16384, 0x33);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "FWUG " << int(row.fwug) << " offset " << row.offset);
        open_With([&row](SimNvmeControllerConfig& config) { config.fwug = row.fwug; });
        const eReturnValues result =
            translate_Cdb(write_Buffer(0x0E, 0, row.offset, row.length), &segment, XFER_DATA_OUT);
        if (row.accepted)
        {
            EXPECT_EQ(SUCCESS, result);
            const SimCommandRecord record = only_Command();
            EXPECT_EQ(0x11, record.nvme.opcode());
            // For offset 4 and length 12 this gives a count of 2 and an offset of 1.
            EXPECT_EQ(row.length / 4 - 1, record.nvme.cdw[10]);
            EXPECT_EQ(row.offset / 4, record.nvme.cdw[11]);
        }
        else
        {
            EXPECT_EQ(NOT_SUPPORTED, result);
            // The length field is named even where the offset alone breaks the granularity, as
            // with offset 4096 and FWUG 2.
            expect_Cdb_Refusal(6, 7);
            EXPECT_EQ(0u, nvme_Commands());
        }
    }
    // Mode 0Dh wants PO_ACT and no HR_ACT.
    open_With([](SimNvmeControllerConfig&) {});
    // One command means the segment was downloaded but not yet committed.
    EXPECT_EQ(SUCCESS, translate_Cdb(write_Buffer(0x8D, 0, 0, 4096), &segment, XFER_DATA_OUT));
    EXPECT_EQ(1u, nvme_Commands());
    // Activation of what was downloaded: a commit that lets the controller pick the slot.
    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, translate_Cdb(write_Buffer(0x0F, 0, 0, 0)));
    EXPECT_EQ(0x10, only_Command().nvme.opcode());
    EXPECT_EQ(3u << 3, only_Command().nvme.cdw[10]);
    EXPECT_EQ("2.0", nvme->active_Firmware());
}

TEST_F(SntlDiagnostics, WriteBufferRefusals)
{
    // All but one of the lengths below fit this buffer; the 8192-byte row is there to exceed it.
    std::vector<uint8_t> image(4096);
    // Slot 8 needs a fourth bit while the commit has room for three, so the pointer names bit 3,
    // the lowest that does not fit. The other rows point at the top bit of the offending field,
    // such as bit 4 for the mode and bit 7 for the mode specific bits.
    expect_Cdb_Refusals(
        {
            {"a slot the commit cannot take", write_Buffer(0x05, 8, 0, 4096), 2, 3},
            {"mode 05h with mode specific bits", write_Buffer(0x25, 0, 0, 4096), 1, 7},
            {"mode 05h with an offset", write_Buffer(0x05, 0, 4096, 4096), 3, 7},
            {"mode 05h without an image", write_Buffer(0x05, 0, 0, 0), 6, 7},
            {"mode 05h, a length past the buffer", write_Buffer(0x05, 0, 0, 8192), 6, 7},
            {"mode 05h, not whole dwords", write_Buffer(0x05, 0, 0, 4094), 6, 7},
            {"mode 0Eh with a buffer id", write_Buffer(0x0E, 1, 0, 4096), 2, 7},
            {"mode 0Eh with mode specific bits", write_Buffer(0x2E, 0, 0, 4096), 1, 7},
            {"mode 0Dh without PO_ACT", write_Buffer(0x0D, 0, 0, 4096), 1, 7},
            {"mode 0Dh with HR_ACT", write_Buffer(0xCD, 0, 0, 4096), 1, 7},
            {"mode 0Fh with a length", write_Buffer(0x0F, 0, 0, 4096), 6, 7},
            {"mode 0Fh with an offset", write_Buffer(0x0F, 0, 4096, 0), 3, 7},
            {"mode 0Fh with a buffer id", write_Buffer(0x0F, 1, 0, 0), 2, 7},
            {"mode 02h", write_Buffer(0x02, 0, 0, 4096), 1, 4},
        },
        &image, NOT_SUPPORTED, XFER_DATA_OUT);
}

TEST_F(SntlDiagnostics, StartStopUnitPowerStates)
{
    // NPSS is zero-based, so the states are 0 to 4.
    open_With([](SimNvmeControllerConfig& config) { config.npss = 4; });
    struct Row
    {
        const char* what;
        uint8_t byte3;
        uint8_t byte4;
        uint32_t state;
    };
    // Start and active take state 0 and stop takes the last one. Idle counts up from state 1 by
    // its modifier, so idle c is 1 + 2 = 3. Standby counts from the other end: z is NPSS - 2 = 2
    // and y is NPSS - 1 = 3.
    const std::vector<Row> rows = {
        {"start", 0, 0x01, 0},  {"stop", 0, 0x00, 4},      {"active", 0, 0x10, 0},    {"idle a", 0, 0x20, 1},
        {"idle c", 2, 0x20, 3}, {"standby z", 0, 0x30, 2}, {"standby y", 1, 0x30, 3}, {"LOEJ ignored", 0, 0x03, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        sim->machine().log().clear();
        EXPECT_EQ(SUCCESS, start_Stop(row.byte3, row.byte4));
        expect_No_Sense();
        const std::vector<SimCommandRecord> commands = sent();
        ASSERT_EQ(2u, commands.size()) << log_Text();
        EXPECT_EQ(0x00, commands[0].nvme.opcode()) << "flush first";
        EXPECT_EQ((std::vector<uint32_t>{row.state}), power_States());
        // The whole dword is compared, so a set save bit would fail here.
        EXPECT_EQ(0x02u, commands[1].nvme.cdw[10]) << "not saved";
    }
    sim->machine().log().clear();
    // 0x24 is power condition 2 (idle) plus NO_FLUSH, which leaves the Set Features as the only
    // command.
    EXPECT_EQ(SUCCESS, start_Stop(0, 0x24)); // NO_FLUSH
    ASSERT_EQ(1u, nvme_Commands());
    EXPECT_EQ((std::vector<uint32_t>{1}), power_States());

    // A failing flush ends it.
    sim->machine().log().clear();
    nvme->faults().add(SimNvmeFault::on_Io(0x00).status(SimNvmeStatus::INTERNAL_ERROR).once());
    EXPECT_NE(SUCCESS, start_Stop(0, 0x01));
    expect_Sense(0x04, 0x44, 0x00);
    // The flush goes first so that a failure leaves the power state as it was.
    EXPECT_TRUE(power_States().empty());
}

// A power state the drive does not have is refused before anything is sent.
TEST_F(SntlDiagnostics, StartStopUnitRefusals)
{
    struct Row
    {
        const char* what;
        uint8_t npss;
        std::vector<uint8_t> cdb;
        uint16_t field;
        uint8_t bit;
    };
    // The first three rows are valid conditions whose computed state does not exist: standby z
    // with NPSS 1 gives -1, and idle c with NPSS 2 gives 3. They are blamed on the power condition
    // in byte 4, whereas a modifier the condition does not define is blamed on byte 3. Reserved
    // bits point at themselves.
    const std::vector<Row> rows = {
        {"standby z below state 0", 1, {0x1B, 0, 0, 0, 0x30, 0}, 4, 7},
        {"standby y below state 0", 0, {0x1B, 0, 0, 1, 0x30, 0}, 4, 7},
        {"idle c above the last state", 2, {0x1B, 0, 0, 2, 0x20, 0}, 4, 7},
        {"power condition 5", 4, {0x1B, 0, 0, 0, 0x50, 0}, 4, 7},
        {"active with a modifier", 4, {0x1B, 0, 0, 1, 0x10, 0}, 3, 3},
        {"idle modifier 3", 4, {0x1B, 0, 0, 3, 0x20, 0}, 3, 3},
        {"standby modifier 2", 4, {0x1B, 0, 0, 2, 0x30, 0}, 3, 3},
        {"IMMED", 4, {0x1B, 0x01, 0, 0, 0x01, 0}, 1, 0},
        {"byte 2", 4, {0x1B, 0, 0x04, 0, 0x01, 0}, 2, 2},
        {"byte 3 bits 7:4", 4, {0x1B, 0, 0, 0x40, 0x01, 0}, 3, 6},
        {"byte 4 bit 3", 4, {0x1B, 0, 0, 0, 0x09, 0}, 4, 3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        open_With([&row](SimNvmeControllerConfig& config) { config.npss = row.npss; });
        EXPECT_EQ(NOT_SUPPORTED, translate_Cdb(row.cdb));
        expect_Cdb_Refusal(row.field, row.bit);
        EXPECT_EQ(0u, nvme_Commands()) << log_Text();
    }
}

// NVMe commands through the JMicron, ASMedia and Realtek USB-to-NVMe bridges: the vendor CDBs and
// blocks byte for byte, and whole commands reaching a simulated controller behind a simulated
// bridge, which decodes the CDBs itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bridges/asmedia_nvme_helper.h"
#include "common_public.h"
#include "bridges/jmicron_nvme_helper.h"
#include "nvme_cmds.h"
#include "nvme_helper.h"
#include "bridges/realtek_nvme_helper.h"
#include "linux/sg_helper_internal.h"
#include "sim_machine.h"
#include "sim_usb_nvme_bridges.h"
#include "virtual_clock.h"

namespace
{
typedef std::vector<uint8_t> Bytes;

Bytes bytes_Of(const uint8_t* data, size_t length)
{
    return Bytes(data, data + length);
}

// A context as the builders leave it.
nvmeCommandContext make_Context(eNvmeCommandSet set, uint8_t opcode, uint32_t nsid, eDataDirection direction,
                                uint32_t length)
{
    nvmeCommandContext ctx;
    // Everything not set below stays zero, including the data buffer, the device and the timeout.
    // That is enough for the CDB builders, but a test that sends the context must set at least the
    // buffer and the device itself.
    memset(&ctx, 0, sizeof(ctx));
    ctx.commandSet = set;
    ctx.direction = direction;
    ctx.submissionEntry.nvm.opcode = opcode;
    ctx.submissionEntry.nvm.nsid = nsid;
    ctx.dataLength = length;
    return ctx;
}

nvmeCommandContext identify_Controller_Context()
{
    nvmeCommandContext ctx = make_Context(NVME_ADMIN_COMMAND_SET, 0x06, 0, XFER_DATA_IN, 4096);
    // CDW10 = 1 selects the identify data of the controller; 0 would ask for a namespace.
    ctx.submissionEntry.nvm.cdw10 = 1;
    return ctx;
}

// Write Uncorrectable of 8 blocks at LBA 0000000123456789h, namespace 1.
nvmeCommandContext write_Uncorrectable_Context()
{
    nvmeCommandContext ctx = make_Context(NVME_NVM_COMMAND_SET, 0x04, 1, XFER_NO_DATA, 0);
    // The LBA is split into its low half in CDW10 and its high half in CDW11.
    ctx.submissionEntry.nvm.cdw10 = 0x23456789;
    ctx.submissionEntry.nvm.cdw11 = 0x00000001;
    // The block count is stored less one, so 7 stands for 8 blocks.
    ctx.submissionEntry.nvm.cdw12 = 7;
    return ctx;
}

// The zeros are part of the expectation: a builder must clear the tail of the CDB and not merely
// fill the bytes listed in `head`.
Bytes cdb12(std::initializer_list<uint8_t> head)
{
    Bytes cdb(head);
    cdb.resize(12, 0);
    return cdb;
}

Bytes cdb16(std::initializer_list<uint8_t> head)
{
    Bytes cdb(head);
    cdb.resize(16, 0);
    return cdb;
}
} // namespace

// ---- JMicron ----

TEST(JMicronNvmeCdb, IdentifyAndWriteUncorrectablePhases)
{
    struct Case
    {
        const char* name;
        nvmeCommandContext ctx;
        eJMNvmePhase phase;
        Bytes cdb;
        eDataDirection direction;
    };
    // Byte 1 joins the command set and the phase: 80h is added for admin commands, and the low
    // digit is 0 for the block, 1 for no data, 2 for data in, 3 for data out and Fh for the
    // completion. Bytes 3-5 hold the transfer length, so 02 00 is the 512-byte block and 10 00 the
    // 4096 bytes of identify data.
    const std::vector<Case> cases = {
        {"identify block", identify_Controller_Context(), JM_NVME_PHASE_COMMAND_BLOCK,
         cdb12({0xA1, 0x80, 0x00, 0x00, 0x02, 0x00}), XFER_DATA_OUT},
        {"identify data", identify_Controller_Context(), JM_NVME_PHASE_DATA_IN,
         cdb12({0xA1, 0x82, 0x00, 0x00, 0x10, 0x00}), XFER_DATA_IN},
        {"identify completion", identify_Controller_Context(), JM_NVME_PHASE_COMPLETION,
         cdb12({0xA1, 0x8F, 0x00, 0x00, 0x02, 0x00}), XFER_DATA_IN},
        {"nvm block", write_Uncorrectable_Context(), JM_NVME_PHASE_COMMAND_BLOCK,
         cdb12({0xA1, 0x00, 0x00, 0x00, 0x02, 0x00}), XFER_DATA_OUT},
        {"nvm no data", write_Uncorrectable_Context(), JM_NVME_PHASE_NO_DATA, cdb12({0xA1, 0x01}), XFER_NO_DATA},
        {"nvm completion", write_Uncorrectable_Context(), JM_NVME_PHASE_COMPLETION,
         cdb12({0xA1, 0x0F, 0x00, 0x00, 0x02, 0x00}), XFER_DATA_IN},
    };
    for (const Case& c : cases)
    {
        uint8_t cdb[12];
        // The CCh fill makes a byte that the builder leaves alone show up as a mismatch against
        // the expected zeros.
        memset(cdb, 0xCC, sizeof(cdb));
        uint8_t block[512];
        // Starts with a value that no row expects, so the builder must have set it for the check
        // to pass.
        eDataDirection direction = XFER_DATA_IN_OUT;
        ASSERT_EQ(SUCCESS, build_JM_NVMe_CDB_And_Payload(cdb, &direction, block, sizeof(block), c.phase,
                                                         JM_NVME_CONTROL_COMMAND, &c.ctx))
            << c.name;
        EXPECT_EQ(c.cdb, bytes_Of(cdb, 12)) << c.name;
        EXPECT_EQ(c.direction, direction) << c.name;
    }
    // 24-bit big-endian length of a data-out phase.
    nvmeCommandContext out = make_Context(NVME_NVM_COMMAND_SET, 0x01, 1, XFER_DATA_OUT, 0x123456);
    uint8_t cdb[12];
    // The direction pointer may be null, and a data phase needs no block buffer, because the CDB
    // alone describes it.
    ASSERT_EQ(SUCCESS, build_JM_NVMe_CDB_And_Payload(cdb, nullptr, nullptr, 0, JM_NVME_PHASE_DATA_OUT,
                                                     JM_NVME_CONTROL_COMMAND, &out));
    EXPECT_EQ(cdb12({0xA1, 0x03, 0x00, 0x12, 0x34, 0x56}), bytes_Of(cdb, 12));
}

TEST(JMicronNvmeCdb, CommandAndControlBlocks)
{
    // The 64-byte submission entry sits at byte 8 of the block, behind the signature and padding.
    // That puts the opcode at 8, the NSID at 8 + 4 = 12 and CDW10 at 8 + 40 = 48. CDW2 would fall
    // at 16, where the expected block keeps zeros.
    nvmeCommandContext ctx = write_Uncorrectable_Context();
    ctx.submissionEntry.nvm.cdw2 = 0xDEADBEEF; // not carried
    ctx.submissionEntry.nvm.cdw13 = 0x0A0B0C0D;
    uint8_t cdb[12];
    uint8_t block[520];
    // The buffer is larger than the block and filled with EEh, so bytes which the builder does not
    // clear among the first 512 are noticed.
    memset(block, 0xEE, sizeof(block));
    ASSERT_EQ(SUCCESS, build_JM_NVMe_CDB_And_Payload(cdb, nullptr, block, sizeof(block), JM_NVME_PHASE_COMMAND_BLOCK,
                                                     JM_NVME_CONTROL_COMMAND, &ctx));
    Bytes expected(512, 0);
    memcpy(expected.data(), "NVME", 4);
    expected[8] = 0x04;
    expected[12] = 0x01; // NSID, little-endian
    // CDW10 to CDW13, each little-endian: 23456789h becomes 89 67 45 23.
    const uint8_t cdws[] = {0x89, 0x67, 0x45, 0x23, 0x01, 0x00, 0x00, 0x00,
                            0x07, 0x00, 0x00, 0x00, 0x0D, 0x0C, 0x0B, 0x0A};
    memcpy(&expected[48], cdws, sizeof(cdws));
    EXPECT_EQ(expected, bytes_Of(block, 512));

    for (eJMNvmeControl control : {JM_NVME_CONTROL_MCU_RESET, JM_NVME_CONTROL_NORMAL_SHUTDOWN})
    {
        // The control codes need no context. `block` still holds the preceding command, with 04h
        // at byte 8, so the comparison also proves that the builder clears the old contents before
        // it writes the signature and the code at byte 72.
        ASSERT_EQ(SUCCESS, build_JM_NVMe_CDB_And_Payload(cdb, nullptr, block, 512, JM_NVME_PHASE_COMMAND_BLOCK, control,
                                                         nullptr));
        Bytes control_Block(512, 0);
        memcpy(control_Block.data(), "NVME", 4);
        control_Block[72] = control;
        EXPECT_EQ(control_Block, bytes_Of(block, 512)) << int(control);
        EXPECT_EQ(cdb12({0xA1, 0x00, 0x00, 0x00, 0x02, 0x00}), bytes_Of(cdb, 12));
    }
}

TEST(JMicronNvmeCdb, RefusedArguments)
{
    const nvmeCommandContext ctx = identify_Controller_Context();
    uint8_t cdb[12];
    uint8_t block[512];
    struct Case
    {
        const char* name;
        uint8_t* cdb;
        uint8_t* block;
        uint32_t size;
        // Kept as a plain byte so that a row can carry 04h, which is no valid phase; the cast to
        // the enum happens at the call.
        uint8_t phase;
        eJMNvmeControl control;
        const nvmeCommandContext* ctx;
    };
    // Each row spoils one argument and keeps the others usable, so a refusal can have just one
    // cause. 511 is one byte below the required block size. The data phase row passes no block
    // because that phase does not need one, which leaves the null context as the cause.
    const std::vector<Case> cases = {
        {"null CDB", nullptr, block, 512, 0x00, JM_NVME_CONTROL_COMMAND, &ctx},
        {"phase 04h", cdb, block, 512, 0x04, JM_NVME_CONTROL_COMMAND, &ctx},
        {"no block", cdb, nullptr, 512, 0x00, JM_NVME_CONTROL_COMMAND, &ctx},
        {"short block", cdb, block, 511, 0x00, JM_NVME_CONTROL_COMMAND, &ctx},
        {"command without context", cdb, block, 512, 0x00, JM_NVME_CONTROL_COMMAND, nullptr},
        {"data phase without context", cdb, nullptr, 0, 0x02, JM_NVME_CONTROL_COMMAND, nullptr},
        {"completion without context", cdb, block, 512, 0x0F, JM_NVME_CONTROL_COMMAND, nullptr},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BAD_PARAMETER, build_JM_NVMe_CDB_And_Payload(c.cdb, nullptr, c.block, c.size,
                                                               static_cast<eJMNvmePhase>(c.phase), c.control, c.ctx))
            << c.name;
    }
}

// ---- ASMedia packet and basic ----

TEST(ASMediaNvmeCdb, PacketSubOperations)
{
    nvmeCommandContext in = make_Context(NVME_ADMIN_COMMAND_SET, 0x02, 0xFFFFFFFF, XFER_DATA_IN, 0x00012345);
    nvmeCommandContext out = make_Context(NVME_NVM_COMMAND_SET, 0x01, 1, XFER_DATA_OUT, 4096);
    nvmeCommandContext none = make_Context(NVME_NVM_COMMAND_SET, 0x00, 1, XFER_NO_DATA, 0);
    // A read of length 0 must be handled as a command without data, whatever its direction says.
    nvmeCommandContext inWithoutLength = make_Context(NVME_ADMIN_COMMAND_SET, 0x02, 1, XFER_DATA_IN, 0);
    struct Case
    {
        const char* name;
        uint8_t subOperation;
        uint8_t value;
        const nvmeCommandContext* ctx;
        Bytes cdb;
        eDataDirection direction;
    };
    // Byte 2 is the sub-operation. For 00h, 01h and 04h, byte 3 carries `value`; for 80h to 82h it
    // is the command set, 0 for admin and 1 for NVM, which is why the 9 of "admin block" does not
    // appear. Byte 4 is the direction of the wrapped command (0 none, 1 in, 2 out), not that of
    // the phase: the admin block goes out to the bridge although its command reads. Bytes 10-13
    // are the big-endian length, so 12345h becomes 00 01 23 45.
    const std::vector<Case> cases = {
        {"shutdown", 0x00, 1, nullptr, cdb16({0xEA, 0x5A, 0x00, 0x01}), XFER_NO_DATA},
        {"bridge reset", 0x01, 0, nullptr, cdb16({0xEA, 0x5A, 0x01, 0x00}), XFER_NO_DATA},
        {"02h", 0x02, 0, nullptr, cdb16({0xEB, 0x5A, 0x02, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x40}), XFER_DATA_IN},
        {"03h", 0x03, 0, nullptr, cdb16({0xEA, 0x5A, 0x03}), XFER_NO_DATA},
        {"relink", 0x04, 1, nullptr, cdb16({0xEA, 0x5A, 0x04, 0x01}), XFER_NO_DATA},
        {"admin block", 0x80, 9, &in, cdb16({0xEA, 0x5A, 0x80, 0x00, 0x01, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x40}),
         XFER_DATA_OUT},
        {"data in", 0x81, 0, &in, cdb16({0xEB, 0x5A, 0x81, 0x00, 0x01, 0, 0, 0, 0, 0, 0x00, 0x01, 0x23, 0x45}),
         XFER_DATA_IN},
        {"data out", 0x81, 0, &out, cdb16({0xEA, 0x5A, 0x81, 0x01, 0x02, 0, 0, 0, 0, 0, 0x00, 0x00, 0x10, 0x00}),
         XFER_DATA_OUT},
        {"no data", 0x81, 0, &none, cdb16({0xEB, 0x5A, 0x81, 0x01, 0x00}), XFER_NO_DATA},
        {"in with length 0", 0x81, 0, &inWithoutLength, cdb16({0xEB, 0x5A, 0x81, 0x00, 0x00}), XFER_NO_DATA},
        {"completion", 0x82, 0, &out, cdb16({0xEB, 0x5A, 0x82, 0x01, 0x02, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x10}),
         XFER_DATA_IN},
    };
    for (const Case& c : cases)
    {
        uint8_t cdb[16];
        memset(cdb, 0xCC, sizeof(cdb));
        uint8_t block[64];
        eDataDirection direction = XFER_DATA_IN_OUT;
        ASSERT_EQ(SUCCESS, build_ASMedia_Packet_Command_CDB(cdb, &direction, c.subOperation, c.value, c.ctx, block,
                                                            sizeof(block)))
            << c.name;
        EXPECT_EQ(c.cdb, bytes_Of(cdb, 16)) << c.name;
        EXPECT_EQ(c.direction, direction) << c.name;
    }
}

TEST(ASMediaNvmeCdb, CommandBlockAndRefusals)
{
    // Every byte of the NSID and of the chosen dwords differs from its neighbours, so a swapped
    // byte order or a shifted field cannot pass unnoticed.
    nvmeCommandContext ctx = make_Context(NVME_NVM_COMMAND_SET, 0x01, 0x01020304, XFER_DATA_OUT, 512);
    nvmeSubmissionEntry& e = ctx.submissionEntry;
    e.nvm.flags = 0x40; // not carried
    e.nvm.cdw2 = 0x11121314;
    e.nvm.cdw3 = 0x21222324;
    e.nvm.cdw10 = 0xA0A1A2A3;
    e.nvm.cdw15 = 0xF0F1F2F3;
    uint8_t cdb[16];
    uint8_t block[80];
    memset(block, 0xEE, sizeof(block));
    eDataDirection direction = XFER_NO_DATA;
    ASSERT_EQ(SUCCESS, build_ASMedia_Packet_Command_CDB(cdb, &direction, 0x80, 0, &ctx, block, sizeof(block)));
    // Here the submission entry starts at byte 0 of the block, which puts CDW10 at 40 and CDW15 at
    // 60. The flags would be byte 1, which stays zero. The buffer is 80 bytes although 64 are
    // needed, and the last 16 must be cleared as well.
    Bytes expected(80, 0);
    expected[0] = 0x01;
    const uint8_t head[] = {0x04, 0x03, 0x02, 0x01, 0x14, 0x13, 0x12, 0x11, 0x24, 0x23, 0x22, 0x21};
    memcpy(&expected[4], head, sizeof(head));
    const uint8_t cdw10[] = {0xA3, 0xA2, 0xA1, 0xA0};
    const uint8_t cdw15[] = {0xF3, 0xF2, 0xF1, 0xF0};
    memcpy(&expected[40], cdw10, 4);
    memcpy(&expected[60], cdw15, 4);
    EXPECT_EQ(expected, bytes_Of(block, sizeof(block))) << "the whole block is zeroed first";

    nvmeCommandContext both = make_Context(NVME_ADMIN_COMMAND_SET, 0x03, 0, XFER_DATA_IN_OUT, 512);
    EXPECT_EQ(BAD_PARAMETER, build_ASMedia_Packet_Command_CDB(nullptr, &direction, 0x80, 0, &ctx, block, 64));
    // Unlike the other two phase builders, this one requires the direction pointer.
    EXPECT_EQ(BAD_PARAMETER, build_ASMedia_Packet_Command_CDB(cdb, nullptr, 0x80, 0, &ctx, block, 64));
    // 05h and 83h are the first values after the two accepted groups, 00h-04h and 80h-82h.
    EXPECT_EQ(BAD_PARAMETER, build_ASMedia_Packet_Command_CDB(cdb, &direction, 0x05, 0, &ctx, block, 64));
    EXPECT_EQ(BAD_PARAMETER, build_ASMedia_Packet_Command_CDB(cdb, &direction, 0x83, 0, &ctx, block, 64));
    EXPECT_EQ(BAD_PARAMETER, build_ASMedia_Packet_Command_CDB(cdb, &direction, 0x80, 0, nullptr, block, 64));
    EXPECT_EQ(BAD_PARAMETER, build_ASMedia_Packet_Command_CDB(cdb, &direction, 0x80, 0, &ctx, nullptr, 64));
    EXPECT_EQ(BAD_PARAMETER, build_ASMedia_Packet_Command_CDB(cdb, &direction, 0x80, 0, &ctx, block, 63));
    // The data phase gets by without a block but not without a context, from which its direction
    // and length come.
    EXPECT_EQ(BAD_PARAMETER, build_ASMedia_Packet_Command_CDB(cdb, &direction, 0x81, 0, nullptr, nullptr, 0));
    // A two-way transfer has no code in byte 4, so all three phases refuse it, the command block
    // included. The result differs from BAD_PARAMETER because the arguments are valid and it is
    // the bridge that cannot carry the command.
    for (uint8_t subOperation : {0x80, 0x81, 0x82})
    {
        EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE,
                  build_ASMedia_Packet_Command_CDB(cdb, &direction, subOperation, 0, &both, block, 64));
    }
}

TEST(ASMediaNvmeCdb, BasicPassthrough)
{
    nvmeCommandContext identify = identify_Controller_Context();
    nvmeCommandContext log = make_Context(NVME_ADMIN_COMMAND_SET, 0x02, 0xFFFFFFFF, XFER_DATA_IN, 512);
    log.submissionEntry.nvm.cdw10 = 0x007F0002; // NUMDL 127, LID 2
    log.submissionEntry.nvm.cdw12 = 0x11223344;
    log.submissionEntry.nvm.cdw13 = 0x55667788;
    uint8_t cdb[16];
    ASSERT_EQ(SUCCESS, build_Basic_Passthrough_CDB(&identify, cdb));
    EXPECT_EQ(cdb16({0xE6, 0x06, 0x00, 0x01}), bytes_Of(cdb, 16));
    ASSERT_EQ(SUCCESS, build_Basic_Passthrough_CDB(&log, cdb));
    // Byte 3 is the log identifier and byte 7 the dword count less one: 7Fh is 127, for 128 dwords
    // or 512 bytes. The log page offset follows as one big-endian 64-bit number, so its high half
    // CDW13 comes before CDW12.
    EXPECT_EQ(cdb16({0xE6, 0x02, 0x00, 0x02, 0x00, 0x00, 0x00, 0x7F, 0x55, 0x66, 0x77, 0x88, 0x11, 0x22, 0x33, 0x44}),
              bytes_Of(cdb, 16));

    struct Case
    {
        const char* name;
        nvmeCommandContext ctx;
    };
    // The single CDB has room for only a few fields. A command that uses another one must be
    // refused, since sending it without that field would run a different command.
    std::vector<Case> refused;
    refused.push_back({"NVM command", make_Context(NVME_NVM_COMMAND_SET, 0x02, 1, XFER_DATA_IN, 4096)});
    refused.push_back({"Get Features", make_Context(NVME_ADMIN_COMMAND_SET, 0x0A, 0, XFER_DATA_IN, 4096)});
    // Each case starts again from a context that was accepted above and changes one field, so the
    // refusal can be put down to that field.
    Case c = {"identify of 512 bytes", identify};
    c.ctx.dataLength = 512;
    refused.push_back(c);
    c = {"identify with CNTID", identify};
    // The upper half of CDW10 is the controller identifier, here 1; the lower half still selects
    // the controller data.
    c.ctx.submissionEntry.nvm.cdw10 = 0x00010001;
    refused.push_back(c);
    c = {"identify with CDW11", identify};
    c.ctx.submissionEntry.nvm.cdw11 = 1;
    refused.push_back(c);
    c = {"identify with CDW3", identify};
    c.ctx.submissionEntry.nvm.cdw3 = 1;
    refused.push_back(c);
    c = {"log with RAE", log};
    // Bit 15 of CDW10 asks the drive to retain the asynchronous event.
    c.ctx.submissionEntry.nvm.cdw10 |= 0x8000;
    refused.push_back(c);
    c = {"log with NUMDU", log};
    c.ctx.submissionEntry.nvm.cdw11 = 1;
    refused.push_back(c);
    c = {"log with CDW14", log};
    c.ctx.submissionEntry.nvm.cdw14 = 1;
    refused.push_back(c);
    for (const Case& r : refused)
    {
        EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, build_Basic_Passthrough_CDB(&r.ctx, cdb)) << r.name;
    }
    EXPECT_EQ(BAD_PARAMETER, build_Basic_Passthrough_CDB(nullptr, cdb));
    EXPECT_EQ(BAD_PARAMETER, build_Basic_Passthrough_CDB(&identify, nullptr));
}

// ---- Realtek ----

TEST(RealtekNvmeCdb, PhasesAndBlock)
{
    nvmeCommandContext in = make_Context(NVME_ADMIN_COMMAND_SET, 0x06, 0, XFER_DATA_IN, 0x00012345);
    nvmeCommandContext out = make_Context(NVME_NVM_COMMAND_SET, 0x01, 1, XFER_DATA_OUT, 0x01020304);
    nvmeCommandContext none = make_Context(NVME_NVM_COMMAND_SET, 0x00, 1, XFER_NO_DATA, 0);
    struct Case
    {
        const char* name;
        eRealtekNvmePhase phase;
        const nvmeCommandContext* ctx;
        Bytes cdb;
        eDataDirection direction;
    };
    // Byte 3 names the phase: F7h block, F8h data, F9h completion. Byte 4 is the command set in
    // the block phase but the direction in the data phase (1 in, 2 out). The length is split: the
    // low half lies in bytes 1-2 with its low byte first, the high half in bytes 5-6 with its high
    // byte first. 01020304h therefore gives 04 03 and, further on, 01 02.
    const std::vector<Case> cases = {
        {"admin block", REALTEK_NVME_COMMAND_BLOCK, &in, cdb16({0xE5, 0x40, 0x00, 0xF7, 0x00}), XFER_DATA_OUT},
        {"nvm block", REALTEK_NVME_COMMAND_BLOCK, &out, cdb16({0xE5, 0x40, 0x00, 0xF7, 0x01}), XFER_DATA_OUT},
        {"data in", REALTEK_NVME_DATA, &in, cdb16({0xE4, 0x45, 0x23, 0xF8, 0x01, 0x00, 0x01}), XFER_DATA_IN},
        {"data out", REALTEK_NVME_DATA, &out, cdb16({0xE5, 0x04, 0x03, 0xF8, 0x02, 0x01, 0x02}), XFER_DATA_OUT},
        {"no data", REALTEK_NVME_DATA, &none, cdb16({0xE5, 0x00, 0x00, 0xF8}), XFER_NO_DATA},
        {"completion", REALTEK_NVME_COMPLETION, &in, cdb16({0xE4, 0x10, 0x00, 0xF9}), XFER_DATA_IN},
    };
    for (const Case& c : cases)
    {
        uint8_t cdb[16];
        memset(cdb, 0xCC, sizeof(cdb));
        uint8_t block[64];
        eDataDirection direction = XFER_DATA_IN_OUT;
        ASSERT_EQ(SUCCESS, build_Realtek_NVMe_CDB_And_Payload(cdb, &direction, block, sizeof(block), c.phase, c.ctx))
            << c.name;
        EXPECT_EQ(c.cdb, bytes_Of(cdb, 16)) << c.name;
        EXPECT_EQ(c.direction, direction) << c.name;
    }

    nvmeCommandContext full = out;
    // Numbers every dword differently, so the loop below proves that all 16 are copied in order,
    // those that the other bridges drop included. The low byte runs from 40h to 4Fh and never
    // carries into the next one.
    for (uint32_t i = 0; i < 16; ++i)
        full.submissionEntry.raw[i] = 0x10203040u + i;
    uint8_t cdb[16];
    uint8_t block[64];
    ASSERT_EQ(SUCCESS, build_Realtek_NVMe_CDB_And_Payload(cdb, nullptr, block, 64, REALTEK_NVME_COMMAND_BLOCK, &full));
    for (uint32_t i = 0; i < 16; ++i)
    {
        const Bytes dword = {static_cast<uint8_t>(0x40 + i), 0x30, 0x20, 0x10};
        EXPECT_EQ(dword, bytes_Of(&block[4 * i], 4)) << "CDW" << i;
    }

    EXPECT_EQ(BAD_PARAMETER,
              build_Realtek_NVMe_CDB_And_Payload(nullptr, nullptr, block, 64, REALTEK_NVME_COMPLETION, &in));
    // F6h lies just below the first valid phase, F7h.
    EXPECT_EQ(BAD_PARAMETER,
              build_Realtek_NVMe_CDB_And_Payload(cdb, nullptr, block, 64, static_cast<eRealtekNvmePhase>(0xF6), &in));
    EXPECT_EQ(BAD_PARAMETER,
              build_Realtek_NVMe_CDB_And_Payload(cdb, nullptr, block, 64, REALTEK_NVME_COMMAND_BLOCK, nullptr));
    EXPECT_EQ(BAD_PARAMETER,
              build_Realtek_NVMe_CDB_And_Payload(cdb, nullptr, block, 63, REALTEK_NVME_COMMAND_BLOCK, &in));
    EXPECT_EQ(BAD_PARAMETER, build_Realtek_NVMe_CDB_And_Payload(cdb, nullptr, nullptr, 0, REALTEK_NVME_DATA, nullptr));
}

// ---- Through a simulated bridge ----

namespace
{
struct BridgeKind
{
    const char* name;
    SimUsbNvmeBridgeFamily family;
    ePassthroughMethod type;
    uint8_t commandOpcode; // first CDB byte of the command (or only) phase
    // Three for a bridge that takes the command block, the data and the completion separately, one
    // where a single CDB does it all.
    size_t cdbsPerCommand;
};

// Sets up a fresh simulated machine with one bridge and opens it through the normal device code. A
// test then calls an NVMe function and looks at both ends: sent() gives the CDBs that left the
// host, and bridge->nvme_Commands() gives what the bridge unpacked for the controller.
class UsbNvmeBridgeFixture : public ::testing::Test
{
  protected:
    // The device is closed before the machine behind its handle is destroyed. open_Bridge() calls
    // this too, when `device` may still be null.
    void TearDown() override
    {
        if (device)
            close_Device(device.get());
        sim.reset();
    }

    // May be called repeatedly in one test, as each call first closes the bridge opened before it.
    // `base` supplies the bridge's fault settings, and its family is overwritten by `family`. The
    // function returns void because the ASSERT macros require it.
    void open_Bridge(SimUsbNvmeBridgeFamily family, const SimUsbNvmeBridgeConfig& base = SimUsbNvmeBridgeConfig(),
                     SimNvmeControllerConfig nvmeConfig = sim_Nvme_Controller_Config())
    {
        TearDown();
        sim = std::make_unique<ScopedSimMachine>();
        SimUsbNvmeBridgeConfig config = base;
        config.family = family;
        SimUsbNvmeDrive drive = sim_Add_Usb_Nvme_Bridge(sim->machine(), SimNodes(), config, nvmeConfig);
        bridge = &drive.bridge;
        scsi = &drive.device;
        device.reset(new tDevice());
        ASSERT_EQ(SUCCESS, get_Version_Block(&device->versionBlock));
        device->deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        ASSERT_EQ(SUCCESS, get_Device("/dev/sg0", device.get()));
        device->deviceScanFlags = 0;
        device->verbosity = VERBOSITY_QUIET;
        // The namespace and the passthrough type are set by hand, so the tests do not depend on
        // how a bridge is detected.
        device->driveInfo.namespaceId = 1;
        device->driveInfo.passthroughHacks.passthroughType = passthrough_For(family);
        // Opening the device sends commands of its own; clearing both logs lets a test count from
        // zero.
        sim->machine().log().clear();
        bridge->clear_Records();
    }

    static ePassthroughMethod passthrough_For(SimUsbNvmeBridgeFamily family)
    {
        switch (family)
        {
        case SimUsbNvmeBridgeFamily::jmicron:
            return NVME_PASSTHROUGH_JMICRON;
        case SimUsbNvmeBridgeFamily::asmedia:
            return NVME_PASSTHROUGH_ASMEDIA;
        case SimUsbNvmeBridgeFamily::asmediaBasic:
            return NVME_PASSTHROUGH_ASMEDIA_BASIC;
        case SimUsbNvmeBridgeFamily::realtek:
            return NVME_PASSTHROUGH_REALTEK;
        }
        // Reached only by a value outside the enum, since the switch covers each family and has no
        // default.
        return NVME_PASSTHROUGH_UNKNOWN;
    }

    // Takes a fresh copy from the log at each call, so a vector kept by a test does not grow with
    // later commands.
    std::vector<SimCommandRecord> sent() { return sim->machine().log().sg_Io("/dev/sg0"); }
    // The bridge's own CDBs, without the TEST UNIT READY the send core may add after an error.
    std::vector<SimCommandRecord> sent_To_Bridge()
    {
        std::vector<SimCommandRecord> vendor;
        for (const SimCommandRecord& record : sent())
        {
            if (record.opcode() != 0x00)
                vendor.push_back(record);
        }
        return vendor;
    }

    std::unique_ptr<ScopedSimMachine> sim;
    // Neither pointer is owned here. Both are set anew by open_Bridge() and must not be used after
    // the machine in `sim` is gone.
    SimUsbNvmeBridge* bridge = nullptr;
    SimScsiDevice* scsi = nullptr;
    std::unique_ptr<tDevice> device;
};

// For the three-phase bridges the opcode is that of the command block, which goes out to the
// bridge; the data and completion phases may use another one, such as EBh or E4h.
const BridgeKind BRIDGES[] = {
    {"JMicron", SimUsbNvmeBridgeFamily::jmicron, NVME_PASSTHROUGH_JMICRON, 0xA1, 3},
    {"ASMedia", SimUsbNvmeBridgeFamily::asmedia, NVME_PASSTHROUGH_ASMEDIA, 0xEA, 3},
    {"ASMediaBasic", SimUsbNvmeBridgeFamily::asmediaBasic, NVME_PASSTHROUGH_ASMEDIA_BASIC, 0xE6, 1},
    {"Realtek", SimUsbNvmeBridgeFamily::realtek, NVME_PASSTHROUGH_REALTEK, 0xE5, 3},
};

// googletest finds this overload by its argument's namespace and prints the bridge's name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const BridgeKind& kind, std::ostream* os)
{
    *os << kind.name;
}

class UsbNvmeBridge : public UsbNvmeBridgeFixture, public ::testing::WithParamInterface<BridgeKind>
{
  protected:
    void SetUp() override { open_Bridge(GetParam().family); }
};
} // namespace

TEST_P(UsbNvmeBridge, IdentifyControllerReachesTheController)
{
    std::vector<uint8_t> data(4096, 0xAA);
    ASSERT_EQ(SUCCESS, nvme_Identify(device.get(), data.data(), 0, 1)) << sim->machine().log().text();

    const std::vector<SimUsbNvmeBridgedCommand> commands = bridge->nvme_Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_TRUE(commands[0].admin);
    // The low byte of CDW0 is the opcode.
    EXPECT_EQ(0x06u, commands[0].cdw[0] & 0xFF);
    EXPECT_EQ(1u, commands[0].cdw[10]);
    EXPECT_EQ(4096u, commands[0].dataLength);
    EXPECT_EQ(SimNvmeStatus::SUCCESS, commands[0].status);
    // Model number, bytes 24-63.
    const std::string model(reinterpret_cast<const char*>(&data[24]), 16);
    // The field is 40 bytes long; the 16 compared here are exactly the length of the expected
    // text.
    EXPECT_EQ("DrevSim NVMe SSD", model);
    EXPECT_EQ(0x1B36, data[0] | (data[1] << 8)); // VID

    const std::vector<SimCommandRecord> cdbs = sent();
    ASSERT_EQ(GetParam().cdbsPerCommand, cdbs.size()) << sim->machine().log().text();
    EXPECT_EQ(GetParam().commandOpcode, cdbs[0].opcode());
    for (const SimCommandRecord& record : cdbs)
    {
        // 15 seconds is what each phase waits when neither the command nor the device asks for
        // more.
        EXPECT_EQ(15000u, record.timeoutMs) << record.text();
        EXPECT_TRUE(bridge->records().back().refusal[0] == '\0');
    }
}

TEST_P(UsbNvmeBridge, GetLogPageReachesTheControllerAndReturnsData)
{
    std::vector<uint8_t> data(512, 0xAA);
    nvmeGetLogPageOptions options;
    memset(&options, 0, sizeof(options));
    options.nsid = 0xFFFFFFFF;
    options.dataPointer = data.data();
    options.dataLength = 512;
    options.logIdentifier = 0x02;
    options.logPageOffset = 0;
    ASSERT_EQ(SUCCESS, nvme_Get_Log_Page(device.get(), &options)) << sim->machine().log().text();

    const std::vector<SimUsbNvmeBridgedCommand> commands = bridge->nvme_Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_TRUE(commands[0].admin);
    EXPECT_EQ(0x02u, commands[0].cdw[0] & 0xFF);
    EXPECT_EQ(0xFFFFFFFFu, commands[0].cdw[1]);
    // 512 bytes are 128 dwords, stored less one in the upper half of CDW10, with the log
    // identifier in the lower half.
    EXPECT_EQ((127u << 16) | 0x02u, commands[0].cdw[10]);
    EXPECT_EQ(0u, commands[0].cdw[11]);
    EXPECT_EQ(0u, commands[0].cdw[12]);
    EXPECT_EQ(0u, commands[0].cdw[13]);
    // Composite temperature, bytes 1-2, and the power cycles at byte 112.
    EXPECT_EQ(310, data[1] | (data[2] << 8));
    EXPECT_EQ(42, data[112]);
}

TEST_P(UsbNvmeBridge, DefaultTimeoutRaisesEveryPhase)
{
    // In seconds, and above the usual 15. The device's default raises all phases alike, whereas a
    // timeout set in the command raises the data phase alone, as the last test shows.
    device->driveInfo.defaultTimeout = 40;
    std::vector<uint8_t> data(4096, 0);
    ASSERT_EQ(SUCCESS, nvme_Identify(device.get(), data.data(), 0, 1));
    const std::vector<SimCommandRecord> cdbs = sent();
    ASSERT_EQ(GetParam().cdbsPerCommand, cdbs.size());
    for (const SimCommandRecord& record : cdbs)
    {
        EXPECT_EQ(40000u, record.timeoutMs) << record.text();
    }
}

TEST_P(UsbNvmeBridge, DriveStatusComesBackThroughTheCompletion)
{
    // Fails the next Identify inside the controller, behind the bridge, so the status has to
    // travel back through the bridge's own completion phase.
    bridge->controller().faults().add(SimNvmeFault::on_Admin(0x06).status(SimNvmeStatus::INVALID_FIELD).once());
    std::vector<uint8_t> data(4096, 0);
    EXPECT_NE(SUCCESS, nvme_Identify(device.get(), data.data(), 0, 1));
    const uint32_t status = device->driveInfo.lastNvmeStatus;
    if (GetParam().family == SimUsbNvmeBridgeFamily::asmediaBasic)
    {
        // The basic command has no completion: only the SCSI refusal tells.
        EXPECT_EQ(0u, status);
        return;
    }
    // The stored value is dword 3 of the completion entry: the status code starts at bit 17 and
    // its type at bit 25. Invalid Field is code 02h of the generic type 0.
    EXPECT_EQ(0x02u, (status >> 17) & 0xFF) << std::hex << status; // SC
    EXPECT_EQ(0x00u, (status >> 25) & 0x07);                       // SCT
}

// The lambda puts the bridge's name into the test name instead of an index. googletest accepts
// only letters, digits and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(Bridges, UsbNvmeBridge, ::testing::ValuesIn(BRIDGES),
                         [](const ::testing::TestParamInfo<BridgeKind>& param) {
                             return std::string(param.param.name);
                         });

// Edge cases of single bridges; each opens the bridge it needs.
class UsbNvmeBridgeEdge : public UsbNvmeBridgeFixture
{
};

TEST_F(UsbNvmeBridgeEdge, JMicronWriteUncorrectableIsAnNvmCommandWithoutData)
{
    SimNvmeControllerConfig large = sim_Nvme_Controller_Config();
    // The LBA used below, 123456789h, needs more than 32 bits, so the namespace is enlarged to
    // 2^41 blocks to contain it.
    large.namespaces[0].size = 1ULL << 41;
    open_Bridge(SimUsbNvmeBridgeFamily::jmicron, SimUsbNvmeBridgeConfig(), large);
    ASSERT_EQ(SUCCESS, nvme_Write_Uncorrectable(device.get(), 0x0000000123456789ULL, 7)) << sim->machine().log().text();
    const std::vector<SimCommandRecord> cdbs = sent();
    ASSERT_EQ(3u, cdbs.size());
    // Without the 80h of an admin command in byte 1. A command without data still takes three
    // CDBs, since the middle phase, 01h, is sent with no transfer.
    EXPECT_EQ(cdb12({0xA1, 0x00, 0x00, 0x00, 0x02, 0x00}), cdbs[0].cdb);
    EXPECT_EQ(cdb12({0xA1, 0x01}), cdbs[1].cdb);
    EXPECT_EQ(cdb12({0xA1, 0x0F, 0x00, 0x00, 0x02, 0x00}), cdbs[2].cdb);
    const std::vector<SimUsbNvmeBridgedCommand> commands = bridge->nvme_Commands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_FALSE(commands[0].admin);
    EXPECT_EQ(0x04u, commands[0].cdw[0] & 0xFF);
    EXPECT_EQ(1u, commands[0].cdw[1]);
    EXPECT_EQ(0x23456789u, commands[0].cdw[10]);
    // The part of the LBA above 32 bits arrives in CDW11.
    EXPECT_EQ(0x01u, commands[0].cdw[11]);
    EXPECT_EQ(7u, commands[0].cdw[12] & 0xFFFF);
}

TEST_F(UsbNvmeBridgeEdge, JMicronCompletionWithoutSignatureIsMissing)
{
    SimUsbNvmeBridgeConfig config;
    config.badCompletionSignature = true;
    open_Bridge(SimUsbNvmeBridgeFamily::jmicron, config);
    // The drive does fail the command, but its status lies in a completion block without a valid
    // signature and so must not be believed.
    bridge->controller().faults().add(SimNvmeFault::on_Admin(0x06).status(SimNvmeStatus::INVALID_FIELD).once());
    std::vector<uint8_t> data(4096, 0);
    // No drive status came back: the outcome is unknown, never a success.
    EXPECT_EQ(WARNING_INCOMPLETE_RTFRS, nvme_Identify(device.get(), data.data(), 0, 1));
    EXPECT_EQ(0u, device->driveInfo.lastNvmeStatus);
    // All three phases were sent, so the result comes from checking the completion block and not
    // from an earlier stop.
    EXPECT_EQ(3u, sent().size());
}

TEST_F(UsbNvmeBridgeEdge, RealtekRefusedCompletionIsMissing)
{
    open_Bridge(SimUsbNvmeBridgeFamily::realtek);
    // Matches the completion CDB alone. The data phase also starts with E4h, but its 4096 bytes
    // are 1000h, which puts 00h in byte 1, where the 16-byte completion has 10h.
    scsi->faults().add(SimFault::when([](const SimFaultView& view) {
                           return view.cdb != nullptr && (*view.cdb)[0] == 0xE4 && (*view.cdb)[1] == 0x10;
                       })
                           .check_Condition(0x05, 0x24, 0x00)
                           .once());
    std::vector<uint8_t> data(4096, 0);
    // The data phase went well, but the drive's status never came back.
    EXPECT_EQ(WARNING_INCOMPLETE_RTFRS, nvme_Identify(device.get(), data.data(), 0, 1)) << sim->machine().log().text();
    EXPECT_EQ(0u, device->driveInfo.lastNvmeStatus);
}

TEST_F(UsbNvmeBridgeEdge, ASMediaShortLogPageMovesWholeUnits)
{
    open_Bridge(SimUsbNvmeBridgeFamily::asmedia);
    std::vector<uint8_t> data(200, 0xAA);
    nvmeGetLogPageOptions options;
    memset(&options, 0, sizeof(options));
    options.nsid = 0xFFFFFFFF;
    options.dataPointer = data.data();
    // The bridge moves data in units of 512 bytes, so this request needs a larger transfer than
    // the caller's buffer part allows. The buffer has 200 bytes to show whether anything is
    // written past the first 100.
    options.dataLength = 100;
    options.logIdentifier = 0x02;
    ASSERT_EQ(SUCCESS, nvme_Get_Log_Page(device.get(), &options)) << sim->machine().log().text();
    const std::vector<SimCommandRecord> cdbs = sent();
    ASSERT_EQ(3u, cdbs.size());
    // The length field reads 200h, the 100 bytes rounded up to one unit.
    EXPECT_EQ(cdb16({0xEB, 0x5A, 0x81, 0x00, 0x01, 0, 0, 0, 0, 0, 0x00, 0x00, 0x02, 0x00}), cdbs[1].cdb);
    EXPECT_EQ(512u, cdbs[1].dxferLen);
    EXPECT_EQ(310, data[1] | (data[2] << 8));
    EXPECT_EQ(Bytes(100, 0xAA), Bytes(data.begin() + 100, data.end())) << "only the caller's 100 bytes are written";
    // The wrapped command asked for 100 bytes (NUMDL 24) and the controller saw the padded phase.
    EXPECT_EQ((24u << 16) | 0x02u, bridge->nvme_Commands().front().cdw[10]);
}

TEST_F(UsbNvmeBridgeEdge, ASMediaCompletionMarkedUnavailableIsMissing)
{
    SimUsbNvmeBridgeConfig config;
    config.withholdCompletion = true;
    open_Bridge(SimUsbNvmeBridgeFamily::asmedia, config);
    std::vector<uint8_t> data(4096, 0);
    EXPECT_EQ(WARNING_INCOMPLETE_RTFRS, nvme_Identify(device.get(), data.data(), 0, 1));
    EXPECT_EQ(0u, device->driveInfo.lastNvmeStatus);
    // Dword 0 must stay zero as well, so that no caller takes leftover bytes for a result of the
    // command.
    EXPECT_EQ(0u, device->driveInfo.lastNvmeDw0);
}

TEST_F(UsbNvmeBridgeEdge, ASMediaResetFallsBackToRelink)
{
    open_Bridge(SimUsbNvmeBridgeFamily::asmedia);
    // Refuses the bridge reset, sub-operation 01h, once; the shutdown before it and the relink
    // after it pass.
    scsi->faults().add(SimFault::when([](const SimFaultView& view) {
                           return view.cdb != nullptr && view.cdb->size() == 16 && (*view.cdb)[0] == 0xEA &&
                                  (*view.cdb)[2] == 0x01;
                       })
                           .check_Condition(0x05, 0x24, 0x00)
                           .once());
    EXPECT_EQ(SUCCESS, nvme_Reset(device.get()));
    // The refusal may make the send core add a TEST UNIT READY, hence the filtered list.
    const std::vector<SimCommandRecord> cdbs = sent_To_Bridge();
    ASSERT_EQ(3u, cdbs.size()) << sim->machine().log().text();
    // Expected order: shut the drive down, try the bridge reset, then relink because that was
    // refused. The shutdown comes first so that the drive is prepared before its link goes away.
    EXPECT_EQ(cdb16({0xEA, 0x5A, 0x00, 0x01}), cdbs[0].cdb);
    EXPECT_EQ(cdb16({0xEA, 0x5A, 0x01, 0x00}), cdbs[1].cdb);
    EXPECT_EQ(cdb16({0xEA, 0x5A, 0x04, 0x00}), cdbs[2].cdb);

    sim->machine().log().clear();
    EXPECT_EQ(SUCCESS, nvme_Subsystem_Reset(device.get()));
    ASSERT_EQ(1u, sent().size());
    // A subsystem reset goes straight to the relink, with 1 in byte 3 where the fallback above has
    // 0.
    EXPECT_EQ(cdb16({0xEA, 0x5A, 0x04, 0x01}), sent()[0].cdb);
}

TEST_F(UsbNvmeBridgeEdge, JMicronResetIsShutdownThenMcuReset)
{
    open_Bridge(SimUsbNvmeBridgeFamily::jmicron);
    device->verbosity = VERBOSITY_COMMAND_VERBOSE;
    // Flushed before the capture starts, so that older buffered output does not end up in it, and
    // again before it is read, so that the new text is in it.
    fflush(stdout);
    testing::internal::CaptureStdout();
    const eReturnValues result = nvme_Reset(device.get());
    fflush(stdout);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(SUCCESS, result);
    EXPECT_NE(std::string::npos, text.find("Sending JMicron NVMe Reset\n")) << text;
    EXPECT_NE(std::string::npos, text.find("Jmicron NVMe Reset")) << text;
    const std::vector<SimUsbNvmeBridgeRecord> records = bridge->records();
    // The bridge decoded two control blocks and nothing else; neither step has a data or
    // completion phase.
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("normal shutdown", records[0].action);
    EXPECT_EQ("MCU reset", records[1].action);

    // A refused shutdown: the bridge has no reset to offer.
    device->verbosity = VERBOSITY_QUIET;
    // The first A1h CDB of the next reset is the shutdown, and it is refused as an unknown opcode.
    scsi->faults().add(SimFault::on_Opcode(0xA1).check_Condition(0x05, 0x20, 0x00).once());
    EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, nvme_Subsystem_Reset(device.get()));
}

TEST_F(UsbNvmeBridgeEdge, RealtekTransferLimit)
{
    open_Bridge(SimUsbNvmeBridgeFamily::realtek);
    // One byte more than the limit, so that the buffer is large enough for both requests below.
    std::vector<uint8_t> data(REALTEK_NVME_MAX_TRANSFER + 1, 0);
    nvmeGetLogPageOptions options;
    memset(&options, 0, sizeof(options));
    options.nsid = 0xFFFFFFFF;
    options.dataPointer = data.data();
    options.dataLength = REALTEK_NVME_MAX_TRANSFER;
    options.logIdentifier = 0x02;
    ASSERT_EQ(SUCCESS, nvme_Get_Log_Page(device.get(), &options)) << sim->machine().log().text();
    // The second CDB is the data phase; the largest request still goes through in one piece.
    EXPECT_EQ(REALTEK_NVME_MAX_TRANSFER, sent()[1].dxferLen);

    sim->machine().log().clear();
    // Built by hand and given straight to the sender, so that the sender's own limit is tested and
    // no check in the log page function can step in.
    nvmeCommandContext ctx =
        make_Context(NVME_ADMIN_COMMAND_SET, 0x02, 0xFFFFFFFF, XFER_DATA_IN, REALTEK_NVME_MAX_TRANSFER + 1);
    ctx.dataBuffer = data.data();
    ctx.device = device.get();
    EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, send_Realtek_NVMe_Cmd(&ctx));
    // The refusal comes before the command block. Otherwise the bridge would hold a command whose
    // data phase never follows.
    EXPECT_TRUE(sent().empty());
}

TEST_F(UsbNvmeBridgeEdge, RealtekDataPhaseTimeoutSkipsTheCompletion)
{
    ScopedVirtualClock clock;
    open_Bridge(SimUsbNvmeBridgeFamily::realtek);
    // Byte 3 = F8h singles out the data phase. Its 20 seconds exceed the 15 that the phase is
    // given.
    scsi->faults().add(SimFault::when([](const SimFaultView& view) {
                           return view.cdb != nullptr && view.cdb->size() == 16 && (*view.cdb)[3] == 0xF8;
                       })
                           .take_Ms(20000)
                           .once());
    std::vector<uint8_t> data(4096, 0);
    EXPECT_EQ(COMMAND_TIMEOUT, nvme_Identify(device.get(), data.data(), 0, 1));
    // Only the command block and the data phase went to the bridge (the send core may probe the
    // unit after a time-out).
    size_t vendorCdbs = 0;
    for (const SimCommandRecord& record : sent())
    {
        // Counts only the bridge's own two opcodes, which leaves out a probe by the send core.
        if (record.opcode() == 0xE4 || record.opcode() == 0xE5)
        {
            ++vendorCdbs;
            EXPECT_NE(0xF9, record.cdb[3]) << sim->machine().log().text();
        }
    }
    // Command block and data phase. The completion, F9h, must not follow a time-out.
    EXPECT_EQ(2u, vendorCdbs) << sim->machine().log().text();
    EXPECT_EQ(0u, device->driveInfo.lastNvmeStatus);
}

TEST_F(UsbNvmeBridgeEdge, JMicronBidirectionalStopsAfterTheCommandBlock)
{
    open_Bridge(SimUsbNvmeBridgeFamily::jmicron);
    // The command block can be built for any direction, so it is sent; it is the data phase that
    // has no form for a two-way transfer. The builder in build_ASMedia_Packet_Command_CDB refuses
    // such a command already at the block.
    nvmeCommandContext ctx = make_Context(NVME_ADMIN_COMMAND_SET, 0x03, 0, XFER_DATA_IN_OUT, 512);
    std::vector<uint8_t> data(512, 0);
    ctx.dataBuffer = data.data();
    ctx.device = device.get();
    EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, send_JM_NVMe_Cmd(&ctx));
    ASSERT_EQ(1u, sent().size());
    // 80h is the admin flag with phase 0, the command block.
    EXPECT_EQ(0x80, sent()[0].cdb[1]);
    EXPECT_FALSE(ctx.completion.dw3Valid);
}

TEST_F(UsbNvmeBridgeEdge, ASMediaBasicRefusesWhatItCannotCarry)
{
    open_Bridge(SimUsbNvmeBridgeFamily::asmediaBasic);
    std::vector<uint8_t> data(4096, 0);
    // The last argument becomes CDW10, so this asks for controller identifier 1, which the single
    // CDB cannot hold.
    EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, nvme_Identify(device.get(), data.data(), 0, 0x00010001));
    nvmeGetLogPageOptions options;
    memset(&options, 0, sizeof(options));
    options.nsid = 0xFFFFFFFF;
    options.dataPointer = data.data();
    options.dataLength = 512;
    options.logIdentifier = 0x02;
    options.retainAsynchronousEvent = 1;
    EXPECT_EQ(OS_COMMAND_NOT_AVAILABLE, nvme_Get_Log_Page(device.get(), &options));
    // Covers both calls: neither put a CDB on the wire.
    EXPECT_TRUE(sent().empty());
}

TEST_F(UsbNvmeBridgeEdge, DataPhaseWaitsTheCommandsOwnTimeout)
{
    struct Case
    {
        SimUsbNvmeBridgeFamily family;
        eReturnValues (*sender)(nvmeCommandContext*);
    };
    // The basic bridge is left out because its single CDB has no separate phases to compare.
    const Case cases[] = {{SimUsbNvmeBridgeFamily::jmicron, send_JM_NVMe_Cmd},
                          {SimUsbNvmeBridgeFamily::asmedia, send_ASM_NVMe_Cmd},
                          {SimUsbNvmeBridgeFamily::realtek, send_Realtek_NVMe_Cmd}};
    for (const Case& c : cases)
    {
        open_Bridge(c.family);
        std::vector<uint8_t> data(4096, 0);
        // Built anew for each bridge with a zeroed completion, so dw3Valid below can only come
        // from this send.
        nvmeCommandContext ctx = identify_Controller_Context();
        ctx.dataBuffer = data.data();
        ctx.timeoutSeconds = 60;
        ctx.device = device.get();
        ASSERT_EQ(SUCCESS, c.sender(&ctx)) << sim->machine().log().text();
        const std::vector<SimCommandRecord> cdbs = sent();
        ASSERT_EQ(3u, cdbs.size());
        // The 60 seconds apply to the data phase, during which the drive carries out the command;
        // the block before it and the completion after it keep the usual 15.
        EXPECT_EQ(15000u, cdbs[0].timeoutMs);
        EXPECT_EQ(60000u, cdbs[1].timeoutMs) << cdbs[1].text();
        EXPECT_EQ(15000u, cdbs[2].timeoutMs);
        EXPECT_TRUE(ctx.completion.dw3Valid);
    }
}

// REPORT SUPPORTED OPERATION CODES through the translator: the lists of 27 and 40 commands,
// with and without time-outs descriptors, and the one-command answers.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

namespace
{
// Each call of report() leaves its status in result and hands back the whole buffer, so a test
// checks both the bytes written and the first byte left alone.
class SntlOpcodes : public SntlSimFixture
{
  protected:
    // The CDB carries the reporting options in byte 2, the opcode in byte 3, the service action in
    // bytes 4-5 and the allocation length in bytes 6-9, high byte first. The default length equals
    // the buffer size, so a larger one would claim more than the buffer has.
    std::vector<uint8_t> report(uint8_t options, uint8_t opcode = 0, uint16_t serviceAction = 0, uint32_t length = 2048)
    {
        // The 0xEE fill marks bytes the translator did not write; an answer must stop exactly
        // where the fill begins.
        std::vector<uint8_t> data(2048, 0xEE);
        result = translate({0xA3, 0x0C, options, opcode, static_cast<uint8_t>(serviceAction >> 8),
                            static_cast<uint8_t>(serviceAction), static_cast<uint8_t>(length >> 24),
                            static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 8),
                            static_cast<uint8_t>(length), 0, 0},
                           &data);
        return data;
    }
    // The (opcode, service action) pairs of an all-commands list.
    static std::vector<std::pair<uint8_t, uint16_t>> listed(const std::vector<uint8_t>& data, bool timeouts)
    {
        std::vector<std::pair<uint8_t, uint16_t>> commands;
        // A plain descriptor has 8 bytes; a time-outs descriptor adds 12, so the next command
        // starts 20 bytes on.
        const size_t step = timeouts ? 20 : 8;
        // The length at byte 0 does not count its own four bytes: 216 gives an end of 220, which
        // is 27 descriptors of 8 bytes.
        const size_t end = 4 + static_cast<size_t>(be(data, 0, 4));
        for (size_t at = 4; at + 8 <= end; at += step)
        {
            commands.emplace_back(data[at], static_cast<uint16_t>(be(data, at + 2, 2)));
        }
        return commands;
    }
    eReturnValues result = UNKNOWN;
};

// Clears the optional admin commands, the optional NVM commands and the sanitize capabilities; the
// rest stays as in the default test controller.
SimNvmeControllerConfig without_Optional_Features()
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.oacs = 0x0000;
    config.oncs = 0x0000;
    config.sanicap = 0;
    return config;
}
} // namespace

TEST_F(SntlOpcodes, AllCommandsWithAndWithoutTheOptionalFeatures)
{
    open_Identified(without_Optional_Features());
    std::vector<uint8_t> data = report(0x00);
    EXPECT_EQ(SUCCESS, result);
    expect_No_Sense();
    // 27 descriptors of 8 bytes make 216, and with the four length bytes the answer ends at 219,
    // so byte 220 must still hold the fill.
    EXPECT_EQ(216u, be(data, 0, 4));
    EXPECT_EQ(0xEE, data[220]);
    // The comparison depends on order: the list ascends by opcode, then by service action.
    const std::vector<std::pair<uint8_t, uint16_t>> base = {
        {0x00, 0}, {0x03, 0}, {0x08, 0}, {0x0A, 0},    {0x12, 0}, {0x15, 0},    {0x1A, 0}, {0x1B, 0}, {0x1D, 0},
        {0x25, 0}, {0x28, 0}, {0x2A, 0}, {0x2F, 0},    {0x35, 0}, {0x4D, 0},    {0x55, 0}, {0x5A, 0}, {0x88, 0},
        {0x8A, 0}, {0x8F, 0}, {0x91, 0}, {0x9E, 0x10}, {0xA0, 0}, {0xA3, 0x0C}, {0xA8, 0}, {0xAA, 0}, {0xAF, 0}};
    EXPECT_EQ(base, listed(data, false));
    // A descriptor: opcode, service action, SERVACTV, CDB length.
    EXPECT_EQ(hex("9E 00 0010 00 01 0010"), slice(data, 4 + 8 * 21, 8));
    // READ (10) is entry 10 counted from zero. It has no service action, so SERVACTV is 0, unlike
    // 9E/10 above.
    EXPECT_EQ(hex("28 00 0000 00 00 000A"), slice(data, 4 + 8 * 10, 8));

    open_Identified(nvme_Test_Controller_Config()); // every optional feature
    data = report(0x00);
    EXPECT_EQ(320u, be(data, 0, 4)) << "324 bytes, 40 descriptors";
    // The 27 base commands plus 13 optional ones: four of 3B, four of 48, and 3F, 42, 9F, A2 and
    // B5.
    const std::vector<std::pair<uint8_t, uint16_t>> every = {
        {0x00, 0},    {0x03, 0},    {0x08, 0}, {0x0A, 0},    {0x12, 0},    {0x15, 0},    {0x1A, 0},    {0x1B, 0},
        {0x1D, 0},    {0x25, 0},    {0x28, 0}, {0x2A, 0},    {0x2F, 0},    {0x35, 0},    {0x3B, 0x05}, {0x3B, 0x0D},
        {0x3B, 0x0E}, {0x3B, 0x0F}, {0x3F, 0}, {0x42, 0},    {0x48, 0x01}, {0x48, 0x02}, {0x48, 0x03}, {0x48, 0x1F},
        {0x4D, 0},    {0x55, 0},    {0x5A, 0}, {0x88, 0},    {0x8A, 0},    {0x8F, 0},    {0x91, 0},    {0x9E, 0x10},
        {0x9F, 0x11}, {0xA0, 0},    {0xA2, 0}, {0xA3, 0x0C}, {0xA8, 0},    {0xAA, 0},    {0xAF, 0},    {0xB5, 0}};
    EXPECT_EQ(every, listed(data, false));

    // Time-outs descriptors after each: 804 bytes.
    data = report(0x80);
    // 40 descriptors of 20 bytes each.
    EXPECT_EQ(800u, be(data, 0, 4));
    EXPECT_EQ(every, listed(data, true));
    // Bit 1 of byte 5 announces the time-outs descriptor; that one starts with its remaining
    // length, 000Ah, and both time-outs are zero.
    EXPECT_EQ(hex("00 00 0000 00 02 0006") + hex("000A 00 00 00000000 00000000"), slice(data, 4, 20));
    EXPECT_EQ(0xEE, data[804]);
    // The lists are built without sending the drive a command.
    EXPECT_EQ(0u, nvme_Commands());
}

TEST_F(SntlOpcodes, OneCommand)
{
    struct Row
    {
        const char* what;
        uint8_t options;
        uint8_t opcode;
        uint16_t serviceAction;
        // Must be the complete answer, since the byte right after it is expected to be untouched.
        std::vector<uint8_t> answer;
    };
    // Byte 1 says 3 for supported and 1 for not supported, with bit 7 added when time-outs follow.
    // Bytes 2-3 give the size of the CDB usage map, which starts with the opcode. In its second
    // byte the service action is merged with the usable bits: 22h is block erase (02h) plus 20h.
    // An unsupported command returns only its opcode, size 1.
    const std::vector<Row> rows = {
        {"READ (10)", 0x01, 0x28, 0, hex("00 03 000A 28 08 FFFFFFFF 00 FFFF 00")},
        {"READ (10) with time-outs", 0x81, 0x28, 0,
         hex("00 83 000A 28 08 FFFFFFFF 00 FFFF 00") + hex("000A 0000 00000000 00000000")},
        {"PERSISTENT RESERVE IN is not offered", 0x01, 0x5E, 0, hex("00 01 0001 5E")},
        {"an opcode with service actions asked without one", 0x01, 0x9E, 0, hex("00 01 0001 9E")},
        {"READ CAPACITY (16)", 0x02, 0x9E, 0x10, hex("00 03 0010 9E 10 0000000000000000 FFFFFFFF 00 00")},
        {"SANITIZE block erase", 0x02, 0x48, 0x02, hex("00 03 000A 48 22 00 00 00 00 00 00 00 00")},
        {"a service action not offered", 0x02, 0x48, 0x05, hex("00 01 0001 48")},
        {"option 3 with a service action", 0x03, 0x3B, 0x05, hex("00 03 000A 3B 05 00 00 00 00 FF FF FF 00")},
        {"option 3 without", 0x03, 0x12, 0x99, hex("00 03 0006 12 01 FF FF FF 00")},
        {"WRITE LONG (16)", 0x02, 0x9F, 0x11, hex("00 03 0010 9F D1 FFFFFFFFFFFFFFFF 0000 0000 0000")},
        {"REPORT LUNS", 0x01, 0xA0, 0, hex("00 03 000C A0 00 13 00 00 00 FFFFFFFF 00 00")},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::vector<uint8_t> data = report(row.options, row.opcode, row.serviceAction);
        EXPECT_EQ(SUCCESS, result);
        EXPECT_EQ(row.answer, slice(data, 0, row.answer.size()));
        EXPECT_EQ(0xEE, data[row.answer.size()]);
    }
    // Block erase alone of the sanitize actions.
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    // Only the block erase bit is set, so crypto erase and overwrite drop out, while 1Fh, leaving
    // the failure mode, stays supported.
    config.sanicap = 0x00000002;
    open_Identified(config);
    EXPECT_EQ(0x03, report(0x02, 0x48, 0x02)[1]);
    EXPECT_EQ(0x01, report(0x02, 0x48, 0x03)[1]);
    EXPECT_EQ(0x03, report(0x02, 0x48, 0x1F)[1]);
    EXPECT_EQ(0x01, report(0x02, 0x48, 0x01)[1]);
}

TEST_F(SntlOpcodes, AllocationLengthAndRefusals)
{
    // Truncation does not change the length field: with room for only four bytes it still says
    // 140h, that is 320.
    std::vector<uint8_t> data = report(0x00, 0, 0, 4);
    EXPECT_EQ(hex("00000140"), slice(data, 0, 4));
    EXPECT_EQ(0xEE, data[4]);

    // Each row names the CDB byte and bit the sense data must point to. In C0h bit 7 is the valid
    // time-outs request, so bit 6 is blamed; a bad reporting option points to bit 2, the top of
    // its three-bit field, whether the value is 4 or 7.
    expect_Cdb_Refusals(
        {
            {"byte 1 bit 5", {0xA3, 0x2C, 0x00, 0, 0, 0, 0, 0, 8, 0, 0, 0}, 1, 5},
            {"byte 2 bit 3", {0xA3, 0x0C, 0x08, 0, 0, 0, 0, 0, 8, 0, 0, 0}, 2, 3},
            {"byte 2 bit 6", {0xA3, 0x0C, 0xC0, 0, 0, 0, 0, 0, 8, 0, 0, 0}, 2, 6},
            {"reporting options 4", {0xA3, 0x0C, 0x04, 0, 0, 0, 0, 0, 8, 0, 0, 0}, 2, 2},
            {"reporting options 7", {0xA3, 0x0C, 0x07, 0, 0, 0, 0, 0, 8, 0, 0, 0}, 2, 2},
            {"byte 10", {0xA3, 0x0C, 0x00, 0, 0, 0, 0, 0, 8, 0, 0x01, 0}, 10, 0},
        },
        &data);
}

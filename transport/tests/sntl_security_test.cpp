// SECURITY PROTOCOL IN and OUT, and REPORT LUNS, through the translator.
#include "sntl_sim_fixture.h"
#include "sntl_test_bytes.h"

namespace
{
// security() returns the status itself, while report_Luns() returns the buffer and leaves the
// status in result.
class SntlSecurity : public SntlSimFixture
{
  protected:
    // With inc512, bit 7 of byte 4 is set and the length in bytes 6-9 counts units of 512 bytes,
    // otherwise bytes. The opcode decides the direction, and data may be null.
    eReturnValues security(uint8_t opcode, uint8_t protocol, uint16_t specific, bool inc512, uint32_t length,
                           std::vector<uint8_t>* data)
    {
        return translate({opcode, protocol, static_cast<uint8_t>(specific >> 8), static_cast<uint8_t>(specific),
                          static_cast<uint8_t>(inc512 ? 0x80 : 0), 0, static_cast<uint8_t>(length >> 24),
                          static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 8),
                          static_cast<uint8_t>(length), 0, 0},
                         data, opcode == 0xB5 ? XFER_DATA_OUT : XFER_DATA_IN);
    }
    // The select report value goes in byte 2 and the allocation length in bytes 6-9; bytes left at
    // 0xEE were not written.
    std::vector<uint8_t> report_Luns(uint8_t select, uint32_t allocation = 4096)
    {
        std::vector<uint8_t> data(4096, 0xEE);
        result = translate({0xA0, 0, select, 0, 0, 0, static_cast<uint8_t>(allocation >> 24),
                            static_cast<uint8_t>(allocation >> 16), static_cast<uint8_t>(allocation >> 8),
                            static_cast<uint8_t>(allocation), 0, 0},
                           &data);
        return data;
    }
    eReturnValues result = UNKNOWN;
};
} // namespace

TEST_F(SntlSecurity, SecurityProtocolOutSendsThePayload)
{
    std::vector<uint8_t> payload(512);
    for (size_t i = 0; i < payload.size(); ++i)
    {
        // The value wraps past FFh, so the pattern repeats every 256 bytes.
        payload[i] = static_cast<uint8_t>(0xA0 + i);
    }
    EXPECT_EQ(SUCCESS, security(0xB5, 0x01, 0x0203, true, 1, &payload));
    expect_No_Sense();
    const SimCommandRecord record = only_Command();
    EXPECT_EQ(0x81, record.nvme.opcode());
    // The protocol is in the top byte and the specific field in the two below it, in the same
    // order as in the CDB: 01h, 0203h, then a zero byte.
    EXPECT_EQ(0x01020300u, record.nvme.cdw[10]);
    // The drive gets the length in bytes: one unit of 512.
    EXPECT_EQ(512u, record.nvme.cdw[11]);
    EXPECT_EQ(payload, nvme->security_Data(0x01));

    // Not a byte of it is printed, at any verbosity.
    std::vector<uint8_t> secret(16, 0xC7);
    // The level at which buffers are printed, so a payload that was not held back would appear in
    // the captured output.
    device.verbosity = VERBOSITY_BUFFERS;
    std::string out;
    eReturnValues sent = UNKNOWN;
    out = nvme_Stdout_Of([&] { sent = security(0xB5, 0x01, 0, false, 16, &secret); });
    device.verbosity = VERBOSITY_QUIET;
    EXPECT_EQ(SUCCESS, sent);
    // Two C7 bytes in a row are what a hex dump of the 16-byte secret would show.
    EXPECT_EQ(std::string::npos, out.find("C7 C7")) << out;
    EXPECT_NE(std::string::npos, out.find("Security Send")) << "the command itself is still named";
    EXPECT_EQ(VERBOSITY_QUIET, device.verbosity);
}

TEST_F(SntlSecurity, SecurityProtocolInReceivesIntoAZeroedBuffer)
{
    std::vector<uint8_t> data(512, 0xEE);
    EXPECT_EQ(SUCCESS, security(0xA2, 0x00, 0x0000, true, 1, &data));
    expect_No_Sense();
    EXPECT_EQ(0x82, only_Command().nvme.opcode());
    EXPECT_EQ(512u, only_Command().nvme.cdw[11]);
    // Six reserved bytes, a list length of 2, then protocols 00h and 01h.
    EXPECT_EQ(hex("00000000 0000 0002 00 01"), slice(data, 0, 10)) << "the supported protocol list";
    // The drive's answer is far shorter than 512 bytes, so the zero here comes from clearing the
    // buffer and replaces the 0xEE fill.
    EXPECT_EQ(0, data[511]);

    // The buffer is cleared even when the drive fails the command.
    std::fill(data.begin(), data.end(), 0xEE);
    nvme->faults().add(SimNvmeFault::on_Admin(0x82).status(SimNvmeStatus::INVALID_FIELD).once());
    // The length is now in bytes, 512 without inc512, which is the same transfer as before.
    EXPECT_EQ(NOT_SUPPORTED, security(0xA2, 0x00, 0x0000, false, 512, &data));
    expect_Sense(0x05, 0x24, 0x00);
    // The whole buffer is compared: after a failure neither the fill nor stale data may remain.
    EXPECT_EQ(std::vector<uint8_t>(512, 0), data);
}

// The drive moves what the length says: never more than the caller's buffer holds.
TEST_F(SntlSecurity, LengthsBeyondTheBufferAreRefused)
{
    struct Row
    {
        const char* what;
        uint8_t opcode;
        bool inc512;
        uint32_t length;
        // Zero stands for a null pointer, not for an empty buffer.
        size_t buffer;
    };
    // The lengths sit just over a limit or far beyond it: 513 bytes is one too many, and 33553920
    // is 65535 x 512. FFFFFFFFh units of 512 bytes would not fit in 32 bits, so a product cut to
    // that width must not pass the check.
    const std::vector<Row> rows = {
        {"in, two units into one", 0xA2, true, 2, 512},
        {"in, 65536 units", 0xA2, true, 65536, 512},
        {"in, bytes", 0xA2, false, 513, 512},
        {"out, 32 MiB from 512 bytes", 0xB5, false, 33553920, 512},
        {"out, above 65535 units", 0xB5, true, 0xFFFFFFFF, 512},
        {"out, no buffer", 0xB5, false, 1, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<uint8_t> data(row.buffer, 0xEE);
        // A length that does not fit gives FAILURE, unlike the reserved fields below, which give
        // NOT_SUPPORTED.
        EXPECT_EQ(FAILURE, security(row.opcode, 0x01, 0, row.inc512, row.length, row.buffer ? &data : nullptr));
        expect_Cdb_Refusal(6, 7);
    }
    EXPECT_EQ(0u, nvme_Commands()) << log_Text();

    std::vector<uint8_t> data(512);
    // Each CDB sets one reserved bit; the two arrays below give its byte and bit in the same
    // order. In 81h only bit 0 is wrong, as bit 7 is the valid inc512.
    const std::vector<std::vector<uint8_t>> refused = {
        {0xA2, 0x01, 0, 0, 0x81, 0, 0, 0, 0, 1, 0, 0},
        {0xB5, 0x01, 0, 0, 0x00, 0x01, 0, 0, 0, 1, 0, 0},
        {0xA2, 0x01, 0, 0, 0x00, 0, 0, 0, 0, 1, 0x40, 0},
    };
    const uint16_t fields[] = {4, 5, 10};
    const uint8_t bits[] = {0, 0, 6};
    for (size_t i = 0; i < refused.size(); ++i)
    {
        EXPECT_EQ(NOT_SUPPORTED, translate_Cdb(refused[i], &data));
        expect_Cdb_Refusal(fields[i], bits[i]);
    }
}

TEST_F(SntlSecurity, ReportLunsListsTheActiveNamespaces)
{
    SimNvmeControllerConfig config = nvme_Test_Controller_Config();
    config.namespaces.push_back(sim_Nvme_Namespace_Config(2, 1000));
    // Identifier 7 leaves a gap after 2, so the list has to carry the real identifiers and not a
    // running count.
    config.namespaces.push_back(sim_Nvme_Namespace_Config(7, 1000));
    config.nn = 128; // room for many: the list is sized by those there are
    open_Identified(config);
    std::vector<uint8_t> data = report_Luns(0x00);
    EXPECT_EQ(SUCCESS, result);
    expect_No_Sense();
    // The length 18h is three entries of 8 bytes, without the 8-byte header.
    EXPECT_EQ(hex("00000018 00000000 0000000000000001 0000000000000002 0000000000000007"), slice(data, 0, 32));
    EXPECT_EQ(0xEE, data[32]);
    EXPECT_EQ(0x06, only_Command().nvme.opcode());
    EXPECT_EQ(2u, only_Command().nvme.cdw[10]) << "active namespace list";
    EXPECT_EQ(slice(data, 0, 32), slice(report_Luns(0x02), 0, 32));
    EXPECT_EQ(slice(data, 0, 32), slice(report_Luns(0x11), 0, 32)) << "namespace 1 administers";
    // Twelve bytes cut the first entry in half, and the length field still says 18h.
    EXPECT_EQ(slice(data, 0, 12), slice(report_Luns(0x00, 12), 0, 12));
    EXPECT_EQ(0xEE, report_Luns(0x00, 12)[12]);

    // These selections succeed with an empty list: eight zero bytes and nothing after them.
    for (uint8_t select : {0x01, 0x10, 0x12})
    {
        SCOPED_TRACE(int(select));
        data = report_Luns(select);
        EXPECT_EQ(SUCCESS, result);
        EXPECT_EQ(std::vector<uint8_t>(8, 0), slice(data, 0, 8));
        EXPECT_EQ(0xEE, data[8]);
    }
    // Selection 11h lists the namespaces only when addressed through namespace 1; from namespace 2
    // it is empty.
    device.driveInfo.namespaceId = 2;
    EXPECT_EQ(std::vector<uint8_t>(8, 0), slice(report_Luns(0x11), 0, 8));

    // An unknown selection fails before any byte of the buffer is written.
    data = report_Luns(0x05);
    EXPECT_EQ(NOT_SUPPORTED, result);
    expect_Sense(0x05, 0x25, 0x00);
    EXPECT_EQ(0xEE, data[0]);
}

TEST_F(SntlSecurity, ReportLunsWithoutTheNamespaceList)
{
    // The fault hits only the next Identify, the one that would fetch the namespace list.
    nvme->faults().add(SimNvmeFault::on_Admin(0x06).status(SimNvmeStatus::INVALID_FIELD).once());
    const std::vector<uint8_t> data = report_Luns(0x00);
    EXPECT_EQ(SUCCESS, result);
    expect_No_Sense();
    // The fallback is still a success: one entry, length 8, and it is LUN 0 rather than the
    // namespace identifier 1 listed normally.
    EXPECT_EQ(hex("00000008 00000000 0000000000000000"), slice(data, 0, 16));
    std::vector<uint8_t> buffer(16);
    EXPECT_EQ(NOT_SUPPORTED, translate({0xA0, 0, 0, 0, 0, 0x01, 0, 0, 0, 16, 0, 0}, &buffer));
    expect_Cdb_Refusal(5, 0);
    // A valid CDB with an allocation length of 16 but no buffer has its own result, separate from
    // the refusals of CDB fields.
    EXPECT_EQ(MEMORY_FAILURE, translate({0xA0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0}));
}

// SECURITY PROTOCOL IN and OUT through the translator: the protocol list with EFh added, the
// ATA security status page, the password block of the ATA security commands, and the TCG
// protocols passed through TRUSTED RECEIVE and SEND.
#include "satl_sim_fixture.h"

namespace
{
// Builds SECURITY PROTOCOL CDBs and checks both ends of the translation: the SCSI answer, and the
// ATA opcodes, block counts and data-out bytes that reached the simulated drive. Tests needing
// another drive change a config and call open_Drive again, which discards the earlier simulation
// with its logs and security state.
class SatlSecurityTest : public SatlSimFixture
{
  protected:
    // Replaces the base SetUp instead of extending it, so the drive is opened once, with the
    // trusted commands present and protocols 00h and 01h in its own list.
    void SetUp() override
    {
        SimAtaDriveConfig config = satl_Drive_Config();
        config.trustedComputing = true;
        config.securityProtocols = {0x00, 0x01};
        open_Drive(config);
    }
    // Protocol specific and length are stored most significant byte first: length 0x1FFFE01
    // becomes 01 FF FE 01 in bytes 6 to 9. INC_512 is bit 7 of byte 4.
    static std::vector<uint8_t> in(uint8_t protocol, uint16_t specific, uint32_t length, bool inc512 = false)
    {
        return {0xA2,
                protocol,
                uint8_t(specific >> 8),
                uint8_t(specific),
                uint8_t(inc512 ? 0x80 : 0),
                0,
                uint8_t(length >> 24),
                uint8_t(length >> 16),
                uint8_t(length >> 8),
                uint8_t(length),
                0,
                0};
    }
    // Both directions share one CDB layout, so only the opcode is replaced.
    static std::vector<uint8_t> out(uint8_t protocol, uint16_t specific, uint32_t length, bool inc512 = false)
    {
        std::vector<uint8_t> cdb = in(protocol, specific, length, inc512);
        cdb[0] = 0xB5;
        return cdb;
    }
    // Yields the first matching STP request since the last clear_Logs, or an empty vector if there
    // is none. Check the size before indexing.
    std::vector<uint8_t> data_Out_Of(uint8_t command) { return stp_Data_Out_Of(command); }
};

TEST_F(SatlSecurityTest, ProtocolListGetsEf)
{
    const SatlAnswer answer = run(in(0x00, 0x0000, 512), 512);
    EXPECT_EQ(SUCCESS, answer.result);
    // Six reserved bytes, the list length 0003h, then 00h, 01h and the added EFh; the last zero is
    // padding outside the list.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0x00, 0x03, 0x00, 0x01, 0xEF, 0x00}),
              std::vector<uint8_t>(answer.data.begin(), answer.data.begin() + 12));
    EXPECT_EQ((std::vector<uint8_t>{0x5D}), ata_Opcodes()) << "TRUSTED RECEIVE DMA";
    EXPECT_EQ(1, ata_Sent()[0].taskFile.count);

    // A drive without the trusted commands still lists EFh.
    SimAtaDriveConfig config = satl_Drive_Config();
    open_Drive(config);
    const SatlAnswer refused = run(in(0x00, 0x0000, 512), 512);
    EXPECT_EQ(SUCCESS, refused.result);
    EXPECT_SATL_GOOD(refused);
    // Here the list length is 1 and EFh is the single entry.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0x00, 0x01, 0xEF, 0x00}),
              std::vector<uint8_t>(refused.data.begin(), refused.data.begin() + 10));
}

TEST_F(SatlSecurityTest, AllocationLengthsAndRefusals)
{
    SatlAnswer answer = run(in(0x00, 0x0000, 100), 100);
    EXPECT_EQ(SUCCESS, answer.result);
    ASSERT_EQ(1u, ata_Sent().size());
    EXPECT_EQ(1, ata_Sent()[0].taskFile.count) << "a 512-byte receive for 100 bytes";
    // Offset 10 is the third list entry, after the 8-byte header, 00h and 01h. EFh is therefore
    // added for shortened transfers as well.
    EXPECT_EQ(0xEF, answer.data[10]);

    struct Case
    {
        const char* label;
        std::vector<uint8_t> cdb;
        eReturnValues result;
        uint16_t field;
        uint8_t bit;
    } cases[] = {
        {"IN EFh with INC_512", in(0xEF, 0, 1, true), FAILURE, 4, 7},
        {"IN 1FFFE01h bytes", in(0x01, 0x0001, 0x1FFFE01), FAILURE, 6, 7},
        {"IN byte 5",
         [] {
             std::vector<uint8_t> c = in(0x01, 1, 512);
             c[5] = 0x04;
             return c;
         }(),
         NOT_SUPPORTED, 5, 2},
        {"OUT EFh/0002h of 20 bytes", out(0xEF, 0x0002, 20), FAILURE, 4, 7},
        {"OUT EFh/0007h", out(0xEF, 0x0007, 36), FAILURE, 2, 7},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        clear_Logs();
        // The opcode picks the direction. OUT rows get a 36-byte buffer in every case, so the
        // 20-byte row is refused for the length in its CDB and not for a short buffer.
        answer = row.cdb[0] == 0xB5 ? run_Out(row.cdb, std::vector<uint8_t>(36, 0)) : run(row.cdb, 512);
        EXPECT_EQ(row.result, answer.result);
        EXPECT_SATL_CDB_FIELD(answer, row.field, row.bit);
        EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    }
    // The transfer length says more than the buffer holds: refused before TRUSTED SEND.
    answer = run_Out(out(0x01, 0x0001, 1024), std::vector<uint8_t>(600, 1));
    EXPECT_EQ(BAD_PARAMETER, answer.result);
    EXPECT_TRUE(ata_Sent().empty());
}

TEST_F(SatlSecurityTest, AtaSecurityStatusPage)
{
    // The CDB allows 16 bytes but the buffer holds 8, so the buffer size has to bound the copy.
    const SatlAnswer answer = run(in(0xEF, 0, 16), 8);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_TRUE(ata_Sent().empty());
    // 000Eh, erase times 60 (120 minutes in 2-minute units), then the master password identifier.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x0E, 0x00, 0x3C, 0x00, 0x3C, 0xFF, 0xFE}), answer.data);
    const SatlAnswer whole = run(in(0xEF, 0, 16), 16);
    // Byte 9 is 21h: bit 5 for enhanced erase and bit 0 for supported. The enabled, locked and
    // frozen bits between them are clear.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x21, 0, 0, 0, 0, 0, 0}),
              std::vector<uint8_t>(whole.data.begin() + 8, whole.data.end()))
        << "high capability, enhanced erase, supported";
}

TEST_F(SatlSecurityTest, PasswordCommands)
{
    std::vector<uint8_t> parameters(36, 0);
    parameters[0] = 0x01; // maximum
    parameters[1] = 0x01; // master password
    // Neighbouring letters always differ, so a missing byte swap within a 16-bit word shows up.
    for (int i = 0; i < 32; ++i)
        parameters[2 + i] = static_cast<uint8_t>('a' + i % 26);
    parameters[34] = 0x12;
    parameters[35] = 0x34;
    SatlAnswer answer = run_Out(out(0xEF, 0x0001, 36), parameters);
    EXPECT_EQ(SUCCESS, answer.result);
    const std::vector<uint8_t> block = data_Out_Of(0xF1);
    ASSERT_EQ(512u, block.size()) << ata_Text();
    EXPECT_EQ(0x01, block[0]) << "IDENTIFIER: master";
    EXPECT_EQ(0x01, block[1]) << "MASTER PASSWORD CAPABILITY: maximum";
    // The password arrives in SCSI byte order and leaves as ATA words, low byte first: "ab"
    // becomes "ba", and identifier 1234h becomes 34h 12h.
    EXPECT_EQ('b', block[2]);
    EXPECT_EQ('a', block[3]);
    EXPECT_EQ((std::vector<uint8_t>{0x34, 0x12}), std::vector<uint8_t>(block.begin() + 34, block.begin() + 36));
    EXPECT_EQ(std::vector<uint8_t>(512 - 36, 0), std::vector<uint8_t>(block.begin() + 36, block.end()));

    clear_Logs();
    // Protocol specific 0005h maps to SECURITY FREEZE LOCK, which has no data. The password must
    // be set before this step, because a frozen drive aborts SECURITY SET PASSWORD.
    EXPECT_EQ(SUCCESS, run(out(0xEF, 0x0005, 0)).result);
    EXPECT_EQ((std::vector<uint8_t>{0xF5}), ata_Opcodes());
    EXPECT_EQ(SimAtaSecurityState::disabledFrozen, ata->security_State()) << "a master password enables nothing";

    // A refused command answers with the drive's registers.
    clear_Logs();
    // The drive is still frozen from the step above, so it aborts the unlock and the translator
    // reports ABORTED COMMAND.
    answer = run_Out(out(0xEF, 0x0002, 36), parameters);
    EXPECT_EQ(FAILURE, answer.result);
    EXPECT_SATL_SENSE(answer, 0x0B, 0x00, 0x00);
}

TEST_F(SatlSecurityTest, TcgProtocolsPassThrough)
{
    std::vector<uint8_t> payload(600, 0x5A);
    const SatlAnswer sent = run_Out(out(0x01, 0x0001, 600), payload);
    EXPECT_EQ(SUCCESS, sent.result);
    std::vector<uint8_t> expected = payload;
    // 600 bytes need two 512-byte blocks, and the translator has to fill the rest with zeros
    // rather than send bytes from beyond the caller's buffer.
    expected.resize(1024, 0);
    EXPECT_EQ(expected, data_Out_Of(0x5F)) << "1024 bytes, the last 424 zero";
    EXPECT_EQ(2, ata_Sent()[0].taskFile.count);
    const SatlAnswer received = run(in(0x01, 0x0001, 1024), 1024);
    // The simulated drive hands back what it was last sent, so the receive is checked against the
    // padded payload.
    EXPECT_EQ(expected, received.data);
    clear_Logs();
    EXPECT_EQ(SUCCESS, run(in(0x01, 0x0001, 0)).result);
    // A zero length moves no data, so TRUSTED NON-DATA is used instead of a receive of zero
    // blocks.
    EXPECT_EQ((std::vector<uint8_t>{0x5B}), ata_Opcodes());
}

TEST_F(SatlSecurityTest, ComplianceInformationInTheScsiOrder)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.trustedComputing = true;
    config.securityCompliance = true;
    open_Drive(config);
    const SatlAnswer answer = run(in(0x00, 0x0002, 1024), 1024);
    EXPECT_EQ(SUCCESS, answer.result);
    // The total 0228h is 552: an 8-byte descriptor header plus the 0220h (544) bytes that the
    // descriptor's own length announces. The 4-byte total does not count itself.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x02, 0x28, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x20, '2'}),
              std::vector<uint8_t>(answer.data.begin(), answer.data.begin() + 13));
    // The 4 skips the total length in front; 296 is the offset inside the first descriptor.
    EXPECT_EQ('D', answer.data[4 + 296]) << "module name in ASCII order";
}
} // namespace

// Tests of the simulated SAT layer's ATA device server password security protocol (EFh): CDBs
// and parameter data written by hand from SAT-4 go to the layer, and its answers and what the ATA
// device did are checked: the information page, the parameter data checks, the IDENTIFIER and
// ENHANCED bits, the protocol list, libata's refusal, and a reset during ERASE UNIT.
#include "sim_machine.h"
#include "sim_sat_layer.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// Sends hand-built commands to the layer and compares both the answer and the state of the
// simulated drive behind it. The fixture's in() and out() wrap a CDB and its data in a command,
// execute it and hand it back with status, sense, data and busy time. Each test calls make()
// first, because layer is empty until then. The drive keeps passwords and security state between
// commands, so their order within a test matters.
SimAtaDriveConfig small_Drive()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = 9999;
    // The information page reports erase times in units of two minutes, so 30 and 60 minutes
    // appear there as 15 and 30.
    config.securityEraseMinutes = 30;
    config.enhancedEraseMinutes = 60;
    return config;
}

// Multi-byte fields are big-endian: specific 0004h with 36 bytes gives 00h 04h in bytes 2 and 3
// and 00h 00h 00h 24h in bytes 6 to 9.
std::vector<uint8_t> cdb(uint8_t opcode, uint8_t protocol, uint16_t specific, uint32_t length, bool inc512 = false)
{
    return {opcode,
            protocol,
            static_cast<uint8_t>(specific >> 8),
            static_cast<uint8_t>(specific),
            static_cast<uint8_t>(inc512 ? 0x80 : 0x00),
            0,
            static_cast<uint8_t>(length >> 24),
            static_cast<uint8_t>(length >> 16),
            static_cast<uint8_t>(length >> 8),
            static_cast<uint8_t>(length),
            0,
            0};
}

// 36 bytes of parameter data: byte 0, byte 1, the password, the identifier (big-endian).
std::vector<uint8_t> parameters(uint8_t byte0, const std::string& password, uint8_t byte1 = 0, uint16_t identifier = 0)
{
    std::vector<uint8_t> data(36, 0);
    data[0] = byte0;
    data[1] = byte1;
    // The password may have at most 32 characters, bytes 2 to 33; the zero fill above pads a
    // shorter one.
    std::copy(password.begin(), password.end(), data.begin() + 2);
    data[34] = static_cast<uint8_t>(identifier >> 8);
    data[35] = static_cast<uint8_t>(identifier);
    return data;
}

std::vector<uint8_t> padded(const std::string& password)
{
    std::vector<uint8_t> bytes(password.begin(), password.end());
    bytes.resize(32, 0);
    return bytes;
}

class SimSatSecurity : public ::testing::Test
{
  protected:
    void make(bool bridge, SimAtaDriveConfig config = small_Drive())
    {
        SimSatConfig sat;
        sat.ataSecurityProtocol = bridge;
        // A second call replaces the layer and its drive, so earlier passwords and security state
        // are gone.
        layer = std::make_unique<SimSatLayer>(sim_Sat_Scsi_Config(config), config, sat);
    }

    SimScsiCommand in(uint8_t protocol, uint16_t specific, uint32_t length)
    {
        SimScsiCommand command;
        command.cdb = cdb(0xA2, protocol, specific, length);
        command.direction = SimDataDirection::fromDevice;
        command.dataInCapacity = length;
        layer->execute(command);
        return command;
    }

    SimScsiCommand out(uint16_t specific, const std::vector<uint8_t>& data, bool inc512 = false)
    {
        SimScsiCommand command;
        // The length field follows the data's real size, so a test provokes a length error by
        // passing a vector of another size.
        command.cdb = cdb(0xB5, 0xEF, specific, static_cast<uint32_t>(data.size()), inc512);
        command.direction = data.empty() ? SimDataDirection::none : SimDataDirection::toDevice;
        command.dataOut = data;
        layer->execute(command);
        return command;
    }

    // Fixed-format sense (D_SENSE is off): key, ASC, ASCQ and the field pointer's byte.
    static uint8_t key(const SimScsiCommand& c) { return c.sense.size() > 2 ? c.sense[2] & 0x0F : 0xFF; }
    static uint8_t asc(const SimScsiCommand& c) { return c.sense.size() > 12 ? c.sense[12] : 0xFF; }
    static uint8_t ascq(const SimScsiCommand& c) { return c.sense.size() > 13 ? c.sense[13] : 0xFF; }
    static int field(const SimScsiCommand& c)
    {
        // Bit 7 of byte 15 marks the field pointer in bytes 16 and 17 as valid: 80h 00h 02h gives
        // 2. Otherwise -1, distinct from a pointer to byte 0.
        return c.sense.size() > 17 && (c.sense[15] & 0x80) ? (c.sense[16] << 8 | c.sense[17]) : -1;
    }

    SimAtaDevice& ata() { return layer->ata(); }

    // Declared before layer, so it is constructed first and still exists while the layer is
    // destroyed.
    ScopedVirtualClock clock;
    std::unique_ptr<SimSatLayer> layer;
};

TEST_F(SimSatSecurity, InformationPageFollowsTheDrive)
{
    make(true);
    ata().set_Master_Password(padded("m"), 0x0A0B);
    ata().set_User_Password(padded("u"), false, true);
    ata().freeze_Security();
    const SimScsiCommand page = in(0xEF, 0x0000, 16);
    ASSERT_EQ(SimStatus::GOOD, page.status);
    // 000Eh counts the 14 bytes that follow it. 01h 2Bh has the layout of IDENTIFY word 128: level
    // maximum, then supported (bit 0), enabled (1), frozen (3) and enhanced erase supported (5);
    // locked (bit 2) is clear.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x0E, 0x00, 15, 0x00, 30, 0x0A, 0x0B, 0x01, 0x2B, 0, 0, 0, 0, 0, 0}),
              page.dataIn);
    EXPECT_EQ(8u, in(0xEF, 0x0000, 8).dataIn.size());
    const SimScsiCommand other = in(0xEF, 0x0001, 16);
    EXPECT_EQ(SimSenseKey::ILLEGAL_REQUEST, key(other));
    EXPECT_EQ(2, field(other));
}

TEST_F(SimSatSecurity, ProtocolListNamesEfhAndTheDrivesProtocols)
{
    SimAtaDriveConfig config = small_Drive();
    config.trustedComputing = true;
    // Given out of order, the protocols must come back ascending with EFh added: four entries,
    // hence 0004h in bytes 6 and 7.
    config.securityProtocols = {0x00, 0x02, 0x01};
    make(true, config);
    const SimScsiCommand list = in(0x00, 0x0000, 512);
    ASSERT_EQ(SimStatus::GOOD, list.status);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0x00, 0x04, 0x00, 0x01, 0x02, 0xEF}), list.dataIn);
}

TEST_F(SimSatSecurity, ParameterDataChecks)
{
    make(true);
    struct Row
    {
        const char* what;
        uint16_t specific;
        std::vector<uint8_t> data;
        bool inc512;
        uint8_t asc;
        int field;
    };
    // ASC 24h reports a CDB field and 26h a parameter field, so the last column is a CDB byte for
    // the former (2 specific, 4 INC_512, 6 length) and a parameter data byte for the latter.
    const std::vector<Row> rows = {
        {"SP specific 0000h", 0x0000, parameters(0, "pw"), false, 0x24, 2},
        {"SP specific 0007h", 0x0007, parameters(0, "pw"), false, 0x24, 2},
        {"34 bytes", 0x0001, std::vector<uint8_t>(34, 0), false, 0x24, 6},
        {"data with ERASE PREPARE", 0x0003, parameters(0, "pw"), false, 0x24, 6},
        {"INC_512", 0x0001, parameters(0, "pw"), true, 0x24, 4},
        {"ENHANCED with SET PASSWORD", 0x0001, parameters(0x02, "pw"), false, 0x26, 0},
        {"a reserved bit with ERASE UNIT", 0x0004, parameters(0x04, "pw"), false, 0x26, 0},
        {"capability with UNLOCK", 0x0002, parameters(0, "pw", 0x01), false, 0x26, 1},
    };
    for (const Row& row : rows)
    {
        const SimScsiCommand answer = out(row.specific, row.data, row.inc512);
        EXPECT_EQ(SimSenseKey::ILLEGAL_REQUEST, key(answer)) << row.what;
        EXPECT_EQ(row.asc, asc(answer)) << row.what;
        EXPECT_EQ(row.field, field(answer)) << row.what;
    }
    EXPECT_TRUE(ata().commands().empty()) << "nothing reached the drive";
}

TEST_F(SimSatSecurity, SetPasswordCarriesTheIdentifierBigEndian)
{
    make(true);
    EXPECT_EQ(SimStatus::GOOD, out(0x0001, parameters(0x01, "master", 0x00, 0x1234)).status);
    const std::vector<uint8_t> identify = ata().identify_Data();
    // IDENTIFY words are little-endian: word 92 lies at bytes 184 and 185 as 34h 12h, the reverse
    // of the parameter data. The level is word 128 bit 8, hence bit 0 of byte 257.
    EXPECT_EQ(0x1234, identify[184] | identify[185] << 8);
    EXPECT_EQ(0x00, identify[257] & 0x01) << "a master password sets no level";
    EXPECT_EQ(SimStatus::GOOD, out(0x0001, parameters(0x00, "user", 0x01)).status);
    EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());
    EXPECT_EQ(0x01, ata().identify_Data()[257] & 0x01) << "MASTER PASSWORD CAPABILITY: maximum";
}

// ENHANCED is bit 1; bit 0 names the master password. An erase with bit 0 and the user's
// password is a master-password erase and fails.
TEST_F(SimSatSecurity, EnhancedAndIdentifierAreDifferentBits)
{
    make(true);
    ata().set_Master_Password(padded("master"), 1);
    ata().set_User_Password(padded("user"), false);
    ata().medium().fill(9999, 1, std::vector<uint8_t>(512, 0xA5));
    ASSERT_EQ(SimStatus::GOOD, out(0x0003, {}).status);
    const SimScsiCommand wrong = out(0x0004, parameters(0x01, "user"));
    EXPECT_EQ(SimSenseKey::ABORTED_COMMAND, key(wrong));
    EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());

    // ERASE PREPARE must come directly before each ERASE UNIT, so the failed attempt needs a new
    // one.
    ASSERT_EQ(SimStatus::GOOD, out(0x0003, {}).status);
    const SimScsiCommand enhanced = out(0x0004, parameters(0x02, "user"));
    EXPECT_EQ(SimStatus::GOOD, enhanced.status);
    EXPECT_EQ(60u * 60u * 1000u, enhanced.busyMs) << "the enhanced erase's time";
    EXPECT_EQ(std::vector<uint8_t>(512, 0x6C), ata().medium().block(9999));
    EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
}

TEST_F(SimSatSecurity, EraseUnitNeedsErasePrepareFirst)
{
    make(true);
    ata().set_User_Password(padded("user"), false);
    // The drive refuses this one, not the layer's parameter check, hence ABORTED COMMAND instead
    // of ILLEGAL REQUEST.
    EXPECT_EQ(SimSenseKey::ABORTED_COMMAND, key(out(0x0004, parameters(0x00, "user"))));
    EXPECT_EQ(SimStatus::GOOD, out(0x0003, {}).status);
    EXPECT_EQ(SimStatus::GOOD, out(0x0005, {}).status) << "FREEZE LOCK";
    EXPECT_EQ(SimAtaSecurityState::unlockedFrozen, ata().security_State());
}

TEST_F(SimSatSecurity, LibataRefusesProtocolEfh)
{
    SimAtaDriveConfig config = small_Drive();
    // With TRUSTED commands the SECURITY PROTOCOL opcodes exist, so the refusal points at the
    // protocol in CDB byte 1 instead of rejecting the opcode with 20h.
    config.trustedComputing = true;
    make(false, config);
    const SimScsiCommand refused = in(0xEF, 0x0000, 16);
    EXPECT_EQ(SimSenseKey::ILLEGAL_REQUEST, key(refused));
    EXPECT_EQ(0x24, asc(refused));
    EXPECT_EQ(1, field(refused));
    EXPECT_EQ(0x24, asc(out(0x0005, {})));
    EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());

    make(false); // no TRUSTED commands: libata has no SECURITY PROTOCOL commands at all
    EXPECT_EQ(0x20, asc(in(0xEF, 0x0000, 16)));
}

TEST_F(SimSatSecurity, AResetDuringEraseUnitLeavesThePasswordSet)
{
    make(true);
    ata().set_User_Password(padded("user"), false);
    const std::vector<uint8_t> marker(512, 0xA5);
    ata().medium().fill(0, 1, marker);
    ata().medium().fill(9999, 1, marker);
    // F4h is SECURITY ERASE UNIT. The reset strikes halfway: block 0 is already zero, the last
    // block keeps its marker, and 15 of the 30 minutes have passed.
    ata().faults().add(SimAtaFault::on_Command(0xF4).reset_During().once());
    ASSERT_EQ(SimStatus::GOOD, out(0x0003, {}).status);
    const SimScsiCommand cut = out(0x0004, parameters(0x00, "user"));
    EXPECT_EQ(SimSenseKey::UNIT_ATTENTION, key(cut));
    EXPECT_EQ(0x29, asc(cut));
    EXPECT_EQ(0x00, ascq(cut));
    EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());
    EXPECT_EQ(std::vector<uint8_t>(512, 0), ata().medium().block(0)) << "the first half was erased";
    EXPECT_EQ(marker, ata().medium().block(9999));
    EXPECT_EQ(15u * 60u * 1000u, cut.busyMs);
}

TEST_F(SimSatSecurity, AResetDuringAPassThroughEraseShowsTheSignatureAndAUnitAttention)
{
    make(false);
    ata().set_User_Password(padded("user"), false);
    ata().faults().add(SimAtaFault::on_Command(0xF4).reset_During().once());
    SimScsiCommand prepare;
    // ATA PASS-THROUGH (16): 06h is protocol 3 (non-data) shifted left by one, 20h is CK_COND, and
    // F3h is SECURITY ERASE PREPARE.
    prepare.cdb = {0x85, 0x06, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0xF3, 0};
    layer->execute(prepare);
    ASSERT_EQ(SimStatus::CHECK_CONDITION, prepare.status); // CK_COND: the registers
    SimScsiCommand unit;
    // 0Ah is protocol 5, PIO data-out. 26h is CK_COND plus a length in blocks taken from the
    // count, 1 in byte 6, so 512 bytes.
    unit.cdb = {0x85, 0x0A, 0x26, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0, 0x40, 0xF4, 0};
    unit.direction = SimDataDirection::toDevice;
    unit.dataOut.assign(512, 0);
    // The password starts at word 1. Word 0 stays zero, which selects the user password and a
    // normal erase.
    unit.dataOut[2] = 'u';
    unit.dataOut[3] = 's';
    unit.dataOut[4] = 'e';
    unit.dataOut[5] = 'r';
    layer->execute(unit);
    ASSERT_EQ(SimStatus::CHECK_CONDITION, unit.status);
    // Descriptor sense: 8 header bytes and the 14-byte ATA status return descriptor, in which byte
    // 3 is the error and byte 13 the status register.
    ASSERT_GE(unit.sense.size(), 22u);
    EXPECT_EQ(0x01, unit.sense[8 + 3]) << "error: diagnostic code 01h";
    EXPECT_EQ(0x50, unit.sense[8 + 13]) << "status: DRDY DSC";
    EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());

    // The erase's answer carried the drive's registers, so the unit attention is still pending and
    // REQUEST SENSE fetches it, in fixed format.
    SimScsiCommand sense;
    sense.cdb = {0x03, 0, 0, 0, 252, 0};
    sense.direction = SimDataDirection::fromDevice;
    sense.dataInCapacity = 252;
    layer->execute(sense);
    ASSERT_GE(sense.dataIn.size(), 14u);
    EXPECT_EQ(SimSenseKey::UNIT_ATTENTION, sense.dataIn[2] & 0x0F);
    EXPECT_EQ(0x29, sense.dataIn[12]);
}
} // namespace

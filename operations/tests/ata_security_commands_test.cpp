// The ATA security commands and their password block: the block's bytes for the native commands
// and for protocol EFh, and what each command does to a simulated drive on both paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ata_Security.h"
#include "ata_security_sim_fixture.h"
#include "captured_output.h"
#include "hex_text.h"

namespace
{
// ---------------------------------------------------------------- the block

struct BlockCase
{
    // Shown as the trace text when a row fails.
    const char* what;
    eATASecurityPasswordType type;
    eATASecurityMasterCapability capability;
    // Reaches the block only natively and for an erase; the enhanced user erase rows use 1 on both
    // paths to show the difference.
    uint32_t eraseOption;
    // These become the flags of the same names in the password call; sat selects the layout for
    // protocol EFh.
    bool setPassword, erase, sat;
    int eraseType; // -1: no erase type applied
    // Bytes 34 and 35 are the master password identifier, whose byte order depends on the path.
    uint8_t byte0, byte1, byte34, byte35;
};

// In byte 0, bit 0 marks a master password, bit 1 an enhanced erase and, natively, bit 2 the erase
// option: an enhanced user erase with the option is 02h + 04h = 06h, but 02h over EFh. Byte 1
// holds the capability and is filled only when a password is set, so the unlock row has 0 there
// despite asking for maximum. The identifier needs both a set and a master password.
const std::vector<BlockCase> BLOCK_CASES = {
    {"user password set natively", ATA_PASSWORD_USER, ATA_MASTER_PASSWORD_CAPABILITY_HIGH, 0, true, false, false, -1,
     0x00, 0x00, 0x00, 0x00},
    {"master password set natively", ATA_PASSWORD_MASTER, ATA_MASTER_PASSWORD_CAPABILITY_MAXIMUM, 0, true, false, false,
     -1, 0x01, 0x01, 0x34, 0x12},
    {"master password set over EFh", ATA_PASSWORD_MASTER, ATA_MASTER_PASSWORD_CAPABILITY_MAXIMUM, 0, true, false, true,
     -1, 0x01, 0x01, 0x12, 0x34},
    {"user password with maximum capability over EFh", ATA_PASSWORD_USER, ATA_MASTER_PASSWORD_CAPABILITY_MAXIMUM, 0,
     true, false, true, -1, 0x00, 0x01, 0x00, 0x00},
    {"unlock with a master password", ATA_PASSWORD_MASTER, ATA_MASTER_PASSWORD_CAPABILITY_MAXIMUM, 0, false, false,
     false, -1, 0x01, 0x00, 0x00, 0x00},
    {"enhanced user erase natively with the erase option", ATA_PASSWORD_USER, ATA_MASTER_PASSWORD_CAPABILITY_HIGH, 1,
     false, true, false, ATA_SECURITY_ERASE_ENHANCED_ERASE, 0x06, 0x00, 0x00, 0x00},
    // The enhanced bit is bit 1 over EFh too: bit 0 would make it a master-password erase.
    {"enhanced user erase over EFh", ATA_PASSWORD_USER, ATA_MASTER_PASSWORD_CAPABILITY_HIGH, 1, false, true, true,
     ATA_SECURITY_ERASE_ENHANCED_ERASE, 0x02, 0x00, 0x00, 0x00},
    {"enhanced master erase over EFh", ATA_PASSWORD_MASTER, ATA_MASTER_PASSWORD_CAPABILITY_HIGH, 0, false, true, true,
     ATA_SECURITY_ERASE_ENHANCED_ERASE, 0x03, 0x00, 0x00, 0x00},
    {"normal master erase natively", ATA_PASSWORD_MASTER, ATA_MASTER_PASSWORD_CAPABILITY_HIGH, 0, false, true, false,
     ATA_SECURITY_ERASE_STANDARD_ERASE, 0x01, 0x00, 0x00, 0x00},
};

TEST(AtaSecurityBlock, FieldsForEachCommandAndPath)
{
    for (const BlockCase& row : BLOCK_CASES)
    {
        SCOPED_TRACE(row.what);
        ataSecurityPassword password = password_Of("secret", row.type);
        password.masterCapability = row.capability;
        // The identifier is the same nonzero value in each row, so the rows that expect 0 in bytes
        // 34 and 35 prove it was left out. 1234h is stored as 34h 12h natively and as 12h 34h over
        // EFh.
        password.masterIdentifier = 0x1234;
        password.eraseOption = row.eraseOption;
        std::vector<uint8_t> block(512, 0);
        // The password call comes first and the erase type is then applied to the same block, so
        // the second call must change its own bit of byte 0 and keep the master bit: a master
        // enhanced erase ends as 03h.
        set_ATA_Security_Password_In_Buffer(block.data(), &password, row.setPassword, row.erase, row.sat);
        if (row.eraseType >= 0)
            set_ATA_Security_Erase_Type_In_Buffer(block.data(), static_cast<eATASecurityEraseType>(row.eraseType),
                                                  row.sat);
        EXPECT_EQ(row.byte0, block[0]);
        EXPECT_EQ(row.byte1, block[1]);
        EXPECT_EQ(hex(password_Bytes("secret")), hex(&block[2], 32));
        EXPECT_EQ(row.byte34, block[34]);
        EXPECT_EQ(row.byte35, block[35]);
        // The rest of the 512-byte block, 476 bytes from byte 36 on, must stay zero.
        EXPECT_EQ(hex(std::vector<uint8_t>(512 - 36, 0)), hex(&block[36], 512 - 36));
    }
}

TEST(AtaSecurityBlock, APasswordLongerThan32BytesIsCut)
{
    ataSecurityPassword password = password_Of(std::string(32, 'P'));
    // The length now claims more than the 32-byte field can hold. Copying 40 bytes would run
    // through byte 41 of the block, over the identifier.
    password.passwordLength = 40;
    // The EEh filler makes a stray write visible; in a zeroed block a stray zero would go
    // unnoticed.
    std::vector<uint8_t> block(512, 0xEE);
    block[0] = block[1] = 0;
    set_ATA_Security_Password_In_Buffer(block.data(), &password, false, false, false);
    EXPECT_EQ(hex(std::vector<uint8_t>(32, 'P')), hex(&block[2], 32));
    EXPECT_EQ(0xEE, block[34]) << "nothing written past the password field";
}

TEST(AtaSecurityBlock, AShortPasswordIsZeroPadded)
{
    const ataSecurityPassword password = password_Of("ab");
    std::vector<uint8_t> block(512, 0);
    // Old bytes are left in the password field, bytes 2 to 33, so the padding has to be written
    // and cannot just be assumed. For "ab" that means 30 zero bytes after the two characters.
    std::fill(block.begin() + 2, block.begin() + 34, 0x77);
    set_ATA_Security_Password_In_Buffer(block.data(), &password, false, false, true);
    EXPECT_EQ(hex(password_Bytes("ab")), hex(&block[2], 32));
}

TEST(AtaSecurityBlock, NormalEraseClearsTheEnhancedBit)
{
    std::vector<uint8_t> block(512, 0);
    // Both bits are set beforehand: 03h must become 01h, which clears the enhanced bit and leaves
    // the master bit alone.
    block[0] = 0x03;
    set_ATA_Security_Erase_Type_In_Buffer(block.data(), ATA_SECURITY_ERASE_STANDARD_ERASE, true);
    EXPECT_EQ(0x01, block[0]);
}

// The printed line must say whose password it is and whether it is empty, but never show the
// password text itself.
TEST(AtaSecurityBlock, PasswordLineNamesOnlyTheKind)
{
    EXPECT_EQ(" (password is empty) (User)\n", library_Output_Of([] { print_ATA_Security_Password(password_Of("")); }));
    EXPECT_EQ(" (Master)\n",
              library_Output_Of([] { print_ATA_Security_Password(password_Of("hunter2", ATA_PASSWORD_MASTER)); }));
}

// ---------------------------------------------------------------- on the drive

using AtaSecurityCommands = AtaSecuritySimFixture;

// The last SG_IO command that carried data to the drive: an ATA PASS-THROUGH (12 or 16) or a
// SECURITY PROTOCOL OUT.
SimCommandRecord last_Data_Out(SimMachine& machine, bool sat)
{
    // Stays empty if no command matches, so callers check the size of dataOut before indexing into
    // it.
    SimCommandRecord found;
    // The loop runs to the end without a break, so a later match replaces an earlier one and the
    // last remains.
    for (const SimCommandRecord& io : machine.log().sg_Io())
    {
        const bool passThrough = io.opcode() == 0xA1 || io.opcode() == 0x85;
        // Asking for data to the drive skips commands that send none, such as the erase prepare
        // and IDENTIFY DEVICE, which travel under the same opcodes.
        if ((sat ? io.opcode() == 0xB5 : passThrough) && !io.dataOut.empty())
            found = io;
    }
    return found;
}

TEST_F(AtaSecurityCommands, MasterIdentifierReachesTheDriveInEitherByteOrder)
{
    for (AtaSecurityPath path : {AtaSecurityPath::native, AtaSecurityPath::bridge})
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        const bool sat = path == AtaSecurityPath::bridge;
        ataSecurityPassword master = password_Of("master", ATA_PASSWORD_MASTER);
        master.masterIdentifier = 0x1234;
        EXPECT_EQ(SUCCESS, set_ATA_Security_Password(&device, sat, master));
        // The identify data is taken straight from the simulated drive. Word 92 must read 1234h,
        // low byte first, on both paths, although the block that was sent differs between them.
        const std::vector<uint8_t> identify = ata().identify_Data();
        EXPECT_EQ(0x34, identify[2 * 92]);
        EXPECT_EQ(0x12, identify[2 * 92 + 1]);
        const SimCommandRecord io = last_Data_Out(sim->machine(), sat);
        // This must stop the test on failure, since bytes 34 and 35 are read right after it.
        ASSERT_GE(io.dataOut.size(), 36u) << io.cdb.size();
        EXPECT_EQ(sat ? 0x12 : 0x34, io.dataOut[34]);
        EXPECT_EQ(sat ? 0x34 : 0x12, io.dataOut[35]);
        if (sat)
        {
            // In this command EFh is the protocol, bytes 2 and 3 the specific value 0001h for
            // setting a password, and bytes 6 to 9 the transfer length, 24h = 36 bytes. Over this
            // path the block ends after the identifier instead of filling 512 bytes.
            EXPECT_EQ((std::vector<uint8_t>{0xB5, 0xEF, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00}),
                      io.cdb);
            EXPECT_EQ(36u, io.dxferLen);
            EXPECT_EQ(15000u, io.timeoutMs);
        }
        EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State()) << "a master password enables nothing";
    }
}

// The steps build on each other: setting a user password leaves the drive unlocked, the power
// cycle locks it, and the password can be disabled only after the unlock.
TEST_F(AtaSecurityCommands, PasswordLifeCycleOnBothPaths)
{
    for (AtaSecurityPath path : {AtaSecurityPath::native, AtaSecurityPath::bridge})
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        const bool sat = path == AtaSecurityPath::bridge;
        const ataSecurityPassword user = password_Of("user pw");
        EXPECT_EQ(SUCCESS, set_ATA_Security_Password(&device, sat, user));
        EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());
        ata().power_Cycle();
        ASSERT_EQ(SimAtaSecurityState::locked, ata().security_State());
        // The wrong password must fail without changing the state. The command still goes out,
        // which is why unlock appears twice in the lists below.
        EXPECT_NE(SUCCESS, unlock_ATA_Security(&device, sat, password_Of("wrong")));
        EXPECT_EQ(SimAtaSecurityState::locked, ata().security_State());
        EXPECT_EQ(SUCCESS, unlock_ATA_Security(&device, sat, user));
        EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());
        EXPECT_EQ(SUCCESS, disable_ATA_Security_Password(&device, sat, user));
        EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
        if (sat)
        {
            std::vector<uint16_t> specifics;
            // The specific value is big-endian in bytes 2 and 3 of the command: 1 sets, 2 unlocks
            // and 6 disables, matching the native opcodes F1h, F2h and F6h in their low digit.
            for (const SimCommandRecord& io : security_Protocol_Commands(0xEF))
                specifics.push_back(static_cast<uint16_t>(io.cdb[2] << 8 | io.cdb[3]));
            EXPECT_EQ((std::vector<uint16_t>{0x0001, 0x0002, 0x0002, 0x0006}), specifics);
        }
        else
        {
            EXPECT_EQ((std::vector<uint8_t>{0xF1, 0xF2, 0xF2, 0xF6}), ata_Opcodes());
        }
    }
}

TEST_F(AtaSecurityCommands, EraseSendsPrepareThenEraseUnitWithTheTimeout)
{
    for (AtaSecurityPath path : {AtaSecurityPath::native, AtaSecurityPath::bridge})
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        const bool sat = path == AtaSecurityPath::bridge;
        // The password is put into the drive directly, so no set command is mixed into the
        // sequence under test.
        ata().set_User_Password(password_Bytes("pw"), false);
        clear_Logs();
        // The timeout is given in seconds and sent in milliseconds: 7200 * 2 = 14400 seconds must
        // reach the erase unit command as 14400000.
        EXPECT_EQ(SUCCESS, start_ATA_Security_Erase(&device, ATA_SECURITY_ERASE_STANDARD_ERASE, 7200 * 2, sat,
                                                    password_Of("pw")));
        // The drive sees the same two opcodes on both paths, as the bridge turns its protocol
        // commands into prepare and erase unit.
        EXPECT_EQ((std::vector<uint8_t>{0xF3, 0xF4}), ata_Opcodes());
        // The prepare carries no data, so the last command with data is the erase unit.
        const SimCommandRecord unit = last_Data_Out(sim->machine(), sat);
        EXPECT_EQ(14400000u, unit.timeoutMs);
        if (sat)
        {
            const std::vector<SimCommandRecord> sent = security_Protocol_Commands(0xEF);
            ASSERT_EQ(2u, sent.size());
            EXPECT_EQ((std::vector<uint8_t>{0xB5, 0xEF, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),
                      sent[0].cdb);
            EXPECT_EQ(0u, sent[0].dxferLen);
            // The long timeout belongs to the erase unit alone; the prepare keeps the 15 seconds
            // that setting a password uses too.
            EXPECT_EQ(15000u, sent[0].timeoutMs);
            EXPECT_EQ((std::vector<uint8_t>{0xB5, 0xEF, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x00, 0x00}),
                      sent[1].cdb);
        }
        // A finished erase also removes the user password, so security ends up disabled.
        EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
    }
}

// With the enhanced bit on bit 0 the bridge would take an enhanced user erase for a master
// password erase and refuse the password.
TEST_F(AtaSecurityCommands, EnhancedUserEraseOverEfhIsAnEnhancedErase)
{
    open(AtaSecurityPath::bridge);
    // A master password different from the user's is needed, otherwise a user erase taken for a
    // master one would still be accepted.
    ata().set_Master_Password(password_Bytes("master"), 1);
    ata().set_User_Password(password_Bytes("user"), false);
    const uint64_t native = ata().native_Max_Lba();
    mark_Medium(native);
    EXPECT_EQ(SUCCESS,
              start_ATA_Security_Erase(&device, ATA_SECURITY_ERASE_ENHANCED_ERASE, 86400, true, password_Of("user")));
    // Success alone would not tell an enhanced erase from a normal one, so the contents of the
    // medium are checked through the last block.
    EXPECT_TRUE(overwritten_Through_Last(0x6C));
    EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());

    // The first erase disabled security, so a user password is set again to bring the drive back
    // to a state with something to erase. The master password is still the one set at the start.
    ata().set_User_Password(password_Bytes("user"), false);
    EXPECT_EQ(SUCCESS, start_ATA_Security_Erase(&device, ATA_SECURITY_ERASE_ENHANCED_ERASE, 86400, true,
                                                password_Of("master", ATA_PASSWORD_MASTER)));
    EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
}

// Erase unit must follow a prepare that succeeded, so a failed prepare has to end the sequence and
// return the failure.
TEST_F(AtaSecurityCommands, AFailedPrepareSendsNoEraseUnit)
{
    for (AtaSecurityPath path : {AtaSecurityPath::native, AtaSecurityPath::bridge})
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        ata().set_User_Password(password_Bytes("pw"), false);
        // The fault hits only F3h, so an erase unit sent by mistake would go through and show up
        // as F4h in the opcode list.
        ata().faults().add(SimAtaFault::on_Command(0xF3).abort().once());
        clear_Logs();
        EXPECT_NE(SUCCESS, start_ATA_Security_Erase(&device, ATA_SECURITY_ERASE_STANDARD_ERASE, 60,
                                                    path == AtaSecurityPath::bridge, password_Of("pw")));
        EXPECT_EQ((std::vector<uint8_t>{0xF3}), ata_Opcodes());
    }
}

// Each command checks the device pointer itself, and the calls use both values of the path flag.
TEST_F(AtaSecurityCommands, NoDeviceIsABadParameter)
{
    const ataSecurityPassword password = password_Of("pw");
    EXPECT_EQ(BAD_PARAMETER, set_ATA_Security_Password(nullptr, false, password));
    EXPECT_EQ(BAD_PARAMETER, unlock_ATA_Security(nullptr, true, password));
    EXPECT_EQ(BAD_PARAMETER, disable_ATA_Security_Password(nullptr, false, password));
    EXPECT_EQ(BAD_PARAMETER, start_ATA_Security_Erase(nullptr, ATA_SECURITY_ERASE_STANDARD_ERASE, 1, false, password));
}
} // namespace

// Sanitize, security, accessible-max-address, host protected area and device configuration
// overlay builders against the simulated SATA drive: what the SAT layer decoded from the CDB.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ata_builder_sim_fixture.h"
#include "ata_cmds_security.h"

namespace
{
constexpr uint8_t SAT_NON_DATA = SimSatProtocol::NON_DATA;

// Builds a case for a command that moves no data: the transfer is the non-data one and the
// time-out is the default. cdbSize stays a parameter because the 28-bit commands here are expected
// in a 12-byte CDB, while sanitize, accessible max address and the Ext commands are expected in a
// 16-byte one.
AtaBuilderCase non_Data_Case(const char* label, std::function<eReturnValues(tDevice*, uint8_t*)> send,
                             const SimAtaTaskFile& registers, unsigned cdbSize, eReturnValues result,
                             const char* announce, const char* resultName)
{
    // The initializer is positional, so its order has to follow the members of AtaBuilderCase.
    return AtaBuilderCase{label,  std::move(send), registers,  cdbSize, ata_Non_Data(), ATA_TEST_DEFAULT_TIMEOUT_MS,
                          result, announce,        resultName, 0};
}

// The transfer shared by the password commands and the PIO overlay set: one 512-byte block going
// to the drive. The false is the direction; the data-in transfers of the overlay test pass true in
// that place.
AtaTransfer pio_Out_Block()
{
    return ata_Transfer(SimSatProtocol::PIO_DATA_OUT, false, 512, AtaUnit::blocks512);
}

class AtaSecurityCmdsTest : public AtaBuilderSimFixture
{
  protected:
    // The default drive's max LBA (FFFFFFFFFFFEh) comes back with LBA 47:24 all FFh, which the
    // transport takes for upper bytes it could not read; these drives stay below that.
    static SimAtaDriveConfig drive_With_Native_Max(uint64_t nativeMax)
    {
        // Starts from the fixture's usual drive and changes only the max LBA, so a test can adjust
        // further features on the returned copy before opening it.
        SimAtaDriveConfig config = ata_Builder_Drive_Config();
        config.identity.maxLba = nativeMax;
        return config;
    }
};

// LBA 47:24 of this value is 123456h, so it cannot be mistaken for upper bytes that were not read.
// The target addresses set in the tests below must stay under it.
constexpr uint64_t TEST_NATIVE_MAX = 0x0000123456789ABCULL;

// Expected registers are listed as command, feature, count, LBA, device. The feature selects the
// sanitize subcommand, the LBA carries its signature, and the count carries the option bits.
TEST_F(AtaSecurityCmdsTest, SanitizeSubcommandsCarryTheirSignatureAndCountBits)
{
    // The cases run in order against one drive, and the last two depend on that: once anti freeze
    // lock has succeeded, the drive aborts the freeze lock that follows. Swapping them would
    // change both results. The unknown subcommand is aborted by the drive and not by the builder,
    // which is why its registers can still be checked.
    check_Cases({
        non_Data_Case(
            "status, clear failure", [](tDevice* d, uint8_t*) { return ata_Sanitize_Status(d, true); },
            ata_Registers(0xB4, 0x0000, 0x0001, 0, 0x00), 16, SUCCESS, "Sending ATA Sanitize command - Status",
            "Sanitize - Status"),
        non_Data_Case(
            "status", [](tDevice* d, uint8_t*) { return ata_Sanitize_Status(d, false); },
            ata_Registers(0xB4, 0x0000, 0x0000, 0, 0x00), 16, SUCCESS, "Sending ATA Sanitize command - Status",
            "Sanitize - Status"),
        non_Data_Case(
            "crypto scramble, failure mode, zone no reset",
            [](tDevice* d, uint8_t*) { return ata_Sanitize_Crypto_Scramble(d, true, true); },
            ata_Registers(0xB4, 0x0011, 0x8010, 0x43727970, 0x00), 16, SUCCESS,
            "Sending ATA Sanitize command - Crypto Scramble", "Sanitize - Crypto Scramble"),
        non_Data_Case(
            "block erase", [](tDevice* d, uint8_t*) { return ata_Sanitize_Block_Erase(d, false, false); },
            ata_Registers(0xB4, 0x0012, 0x0000, 0x426B4572, 0x00), 16, SUCCESS,
            "Sending ATA Sanitize command - Block Erase", "Sanitize - Block Erase"),
        // 17 passes: only the low four bits travel, so one pass.
        non_Data_Case(
            "overwrite, invert, 17 passes, definitive pattern",
            [](tDevice* d, uint8_t*) {
                // The count is built from 17 = 11h, whose low four bits are 1, plus C0h for invert
                // and definitive pattern together, giving 00C1h. The LBA holds the signature 4F57h
                // in bits 47:32 and the 32-bit pattern below it, giving 4F57A5C3E1F0h. In the next
                // case 3 passes, failure mode and zone no reset give 8013h.
                return ata_Sanitize_Overwrite_Erase(d, false, true, 17, 0xA5C3E1F0, false, true);
            },
            ata_Registers(0xB4, 0x0014, 0x00C1, 0x00004F57A5C3E1F0ULL, 0x00), 16, SUCCESS,
            "Sending ATA Sanitize command - Overwrite Erase", "Sanitize - Overwrite"),
        non_Data_Case(
            "overwrite, failure mode, zone no reset",
            [](tDevice* d, uint8_t*) { return ata_Sanitize_Overwrite_Erase(d, true, false, 3, 0, true, false); },
            ata_Registers(0xB4, 0x0014, 0x8013, 0x00004F5700000000ULL, 0x00), 16, SUCCESS,
            "Sending ATA Sanitize command - Overwrite Erase", "Sanitize - Overwrite"),
        non_Data_Case(
            "unknown subcommand is still sent",
            [](tDevice* d, uint8_t*) { return ata_Sanitize_Command(d, 0x0099, 0x1234, 0x5678); },
            ata_Registers(0xB4, 0x0099, 0x5678, 0x1234, 0x00), 16, ABORTED, "Sending ATA Sanitize command - Unknown",
            "Sanitize - Unknown"),
        non_Data_Case(
            "anti freeze lock", [](tDevice* d, uint8_t*) { return ata_Sanitize_Anti_Freeze_Lock(d); },
            ata_Registers(0xB4, 0x0040, 0x0000, 0x416E7469, 0x00), 16, SUCCESS,
            "Sending ATA Sanitize command - Anti Freeze Lock", "Sanitize - Anti Freeze Lock"),
        non_Data_Case(
            "freeze lock", [](tDevice* d, uint8_t*) { return ata_Sanitize_Freeze_Lock(d); },
            ata_Registers(0xB4, 0x0020, 0x0000, 0x46724C6B, 0x00), 16, ABORTED,
            "Sending ATA Sanitize command - Freeze Lock", "Sanitize - Freeze Lock"),
    });
}

// check_Cases sends its own pattern block, whose word 0 bit 0 names the master password and
// whose bytes 2-33 are that password; the drive is set up so the block fits each state.
std::vector<uint8_t> case_Block_Password()
{
    // The password field of a security block is 32 bytes long, and all of it has to match, so the
    // full length is generated.
    std::vector<uint8_t> password(32);
    for (size_t i = 0; i < password.size(); ++i)
    {
        // The pattern byte at block offset n is n * 7 + 3, and the password starts at offset 2,
        // hence i + 2. The first byte is 2 * 7 + 3 = 17 and the last 33 * 7 + 3 = 234, so the cast
        // drops nothing. The formula has to stay in step with the block that check_Cases sends, or
        // the unlock case no longer matches.
        password[i] = static_cast<uint8_t>((i + 2) * 7 + 3);
    }
    return password;
}

TEST_F(AtaSecurityCmdsTest, SecurityCommandsSendTheCallersBlockByPio)
{
    // The second argument equals what the same formula gives at offsets 34 and 35, F1h and F8h,
    // read low byte first.
    ata->set_Master_Password(case_Block_Password(), 0xF8F1);
    ata->set_User_Password({'u', 's', 'e', 'r'}, true);
    // The order follows the drive's security states. Unlock comes first because a locked drive
    // refuses a new password, and erase prepare has to come directly before erase unit. Set
    // password sends the same block, so the master password keeps its value and still fits the
    // erase. Erase unit takes its time-out in seconds, while the expected value is in
    // milliseconds: 7200 becomes 7200 * 1000.
    check_Cases({
        ata_Cdb12_Case(
            "unlock with the master password", [](tDevice* d, uint8_t* b) { return ata_Security_Unlock(d, b); },
            ata_Registers(0xF2, 0, 1, 0, 0x00), pio_Out_Block(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA Security Unlock Command", "Security Unlock"),
        ata_Cdb12_Case(
            "set password", [](tDevice* d, uint8_t* b) { return ata_Security_Set_Password(d, b); },
            ata_Registers(0xF1, 0, 1, 0, 0x00), pio_Out_Block(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA Security Set Password Command", "Security Set Password"),
        non_Data_Case(
            "erase prepare", [](tDevice* d, uint8_t*) { return ata_Security_Erase_Prepare(d); },
            ata_Registers(0xF3, 0, 0, 0, 0x00), 12, SUCCESS, "Sending ATA Security Erase Prepare Command",
            "Security Erase Prepare"),
        ata_Cdb12_Case(
            "erase unit with its own time-out",
            [](tDevice* d, uint8_t* b) { return ata_Security_Erase_Unit(d, b, 7200); },
            ata_Registers(0xF4, 0, 1, 0, 0x00), pio_Out_Block(), 7200 * 1000, SUCCESS,
            "Sending ATA Security Erase Unit Command", "Security Erase Unit"),
    });
    // A completed erase unit also switches security off, so this shows that the drive acted on the
    // command and did not merely accept it.
    EXPECT_EQ(SimAtaSecurityState::disabled, ata->security_State());

    // The erase removed the user password, so one is set again to give disable password something
    // to disable. This group has no unlock case, unlike the first, which passed true here.
    ata->set_User_Password({'u', 's', 'e', 'r'}, false);
    // Freeze lock has to be last, because a frozen drive aborts the other security commands until
    // it is power cycled.
    check_Cases({
        ata_Cdb12_Case(
            "disable password", [](tDevice* d, uint8_t* b) { return ata_Security_Disable_Password(d, b); },
            ata_Registers(0xF6, 0, 1, 0, 0x00), pio_Out_Block(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA Security Disable Password Command", "Security Disable Password"),
        // The return line keeps the word "Erase".
        non_Data_Case(
            "freeze lock", [](tDevice* d, uint8_t*) { return ata_Security_Freeze_Lock(d); },
            ata_Registers(0xF5, 0, 0, 0, 0x00), 12, SUCCESS, "Sending ATA Security Freeze Lock Command",
            "Security Erase Freeze Lock"),
    });
    // Both effects show in one state: the password is gone and the drive is frozen.
    EXPECT_EQ(SimAtaSecurityState::disabledFrozen, ata->security_State());
}

TEST_F(AtaSecurityCmdsTest, MissingPasswordBlocksAreRefused)
{
    // One byte less than the 512-byte block, the largest length that is still too short.
    std::vector<uint8_t> shortBlock(511);
    // The security builders take no length, so a null pointer is what they can detect; the set max
    // builders also get a length to check. Subcommand 5 is the first value past those used in the
    // host protected area test, 0 for the address up to 4 for freeze lock. Unlike an unknown
    // sanitize or overlay subcommand, it is refused instead of being sent.
    check_Refused({
        {"set password", [](tDevice* d) { return ata_Security_Set_Password(d, nullptr); }},
        {"unlock", [](tDevice* d) { return ata_Security_Unlock(d, nullptr); }},
        {"erase unit", [](tDevice* d) { return ata_Security_Erase_Unit(d, nullptr, 60); }},
        {"disable password", [](tDevice* d) { return ata_Security_Disable_Password(d, nullptr); }},
        {"set max password", [](tDevice* d) { return ata_Set_Max_Password(d, nullptr, 512); }},
        {"set max unlock, short block", [&](tDevice* d) { return ata_Set_Max_Unlock(d, shortBlock.data(), 511); }},
        {"set max subcommand 5", [](tDevice* d) { return ata_Set_Max(d, 5, 0, false, nullptr, 0); }},
    });
    // A null device is checked directly, since the entries of check_Refused are called with a
    // device.
    EXPECT_EQ(BAD_PARAMETER, ata_Security_Erase_Prepare(nullptr));
    EXPECT_EQ(BAD_PARAMETER, ata_Sanitize_Status(nullptr, false));
}

// The password block reaches the drive but never the console, even at the data-buffer verbosity.
TEST_F(AtaSecurityCmdsTest, PasswordBlocksAreNeverDumped)
{
    const char* password = "Drevane-Secret!!";
    std::vector<uint8_t> block(512);
    // Offset 2 skips word 0, which stays zero and so names the user password. The terminator is
    // not copied, and the rest of the block remains zero.
    memcpy(block.data() + 2, password, strlen(password));
    // Upper-case bytes separated by single spaces, as the data dump prints them. The last check of
    // this test confirms that spelling; without it, a change of dump format would let the searches
    // in the loop pass without testing anything.
    const std::string passwordHex = "44 72 65 76 61 6E 65"; // "Drevane"

    struct Secret
    {
        const char* label;
        std::function<eReturnValues(tDevice*, uint8_t*)> send;
        // Expected opcode in the drive's log. Both set max entries have F9h, because their
        // subcommand travels in the feature register and not in the command.
        uint8_t command;
    };
    const std::vector<Secret> secrets = {
        {"set password", [](tDevice* d, uint8_t* b) { return ata_Security_Set_Password(d, b); }, 0xF1},
        {"unlock", [](tDevice* d, uint8_t* b) { return ata_Security_Unlock(d, b); }, 0xF2},
        {"erase unit", [](tDevice* d, uint8_t* b) { return ata_Security_Erase_Unit(d, b, 0); }, 0xF4},
        {"disable password", [](tDevice* d, uint8_t* b) { return ata_Security_Disable_Password(d, b); }, 0xF6},
        {"set max password", [](tDevice* d, uint8_t* b) { return ata_Set_Max_Password(d, b, 512); }, 0xF9},
        {"set max unlock", [](tDevice* d, uint8_t* b) { return ata_Set_Max_Unlock(d, b, 512); }, 0xF9},
    };
    for (const Secret& secret : secrets)
    {
        SCOPED_TRACE(secret.label);
        // Each round expects exactly one logged command, so entries of the round before have to go
        // first.
        clear_Logs();
        device.verbosity = VERBOSITY_BUFFERS;
        // The command's result is ignored on purpose: this drive was given no password, and only
        // the console text and the bytes that arrived matter here.
        const std::string out = ata_Stdout_Of([&] { secret.send(&device, block.data()); });
        // Hiding the block must not leave the caller's verbosity changed.
        EXPECT_EQ(VERBOSITY_BUFFERS, device.verbosity);
        // Back to quiet before any assertion can end the test early.
        device.verbosity = VERBOSITY_QUIET;

        // A dump can show the bytes as text and as hex, so both forms are searched for.
        EXPECT_EQ(std::string::npos, out.find("Drevane")) << out;
        EXPECT_EQ(std::string::npos, out.find(passwordHex)) << out;
        // The notice proves that the output path was reached. Otherwise an empty capture would
        // satisfy the two searches above.
        EXPECT_NE(std::string::npos, out.find("holding a password, not shown")) << out;
        const std::vector<SimAtaLogEntry> entries = sent();
        // Has to be an ASSERT, because front() on an empty vector is undefined.
        ASSERT_EQ(1u, entries.size()) << log_Text();
        EXPECT_EQ(secret.command, entries.front().ata.taskFile.command);
        // Compares the whole block, length included. Using EXPECT_TRUE on the comparison means a
        // failure prints the message and not the 512 bytes.
        EXPECT_TRUE(block == entries.front().scsi.dataOut) << "the password block did not reach the drive";
    }

    // The same bytes in a block without a password are dumped as usual.
    clear_Logs();
    device.verbosity = VERBOSITY_BUFFERS;
    // The control case: an overlay block is not treated as a password, so the same bytes must
    // appear in the dump. As above, the drive's answer does not matter.
    const std::string out = ata_Stdout_Of([&] { ata_DCO_Set(&device, false, block.data(), 512); });
    device.verbosity = VERBOSITY_QUIET;
    EXPECT_NE(std::string::npos, out.find(passwordHex)) << out;
}

TEST_F(AtaSecurityCmdsTest, HostProtectedAreaCommands)
{
    // Replaces the default drive, whose native max would read back as unreadable upper bytes.
    open_Drive(drive_With_Native_Max(TEST_NATIVE_MAX));
    // Each set max address follows the matching read native max, as ATA requires, and freeze lock
    // comes last because it blocks the rest. For 0ABCDEF1h the LBA registers get BCDEF1h and the
    // device register 40h | 0Ah = 4Ah. The password, lock, unlock and freeze cases go through the
    // same set max builder, so their announcement shows LBA 0 and Non-Volatile; a count of 1 there
    // is the block count, not the volatile bit.
    check_Cases({
        non_Data_Case(
            "read native max", [](tDevice* d, uint8_t*) { return ata_Read_Native_Max_Address(d, nullptr, false); },
            ata_Registers(0xF8, 0, 0, 0, 0x40), 12, SUCCESS, "Sending ATA Read Native Max Address",
            "Read Native Max Address"),
        // LBA bits 27:24 travel in the device register; volatile sets count bit 0.
        non_Data_Case(
            "set max address, volatile", [](tDevice* d, uint8_t*) { return ata_Set_Max_Address(d, 0x0ABCDEF1, true); },
            ata_Registers(0xF9, 0x00, 0x01, 0xBCDEF1, 0x4A), 12, SUCCESS,
            "Sending ATA Set Max, LBA = 180150001, Volatile", "Set Max"),
        non_Data_Case(
            "read native max ext", [](tDevice* d, uint8_t*) { return ata_Read_Native_Max_Address(d, nullptr, true); },
            ata_Registers(0x27, 0, 0, 0, 0x40), 16, SUCCESS, "Sending ATA Read Native Max Address Ext",
            "Read Native Max Address Ext"),
        non_Data_Case(
            "set max address ext, non-volatile",
            [](tDevice* d, uint8_t*) { return ata_Set_Max_Address_Ext(d, 0x00123456789AULL, false); },
            ata_Registers(0x37, 0, 0x00, 0x00123456789AULL, 0x40), 16, SUCCESS,
            "Sending ATA Set Native Max Address Ext, LBA = 78187493530, Non-Volatile", "Set Native Max Address Ext"),
        ata_Cdb12_Case(
            "set max password", [](tDevice* d, uint8_t* b) { return ata_Set_Max_Password(d, b, 512); },
            ata_Registers(0xF9, 0x01, 0x01, 0, 0x40), pio_Out_Block(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA Set Max, LBA = 0, Non-Volatile", "Set Max"),
        non_Data_Case(
            "set max lock", [](tDevice* d, uint8_t*) { return ata_Set_Max_Lock(d); },
            ata_Registers(0xF9, 0x02, 0x00, 0, 0x40), 12, SUCCESS, "Sending ATA Set Max, LBA = 0, Non-Volatile",
            "Set Max"),
        ata_Cdb12_Case(
            "set max unlock", [](tDevice* d, uint8_t* b) { return ata_Set_Max_Unlock(d, b, 512); },
            ata_Registers(0xF9, 0x03, 0x01, 0, 0x40), pio_Out_Block(), ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA Set Max, LBA = 0, Non-Volatile", "Set Max"),
        non_Data_Case(
            "set max freeze lock", [](tDevice* d, uint8_t*) { return ata_Set_Max_Freeze_Lock(d); },
            ata_Registers(0xF9, 0x04, 0x00, 0, 0x40), 12, SUCCESS, "Sending ATA Set Max, LBA = 0, Non-Volatile",
            "Set Max"),
    });
}

TEST_F(AtaSecurityCmdsTest, NativeMaxAddressIsReadFromTheReturnedRegisters)
{
    // 28-bit: LBA bits 27:24 come back in the device register's low nibble.
    SimAtaOutputs answer28;
    // The high nibble Eh is there to be masked off: only the 5 belongs to the address, so 5h and
    // 563412h combine to 05563412h.
    answer28.device = 0xE5;
    answer28.lba = 0x563412;
    // once() uses the prepared answer up on the first F8h command, so it cannot affect later ones.
    ata->faults().add(SimAtaFault::on_Command(0xF8).outputs(answer28).once());
    uint64_t nativeMax = 0;
    EXPECT_EQ(SUCCESS, ata_Read_Native_Max_Address(&device, &nativeMax, false));
    EXPECT_EQ(0x05563412ULL, nativeMax);

    SimAtaOutputs answer48;
    // The 48-bit form takes the whole address from the LBA registers, and the device register is
    // left unset here.
    answer48.lba = 0x0000123456789ABCULL;
    ata->faults().add(SimAtaFault::on_Command(0x27).outputs(answer48).once());
    EXPECT_EQ(SUCCESS, ata_Read_Native_Max_Address(&device, &nativeMax, true));
    EXPECT_EQ(0x0000123456789ABCULL, nativeMax);

    // Only a successful command writes the output.
    ata->faults().add(SimAtaFault::on_Command(0x27).abort().once());
    // A marker value that differs from the previous answer, so both a stale and a cleared output
    // would be noticed.
    nativeMax = 77;
    EXPECT_EQ(ABORTED, ata_Read_Native_Max_Address(&device, &nativeMax, true));
    EXPECT_EQ(77u, nativeMax);
}

TEST_F(AtaSecurityCmdsTest, AccessibleMaxAddressCommands)
{
    SimAtaDriveConfig config = drive_With_Native_Max(TEST_NATIVE_MAX);
    // This drive offers accessible max address in place of the host protected area; the default
    // drive aborts command 78h.
    config.amac = true;
    config.hpa = false;
    open_Drive(config);
    // Freeze has to follow the set, since it stops further changes. The new limit 1000000000h is
    // 68719476736 in decimal and lies below the native max, so the drive can accept it. A null
    // output pointer is allowed when only the command itself matters.
    check_Cases({
        non_Data_Case(
            "get native max", [](tDevice* d, uint8_t*) { return ata_Get_Native_Max_Address_Ext(d, nullptr); },
            ata_Registers(0x78, 0x0000, 0, 0, 0x00), 16, SUCCESS,
            "Sending ATA Accessible Max Address Command - Feature = 0x0000, LBA = 0, Count = 0",
            "Accessible Max Address Command"),
        non_Data_Case(
            "set accessible max, change model number",
            [](tDevice* d, uint8_t*) { return ata_Set_Accessible_Max_Address_Ext(d, 0x1000000000ULL, true); },
            ata_Registers(0x78, 0x0001, 1, 0x1000000000ULL, 0x00), 16, SUCCESS,
            "Sending ATA Accessible Max Address Command - Feature = 0x0001, LBA = 68719476736, Count = 1",
            "Accessible Max Address Command"),
        non_Data_Case(
            "freeze", [](tDevice* d, uint8_t*) { return ata_Freeze_Accessible_Max_Address_Ext(d); },
            ata_Registers(0x78, 0x0002, 0, 0, 0x00), 16, SUCCESS,
            "Sending ATA Accessible Max Address Command - Feature = 0x0002, LBA = 0, Count = 0",
            "Accessible Max Address Command"),
    });
    // Read from the drive's own state, so it shows that the limit took effect and that the freeze
    // left it in place.
    EXPECT_EQ(0x1000000000ULL, ata->accessible_Max_Lba());

    uint64_t nativeMax = 0;
    EXPECT_EQ(SUCCESS, ata_Get_Native_Max_Address_Ext(&device, &nativeMax));
    // The native max is still the full value after the limit was lowered, and the freeze does not
    // block reading it.
    EXPECT_EQ(TEST_NATIVE_MAX, nativeMax);
}

TEST_F(AtaSecurityCmdsTest, AccessibleMaxAddressHandsBackTheRegistersWhateverTheResult)
{
    // The default drive lacks the feature and aborts.
    ataReturnedRegisters rtfrs = {};
    EXPECT_EQ(ABORTED, ata_Accessible_Max_Address_Feature(&device, 0x0000, 0, &rtfrs, 0));
    // The caller's copy must equal the registers the device structure keeps, byte for byte,
    // although the command failed.
    EXPECT_EQ(0, memcmp(&rtfrs, &device.driveInfo.lastAtaRegisters, sizeof(rtfrs)));
    // Bit 0 of the status is the error bit, and 04h in the error register is the abort bit, which
    // together are how a drive reports a command it does not support.
    EXPECT_EQ(0x01, rtfrs.status & 0x01);
    EXPECT_EQ(0x04, rtfrs.error);

    uint64_t nativeMax = 99;
    // The wrapper handles the failure differently from the call above: it returns no registers and
    // leaves the caller's address untouched.
    EXPECT_EQ(ABORTED, ata_Get_Native_Max_Address_Ext(&device, &nativeMax));
    EXPECT_EQ(99u, nativeMax);
}

TEST_F(AtaSecurityCmdsTest, DeviceConfigurationOverlayCommands)
{
    SimAtaDriveConfig config = ata_Builder_Drive_Config();
    // Enables the DMA forms of identify and set, C4h and C5h, next to the PIO forms C2h and C3h.
    config.dcoDma = true;
    open_Drive(config);
    const AtaTransfer pioIn = ata_Transfer(SimSatProtocol::PIO_DATA_IN, true, 512, AtaUnit::blocks512);
    const AtaTransfer udmaIn = ata_Transfer(SimSatProtocol::UDMA_DATA_IN, true, 512, AtaUnit::blocks512);
    // Ultra DMA has a separate protocol for each direction, while plain DMA has one for both, so
    // here only the direction flag tells that data comes in.
    const AtaTransfer dmaIn = ata_Transfer(SimSatProtocol::DMA, true, 512, AtaUnit::blocks512);
    const AtaTransfer udmaOut = ata_Transfer(SimSatProtocol::UDMA_DATA_OUT, false, 512, AtaUnit::blocks512);
    // Both set cases end in ABORTED because the drive does not accept the pattern block as an
    // overlay; they check the registers and the transfer, not a changed configuration. Freeze lock
    // comes last, since the drive would abort the other overlay commands after it, restore
    // included.
    check_Cases({
        ata_Cdb12_Case(
            "identify", [](tDevice* d, uint8_t* b) { return ata_DCO_Identify(d, false, b, 512); },
            ata_Registers(0xB1, 0xC2, 1, 0, 0x00), pioIn, ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA Device Configuration Overlay - Identify", "Device Configuration Overlay Command - Identify"),
        ata_Cdb12_Case(
            "identify DMA on a UDMA drive", [](tDevice* d, uint8_t* b) { return ata_DCO_Identify(d, true, b, 512); },
            ata_Registers(0xB1, 0xC4, 1, 0, 0x00), udmaIn, ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA Device Configuration Overlay - Identify DMA",
            "Device Configuration Overlay Command - Identify DMA"),
        ata_Cdb12_Case(
            "identify DMA on a multiword DMA drive",
            [](tDevice* d, uint8_t* b) {
                // The builder picks the protocol from the device's DMA mode, so the mode is
                // switched just for this call.
                d->driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_MWDMA;
                eReturnValues ret = ata_DCO_Identify(d, true, b, 512);
                // Restored before returning, because the set DMA case further down expects the
                // Ultra DMA protocol on the same device. That is why the result is held in ret.
                d->driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_UDMA;
                return ret;
            },
            ata_Registers(0xB1, 0xC4, 1, 0, 0x00), dmaIn, ATA_TEST_DEFAULT_TIMEOUT_MS, SUCCESS,
            "Sending ATA Device Configuration Overlay - Identify DMA",
            "Device Configuration Overlay Command - Identify DMA"),
        ata_Cdb12_Case(
            "set", [](tDevice* d, uint8_t* b) { return ata_DCO_Set(d, false, b, 512); },
            ata_Registers(0xB1, 0xC3, 1, 0, 0x00), pio_Out_Block(), ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED,
            "Sending ATA Device Configuration Overlay - Set", "Device Configuration Overlay Command - Set"),
        ata_Cdb12_Case(
            "set DMA", [](tDevice* d, uint8_t* b) { return ata_DCO_Set(d, true, b, 512); },
            ata_Registers(0xB1, 0xC5, 1, 0, 0x00), udmaOut, ATA_TEST_DEFAULT_TIMEOUT_MS, ABORTED,
            "Sending ATA Device Configuration Overlay - Set DMA", "Device Configuration Overlay Command - Set DMA"),
        non_Data_Case(
            "unknown subcommand",
            [](tDevice* d, uint8_t*) { return ata_Device_Configuration_Overlay_Feature(d, 0xC7, nullptr, 0); },
            ata_Registers(0xB1, 0xC7, 0, 0, 0x00), 12, ABORTED,
            "Sending ATA Device Configuration Overlay - Unknown DCO feature",
            "Device Configuration Overlay - Unknown feature"),
        non_Data_Case(
            "restore", [](tDevice* d, uint8_t*) { return ata_DCO_Restore(d); }, ata_Registers(0xB1, 0xC0, 0, 0, 0x00),
            12, SUCCESS, "Sending ATA Device Configuration Overlay - Restore",
            "Device Configuration Overlay Command - Restore"),
        non_Data_Case(
            "freeze lock", [](tDevice* d, uint8_t*) { return ata_DCO_Freeze_Lock(d); },
            ata_Registers(0xB1, 0xC1, 0, 0, 0x00), 12, SUCCESS,
            "Sending ATA Device Configuration Overlay - Freeze Lock",
            "Device Configuration Overlay Command - Freeze Lock"),
    });
}

TEST_F(AtaSecurityCmdsTest, DeviceConfigurationOverlayRefusals)
{
    // Without a DMA mode there is no protocol to choose for the DMA forms, so they are refused
    // even with a full-size buffer. The other two entries ask for PIO and fail on the buffer
    // alone.
    device.driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_NO_DMA;
    std::vector<uint8_t> block(512);
    check_Refused({
        {"identify DMA without a DMA mode", [&](tDevice* d) { return ata_DCO_Identify(d, true, block.data(), 512); }},
        {"set DMA without a DMA mode", [&](tDevice* d) { return ata_DCO_Set(d, true, block.data(), 512); }},
        {"identify without a buffer", [](tDevice* d) { return ata_DCO_Identify(d, false, nullptr, 512); }},
        {"identify into a short buffer", [&](tDevice* d) { return ata_DCO_Identify(d, false, block.data(), 256); }},
    });
}

// A parallel drive keeps the obsolete bits 7 and 5 and its DEV bit; the overlay never sets any.
TEST_F(AtaSecurityCmdsTest, DeviceRegisterFollowsTheDrive)
{
    struct Row
    {
        const char* label;
        bool sata;
        bool device1;
        // Expected device register for each of the four commands sent in the loop.
        uint8_t sanitize, readNativeMax, setMax, dco;
    };
    // Each value is a sum of parts. The parallel rows start from A0h, and device 1 adds 10h. Read
    // native max and set max add 40h for LBA addressing, and set max also adds LBA 27:24, here Ah.
    // For device 1 that makes A0h + 10h + 40h + 0Ah = FAh.
    const Row rows[] = {
        {"SATA", true, false, 0x00, 0x40, 0x4A, 0x00},
        {"parallel, device 0", false, false, 0xA0, 0xE0, 0xEA, 0x00},
        {"parallel, device 1", false, true, 0xB0, 0xF0, 0xFA, 0x00},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Only the flags in the device structure change; the simulated drive stays the same, and
        // the builders read these flags for every command.
        device.driveInfo.ataCapabilityFlags.noLegacyDeviceHeadBits = row.sata;
        device.driveInfo.ataCapabilityFlags.isDevice1 = row.device1;
        clear_Logs();
        // The results are ignored, since only the logged registers count. The order must match the
        // indexes checked below.
        ata_Sanitize_Status(&device, false);
        ata_Read_Native_Max_Address(&device, nullptr, false);
        // The low 24 bits are zero, so the only address digit is the Ah that ends up in the device
        // register.
        ata_Set_Max_Address(&device, 0x0A000000, false);
        ata_DCO_Restore(&device);
        const std::vector<SimAtaLogEntry> entries = sent();
        // Stops the test if a command is missing, before the entries are indexed.
        ASSERT_EQ(4u, entries.size()) << log_Text();
        EXPECT_EQ(row.sanitize, entries[0].ata.taskFile.device) << entries[0].text();
        EXPECT_EQ(row.readNativeMax, entries[1].ata.taskFile.device) << entries[1].text();
        EXPECT_EQ(row.setMax, entries[2].ata.taskFile.device) << entries[2].text();
        EXPECT_EQ(row.dco, entries[3].ata.taskFile.device) << entries[3].text();
    }
}
} // namespace

// The ATA security erase procedure on a simulated drive, natively and over protocol EFh: the
// medium overwritten through its last LBA before SUCCESS is reported, the refusals, a reset or a
// lying drive during the erase, the removal of the temporary password (or the warning when it
// cannot be removed), the time estimate texts, the device lock and unmount, and no password in
// any text at the highest verbosity.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ata_Security.h"
#include "ata_security_sim_fixture.h"
#include "captured_output.h"
#include "time_utils.h"

namespace
{
// Tests that loop over this open a new drive for each path. The exact command lists they expect
// hold only if nothing is left over from the path before.
const std::vector<AtaSecurityPath> BOTH_PATHS = {AtaSecurityPath::native, AtaSecurityPath::bridge};

// The usual order in a test is open(), then the drive's state and faults, then mark_Medium(), then
// erase(). The checks afterwards read both the simulated drive and the captured text.
class AtaSecurityErase : public AtaSecuritySimFixture
{
  protected:
    // Runs the erase at the given verbosity; the library's text lands in `text`.
    eReturnValues erase(eATASecurityEraseType type, const ataSecurityPassword& password,
                        eVerbosity verbosity = VERBOSITY_DEFAULT)
    {
        // Set on the device and not passed as an argument, because the library takes the verbosity
        // from there. It stays set after the call until a test or a new open() changes it.
        device.verbosity = verbosity;
        // Starts as UNKNOWN so that a run that never assigned a result could not pass for SUCCESS
        // or FAILURE.
        eReturnValues ret = UNKNOWN;
        // The first false means no path is forced, so the library picks native or bridge from the
        // device that open() prepared. The result comes out through the captured reference because
        // the wrapper itself returns the text.
        text = library_Output_Of([&] { ret = run_ATA_Security_Erase(&device, type, false, false, password); });
        return ret;
    }
    // A substring search, so a match may sit anywhere in the output and the order of two separate
    // matches is not checked. Where order matters, a test puts the lines into one expected string.
    bool printed(const std::string& part) const { return text.find(part) != std::string::npos; }

    // Replaced by each erase(), so a test that erases twice has to check the first text before the
    // second run.
    std::string text;
};

// ---------------------------------------------------------------- a good erase

TEST_F(AtaSecurityErase, NormalEraseOverwritesTheAccessibleAreaThroughItsLastLba)
{
    // Two paths by two fill bytes gives four erases, each on a newly opened drive.
    for (AtaSecurityPath path : BOTH_PATHS)
        for (uint8_t byte : {0x00, 0xFF})
        {
            SCOPED_TRACE(std::string(path_Name(path)) + " byte " + std::to_string(byte));
            SimAtaDriveConfig config = security_Drive_Config();
            // With both 00h and FFh as the fill, the test cannot pass by luck on a medium that
            // already held one of the two values.
            config.normalEraseByte = byte;
            open(path, config);
            // Marked after open() and before the erase. Without the marks, an erase that wrote
            // nothing could look like one that did.
            mark_Medium(ata().accessible_Max_Lba());
            EXPECT_EQ(SUCCESS, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("temporary")));
            EXPECT_TRUE(overwritten_Through_Last(byte));
            EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
            // The temporary password, the erase; the erase itself cleared the password.
            EXPECT_EQ((std::vector<uint8_t>{0xF1, 0xF3, 0xF4}), security_Commands());
            // The two spaces before "(User)" are where a password would stand. The default
            // verbosity prints the kind of password but not its value.
            EXPECT_TRUE(printed("Setting ATA Security password to  (User)\n")) << text;
            EXPECT_TRUE(printed("Starting ATA Security Erase using User password:  (User)\n")) << text;
            EXPECT_TRUE(printed("\tATA security erase has completed successfully.\n\tTime to erase was  2 hours \n\n"))
                << text;
            // The drive clears the password itself when a normal erase completes, so F6h is
            // missing from the list above and no warning about a leftover password may appear.
            EXPECT_FALSE(printed("WARNING")) << text;
        }
}

// Differs from the normal erase in two ways: the range runs to the native maximum and not just the
// accessible one, and the fill is the drive's own pattern, 6Ch here.
TEST_F(AtaSecurityErase, EnhancedEraseWritesTheMakersPatternThroughTheNativeMaximum)
{
    for (AtaSecurityPath path : BOTH_PATHS)
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        // Marks up to the native maximum, so sectors beyond the accessible area are covered.
        // Marking only the accessible part would let an erase that stops there pass.
        mark_Medium(ata().native_Max_Lba());
        EXPECT_EQ(SUCCESS, erase(ATA_SECURITY_ERASE_ENHANCED_ERASE, password_Of("temporary")));
        EXPECT_TRUE(overwritten_Through_Last(0x6C));
        EXPECT_TRUE(printed("Starting Enhanced ATA Security Erase using User password:  (User)\n")) << text;
        EXPECT_TRUE(printed("Time to erase was  4 hours \n\n")) << text;
    }
}

// When the drive already has a password, the erase has to use it and must not set another. The
// missing F1h in the command list and the missing "Setting" line both show this.
TEST_F(AtaSecurityErase, APasswordAlreadySetIsUsedAsItIs)
{
    for (AtaSecurityPath path : BOTH_PATHS)
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        // The second argument tells whether the drive is locked. False leaves it unlocked with the
        // password enabled, so no F2h is needed before the erase.
        ata().set_User_Password(password_Bytes("owner"), false);
        mark_Medium(ata().accessible_Max_Lba());
        EXPECT_EQ(SUCCESS, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("owner")));
        EXPECT_EQ((std::vector<uint8_t>{0xF3, 0xF4}), security_Commands());
        EXPECT_TRUE(overwritten_Through_Last(0x00));
        EXPECT_FALSE(printed("Setting ATA Security password")) << text;
    }
}

// The user password is unknown to the caller and the drive is locked, yet the erase goes through
// with the master password alone. It also ends with security disabled, so the forgotten user
// password is gone too.
TEST_F(AtaSecurityErase, TheMasterPasswordErasesALockedDrive)
{
    for (AtaSecurityPath path : BOTH_PATHS)
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        ata().set_Master_Password(password_Bytes("master"), 1);
        ata().set_User_Password(password_Bytes("forgotten"), true);
        mark_Medium(ata().accessible_Max_Lba());
        // password_Of() makes a user password unless told otherwise, as the "(User)" texts
        // elsewhere show. The master kind has to be named here.
        EXPECT_EQ(SUCCESS, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("master", ATA_PASSWORD_MASTER)));
        EXPECT_TRUE(overwritten_Through_Last(0x00));
        EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
        EXPECT_TRUE(printed("Starting ATA Security Erase using Master password:  (Master)\n")) << text;
    }
}

// ---------------------------------------------------------------- an erase that did not take

TEST_F(AtaSecurityErase, AResetDuringTheEraseLeavesNoPasswordBehind)
{
    for (AtaSecurityPath path : BOTH_PATHS)
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        const uint64_t last = ata().accessible_Max_Lba();
        mark_Medium(last);
        // The fault applies to the first F4h only. The later F6h is untouched, so the cleanup can
        // succeed.
        ata().faults().add(SimAtaFault::on_Command(0xF4).reset_During().once());
        EXPECT_EQ(FAILURE, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("temporary")));
        // Sector 0 overwritten with the last one still marked proves a partial erase, which is the
        // case that must not be reported as SUCCESS.
        EXPECT_TRUE(still_Marked(last)) << "the erase was cut short";
        EXPECT_FALSE(still_Marked(0));
        EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
        // The F6h at the end is the library's cleanup. No F2h comes before it, since a reset does
        // not lock the drive the way a power cycle does.
        EXPECT_EQ((std::vector<uint8_t>{0xF1, 0xF3, 0xF4, 0xF6}), security_Commands());
        // One hour is half of the 2 hours a whole normal erase takes on this drive, so the time
        // reported is the time until the reset and not the estimate.
        EXPECT_TRUE(printed("\tATA Security erase failed to complete after  1 hour \n\n")) << text;
        EXPECT_TRUE(printed("\tThe ATA Security password used during erase has been cleared.\n")) << text;
        EXPECT_TRUE(printed("\tThe host reset the drive during the erase.\n\tEnsure no other applications are trying "
                            "to access\n\tthe drive while it is erasing.\n"))
            << text;
    }
}

// The drive answers ERASE UNIT with success but erases nothing and keeps the password.
TEST_F(AtaSecurityErase, ADriveThatReportsSuccessWithoutErasingFails)
{
    for (AtaSecurityPath path : BOTH_PATHS)
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        const uint64_t last = ata().accessible_Max_Lba();
        mark_Medium(last);
        // The canned outputs replace the command, so it is answered without running. The only
        // trace of the lie is that the password is still enabled afterwards, and FAILURE has to
        // come from that.
        ata().faults().add(SimAtaFault::on_Command(0xF4).outputs(SimAtaOutputs()).once());
        EXPECT_EQ(FAILURE, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("temporary")));
        EXPECT_TRUE(still_Marked(0));
        EXPECT_TRUE(still_Marked(last));
        EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State()) << "the temporary password is removed";
        EXPECT_TRUE(printed("\tThe ATA Security password used during erase has been cleared.\n")) << text;
        // The reset text belongs only to an erase that a reset really ended. Here the password is
        // left over for another reason, so the host must not be blamed.
        EXPECT_FALSE(printed("The host reset the drive")) << text;
    }
}

// Here the drive refuses F4h outright. The password set by F1h is still enabled at that point, and
// F6h has to take it away again just as after a reset.
TEST_F(AtaSecurityErase, AnAbortedEraseRemovesTheTemporaryPassword)
{
    for (AtaSecurityPath path : BOTH_PATHS)
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        ata().faults().add(SimAtaFault::on_Command(0xF4).abort().once());
        EXPECT_EQ(FAILURE, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("temporary")));
        EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
        EXPECT_EQ((std::vector<uint8_t>{0xF1, 0xF3, 0xF4, 0xF6}), security_Commands());
    }
}

// IDENTIFY fails once ERASE UNIT has run: the record still holds the state from before the
// erase, which must not pass for an erased drive; whether the password is gone is not known.
TEST_F(AtaSecurityErase, AnEraseWhoseResultCannotBeReadFails)
{
    open(AtaSecurityPath::native);
    // Shared between two fault rules that each hold a copy of the pointer. A plain bool captured
    // by value would give each rule its own flag, and the second would never see the first one's
    // change.
    auto erased = std::make_shared<bool>(false);
    // This rule only watches. It notes that F4h has gone by and returns false for every command,
    // so it never causes a fault itself.
    ata().faults().add(SimAtaFault::when([erased](const SimAtaTaskFile& tf) {
        *erased = *erased || tf.command == 0xF4;
        return false;
    }));
    // There is no once() here: every IDENTIFY after the erase is aborted, so asking again does not
    // help. Those before F4h succeed, which lets the procedure get as far as the erase.
    ata().faults().add(
        SimAtaFault::when([erased](const SimAtaTaskFile& tf) { return *erased && tf.command == 0xEC; }).abort());
    EXPECT_EQ(FAILURE, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("temporary")));
    EXPECT_TRUE(printed("\tATA Security erase failed to complete after")) << text;
    EXPECT_TRUE(printed("\tWARNING!!! The drive is in a security state where clearing the password is not "
                        "possible!\n"))
        << text;
    // Disabling the password needs a known state. With IDENTIFY failing, the library can only warn
    // and leave the drive alone.
    EXPECT_FALSE(ran(0xF6)) << "nothing is sent on a guess";
}

// A password the user had set before is the user's: a failed erase leaves it.
TEST_F(AtaSecurityErase, AFailedEraseKeepsTheUsersOwnPassword)
{
    open(AtaSecurityPath::native);
    ata().set_User_Password(password_Bytes("owner"), false);
    ata().faults().add(SimAtaFault::on_Command(0xF4).abort().once());
    EXPECT_EQ(FAILURE, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("owner")));
    // Unlocked here means the password is enabled but the drive is accessible, the same state as
    // before the call. Compare the aborted erase with a temporary password, which ends as
    // disabled.
    EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());
    EXPECT_EQ((std::vector<uint8_t>{0xF3, 0xF4}), security_Commands());
}

// Both the erase and the cleanup fail, so the drive is left with a password the user did not
// choose to keep. The warning has to say so, because the drive would lock at its next power cycle.
TEST_F(AtaSecurityErase, APasswordThatCannotBeDisabledIsWarnedAbout)
{
    for (AtaSecurityPath path : BOTH_PATHS)
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        ata().faults().add(SimAtaFault::on_Command(0xF4).abort().once());
        ata().faults().add(SimAtaFault::on_Command(0xF6).abort().once());
        EXPECT_EQ(FAILURE, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("temporary")));
        EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());
        // The text tells which kind of password was used, but its value is left out at this
        // verbosity, as in the "Setting" line.
        EXPECT_TRUE(printed("\tWARNING!!! Unable to remove the ATA security password used during erase!!\n"
                            "\tErase password that was used was:  (User)\n"))
            << text;
    }
}

// The drive loses power during the erase and comes back locked.
SimAtaFault power_Loss_During_Erase(SimAtaDevice& ata)
{
    // The test function does the damage itself: on F4h it cycles the power and returns true, so
    // the rule then aborts the command. The drive is captured by reference, so the rule must not
    // be used after that drive is gone.
    return SimAtaFault::when([&ata](const SimAtaTaskFile& tf) {
               // The function is asked about commands other than F4h as well. Cycling the power on
               // one of those would lock the drive at the wrong moment.
               if (tf.command != 0xF4)
                   return false;
               // Works only once F1h has set the password: a power cycle locks a drive that has
               // one enabled and would leave a drive without one open.
               ata.power_Cycle();
               return true;
           })
        .abort()
        .once();
}

// Cleaning up takes one step more than after a reset: F2h has to unlock the drive before F6h can
// disable the password. The result stays FAILURE although the cleanup works, since the data was
// not erased.
TEST_F(AtaSecurityErase, ADriveLockedAfterTheEraseIsUnlockedAndCleared)
{
    for (AtaSecurityPath path : BOTH_PATHS)
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        ata().faults().add(power_Loss_During_Erase(ata()));
        EXPECT_EQ(FAILURE, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("temporary")));
        EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
        EXPECT_EQ((std::vector<uint8_t>{0xF1, 0xF3, 0xF4, 0xF2, 0xF6}), security_Commands());
        EXPECT_TRUE(printed("\tThe ATA Security password used during erase has been cleared.\n")) << text;
    }
}

TEST_F(AtaSecurityErase, ADriveThatStaysLockedGetsThePowerCycleWarning)
{
    for (AtaSecurityPath path : BOTH_PATHS)
    {
        SCOPED_TRACE(path_Name(path));
        open(path);
        ata().faults().add(power_Loss_During_Erase(ata()));
        // Refuses the unlock of the cleanup. The drive then stays locked and the password cannot
        // be disabled, which leads to the power cycle advice.
        ata().faults().add(SimAtaFault::on_Command(0xF2).abort().once());
        EXPECT_EQ(FAILURE, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("temporary")));
        EXPECT_EQ(SimAtaSecurityState::locked, ata().security_State());
        EXPECT_TRUE(printed("\tWARNING!!! The drive is in a security state where clearing the password is not "
                            "possible!\n\tPlease power cycle the drive and try clearing the password upon powerup.\n"
                            "\tErase password that was used was:  (User)\n"))
            << text;
    }
}

// ---------------------------------------------------------------- refusals

struct RefusalCase
{
    const char* what;
    // Runs before open(), for what the drive is built with. Both hooks are plain function
    // pointers, so the lambdas in the table must not capture anything.
    void (*configure)(SimAtaDriveConfig& config);
    // Runs after open(), for states that only a running drive can have, such as frozen or out of
    // attempts.
    void (*setup)(SimAtaDevice& ata);
    eATASecurityEraseType type;
    eReturnValues result;
    // Only has to appear somewhere in the output, so a row may give just the start of a longer
    // message.
    const char* text;
};

// The last row differs from the others: the refusal comes from the drive, which aborts F1h each
// time because the rule has no once(). Without a password there is nothing to erase with, so the
// procedure must stop before F3h.
const std::vector<RefusalCase> REFUSALS = {
    {"no security", [](SimAtaDriveConfig& c) { c.security = false; }, [](SimAtaDevice&) {},
     ATA_SECURITY_ERASE_STANDARD_ERASE, NOT_SUPPORTED, "ATA security not supported.\n"},
    {"no enhanced erase", [](SimAtaDriveConfig& c) { c.securityEnhancedErase = false; }, [](SimAtaDevice&) {},
     ATA_SECURITY_ERASE_ENHANCED_ERASE, NOT_SUPPORTED, "Enhanced ATA security erase is not supported on this drive.\n"},
    {"frozen", [](SimAtaDriveConfig&) {}, [](SimAtaDevice& ata) { ata.freeze_Security(); },
     ATA_SECURITY_ERASE_STANDARD_ERASE, FROZEN, "ATA security is frozen.\n"},
    {"attempts exceeded", [](SimAtaDriveConfig&) {},
     [](SimAtaDevice& ata) {
         // The password comes first and locks the drive, as there must be one before attempts at
         // it can be used up.
         ata.set_User_Password(password_Bytes("right"), true);
         exhaust_Attempts(ata);
     },
     ATA_SECURITY_ERASE_STANDARD_ERASE, FAILURE, "Password attempts exceeded."},
    {"password refused", [](SimAtaDriveConfig&) {},
     [](SimAtaDevice& ata) { ata.faults().add(SimAtaFault::on_Command(0xF1).abort()); },
     ATA_SECURITY_ERASE_STANDARD_ERASE, FAILURE, "Failed to set ATA Security Password. Cannot erase drive.\n"},
};

TEST_F(AtaSecurityErase, RefusalsEraseNothing)
{
    for (AtaSecurityPath path : BOTH_PATHS)
        for (const RefusalCase& row : REFUSALS)
        {
            SCOPED_TRACE(std::string(path_Name(path)) + ": " + row.what);
            SimAtaDriveConfig config = security_Drive_Config();
            row.configure(config);
            open(path, config);
            row.setup(ata());
            // Keeps whatever setup() caused out of the logs, so the ran() checks below concern the
            // erase call only.
            clear_Logs();
            mark_Medium(ata().accessible_Max_Lba());
            EXPECT_EQ(row.result, erase(row.type, password_Of("pw")));
            EXPECT_TRUE(printed(row.text)) << text;
            EXPECT_FALSE(ran(0xF3));
            EXPECT_FALSE(ran(0xF4));
            // Sector 0 is enough here. The simulated erase starts at the beginning, as the reset
            // test shows, so even a short one would have removed this mark.
            EXPECT_TRUE(still_Marked(0));
        }
}

// Both force flags are true here, and the disk is refused all the same: forcing a path does not
// make a SAS disk an ATA one. The whole output is compared, so nothing else may be printed.
TEST_F(AtaSecurityErase, ASasDiskIsNotSupported)
{
    open_Sas_Disk();
    device.verbosity = VERBOSITY_DEFAULT;
    eReturnValues ret = UNKNOWN;
    EXPECT_EQ("ATA Security Erase not supported on this drive\n", library_Output_Of([&] {
                  ret =
                      run_ATA_Security_Erase(&device, ATA_SECURITY_ERASE_STANDARD_ERASE, true, true, password_Of("pw"));
              }));
    EXPECT_EQ(NOT_SUPPORTED, ret);
}

// ---------------------------------------------------------------- texts around the erase

std::string local_Time(time_t when)
{
    // Formats with the library's own function, so the expected text follows the same format as the
    // printed one. The returned string is a copy, made before this buffer goes away.
    char text[TIME_STRING_LENGTH] = {};
    return get_Current_Time_String(&when, text, sizeof(text));
}

TEST_F(AtaSecurityErase, AnEstimateBeyondTheNormalFormat)
{
    SimAtaDriveConfig config = security_Drive_Config();
    config.securityEraseMinutes = 600; // word 89 = FFh: more than 508 minutes
    open(AtaSecurityPath::native, config);
    // Read before the erase, because the simulated clock moves on by the length of the erase and
    // the text gives the time at its start.
    const time_t now = clock->wall_Time();
    EXPECT_EQ(SUCCESS, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("pw")));
    // 508 minutes are 8 hours 28 minutes (480 + 28). The 600 configured minutes cannot be shown,
    // so the text says "more than" and the completion time is computed from 508 * 60 = 30480
    // seconds.
    EXPECT_TRUE(printed("\n\tThe drive reported an estimated erase time longer than\n"
                        "\t508 minutes (max per ATA specification).\n"
                        "\n\tCurrent Time: " +
                        local_Time(now) +
                        "\tDrive reported completion time: > 8 hours 28 minutes from now.\n"
                        "\tEstimated completion Time : " +
                        local_Time(now + 508 * 60) + "\n"))
        << text;
    EXPECT_TRUE(printed("\n\tPlease DO NOT remove power to the drive during the erase\n"
                        "\tas this will leave it in an uninitialized state with the password set.\n"
                        "\tIf the power is removed, rerun this test with your utility.\n"
                        "\tUpon erase completion, the password is automatically cleared.\n\n"))
        << text;
}

TEST_F(AtaSecurityErase, AnEstimateAndNoEstimate)
{
    open(AtaSecurityPath::bridge);
    const time_t now = clock->wall_Time();
    EXPECT_EQ(SUCCESS, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("pw")));
    // The configured default is 120 minutes: shown as 2 hours, and added to the start time as 7200
    // seconds.
    EXPECT_TRUE(printed("\tDrive reported completion time:  2 hours from now.\n\tEstimated completion Time : " +
                        local_Time(now + 120 * 60) + "\n"))
        << text;
    EXPECT_FALSE(printed("max per ATA specification")) << text;

    SimAtaDriveConfig config = security_Drive_Config();
    // Zero minutes stands for a drive that gives no estimate. It also makes the simulated erase
    // take almost no time, which the last check of this test relies on.
    config.securityEraseMinutes = 0;
    open(AtaSecurityPath::native, config);
    EXPECT_EQ(SUCCESS, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("pw")));
    EXPECT_TRUE(printed("\n\tThe drive did not report an erase time estimate.\n"
                        "\tA completion estimate is not available for this drive.\n"))
        << text;
    // Under a second: the time as a command time.
    EXPECT_TRUE(printed("Time to erase was Command Time (")) << text;
}

TEST_F(AtaSecurityErase, QuietPrintsNothing)
{
    open(AtaSecurityPath::native);
    EXPECT_EQ(SUCCESS, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("pw"), VERBOSITY_QUIET));
    EXPECT_EQ("", text);
}

TEST_F(AtaSecurityErase, TheDriveIsUnmountedBeforeAndItsPartitionsRereadAfter)
{
    open(AtaSecurityPath::native);
    // The partition and its mount must exist before the erase, otherwise there would be nothing to
    // unmount.
    sim->machine().add_Partition("sda", 1);
    sim->machine().add_Mount("/dev/sda1", "/mnt/data");
    EXPECT_EQ(SUCCESS, erase(ATA_SECURITY_ERASE_STANDARD_ERASE, password_Of("pw")));
    bool unmounted = false;
    for (const SimUmountRecord& record : sim->machine().umounts())
        unmounted = unmounted || record.target == "/mnt/data";
    EXPECT_TRUE(unmounted);
    // BLKRRPART is the Linux ioctl that makes the kernel read the partition table again. It is
    // refused while a partition is in use, which is one reason the mount has to be released first.
    bool reread = false;
    for (const SimCommandRecord& io : sim->machine().log().all())
        reread = reread || io.text().find("BLKRRPART") != std::string::npos;
    EXPECT_TRUE(reread) << sim->machine().log().text();
}

// ---------------------------------------------------------------- no password in any text

std::string hex_Of(const std::string& bytes, bool upper, const char* separator)
{
    // Turns the bytes into the text of a hex dump, with the separator between bytes but not at
    // either end. "Zq" gives "5A 71" with a space and "5A71" with an empty separator.
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        char digits[4];
        // The cast matters where char is signed: a byte of 80h or more would otherwise be widened
        // to a negative number and print as eight digits, cut off by the small buffer.
        snprintf(digits, sizeof(digits), upper ? "%02X" : "%02x", static_cast<unsigned char>(bytes[i]));
        out += (i ? separator : "") + std::string(digits);
    }
    return out;
}

TEST_F(AtaSecurityErase, NoTextShowsThePasswordAtTheHighestVerbosity)
{
    const std::string secret = "Zq7#Secret!Pw";
    // A part long enough to be the password's, in every form a dump could take.
    const std::string part = secret.substr(0, 6);
    // Five forms of "Zq7#Se": the plain text, and hex in upper and lower case, with and without
    // spaces. A prefix is also found in a dump that cuts the password short after it.
    const std::vector<std::string> forms = {part, hex_Of(part, true, " "), hex_Of(part, false, " "),
                                            hex_Of(part, true, ""), hex_Of(part, false, "")};
    using Scenario = void (*)(SimAtaDevice & ata);
    // Together the runs reach the commands that carry the password: the good erase sends F1h and
    // F4h, the reset adds F6h, and the power loss adds F2h.
    const std::vector<std::pair<const char*, Scenario>> runs = {
        {"a good erase", [](SimAtaDevice&) {}},
        {"a reset during the erase",
         [](SimAtaDevice& ata) { ata.faults().add(SimAtaFault::on_Command(0xF4).reset_During().once()); }},
        {"a drive locked after the erase", [](SimAtaDevice& ata) { ata.faults().add(power_Loss_During_Erase(ata)); }},
    };
    for (AtaSecurityPath path : BOTH_PATHS)
        for (const auto& run : runs)
        {
            SCOPED_TRACE(std::string(path_Name(path)) + ": " + run.first);
            open(path);
            run.second(ata());
            device.verbosity = VERBOSITY_BUFFERS;
            std::string library;
            // Empties the stdio buffer first, so text printed earlier does not end up in the
            // capture.
            fflush(stdout);
            testing::internal::CaptureStdout();
            {
                // Two captures are active: this one takes the library's own output and the outer
                // one whatever goes to stdout directly. Its text has to be read before the scope
                // ends.
                const capturedOutput captured;
                // The return value is left unchecked since the runs end differently. Only the text
                // matters here.
                run_ATA_Security_Erase(&device, ATA_SECURITY_ERASE_STANDARD_ERASE, false, false, password_Of(secret));
                library = captured.all();
            }
            fflush(stdout);
            const std::string console = testing::internal::GetCapturedStdout();
            // The trace names the command actually sent: the ATA command on the native path, the
            // SCSI command that wraps it on the bridge.
            const char* traced = path == AtaSecurityPath::native ? "Security Erase Unit" : "Security Protocol Out";
            // Without this check the test would pass on empty output. Finding no password means
            // something only if the commands were really traced.
            ASSERT_NE(std::string::npos, library.find(traced)) << "the commands were traced";
            for (const std::string& form : forms)
            {
                EXPECT_EQ(std::string::npos, library.find(form)) << form;
                EXPECT_EQ(std::string::npos, console.find(form)) << form;
            }
        }
}
} // namespace

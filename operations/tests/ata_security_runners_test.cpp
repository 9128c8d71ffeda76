// The security procedures that check the state before one command (freeze, set a password,
// unlock, disable a password): each check's text and result and what reached the drive, natively
// and over protocol EFh; the choice of the path.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ata_Security.h"
#include "ata_security_sim_fixture.h"
#include "captured_output.h"

namespace
{
// Lets one table and one loop drive all four procedures; run() maps each value to its library
// call.
enum class Runner
{
    freeze,
    set,
    unlock,
    disable,
};

// Gives the name for trace messages. The default branch covers disable, so every path returns a
// string.
const char* runner_Name(Runner runner)
{
    switch (runner)
    {
    case Runner::freeze:
        return "freeze";
    case Runner::set:
        return "set";
    case Runner::unlock:
        return "unlock";
    default:
        return "disable";
    }
}

// Passes the force flags on unchanged. Freezing takes no password, so the argument is ignored
// there, and the null device test relies on nothing here touching the device first.
eReturnValues run(Runner runner, tDevice* device, bool forceSATvalid, bool forceSAT,
                  const ataSecurityPassword& password)
{
    switch (runner)
    {
    case Runner::freeze:
        return run_Freeze_ATA_Security(device, forceSATvalid, forceSAT);
    case Runner::set:
        return run_Set_ATA_Security_Password(device, forceSATvalid, forceSAT, password);
    case Runner::unlock:
        return run_Unlock_ATA_Security(device, forceSATvalid, forceSAT, password);
    default:
        return run_Disable_ATA_Security_Password(device, forceSATvalid, forceSAT, password);
    }
}

using Setup = std::function<void(SimAtaDevice&)>;

// These setups must stay above RUNNER_CASES. The table copies them while it is being initialised,
// and objects in one file are initialised from top to bottom; a setup defined below would be
// copied before it exists.
const Setup SEC1 = [](SimAtaDevice&) {};
const Setup SEC2 = [](SimAtaDevice& ata) { ata.freeze_Security(); };
// Locked with the user password "right". Rows that should unlock give the same word, and rows that
// should fail give "wrong".
const Setup SEC4 = [](SimAtaDevice& ata) { ata.set_User_Password(password_Bytes("right"), true); };
const Setup SEC5 = [](SimAtaDevice& ata) { ata.set_User_Password(password_Bytes("right"), false); };
// Password enabled, not locked, then frozen. This differs from SEC2, where the freeze falls on a
// drive without a password.
const Setup SEC6 = [](SimAtaDevice& ata) {
    ata.set_User_Password(password_Bytes("right"), false);
    ata.freeze_Security();
};
// Locked with no attempts left. The rows using it give the right password and are still refused
// without a command being sent, so the counter is checked before the password is tried.
const Setup EXPIRED = [](SimAtaDevice& ata) {
    ata.set_User_Password(password_Bytes("right"), true);
    exhaust_Attempts(ata);
};

// One procedure run from one starting state. Both the state afterwards and the exact commands are
// compared, so a refusal that still sent something to the drive would fail its row.
struct RunnerCase
{
    const char* what;
    Runner runner;
    Setup setup;
    const char* password;
    eReturnValues result; // UNKNOWN here: any failure but UNKNOWN
    const char* text;     // printed at verbosity 1 ("" for nothing in particular)
    SimAtaSecurityState after;
    std::vector<uint8_t> commands; // the security commands that reached the drive, in order
};

// An empty command list means the procedure decided from the state alone. Disabling on a locked
// drive takes two steps: with the right password F2h then F6h, with a wrong one only F2h, because
// the failed unlock ends it.
const std::vector<RunnerCase> RUNNER_CASES = {
    {"freeze SEC1", Runner::freeze, SEC1, "", SUCCESS, "", SimAtaSecurityState::disabledFrozen, {0xF5}},
    {"freeze SEC5", Runner::freeze, SEC5, "", SUCCESS, "", SimAtaSecurityState::unlockedFrozen, {0xF5}},
    {"set SEC1", Runner::set, SEC1, "right", SUCCESS, "", SimAtaSecurityState::unlocked, {0xF1}},
    {"set SEC2",
     Runner::set,
     SEC2,
     "right",
     FROZEN,
     "Security is Frozen. Cannot set the password.\n",
     SimAtaSecurityState::disabledFrozen,
     {}},
    {"set SEC4",
     Runner::set,
     SEC4,
     "right",
     FAILURE,
     "Security is Locked. Cannot set a password without unlocking or erasing the device (with the master "
     "password).\n",
     SimAtaSecurityState::locked,
     {}},
    {"unlock SEC4",
     Runner::unlock,
     SEC4,
     "right",
     SUCCESS,
     "Attempting to unlock security with password =  (User)\n",
     SimAtaSecurityState::unlocked,
     {0xF2}},
    {"unlock SEC4 wrong password",
     Runner::unlock,
     SEC4,
     "wrong",
     UNKNOWN,
     "Attempting to unlock security with password =  (User)\nUnable to unlock drive with password =  (User)\n",
     SimAtaSecurityState::locked,
     {0xF2}},
    {"unlock SEC1",
     Runner::unlock,
     SEC1,
     "right",
     SUCCESS,
     "Security Feature is not enabled. Nothing to do.\n",
     SimAtaSecurityState::disabled,
     {}},
    {"unlock SEC6",
     Runner::unlock,
     SEC6,
     "right",
     FROZEN,
     "Security is Frozen. Cannot Unlock the device.\n",
     SimAtaSecurityState::unlockedFrozen,
     {}},
    {"unlock SEC5",
     Runner::unlock,
     SEC5,
     "right",
     SUCCESS,
     "ATA security is not locked. Nothing to do.\n",
     SimAtaSecurityState::unlocked,
     {}},
    {"unlock attempts exceeded",
     Runner::unlock,
     EXPIRED,
     "right",
     FAILURE,
     "Password attempts exceeded. You must power cycle the drive to clear the attempt counter and retry the "
     "operation.\n",
     SimAtaSecurityState::locked,
     {}},
    {"disable SEC5", Runner::disable, SEC5, "right", SUCCESS, "", SimAtaSecurityState::disabled, {0xF6}},
    {"disable SEC4",
     Runner::disable,
     SEC4,
     "right",
     SUCCESS,
     "Attempting to unlock security with password =  (User)\n",
     SimAtaSecurityState::disabled,
     {0xF2, 0xF6}},
    {"disable SEC4 wrong password",
     Runner::disable,
     SEC4,
     "wrong",
     FAILURE,
     "Unable to unlock drive with password =  (User)\nSecurity is Locked. Cannot disable password.\n",
     SimAtaSecurityState::locked,
     {0xF2}},
    {"disable attempts exceeded",
     Runner::disable,
     EXPIRED,
     "right",
     FAILURE,
     "Password attempts exceeded.",
     SimAtaSecurityState::locked,
     {}},
    {"disable SEC6",
     Runner::disable,
     SEC6,
     "right",
     FROZEN,
     "Security is Frozen. Cannot disable password.\n",
     SimAtaSecurityState::unlockedFrozen,
     {}},
    {"disable SEC1",
     Runner::disable,
     SEC1,
     "right",
     SUCCESS,
     "Security Feature is not enabled. Nothing to do.\n",
     SimAtaSecurityState::disabled,
     {}},
};

using AtaSecurityRunners = AtaSecuritySimFixture;

TEST_F(AtaSecurityRunners, ChecksAndResultsOnBothPaths)
{
    for (AtaSecurityPath path : {AtaSecurityPath::native, AtaSecurityPath::bridge})
        for (const RunnerCase& row : RUNNER_CASES)
        {
            SCOPED_TRACE(std::string(path_Name(path)) + ": " + row.what);
            open(path);
            row.setup(ata());
            // Exhausting the attempts in a setup may leave entries behind. They are dropped so
            // that the comparison covers the procedure alone.
            clear_Logs();
            device.verbosity = VERBOSITY_DEFAULT;
            eReturnValues ret = UNKNOWN;
            const std::string text =
                library_Output_Of([&] { ret = run(row.runner, &device, false, false, password_Of(row.password)); });
            // UNKNOWN serves as a marker in the table. It is also the starting value of ret, so
            // the second check proves that a real result came back.
            if (row.result == UNKNOWN)
            {
                EXPECT_NE(SUCCESS, ret);
                EXPECT_NE(UNKNOWN, ret) << "a failed unlock returns the command's own result";
            }
            else
            {
                EXPECT_EQ(row.result, ret);
            }
            // An empty text is found in any string, so rows with "" pass here whatever was
            // printed.
            EXPECT_NE(std::string::npos, text.find(row.text)) << text;
            EXPECT_EQ(row.after, ata().security_State());
            EXPECT_EQ(row.commands, security_Commands());
            // Over EFh the bridge ran every command; nothing went as ATA PASS-THROUGH.
            if (path == AtaSecurityPath::bridge && !row.commands.empty())
            {
                // Counts only the outgoing B5h commands and skips A2h, which reads from the
                // device. Each security command takes one B5h, so disabling on a locked drive,
                // with F2h and F6h, must give two.
                size_t out = 0;
                for (const SimCommandRecord& io : security_Protocol_Commands(0xEF))
                    out += io.opcode() == 0xB5 ? 1 : 0;
                EXPECT_EQ(row.commands.size(), out);
            }
        }
}

// The refusal comes before anything specific to a procedure: all four give the same result and
// exactly the same text, and no security command is sent.
TEST_F(AtaSecurityRunners, ADriveWithoutSecurityIsRefusedByEveryRunner)
{
    SimAtaDriveConfig config = security_Drive_Config();
    config.security = false;
    for (AtaSecurityPath path : {AtaSecurityPath::native, AtaSecurityPath::bridge})
        for (Runner runner : {Runner::freeze, Runner::set, Runner::unlock, Runner::disable})
        {
            SCOPED_TRACE(std::string(path_Name(path)) + " " + runner_Name(runner));
            open(path, config);
            device.verbosity = VERBOSITY_DEFAULT;
            eReturnValues ret = UNKNOWN;
            const std::string text =
                library_Output_Of([&] { ret = run(runner, &device, false, false, password_Of("pw")); });
            EXPECT_EQ(NOT_SUPPORTED, ret);
            EXPECT_EQ("Security Feature Not Supported by device.\n", text);
            EXPECT_TRUE(security_Commands().empty());
        }
}

// Unlike the table test, this one leaves the verbosity as open() sets it. The frozen notice is
// then missing, while the "Nothing to do" line of unlock is still printed.
TEST_F(AtaSecurityRunners, NoticesNeedVerbosityOneButTheNothingToDoOfUnlock)
{
    open(AtaSecurityPath::native);
    ata().freeze_Security();
    EXPECT_EQ("", library_Output_Of([&] { run(Runner::set, &device, false, false, password_Of("pw")); }));
    // Opened again because the drive from the first half is frozen, and unlock would then report
    // that instead.
    open(AtaSecurityPath::native);
    SEC5(ata());
    EXPECT_EQ("ATA security is not locked. Nothing to do.\n",
              library_Output_Of([&] { run(Runner::unlock, &device, false, false, password_Of("pw")); }));
}

// The state is read from the drive, not from the IDENTIFY data of the opening.
TEST_F(AtaSecurityRunners, AChangeSinceTheOpeningIsSeen)
{
    // The freeze comes after open(), so data kept from the opening would still show an unfrozen
    // drive. FROZEN with no command sent proves the state was read again.
    open(AtaSecurityPath::native);
    ata().freeze_Security();
    EXPECT_EQ(FROZEN, run_Set_ATA_Security_Password(&device, false, false, password_Of("pw")));
    EXPECT_TRUE(security_Commands().empty());
}

TEST_F(AtaSecurityRunners, TheForceFlagChoosesThePath)
{
    // A bridge that also passes ATA commands through: forced native, the ATA commands go out.
    open(AtaSecurityPath::bridge);
    // The first flag says that the second one counts, and the second chooses EFh when true and
    // native when false. The bridge would use EFh by itself, so the count of zero below shows that
    // the flag overrode that choice.
    EXPECT_EQ(SUCCESS, run_Set_ATA_Security_Password(&device, true, false, password_Of("pw")));
    EXPECT_EQ(SimAtaSecurityState::unlocked, ata().security_State());
    EXPECT_EQ(0u, security_Protocol_Commands(0xEF).size());

    // libata forced onto protocol EFh: refused, so the state shows no security at all.
    SimAtaDriveConfig config = security_Drive_Config();
    config.trustedComputing = true;
    open(AtaSecurityPath::native, config);
    device.verbosity = VERBOSITY_DEFAULT;
    const std::string text =
        library_Output_Of([&] { EXPECT_EQ(NOT_SUPPORTED, run_Freeze_ATA_Security(&device, true, true)); });
    EXPECT_EQ("Security Feature Not Supported by device.\n", text);
    // Plain disabled and not disabledFrozen: the freeze did not reach the drive by the other path
    // either.
    EXPECT_EQ(SimAtaSecurityState::disabled, ata().security_State());
}

// A SAS disk: no ATA drive and no protocol EFh.
TEST_F(AtaSecurityRunners, ASasDiskIsNotSupported)
{
    open_Sas_Disk();
    for (Runner runner : {Runner::freeze, Runner::set, Runner::unlock, Runner::disable})
    {
        eReturnValues ret = UNKNOWN;
        const std::string text =
            library_Output_Of([&] { ret = run(runner, &device, false, false, password_Of("pw")); });
        EXPECT_EQ(NOT_SUPPORTED, ret) << runner_Name(runner);
        // Only unlock explains itself here; the other three return NOT_SUPPORTED without a word.
        EXPECT_EQ(runner == Runner::unlock ? "Not an ATA drive or ATA security protocol is not supported\n" : "", text);
    }
    for (const SimCommandRecord& io : sim->machine().log().sg_Io())
        EXPECT_TRUE(io.opcode() == 0xA2 && io.cdb[1] == 0x00) << "only the protocol list was asked for: " << io.text();
}

// Needs no fixture, since no drive is opened. The null pointer has to be caught before the device
// is read for its verbosity or type.
TEST(AtaSecurityRunnersNull, NoDeviceIsABadParameter)
{
    for (Runner runner : {Runner::freeze, Runner::set, Runner::unlock, Runner::disable})
        EXPECT_EQ(BAD_PARAMETER, run(runner, nullptr, false, false, password_Of("pw")));
    EXPECT_EQ(BAD_PARAMETER,
              run_ATA_Security_Erase(nullptr, ATA_SECURITY_ERASE_STANDARD_ERASE, false, false, password_Of("pw")));
}
} // namespace

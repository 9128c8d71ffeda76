// Sanitize on the simulated drives: the verdict of a watched sanitize against how the drive ended
// it, to the last LBA; the progress and features per drive type; pass counts; the device lock;
// the freeze locks and the write-after-erase requirements.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "erase_sim_fixture.h"
#include "nvme_cmds.h"
#include "operations.h"
#include "sanitize.h"

namespace
{
constexpr uint64_t NS = 1000000000ULL;

// Builds options the runner accepts: it checks size and version, so both are filled in here and
// the refusal test spoils them one at a time. Polling is on, which makes a run return only once
// the sanitize has ended.
sanitizeOperationOptions options_Of(uint32_t type, uint8_t passes = 1, bool noDeallocate = false)
{
    sanitizeOperationOptions options;
    // Clears every field not set below, so that no stray flag or value reaches the runner.
    memset(&options, 0, sizeof(options));
    options.size = sizeof(options);
    options.version = SANITIZE_OPERATION_OPTIONS_VERSION;
    options.sanitizeType = type;
    options.pollForProgress = true;
    options.numberOfPasses = passes;
    options.noDeallocateOrZoneNoReset = noDeallocate;
    const uint8_t pattern[4] = {0x11, 0x22, 0x33, 0x44};
    memcpy(options.pattern, pattern, sizeof(pattern));
    return options;
}

// The members are public because the table lambdas reach them through a Sanitize reference, and
// C++ does not let the derived test classes use protected members that way.
class Sanitize : public EraseSimFixture
{
  public:
    // NVMe Sanitize Config (feature 17h) bit 0, NODRM.
    void set_No_Deallocate_Response(bool deallocate)
    {
        nvmeSetFeaturesOptions options;
        memset(&options, 0, sizeof(options));
        options.featureIdentifier = 0x17;
        // With 1 the controller carries out a no-deallocate sanitize and deallocates anyway; with
        // 0 it refuses the command. The verdict table covers both outcomes.
        options.featureValue = deallocate ? 1 : 0;
        // A fatal assertion in a helper ends the helper, not the test, so a failure here is
        // reported and the calling row still runs.
        ASSERT_EQ(SUCCESS, nvme_Set_Features(&device, &options));
    }
    SimNvmeControllerConfig no_Deallocate_Inhibited()
    {
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        // The low three bits offer crypto erase, block erase and overwrite; bit 29 says that the
        // no-deallocate request is inhibited.
        config.sanicap = 0x20000007;
        return config;
    }
};

// How each drive type ends a watched sanitize, and the verdict: SUCCESS only on the drive's record
// of a completed sanitize, with every LBA to the last erased; a failure leaves the old data.
TEST_F(Sanitize, VerdictFollowsTheDrivesFinalState)
{
    // One watched run: setUp opens and prepares the drive, options go to the runner, and the last
    // three fields give the expected return code, the state of the media and whether 100.00% may
    // appear in the output.
    struct Row
    {
        const char* what;
        std::function<void(Sanitize&)> setUp;
        sanitizeOperationOptions options;
        eReturnValues verdict;
        bool erased;
        bool printsComplete;
    };
    const Row rows[] = {
        {"ATA block erase completes",
         [](Sanitize& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             config.sanitizeMs = 7500;
             t.open_Ata(config);
         },
         options_Of(SANITIZE_BLOCK_ERASE), SUCCESS, true, true},
        {"ATA crypto erase fails",
         [](Sanitize& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             config.sanitizeMs = 3000;
             t.open_Ata(config);
             // Has to follow the open, since it arms the drive that open_Ata has just put in
             // place.
             t.ata().fail_Next_Sanitize();
         },
         options_Of(SANITIZE_CRYPTO_ERASE), FAILURE, false, false},
        {"ATA frozen",
         [](Sanitize& t) {
             t.open_Ata();
             // The freeze lock is set before the run, so the runner must report FROZEN and leave
             // the data as it was.
             ASSERT_EQ(SUCCESS, sanitize_Freezelock(&t.device));
         },
         options_Of(SANITIZE_BLOCK_ERASE), FROZEN, false, false},
        {"ATA overwrite completes", [](Sanitize& t) { t.open_Ata(); }, options_Of(SANITIZE_OVERWRITE_ERASE, 3), SUCCESS,
         true, true},
        {"SCSI block erase completes",
         [](Sanitize& t) {
             SimScsiSecurityConfig security;
             security.sanitizeSeconds = 5;
             t.open_Secure_Scsi(erase_Sas_Config(), security);
         },
         options_Of(SANITIZE_BLOCK_ERASE), SUCCESS, true, true},
        {"SCSI crypto erase fails",
         [](Sanitize& t) {
             SimScsiSecurityConfig security;
             security.sanitizeSeconds = 5;
             t.open_Secure_Scsi(erase_Sas_Config(), security);
             t.secure_Disk().fail_Next_Sanitize();
         },
         options_Of(SANITIZE_CRYPTO_ERASE), FAILURE, false, false},
        {"NVMe block erase completes (SSTAT 1)", [](Sanitize& t) { t.open_Nvme(); }, options_Of(SANITIZE_BLOCK_ERASE),
         SUCCESS, true, true},
        {"NVMe no-deallocate answered by deallocating (SSTAT 4)",
         [](Sanitize& t) {
             // The feature is set on the opened controller, before the sanitize is sent. Without
             // this step the same options are refused, as the next row shows.
             t.open_Nvme(t.no_Deallocate_Inhibited());
             t.set_No_Deallocate_Response(true);
         },
         options_Of(SANITIZE_CRYPTO_ERASE, 1, true), SUCCESS, true, true},
        {"NVMe no-deallocate refused", [](Sanitize& t) { t.open_Nvme(t.no_Deallocate_Inhibited()); },
         options_Of(SANITIZE_CRYPTO_ERASE, 1, true), COMMAND_FAILURE, false, false},
        {"NVMe block erase fails (SSTAT 3)",
         [](Sanitize& t) {
             t.open_Nvme();
             t.nvme->fail_Next_Sanitize();
         },
         options_Of(SANITIZE_BLOCK_ERASE), FAILURE, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        row.setUp(*this);
        device.verbosity = VERBOSITY_DEFAULT;
        eReturnValues result = UNKNOWN;
        // Captures the library's output during the run while the lambda hands the return code out
        // by reference.
        const std::string out = library_Output_Of([&] { result = run_Sanitize_Operation2(&device, row.options); });
        // COMMAND_FAILURE in the table stands for any result but SUCCESS; the other verdicts must
        // match exactly.
        if (row.verdict == COMMAND_FAILURE)
            EXPECT_NE(SUCCESS, result);
        else
            EXPECT_EQ(row.verdict, result);
        // Both outcomes are checked on the media itself, so a wrong verdict cannot hide behind a
        // matching return code.
        EXPECT_TRUE(row.erased ? erased_All() : untouched());
        // Failed runs must not show 100.00%, even though their polling came to an end too.
        EXPECT_EQ(row.printsComplete, out.find("100.00%") != std::string::npos) << out;
        // The lock must be given back on the failure and refusal paths as well as after success.
        EXPECT_FALSE(device_Locked());
    }
}

TEST_F(Sanitize, TheDeviceIsLockedWhileTheSanitizeIsSent)
{
    open_Ata();
    bool lockedAtCommand = false;
    // The predicate is used as a probe: it notes whether the device is locked when the command
    // arrives and returns false, so the fault itself does not fire and the sanitize goes on
    // normally.
    ata().faults().add(SimAtaFault::when([&](const SimAtaTaskFile& tf) {
        // Command B4h is shared by the sanitize subcommands, status polls included; feature 0012h
        // picks out the block erase.
        if (tf.command == 0xB4 && tf.feature == 0x0012)
            lockedAtCommand = device_Locked();
        return false;
    }));
    EXPECT_FALSE(device_Locked());
    ASSERT_EQ(SUCCESS, run_Sanitize_Operation(&device, SANITIZE_BLOCK_ERASE, true, nullptr, 0));
    EXPECT_TRUE(lockedAtCommand);
    EXPECT_FALSE(device_Locked());
}

// What reaches the drive for a pass count, and the counts refused before anything is sent.
TEST_F(Sanitize, OverwritePassCounts)
{
    // Passes is what the caller asks for and sent is the value found in the command's pass field.
    // The two differ for 16 passes on ATA and NVMe.
    struct Row
    {
        eDeviceKind type;
        uint8_t passes;
        eReturnValues result;
        int sent; // -1: nothing sent
    };
    // ATA and NVMe carry the count in four bits, so 16 goes out as 0 and 17 cannot be expressed.
    // SCSI takes up to 31 and sends it as it is. A count of 0 is refused for ATA, since on the
    // wire it would mean 16.
    const Row rows[] = {
        {ATA_DRIVE, 16, SUCCESS, 0},         {ATA_DRIVE, 15, SUCCESS, 15},  {ATA_DRIVE, 17, BAD_PARAMETER, -1},
        {ATA_DRIVE, 0, BAD_PARAMETER, -1},   {SCSI_DRIVE, 31, SUCCESS, 31}, {SCSI_DRIVE, 17, SUCCESS, 17},
        {SCSI_DRIVE, 32, BAD_PARAMETER, -1}, {NVME_DRIVE, 16, SUCCESS, 0},  {NVME_DRIVE, 17, BAD_PARAMETER, -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.type << " " << int(row.passes));
        if (row.type == ATA_DRIVE)
            open_Ata();
        else if (row.type == SCSI_DRIVE)
            open_Secure_Scsi();
        else
            open_Nvme();
        EXPECT_EQ(row.result, run_Sanitize_Operation2(&device, options_Of(SANITIZE_OVERWRITE_ERASE, row.passes)));
        EXPECT_FALSE(device_Locked());
        // Stays -1 when no overwrite is found below, which tells a refused count from 16 passes
        // sent as 0.
        int sent = -1;
        if (row.type == ATA_DRIVE)
        {
            // Looks for the overwrite subcommand, feature 0014h, because the status polls use the
            // same command code. The low four bits of the count register hold the passes.
            for (const SimAtaExecuted& done : ata().commands())
                if (done.taskFile.command == 0xB4 && done.taskFile.feature == 0x0014)
                    sent = done.taskFile.count & 0x0F;
        }
        else if (row.type == SCSI_DRIVE)
        {
            // Calling back() on an empty list is undefined, and a refused count leaves this list
            // empty.
            if (!secure_Disk().sanitizes().empty())
                sent = secure_Disk().sanitizes().back().passes;
        }
        else
        {
            // Opcode 84h is the NVMe Sanitize command, and bits 4 to 7 of its dword 10 hold the
            // pass count.
            for (uint32_t cdw10 : nvme_Admin(0x84))
                sent = static_cast<int>((cdw10 >> 4) & 0x0F);
        }
        EXPECT_EQ(row.sent, sent);
        EXPECT_TRUE(row.result == SUCCESS ? erased_All() : untouched());
    }
}

TEST_F(Sanitize, ProgressPerDriveTypeWhileRunning)
{
    struct Row
    {
        const char* what;
        std::function<void(Sanitize&)> open;
    };
    // Each drive is set to need 100 simulated seconds, given in milliseconds for ATA, so that
    // elapsed seconds equal percent.
    const Row rows[] = {
        {"ATA",
         [](Sanitize& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             config.sanitizeMs = 100000;
             t.open_Ata(config);
         }},
        {"SCSI",
         [](Sanitize& t) {
             SimScsiSecurityConfig security;
             security.sanitizeSeconds = 100;
             t.open_Secure_Scsi(erase_Sas_Config(), security);
         }},
        {"NVMe",
         [](Sanitize& t) {
             SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
             config.blockEraseSeconds = 100;
             t.open_Nvme(config);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        row.open(*this);
        // Started without polling, so the call returns while the drive is still working.
        ASSERT_EQ(SUCCESS, run_Sanitize_Operation(&device, SANITIZE_BLOCK_ERASE, false, nullptr, 0));
        clock->advance_Nanoseconds(50 * NS);
        double percent = -1;
        sanitizeProgressStatus status = SANITIZE_STATUS_UNKNOWN;
        // Either return code is accepted while the sanitize runs; the status value is what must
        // say it is in progress.
        const eReturnValues result = get_Sanitize_Progress(&device, &percent, &status);
        EXPECT_TRUE(result == SUCCESS || result == IN_PROGRESS) << result;
        EXPECT_EQ(SANITIZE_STATUS_IN_PROGRESS, status);
        EXPECT_NEAR(50.0, percent, 0.01);
        // The first letter of the row's name singles out the ATA row, so renaming a row can change
        // what is checked here.
        EXPECT_TRUE(untouched() || row.what[0] == 'A'); // ATA erases as it starts
        // Brings the total to 101 seconds, just past the 100 the drive needs.
        clock->advance_Nanoseconds(51 * NS);
        EXPECT_EQ(SUCCESS, get_Sanitize_Progress(&device, &percent, &status));
        EXPECT_NE(SANITIZE_STATUS_IN_PROGRESS, status);
        EXPECT_TRUE(erased_All());
    }
}

// What each drive's own record reads as before anything ran, or after a scripted answer.
TEST_F(Sanitize, ProgressStatusFromTheDrivesRecord)
{
    double percent = -1;
    sanitizeProgressStatus status = 0;
    open_Nvme();
    EXPECT_EQ(SUCCESS, get_Sanitize_Progress(&device, &percent, &status));
    EXPECT_EQ(SANITIZE_STATUS_NEVER_SANITIZED, status);

    open_Ata(erase_Ata_Config(), descriptor_Sense_Sat());
    EXPECT_EQ(SUCCESS, get_Sanitize_Progress(&device, &percent, &status));
    EXPECT_EQ(SANITIZE_STATUS_NEVER_SANITIZED, status);
    struct Row
    {
        uint8_t reason;
        sanitizeProgressStatus status;
    };
    // Reasons 0 to 4 map to status values 4 to 8, the reason plus 4. Reason 9 lies outside that
    // run and gets status 9.
    for (const Row& row : {Row{0, 4}, Row{1, 5}, Row{2, 6}, Row{3, 7}, Row{4, 8}, Row{9, 9}})
    {
        SCOPED_TRACE(int(row.reason));
        SimAtaOutputs answer;
        // Status 51h has the error bit set and error 04h is the abort bit, so this is a failed
        // command whose reason is read from the LBA field.
        answer.status = 0x51;
        answer.error = 0x04;
        answer.lba = row.reason;
        // One answer per row: the fault is used up by the progress call below, and the next row
        // adds its own.
        ata().faults().add(SimAtaFault::on_Command(0xB4).outputs(answer).once());
        EXPECT_NE(SUCCESS, get_Sanitize_Progress(&device, &percent, &status));
        EXPECT_EQ(row.status, status);
    }
    // No error this time: bit 14 of the count says a sanitize is running, and the LBA holds the
    // progress out of 65536. 8000h is 32768, exactly half.
    SimAtaOutputs running;
    running.count = 0x4000;
    running.lba = 0x8000;
    ata().faults().add(SimAtaFault::on_Command(0xB4).outputs(running).once());
    EXPECT_EQ(SUCCESS, get_Sanitize_Progress(&device, &percent, &status));
    EXPECT_EQ(SANITIZE_STATUS_IN_PROGRESS, status);
    EXPECT_DOUBLE_EQ(50.0, percent);

    // A drive type without sanitize: nothing read, unknown and 0 percent.
    device.driveInfo.driveType = FLASH_DRIVE;
    // Starting values that differ from the expected ones, so the call has to overwrite both even
    // though it returns NOT_SUPPORTED.
    percent = 42;
    status = SANITIZE_STATUS_SUCCESS;
    EXPECT_EQ(NOT_SUPPORTED, get_Sanitize_Progress(&device, &percent, &status));
    EXPECT_EQ(SANITIZE_STATUS_UNKNOWN, status);
    EXPECT_EQ(0.0, percent);
}

TEST_F(Sanitize, FeaturesPerDriveType)
{
    struct Row
    {
        const char* what;
        std::function<void(Sanitize&)> open;
        eReturnValues result;
        bool supported, block, overwrite, crypto, exitFailure, freeze, antiFreeze, standard;
        uint8_t passes;
        bool noDeallocateInhibited;
        uint32_t responseMode;
    };
    // The flags follow the order of the declaration: supported, block, overwrite, crypto, exit
    // failure mode, freeze lock, anti-freeze lock, standard overwrite. After them come the maximum
    // passes, the inhibited flag and the response mode.
    const Row rows[] = {
        {"ATA, all", [](Sanitize& t) { t.open_Ata(); }, SUCCESS, true, true, true, true, true, true, true, false, 16,
         false, 0},
        {"ATA, crypto only",
         [](Sanitize& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             // With crypto erase left, the drive still counts as supporting sanitize and keeps the
             // freeze lock, but the pass limit drops to 0 along with overwrite.
             config.sanitizeBlockErase = config.sanitizeOverwrite = config.sanitizeAntifreeze = false;
             t.open_Ata(config);
         },
         SUCCESS, true, false, false, true, true, true, false, false, 0, false, 0},
        {"ATA, none",
         [](Sanitize& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             // An ATA drive without the feature answers SUCCESS with every flag false, unlike the
             // NVMe controller in the last row, which gives NOT_SUPPORTED.
             config.sanitize = false;
             t.open_Ata(config);
         },
         SUCCESS, false, false, false, false, false, false, false, false, 0, false, 0},
        {"SAS", [](Sanitize& t) { t.open_Secure_Scsi(); }, SUCCESS, true, true, true, true, true, false, false, true,
         31, false, 0},
        {"SAS reporting vendor ATA",
         [](Sanitize& t) {
             SimScsiDiskConfig config = erase_Sas_Config();
             // The vendor string alone lowers the pass limit from 31 to 16, the most that the
             // four-bit ATA count can carry.
             config.vendor = "ATA";
             t.open_Secure_Scsi(config);
         },
         SUCCESS, true, true, true, true, true, false, false, true, 16, false, 0},
        {"SAS block erase only",
         [](Sanitize& t) {
             SimScsiSecurityConfig security;
             security.sanitizeCrypto = security.sanitizeOverwrite = false;
             t.open_Secure_Scsi(erase_Sas_Config(), security);
         },
         SUCCESS, true, true, false, false, true, false, false, false, 0, false, 0},
        {"SAS of SPC-2",
         [](Sanitize& t) {
             SimScsiDiskConfig config = erase_Sas_Config();
             // Version 04h claims SPC-2, and the query then returns NOT_SUPPORTED although this
             // disk does have sanitize. A newer disk without sanitize returns SUCCESS with no
             // flags set.
             config.version = 0x04;
             t.open_Secure_Scsi(config);
         },
         NOT_SUPPORTED, false, false, false, false, false, false, false, false, 0, false, 0},
        {"SAS without sanitize", [](Sanitize& t) { t.open_Scsi(); }, SUCCESS, false, false, false, false, false, false,
         false, false, 0, false, 0},
        {"NVMe", [](Sanitize& t) { t.open_Nvme(); }, SUCCESS, true, true, true, true, true, false, false, true, 0,
         false, 0},
        {"NVMe, no-deallocate inhibited", [](Sanitize& t) { t.open_Nvme(t.no_Deallocate_Inhibited()); }, SUCCESS, true,
         true, true, true, true, false, false, true, 0, true, 2},
        {"NVMe, no-deallocate answered by deallocating",
         [](Sanitize& t) {
             t.open_Nvme(t.no_Deallocate_Inhibited());
             // Changes the expected response mode from 2 to 1. A controller that does not inhibit
             // no-deallocate reports mode 0.
             t.set_No_Deallocate_Response(true);
         },
         SUCCESS, true, true, true, true, true, false, false, true, 0, true, 1},
        {"NVMe without sanitize",
         [](Sanitize& t) {
             SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
             config.sanicap = 0;
             t.open_Nvme(config);
         },
         NOT_SUPPORTED, false, false, false, false, false, false, false, false, 0, false, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        row.open(*this);
        sanitizeFeatureSupport support;
        // The structure starts at zero, so the rows that expect false and 0 do not depend on what
        // was on the stack.
        memset(&support, 0, sizeof(support));
        EXPECT_EQ(row.result, get_Sanitize_Device_Features(&device, &support));
        EXPECT_EQ(row.supported, support.sanitizeSupported);
        EXPECT_EQ(row.block, support.blockEraseSupported);
        EXPECT_EQ(row.overwrite, support.overwriteSupported);
        EXPECT_EQ(row.crypto, support.cryptoEraseSupported);
        EXPECT_EQ(row.exitFailure, support.exitFailureModeSupported);
        EXPECT_EQ(row.freeze, support.freezeLockSupported);
        EXPECT_EQ(row.antiFreeze, support.antiFreezeLockSupported);
        EXPECT_EQ(row.standard, support.standardOverwrite);
        EXPECT_EQ(row.passes, support.maximumOverwritePasses);
        EXPECT_EQ(row.noDeallocateInhibited, support.noDeallocateInhibited);
        EXPECT_EQ(row.responseMode, support.noDeallocateResponseMode);
    }
}

TEST_F(Sanitize, WriteAfterEraseRequirements)
{
    struct Row
    {
        uint8_t blockField, cryptoField;
        uint8_t protectionType;
        bool thin;
        uint32_t block, crypto;
    };
    // Four of the five rows give back the disk's two fields unchanged. With protection information
    // and no thin provisioning, fields 1 and 3 both become 4, while 0/0 and 3/3 stay as they are.
    const Row rows[] = {
        {1, 3, 1, false, 4, 4}, // formatted with PI, no provisioning: a write may be needed
        {0, 0, 1, false, 0, 0}, {3, 3, 1, false, 3, 3}, {1, 2, 1, true, 1, 2}, {2, 1, 0, false, 2, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << int(row.blockField) << "/" << int(row.cryptoField) << " PI "
                                        << int(row.protectionType) << " thin " << row.thin);
        SimScsiDiskConfig config = erase_Sas_Config();
        config.protectionType = row.protectionType;
        config.thinProvisioned = row.thin;
        SimScsiSecurityConfig security;
        security.writeAfterBlockErase = row.blockField;
        security.writeAfterCryptoErase = row.cryptoField;
        open_Secure_Scsi(config, security);
        // Neither 9 is an expected answer, so a field the call failed to write would show up.
        writeAfterEraseRequirement requirement = {9, 9};
        EXPECT_EQ(SUCCESS, is_Write_After_Erase_Required(&device, &requirement));
        EXPECT_EQ(row.block, requirement.blockErase);
        EXPECT_EQ(row.crypto, requirement.cryptoErase);
        sanitizeFeatureSupport support;
        memset(&support, 0, sizeof(support));
        // The feature query must report the same two requirements as the direct call.
        get_Sanitize_Device_Features(&device, &support);
        EXPECT_EQ(row.block, support.writeAfterBlockErase);
        EXPECT_EQ(row.crypto, support.writeAfterCryptoErase);
    }
    open_Ata();
    writeAfterEraseRequirement requirement = {9, 9};
    // Even when the drive type is not supported, both fields are reset from 9 to 0.
    EXPECT_EQ(NOT_SUPPORTED, is_Write_After_Erase_Required(&device, &requirement));
    EXPECT_EQ(0u, requirement.blockErase);
    EXPECT_EQ(0u, requirement.cryptoErase);
}

TEST_F(Sanitize, FreezeLocks)
{
    open_Ata(erase_Ata_Config(), descriptor_Sense_Sat());
    EXPECT_EQ(SUCCESS, sanitize_Anti_Freezelock(&device));
    EXPECT_EQ(ABORTED, sanitize_Freezelock(&device)); // refused because of the anti-freeze lock
    // A new drive is needed here: the anti-freeze lock on the first one would refuse the freeze
    // lock.
    open_Ata(erase_Ata_Config(), descriptor_Sense_Sat());
    // The general runner also accepts the freeze lock as a sanitize type, and the result must be
    // the same locked state.
    EXPECT_EQ(SUCCESS, run_Sanitize_Operation(&device, SANITIZE_FREEZELOCK, false, nullptr, 0));
    EXPECT_EQ(FROZEN, sanitize_Anti_Freezelock(&device));
    double percent = 0;
    sanitizeProgressStatus status = 0;
    // Reading progress still succeeds on a frozen drive; the lock shows in the status value and
    // not in the return code.
    EXPECT_EQ(SUCCESS, get_Sanitize_Progress(&device, &percent, &status));
    EXPECT_EQ(SANITIZE_STATUS_FROZEN, status);
    // The drive is still frozen, yet type 5 gives NOT_SUPPORTED and not FROZEN.
    EXPECT_EQ(NOT_SUPPORTED, run_Sanitize_Operation(&device, 5, false, nullptr, 0));
    open_Nvme();
    EXPECT_EQ(NOT_SUPPORTED, sanitize_Freezelock(&device));
    EXPECT_EQ(NOT_SUPPORTED, sanitize_Anti_Freezelock(&device));
}

TEST_F(Sanitize, RunnerRefusesBadOptionsAndHonoursARunningSanitize)
{
    open_Nvme();
    sanitizeOperationOptions options = options_Of(SANITIZE_BLOCK_ERASE);
    options.version = 0;
    EXPECT_EQ(BAD_PARAMETER, run_Sanitize_Operation2(&device, options));
    // Built afresh so that the bad size is the only fault in the options.
    options = options_Of(SANITIZE_BLOCK_ERASE);
    options.size = 16;
    EXPECT_EQ(BAD_PARAMETER, run_Sanitize_Operation2(&device, options));
    // Both refusals must come before a Sanitize command reaches the controller.
    EXPECT_TRUE(nvme_Admin(0x84).empty());

    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // A block erase of 100 simulated seconds is sure to be running still when the second request
    // comes.
    config.blockEraseSeconds = 100;
    open_Nvme(config);
    ASSERT_EQ(SUCCESS, run_Sanitize_Operation(&device, SANITIZE_BLOCK_ERASE, false, nullptr, 0));
    options = options_Of(SANITIZE_CRYPTO_ERASE);
    options.pollForProgress = false;
    // Without polling, a request made during a running sanitize returns at once and its crypto
    // erase is not started.
    EXPECT_EQ(IN_PROGRESS, run_Sanitize_Operation2(&device, options));
    EXPECT_EQ(1u, nvme_Admin(0x84).size()); // no second sanitize while one runs
    options.pollForProgress = true;
    EXPECT_EQ(SUCCESS, run_Sanitize_Operation2(&device, options)); // waits for the running one
    // The media was erased by the block erase that was already running, and its success is what
    // the waiting call reported.
    EXPECT_TRUE(erased_All());
}

TEST_F(Sanitize, ShowPrintsTheLineOfTheStatus)
{
    open_Nvme();
    // The expectation inside the lambda checks the return code, while the whole text, with its
    // leading tab and newline, is compared afterwards.
    std::string out = library_Output_Of([&] { EXPECT_EQ(SUCCESS, show_Sanitize_Progress(&device)); });
    EXPECT_EQ("\tThis device has never been sanitized.\n", out);
    // Polling makes this return after the sanitize has ended, so the second report describes a
    // finished operation and not a running one.
    ASSERT_EQ(SUCCESS, run_Sanitize_Operation(&device, SANITIZE_CRYPTO_ERASE, true, nullptr, 0));
    out = library_Output_Of([&] { EXPECT_EQ(SUCCESS, show_Sanitize_Progress(&device)); });
    EXPECT_EQ("\tThe last sanitize operation completed successfully\n", out);
}
} // namespace

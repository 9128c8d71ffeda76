// The Orvik drives' vendor SCT operations against the simulated drive: the SCT status poll on the
// virtual clock, the tunable over-provisioning check over a table of IDENTIFY configurations, the
// diagnostic pages, the panic-log count and dump to a file, and the refusal of other drives.
#include <dirent.h>

#include <fstream>
#include <iterator>

#include "ata_sct.h"
#include "features_sim_fixture.h"
#include "maker_family.h"
#include "sim_maker_presets.h"
#include "temp_dir.h"
#include "vornake_orvik_operations.h"

namespace
{
// Either opcode may fetch a log page, since both the plain and the DMA form read the same log.
// Code that looks for a log read has to accept the two together and tell pages apart by the low
// LBA byte.
constexpr uint8_t READ_LOG_EXT = 0x2F;
constexpr uint8_t READ_LOG_DMA_EXT = 0x47;
constexpr uint8_t SCT_STATUS_LOG = 0xE0;
// The action and function codes of the command the poll is asked about. start_Dump() sends the
// same two values low byte first: 0xC220 as 20h C2h and 0x0001 as 01h 00h.
constexpr uint16_t PANIC = 0xC220;
constexpr uint16_t DUMP = 0x0001;
constexpr uint64_t ONE_SECOND_NS = 1000000000ULL;

class OrvikTest : public FeaturesSimFixture
{
  protected:
    // Changes to the SCT model must be made in `sct` before this call, because the drive
    // configuration is built from it here.
    void open_Orvik(const SimVornakeSctConfig& sct = sim_Vornake_Orvik_Sct_Config())
    {
        open_Orvik_Drive(sim_Vornake_Orvik_Drive_Config(sct));
    }
    // A failed ASSERT in a void helper returns only from the helper, so the calling test would run
    // on after a family mismatch. The family is checked here because the operations refuse other
    // drives with NOT_SUPPORTED.
    void open_Orvik_Drive(const SimAtaDriveConfig& config)
    {
        open_Sata(config);
        ASSERT_EQ(VORNAKE_VENDOR_G, is_Vornake_Family(device.get()));
    }
    // Reaches the SCT model through the open drive's own configuration, so a drive carrying one
    // must have been opened first.
    SimVornakeSct& orvik() { return *sata->ata.config().vornakeSct; }

    // SCT status reads (log E0h) since the last clear.
    size_t status_Reads() const
    {
        // Counts both read opcodes, so the expected numbers hold whichever transfer form the
        // library picks. Reads of other logs, such as the diagnostic identify page at E1h, are
        // left out by the LBA test.
        size_t reads = 0;
        for (const SimAtaExecuted& executed : ata_Sent())
            if ((executed.taskFile.command == READ_LOG_EXT || executed.taskFile.command == READ_LOG_DMA_EXT) &&
                executed.taskFile.lba_Low() == SCT_STATUS_LOG)
                ++reads;
        return reads;
    }
    // Sends the vendor command the poll then waits for.
    void start_Dump()
    {
        // The rest of the 512-byte key page is zero. The first two bytes are the action and the
        // next two the function, so this matches PANIC and DUMP.
        uint8_t key[512] = {0x20, 0xC2, 0x01, 0x00};
        ASSERT_EQ(SUCCESS, send_ATA_SCT_Command(device.get(), key, sizeof(key), false));
        // Forgetting the commands and waits so far lets a test count only what the poll itself
        // does. The key page must already have been accepted, because the model reports the status
        // of the last command.
        clear_Sent();
        clock->clear_Waits();
    }
};

// ---- SCT status poll ----

struct PollCase
{
    const char* what;
    // How long the simulated command stays busy on the virtual clock, so even the 2000 s row takes
    // no real time.
    uint32_t busyMs;
    bool running;
    // Number of retries, not of readings: a limit of 2 allows three readings with two waits
    // between them.
    uint32_t retryLimit;
    eReturnValues result;
    // Includes the first reading, which happens without waiting. Busy for 3 s is read at 0, 1, 2
    // and 3 s, which makes four.
    size_t reads;
};

TEST_F(OrvikTest, StatusPollWaitsOneSecondAndGivesUp)
{
    // The running rows show that a limit of 1 is passed over while the status says the command
    // runs. The last row then stops after 900 waits, so 901 readings, although the command would
    // need 2000 s.
    const PollCase cases[] = {
        {"idle at once", 0, false, 20, SUCCESS, 1},
        {"busy for 3 s", 3000, false, 20, SUCCESS, 4},
        {"busy beyond the limit", 60000, false, 2, COMMAND_TIMEOUT, 3},
        {"limit 0 still reads once", 60000, false, 0, COMMAND_TIMEOUT, 1},
        // FFFFh: the command says it runs, so the limit does not count; 900 readings do.
        {"running for 5 s past the limit", 5000, true, 1, SUCCESS, 6},
        {"running for ever", 2000000, true, 1, COMMAND_TIMEOUT, 901},
    };
    for (const PollCase& c : cases)
    {
        // A new configuration and a new drive for each row, so no busy time or running flag
        // carries over from the row before.
        SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
        sct.busyMs = c.busyMs;
        sct.runningStatus = c.running;
        open_Orvik(sct);
        start_Dump();
        EXPECT_EQ(c.result, ata_SCT_Check_Status(device.get(), c.retryLimit, PANIC, DUMP)) << c.what;
        EXPECT_EQ(c.reads, status_Reads()) << c.what;
        const std::vector<uint64_t> waits = clock->waits();
        // Waits lie only between readings: there is none before the first and none after the last,
        // not even on a timeout. No row expects zero reads, so the unsigned subtraction cannot
        // wrap.
        EXPECT_EQ(c.reads - 1, waits.size()) << c.what;
        for (uint64_t wait : waits)
            EXPECT_EQ(ONE_SECOND_NS, wait) << c.what;
    }
}

TEST_F(OrvikTest, StatusOfAnotherCommandIsAnInterruption)
{
    // The 5 s of busy time matter: a poll that looked only at the busy state would wait here. The
    // expected single reading without waits shows that the command codes are compared first.
    SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
    sct.statusNamesOtherCommand = true;
    sct.busyMs = 5000;
    open_Orvik(sct);
    start_Dump();
    EXPECT_EQ(COMMAND_INTERRUPTED, ata_SCT_Check_Status(device.get(), 20, PANIC, DUMP));
    EXPECT_EQ(1u, status_Reads());
    EXPECT_TRUE(clock->waits().empty());

    // The right action with another function is another command as well.
    open_Orvik();
    // The drive now reports the dump itself, and only the function passed to the poll differs,
    // 0x0000 against the 0x0001 sent.
    start_Dump();
    EXPECT_EQ(COMMAND_INTERRUPTED, ata_SCT_Check_Status(device.get(), 20, PANIC, 0x0000));
}

TEST_F(OrvikTest, CommandEndedWithAnSctErrorIsNoSuccess)
{
    open_Orvik();
    // A key page the drive refuses leaves its error code in the extended status.
    uint8_t key[512] = {0x20, 0xC2, 0x01, 0x00, 0x09};
    // start_Dump() cannot be used here because it asserts that the send succeeds. The poll that
    // follows must report the error left behind, although nothing is busy any more.
    EXPECT_NE(SUCCESS, send_ATA_SCT_Command(device.get(), key, sizeof(key), false));
    EXPECT_EQ(FAILURE, ata_SCT_Check_Status(device.get(), 20, PANIC, DUMP));
}

TEST_F(OrvikTest, StatusReadFailureIsReturned)
{
    open_Orvik();
    start_Dump();
    // Added after start_Dump(), since a fault on any command would otherwise abort the key page
    // itself instead of the status read.
    sata->ata.faults().add(SimAtaFault::on_Any_Command().abort());
    const eReturnValues result = ata_SCT_Check_Status(device.get(), 20, PANIC, DUMP);
    // The exact error is left open. What counts is that a failed read is neither taken for
    // completion nor retried until the limit, which is why no wait may have happened.
    EXPECT_NE(SUCCESS, result);
    EXPECT_NE(COMMAND_TIMEOUT, result);
    EXPECT_TRUE(clock->waits().empty());
}

// ---- Tunable capacity ----

constexpr uint64_t GIB_SECTORS = 1ULL << 21;
// Sector counts follow the rule 97696368 + 1953504 * (GB - 50). For 800 GB that is 97696368 +
// 1953504 * 750 = 1562824368, and 910 in place of 750 gives the 960 GB figure.
constexpr uint64_t GB800 = 1562824368;
constexpr uint64_t GB960 = 1875385008;

struct TunableCase
{
    const char* what;
    // Raw flash size as the diagnostic identify page reports it, in 512-byte sectors. Zero stands
    // for a drive that gives no value.
    uint64_t physicalSectors;
    // A count of sectors, while IDENTIFY holds the last address, so the loop stores one less.
    uint64_t userSectors;
    uint64_t nativeMaxLba;
    bool lba48, amac, security, locked, dlc;
    eReturnValues result;
    // The over-provisioning the drive can be switched to, not the one it has now: a drive at 28 %
    // yields 7 and one at 7 % yields 28.
    int32_t mode;
    uint64_t newMaxLba;
    const char* message; // printed at verbosity 1 ("" nothing)
};

TEST_F(OrvikTest, TunableCheckFollowsIdentifyAndTheIdemaRule)
{
    // Last address of 1024 GiB, well above both possible new maximums, so the native limit decides
    // only in the rows that lower it.
    const uint64_t native = (1ULL << 31) - 1;
    // The percentage sets raw GiB against user GB: 1024 over 800 gives 224 / 800 = 28 %, and 1024
    // over 960 gives 6.7 %, taken as 7. Several refusal rows break more than one condition to fix
    // the order of the checks: locked comes before the others, AMAC before security, and DLC last.
    // Only the row beyond the native maximum fails with mode and address already filled in.
    const TunableCase cases[] = {
        {"28 % to 7 %", 1024 * GIB_SECTORS, GB800, native, true, true, true, false, false, SUCCESS, 7, 1875385007, ""},
        {"7 % to 28 %", 1024 * GIB_SECTORS, GB960, native, true, true, true, false, false, SUCCESS, 28, 1562824367, ""},
        // 1000 GiB is 512 GiB raw, on which 800 GB is no over-provisioning at all.
        {"1000 GiB counts as 512", 1000 * GIB_SECTORS, GB800, native, true, true, true, false, false, FAILURE, 0, 0,
         "\nInvalid OP\n"},
        // 375 GB on 512 GiB raw: 37 %.
        {"other percentage", 512 * GIB_SECTORS, 97696368 + 1953504ULL * 325, native, true, true, true, false, false,
         FAILURE, 0, 0, "\nInvalid OP\n"},
        // 4096 GiB over 1067 GB is 284 %, whose low byte reads 28.
        {"284 % is not 28 %", 4096 * GIB_SECTORS, 97696368 + 1953504ULL * 1017, 8000000000ULL, true, true, true, false,
         false, FAILURE, 0, 0, "\nInvalid OP\n"},
        {"user capacity below 50 GB", 64 * GIB_SECTORS, 90000000, native, true, true, true, false, false, FAILURE, 0, 0,
         "\nInvalid OP\n"},
        {"no diagnostic capacity", 0, GB800, native, true, true, true, false, false, FAILURE, 0, 0, "\nInvalid OP\n"},
        {"beyond the native maximum", 1024 * GIB_SECTORS, GB800, GB960 - 2, true, true, true, false, false, FAILURE, 7,
         1875385007,
         "\nInvalid LBA!, trying to set LBA beyond limit, Native Max Address = 0x6FC81AAE, new LBA = 0x6FC81AAF\n"},
        {"native maximum just enough", 1024 * GIB_SECTORS, GB800, GB960 - 1, true, true, true, false, false, SUCCESS, 7,
         1875385007, ""},
        {"locked before all", 1024 * GIB_SECTORS, GB800, native, false, false, true, true, true, FAILURE, 0, 0,
         "\nDrive is in locked state\n"},
        {"no 48-bit", 1024 * GIB_SECTORS, GB800, native, false, true, true, false, true, FAILURE, 0, 0,
         "\n48-bit Address Support feature is not supported\n"},
        {"no AMAC", 1024 * GIB_SECTORS, GB800, native, true, false, false, false, true, FAILURE, 0, 0,
         "\nAMAC feature is not supported\n"},
        {"no ATA security", 1024 * GIB_SECTORS, GB800, native, true, true, false, false, true, FAILURE, 0, 0,
         "\nTCG is actiavted\n"},
        {"DLC", 1024 * GIB_SECTORS, GB800, native, true, true, true, false, true, FAILURE, 0, 0, "\nDLC is enabled\n"},
    };
    for (const TunableCase& c : cases)
    {
        SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
        sct.physicalSectors = c.physicalSectors;
        // Copies of the preset are changed before opening, because the drive takes its IDENTIFY
        // data from this configuration.
        SimAtaDriveConfig config = sim_Vornake_Orvik_Drive_Config(sct);
        config.identity.maxLba = c.userSectors - 1;
        config.nativeMaxLba = c.nativeMaxLba;
        config.lba48 = c.lba48;
        config.amac = c.amac;
        config.security = c.security;
        // DLC has no switch of its own here as 48-bit, AMAC and security do, so the row overrides
        // IDENTIFY word 131 directly.
        if (c.dlc)
            config.identifyWords[131] = 0x4002;
        open_Orvik_Drive(config);
        // Locking acts on the open simulated drive, so it comes after open_Orvik_Drive(), whose
        // family check then still runs on an unlocked drive.
        if (c.locked)
        {
            sata->ata.set_User_Password(std::vector<uint8_t>(32, 'p'), true);
        }
        device->verbosity = VERBOSITY_DEFAULT;
        int32_t mode = 0;
        uint64_t newMaxLba = 0;
        // Constructed after opening and inside the loop, so it holds only what the check prints
        // for this row.
        const capturedOutput printed;
        EXPECT_EQ(c.result, check_ATA_Orvik_Tunable(device.get(), &mode, &newMaxLba)) << c.what;
        EXPECT_EQ(c.mode, mode) << c.what;
        EXPECT_EQ(c.newMaxLba, newMaxLba) << c.what;
        EXPECT_EQ(c.message, printed.standard()) << c.what;
    }
}

TEST_F(OrvikTest, TunableCheckIsQuietAtVerbosityZero)
{
    // The same 1000 GiB that gives "Invalid OP" in the table above. Verbosity is not raised here,
    // so the result must come back without the text.
    SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
    sct.physicalSectors = 1000 * GIB_SECTORS;
    open_Orvik(sct);
    int32_t mode = 0;
    uint64_t newMaxLba = 0;
    const capturedOutput printed;
    EXPECT_EQ(FAILURE, check_ATA_Orvik_Tunable(device.get(), &mode, &newMaxLba));
    EXPECT_EQ("", printed.all());
}

TEST_F(OrvikTest, TunableCheckPassesFailuresOn)
{
    struct FailCase
    {
        const char* what;
        SimAtaFault fault;
    } cases[] = {
        {"IDENTIFY DEVICE", SimAtaFault::on_Command(0xEC).abort()},
        {"GET NATIVE MAX ADDRESS EXT", SimAtaFault::on_Command(0x78).abort()},
        {"the diagnostic identify page", SimAtaFault::when([](const SimAtaTaskFile& taskFile) {
                                             // The opcodes alone would also match SCT status reads
                                             // from log E0h. The page number limits the fault to
                                             // log E1h.
                                             return (taskFile.command == READ_LOG_EXT ||
                                                     taskFile.command == READ_LOG_DMA_EXT) &&
                                                    taskFile.lba_Low() == 0xE1;
                                         }).abort()},
    };
    for (FailCase& c : cases)
    {
        open_Orvik();
        // The fault goes in after opening, so it cannot hit commands sent while the drive is being
        // opened and identified.
        sata->ata.faults().add(c.fault);
        // Values the check would not produce, so an output written before the failing command
        // would show. Both must survive whichever of the three commands fails.
        int32_t mode = -5;
        uint64_t newMaxLba = 5;
        EXPECT_NE(SUCCESS, check_ATA_Orvik_Tunable(device.get(), &mode, &newMaxLba)) << c.what;
        EXPECT_EQ(-5, mode) << c.what;
        EXPECT_EQ(5u, newMaxLba) << c.what;
    }
    EXPECT_EQ(BAD_PARAMETER, check_ATA_Orvik_Tunable(device.get(), nullptr, nullptr));
}

TEST_F(OrvikTest, TunableCheckReadsIdentifyAgain)
{
    // The buffer is indexed by bytes, two to a word, so 2 * 128 is the low byte of word 128, the
    // security status. The bit set there means locked, and a check that trusted the stored copy
    // would refuse the drive.
    open_Orvik();
    // A stale copy in the record must not decide: the drive is asked.
    device->driveInfo.identifyData.ataIdentify[2 * 128] = 0x04;
    int32_t mode = 0;
    uint64_t newMaxLba = 0;
    EXPECT_EQ(SUCCESS, check_ATA_Orvik_Tunable(device.get(), &mode, &newMaxLba));
    // One IDENTIFY DEVICE is enough for all the conditions; the check asks the drive afresh but
    // not once per condition.
    EXPECT_EQ(1, static_cast<int>(ata_Sent_Count(0xEC)));
}

// ---- Diagnostic pages ----

TEST_F(OrvikTest, DiagnosticPagesAreCopiedWhole)
{
    SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
    // Half a second makes the first status reading find the drive busy and the second, one second
    // later, find it done. That just fits the single retry.
    sct.busyMs = 500;
    open_Orvik(sct);
    uint8_t page[ORVIK_DIAG_PAGE_BYTES] = {};
    ASSERT_EQ(SUCCESS, get_ATA_Orvik_Diag_Info(device.get(), page));
    EXPECT_TRUE(std::equal(page, page + sizeof(page), sct.diagnosticInformation.begin()));

    ASSERT_EQ(SUCCESS, get_ATA_Orvik_Diag_Identify_Info(device.get(), page));
    // 2^31 is 80000000h, so with the low byte first only the last of the four bytes, 467, is
    // non-zero.
    EXPECT_EQ(0x80, page[467]); // 2^31 sectors, little-endian from byte 464
    EXPECT_EQ(0, page[464]);
}

TEST_F(OrvikTest, DiagnosticPageIsLeftAloneOnFailure)
{
    SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
    sct.busyMs = 5000; // beyond the one retry the page allows
    open_Orvik(sct);
    uint8_t page[ORVIK_DIAG_PAGE_BYTES];
    // A pattern instead of zeros, so that even a cleared buffer would be noticed. The page may
    // reach the caller only once the poll has succeeded.
    std::fill(page, page + sizeof(page), 0x5A);
    EXPECT_EQ(COMMAND_TIMEOUT, get_ATA_Orvik_Diag_Info(device.get(), page));
    EXPECT_EQ(2u, status_Reads());
    EXPECT_TRUE(std::all_of(page, page + sizeof(page), [](uint8_t b) { return b == 0x5A; }));
    EXPECT_EQ(BAD_PARAMETER, get_ATA_Orvik_Diag_Identify_Info(device.get(), nullptr));
}

// ---- Panic logs ----

// The files in a folder, by name.
std::vector<std::string> files_In(const std::string& folder)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, the same as an empty folder. Names come
    // in directory order, which is not sorted.
    if (DIR* dir = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        closedir(dir);
    }
    return names;
}

std::vector<uint8_t> content_Of(const std::string& path)
{
    // Binary mode keeps the bytes as stored. A file that cannot be opened reads as empty, so a
    // comparison with expected content fails rather than crashes.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class OrvikPanicTest : public OrvikTest
{
  protected:
    void SetUp() override
    {
        // Skipping in SetUp() keeps the test body from running, so the tests may use `folder`
        // without checking it for null.
        if (secure_Test_Base().empty())
            GTEST_SKIP() << "no directory with a secure chain to write logs in";
        folder = std::make_unique<TempDir>(0700, secure_Test_Base());
        ASSERT_TRUE(folder->valid());
    }
    std::vector<std::string> files() const { return files_In(folder->path()); }
    std::vector<uint8_t> only_File() const
    {
        // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The empty
        // vector avoids indexing an empty list after the count has failed.
        const std::vector<std::string> names = files();
        EXPECT_EQ(1u, names.size());
        return names.empty() ? std::vector<uint8_t>() : content_Of(folder->file(names[0]));
    }
    // The first `bytes` of a stored log, zero padded to whole blocks as the drive sends it.
    static std::vector<uint8_t> log_Blocks(const std::vector<uint8_t>& log, size_t blocks)
    {
        // Works in both directions: a log longer than blocks * 504 is cut, a shorter one filled
        // with zeros. Two blocks make 1008 bytes and three make 1512.
        std::vector<uint8_t> expected(log);
        expected.resize(blocks * 504, 0);
        return expected;
    }
    // Held by pointer so that a test can swap in a fresh folder halfway, as the loop over failed
    // transfers does.
    std::unique_ptr<TempDir> folder;
};

TEST_F(OrvikPanicTest, CountIsReadFromTheDrive)
{
    open_Orvik();
    int32_t count = 0;
    EXPECT_EQ(SUCCESS, pull_ATA_Orvik_Panic_Count(device.get(), &count));
    EXPECT_EQ(2, count);

    SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
    // Without a valid count no index can be checked, so even log 0 is refused with BAD_PARAMETER
    // and no file appears. The count itself comes back as -1, not as the 2 read before.
    sct.panicCountValid = false;
    open_Orvik(sct);
    EXPECT_EQ(FAILURE, pull_ATA_Orvik_Panic_Count(device.get(), &count));
    EXPECT_EQ(-1, count);
    EXPECT_EQ(BAD_PARAMETER, pull_ATA_Orvik_Panic_Log(device.get(), 0, folder->path().c_str()));
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(BAD_PARAMETER, pull_ATA_Orvik_Panic_Count(device.get(), nullptr));
}

TEST_F(OrvikPanicTest, WholeLogIsSavedUnderItsName)
{
    SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
    sct.busyMs = 2000;
    open_Orvik(sct);
    ASSERT_EQ(SUCCESS, pull_ATA_Orvik_Panic_Log(device.get(), 0, folder->path().c_str()));
    const std::vector<std::string> names = files();
    ASSERT_EQ(1u, names.size());
    // Only the start and the end of the name are fixed: serial number, log index and extension.
    // The part between them is not compared.
    EXPECT_EQ(0u, names[0].find("ZYG00001_PANIC_0_")) << names[0];
    EXPECT_EQ(".bin", names[0].substr(names[0].size() - 4));
    EXPECT_EQ(log_Blocks(sct.panicLogs[0], 3), content_Of(folder->file(names[0])));
    EXPECT_EQ(3u, orvik().dump_Blocks_Read());

    open_Orvik(sct);
    // Calls the read directly with index 1, without the count check of the pull. The folder is
    // kept, so the second log must get a file of its own beside the first.
    ASSERT_EQ(SUCCESS, read_ATA_Orvik_Panic_Log(device.get(), 1, folder->path().c_str()));
    EXPECT_EQ(2u, files().size());
}

TEST_F(OrvikPanicTest, IndexMustBeBelowTheCount)
{
    open_Orvik();
    // The preset drive holds two logs, so 0 and 1 are valid and 2 is the first index to refuse.
    EXPECT_EQ(BAD_PARAMETER, pull_ATA_Orvik_Panic_Log(device.get(), 2, folder->path().c_str()));
    EXPECT_TRUE(files().empty());
}

struct DumpFailureCase
{
    const char* what;
    // Counted from zero, with -1 for no lost block. Losing block 2 therefore leaves blocks 0 and 1
    // in the file.
    int failBlock;
    uint16_t endStatus;
    eReturnValues result;
    size_t blocksSaved; // -1: no file
};

TEST_F(OrvikPanicTest, FailedTransferIsNeverSuccess)
{
    // A marker apart from zero, because zero blocks saved would mean an empty file, not a missing
    // one.
    const size_t NO_FILE = static_cast<size_t>(-1);
    const DumpFailureCase cases[] = {
        {"third block lost", 2, 0, TRUNCATED_FILE, 2},
        {"second block lost", 1, 0, TRUNCATED_FILE, 1},
        {"first block lost", 0, 0, FAILURE, NO_FILE},
        // The status after the last block reports an error: that block is not saved.
        {"drive reports an error", -1, 0x0009, FAILURE, 2},
    };
    for (const DumpFailureCase& c : cases)
    {
        // The checks inside only_File() print no case name of their own; the trace adds it to
        // their messages.
        SCOPED_TRACE(c.what);
        SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
        sct.failDumpBlock = c.failBlock;
        sct.dumpEndStatus = c.endStatus;
        open_Orvik(sct);
        // A new folder for each row, otherwise only_File() would also find what earlier rows
        // saved.
        folder = std::make_unique<TempDir>(0700, secure_Test_Base());
        const eReturnValues result = read_ATA_Orvik_Panic_Log(device.get(), 0, folder->path().c_str());
        // FAILURE in the table stands for any error except TRUNCATED_FILE, which is kept for a
        // dump that broke off after at least one block was saved.
        if (c.result == FAILURE)
        {
            EXPECT_NE(SUCCESS, result);
            EXPECT_NE(TRUNCATED_FILE, result);
        }
        else
            EXPECT_EQ(c.result, result);
        if (c.blocksSaved == NO_FILE)
            EXPECT_TRUE(files().empty());
        else
            EXPECT_EQ(log_Blocks(sct.panicLogs[0], c.blocksSaved), only_File());
    }
}

TEST_F(OrvikPanicTest, FolderThatCannotHoldTheFile)
{
    open_Orvik();
    // The path is named but never created, so the output file cannot be opened there. The parent
    // must stay empty, which shows that the folder is not made on the way.
    const std::string missing = folder->file("missing");
    EXPECT_EQ(FILE_OPEN_ERROR, read_ATA_Orvik_Panic_Log(device.get(), 0, missing.c_str()));
    EXPECT_TRUE(files().empty());
}

TEST_F(OrvikPanicTest, DumpThatNeverStartsTimesOut)
{
    SimVornakeSctConfig sct = sim_Vornake_Orvik_Sct_Config();
    // 600 s of busy time is far beyond the limit. Twenty waits of one second match a retry limit
    // of 20, as a limit of 2 gives two waits in the poll table.
    sct.busyMs = 600000;
    open_Orvik(sct);
    clock->clear_Waits();
    EXPECT_EQ(COMMAND_TIMEOUT, read_ATA_Orvik_Panic_Log(device.get(), 0, folder->path().c_str()));
    EXPECT_EQ(20u, clock->waits().size());
    EXPECT_TRUE(files().empty());
}

// ---- Other drives ----

TEST_F(OrvikTest, OtherDrivesGetNothingSent)
{
    // The second drive is from the same maker but another family, so the family decides and not
    // the maker's name.
    const SimAtaDriveConfig others[] = {sim_Ata_Drive_Config(), sim_Vornake_Ata_Drive_Config()};
    for (const SimAtaDriveConfig& config : others)
    {
        open_Sata(config);
        ASSERT_NE(VORNAKE_VENDOR_G, is_Vornake_Family(device.get()));
        int32_t mode = 0, count = 0;
        uint64_t newMaxLba = 0;
        uint8_t page[ORVIK_DIAG_PAGE_BYTES] = {};
        EXPECT_EQ(NOT_SUPPORTED, check_ATA_Orvik_Tunable(device.get(), &mode, &newMaxLba));
        EXPECT_EQ(NOT_SUPPORTED, get_ATA_Orvik_Diag_Info(device.get(), page));
        EXPECT_EQ(NOT_SUPPORTED, get_ATA_Orvik_Diag_Identify_Info(device.get(), page));
        EXPECT_EQ(NOT_SUPPORTED, pull_ATA_Orvik_Panic_Count(device.get(), &count));
        // The count is set to -1 even on a refusal, so a caller that ignores the result does not
        // read it as "no logs".
        EXPECT_EQ(-1, count);
        // A null folder is passed on purpose: the family is checked before the path, so the answer
        // is still NOT_SUPPORTED.
        EXPECT_EQ(NOT_SUPPORTED, pull_ATA_Orvik_Panic_Log(device.get(), 0, nullptr));
        EXPECT_EQ(NOT_SUPPORTED, read_ATA_Orvik_Panic_Log(device.get(), 0, nullptr));
        EXPECT_TRUE(ata_Sent().empty()) << ata_Text();
    }
    // The status poll is refused here too, and nothing goes out on the SCSI side either.
    open_Scsi(sim_Vornake_Sas_Disk_Config());
    int32_t mode = 0;
    uint64_t newMaxLba = 0;
    EXPECT_EQ(NOT_SUPPORTED, check_ATA_Orvik_Tunable(device.get(), &mode, &newMaxLba));
    EXPECT_EQ(NOT_SUPPORTED, ata_SCT_Check_Status(device.get(), 1, PANIC, DUMP));
    EXPECT_TRUE(scsi_Sent().empty());
}
} // namespace

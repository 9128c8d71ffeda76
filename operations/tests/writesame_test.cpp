// Write same on the simulated drives: every range erased to its last LBA and nothing outside it,
// the commands within the drive's maximum write-same length, the ATA SCT write same in the
// background with the verdict of each way it ends, the support answer and the poll intervals.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "ata_cmds_power.h"
#include "ata_sct.h"
#include "erase_sim_fixture.h"
#include "writesame.h"

namespace
{
// The simulated clock is moved and records its waits in nanoseconds, while a drive's write rate is
// given in blocks per millisecond.
constexpr uint64_t NS = 1000000000ULL;
constexpr uint64_t MS = 1000000ULL;

// Adds to the fixture a decoder for the logged WRITE SAME commands and an ATA drive whose SCT
// write same takes simulated time, so that a test can look at the drive partway through a run.
class WriteSame : public EraseSimFixture
{
  public:
    // The WRITE SAME commands that reached the SCSI disk: start and count of each.
    struct Piece
    {
        uint64_t lba;
        uint64_t count;
    };
    // Decodes the log in the order it was recorded. Opcode 0x93 is WRITE SAME (16), with an 8-byte
    // LBA at byte 2 and a 4-byte count at byte 10; 0x41 is WRITE SAME (10), with a 4-byte LBA at
    // byte 2 and a 2-byte count at byte 7. Other opcodes are skipped, and a command that failed
    // still appears.
    std::vector<Piece> pieces()
    {
        std::vector<Piece> found;
        for (const SimCommandRecord& io : log().sg_Io())
        {
            if (io.opcode() == 0x93)
                found.push_back({be(io.cdb, 2, 8), be(io.cdb, 10, 4)});
            else if (io.opcode() == 0x41)
                found.push_back({be(io.cdb, 2, 4), be(io.cdb, 7, 2)});
        }
        return found;
    }
    // Reads a big-endian number by shifting the earlier bytes up: 01 86 A0 gives 1, then 390, then
    // 100000. At most 8 bytes fit the result, and the caller must keep at + length within the
    // vector.
    static uint64_t be(const std::vector<uint8_t>& bytes, size_t at, size_t length)
    {
        uint64_t value = 0;
        for (size_t i = 0; i < length; ++i)
            value = value << 8 | bytes[at + i];
        return value;
    }
    // At 1000 blocks per millisecond, 2000000 blocks take 2000 ms of simulated time, so a test
    // chooses how far the run has got by moving the clock.
    SimAtaDriveConfig background_Ata(uint64_t blocksPerMs)
    {
        SimAtaDriveConfig config = erase_Ata_Config();
        config.sctWriteSameBlocksPerMs = blocksPerMs;
        return config;
    }
};

// Ranges to the last LBA and inside the drive, on drives with and without a write-same limit.
TEST_F(WriteSame, EveryRangeIsWrittenToItsLastLbaAndNoFurther)
{
    struct Row
    {
        const char* what;
        bool ata;
        uint64_t maxWriteSame; // SCSI Block Limits
        bool wsnz;
        bool only10; // SCSI without WRITE SAME (16)
        uint64_t first;
        uint64_t count; // 0: to the last LBA
        // Where the disk states no limit, this is the largest value of the command's count field:
        // 0xFFFFFFFF for 4 bytes, 0xFFFF for 2. The ATA rows leave it at 0 because they skip the
        // piece checks.
        uint64_t perCommandLimit;
    };
    const Row rows[] = {
        {"ATA whole drive", true, 0, false, false, 0, 0, 0},
        {"ATA inside", true, 0, false, false, 1000, 5000, 0},
        {"SCSI whole drive, limit 100000", false, 100000, false, false, 0, 0, 100000},
        {"SCSI whole drive, limit 100000, WSNZ", false, 100000, true, false, 0, 0, 100000},
        {"SCSI from the middle to the end, odd limit", false, 77777, true, false, 1234567, 0, 77777},
        {"SCSI whole drive, no limit, WRITE SAME (10) only", false, 0, false, true, 0, 0, 0xFFFF},
        {"SCSI inside, within the limit", false, 100000, false, false, 5000, 99999, 100000},
        {"SCSI whole drive, no limit", false, 0, false, false, 0, 0, 0xFFFFFFFF},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        if (row.ata)
            open_Ata();
        else
        {
            SimScsiDiskConfig config = erase_Sas_Config();
            config.maxWriteSameBlocks = row.maxWriteSame;
            config.writeSameNonZero = row.wsnz;
            if (row.only10)
                config.unsupportedOpcodes = {0x93};
            open_Scsi(config);
        }
        // The + 1 counts the last LBA itself: from LBA 10 on a drive ending at LBA 99 the range is
        // 90 blocks.
        const uint64_t count = row.count ? row.count : last_Lba() + 1 - row.first;
        ASSERT_EQ(SUCCESS, writesame(&device, row.first, count, true, nullptr, 0));
        EXPECT_TRUE(erased_Only(row.first, count));
        EXPECT_EQ(std::vector<uint8_t>(medium().block_Bytes(), 0), medium().block(row.first + count - 1));
        if (row.ata)
            continue;
        // Real counts, each within the limit, one after the other, the last ending at the range's end.
        uint64_t next = row.first;
        // With a limit of 100000 the starts must run 0, 100000, 200000 and so on. An empty log
        // would leave next at row.first and fail the check after the loop, since count is not
        // zero.
        for (const Piece& piece : pieces())
        {
            EXPECT_EQ(next, piece.lba);
            EXPECT_GT(piece.count, 0u);
            EXPECT_LE(piece.count, row.perCommandLimit);
            next = piece.lba + piece.count;
        }
        EXPECT_EQ(row.first + count, next);
    }
}

TEST_F(WriteSame, TheFirstFailedCommandEndsTheRun)
{
    SimScsiDiskConfig config = erase_Sas_Config();
    config.maxWriteSameBlocks = 500000;
    open_Scsi(config);
    // A shared counter keeps one count even if the predicate is copied, and lets the non-mutable
    // lambda change it.
    auto seen = std::make_shared<int>(0);
    // The opcode is tested before the counter is raised, so other commands do not count. Only the
    // third WRITE SAME fails, with a medium error; a fourth would succeed, so exactly three logged
    // pieces show that the run stopped.
    scsi->faults().add(SimFault::when([seen](const SimFaultView& view) {
                           return view.cdb && (*view.cdb)[0] == 0x93 && ++*seen == 3;
                       }).check_Condition(0x03, 0x0C, 0x00));
    EXPECT_NE(SUCCESS, writesame(&device, 0, last_Lba() + 1, false, nullptr, 0));
    EXPECT_EQ(3u, pieces().size());
    // Two commands of 500000 blocks succeeded before the failure, which covers LBAs 0 to 999999.
    EXPECT_TRUE(erased_Only(0, 1000000));
}

TEST_F(WriteSame, RangesBeyondTheLimitThatStopShortAreRefused)
{
    SimScsiDiskConfig config = erase_Sas_Config();
    config.maxWriteSameBlocks = 1000;
    open_Scsi(config);
    // One block over the limit and ending before the last LBA. The empty log shows that the
    // refusal comes before any WRITE SAME is sent.
    EXPECT_EQ(NOT_SUPPORTED, writesame(&device, 0, 1001, false, nullptr, 0));
    EXPECT_TRUE(pieces().empty());
    EXPECT_TRUE(untouched());
    open_Nvme();
    EXPECT_EQ(NOT_SUPPORTED, writesame(&device, 0, 10, false, nullptr, 0));
    EXPECT_TRUE(untouched());
}

TEST_F(WriteSame, ACallersBlockIsTheWrittenPattern)
{
    open_Scsi();
    std::vector<uint8_t> block(512, 0x3C);
    ASSERT_EQ(SUCCESS, writesame(&device, 10, 20, false, block.data(), 512));
    EXPECT_TRUE(erased_Only(10, 20));
    // Twenty blocks from LBA 10 end at LBA 29, so this looks at the last one written.
    EXPECT_EQ(block, medium().block(29));
    open_Ata();
    ASSERT_EQ(SUCCESS, writesame(&device, 10, 20, true, block.data(), 512));
    EXPECT_TRUE(erased_Only(10, 20));
    EXPECT_EQ(block, medium().block(10));
}

// How a background SCT write same ends and what the progress query makes of it.
TEST_F(WriteSame, AtaBackgroundEndingsAgainstTheVerdict)
{
    struct Row
    {
        const char* what;
        std::function<void(WriteSame&)> during; // after a quarter of the run
        eReturnValues verdict;
        bool running;
        uint64_t writtenUpTo; // LBAs [0, this) written, the rest old
    };
    const uint64_t blocks = 2000000;
    const Row rows[] = {
        {"still running", [](WriteSame&) {}, SUCCESS, true, 500000},
        {"completed", [](WriteSame& t) { t.clock->advance_Nanoseconds(2 * NS); }, SUCCESS, false, blocks},
        {"ended by a host command",
         [](WriteSame& t) {
             // Asking for the power mode is itself a host command, which is enough to end the
             // background write.
             uint8_t mode = 0;
             ata_Check_Power_Mode(&t.device, &mode);
         },
         ABORTED, false, 500000},
        {"ended by a security lock",
         [](WriteSame& t) {
             // Setting the password alone does not lock the drive; the lock takes hold at the
             // power cycle.
             t.ata().set_User_Password(std::vector<uint8_t>(32, 'p'), false);
             t.ata().power_Cycle();
         },
         ABORTED, false, 500000},
        {"ended by an unrecoverable error",
         [](WriteSame& t) {
             // At 1000 blocks per millisecond LBA 700000 is reached 700 ms into the run, well
             // within the added 2 s. That LBA itself stays old, so the written range is [0,
             // 700000).
             t.ata().fail_Sct_Write_Same_At(700000);
             t.clock->advance_Nanoseconds(2 * NS);
         },
         FAILURE, false, 700000},
        {"completed, then another SCT command",
         [](WriteSame& t) {
             // Everything is written by now, but the next SCT command takes the write same's place
             // as the drive's last SCT action, so the query cannot confirm the completion and the
             // verdict is FAILURE.
             t.clock->advance_Nanoseconds(2 * NS);
             uint16_t value = 0;
             send_ATA_SCT_Error_Recovery_Control(&t.device, 0x0002, 1, &value, 0);
         },
         FAILURE, false, blocks},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        open_Ata(background_Ata(1000)); // 2000 ms for the whole drive
        // Passing false returns while the drive is still writing; 500 ms later 500000 of the
        // 2000000 blocks are done.
        ASSERT_EQ(SUCCESS, writesame(&device, 0, blocks, false, nullptr, 0));
        clock->advance_Nanoseconds(500 * MS);
        row.during(*this);
        // Both start at values the expected answer differs from, so the checks pass only if the
        // query sets them.
        double percent = -1;
        bool running = !row.running;
        EXPECT_EQ(row.verdict, get_Writesame_Progress(&device, &percent, &running, 0, blocks));
        EXPECT_EQ(row.running, running);
        // 500000 of 2000000 is 25 percent. The percentage is checked only for a running or
        // completed write, not for the endings with an error.
        if (row.running)
        {
            EXPECT_NEAR(25.0, percent, 0.01);
        }
        if (row.verdict == SUCCESS && !row.running)
        {
            EXPECT_EQ(100.0, percent);
        }
        EXPECT_TRUE(erased_Only(0, row.writtenUpTo));
    }
}

TEST_F(WriteSame, AtaPollingWaitsForTheEndAndReportsAFailure)
{
    open_Ata(background_Ata(100));
    ASSERT_EQ(SUCCESS, writesame(&device, 0, last_Lba() + 1, true, nullptr, 0));
    EXPECT_TRUE(erased_All());
    EXPECT_FALSE(ata().sct_Write_Same_Running());

    // A newly opened drive holds old data again; otherwise the blocks from LBA 123456 on would
    // already be erased by the first half.
    open_Ata(background_Ata(100));
    ata().fail_Sct_Write_Same_At(123456);
    EXPECT_EQ(FAILURE, writesame(&device, 0, last_Lba() + 1, true, nullptr, 0));
    EXPECT_TRUE(erased_Only(0, 123456));
}

TEST_F(WriteSame, AtaPollIntervalFollowsTheRangeSize)
{
    struct Row
    {
        uint64_t mebibytes;
        uint64_t interval;
    };
    // The sizes sit on both sides of each step: 180 and 181 MiB, 10799 and 10800, 107999 and
    // 108000.
    for (const Row& row : {Row{180, 1}, Row{181, 5}, Row{10799, 5}, Row{10800, 30}, Row{107999, 30}, Row{108000, 300}})
    {
        SCOPED_TRACE(row.mebibytes);
        SimAtaDriveConfig config = erase_Ata_Config();
        // The largest row needs 108000 * 2048 = 221184000 blocks, so the drive is enlarged to hold
        // it.
        config.identity.maxLba = 300000000ULL - 1;
        // A MiB is 2048 blocks of 512 bytes. For 180 MiB that is 368640 blocks; divided by 3500 ms
        // and rounded up by the + 1, the rate is 106, so the run lasts about 3478 ms and ends
        // between the third and fourth poll.
        const uint64_t blocks = row.mebibytes * 2048;
        // Three intervals' worth of writing after the first second.
        config.sctWriteSameBlocksPerMs = blocks / (row.interval * 2500 + 1000) + 1;
        open_Ata(config);
        // Drops waits recorded while the drive was opened, so that waits[0] belongs to the write
        // same.
        clock->clear_Waits();
        ASSERT_EQ(SUCCESS, writesame(&device, 0, blocks, true, nullptr, 0));
        const std::vector<uint64_t> waits = clock->waits();
        // Guards the access to waits[0] and makes sure the loop compares at least one regular
        // interval.
        ASSERT_GE(waits.size(), 2u);
        EXPECT_EQ(1 * NS, waits[0]);
        for (size_t i = 1; i < waits.size(); ++i)
            EXPECT_EQ(row.interval * NS, waits[i]);
        EXPECT_TRUE(erased_Only(0, blocks));
    }
}

TEST_F(WriteSame, SupportAndTheMaximumPerCommand)
{
    struct Row
    {
        const char* what;
        uint64_t maxWriteSame;
        bool wsnz;
        std::set<uint8_t> missing;
        uint64_t range;
        bool supported;
        uint64_t maximum;
    };
    const Row rows[] = {
        {"no limit", 0, false, {}, 5000000, true, 0xFFFFFFFF},
        {"no limit, WSNZ", 0, true, {}, 1, false, 0xFFFFFFFF},
        {"limit above the range", 1000, false, {}, 1000, true, 1000},
        {"limit below the range", 1000, false, {}, 1001, false, 1000},
        {"WRITE SAME (10) only", 0, false, {0x93}, 10, true, 0xFFFF},
        {"no WRITE SAME", 0, false, {0x93, 0x41}, 10, false, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        SimScsiDiskConfig config = erase_Sas_Config();
        config.maxWriteSameBlocks = row.maxWriteSame;
        config.writeSameNonZero = row.wsnz;
        config.unsupportedOpcodes = row.missing;
        open_Scsi(config);
        // Starts at a value no row expects, so the maximum must be set even when the answer is no,
        // as in the row without WRITE SAME, where it becomes 0.
        uint64_t maximum = 7;
        EXPECT_EQ(row.supported, is_Write_Same_Supported(&device, 0, row.range, &maximum));
        EXPECT_EQ(row.maximum, maximum);
    }
    open_Ata();
    uint64_t maximum = 0;
    EXPECT_TRUE(is_Write_Same_Supported(&device, 0, 10, &maximum));
    // For ATA the maximum is the whole drive, as one SCT write same can cover it.
    EXPECT_EQ(last_Lba() + 1, maximum);
    SimAtaDriveConfig config = erase_Ata_Config();
    config.sctWriteSame = false;
    open_Ata(config);
    EXPECT_FALSE(is_Write_Same_Supported(&device, 0, 10, nullptr));
    EXPECT_EQ(NOT_SUPPORTED, writesame(&device, 0, 10, false, nullptr, 0));
}

TEST_F(WriteSame, ShowCurrentLbaTexts)
{
    open_Ata(background_Ata(1000));
    std::string out = library_Output_Of([&] { EXPECT_EQ(SUCCESS, show_Write_Same_Current_LBA(&device)); });
    EXPECT_EQ("\tA Write same is not currently in progress or has completed successfully\n", out);
    ASSERT_EQ(SUCCESS, writesame(&device, 0, 1000000, false, nullptr, 0));
    // 100 ms at 1000 blocks per millisecond puts the drive at LBA 100000, the number expected in
    // the text.
    clock->advance_Nanoseconds(100 * MS);
    out = library_Output_Of([&] { EXPECT_EQ(IN_PROGRESS, show_Write_Same_Current_LBA(&device)); });
    EXPECT_EQ("\tA Write same is currently processing LBA 100000\n\tTo calculate write same progress, use the "
              "following formula:\n\t\t( 100000 - startLBA ) / range\n",
              out);
    uint8_t mode = 0;
    ata_Check_Power_Mode(&device, &mode);
    out = library_Output_Of([&] { EXPECT_EQ(ABORTED, show_Write_Same_Current_LBA(&device)); });
    EXPECT_EQ("\tA write same was aborted due to interupting host command\n", out);
    open_Nvme();
    out = library_Output_Of([&] { EXPECT_EQ(NOT_SUPPORTED, show_Write_Same_Current_LBA(&device)); });
    EXPECT_EQ("\tWrite same progress not available on this device\n", out);
}
} // namespace

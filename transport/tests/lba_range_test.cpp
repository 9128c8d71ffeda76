// Range calls on the library's shared workers: many short calls in a row reuse the parked workers
// and each returns its own data; a failing chunk in the middle of a call ends it with the code and
// the sense data one command at a time gives, whatever order the drive answers in; the next call
// works; two threads reading two drives at once each get their own drive's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <cstring>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "captured_output.h"
#include "lba_io.h"
#include "lba_pass.h"
#include "scsi_helper.h"
#include "services/lba_workers.h"
#include "sim_command_queue.h"
#include "sim_drive_fixture.h"
#include "sim_queue_limits.h"
#include "sim_scsi_disk.h"

namespace
{
constexpr uint32_t BLOCK = 512;
constexpr uint32_t CHUNK = 32; // blocks of one command: the 16 KiB limit set below
constexpr uint64_t CHUNKS = 20;
constexpr uint64_t BLOCKS = CHUNKS * CHUNK;
constexpr uint64_t BYTES = BLOCKS * BLOCK;
// What a range call keeps outstanding at this limit (8 commands); a call that fits in it is sent
// one command at a time.
constexpr uint64_t WINDOW = LBA_PASS_MAX_DEPTH * CHUNK;

uint8_t pattern_Byte(uint64_t index, uint8_t seed)
{
    return static_cast<uint8_t>(index / BLOCK * 13 + index % 251 + seed);
}

class LbaRangeTest : public SimDriveFixture
{
  protected:
    void SetUp() override
    {
        SimMachine& machine = new_Machine();
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = BLOCKS - 1;
        first = &machine.add_Sas_Disk(SimNodes("sg0", "sda"), config);
        sim_Set_Queue_Limits(machine, *first, SimQueueLimits{16, 16, 168});
        open_Record(record, "/dev/sg0", SimOpeningNotes::captured);
        written = lba_Data_Buffer(&record, 1, BYTES);
        in = lba_Data_Buffer(&record, 1, BYTES);
        ASSERT_TRUE(written && in);
        fill(written, 0);
        ASSERT_EQ(SUCCESS, write_LBA_Range(&record, 0, written.get(), BYTES));
    }

    void TearDown() override { set_LBA_Pass_Depth_Override(0); }

    static void fill(alignedBuffer& buffer, uint8_t seed)
    {
        for (uint64_t index = 0; index < BYTES; ++index)
            buffer[index] = pattern_Byte(index, seed);
    }

    // Reads [lba, lba + blocks) into a cleared buffer: the call's code, and whether the blocks
    // before `goodUpTo` (all of them by default) are the ones written.
    eReturnValues read_Range(uint64_t lba, uint64_t blocks, bool* same, uint64_t goodUpTo = UINT64_MAX)
    {
        std::memset(in.get(), 0, BYTES);
        const eReturnValues result = read_LBA_Range(&record, lba, in.get() + lba * BLOCK, blocks * BLOCK);
        const uint64_t end = std::min(lba + blocks, goodUpTo);
        *same = end <= lba || std::memcmp(in.get() + lba * BLOCK, written.get() + lba * BLOCK, (end - lba) * BLOCK) == 0;
        return result;
    }

    tDevice record;
    SimScsiDevice* first = nullptr;
    alignedBuffer written;
    alignedBuffer in;
};
} // namespace

TEST_F(LbaRangeTest, ConsecutiveCallsReuseTheParkedWorkersAndReturnTheirOwnBlocks)
{
    bool same = false;
    ASSERT_EQ(SUCCESS, read_Range(0, BLOCKS, &same));
    ASSERT_TRUE(same);
    const size_t started = lba_Workers_Started();
    EXPECT_GT(started, 1u);

    SimCommandQueue queue(*first);
    for (uint64_t call = 0; call < 60; ++call)
    {
        // Calls of a window and a block up to a window and a half, anywhere on the drive.
        const uint64_t blocks = WINDOW + 1 + (call * 29) % (WINDOW / 2);
        const uint64_t lba = (call * 97) % (BLOCKS - blocks + 1);
        queue.answer_After(lba, lba + CHUNK); // the call's first answer after its second
        SCOPED_TRACE("call " + std::to_string(call) + ": " + std::to_string(blocks) + " blocks at " + std::to_string(lba));
        ASSERT_EQ(SUCCESS, read_Range(lba, blocks, &same));
        ASSERT_TRUE(same);
    }
    EXPECT_EQ(started, lba_Workers_Started()) << "a call started threads while parked workers waited";
    EXPECT_GT(queue.most_Inside(), 1u);
    EXPECT_EQ(0u, queue.holds_Timed_Out());
}

TEST_F(LbaRangeTest, FailingChunkInTheMiddleEndsTheCallAsOneCommandAtATimeDoes)
{
    // Chunk 7 fails; chunk 12 fails too and answers first, while chunk 7's command is still out.
    first->disk().medium().add_Unreadable(7 * CHUNK + 5);
    first->disk().medium().add_Unreadable(12 * CHUNK);
    bool same = false;
    set_LBA_Pass_Depth_Override(1);
    const eReturnValues oneResult = read_Range(0, BLOCKS, &same, 7 * CHUNK);
    EXPECT_TRUE(same);
    uint8_t oneSense[SENSE_DATA_SIZE];
    std::memcpy(oneSense, record.driveInfo.lastSenseData, sizeof(oneSense));
    senseFields oneFields = {};
    get_Sense_Data_Fields(oneSense, SENSE_DATA_SIZE, &oneFields);
    ASSERT_NE(SUCCESS, oneResult);
    ASSERT_EQ(0x03, oneFields.senseKey);

    set_LBA_Pass_Depth_Override(0);
    SimCommandQueue queue(*first);
    queue.answer_After(7 * CHUNK, 12 * CHUNK);
    EXPECT_EQ(oneResult, read_Range(0, BLOCKS, &same, 7 * CHUNK));
    EXPECT_TRUE(same) << "the chunks before the failing one";
    EXPECT_EQ(0, std::memcmp(oneSense, record.driveInfo.lastSenseData, SENSE_DATA_SIZE))
        << "the record holds another command's sense data than the first failing one's";
    senseFields fields = {};
    get_Sense_Data_Fields(record.driveInfo.lastSenseData, SENSE_DATA_SIZE, &fields);
    EXPECT_EQ(oneFields.information, fields.information);
    EXPECT_EQ(0u, queue.holds_Timed_Out()) << "chunk 12 was never outstanding beside chunk 7";
}

TEST_F(LbaRangeTest, CallAfterAFailingCallWorks)
{
    first->disk().medium().add_Unreadable(9 * CHUNK);
    bool same = false;
    ASSERT_NE(SUCCESS, read_Range(0, BLOCKS, &same, 9 * CHUNK));
    const size_t started = lba_Workers_Started();

    // The blocks before the bad one, then the whole drive once it reads again.
    EXPECT_EQ(SUCCESS, read_Range(0, 9 * CHUNK, &same));
    EXPECT_TRUE(same);
    senseFields fields = {};
    get_Sense_Data_Fields(record.driveInfo.lastSenseData, SENSE_DATA_SIZE, &fields);
    EXPECT_EQ(0, fields.senseKey);
    first->disk().medium().remove_Unreadable(9 * CHUNK);
    EXPECT_EQ(SUCCESS, read_Range(0, BLOCKS, &same));
    EXPECT_TRUE(same);
    EXPECT_EQ(started, lba_Workers_Started());
}

TEST_F(LbaRangeTest, TwoThreadsOnTwoDrivesEachGetTheirOwnDrivesData)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxLba = BLOCKS - 1;
    SimScsiDevice& second = sim->machine().add_Sas_Disk(SimNodes("sg1", "sdb", SimScsiAddress(1, 0, 0, 0)), config);
    sim_Set_Queue_Limits(sim->machine(), second, SimQueueLimits{16, 16, 168});
    tDevice other = {};
    ASSERT_EQ(SUCCESS, get_Version_Block(&other.versionBlock));
    {
        const capturedOutput opening;
        ASSERT_EQ(SUCCESS, get_Device("/dev/sg1", &other));
    }
    alignedBuffer otherWritten = lba_Data_Buffer(&other, 1, BYTES);
    ASSERT_TRUE(otherWritten);
    fill(otherWritten, 101);
    ASSERT_EQ(SUCCESS, write_LBA_Range(&other, 0, otherWritten.get(), BYTES));

    struct Reader
    {
        tDevice* device;
        const alignedBuffer* expected;
        int wrong = 0;
        int failed = 0;
    };
    Reader readers[] = {{&record, &written}, {&other, &otherWritten}};
    const auto read_Often = [](Reader& reader) {
        alignedBuffer buffer = lba_Data_Buffer(reader.device, 1, BYTES);
        for (uint64_t call = 0; call < 40 && buffer; ++call)
        {
            const uint64_t blocks = WINDOW + CHUNK * (call % 4) + 1 + call % 3;
            const uint64_t lba = (call * 53) % (BLOCKS - blocks + 1);
            std::memset(buffer.get(), 0, BYTES);
            if (read_LBA_Range(reader.device, lba, buffer.get(), blocks * BLOCK) != SUCCESS)
                ++reader.failed;
            else if (std::memcmp(buffer.get(), reader.expected->get() + lba * BLOCK, blocks * BLOCK) != 0)
                ++reader.wrong;
        }
    };
    std::thread one(read_Often, std::ref(readers[0]));
    std::thread two(read_Often, std::ref(readers[1]));
    one.join();
    two.join();
    close_Device(&other);
    for (const Reader& reader : readers)
    {
        EXPECT_EQ(0, reader.failed);
        EXPECT_EQ(0, reader.wrong);
    }
}

TEST_F(LbaRangeTest, CallThatFitsInOneWindowGoesOutOneCommandAtATime)
{
    const struct
    {
        uint64_t blocks;
        bool sideBySide;
    } cases[] = {{CHUNK + 1, false}, {WINDOW, false}, {WINDOW + 1, true}, {WINDOW + 3 * CHUNK + 5, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.blocks) + " blocks");
        // The first command answers only once the second is in the drive beside it; sent one at a
        // time, the second comes after the first answered, so the first waits out the hold limit.
        SimCommandQueue queue(first->command_Lock(), std::chrono::milliseconds(100));
        queue.answer_After(0, CHUNK);
        bool same = false;
        ASSERT_EQ(SUCCESS, read_Range(0, c.blocks, &same));
        EXPECT_TRUE(same);
        if (c.sideBySide)
            EXPECT_GE(queue.most_Inside(), 2u);
        else
            EXPECT_EQ(1u, queue.most_Inside());
        EXPECT_EQ(c.sideBySide ? 0u : 1u, queue.holds_Timed_Out());
    }
}

TEST_F(LbaRangeTest, ChildOfForkExitsWithoutThePassesWorkers)
{
    bool same = false;
    ASSERT_EQ(SUCCESS, read_Range(0, BLOCKS, &same)); // workers are parked now
    ASSERT_GT(lba_Workers_Started(), 1u);
    const pid_t child = fork();
    ASSERT_NE(-1, child);
    if (child == 0)
    {
        // exit() runs the library's clean-up, which must not wait for the parent's threads.
        exit(lba_Workers_Started() == 0 ? 0 : 3);
    }
    int status = 0;
    pid_t ended = 0;
    for (int waited = 0; waited < 600 && ended == 0; ++waited)
    {
        ended = waitpid(child, &status, WNOHANG);
        if (ended == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (ended == 0)
    {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the child hung in exit()";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "3: the child still counted the parent's workers";
}

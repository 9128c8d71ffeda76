// A pass over LBAs with several commands outstanding, on a simulated drive with a command queue
// that answers out of order: what take() sees (order, outcomes, the record's last-command state)
// is what one command at a time gives; a pass ended early leaves nothing outstanding and never
// has more commands out than its depth; the depth follows the kernel's transfer limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <memory>
#include <vector>

#include "blank_device_record.h"
#include "lba_io.h"
#include "lba_pass.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "sim_command_queue.h"
#include "sim_drive_fixture.h"
#include "sim_queue_limits.h"
#include "sim_scsi_disk.h"

namespace
{
constexpr uint32_t CHUNK = 32; // 16 KiB of 512-byte blocks
constexpr uint64_t CHUNKS = 20;
constexpr uint64_t MAX_LBA = CHUNKS * CHUNK - 1;

// One take() call and the record's state at that moment.
struct Taken
{
    uint64_t lba;
    uint32_t count;
    eReturnValues result;
    uint8_t senseKey;
    bool operator==(const Taken& other) const
    {
        return lba == other.lba && count == other.count && result == other.result && senseKey == other.senseKey;
    }
};

uint8_t sense_Key(const tDevice& device)
{
    senseFields fields = {};
    get_Sense_Data_Fields(device.driveInfo.lastSenseData, SENSE_DATA_SIZE, &fields);
    return fields.senseKey;
}

class LbaPassTest : public SimDriveFixture
{
  protected:
    void SetUp() override
    {
        SimMachine& machine = new_Machine();
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = MAX_LBA;
        sas = &machine.add_Sas_Disk(SimNodes("sg0", "sda"), config);
        sim_Set_Queue_Limits(machine, *sas, SimQueueLimits{16, 16, 168});
        open_Record(record, "/dev/sg0", SimOpeningNotes::captured);
    }

    // Reads the whole drive at `depth`; take() ends the pass after `stopAfter` chunks (0: never).
    std::vector<Taken> read_Pass(uint32_t depth, uint64_t stopAfter = 0)
    {
        lbaPassPlan plan;
        plan.blockCount = MAX_LBA + 1;
        plan.chunkBlocks = CHUNK;
        plan.depth = depth;
        plan.bufferBytes = CHUNK * 512;
        std::vector<Taken> taken;
        const lbaPassSend send = [](tDevice* device, uint64_t lba, uint32_t count, uint8_t* buffer) {
            return read_LBA(device, lba, false, buffer, count * 512);
        };
        const lbaPassTake take = [&](uint64_t lba, uint32_t count, eReturnValues result) {
            taken.push_back({lba, count, result, sense_Key(record)});
            return stopAfter == 0 || taken.size() < stopAfter;
        };
        EXPECT_EQ(SUCCESS, run_LBA_Pass(&record, plan, send, take));
        return taken;
    }

    tDevice record;
    SimScsiDevice* sas = nullptr;
};
} // namespace

TEST_F(LbaPassTest, OutOfOrderAnswersAreTakenAsOneAtATimeTakesThem)
{
    // Chunks 3 and 5 fail; 3 answers after 5, and the last chunk fails too, so the record's last
    // state after the pass is that of a failure, as after the last command of a pass at depth 1.
    for (uint64_t lba : {uint64_t(3 * CHUNK + 1), uint64_t(5 * CHUNK), MAX_LBA})
        sas->disk().medium().add_Unreadable(lba);
    const std::vector<Taken> one = read_Pass(1);
    const uint8_t oneLastKey = sense_Key(record);

    SimCommandQueue queue(*sas);
    queue.answer_After(3 * CHUNK, 5 * CHUNK);
    queue.answer_After(0, 2 * CHUNK);
    const std::vector<Taken> several = read_Pass(4);

    ASSERT_EQ(CHUNKS, one.size());
    EXPECT_TRUE(one == several);
    EXPECT_EQ(oneLastKey, sense_Key(record));
    EXPECT_NE(0, oneLastKey);
    EXPECT_EQ(0u, queue.holds_Timed_Out());
    EXPECT_GT(queue.most_Inside(), 1u);
    EXPECT_LE(queue.most_Inside(), 4u);
    const std::vector<uint64_t> answered = queue.answered_Lbas();
    const auto at = [&](uint64_t lba) { return std::find(answered.begin(), answered.end(), lba) - answered.begin(); };
    EXPECT_LT(at(5 * CHUNK), at(3 * CHUNK));
    EXPECT_LT(at(2 * CHUNK), at(0));
}

TEST_F(LbaPassTest, EndedPassLeavesNothingOutstandingAndSendsNoMoreThanItsDepthAhead)
{
    const struct
    {
        uint32_t depth;
        uint64_t stopAfter;
    } cases[] = {{4, 1}, {4, 6}, {8, 2}, {2, 19}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE("depth " + std::to_string(c.depth) + ", stop after " + std::to_string(c.stopAfter));
        SimCommandQueue queue(*sas);
        const std::vector<Taken> taken = read_Pass(c.depth, c.stopAfter);
        ASSERT_EQ(c.stopAfter, taken.size());
        EXPECT_EQ(0u, queue.inside());
        EXPECT_LE(queue.most_Inside(), c.depth);
        // Only the window behind the last chunk taken was ever sent.
        for (uint64_t lba : queue.answered_Lbas())
            EXPECT_LT(lba, (c.stopAfter - 1 + c.depth) * CHUNK);
    }
}

TEST(LbaPassDepth, FollowsTheTransferSizeAndKeepsOneWhereCommandsCannotRunSideBySide)
{
    struct Case
    {
        const char* name;
        uint32_t chunkBytes;
        void (*shape)(tDevice&);
        uint32_t depth;
    };
    const Case cases[] = {
        {"4 KiB, at most the cap", 4096, [](tDevice&) {}, LBA_PASS_MAX_DEPTH},
        {"128 KiB (AHCI)", 128 * 1024, [](tDevice&) {}, 8},
        {"256 KiB (NVMe MDTS)", 256 * 1024, [](tDevice&) {}, 4},
        {"384 KiB, rounded up", 384 * 1024, [](tDevice&) {}, 3},
        {"512 KiB (virtio-scsi)", 512 * 1024, [](tDevice&) {}, 2},
        {"1 MiB", 1024 * 1024, [](tDevice&) {}, 1},
        {"4 MiB", 4 * 1024 * 1024, [](tDevice&) {}, 1},
        {"no size", 0, [](tDevice&) {}, 1},
        {"the OS's own reads", 4096, [](tDevice& d) { d.osInfo.osReadWriteRecommended = true; }, 1},
        {"a RAID layer's data", 4096, [](tDevice& d) { d.raidDevice = &d; }, 1},
        {"a RAID interface", 4096, [](tDevice& d) { d.driveInfo.interfaceType = RAID_INTERFACE; }, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<tDevice> device = blank_Device();
        device->driveInfo.interfaceType = SCSI_INTERFACE;
        c.shape(*device);
        EXPECT_EQ(c.depth, lba_Pass_Depth(device.get(), c.chunkBytes));
    }
    set_LBA_Pass_Depth_Override(3);
    std::unique_ptr<tDevice> device = blank_Device();
    EXPECT_EQ(3u, lba_Pass_Depth(device.get(), 1024 * 1024));
    set_LBA_Pass_Depth_Override(0);
    EXPECT_EQ(1u, lba_Pass_Depth(device.get(), 1024 * 1024));
}

TEST(LbaPassPlan, RefusesPlansThatCannotBeSent)
{
    std::unique_ptr<tDevice> device = blank_Device();
    device->driveInfo.logicalBlockSize = 512;
    const lbaPassSend send = [](tDevice*, uint64_t, uint32_t, uint8_t*) { return SUCCESS; };
    const lbaPassTake take = [](uint64_t, uint32_t, eReturnValues) { return true; };
    lbaPassPlan noChunks;
    noChunks.blockCount = 10;
    noChunks.bufferBytes = 4096;
    EXPECT_EQ(BAD_PARAMETER, run_LBA_Pass(device.get(), noChunks, send, take));
    lbaPassPlan smallBuffer;
    smallBuffer.blockCount = 10;
    smallBuffer.chunkBlocks = 8;
    smallBuffer.bufferBytes = 8 * 512 - 1;
    smallBuffer.depth = 4;
    EXPECT_EQ(BAD_PARAMETER, run_LBA_Pass(device.get(), smallBuffer, send, take));
    EXPECT_EQ(BAD_PARAMETER, run_LBA_Pass(nullptr, noChunks, send, take));
}

TEST_F(LbaPassTest, RangeMovesTheCallersBufferInCommandsAtTheLimit)
{
    const uint64_t bytes = (MAX_LBA + 1) * 512;
    const alignedBuffer out = lba_Data_Buffer(&record, 1, bytes);
    const alignedBuffer in = lba_Data_Buffer(&record, 1, bytes);
    ASSERT_TRUE(out && in);
    for (uint64_t index = 0; index < bytes; ++index)
        out[index] = static_cast<uint8_t>(index * 7 + index / 512);
    SimCommandQueue queue(*sas);
    queue.answer_After(0, 2 * CHUNK);
    queue.answer_After(7 * CHUNK, 9 * CHUNK);
    sim->machine().log().clear();

    ASSERT_EQ(SUCCESS, write_LBA_Range(&record, 0, out.get(), bytes));
    ASSERT_EQ(SUCCESS, read_LBA_Range(&record, 0, in.get(), bytes));
    EXPECT_EQ(0, memcmp(out.get(), in.get(), bytes));
    EXPECT_GT(queue.most_Inside(), 1u);
    size_t dataCommands = 0;
    for (const SimCommandRecord& command : sim->machine().log().sg_Io())
        if (command.dxferLen != 0 && sim_Cdb_Lba_Range(command.cdb).count != 0)
        {
            ++dataCommands;
            EXPECT_LE(command.dxferLen, CHUNK * 512u) << command.text();
        }
    EXPECT_EQ(2 * CHUNKS, dataCommands);

    // A failing command ends the range with its own code and state.
    sas->disk().medium().add_Unreadable(5 * CHUNK + 3);
    sas->disk().medium().add_Unreadable(12 * CHUNK);
    EXPECT_NE(SUCCESS, read_LBA_Range(&record, 0, in.get(), bytes));
    EXPECT_EQ(0x03, sense_Key(record));
    EXPECT_EQ(BAD_PARAMETER, read_LBA_Range(&record, 0, in.get(), 511));
    EXPECT_EQ(BAD_PARAMETER, write_LBA_Range(&record, 0, nullptr, bytes));
}

TEST_F(LbaPassTest, FormsLearntByOneCommandServeTheChunksAfterIt)
{
    // An SPC-2 disk that refuses the 10-byte READ: the first chunks find the 6-byte form, the
    // record keeps it, and the chunks handed out after that go out as READ (6) at once.
    SimMachine& machine = new_Machine();
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxLba = MAX_LBA;
    config.version = 0x04;
    sas = &machine.add_Sas_Disk(SimNodes("sg0", "sda"), config);
    sim_Set_Queue_Limits(machine, *sas, SimQueueLimits{16, 16, 168});
    open_Record(record, "/dev/sg0", SimOpeningNotes::captured);
    sas->faults().add(SimFault::refuse_Read_Write_Size(10));
    machine.log().clear();
    SimCommandQueue queue(*sas);

    const std::vector<Taken> taken = read_Pass(4);
    ASSERT_EQ(CHUNKS, taken.size());
    for (const Taken& chunk : taken)
        EXPECT_EQ(SUCCESS, chunk.result) << chunk.lba;
    EXPECT_TRUE(record.driveInfo.passthroughHacks.scsiHacks.readWriteKnown);
    EXPECT_TRUE(record.driveInfo.passthroughHacks.scsiHacks.rw6);
    size_t refused = 0;
    for (const SimCommandRecord& command : machine.log().sg_Io())
        if (command.opcode() == SCSI_OP_READ_10)
            ++refused;
    EXPECT_GE(refused, 1u);
    EXPECT_LE(refused, 4u) << "chunks handed out after the form was learnt tried READ (10) again";
}

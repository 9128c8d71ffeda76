// Threads on the simulated machine: commands to different drives run at once, commands to one
// drive (through any of its nodes) run one after the other. Latches decide every step; a wait
// runs out only when the lock is wrong, and then fails the test instead of hanging it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common_public.h"
#include "os_interface.h"
#include "scsi_helper.h"
#include "sg_helper.h"
#include "sim_command_queue.h"
#include "sim_machine.h"
#include "sim_scsi_disk.h"
#include "virtual_clock.h"

namespace
{
constexpr uint8_t OP_TEST_UNIT_READY = 0x00;
constexpr uint8_t OP_READ_10 = 0x28;
const uint8_t READ10_CDB[10] = {OP_READ_10, 0, 0, 0, 0, 0, 0, 0, 1, 0};
const uint8_t TUR_CDB[6] = {OP_TEST_UNIT_READY, 0, 0, 0, 0, 0};

// Only a broken lock lets a wait run this long.
constexpr std::chrono::seconds GENEROUS_WAIT(30);

// Looks at `done` again and again until it holds; false when it never did within the generous wait.
bool wait_Until(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + GENEROUS_WAIT;
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// A flag that other threads wait for (at most the generous wait).
class Latch
{
  public:
    void set()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        set_ = true;
        changed_.notify_all();
    }
    bool is_Set() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return set_;
    }
    bool wait()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, GENEROUS_WAIT, [this] { return set_; });
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool set_ = false;
};

// A SAS disk that holds one opcode inside the drive until the test opens the gate, and counts
// the commands that are inside it at the same moment.
class GatedDisk final : public SimScsiDisk
{
  public:
    GatedDisk(const SimScsiDiskConfig& config, uint8_t heldOpcode) : SimScsiDisk(config), held_(heldOpcode) {}

    void execute(SimScsiCommand& command) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            maxInside_ = std::max(maxInside_, ++inside_);
            ++entered_;
            changed_.notify_all();
        }
        if (command.opcode() == held_)
            gate_.wait();
        SimScsiDisk::execute(command);
        std::lock_guard<std::mutex> lock(mutex_);
        --inside_;
    }

    // True once `count` commands have entered the drive.
    bool wait_Entered(unsigned count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, GENEROUS_WAIT, [&] { return entered_ >= count; });
    }
    void open_Gate() { gate_.set(); }
    unsigned inside() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return inside_;
    }
    unsigned max_Inside() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return maxInside_;
    }

  private:
    const uint8_t held_;
    Latch gate_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    unsigned inside_ = 0;
    unsigned maxInside_ = 0;
    unsigned entered_ = 0;
};

// A gated disk on a SAS HBA at host H (H:0:0:0) with the given nodes.
GatedDisk& add_Gated_Disk(SimMachine& machine, const SimNodes& nodes, uint8_t heldOpcode)
{
    const SimPciFunction hba = sim_Sas_Hba();
    const std::string adapter = machine.add_Pci_Function(hba);
    auto unit = std::make_unique<GatedDisk>(sim_Sas_Disk_Config(), heldOpcode);
    GatedDisk& disk = *unit;
    const std::string host = std::to_string(nodes.address.host);
    machine.add_Scsi_Device(nodes, std::move(unit),
                            hba.path + "/host" + host + "/target" + host + ":0:0/" + nodes.address.text(), adapter);
    return disk;
}

eReturnValues open_Node(tDevice& device, const std::string& node)
{
    device = tDevice();
    eReturnValues result = get_Version_Block(&device.versionBlock);
    if (result != SUCCESS)
        return result;
    device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
    result = get_Device(node.c_str(), &device);
    device.verbosity = VERBOSITY_QUIET;
    return result;
}

eReturnValues send_Read10(tDevice& device)
{
    uint8_t buffer[512] = {};
    return scsi_Send_Cdb(&device, READ10_CDB, sizeof(READ10_CDB), buffer, sizeof(buffer), XFER_DATA_IN, nullptr, 0, 15);
}

// Opens the node into a record of its own, reads one block and closes it again.
void open_And_Read(const char* node, eReturnValues& opened, eReturnValues& read)
{
    tDevice device;
    opened = open_Node(device, node);
    if (opened == SUCCESS)
        read = send_Read10(device);
    close_Device(&device);
}

eReturnValues send_Test_Unit_Ready(tDevice& device)
{
    return scsi_Send_Cdb(&device, TUR_CDB, sizeof(TUR_CDB), nullptr, 0, XFER_NO_DATA, nullptr, 0, 15);
}

// The threads of one test; whatever happened, `release` lets a held drive go before they are
// joined, so a failing test ends instead of hanging.
class Workers
{
  public:
    explicit Workers(std::function<void()> release) : release_(std::move(release)) {}
    ~Workers() { finish(); }
    void start(std::function<void()> work) { threads_.emplace_back(std::move(work)); }
    void finish()
    {
        release_();
        for (std::thread& thread : threads_)
            if (thread.joinable())
                thread.join();
    }

  private:
    std::function<void()> release_;
    std::vector<std::thread> threads_;
};

// The order in which the READ (10) and TEST UNIT READY records reached the log.
std::vector<std::string> finished_Order(const SimCommandLog& log)
{
    std::vector<std::string> order;
    for (const SimCommandRecord& record : log.sg_Io())
        if (record.opcode() == OP_READ_10 || record.opcode() == OP_TEST_UNIT_READY)
            order.push_back(record.node + (record.opcode() == OP_READ_10 ? " READ (10)" : " TEST UNIT READY"));
    return order;
}

class SimConcurrencyTest : public ::testing::Test
{
  protected:
    ScopedVirtualClock clock;
    ScopedSimMachine sim;
};
} // namespace

TEST_F(SimConcurrencyTest, SecondDriveAnswersWhileFirstIsBusy)
{
    GatedDisk& first = add_Gated_Disk(sim.machine(), SimNodes("sg0", "sda", SimScsiAddress(0, 0, 0, 0)), OP_READ_10);
    sim->add_Sas_Disk(SimNodes("sg1", "sdb", SimScsiAddress(1, 0, 0, 0)));
    eReturnValues firstOpen = UNKNOWN, firstRead = UNKNOWN, secondOpen = UNKNOWN, secondRead = UNKNOWN;
    Latch secondDone;
    Workers workers([&] { first.open_Gate(); });

    // Each thread opens its own drive and reads from it; the first drive keeps its READ (10).
    workers.start([&] { open_And_Read("/dev/sg0", firstOpen, firstRead); });
    ASSERT_TRUE(first.wait_Entered(1)) << "the first drive never received its READ (10)\n" << sim->log().text();
    workers.start([&] {
        open_And_Read("/dev/sg1", secondOpen, secondRead);
        secondDone.set();
    });

    EXPECT_TRUE(secondDone.wait()) << "the second drive waited for the first one";
    EXPECT_EQ(1u, first.inside()) << "the first drive let its command go before the gate opened";
    workers.finish();

    EXPECT_EQ(SUCCESS, firstOpen);
    EXPECT_EQ(SUCCESS, firstRead);
    EXPECT_EQ(SUCCESS, secondOpen);
    EXPECT_EQ(SUCCESS, secondRead);
    EXPECT_EQ((std::vector<std::string>{"/dev/sg1 READ (10)", "/dev/sg0 READ (10)"}), finished_Order(sim->log()))
        << sim->log().text();
    EXPECT_EQ(0u, sim->device_Waits()) << "no ioctl found its own drive busy";
}

TEST_F(SimConcurrencyTest, OneDriveRunsOneCommandAtATime)
{
    // Two handles on one drive: the second command finds the drive busy, stays out of it and
    // runs once the first one is done.
    GatedDisk& disk = add_Gated_Disk(sim.machine(), SimNodes(), OP_READ_10);
    tDevice reader, checker;
    ASSERT_EQ(SUCCESS, open_Node(reader, "/dev/sg0"));
    ASSERT_EQ(SUCCESS, open_Node(checker, "/dev/sg0"));
    sim->log().clear();
    eReturnValues readResult = UNKNOWN, checkResult = UNKNOWN;
    Latch checkDone;
    {
        Workers workers([&] { disk.open_Gate(); });
        workers.start([&] { readResult = send_Read10(reader); });
        ASSERT_TRUE(disk.wait_Entered(1)) << sim->log().text();
        workers.start([&] {
            checkResult = send_Test_Unit_Ready(checker);
            checkDone.set();
        });

        EXPECT_TRUE(wait_Until([&] { return sim->device_Waits() == 1; }))
            << "TEST UNIT READY never found the drive busy";
        EXPECT_FALSE(checkDone.is_Set());
        EXPECT_EQ(1u, disk.inside());
    }
    EXPECT_EQ(1u, disk.max_Inside()) << "two commands were inside the drive at once";
    EXPECT_EQ(SUCCESS, readResult);
    EXPECT_EQ(SUCCESS, checkResult);
    EXPECT_EQ((std::vector<std::string>{"/dev/sg0 READ (10)", "/dev/sg0 TEST UNIT READY"}), finished_Order(sim->log()))
        << sim->log().text();
    close_Device(&reader);
    close_Device(&checker);
}

TEST_F(SimConcurrencyTest, EachNodeWaitsForItsOwnDriveOnly)
{
    // While the test holds one drive, an ioctl through each node either waits for it (a node of
    // that drive) or is answered at once (a node of another drive).
    SimScsiDevice& sas = sim->add_Sas_Disk(SimNodes("sg0", "sda", SimScsiAddress(0, 0, 0, 0)));
    sim->add_Sas_Disk(SimNodes("sg1", "sdb", SimScsiAddress(1, 0, 0, 0)));
    SimNvmeController& nvme0 = sim->add_Nvme_Controller();
    SimNvmeControllerConfig second = sim_Nvme_Controller_Config();
    second.instance = 1;
    second.pciPath = "pci0000:00/0000:00:1d.0/0000:05:00.0";
    sim->add_Nvme_Controller(second);

    struct NodeCase
    {
        const char* held; // "sas" or "nvme0"
        const char* node;
        unsigned long request;
        bool waits;
    };
    const NodeCase cases[] = {
        {"sas", "/dev/sg0", SG_GET_VERSION_NUM, true},         {"sas", "/dev/sda", SG_GET_VERSION_NUM, true},
        {"sas", "/dev/bsg/0:0:0:0", SG_GET_VERSION_NUM, true}, {"sas", "/dev/sg1", SG_GET_VERSION_NUM, false},
        {"sas", "/dev/nvme0n1", NVME_IOCTL_ID, false},         {"nvme0", "/dev/nvme0", NVME_IOCTL_RESCAN, true},
        {"nvme0", "/dev/nvme0n1", NVME_IOCTL_ID, true},        {"nvme0", "/dev/nvme1n1", NVME_IOCTL_ID, false},
        {"nvme0", "/dev/sg0", SG_GET_VERSION_NUM, false},
    };
    drevOsInterface* os = get_Os_Interface();
    for (const NodeCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.node) + " while " + c.held + " is busy");
        const int fd = os->open(c.node, O_RDWR | O_NONBLOCK);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        std::mutex& drive = std::string(c.held) == "sas" ? sas.command_Lock() : nvme0.command_Lock();
        std::unique_lock<std::mutex> busy(drive);
        const size_t waitsBefore = sim->device_Waits();
        std::atomic<int> result{-2};
        Latch answered;
        {
            Workers workers([&] {
                if (busy.owns_lock())
                    busy.unlock();
            });
            workers.start([&] {
                int value = 0;
                result = os->ioctl(fd, c.request, &value);
                answered.set();
            });
            if (c.waits)
            {
                EXPECT_TRUE(wait_Until([&] { return sim->device_Waits() == waitsBefore + 1; }))
                    << "the ioctl did not wait for its drive";
                EXPECT_FALSE(answered.is_Set());
            }
            else
            {
                EXPECT_TRUE(answered.wait()) << "the ioctl waited for another drive";
                EXPECT_EQ(waitsBefore, sim->device_Waits());
            }
        }
        EXPECT_GE(result.load(), 0);
        os->close(fd);
    }
}

namespace
{
eReturnValues send_Read10_At(tDevice& device, uint32_t lba)
{
    uint8_t cdb[10] = {OP_READ_10, 0, uint8_t(lba >> 24), uint8_t(lba >> 16), uint8_t(lba >> 8), uint8_t(lba), 0, 0, 1, 0};
    uint8_t buffer[512] = {};
    return scsi_Send_Cdb(&device, cdb, sizeof(cdb), buffer, sizeof(buffer), XFER_DATA_IN, nullptr, 0, 15);
}
} // namespace

TEST_F(SimConcurrencyTest, QueuedDriveHoldsSeveralCommandsAndAnswersOutOfOrder)
{
    // Two handles on one drive with a command queue: the READ at LBA 0 goes in first and answers
    // only after the READ at LBA 8, which went in while it was inside.
    SimScsiDevice& sas = sim->add_Sas_Disk(SimNodes());
    sas.disk().medium().add_Unreadable(8);
    tDevice first, second;
    ASSERT_EQ(SUCCESS, open_Node(first, "/dev/sg0"));
    ASSERT_EQ(SUCCESS, open_Node(second, "/dev/sda"));
    SimCommandQueue queue(sas);
    queue.answer_After(0, 8);
    eReturnValues firstResult = UNKNOWN, secondResult = UNKNOWN;
    {
        Workers workers([] {});
        workers.start([&] { firstResult = send_Read10_At(first, 0); });
        ASSERT_TRUE(wait_Until([&] { return queue.most_Inside() == 1; }));
        workers.start([&] { secondResult = send_Read10_At(second, 8); });
    }
    EXPECT_EQ(2u, queue.most_Inside());
    EXPECT_EQ((std::vector<uint64_t>{8, 0}), queue.answered_Lbas());
    EXPECT_EQ(0u, queue.holds_Timed_Out());
    // Each answer is its own command's: the unreadable block failed the second handle's read only.
    EXPECT_EQ(SUCCESS, firstResult);
    EXPECT_NE(SUCCESS, secondResult);
    EXPECT_EQ(0u, sim->device_Waits()) << "the held answer kept the drive's lock";
    close_Device(&first);
    close_Device(&second);
}

TEST_F(SimConcurrencyTest, QueueHoldRunsOutWhenTheAwaitedCommandNeverComes)
{
    SimScsiDevice& sas = sim->add_Sas_Disk(SimNodes());
    tDevice device;
    ASSERT_EQ(SUCCESS, open_Node(device, "/dev/sg0"));
    SimCommandQueue queue(sas.command_Lock(), std::chrono::milliseconds(20));
    queue.answer_After(0, 1000);
    EXPECT_EQ(SUCCESS, send_Read10_At(device, 0));
    EXPECT_EQ(1u, queue.holds_Timed_Out());
    // The rule held one command once: the next read at LBA 0 answers at once.
    EXPECT_EQ(SUCCESS, send_Read10_At(device, 0));
    EXPECT_EQ(1u, queue.holds_Timed_Out());
    close_Device(&device);
}

TEST(SimCommandLbaRange, DecodesTheLbaCommandsOfEachCommandSet)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> cdb;
        uint64_t lba, count;
    };
    const Case cases[] = {
        {"READ (6)", {0x08, 0x1F, 0xFF, 0xFE, 0x00, 0}, 0x1FFFFE, 256},
        {"WRITE (10)", {0x2A, 0, 0x12, 0x34, 0x56, 0x78, 0, 0x01, 0x00, 0}, 0x12345678, 256},
        {"READ (16)", {0x88, 0, 0, 0, 0, 0x01, 0, 0, 0, 0x10, 0, 0, 0, 0x20, 0, 0}, 0x100000010ull, 0x20},
        {"WRITE SAME (16)", {0x93, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0x01, 0, 0, 0, 0}, 0x40, 0x10000},
        // ATA PASS-THROUGH (16), extended READ DMA EXT of 8 blocks at LBA 0x0605_04030201.
        {"ATA READ DMA EXT", {0x85, 0x0D, 0x0E, 0, 0, 0x00, 0x08, 0x04, 0x01, 0x05, 0x02, 0x06, 0x03, 0x40, 0x25, 0},
         0x060504030201ull, 8},
        {"ATA IDENTIFY", {0x85, 0x08, 0x0E, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xEC, 0}, 0, 0},
        {"INQUIRY", {0x12, 0, 0, 0, 96, 0}, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> cdb = c.cdb;
        sg_io_hdr_t header = {};
        header.interface_id = 'S';
        header.cmdp = cdb.data();
        header.cmd_len = static_cast<unsigned char>(cdb.size());
        const SimLbaRange range = sim_Command_Lba_Range(SG_IO, &header);
        EXPECT_EQ(c.count, range.count);
        if (c.count != 0)
        {
            EXPECT_EQ(c.lba, range.lba);
        }
    }
    nvme_passthru_cmd write = {};
    write.opcode = 0x01;
    write.cdw10 = 0x89ABCDEF;
    write.cdw11 = 0x1;
    write.cdw12 = 0x7;
    const SimLbaRange nvme = sim_Command_Lba_Range(NVME_IOCTL_IO_CMD, &write);
    EXPECT_EQ(0x189ABCDEFull, nvme.lba);
    EXPECT_EQ(8u, nvme.count);
    nvme_passthru_cmd flush = {};
    EXPECT_EQ(0u, sim_Command_Lba_Range(NVME_IOCTL_IO_CMD, &flush).count);
}

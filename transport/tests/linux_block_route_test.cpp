// The data road of the LBA I/O and the kernel's transfer limits, on the simulated machine: the
// data-moving commands of a SCSI-side drive go out on its block node (one descriptor, opened once
// and closed with the record), everything else on the sg node; a block node that refuses falls back
// for good; the limits of the block queue (and an NVMe controller's MDTS) land in maxTransferLength
// and the LBA I/O refuses a larger request before anything is sent.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "captured_stdout.h"
#include "ata_helper.h"
#include "cmds.h"
#include "lba_io.h"
#include "linux/sg_helper_internal.h"
#include "scsi_cmds_identify.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sim_queue_limits.h"
#include "sim_sas_sata_drive.h"
#include "virtual_clock.h"

namespace
{
// A page-aligned, zeroed buffer, as a caller that wants the direct mapping allocates it.
struct PageBuffer
{
    // The size need not be a multiple of the page size, because posix_memalign only constrains the
    // alignment; 4096 + 8 bytes is a valid request. The memory comes from the C allocator, so the
    // destructor gives it back with free.
    explicit PageBuffer(size_t bytes) : size(bytes)
    {
        void* memory = nullptr;
        EXPECT_EQ(0, posix_memalign(&memory, static_cast<size_t>(sysconf(_SC_PAGESIZE)), bytes));
        data = static_cast<uint8_t*>(memory);
        std::memset(data, 0, bytes);
    }
    ~PageBuffer() { free(data); }
    // The struct owns a raw pointer, so a copy would lead to the same memory being freed twice.
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;
    uint8_t* data = nullptr;
    size_t size = 0;
};

// The page size is asked for at run time, so limits counted in segments come out right on any
// kernel: 64 segments are 256 KiB with 4 KiB pages and 4 MiB with 64 KiB pages.
uint32_t page_Bytes()
{
    return static_cast<uint32_t>(sysconf(_SC_PAGESIZE));
}

// Counts every recorded open of exactly this path since the machine was made. An open that failed
// counts too, which is how a test can show that a refusing node is not tried again.
size_t opens_Of(SimMachine& machine, const std::string& path)
{
    size_t count = 0;
    for (const SimOpenRecord& open : machine.opens())
        if (open.path == path)
            ++count;
    return count;
}

// "node opcode" of every SG_IO since the log was cleared, e.g. "/dev/sda 28".
std::vector<std::string> roads(SimMachine& machine)
{
    std::vector<std::string> lines;
    for (const SimCommandRecord& record : machine.log().sg_Io())
    {
        char opcode[8];
        snprintf(opcode, sizeof(opcode), "%02X", record.opcode());
        // A negative result means the SG_IO call itself failed, as with an injected EPERM, and the
        // entry then reads "/dev/sda 28 refused". The suffix is what tells a fallback from a plain
        // second command.
        lines.push_back(record.node + " " + opcode + (record.result < 0 ? " refused" : ""));
    }
    return lines;
}

// Each test gets its own virtual clock and simulated machine. A test adds a drive, sets faults or
// queue limits, opens the device through open_Identified and then compares the command log. Queue
// limits have to be written before the open, because the tests find them in the record as soon as
// get_Device returns.
class BlockRoute : public ::testing::Test
{
  protected:
    // TearDown runs before the fixture's members are destroyed, so the device is closed while the
    // simulated machine still exists.
    void TearDown() override { close(); }

    // A SAS disk at sg0/sda (or the nodes given), opened and identified through its sg node.
    void open_Sas(const SimNodes& nodes = SimNodes())
    {
        drive = &sim->add_Sas_Disk(nodes);
        open_Identified("/dev/" + (nodes.sg.empty() ? nodes.block : nodes.sg));
    }

    // Starts from an empty record, whose version block is filled in before get_Device sees it. The
    // log is cleared at the end so that a test finds only its own commands there; the list of
    // opens is kept and still holds those of the identification. A failed ASSERT leaves only this
    // helper, so isOpen stays false and nothing is closed later.
    void open_Identified(const std::string& node)
    {
        device = tDevice();
        ASSERT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
        eReturnValues opened = FAILURE;
        stdout_Of([&] { opened = get_Device(node.c_str(), &device); });
        ASSERT_EQ(SUCCESS, opened);
        isOpen = true;
        sim->log().clear();
    }

    // May be called repeatedly: a test can close halfway through, and the call from TearDown then
    // does nothing.
    void close()
    {
        if (isOpen)
            close_Device(&device);
        isOpen = false;
    }

    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    // Not owned; it gives a test access to the simulated drive, for example to add faults, and
    // stays null until a test or open_Sas sets it.
    SimScsiDevice* drive = nullptr;
    tDevice device = tDevice();
    bool isOpen = false;
};
} // namespace

// ---- Which node each command takes ----

TEST_F(BlockRoute, DataMovingCommandsTakeTheBlockNodeAndTheRestTheSgNode)
{
    open_Sas();
    EXPECT_TRUE(device.osInfo.blockNodeForData);
    EXPECT_FALSE(device.osInfo.secondHandleOpen); // opened when the first data command goes out
    PageBuffer data(8 * 512);
    // The pattern starts 1, 8, 15 and so on, so the zeroed read buffers cannot match it unless the
    // data really came back.
    for (size_t i = 0; i < data.size; ++i)
        data.data[i] = static_cast<uint8_t>(i * 7 + 1);
    // One spare byte lets a read start at data() + 1, an odd address that cannot be page-aligned,
    // and still have room for all 4096 bytes.
    std::vector<uint8_t> unaligned(8 * 512 + 1);

    EXPECT_EQ(SUCCESS, write_LBA(&device, 16, false, data.data, 8 * 512));
    // Blocks 100 to 103 lie clear of blocks 16 to 23, so this write does not disturb the data that
    // is read back below.
    EXPECT_EQ(SUCCESS, write_Same(&device, 100, 4, data.data));
    PageBuffer back(8 * 512);
    EXPECT_EQ(SUCCESS, read_LBA(&device, 16, false, back.data, 8 * 512));
    EXPECT_EQ(0, std::memcmp(data.data, back.data, data.size));
    // The same drive behind both nodes: what went in through sda reads back through sg0.
    EXPECT_EQ(SUCCESS, read_LBA(&device, 16, false, unaligned.data() + 1, 8 * 512));
    EXPECT_EQ(0, std::memcmp(data.data, unaligned.data() + 1, data.size));
    EXPECT_EQ(SUCCESS, verify_LBA(&device, 16, 8));
    EXPECT_EQ(SUCCESS, flush_Cache(&device));
    uint8_t inquiry[96] = {};
    // INQUIRY returns data, yet it does not address logical blocks, so it belongs on the sg node.
    EXPECT_EQ(SUCCESS, scsi_Inquiry(&device, inquiry, sizeof(inquiry), 0, false, false));

    const std::vector<std::string> expected = {
        "/dev/sda 2A", // WRITE (10)
        "/dev/sda 41", // WRITE SAME (10) with its block of pattern
        "/dev/sda 28", // READ (10)
        "/dev/sg0 28", // an unaligned buffer would be copied on either node
        "/dev/sg0 2F", // VERIFY (10) without data
        "/dev/sg0 35", // SYNCHRONIZE CACHE (10)
        "/dev/sg0 12", // INQUIRY
    };
    EXPECT_EQ(expected, roads(sim.machine())) << sim->log().text();
    EXPECT_EQ("/dev/sg0", std::string(device.osInfo.handleName));
    // Three commands went to the block node over a single open, so the second handle is kept
    // between commands.
    EXPECT_EQ(1u, opens_Of(sim.machine(), "/dev/sda"));
    ASSERT_FALSE(sim->opens().empty());
    // The block node is opened only at the first write, after the sg node, so the last record in
    // the list is its open.
    EXPECT_EQ(O_RDWR | O_NONBLOCK, sim->opens().back().flags); // never exclusive
    EXPECT_TRUE(device.osInfo.secondHandleOpen);

    // Closed by hand so that the record can be examined afterwards; clearing isOpen keeps TearDown
    // from closing it a second time.
    EXPECT_EQ(SUCCESS, close_Device(&device));
    isOpen = false;
    EXPECT_FALSE(device.osInfo.secondHandleOpen);
    EXPECT_EQ(-1, device.osInfo.secondFd);
}

TEST_F(BlockRoute, AnAtaDriveReadsAndWritesThroughTheBlockNodeOnly)
{
    SimSataDrive sata = sim->add_Sata_Ahci_Ata_Disk({"sg0", "sda"});
    drive = &sata.device;
    open_Identified("/dev/sg0");
    ASSERT_EQ(IDE_INTERFACE, device.driveInfo.interfaceType);
    PageBuffer data(16 * 512);
    EXPECT_EQ(SUCCESS, write_LBA(&device, 0, false, data.data, 16 * 512));
    EXPECT_EQ(SUCCESS, read_LBA(&device, 0, false, data.data, 16 * 512));
    EXPECT_EQ(SUCCESS, verify_LBA(&device, 0, 16));
    EXPECT_EQ(SUCCESS, flush_Cache(&device));
    // The buffer is page-aligned like those of the read and write, so alignment cannot be the
    // reason that IDENTIFY goes to the sg node: the command decides.
    PageBuffer identify(512);
    EXPECT_EQ(SUCCESS, ata_Identify(&device, identify.data, 512));

    std::vector<std::string> nodes;
    std::vector<uint8_t> commands;
    for (const SimCommandRecord& record : sim->log().sg_Io())
    {
        // The ATA command of ATA PASS-THROUGH (16) or (12).
        ASSERT_TRUE(record.opcode() == 0x85 || record.opcode() == 0xA1) << record.text();
        nodes.push_back(record.node);
        // The 16-byte CDB carries the ATA command in byte 14, the 12-byte one in byte 9. Reading
        // the wrong byte would yield some other register.
        commands.push_back(record.opcode() == 0x85 ? record.cdb[14] : record.cdb[9]);
    }
    // In the order of the calls above: WRITE DMA EXT, READ DMA EXT, READ VERIFY SECTORS EXT, FLUSH
    // CACHE EXT and IDENTIFY DEVICE. Only the first two move LBA data.
    const std::vector<uint8_t> expectedCommands = {0x35, 0x25, 0x42, 0xEA, 0xEC};
    const std::vector<std::string> expectedNodes = {"/dev/sda", "/dev/sda", "/dev/sg0", "/dev/sg0", "/dev/sg0"};
    EXPECT_EQ(expectedCommands, commands) << sim->log().text();
    EXPECT_EQ(expectedNodes, nodes) << sim->log().text();
}

TEST_F(BlockRoute, WithoutABlockNodeEverythingTakesTheSgNode)
{
    SimNodes nodes;
    nodes.block.clear();
    open_Sas(nodes);
    EXPECT_FALSE(device.osInfo.blockNodeForData);
    PageBuffer data(4096);
    EXPECT_EQ(SUCCESS, read_LBA(&device, 0, false, data.data, 4096));
    EXPECT_EQ(std::vector<std::string>{"/dev/sg0 28"}, roads(sim.machine()));
}

TEST_F(BlockRoute, ABsgHandlesDataGoesToItsBlockTwinInTheVersionThreeHeader)
{
    SimNodes nodes;
    nodes.sg.clear(); // no sg driver: the block node opens through its bsg twin
    drive = &sim->add_Sas_Disk(nodes);
    sim->remove("/sys/class/scsi_generic");
    // With 4 KiB pages the 168 segments allow 672 KiB, so the 256 KiB of max_sectors_kb is the
    // smallest value and becomes the limit checked below.
    sim_Set_Queue_Limits(sim.machine(), *drive, SimQueueLimits{256, 32767, 168});
    open_Identified("/dev/sda");
    ASSERT_EQ("/dev/bsg/0:0:0:0", std::string(device.osInfo.handleName));
    EXPECT_EQ(256u * 1024, device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength);
    PageBuffer data(4096);
    EXPECT_EQ(SUCCESS, read_LBA(&device, 0, false, data.data, 4096));
    EXPECT_EQ(SUCCESS, flush_Cache(&device));
    const std::vector<SimCommandRecord> sent = sim->log().sg_Io();
    ASSERT_EQ(2u, sent.size()) << sim->log().text();
    EXPECT_EQ("/dev/sda", sent[0].node);
    // 'S' is the interface id of the version 3 sg header and 'Q' the guard of the version 4 header
    // that bsg takes. The header has to follow the node of each command, not the handle the device
    // was opened with.
    EXPECT_EQ('S', sent[0].headerKind);
    EXPECT_EQ("/dev/bsg/0:0:0:0", sent[1].node);
    EXPECT_EQ('Q', sent[1].headerKind);
}

TEST_F(BlockRoute, ABlockNodeWithoutAGenericTwinIsTheHandleAndHoldsTheLimit)
{
    SimNodes nodes;
    nodes.sg.clear();
    nodes.bsg = false;
    drive = &sim->add_Sas_Disk(nodes);
    // 512 KiB is below the 168 segments, which make 672 KiB with 4 KiB pages, so max_sectors_kb
    // sets the limit here as well.
    sim_Set_Queue_Limits(sim.machine(), *drive, SimQueueLimits{512, 32767, 168});
    open_Identified("/dev/sda");
    ASSERT_EQ("/dev/sda", std::string(device.osInfo.handleName));
    EXPECT_FALSE(device.osInfo.blockNodeForData); // the handle is the block node already
    EXPECT_EQ(512u * 1024, device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength);
    PageBuffer data(4096);
    EXPECT_EQ(SUCCESS, read_LBA(&device, 0, false, data.data, 4096));
    EXPECT_EQ(std::vector<std::string>{"/dev/sda 28"}, roads(sim.machine()));
    // The open made by get_Device is the only one: no second descriptor is opened on a node that
    // is the handle already.
    EXPECT_EQ(1u, opens_Of(sim.machine(), "/dev/sda"));
}

// Needs no drive or fixture, since is_Lba_Data_Command decides from the bytes of the CDB and its
// length alone.
TEST(BlockRouteCommands, OnlyTheCommandsThatMoveLbaDataAreTakenForTheBlockNode)
{
    struct Row
    {
        const char* what;
        std::vector<uint8_t> cdb;
        bool data;
    };
    auto ata16 = [](uint8_t command) {
        std::vector<uint8_t> cdb(16, 0);
        cdb[0] = 0x85;
        cdb[14] = command;
        return cdb;
    };
    auto ata12 = [](uint8_t command) {
        std::vector<uint8_t> cdb(12, 0);
        cdb[0] = 0xA1;
        cdb[9] = command;
        return cdb;
    };
    // Takes the CDB by value, so the caller's bytes stay as they are, and marks the transfer as
    // going from the device to the host.
    auto from_Device = [](std::vector<uint8_t> cdb) {
        cdb[2] |= 0x08; // T_DIR
        return cdb;
    };
    // Builds a 32-byte CDB: opcode 7Fh, an additional length of 18h for the 24 bytes after the
    // first eight, and the service action in bytes 8 and 9, high byte first. The action 0x000D is
    // stored as 00 0D.
    auto variable = [](uint16_t action) {
        std::vector<uint8_t> cdb(32, 0);
        cdb[0] = 0x7F;
        cdb[7] = 0x18;
        cdb[8] = static_cast<uint8_t>(action >> 8);
        cdb[9] = static_cast<uint8_t>(action);
        return cdb;
    };
    // Some rows look alike and differ in one detail. ATA command E9h is a WRITE SAME when data
    // goes out and a READ BUFFER DMA when it comes in, so the direction bit has to be looked at.
    // VERIFY (16) counts as a data command here with 02h in byte 1, which makes it send data to
    // compare. WRITE AND VERIFY (32) is expected to stay on the sg node although it writes.
    const Row rows[] = {
        {"READ (6)", {0x08, 0, 0, 0, 8, 0}, true},
        {"WRITE (6)", {0x0A, 0, 0, 0, 8, 0}, true},
        {"READ (12)", std::vector<uint8_t>{0xA8, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0}, true},
        {"WRITE (16)", std::vector<uint8_t>{0x8A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0}, true},
        {"VERIFY (16)", std::vector<uint8_t>{0x8F, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0}, true},
        {"WRITE SAME (16)", std::vector<uint8_t>{0x93, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0}, true},
        {"READ (32)", variable(0x0009), true},
        {"WRITE SAME (32)", variable(0x000D), true},
        {"WRITE AND VERIFY (32)", variable(0x000C), false},
        {"ATA PASS-THROUGH (16) READ DMA EXT", ata16(0x25), true},
        {"ATA PASS-THROUGH (16) WRITE MULTIPLE FUA EXT", ata16(0xCE), true},
        {"ATA PASS-THROUGH (12) READ SECTORS", ata12(0x20), true},
        {"ATA PASS-THROUGH (12) WRITE DMA", ata12(0xCA), true},
        {"ATA PASS-THROUGH (16) READ LOG EXT", ata16(0x2F), false},
        {"ATA PASS-THROUGH (16) IDENTIFY DEVICE", ata16(0xEC), false},
        {"ATA PASS-THROUGH (12) SMART", ata12(0xB0), false},
        {"ATA PASS-THROUGH (16) WRITE SAME (E9h, data out)", ata16(0xE9), true},
        {"ATA PASS-THROUGH (16) READ BUFFER DMA (E9h, data in)", from_Device(ata16(0xE9)), false},
        {"ATA PASS-THROUGH (12) READ BUFFER DMA (E9h, data in)", from_Device(ata12(0xE9)), false},
        {"INQUIRY", {0x12, 0, 0, 0, 96, 0}, false},
        {"READ BUFFER (10)", std::vector<uint8_t>{0x3C, 0x02, 0, 0, 0, 0, 0, 0, 0x10, 0}, false},
        {"SECURITY PROTOCOL IN", std::vector<uint8_t>{0xA2, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}, false},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.data, is_Lba_Data_Command(row.cdb.data(), static_cast<uint32_t>(row.cdb.size()))) << row.what;
    }
    // A null CDB must be answered with false even when the length claims ten bytes, so the pointer
    // is checked before it is read.
    EXPECT_FALSE(is_Lba_Data_Command(nullptr, 10));
}

// ---- Falling back to the sg node ----

// A record identified once and closed opens again without a command: the identification stays,
// the data goes by the block twin again (reopened on first use), and a node that is gone answers
// as get_Device's open does.
TEST_F(BlockRoute, AReopenedRecordSendsNothingAndKeepsItsIdentification)
{
    open_Sas();
    // Copied while the device is still open, so it holds the complete identification and also the
    // number of a handle that is soon closed.
    const tDevice identified = device;
    close();
    sim->log().clear();
    const size_t opensBefore = sim->opens().size();

    ASSERT_EQ(SUCCESS, reopen_Device("/dev/sg0", &device));
    isOpen = true;
    EXPECT_TRUE(sim->log().all().empty()) << sim->log().text();
    // Exactly one open, that of the sg node; the block node waits for the read below.
    EXPECT_EQ(opensBefore + 1, sim->opens().size());
    // Compares the whole structure byte for byte, so a single identification field altered by
    // closing or reopening fails the test.
    EXPECT_EQ(0, std::memcmp(&identified.driveInfo, &device.driveInfo, sizeof(device.driveInfo)));
    EXPECT_GE(device.osInfo.fd, 0);
    EXPECT_FALSE(device.osInfo.secondHandleOpen);
    PageBuffer data(4096);
    EXPECT_EQ(SUCCESS, read_LBA(&device, 0, false, data.data, 4096));
    EXPECT_EQ(std::vector<std::string>({"/dev/sda 28"}), roads(sim.machine()));
    close();

    sim->fail_Open("/dev/sg0", ENOENT);
    tDevice gone = identified;
    eReturnValues reopened = SUCCESS;
    stdout_Of([&] { reopened = reopen_Device("/dev/sg0", &gone); });
    EXPECT_NE(SUCCESS, reopened);
    // The copy came in with the old handle number, so -1 shows that a failed reopen does not leave
    // a stale descriptor behind.
    EXPECT_EQ(-1, gone.osInfo.fd);
    // A RAID layer's member keeps state of its own: it is opened afresh instead.
    tDevice member = identified;
    // The pointer only has to be non-null to mark the record as a member, so the record's own
    // address will do.
    member.raidDevice = &member;
    EXPECT_EQ(NOT_SUPPORTED, reopen_Device("/dev/sg0", &member));
}

TEST_F(BlockRoute, ABlockNodeThatDoesNotOpenLeavesTheDataOnTheSgNodeForGood)
{
    // Set before the device is opened, yet the identification succeeds because it uses the sg
    // node. The refusal first shows when the read below tries to open the block node.
    sim->fail_Open("/dev/sda", EACCES);
    open_Sas();
    PageBuffer data(4096);
    eReturnValues first = FAILURE;
    const std::string out = stdout_Of([&] { first = read_LBA(&device, 0, false, data.data, 4096); });
    EXPECT_EQ(SUCCESS, first);
    EXPECT_EQ("", out); // the fallback is silent
    // The EACCES of the block node must not reach the caller as the error of a read that succeeded
    // on the sg node.
    EXPECT_EQ(0u, device.osInfo.lastRecordedError);
    EXPECT_FALSE(device.osInfo.blockNodeForData);
    EXPECT_EQ(SUCCESS, write_LBA(&device, 0, false, data.data, 4096));
    const std::vector<std::string> expected = {"/dev/sg0 28", "/dev/sg0 2A"};
    EXPECT_EQ(expected, roads(sim.machine()));
    EXPECT_EQ(1u, opens_Of(sim.machine(), "/dev/sda")); // not tried again
}

TEST_F(BlockRoute, ABlockNodeThatRefusesACommandHandsItToTheSgNodeForGood)
{
    open_Sas();
    // The fault fires once, so the block node would accept the second read. That this read still
    // goes to the sg node shows that the route was given up and not merely bypassed for one
    // command.
    drive->faults().add(SimFault::on_Any_Command().on_Node("/dev/sda").fail_Ioctl(EPERM).once());
    PageBuffer data(4096);
    EXPECT_EQ(SUCCESS, read_LBA(&device, 0, false, data.data, 4096));
    EXPECT_FALSE(device.osInfo.blockNodeForData);
    EXPECT_EQ(SUCCESS, read_LBA(&device, 8, false, data.data, 4096));
    const std::vector<std::string> expected = {"/dev/sda 28 refused", "/dev/sg0 28", "/dev/sg0 28"};
    EXPECT_EQ(expected, roads(sim.machine()));
    EXPECT_EQ(0u, device.osInfo.lastRecordedError);
}

TEST_F(BlockRoute, TheDrivesOwnAnswerComesBackAsOnTheSgNode)
{
    open_Sas();
    // A medium error through either node: the same result, the same sense, no second try.
    struct Road
    {
        const char* what;
        size_t offset; // 0: page-aligned (block node), 1: unaligned (sg node)
        const char* node;
    };
    const Road roadsTried[] = {{"block node", 0, "/dev/sda"}, {"sg node", 1, "/dev/sg0"}};
    for (const Road& road : roadsTried)
    {
        SCOPED_TRACE(road.what);
        sim->log().clear();
        // Sense key 3 with ASC 11h is an unrecovered read error, and the information field names
        // block 40, the first one read. The fault is tied to the opcode and not to a node, so it
        // meets the read on either road.
        drive->faults().add(SimFault::on_Opcode(0x28).check_Condition(0x03, 0x11, 0x00).information(40).once());
        // The eight spare bytes keep a 4096-byte read inside the buffer when it starts at offset
        // 1.
        PageBuffer data(4096 + 8);
        // Without this the second round could pass on sense bytes left over from the first.
        std::memset(device.driveInfo.lastSenseData, 0, sizeof(device.driveInfo.lastSenseData));
        EXPECT_EQ(FAILURE, read_LBA(&device, 40, false, data.data + road.offset, 4096));
        const std::vector<SimCommandRecord> sent = sim->log().sg_Io();
        // A single command means that the error was not taken for a refusing node and sent again
        // through the sg node.
        ASSERT_EQ(1u, sent.size()) << sim->log().text();
        EXPECT_EQ(road.node, sent[0].node);
        ASSERT_FALSE(sent[0].sense.empty());
        EXPECT_EQ(0, std::memcmp(sent[0].sense.data(), device.driveInfo.lastSenseData, sent[0].sense.size()));
        EXPECT_TRUE(device.osInfo.blockNodeForData); // the node did its work; the drive answered
    }
}

// ---- The kernel's limit ----

TEST_F(BlockRoute, RequestsAboveTheLimitAreRefusedBeforeAnythingIsSent)
{
    drive = &sim->add_Sas_Disk(SimNodes());
    sim_Set_Queue_Limits(sim.machine(), *drive, SimQueueLimits{128, 32767, 168});
    open_Identified("/dev/sg0");
    ASSERT_EQ(128u * 1024, device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength);
    PageBuffer data(128 * 1024 + 512);

    EXPECT_EQ(SUCCESS, read_LBA(&device, 0, false, data.data, 128 * 1024));
    EXPECT_EQ(SUCCESS, write_LBA(&device, 0, false, data.data, 128 * 1024));
    // 256 blocks of 512 bytes make exactly 128 KiB. A verify moves no data to the host, but its
    // range is held to the same limit, which is why 257 blocks are refused below.
    EXPECT_EQ(SUCCESS, verify_LBA(&device, 0, 256));
    EXPECT_EQ(3u, sim->log().sg_Io().size()) << sim->log().text();

    sim->log().clear();
    EXPECT_EQ(BAD_PARAMETER, read_LBA(&device, 0, false, data.data, 128 * 1024 + 512));
    EXPECT_EQ(BAD_PARAMETER, write_LBA(&device, 0, false, data.data, 128 * 1024 + 512));
    EXPECT_EQ(BAD_PARAMETER, verify_LBA(&device, 0, 257));
    // WRITE SAME sends one block of pattern however long its range is, so its length is compared
    // as 512 bytes and not as 8 blocks. Only a limit below one block makes it fail.
    device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength = 256; // below one block of pattern
    EXPECT_EQ(BAD_PARAMETER, write_Same(&device, 0, 8, data.data));
    // Counts every record in the log, not just SG_IO, so no other kind of command can have gone
    // out either.
    EXPECT_EQ(0u, sim->log().size()) << sim->log().text();
}

TEST_F(BlockRoute, TheLimitIsTheSmallestOfTheQueueFilesAndTheQuirk)
{
    const uint32_t page = page_Bytes();
    const uint32_t quirk = 524288; // the USB bridge 174Ch:55AAh, by its adapter IDs
    struct Row
    {
        const char* what;
        SimQueueLimits limits;
        // What the queue files alone allow, before any quirk is applied; 0 means that they gave no
        // limit.
        uint32_t kernel;   // osMaxTransferLength
        uint32_t expected; // maxTransferLength
    };
    // Each row makes a different source the smallest. With 4 KiB pages the first gives 64 * 4 KiB
    // = 256 KiB. In the quirk row the kernel allows 8 MiB, the lesser of 8192 KiB and 4096 pages,
    // and the quirk lowers that to 512 KiB. A zero in a limit means "not given" and must not win
    // as the smallest value.
    const Row rows[] = {
        {"segments of a page each", {1280, 32767, 64}, 64 * page, 64 * page},
        {"max_sectors_kb", {256, 32767, 4096}, 256 * 1024, 256 * 1024},
        {"max_hw_sectors_kb", {4096, 128, 4096}, 128 * 1024, 128 * 1024},
        {"the quirk", {8192, 32767, 4096}, 8192u * 1024 < 4096 * page ? 8192u * 1024 : 4096 * page, quirk},
        {"only the segments", {0, 0, 32}, 32 * page, 32 * page},
        {"no queue files", {0, 0, 0}, 0, quirk},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row gets a fresh machine, so limits and drives of one row cannot leak into the
        // next.
        ScopedSimMachine machine;
        SimScsiDevice& usb = machine->add_Usb_Disk(SimNodes("sg0", "sda"));
        sim_Set_Queue_Limits(machine.machine(), usb, row.limits);
        tDevice opened = tDevice();
        ASSERT_EQ(SUCCESS, get_Version_Block(&opened.versionBlock));
        eReturnValues result = FAILURE;
        stdout_Of([&] { result = get_Device("/dev/sg0", &opened); });
        ASSERT_EQ(SUCCESS, result);
        EXPECT_EQ(row.kernel, opened.osInfo.osMaxTransferLength);
        EXPECT_EQ(row.expected, opened.driveInfo.passthroughHacks.scsiHacks.maxTransferLength);
        // This record is a local one that the fixture's TearDown does not know, so it is closed
        // here.
        close_Device(&opened);
    }
}

TEST_F(BlockRoute, ReadsAtTheLimitPassAndTheKernelWouldHaveRefusedOneBlockMore)
{
    // Without the limit check the block node's own refusal (too many pages) would be the answer.
    drive = &sim->add_Sas_Disk(SimNodes());
    sim_Set_Queue_Limits(sim.machine(), *drive, SimQueueLimits{4096, 32767, 32});
    open_Identified("/dev/sg0");
    const uint32_t limit = 32 * page_Bytes();
    ASSERT_EQ(limit, device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength);
    PageBuffer data(limit + 512);
    EXPECT_EQ(SUCCESS, read_LBA(&device, 0, false, data.data, limit));
    EXPECT_EQ(std::vector<std::string>{"/dev/sda 28"}, roads(sim.machine()));

    // Both values are cleared to switch the check off, so that the next read reaches the node and
    // meets the kernel's own refusal.
    device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength = 0;
    device.osInfo.osMaxTransferLength = 0;
    EXPECT_EQ(SUCCESS, read_LBA(&device, 0, false, data.data, limit + 512));
    // The log was not cleared, so the first entry is the earlier read at the limit. The longer one
    // needs a 33rd page where 32 segments are allowed; the block node refuses it and the sg node
    // carries it out.
    const std::vector<std::string> refused = {"/dev/sda 28", "/dev/sda 28 refused", "/dev/sg0 28"};
    EXPECT_EQ(refused, roads(sim.machine())) << sim->log().text();
}

TEST_F(BlockRoute, NvmeTakesTheSmallerOfTheQueueAndMdts)
{
    const uint32_t page = page_Bytes();
    struct Row
    {
        const char* what;
        // The limit as a power of two in units of the controller's minimum page, here 4 KiB: 5
        // gives 32 * 4 KiB = 128 KiB. Zero means no limit.
        uint8_t mdts;
        SimQueueLimits limits;
        uint32_t expected;
    };
    // With 4 KiB pages, 127 segments allow 508 KiB. That is above the 128 KiB of MDTS 5 and
    // becomes the limit itself when MDTS is 0. MDTS 7 would allow 512 KiB, so the 256 KiB of
    // max_sectors_kb wins there, and MDTS 6 gives 256 KiB alone.
    const Row rows[] = {
        {"MDTS 5: 128 KiB", 5, {1280, 2048, 127}, 128 * 1024},
        {"MDTS 0: no limit of its own", 0, {1280, 2048, 127}, 127 * page < 1280 * 1024 ? 127 * page : 1280 * 1024},
        {"max_sectors_kb below MDTS", 7, {256, 2048, 127}, 256 * 1024},
        {"no queue files", 6, {0, 0, 0}, 256 * 1024},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ScopedSimMachine machine;
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        config.mdts = row.mdts;
        machine->add_Nvme_Controller(config);
        sim_Write_Queue_Limits(machine.machine(), "nvme0n1", row.limits);
        tDevice opened = tDevice();
        ASSERT_EQ(SUCCESS, get_Version_Block(&opened.versionBlock));
        eReturnValues result = FAILURE;
        stdout_Of([&] { result = get_Device("/dev/nvme0n1", &opened); });
        ASSERT_EQ(SUCCESS, result);
        EXPECT_FALSE(opened.osInfo.blockNodeForData);
        const uint32_t limit = opened.driveInfo.passthroughHacks.scsiHacks.maxTransferLength;
        EXPECT_EQ(row.expected, limit);

        const uint32_t block = opened.driveInfo.logicalBlockSize;
        ASSERT_NE(0u, block);
        // One logical block more than the limit, the smallest request that has to be refused,
        // whatever the block size of the namespace.
        PageBuffer data(limit + block);
        machine->log().clear();
        EXPECT_EQ(SUCCESS, read_LBA(&opened, 0, false, data.data, limit));
        EXPECT_EQ(1u, machine->log().size()) << machine->log().text();
        EXPECT_EQ(BAD_PARAMETER, read_LBA(&opened, 0, false, data.data, limit + block));
        EXPECT_EQ(BAD_PARAMETER, write_LBA(&opened, 0, false, data.data, limit + block));
        // The count is still 1 from the read at the limit, so neither oversized request reached
        // the controller.
        EXPECT_EQ(1u, machine->log().size()) << machine->log().text();
        close_Device(&opened);
    }
}

TEST_F(BlockRoute, AQuirkOfTheIdentificationDoesNotRaiseTheKernelsLimit)
{
    // libata's SAT layer (ATA Information page vendor "linux") names 2 MiB transfers; under libsas
    // the drive is reached through it as a SCSI disk.
    drive = &sim_Add_Sas_Sata_Drive(sim.machine(), SimNodes()).device;
    open_Identified("/dev/sg0");
    ASSERT_EQ(ATA_DRIVE, device.driveInfo.driveType);
    // Serves as the control: without queue limits the quirk's 2 MiB stands, so the smaller value
    // in the second half can only come from the queue files.
    ASSERT_EQ(2097152u, device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength);
    close();

    ScopedSimMachine limited;
    SimScsiDevice& sata = sim_Add_Sas_Sata_Drive(limited.machine(), SimNodes()).device;
    // 168 segments of 4 KiB make 672 KiB, below both the 1280 KiB of max_sectors_kb and the 2 MiB
    // of the quirk. A quirk applied after the kernel's limit must not overwrite it.
    sim_Set_Queue_Limits(limited.machine(), sata, SimQueueLimits{1280, 32767, 168});
    tDevice opened = tDevice();
    ASSERT_EQ(SUCCESS, get_Version_Block(&opened.versionBlock));
    eReturnValues result = FAILURE;
    stdout_Of([&] { result = get_Device("/dev/sg0", &opened); });
    ASSERT_EQ(SUCCESS, result);
    EXPECT_EQ(168 * page_Bytes(), opened.driveInfo.passthroughHacks.scsiHacks.maxTransferLength);
    close_Device(&opened);
}

TEST_F(BlockRoute, AVerifyReadOnNvmeWithoutVerifyStaysWithinMdts)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.mdts = 3;      // 32 KiB per command
    config.oncs = 0x001F; // no Verify: the range is read and dropped
    sim->add_Nvme_Controller(config);
    open_Identified("/dev/nvme0n1");
    const uint32_t block = device.driveInfo.logicalBlockSize;
    ASSERT_EQ(32u * 1024, device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength);
    // Three full commands and one block over. With 512-byte blocks, 32 KiB hold 64 blocks and the
    // range is 193, so the split has to end in a short fourth command.
    const uint32_t range = 3 * (32 * 1024 / block) + 1;
    // This call splits the range into reads by itself, unlike verify_LBA, which treats the range
    // as one request and refuses it at the end of the test.
    EXPECT_EQ(SUCCESS, nvme_Verify_LBA(&device, 0, range));
    std::vector<uint32_t> lengths;
    for (const SimCommandRecord& record : sim->log().all())
        lengths.push_back(record.dxferLen);
    // The last command must shrink to the single block that remains; a full-sized one would read
    // past the range.
    const std::vector<uint32_t> expected = {32 * 1024, 32 * 1024, 32 * 1024, block};
    EXPECT_EQ(expected, lengths) << sim->log().text();
    EXPECT_EQ(BAD_PARAMETER, verify_LBA(&device, 0, range)); // above the limit as one request
}

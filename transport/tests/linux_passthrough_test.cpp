// Linux passthrough I/O on the simulated machine: the SG_IO header as the driver receives it
// (time-out, direction, sense buffer), the status mapping, the roads of send_IO, the NVMe
// ioctls, resets, the register BAR, descriptor locking and the file-system services.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <scsi/sg.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "linux_nvme_node.h"
#include "linux_sim_fixture.h"
#include "linux/sg_helper_internal.h"
#include "sim_machine.h"
#include "virtual_clock.h"

namespace
{

// SCSI operation codes that the tests put in cdb[0]. FORMAT UNIT stands for a command the NVMe
// translator turns down, and the two security protocol codes are the ones for which a host adapter
// error comes back as a blocked command.
constexpr uint8_t TEST_UNIT_READY = 0x00;
constexpr uint8_t FORMAT_UNIT = 0x04;
constexpr uint8_t INQUIRY = 0x12;
constexpr uint8_t SECURITY_PROTOCOL_IN = 0xA2;
constexpr uint8_t SECURITY_PROTOCOL_OUT = 0xB5;

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// One SAS disk at sg0/sda, opened.
class LinuxPassthrough : public ::testing::Test
{
  protected:
    void SetUp() override { open_Node("/dev/sg0"); }
    void TearDown() override { close_Device(&device); }

    // The disk is created on the first call only, so drive keeps pointing at the same simulated
    // disk if a node is opened again. The ASSERT leaves just the lambda, so the rest of this
    // method still runs; gtest then skips the test body because SetUp recorded a fatal failure.
    // Clearing the log last keeps whatever the opening logged out of the counts the tests make.
    void open_Node(const char* node)
    {
        if (drive == nullptr)
        {
            drive = &sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
        }
        device = tDevice();
        get_Version_Block(&device.versionBlock);
        stdout_Of([&] { ASSERT_EQ(get_Device(node, &device), SUCCESS); });
        sim->log().clear();
    }

    // A context of one CDB; sense goes to the fixture's buffer unless withSense is false.
    scsiIoContext context(uint8_t opcode, uint32_t timeoutSeconds = 0, bool withSense = true)
    {
        // Zeroed first, so a test that sets nothing more has no data buffer, and with withSense
        // false the sense pointer stays null and its size zero. The device is the fixture's; a
        // test with a device of its own must replace it.
        scsiIoContext ctx = {};
        ctx.device = &device;
        ctx.cdb[0] = opcode;
        ctx.cdbLength = 6;
        ctx.direction = XFER_NO_DATA;
        ctx.timeoutSeconds = timeoutSeconds;
        if (withSense)
        {
            ctx.senseBuffer = sense;
            ctx.senseSize = sizeof(sense);
        }
        return ctx;
    }

    // Sends through send_IO with standard output captured. The context is taken by reference
    // because the tests read the return status and the sense pointer from it afterwards. The text
    // is handed over only when out is given, and replaces what the string held.
    eReturnValues send(scsiIoContext& ctx, std::string* out = nullptr)
    {
        eReturnValues result = UNKNOWN;
        std::string text = stdout_Of([&] { result = send_IO(&ctx); });
        if (out != nullptr)
        {
            *out = text;
        }
        return result;
    }

    // Gives a default record when nothing was logged, since back() on an empty vector is
    // undefined. EXPECT is used because an ASSERT can't be used in a function that returns a
    // value.
    SimCommandRecord last_Sg_Io()
    {
        std::vector<SimCommandRecord> ios = sim->log().sg_Io();
        EXPECT_FALSE(ios.empty());
        return ios.empty() ? SimCommandRecord() : ios.back();
    }

    // Members are destroyed in reverse order, so the simulated machine goes before the clock.
    // TearDown runs ahead of both, which lets close_Device work on a descriptor whose machine
    // still exists.
    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    // Refers to the disk that sim handed out; the fixture never deletes it.
    SimScsiDevice* drive = nullptr;
    tDevice device = tDevice();
    uint8_t sense[SENSE_DATA_SIZE] = {};
};

// ---- The SG_IO header ----

TEST_F(LinuxPassthrough, TimeoutRulesAsTheDriverSeesThem)
{
    struct Case
    {
        uint32_t contextSeconds;
        uint32_t defaultSeconds;
        uint32_t sentMs;
    };
    // The longer of the context's and the device's time-out wins, and 15 s applies when both are
    // zero: 10 s against a default of 60 s sends 60000 ms, 120 s against 60 s sends 120000 ms. The
    // header holds 32-bit milliseconds, so 4294966 s is still sent exactly as 4294966000, while
    // from 4294967 s on the largest value is sent instead of a product that could wrap.
    const Case cases[] = {
        {0, 0, 15000},
        {4294967, 0, 4294967295u},
        {4294966, 0, 4294966000u},
        {UINT32_MAX, 0, 4294967295u},
        {10, 60, 60000},
        {120, 60, 120000},
        {0, 60, 60000},
        {30, 0, 30000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.contextSeconds) + " s, default " + std::to_string(c.defaultSeconds));
        // Set for each row, because the device is shared and would otherwise keep the default of
        // the row before.
        device.driveInfo.defaultTimeout = c.defaultSeconds;
        scsiIoContext ctx = context(TEST_UNIT_READY, c.contextSeconds);
        EXPECT_EQ(send(ctx), SUCCESS);
        EXPECT_EQ(last_Sg_Io().timeoutMs, c.sentMs);
        // 'S' marks the version 3 SG_IO header, which sg nodes take; the bsg test expects 'Q'
        // instead.
        EXPECT_EQ(last_Sg_Io().headerKind, 'S');
    }
}

TEST_F(LinuxPassthrough, DirectionAndBuffersReachTheDriver)
{
    struct Case
    {
        eDataDirection direction;
        int sent;
    };
    // Both two-way directions reach the driver as the same value, -5, so the order of the two
    // transfers is not told to it.
    const Case cases[] = {{XFER_NO_DATA, SG_DXFER_NONE},
                          {XFER_DATA_IN, SG_DXFER_FROM_DEV},
                          {XFER_DATA_OUT, SG_DXFER_TO_DEV},
                          {XFER_DATA_IN_OUT, -5},
                          {XFER_DATA_OUT_IN, -5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.direction));
        uint8_t data[36] = {};
        scsiIoContext ctx = context(INQUIRY);
        // Byte 4 of the INQUIRY CDB is the allocation length, kept equal to the 36 bytes of the
        // buffer.
        ctx.cdb[4] = sizeof(data);
        ctx.direction = c.direction;
        ctx.dataBuffer = data;
        ctx.dataSize = sizeof(data);
        // The result is left unchecked because only the header the driver received matters here,
        // and some rows send INQUIRY with a direction that doesn't suit it.
        send(ctx);
        SimCommandRecord io = last_Sg_Io();
        EXPECT_EQ(io.direction, c.sent);
        EXPECT_EQ(io.dxferLen, sizeof(data));
        EXPECT_EQ(io.maxSenseLen, SENSE_DATA_SIZE);
        EXPECT_EQ(io.cdb.size(), 6u);
    }
}

TEST_F(LinuxPassthrough, AnUnknownDirectionIsRefusedBeforeTheIoctl)
{
    scsiIoContext ctx = context(TEST_UNIT_READY);
    // The cast makes a value outside the directions of the test above. The empty log at the end
    // proves that the refusal comes before any ioctl, not from the driver.
    ctx.direction = static_cast<eDataDirection>(5);
    device.verbosity = VERBOSITY_DEFAULT;
    std::string out;
    EXPECT_EQ(send(ctx, &out), BAD_PARAMETER);
    EXPECT_EQ(out, "send_sg_io Didn't understand direction\n");
    EXPECT_TRUE(sim->log().sg_Io().empty());
}

TEST_F(LinuxPassthrough, ACdbLengthOutsideTheContextIsRefused)
{
    // The two lengths just outside the valid range: an empty CDB, and one byte more than the
    // context's array holds, which would make the driver read past it.
    for (uint8_t length : {uint8_t(0), uint8_t(SCSI_IO_CONTEXT_CDB_SIZE + 1)})
    {
        scsiIoContext ctx = context(TEST_UNIT_READY);
        ctx.cdbLength = length;
        EXPECT_EQ(send(ctx), BAD_PARAMETER);
    }
    EXPECT_TRUE(sim->log().sg_Io().empty());
}

TEST_F(LinuxPassthrough, SenseBufferSizeIsCappedAndAMissingOneIsReplaced)
{
    // The sense length field of the header is one byte wide. Without the cap, 300 would be stored
    // as 300 - 256 = 44 and most of the buffer would go unused.
    uint8_t big[300] = {};
    scsiIoContext ctx = context(TEST_UNIT_READY);
    ctx.senseBuffer = big;
    ctx.senseSize = sizeof(big);
    send(ctx);
    EXPECT_EQ(last_Sg_Io().maxSenseLen, 255u);

    // Without a sense buffer the status still tells what the drive said.
    drive->faults().add(SimFault::on_Opcode(TEST_UNIT_READY).check_Condition(0x02, 0x04, 0x01).once());
    // With no buffer from the caller, a 252-byte one is used in its place and the return status is
    // filled from it. The caller's pointer stays null, so returnStatus is the one place to read
    // the sense from after such a call.
    scsiIoContext bare = context(TEST_UNIT_READY, 0, false);
    EXPECT_EQ(send(bare), SUCCESS);
    EXPECT_EQ(last_Sg_Io().maxSenseLen, 252u);
    EXPECT_EQ(bare.returnStatus.format, 0x70);
    EXPECT_EQ(bare.returnStatus.senseKey, 0x02);
    EXPECT_EQ(bare.returnStatus.asc, 0x04);
    EXPECT_EQ(bare.returnStatus.ascq, 0x01);
    EXPECT_EQ(bare.senseBuffer, nullptr);
}

// ---- Status mapping ----

TEST_F(LinuxPassthrough, StatusWithAndWithoutSenseData)
{
    struct Case
    {
        const char* label;
        SimFault fault;
        uint8_t opcode;
        eReturnValues result;
        const char* printed; // at verbosity 3
    };
    // SUCCESS means that the command reached the drive and its answer can be read, not that the
    // drive carried it out: a check condition with sense 03/11/00 is still SUCCESS. Without sense
    // data the same status is a passthrough failure. The printed masked status is the status byte
    // shifted right by one, so 0x02 shows as 01h and 0x08 as 04h. Host status 0x07 means a blocked
    // command for the two security opcodes alone; TEST UNIT READY with the same status is an
    // ordinary failure.
    const Case cases[] = {
        {"check condition with sense", SimFault::on_Any_Command().check_Condition(0x03, 0x11, 0x00), TEST_UNIT_READY,
         SUCCESS, "SG Masked Status = 01h - Check Condition"},
        {"check condition without sense", SimFault::on_Any_Command().status(0x02), TEST_UNIT_READY,
         OS_PASSTHROUGH_FAILURE, "\t(Masked Status) Sense data not available, assuming OS_PASSTHROUGH_FAILURE"},
        {"busy", SimFault::on_Any_Command().status(0x08), TEST_UNIT_READY, OS_PASSTHROUGH_FAILURE,
         "SG Masked Status = 04h - Busy"},
        {"security out blocked", SimFault::on_Any_Command().host_Status(0x07), SECURITY_PROTOCOL_OUT,
         OS_COMMAND_BLOCKED, "\tSpecial Case: Security Protocol Command Blocked"},
        {"security in blocked", SimFault::on_Any_Command().host_Status(0x07), SECURITY_PROTOCOL_IN, OS_COMMAND_BLOCKED,
         "SG Host Status = 07h - Internal Adapter Error"},
        {"adapter error elsewhere", SimFault::on_Any_Command().host_Status(0x07), TEST_UNIT_READY,
         OS_PASSTHROUGH_FAILURE, "\t(Host Status) Sense data not available, assuming OS_PASSTHROUGH_FAILURE"},
        {"driver error", SimFault::on_Any_Command().driver_Status(0x24), TEST_UNIT_READY, OS_PASSTHROUGH_FAILURE,
         "SG Driver Status = 24h - Driver Error - Suggest Abort\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // These faults are added without once(), so they stay active until cleared; a leftover one
        // could answer in place of the next row's.
        drive->faults().clear();
        drive->faults().add(c.fault);
        device.verbosity = VERBOSITY_COMMAND_VERBOSE;
        scsiIoContext ctx = context(c.opcode);
        std::string out;
        EXPECT_EQ(send(ctx, &out), c.result);
        EXPECT_TRUE(contains(out, c.printed)) << out;
    }
}

TEST_F(LinuxPassthrough, CheckConditionFillsTheReturnStatus)
{
    // The fault applies once, so the second command below is answered normally and shows the
    // status of a command without sense.
    drive->faults().add(SimFault::on_Any_Command().check_Condition(0x05, 0x24, 0x00).once());
    scsiIoContext ctx = context(TEST_UNIT_READY);
    EXPECT_EQ(send(ctx), SUCCESS);
    EXPECT_EQ(ctx.returnStatus.format, sense[0]);
    EXPECT_EQ(ctx.returnStatus.senseKey, 0x05);
    EXPECT_EQ(ctx.returnStatus.asc, 0x24);

    scsiIoContext good = context(TEST_UNIT_READY);
    EXPECT_EQ(send(good), SUCCESS);
    // Format 0xFF means that no sense data was returned. Zero in senseKey alone can't tell that,
    // so callers should look at the format first.
    EXPECT_EQ(good.returnStatus.format, 0xFF);
    EXPECT_EQ(good.returnStatus.senseKey, 0);
}

TEST_F(LinuxPassthrough, AFailingIoctlKeepsErrnoAndTheTime)
{
    // EIO is 5 on Linux, which is the number the printed error line must carry. The errno is kept
    // in the device, while the return status holds the 0xFF of a command without sense.
    drive->faults().add(SimFault::on_Any_Command().fail_Ioctl(EIO).once());
    device.verbosity = VERBOSITY_COMMAND_VERBOSE;
    scsiIoContext ctx = context(TEST_UNIT_READY);
    std::string out;
    EXPECT_EQ(send(ctx, &out), OS_PASSTHROUGH_FAILURE);
    EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(EIO));
    EXPECT_TRUE(contains(out, "Error: 5 - ")) << out;
    EXPECT_EQ(ctx.returnStatus.format, 0xFF);
}

TEST_F(LinuxPassthrough, CommandTimeIsMeasuredAroundTheIoctl)
{
    // The fault takes 250 ms of virtual time, so the measured time can be compared exactly: 250 ms
    // is 250000000 ns.
    drive->faults().add(SimFault::on_Any_Command().take_Ms(250).once());
    scsiIoContext ctx = context(TEST_UNIT_READY);
    EXPECT_EQ(send(ctx), SUCCESS);
    EXPECT_EQ(device.driveInfo.lastCommandTimeNs, 250000000u);
}

TEST_F(LinuxPassthrough, ABsgNodeIsAddressedWithTheVersionFourHeader)
{
    // This disk has a bsg node and no sg node, so it needs a tDevice of its own. TearDown closes
    // only the fixture's device, hence the close_Device at the end of this test.
    SimScsiDevice& bsg = sim->add_Bsg_Only_Node({5, 0, 0, 0});
    tDevice bsgDevice = {};
    get_Version_Block(&bsgDevice.versionBlock);
    stdout_Of([&] { ASSERT_EQ(get_Device("/dev/bsg/5:0:0:0", &bsgDevice), SUCCESS); });

    uint8_t data[36] = {};
    scsiIoContext ctx = context(INQUIRY, 20);
    // context() filled in the fixture's device; without this line the command would go to sg0 with
    // the version 3 header.
    ctx.device = &bsgDevice;
    ctx.cdb[4] = sizeof(data);
    ctx.direction = XFER_DATA_IN;
    ctx.dataBuffer = data;
    ctx.dataSize = sizeof(data);
    EXPECT_EQ(send(ctx), SUCCESS);
    SimCommandRecord io = last_Sg_Io();
    EXPECT_EQ(io.headerKind, 'Q');
    EXPECT_EQ(io.node, "/dev/bsg/5:0:0:0");
    EXPECT_EQ(io.timeoutMs, 20000u);
    EXPECT_EQ(io.direction, SG_DXFER_FROM_DEV);
    EXPECT_EQ(data[0] & 0x1F, 0x00); // direct-access device
    EXPECT_NE(data[8], 0);           // vendor identification arrived

    // Sense must also find its way back through the version 4 header, whose fields differ from
    // those of version 3.
    bsg.faults().add(SimFault::on_Any_Command().check_Condition(0x06, 0x29, 0x00).once());
    scsiIoContext tur = context(TEST_UNIT_READY);
    tur.device = &bsgDevice;
    EXPECT_EQ(send(tur), SUCCESS);
    EXPECT_EQ(tur.returnStatus.senseKey, 0x06);
    EXPECT_EQ(tur.returnStatus.asc, 0x29);
    close_Device(&bsgDevice);
}

// ---- The roads of send_IO ----

TEST_F(LinuxPassthrough, NvmeDrivesGoThroughTheTranslatorWithoutAPause)
{
    // Changing the interface type is enough to reroute send_IO, although the open handle is still
    // that of the SAS disk. The delay of 40 ms is set to show that this road adds no pause; the
    // NVMe commands a translation sends make their own.
    device.driveInfo.interfaceType = NVME_INTERFACE;
    device.commandDelayMs = 40;
    device.driveInfo.identifyData.nvmeControllerIdentify[0] = 0x01; // identify data present
    for (bool descriptor : {false, true})
    {
        SCOPED_TRACE(descriptor);
        device.driveInfo.ataLogFlags.descriptorSense = descriptor;
        // Filled with a pattern so that any byte the translator leaves untouched shows up; the
        // check of the last byte depends on it.
        std::memset(device.driveInfo.lastSenseData, 0xEE, sizeof(device.driveInfo.lastSenseData));
        // FORMAT UNIT has no translation: refused without any NVMe command.
        scsiIoContext ctx = context(FORMAT_UNIT, 0, false);
        EXPECT_EQ(send(ctx), NOT_SUPPORTED);
        const uint8_t* s = device.driveInfo.lastSenseData;
        // Unlike the SG_IO road, the context now points at the device's own sense buffer. The
        // pointer is good only as long as the device, and the next command may overwrite the
        // bytes.
        EXPECT_EQ(ctx.senseBuffer, s);
        // Both layouts say the same, 05/20/00, illegal request with an invalid operation code. The
        // descriptor format holds key, code and qualifier in bytes 1 to 3; the fixed format has
        // the key in byte 2, the additional length in byte 7 and the code and qualifier in bytes
        // 12 and 13.
        if (descriptor)
        {
            EXPECT_EQ(s[0], 0x72);
            EXPECT_EQ(s[1], 0x05);
            EXPECT_EQ(s[2], 0x20);
            EXPECT_EQ(s[3], 0x00);
        }
        else
        {
            EXPECT_EQ(s[0], 0x70);
            EXPECT_EQ(s[2], 0x05);
            EXPECT_EQ(s[7], 10);
            EXPECT_EQ(s[12], 0x20);
            EXPECT_EQ(s[13], 0x00);
        }
        EXPECT_EQ(s[SENSE_DATA_SIZE - 1], 0) << "the whole sense buffer is cleared";
    }
    EXPECT_TRUE(sim->log().sg_Io().empty());
    EXPECT_TRUE(clock->waits().empty());
}

// Returns a value and sets a sense key that no ordinary TEST UNIT READY would give, so the test
// can tell that send_IO passes both on unchanged.
eReturnValues raid_Hook(scsiIoContext* ctx)
{
    ctx->returnStatus.senseKey = 0x0B;
    return WARNING_NOT_ALL_DEVICES_ENUMERATED;
}

TEST_F(LinuxPassthrough, RaidMembersUseTheirHookAndOthersAreRefused)
{
    device.driveInfo.interfaceType = RAID_INTERFACE;
    device.verbosity = VERBOSITY_DEFAULT;
    scsiIoContext ctx = context(TEST_UNIT_READY);
    std::string out;
    EXPECT_EQ(send(ctx, &out), FAILURE);
    EXPECT_EQ(out, "No Raid PassThrough IO Routine present for this device\n");

    // Installed only after the first send, which had to fail for lack of a hook.
    device.issueIo = raid_Hook;
    EXPECT_EQ(send(ctx), WARNING_NOT_ALL_DEVICES_ENUMERATED);
    EXPECT_EQ(ctx.returnStatus.senseKey, 0x0B);

    // The hook is still installed here, but it counts for RAID devices only; an interface without
    // a road is refused, and its number is printed.
    device.driveInfo.interfaceType = MMC_INTERFACE;
    EXPECT_EQ(send(ctx, &out), FAILURE);
    EXPECT_EQ(out, "Target Device does not have a valid interface 6\n");
    EXPECT_TRUE(sim->log().sg_Io().empty());
    EXPECT_EQ(send_IO(nullptr), BAD_PARAMETER);
}

TEST_F(LinuxPassthrough, TheCommandDelayFollowsEachCommand)
{
    // The pause is in milliseconds while the clock records nanoseconds, so 25 becomes 25000000.
    // One command must leave exactly one wait.
    device.commandDelayMs = 25;
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    scsiIoContext ctx = context(TEST_UNIT_READY);
    std::string out;
    EXPECT_EQ(send(ctx, &out), SUCCESS);
    ASSERT_EQ(clock->waits().size(), 1u);
    EXPECT_EQ(clock->waits()[0], 25000000u);
    EXPECT_TRUE(contains(out, "25 ms")) << out;
}

// ---- Resets ----

TEST_F(LinuxPassthrough, ResetsOfEachKindWaitWhileTheHostIsBusy)
{
    struct Case
    {
        eReturnValues (*reset)(tDevice*);
        int kind;
    };
    // The host stays busy for three polls after each of the resets below, so a reset can't return
    // on its first look.
    drive->set_Reset_Busy_Polls(3);
    for (const Case& c : {Case{os_Device_Reset, 1}, Case{os_Bus_Reset, 2}, Case{os_Controller_Reset, 3}})
    {
        SCOPED_TRACE(c.kind);
        // Needed for the count of five, which takes in the requests of one reset only.
        sim->log().clear();
        EXPECT_EQ(c.reset(&device), SUCCESS);
        EXPECT_EQ(drive->resets().back(), c.kind);
        std::vector<SimCommandRecord> all = sim->log().all();
        ASSERT_EQ(all.size(), 5u) << sim->log().text(); // the reset, three busy polls, the last poll
        EXPECT_EQ(all[0].argument, c.kind);
        for (size_t poll = 1; poll < all.size(); ++poll)
        {
            // A poll is the same ioctl with argument 0, which asks whether a reset is running
            // without starting one. A nonzero argument here would reset the drive again.
            EXPECT_EQ(all[poll].argument, 0);
        }
    }
}

TEST_F(LinuxPassthrough, RefusedResetsAnswerByErrno)
{
    // The faults match the ioctl request instead of a SCSI opcode, since a reset carries no CDB.
    // EAFNOSUPPORT means that the driver lacks this reset, EACCES that the caller may not use it,
    // and the two results keep these apart.
    drive->faults().add(SimFault::on_Request(SG_SCSI_RESET).fail_Ioctl(EAFNOSUPPORT).once());
    EXPECT_EQ(os_Device_Reset(&device), OS_COMMAND_NOT_AVAILABLE);
    drive->faults().add(SimFault::on_Request(SG_SCSI_RESET).fail_Ioctl(EACCES).once());
    EXPECT_EQ(os_Bus_Reset(&device), OS_COMMAND_BLOCKED);
    EXPECT_TRUE(drive->resets().empty());
}

// ---- Descriptor locking ----

TEST_F(LinuxPassthrough, LockingMakesTheDescriptorBlocking)
{
    // The flags are read through the library's OS interface because the descriptor belongs to the
    // simulated machine; the real fcntl would know nothing of it.
    drevOsInterface* os = get_Os_Interface();
    // The descriptor has to start out non-blocking, or the check after locking would pass without
    // os_Lock_Device doing anything.
    ASSERT_NE(os->fcntl(device.osInfo.fd, F_GETFL, 0) & O_NONBLOCK, 0);
    EXPECT_EQ(os_Lock_Device(&device), SUCCESS);
    EXPECT_EQ(os->fcntl(device.osInfo.fd, F_GETFL, 0) & O_NONBLOCK, 0);
    EXPECT_EQ(os_Unlock_Device(&device), SUCCESS);
    EXPECT_NE(os->fcntl(device.osInfo.fd, F_GETFL, 0) & O_NONBLOCK, 0);
}

// ---- File systems ----

TEST_F(LinuxPassthrough, PartitionTableIsReReadOnTheBlockTwin)
{
    // The request goes to the block node sda, not to the sg0 handle that was opened. The second
    // handle it needs is still open afterwards.
    EXPECT_EQ(os_Update_File_System_Cache(&device), SUCCESS);
    SimCommandRecord reread = sim->log().last();
    EXPECT_EQ(reread.request, static_cast<unsigned long>(BLKRRPART));
    EXPECT_EQ(reread.node, "/dev/sda");
    EXPECT_TRUE(device.osInfo.secondHandleOpen);

    // A disk with a mounted file system keeps its table.
    sim->add_Mount("/dev/sda1", "/mnt/data");
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    // With sda1 mounted the kernel's answer is EBUSY, which becomes FAILURE with the errno kept in
    // the device.
    std::string out = stdout_Of([&] { EXPECT_EQ(os_Update_File_System_Cache(&device), FAILURE); });
    EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(EBUSY));
    EXPECT_TRUE(contains(out, "Error update partition table: ")) << out;
}

TEST_F(LinuxPassthrough, UnmountTouchesOnlyThisDrivesFileSystems)
{
    sim->add_Mount("/dev/sda1", "/mnt/one");
    // The name /dev/sdaa1 also begins with /dev/sda, so a bare prefix comparison would unmount
    // another drive's file system.
    sim->add_Mount("/dev/sdaa1", "/mnt/other-drive");
    sim->add_Mount("/dev/sda2", "/mnt/two");
    sim->add_Mount("/dev/sda3", "/mnt/three");
    sim->fail_Umount("/mnt/two", EBUSY);
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    std::string out = stdout_Of([&] { EXPECT_EQ(os_Unmount_File_Systems_On_Device(&device), FAILURE); });
    std::vector<SimUmountRecord> umounts = sim->umounts();
    ASSERT_EQ(umounts.size(), 3u);
    EXPECT_EQ(umounts[0].target, "/mnt/one");
    EXPECT_EQ(umounts[1].target, "/mnt/two");
    EXPECT_EQ(umounts[2].target, "/mnt/three"); // the loop goes on after a failure
    for (const SimUmountRecord& u : umounts)
    {
        EXPECT_EQ(u.flags, MNT_FORCE);
    }
    // The error of /mnt/two outlives the successful unmount of /mnt/three, so the caller still
    // learns why the whole call failed.
    EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(EBUSY));
    EXPECT_TRUE(contains(out, "Unable to unmount /mnt/two: \n")) << out;

    // Three file systems of sda less the two unmounted leaves one. The one on sdaa was never
    // touched and must not be counted with those of sda.
    EXPECT_EQ(get_Partition_Count("/dev/sda"), 1);
    EXPECT_EQ(get_Partition_Count("/dev/sdaa"), 1);
}

TEST_F(LinuxPassthrough, LongMountPointsAreUnmountedWhole)
{
    // The path is 20 + 70 + 7 = 97 characters long and has a space in it, so it fails if the mount
    // point is cut at a short buffer or split at the blank.
    const std::string longPoint = "/run/media/operator/" + std::string(70, 'v') + " backup";
    sim->add_Mount("/dev/sda1", longPoint);
    EXPECT_EQ(os_Unmount_File_Systems_On_Device(&device), SUCCESS);
    ASSERT_EQ(sim->umounts().size(), 1u);
    EXPECT_EQ(sim->umounts()[0].target, longPoint);
    EXPECT_EQ(get_Partition_Count("/dev/sda"), 0);
}

TEST_F(LinuxPassthrough, UnmountWithNothingMountedSucceeds)
{
    // Something is mounted, but on another drive, so the empty list of unmounts also shows that
    // sdb was left alone.
    sim->add_Mount("/dev/sdb1", "/mnt/b");
    EXPECT_EQ(os_Unmount_File_Systems_On_Device(&device), SUCCESS);
    EXPECT_TRUE(sim->umounts().empty());
}

TEST(LinuxOsRefusals, LbaIoThroughTheOsIsNotOffered)
{
    // A zeroed device that was never opened is enough, since these calls are expected to refuse
    // before they need a handle.
    tDevice device = {};
    uint8_t buffer[512] = {};
    EXPECT_EQ(os_Read(&device, 0, false, buffer, sizeof(buffer)), NOT_SUPPORTED);
    EXPECT_EQ(os_Write(&device, 0, true, buffer, sizeof(buffer)), NOT_SUPPORTED);
    EXPECT_EQ(os_Verify(&device, 0, 1), NOT_SUPPORTED);
    EXPECT_EQ(os_Flush(&device), NOT_SUPPORTED);
    EXPECT_EQ(os_Erase_Boot_Sectors(&device), NOT_SUPPORTED);
    EXPECT_TRUE(os_Is_Infinite_Timeout_Supported());
}

// ---- NVMe ----

class LinuxNvmePassthrough : public ::testing::Test
{
  protected:
    // Both nodes must exist before get_Device runs. The namespace and its controller are separate
    // objects so that a test can tell which one a request reached. The block size is set by hand
    // because the user I/O checks depend on it, and the requests of the opening are dropped so
    // that counts start at zero.
    void SetUp() override
    {
        sim->add_Device_Node("/dev/nvme0n1", node);
        sim->add_Device_Node("/dev/nvme0", controller);
        get_Version_Block(&device.versionBlock);
        ASSERT_EQ(get_Device("/dev/nvme0n1", &device), SUCCESS);
        device.driveInfo.logicalBlockSize = 512;
        node->requests.clear();
    }
    void TearDown() override { close_Device(&device); }

    // Builds a read, write or other NVM command whose dwords have distinct patterns, so that a
    // field copied from the wrong place shows. The block count is zero-based as on the wire: 0
    // asks for one block, 7 for eight.
    nvmeCommandContext io_Context(uint8_t opcode, uint16_t zeroBasedBlocks, uint8_t* buffer, uint32_t length)
    {
        nvmeCommandContext ctx = {};
        ctx.device = &device;
        ctx.commandSet = NVME_NVM_COMMAND_SET;
        ctx.submissionEntry.nvm.opcode = opcode;
        ctx.submissionEntry.nvm.nsid = 1;
        ctx.submissionEntry.nvm.cdw10 = 0x89ABCDEF;                    // SLBA low
        ctx.submissionEntry.nvm.cdw11 = 0x01234567;                    // SLBA high
        ctx.submissionEntry.nvm.cdw12 = 0x40000000u | zeroBasedBlocks; // FUA
        ctx.submissionEntry.nvm.cdw13 = 0x11;
        ctx.submissionEntry.nvm.cdw14 = 0x22222222;
        ctx.submissionEntry.nvm.cdw15 = 0x44443333;
        ctx.dataBuffer = buffer;
        ctx.dataLength = length;
        return ctx;
    }

    ScopedSimMachine sim;
    // Held by the fixture as well as passed to the machine, so the tests can set failures and read
    // the recorded requests directly.
    std::shared_ptr<LinuxNvmeNode> node = std::make_shared<LinuxNvmeNode>();
    std::shared_ptr<LinuxNvmeNode> controller = std::make_shared<LinuxNvmeNode>();
    tDevice device = tDevice();
};

TEST_F(LinuxNvmePassthrough, AdminCommandsCarryTheEntryAndReturnTheCompletion)
{
    uint8_t identify[4096] = {};
    nvmeCommandContext ctx = {};
    ctx.device = &device;
    ctx.commandSet = NVME_ADMIN_COMMAND_SET;
    ctx.submissionEntry.admin.opcode = 0x06;
    ctx.submissionEntry.admin.nsid = 0;
    ctx.submissionEntry.admin.reserved = 0x1234; // command identifier
    ctx.submissionEntry.admin.dataPointer = reinterpret_cast<uintptr_t>(identify);
    ctx.submissionEntry.admin.cdw10 = 1;
    ctx.dataBuffer = identify;
    ctx.dataLength = sizeof(identify);
    // Status and result are what the ioctl reports back. The call itself still succeeds, because
    // the drive did answer; a caller must look at the completion to see that the command was
    // rejected.
    node->status = 0x4002; // DNR, invalid field
    node->result = 0xCAFE;
    EXPECT_EQ(send_NVMe_IO(&ctx), SUCCESS);
    ASSERT_EQ(node->requests.size(), 1u);
    EXPECT_EQ(node->requests[0], static_cast<unsigned long>(NVME_IOCTL_ADMIN_CMD));
    EXPECT_EQ(node->lastPassthru.opcode, 0x06);
    EXPECT_EQ(node->lastPassthru.rsvd1, 0x1234);
    EXPECT_EQ(node->lastPassthru.addr, reinterpret_cast<uintptr_t>(identify));
    EXPECT_EQ(node->lastPassthru.data_len, sizeof(identify));
    EXPECT_EQ(node->lastPassthru.cdw10, 1u);
    EXPECT_EQ(node->lastPassthru.timeout_ms, 15000u);
    EXPECT_TRUE(ctx.completion.dw3Valid);
    // The status field begins at bit 17 of the completion's dword 3, so the ioctl's value is moved
    // there: 0x4002 << 17 is 0x80040000.
    EXPECT_EQ(ctx.completion.dw3, 0x4002u << 17);
    EXPECT_TRUE(ctx.completion.dw0Valid);
    EXPECT_EQ(ctx.completion.dw0, 0xCAFEu);

    // The first call left the time-out at zero and got the default of 15 s; a given value is used
    // as it is, turned into milliseconds.
    ctx.timeoutSeconds = 30;
    send_NVMe_IO(&ctx);
    EXPECT_EQ(node->lastPassthru.timeout_ms, 30000u);
}

TEST_F(LinuxNvmePassthrough, ReadsAndWritesGoAsUserIo)
{
    std::vector<uint8_t> buffer(8 * 512);
    nvmeCommandContext ctx = io_Context(0x02, 7, buffer.data(), static_cast<uint32_t>(buffer.size()));
    EXPECT_EQ(send_NVMe_IO(&ctx), SUCCESS);
    ASSERT_EQ(node->requests.size(), 1u);
    EXPECT_EQ(node->requests[0], static_cast<unsigned long>(NVME_IOCTL_SUBMIT_IO));
    const nvme_user_io& io = node->lastUserIo;
    EXPECT_EQ(io.opcode, 0x02);
    EXPECT_EQ(io.nblocks, 7);
    // Dword 12 is 0x40000007: its low half is the zero-based block count 7, its high half the
    // control word 0x4000 that carries FUA.
    EXPECT_EQ(io.control, 0x4000);
    // The starting block is joined from dword 11 as the upper and dword 10 as the lower 32 bits.
    EXPECT_EQ(io.slba, 0x0123456789ABCDEFull);
    EXPECT_EQ(io.addr, reinterpret_cast<uintptr_t>(buffer.data()));
    EXPECT_EQ(io.dsmgmt, 0x11u);
    EXPECT_EQ(io.reftag, 0x22222222u);
    // Dword 15, 0x44443333, holds the application tag in its low half and the mask in its high
    // half.
    EXPECT_EQ(io.apptag, 0x3333);
    EXPECT_EQ(io.appmask, 0x4444);
    EXPECT_TRUE(ctx.completion.dw3Valid);
    // The submit ioctl gives back a status but no command result, so dword 0 must not be marked
    // valid.
    EXPECT_FALSE(ctx.completion.dw0Valid);
}

TEST_F(LinuxNvmePassthrough, AUserIoLargerThanTheBufferIsRefused)
{
    struct Case
    {
        uint16_t zeroBasedBlocks;
        uint32_t blockSize;
        uint32_t bufferBytes;
        eReturnValues result;
    };
    // The ioctl carries no buffer length, so the size has to be checked beforehand: (blocks + 1) *
    // block size must fit the buffer. 8 * 512 = 4096 just fits, 9 * 512 = 4608 doesn't. The last
    // row needs the count in more than 16 bits, since 0xFFFF + 1 would wrap to zero there and seem
    // to fit.
    const Case cases[] = {
        {7, 512, 4096, SUCCESS},
        {8, 512, 4096, BAD_PARAMETER},       // nine blocks into room for eight
        {0, 4096, 512, BAD_PARAMETER},       // one 4 KiB block into 512 bytes
        {0, 0, 4096, BAD_PARAMETER},         // no block size known
        {0xFFFF, 4096, 4096, BAD_PARAMETER}, // 65536 blocks
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.zeroBasedBlocks) + " x " + std::to_string(c.blockSize));
        node->requests.clear();
        device.driveInfo.logicalBlockSize = c.blockSize;
        std::vector<uint8_t> buffer(c.bufferBytes);
        // Write (0x01) and read (0x02) are both tried, since an oversized one would run past the
        // end of the buffer in either direction. This makes two requests for an accepted row and
        // none for a refused one.
        for (uint8_t opcode : {uint8_t(0x01), uint8_t(0x02)})
        {
            nvmeCommandContext ctx = io_Context(opcode, c.zeroBasedBlocks, buffer.data(), c.bufferBytes);
            EXPECT_EQ(send_NVMe_IO(&ctx), c.result);
        }
        EXPECT_EQ(node->requests.size(), c.result == SUCCESS ? 2u : 0u);
    }
    // The stated length would hold the one block, so the missing pointer alone is the reason for
    // the refusal.
    nvmeCommandContext noBuffer = io_Context(0x02, 0, nullptr, 4096);
    EXPECT_EQ(send_NVMe_IO(&noBuffer), BAD_PARAMETER);
}

TEST_F(LinuxNvmePassthrough, OtherNvmCommandsGoAsIoPassthrough)
{
    uint8_t data[512] = {};
    nvmeCommandContext ctx = io_Context(0x05, 0, data, sizeof(data)); // compare
    // Unlike the admin command's reserved dword, this identifier must not reach the ioctl's
    // reserved field, which is expected to be zero.
    ctx.submissionEntry.nvm.commandIdentifier = 0x77;
    node->result = 9;
    EXPECT_EQ(send_NVMe_IO(&ctx), SUCCESS);
    EXPECT_EQ(node->requests.back(), static_cast<unsigned long>(NVME_IOCTL_IO_CMD));
    EXPECT_EQ(node->lastPassthru.rsvd1, 0);
    EXPECT_EQ(node->lastPassthru.addr, reinterpret_cast<uintptr_t>(data));
    EXPECT_EQ(node->lastPassthru.data_len, sizeof(data));
    EXPECT_EQ(ctx.completion.dw0, 9u);

    // A command set that is neither admin nor NVM; the context is otherwise the one that has just
    // succeeded.
    ctx.commandSet = static_cast<eNvmeCommandSet>(2);
    EXPECT_EQ(send_NVMe_IO(&ctx), BAD_PARAMETER);
    EXPECT_EQ(send_NVMe_IO(nullptr), BAD_PARAMETER);
}

TEST_F(LinuxNvmePassthrough, AFailingIoctlKeepsErrno)
{
    // This fixture has no clock of its own. The virtual one records the pause instead of really
    // waiting, and exists before the command is sent.
    ScopedVirtualClock clock;
    // EPERM is 1 on Linux, the number expected in the printed line. The completion stays invalid
    // because the drive never answered, yet the pause of 5 ms, 5000000 ns, still follows.
    node->failWith = EPERM;
    device.verbosity = VERBOSITY_COMMAND_VERBOSE;
    device.commandDelayMs = 5;
    uint8_t data[512] = {};
    nvmeCommandContext ctx = io_Context(0x02, 0, data, sizeof(data));
    std::string out = stdout_Of([&] { EXPECT_EQ(send_NVMe_IO(&ctx), OS_PASSTHROUGH_FAILURE); });
    EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(EPERM));
    EXPECT_FALSE(ctx.completion.dw3Valid);
    EXPECT_TRUE(contains(out, "Error: 1 - ")) << out;
    // Each NVMe command pauses on its own.
    ASSERT_EQ(clock->waits().size(), 1u);
    EXPECT_EQ(clock->waits()[0], 5000000u);
}

TEST_F(LinuxNvmePassthrough, ResetsGoToTheControllerNode)
{
    device.verbosity = VERBOSITY_COMMAND_VERBOSE;
    std::string out = stdout_Of([&] { EXPECT_EQ(os_nvme_Reset(&device), SUCCESS); });
    EXPECT_TRUE(contains(out, "Sending NVMe Reset\n")) << out;
    EXPECT_TRUE(contains(out, "NVMe Reset returning: ")) << out;
    // The reset was sent to /dev/nvme0, found from the handle name /dev/nvme0n1 by leaving out the
    // namespace part. The namespace node must see no request at all, which the last line of this
    // test checks.
    ASSERT_EQ(controller->requests.size(), 1u);
    EXPECT_EQ(controller->requests[0], static_cast<unsigned long>(NVME_IOCTL_RESET));
    EXPECT_EQ(controller->nodes[0], "/dev/nvme0");

    device.verbosity = VERBOSITY_QUIET;
    EXPECT_EQ(os_nvme_Subsystem_Reset(&device), SUCCESS);
    EXPECT_EQ(controller->requests.back(), static_cast<unsigned long>(NVME_IOCTL_SUBSYS_RESET));

    controller->failWith = EIO;
    EXPECT_EQ(linux_NVMe_Reset(&device, false), OS_PASSTHROUGH_FAILURE);
    EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(EIO));
    EXPECT_EQ(node->requests.size(), 0u);
}

TEST_F(LinuxNvmePassthrough, ResetNeedsANamespaceHandleAndAnOpenableController)
{
    // The number of opens is compared afterwards to show that an unsuitable name is refused before
    // anything is opened. The names are a controller without a namespace, a controller number that
    // isn't a number, a SCSI node, and a number too large for 64 bits.
    size_t opensBefore = sim->opens().size();
    for (const char* handle : {"/dev/nvme0", "/dev/nvmeXn1", "/dev/sg0", "/dev/nvme99999999999999999999999n1"})
    {
        SCOPED_TRACE(handle);
        // Only the stored name changes; the open descriptor stays the same, so TearDown still
        // closes the right one.
        snprintf(device.osInfo.handleName, sizeof(device.osInfo.handleName), "%s", handle);
        EXPECT_EQ(linux_NVMe_Reset(&device, false), FAILURE);
    }
    EXPECT_EQ(sim->opens().size(), opensBefore);

    // The name is valid again, so the failures below can come only from opening the controller. A
    // refused permission has a result of its own, while other errors become a passthrough failure
    // with the errno kept.
    snprintf(device.osInfo.handleName, sizeof(device.osInfo.handleName), "/dev/nvme0n1");
    sim->fail_Open("/dev/nvme0", EACCES);
    EXPECT_EQ(linux_NVMe_Reset(&device, true), PERMISSION_DENIED);
    sim->fail_Open("/dev/nvme0", ENODEV);
    EXPECT_EQ(linux_NVMe_Reset(&device, true), OS_PASSTHROUGH_FAILURE);
    EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(ENODEV));
}

TEST_F(LinuxNvmePassthrough, TheRegisterBarIsCopiedFromItsResourceFile)
{
    std::vector<uint8_t> registers(64);
    for (size_t i = 0; i < registers.size(); ++i)
    {
        // Each byte differs, from 0xA0 to 0xDF, so a copy from a wrong offset can't compare equal.
        registers[i] = static_cast<uint8_t>(0xA0 + i);
    }
    sim->root().write_File("/sys/block/nvme0n1/device/resource0", registers);

    uint8_t copy[16] = {};
    EXPECT_EQ(pci_Read_Bar_Reg(&device, copy, sizeof(copy)), SUCCESS);
    EXPECT_EQ(0, std::memcmp(copy, registers.data(), sizeof(copy)));

    // Beyond the end of the BAR nothing is mapped.
    std::vector<uint8_t> tooMuch(128);
    // 128 bytes are asked of a 64-byte resource file, and the whole request is refused instead of
    // being shortened.
    EXPECT_EQ(pci_Read_Bar_Reg(&device, tooMuch.data(), static_cast<uint32_t>(tooMuch.size())), BAD_PARAMETER);

    // With the file gone the result is the same BAD_PARAMETER as for a size beyond the end; only
    // the printed message tells the two apart.
    sim->remove("/sys/block/nvme0n1/device/resource0");
    device.verbosity = VERBOSITY_DEFAULT;
    std::string out = stdout_Of([&] { EXPECT_EQ(pci_Read_Bar_Reg(&device, copy, sizeof(copy)), BAD_PARAMETER); });
    EXPECT_EQ(out, "couldn't open device nvme0n1\n");
}

} // namespace

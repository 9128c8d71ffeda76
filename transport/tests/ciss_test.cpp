// CISS physical drives: handle names, opening a drive behind the simulated hpsa controller, SCSI
// commands routed by the drive's LUN address, the passthrough block as the controller decoded it,
// and the failure paths of the driver and the controller.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <linux/cciss_ioctl.h>
#include <string>
#include <vector>

#include "raid/ciss_helper.h"
#include "common_public.h"
#include "raid_scan_helper.h"
#include "scsi_helper.h"
#include "linux/sg_helper_internal.h"
#include "sim_ciss_controller.h"
#include "sim_machine.h"

namespace
{
// Opens drives behind a simulated Smart Array style controller and checks what the controller
// received against what the caller got back. The fixture puts two drives on the controller; a
// handle such as "ciss:sg5:1" then names a controller node and an index into its physical drive
// list. Opening turns that index into an 8-byte LUN address kept in the device record, and later
// commands carry that address. Tests send through the issue function and read the controller's
// records afterwards. A drive must be opened before a command is sent, because without the stored
// address the send ends in BAD_PARAMETER.
SimScsiDiskConfig drive_Config(const std::string& product, uint64_t maxLba)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.product = product;
    config.maxLba = maxLba;
    return config;
}

// Each test gets a new instance, so forced statuses, refusals and extra drives set up in one test
// do not reach the next.
class CissTest : public ::testing::Test
{
  protected:
    CissTest() : controller(add_Sim_Ciss_Controller(sim.machine(), SimCissControllerConfig()))
    {
        // The order of adding sets the index: address 4 becomes index 0 and address 9 index 1.
        // Index and address differ on purpose in the checks, so code that mixes them up is caught.
        controller.add_Physical_Drive(sim_Ciss_Lun_Address(4), drive_Config("CISS DRIVE A", 999999));
        controller.add_Physical_Drive(sim_Ciss_Lun_Address(9), drive_Config("CISS DRIVE B", 1999999));
        // The record must start zeroed because the destructor decides by cissDeviceInfo whether
        // there is something to close. The version block has to follow, since opening refuses a
        // zeroed one with LIBRARY_MISMATCH.
        memset(&device, 0, sizeof(device));
        get_Version_Block(&device.versionBlock);
    }
    // Closes what a test left open, also after a failed ASSERT. The body runs before the members
    // are destroyed, so the simulated machine still exists while the descriptor is closed.
    ~CissTest() override
    {
        if (device.osInfo.cissDeviceInfo != nullptr)
            close_CISS_RAID_Device(&device);
    }

    // A SCSI command through the opened record's hook.
    eReturnValues send(const std::vector<uint8_t>& cdb, uint8_t* data, uint32_t length, eDataDirection direction,
                       uint32_t timeout = 15)
    {
        scsiIoContext ctx;
        memset(&ctx, 0, sizeof(ctx));
        ctx.device = &device;
        // The CDB has to fit ctx.cdb; the longest one sent here is 32 bytes.
        memcpy(ctx.cdb, cdb.data(), cdb.size());
        ctx.cdbLength = static_cast<uint8_t>(cdb.size());
        ctx.direction = direction;
        ctx.dataBuffer = data;
        ctx.dataSize = length;
        // The sense buffer belongs to the fixture, so a test can fill it before the call and
        // inspect it after send returns.
        ctx.senseBuffer = sense;
        ctx.senseSize = sizeof(sense);
        ctx.timeoutSeconds = timeout;
        // Calls the issue function directly, so the tests see its own return value with no layer
        // above it interpreting sense data.
        return issue_io_ciss_Dev(&ctx);
    }

    // Must stay declared before controller: members are initialised in declaration order, and the
    // constructor needs sim.machine() to create the controller.
    ScopedSimMachine sim;
    SimCissController& controller;
    tDevice device;
    uint8_t sense[SENSE_DATA_SIZE] = {};
};

// Byte 4 asks for 96 bytes, which matches the 96-byte buffers the tests pass along.
const std::vector<uint8_t> INQUIRY = {0x12, 0, 0, 0, 96, 0};
// Returns 8 bytes, of which the first four are the last LBA in big-endian order.
const std::vector<uint8_t> READ_CAPACITY_10 = {0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0};
} // namespace

TEST(CissHandle, AcceptsOnlyTheThreeKnownParts)
{
    // The parts column tells how far parsing got, and a handle is supported only at 3.
    // "ciss:sg5:65536" stops at 2: the node is already written, but the index does not fit 16 bits
    // and stays 0. "ciss:sda:0" stops at 1 with an empty node. A fourth part, as in
    // "ciss:sg5:1:extra", is ignored.
    struct Case
    {
        const char* handle;
        bool supported;
        int parts;
        const char* node;
        uint16_t index;
    } cases[] = {
        {"ciss:sg5:0", true, 3, "/dev/sg5", 0},
        {"ciss:sg5:1:extra", true, 3, "/dev/sg5", 1},
        {"ciss:c0d1:65535", true, 3, "/dev/cciss/c0d1", 65535},
        {"ciss:smartpqi0:7", true, 3, "/dev/smartpqi0", 7},
        {"ciss:ciss3:2", true, 3, "/dev/ciss3", 2},
        {"ciss:sg5:65536", false, 2, "/dev/sg5", 0},
        {"ciss:sg5:", false, 2, "/dev/sg5", 0},
        {"ciss:sg5:1x", false, 2, "/dev/sg5", 0},
        {"ciss:sg5", false, 2, "/dev/sg5", 0},
        {"ciss:sda:0", false, 1, "", 0},
        {"ciss:c70000d1:0", false, 1, "", 0},
        {"ciss:c1:0", false, 1, "", 0},
        {"ciss", false, 1, "", 0},
        {"cissx:sg5:0", false, 0, "", 0},
        {"/dev/sg5", false, 0, "", 0},
    };
    for (const Case& c : cases)
    {
        // Fresh for each row, so a node or index left from the previous handle cannot satisfy the
        // checks.
        char node[CISS_OS_HANDLE_SIZE] = {};
        uint16_t index = 0;
        EXPECT_EQ(is_Supported_ciss_Dev(c.handle), c.supported) << c.handle;
        EXPECT_EQ(parse_CISS_Handle(c.handle, node, &index), c.parts) << c.handle;
        EXPECT_STREQ(node, c.node) << c.handle;
        EXPECT_EQ(index, c.index) << c.handle;
    }
    EXPECT_FALSE(is_Supported_ciss_Dev(nullptr));
    char node[CISS_OS_HANDLE_SIZE] = {};
    // "/dev/cciss/c65535d65535" is longer than a node path may be: refused, never cut short.
    EXPECT_FALSE(create_OS_CISS_Handle_Name("c65535d65535", node));
    EXPECT_STREQ(node, "");
    // One digit for the second number gives 19 characters, which fit; the refused name above would
    // need 23.
    EXPECT_TRUE(create_OS_CISS_Handle_Name("c65535d1", node));
    EXPECT_STREQ(node, "/dev/cciss/c65535d1");
    // A handle names a controller node under /dev, never another path.
    for (const char* escape : {"sg/../../etc/passwd", "sg..", "ciss/../sda", "smartpqi/x"})
    {
        EXPECT_FALSE(create_OS_CISS_Handle_Name(escape, node)) << escape;
        // The buffer held "/dev/cciss/c65535d1" before the loop, so an empty string here proves
        // that a refused name also clears what was there.
        EXPECT_STREQ(node, "") << escape;
    }
    EXPECT_FALSE(is_Supported_ciss_Dev("ciss:sg/../../dev/sda:0"));
}

TEST_F(CissTest, OpeningFindsTheDriveLocationThroughTheController)
{
    // Index 1 is the second listed drive, so the address expected below is 9, not 1.
    ASSERT_EQ(get_Device("ciss:sg5:1", &device), SUCCESS);
    ASSERT_NE(device.osInfo.cissDeviceInfo, nullptr);
    const SimCissLunAddress lun = sim_Ciss_Lun_Address(9);
    EXPECT_EQ(memcmp(device.osInfo.cissDeviceInfo->physicalLocation, lun.data(), 8), 0);
    EXPECT_EQ(device.osInfo.cissDeviceInfo->lunIndex, 1);
    EXPECT_GE(device.osInfo.fd, 0);
    // The descriptor is kept in two places, in the block and in the record, and both must name the
    // same open file.
    EXPECT_EQ(device.osInfo.fd, device.osInfo.cissDeviceInfo->fd);
    EXPECT_EQ(device.driveInfo.interfaceType, RAID_INTERFACE);
    EXPECT_EQ(device.driveInfo.driveType, SCSI_DRIVE);
    // Generic SCSI code reaches the drive through this pointer, so opening has to set it.
    EXPECT_EQ(device.issueIo, &issue_io_ciss_Dev);
    EXPECT_EQ(device.osInfo.minimumAlignment, 8);
    EXPECT_TRUE(device.driveInfo.passthroughHacks.ataHacks.forceDmaProtocol);
    EXPECT_STREQ(device.osInfo.handleName, "ciss:sg5:1");
    EXPECT_STREQ(device.osInfo.friendlyName, "ciss:sg5:1");
    EXPECT_GE(controller.pci_Info_Requests(), 1u);

    // The controller's physical LUN report first, then the identification of the drive found there.
    const std::vector<SimCissRecord> records = controller.records();
    // At least two records are needed: the LUN report and one or more identification commands. An
    // ASSERT, because records[0] is read below.
    ASSERT_GE(records.size(), 2u);
    // Starts at 1 because record 0 is addressed to the controller and not to a drive.
    for (size_t i = 1; i < records.size(); ++i)
        EXPECT_EQ(records[i].lun, lun) << "record " << i;
    EXPECT_STREQ(device.driveInfo.modelNumber, "CISS DRIVE B");
    EXPECT_EQ(device.driveInfo.maxLba, 1999999u);
    const SimCissRecord& report = records[0];
    EXPECT_EQ(report.request, static_cast<unsigned long>(CCISS_PASSTHRU));
    EXPECT_EQ(report.lun, SimCissLunAddress{}); // the controller itself
    // Bytes 6 to 9 hold the allocation length in big-endian order: 0x00002008 = 8200, the same
    // size as the buffer checked below.
    EXPECT_EQ(report.cdb, (std::vector<uint8_t>{0xC3, 0, 0, 0, 0, 0, 0x00, 0x00, 0x20, 0x08, 0, 0}));
    EXPECT_EQ(report.cdbLength, 12);
    // In the Linux cciss header type 0 is a command, attribute 4 a simple queue tag and direction
    // 2 a read.
    EXPECT_EQ(report.type, 0);
    EXPECT_EQ(report.attribute, 4);
    EXPECT_EQ(report.direction, 2);
    EXPECT_EQ(report.timeoutSeconds, 15);
    EXPECT_EQ(report.bufSize, 8200u);
    EXPECT_TRUE(report.bufPresent);

    // Closing clears the block pointer, which also keeps the destructor from closing the record a
    // second time.
    EXPECT_EQ(close_Device(&device), SUCCESS);
    EXPECT_EQ(device.osInfo.cissDeviceInfo, nullptr);
    EXPECT_EQ(device.osInfo.fd, -1);
}

TEST_F(CissTest, ScsiCommandsReachTheAddressedDrive)
{
    ASSERT_EQ(get_Device("ciss:sg5:1", &device), SUCCESS);
    // Taken as a baseline, since the number of identification commands sent while opening is not
    // fixed by this test.
    const size_t opening = controller.records().size(); // the LUN report and the identification
    const size_t driveCdbsOpening = controller.drive_Cdbs(1).size();
    uint8_t inquiry[96] = {};
    // Takes the route through the general SCSI send function, while the next command calls the
    // issue function directly; both must arrive at the same drive.
    ASSERT_EQ(scsi_Send_Cdb(&device, INQUIRY.data(), 6, inquiry, sizeof(inquiry), XFER_DATA_IN, nullptr, 0, 0),
              SUCCESS);
    // The product name starts at byte 16 of the inquiry data.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(inquiry + 16), 12), "CISS DRIVE B");
    uint8_t capacity[8] = {};
    ASSERT_EQ(send(READ_CAPACITY_10, capacity, sizeof(capacity), XFER_DATA_IN, 0), SUCCESS);
    // The bytes are big-endian: 00 1E 84 7F = 1999999, the maxLba given to the second drive. The
    // top byte is 0, so the shift by 24 stays within int.
    EXPECT_EQ(capacity[0] << 24 | capacity[1] << 16 | capacity[2] << 8 | capacity[3], 1999999);

    const std::vector<SimCissRecord> records = controller.records();
    ASSERT_EQ(records.size(), opening + 2);
    const SimCissLunAddress lun = sim_Ciss_Lun_Address(9);
    EXPECT_EQ(records[opening].lun, lun);
    EXPECT_EQ(records[opening].cdb, INQUIRY);
    EXPECT_EQ(records[opening].direction, 2);
    EXPECT_EQ(records[opening].bufSize, 96u);
    EXPECT_EQ(records[opening + 1].lun, lun);
    EXPECT_EQ(records[opening + 1].cdb, READ_CAPACITY_10);
    EXPECT_EQ(records[opening + 1].cdbLength, 10);
    EXPECT_EQ(records[opening + 1].bufSize, 8u);
    EXPECT_EQ(records[opening + 1].timeoutSeconds, 15); // 0 asks for the default
    // The first drive saw nothing at all, not even while the second one was being opened.
    EXPECT_TRUE(controller.drive_Cdbs(0).empty());
    EXPECT_EQ(controller.drive_Cdbs(1).size(), driveCdbsOpening + 2);
}

TEST_F(CissTest, TimeoutDirectionAndSizeLimits)
{
    ASSERT_EQ(get_Device("ciss:sg5:0", &device), SUCCESS);
    // The passthrough block has a 16-bit timeout. 70000 must be held at 65535; plain truncation
    // would leave 4464 seconds.
    EXPECT_EQ(send({0x00, 0, 0, 0, 0, 0}, nullptr, 0, XFER_NO_DATA, 70000), SUCCESS);
    EXPECT_EQ(controller.records().back().timeoutSeconds, 65535);
    EXPECT_EQ(controller.records().back().direction, 0);
    EXPECT_FALSE(controller.records().back().bufPresent);

    const size_t before = controller.records().size();
    // 71680 bytes are 140 blocks of 512, the count in the CDB below. The size does not fit the
    // 16-bit buffer size of the plain passthrough block, which tops out at 65535.
    std::vector<uint8_t> big(71680);
    const std::vector<uint8_t> read140 = {0x28, 0, 0, 0, 0, 0, 0, 0, 140, 0};
    EXPECT_EQ(send(read140, big.data(), static_cast<uint32_t>(big.size()), XFER_DATA_IN), OS_COMMAND_NOT_AVAILABLE);
    // The block holds at most 16 CDB bytes, so a 32-byte CDB cannot be sent.
    EXPECT_EQ(send(std::vector<uint8_t>(32, 0x7F), nullptr, 0, XFER_NO_DATA), OS_COMMAND_NOT_AVAILABLE);
    // One passthrough carries data in one direction only; the size of 96 is fine, so the refusal
    // comes from the direction.
    EXPECT_EQ(send(INQUIRY, big.data(), 96, XFER_DATA_IN_OUT), OS_COMMAND_NOT_AVAILABLE);
    EXPECT_EQ(controller.records().size(), before); // nothing reached the driver

    // With the big form the same read goes through CCISS_BIG_PASSTHRU.
    device.osInfo.cissDeviceInfo->bigPassthroughSupported = true;
    EXPECT_EQ(send(read140, big.data(), static_cast<uint32_t>(big.size()), XFER_DATA_IN), SUCCESS);
    const SimCissRecord record = controller.records().back();
    EXPECT_EQ(record.request, static_cast<unsigned long>(CCISS_BIG_PASSTHRU));
    EXPECT_EQ(record.bufSize, 71680u);
    // The driver splits a big transfer into pieces of this size, so equal values mean that the
    // whole read goes as one piece.
    EXPECT_EQ(record.mallocSize, 71680u);
    EXPECT_EQ(record.lun, sim_Ciss_Lun_Address(4));
    // One block of 512 bytes above the limit: the big form raises the maximum but does not remove
    // it.
    std::vector<uint8_t> tooBig(CISS_BIG_PASSTHROUGH_MAX + 512);
    EXPECT_EQ(
        send({0x28, 0, 0, 0, 0, 0, 0, 0, 251, 0}, tooBig.data(), static_cast<uint32_t>(tooBig.size()), XFER_DATA_IN),
        OS_COMMAND_NOT_AVAILABLE);
}

TEST_F(CissTest, CommandStatusDecidesTheResult)
{
    ASSERT_EQ(get_Device("ciss:sg5:0", &device), SUCCESS);
    // For CMD_TARGET_STATUS the SCSI status decides. Check condition (0x02) counts as success
    // because the command was carried and the sense data tells the rest, while busy (0x08) and
    // reservation conflict (0x18) are failures. Underrun and overrun also count as carried. A
    // value without a case of its own, such as 0x40, ends as the general failure.
    struct Case
    {
        int commandStatus;
        uint8_t scsiStatus;
        eReturnValues result;
    } cases[] = {
        {CMD_SUCCESS, 0, SUCCESS},
        {CMD_DATA_UNDERRUN, 0, SUCCESS},
        {CMD_DATA_OVERRUN, 0, SUCCESS},
        {CMD_TARGET_STATUS, 0x02, SUCCESS},
        {CMD_TARGET_STATUS, 0x22, SUCCESS},
        {CMD_TARGET_STATUS, 0x08, OS_PASSTHROUGH_FAILURE},
        {CMD_TARGET_STATUS, 0x18, OS_PASSTHROUGH_FAILURE},
        {CMD_INVALID, 0, OS_COMMAND_BLOCKED},
        {CMD_TIMEOUT, 0, COMMAND_TIMEOUT},
        {CMD_HARDWARE_ERR, 0, OS_PASSTHROUGH_FAILURE},
        {CMD_CONNECTION_LOST, 0, OS_PASSTHROUGH_FAILURE},
        {0x40, 0, OS_PASSTHROUGH_FAILURE},
    };
    for (const Case& c : cases)
    {
        controller.force_Command_Status(c.commandStatus, c.scsiStatus);
        uint8_t data[96] = {};
        EXPECT_EQ(send(INQUIRY, data, sizeof(data), XFER_DATA_IN), c.result)
            << "status " << c.commandStatus << " scsi " << int(c.scsiStatus);
    }
    // A check condition hands the controller's sense bytes to the caller.
    controller.force_Command_Status(CMD_TARGET_STATUS, 0x02);
    uint8_t data[96] = {};
    // A pattern other than zero, so that the zero expected at byte 18 can only come from clearing
    // and not from an untouched buffer.
    memset(sense, 0xEE, sizeof(sense));
    ASSERT_EQ(send(INQUIRY, data, sizeof(data), XFER_DATA_IN), SUCCESS);
    // Fixed-format sense: key 5 (illegal request) in byte 2 and code 0x20 (invalid operation code)
    // in byte 12.
    EXPECT_EQ(sense[0], 0x70);
    EXPECT_EQ(sense[2], 0x05);
    EXPECT_EQ(sense[12], 0x20);
    EXPECT_EQ(sense[18], 0x00); // beyond the 18 returned bytes the buffer is cleared

    controller.force_Command_Status(CMD_TARGET_STATUS, 0x08);
    // Raised only for this last command, so the earlier cases print nothing.
    device.verbosity = VERBOSITY_COMMAND_VERBOSE;
    // Text still buffered by stdio would otherwise be written during the capture and end up in it.
    fflush(stdout);
    testing::internal::CaptureStdout();
    send(INQUIRY, data, sizeof(data), XFER_DATA_IN);
    // Ends the capture before the checks, so that their failure messages reach the real output.
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_NE(text.find("Sending CISS Passthrough command"), std::string::npos) << text;
    EXPECT_NE(text.find("CISS Target Status: Busy"), std::string::npos) << text;
    EXPECT_NE(text.find("Ciss Passthrough"), std::string::npos) << text;
}

TEST_F(CissTest, DriverRefusingThePassthroughIsAFailure)
{
    ASSERT_EQ(get_Device("ciss:sg5:0", &device), SUCCESS);
    // Set after opening, because opening needs a working passthrough itself. The refusal stays in
    // force and also hits the second opening below.
    controller.fail_Passthrough(EIO);
    uint8_t data[96] = {};
    EXPECT_EQ(send(INQUIRY, data, sizeof(data), XFER_DATA_IN), OS_PASSTHROUGH_FAILURE);
    // The errno of the failed ioctl is kept in the record, since the return value alone does not
    // tell it.
    EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(EIO));
    EXPECT_EQ(controller.records().back().result, -1);

    // Refused while opening: the location query fails and the record is left closed.
    tDevice second;
    memset(&second, 0, sizeof(second));
    get_Version_Block(&second.versionBlock);
    // Uses a record of its own because the fixture's one is still open. The failed opening has
    // already released everything, so no close follows.
    EXPECT_EQ(get_Device("ciss:sg5:1", &second), OS_PASSTHROUGH_FAILURE);
    EXPECT_EQ(second.osInfo.cissDeviceInfo, nullptr);
    EXPECT_EQ(second.osInfo.fd, -1);
}

TEST_F(CissTest, BadHandlesAndLocations)
{
    // Index beyond the two listed drives.
    EXPECT_EQ(get_Device("ciss:sg5:2", &device), NOT_SUPPORTED);
    // Nothing is left behind by the refused opening, so the same record can be used for the next
    // attempt.
    EXPECT_EQ(device.osInfo.cissDeviceInfo, nullptr);
    EXPECT_EQ(device.osInfo.fd, -1);

    // An extended-format list is not understood.
    controller.set_Report_Format_Flag(0x01);
    // Index 0 exists, so the format flag alone causes this refusal.
    EXPECT_EQ(get_Device("ciss:sg5:0", &device), NOT_SUPPORTED);
    EXPECT_EQ(device.osInfo.cissDeviceInfo, nullptr);
    // Put back so that the next failure can only come from the missing node.
    controller.set_Report_Format_Flag(0);

    // No such controller node: the block stays with a negative descriptor until closing.
    EXPECT_EQ(get_Device("ciss:sg9:0", &device), FILE_OPEN_ERROR);
    // Unlike the refusals above, a failed open keeps the block, so the caller still has to close
    // the record.
    ASSERT_NE(device.osInfo.cissDeviceInfo, nullptr);
    EXPECT_LT(device.osInfo.cissDeviceInfo->fd, 0);
    EXPECT_EQ(close_Device(&device), SUCCESS);
    EXPECT_EQ(device.osInfo.cissDeviceInfo, nullptr);

    // Called directly, a handle that does not parse gives FAILURE, before any node is opened.
    EXPECT_EQ(get_CISS_RAID_Device("ciss:sda:0", &device), FAILURE);
    EXPECT_EQ(get_CISS_RAID_Device("ciss:sg5", &device), FAILURE);
    tDevice wrongVersion;
    memset(&wrongVersion, 0, sizeof(wrongVersion));
    // The handle is valid here, so the zeroed version block is what gets refused. Closing such a
    // record is refused the same way as closing a null one.
    EXPECT_EQ(get_CISS_RAID_Device("ciss:sg5:0", &wrongVersion), LIBRARY_MISMATCH);
    EXPECT_EQ(close_CISS_RAID_Device(&wrongVersion), MEMORY_FAILURE);
    EXPECT_EQ(close_CISS_RAID_Device(nullptr), MEMORY_FAILURE);

    // A record without the block has no route to a drive.
    uint8_t data[96] = {};
    // The block went away with the close above, so the context itself is complete and only the
    // drive address is absent.
    EXPECT_EQ(send(INQUIRY, data, sizeof(data), XFER_DATA_IN), BAD_PARAMETER);
}

TEST_F(CissTest, CountAndListTheDrivesOfTheScanList)
{
    // A third drive makes the count differ from the fixture's two and from the two records offered
    // to the list call below.
    controller.add_Physical_Drive(sim_Ciss_Lun_Address(11), drive_Config("CISS DRIVE C", 99999));
    ASSERT_EQ(get_CISS_Physical_LUN_Count(-1, nullptr), BAD_PARAMETER);

    raidHandleToScan* head = add_RAID_Handle(nullptr, "sg5", RAID_HINT_CISS);
    add_RAID_Handle(head, "sg7", RAID_HINT_CISS); // no such node
    int32_t total = -1;
    fflush(stdout);
    testing::internal::CaptureStdout();
    // The head goes in by address because entries that were handled are removed, and the first
    // entry may be one of them. A node that fails to open is reported in the output but does not
    // fail the count.
    EXPECT_EQ(get_CISS_RAID_Device_Count(&total, 0, &head), SUCCESS);
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(total, 3);
    EXPECT_NE(text.find("Failed to open handle with error: "), std::string::npos) << text;
    ASSERT_NE(head, nullptr);
    EXPECT_STREQ(head->handleName, "sg7"); // the counted controller left the list, the failed one stayed
    EXPECT_EQ(head->next, nullptr);
    // Entries left in the list remain the caller's to free.
    delete_RAID_List(head);

    // A full path and the unspecific hint must lead to the same controller as the bare name with
    // the CISS hint.
    head = add_RAID_Handle(nullptr, "/dev/sg5", RAID_HINT_ANY);
    tDevice records[2];
    versionBlock version;
    get_Version_Block(&version);
    // The byte size gives room for two records while the controller lists three drives: the first
    // two are filled and the call still succeeds.
    EXPECT_EQ(get_CISS_RAID_Device_List(records, sizeof(records), version, 0x40, &head), SUCCESS);
    EXPECT_EQ(head, nullptr);
    EXPECT_STREQ(records[0].osInfo.handleName, "ciss:sg5:0");
    EXPECT_STREQ(records[1].osInfo.handleName, "ciss:sg5:1");
    EXPECT_EQ(records[1].deviceScanFlags, 0x40u);
    // The second record carries address 9, so each record got its own location and not that of the
    // first drive.
    EXPECT_EQ(memcmp(records[1].osInfo.cissDeviceInfo->physicalLocation, sim_Ciss_Lun_Address(9).data(), 8), 0);
    close_Device(&records[0]);
    close_Device(&records[1]);

    EXPECT_EQ(get_CISS_RAID_Device_List(records, sizeof(records), version, 0, &head), SUCCESS); // empty list
    head = add_RAID_Handle(nullptr, "sg5", RAID_HINT_CSMI);
    // The hint names another interface, so the entry is passed over and stays in the list, which
    // is why it is deleted below.
    EXPECT_EQ(get_CISS_RAID_Device_List(records, sizeof(records), version, 0, &head), FAILURE); // nothing used
    EXPECT_EQ(get_CISS_RAID_Device_List(nullptr, 0, version, 0, &head), BAD_PARAMETER);
    delete_RAID_List(head);
}

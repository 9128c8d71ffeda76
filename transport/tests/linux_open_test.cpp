// Opening and closing a drive on the simulated machine: the OS half of get_Device for each kind
// of attachment, the node chosen for a block name, open failures, the sg driver version, the
// open-only scan mode, NVMe namespace nodes, the twin node and closing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "raid/ciss_helper.h"
#include "cmds.h"
#include "linux_nvme_node.h"
#include "linux_sim_fixture.h"
#include "memory_safety.h"
#include "linux/sg_helper_internal.h"
#include "sim_machine.h"
#include "sim_os_interface.h"

namespace
{

// Zeroes the record and sets the version block before the scan flags. With the default of 0 the
// opening runs in full, identification included; DEVICE_SCAN_OPEN_HANDLE_ONLY is the one other
// value used here.
tDevice fresh_Record(uint64_t scanFlags = 0)
{
    tDevice device = {};
    get_Version_Block(&device.versionBlock);
    device.deviceScanFlags = scanFlags;
    return device;
}

// ---- The four attachments ----

struct AttachmentCase
{
    // Used as the last part of the test's name, so it has to be unique and limited to letters,
    // digits and underscores.
    const char* label;
    std::function<void(SimMachine&)> build;
    const char* openName;
    eDeviceKind driveType;
    eHostInterface interfaceType;
    const char* handleName;
    const char* friendlyName;
    const char* twin; // "" for none
    bool addressValid;
    // Compared only when addressValid is true. In the BsgOnly row it merely records which address
    // the node was built with.
    SimScsiAddress address;
    uint8_t sgMinor;
    uint8_t sgRevision;
    uint32_t adapterType;
    uint32_t vendorId;
    uint32_t productId;
    const char* driverName;
    const char* driverVersion;
    bool quirksByAdapter;
    const char* mountedPartition; // mounted at "/" when set
};

class LinuxOpenAttachment : public ::testing::TestWithParam<AttachmentCase>
{
};

// Builds one drive, opens it by name and checks the record group by group against the row: names
// and twin, address and driver version, adapter and driver, then mounts. Closing comes last and
// must leave no descriptor open on the machine.
TEST_P(LinuxOpenAttachment, FillsTheOsHalfOfTheRecord)
{
    const AttachmentCase& c = GetParam();
    ScopedSimMachine sim;
    c.build(sim.machine());
    if (c.mountedPartition != nullptr)
    {
        sim->add_Mount(c.mountedPartition, "/");
    }
    tDevice device = fresh_Record();
    eReturnValues result = UNKNOWN;
    // The printed text is dropped; only the result matters, and it starts as UNKNOWN so that a
    // missing answer cannot look like success.
    stdout_Of([&] { result = get_Device(c.openName, &device); });
    ASSERT_EQ(result, SUCCESS) << sim->log().text();

    EXPECT_GE(device.osInfo.fd, 0);
    EXPECT_EQ(device.osInfo.osType, OS_LINUX);
    EXPECT_EQ(device.osInfo.minimumAlignment, 8);
    EXPECT_EQ(device.driveInfo.driveType, c.driveType);
    EXPECT_EQ(device.driveInfo.interfaceType, c.interfaceType);
    EXPECT_EQ(device.driveInfo.mediaType, MEDIA_HDD);
    EXPECT_STREQ(device.osInfo.handleName, c.handleName);
    EXPECT_STREQ(device.osInfo.friendlyName, c.friendlyName);
    // The expected flag follows from the row's text: an empty twin name means that no second
    // handle is valid. The pointer itself must not be null, since its first character is read.
    EXPECT_EQ(device.osInfo.secondHandleValid, c.twin[0] != '\0');
    EXPECT_STREQ(device.osInfo.secondHandleName, c.twin);
    // Opening a drive only finds out the twin's name. The twin itself is opened later, by
    // open_fd2.
    EXPECT_FALSE(device.osInfo.secondHandleOpen);

    EXPECT_EQ(device.osInfo.scsiAddress.valid, c.addressValid);
    if (c.addressValid)
    {
        EXPECT_EQ(device.osInfo.scsiAddress.host, c.address.host);
        EXPECT_EQ(device.osInfo.scsiAddress.channel, c.address.channel);
        EXPECT_EQ(device.osInfo.scsiAddress.target, c.address.target);
        EXPECT_EQ(device.osInfo.scsiAddress.lun, c.address.lun);
        // Namespace numbers start at 1 and LUNs at 0, so LUN 0 gives 1. This holds only when the
        // address is known; without one the number is not checked here.
        EXPECT_EQ(device.driveInfo.namespaceId, c.address.lun + 1u);
    }
    EXPECT_TRUE(device.osInfo.sgDriverVersion.valid);
    // The driver reports one number, major * 10000 + minor * 100 + revision. The rows with 5 and
    // 36 thus stand for 30536, and the bsg row with 5 and 27 for 30527.
    EXPECT_EQ(device.osInfo.sgDriverVersion.major, 3);
    EXPECT_EQ(device.osInfo.sgDriverVersion.minor, c.sgMinor);
    EXPECT_EQ(device.osInfo.sgDriverVersion.revision, c.sgRevision);

    EXPECT_EQ(device.driveInfo.adapterInfo.adapterType, c.adapterType);
    EXPECT_EQ(device.driveInfo.adapterInfo.vendorId, c.vendorId);
    EXPECT_EQ(device.driveInfo.adapterInfo.productId, c.productId);
    EXPECT_TRUE(device.driveInfo.adapterInfo.vendorIdValid);
    EXPECT_STREQ(device.driveInfo.driverInfo.driverName, c.driverName);
    EXPECT_STREQ(device.driveInfo.driverInfo.driverVersionString, c.driverVersion);
    EXPECT_EQ(device.driveInfo.passthroughHacks.hacksSetByAdapterIds, c.quirksByAdapter);

    EXPECT_TRUE(device.osInfo.fileSystemInfo.valid);
    // Rows mount their partition at "/", so one condition decides both flags: a mounted drive is
    // in use and is also the system disk.
    EXPECT_EQ(device.osInfo.fileSystemInfo.activeFileSystem, c.mountedPartition != nullptr);
    EXPECT_EQ(device.osInfo.fileSystemInfo.systemDisk, c.mountedPartition != nullptr);

    EXPECT_EQ(close_Device(&device), SUCCESS);
    EXPECT_EQ(device.osInfo.fd, -1);
    EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
}

const AttachmentCase attachmentCases[] = {
    {"SataOnAhci",
     // With its SAT layer, so that the opening's ATA identification finds the drive.
     [](SimMachine& m) {
         m.add_Sata_Ahci_Ata_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
     },
     "/dev/sg0",
     ATA_DRIVE,
     IDE_INTERFACE,
     "/dev/sg0",
     "sg0",
     "/dev/sda",
     true,
     {0, 0, 0, 0},
     5,
     36,
     ADAPTER_TYPE_PCI,
     0x8086,
     0xA102,
     "ahci",
     "3.0",
     false,
     "/dev/sda2"},
    {"Sas",
     [](SimMachine& m) {
         m.add_Sas_Disk(nodes_Of("sg1", "sdb", {1, 0, 2, 0}));
     },
     "/dev/sg1",
     SCSI_DRIVE,
     SCSI_INTERFACE,
     "/dev/sg1",
     "sg1",
     "/dev/sdb",
     true,
     {1, 0, 2, 0},
     5,
     36,
     ADAPTER_TYPE_PCI,
     0x1000,
     0x0097,
     "mpt3sas",
     "43.100.00.00",
     false,
     nullptr},
    {"Usb",
     [](SimMachine& m) {
         // This is the one row whose quirks come from adapter ids, and the one whose driver
         // reports an empty version string.
         m.add_Usb_Disk(nodes_Of("sg2", "sdc", {6, 0, 0, 0}));
     },
     "/dev/sg2",
     SCSI_DRIVE,
     USB_INTERFACE,
     "/dev/sg2",
     "sg2",
     "/dev/sdc",
     true,
     {6, 0, 0, 0},
     5,
     36,
     ADAPTER_TYPE_USB,
     0x174C,
     0x55AA,
     "usb-storage",
     "",
     true,
     nullptr},
    // The bsg driver answers no SG_GET_SCSI_ID and reports the block layer's version.
    {"BsgOnly",
     [](SimMachine& m) {
         // Without a generic or block node there is no twin, and the address stays invalid even
         // though the node's name spells out 3:0:1:0: it is not parsed into the record.
         m.add_Bsg_Only_Node({3, 0, 1, 0});
     },
     "/dev/bsg/3:0:1:0",
     SCSI_DRIVE,
     SCSI_INTERFACE,
     "/dev/bsg/3:0:1:0",
     "3:0:1:0",
     "",
     false,
     {3, 0, 1, 0},
     5,
     27,
     ADAPTER_TYPE_PCI,
     0x1000,
     0x0097,
     "mpt3sas",
     "43.100.00.00",
     false,
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Attachments, LinuxOpenAttachment, ::testing::ValuesIn(attachmentCases),
                         [](const ::testing::TestParamInfo<AttachmentCase>& param) {
                             return std::string(param.param.label);
                         });

TEST(LinuxOpen, UsbBridgeQuirksComeFromItsAdapterIds)
{
    ScopedSimMachine sim;
    sim->add_Usb_Disk(nodes_Of("sg2", "sdc", {6, 0, 0, 0}));
    tDevice device = fresh_Record();
    ASSERT_EQ(get_Device("/dev/sg2", &device), SUCCESS);
    // 174Ch:55AAh: SAT, TEST UNIT READY after failures, 512 KiB transfers, 130560-byte ATA transfers.
    const tPassthroughHacks& hacks = device.driveInfo.passthroughHacks;
    // These values follow from the vendor and product ids alone, which the Usb attachment row also
    // checks. The transfer limits are in bytes: 512 * 1024 is 524288, and 255 sectors of 512 bytes
    // are 130560.
    EXPECT_EQ(hacks.passthroughType, ATA_PASSTHROUGH_SAT);
    EXPECT_TRUE(hacks.turAfterFailure);
    EXPECT_EQ(hacks.turAfterFailureValue, 14);
    EXPECT_EQ(hacks.scsiHacks.maxTransferLength, 524288u);
    EXPECT_EQ(hacks.ataHacks.maxAtaTransferLength, 130560u);
    close_Device(&device);
}

// ---- Choosing the node ----

TEST(LinuxOpen, ABlockNameOpensItsGenericTwin)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    tDevice device = fresh_Record();
    ASSERT_EQ(get_Device("/dev/sda", &device), SUCCESS);
    ASSERT_FALSE(sim->opens().empty());
    // The first open is checked, not just the final names, so trying the block node first and
    // switching afterwards would fail the test.
    EXPECT_EQ(sim->opens().front().path, "/dev/sg0");
    EXPECT_EQ(sim->opens().front().flags, O_RDWR | O_NONBLOCK);
    EXPECT_STREQ(device.osInfo.handleName, "/dev/sg0");
    // The roles are swapped against the name that was given: the generic node becomes the main
    // handle and the block node the twin.
    EXPECT_STREQ(device.osInfo.secondHandleName, "/dev/sda");
    close_Device(&device);
}

TEST(LinuxOpen, ABlockNameWithOnlyABsgTwinOpensTheBsgNode)
{
    ScopedSimMachine sim;
    // An empty generic name gives the disk no sg node. The sysfs class directory is removed as
    // well, before the opening, so that looking for a generic twin finds nothing and the bsg node
    // is left as the choice.
    sim->add_Sas_Disk(nodes_Of("", "sda", {0, 0, 0, 0}));
    sim->remove("/sys/class/scsi_generic");
    tDevice device = fresh_Record();
    ASSERT_EQ(get_Device("/dev/sda", &device), SUCCESS);
    // The bsg node is named after the address, so {0, 0, 0, 0} gives 0:0:0:0.
    EXPECT_EQ(sim->opens().front().path, "/dev/bsg/0:0:0:0");
    EXPECT_STREQ(device.osInfo.handleName, "/dev/bsg/0:0:0:0");
    EXPECT_STREQ(device.osInfo.secondHandleName, "/dev/sda");
    close_Device(&device);
}

// ---- Failures ----

TEST(LinuxOpen, OpenFailuresKeepErrnoAndAnswerByIt)
{
    struct Case
    {
        int error;
        eReturnValues result;
    };
    // EACCES has an answer of its own, while EBUSY comes back as plain FAILURE. In both cases the
    // errno must survive in the record.
    for (const Case& c : {Case{EACCES, PERMISSION_DENIED}, Case{EBUSY, FAILURE}})
    {
        SCOPED_TRACE(c.error);
        // A new machine for each round, so that the refusal set for one errno and the log do not
        // carry over into the next.
        ScopedSimMachine sim;
        sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
        sim->fail_Open("/dev/sg0", c.error);
        tDevice device = fresh_Record();
        // Starts as the one value that neither round expects, so an answer that was never stored
        // would show.
        eReturnValues result = SUCCESS;
        std::string out = stdout_Of([&] { result = get_Device("/dev/sg0", &device); });
        EXPECT_EQ(result, c.result);
        EXPECT_LT(device.osInfo.fd, 0);
        EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(c.error));
        EXPECT_NE(out.find("open failure\n"), std::string::npos) << out;
        // The check stops at the dash, because the text after it is the system's wording for the
        // errno and is not fixed here.
        EXPECT_NE(out.find("Error: " + std::to_string(c.error) + " - "), std::string::npos) << out;
        // A node that could not be opened must not have been sent any command.
        EXPECT_EQ(sim->log().size(), 0u) << sim->log().text();
    }
}

TEST(LinuxOpen, SgDriverVersionIsSplitAndAnOldDriverIsRefused)
{
    ScopedSimMachine sim;
    // The reference is kept so that the same drive can report another version between the two
    // openings.
    SimScsiDevice& drive = sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    // 30536 / 10000 gives major 3; the remaining 536 / 100 gives minor 5, and 36 is left as the
    // revision.
    drive.set_Sg_Version(30536);
    tDevice device = fresh_Record();
    ASSERT_EQ(get_Device("/dev/sg0", &device), SUCCESS);
    EXPECT_EQ(device.osInfo.sgDriverVersion.major, 3);
    EXPECT_EQ(device.osInfo.sgDriverVersion.minor, 5);
    EXPECT_EQ(device.osInfo.sgDriverVersion.revision, 36);
    close_Device(&device);

    // The highest number below 30000, so it tests the edge just under version 3.0.0.
    drive.set_Sg_Version(29999);
    // A new record is needed: the old one still holds the version and names of the first opening,
    // which could hide what the second one failed to set.
    device = fresh_Record();
    eReturnValues result = SUCCESS;
    std::string out = stdout_Of([&] { result = get_Device("/dev/sg0", &device); });
    EXPECT_EQ(result, FAILURE);
    // The version can be asked only through an open descriptor, so refusing the driver also means
    // closing that descriptor again.
    EXPECT_EQ(device.osInfo.fd, -1);
    EXPECT_NE(out.find("get_Lin_Device: SG_GET_VERSION_NUM on /dev/sg0 failed version=29999\n"), std::string::npos)
        << out;
    EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
}

TEST(LinuxOpen, AFailingScsiIdQueryLeavesTheAddressInvalid)
{
    ScopedSimMachine sim;
    SimScsiDevice& drive = sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    // Only the address query fails. The opening treats this as a missing answer, not as an error,
    // and still returns SUCCESS.
    drive.faults().add(SimFault::on_Request(SG_GET_SCSI_ID).fail_Ioctl(EINVAL));
    tDevice device = fresh_Record();
    ASSERT_EQ(get_Device("/dev/sg0", &device), SUCCESS);
    EXPECT_FALSE(device.osInfo.scsiAddress.valid);
    // The number is derived from the LUN, so without a valid address it keeps the 0 of the fresh
    // record instead of becoming 1.
    EXPECT_EQ(device.driveInfo.namespaceId, 0u);
    close_Device(&device);
}

// ---- Open only ----

TEST(LinuxOpen, OpenOnlyFillsTheSysfsSideAndSendsNothing)
{
    ScopedSimMachine sim;
    // A disk without the SAT layer is enough, since this mode never gets as far as identifying the
    // drive.
    sim->add_Sata_Ahci_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    tDevice device = fresh_Record(DEVICE_SCAN_OPEN_HANDLE_ONLY);
    std::string out = stdout_Of([&] { EXPECT_EQ(get_Device("/dev/sg0", &device), SUCCESS); });
    EXPECT_EQ(device.driveInfo.driveType, ATA_DRIVE);
    EXPECT_EQ(device.driveInfo.interfaceType, IDE_INTERFACE);
    EXPECT_EQ(device.driveInfo.mediaType, MEDIA_HDD);
    // The address and the sg version need ioctls on the node, so they stay unset in this mode. The
    // drive type, twin and mounts above and below come from sysfs and the mount table and are
    // filled.
    EXPECT_FALSE(device.osInfo.scsiAddress.valid);
    EXPECT_FALSE(device.osInfo.sgDriverVersion.valid);
    EXPECT_EQ(device.osInfo.osType, OS_UNKNOWN);
    EXPECT_STREQ(device.osInfo.secondHandleName, "/dev/sda");
    EXPECT_TRUE(device.osInfo.fileSystemInfo.valid);
    EXPECT_EQ(sim->log().size(), 0u) << sim->log().text();
    close_Device(&device);
}

// ---- NVMe ----

TEST(LinuxOpen, NvmeNamespaceNodeAsksForItsNamespaceId)
{
    ScopedSimMachine sim;
    auto node = std::make_shared<LinuxNvmeNode>();
    // A value other than the node's default of 1, so that a number that was assumed and not asked
    // for would fail.
    node->namespaceId = 2;
    sim->add_Device_Node("/dev/nvme0n2", node);
    sim->add_Mount("/dev/nvme0n2p1", "/boot");
    // This partition belongs to namespace 20, a different node, although its path begins with
    // /dev/nvme0n2.
    sim->add_Mount("/dev/nvme0n20p1", "/");
    tDevice device = fresh_Record();
    ASSERT_EQ(get_Device("/dev/nvme0n2", &device), SUCCESS);
    EXPECT_EQ(device.driveInfo.driveType, NVME_DRIVE);
    EXPECT_EQ(device.driveInfo.interfaceType, NVME_INTERFACE);
    EXPECT_EQ(device.driveInfo.mediaType, MEDIA_NVM);
    EXPECT_EQ(device.driveInfo.namespaceId, 2u);
    EXPECT_EQ(device.osInfo.osType, OS_LINUX);
    EXPECT_STREQ(device.osInfo.handleName, "/dev/nvme0n2");
    EXPECT_STREQ(device.osInfo.friendlyName, "nvme0n2");
    EXPECT_TRUE(device.osInfo.fileSystemInfo.activeFileSystem);
    EXPECT_TRUE(device.osInfo.fileSystemInfo.systemDisk);
    // The namespace query first, then the identification's Identify commands (namespace 2 last).
    ASSERT_EQ(node->requests.size(), 3u);
    EXPECT_EQ(node->requests[0], static_cast<unsigned long>(NVME_IOCTL_ID));
    EXPECT_EQ(node->requests[1], static_cast<unsigned long>(NVME_IOCTL_ADMIN_CMD));
    EXPECT_EQ(node->requests[2], static_cast<unsigned long>(NVME_IOCTL_ADMIN_CMD));
    // The node keeps only the last passthru command it received, so this describes the second
    // Identify. Opcode 0x06 is Identify in the NVMe admin set. The node answers with status 0 and
    // writes only the result, leaving the data buffer as it was.
    EXPECT_EQ(node->lastPassthru.opcode, 0x06);
    EXPECT_EQ(node->lastPassthru.nsid, 2u);
    close_Device(&device);
}

TEST(LinuxOpen, AFailingNamespaceQueryFailsAndClosesTheDescriptor)
{
    ScopedSimMachine sim;
    auto node = std::make_shared<LinuxNvmeNode>();
    // With failWith set the node still opens but refuses every ioctl, starting with the namespace
    // query that the opening depends on.
    node->failWith = ENOTTY;
    sim->add_Device_Node("/dev/nvme1", node);
    tDevice device = fresh_Record();
    EXPECT_EQ(get_Device("/dev/nvme1", &device), FAILURE);
    EXPECT_EQ(device.osInfo.fd, -1);
    EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(ENOTTY));
    EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
    // Nothing is left for close_Device.
    EXPECT_EQ(close_Device(&device), FAILURE);
}

// ---- Twin and closing ----

TEST(LinuxOpen, TheTwinOpensOnceAndClosesWithTheRecord)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    tDevice device = fresh_Record();
    ASSERT_EQ(get_Device("/dev/sg0", &device), SUCCESS);
    ASSERT_EQ(open_fd2(&device), SUCCESS);
    EXPECT_TRUE(device.osInfo.secondHandleOpen);
    EXPECT_GE(device.osInfo.secondFd, 0);
    // A second call on an open twin succeeds without opening again: the count below stays at two,
    // one open for sg0 and one for sda.
    ASSERT_EQ(open_fd2(&device), SUCCESS);
    EXPECT_EQ(sim->opens().size(), 2u);
    EXPECT_EQ(sim->opens().back().path, "/dev/sda");

    // One call closes both handles, the main one and the twin, and resets both descriptors to -1.
    EXPECT_EQ(close_Device(&device), SUCCESS);
    EXPECT_FALSE(device.osInfo.secondHandleOpen);
    EXPECT_EQ(device.osInfo.secondFd, -1);
    EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
    // A closed record is not closed again.
    EXPECT_EQ(close_Device(&device), FAILURE);
    // A descriptor of -1 is answered as a bad descriptor, and the error is kept in the record. A
    // null record has nowhere to keep it and gets MEMORY_FAILURE instead.
    EXPECT_EQ(device.osInfo.lastRecordedError, static_cast<uint32_t>(EBADF));
    EXPECT_EQ(close_Device(nullptr), MEMORY_FAILURE);
}

TEST(LinuxOpen, ATwinThatWillNotOpenStaysClosed)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    tDevice device = fresh_Record();
    ASSERT_EQ(get_Device("/dev/sg0", &device), SUCCESS);
    // Set after the drive is open, so that open_fd2 is the only call that can meet the refusal.
    sim->fail_Open("/dev/sda", EACCES);
    eReturnValues result = SUCCESS;
    stdout_Of([&] { result = open_fd2(&device); });
    EXPECT_EQ(result, PERMISSION_DENIED);
    EXPECT_FALSE(device.osInfo.secondHandleOpen);
    // The refused twin leaves the main handle usable, so the record still has to be closed.
    close_Device(&device);

    tDevice noTwin = fresh_Record();
    // With no valid second handle there is nothing to open, and that counts as success, so callers
    // need not check for a twin first.
    EXPECT_EQ(open_fd2(&noTwin), SUCCESS);
}

// ---- Not yet opened kinds and the identification step ----

TEST(LinuxOpen, CissRecordsCloseThroughTheirBlock)
{
    ScopedSimMachine sim;
    // No such node exists on this machine: only the form of the name decides.
    EXPECT_TRUE(is_Supported_ciss_Dev("ciss:sg5:0"));
    tDevice device = fresh_Record();
    // The block is handed over to the record. close_Device disposes of it and clears the pointer,
    // so the test must not free it.
    device.osInfo.cissDeviceInfo = static_cast<cissDeviceInfo*>(safe_calloc(1, sizeof(cissDeviceInfo)));
    ASSERT_NE(device.osInfo.cissDeviceInfo, nullptr);
    // The zeroed block would otherwise name descriptor 0, which is standard input; -1 says that
    // the block holds none.
    device.osInfo.cissDeviceInfo->fd = -1;
    // A number that nothing here has opened. It only lets the check below see that closing resets
    // the field to -1.
    device.osInfo.fd = 7;
    EXPECT_EQ(close_Device(&device), SUCCESS);
    EXPECT_EQ(device.osInfo.cissDeviceInfo, nullptr);
    EXPECT_EQ(device.osInfo.fd, -1);
    // The block is already gone, so a second close finds no memory to work on and says so.
    EXPECT_EQ(close_CISS_RAID_Device(&device), MEMORY_FAILURE);
}

TEST(LinuxOpen, IdentificationStepRefusesOnlyWhatItCannotDispatch)
{
    EXPECT_EQ(fill_Drive_Info_Data(nullptr), BAD_PARAMETER);
    tDevice device = fresh_Record();
    // The record has a version block but was never opened, so its drive type gives the
    // identification step nothing to choose by.
    EXPECT_EQ(fill_Drive_Info_Data(&device), BAD_PARAMETER);
    EXPECT_EQ(get_Device(nullptr, &device), BAD_PARAMETER);
}

} // namespace

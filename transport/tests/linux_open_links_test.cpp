// Opening a drive through a symbolic link (udev's /dev/disk/by-id and by-path, a link of one's
// own) gives the record of the node itself; a link that leads nowhere fails as a missing node; and
// an opening that fails, of whatever kind, leaves no descriptor open.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "captured_output.h"
#include "cmds.h"
#include "linux_nvme_node.h"
#include "linux_sim_fixture.h"
#include "sg_helper.h"
#include "sim_machine.h"

namespace
{
// Each opening starts from a zeroed record that carries only the version block, so whatever two
// records differ in was put there by the openings.
tDevice fresh_Record()
{
    tDevice device = {};
    get_Version_Block(&device.versionBlock);
    return device;
}

// Holds the outcome of one opening. It has no destructor that closes the drive, so a test that got
// SUCCESS must call close_Device on the record itself. UNKNOWN stands until get_Device has
// answered and matches none of the results expected here.
struct Opened
{
    tDevice device = fresh_Record();
    eReturnValues result = UNKNOWN;
    std::string output; // what the library printed, through its sink or straight to stdout
};

// Runs get_Device under both captures at once. The sink's text is put first and the direct stdout
// text after it, whatever order they were printed in, so outputs of two calls can be compared as
// whole strings.
Opened open_Drive(const char* name)
{
    Opened opened;
    capturedOutput captured;
    const std::string direct = stdout_Of([&] { opened.result = get_Device(name, &opened.device); });
    opened.output = captured.all() + direct;
    return opened;
}

// Searches the raw bytes of the whole record, so the text is found in whichever field holds it,
// with or without a terminator. Strings behind pointers are not followed, and an empty text would
// count as found.
bool record_Holds(const tDevice& device, const std::string& text)
{
    const char* bytes = reinterpret_cast<const char*>(&device);
    return memmem(bytes, sizeof(device), text.data(), text.size()) != nullptr;
}

// Compares what describes the drive and leaves out what belongs to one opening, such as the
// descriptor: both records are open at the same time and hold different ones. The checks are
// EXPECTs, so one run reports every field that differs.
void expect_Same_Identity(const tDevice& node, const tDevice& link)
{
    const tOSInfo& a = node.osInfo;
    const tOSInfo& b = link.osInfo;
    EXPECT_STREQ(a.handleName, b.handleName);
    EXPECT_STREQ(a.friendlyName, b.friendlyName);
    EXPECT_EQ(a.secondHandleValid, b.secondHandleValid);
    EXPECT_STREQ(a.secondHandleName, b.secondHandleName);
    EXPECT_STREQ(a.secondHandleFriendlyName, b.secondHandleFriendlyName);
    EXPECT_EQ(a.osType, b.osType);
    EXPECT_EQ(a.scsiAddress.valid, b.scsiAddress.valid);
    EXPECT_EQ(a.scsiAddress.host, b.scsiAddress.host);
    EXPECT_EQ(a.scsiAddress.target, b.scsiAddress.target);
    EXPECT_EQ(a.scsiAddress.lun, b.scsiAddress.lun);
    EXPECT_EQ(a.sgDriverVersion.valid, b.sgDriverVersion.valid);
    EXPECT_EQ(a.fileSystemInfo.activeFileSystem, b.fileSystemInfo.activeFileSystem);
    EXPECT_EQ(a.fileSystemInfo.systemDisk, b.fileSystemInfo.systemDisk);

    const tDriveInfo& x = node.driveInfo;
    const tDriveInfo& y = link.driveInfo;
    EXPECT_EQ(x.driveType, y.driveType);
    EXPECT_EQ(x.interfaceType, y.interfaceType);
    EXPECT_EQ(x.mediaType, y.mediaType);
    EXPECT_STREQ(x.t10VendorId, y.t10VendorId);
    EXPECT_STREQ(x.modelNumber, y.modelNumber);
    EXPECT_STREQ(x.serialNumber, y.serialNumber);
    EXPECT_STREQ(x.firmwareRevision, y.firmwareRevision);
    EXPECT_EQ(x.wwn, y.wwn);
    EXPECT_EQ(x.maxLba, y.maxLba);
    EXPECT_EQ(x.logicalBlockSize, y.logicalBlockSize);
    EXPECT_EQ(x.namespaceId, y.namespaceId);
    EXPECT_EQ(x.adapterInfo.vendorId, y.adapterInfo.vendorId);
    EXPECT_EQ(x.adapterInfo.productId, y.adapterInfo.productId);
    EXPECT_STREQ(x.driverInfo.driverName, y.driverInfo.driverName);
    EXPECT_EQ(x.passthroughHacks.hacksSetByAdapterIds, y.passthroughHacks.hacksSetByAdapterIds);
    EXPECT_EQ(x.passthroughHacks.passthroughType, y.passthroughHacks.passthroughType);
    // Identify and inquiry data are binary and may contain zero bytes, so they are compared over
    // their full size and not as strings.
    EXPECT_EQ(0, memcmp(x.identifyData.ataIdentify, y.identifyData.ataIdentify, sizeof(x.identifyData.ataIdentify)));
    EXPECT_EQ(0, memcmp(x.inquiryData, y.inquiryData, sizeof(x.inquiryData)));
}

// Table rows are named by their label.
template <typename Case>
std::string label_Of(const ::testing::TestParamInfo<Case>& param)
{
    return param.param.label;
}

// ---- Links to each kind of node ----

struct LinkCase
{
    // Becomes the last part of the test's name through label_Of, so it must be unique within the
    // table and use only letters, digits and underscores, as GoogleTest demands.
    const char* label;
    std::function<void(SimMachine&)> build; // the drive and its links
    const char* node;                       // what the record is compared with
    const char* link;
    // Can differ from node: a row that names /dev/sdb still expects /dev/sg1, because a block name
    // is opened through its generic twin.
    const char* opened; // the node the opening must reach
};

class LinuxOpenThroughLink : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(LinuxOpenThroughLink, GivesTheRecordOfTheNodeItself)
{
    const LinkCase& c = GetParam();
    ScopedSimMachine sim;
    c.build(sim.machine());
    // sdb1 lies on the disk of the SAS rows, so there the file system flags are compared on a
    // drive in use. The SATA and NVMe rows have no sdb.
    sim->add_Mount("/dev/sdb1", "/boot");

    Opened direct = open_Drive(c.node);
    // Without a good direct record there is nothing to compare with, so the test stops here.
    ASSERT_EQ(direct.result, SUCCESS) << direct.output << sim->log().text();
    // Cleared so that a failure of the second opening prints only the commands of that opening.
    sim->log().clear();
    // The count before the second opening is also the index of its first open: with n entries now,
    // entry n is the first one made through the link. The ASSERT_GT below keeps that index in
    // range.
    const size_t opensBefore = sim->opens().size();
    Opened linked = open_Drive(c.link);
    ASSERT_EQ(linked.result, SUCCESS) << linked.output << sim->log().text();

    expect_Same_Identity(direct.device, linked.device);
    ASSERT_GT(sim->opens().size(), opensBefore);
    EXPECT_EQ(sim->opens()[opensBefore].path, c.opened);
    // The text given is kept nowhere in the record.
    const std::string linkName = std::strrchr(c.link, '/') + 1;
    // The name is the part after the last slash, for example bay2 from /dev/drives/bay2. A row's
    // link name must therefore not be text that the drive's own data contains.
    EXPECT_FALSE(record_Holds(linked.device, linkName)) << linked.device.osInfo.handleName;
    EXPECT_FALSE(record_Holds(linked.device, "/dev/disk/")) << linked.device.osInfo.handleName;

    EXPECT_EQ(close_Device(&direct.device), SUCCESS);
    EXPECT_EQ(close_Device(&linked.device), SUCCESS);
    EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
}

// The drive shared by the SAS rows. Their links and expected paths repeat the names sg1 and sdb,
// so a change here has to be carried into the table.
void sas_Disk(SimMachine& m)
{
    m.add_Sas_Disk(nodes_Of("sg1", "sdb", {1, 0, 2, 0}));
}

const LinkCase linkCases[] = {
    {"ToSgNode",
     [](SimMachine& m) {
         sas_Disk(m);
         m.add_Udev_Link("/dev/drives/bay2", "/dev/sg1");
     },
     "/dev/sg1", "/dev/drives/bay2", "/dev/sg1"},
    {"ToBlockNode",
     [](SimMachine& m) {
         sas_Disk(m);
         // The link ends at the block node, so the opening has two steps to take: from the link to
         // /dev/sdb, then from there to the twin /dev/sg1.
         m.add_Udev_Link("/dev/disk/by-id/wwn-0x5000c50000a0b0c0", "/dev/sdb");
     },
     "/dev/sdb", "/dev/disk/by-id/wwn-0x5000c50000a0b0c0", "/dev/sg1"},
    {"ThroughALinkToALink",
     [](SimMachine& m) {
         sas_Disk(m);
         m.add_Udev_Link("/dev/disk/by-id/scsi-35000c50000a0b0c0", "/dev/sdb");
         // Two links in a row: by-path leads to by-id, which leads to /dev/sdb, whose twin
         // /dev/sg1 is opened. Resolving a single level would stop at another link.
         m.add_Udev_Link("/dev/disk/by-path/pci-0000:01:00.0-scsi-1:0:2:0", "/dev/disk/by-id/scsi-35000c50000a0b0c0");
     },
     "/dev/sg1", "/dev/disk/by-path/pci-0000:01:00.0-scsi-1:0:2:0", "/dev/sg1"},
    {"SataToBlockNode",
     [](SimMachine& m) {
         m.add_Sata_Ahci_Ata_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
         m.add_Udev_Link("/dev/disk/by-id/ata-DREVSIM_SATA_DISK", "/dev/sda");
     },
     "/dev/sg0", "/dev/disk/by-id/ata-DREVSIM_SATA_DISK", "/dev/sg0"},
    {"ToNvmeNamespace",
     [](SimMachine& m) {
         // An NVMe namespace has no generic twin to switch to, so the node the link leads to is
         // the one opened.
         m.add_Nvme_Controller();
         m.add_Udev_Link("/dev/disk/by-id/nvme-DrevSim_NVMe_SSD_SIMNVME0000000001", "/dev/nvme0n1");
     },
     "/dev/nvme0n1", "/dev/disk/by-id/nvme-DrevSim_NVMe_SSD_SIMNVME0000000001", "/dev/nvme0n1"},
};

INSTANTIATE_TEST_SUITE_P(Links, LinuxOpenThroughLink, ::testing::ValuesIn(linkCases), label_Of<LinkCase>);

TEST(LinuxOpenLinks, ADanglingLinkFailsAsAMissingNode)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg1", "sdb", {1, 0, 2, 0}));
    // No /dev/sdz is created, so the link exists while its target does not.
    sim->add_Udev_Link("/dev/disk/by-id/wwn-0x5000c500deadbeef", "/dev/sdz");

    Opened missing = open_Drive("/dev/sdz");
    Opened dangling = open_Drive("/dev/disk/by-id/wwn-0x5000c500deadbeef");
    EXPECT_EQ(missing.result, FAILURE);
    EXPECT_EQ(dangling.result, missing.result);
    // The two calls were given different names, so equal text also shows that the message does not
    // repeat the name it was given.
    EXPECT_EQ(dangling.output, missing.output);
    EXPECT_NE(dangling.output.find("open failure\n"), std::string::npos) << dangling.output;
    EXPECT_NE(dangling.output.find("Error: " + std::to_string(ENOENT) + " - "), std::string::npos) << dangling.output;
    EXPECT_EQ(dangling.device.osInfo.lastRecordedError, static_cast<uint32_t>(ENOENT));
    EXPECT_EQ(dangling.device.osInfo.fd, -1);
    // An empty log shows that no command reached the SAS disk that is present.
    EXPECT_EQ(sim->log().size(), 0u) << sim->log().text();
    EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
}

// ---- Failed openings leave nothing open ----

struct FailedOpenCase
{
    const char* label;
    std::function<void(SimMachine&)> build;
    const char* name;
    eReturnValues result;
    int lastError; // 0: not checked
};

class LinuxFailedOpen : public ::testing::TestWithParam<FailedOpenCase>
{
};

// The record is not closed here on purpose: get_Device itself must have released whatever it
// opened before it failed, and the final count would show a descriptor left behind.
TEST_P(LinuxFailedOpen, LeavesNoDescriptorOpen)
{
    const FailedOpenCase& c = GetParam();
    ScopedSimMachine sim;
    c.build(sim.machine());
    Opened opened = open_Drive(c.name);
    EXPECT_EQ(opened.result, c.result) << opened.output;
    EXPECT_EQ(opened.device.osInfo.fd, -1);
    EXPECT_FALSE(opened.device.osInfo.secondHandleOpen);
    if (c.lastError != 0)
    {
        EXPECT_EQ(opened.device.osInfo.lastRecordedError, static_cast<uint32_t>(c.lastError));
    }
    EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
}

// Creates the pipe at the host path that stands for the machine's path. ASSERT_EQ needs a function
// returning void and leaves only this helper, so the calling test would still go on.
void fifo_At(SimMachine& m, const std::string& machinePath)
{
    const std::string host = m.root().host_Path_Of(machinePath);
    ASSERT_EQ(mkfifo(host.c_str(), 0600), 0) << std::strerror(errno);
}

// The rows fail at different stages: no node to open, an open that is refused, and a node that
// opens but then fails a query. Only in the last group is there a descriptor to give back.
const FailedOpenCase failedOpenCases[] = {
    {"MissingNode", [](SimMachine&) {}, "/dev/sg7", FAILURE, ENOENT},
    {"DanglingLink", [](SimMachine& m) { m.add_Udev_Link("/dev/disk/by-path/pci-0000:00:17.0-ata-3", "/dev/sdc"); },
     "/dev/disk/by-path/pci-0000:00:17.0-ata-3", FAILURE, ENOENT},
    {"OpenRefused",
     [](SimMachine& m) {
         m.add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
         m.fail_Open("/dev/sg0", EACCES);
     },
     "/dev/sg0", PERMISSION_DENIED, EACCES},
    {"NvmeControllerNode", [](SimMachine& m) { m.add_Nvme_Controller(); }, "/dev/nvme0", FAILURE, ENOTTY},
    {"NvmeNamespaceQueryRefused",
     [](SimMachine& m) {
         auto node = std::make_shared<LinuxNvmeNode>();
         // The node can still be opened, but it now fails each ioctl, so the namespace query is
         // the first thing to go wrong.
         node->failWith = EIO;
         m.add_Device_Node("/dev/nvme1n1", node);
     },
     "/dev/nvme1n1", FAILURE, EIO},
    {"RegularFileNamedNvme", [](SimMachine& m) { m.root().write_File("/dev/nvme-notes", "text\n"); }, "/dev/nvme-notes",
     FAILURE, ENOTTY},
    {"FifoNamedNvme", [](SimMachine& m) { fifo_At(m, "/dev/nvme0-pipe"); }, "/dev/nvme0-pipe", FAILURE, ENOTTY},
    {"LinkToAFileNamedNvme",
     [](SimMachine& m) {
         m.root().write_File("/dev/nvme-notes", "text\n");
         m.add_Udev_Link("/dev/disk/by-id/nvme-notes", "/dev/nvme-notes");
     },
     "/dev/disk/by-id/nvme-notes", FAILURE, ENOTTY},
    {"RegularFileNamedSg", [](SimMachine& m) { m.root().write_File("/dev/sg-notes", "text\n"); }, "/dev/sg-notes",
     FAILURE, ENOTTY},
    {"OldSgDriver",
     [](SimMachine& m) {
         // 29999 is one below 30000, the number for version 3.0.0. The version query itself
         // succeeds, so the row expects no errno.
         m.add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0})).set_Sg_Version(29999);
     },
     "/dev/sg0", FAILURE, 0},
};

INSTANTIATE_TEST_SUITE_P(Kinds, LinuxFailedOpen, ::testing::ValuesIn(failedOpenCases), label_Of<FailedOpenCase>);

} // namespace

// The OS use of a drive on the simulated machine: its block devices found in sysfs, mounts matched
// by device number, swap, stacked devices, CISS controllers, unreadable tables, and BLKGETSIZE.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "blank_device_record.h"
#include "linux_sim_fixture.h"
#include "os_drive_use.h"
#include "os_interface.h"
#include "sim_ciss_controller.h"
#include "sim_machine.h"

#include <fcntl.h>

namespace
{
// Puts a simulated machine into a known state, asks get_OS_Drive_Use about one handle and compares
// the six fields of the answer. A row of the table carries a function that changes the base
// machine, and the parameterised test builds that machine first, applies the change and then asks
// through use_Of. The tests after the table write the mount table by hand, build a CISS
// controller, pass null pointers and ask for the size of a block device. The simulated machine has
// to exist before the question is asked, so each test that needs one declares it ahead of the
// calls.
struct UseCase
{
    const char* name;
    const char* handle;
    std::function<void(SimMachine&)> build;
    // False when the handle leads to no block device or a table cannot be read. The other flags
    // are then expected false too, which says nothing about the drive.
    bool determined;
    bool mounted;
    bool swapping;
    bool held;
    // Used blocks times block size: set_File_System_Usage("/", 4096, 1000, 250) leaves 750 blocks
    // in use, so 750 * 4096 = 3072000. Rows that mount without giving a usage expect 0 while
    // mounted is still true.
    uint64_t usedBytes;
    // Counts the disk, its partitions and whatever is stacked on them. For sg0 that is sda plus
    // three partitions, 4, and one dm or md device on top makes 5.
    uint32_t blockDevices;
};

// sg0/sda (SATA) with three partitions, sg1/sdb (SAS) with one, and one NVMe controller with a
// partitioned namespace beside a second controller.
void base_Machine(SimMachine& sim)
{
    sim.add_Sata_Ahci_Disk(nodes_Of("sg0", "sda", SimScsiAddress(0, 0, 0, 0)));
    for (unsigned number : {1u, 2u, 3u})
        sim.add_Partition("sda", number);
    // The address 2:0:1:0 is also the name in the bsg row's handle, so the two have to change
    // together.
    sim.add_Sas_Disk(nodes_Of("sg1", "sdb", SimScsiAddress(2, 0, 1, 0)));
    sim.add_Partition("sdb", 1);
    SimNvmeControllerConfig first;
    sim.add_Nvme_Controller(first);
    sim.add_Partition("nvme0n1", 1);
    SimNvmeControllerConfig second;
    // The rows reach this controller as nvme1n1. It has no partition, which is why its row expects
    // a single block device.
    second.instance = 1;
    second.pciPath = "pci0000:00/0000:00:04.0";
    sim.add_Nvme_Controller(second);
}

osDriveUse use_Of(const char* handle)
{
    std::unique_ptr<tDevice> device = blank_Device();
    snprintf(device->osInfo.handleName, sizeof(device->osInfo.handleName), "%s", handle);
    osDriveUse use;
    // SUCCESS is expected even for handles that nothing is known about; such a result is told by
    // determined, not by the return value.
    EXPECT_EQ(SUCCESS, get_OS_Drive_Use(device.get(), &use));
    return use;
}

const UseCase USE_CASES[] = {
    {"nothing mounted", "/dev/sg0", [](SimMachine&) {}, true, false, false, false, 0, 4},
    {"the root on the first partition", "/dev/sg0",
     [](SimMachine& sim) {
         sim.add_Mount("/dev/sda1", "/");
         sim.set_File_System_Usage("/", 4096, 1000, 250);
     },
     true, true, false, false, 750 * 4096, 4},
    {"a by-UUID name is matched by number", "/dev/sg0",
     [](SimMachine& sim) {
         sim.add_Udev_Link("/dev/disk/by-uuid/4f1c-77aa", "/dev/sda2");
         sim.add_Mount("/dev/disk/by-uuid/4f1c-77aa", "/data");
         sim.set_File_System_Usage("/data", 1024, 100, 40);
     },
     true, true, false, false, 60 * 1024, 4},
    {"a bind mount counts its file system once", "/dev/sg0",
     [](SimMachine& sim) {
         sim.add_Mount("/dev/sda1", "/srv");
         sim.add_Mount("/dev/sda1", "/srv-again", "ext4", "rw,bind");
         // Both mount points report 10 used blocks, so adding up per mount would give 20 * 4096.
         // The expected 10 * 4096 shows that the shared device is counted once.
         sim.set_File_System_Usage("/srv", 4096, 10, 0);
         sim.set_File_System_Usage("/srv-again", 4096, 10, 0);
     },
     true, true, false, false, 10 * 4096, 4},
    {"another drive's mount is not ours", "/dev/sg0", [](SimMachine& sim) { sim.add_Mount("/dev/sdb1", "/"); }, true,
     false, false, false, 0, 4},
    {"a swap partition", "/dev/sg0", [](SimMachine& sim) { sim.add_Swap("/dev/sda3"); }, true, false, true, false, 0,
     4},
    {"a swap file elsewhere is not ours", "/dev/sg0", [](SimMachine& sim) { sim.add_Swap("/swapfile", "file"); }, true,
     false, false, false, 0, 4},
    {"a swap partition that cannot be looked at", "/dev/sg0", [](SimMachine& sim) { sim.add_Swap("/dev/gone1"); },
     false, false, false, false, 0, 4},
    {"a device-mapper volume on a partition, mounted", "/dev/sg0",
     [](SimMachine& sim) {
         // The mount names dm-0 and not sda2, so it is found only by following the holders of sda2
         // upwards. The 20 - 5 = 15 used blocks come from the file system on dm-0.
         sim.add_Stacked_Block("dm-0", 253, 0, {"sda2"});
         sim.add_Mount("/dev/dm-0", "/home");
         sim.set_File_System_Usage("/home", 4096, 20, 5);
     },
     true, true, false, true, 15 * 4096, 5},
    {"an md member, not mounted", "/dev/sg0",
     [](SimMachine& sim) {
         // md0 also rests on sdb1, yet the count is 4 + 1 = 5: the walk goes up to the holder and
         // does not come down again to the other drive's member.
         sim.add_Stacked_Block("md0", 9, 0, {"sda1", "sdb1"});
     },
     true, false, false, true, 0, 5},
    {"swap on a stacked device", "/dev/sg0",
     [](SimMachine& sim) {
         sim.add_Stacked_Block("dm-1", 253, 1, {"sda3"});
         sim.add_Swap("/dev/dm-1");
     },
     true, false, true, true, 0, 5},
    {"a SAS drive is located", "/dev/sg1", [](SimMachine& sim) { sim.add_Mount("/dev/sdb1", "/var"); }, true, true,
     false, false, 0, 2},
    {"the block node as handle", "/dev/sdb", [](SimMachine& sim) { sim.add_Mount("/dev/sdb1", "/var"); }, true, true,
     false, false, 0, 2},
    {"the bsg node as handle", "/dev/bsg/2:0:1:0", [](SimMachine& sim) { sim.add_Mount("/dev/sdb1", "/var"); }, true,
     true, false, false, 0, 2},
    {"an NVMe namespace partition", "/dev/nvme0n1", [](SimMachine& sim) { sim.add_Mount("/dev/nvme0n1p1", "/"); }, true,
     true, false, false, 0, 2},
    {"the NVMe controller node covers its namespaces", "/dev/nvme0",
     [](SimMachine& sim) { sim.add_Mount("/dev/nvme0n1p1", "/"); }, true, true, false, false, 0, 2},
    {"the other NVMe controller is free", "/dev/nvme1n1", [](SimMachine& sim) { sim.add_Mount("/dev/nvme0n1p1", "/"); },
     true, false, false, false, 0, 1},
    {"an unreadable mount table", "/dev/sg0", [](SimMachine& sim) { sim.remove("/proc/self/mountinfo"); }, false, false,
     false, false, 0, 4},
    {"an unreadable swap table", "/dev/sg0", [](SimMachine& sim) { sim.remove("/proc/swaps"); }, false, false, false,
     false, 0, 4},
    {"an unreadable holders folder", "/dev/sg0", [](SimMachine& sim) { sim.remove("/sys/class/block/sda2/holders"); },
     false, false, false, false, 0, 4},
    {"a node that sysfs does not know", "/dev/sg9", [](SimMachine&) {}, false, false, false, false, 0, 0},
    {"a handle of an unknown kind", "csmi:3:0:1", [](SimMachine&) {}, false, false, false, false, 0, 0},
};

class OsDriveUse : public ::testing::TestWithParam<UseCase>
{
  protected:
    ScopedSimMachine sim;
};

TEST_P(OsDriveUse, MatchesTheTables)
{
    const UseCase& c = GetParam();
    // The base has to come first, since the row's function adds to sda and its partitions or
    // removes files that the base machine created.
    base_Machine(sim.machine());
    c.build(sim.machine());
    const osDriveUse use = use_Of(c.handle);
    EXPECT_EQ(c.determined, use.determined);
    EXPECT_EQ(c.mounted, use.mounted);
    EXPECT_EQ(c.swapping, use.swapping);
    EXPECT_EQ(c.held, use.held);
    EXPECT_EQ(c.usedBytes, use.usedBytes);
    EXPECT_EQ(c.blockDevices, use.blockDevices);
    // Used bytes and the device count play no part in the decision. An undetermined drive counts
    // as in use, so a table that cannot be read never makes a drive look free.
    EXPECT_EQ(!c.determined || c.mounted || c.swapping || c.held, os_Drive_In_Use(&use));
}

INSTANTIATE_TEST_SUITE_P(Cases, OsDriveUse, ::testing::ValuesIn(USE_CASES),
                         [](const ::testing::TestParamInfo<UseCase>& param) {
                             std::string name;
                             // Googletest takes only letters, digits and underscores in a test
                             // name, so "a swap partition" becomes a_swap_partition. Two row names
                             // must not become equal through this. The cast is needed because
                             // isalnum is undefined for negative char values.
                             for (const char* c = param.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Tables written as the kernel writes them: escaped blanks, optional fields, an anonymous number.
TEST(OsDriveUseTables, HandWrittenMountInfo)
{
    ScopedSimMachine sim;
    base_Machine(sim.machine());
    // btrfs shows an anonymous device number; its source names the partition.
    sim->root().write_File("/proc/self/mountinfo",
                           "22 1 0:41 / /mnt/my\\040disk rw,relatime shared:1 master:2 - btrfs /dev/sda2 rw\n"
                           "23 1 0:42 / /proc rw - proc proc rw\n");
    osDriveUse use = use_Of("/dev/sg0");
    EXPECT_TRUE(use.determined);
    EXPECT_TRUE(use.mounted);

    // A line without the separator and its fields is skipped, not taken as a mount.
    sim->root().write_File("/proc/self/mountinfo", "22 1 8:1 / /\n");
    // On Linux 8:1 is the number of sda1, so a reader that looked at the number alone would report
    // a mount here.
    use = use_Of("/dev/sg0");
    EXPECT_FALSE(use.mounted);
}

// A CISS physical drive cannot be told from its controller's logical drives: any of them counts.
TEST(OsDriveUseTables, CissDriveCountsItsControllersBlockDevices)
{
    ScopedSimMachine sim;
    SimCissControllerConfig config;
    config.node = "sg5";
    // The logical drive below sits on the same host, 4, and under the same PCI adapter path. These
    // tie sdc to the controller behind sg5.
    config.host = 4;
    add_Sim_Ciss_Controller(sim.machine(), config);
    const std::string adapter = "pci0000:00/0000:00:02.0/0000:03:00.0";
    SimNodes logical = nodes_Of("sg6", "sdc", SimScsiAddress(4, 0, 0, 0));
    logical.bsg = false;
    sim->add_Scsi_Device(logical, std::make_unique<SimScsiDisk>(sim_Sas_Disk_Config()),
                         adapter + "/host4/target4:0:0/4:0:0:0", "/sys/devices/" + adapter);
    sim->add_Partition("sdc", 1);
    sim->add_Sata_Ahci_Disk(nodes_Of("sg0", "sda", SimScsiAddress(0, 0, 0, 0)));
    // A mounted drive on another host, there to show that the controller's answer does not pick up
    // mounts from elsewhere. Only sdc and sdc1 are counted, hence 2.
    sim->add_Mount("/dev/sda", "/elsewhere");

    osDriveUse use = use_Of("ciss:sg5:0");
    EXPECT_TRUE(use.determined);
    EXPECT_FALSE(use.mounted);
    EXPECT_EQ(2u, use.blockDevices);

    sim->add_Mount("/dev/sdc1", "/");
    use = use_Of("ciss:sg5:1");
    EXPECT_TRUE(use.mounted);
    EXPECT_TRUE(os_Drive_In_Use(&use));

    // A controller that sysfs does not show cannot be told: in use.
    use = use_Of("ciss:sg7:0");
    EXPECT_FALSE(use.determined);
    EXPECT_TRUE(os_Drive_In_Use(&use));
}

TEST(OsDriveUseTables, NullArguments)
{
    osDriveUse use;
    EXPECT_EQ(BAD_PARAMETER, get_OS_Drive_Use(nullptr, &use));
    std::unique_ptr<tDevice> device = blank_Device();
    EXPECT_EQ(BAD_PARAMETER, get_OS_Drive_Use(device.get(), nullptr));
    // With no answer at hand the drive counts as in use, as an undetermined one does.
    EXPECT_TRUE(os_Drive_In_Use(nullptr));
}

TEST(OsBlockDeviceSize, AsksTheKernelForSectors)
{
    ScopedSimMachine sim;
    SimNvmeControllerConfig config;
    config.namespaces[0].size = 1000;
    sim->add_Nvme_Controller(config);
    std::unique_ptr<tDevice> device = blank_Device();
    device->osInfo.fd = get_Os_Interface()->open("/dev/nvme0n1", O_RDONLY);
    ASSERT_GE(device->osInfo.fd, 0);
    uint64_t bytes = 0;
    EXPECT_EQ(SUCCESS, get_OS_Block_Device_Size(device.get(), &bytes));
    // BLKGETSIZE answers in 512-byte sectors whatever the logical block size is, so the comparison
    // is made in bytes: 1000 logical blocks times the data bytes of one block.
    EXPECT_EQ(1000u * config.namespaces[0].lba_Data_Bytes(), bytes);
    get_Os_Interface()->close(device->osInfo.fd);

    // The controller node is no block device.
    device->osInfo.fd = get_Os_Interface()->open("/dev/nvme0", O_RDONLY);
    // A value that is neither 0 nor a likely size, so that a write to the output on the failing
    // path would show.
    bytes = 7;
    EXPECT_EQ(FAILURE, get_OS_Block_Device_Size(device.get(), &bytes));
    EXPECT_EQ(7u, bytes);
    EXPECT_EQ(static_cast<uint32_t>(ENOTTY), device->osInfo.lastRecordedError);
    get_Os_Interface()->close(device->osInfo.fd);
}
} // namespace

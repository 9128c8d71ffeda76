// Tests of the simulated machine itself: its file tree against the kernel's shapes, its OS
// interface, and its drives against SPC/SBC, all through get_Os_Interface() with raw CDBs.
#include "os_interface.h"
#include "raw_sg_io.h"
#include "sim_files.h"
#include "sim_machine.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/bsg.h>
#include <linux/fs.h>
#include <mntent.h>
#include <scsi/sg.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>

namespace
{
// Looked up at each call, so it follows whichever machine is installed at that moment. A nested
// ScopedSimMachine therefore takes over the calls of the helpers below until its scope ends.
drevOsInterface* os()
{
    return get_Os_Interface();
}

// One SG_IO through the OS interface and what came back.
struct SgResult : RawSgIo
{
    // Three checks in one: the ioctl returned 0, the SCSI status is 0 and the host status is 0.
    // The driver status is not part of it, so a test that cares about it has to compare it
    // separately.
    bool good() const { return result == 0 && header.status == 0 && header.host_status == 0; }
    // The mask drops the lowest and highest bits of the response code, so 0x72 and 0x73 both count
    // as descriptor format, while 0x70 and 0xF0 come out as 0x70 and count as fixed.
    bool descriptor() const { return !sense.empty() && (sense[0] & 0x7E) == 0x72; }
    // The key is four bits wide, so the 0xFF given for missing sense can never equal an expected
    // key. Descriptor sense holds the key in byte 1, fixed sense in byte 2.
    uint8_t key() const { return sense.empty() ? 0xFF : descriptor() ? sense[1] & 0x0F : sense[2] & 0x0F; }
    // Fixed sense keeps this pair in bytes 12 and 13, hence the minimum of 14 bytes, below which
    // both give 0xFF. Descriptor sense keeps the pair in bytes 2 and 3.
    uint8_t asc() const { return sense.size() < 14 && !descriptor() ? 0xFF : descriptor() ? sense[2] : sense[12]; }
    uint8_t ascq() const { return sense.size() < 14 && !descriptor() ? 0xFF : descriptor() ? sense[3] : sense[13]; }
    // Fixed format: sense-key-specific bytes 15-17.
    std::vector<uint8_t> sks() const
    {
        // Shorter sense gives an empty vector, so a comparison with three expected bytes fails
        // instead of reading past the end.
        return sense.size() >= 18 ? std::vector<uint8_t>(sense.begin() + 15, sense.begin() + 18)
                                  : std::vector<uint8_t>();
    }
    // Bytes 3 to 6, big-endian, or 0 when the sense is too short to hold them. Neither the valid
    // bit nor the format is looked at. Four bytes cannot hold an LBA above 0xFFFFFFFF; the
    // descriptor-format test reads its information from the descriptor instead.
    uint32_t fixed_Information() const
    {
        return sense.size() >= 7 ? (uint32_t(sense[3]) << 24) | (sense[4] << 16) | (sense[5] << 8) | sense[6] : 0;
    }
};

// The three wrappers below all end here. The vector is taken by value and moved on, so the
// caller's own data stays as it was and can be compared with what the drive returns later.
SgResult send_Cdb(int fd, const std::vector<uint8_t>& cdb, int direction, std::vector<uint8_t> data,
                  uint32_t timeoutMs = 15000)
{
    SgResult out;
    raw_Sg_Io(out, fd, cdb, direction, std::move(data), timeoutMs);
    return out;
}

// The buffer starts out as 0xEE, so bytes the drive left alone do not pass for zeros. Its length
// is independent of the allocation length in the CDB: 36 asked for with 96 bytes of room leaves a
// residual of 60.
SgResult data_In(int fd, const std::vector<uint8_t>& cdb, uint32_t length, uint32_t timeoutMs = 15000)
{
    return send_Cdb(fd, cdb, SG_DXFER_FROM_DEV, std::vector<uint8_t>(length, 0xEE), timeoutMs);
}

// The bytes sent are those of the vector, whatever count the CDB names. Tests use that to send too
// little, such as 512 bytes for a write of 8 blocks.
SgResult data_Out(int fd, const std::vector<uint8_t>& cdb, const std::vector<uint8_t>& data)
{
    return send_Cdb(fd, cdb, SG_DXFER_TO_DEV, data);
}

// Passes an empty buffer. Commands that time out or that carry no data go this way, with the
// timeout open to change.
SgResult no_Data(int fd, const std::vector<uint8_t>& cdb, uint32_t timeoutMs = 15000)
{
    return send_Cdb(fd, cdb, SG_DXFER_NONE, {}, timeoutMs);
}

// EVPD is bit 0 of byte 1 and the allocation length is big-endian in bytes 3 and 4: 572 becomes
// 0x02, 0x3C. The page is passed on even without EVPD, though a drive must refuse that unless the
// page is 0.
std::vector<uint8_t> inquiry_Cdb(bool evpd, uint8_t page, uint16_t length)
{
    return {
        0x12, static_cast<uint8_t>(evpd ? 1 : 0), page, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length),
        0};
}

// The LBA goes into bytes 2 to 5 and the count into bytes 7 and 8; the group number in byte 6 and
// the control byte stay 0. The flags are all of byte 1, such as 0x02 for a comparing VERIFY or
// 0x20 for RDPROTECT.
std::vector<uint8_t> cdb10(uint8_t opcode, uint32_t lba, uint16_t count, uint8_t flags = 0)
{
    return {opcode,       flags, uint8_t(lba >> 24),  uint8_t(lba >> 16), uint8_t(lba >> 8),
            uint8_t(lba), 0,     uint8_t(count >> 8), uint8_t(count),     0};
}

// The LBA fills bytes 2 to 9 and the count bytes 10 to 13. Byte 1 also carries the service action
// of opcodes that have one: with 0x9E and flags 0x10 this is READ CAPACITY (16), and the count is
// then its allocation length.
std::vector<uint8_t> cdb16(uint8_t opcode, uint64_t lba, uint32_t count, uint8_t flags = 0)
{
    std::vector<uint8_t> cdb(16, 0);
    cdb[0] = opcode;
    cdb[1] = flags;
    // The most significant byte goes first: i = 0 shifts by 56 and i = 7 by 0. LBA 1953525168,
    // which is 0x74706DB0, leaves bytes 2 to 5 at 0 and puts 74 70 6D B0 into bytes 6 to 9.
    for (int i = 0; i < 8; ++i)
        cdb[2 + i] = uint8_t(lba >> (56 - 8 * i));
    for (int i = 0; i < 4; ++i)
        cdb[10 + i] = uint8_t(count >> (24 - 8 * i));
    return cdb;
}

// Seed 1 gives 1, 14, 27 and so on, modulo 256. As 13 is odd, the values repeat only after 256
// bytes, and two different seeds differ at each position, so data left from an earlier write shows
// up.
std::vector<uint8_t> pattern(size_t bytes, uint8_t seed)
{
    std::vector<uint8_t> data(bytes);
    for (size_t i = 0; i < bytes; ++i)
        data[i] = static_cast<uint8_t>(seed + i * 13);
    return data;
}

// Reads a big-endian field of up to 8 bytes; a wider one would lose its leading bytes. at() throws
// for a field beyond the reply, so a short reply fails the test instead of reading stray memory.
uint64_t be(const std::vector<uint8_t>& bytes, size_t offset, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = (value << 8) | bytes.at(offset + i);
    return value;
}

// A machine with one disk opened on its SCSI generic node.
class SimDiskTest : public ::testing::Test
{
  protected:
    // The address 1:0:0:0 also gives the disk its bsg node, /dev/bsg/1:0:0:0, which the bsg test
    // opens. A failed ASSERT here leaves only this helper, not the test that called it.
    void open_Sas(const SimScsiDiskConfig& config = sim_Sas_Disk_Config())
    {
        device = &sim->add_Sas_Disk({"sg1", "sdb", {1, 0, 0, 0}}, config);
        fd = os()->open("/dev/sg1", O_RDWR | O_NONBLOCK);
        ASSERT_GE(fd, 0);
    }
    // The identity decides the serial, model, firmware and WWN that the translated INQUIRY data
    // must show. This disk is on sg0, the SAS one on sg1, so the node names in a test depend on
    // which helper it called.
    void open_Sata(const SimAtaIdentity& identity = SimAtaIdentity())
    {
        device = &sim->add_Sata_Ahci_Disk({"sg0", "sda"}, sim_Sata_Disk_Config(identity));
        fd = os()->open("/dev/sg0", O_RDWR | O_NONBLOCK);
        ASSERT_GE(fd, 0);
    }
    // Runs before the members are destroyed, so the machine that handed out fd is still installed.
    // A nested machine inside a test body has gone out of scope by now, and os() is the fixture's
    // own again.
    void TearDown() override
    {
        if (fd >= 0)
            os()->close(fd);
    }

    // Installed as soon as the fixture is built and gone with it; device points at an object
    // obtained from this machine and must not be used after it.
    ScopedSimMachine sim;
    SimScsiDevice* device = nullptr;
    // Stays -1 in a test that never calls an open helper, such as the capacity test with a machine
    // per row; TearDown then closes nothing.
    int fd = -1;
};
} // namespace

// ---- The file tree in the kernel's shapes ----

TEST(SimMachineTree, SataOnAhciHasTheKernelsLinksAndFiles)
{
    ScopedSimMachine sim;
    // The 31 is the queue depth that sysfs reports further down.
    sim->add_Sata_Ahci_Disk({"sg0", "sda", {0, 0, 0, 0}, true, 31});
    // Class links are relative: from /sys/class/scsi_generic the two steps up lead to /sys. The
    // bsg and block links share this prefix because all three nodes belong to one SCSI device.
    const std::string deviceDir = "../../devices/pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0";
    EXPECT_EQ(deviceDir + "/scsi_generic/sg0", read_Link("/sys/class/scsi_generic/sg0"));
    EXPECT_EQ(deviceDir + "/block/sda", read_Link("/sys/class/block/sda"));
    EXPECT_EQ(deviceDir + "/bsg/0:0:0:0", read_Link("/sys/class/bsg/0:0:0:0"));
    EXPECT_EQ("0x8086\n", read_File("/sys/devices/pci0000:00/0000:00:1f.2/vendor"));
    EXPECT_EQ("0xa102\n", read_File("/sys/devices/pci0000:00/0000:00:1f.2/device"));
    EXPECT_EQ("0x31\n", read_File("/sys/devices/pci0000:00/0000:00:1f.2/revision"));
    EXPECT_EQ("../../../bus/pci/drivers/ahci", read_Link("/sys/devices/pci0000:00/0000:00:1f.2/driver"));
    EXPECT_EQ("3.0\n", read_File("/sys/bus/pci/drivers/ahci/module/version"));
    struct stat info;
    ASSERT_EQ(0, os()->stat("/sys/bus/pci/drivers/ahci/module/version", &info));
    EXPECT_GT(info.st_size, 0);
    // Through the class link, as the library walks it.
    EXPECT_EQ("0\n", read_File("/sys/class/scsi_generic/sg0/device/type"));
    EXPECT_EQ("31\n", read_File("/sys/class/scsi_generic/sg0/device/queue_depth"));
    // The file holds the standard INQUIRY data, with the vendor in bytes 8 to 15. The size is
    // asserted first because substr() throws when it starts beyond the end.
    std::string inquiry = read_File("/sys/class/block/sda/device/inquiry");
    ASSERT_GE(inquiry.size(), 36u);
    EXPECT_EQ("ATA     ", inquiry.substr(8, 8));
    // Without a trailing slash lstat() describes the link itself; the same path with a slash,
    // further down, gives the directory behind it.
    EXPECT_EQ(0, os()->lstat("/sys/class/scsi_generic/sg0", &info));
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(0, os()->stat("/sys/class/scsi_generic/", &info));
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    ASSERT_EQ(0, os()->lstat("/sys/class/scsi_generic/sg0/", &info)); // a trailing slash follows the link
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // A trailing slash demands a directory, which a device node is not, hence ENOTDIR and not
    // ENOENT.
    EXPECT_EQ(-1, os()->stat("/dev/sg0/", &info));
    EXPECT_EQ(ENOTDIR, errno);
}

TEST(SimMachineTree, SasAndUsbAdaptersSitWhereTheKernelPutsThem)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk({"sg1", "sdb", {1, 0, 2, 0}});
    SimUsbDevice usb;
    usb.idVendor = 0x0BC2;
    usb.idProduct = 0xAB38;
    usb.bcdDevice = 0x0100;
    sim->add_Usb_Disk({"sg2", "sdc", {6, 0, 0, 0}}, sim_Usb_Disk_Config(), usb);

    // The target number 2 of address 1:0:2:0 reappears at each level: port-1:2, end_device-1:2 and
    // target1:0:2.
    EXPECT_EQ("../../devices/pci0000:00/0000:00:01.0/0000:01:00.0/host1/port-1:2/end_device-1:2/target1:0:2/1:0:2:0/"
              "scsi_generic/sg1",
              read_Link("/sys/class/scsi_generic/sg1"));
    EXPECT_EQ("0x1000\n", read_File("/sys/devices/pci0000:00/0000:00:01.0/0000:01:00.0/vendor"));
    EXPECT_EQ("43.100.00.00\n", read_File("/sys/bus/pci/drivers/mpt3sas/module/version"));

    const std::string usbTarget = read_Link("/sys/class/scsi_generic/sg2");
    EXPECT_EQ("../../devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0/scsi_generic/sg2",
              usbTarget);
    // USB attributes are bare lower-case hex of four digits, so 0x0BC2 reads as 0bc2, whereas the
    // PCI attributes above carry 0x. The driver link belongs to the interface directory 2-1:1.0,
    // not to the device directory.
    const std::string usbDevice = "/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1";
    EXPECT_EQ("0bc2\n", read_File(usbDevice + "/idVendor"));
    EXPECT_EQ("ab38\n", read_File(usbDevice + "/idProduct"));
    EXPECT_EQ("0100\n", read_File(usbDevice + "/bcdDevice"));
    EXPECT_EQ("1d6b\n", read_File("/sys/devices/pci0000:00/0000:00:14.0/usb2/idVendor")); // the root hub, one level up
    EXPECT_EQ("../../../../../../bus/usb/drivers/usb-storage", read_Link(usbDevice + "/2-1:1.0/driver"));
    EXPECT_EQ("../../devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0/block/sdc",
              read_Link("/sys/class/block/sdc"));
}

TEST(SimMachineTree, BsgOnlyNodeHasNoGenericOrBlockTwin)
{
    ScopedSimMachine sim;
    SimScsiDevice& device = sim->add_Bsg_Only_Node({7, 0, 0, 0});
    EXPECT_EQ("/dev/bsg/7:0:0:0", device.bsg_Node);
    EXPECT_TRUE(device.sg_Node.empty());
    EXPECT_EQ("../../devices/pci0000:00/0000:00:01.0/0000:01:00.0/host7/port-7:0/end_device-7:0/target7:0:0/7:0:0:0/"
              "bsg/7:0:0:0",
              read_Link("/sys/class/bsg/7:0:0:0"));
    // With no filter scandir() also returns "." and "..", so a name starting with a dot is the
    // only kind allowed here. The entries and the array are separate allocations, and the caller
    // has to free both.
    struct dirent** entries = nullptr;
    int count = os()->scandir("/sys/class/scsi_generic", &entries, nullptr, alphasort);
    ASSERT_GE(count, 0);
    for (int i = 0; i < count; ++i)
    {
        EXPECT_EQ('.', entries[i]->d_name[0]) << entries[i]->d_name;
        std::free(entries[i]);
    }
    std::free(entries);
}

TEST(SimMachineTree, TwoDevicesOnOneNodeOrAddressAreRefused)
{
    ScopedSimMachine sim;
    sim->add_Sata_Ahci_Disk({"sg0", "sda", {0, 0, 0, 0}});
    // This one clashes by node name, although its address is free. The next clashes by address,
    // although its names are free.
    EXPECT_THROW(sim->add_Sata_Ahci_Disk({"sg0", "sdb", {1, 0, 0, 0}}), std::logic_error);
    EXPECT_THROW(sim->add_Sas_Disk({"sg1", "sdc", {0, 0, 0, 0}}), std::logic_error); // bsg 0:0:0:0
    // The same names as in the refused call before, now at a free address: that refusal must have
    // left no half-made nodes behind.
    EXPECT_NO_THROW(sim->add_Sas_Disk({"sg1", "sdc", {2, 0, 0, 0}}));
}

TEST(SimMachineTree, FilesCanBeRemovedToTestFallbacks)
{
    ScopedSimMachine sim;
    // With no names given the disk appears as sg0 and sda, which the paths in this and later tests
    // count on.
    SimScsiDevice& device = sim->add_Sata_Ahci_Disk({});
    sim->remove(device.sysfs_Dir() + "/type");
    // Removed under /sys/module but looked for through the driver's module link below, so the two
    // paths must lead to one file.
    sim->remove("/sys/module/ahci/version");
    sim->remove("/etc/mtab");
    struct stat info;
    EXPECT_EQ(-1, os()->stat("/sys/class/scsi_generic/sg0/device/type", &info));
    EXPECT_EQ(ENOENT, errno);
    EXPECT_EQ(-1, os()->stat("/sys/bus/pci/drivers/ahci/module/version", &info));
    EXPECT_EQ(nullptr, os()->fopen("/etc/mtab", "r"));
    EXPECT_EQ(ENOENT, errno);
    EXPECT_EQ(0, os()->stat("/sys/class/scsi_generic/sg0/device/inquiry", &info)); // the fallback is still there
}

// ---- The OS interface ----

TEST(SimMachineOs, PathsOutsideTheMachineAreNeverReached)
{
    ScopedSimMachine sim;
    struct stat info;
    // Besides plain host paths the list has a relative path and two that climb out with "..". Even
    // /etc is not found, although the machine serves /etc/mtab.
    for (const char* path :
         {"/etc/passwd", "/tmp", "relative/dev/sg0", "/dev/../etc/passwd", "/sys/../../../etc/passwd", "/home", "/etc"})
    {
        SCOPED_TRACE(path);
        // Cleared for each path, so that ENOENT left from the path before cannot satisfy the
        // check.
        errno = 0;
        EXPECT_EQ(-1, os()->stat(path, &info));
        EXPECT_EQ(ENOENT, errno);
        EXPECT_EQ(-1, os()->open(path, O_RDONLY));
        EXPECT_EQ(nullptr, os()->fopen(path, "r"));
    }
    // 0 and 1 are normally open in the test process itself. EBADF shows that the calls were not
    // passed on to the kernel, where close(1) would have shut standard output.
    EXPECT_EQ(-1, os()->ioctl(0, SG_IO, nullptr)); // a descriptor the machine did not hand out
    EXPECT_EQ(EBADF, errno);
    EXPECT_EQ(-1, os()->close(1));
    EXPECT_EQ(EBADF, errno);
}

TEST(SimMachineOs, DeviceNodesLookLikeDeviceNodesAndOpenAsDescriptors)
{
    ScopedSimMachine sim;
    sim->add_Sata_Ahci_Disk({});
    struct stat info;
    ASSERT_EQ(0, os()->stat("/dev/sg0", &info));
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    // Linux gives SCSI generic nodes the character major 21 and the first SCSI disks the block
    // major 8.
    EXPECT_EQ(21u, major(info.st_rdev));
    ASSERT_EQ(0, os()->stat("/dev/sda", &info));
    EXPECT_TRUE(S_ISBLK(info.st_mode));
    EXPECT_EQ(8u, major(info.st_rdev));

    // Two opens of one node must give two descriptors with a life of their own: the second is
    // still closed successfully after the first is gone.
    int first = os()->open("/dev/sg0", O_RDWR | O_NONBLOCK);
    int second = os()->open("/dev/sg0", O_RDWR | O_NONBLOCK);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    // fcntl works on the descriptor as on the real node.
    int flags = os()->fcntl(first, F_GETFL, 0);
    EXPECT_TRUE(flags & O_NONBLOCK);
    // Only the status flag is changed, and reading it back shows that the descriptor keeps it, as
    // code that switches a node to blocking mode expects.
    EXPECT_EQ(0, os()->fcntl(first, F_SETFL, flags & ~O_NONBLOCK));
    EXPECT_FALSE(os()->fcntl(first, F_GETFL, 0) & O_NONBLOCK);
    EXPECT_EQ(0, os()->close(first));
    EXPECT_EQ(-1, os()->close(first));
    EXPECT_EQ(EBADF, errno);
    EXPECT_EQ(0, os()->close(second));

    // Only open() calls are listed here; the stat() calls above leave no record.
    std::vector<SimOpenRecord> opens = sim->opens();
    ASSERT_EQ(2u, opens.size());
    EXPECT_EQ("/dev/sg0", opens[0].path);
    EXPECT_EQ(O_RDWR | O_NONBLOCK, opens[0].flags);
}

TEST(SimMachineOs, ScandirOfDevUsesTheCallersFilterAndOrder)
{
    ScopedSimMachine sim;
    // Added in this order so that neither the order of adding nor plain alphabetical order, which
    // puts sg10 before sg2, gives the expected result; only versionsort does.
    sim->add_Sas_Disk({"sg10", "sdb", {1, 0, 0, 0}});
    sim->add_Sas_Disk({"sg2", "sdc", {1, 0, 1, 0}});
    struct dirent** entries = nullptr;
    int count = os()->scandir(
        "/dev", &entries, [](const struct dirent* entry) { return std::strncmp(entry->d_name, "sg", 2) == 0 ? 1 : 0; },
        versionsort);
    ASSERT_EQ(2, count);
    EXPECT_STREQ("sg2", entries[0]->d_name);
    EXPECT_STREQ("sg10", entries[1]->d_name);
    EXPECT_EQ(DT_CHR, entries[0]->d_type);
    for (int i = 0; i < count; ++i)
        std::free(entries[i]);
    std::free(entries);
}

TEST(SimMachineOs, OpenFailuresAreScripted)
{
    ScopedSimMachine sim;
    sim->add_Sata_Ahci_Disk({});
    // Scripts an error for a node that exists, while sg9 below fails simply because there is none.
    // Both attempts are recorded with the opens, so a test can also see the tries that failed.
    sim->fail_Open("/dev/sg0", EACCES);
    EXPECT_EQ(-1, os()->open("/dev/sg0", O_RDWR | O_NONBLOCK));
    EXPECT_EQ(EACCES, errno);
    EXPECT_EQ(-1, os()->open("/dev/sg9", O_RDWR));
    EXPECT_EQ(ENOENT, errno);
    std::vector<SimOpenRecord> opens = sim->opens();
    ASSERT_EQ(2u, opens.size());
    EXPECT_EQ(EACCES, opens[0].error);
}

TEST(SimMachineOs, SysfsFilesMapReadOnlyThroughLinks)
{
    ScopedSimMachine sim;
    SimScsiDevice& device = sim->add_Sata_Ahci_Disk({});
    std::vector<uint8_t> registers = pattern(4096, 5);
    // Written in the device's own directory but opened through /sys/block/sda/device, so the
    // mapping also proves that open() follows the links.
    sim->root().write_File(device.sysfs_Dir() + "/resource0", registers);
    int fd = os()->open("/sys/block/sda/device/resource0", O_RDONLY);
    ASSERT_GE(fd, 0);
    void* map = os()->mmap(nullptr, 64, PROT_READ, MAP_SHARED, fd, 0);
    // Must be an ASSERT: after a failed mapping the comparison below would read from MAP_FAILED.
    ASSERT_NE(MAP_FAILED, map);
    EXPECT_EQ(0, std::memcmp(map, registers.data(), 64));
    EXPECT_EQ(0, os()->munmap(map, 64));
    EXPECT_EQ(-1, os()->ioctl(fd, SG_IO, nullptr)); // a plain file answers no ioctl
    EXPECT_EQ(ENOTTY, errno);
    EXPECT_EQ(0, os()->close(fd));
    EXPECT_EQ(nullptr, os()->fopen("/sys/block/sda/new_file", "w")); // sysfs creates nothing
}

TEST(SimMachineOs, MountTableUnmountAndPartitionReread)
{
    ScopedSimMachine sim;
    sim->add_Sata_Ahci_Disk({});
    sim->add_Partition("sda", 1);
    sim->add_Mount("/dev/sda1", "/boot", "vfat", "rw");
    // The device name begins with the letters of sda but belongs to another disk. It stays mounted
    // to the end, and the partition reread on sda must succeed all the same.
    sim->add_Mount("/dev/sdaa1", "/mnt/other disk");

    FILE* table = os()->fopen("/etc/mtab", "r");
    ASSERT_NE(nullptr, table);
    std::vector<std::pair<std::string, std::string>> entries;
    // getmntent() reuses one static buffer, so the two names are copied before the next call
    // overwrites them.
    while (struct mntent* entry = getmntent(table))
        entries.emplace_back(entry->mnt_fsname, entry->mnt_dir);
    std::fclose(table);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("/dev/sda1", entries[0].first);
    EXPECT_EQ("/boot", entries[0].second);
    EXPECT_EQ("/mnt/other disk", entries[1].second); // kept whole through the table's escapes

    int fd = os()->open("/dev/sda", O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    // Refused while a partition of the disk is mounted. The same call succeeds below once /boot
    // has been unmounted.
    EXPECT_EQ(-1, os()->ioctl(fd, BLKRRPART, nullptr));
    EXPECT_EQ(EBUSY, errno);
    // A scripted failure leaves the mount in the table, as the last check of this test shows.
    sim->fail_Umount("/mnt/other disk", EPERM);
    EXPECT_EQ(-1, os()->umount2("/mnt/other disk", MNT_FORCE));
    EXPECT_EQ(EPERM, errno);
    EXPECT_EQ(0, os()->umount2("/boot", MNT_FORCE));
    EXPECT_EQ(-1, os()->umount2("/boot", MNT_FORCE));
    EXPECT_EQ(EINVAL, errno);
    EXPECT_EQ(0, os()->ioctl(fd, BLKRRPART, nullptr));
    os()->close(fd);
    std::vector<SimUmountRecord> umounts = sim->umounts();
    // Each attempt counts, successful or not: the scripted EPERM, the unmount of /boot, and its
    // repeat that ended in EINVAL.
    ASSERT_EQ(3u, umounts.size());
    EXPECT_EQ(MNT_FORCE, umounts[1].flags);
    // The blank of the mount point is written as the octal escape \040, which getmntent() turned
    // back into a blank above. The file system type and the options are the defaults of
    // add_Mount().
    EXPECT_EQ("/dev/sdaa1 /mnt/other\\040disk ext4 rw,relatime 0 0\n", read_File("/proc/self/mounts"));
}

TEST(SimMachineOs, ScopedMachineRestoresTheInterface)
{
    // The inner block is needed: the machine's destructor has to run before the last comparison.
    drevOsInterface* before = get_Os_Interface();
    {
        ScopedSimMachine sim;
        EXPECT_EQ(&sim->os_Interface(), get_Os_Interface());
    }
    EXPECT_EQ(before, get_Os_Interface());
}

// ---- The SG driver's own ioctls ----

TEST_F(SimDiskTest, SgIdAndVersionAnswerAsTheDriver)
{
    open_Sas();
    struct sg_scsi_id id;
    // Most of the expected values are 0, so the structure starts out as 0xFF; a field the ioctl
    // did not fill would then fail its check.
    std::memset(&id, 0xFF, sizeof(id));
    ASSERT_EQ(0, os()->ioctl(fd, SG_GET_SCSI_ID, &id));
    EXPECT_EQ(1, id.host_no);
    EXPECT_EQ(0, id.channel);
    EXPECT_EQ(0, id.scsi_id);
    EXPECT_EQ(0, id.lun);
    EXPECT_EQ(0, id.scsi_type);
    EXPECT_EQ(32, id.d_queue_depth);
    int version = 0;
    ASSERT_EQ(0, os()->ioctl(fd, SG_GET_VERSION_NUM, &version));
    EXPECT_EQ(30536, version);
    // Changes what the sg node reports. The block node answers with a version number of its own,
    // 30527, which this setting does not touch.
    device->set_Sg_Version(20134);
    ASSERT_EQ(0, os()->ioctl(fd, SG_GET_VERSION_NUM, &version));
    EXPECT_EQ(20134, version);
    EXPECT_EQ(-1, os()->ioctl(fd, BLKRRPART, nullptr)); // not a block node
    EXPECT_EQ(EINVAL, errno);

    int block = os()->open("/dev/sdb", O_RDWR | O_NONBLOCK);
    ASSERT_GE(block, 0);
    ASSERT_EQ(0, os()->ioctl(block, SG_GET_VERSION_NUM, &version));
    EXPECT_EQ(30527, version);
    EXPECT_EQ(-1, os()->ioctl(block, SG_GET_SCSI_ID, &id));
    os()->close(block);
}

TEST_F(SimDiskTest, ScsiResetThenPollWhileBusy)
{
    open_Sas();
    // Two polls are to find the device busy: the first two SG_SCSI_RESET_NOTHING calls fail with
    // EBUSY and the third succeeds.
    device->set_Reset_Busy_Polls(2);
    int kind = SG_SCSI_RESET_DEVICE;
    ASSERT_EQ(0, os()->ioctl(fd, SG_SCSI_RESET, &kind));
    int nothing = SG_SCSI_RESET_NOTHING;
    EXPECT_EQ(-1, os()->ioctl(fd, SG_SCSI_RESET, &nothing));
    EXPECT_EQ(EBUSY, errno);
    EXPECT_EQ(-1, os()->ioctl(fd, SG_SCSI_RESET, &nothing));
    EXPECT_EQ(0, os()->ioctl(fd, SG_SCSI_RESET, &nothing));
    int bogus = 9;
    EXPECT_EQ(-1, os()->ioctl(fd, SG_SCSI_RESET, &bogus));
    EXPECT_EQ(EINVAL, errno);
    // Only the real reset is listed, neither the polls nor the refused kind 9. The command log, by
    // contrast, holds all five calls: one reset, three polls and the refused one.
    EXPECT_EQ(std::vector<int>{SG_SCSI_RESET_DEVICE}, device->resets());
    std::vector<SimCommandRecord> records = sim->log().all();
    ASSERT_EQ(5u, records.size());
    EXPECT_EQ(SG_SCSI_RESET, records[0].request);
    EXPECT_EQ(SG_SCSI_RESET_DEVICE, records[0].argument);
    EXPECT_EQ(EBUSY, records[1].error);
}

TEST_F(SimDiskTest, SgIoHeadersAreCheckedAsTheKernelDoes)
{
    open_Sas();
    // Sets the limit that the last case goes past by a single byte, 65537.
    device->set_Max_Transfer_Bytes(65536);
    std::vector<uint8_t> cdb = inquiry_Cdb(false, 0, 96);
    std::vector<uint8_t> buffer(96);
    struct Case
    {
        const char* label;
        std::function<void(sg_io_hdr_t&)> change;
        int expectedErrno;
    };
    const std::vector<Case> cases = {
        {"v4 guard on the sg node", [](sg_io_hdr_t& h) { h.interface_id = 'Q'; }, ENOSYS},
        {"CDB shorter than 6", [](sg_io_hdr_t& h) { h.cmd_len = 5; }, EMSGSIZE},
        {"no CDB", [](sg_io_hdr_t& h) { h.cmdp = nullptr; }, EMSGSIZE},
        {"unknown direction", [](sg_io_hdr_t& h) { h.dxfer_direction = -7; }, EINVAL},
        {"no buffer", [](sg_io_hdr_t& h) { h.dxferp = nullptr; }, EFAULT},
        {"above the adapter's limit", [](sg_io_hdr_t& h) { h.dxfer_len = 65537; }, EINVAL},
    };
    // Each row starts from a fresh valid header and breaks a single field, so the errno can come
    // only from that field. The refusal must also reach the command log, although no command got
    // to the drive.
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        sg_io_hdr_t header{};
        header.interface_id = 'S';
        header.dxfer_direction = SG_DXFER_FROM_DEV;
        header.cmd_len = 6;
        header.cmdp = cdb.data();
        header.dxfer_len = 96;
        header.dxferp = buffer.data();
        header.timeout = 1000;
        row.change(header);
        EXPECT_EQ(-1, os()->ioctl(fd, SG_IO, &header));
        EXPECT_EQ(row.expectedErrno, errno);
        EXPECT_EQ(row.expectedErrno, sim->log().last().error) << sim->log().last().text();
    }
    // The block layer refuses data without a known direction; the sg driver ignores the length of NONE.
    int block = os()->open("/dev/sdb", O_RDWR | O_NONBLOCK);
    SgResult viaBlock = send_Cdb(block, {0, 0, 0, 0, 0, 0}, SG_DXFER_NONE, std::vector<uint8_t>(8));
    EXPECT_EQ(-1, viaBlock.result);
    EXPECT_EQ(EINVAL, viaBlock.error);
    EXPECT_TRUE(send_Cdb(fd, {0, 0, 0, 0, 0, 0}, SG_DXFER_NONE, std::vector<uint8_t>(8)).good());
    // Shows that the block node does take a well-formed header, so the refusal above came from the
    // direction.
    SgResult inquiry = data_In(block, cdb, 96);
    EXPECT_TRUE(inquiry.good());
    os()->close(block);
}

TEST_F(SimDiskTest, ScatterGatherListsAreFilledInOrder)
{
    open_Sas();
    // 20 and 16 bytes make up the 36 of the INQUIRY data, and the cut falls inside the product
    // field, so a wrong offset in either piece shows in the text.
    std::vector<uint8_t> first(20, 0xEE), second(16, 0xEE);
    sg_iovec_t pieces[2] = {{first.data(), first.size()}, {second.data(), second.size()}};
    std::vector<uint8_t> cdb = inquiry_Cdb(false, 0, 36);
    sg_io_hdr_t header{};
    header.interface_id = 'S';
    header.dxfer_direction = SG_DXFER_FROM_DEV;
    header.cmd_len = 6;
    header.cmdp = cdb.data();
    // With a nonzero iovec_count dxferp points at the list of pieces and not at a buffer, while
    // dxfer_len remains the total of them all.
    header.iovec_count = 2;
    header.dxfer_len = 36;
    header.dxferp = pieces;
    header.timeout = 1000;
    ASSERT_EQ(0, os()->ioctl(fd, SG_IO, &header));
    EXPECT_EQ(0, header.resid);
    EXPECT_EQ("DREVSIM ", std::string(first.begin() + 8, first.begin() + 16));
    EXPECT_EQ("SAS HDD", std::string(second.begin(), second.begin() + 7)); // product from byte 20
}

TEST_F(SimDiskTest, BsgNodeTakesOnlyTheV4Header)
{
    open_Sas();
    int bsg = os()->open("/dev/bsg/1:0:0:0", O_RDWR | O_NONBLOCK);
    ASSERT_GE(bsg, 0);
    // The old header is refused here with EINVAL, just as the new one is refused on the sg node
    // with ENOSYS.
    SgResult v3 = data_In(bsg, inquiry_Cdb(false, 0, 96), 96);
    EXPECT_EQ(-1, v3.result);
    EXPECT_EQ(EINVAL, v3.error);

    std::vector<uint8_t> cdb = inquiry_Cdb(true, 0x80, 64);
    std::vector<uint8_t> data(64), sense(96);
    sg_io_v4 header{};
    header.guard = 'Q';
    header.request_len = static_cast<uint32_t>(cdb.size());
    header.request = reinterpret_cast<uintptr_t>(cdb.data());
    header.din_xfer_len = 64;
    header.din_xferp = reinterpret_cast<uintptr_t>(data.data());
    header.max_response_len = 96;
    header.response = reinterpret_cast<uintptr_t>(sense.data());
    header.timeout = 5000;
    ASSERT_EQ(0, os()->ioctl(bsg, SG_IO, &header));
    EXPECT_EQ(0u, header.device_status);
    EXPECT_EQ(0x80, data[1]);
    // Page 80h gives the length of the serial in byte 3 and the text from byte 4. 11 characters
    // after 4 header bytes leave 49 of the 64 bytes unused, which is the residual checked next.
    EXPECT_EQ(std::string("SIMSAS00001"), std::string(data.begin() + 4, data.begin() + 4 + data[3]));
    EXPECT_EQ(64 - 4 - 11, header.din_resid);
    SimCommandRecord record = sim->log().last();
    EXPECT_EQ('Q', record.headerKind);
    // The v4 header has no direction field; the log works it out from there being room for data
    // in.
    EXPECT_EQ(SG_DXFER_FROM_DEV, record.direction);

    int version = 0;
    EXPECT_EQ(0, os()->ioctl(bsg, SG_GET_VERSION_NUM, &version));
    EXPECT_EQ(30527, version);
    struct sg_scsi_id id;
    EXPECT_EQ(-1, os()->ioctl(bsg, SG_GET_SCSI_ID, &id));
    EXPECT_EQ(ENOTTY, errno);
    os()->close(bsg);
}

// ---- INQUIRY ----

TEST_F(SimDiskTest, SataStandardInquiryLooksLikeLibata)
{
    SimAtaIdentity identity;
    identity.model = "DREVSIM ST1000DM010-2EP102";
    identity.firmware = "CC43";
    open_Sata(identity);
    SgResult result = data_In(fd, inquiry_Cdb(false, 0, 96), 96);
    ASSERT_TRUE(result.good());
    const std::vector<uint8_t>& d = result.data;
    EXPECT_EQ(0x00, d[0]);
    EXPECT_EQ(0x05, d[2]);
    EXPECT_EQ(0x02, d[3]); // response data format 2, no HISUP
    // The additional length leaves out the first 5 bytes, so 96 bytes of data give 91.
    EXPECT_EQ(91, d[4]);
    EXPECT_EQ(0x02, d[7]);
    EXPECT_EQ("ATA     ", std::string(d.begin() + 8, d.begin() + 16));
    // The product field has room for 16 characters, so the longer ATA model is cut.
    EXPECT_EQ("DREVSIM ST1000DM", std::string(d.begin() + 16, d.begin() + 32));
    EXPECT_EQ("CC43", std::string(d.begin() + 32, d.begin() + 36)); // the last four are blank
    EXPECT_EQ(0x0060u, be(d, 58, 2));
    EXPECT_EQ(0, result.header.resid);

    // The buffer stays at 96 while the CDB allows 36, so 60 bytes remain untouched. It shows that
    // the allocation length, not the buffer, limits the reply.
    SgResult shortOne = data_In(fd, inquiry_Cdb(false, 0, 36), 96);
    ASSERT_TRUE(shortOne.good());
    EXPECT_EQ(60, shortOne.header.resid);
}

TEST_F(SimDiskTest, InquiryFieldErrorsCarryTheFieldPointer)
{
    open_Sas();
    struct Case
    {
        const char* label;
        std::vector<uint8_t> cdb;
        std::vector<uint8_t> sks;
    };
    // In the expected bytes 0xC0 means that the pointer is valid and refers to the CDB, and the
    // last two bytes name the byte at fault. 0xC9 and 0xCA add 0x08, which makes the low three
    // bits a bit number: 1 for CMDDT, 2 for NACA.
    const std::vector<Case> cases = {
        {"page without EVPD", {0x12, 0x00, 0x80, 0x00, 0x60, 0x00}, {0xC0, 0x00, 0x02}},
        {"unsupported VPD page", {0x12, 0x01, 0x89, 0x00, 0x60, 0x00}, {0xC0, 0x00, 0x02}},
        {"obsolete CMDDT bit", {0x12, 0x02, 0x00, 0x00, 0x60, 0x00}, {0xC9, 0x00, 0x01}},
        {"NACA in the control byte", {0x12, 0x00, 0x00, 0x00, 0x60, 0x04}, {0xCA, 0x00, 0x05}},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        SgResult result = data_In(fd, row.cdb, 96);
        // A refused command is still a successful ioctl; the failure is to be found in the header
        // alone.
        EXPECT_EQ(0, result.result);
        EXPECT_EQ(SimStatus::CHECK_CONDITION, result.header.status);
        // The masked status is the SCSI status shifted right by one, so CHECK CONDITION, 0x02,
        // appears as 0x01.
        EXPECT_EQ(0x01, result.header.masked_status);
        EXPECT_EQ(0x08, result.header.driver_status); // sense available
        EXPECT_EQ(unsigned(SG_INFO_CHECK), result.header.info & SG_INFO_OK_MASK);
        EXPECT_EQ(18, result.header.sb_len_wr);
        EXPECT_EQ(0x70, result.sense[0]);
        EXPECT_EQ(0x05, result.key());
        EXPECT_EQ(0x24, result.asc());
        EXPECT_EQ(0x00, result.ascq());
        EXPECT_EQ(row.sks, result.sks());
    }
}

TEST_F(SimDiskTest, VpdPagesOfASasDisk)
{
    // Values that should each turn up in one VPD page: the two limits in B0h, the rotation rate in
    // B1h and thin provisioning in B2h.
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxTransferBlocks = 2048;
    config.maxWriteSameBlocks = 0x10000;
    config.rotationRate = 1;
    config.thinProvisioned = true;
    open_Sas(config);

    SgResult list = data_In(fd, inquiry_Cdb(true, 0x00, 255), 255);
    ASSERT_TRUE(list.good());
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x80, 0x83, 0xB0, 0xB1, 0xB2}),
              std::vector<uint8_t>(list.data.begin(), list.data.begin() + 10));

    SgResult ids = data_In(fd, inquiry_Cdb(true, 0x83, 255), 255);
    ASSERT_TRUE(ids.good());
    const std::vector<uint8_t>& d = ids.data;
    EXPECT_EQ(0x83, d[1]);
    // First designator: NAA of the logical unit, binary, 8 bytes; its bytes are page bytes 8-15.
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0x03, 0x00, 0x08}), std::vector<uint8_t>(d.begin() + 4, d.begin() + 8));
    EXPECT_EQ(config.wwn, be(d, 8, 8));
    // Second: the SAS target port (PIV, association 1, protocol 6).
    EXPECT_EQ((std::vector<uint8_t>{0x61, 0x93, 0x00, 0x08}), std::vector<uint8_t>(d.begin() + 16, d.begin() + 20));
    // The 4-byte page header and four designators, each counted with its own 4-byte header, make
    // 48 bytes. The length field does not count the page header, hence the + 4.
    EXPECT_EQ(4u + 12 + 12 + 8 + 12, be(d, 2, 2) + 4);

    SgResult limits = data_In(fd, inquiry_Cdb(true, 0xB0, 64), 64);
    ASSERT_TRUE(limits.good());
    EXPECT_EQ(0x3Cu, be(limits.data, 2, 2));
    EXPECT_EQ(2048u, be(limits.data, 8, 4));
    EXPECT_EQ(0x10000u, be(limits.data, 36, 8));

    SgResult characteristics = data_In(fd, inquiry_Cdb(true, 0xB1, 64), 64);
    ASSERT_TRUE(characteristics.good());
    // A rotation rate of 1 is the code for a medium that does not rotate, not a speed.
    EXPECT_EQ(1u, be(characteristics.data, 4, 2));

    SgResult provisioning = data_In(fd, inquiry_Cdb(true, 0xB2, 8), 8);
    ASSERT_TRUE(provisioning.good());
    EXPECT_EQ(0x64, provisioning.data[5]); // LBPWS, LBPWS10, LBPRZ
    EXPECT_EQ(0x02, provisioning.data[6]); // thin
}

TEST_F(SimDiskTest, SataReportsOneOperationCodeAtATimeAsLibataDoes)
{
    open_Sata();
    // Reporting option 0 asks for the whole list. The refusal points at byte 2 of the CDB, where
    // the options are, and not at the opcode, since the command as such is supported.
    SgResult all = data_In(fd, {0xA3, 0x0C, 0x00, 0, 0, 0, 0, 0, 0x10, 0, 0, 0}, 4096);
    EXPECT_EQ(0x24, all.asc());
    EXPECT_EQ((std::vector<uint8_t>{0xC0, 0x00, 0x02}), all.sks());
    SgResult one = data_In(fd, {0xA3, 0x0C, 0x01, 0x28, 0, 0, 0, 0, 0, 64, 0, 0}, 64);
    ASSERT_TRUE(one.good());
    EXPECT_EQ(64 - 4, one.header.resid);
    // The low three bits say whether the command is supported: 3 for READ (10) here, 1 for the
    // 12-byte read below, which this disk does not have.
    EXPECT_EQ(0x03, one.data[1]);
    SgResult twelve = data_In(fd, {0xA3, 0x0C, 0x01, 0xA8, 0, 0, 0, 0, 0, 64, 0, 0}, 64);
    EXPECT_EQ(0x01, twelve.data[1]);
}

TEST_F(SimDiskTest, SataAtaInformationAndIdentificationPages)
{
    SimAtaIdentity identity;
    identity.serial = "WD-WCC4N1234567";
    identity.wwn = 0x50014EE2B1C2D3E4ULL;
    open_Sata(identity);
    SgResult ata = data_In(fd, inquiry_Cdb(true, 0x89, 572), 572);
    ASSERT_TRUE(ata.good());
    const std::vector<uint8_t>& d = ata.data;
    // 0x0238 is 568, the 572 bytes of the page less its 4-byte header.
    EXPECT_EQ(0x0238u, be(d, 2, 2));
    EXPECT_EQ("linux   ", std::string(d.begin() + 8, d.begin() + 16));
    EXPECT_EQ("libata          ", std::string(d.begin() + 16, d.begin() + 32));
    EXPECT_EQ(0x34, d[36]);
    EXPECT_EQ(0xEC, d[56]);
    // IDENTIFY DEVICE data from byte 60: the serial in ATA byte order, a valid checksum.
    std::string serial;
    // ATA strings store the two characters of each 16-bit word swapped, so each pair is read back
    // to front. The serial starts at byte 20 of the IDENTIFY data and is padded with blanks from
    // 15 to 20 characters.
    for (size_t i = 0; i < 20; i += 2)
    {
        serial += static_cast<char>(d[60 + 20 + i + 1]);
        serial += static_cast<char>(d[60 + 20 + i]);
    }
    EXPECT_EQ("WD-WCC4N1234567     ", serial);
    uint8_t sum = 0;
    // Byte 511 is chosen so that all 512 bytes add up to 0 modulo 256; 0xA5 in byte 510 marks that
    // checksum as present.
    for (size_t i = 0; i < 512; ++i)
        sum = static_cast<uint8_t>(sum + d[60 + i]);
    EXPECT_EQ(0, sum);
    EXPECT_EQ(0xA5, d[60 + 510]);

    // libata's order: the serial (vendor specific), the T10 vendor ID, then the NAA.
    SgResult ids = data_In(fd, inquiry_Cdb(true, 0x83, 255), 255);
    ASSERT_TRUE(ids.good());
    EXPECT_EQ(0x02, ids.data[4]);
    EXPECT_EQ(0x00, ids.data[5]);
    EXPECT_EQ(20, ids.data[7]);
    // The third designator starts after the page header (4), the serial (4 + 20) and the T10
    // identifier (4 + 68), at byte 100. Its 8-byte value follows its own header at byte 104.
    size_t naa = 4 + 24 + 4 + 68;
    EXPECT_EQ(0x03, ids.data[naa + 1]);
    EXPECT_EQ(identity.wwn, be(ids.data, naa + 4, 8));
}

// ---- Capacity, readiness, LUNs ----

TEST_F(SimDiskTest, ReadCapacityForEveryGeometry)
{
    struct Case
    {
        const char* label;
        uint64_t maxLba;
        uint32_t blockSize;
        uint8_t physicalExponent;
        uint8_t protectionType;
        bool thin;
        uint32_t expected10;
        uint8_t byte12, byte13, byte14;
    };
    // READ CAPACITY (10) has 32 bits for the last LBA and answers 0xFFFFFFFF when it does not fit.
    // Byte 12 is the enable bit plus the type less one, shifted: type 2 gives 0x03. Byte 13 is an
    // exponent: 3 means 8 logical blocks of 512 in a physical one.
    const std::vector<Case> cases = {
        {"512e 1 TB", 1953525167, 512, 3, 0, false, 1953525167, 0x00, 0x03, 0x00},
        {"4Kn", 244190645, 4096, 0, 0, false, 244190645, 0x00, 0x00, 0x00},
        {"above 2 TiB of 512", 0x1D1C0BEAFULL, 512, 3, 0, false, 0xFFFFFFFF, 0x00, 0x03, 0x00},
        {"type 1 protection", 1000, 512, 0, 1, false, 1000, 0x01, 0x00, 0x00},
        {"type 2 protection", 1000, 512, 0, 2, false, 1000, 0x03, 0x00, 0x00},
        {"thin provisioned", 1000, 512, 0, 0, true, 1000, 0x00, 0x00, 0xC0},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.label);
        // A machine for each row, installed over the fixture's own, so that each disk can be sg0
        // with a geometry of its own. The node is closed before this machine goes out of scope.
        ScopedSimMachine machine;
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = row.maxLba;
        config.logicalBlockSize = row.blockSize;
        config.physicalBlockExponent = row.physicalExponent;
        config.protectionType = row.protectionType;
        config.thinProvisioned = row.thin;
        machine->add_Sas_Disk({}, config);
        int node = os()->open("/dev/sg0", O_RDWR);
        SgResult ten = data_In(node, {0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8);
        ASSERT_TRUE(ten.good());
        EXPECT_EQ(row.expected10, be(ten.data, 0, 4));
        EXPECT_EQ(row.blockSize, be(ten.data, 4, 4));
        std::vector<uint8_t> cdb = cdb16(0x9E, 0, 32, 0x10);
        SgResult sixteen = data_In(node, cdb, 32);
        ASSERT_TRUE(sixteen.good());
        EXPECT_EQ(row.maxLba, be(sixteen.data, 0, 8));
        EXPECT_EQ(row.blockSize, be(sixteen.data, 8, 4));
        EXPECT_EQ(row.byte12, sixteen.data[12]);
        EXPECT_EQ(row.byte13, sixteen.data[13]);
        EXPECT_EQ(row.byte14, sixteen.data[14]);
        os()->close(node);
    }
}

TEST_F(SimDiskTest, StartStopUnitAndTheSenseOfEachPowerState)
{
    open_Sas();
    EXPECT_TRUE(no_Data(fd, {0x00, 0, 0, 0, 0, 0}).good());
    ASSERT_TRUE(no_Data(fd, {0x1B, 0, 0, 0, 0x00, 0}, 30000).good()); // stop
    EXPECT_EQ(SimPowerState::stopped, device->disk().power_State());
    SgResult tur = no_Data(fd, {0x00, 0, 0, 0, 0, 0});
    EXPECT_EQ(0x02, tur.key());
    EXPECT_EQ(0x04, tur.asc());
    EXPECT_EQ(0x02, tur.ascq());
    // A stopped disk refuses the read and does not spin up by itself, whereas in standby, further
    // down, the same read succeeds and brings the disk back to active.
    SgResult read = data_In(fd, cdb10(0x28, 0, 1), 512);
    EXPECT_EQ(0x02, read.key());
    // REQUEST SENSE succeeds and returns the sense as data. Bit 0 of byte 1 asks for descriptor
    // format, whatever format the disk uses for its own errors. With no descriptors the reply is 8
    // bytes long.
    SgResult descriptorSense = data_In(fd, {0x03, 0x01, 0, 0, 252, 0}, 252);
    ASSERT_TRUE(descriptorSense.good());
    EXPECT_EQ((std::vector<uint8_t>{0x72, 0x02, 0x04, 0x02}),
              std::vector<uint8_t>(descriptorSense.data.begin(), descriptorSense.data.begin() + 4));
    EXPECT_EQ(252 - 8, descriptorSense.header.resid);

    ASSERT_TRUE(no_Data(fd, {0x1B, 0, 0, 0, 0x30, 0}).good()); // standby
    SgResult fixedSense = data_In(fd, {0x03, 0x00, 0, 0, 18, 0}, 18);
    ASSERT_TRUE(fixedSense.good());
    EXPECT_EQ(0x70, fixedSense.data[0]);
    EXPECT_EQ(0x00, fixedSense.data[2]);
    EXPECT_EQ(0x5E, fixedSense.data[12]);
    EXPECT_EQ(0x04, fixedSense.data[13]);
    EXPECT_TRUE(data_In(fd, cdb10(0x28, 0, 1), 512).good()); // a medium access wakes it
    EXPECT_EQ(SimPowerState::active, device->disk().power_State());
    SgResult eject = no_Data(fd, {0x1B, 0, 0, 0, 0x02, 0});
    EXPECT_EQ(0x05, eject.key()); // LOEJ on a fixed disk
}

TEST_F(SimDiskTest, UnitAttentionIsReportedOnceButNotToInquiry)
{
    open_Sas();
    device->disk().set_Unit_Attention(0x29, 0x00);
    // INQUIRY must neither report the condition nor use it up, so it is sent before the first TEST
    // UNIT READY, which then still has to see it.
    EXPECT_TRUE(data_In(fd, inquiry_Cdb(false, 0, 36), 36).good());
    SgResult first = no_Data(fd, {0x00, 0, 0, 0, 0, 0});
    EXPECT_EQ(0x06, first.key());
    EXPECT_EQ(0x29, first.asc());
    EXPECT_TRUE(no_Data(fd, {0x00, 0, 0, 0, 0, 0}).good());
}

TEST_F(SimDiskTest, ReportLunsListsEveryLun)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.lunCount = 2;
    open_Sas(config);
    SgResult result = data_In(fd, {0xA0, 0, 0, 0, 0, 0, 0, 0, 0, 64, 0, 0}, 64);
    ASSERT_TRUE(result.good());
    // The length counts the list alone, 8 bytes for each of the two LUNs. With the 8-byte header
    // that makes the 24 bytes of the residual check.
    EXPECT_EQ(16u, be(result.data, 0, 4));
    EXPECT_EQ(0u, be(result.data, 8, 8));
    // LUN 1 is in the second byte of its 8-byte entry, which makes it a large number when read as
    // a whole.
    EXPECT_EQ(0x0001000000000000ULL, be(result.data, 16, 8));
    EXPECT_EQ(64 - 24, result.header.resid);
}

TEST_F(SimDiskTest, ReportSupportedOperationCodesMatchesTheCommandSet)
{
    open_Sas();
    SgResult all = data_In(fd, {0xA3, 0x0C, 0x00, 0, 0, 0, 0, 0, 0x10, 0, 0, 0}, 4096);
    ASSERT_TRUE(all.good());
    size_t length = be(all.data, 0, 4);
    // Without the timeouts bit each descriptor is exactly 8 bytes, which is what lets the loop
    // below step by 8 from byte 4.
    ASSERT_EQ(0u, length % 8);
    bool read10 = false, readCapacity16 = false, read32 = false;
    for (size_t at = 4; at < 4 + length; at += 8)
    {
        if (all.data[at] == 0x28)
            read10 = be(all.data, at + 6, 2) == 10;
        // An opcode with service actions is listed by action: bytes 2 and 3 hold the action, and
        // bit 0 of byte 5 says that this field is valid.
        if (all.data[at] == 0x9E)
            readCapacity16 = be(all.data, at + 2, 2) == 0x10 && (all.data[at + 5] & 0x01);
        read32 |= all.data[at] == 0x7F;
    }
    EXPECT_TRUE(read10);
    EXPECT_TRUE(readCapacity16);
    EXPECT_FALSE(read32); // only with type 2 protection

    // 0x81 is option 1 with the bit that asks for command timeouts. That descriptor comes after
    // the usage map, at 4 header bytes + 10 CDB bytes = 14.
    SgResult one = data_In(fd, {0xA3, 0x0C, 0x81, 0x28, 0, 0, 0, 0, 0, 64, 0, 0}, 64);
    ASSERT_TRUE(one.good());
    EXPECT_EQ(0x83, one.data[1]); // CTDP, supported as the standard says
    EXPECT_EQ(10u, be(one.data, 2, 2));
    // After the opcode, a bit is set where the drive evaluates that bit of the CDB. 0x3F in byte 6
    // leaves the top two bits out, and a READ (10) with 0xC0 there is indeed refused in
    // ReservedBitsAndShortDataAreRefused. The map and the CDB check have to agree.
    EXPECT_EQ((std::vector<uint8_t>{0x28, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 0xFF, 0xFF, 0x00}),
              std::vector<uint8_t>(one.data.begin() + 4, one.data.begin() + 14));
    EXPECT_EQ(0x000Au, be(one.data, 14, 2)); // command timeouts descriptor

    SgResult withAction = data_In(fd, {0xA3, 0x0C, 0x02, 0x9E, 0x00, 0x10, 0, 0, 0, 64, 0, 0}, 64);
    ASSERT_TRUE(withAction.good());
    EXPECT_EQ(0x03, withAction.data[1]);
    EXPECT_EQ(16u, be(withAction.data, 2, 2));

    SgResult unknown = data_In(fd, {0xA3, 0x0C, 0x01, 0xC0, 0, 0, 0, 0, 0, 64, 0, 0}, 64);
    ASSERT_TRUE(unknown.good());
    EXPECT_EQ(0x01, unknown.data[1]); // not supported

    // Option 1 is only for opcodes without service actions; 0x9E has them and needs option 2 with
    // the action in bytes 4 and 5, as in the call before last.
    SgResult needsAction = data_In(fd, {0xA3, 0x0C, 0x01, 0x9E, 0, 0, 0, 0, 0, 64, 0, 0}, 64);
    EXPECT_EQ(0x05, needsAction.key());
    EXPECT_EQ(0x24, needsAction.asc());
    SgResult badOption = data_In(fd, {0xA3, 0x0C, 0x05, 0x28, 0, 0, 0, 0, 0, 64, 0, 0}, 64);
    // The option is a field of three bits, and the pointer names its highest one, bit 2 of byte 2.
    EXPECT_EQ((std::vector<uint8_t>{0xCA, 0x00, 0x02}), badOption.sks());
}

// ---- Mode pages ----

TEST_F(SimDiskTest, ModeSenseHeadersDescriptorsAndPages)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // The number of blocks is one more than this, 0x200000000, which needs more than 32 bits. The
    // short block descriptor must then show all ones and only the long one can give the real
    // number.
    config.maxLba = 0x1FFFFFFFFULL;
    open_Sas(config);
    SgResult six = data_In(fd, {0x1A, 0x00, 0x08, 0x00, 255, 0}, 255);
    ASSERT_TRUE(six.good());
    // The length byte does not count itself: header 4, descriptor 8 and page 20 make 32, less 1.
    EXPECT_EQ(4 + 8 + 20 - 1, six.data[0]);
    EXPECT_EQ(0x10, six.data[2]); // DPOFUA
    EXPECT_EQ(8, six.data[3]);
    EXPECT_EQ(0xFFFFFFFFu, be(six.data, 4, 4)); // too many blocks for the short descriptor
    EXPECT_EQ(512u, be(six.data, 9, 3));
    EXPECT_EQ(0x88, six.data[12]); // PS, caching page
    EXPECT_EQ(0x12, six.data[13]);
    EXPECT_EQ(0x04, six.data[14]); // WCE

    // The LLBAA bit, 0x10, permits the 16-byte descriptor. After the 8-byte header it puts the
    // page at byte 24, where its code appears with the PS bit set.
    SgResult longLba = data_In(fd, {0x5A, 0x10, 0x0A, 0x00, 0, 0, 0, 0x01, 0x00, 0}, 256);
    ASSERT_TRUE(longLba.good());
    EXPECT_EQ(0x01, longLba.data[4]);
    EXPECT_EQ(16u, be(longLba.data, 6, 2));
    EXPECT_EQ(0x200000000ULL, be(longLba.data, 8, 8));
    EXPECT_EQ(0x8A, longLba.data[24]);

    // The top two bits of byte 2 pick the kind of values: 0x4A is page 0Ah with the mask of
    // changeable bits. 0x08 in byte 1 leaves out the block descriptor, so the page starts at byte
    // 8 and its byte 2 is at 10.
    SgResult changeable = data_In(fd, {0x5A, 0x08, 0x4A, 0x00, 0, 0, 0, 0x00, 0xFF, 0}, 255);
    ASSERT_TRUE(changeable.good());
    EXPECT_EQ(0u, be(changeable.data, 6, 2));
    EXPECT_EQ(0x06, changeable.data[10]); // D_SENSE and GLTSD can change

    SgResult all = data_In(fd, {0x5A, 0x08, 0x3F, 0xFF, 0, 0, 0, 0x10, 0x00, 0}, 4096);
    ASSERT_TRUE(all.good());
    // The 8-byte header and the sizes of the pages with their subpages. The length field leaves
    // out its own two bytes, so a page added to the simulated disk changes this sum.
    EXPECT_EQ(8u + 12 + 20 + 12 + 32 + 40 + 12, be(all.data, 0, 2) + 2);

    SgResult missing = data_In(fd, {0x1A, 0x08, 0x19, 0x00, 255, 0}, 255);
    EXPECT_EQ((std::vector<uint8_t>{0xCD, 0x00, 0x02}), missing.sks());
}

TEST_F(SimDiskTest, ModeSelectChangesWhatMayChangeAndNothingElse)
{
    open_Sas();
    // The current page serves as the template, since MODE SELECT refuses any change to a fixed
    // bit. The 20 bytes are an 8-byte header and the 12-byte control page.
    SgResult control = data_In(fd, {0x5A, 0x08, 0x0A, 0x00, 0, 0, 0, 0x00, 20, 0}, 20);
    ASSERT_TRUE(control.good());
    std::vector<uint8_t> parameters(control.data.begin(), control.data.begin() + 20);
    // The mode data length is meaningful only when sensing and has to be 0 in a list that is sent.
    parameters[0] = parameters[1] = 0;
    parameters[8] &= 0x7F;  // PS is reserved in MODE SELECT
    parameters[10] |= 0x04; // D_SENSE
    ASSERT_TRUE(data_Out(fd, {0x55, 0x10, 0, 0, 0, 0, 0, 0, 20, 0}, parameters).good());
    EXPECT_TRUE(device->disk().descriptor_Sense());
    // An INQUIRY with the obsolete bit is sent just to provoke an error, whose sense must now be
    // in the new format.
    SgResult nowDescriptor = data_In(fd, {0x12, 0x02, 0x00, 0x00, 36, 0}, 36);
    EXPECT_EQ(0x72, nowDescriptor.sense.at(0));
    EXPECT_EQ(0x05, nowDescriptor.key());

    std::vector<uint8_t> fixedBit = parameters;
    fixedBit[11] ^= 0x01; // a bit of byte 3 of the page that cannot change
    SgResult refused = data_Out(fd, {0x55, 0x10, 0, 0, 0, 0, 0, 0, 20, 0}, fixedBit);
    EXPECT_EQ(0x05, refused.key());
    EXPECT_EQ(0x26, refused.asc());
    // Without the PF bit, 0x10 in byte 1, the CDB itself is refused, hence 0x24, while a bad value
    // inside the list gives 0x26.
    SgResult noPageFormat = data_Out(fd, {0x55, 0x00, 0, 0, 0, 0, 0, 0, 20, 0}, parameters);
    EXPECT_EQ(0x24, noPageFormat.asc());
    // A list length of 14 ends in the middle of the 12-byte page, which is an error of the length
    // and not of a value.
    SgResult truncated = data_Out(fd, {0x55, 0x10, 0, 0, 0, 0, 0, 0, 14, 0}, parameters);
    EXPECT_EQ(0x1A, truncated.asc());
    EXPECT_TRUE(device->disk().descriptor_Sense()); // no refused list changed anything
    SgResult shortBuffer =
        send_Cdb(fd, {0x55, 0x10, 0, 0, 0, 0, 0, 0, 20, 0}, SG_DXFER_TO_DEV, std::vector<uint8_t>(8));
    EXPECT_EQ(0, shortBuffer.result);
    EXPECT_EQ(SimHostStatus::DID_ERROR, shortBuffer.header.host_status); // fewer bytes than the list length
}

// ---- Log pages ----

TEST_F(SimDiskTest, LogSenseListsPagesAndHonoursTheParameterPointer)
{
    open_Sas();
    // In 0x40 the upper two bits select current cumulative values and the lower six are the page,
    // here 0, the list of pages.
    SgResult list = data_In(fd, {0x4D, 0, 0x40, 0, 0, 0, 0, 0x01, 0x00, 0}, 256);
    ASSERT_TRUE(list.good());
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x00, 0x09, 0x00, 0x02, 0x03, 0x05, 0x06, 0x0D, 0x0E, 0x10, 0x2F}),
              std::vector<uint8_t>(list.data.begin(), list.data.begin() + 13));
    SgResult subpages = data_In(fd, {0x4D, 0, 0x40, 0xFF, 0, 0, 0, 0x01, 0x00, 0}, 256);
    ASSERT_TRUE(subpages.good());
    EXPECT_EQ(0x40, subpages.data[0]);
    EXPECT_EQ(0xFF, subpages.data[1]);
    // With subpages an entry has two bytes, the page and the subpage. There are ten entries, one
    // more than the nine pages of the plain list.
    EXPECT_EQ(2u * 10, be(subpages.data, 2, 2));

    SgResult temperature = data_In(fd, {0x4D, 0, 0x4D, 0, 0, 0, 0, 0x01, 0x00, 0}, 256);
    ASSERT_TRUE(temperature.good());
    EXPECT_EQ((std::vector<uint8_t>{0x0D, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x03, 0x02, 0x00, 35}),
              std::vector<uint8_t>(temperature.data.begin(), temperature.data.begin() + 10));
    // The parameter pointer in bytes 5 and 6 leaves out the parameters below it. Of the two 6-byte
    // temperature parameters only number 1 remains, so the length drops from 12 to 6.
    SgResult fromOne = data_In(fd, {0x4D, 0, 0x4D, 0, 0, 0x00, 0x01, 0x01, 0x00, 0}, 256);
    ASSERT_TRUE(fromOne.good());
    EXPECT_EQ(6u, be(fromOne.data, 2, 2));
    EXPECT_EQ(1u, be(fromOne.data, 4, 2));

    // A pointer past the last parameter is an error in the CDB, reported at byte 5, and not an
    // empty page.
    SgResult beyond = data_In(fd, {0x4D, 0, 0x4D, 0, 0, 0x00, 0x09, 0x01, 0x00, 0}, 256);
    EXPECT_EQ((std::vector<uint8_t>{0xC0, 0x00, 0x05}), beyond.sks());
    SgResult unknown = data_In(fd, {0x4D, 0, 0x58, 0, 0, 0, 0, 0x01, 0x00, 0}, 256);
    EXPECT_EQ((std::vector<uint8_t>{0xCD, 0x00, 0x02}), unknown.sks());
}

TEST_F(SimDiskTest, LogSelectResetsCountersAndSataHasNoLogPages)
{
    open_Sas();
    // Leaves page 3 with one parameter of 8 bytes, header included. The length of 60 further down
    // can then come only from the reset having restored the defaults.
    device->disk().set_Log_Parameters(0x03, 0, {{0x0006, 0x02, {0, 0, 0, 7}}});
    ASSERT_TRUE(no_Data(fd, {0x4C, 0x02, 0x40, 0, 0, 0, 0, 0, 0, 0}).good());
    SgResult counters = data_In(fd, {0x4D, 0, 0x43, 0, 0, 0, 0, 0x01, 0x00, 0}, 256);
    ASSERT_TRUE(counters.good());
    EXPECT_EQ(7u * 8 + 4, be(counters.data, 2, 2)); // the seven default counters are back
    // A reset request must not bring a parameter list along; this one names a length of 8 and is
    // refused.
    SgResult withList = data_Out(fd, {0x4C, 0x02, 0x40, 0, 0, 0, 0, 0, 8, 0}, std::vector<uint8_t>(8));
    EXPECT_EQ(0x24, withList.asc());

    // Installed over the fixture's machine, so os() reaches the SATA disk from here to the end of
    // the test. The SAS descriptor in fd is of no use until this scope ends.
    ScopedSimMachine sata;
    sata->add_Sata_Ahci_Disk({});
    int node = os()->open("/dev/sg0", O_RDWR);
    SgResult refused = data_In(node, {0x4D, 0, 0x40, 0, 0, 0, 0, 0x01, 0x00, 0}, 256);
    EXPECT_EQ(0x05, refused.key());
    EXPECT_EQ(0x20, refused.asc());
    os()->close(node);
}

// ---- The medium ----

TEST_F(SimDiskTest, EveryReadAndWriteSizeReachesTheSameBlocks)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxLba = 0x300000;
    open_Sas(config);
    struct Form
    {
        const char* label;
        std::function<std::vector<uint8_t>(bool write, uint32_t lba, uint8_t blocks)> cdb;
    };
    const std::vector<Form> forms = {
        {"6",
         [](bool w, uint32_t lba, uint8_t n) {
             // The 6-byte form has 21 bits for the LBA, five of them in byte 1, and a single byte
             // for the count.
             return std::vector<uint8_t>{
                 uint8_t(w ? 0x0A : 0x08), uint8_t((lba >> 16) & 0x1F), uint8_t(lba >> 8), uint8_t(lba), n, 0};
         }},
        {"10", [](bool w, uint32_t lba, uint8_t n) { return cdb10(w ? 0x2A : 0x28, lba, n); }},
        {"12",
         [](bool w, uint32_t lba, uint8_t n) {
             return std::vector<uint8_t>{uint8_t(w ? 0xAA : 0xA8),
                                         0,
                                         uint8_t(lba >> 24),
                                         uint8_t(lba >> 16),
                                         uint8_t(lba >> 8),
                                         uint8_t(lba),
                                         0,
                                         0,
                                         0,
                                         n,
                                         0,
                                         0};
         }},
        {"16", [](bool w, uint32_t lba, uint8_t n) { return cdb16(w ? 0x8A : 0x88, lba, n); }},
    };
    uint8_t seed = 1;
    for (const Form& writer : forms)
        for (const Form& reader : forms)
        {
            SCOPED_TRACE(std::string("write ") + writer.label + ", read " + reader.label);
            // Each pair gets blocks of its own, 16 apart, so no read can find data of an earlier
            // pair. The last pair with a 6-byte form has seed 13 and LBA 0x1FFFD0, still below the
            // 21-bit limit of 0x1FFFFF. Further forms, or another order, can push such a pair past
            // it.
            const uint32_t lba = 0x1FFF00u + seed * 16u;
            std::vector<uint8_t> data = pattern(3 * 512, seed++);
            ASSERT_TRUE(data_Out(fd, writer.cdb(true, lba, 3), data).good()) << sim->log().text();
            SgResult back = data_In(fd, reader.cdb(false, lba, 3), 3 * 512);
            ASSERT_TRUE(back.good());
            EXPECT_EQ(data, back.data);
        }
    // READ (6) with a transfer length of 0 moves 256 blocks.
    SgResult all = data_In(fd, {0x08, 0, 0, 0, 0, 0}, 256 * 512);
    EXPECT_TRUE(all.good());
    EXPECT_EQ(0, all.header.resid);
    SgResult thirtyTwo = data_In(fd, std::vector<uint8_t>{0x7F, 0, 0, 0, 0, 0, 0, 0x18, 0x00, 0x09}, 512);
    EXPECT_EQ(0x20, thirtyTwo.asc()) << "32-byte forms need type 2 protection";
    // The first of the two blocks is the last of the disk and the second lies beyond it, so the
    // range is refused because of its end, not its start.
    SgResult outside = data_In(fd, cdb16(0x88, config.maxLba, 2), 1024);
    EXPECT_EQ(0x05, outside.key());
    EXPECT_EQ(0x21, outside.asc());
}

TEST_F(SimDiskTest, ThirtyTwoByteFormsOnATypeTwoDisk)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.maxLba = 10000;
    config.protectionType = 2;
    open_Sas(config);
    // Byte 7 counts the bytes after the first eight, 0x18 = 24 for a CDB of 32. The action is in
    // bytes 8 and 9, the LBA in 12 to 19 and the count in 28 to 31; the tag fields between them
    // stay 0.
    auto cdb32 = [](uint16_t action, uint8_t flags, uint64_t lba, uint32_t count) {
        std::vector<uint8_t> cdb(32, 0);
        cdb[0] = 0x7F;
        cdb[7] = 0x18;
        cdb[8] = uint8_t(action >> 8);
        cdb[9] = uint8_t(action);
        cdb[10] = flags;
        for (int i = 0; i < 8; ++i)
            cdb[12 + i] = uint8_t(lba >> (56 - 8 * i));
        for (int i = 0; i < 4; ++i)
            cdb[28 + i] = uint8_t(count >> (24 - 8 * i));
        return cdb;
    };
    std::vector<uint8_t> data = pattern(2 * 512, 9);
    ASSERT_TRUE(data_Out(fd, cdb32(0x000B, 0x00, 100, 2), data).good());
    SgResult plain = data_In(fd, cdb32(0x0009, 0x00, 100, 2), 1024);
    ASSERT_TRUE(plain.good());
    EXPECT_EQ(data, plain.data);
    // With RDPROTECT the protection information comes along: the guard is the data's CRC.
    SgResult withPi = data_In(fd, cdb32(0x0009, 0x20, 100, 1), 520);
    ASSERT_TRUE(withPi.good());
    EXPECT_EQ(100u, be(withPi.data, 516, 4)); // reference tag
    EXPECT_TRUE(data_In(fd, cdb32(0x000A, 0x00, 100, 2), 0).good());
    // On a type 2 disk the shorter reads must not ask for protection information. The answer is
    // the sense of an invalid opcode, 0x20, not of a bad field.
    SgResult tenWithProtect = data_In(fd, cdb10(0x28, 100, 1, 0x20), 520);
    EXPECT_EQ(0x20, tenWithProtect.asc());
    // Only the additional length is changed, to a value that does not fit a 32-byte CDB, and the
    // pointer must name that byte, 7.
    SgResult badLength = data_In(
        fd,
        [&] {
            auto c = cdb32(0x0009, 0, 100, 1);
            c[7] = 0x10;
            return c;
        }(),
        512);
    EXPECT_EQ((std::vector<uint8_t>{0xC0, 0x00, 0x07}), badLength.sks());
}

TEST_F(SimDiskTest, UnreadableBlocksFailReadAndVerifyUntilWritten)
{
    open_Sas();
    device->disk().medium().add_Unreadable(1003);
    // Covers blocks 1000 to 1007 with the bad one in the middle. Blocks 1000 to 1002 are
    // transferred before the error, so 5 of 8 blocks remain as residual.
    SgResult read = data_In(fd, cdb10(0x28, 1000, 8), 8 * 512);
    EXPECT_EQ(SimStatus::CHECK_CONDITION, read.header.status);
    EXPECT_EQ(0x03, read.key());
    EXPECT_EQ(0x11, read.asc());
    EXPECT_EQ(0x00, read.ascq());
    EXPECT_EQ(0xF0, read.sense[0]); // fixed, information valid
    EXPECT_EQ(1003u, read.fixed_Information());
    EXPECT_EQ(5 * 512, read.header.resid); // the three good blocks came back
    SgResult verify = no_Data(fd, cdb16(0x8F, 1003, 1));
    EXPECT_EQ(0x03, verify.key());

    // Writing the block repairs it: the very read that failed above succeeds afterwards.
    ASSERT_TRUE(data_Out(fd, cdb10(0x2A, 1003, 1), pattern(512, 3)).good());
    EXPECT_TRUE(data_In(fd, cdb10(0x28, 1000, 8), 8 * 512).good());
}

TEST_F(SimDiskTest, MediumErrorInDescriptorFormatCarriesAnInformationDescriptor)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.descriptorSense = true;
    config.maxLba = 0x1FFFFFFFFULL;
    open_Sas(config);
    // An LBA of more than 32 bits does not fit the information field of fixed sense. The
    // descriptor at byte 8 has 8 bytes for it, from byte 12 of the sense on; 0x80 in its third
    // byte marks them valid.
    device->disk().medium().add_Unreadable(0x123456789ULL);
    SgResult read = data_In(fd, cdb16(0x88, 0x123456780ULL, 16), 16 * 512);
    ASSERT_GE(read.sense.size(), 20u);
    EXPECT_EQ((std::vector<uint8_t>{0x72, 0x03, 0x11, 0x00}),
              std::vector<uint8_t>(read.sense.begin(), read.sense.begin() + 4));
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x0A, 0x80, 0x00}),
              std::vector<uint8_t>(read.sense.begin() + 8, read.sense.begin() + 12));
    EXPECT_EQ(0x123456789ULL, be(read.sense, 12, 8));
}

TEST_F(SimDiskTest, VerifyComparesWhenAsked)
{
    open_Sas();
    std::vector<uint8_t> data = pattern(2 * 512, 4);
    ASSERT_TRUE(data_Out(fd, cdb10(0x2A, 50, 2), data).good());
    EXPECT_TRUE(data_Out(fd, cdb10(0x2F, 50, 2, 0x02), data).good());
    std::vector<uint8_t> changed = data;
    // Byte 700 is in the second block. The information of a miscompare is the offset of the first
    // differing byte in the data sent, not an LBA.
    changed[700] ^= 0xFF;
    SgResult miscompare = data_Out(fd, cdb10(0x2F, 50, 2, 0x02), changed);
    EXPECT_EQ(0x0E, miscompare.key());
    EXPECT_EQ(0x1D, miscompare.asc());
    EXPECT_EQ(700u, miscompare.fixed_Information());
    SgResult reserved = data_Out(fd, cdb10(0x2F, 50, 2, 0x04), data);
    EXPECT_EQ((std::vector<uint8_t>{0xCA, 0x00, 0x01}), reserved.sks());
}

TEST_F(SimDiskTest, WriteSameCoversTheWholeMediumWithoutStoringEveryBlock)
{
    open_Sas();
    std::vector<uint8_t> block = pattern(512, 7);
    ASSERT_TRUE(data_Out(fd, cdb16(0x93, 0, 0), block).good()); // 0 blocks: to the end
    // A fill is remembered as such and not block by block, so covering a terabyte costs no memory,
    // yet the reads below must return it anywhere.
    EXPECT_EQ(0u, device->disk().medium().stored_Blocks());
    SgResult last = data_In(fd, cdb16(0x88, 1953525167, 1), 512);
    ASSERT_TRUE(last.good());
    EXPECT_EQ(block, last.data);
    // Blocks 10 to 14 become zeros. Block 12 is read from inside that range, and block 15, the
    // first after it, must still have the earlier fill.
    ASSERT_TRUE(no_Data(fd, cdb16(0x93, 10, 5, 0x01)).good()); // NDOB: zeros
    EXPECT_EQ(std::vector<uint8_t>(512, 0), data_In(fd, cdb16(0x88, 12, 1), 512).data);
    EXPECT_EQ(block, data_In(fd, cdb16(0x88, 15, 1), 512).data);
    SgResult unmap = data_Out(fd, cdb16(0x93, 0, 8, 0x08), block);
    EXPECT_EQ((std::vector<uint8_t>{0xCB, 0x00, 0x01}), unmap.sks()); // not thinly provisioned
    EXPECT_TRUE(no_Data(fd, cdb10(0x35, 0, 0)).good());
    // Starts one block past the last LBA, 1953525167, which was still readable above.
    EXPECT_EQ(0x21, no_Data(fd, cdb16(0x91, 1953525168, 1)).asc());
}

TEST_F(SimDiskTest, ReservedBitsAndShortDataAreRefused)
{
    open_Sas();
    // The two top bits of byte 6 are reserved, and the pointer names the higher one, bit 7.
    SgResult group = data_In(fd, {0x28, 0, 0, 0, 0, 0, 0xC0, 0, 1, 0}, 512);
    EXPECT_EQ((std::vector<uint8_t>{0xCF, 0x00, 0x06}), group.sks());
    SgResult control = no_Data(fd, {0x00, 0, 0, 0, 0, 0x04});
    EXPECT_EQ((std::vector<uint8_t>{0xCA, 0x00, 0x05}), control.sks());
    SgResult noOpcode = no_Data(fd, {0xC5, 0, 0, 0, 0, 0});
    EXPECT_EQ(0x20, noOpcode.asc());
    // The CDB announces 8 blocks but only one is supplied. That is a failure of the transport,
    // with a host status and no sense, and not even the block that did arrive may be stored.
    SgResult shortWrite = data_Out(fd, cdb10(0x2A, 0, 8), pattern(512, 1));
    EXPECT_EQ(0, shortWrite.result);
    EXPECT_EQ(SimHostStatus::DID_ERROR, shortWrite.header.host_status);
    EXPECT_EQ(0u, shortWrite.header.sb_len_wr);
    EXPECT_EQ(0u, device->disk().medium().stored_Blocks());
    // INQUIRY returns data, so sending it as a write is a mismatch of direction, reported as a
    // host error as well.
    SgResult wrongWay = data_Out(fd, inquiry_Cdb(false, 0, 36), std::vector<uint8_t>(36));
    EXPECT_EQ(SimHostStatus::DID_ERROR, wrongWay.header.host_status);
}

// ---- Scripted faults ----

TEST_F(SimDiskTest, ScriptedSenseForOneCommandOnce)
{
    open_Sas();
    // The rule ends after one use, so the same read succeeds the next time. The unlisted TEST UNIT
    // READY is never affected.
    device->faults().add(SimFault::on_Opcode(0x28).check_Condition(0x03, 0x11, 0x00).information(77).once());
    SgResult first = data_In(fd, cdb10(0x28, 0, 1), 512);
    EXPECT_EQ(0x03, first.key());
    EXPECT_EQ(77u, first.fixed_Information());
    EXPECT_TRUE(data_In(fd, cdb10(0x28, 0, 1), 512).good());
    EXPECT_TRUE(no_Data(fd, {0, 0, 0, 0, 0, 0}).good());
}

TEST_F(SimDiskTest, ScriptedSenseFollowsTheUnitsFormat)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.descriptorSense = true;
    open_Sas(config);
    // No number of uses is given, so the rule stays in force. The disk and not the rule chooses
    // the format: the field pointer appears as a descriptor of type 2 from byte 8 on, with the
    // same three bytes 0xC0, 0, 2 as in fixed sense.
    device->faults().add(SimFault::on_Any_Command().check_Condition(0x02, 0x04, 0x01).field_Pointer(true, 2));
    SgResult result = no_Data(fd, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(0x72, result.sense[0]);
    EXPECT_EQ(0x02, result.key());
    EXPECT_EQ((std::vector<uint8_t>{0x02, 0x06, 0x00, 0x00, 0xC0, 0x00, 0x02}),
              std::vector<uint8_t>(result.sense.begin() + 8, result.sense.begin() + 15));
}

TEST_F(SimDiskTest, OldDevicesRefuseACommandSize)
{
    open_Sas();
    // A rule on the 10-byte forms alone; the 6-byte read still works, which is what a fallback to
    // another size needs.
    device->faults().add(SimFault::refuse_Read_Write_Size(10));
    SgResult ten = data_In(fd, cdb10(0x28, 0, 1), 512);
    EXPECT_EQ(0x05, ten.key());
    EXPECT_EQ(0x20, ten.asc());
    EXPECT_TRUE(data_In(fd, {0x08, 0, 0, 0, 1, 0}, 512).good());

    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // Taken out of the command set itself and not by a fault rule, which is why the disk's own
    // list of supported commands also leaves them out.
    config.unsupportedOpcodes = {0x08, 0x0A};
    ScopedSimMachine other;
    other->add_Sas_Disk({}, config);
    int node = os()->open("/dev/sg0", O_RDWR);
    EXPECT_EQ(0x20, data_In(node, {0x08, 0, 0, 0, 1, 0}, 512).asc());
    SgResult listed = data_In(node, {0xA3, 0x0C, 0x01, 0x08, 0, 0, 0, 0, 0, 64, 0, 0}, 64);
    EXPECT_EQ(0x01, listed.data[1]); // and REPORT SUPPORTED OPERATION CODES agrees
    os()->close(node);
}

TEST_F(SimDiskTest, ScriptedErrnoHostDriverAndStatus)
{
    open_Sas();
    // Each rule is bound to its own opcode or request, so the order of adding does not matter
    // here. As this one is used up by the first call, the TEST UNIT READY at the end succeeds.
    device->faults().add(SimFault::on_Opcode(0x00).fail_Ioctl(EIO).once());
    device->faults().add(SimFault::on_Opcode(0xB5).host_Status(0x07).once());
    device->faults().add(SimFault::on_Opcode(0x35).driver_Status(0x06).once());
    device->faults().add(SimFault::on_Opcode(0x25).status(SimStatus::BUSY).once());
    device->faults().add(SimFault::on_Request(SG_GET_SCSI_ID).fail_Ioctl(ENODEV));

    SgResult failed = no_Data(fd, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(-1, failed.result);
    EXPECT_EQ(EIO, failed.error);
    // A host error is reported in the header of a successful ioctl, without sense. A caller that
    // looks only at the return value or the sense would take the command for completed.
    SgResult blocked = data_Out(fd, {0xB5, 0xEF, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}, std::vector<uint8_t>(512));
    EXPECT_EQ(0, blocked.result);
    EXPECT_EQ(0x07, blocked.header.host_status);
    EXPECT_EQ(0, blocked.header.sb_len_wr);
    EXPECT_EQ(unsigned(SG_INFO_CHECK), blocked.header.info);
    SgResult driver = no_Data(fd, cdb10(0x35, 0, 0));
    EXPECT_EQ(0x06, driver.header.driver_status);
    SgResult busy = data_In(fd, {0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 8);
    EXPECT_EQ(SimStatus::BUSY, busy.header.status);
    // BUSY is 0x08 and is shifted right by one, as for any masked status.
    EXPECT_EQ(0x04, busy.header.masked_status);
    EXPECT_EQ(0, busy.header.sb_len_wr);
    struct sg_scsi_id id;
    EXPECT_EQ(-1, os()->ioctl(fd, SG_GET_SCSI_ID, &id));
    EXPECT_EQ(ENODEV, errno);
    EXPECT_TRUE(no_Data(fd, {0, 0, 0, 0, 0, 0}).good());
}

TEST_F(SimDiskTest, SlowCommandsMoveTheVirtualClock)
{
    open_Sas();
    ScopedVirtualClock clock;
    // All three rules match the same opcode. Each is good for one use, so the three calls below
    // take them in the order added.
    device->faults().add(SimFault::on_Opcode(0x00).take_Ms(2500).once());
    device->faults().add(SimFault::on_Opcode(0x00).take_Ms(16000).once());
    device->faults().add(SimFault::on_Opcode(0x00).take_Ms(16000).completes_Late().once());
    const uint64_t start = clock->now_Nanoseconds();

    SgResult slow = no_Data(fd, {0, 0, 0, 0, 0, 0}, 15000);
    EXPECT_TRUE(slow.good());
    EXPECT_EQ(2500u, slow.header.duration);
    EXPECT_EQ(2500000000ULL, clock->now_Nanoseconds() - start);

    SgResult timedOut = no_Data(fd, {0, 0, 0, 0, 0, 0}, 15000);
    EXPECT_EQ(0, timedOut.result);
    EXPECT_EQ(SimHostStatus::DID_TIME_OUT, timedOut.header.host_status);
    // 2500 ms and 16000 ms: a command that times out moves the clock by its full scripted time and
    // not by the 15000 ms it was allowed.
    EXPECT_EQ(18500000000ULL, clock->now_Nanoseconds() - start);

    // Takes as long as the one before and goes past its timeout too, but completes_Late() lets it
    // end with good status, and the duration shows the overrun.
    SgResult late = no_Data(fd, {0, 0, 0, 0, 0, 0}, 15000);
    EXPECT_TRUE(late.good());
    EXPECT_EQ(16000u, late.header.duration);
    EXPECT_TRUE(clock->waits().empty()); // time inside a command is not a wait of the library
}

// ---- The command log ----

TEST_F(SimDiskTest, CommandLogRecordsWhatWasSentAndDecodesIt)
{
    open_Sas();
    std::vector<uint8_t> data = pattern(1024, 2);
    // No timeout is given, so the 15000 ms checked below is the helper's default; the read passes
    // 60000 to show that the log keeps the value of each command.
    data_Out(fd, cdb10(0x2A, 0x10, 2), data);
    device->faults().add(SimFault::on_Opcode(0x28).check_Condition(0x03, 0x11, 0x00).once());
    data_In(fd, cdb10(0x28, 0x10, 2), 1024, 60000);
    std::vector<SimCommandRecord> records = sim->log().sg_Io("/dev/sg1");
    ASSERT_EQ(2u, records.size());
    const SimCommandRecord& write = records[0];
    EXPECT_EQ(SG_IO, write.request);
    EXPECT_EQ('S', write.headerKind);
    EXPECT_EQ(cdb10(0x2A, 0x10, 2), write.cdb);
    EXPECT_EQ(SG_DXFER_TO_DEV, write.direction);
    EXPECT_EQ(1024u, write.dxferLen);
    EXPECT_EQ(15000u, write.timeoutMs);
    EXPECT_EQ(252u, write.maxSenseLen);
    EXPECT_EQ(data, write.dataOut);
    const SimCommandRecord& read = records[1];
    EXPECT_EQ(60000u, read.timeoutMs);
    // The log keeps the data sent to the drive but enters none for a read, so a test has to check
    // the data read in the result of the command.
    EXPECT_TRUE(read.dataOut.empty());
    EXPECT_EQ(SimStatus::CHECK_CONDITION, read.status);
    // The failed read is spelled out with its CDB, direction, length, timeout and room for sense,
    // then the outcome. Tests print this text when a check fails, so a change of its wording has
    // to be made here as well.
    EXPECT_EQ("/dev/sg1 SG_IO READ (10) [28 00 00 00 00 10 00 00 02 00] from-device 1024 B, 60000 ms, sense 252 -> "
              "CHECK CONDITION sense 03h 11h/00h host 00h driver 08h",
              read.text());
    EXPECT_EQ(2u, sim->log().cdbs().size());
    EXPECT_NE(std::string::npos, sim->log().text().find("WRITE (10)"));
    sim->log().clear();
    EXPECT_EQ(0u, sim->log().size());
}

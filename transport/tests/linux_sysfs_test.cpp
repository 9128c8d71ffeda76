// Linux handles and sysfs: node kinds, the driver version grammar, the sysfs walk and the
// generic/block mapping on the simulated machine, and the matching of mounted file systems.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "linux_sim_fixture.h"
#include "memory_safety.h"
#include "linux/sg_helper_internal.h"
#include "sim_machine.h"

namespace
{

// The walk on a record zeroed and preset as set_Device_Fields_From_Handle does.
struct Walk
{
    // The presets go in before the walk because it leaves them alone where a class entry is
    // absent, so a SCSI drive type afterwards may be a preset and not something read. The walk
    // prints to standard output; stdout_Of keeps that text for comparison.
    explicit Walk(const char* handle)
    {
        info = static_cast<sysFsInfo*>(safe_calloc(1, sizeof(sysFsInfo)));
        info->driveType = SCSI_DRIVE;
        info->interfaceType = SCSI_INTERFACE;
        output = stdout_Of([&] { get_Linux_SYS_FS_Info(handle, info); });
    }
    ~Walk() { safe_Free(&info); }
    // A copy would hold the same record pointer, and both destructors would free it.
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    sysFsInfo* operator->() { return info; }
    sysFsInfo* info = nullptr;
    std::string output;
};

struct MappedNames
{
    eReturnValues result = UNKNOWN;
    std::string generic;
    std::string block;
};

// The mapping call hands back heap strings through its two out pointers; they are copied into
// owned strings and released here.
MappedNames map_Names(const char* handle)
{
    MappedNames names;
    char* generic = nullptr;
    char* block = nullptr;
    names.result = map_Block_To_Generic_Handle(handle, &generic, &block);
    // A std::string must not be built from a null pointer, and after a refusal the out pointers
    // are still null.
    if (names.result == SUCCESS)
    {
        names.generic = generic;
        names.block = block;
    }
    safe_Free(&generic);
    safe_Free(&block);
    return names;
}

// ---- Node kinds ----

struct NodeKindCase
{
    const char* name;
    bool block;
    bool generic;
    bool bsg;
    bool nvme;
};

// Each row sets at most one flag, so the kinds are also shown to exclude one another. Tape and
// optical nodes count as block handles, while an NVMe namespace does not. Empty and null names
// belong to no kind.
TEST(LinuxNodeKinds, TellsTheKindFromTheName)
{
    const NodeKindCase cases[] = {
        {"/dev/sda", true, false, false, false},     {"/dev/st0", true, false, false, false},
        {"/dev/sr0", true, false, false, false},     {"/dev/scd0", true, false, false, false},
        {"/dev/sg3", false, true, false, false},     {"/dev/bsg/0:0:0:0", false, false, true, false},
        {"/dev/nvme0n1", false, false, false, true}, {"", false, false, false, false},
        {nullptr, false, false, false, false},
    };
    for (const NodeKindCase& c : cases)
    {
        SCOPED_TRACE(c.name != nullptr ? c.name : "(null)");
        EXPECT_EQ(is_Block_Device_Handle(c.name), c.block);
        EXPECT_EQ(is_SCSI_Generic_Handle(c.name), c.generic);
        EXPECT_EQ(is_Block_SCSI_Generic_Handle(c.name), c.bsg);
        EXPECT_EQ(is_NVMe_Handle(c.name), c.nvme);
    }
}

// ---- Driver version grammar ----

struct VersionCase
{
    // The return value is kept apart from what was stored: parsed counts the numbers read before
    // the parser stopped, so a refused text can still have a count above 0.
    const char* text;
    bool valid;
    uint8_t parsed;
    uint32_t numbers[4];
};

// At least two dotted numbers are required, a third may follow, and a fourth is accepted only in
// brackets after the third. The closing bracket may be absent, but text after it refuses the
// string. Refusal keeps what was read: "1.2.3-k" gives 1, 2, 3 and a count of 3. 4294967296 is one
// more than a uint32_t holds, so that row stops with a count of 0.
TEST(LinuxDriverVersion, ParsesTheModuleVersionGrammar)
{
    const VersionCase cases[] = {
        {"3.0", true, 2, {3, 0, 0, 0}},        {"3.5.36", true, 3, {3, 5, 36, 0}},
        {"1.2.3[4]", true, 4, {1, 2, 3, 4}},   {"1.2.3[4", true, 4, {1, 2, 3, 4}},
        {"1.2[4]", false, 2, {1, 2, 0, 0}}, // a revision must come before "["
        {"1.2.3[4]x", false, 4, {1, 2, 3, 4}}, {"1.2.3-k", false, 3, {1, 2, 3, 0}},
        {"3.0\n", false, 2, {3, 0, 0, 0}},                                               // the caller strips line ends
        {"1.", false, 1, {1, 0, 0, 0}},        {"4294967296.1", false, 0, {0, 0, 0, 0}}, // overflow
        {"v1.2", false, 0, {0, 0, 0, 0}},      {"", false, 0, {0, 0, 0, 0}},
    };
    for (const VersionCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        uint32_t numbers[4] = {0, 0, 0, 0};
        // No row expects 99, so a parser that never writes the count fails the comparison.
        uint8_t parsed = 99;
        EXPECT_EQ(get_Driver_Version_Info_From_String(c.text, numbers, 4, &parsed), c.valid);
        EXPECT_EQ(parsed, c.parsed);
        for (uint8_t index = 0; index < c.parsed && index < 4; ++index)
        {
            EXPECT_EQ(numbers[index], c.numbers[index]) << "number " << int(index);
        }
    }
}

// A list length of 3 is refused although "1.2" needs two slots, and the count is still reset from
// 99 to 0. Null text is refused even with the right length.
TEST(LinuxDriverVersion, RefusesAListThatIsNotFourLong)
{
    uint32_t numbers[4] = {};
    uint8_t parsed = 99;
    EXPECT_FALSE(get_Driver_Version_Info_From_String("1.2", numbers, 3, &parsed));
    EXPECT_EQ(parsed, 0);
    EXPECT_FALSE(get_Driver_Version_Info_From_String(nullptr, numbers, 4, &parsed));
}

// ---- Mount table matching ----

struct MountMatchCase
{
    const char* fsName;
    const char* disk;
    bool matches;
};

// A prefix match alone would be wrong. After a disk name ending in a letter the partition is bare
// digits, so sda15 belongs to sda and sdaa1 does not. After a name ending in a digit it is "p" and
// digits: nvme0n1p1 belongs to nvme0n1, while nvme0n11 is another namespace and a lone "p" is
// refused. The directory counts too, which rules out /dev/mapper/sda1.
TEST(LinuxMountMatching, MatchesTheDiskAndItsPartitionsOnly)
{
    const MountMatchCase cases[] = {
        {"/dev/sda", "/dev/sda", true},
        {"/dev/sda1", "/dev/sda", true},
        {"/dev/sda15", "/dev/sda", true},
        {"/dev/sdaa1", "/dev/sda", false},
        {"/dev/sdaa", "/dev/sda", false},
        {"/dev/sdb1", "/dev/sda", false},
        {"/dev/nvme0n1", "/dev/nvme0n1", true},
        {"/dev/nvme0n1p1", "/dev/nvme0n1", true},
        {"/dev/nvme0n10p1", "/dev/nvme0n1", false},
        {"/dev/nvme0n11", "/dev/nvme0n1", false},
        {"/dev/nvme0n1p", "/dev/nvme0n1", false},
        {"/dev/mmcblk0p2", "/dev/mmcblk0", true},
        {"/dev/mapper/sda1", "/dev/sda", false},
        {"tmpfs", "/dev/sda", false},
        {"/dev/sda1", "sda", true},
        {"/dev/sda1", "", false},
    };
    for (const MountMatchCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.fsName) + " vs " + c.disk);
        EXPECT_EQ(is_Device_Or_Partition_Of(c.fsName, c.disk), c.matches);
    }
}

// ---- The sysfs walk ----

TEST(LinuxSysfsWalk, UsbNodeReadsTheUsbDeviceAndFindsItsBlockTwin)
{
    ScopedSimMachine sim;
    sim->add_Usb_Disk(nodes_Of("sg2", "sdb", {6, 0, 0, 0}));
    Walk walk("/dev/sg2");

    // The preset was SCSI_INTERFACE, so USB can only come from the walk. The drive type equals its
    // preset and does not prove a read.
    EXPECT_EQ(walk->interfaceType, USB_INTERFACE);
    EXPECT_EQ(walk->driveType, SCSI_DRIVE);
    EXPECT_EQ(walk->adapterInfo.adapterType, ADAPTER_TYPE_USB);
    EXPECT_TRUE(walk->adapterInfo.vendorIdValid && walk->adapterInfo.productIdValid && walk->adapterInfo.revisionValid);
    EXPECT_EQ(walk->adapterInfo.vendorId, 0x174Cu);
    EXPECT_EQ(walk->adapterInfo.productId, 0x55AAu);
    EXPECT_EQ(walk->adapterInfo.revision, 0x0100u);
    EXPECT_STREQ(walk->driverInfo.driverName, "usb-storage");
    EXPECT_EQ(walk->scsiAddress.host, 6);
    EXPECT_EQ(walk->scsiAddress.channel, 0);
    EXPECT_EQ(walk->scsiAddress.target, 0);
    EXPECT_EQ(walk->scsiAddress.lun, 0);
    EXPECT_STREQ(walk->handleName, "/dev/sg2");
    EXPECT_STREQ(walk->secondHandleName, "/dev/sdb");
    EXPECT_EQ(walk->queueDepth, 32);
    EXPECT_NE(std::string(walk->sysfsPath).find("/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0/scsi_generic/sg2"),
              std::string::npos)
        << walk->sysfsPath;
}

TEST(LinuxSysfsWalk, SataOnAhciReadsTheControllerAndItsDriverVersion)
{
    ScopedSimMachine sim;
    sim->add_Sata_Ahci_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    Walk walk("/dev/sda");

    EXPECT_EQ(walk->driveType, ATA_DRIVE);
    EXPECT_EQ(walk->interfaceType, IDE_INTERFACE);
    EXPECT_EQ(walk->adapterInfo.adapterType, ADAPTER_TYPE_PCI);
    EXPECT_EQ(walk->adapterInfo.vendorId, 0x8086u);
    EXPECT_EQ(walk->adapterInfo.productId, 0xA102u);
    EXPECT_EQ(walk->adapterInfo.revision, 0x31u);
    EXPECT_FALSE(walk->adapterInfo.specifierIdValid);
    EXPECT_STREQ(walk->driverInfo.driverName, "ahci");
    // The version file ends with a line feed; it is no part of the version.
    EXPECT_STREQ(walk->driverInfo.driverVersionString, "3.0");
    EXPECT_TRUE(walk->driverInfo.majorValid && walk->driverInfo.minorValid);
    // "3.0" yields two numbers, so only the first two flags may be set. The flags are what tell a
    // real minor of 0 from a field that was never filled.
    EXPECT_FALSE(walk->driverInfo.revisionValid || walk->driverInfo.buildValid);
    EXPECT_EQ(walk->driverInfo.major, 3u);
    EXPECT_EQ(walk->driverInfo.minor, 0u);
    EXPECT_EQ(walk.output, "versionFileData = 3.0\n");
    EXPECT_STREQ(walk->handleName, "/dev/sda");
    EXPECT_STREQ(walk->secondHandleName, "/dev/sg0");
}

TEST(LinuxSysfsWalk, SasHbaKeepsAVersionTextOutsideTheGrammar)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg1", "sdb", {1, 0, 2, 0}));
    Walk walk("/dev/sg1");

    EXPECT_EQ(walk->interfaceType, SCSI_INTERFACE);
    EXPECT_EQ(walk->driveType, SCSI_DRIVE);
    EXPECT_EQ(walk->adapterInfo.vendorId, 0x1000u);
    EXPECT_EQ(walk->adapterInfo.productId, 0x0097u);
    EXPECT_STREQ(walk->driverInfo.driverName, "mpt3sas");
    // Four dotted parts do not fit the grammar, which takes a fourth number only in brackets. The
    // text is kept, but no number is published: major stays 0 although the string starts with a
    // readable 43.
    EXPECT_STREQ(walk->driverInfo.driverVersionString, "43.100.00.00");
    EXPECT_FALSE(walk->driverInfo.majorValid);
    EXPECT_EQ(walk->driverInfo.major, 0u);
    EXPECT_EQ(walk->scsiAddress.host, 1);
    EXPECT_EQ(walk->scsiAddress.target, 2);
    EXPECT_STREQ(walk->secondHandleName, "/dev/sdb");
}

TEST(LinuxSysfsWalk, BsgNodeNamesItsBsgHandleAndHasNoTwin)
{
    ScopedSimMachine sim;
    sim->add_Bsg_Only_Node({3, 0, 1, 0});
    Walk walk("/dev/bsg/3:0:1:0");

    EXPECT_EQ(walk->interfaceType, SCSI_INTERFACE);
    EXPECT_STREQ(walk->handleName, "/dev/bsg/3:0:1:0");
    EXPECT_STREQ(walk->secondHandleName, "");
    EXPECT_EQ(walk->scsiAddress.host, 3);
    EXPECT_EQ(walk->scsiAddress.target, 1);
}

// Both rows add the same kind of SAS disk and open the same sg node; they differ in the block
// node's name. The drive type must therefore follow from the twin: sr0 gives ATAPI, st0 gives
// tape.
TEST(LinuxSysfsWalk, OpticalAndTapeTwinsSetTheDriveType)
{
    struct Case
    {
        const char* block;
        eDeviceKind type;
    };
    for (const Case& c : {Case{"sr0", ATAPI_DRIVE}, Case{"st0", TAPE_DRIVE}})
    {
        SCOPED_TRACE(c.block);
        ScopedSimMachine sim;
        sim->add_Sas_Disk(nodes_Of("sg4", c.block, {4, 0, 0, 0}));
        Walk walk("/dev/sg4");
        EXPECT_EQ(walk->driveType, static_cast<uint32_t>(c.type));
        EXPECT_EQ(std::string(walk->secondHandleName), std::string("/dev/") + c.block);
    }
}

// Without the type file the value is taken from the device's INQUIRY data. An array controller is
// used because the zeroed record already holds 0, the direct-access type, and a plain disk could
// not show that anything was read. The queue depth has no such second source and stays 0.
TEST(LinuxSysfsWalk, PeripheralTypeComesFromInquiryWhenTheTypeFileIsMissing)
{
    ScopedSimMachine sim;
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.peripheralType = PERIPHERAL_STORAGE_ARRAY_CONTROLLER;
    SimScsiDevice& drive = sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}), config);
    // The files have to go before the Walk is built, since its constructor does the reading.
    sim->remove(drive.sysfs_Dir() + "/type");
    sim->remove(drive.sysfs_Dir() + "/queue_depth");
    Walk walk("/dev/sg0");
    EXPECT_EQ(walk->peripheralDeviceType, PERIPHERAL_STORAGE_ARRAY_CONTROLLER);
    EXPECT_EQ(walk->queueDepth, 0);
}

TEST(LinuxSysfsWalk, MissingClassEntriesLeaveThePresetTypes)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    sim->remove("/sys/class/scsi_generic/sg0");
    // With the class link gone the presets stay, and not even the handle name is filled in.
    Walk missingLink("/dev/sg0");
    EXPECT_EQ(missingLink->driveType, SCSI_DRIVE);
    EXPECT_STREQ(missingLink->handleName, "");

    Walk other("/dev/fd0");
    EXPECT_EQ(other->driveType, UNKNOWN_DRIVE);
    EXPECT_EQ(other->interfaceType, SCSI_INTERFACE);

    // The test adds no NVMe device: the name alone settles type, interface and handle name.
    Walk nvme("/dev/nvme0n1");
    EXPECT_EQ(nvme->driveType, NVME_DRIVE);
    EXPECT_EQ(nvme->interfaceType, NVME_INTERFACE);
    EXPECT_STREQ(nvme->handleName, "/dev/nvme0n1");
}

TEST(LinuxSysfsWalk, DeviceFieldsComeFromTheWalk)
{
    ScopedSimMachine sim;
    sim->add_Usb_Disk(nodes_Of("sg2", "sdb", {6, 0, 0, 0}));
    tDevice device = {};
    stdout_Of([&] { set_Device_Fields_From_Handle("/dev/sg2", &device); });
    EXPECT_EQ(device.driveInfo.interfaceType, USB_INTERFACE);
    EXPECT_EQ(device.driveInfo.adapterInfo.vendorId, 0x174Cu);
    EXPECT_STREQ(device.driveInfo.driverInfo.driverName, "usb-storage");
    EXPECT_STREQ(device.osInfo.handleName, "/dev/sg2");
    EXPECT_STREQ(device.osInfo.friendlyName, "sg2");
    EXPECT_TRUE(device.osInfo.secondHandleValid);
    EXPECT_STREQ(device.osInfo.secondHandleName, "/dev/sdb");
    EXPECT_STREQ(device.osInfo.secondHandleFriendlyName, "sdb");
}

// ---- Generic <-> block mapping ----

TEST(LinuxHandleMapping, MapsBothWaysAndSkipsPartitions)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    sim->add_Sas_Disk(nodes_Of("sg1", "sdb", {0, 0, 1, 0}));
    // Partitions appear below their disk in sysfs, and the mapping must still answer "sda" and not
    // "sda1".
    sim->add_Partition("sda", 1);
    sim->add_Partition("sda", 2);

    MappedNames fromBlock = map_Names("/dev/sda");
    EXPECT_EQ(fromBlock.result, SUCCESS);
    EXPECT_EQ(fromBlock.generic, "sg0");
    EXPECT_EQ(fromBlock.block, "sda");

    MappedNames fromGeneric = map_Names("/dev/sg0");
    EXPECT_EQ(fromGeneric.result, SUCCESS);
    EXPECT_EQ(fromGeneric.block, "sda");

    EXPECT_EQ(map_Names("/dev/sg1").block, "sdb");
}

TEST(LinuxHandleMapping, LunNumbersThatShareAPrefixStayApart)
{
    ScopedSimMachine sim;
    // LUN 1's device path is a prefix of LUN 10's, and its names sort first.
    sim->add_Sas_Disk(nodes_Of("sg1", "sdb", {2, 0, 0, 1}));
    // Comparing only as far as the shorter path would accept 2:0:0:1 for 2:0:0:10 and pair sg10
    // with sdb. The whole address has to match, in both directions of the mapping.
    sim->add_Sas_Disk(nodes_Of("sg10", "sdc", {2, 0, 0, 10}));
    EXPECT_EQ(map_Names("/dev/sg10").block, "sdc");
    EXPECT_EQ(map_Names("/dev/sdc").generic, "sg10");
    EXPECT_EQ(map_Names("/dev/sg1").block, "sdb");
}

TEST(LinuxHandleMapping, FallsBackToBsgWithoutTheScsiGenericClass)
{
    ScopedSimMachine sim;
    SimNodes nodes = nodes_Of("", "sda", {0, 0, 0, 0});
    sim->add_Sas_Disk(nodes);
    // With the whole class directory gone the mapping turns to the bsg entry, whose name is the
    // address; hence "0:0:0:0" where an sg name would stand.
    sim->remove("/sys/class/scsi_generic");
    MappedNames names = map_Names("/dev/sda");
    EXPECT_EQ(names.result, SUCCESS);
    EXPECT_EQ(names.generic, "0:0:0:0");

    Walk walk("/dev/sda");
    EXPECT_STREQ(walk->secondHandleName, "/dev/bsg/0:0:0:0");
}

// Three kinds of failure stay distinct: a null handle is BAD_PARAMETER, an NVMe name or an absent
// block node is NOT_SUPPORTED, and an sg node without a block twin is UNKNOWN. The function is
// called directly, not through map_Names, so that the out pointers can be inspected.
TEST(LinuxHandleMapping, RefusalsAndMisses)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg0", "", {0, 0, 0, 0}));
    char* generic = nullptr;
    char* block = nullptr;
    EXPECT_EQ(map_Block_To_Generic_Handle(nullptr, &generic, &block), BAD_PARAMETER);
    EXPECT_EQ(map_Block_To_Generic_Handle("/dev/nvme0n1", &generic, &block), NOT_SUPPORTED);
    EXPECT_EQ(map_Block_To_Generic_Handle("/dev/sdz", &generic, &block), NOT_SUPPORTED);
    EXPECT_EQ(map_Block_To_Generic_Handle("/dev/sg0", &generic, &block), UNKNOWN);
    EXPECT_EQ(generic, nullptr);
    EXPECT_EQ(block, nullptr);
}

// ---- Partitions on the simulated machine ----

class LinuxPartitions : public ::testing::Test
{
  protected:
    // The table mixes entries of sda with near misses: sdaa1 shares its prefix, nvme0n10p1 that of
    // nvme0n1, and tmpfs is no device. sda2 comes last, so a listing has to pass over foreign
    // entries between its two matches.
    void SetUp() override
    {
        sim->add_Sas_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
        sim->add_Mount("/dev/sda1", "/mnt/data");
        sim->add_Mount("/dev/sdaa1", "/mnt/other");
        sim->add_Mount("/dev/nvme0n10p1", "/mnt/nvme10");
        sim->add_Mount("/dev/nvme0n1p2", "/mnt/nvme1");
        sim->add_Mount("tmpfs", "/tmp", "tmpfs");
        sim->add_Mount("/dev/sda2", "/mnt/second disk");
    }
    ScopedSimMachine sim;
};

TEST_F(LinuxPartitions, CountsAndListsOnlyTheDrivesOwnFileSystems)
{
    EXPECT_EQ(get_Partition_Count("/dev/sda"), 2);
    EXPECT_EQ(get_Partition_Count("/dev/nvme0n1"), 1);
    EXPECT_EQ(get_Partition_Count("/dev/sdb"), 0);

    partitionInfo list[2] = {};
    ASSERT_EQ(get_Partition_List("/dev/sda", list, 2), SUCCESS);
    EXPECT_STREQ(list[0].fsName, "/dev/sda1");
    EXPECT_STREQ(list[0].mountPoint, "/mnt/data");
    EXPECT_STREQ(list[1].fsName, "/dev/sda2");
    EXPECT_STREQ(list[1].mountPoint, "/mnt/second disk");
}

// One slot for two file systems reports MEMORY_FAILURE, yet the slot is filled, so the list is not
// empty on that result. Length 0 is a case of its own and returns SUCCESS although two file
// systems are mounted.
TEST_F(LinuxPartitions, AShortListKeepsTheFirstEntries)
{
    partitionInfo list[1] = {};
    EXPECT_EQ(get_Partition_List("/dev/sda", list, 1), MEMORY_FAILURE);
    EXPECT_STREQ(list[0].fsName, "/dev/sda1");
    EXPECT_EQ(get_Partition_List("/dev/sda", list, 0), SUCCESS);
}

// A missing table is an error for the count, where -1 stays distinct from 0 mounts, and for the
// list. The device-level call absorbs it: SUCCESS, with valid information that says no file system
// is active.
TEST_F(LinuxPartitions, WithoutTheMountTableNothingIsActive)
{
    sim->remove("/etc/mtab");
    EXPECT_EQ(get_Partition_Count("/dev/sda"), -1);
    partitionInfo list[1] = {};
    EXPECT_EQ(get_Partition_List("/dev/sda", list, 1), FAILURE);

    tDevice device = {};
    snprintf(device.osInfo.handleName, sizeof(device.osInfo.handleName), "/dev/sda");
    EXPECT_EQ(set_Device_Partition_Info(&device), SUCCESS);
    EXPECT_TRUE(device.osInfo.fileSystemInfo.valid);
    EXPECT_FALSE(device.osInfo.fileSystemInfo.activeFileSystem);
    EXPECT_FALSE(device.osInfo.fileSystemInfo.systemDisk);
}

// /boot counts together with paths below it, so /boot/efi is a system mount, while /bootleg merely
// starts with the same letters. A mount such as /home makes the disk active but not a system disk.
TEST_F(LinuxPartitions, SystemDiskHoldsTheRootOrTheBootFileSystem)
{
    struct Case
    {
        const char* mountPoint;
        bool system;
    };
    const Case cases[] = {{"/", true}, {"/boot", true}, {"/boot/efi", true}, {"/bootleg", false}, {"/home", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mountPoint);
        ScopedSimMachine machine;
        machine->add_Sas_Disk(nodes_Of("sg0", "sdb", {0, 0, 0, 0}));
        machine->add_Mount("/dev/sdb3", c.mountPoint);
        // A decoy: if sdbb1 were taken for a partition of sdb, its root mount would make each row
        // a system disk.
        machine->add_Mount("/dev/sdbb1", "/");
        tDevice device = {};
        // The generic node is looked up through its block twin.
        snprintf(device.osInfo.handleName, sizeof(device.osInfo.handleName), "/dev/sg0");
        // Mount entries name block nodes, so sg0 alone would match none of them.
        snprintf(device.osInfo.secondHandleName, sizeof(device.osInfo.secondHandleName), "/dev/sdb");
        device.osInfo.secondHandleValid = true;
        EXPECT_EQ(set_Device_Partition_Info(&device), SUCCESS);
        EXPECT_TRUE(device.osInfo.fileSystemInfo.activeFileSystem);
        EXPECT_EQ(device.osInfo.fileSystemInfo.systemDisk, c.system);
    }
}

} // namespace

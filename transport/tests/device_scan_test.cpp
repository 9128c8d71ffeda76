// Counting and listing the drives of the simulated machine: node order and filters, the version
// block, arrays smaller than the count, open failures, the RAID handle list and the printed table.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <string>
#include <vector>

#include "device_scan.h"
#include "linux_sim_fixture.h"
#include "linux/sg_helper_internal.h"
#include "sim_machine.h"
#include "sim_os_interface.h"

namespace
{

// The library fills in its own size and version, so list calls made with this block match it.
// ArgumentsAndVersionBlockAreChecked starts from this block and alters one member at a time to be
// refused.
versionBlock this_Version()
{
    versionBlock ver = {};
    get_Version_Block(&ver);
    return ver;
}

// A record array of `count` slots, closed again when the test ends.
struct DeviceArray
{
    // The vector value-initialises its records, so descriptors start at 0, not -1. A record that
    // get_Device_List does not touch therefore still looks open until a test sets its descriptor
    // to -1.
    explicit DeviceArray(size_t count) : records(count) {}
    ~DeviceArray()
    {
        for (tDevice& record : records)
        {
            close_Device(&record);
        }
    }
    // The list call takes the array size in bytes, so slots are multiplied by the record size
    // here. `slots` may be lower than the number of records held, which is how a test offers part
    // of the array; it must not be higher.
    eReturnValues list(uint32_t slots, uint64_t flags = 0)
    {
        return get_Device_List(records.data(), slots * static_cast<uint32_t>(sizeof(tDevice)), this_Version(), flags);
    }
    std::vector<tDevice> records;
};

uint32_t device_Count()
{
    // Starting from an unlikely number exposes a call that reports success without writing the
    // count, even where the expected count is 0.
    uint32_t count = 12345;
    EXPECT_EQ(get_Device_Count(&count, 0), SUCCESS);
    return count;
}

// sg0 SATA, sg1 SAS, sg10 SAS, sg2 USB and one NVMe namespace.
void build_Mixed_Machine(SimMachine& machine)
{
    machine.add_Sata_Ahci_Ata_Disk(nodes_Of("sg0", "sda", {0, 0, 0, 0}));
    machine.add_Sas_Disk(nodes_Of("sg1", "sdb", {1, 0, 0, 0}));
    // sg10 is added before sg2, and it also sorts before sg2 as plain text, so neither insertion
    // order nor a simple string sort yields the order the tests expect.
    machine.add_Sas_Disk(nodes_Of("sg10", "sdk", {1, 0, 1, 0}));
    machine.add_Usb_Disk(nodes_Of("sg2", "sdc", {6, 0, 0, 0}));
    machine.add_Nvme_Controller();
}

TEST(DeviceScan, MixedMachineCountsAndListsInVersionOrder)
{
    ScopedSimMachine sim;
    build_Mixed_Machine(sim.machine());
    ASSERT_EQ(device_Count(), 5u);

    // Declared after `sim` and so destroyed before it: the records are closed while the simulated
    // machine still exists. The other tests that use both keep this order too.
    DeviceArray array(5);
    ASSERT_EQ(array.list(5), SUCCESS);
    // The digits compare as numbers, so 2 comes before 10, and the NVMe namespace follows all sg
    // nodes. The index checks below rely on this order: 2 is the USB disk sg2, 3 the SAS disk
    // sg10, 4 the NVMe drive.
    const char* expected[] = {"/dev/sg0", "/dev/sg1", "/dev/sg2", "/dev/sg10", "/dev/nvme0n1"};
    for (size_t index = 0; index < 5; ++index)
    {
        EXPECT_STREQ(array.records[index].osInfo.handleName, expected[index]) << index;
        EXPECT_TRUE(validate_Device_Struct(array.records[index].versionBlock));
        EXPECT_GE(array.records[index].osInfo.fd, 0) << index;
    }
    EXPECT_EQ(array.records[3].driveInfo.interfaceType, SCSI_INTERFACE);
    EXPECT_EQ(array.records[2].driveInfo.interfaceType, USB_INTERFACE);
    EXPECT_EQ(array.records[4].driveInfo.driveType, NVME_DRIVE);
    // Only the records stay open; every test open was closed again.
    EXPECT_EQ(open_Descriptors(sim.machine()), 5u);
}

TEST(DeviceScan, PresetVerbosityAndScanFlagsReachEachRecord)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg0", "sda", {1, 0, 0, 0}));
    DeviceArray array(1);
    // Verbosity is an input that the caller leaves in the record before listing. It has to survive
    // the clearing that resets maxLba from 99 to 0.
    array.records[0].verbosity = VERBOSITY_QUIET;
    array.records[0].driveInfo.maxLba = 99; // stale data is cleared
    ASSERT_EQ(array.list(1, DEVICE_SCAN_DEPTH_REDUCED), SUCCESS);
    EXPECT_EQ(array.records[0].verbosity, VERBOSITY_QUIET);
    EXPECT_EQ(array.records[0].deviceScanFlags, DEVICE_SCAN_DEPTH_REDUCED);
    EXPECT_EQ(array.records[0].driveInfo.maxLba, 0u);
}

TEST(DeviceScan, WithoutGenericNodesWholeBlockDisksAreListed)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("", "sda", {1, 0, 0, 0}));
    // The partition sits beside its disk as a second block node; if partitions were taken as
    // drives, the count below would be 2.
    sim->add_Partition("sda", 1);
    ASSERT_EQ(device_Count(), 1u);
    // One slot more than there are drives, so that the state of a slot left over after a
    // successful listing can be checked.
    DeviceArray array(2);
    ASSERT_EQ(array.list(2), SUCCESS);
    EXPECT_STREQ(array.records[0].osInfo.handleName, "/dev/sda");
    EXPECT_EQ(array.records[1].osInfo.fd, -1) << "an unused slot is marked closed";
}

TEST(DeviceScan, EmptyMachineCountsZeroAndListFails)
{
    ScopedSimMachine sim;
    EXPECT_EQ(device_Count(), 0u);
    DeviceArray array(1);
    // Counting nothing succeeds with 0, but listing nothing is a failure. The slot is still marked
    // closed, so the destructor finds no descriptor of 0 left from the zeroed record.
    EXPECT_EQ(array.list(1), FAILURE);
    EXPECT_EQ(array.records[0].osInfo.fd, -1);
}

TEST(DeviceScan, ArgumentsAndVersionBlockAreChecked)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg0", "sda", {1, 0, 0, 0}));
    tDevice record = {};
    const versionBlock good = this_Version();
    // Each row breaks one argument and keeps the others valid, so the expected code has a single
    // cause. A bad array or size gives BAD_PARAMETER; a version block that differs in size or
    // version gives LIBRARY_MISMATCH.
    struct Case
    {
        const char* label;
        tDevice* list;
        uint32_t size;
        versionBlock ver;
        eReturnValues expected;
    } cases[] = {
        {"null array", nullptr, sizeof(tDevice), good, BAD_PARAMETER},
        {"zero size", &record, 0, good, BAD_PARAMETER},
        {"wrong record size", &record, sizeof(tDevice), {good.size - 8, good.version}, LIBRARY_MISMATCH},
        {"wrong version", &record, sizeof(tDevice), {good.size, good.version + 1}, LIBRARY_MISMATCH},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(get_Device_List(c.list, c.size, c.ver, 0), c.expected) << c.label;
    }
    EXPECT_EQ(open_Descriptors(sim.machine()), 0u) << "nothing is opened for a refused call";
    uint32_t unused = 0;
    EXPECT_EQ(get_Device_Count(nullptr, 0), BAD_PARAMETER);
    EXPECT_EQ(get_Device_Count(&unused, 0), SUCCESS);
}

TEST(DeviceScan, ArraySmallerThanCountFillsItAndStops)
{
    ScopedSimMachine sim;
    // Creates five SAS disks: target 0 is sg0 with sda at {1, 0, 0, 0}, and target 4 is sg4 with
    // sde at {1, 0, 4, 0}.
    for (uint8_t target = 0; target < 5; ++target)
    {
        const std::string sg = "sg" + std::to_string(target);
        const std::string block = std::string("sd") + static_cast<char>('a' + target);
        sim->add_Sas_Disk(nodes_Of(sg.c_str(), block.c_str(), {1, 0, target, 0}));
    }
    ASSERT_EQ(device_Count(), 5u);
    // The array holds four records but the call is told of three, so the fourth acts as a guard
    // that shows any write past the given size.
    DeviceArray array(4);
    array.records[3].verbosity = VERBOSITY_BUFFERS; // beyond the size given: must stay untouched
    EXPECT_EQ(array.list(3), SUCCESS) << "unexamined handles are not failures";
    EXPECT_STREQ(array.records[2].osInfo.handleName, "/dev/sg2");
    EXPECT_EQ(array.records[3].osInfo.handleName[0], '\0');
    EXPECT_EQ(array.records[3].verbosity, VERBOSITY_BUFFERS);
    // The guard record was never marked closed and still holds descriptor 0 from its zeroing.
    // Setting -1 keeps the destructor from handing close_Device a descriptor that this test did
    // not open.
    array.records[3].osInfo.fd = -1;
    // Listing has to stop once the three slots are full: neither of the two remaining nodes may
    // even be tried.
    for (const SimOpenRecord& open : sim->opens())
    {
        EXPECT_TRUE(open.path.find("sg3") == std::string::npos && open.path.find("sg4") == std::string::npos)
            << open.path;
    }
}

TEST(DeviceScan, OpenFailuresDecideTheResult)
{
    // `failures` pairs a node path with the errno its open returns; `filled` is the number of
    // records that must end up open. One failure beside one success gives the warning. With no
    // success at all the errors decide: EACCES on both drives gives PERMISSION_DENIED, EIO with
    // ENODEV gives FAILURE.
    struct Case
    {
        const char* label;
        unsigned drives;
        std::vector<std::pair<const char*, int>> failures;
        eReturnValues expected;
        size_t filled;
    } cases[] = {
        {"one of three fails", 3, {{"/dev/sg1", EIO}}, WARNING_NOT_ALL_DEVICES_ENUMERATED, 2},
        {"every drive refused", 2, {{"/dev/sg0", EACCES}, {"/dev/sg1", EACCES}}, PERMISSION_DENIED, 0},
        {"every drive fails", 2, {{"/dev/sg0", EIO}, {"/dev/sg1", ENODEV}}, FAILURE, 0},
        {"one refused, one opens", 2, {{"/dev/sg0", EACCES}}, WARNING_NOT_ALL_DEVICES_ENUMERATED, 1},
        // As many failures as drives opened is still a partial success, not a failure.
        {"two of four fail", 4, {{"/dev/sg0", EIO}, {"/dev/sg2", EIO}}, WARNING_NOT_ALL_DEVICES_ENUMERATED, 2},
    };
    for (const Case& c : cases)
    {
        // A new machine for each row keeps the failures set for one row from reaching the next.
        ScopedSimMachine sim;
        for (unsigned target = 0; target < c.drives; ++target)
        {
            const std::string sg = "sg" + std::to_string(target);
            const std::string block = std::string("sd") + static_cast<char>('a' + target);
            sim->add_Sas_Disk(nodes_Of(sg.c_str(), block.c_str(), {1, 0, static_cast<uint8_t>(target), 0}));
        }
        for (const auto& failure : c.failures)
        {
            sim->fail_Open(failure.first, failure.second);
        }
        // The count does not depend on whether a node can be opened, so it still includes the
        // drives whose open is set to fail.
        EXPECT_EQ(device_Count(), c.drives) << c.label;
        DeviceArray array(c.drives);
        EXPECT_EQ(array.list(c.drives), c.expected) << c.label;
        size_t filled = 0;
        for (const tDevice& record : array.records)
        {
            // A descriptor of 0 or more counts as filled. This works only because the listing
            // marks unused slots with -1; a slot left zeroed would be counted as open.
            filled += record.osInfo.fd >= 0 ? 1 : 0;
            for (const auto& failure : c.failures)
            {
                // A node whose open failed must not leave its name behind in any slot, including
                // the slots that stay closed.
                EXPECT_STRNE(record.osInfo.handleName, failure.first) << c.label;
            }
        }
        EXPECT_EQ(filled, c.filled) << c.label;
        EXPECT_EQ(open_Descriptors(sim.machine()), c.filled) << c.label;
    }
}

TEST(DeviceScan, NodeFiltersTakeWholeDrivesOnly)
{
    // The filters have the signature that scandir expects: nonzero keeps the entry. The rows set
    // whole drives such as sdaa and nvme0n1 against the partitions sda1 and nvme0n1p1, and against
    // nvme0, which has no namespace part.
    struct Case
    {
        int (*filter)(const struct dirent*);
        const char* name;
        bool accepted;
    } cases[] = {
        {sg_filter, "sg0", true},          {sg_filter, "sg10", true},         {sg_filter, "bsg", false},
        {sd_filter, "sda", true},          {sd_filter, "sdaa", true},         {sd_filter, "sda1", false},
        {nvme_filter, "nvme0n1", true},    {nvme_filter, "nvme0n1p1", false}, {nvme_filter, "nvme0", false},
        {ciss_filter, "cciss/c0d0", true}, {ciss_filter, "cciss", false},     {smartpqi_filter, "sg0", false},
    };
    for (const Case& c : cases)
    {
        struct dirent entry = {};
        // Copying at most one byte less than the field into a zeroed entry leaves the name
        // terminated whatever its length.
        strncpy(entry.d_name, c.name, sizeof(entry.d_name) - 1);
        EXPECT_EQ(c.filter(&entry) != 0, c.accepted) << c.name;
    }
}

TEST(DeviceScan, NvmePartitionsAreNotListed)
{
    ScopedSimMachine sim;
    sim->add_Nvme_Controller();
    // The partition is added next to the one namespace, so a count of 2 would mean that it was
    // taken for a drive.
    sim->add_Partition("nvme0n1", 1);
    ASSERT_EQ(device_Count(), 1u);
}

TEST(RaidScanList, AddsOnceAndRemovesInPlace)
{
    raidHandleToScan* head = nullptr;
    raidHandleToScan* tail = nullptr;
    raidHandleToScan orphan = {};
    EXPECT_EQ(add_RAID_Handle_If_Not_In_List(nullptr, &orphan, "x", RAID_HINT_CISS), nullptr)
        << "a tail without a head";
    // sg3 comes a second time after sg5. That call must still return a usable tail, because its
    // result is what the next call appends to; sg7 then has to land behind sg5, giving sg3, sg5,
    // sg7.
    for (const char* name : {"/dev/sg3", "/dev/sg5", "/dev/sg3", "/dev/sg7"})
    {
        tail = add_RAID_Handle_If_Not_In_List(head, tail, name, RAID_HINT_CISS);
        ASSERT_NE(tail, nullptr);
        // The function receives the head by value and cannot set it, so the caller keeps the node
        // returned by the first call as the head.
        if (head == nullptr)
        {
            head = tail;
        }
    }
    std::vector<std::string> names;
    for (raidHandleToScan* node = head; node != nullptr; node = node->next)
    {
        names.emplace_back(node->handleName);
        EXPECT_EQ(node->raidTypeHint, RAID_HINT_CISS);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"/dev/sg3", "/dev/sg5", "/dev/sg7"}));

    // Removing the middle node links its neighbours.
    raidHandleToScan* successor = remove_RAID_Handle(head->next, head);
    ASSERT_NE(successor, nullptr);
    EXPECT_STREQ(successor->handleName, "/dev/sg7");
    EXPECT_EQ(head->next, successor);

    // Over-long names are cut and terminated.
    raidHandleToScan* longName = add_RAID_Handle(successor, std::string(60, 'n').c_str(), RAID_HINT_ANY);
    ASSERT_NE(longName, nullptr);
    // Sixty characters exceed the name field, so the stored length is exactly the field size less
    // one for the terminator.
    EXPECT_EQ(strlen(longName->handleName), sizeof(longName->handleName) - 1);
    // The long-named node was appended behind sg7, so the list from `head` is now sg3, sg7 and the
    // long name, and one call releases all three.
    delete_RAID_List(head);

    raidHandleToScan* single = add_RAID_Handle(nullptr, "a", 1);
    // Takes the address of the pointer so that it can also set the caller's copy to null, which
    // the next check confirms.
    free_RaidHandleToScan(&single);
    EXPECT_EQ(single, nullptr);
}

TEST(ScanFilters, DriveTypeAndInterfaceBits)
{
    // Flags of 0 let a drive through, and several flags are alternatives: NVME with SCSI passes a
    // SCSI drive. An ATA drive behind USB is refused by SCAN_FILTER_ATA and accepted by
    // SCAN_FILTER_USB, so the interface matters to the drive type filter as well.
    struct Case
    {
        eDeviceKind type;
        eHostInterface interface;
        uint32_t flags;
        bool passes;
    } cases[] = {
        {ATA_DRIVE, IDE_INTERFACE, 0, true},
        {ATA_DRIVE, IDE_INTERFACE, SCAN_FILTER_ATA, true},
        {ATA_DRIVE, USB_INTERFACE, SCAN_FILTER_ATA, false},
        {ATA_DRIVE, USB_INTERFACE, SCAN_FILTER_USB, true},
        {SCSI_DRIVE, SCSI_INTERFACE, SCAN_FILTER_NVME, false},
        {SCSI_DRIVE, SCSI_INTERFACE, SCAN_FILTER_NVME | SCAN_FILTER_SCSI, true},
        {RAID_DRIVE, RAID_INTERFACE, SCAN_FILTER_RAID, true},
        {NVME_DRIVE, NVME_INTERFACE, SCAN_FILTER_NVME_INTERFACE, true},
        {NVME_DRIVE, NVME_INTERFACE, SCAN_FILTER_SCSI_INTERFACE, false},
        {ATA_DRIVE, IDE_INTERFACE, SCAN_FILTER_IDE_INTERFACE, true},
        {SCSI_DRIVE, USB_INTERFACE, SCAN_FILTER_USB_INTERFACE, true},
        {SCSI_DRIVE, RAID_INTERFACE, SCAN_FILTER_RAID_INTERFACE | SCAN_FILTER_NVME_INTERFACE, true},
    };
    for (const Case& c : cases)
    {
        tDevice device = {};
        device.driveInfo.driveType = c.type;
        device.driveInfo.interfaceType = c.interface;
        // Both filters see the same flags and both must agree. Each therefore has to pass a drive
        // when only the other's bits are set, as SCAN_FILTER_ATA alone does for the interface
        // filter.
        EXPECT_EQ(scan_Drive_Type_Filter(&device, c.flags) && scan_Interface_Type_Filter(&device, c.flags), c.passes)
            << c.type << "/" << c.interface << " flags " << c.flags;
    }
}

// ---- The printed table ----

std::string table_Line(const char* vendor, const char* handle, const char* model, const char* serial,
                       const char* firmware)
{
    char line[256];
    // The widths 8, 12, 23, 22 and 10 with four spaces and the line end make 80 characters. The
    // padding is part of the expected text, so a changed column width fails the comparisons. A
    // longer value is not cut; it widens the line.
    snprintf(line, sizeof(line), "%-8s %-12s %-23s %-22s %-10s\n", vendor, handle, model, serial, firmware);
    return line;
}

TEST(ScanAndPrint, PrintsHeaderAndOneLinePerDriveThenClosesThem)
{
    ScopedSimMachine sim;
    build_Mixed_Machine(sim.machine());
    const std::string out = stdout_Of([] { scan_And_Print_Devs(0, VERBOSITY_QUIET); });
    const std::string header = table_Line("Vendor", "Handle", "Model Number", "Serial Number", "FwRev");
    const size_t headerAt = out.find(header);
    ASSERT_NE(headerAt, std::string::npos) << out;
    EXPECT_LT(headerAt, out.find("/dev/sg0")) << out;
    // Each line shows what the opening's identification put in the record.
    EXPECT_NE(out.find(table_Line("ATA", "/dev/sg0", "DREVSIM SATA DISK", "SIMSATA0001", "SIM10001")),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(table_Line("DREVSIM", "/dev/sg10", "SIM SAS HDD", "SIMSAS00001", "S001")), std::string::npos)
        << out;
    EXPECT_NE(out.find(table_Line("NVMe", "/dev/nvme0n1", "DrevSim NVMe SSD", "SIMNVME0000000001", "1.0")),
              std::string::npos)
        << out;
    // The blank after each name ends the handle, so one name cannot match the start of another. If
    // the sg2 line were missing, find would return npos, which is not less than the position of
    // sg10, and the check would fail.
    EXPECT_LT(out.find("/dev/sg2 "), out.find("/dev/sg10 ")) << out;
    // The scan opens its own records, so it has to close them itself; nothing here could do it
    // afterwards.
    EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
}

TEST(ScanAndPrint, FiltersAndMessages)
{
    {
        ScopedSimMachine sim;
        // The whole output is compared, so an empty machine must print the message alone, without
        // the table header.
        EXPECT_EQ(stdout_Of([] { scan_And_Print_Devs(0, VERBOSITY_QUIET); }), "No devices found\n");
    }
    {
        ScopedSimMachine sim;
        build_Mixed_Machine(sim.machine());
        const std::string out = stdout_Of([] { scan_And_Print_Devs(SCAN_FILTER_NVME, VERBOSITY_QUIET); });
        EXPECT_NE(out.find("/dev/nvme0n1"), std::string::npos) << out;
        // The prefix covers all four sg nodes at once, so one search proves that the SATA, SAS and
        // USB disks were left out.
        EXPECT_EQ(out.find("/dev/sg"), std::string::npos) << out;
        EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
    }
    {
        // A node that cannot be opened leaves no line and no open descriptor.
        ScopedSimMachine sim;
        build_Mixed_Machine(sim.machine());
        sim->fail_Open("/dev/sg1", EIO);
        const std::string out = stdout_Of([] { scan_And_Print_Devs(0, VERBOSITY_QUIET); });
        // The blank matters: without it the search would find /dev/sg10, which opens normally and
        // must still have its line.
        EXPECT_EQ(out.find("/dev/sg1 "), std::string::npos) << out;
        EXPECT_NE(out.find("/dev/sg10"), std::string::npos) << out;
        EXPECT_EQ(open_Descriptors(sim.machine()), 0u);
    }
}

TEST(ScanAndPrint, BothHandlesShownWhenAsked)
{
    ScopedSimMachine sim;
    sim->add_Sas_Disk(nodes_Of("sg0", "sda", {1, 0, 0, 0}));
    const std::string both = stdout_Of([] { scan_And_Print_Devs(SCAN_SHOW_BOTH_HANDLES, VERBOSITY_QUIET); });
    EXPECT_NE(both.find("sg0<->sda"), std::string::npos) << both;
    const std::string block = stdout_Of([] { scan_And_Print_Devs(SCAN_SHOW_BLOCK_HANDLE, VERBOSITY_QUIET); });
    // The leading blank is the column separator, so the handle must be the full path /dev/sda in a
    // column of its own. The combined form above shows bare names, without /dev/.
    EXPECT_NE(block.find(" /dev/sda "), std::string::npos) << block;
}

} // namespace

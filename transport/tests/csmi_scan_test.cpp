// Counting and listing the drives behind the CSMI nodes of the RAID handle list: RAID members
// tied to their phys by address or by asking the drive, the phy scan when the sets say too
// little, the duplicate warning, the list's results and the nodes that leave the list.
#include "csmi_sim_fixture.h"

namespace
{
// An address of 0 becomes an all-zero SAS address. Such a member cannot be tied to a phy by
// address, which sends the scan to the drives' own model and serial number.
SimCsmiRaidDriveConfig member(const std::string& model, const std::string& serial, uint64_t address)
{
    SimCsmiRaidDriveConfig drive;
    drive.model = model;
    drive.serial = serial;
    drive.sasAddress = address ? sim_Sas_Address(address) : SimSasAddress{};
    return drive;
}

// A test describes the RAID sets with set_Members(), builds the handle list with make_List() and
// then counts or lists. handles() shows what was opened and list_Names() which nodes are left. A
// scan takes finished CSMI nodes out of the list, so make_List() has to be called again before the
// next scan.
class CsmiScanTest : public CsmiSimFixture
{
  protected:
    // The devices are closed here because the base class, and the simulated driver with it, is
    // destroyed only after this destructor has run.
    ~CsmiScanTest() override
    {
        close_Slots();
        delete_RAID_List(head);
    }
    // Only slots the listing opened hold a CSMI block; the others are as the test left them.
    void close_Slots()
    {
        for (tDevice& slot : slots)
            if (slot.osInfo.csmiDeviceInfo != nullptr)
                close_CSMI_RAID_Device(&slot);
    }
    // A CISS node (not for this layer) in front of the CSMI node.
    void make_List(const std::vector<std::string>& csmiNodes)
    {
        // The previous list is released first, which allows repeated calls within one test.
        delete_RAID_List(head);
        head = add_RAID_Handle(nullptr, "/dev/sg9", RAID_HINT_CISS);
        raidHandleToScan* tail = head;
        for (const std::string& node : csmiNodes)
            tail = add_RAID_Handle(tail, node.c_str(), RAID_HINT_CSMI);
    }
    std::vector<std::string> list_Names() const
    {
        std::vector<std::string> names;
        for (const raidHandleToScan* node = head; node != nullptr; node = node->next)
            names.push_back(node->handleName);
        return names;
    }
    void set_Members(const std::vector<SimCsmiRaidDriveConfig>& drives)
    {
        SimCsmiRaidSetConfig set;
        set.drives = drives;
        hba.config().raidSets = {set};
    }
    eReturnValues list(size_t count)
    {
        // Open slots must be closed before assign() overwrites them, since their CSMI blocks and
        // descriptors could not be reached afterwards.
        close_Slots();
        slots.assign(count, tDevice());
        versionBlock version = {};
        get_Version_Block(&version);
        // The size argument is in bytes and not in slots. The list head is passed by address
        // because the scan may remove nodes.
        return get_CSMI_RAID_Device_List(slots.data(), static_cast<uint32_t>(count * sizeof(tDevice)), version, 0,
                                         &head);
    }
    std::vector<std::string> handles() const
    {
        std::vector<std::string> names;
        // Slots that were not filled have an empty handle name and are skipped; the rest keep
        // their slot order.
        for (const tDevice& slot : slots)
            if (slot.osInfo.handleName[0] != '\0')
                names.push_back(slot.osInfo.handleName);
        return names;
    }
    raidHandleToScan* head = nullptr;
    std::vector<tDevice> slots;
};

TEST_F(CsmiScanTest, RaidMembersAreCountedAndListedByAddress)
{
    add_Sata();
    add_Sas();
    set_Members({member("DREVSIM CSMI SATA", "CSMISATA0001", CSMI_SATA_ADDRESS),
                 member("SEAGATE ST4000NM0023", "Z1Z0SAS1", CSMI_SAS_ADDRESS)});
    make_List({"/dev/csmi0"});
    // The odd starting value shows that the function sets the count and does not add to what the
    // caller had in it.
    uint32_t count = 99;
    EXPECT_EQ(SUCCESS, get_CSMI_RAID_Device_Count(&count, 0, &head));
    EXPECT_EQ(2u, count);
    EXPECT_EQ(std::vector<std::string>{"/dev/sg9"}, list_Names()) << "the CSMI node leaves, the CISS node stays";

    make_List({"/dev/csmi0"});
    EXPECT_EQ(SUCCESS, list(4));
    EXPECT_EQ((std::vector<std::string>{"csmi:0:0:0:0:/dev/csmi0", "csmi:0:1:1:0:/dev/csmi0"}), handles());
    EXPECT_STREQ("DREVSIM CSMI SATA", slots[0].driveInfo.modelNumber);
    EXPECT_EQ(ATA_DRIVE, slots[0].driveInfo.driveType);
    EXPECT_STREQ("ST4000NM0023", slots[1].driveInfo.modelNumber);
    EXPECT_EQ(SCSI_DRIVE, slots[1].driveInfo.driveType);
    EXPECT_EQ(std::vector<std::string>{"/dev/sg9"}, list_Names());

    // One slot: the listing stops when it is taken.
    make_List({"/dev/csmi0"});
    // Running out of slots is no error: the result is SUCCESS even though the second member was
    // not listed.
    EXPECT_EQ(SUCCESS, list(1));
    EXPECT_EQ(std::vector<std::string>{"csmi:0:0:0:0:/dev/csmi0"}, handles());
}

TEST_F(CsmiScanTest, MembersWithoutAddressesAreFoundByAskingTheDrives)
{
    add_Sata();
    add_Sas();
    // The members stand in the opposite order to the phys, and the handles must follow the
    // members. The second one gives only the tail of the drive's model and serial number, CSMI
    // SATA and SATA0001, so a partial match has to be enough.
    set_Members({member("SEAGATE ST4000NM0023", "Z1Z0SAS1", 0), member("CSMI SATA", "SATA0001", 0)});
    make_List({"/dev/csmi0"});
    EXPECT_EQ(SUCCESS, list(4));
    EXPECT_EQ((std::vector<std::string>{"csmi:0:1:1:0:/dev/csmi0", "csmi:0:0:0:0:/dev/csmi0"}), handles());
}

TEST_F(CsmiScanTest, NodeAnsweringSeveralControllersLeavesTheListOnce)
{
    // The first node answers for controllers 0 and 1 and is scanned for both: 2 * 1 member, plus 1
    // from the second node, makes 3. It may still be removed only once, or the walk to the next
    // node would break.
    hba.config().controllerNumbers = {0, 1};
    add_Sata();
    set_Members({member("DREVSIM CSMI SATA", "CSMISATA0001", CSMI_SATA_ADDRESS)});
    SimCsmiConfig second = sim_Csmi_Controller_Config();
    second.node = "csmi1";
    SimCsmiRaidSetConfig set;
    set.drives = {member("OTHER", "OTHER1", 0x1234)};
    second.raidSets = {set};
    SimCsmiController& other = add_Sim_Csmi_Controller(sim.machine(), second);
    other.add_Sata_Drive(sim_Csmi_Phy(0, 0, 0x1234), csmi_Sata_Drive_Config());
    make_List({"/dev/csmi0", "/dev/csmi1"});
    uint32_t count = 0;
    EXPECT_EQ(SUCCESS, get_CSMI_RAID_Device_Count(&count, 0, &head));
    EXPECT_EQ(3u, count) << "one member under each of two controller numbers, and the second node's";
    EXPECT_EQ(std::vector<std::string>{"/dev/sg9"}, list_Names());
    EXPECT_FALSE(other.records(SimCsmi::GET_RAID_CONFIG).empty()) << "the node after it is still scanned";
}

TEST_F(CsmiScanTest, IncompleteSetsAreCountedOnThePhysWithAWarning)
{
    add_Sata();
    add_Sas();
    // The missing model makes the set incomplete although its address is valid. The count then
    // comes from the phys, giving 2 where the set names one member.
    set_Members({member("", "CSMISATA0001", CSMI_SATA_ADDRESS)});
    make_List({"/dev/csmi0"});
    uint32_t count = 0;
    // The capture must exist before the call, because the warning is printed during it.
    capturedOutput output;
    EXPECT_EQ(SUCCESS, get_CSMI_RAID_Device_Count(&count, 0, &head));
    EXPECT_EQ(2u, count);
    EXPECT_EQ("WARNING: Possible duplicate devices found due to incomplete RAID config response from CSMI driver\n",
              output.standard());
}

TEST_F(CsmiScanTest, ArcsasSetsAreNumberedFromOne)
{
    hba.config().driverName = "arcsas";
    hba.config().raidSetBase = 1;
    add_Sata();
    set_Members({member("DREVSIM CSMI SATA", "CSMISATA0001", CSMI_SATA_ADDRESS)});
    make_List({"/dev/csmi0"});
    uint32_t count = 0;
    EXPECT_EQ(SUCCESS, get_CSMI_RAID_Device_Count(&count, 0, &head));
    EXPECT_EQ(1u, count);
    const std::vector<SimCsmiRecord> configs = hba.records(SimCsmi::GET_RAID_CONFIG);
    ASSERT_EQ(1u, configs.size());
    // The first body byte is the low byte of the requested set number. One single request with the
    // value 1 shows that set 0 was not asked for.
    EXPECT_EQ(1u, configs[0].body[0]);
}

TEST_F(CsmiScanTest, PhyScanResultsAndReusedSlots)
{
    SimAtaDevice& sata = add_Sata();
    add_Sas();
    // A member whose address is on no phy: every phy is opened instead.
    set_Members({member("GONE", "GONE1", 0x7777)});
    capturedOutput output; // the phy scan's opens run at the most verbose level
    make_List({"/dev/csmi0"});
    EXPECT_EQ(SUCCESS, list(4));
    EXPECT_EQ((std::vector<std::string>{"csmi:0:0:0:0:/dev/csmi0", "csmi:0:1:1:0:/dev/csmi0"}), handles());

    // The SATA drive now fails its IDENTIFY while the SAS drive still opens, so the result is a
    // warning and not a failure. The fault has no once(), so it is still active in the next step,
    // where failing SSP takes away the SAS drive as well.
    sata.faults().add(SimAtaFault::on_Command(0xEC).abort());
    make_List({"/dev/csmi0"});
    EXPECT_EQ(WARNING_NOT_ALL_DEVICES_ENUMERATED, list(4));
    EXPECT_EQ(-1, slots[0].osInfo.fd) << "a failed slot keeps no descriptor";

    hba.config().failIoctl[SimCsmi::SSP_PASSTHRU] = EIO;
    make_List({"/dev/csmi0"});
    EXPECT_EQ(FAILURE, list(4)) << "no device at all";
}

TEST_F(CsmiScanTest, PacketDeviceSlotIsReused)
{
    SimAtaDriveConfig packet = csmi_Sata_Drive_Config();
    // Bits 15 and 14 of IDENTIFY word 0 are 10b in 0x8580, which marks a packet device. The scan
    // passes over it and still returns SUCCESS, unlike the failed drive in the test before.
    packet.identifyWords[0] = 0x8580; // a packet device
    add_Sata(0, packet);
    add_Sas();
    set_Members({member("GONE", "GONE1", 0x7777)});
    capturedOutput output;
    make_List({"/dev/csmi0"});
    EXPECT_EQ(SUCCESS, list(4));
    EXPECT_EQ(std::vector<std::string>{"csmi:0:1:1:0:/dev/csmi0"}, handles());
    EXPECT_STREQ("csmi:0:1:1:0:/dev/csmi0", slots[0].osInfo.handleName) << "the first slot is taken again";
}

TEST_F(CsmiScanTest, ConfigurationBufferStaysWithinTheLargestDriveCount)
{
    // A driver claiming more drives per set than any set can hold: the buffer is sized for 240
    // drives and only the entries inside it are read.
    hba.config().maxDrivesPerSet = 0x40000000;
    add_Sata();
    set_Members({member("DREVSIM CSMI SATA", "CSMISATA0001", CSMI_SATA_ADDRESS)});
    make_List({"/dev/csmi0"});
    uint32_t count = 0;
    EXPECT_EQ(SUCCESS, get_CSMI_RAID_Device_Count(&count, 0, &head));
    EXPECT_EQ(1u, count);
    const std::vector<SimCsmiRecord> configs = hba.records(SimCsmi::GET_RAID_CONFIG);
    ASSERT_EQ(1u, configs.size());
    EXPECT_EQ(192u + 136u * 240u - 20u, configs[0].header.length);

    // A drive count above what the buffer holds reads only the entries inside it.
    hba.config().maxDrivesPerSet = 1;
    // The set now claims three drives while the driver states at most one per set; the count must
    // remain at the one real member.
    hba.config().raidSets[0].driveCount = 3;
    make_List({"/dev/csmi0"});
    EXPECT_EQ(SUCCESS, get_CSMI_RAID_Device_Count(&count, 0, &head));
    EXPECT_EQ(1u, count);
}

TEST_F(CsmiScanTest, ArgumentsAndEmptyLists)
{
    uint32_t count = 77;
    EXPECT_EQ(SUCCESS, get_CSMI_RAID_Device_Count(&count, 0, &head));
    EXPECT_EQ(77u, count) << "an empty list leaves the count alone";
    EXPECT_EQ(SUCCESS, list(2));
    EXPECT_TRUE(handles().empty());

    make_List({"/dev/csmi0"});
    versionBlock version = {};
    get_Version_Block(&version);
    EXPECT_EQ(BAD_PARAMETER, get_CSMI_RAID_Device_List(nullptr, sizeof(tDevice), version, 0, &head));
    tDevice one = {};
    EXPECT_EQ(BAD_PARAMETER, get_CSMI_RAID_Device_List(&one, 0, version, 0, &head));
    // A version other than the library's own must be refused before the handle list is touched, so
    // both nodes are still there afterwards.
    version.version = 8;
    EXPECT_EQ(LIBRARY_MISMATCH, get_CSMI_RAID_Device_List(&one, sizeof(tDevice), version, 0, &head));
    EXPECT_EQ(2u, list_Names().size()) << "nothing was scanned";

    // A node that does not open is skipped and stays.
    make_List({"/dev/csmi7"});
    EXPECT_EQ(SUCCESS, get_CSMI_RAID_Device_Count(&count, 0, &head));
    // The count changes from 77 to 0: a list with nodes always sets it, even when no node opens,
    // whereas the empty list above left it alone.
    EXPECT_EQ(0u, count);
    EXPECT_EQ((std::vector<std::string>{"/dev/sg9", "/dev/csmi7"}), list_Names());
}
} // namespace

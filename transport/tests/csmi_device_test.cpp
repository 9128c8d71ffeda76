// Drives opened by "csmi:" handle: parsing, refused handles and paths, phy matching with the
// wildcards, SATA and SAS set-up, the address rules, close, the printer, and the set-up of a
// drive that was opened some other way.
#include "csmi/csmi_device_internal.h"
#include "csmi/csmi_internal.h"
#include "csmi_sim_fixture.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// One handle text and what parsing it should give. Rows for refused handles set only the first two
// members, since the others are compared only when `ok` is true.
struct HandleCase
{
    const char* handle;
    bool ok;
    bool nFlag = false;
    uint32_t controller = 0, port = 0, phy = 0, lun = 0;
    const char* path = nullptr; // null: none
};

TEST(CsmiHandles, FieldsFromTheText)
{
    // The fields run controller, port, phy, lun and then an optional path, with an optional N
    // after the controller: "csmi:0:N:1:2:0:/dev/csmi0" gives controller 0, port 1, phy 2, lun 0.
    // The refused rows cover a non-number, an empty field, 99999999999 (over the 32-bit limit of
    // 4294967295), a missing or empty lun, the wrong letter case and a plain path.
    const std::vector<HandleCase> cases = {
        {"csmi:0:1:2:0:/dev/sg3", true, false, 0, 1, 2, 0, "/dev/sg3"},
        {"csmi:7:255:4:3", true, false, 7, 255, 4, 3, nullptr},
        {"csmi:0:N:1:2:0:/dev/csmi0", true, true, 0, 1, 2, 0, "/dev/csmi0"},
        {"csmi:x:1:2:0", false},
        {"csmi::1:2:0", false},
        {"csmi:99999999999:1:2:0", false},
        {"csmi:0:1:2", false},
        {"csmi:0:1:2:", false},
        {"CSMI:0:1:2:0", false},
        {"/dev/csmi0", false},
    };
    for (const HandleCase& c : cases)
    {
        SCOPED_TRACE(c.handle);
        bool nFlag = false;
        // No row expects 99, so a field the parser leaves unwritten shows up as a mismatch.
        uint32_t controller = 99, port = 99, phy = 99, lun = 99;
        char* path = nullptr;
        EXPECT_EQ(c.ok, get_CSMI_Handle_Fields_From_Input(c.handle, &nFlag, &controller, &port, &phy, &lun, &path));
        if (c.ok)
        {
            EXPECT_EQ(c.nFlag, nFlag);
            EXPECT_EQ(c.controller, controller);
            EXPECT_EQ(c.port, port);
            EXPECT_EQ(c.phy, phy);
            EXPECT_EQ(c.lun, lun);
            // A null path is compared as empty text, so this check does not tell the two apart.
            EXPECT_EQ(std::string(c.path ? c.path : ""), std::string(path ? path : ""));
        }
        // The caller owns the returned path. It starts as null, which `free` accepts, so refused
        // handles need no special case.
        free(path);
    }
    bool n = false;
    uint32_t v = 0;
    // One variable takes all four numbers because only the result matters. The handle itself is
    // valid, as the first row above shows, so the missing path pointer is the reason for the
    // refusal.
    EXPECT_FALSE(get_CSMI_Handle_Fields_From_Input("csmi:0:1:2:0:/dev/sg3", &n, &v, &v, &v, &v, nullptr))
        << "a path with nowhere to put it";
    EXPECT_FALSE(get_CSMI_Handle_Fields_From_Input(nullptr, &n, &v, &v, &v, &v, nullptr));
    EXPECT_TRUE(is_CSMI_Handle("csmi:0:0:0:0"));
    // This check is wider than the parser: a bare "/dev/csmi0" counts as a CSMI handle here,
    // although the parser refuses it above because it has no fields.
    EXPECT_TRUE(is_CSMI_Handle("/dev/csmi0"));
    EXPECT_FALSE(is_CSMI_Handle("/dev/sg0"));
    EXPECT_FALSE(is_CSMI_Handle(nullptr));
}

class CsmiDeviceTest : public CsmiSimFixture
{
  protected:
    using CsmiSimFixture::CsmiSimFixture;
    // Counts opens by exact path text, so a different spelling of the same node is not counted.
    size_t opens_Of(const std::string& path)
    {
        size_t count = 0;
        for (const SimOpenRecord& record : sim->opens())
            count += record.path == path ? 1 : 0;
        return count;
    }
};

TEST_F(CsmiDeviceTest, RefusedHandlesOpenNothing)
{
    add_Sata();
    // The file exists, so a refusal of this path cannot be put down to a missing file.
    sim->root().write_File("/tmp/notes", "x\n");
    // All but the last row must be refused as bad input: no path, an empty path, the N form, a
    // path outside /dev, one that leaves it through "..", a relative path, the bare directory and
    // a bad number. The last is well formed but names a node that is not there, hence `FAILURE`
    // instead.
    const std::vector<std::pair<std::string, eReturnValues>> cases = {
        {"csmi:0:0:0:0", BAD_PARAMETER},
        {"csmi:0:0:0:0:", BAD_PARAMETER},
        {"csmi:0:N:0:0:0:/dev/csmi0", BAD_PARAMETER},
        {"csmi:0:0:0:0:/tmp/notes", BAD_PARAMETER},
        {"csmi:0:0:0:0:/dev/../tmp/notes", BAD_PARAMETER},
        {"csmi:0:0:0:0:csmi0", BAD_PARAMETER},
        {"csmi:0:0:0:0:/dev/", BAD_PARAMETER},
        {"csmi:a:0:0:0:/dev/csmi0", BAD_PARAMETER},
        {"csmi:0:0:0:0:/dev/csmi9", FAILURE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        CsmiDevice device;
        EXPECT_EQ(c.second, open(c.first, device));
        EXPECT_EQ(nullptr, device.osInfo.csmiDeviceInfo);
    }
    EXPECT_EQ(0u, opens_Of("/tmp/notes")) << "only nodes under /dev are opened";
    // The rows with the N and with the bad controller number name this real node, so a zero count
    // shows they were refused before any open.
    EXPECT_EQ(0u, opens_Of("/dev/csmi0"));
    EXPECT_TRUE(hba.records().empty());

    tDevice device = {};
    // The handle is a good one, so the version block is what must cause the refusal.
    device.versionBlock.size = 100;
    device.versionBlock.version = 9;
    EXPECT_EQ(LIBRARY_MISMATCH, get_CSMI_RAID_Device("csmi:0:0:0:0:/dev/csmi0", &device));
}

TEST_F(CsmiDeviceTest, SataDriveSetUpAndPrinted)
{
    SimCsmiConfig config = sim_Csmi_Controller_Config();
    // These two numbers reappear as "0.89" in the printed text below.
    hba.config().csmiMajor = 0;
    hba.config().csmiMinor = 89;
    // The 5 is followed all the way through: it must come back as the port multiplier port and as
    // "RIRR_PORT: 05" in the printout.
    add_Sata(5);
    CsmiDevice sata;
    ASSERT_EQ(SUCCESS, open("csmi:0:0:0:0:/dev/csmi0", sata));
    EXPECT_STREQ("csmi:0:0:0:0:/dev/csmi0", sata.osInfo.handleName);
    // This handle has 23 characters, just enough to fit in the friendly name together with its
    // terminator.
    EXPECT_STREQ("csmi:0:0:0:0:/dev/csmi0", sata.osInfo.friendlyName);
    EXPECT_EQ(RAID_INTERFACE, sata.driveInfo.interfaceType);
    EXPECT_EQ(ATA_DRIVE, sata.driveInfo.driveType);
    EXPECT_EQ(8, sata.osInfo.minimumAlignment);
    EXPECT_EQ(&send_CSMI_IO, sata.issueIo);
    EXPECT_EQ(nullptr, sata.raidDevice);
    const csmiDeviceInfo* info = sata.osInfo.csmiDeviceInfo;
    ASSERT_NE(nullptr, info);
    EXPECT_TRUE(info->csmiDeviceInfoValid);
    EXPECT_TRUE(info->signatureFISValid);
    EXPECT_EQ(5, info->portMultiplierPort);
    EXPECT_EQ(SimCsmi::PROTOCOL_SATA | SimCsmi::PROTOCOL_STP, info->portProtocol);
    EXPECT_EQ(0x08u, info->controllerFlags);
    EXPECT_EQ(89, info->csmiMinorRevision);
    EXPECT_FALSE(info->scsiAddressValid) << "SATA drives are not asked for a SCSI address";

    const std::string text = library_Output_Of([&] { print_CSMI_Device_Info(&sata); });
    // The access level depends on where the test runs, so the expected text is built from the
    // value the library reports, used as an index from 0 to 3.
    const char* access[] = {"None", "Restricted", "Limited", "Full"};
    // Compared only up to the first "Reserved:" line. If that line is missing, `find` gives `npos`
    // and the whole text is compared.
    EXPECT_EQ(std::string("\n=====CSMI Info=====\n\tCSMI Version: 0.89\n\tSecurity Access: ") +
                  access[get_CSMI_Security_Access(nullptr)] +
                  "\n\tCSMI Known driver type: Unknown\n\tPHY ID: 0h\n\tPort ID: 0h\n\tSupported Port Protocols:\n"
                  "\t\tSATA\n\t\tSTP\n\tSAS Address: 4433221100000001h\n\tSAS Lun: 0000000000000000h\n"
                  "\tSCSI Address: Not Valid\n\tSATA Signature FIS:\n\tFisType:\t34 - D2H\n\tRIRR_PORT:\t05\n",
              text.substr(0, text.find("\t\tReserved:")))
        << text;

    // Closing must both reset the descriptor to -1 and clear the pointer. The second close and the
    // printer call below rely on that state.
    EXPECT_EQ(SUCCESS, close_CSMI_RAID_Device(&sata));
    EXPECT_EQ(-1, sata.osInfo.fd);
    EXPECT_EQ(nullptr, sata.osInfo.csmiDeviceInfo);
    EXPECT_EQ(SUCCESS, close_CSMI_RAID_Device(&sata)) << "a second close finds nothing to release";
    EXPECT_EQ(MEMORY_FAILURE, close_CSMI_RAID_Device(nullptr));
    EXPECT_EQ("No CSMI info, not a CSMI supporting device.\n",
              library_Output_Of([&] { print_CSMI_Device_Info(&sata); }));
}

TEST_F(CsmiDeviceTest, LongControllerPathIsCutInTheFriendlyName)
{
    SimCsmiConfig config = sim_Csmi_Controller_Config();
    // A second controller on the same machine. The drive is added to this one alone, so finding it
    // proves that the long path was the one opened.
    config.node = "csmi_controller_node_with_a_long_name";
    SimCsmiController& other = add_Sim_Csmi_Controller(sim.machine(), config);
    other.add_Sata_Drive(sim_Csmi_Phy(0, 0, CSMI_SATA_ADDRESS), csmi_Sata_Drive_Config());
    CsmiDevice sata;
    ASSERT_EQ(SUCCESS, open("csmi:0:0:0:0:/dev/csmi_controller_node_with_a_long_name", sata));
    // The fields take 13 characters ("csmi:0:0:0:0:"), which leaves room for the first 10 of the
    // path, "/dev/csmi_".
    EXPECT_STREQ("csmi:0:0:0:0:/dev/csmi_", sata.osInfo.friendlyName); // 23 characters and the terminator
    EXPECT_STREQ("csmi:0:0:0:0:/dev/csmi_controller_node_with_a_long_name", sata.osInfo.handleName);
    // The model can only come from the drive on the long-named node, so shortening the friendly
    // name did not affect the open.
    EXPECT_STREQ("DREVSIM CSMI SATA", sata.driveInfo.modelNumber);
}

TEST_F(CsmiDeviceTest, PhyWildcardsPickTheFirstMatchingEntry)
{
    add_Sata();
    // Port 1 and phy 4 differ from each other and from the SATA drive's port and phy, so each row
    // can tell which field was matched.
    SimCsmiPhyConfig second = sim_Csmi_Phy(1, 4, CSMI_SAS_ADDRESS);
    second.targetProtocols = SimCsmi::PROTOCOL_SSP;
    second.signatureFis.clear();
    hba.add_Sas_Drive(second, csmi_Sas_Disk_Config());
    struct Case
    {
        const char* handle;
        uint64_t address;
        uint8_t protocols;
    };
    // 255 stands for any port or any phy. "0:255" takes the entry on port 0, while "255:4" takes
    // the one with phy 4. The last row joins port 0 of one entry to phy 4 of the other and must
    // match neither.
    const std::vector<Case> cases = {
        {"csmi:0:255:4:0:/dev/csmi0", CSMI_SAS_ADDRESS, SimCsmi::PROTOCOL_SSP},
        {"csmi:0:1:255:0:/dev/csmi0", CSMI_SAS_ADDRESS, SimCsmi::PROTOCOL_SSP},
        {"csmi:0:0:255:0:/dev/csmi0", CSMI_SATA_ADDRESS, SimCsmi::PROTOCOL_SATA | SimCsmi::PROTOCOL_STP},
        {"csmi:0:1:4:0:/dev/csmi0", CSMI_SAS_ADDRESS, SimCsmi::PROTOCOL_SSP},
        {"csmi:0:0:4:0:/dev/csmi0", 0, 0}, // port and phy of two different entries
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.handle);
        CsmiDevice device;
        // The result is ignored because the last row matches no phy. The CSMI information must be
        // there even so, with a zero address and no protocols.
        open(c.handle, device);
        ASSERT_NE(nullptr, device.osInfo.csmiDeviceInfo);
        const SimSasAddress expected = c.address ? sim_Sas_Address(c.address) : SimSasAddress{};
        EXPECT_EQ(Bytes(expected.begin(), expected.end()),
                  Bytes(device.osInfo.csmiDeviceInfo->sasAddress, device.osInfo.csmiDeviceInfo->sasAddress + 8));
        EXPECT_EQ(c.protocols, device.osInfo.csmiDeviceInfo->portProtocol);
    }
}

TEST_F(CsmiDeviceTest, SasDriveTakesItsAddressFromItsRaidSet)
{
    SimCsmiPhyConfig phy = sim_Csmi_Phy(1, 1, CSMI_SAS_ADDRESS);
    phy.targetProtocols = SimCsmi::PROTOCOL_SSP;
    phy.signatureFis.clear();
    // A LUN that is not zero, so the checks below can tell a LUN that was really picked up from a
    // field left at zero.
    phy.sasLun = {{0, 2, 0, 0, 0, 0, 0, 0}};
    // Host, path and target have different values, so swapping any two of them would be noticed.
    phy.hostIndex = 1;
    phy.pathId = 2;
    phy.targetId = 3;
    phy.lun = 0;
    hba.add_Sas_Drive(phy, csmi_Sas_Disk_Config());
    SimCsmiRaidSetConfig set;
    SimCsmiRaidDriveConfig member;
    member.model = "SEAGATE ST4000NM0023";
    member.serial = "Z1Z0SAS1";
    // The member repeats the phy's SAS address and LUN, so the RAID set and the phy describe the
    // same drive.
    member.sasAddress = sim_Sas_Address(CSMI_SAS_ADDRESS);
    member.sasLun = phy.sasLun;
    set.drives = {member};
    hba.config().raidSets = {set};
    CsmiDevice sas;
    ASSERT_EQ(SUCCESS, open("csmi:0:1:1:0:/dev/csmi0", sas));
    const csmiDeviceInfo* info = sas.osInfo.csmiDeviceInfo;
    EXPECT_TRUE(info->scsiAddressValid);
    EXPECT_EQ(1, info->hostIndex);
    EXPECT_EQ(2, info->pathId);
    EXPECT_EQ(3, info->targetId);
    EXPECT_EQ(Bytes({0, 2, 0, 0, 0, 0, 0, 0}), Bytes(info->sasLUN, info->sasLUN + 8));
    const std::vector<SimCsmiRecord> ssp = hba.records(SimCsmi::SSP_PASSTHRU);
    // Stops the test before `back()` is called on an empty list.
    ASSERT_FALSE(ssp.empty());
    EXPECT_EQ(phy.sasLun, ssp.back().lun) << "commands go to the drive's LUN";
    EXPECT_STREQ("ST4000NM0023", sas.driveInfo.modelNumber);
}

TEST_F(CsmiDeviceTest, IntelDriverEncodesTheAddressInTheSasAddress)
{
    hba.config().driverName = "iaStorAC";
    // The top three bytes carry the address: 07h is the lun, 05h the target and 03h the path, as
    // checked below.
    SimCsmiPhyConfig phy = sim_Csmi_Phy(1, 1, 0x0705030000000000ULL);
    phy.targetProtocols = SimCsmi::PROTOCOL_SSP;
    phy.signatureFis.clear();
    // The simulated phy offers no SCSI address of its own, so the values found can only have come
    // out of the SAS address.
    phy.hasScsiAddress = false;
    hba.add_Sas_Drive(phy, csmi_Sas_Disk_Config());
    CsmiDevice sas;
    ASSERT_EQ(SUCCESS, open("csmi:0:1:1:0:/dev/csmi0", sas));
    const csmiDeviceInfo* info = sas.osInfo.csmiDeviceInfo;
    EXPECT_TRUE(info->scsiAddressValid);
    EXPECT_EQ(0x07, info->lun);
    EXPECT_EQ(0x05, info->targetId);
    EXPECT_EQ(0x03, info->pathId);
    EXPECT_EQ(0, info->hostIndex);

    // The same phy under another driver name: the address bytes must no longer be decoded, so the
    // driver name decides whether they mean anything.
    hba.config().driverName = "rcraid";
    CsmiDevice plain;
    ASSERT_EQ(SUCCESS, open("csmi:0:1:1:0:/dev/csmi0", plain));
    EXPECT_FALSE(plain.osInfo.csmiDeviceInfo->scsiAddressValid);
}

TEST_F(CsmiDeviceTest, UnitSerialNumberStaysInsideItsPage)
{
    SimScsiDiskConfig disk = csmi_Sas_Disk_Config();
    // A 96-byte page has a 4-byte header, which leaves 92 bytes for the serial number. Of the 95
    // characters given, 3 must be dropped.
    disk.serial = std::string(95, 'S'); // more than a 96-byte page holds after its header
    add_Sas(disk);
    CsmiDevice sas;
    open("csmi:0:1:1:0:/dev/csmi0", sas);
    // Room for the 92 characters and a terminator.
    char serial[93];
    // Filled with a value that is not zero, so a terminator found later was written by the probe
    // and was not there by chance.
    std::memset(serial, 0x7F, sizeof(serial));
    ASSERT_TRUE(csmi_Probe_Unit_Serial(&sas, serial));
    EXPECT_EQ(std::string(92, 'S'), std::string(serial));
}

class CsmiJbodTest : public CsmiSimFixture
{
  protected:
    // A record of the drive as another open would leave it: the controller's descriptor and the
    // drive's identity.
    void prepare(tDevice& device, const char* model, const char* serial)
    {
        // Clears the record without freeing anything, so it must not be used on one that already
        // holds CSMI information.
        std::memset(&device, 0, sizeof(device));
        get_Version_Block(&device.versionBlock);
        // The descriptor is the controller's, shared by the records prepared here; it does not
        // belong to the drive.
        device.osInfo.fd = controller_Fd();
        snprintf(device.driveInfo.modelNumber, sizeof(device.driveInfo.modelNumber), "%s", model);
        snprintf(device.driveInfo.serialNumber, sizeof(device.driveInfo.serialNumber), "%s", serial);
    }
    void TearDown() override
    {
        // Frees the information the set-up attached. Records whose set-up failed, or that were not
        // used, pass through here with a null pointer.
        for (tDevice* device : {&first, &second})
            safe_free_csmi_dev_info(&device->osInfo.csmiDeviceInfo);
    }
    tDevice first = {};
    tDevice second = {};
};

TEST_F(CsmiJbodTest, DeviceAddressTiesTheDriveToItsPhy)
{
    add_Sata();
    add_Sas();
    prepare(first, "ST4000NM0023", "Z1Z0SAS1");
    // The record carries the SAS drive's identity, and the 5 must come back as the target. Port 1
    // and phy 1 then show that it was tied to the SAS drive and not to the SATA one.
    ASSERT_EQ(SUCCESS, jbod_Setup_CSMI_Info(0, &first, 0, 0, 0, 5, 0));
    const csmiDeviceInfo* info = first.osInfo.csmiDeviceInfo;
    EXPECT_EQ(1, info->portIdentifier);
    EXPECT_EQ(1, info->phyIdentifier);
    EXPECT_EQ(SimCsmi::PROTOCOL_SSP, info->portProtocol);
    EXPECT_EQ(5, info->targetId);
    EXPECT_EQ(0, info->setupLun);
    EXPECT_TRUE(info->scsiAddressValid);
}

TEST_F(CsmiJbodTest, WithoutAnAddressTheDriveIsProbedOnEachPhy)
{
    hba.config().driverName = "HpCISSs3"; // never asked for a device address
    // The SAS drive is added first, so the probe has to pass over a drive that does not match
    // before it reaches the right one.
    add_Sas();
    add_Sata();
    prepare(first, "DREVSIM CSMI SATA", "CSMISATA0001");
    ASSERT_EQ(SUCCESS, jbod_Setup_CSMI_Info(0, &first, 0, 0, 0, 0, 0));
    EXPECT_EQ(CSMI_DRIVER_HPCISS, first.osInfo.csmiDeviceInfo->knownDriver);
    EXPECT_EQ(0, first.osInfo.csmiDeviceInfo->portIdentifier) << "the SATA drive's phy, after the SAS one";
    // Confirms that the match came from probing: with this driver name, no device address request
    // reached the controller.
    EXPECT_TRUE(hba.records(SimCsmi::GET_DEVICE_ADDRESS).empty());
}

TEST_F(CsmiJbodTest, EmptyModelAndSerialNeverMatch)
{
    hba.config().driverName = "HpCISSs3";
    hba.config().controllerFlags = 0x08;
    add_Sata();
    SimCsmiRaidSetConfig set;
    SimCsmiRaidDriveConfig member;
    member.model = "DREVSIM CSMI SATA";
    member.serial = "CSMISATA0001";
    // The member has the SATA drive's address, model and serial number, so a record with the right
    // texts can be matched to it.
    member.sasAddress = sim_Sas_Address(CSMI_SATA_ADDRESS);
    set.drives = {member};
    hba.config().raidSets = {set};
    // A record that knows neither its model nor its serial number is tied to no drive.
    prepare(first, "", "");
    // Empty text is contained in any text, so a plain containment test would tie this record to
    // the first drive it met. It must be refused, with nothing left attached.
    EXPECT_EQ(NOT_SUPPORTED, jbod_Setup_CSMI_Info(0, &first, 0, 0, 0, 0, 0));
    EXPECT_EQ(nullptr, first.osInfo.csmiDeviceInfo);
    // Its own texts match by containment.
    prepare(second, "CSMI SATA", "SATA0001");
    // "CSMI SATA" lies within "DREVSIM CSMI SATA" and "SATA0001" within "CSMISATA0001", so parts
    // of both texts are enough for a match.
    EXPECT_EQ(SUCCESS, jbod_Setup_CSMI_Info(0, &second, 0, 0, 0, 0, 0));
    ASSERT_NE(nullptr, second.osInfo.csmiDeviceInfo);
    EXPECT_EQ(Bytes({0x44, 0x33, 0x22, 0x11, 0, 0, 0, 1}),
              Bytes(second.osInfo.csmiDeviceInfo->sasAddress, second.osInfo.csmiDeviceInfo->sasAddress + 8));
}

TEST_F(CsmiJbodTest, FailedQueriesLeaveNoCsmiInformation)
{
    add_Sata();
    prepare(first, "DREVSIM CSMI SATA", "CSMISATA0001");
    // The first failure is a status the controller reports for a call that itself goes through;
    // the one below is the ioctl failing.
    hba.config().statusFor[SimCsmi::GET_CNTLR_STATUS] = 1;
    EXPECT_EQ(NOT_SUPPORTED, jbod_Setup_CSMI_Info(0, &first, 0, 0, 0, 0, 0));
    EXPECT_EQ(nullptr, first.osInfo.csmiDeviceInfo);
    // The first fault is removed so that the second refusal can only come from the phy query. The
    // record can be used again without `prepare` because the failed set-up left its pointer null.
    hba.config().statusFor.clear();
    hba.config().failIoctl[SimCsmi::GET_PHY_INFO] = EIO;
    EXPECT_EQ(NOT_SUPPORTED, jbod_Setup_CSMI_Info(0, &first, 0, 0, 0, 0, 0));
    EXPECT_EQ(nullptr, first.osInfo.csmiDeviceInfo);
}
} // namespace

// SCSI-side identification on the simulated machine: what the record says about SAS disks, USB
// enclosures, card readers, SATA drives behind a SAT layer and USB-to-NVMe bridges, and which
// commands the simulated devices received on the way.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cmds.h"
#include "common_public.h"
#include "scsi_identify.h"
#include "linux/sg_helper_internal.h"
#include "sim_machine.h"
#include "sim_usb_nvme_bridges.h"
#include "virtual_clock.h"

namespace
{
// Opens simulated drives through the library and checks two results: the record that get_Device
// fills in, and the commands the simulated machine logged meanwhile. The fixture owns one machine
// and one tDevice; table-driven tests build another machine per row, open its node into that
// tDevice and close it before the row's machine goes away. open_Identified runs opening and
// identification together, whereas open_Unidentified stops at the handle so that a test can call
// an identification function directly. Edited inquiry data and faults on single opcodes steer the
// library into its branches.
constexpr uint8_t OP_INQUIRY = 0x12;
constexpr uint8_t OP_READ_CAPACITY_10 = 0x25;
// The opcode 9Eh is shared by several commands, told apart by the service action in the low five
// bits of CDB byte 1. Checks that mean READ CAPACITY (16) in particular therefore also compare
// (cdb[1] & 0x1F) with 10h.
constexpr uint8_t OP_SERVICE_ACTION_IN_16 = 0x9E;
constexpr uint8_t OP_REPORT_LUNS = 0xA0;

// A USB bridge whose IDs no quirk table knows, so the inquiry data decides.
SimUsbDevice unknown_Usb_Bridge()
{
    SimUsbDevice usb;
    usb.idVendor = 0x4321;
    usb.idProduct = 0x8765;
    return usb;
}

// A SATA drive behind a SAT layer in front of a SAS HBA (the OS sees a SCSI interface), whose
// SCSI face the test chooses.
SimSatLayer& add_Sat_Unit_On_Hba(SimMachine& machine, const SimScsiDiskConfig& scsi,
                                 const SimAtaDriveConfig& ata = sim_Ata_Drive_Config())
{
    const SimPciFunction hba = sim_Sas_Hba();
    const std::string adapter = machine.add_Pci_Function(hba);
    auto unit = std::make_unique<SimSatLayer>(scsi, ata);
    // The reference has to be taken before the unit is moved into the machine: after the move the
    // unique_ptr is empty and the machine owns the layer. The returned reference is thus for use
    // while that machine exists.
    SimSatLayer& layer = *unit;
    // The unit hangs below the HBA's own PCI path, as host 0, target 0, LUN 0, and carries the
    // adapter's name, so the library finds a SAS HBA as its parent. That is why the interface
    // starts out as SCSI although a SATA drive answers behind it.
    machine.add_Scsi_Device(SimNodes(), std::move(unit), hba.path + "/host0/target0:0:0/0:0:0:0", adapter);
    return layer;
}

// Starts from the default USB disk and replaces just the two identification strings, so a row that
// differs in its result from another usb_Face row on the same bridge does so because of vendor and
// product, or of what the row itself edits afterwards.
SimScsiDiskConfig usb_Face(const std::string& vendor, const std::string& product)
{
    SimScsiDiskConfig config = sim_Usb_Disk_Config();
    config.vendor = vendor;
    config.product = product;
    return config;
}

// Opens the node with the given identification depth (scan flags): the opening identifies the
// drive, and the machine's log holds what the opening sent.
eReturnValues open_Identified(SimMachine& machine, tDevice& device, uint64_t depth, const char* node = "/dev/sg0")
{
    // The record is replaced as a whole, so no finding of an earlier row can leak into the next
    // one. It also discards the earlier handle fields, which is why the loops call close_Device at
    // the end of a row before they come back here.
    device = tDevice();
    EXPECT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
    device.deviceScanFlags = depth;
    // Clearing comes after the setup and directly before get_Device, so the log afterwards holds
    // the opening's traffic and nothing from an earlier open on the same machine.
    machine.log().clear();
    return get_Device(node, &device);
}

// Opens the node without identifying it.
void open_Unidentified(tDevice& device, const char* node = "/dev/sg0")
{
    // A failed ASSERT in a void helper leaves the helper but not the calling test, so the test
    // would go on with a record that is not open. The log is not cleared here either; a caller
    // that judges the commands of its next call has to clear it first.
    device = tDevice();
    ASSERT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
    device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
    ASSERT_EQ(SUCCESS, get_Device(node, &device));
    // The open-handle-only flag is taken back after the opening. If it stayed set, the
    // identification functions the test calls next would see it in the record; with 0 they run as
    // for a full discovery.
    device.deviceScanFlags = 0;
}

// Shared by the tests below. Members are built in the order clock, machine, device and destroyed
// in reverse. A test that declares its own ScopedSimMachine does so while the fixture's machine
// still exists, and relies on /dev/sg0 leading to the inner one as long as that lives.
class ScsiIdentify : public ::testing::Test
{
  protected:
    // Runs after a test body even when an ASSERT ended it early, and before the members are
    // destroyed, so the handle is given back while the fixture's machine still exists. After a
    // loop that closed its rows itself, this is one more close on the same record.
    void TearDown() override { close_Device(&device); }

    SimMachine& machine() { return sim.machine(); }
    SimCommandLog& log() { return machine().log(); }

    eReturnValues identify(uint64_t depth = 0) { return open_Identified(machine(), device, depth); }

    // Returns the log's SG_IO records by value. A loop over the result works on a snapshot, and
    // commands sent later do not appear in it.
    std::vector<SimCommandRecord> sent() { return log().sg_Io(); }

    bool sent_Opcode(uint8_t opcode)
    {
        for (const SimCommandRecord& io : sent())
            if (io.opcode() == opcode)
                return true;
        return false;
    }

    // An ATA command went out in an ATA PASS-THROUGH CDB.
    bool ata_Tried() { return sent_Opcode(0xA1) || sent_Opcode(0x85); }

    bool vpd_Requested(uint8_t page)
    {
        // Bit 0 of CDB byte 1 (EVPD) has to be checked together with the page code in byte 2. A
        // standard INQUIRY has 0 in byte 2 as well, so without the bit it would count as a request
        // for page 00h.
        for (const SimCommandRecord& io : sent())
            if (io.opcode() == OP_INQUIRY && (io.cdb[1] & 0x01) != 0 && io.cdb[2] == page)
                return true;
        return false;
    }

    ScopedVirtualClock clock;
    ScopedSimMachine sim;
    tDevice device = tDevice();
};

// ---- The opening's identification by interface ----

struct DispatchCase
{
    const char* what;
    // A function instead of a finished machine, because the row's ScopedSimMachine is created
    // inside the loop and must be empty when the row fills it.
    std::function<void(SimMachine&)> build;
    const char* node;
    eDeviceKind driveType;
    bool standardInquirySent; // the SCSI-side identification ran
    // Says that IDENTIFY went out, not that it was answered: the SAS and USB rows expect true here
    // and still end as SCSI_DRIVE, because the device refused the command.
    bool ataIdentifySent;
};

// Walks one machine per interface through a full opening and compares the drive type with two
// marks from the log. The pairs tell the routes apart: AHCI with a willing device gives ATA
// without INQUIRY, the refusing AHCI port gives both, and NVMe gives neither, since its opening
// needs no SCSI command of these kinds.
TEST_F(ScsiIdentify, OpeningIdentifiesByInterfaceType)
{
    const std::vector<DispatchCase> cases = {
        {"SATA on AHCI: ATA identification only", [](SimMachine& m) { m.add_Sata_Ahci_Ata_Disk(SimNodes()); },
         "/dev/sg0", ATA_DRIVE, false, true},
        {"AHCI port whose device refuses ATA PASS-THROUGH: the SCSI side takes over",
         [](SimMachine& m) { m.add_Sata_Ahci_Disk(SimNodes()); }, "/dev/sg0", SCSI_DRIVE, true, true},
        {"SAS disk", [](SimMachine& m) { m.add_Sas_Disk(SimNodes()); }, "/dev/sg0", SCSI_DRIVE, true, true},
        {"USB disk", [](SimMachine& m) { m.add_Usb_Disk(SimNodes()); }, "/dev/sg0", SCSI_DRIVE, true, true},
        {"NVMe namespace", [](SimMachine& m) { m.add_Nvme_Controller(); }, "/dev/nvme0n1", NVME_DRIVE, false, false},
    };
    for (const DispatchCase& row : cases)
    {
        SCOPED_TRACE(row.what);
        ScopedSimMachine local;
        row.build(local.machine());
        EXPECT_EQ(SUCCESS, open_Identified(local.machine(), device, 0, row.node));
        EXPECT_EQ(row.driveType, device.driveInfo.driveType);
        bool inquiry = false;
        bool ataIdentify = false;
        for (const SimCommandRecord& io : local.machine().log().sg_Io())
        {
            // Byte 1 equal to 0 leaves out VPD requests, which carry the EVPD bit there. What
            // remains is the standard INQUIRY, the sign that the SCSI-side identification ran.
            inquiry = inquiry || (io.opcode() == OP_INQUIRY && io.cdb[1] == 0);
            // The ATA command byte sits at a different place in the two pass-through CDBs: byte 9
            // in the 12-byte form (A1h) and byte 14 in the 16-byte form (85h). ECh there is
            // IDENTIFY DEVICE; looking at the wrong byte would miss the command or match an LBA
            // field.
            ataIdentify = ataIdentify ||
                          ((io.opcode() == 0xA1 && io.cdb[9] == 0xEC) || (io.opcode() == 0x85 && io.cdb[14] == 0xEC));
        }
        EXPECT_EQ(row.standardInquirySent, inquiry) << local.machine().log().text();
        EXPECT_EQ(row.ataIdentifySent, ataIdentify) << local.machine().log().text();
        close_Device(&device);
    }
    // Both a null pointer and a record that was never opened must be turned down with
    // BAD_PARAMETER. The second has a valid address, so a null check alone would not satisfy this.
    EXPECT_EQ(BAD_PARAMETER, fill_Drive_Info_Data(nullptr));
    tDevice unknown = tDevice();
    EXPECT_EQ(BAD_PARAMETER, fill_Drive_Info_Data(&unknown));
}

// ---- What the inquiry data decides ----

struct InquiryCase
{
    const char* what;
    std::function<void(SimMachine&)> build;
    eHostInterface interfaceType;
    eDeviceKind driveType;
    eMediaKind mediaType;
    // Independent of driveType: true means that an ATA PASS-THROUGH CDB was sent, whatever came
    // back. A plain SAS disk has true with SCSI_DRIVE, while the medium changer row has false with
    // the same drive type, which is how the table separates asking and being refused from not
    // asking.
    bool ataTried;
};

// Each row changes a few inquiry fields and expects the interface, the drive type, the media and
// whether ATA was attempted. Several rows form pairs that differ in one property, such as version
// 00h on SAS against version 00h behind USB, or the card reader with and without a card; keep such
// pairs in step when editing one of them.
TEST_F(ScsiIdentify, InquiryDataDecidesWhetherAtaIsTried)
{
    // The lambdas in the table capture this bridge by value. Its IDs are unknown to the quirk
    // table, so the rows that use it get their results from the inquiry strings and fields instead
    // of from USB IDs.
    const SimUsbDevice usb = unknown_Usb_Bridge();
    const std::vector<InquiryCase> cases = {
        {"plain SAS disk: ATA PASS-THROUGH refused, stays SCSI", [](SimMachine& m) { m.add_Sas_Disk(SimNodes()); },
         SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, true},
        {"USB 2.0 + SAT-2 descriptors on a SCSI interface, SYNC bit set",
         [](SimMachine& m) {
             SimScsiDiskConfig face = sim_Sat_Scsi_Config(sim_Ata_Drive_Config());
             face.vendor = "DREVSIM";
             face.product = "USB ENCLOSURE";
             // These two version descriptors decide the row. The unit hangs on an HBA and starts
             // as a SCSI interface, yet the USB descriptor makes the record say USB_INTERFACE, and
             // ATA is tried although the SYNC bit is set. The next row drops the descriptors and
             // gets the opposite on both counts.
             face.versionDescriptors = {0x1729, 0x1EC0};
             // Page 89h is left out on purpose: with the ATA Information page in the list the
             // drive could be recognised from that page, and the row would no longer show what the
             // descriptors and the SYNC bit do.
             face.vpdPages = {0x00, 0x80, 0x83};
             // Pairs of byte offset and mask. {7, 0x10} turns on bit 4 of standard inquiry byte 7,
             // and {6, 0x08} in the medium changer row turns on bit 3 of byte 6, leaving the other
             // bits of the byte as configured.
             face.inquiryBitsSet = {{7, 0x10}};
             add_Sat_Unit_On_Hba(m, face);
         },
         USB_INTERFACE, ATA_DRIVE, MEDIA_HDD, true},
        {"the same enclosure without descriptors: the SYNC bit rules ATA out",
         [](SimMachine& m) {
             SimScsiDiskConfig face = sim_Sat_Scsi_Config(sim_Ata_Drive_Config());
             face.vendor = "DREVSIM";
             face.product = "USB ENCLOSURE";
             face.versionDescriptors.clear();
             face.vpdPages = {0x00, 0x80, 0x83};
             face.inquiryBitsSet = {{7, 0x10}};
             add_Sat_Unit_On_Hba(m, face);
         },
         SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, false},
        {"medium changer bit on a SAS disk",
         [](SimMachine& m) {
             SimScsiDiskConfig config = sim_Sas_Disk_Config();
             config.inquiryBitsSet = {{6, 0x08}};
             m.add_Sas_Disk(SimNodes(), config);
         },
         SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, false},
        {"version 00h on a SAS disk",
         [](SimMachine& m) {
             SimScsiDiskConfig config = sim_Sas_Disk_Config();
             // On a SAS disk version 00h keeps the library from trying ATA at all. The next row
             // sends the same version from behind a USB bridge and expects the attempt, as USB
             // bridges often report a version of 0 in front of a drive that does take ATA
             // commands.
             config.version = 0x00;
             m.add_Sas_Disk(SimNodes(), config);
         },
         SCSI_INTERFACE, SCSI_DRIVE, MEDIA_HDD, false},
        {"version 00h behind USB",
         [usb](SimMachine& m) {
             SimScsiDiskConfig config = sim_Usb_Disk_Config();
             config.version = 0x00;
             m.add_Usb_Disk(SimNodes(), config, usb);
         },
         USB_INTERFACE, SCSI_DRIVE, MEDIA_HDD, true},
        // The quirk table names these USB flash drives; their direct-access device type must not undo it.
        {"flash drive SMI USB DISK",
         [usb](SimMachine& m) { m.add_Usb_Disk(SimNodes(), usb_Face("SMI", "USB DISK"), usb); }, USB_INTERFACE,
         SCSI_DRIVE, MEDIA_SSM_FLASH, false},
        {"flash drive without vendor, revision 8.07",
         [usb](SimMachine& m) {
             SimScsiDiskConfig config = usb_Face("", "Flash Disk");
             config.revision = "8.07";
             m.add_Usb_Disk(SimNodes(), config, usb);
         },
         USB_INTERFACE, SCSI_DRIVE, MEDIA_SSM_FLASH, false},
        {"SMI product the table does not know",
         [usb](SimMachine& m) { m.add_Usb_Disk(SimNodes(), usb_Face("SMI", "USB FLASH"), usb); }, USB_INTERFACE,
         SCSI_DRIVE, MEDIA_HDD, true},
        {"card reader SD/MMC",
         [usb](SimMachine& m) { m.add_Usb_Disk(SimNodes(), usb_Face("Generic-", "SD/MMC"), usb); }, USB_INTERFACE,
         SCSI_DRIVE, MEDIA_SSM_FLASH, false},
        {"card reader MS/MS-Pro",
         [usb](SimMachine& m) { m.add_Usb_Disk(SimNodes(), usb_Face("Generic-", "MS/MS-Pro"), usb); }, USB_INTERFACE,
         SCSI_DRIVE, MEDIA_SSM_FLASH, false},
        {"card reader Compact Flash with a card",
         [usb](SimMachine& m) { m.add_Usb_Disk(SimNodes(), usb_Face("Generic-", "Compact Flash"), usb); },
         USB_INTERFACE, SCSI_DRIVE, MEDIA_SSM_FLASH, true},
        {"card reader Compact Flash without a card",
         [usb](SimMachine& m) {
             SimScsiDevice& reader = m.add_Usb_Disk(SimNodes(), usb_Face("Generic-", "Compact Flash"), usb);
             // TEST UNIT READY (00h) now ends with sense 02h/3Ah/00h, not ready with no medium
             // present. That is the single difference to the row before: with a card ATA is tried
             // and refused, without one it is not tried, and the media type is flash in both.
             reader.faults().add(SimFault::on_Opcode(0x00).check_Condition(0x02, 0x3A, 0x00));
         },
         USB_INTERFACE, SCSI_DRIVE, MEDIA_SSM_FLASH, false},
        {"optical drive",
         [](SimMachine& m) {
             SimScsiDiskConfig config = sim_Sas_Disk_Config();
             config.peripheralType = 0x05;
             config.vpdPages = {0x00, 0x80, 0x83}; // no Block Device Characteristics to say otherwise
             m.add_Sas_Disk(SimNodes(), config);
         },
         SCSI_INTERFACE, SCSI_DRIVE, MEDIA_OPTICAL, false},
        {"NVMe vendor",
         [](SimMachine& m) {
             SimScsiDiskConfig config = sim_Sas_Disk_Config();
             // The vendor string alone moves the media type to MEDIA_NVM, while the drive type
             // stays SCSI and no ATA command goes out. As in the optical row, page B1h is missing
             // from the list so that its rotation data cannot replace that media type.
             config.vendor = "NVMe";
             config.vpdPages = {0x00, 0x80, 0x83};
             m.add_Sas_Disk(SimNodes(), config);
         },
         SCSI_INTERFACE, SCSI_DRIVE, MEDIA_NVM, false},
    };
    for (const InquiryCase& row : cases)
    {
        SCOPED_TRACE(row.what);
        ScopedSimMachine local;
        row.build(local.machine());
        EXPECT_EQ(SUCCESS, open_Identified(local.machine(), device, 0));
        EXPECT_EQ(row.interfaceType, device.driveInfo.interfaceType);
        EXPECT_EQ(row.driveType, device.driveInfo.driveType);
        EXPECT_EQ(row.mediaType, device.driveInfo.mediaType);
        bool ataTried = false;
        for (const SimCommandRecord& io : local.machine().log().sg_Io())
            ataTried = ataTried || io.opcode() == 0xA1 || io.opcode() == 0x85;
        EXPECT_EQ(row.ataTried, ataTried) << local.machine().log().text();
        close_Device(&device);
    }
}

// A full opening whose inquiry data settles the drive as SCSI: unlike the plain SAS row in the
// table above, it must end without one ATA PASS-THROUGH command and without a request for page
// 89h, yet with the mark that this page is absent.
TEST_F(ScsiIdentify, VornakeSasDiskStaysScsiWithItsSerialCut)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.vendor = "VORNAKE";
    config.product = "SAS HDD 4TB";
    config.version = 0x06;
    config.serial = "ZA1B2C3D4E5F";
    machine().add_Sas_Disk(SimNodes(), config);

    ASSERT_EQ(SUCCESS, identify());
    EXPECT_EQ(SCSI_DRIVE, device.driveInfo.driveType);
    EXPECT_STREQ("VORNAKE", device.driveInfo.t10VendorId);
    EXPECT_STREQ("SAS HDD 4TB", device.driveInfo.modelNumber);
    // The configured serial has 12 characters and the record keeps the first 8: ZA1B2C3D4E5F
    // becomes ZA1B2C3D, and the last four are dropped. The wwn, by contrast, is expected to be the
    // configured value unchanged.
    EXPECT_STREQ("ZA1B2C3D", device.driveInfo.serialNumber);
    EXPECT_EQ(config.wwn, device.driveInfo.wwn);
    EXPECT_EQ(6u, device.driveInfo.scsiVersion);
    EXPECT_EQ(config.maxLba, device.driveInfo.maxLba);
    // Logical and physical size differ: eight logical blocks of 512 bytes make up one physical
    // block of 4096.
    EXPECT_EQ(512u, device.driveInfo.logicalBlockSize);
    EXPECT_EQ(4096u, device.driveInfo.physicalBlockSize);
    EXPECT_EQ(1u, device.driveInfo.lunCount);
    EXPECT_TRUE(device.driveInfo.passthroughHacks.scsiHacks.noAtaInformationVpd);
    EXPECT_FALSE(ata_Tried()) << log().text();
    EXPECT_FALSE(vpd_Requested(0x89)) << log().text();
}

// Shows that the supported-pages list is obeyed. Page 89h is marked absent because the list does
// not name it, without a request that would have to be refused, and page 83h is not asked for
// either, which leaves the WWN at 0.
TEST_F(ScsiIdentify, RealPageListWithoutAtaInformationMarksIt)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.vpdPages = {0x00, 0x80};
    // Blanks on both sides are removed, but the one in the middle belongs to the serial, so the
    // record must read "SER 42". The version 1 row in PagesAndCapacityFillTheRecord covers the
    // other source of the serial, which is stored with its padding.
    config.serial = "  SER 42  ";
    machine().add_Sas_Disk(SimNodes(), config);

    ASSERT_EQ(SUCCESS, identify());
    EXPECT_TRUE(device.driveInfo.passthroughHacks.scsiHacks.noAtaInformationVpd);
    EXPECT_STREQ("SER 42", device.driveInfo.serialNumber);
    EXPECT_EQ(0u, device.driveInfo.wwn); // no 83h listed, none read
    EXPECT_FALSE(vpd_Requested(0x83)) << log().text();
    EXPECT_FALSE(vpd_Requested(0x89)) << log().text();
}

// ---- The WWN from the Device Identification page ----

struct WwnCase
{
    const char* what;
    std::vector<SimDesignator> designators;
    uint64_t wwn;
    // In an NAA 5 or NAA 6 name the OUI is the 24 bits right after the first hex digit.
    // 5000C500AABBCCDD splits into 5, 000C50 and 0AABBCCDD, giving 0x000C50; 6001405123456789
    // gives 0x001405 in the same way. A row without a WWN expects 0.
    uint32_t oui; // what the record's WWN gives as IEEE OUI
};

// Takes the designator by value and changes just the length it claims, not the bytes it holds. The
// resulting page contradicts itself, which is what a parser must notice before it reads the
// identifier.
SimDesignator with_Length_Field(SimDesignator designator, int lengthField)
{
    designator.lengthField = lengthField;
    return designator;
}

SimDesignator ascii_Naa(const std::string& text)
{
    SimDesignator designator = SimDesignator::vendor_Specific_Ascii(text);
    // Type 3 marks the designator as NAA while the code set stays ASCII from the factory function.
    // A reader that looked at the type alone would take the characters for a binary WWN.
    designator.type = 3;
    return designator;
}

// Opens a SAS disk once per designator list and depth and compares the WWN and the OUI derived
// from it. A designator counts if it belongs to the logical unit, is of NAA type, is binary and
// lies fully inside the data read; earlier ones that fail a condition are passed over and do not
// end the search.
TEST_F(ScsiIdentify, WwnIsTheLogicalUnitsFirstBinaryNaaDesignator)
{
    constexpr uint64_t NAA5 = 0x5000C500AABBCCDDULL;
    // Two rows depend on sizes. In one the NAA designator claims 8 bytes but the page ends after 4
    // of them. In the other the page header takes 4 bytes, the first designator 4 + 86, so the NAA
    // designator starts at offset 94; of the 96 bytes read just two belong to it and its value at
    // offset 98 is out of reach. Both must give 0 instead of a partial number.
    const std::vector<WwnCase> cases = {
        {"NAA 5 first", {SimDesignator::naa(NAA5), SimDesignator::relative_Target_Port(1, false)}, NAA5, 0x000C50},
        {"vendor-specific ASCII, then NAA",
         {SimDesignator::vendor_Specific_Ascii("VSCSI-ACME-DISK0"), SimDesignator::naa(NAA5)},
         NAA5,
         0x000C50},
        {"T10 vendor ID, EUI-64, then NAA 6: its first 8 bytes",
         {SimDesignator::t10_Vendor_Id("DREVSIM SIM SCSI DISK   SIM0000001"),
          SimDesignator::eui_64(0x0011223344556677ULL),
          SimDesignator::naa_Extended(0x6001405123456789ULL, 0x0A0B0C0D0E0F1011ULL)},
         0x6001405123456789ULL,
         0x001405},
        {"an NAA written in ASCII is no WWN",
         {ascii_Naa("5000C500AABBCCDD"), SimDesignator::naa(NAA5)},
         NAA5,
         0x000C50},
        {"target-port NAA only", {SimDesignator::naa(NAA5, 1), SimDesignator::relative_Target_Port(1, false)}, 0, 0},
        {"target-device NAA only", {SimDesignator::sas_Naa(NAA5, 2)}, 0, 0},
        {"NAA whose length runs past the page",
         {SimDesignator::vendor_Specific_Ascii("SERIAL01"),
          with_Length_Field(SimDesignator{0, 1, false, 0, 3, {0x50, 0x00, 0xC5, 0x00}}, 8)},
         0,
         0},
        {"NAA cut off by the 96 bytes read",
         {SimDesignator::vendor_Specific_Ascii(std::string(86, 'S')), SimDesignator::naa(NAA5)},
         0,
         0},
        {"no NAA",
         {SimDesignator::vendor_Specific_Ascii("SERIAL01"), SimDesignator::t10_Vendor_Id("DREVSIM DISK")},
         0,
         0},
    };
    // Runs the table at full and at reduced depth with the same expected values, so a change that
    // moves the reading of page 83h out of reduced discovery shows up here.
    for (uint64_t depth : {uint64_t{0}, DEVICE_SCAN_DEPTH_REDUCED})
    {
        for (const WwnCase& row : cases)
        {
            SCOPED_TRACE(std::string(row.what) + (depth == 0 ? " (full)" : " (reduced)"));
            ScopedSimMachine local;
            SimScsiDiskConfig config = sim_Sas_Disk_Config();
            config.designators = row.designators;
            local.machine().add_Sas_Disk(SimNodes(), config);
            ASSERT_EQ(SUCCESS, open_Identified(local.machine(), device, depth));
            EXPECT_EQ(row.wwn, device.driveInfo.wwn) << std::hex << device.driveInfo.wwn;
            // Set to 0 beforehand, so the rows without a WWN expect 0 whether set_IEEE_OUI writes
            // a zero or leaves its output untouched.
            uint32_t oui = 0;
            set_IEEE_OUI(&oui, &device, false);
            EXPECT_EQ(row.oui, oui) << std::hex << oui;
            close_Device(&device);
        }
    }
}

// The drive is opened before the fault is added, since the opening without identification has to
// succeed. From then on the fault must keep firing: the two direct calls and the later get_Device
// on a second record each have to run into it and return COMMAND_FAILURE.
TEST_F(ScsiIdentify, StandardInquiryFailureIsCommandFailure)
{
    SimScsiDevice& disk = machine().add_Sas_Disk(SimNodes());
    open_Unidentified(device);
    // Sense key 04h with 44h/00h is a hardware error, internal target failure. The command reached
    // the device and failed there, which is reported as COMMAND_FAILURE, not as an unsupported
    // feature.
    disk.faults().add(SimFault::on_Opcode(OP_INQUIRY).check_Condition(0x04, 0x44, 0x00));
    EXPECT_EQ(COMMAND_FAILURE, fill_In_Device_Info(&device));
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    // Text still in the stdio buffer would otherwise be written after the redirection and end up
    // in the captured output. The second flush, before the capture is read, brings the library's
    // own message into it.
    fflush(stdout);
    testing::internal::CaptureStdout();
    EXPECT_EQ(COMMAND_FAILURE, fill_In_Device_Info(&device));
    fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, out.find("Getting Standard Inquiry Data Failed\n")) << out;
    device.verbosity = VERBOSITY_QUIET;
    // Opening the drive fails the same way.
    tDevice other = tDevice();
    EXPECT_EQ(COMMAND_FAILURE, open_Identified(machine(), other, 0));
    close_Device(&other);
}

// ---- What each command asks for ----

TEST_F(ScsiIdentify, EachCommandAsksForItsOwnLength)
{
    SimScsiDiskConfig face = sim_Sat_Scsi_Config(sim_Ata_Drive_Config());
    // The list offers all the VPD pages the table below asks about, so each of those requests
    // really goes out. Removing a page here would make its row fail with a count of 0 instead of a
    // wrong length.
    face.vpdPages = {0x00, 0x80, 0x83, 0x89, 0xB1};
    add_Sat_Unit_On_Hba(machine(), face);
    ASSERT_EQ(SUCCESS, identify());

    struct Expected
    {
        const char* what;
        std::function<bool(const SimCommandRecord&)> matches;
        uint32_t allocationLength; // as the CDB carries it
    };
    // Returns a matcher for one page. The inner lambda copies the page number, because the outer
    // call is long over when the matcher runs; a reference to the parameter would dangle.
    auto vpd = [](uint8_t page) {
        return [page](const SimCommandRecord& io) {
            return io.opcode() == OP_INQUIRY && (io.cdb[1] & 0x01) != 0 && io.cdb[2] == page;
        };
    };
    const std::vector<Expected> rows = {
        {"standard INQUIRY", [](const SimCommandRecord& io) { return io.opcode() == OP_INQUIRY && io.cdb[1] == 0; },
         96},
        {"REPORT LUNS", [](const SimCommandRecord& io) { return io.opcode() == OP_REPORT_LUNS; }, 16},
        {"supported VPD pages", vpd(0x00), 96},
        {"unit serial number", vpd(0x80), 24},
        {"device identification", vpd(0x83), 96},
        {"ATA information", vpd(0x89), 572},
        {"block device characteristics", vpd(0xB1), 64},
        {"READ CAPACITY (10)", [](const SimCommandRecord& io) { return io.opcode() == OP_READ_CAPACITY_10; }, 8},
        {"READ CAPACITY (16)",
         [](const SimCommandRecord& io) {
             return io.opcode() == OP_SERVICE_ACTION_IN_16 && (io.cdb[1] & 0x1F) == 0x10;
         },
         32},
    };
    const std::vector<SimCommandRecord> ios = sent();
    // A fatal check, because the next lines index the first two records and would read past the
    // end of a shorter log.
    ASSERT_GE(ios.size(), 2u);
    // TEST UNIT READY clears a pending unit attention before anything is asked.
    EXPECT_EQ(0x00, ios[0].opcode()) << log().text();
    EXPECT_TRUE(rows[0].matches(ios[1])) << log().text();
    for (const Expected& row : rows)
    {
        SCOPED_TRACE(row.what);
        size_t count = 0;
        for (const SimCommandRecord& io : ios)
        {
            if (!row.matches(io))
                continue;
            ++count;
            uint32_t allocation = 0;
            // Each command keeps its allocation length elsewhere: INQUIRY in bytes 3 and 4, REPORT
            // LUNS in 6 to 9, READ CAPACITY (16) in 10 to 13, high byte first. For the ATA
            // Information page, 02h and 3Ch give 2 * 256 + 60 = 572. The top byte of the four-byte
            // forms is widened to uint32_t before the shift by 24, as a promoted int could
            // overflow from 80h on.
            if (io.opcode() == OP_INQUIRY)
                allocation = (io.cdb[3] << 8) | io.cdb[4];
            else if (io.opcode() == OP_REPORT_LUNS)
                allocation =
                    (static_cast<uint32_t>(io.cdb[6]) << 24) | (io.cdb[7] << 16) | (io.cdb[8] << 8) | io.cdb[9];
            else if (io.opcode() == OP_SERVICE_ACTION_IN_16)
                allocation =
                    (static_cast<uint32_t>(io.cdb[10]) << 24) | (io.cdb[11] << 16) | (io.cdb[12] << 8) | io.cdb[13];
            else
                allocation = 8; // READ CAPACITY (10) carries no length
            EXPECT_EQ(row.allocationLength, allocation) << io.text();
            // The length in the CDB and the size of the host's buffer are compared with the same
            // number, so that device and host agree on how much data moves.
            EXPECT_EQ(row.allocationLength, io.dxferLen) << io.text();
        }
        // Exactly one, so the test also fails when identification repeats a command or skips it. A
        // second standard INQUIRY with another length, for instance, would be caught here as well
        // as by the length check.
        EXPECT_EQ(1u, count) << log().text();
    }
}

// ---- What the pages and the capacity tell ----

struct RecordCase
{
    const char* what;
    std::function<void(SimScsiDiskConfig&)> edit;
    std::function<void(SimScsiDevice&)> faults; // null for none
    eMediaKind mediaType;
    eZoneModel zonedType;
    uint32_t lunCount;
    // False stands for two expectations: neither READ CAPACITY form was sent, and the record's
    // maxLba stayed 0.
    bool capacityRead;
    const char* serial; // null: the configured one
};

// Each row edits the default SAS disk, adds a fault where one is given, and opens the drive at
// full depth. The opening must return SUCCESS in every row, also where REPORT LUNS is refused or
// no medium is present: such a refusal costs one field of the record, not the identification.
TEST_F(ScsiIdentify, PagesAndCapacityFillTheRecord)
{
    const std::vector<RecordCase> cases = {
        {"rotation rate 1: SSD", [](SimScsiDiskConfig& c) { c.rotationRate = 1; }, nullptr, MEDIA_SSD,
         ZONED_TYPE_NOT_ZONED, 1, true, nullptr},
        {"product type 2: flash card", [](SimScsiDiskConfig& c) { c.productType = 2; }, nullptr, MEDIA_SSM_FLASH,
         ZONED_TYPE_NOT_ZONED, 1, true, nullptr},
        {"host aware", [](SimScsiDiskConfig& c) { c.zoned = 1; }, nullptr, MEDIA_HDD, ZONED_TYPE_HOST_AWARE, 1, true,
         nullptr},
        {"device managed", [](SimScsiDiskConfig& c) { c.zoned = 2; }, nullptr, MEDIA_HDD, ZONED_TYPE_DEVICE_MANAGED, 1,
         true, nullptr},
        {"host managed device type keeps its zoned type",
         [](SimScsiDiskConfig& c) {
             // Device type 14h already says host managed. The characteristics page is set to claim
             // host aware (1) as well, and the expected ZONED_TYPE_HOST_MANAGED shows that the
             // page does not overwrite what the device type gave.
             c.peripheralType = 0x14;
             c.zoned = 1;
         },
         nullptr, MEDIA_HDD, ZONED_TYPE_HOST_MANAGED, 1, true, nullptr},
        {"three LUNs reported", [](SimScsiDiskConfig& c) { c.lunCount = 3; }, nullptr, MEDIA_HDD, ZONED_TYPE_NOT_ZONED,
         3, true, nullptr},
        {"REPORT LUNS refused: one LUN", [](SimScsiDiskConfig& c) { c.lunCount = 3; },
         [](SimScsiDevice& d) { d.faults().add(SimFault::on_Opcode(OP_REPORT_LUNS).invalid_Opcode()); }, MEDIA_HDD,
         ZONED_TYPE_NOT_ZONED, 1, true, nullptr},
        {"no medium: no capacity read", [](SimScsiDiskConfig&) {},
         [](SimScsiDevice& d) { d.faults().add(SimFault::on_Opcode(0x00).check_Condition(0x02, 0x3A, 0x00)); },
         MEDIA_HDD, ZONED_TYPE_NOT_ZONED, 1, false, nullptr},
        {"version 1: serial from the standard data, not trimmed",
         [](SimScsiDiskConfig& c) {
             c.version = 0x01;
             // With version 1 the serial comes from the vendor-specific field of the standard
             // data. That field holds 20 bytes, so the ten characters are followed by ten spaces,
             // and the record keeps them.
             c.vendorSpecific = "INQ SERIAL";
         },
         nullptr, MEDIA_HDD, ZONED_TYPE_NOT_ZONED, 1, true, "INQ SERIAL          "},
    };
    for (const RecordCase& row : cases)
    {
        SCOPED_TRACE(row.what);
        ScopedSimMachine local;
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        row.edit(config);
        SimScsiDevice& disk = local.machine().add_Sas_Disk(SimNodes(), config);
        // An empty std::function throws when it is called, so rows that pass nullptr have to skip
        // the call.
        if (row.faults)
            row.faults(disk);
        EXPECT_EQ(SUCCESS, open_Identified(local.machine(), device, 0));
        const tDriveInfo& info = device.driveInfo;
        const std::string text = local.machine().log().text();
        EXPECT_EQ(row.mediaType, info.mediaType) << text;
        EXPECT_EQ(row.zonedType, info.zonedType) << text;
        EXPECT_EQ(row.lunCount, info.lunCount) << text;
        EXPECT_EQ(row.capacityRead ? config.maxLba : 0u, info.maxLba) << text;
        bool capacity = false;
        bool serialPage = false;
        for (const SimCommandRecord& io : local.machine().log().sg_Io())
        {
            capacity = capacity || io.opcode() == OP_READ_CAPACITY_10 || io.opcode() == OP_SERVICE_ACTION_IN_16;
            serialPage = serialPage || (io.opcode() == OP_INQUIRY && (io.cdb[1] & 0x01) != 0 && io.cdb[2] == 0x80);
        }
        EXPECT_EQ(row.capacityRead, capacity) << text;
        EXPECT_STREQ(row.serial != nullptr ? row.serial : config.serial.c_str(), info.serialNumber);
        // A row without its own serial expects the configured one from page 80h, so the page must
        // have been requested. A row that names a serial got it from the standard data and must
        // not have requested the page; the comparison checks both directions.
        EXPECT_EQ(row.serial == nullptr, serialPage) << text;
        close_Device(&device);
    }
}

// Once the ATA Information page found an ATA drive, its IDENTIFY data decides the media; the SAT
// layer's Block Device Characteristics page does not override it.
TEST_F(ScsiIdentify, AtaDriveFoundThroughSatKeepsItsMediaType)
{
    const SimAtaDriveConfig ata = sim_Ata_Drive_Config();
    SimScsiDiskConfig face = sim_Sat_Scsi_Config(ata);
    face.vpdPages = {0x00, 0x80, 0x83, 0x89, 0xB1};
    // A rotation rate of 1 makes the SAS disk of the previous test an SSD, and product type 2
    // makes it a flash card. The SAT layer reports both values here, so MEDIA_HDD can hold only if
    // the page is kept from changing the media type.
    face.rotationRate = 1;
    face.productType = 2;
    add_Sat_Unit_On_Hba(machine(), face, ata);
    ASSERT_EQ(SUCCESS, identify());
    EXPECT_EQ(ATA_DRIVE, device.driveInfo.driveType);
    EXPECT_EQ(MEDIA_HDD, device.driveInfo.mediaType) << log().text();
    // Without this check the test would also pass if the page had not been read at all, and the
    // media type would then prove nothing.
    EXPECT_TRUE(vpd_Requested(0xB1)) << log().text();
}

// ---- Capacity ----

struct CapacityCase
{
    const char* what;
    uint8_t version;
    uint64_t maxLba;
    uint8_t protectionType; // of the simulated medium
    bool readCap10Fails;
    bool readCap16Sent;
    uint8_t expectedProtectionType;
    // The physical size is known from READ CAPACITY (16) only. A row that expects the 10-byte form
    // alone therefore has 512, equal to the logical size, although the simulated disk has
    // 4096-byte physical blocks.
    uint32_t expectedPhysicalBlockSize;
};

// Varies version, size and protection to see which READ CAPACITY forms go out. 1953525168 blocks
// of 512 bytes are about 1 TB and fit the 32-bit field. The last block 15628053167, about 8 TB,
// does not: the 10-byte form answers FFFFFFFFh, and even a version 3 disk is then asked with the
// 16-byte form.
TEST_F(ScsiIdentify, ReadCapacityFormsAndProtection)
{
    const std::vector<CapacityCase> cases = {
        {"SPC-5 disk: both forms", 0x07, 1953525167, 0, false, true, 0, 4096},
        {"version 3 disk of 1 TB: the 10-byte form only", 0x03, 1953525167, 0, false, false, 0, 512},
        {"version 3 disk beyond 2 TiB: the 16-byte form follows the overflow", 0x03, 15628053167ULL, 0, false, true, 0,
         4096},
        {"READ CAPACITY (10) refused, (16) with P_TYPE 001b", 0x07, 1953525167, 2, true, true, 2, 4096},
        {"type 1 protection", 0x07, 1953525167, 1, false, true, 1, 4096},
    };
    for (const CapacityCase& row : cases)
    {
        SCOPED_TRACE(row.what);
        ScopedSimMachine local;
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.version = row.version;
        config.maxLba = row.maxLba;
        config.protectionType = row.protectionType;
        // An exponent of 0 means one protection interval per logical block. The P_TYPE field
        // counts from 0, so 001b in the data is protection type 2 in the record.
        config.protectionIntervalExponent = 0;
        SimScsiDevice& disk = local.machine().add_Sas_Disk(SimNodes(), config);
        // With the 10-byte form refused, size, physical block size and protection type all have to
        // come from the 16-byte form. The refusal must neither end the identification nor leave
        // the capacity at 0.
        if (row.readCap10Fails)
            disk.faults().add(SimFault::on_Opcode(OP_READ_CAPACITY_10).invalid_Opcode());
        EXPECT_EQ(SUCCESS, open_Identified(local.machine(), device, 0));

        EXPECT_EQ(row.maxLba, device.driveInfo.maxLba);
        EXPECT_EQ(512u, device.driveInfo.logicalBlockSize);
        EXPECT_EQ(row.expectedPhysicalBlockSize, device.driveInfo.physicalBlockSize);
        EXPECT_EQ(row.expectedProtectionType, device.driveInfo.protectionType);
        bool readCap16 = false;
        bool ataTried = false;
        for (const SimCommandRecord& io : local.machine().log().sg_Io())
        {
            readCap16 = readCap16 || (io.opcode() == OP_SERVICE_ACTION_IN_16 && (io.cdb[1] & 0x1F) == 0x10);
            ataTried = ataTried || io.opcode() == 0xA1 || io.opcode() == 0x85;
        }
        EXPECT_EQ(row.readCap16Sent, readCap16) << local.machine().log().text();
        // A medium formatted with protection information is no ATA drive.
        if (row.expectedProtectionType != 0)
        {
            EXPECT_FALSE(ataTried) << local.machine().log().text();
        }
        close_Device(&device);
    }
}

// ---- SATA drive behind a SAT layer, at each depth ----

struct DepthCase
{
    const char* what;
    uint64_t scanFlags;
    bool pageListRead;   // supported VPD pages (00h)
    // Covers page 89h too: the loop compares the same value with the request for the ATA
    // Information page, since both are read at full and reduced depth and left out at minimal.
    bool serialPageRead; // 80h
    bool capacityRead;
    bool lunsReported;
};

// Opens the same SATA drive at three depths and expects the same model, serial, WWN and
// pass-through type each time. What shrinks is the SCSI traffic around IDENTIFY: reduced drops the
// page list, capacity and LUN count, and minimal also drops pages 80h and 89h.
TEST_F(ScsiIdentify, SataDiskBehindHbaSatLayerAtEachDepth)
{
    const std::vector<DepthCase> cases = {
        {"full", 0, true, true, true, true},
        {"reduced", DEVICE_SCAN_DEPTH_REDUCED, false, true, false, false},
        {"minimal", DEVICE_SCAN_DEPTH_MINIMAL, false, false, false, false},
    };
    const SimAtaDriveConfig ata = sim_Ata_Drive_Config();
    for (const DepthCase& row : cases)
    {
        SCOPED_TRACE(row.what);
        ScopedSimMachine local;
        SimScsiDiskConfig face = sim_Sat_Scsi_Config(ata);
        // Vendor and product are padded with spaces to their fixed widths of 8 and 16. The checks
        // further down compare against the padded text, so the record is expected to keep the
        // padding.
        face.satVendor = "LSI     "; // the HBA's translation layer
        face.satProduct = "LSI SATL        ";
        face.satRevision = "0008";
        add_Sat_Unit_On_Hba(local.machine(), face, ata);
        EXPECT_EQ(SUCCESS, open_Identified(local.machine(), device, row.scanFlags));

        const tDriveInfo& info = device.driveInfo;
        EXPECT_EQ(ATA_DRIVE, info.driveType);
        EXPECT_EQ(SCSI_INTERFACE, info.interfaceType);
        EXPECT_STREQ(ata.identity.model.c_str(), info.modelNumber);
        EXPECT_STREQ(ata.identity.serial.c_str(), info.serialNumber);
        // Two capacities are kept. The one of the drive behind the layer comes from IDENTIFY and
        // is present at each depth, whereas the record's own field stays 0 as soon as READ
        // CAPACITY is skipped.
        EXPECT_EQ(ata.identity.maxLba, info.bridgeChildInfo.maxLba);
        // The record's own capacity comes from READ CAPACITY, read only in full discovery.
        EXPECT_EQ(row.capacityRead ? ata.identity.maxLba : 0u, info.maxLba);
        EXPECT_EQ(ata.identity.wwn, info.wwn);
        EXPECT_EQ(ATA_PASSTHROUGH_SAT, info.passthroughHacks.passthroughType);

        bool pageList = false, serialPage = false, capacity = false, luns = false, ataInformation = false;
        for (const SimCommandRecord& io : local.machine().log().sg_Io())
        {
            const bool vpd = io.opcode() == OP_INQUIRY && (io.cdb[1] & 0x01) != 0;
            pageList = pageList || (vpd && io.cdb[2] == 0x00);
            serialPage = serialPage || (vpd && io.cdb[2] == 0x80);
            ataInformation = ataInformation || (vpd && io.cdb[2] == 0x89);
            capacity = capacity || io.opcode() == OP_READ_CAPACITY_10;
            luns = luns || io.opcode() == OP_REPORT_LUNS;
        }
        const std::string text = local.machine().log().text();
        EXPECT_EQ(row.pageListRead, pageList) << text;
        EXPECT_EQ(row.serialPageRead, serialPage) << text;
        EXPECT_EQ(row.serialPageRead, ataInformation) << text; // the SAT check reads 89h
        EXPECT_EQ(row.capacityRead, capacity) << text;
        EXPECT_EQ(row.lunsReported, luns) << text;
        // The SAT layer's strings arrive in page 89h, and the transfer limit follows from the
        // vendor found there. At minimal depth the page is not read, so there is nothing to
        // compare. The limit is the same number as in the row for this vendor in
        // SatLayerQuirksByVendor.
        if (row.serialPageRead)
        {
            EXPECT_STREQ("LSI     ", info.bridgeChildInfo.satVendorId);
            EXPECT_STREQ("LSI SATL        ", info.bridgeChildInfo.satProductId);
            EXPECT_STREQ("0008", info.bridgeChildInfo.satProductRevision);
            EXPECT_EQ(1052160u, info.passthroughHacks.scsiHacks.maxTransferLength);
        }
        close_Device(&device);
    }
}

// ---- Quirks by the SAT layer's vendor ----

struct SatVendorCase
{
    const char* satVendor;
    // Stands for four expectations in the loop: the mark that the hacks were set from IDs, 10-byte
    // and 16-byte read/write support, and check condition support.
    bool known;
    // The rows fill these by position, so the order here is part of the table: the first row reads
    // rw6 and rw12 true, noLogPages false, noModeSubpages and noReportOpcodes true,
    // reportAllOpcodes and securityProtocol false, forceDma true. A flag added in the middle
    // shifts the meaning of every value after it.
    bool rw6, rw12, noLogPages, noModeSubpages, noReportOpcodes, reportAllOpcodes, securityProtocol, forceDma;
    uint32_t maxTransferLength;
    uint32_t maxAtaTransferLength; // 0: whatever it was
};

TEST_F(ScsiIdentify, SatLayerQuirksByVendor)
{
    const std::vector<SatVendorCase> cases = {
        {"PMCS    ", true, true, true, false, true, true, false, false, true, 65024, 0},
        {"LSI     ", true, true, true, false, false, true, false, true, false, 1052160, 1052160},
        {"linux   ", true, true, false, true, false, false, true, true, false, 2097152, 2097152},
        {"OTHERSAT", false, false, false, false, false, false, false, false, false, 0, 0},
    };
    for (const SatVendorCase& row : cases)
    {
        SCOPED_TRACE(row.satVendor);
        ScopedSimMachine local;
        SimScsiDiskConfig face = sim_Sat_Scsi_Config(sim_Ata_Drive_Config());
        face.satVendor = row.satVendor;
        add_Sat_Unit_On_Hba(local.machine(), face);
        // Opened without identification so that the record is still unset when the SAT check runs.
        // The flags compared below are then the work of that single call.
        open_Unidentified(device);
        // Read before the check, because rows with 0 in the last column expect the value to stay
        // as the opening left it, not to become 0.
        const uint32_t ataTransferBefore = device.driveInfo.passthroughHacks.ataHacks.maxAtaTransferLength;
        EXPECT_EQ(SUCCESS, check_SAT_Compliance_And_Set_Drive_Type(&device));

        const tPassthroughHacks& hacks = device.driveInfo.passthroughHacks;
        // Holds for the unknown vendor as well: the ATA drive is recognised by what the layer
        // answers, and the vendor decides merely which quirks are added.
        EXPECT_EQ(ATA_DRIVE, device.driveInfo.driveType);
        EXPECT_STREQ(row.satVendor, device.driveInfo.bridgeChildInfo.satVendorId);
        EXPECT_EQ(row.known, hacks.hacksSetByAdapterIds);
        EXPECT_EQ(row.known, hacks.scsiHacks.rw10);
        EXPECT_EQ(row.known, hacks.scsiHacks.rw16);
        EXPECT_EQ(row.known, hacks.ataHacks.checkConditionSupported);
        EXPECT_EQ(row.rw6, hacks.scsiHacks.rw6);
        EXPECT_EQ(row.rw12, hacks.scsiHacks.rw12);
        EXPECT_EQ(row.noLogPages, hacks.scsiHacks.noLogPages);
        EXPECT_EQ(row.noModeSubpages, hacks.scsiHacks.noModeSubpages);
        EXPECT_EQ(row.noReportOpcodes, hacks.scsiHacks.noReportOpcodes);
        EXPECT_EQ(row.reportAllOpcodes, hacks.scsiHacks.reportAllOpcodes);
        EXPECT_EQ(row.securityProtocol, hacks.scsiHacks.securityProtocol);
        EXPECT_EQ(row.forceDma, hacks.ataHacks.forceDmaProtocol);
        EXPECT_FALSE(hacks.scsiHacks.readWriteKnown);
        EXPECT_EQ(row.maxTransferLength, hacks.scsiHacks.maxTransferLength);
        EXPECT_EQ(row.maxAtaTransferLength ? row.maxAtaTransferLength : ataTransferBefore,
                  hacks.ataHacks.maxAtaTransferLength);
        close_Device(&device);
    }
}

// Uses a SAS disk without a SAT layer and sets type and interface in the record by hand to reach
// each exit of the check. The order matters: the MMC step expects the absent-page mark to be still
// false, and the SCSI step that follows turns it on for this record.
TEST_F(ScsiIdentify, SatComplianceRefusals)
{
    machine().add_Sas_Disk(SimNodes());
    open_Unidentified(device);

    // Packet and tape drive types are not looked at.
    for (eDeviceKind kind : {ATAPI_DRIVE, TAPE_DRIVE})
    {
        device.driveInfo.driveType = kind;
        // Cleared per round, as the opening left its own commands in the log and the next check
        // wants a count of 0: these drive types are turned down before a single command goes out.
        log().clear();
        EXPECT_EQ(NOT_SUPPORTED, check_SAT_Compliance_And_Set_Drive_Type(&device));
        EXPECT_EQ(0u, sent().size()) << log().text();
    }
    // An MMC interface that refuses the ATA Information page cannot carry ATA.
    device.driveInfo.driveType = SCSI_DRIVE;
    device.driveInfo.interfaceType = MMC_INTERFACE;
    EXPECT_EQ(NOT_SUPPORTED, check_SAT_Compliance_And_Set_Drive_Type(&device));
    EXPECT_FALSE(device.driveInfo.passthroughHacks.scsiHacks.noAtaInformationVpd);
    EXPECT_FALSE(ata_Tried());
    // On a SCSI interface the refusal is remembered and ATA IDENTIFY settles it.
    device.driveInfo.interfaceType = SCSI_INTERFACE;
    log().clear();
    // FAILURE and not NOT_SUPPORTED: on this interface the check went on to send IDENTIFY and got
    // no ATA drive back, whereas the earlier cases stopped before trying it. The drive type must
    // come out as it went in.
    EXPECT_EQ(FAILURE, check_SAT_Compliance_And_Set_Drive_Type(&device));
    EXPECT_TRUE(device.driveInfo.passthroughHacks.scsiHacks.noAtaInformationVpd);
    EXPECT_EQ(SCSI_DRIVE, device.driveInfo.driveType);
    EXPECT_TRUE(ata_Tried()) << log().text();
    EXPECT_EQ(BAD_PARAMETER, check_SAT_Compliance_And_Set_Drive_Type(nullptr));
    EXPECT_EQ(BAD_PARAMETER, fill_In_Device_Info(nullptr));
}

// ---- USB-to-NVMe bridges ----

struct BridgeCase
{
    const char* what;
    SimUsbNvmeBridgeFamily family;
    SimScsiDiskConfig face;
    ePassthroughMethod passthroughType;
    // The expected number differs by bridge family, 13, 33 or 34, and is compared exactly, so a
    // record that took the settings of another family fails here even if the NVMe drive answered.
    uint8_t turAfterFailureValue;
};

SimScsiDiskConfig jmicron_Face()
{
    SimScsiDiskConfig face = usb_Face("JMicron", "Tech");
    face.hisup = true;
    face.cmdQue = true;
    face.versionDescriptors = {0x1EC0}; // SAT-2, no ATA standard
    return face;
}

SimScsiDiskConfig asmedia_Face()
{
    SimScsiDiskConfig face = usb_Face("ASMT", "ASM236X NVME");
    face.hisup = false;
    face.cmdQue = true;
    // 4Ch is 76 bytes in total. The additional length field counts what follows byte 4, so it
    // reads 76 - 5 = 71, or 47h.
    face.standardInquiryLength = 0x4C; // additional length 47h
    // Two raw bytes, 60h and 23h, at the start of the vendor-specific field, which begins at
    // offset 36 of the standard data. They are the mark the probe looks for;
    // ASMediaLookalikeWithoutTheMarkIsNotProbed clears them and expects no probing.
    face.vendorSpecific = std::string("\x60\x23", 2);
    return face;
}

// Puts the same simulated controller behind four kinds of bridge. Each has to be found by its
// inquiry data or its ATA IDENTIFY answer, get the matching pass-through type, and end as an NVMe
// drive on a USB interface with the controller's own model and serial as the child's identity.
TEST_F(ScsiIdentify, UsbNvmeBridgesAreFoundAndIdentifiedAsNvme)
{
    SimScsiDiskConfig realtek = usb_Face("Realtek", "RTL9210B-CG");
    const std::vector<BridgeCase> cases = {
        {"JMicron", SimUsbNvmeBridgeFamily::jmicron, jmicron_Face(), NVME_PASSTHROUGH_JMICRON, 13},
        {"ASMedia", SimUsbNvmeBridgeFamily::asmedia, asmedia_Face(), NVME_PASSTHROUGH_ASMEDIA, 33},
        {"ASMedia basic", SimUsbNvmeBridgeFamily::asmediaBasic, asmedia_Face(), NVME_PASSTHROUGH_ASMEDIA_BASIC, 33},
        {"Realtek: ATA IDENTIFY with strings only", SimUsbNvmeBridgeFamily::realtek, realtek, NVME_PASSTHROUGH_REALTEK,
         34},
    };
    const SimNvmeControllerConfig nvme = sim_Nvme_Controller_Config();
    for (const BridgeCase& row : cases)
    {
        SCOPED_TRACE(row.what);
        ScopedSimMachine local;
        SimUsbNvmeBridgeConfig config;
        config.family = row.family;
        config.scsi = row.face;
        SimUsbNvmeDrive drive =
            sim_Add_Usb_Nvme_Bridge(local.machine(), SimNodes(), config, nvme, unknown_Usb_Bridge());
        EXPECT_EQ(SUCCESS, open_Identified(local.machine(), device, 0));

        const tDriveInfo& info = device.driveInfo;
        EXPECT_EQ(NVME_DRIVE, info.driveType) << local.machine().log().text();
        EXPECT_EQ(USB_INTERFACE, info.interfaceType);
        EXPECT_EQ(row.passthroughType, info.passthroughHacks.passthroughType);
        EXPECT_EQ(row.turAfterFailureValue, info.passthroughHacks.turAfterFailureValue);
        EXPECT_STREQ(nvme.model.c_str(), info.bridgeChildInfo.modelNumber);
        EXPECT_STREQ(nvme.serial.c_str(), info.bridgeChildInfo.serialNumber);
        // The controller itself received the Identify commands through the bridge.
        bool identifyController = false;
        // Opcode 06h in the low byte of dword 0 is Identify, and 1 in dword 10 selects the
        // controller data. The bridge's own list of forwarded commands is searched, which shows
        // that the strings in the record were read from the controller and not just taken from the
        // bridge's answers.
        for (const SimUsbNvmeBridgedCommand& command : drive.bridge.nvme_Commands())
            identifyController = identifyController || ((command.cdw[0] & 0xFF) == 0x06 && command.cdw[10] == 1);
        EXPECT_TRUE(identifyController);
        if (row.family == SimUsbNvmeBridgeFamily::jmicron)
        {
            EXPECT_EQ(65535u, info.passthroughHacks.nvmeHacks.maxNvmeTransferLength);
            EXPECT_TRUE(info.passthroughHacks.scsiHacks.rw12);
        }
        if (row.family == SimUsbNvmeBridgeFamily::asmediaBasic)
        {
            EXPECT_TRUE(info.passthroughHacks.nvmeHacks.limitedPassthrough);
        }
        if (row.family == SimUsbNvmeBridgeFamily::asmedia || row.family == SimUsbNvmeBridgeFamily::asmediaBasic)
        {
            // The probe's 38-byte standard INQUIRY.
            bool probe = false;
            for (const SimCommandRecord& io : local.machine().log().sg_Io())
                probe = probe || io.cdb == std::vector<uint8_t>{OP_INQUIRY, 0, 0, 0, 38, 0};
            EXPECT_TRUE(probe) << local.machine().log().text();
            EXPECT_TRUE(info.passthroughHacks.scsiHacks.noModePages);
        }
        close_Device(&device);
    }
}

// A SATA drive behind a bridge that looks like a JMicron USB-to-NVMe bridge: once the drive is
// known to be ATA (or to spin), the bridge must never get NVMe command blocks, which an ATA bridge
// reads as ATA PASS-THROUGH (12) with protocol 0, a hard reset.
TEST_F(ScsiIdentify, AtaDriveBehindJMicronLookalikeGetsNoNvmeCommandBlocks)
{
    struct Row
    {
        const char* what;
        std::vector<uint8_t> vpdPages;
    };
    const std::vector<Row> rows = {
        {"ATA Information page listed", {0x00, 0x80, 0x83, 0x89}},
        {"no ATA Information page, a rotation rate in Block Device Characteristics", {0x00, 0x80, 0x83, 0xB1}},
        {"neither page", {0x00, 0x80, 0x83}},
    };
    const SimAtaDriveConfig ata = sim_Ata_Drive_Config();
    // The rows take away, step by step, the pages that could reveal an ATA drive early. Even with
    // neither page the result has to be the same, so the protection against NVMe blocks must not
    // rest on page 89h alone.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ScopedSimMachine local;
        SimScsiDiskConfig face = sim_Sat_Scsi_Config(ata);
        face.vendor = "JMicron";
        face.product = "Tech";
        face.hisup = true;
        face.versionDescriptors = {0x1EC0};
        face.vpdPages = row.vpdPages;
        face.satVendor = "JMicron ";
        // Visible just in the second row, the one that lists page B1h. A real spin rate there
        // rules out an NVMe drive even though no ATA Information page exists.
        face.rotationRate = 7200;
        add_Sat_Unit_On_Hba(local.machine(), face, ata);
        EXPECT_EQ(SUCCESS, open_Identified(local.machine(), device, 0));
        EXPECT_EQ(ATA_DRIVE, device.driveInfo.driveType);
        EXPECT_EQ(ATA_PASSTHROUGH_SAT, device.driveInfo.passthroughHacks.passthroughType);
        EXPECT_STREQ(ata.identity.model.c_str(), device.driveInfo.bridgeChildInfo.modelNumber);
        for (const SimCommandRecord& io : local.machine().log().sg_Io())
        {
            // The mask drops the top bit of byte 1, so a CDB with 00h or 80h there counts as an
            // NVMe command block. A genuine ATA PASS-THROUGH (12) has a protocol number in this
            // byte and passes.
            EXPECT_FALSE(io.opcode() == 0xA1 && (io.cdb[1] & 0x7F) == 0) << io.text();
        }
        close_Device(&device);
    }
}

TEST_F(ScsiIdentify, FailedJMicronGuessLeavesNoPassthrough)
{
    // A JMicron-looking enclosure with neither an NVMe nor an ATA drive behind it.
    machine().add_Usb_Disk(SimNodes(), jmicron_Face(), unknown_Usb_Bridge());
    ASSERT_EQ(SUCCESS, identify());
    EXPECT_EQ(SCSI_DRIVE, device.driveInfo.driveType);
    // The guess sets a bridge-specific method before it is tried. Once neither NVMe nor ATA has
    // answered it has to be taken back, or later commands would be wrapped for a bridge that is
    // not there. The inquiry data read earlier, such as the vendor, stays.
    EXPECT_EQ(PASSTHROUGH_NONE, device.driveInfo.passthroughHacks.passthroughType);
    EXPECT_STREQ("JMicron", device.driveInfo.t10VendorId);
    EXPECT_TRUE(sent_Opcode(0xA1)) << log().text(); // the bridge's NVMe command block was tried
}

TEST_F(ScsiIdentify, ASMediaLookalikeWithoutTheMarkIsNotProbed)
{
    SimScsiDiskConfig face = asmedia_Face();
    // Strings, hisup, cmdQue and the inquiry length still match the real bridge; the two marker
    // bytes are the one thing removed. The settings that come with the bridge, noModePages and a
    // nonzero turAfterFailureValue, must then be absent.
    face.vendorSpecific.clear();
    machine().add_Usb_Disk(SimNodes(), face, unknown_Usb_Bridge());
    ASSERT_EQ(SUCCESS, identify());
    EXPECT_EQ(SCSI_DRIVE, device.driveInfo.driveType);
    EXPECT_EQ(ATA_PASSTHROUGH_SAT, device.driveInfo.passthroughHacks.passthroughType);
    EXPECT_FALSE(device.driveInfo.passthroughHacks.scsiHacks.noModePages);
    EXPECT_EQ(0u, device.driveInfo.passthroughHacks.turAfterFailureValue);
}
} // namespace

// Follows a wrong guess from start to end: IDENTIFY succeeds through SAT, a capacity of 0 suggests
// an adapter, NVMe blocks are sent and fail, and the record has to return to ATA_PASSTHROUGH_SAT.
// It differs from FailedJMicronGuessLeavesNoPassthrough, where nothing had answered before and no
// method is left.
TEST_F(ScsiIdentify, FailedUsbNvmeAdapterGuessKeepsTheSatLayerThatAnswered)
{
    // An ATA drive that reports its strings but no capacity looks like a USB-to-NVMe adapter; when
    // no NVMe drive answers, the SAT layer that carried IDENTIFY stays the way to reach it.
    ScopedSimMachine local;
    SimAtaDriveConfig ata = sim_Ata_Drive_Config();
    ata.identity.maxLba = 0;
    SimScsiDiskConfig face = sim_Sat_Scsi_Config(ata);
    face.vpdPages = {0x00, 0x80, 0x83}; // no ATA Information page: the SAT step comes after capacity
    add_Sat_Unit_On_Hba(local.machine(), face, ata);
    EXPECT_EQ(SUCCESS, open_Identified(local.machine(), device, 0));
    EXPECT_EQ(ATA_DRIVE, device.driveInfo.driveType) << local.machine().log().text();
    // The NVMe identification through the guessed bridge was tried.
    bool realtekBlock = false;
    // E4h and E5h are the opcodes that carry the guessed bridge's command blocks. Finding one
    // proves that the guess was really made, without which the final pass-through type would hold
    // trivially.
    for (const SimCommandRecord& io : local.machine().log().sg_Io())
        realtekBlock = realtekBlock || io.opcode() == 0xE4 || io.opcode() == 0xE5;
    EXPECT_TRUE(realtekBlock) << local.machine().log().text();
    EXPECT_EQ(0u, device.driveInfo.bridgeChildInfo.maxLba);
    EXPECT_EQ(ATA_PASSTHROUGH_SAT, device.driveInfo.passthroughHacks.passthroughType);
    close_Device(&device);
}

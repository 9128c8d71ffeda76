// SCSI drive information against the simulated SAS and USB disks: the fields and feature lists
// a drive's pages give, which pages each SCSI version is asked for, the lists built when a drive
// cannot list its pages, and walks that stop when the transport learns the drive has no pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "drive_info.h"
#include "info/drive_info_scsi_internal.h"
#include "features_sim_fixture.h"

namespace
{
// Operation codes, compared with byte 0 of the recorded commands. The tests judge the gatherer by
// the commands it sends as well as by the fields it fills.
constexpr uint8_t INQUIRY = 0x12;
constexpr uint8_t LOG_SENSE = 0x4D;
constexpr uint8_t MODE_SENSE_6 = 0x1A;
constexpr uint8_t MODE_SENSE_10 = 0x5A;
constexpr uint8_t READ_CAPACITY_10 = 0x25;
// 9Eh is shared by several service actions, so a count of this code also takes in commands other
// than READ CAPACITY (16). The tests that use the count configure no others.
constexpr uint8_t READ_CAPACITY_16 = 0x9E;
constexpr uint8_t PERSISTENT_RESERVE_IN = 0x5E;
constexpr uint8_t SECURITY_PROTOCOL_IN = 0xA2;
constexpr uint8_t MAINTENANCE_IN = 0xA3;

// Copies the first featureCount entries in stored order. Tests that compare the whole list
// therefore check the order of the features too, not just their presence.
std::vector<std::string> features(const sasSataDeviceInformation& info)
{
    return std::vector<std::string>(info.featuresSupported, info.featuresSupported + info.featureCount);
}

// The names as stored, trailing blanks of the version descriptor table left out.
std::vector<std::string> specifications(const sasSataDeviceInformation& info)
{
    std::vector<std::string> names;
    for (uint8_t i = 0; i < info.specificationCount; ++i)
    {
        std::string name = info.specificationsSupported[i];
        // "SPC-5   " has its last non-blank at index 4, so erasing starts at 5. For a name of
        // blanks only, find_last_not_of gives npos, npos + 1 wraps to 0, and the name becomes
        // empty.
        name.erase(name.find_last_not_of(' ') + 1);
        names.push_back(name);
    }
    return names;
}

// Compares whole names, so "Storage Element Depopulation" is not found through "Storage Element
// Depopulation + Restore". The test of the reported commands needs the two kept apart.
bool has(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Text for failure messages; the quotes make a stray blank at either end of a name visible.
std::string joined(const std::vector<std::string>& list)
{
    std::string text;
    for (const std::string& name : list)
        text += "'" + name + "' ";
    return text;
}

// Each test opens a simulated drive, may then add faults or change the device's flags, calls
// gather, and checks both the returned record and the commands sent. The loops over cases rely on
// each open starting with an empty command record, since they compare counts and page lists per
// case.
class DriveInfoScsi : public FeaturesSimFixture
{
  protected:
    // Needs a drive opened beforehand. It uses EXPECT because ASSERT can't be used in a function
    // that returns a value, so after a failed call the tests still get the record and go on
    // checking it.
    sasSataDeviceInformation gather()
    {
        sasSataDeviceInformation info;
        // With a non-zero fill, a field the gatherer neither clears nor sets shows up as 5Ah
        // bytes, where a zeroed record would hide it behind a plausible 0 or false.
        memset(&info, 0x5A, sizeof(info)); // the gatherer zeroes it
        EXPECT_EQ(SUCCESS, get_SCSI_Drive_Information(device.get(), &info)) << log_Text();
        return info;
    }
    // (page, subpage) of every LOG SENSE or MODE SENSE sent since the last clear.
    std::vector<std::pair<uint8_t, uint8_t>> pages_Asked(uint8_t opcode) const
    {
        // The mask drops the page control bits, the top two of CDB byte 2. Reading the changeable
        // values of page 08h (48h) is thus listed as 08h, just like reading its current values.
        // Repeats are kept, in the order sent.
        std::vector<std::pair<uint8_t, uint8_t>> pages;
        for (const SimCommandRecord& record : scsi_Sent())
            if (record.opcode() == opcode)
                pages.emplace_back(record.cdb[2] & 0x3F, record.cdb[3]);
        return pages;
    }
    // The pages of the VPD step: those asked before the capacity is read.
    std::vector<uint8_t> vpd_Pages_Asked() const
    {
        // Bit 0 of CDB byte 1 marks an INQUIRY for a VPD page, so standard INQUIRY is left out.
        // The first READ CAPACITY (10) ends the scan, which keeps VPD pages read later in the
        // gathering out of the exact comparisons.
        std::vector<uint8_t> pages;
        for (const SimCommandRecord& record : scsi_Sent())
        {
            if (record.opcode() == READ_CAPACITY_10)
                break;
            if (record.opcode() == INQUIRY && (record.cdb[1] & 0x01))
                pages.push_back(record.cdb[2]);
        }
        return pages;
    }
    // Faults belong to the open simulated disk, so the tests add them after open_Scsi. This also
    // lets the opening itself run without them.
    SimFaultList& faults() { return scsi->faults(); }
};

// Bodies leave out the page header, which is two bytes for a plain page and four for a subpage.
// Index 18 of page 04h is therefore page byte 20, while index 0 of page 0Ah/01h is page byte 4.
SimModePageValues mode_Values(std::vector<uint8_t> current, std::vector<uint8_t> defaults = {},
                              std::vector<uint8_t> changeable = {})
{
    return SimModePageValues{std::move(current), std::move(defaults), std::move(changeable)};
}

// An SPC-5 SAS SSD with the optional pages the gatherer reads, laid out as SPC-5, SBC-4 and SAS-4 do.
SimScsiDiskConfig full_Sas_Drive()
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.rotationRate = 1;
    config.formFactor = 3;
    config.maxWriteSameBlocks = 0xFFFF;
    config.vpdPages = {0x00, 0x80, 0x83, 0x86, 0x8D, 0xB0, 0xB1, 0xB2, 0xB6, 0xB9};
    config.extendedInquirySelfTestMinutes = 42;
    config.info.vpdBodies[0xB2] = sim_Provisioning_Body(true, 1, true); // zeros, deterministic
    config.info.vpdBodies[0xB6] = std::vector<uint8_t>(0x3C, 0);
    config.info.vpdBodies[0xB9] = sim_Concurrent_Ranges_Body(2);
    // The high byte is the page and the low byte the subpage: 0x0D01 is page 0Dh, subpage 01h. The
    // mode page keys below are built the same way.
    config.logPages = {0x0000, 0x0200, 0x0300, 0x0D00, 0x0D01, 0x0E00, 0x0E01, 0x0F00, 0x1000, 0x1100, 0x1500, 0x2F00};
    // Mode pages: error recovery, caching, control (90 s extended self-test), control extension
    // with DLC, power condition (EPC length, idle_a on), IE control, background control.
    config.modePages = {0x0100, 0x0800, 0x0A00, 0x1C00};
    // A rival to the 42 minutes of the Extended INQUIRY page. 90 seconds is under two minutes, so
    // a result of 42 shows that the control page did not overwrite the earlier value.
    config.extendedSelfTestSeconds = 90;
    std::vector<uint8_t> controlExtension(0x1C, 0);
    controlExtension[0] = 0x08; // DLC
    config.info.modePages[0x0A01] = mode_Values(controlExtension);
    // The body length of 26h makes this the long form of the power condition page, which is what
    // lets the drive count as having EPC; IDLE_A then makes it enabled.
    std::vector<uint8_t> power(0x26, 0);
    power[1] = 0x02; // IDLE_A
    config.info.modePages[0x1A00] = mode_Values(power);
    // The defaults have both bits on but the current values only EN_BMS. So the media scan is
    // listed with "[Enabled]", while the pre-scan is listed without it, as supported but switched
    // off.
    std::vector<uint8_t> backgroundDefaults(0x0C, 0);
    backgroundDefaults[0] = 0x01; // EN_BMS
    backgroundDefaults[1] = 0x01; // EN_PS
    std::vector<uint8_t> backgroundCurrent(0x0C, 0);
    backgroundCurrent[0] = 0x01;
    config.info.modePages[0x1C01] = mode_Values(backgroundCurrent, backgroundDefaults);
    // Each pair is one phy: negotiated rate, then maximum. Ah is 6 Gb/s, 9h is 3 Gb/s and Bh is 12
    // Gb/s, so the ports run at 6, 3 and 12 with a maximum of 12 each.
    config.info.modePages[0x1901] = mode_Values(sim_Phy_Control_Body({{0xA, 0xB}, {0x9, 0xB}, {0xB, 0xB}}));
    // Page 40h becomes the "Translate Address" feature and page 42h becomes "Rebuild Assist".
    config.info.diagnosticPages = {0x00, 0x40, 0x42};
    return config;
}

TEST_F(DriveInfoScsi, FullSasDriveFieldsAndFeatures)
{
    open_Scsi(full_Sas_Drive());
    // Each entry is a parameter code, its control byte and its value. This counter is 8 bytes wide
    // and the one for reads below only 4, so both widths are exercised. 100000h bytes over
    // 512-byte sectors gives 800h sectors, and 2000h gives 10h.
    scsi_Disk().set_Log_Parameters(0x02, 0, {{0x0005, 0x02, {0, 0, 0, 0, 0, 0x10, 0, 0}}});
    scsi_Disk().set_Log_Parameters(0x03, 0, {{0x0005, 0x02, {0, 0, 0x20, 0}}});
    // After a leading byte come the current, highest and lowest values. Temperatures are signed:
    // FBh is -5 and F6h is -10. Parameter 0100h carries the humidity in the same layout: 40, 60
    // and 20.
    scsi_Disk().set_Log_Parameters(0x0D, 0x01, {{0x0000, 0x03, {0, 0xFB, 50, 0xF6}}, {0x0100, 0x03, {0, 40, 60, 20}}});
    // The value counts thousandths of a percent, so 12345 is reported as 12.345.
    scsi_Disk().set_Log_Parameters(0x0E, 0x01, {{0x0000, 0x03, {0x30, 0x39}}}); // 12345
    scsi_Disk().set_Log_Parameters(0x11, 0, {{0x0001, 0x03, {0, 0, 0, 17}}});
    scsi_Disk().set_Log_Parameters(0x15, 0, {{0x0000, 0x03, {0, 0, 0x12, 0x34, 0, 0, 0, 0, 0, 0, 0, 0}}});
    std::vector<uint8_t> selfTest(16, 0);
    // The top three bits hold the test code and the low four the result: 27h >> 5 is 1 and 27h &
    // 0Fh is 7. The hours end at index 3 and the 8-byte LBA at index 11, both big-endian, so
    // setting their last byte gives small numbers.
    selfTest[0] = 0x27;  // extended, failed in a segment
    selfTest[3] = 99;    // power-on hours
    selfTest[11] = 0x77; // failing LBA
    scsi_Disk().set_Log_Parameters(0x10, 0, {{0x0001, 0x03, selfTest}});
    const sasSataDeviceInformation info = gather();

    EXPECT_EQ(std::string(info.vendorID), "DREVSIM ");
    EXPECT_EQ(std::string(info.modelNumber), "SIM SAS HDD     ");
    EXPECT_EQ(std::string(info.firmwareRevision), "S001");
    EXPECT_EQ(std::string(info.serialNumber), "SIMSAS00001");
    EXPECT_TRUE(info.worldWideNameSupported);
    EXPECT_EQ(info.worldWideName, 0x5000C50000A0B0C0ULL);
    EXPECT_FALSE(info.worldWideNameExtensionValid);
    EXPECT_EQ(info.interfaceSpeed.serialSpeed.activePort, SERIAL_ACTIVE_PORT_UNKNOWN);
    EXPECT_EQ(info.maxLBA, 1953525167u);
    EXPECT_EQ(info.logicalSectorSize, 512u);
    EXPECT_EQ(info.physicalSectorSize, 4096u);
    EXPECT_EQ(info.rotationRate, 1);
    EXPECT_EQ(info.formFactor, 3);
    EXPECT_EQ(info.concurrentRanges, 2);
    EXPECT_EQ(info.longSelfTestMinutes, 42u); // the Extended INQUIRY page's time stands
    EXPECT_EQ(info.logicalUnitCount, 1);

    EXPECT_EQ(info.bytesWritten, 0x100000u);
    EXPECT_EQ(info.logicalSectorsWritten, 0x800u);
    EXPECT_EQ(info.bytesRead, 0x2000u);
    EXPECT_EQ(info.logicalSectorsRead, 0x10u);
    EXPECT_TRUE(info.temperature.currentValid && info.temperature.highestValid && info.temperature.lowestValid);
    EXPECT_EQ(info.temperature.current, -5);
    EXPECT_EQ(info.temperature.highest, 50);
    EXPECT_EQ(info.temperature.lowest, -10);
    EXPECT_TRUE(info.humidity.currentValid);
    EXPECT_EQ(info.humidity.current, 40);
    EXPECT_EQ(info.humidity.highest, 60);
    EXPECT_EQ(info.humidity.lowest, 20);
    EXPECT_TRUE(info.manufactureDateValid);
    EXPECT_EQ(info.manufactureYear, 2023);
    EXPECT_EQ(info.manufactureWeek, 1);
    EXPECT_DOUBLE_EQ(info.utilization, 12.345);
    EXPECT_TRUE(info.lastSelfTest.valid);
    EXPECT_EQ(info.lastSelfTest.testCode, 1);
    EXPECT_EQ(info.lastSelfTest.statusOrResult, 7);
    EXPECT_EQ(info.lastSelfTest.powerOnHours, 99u);
    EXPECT_EQ(info.lastSelfTest.errorLBA, 0x77u);
    EXPECT_DOUBLE_EQ(info.percentageUsed, 17.0);
    EXPECT_TRUE(info.powerOnMinutesValid);
    EXPECT_EQ(info.powerOnMinutes, 0x1234u);
    EXPECT_EQ(info.smartStatus, 0);

    EXPECT_TRUE(info.writeCacheSupported);
    EXPECT_TRUE(info.writeCacheEnabled);
    EXPECT_TRUE(info.readLookAheadEnabled);
    EXPECT_TRUE(info.readLookAheadSupported);
    EXPECT_TRUE(info.nvCacheEnabled);
    EXPECT_FALSE(info.writeProtected);
    EXPECT_TRUE(info.interfaceSpeed.speedValid);
    EXPECT_EQ(info.interfaceSpeed.speedKind, INTERFACE_SPEED_SERIAL);
    EXPECT_EQ(info.interfaceSpeed.serialSpeed.portCount, 3);
    EXPECT_EQ(info.interfaceSpeed.serialSpeed.negotiatedSpeed[0], SERIAL_SPEED_6_GB);
    EXPECT_EQ(info.interfaceSpeed.serialSpeed.negotiatedSpeed[1], SERIAL_SPEED_3_GB);
    EXPECT_EQ(info.interfaceSpeed.serialSpeed.maxSpeed[0], SERIAL_SPEED_12_GB);
    EXPECT_EQ(info.interfaceSpeed.serialSpeed.maxSpeed[1], SERIAL_SPEED_12_GB);

    // The name from the VERSION byte comes first, followed by those from the version descriptors
    // in the drive's order.
    EXPECT_EQ(specifications(info),
              (std::vector<std::string>{"SPC-5", "SAM-6 (no version claimed)", "SPC-5 (no version claimed)",
                                        "SBC-4 (no version claimed)"}))
        << joined(specifications(info));
    // The order is part of the check. It follows the walk through the pages: VPD, then log, then
    // mode, then diagnostic pages. Moving a step of the gatherer changes this list even when the
    // features stay the same.
    EXPECT_EQ(features(info),
              (std::vector<std::string>{
                  "Power Consumption", "Write Same", "UNMAP [Deterministic, Zeros]", "Application Client Logging",
                  "Self Test", "Automatic Write Reassignment [Enabled]", "Automatic Read Reassignment [Enabled]",
                  "Device Life Control [Enabled]", "EPC [Enabled]", "Informational Exceptions [Mode 6]",
                  "Background Media Scan [Enabled]", "Background Pre-Scan", "Translate Address", "Rebuild Assist"}))
        << joined(features(info));
}

// Which standards each VERSION byte names, and which version-dependent commands follow.
TEST_F(DriveInfoScsi, VersionRules)
{
    // PERSISTENT RESERVE IN is expected for 02h alone, READ CAPACITY (16) from 05h up and SECURITY
    // PROTOCOL IN from 06h up. 83h names two standards, and 08h names none yet still gets the
    // commands of the newer versions.
    struct Case
    {
        uint8_t versionByte;
        std::vector<std::string> specs;
        bool persistentReserveIn, securityProtocolIn, readCapacity16;
    } cases[] = {
        {0x81, {"SCSI"}, false, false, false},
        {0x02, {"SCSI-2"}, true, false, false},
        {0x83, {"SPC", "SCSI-2"}, false, false, false},
        {0x05, {"SPC-3"}, false, false, true},
        {0x06, {"SPC-4"}, false, true, true},
        {0x07, {"SPC-5"}, false, true, true}, // SPC-5 drives keep the security protocols
        {0x08, {}, false, true, true},
    };
    for (const Case& c : cases)
    {
        // Without the cast the uint8_t would be printed as a character, and these values are
        // mostly unprintable.
        SCOPED_TRACE(static_cast<int>(c.versionByte));
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.version = c.versionByte;
        // With the descriptors gone, the names can come only from the VERSION byte.
        config.versionDescriptors.clear();
        open_Scsi(config);
        const sasSataDeviceInformation info = gather();
        EXPECT_EQ(specifications(info), c.specs) << joined(specifications(info));
        EXPECT_EQ(scsi_Sent_Count(PERSISTENT_RESERVE_IN) != 0, c.persistentReserveIn);
        EXPECT_EQ(scsi_Sent_Count(SECURITY_PROTOCOL_IN) != 0, c.securityProtocolIn);
        EXPECT_EQ(scsi_Sent_Count(READ_CAPACITY_16) != 0, c.readCapacity16);
    }
}

// A drive too large for READ CAPACITY (10) is asked the 16-byte form whatever its version.
TEST_F(DriveInfoScsi, LargeDriveOfAnOldVersionGetsItsFullCapacity)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.version = 0x03;
    // Does not fit the 32-bit address field of READ CAPACITY (10). Such a drive answers FFFFFFFFh
    // there, which tells the host to use the 16-byte form. Version 03h alone would not lead to
    // that command.
    config.maxLba = 0x1FFFFFFFFULL;
    open_Scsi(config);
    const sasSataDeviceInformation info = gather();
    EXPECT_EQ(info.maxLBA, 0x1FFFFFFFFULL);
    EXPECT_EQ(scsi_Sent_Count(READ_CAPACITY_16), 1u);
}

// Versions 01h and 02h report no speed themselves, so a parallel rate is taken from the version.
// From 05h no such guess may be made, and the speed has to stay invalid when no page gives one.
TEST_F(DriveInfoScsi, SpeedOfOldParallelDrives)
{
    struct Case
    {
        uint8_t versionByte;
        bool valid;
        double mbps;
        const char* name;
    } cases[] = {{0x01, true, 5.0, "FAST-5"}, {0x02, true, 10.0, "FAST-10"}, {0x05, false, 0.0, ""}};
    for (const Case& c : cases)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.version = c.versionByte;
        open_Scsi(config);
        const sasSataDeviceInformation info = gather();
        SCOPED_TRACE(static_cast<int>(c.versionByte));
        EXPECT_EQ(info.interfaceSpeed.speedValid, c.valid);
        if (c.valid)
        {
            EXPECT_EQ(info.interfaceSpeed.speedKind, INTERFACE_SPEED_PARALLEL);
            EXPECT_DOUBLE_EQ(info.interfaceSpeed.parallelSpeed.maxMBps, c.mbps);
            EXPECT_EQ(std::string(info.interfaceSpeed.parallelSpeed.maxName), c.name);
        }
    }
}

TEST_F(DriveInfoScsi, BuiltVpdListWhenTheDriveCannotListIt)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    open_Scsi(config);
    // Only the list page, VPD 00h, fails. Sense 4/44h/00h is a hardware error, not an illegal
    // request, so the transport must not conclude that the drive lacks VPD pages; noVpdPages
    // staying false checks that.
    faults().add(SimFault::when([](const SimFaultView& view) {
                     return view.cdb && (*view.cdb)[0] == INQUIRY && ((*view.cdb)[1] & 0x01) && (*view.cdb)[2] == 0;
                 }).check_Condition(0x04, 0x44, 0x00));
    gather();
    EXPECT_FALSE(device->driveInfo.passthroughHacks.scsiHacks.noVpdPages) << log_Text();
    // The list read, then the built list (00h itself is not read again); a SAS disk has no 89h,
    // which the transport learnt when it opened the drive.
    EXPECT_EQ(vpd_Pages_Asked(), (std::vector<uint8_t>{0x00, 0x80, 0x83, 0xB1}));

    open_Scsi(config);
    // Set by hand after opening, on the device just opened. With this flag the gatherer goes
    // straight to page 80h and does not even ask for the list.
    device->driveInfo.passthroughHacks.scsiHacks.unitSerialNumberAvailable = true;
    const sasSataDeviceInformation info = gather();
    EXPECT_EQ(vpd_Pages_Asked(), (std::vector<uint8_t>{0x80}));
    EXPECT_EQ(std::string(info.serialNumber), "SIMSAS00001");
}

TEST_F(DriveInfoScsi, UnitSerialNumbers)
{
    struct Case
    {
        // In the second serial number the literal is split after \x01, because C and D are hex
        // digits and would otherwise be taken into the escape. The outer blanks are trimmed but
        // the inner one stays. The third case splits 20 characters into a serial of 8 and a board
        // serial of 12, which depends on the vendor name.
        std::string vendor, serial, expected, pcba;
    } cases[] = {
        {"DREVSIM", "ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRST", ""}, // 24 characters: the first 20
        {"DREVSIM",
         "  AB\x01"
         "CD  ",
         "AB CD", ""},                                                   // a control character: blank
        {"VORNAKE", "ZX12AB34PCBA00001234", "ZX12AB34", "PCBA00001234"}, // the maker's 8 + 12
    };
    for (const Case& c : cases)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.vendor = c.vendor;
        config.serial = c.serial;
        open_Scsi(config);
        const sasSataDeviceInformation info = gather();
        EXPECT_EQ(std::string(info.serialNumber), c.expected);
        EXPECT_EQ(std::string(info.pcbaSerialNumber), c.pcba);
    }
}

TEST_F(DriveInfoScsi, DeviceIdentificationDesignators)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // An NAA 6 logical-unit name with its extension, behind enough descriptors to need a second read.
    config.designators = {SimDesignator::vendor_Specific_Ascii(std::string(80, 'V')),
                          SimDesignator::naa_Extended(0x6000C50000000001ULL, 0x0102030405060708ULL)};
    open_Scsi(config);
    const sasSataDeviceInformation info = gather();
    const std::vector<uint8_t> asked = vpd_Pages_Asked();
    // The 80-character text and its 4-byte header put 84 bytes ahead of the name, so the first
    // read ends too early and the page is asked for again. An NAA 6 name has 16 bytes: the first
    // eight go to worldWideName and the rest to the extension.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 0x83), 2);
    EXPECT_TRUE(info.worldWideNameSupported);
    EXPECT_EQ(info.worldWideName, 0x6000C50000000001ULL);
    EXPECT_TRUE(info.worldWideNameExtensionValid);
    EXPECT_EQ(info.worldWideNameExtension, 0x0102030405060708ULL);
}

// Provisioning texts and positioning ranges at the edges of their pages.
TEST_F(DriveInfoScsi, ProvisioningAndRangesEdges)
{
    // A pattern code of 4 gives no UNMAP entry even with unmapping supported, and without that
    // support the other two values are ignored. The range counts cover 0, an all-zero body, 1 and
    // 15.
    struct Case
    {
        std::vector<uint8_t> provisioning, ranges;
        std::string unmap; // empty: no UNMAP entry
        uint8_t rangeCount;
    } cases[] = {
        {sim_Provisioning_Body(true, 0, false), sim_Concurrent_Ranges_Body(0), "UNMAP", 0},
        {sim_Provisioning_Body(true, 2, false), std::vector<uint8_t>(20, 0), "UNMAP [Provisioning Pattern]", 0},
        {sim_Provisioning_Body(true, 4, false), sim_Concurrent_Ranges_Body(15), "", 15},
        {sim_Provisioning_Body(true, 0, true), sim_Concurrent_Ranges_Body(1), "UNMAP [Deterministic, Vendor Pattern]",
         1},
        {sim_Provisioning_Body(false, 1, true), sim_Concurrent_Ranges_Body(1), "", 1},
    };
    for (const Case& c : cases)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.vpdPages = {0x00, 0xB2, 0xB9};
        config.info.vpdBodies[0xB2] = c.provisioning;
        config.info.vpdBodies[0xB9] = c.ranges;
        open_Scsi(config);
        const sasSataDeviceInformation info = gather();
        std::vector<std::string> unmap;
        for (const std::string& name : features(info))
            if (name.rfind("UNMAP", 0) == 0)
                unmap.push_back(name);
        // An empty expectation becomes an empty list, not a list holding one empty name, so an
        // unexpected UNMAP entry fails the case. Collecting all matches above also catches a
        // duplicate.
        EXPECT_EQ(unmap, c.unmap.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.unmap});
        EXPECT_EQ(info.concurrentRanges, c.rangeCount);
    }
}

TEST_F(DriveInfoScsi, LogListBuiltWhenTheDriveCannotListIt)
{
    // Version 05h is given a list without subpages and without pages 11h, 15h and 19h; version 07h
    // gets them all. Page 0Dh/01h stands twice in the second row because two requests for it are
    // expected.
    struct Case
    {
        uint8_t versionByte;
        std::vector<std::pair<uint8_t, uint8_t>> asked; // after the two list reads
    } cases[] = {
        {0x05, {{0x02, 0}, {0x03, 0}, {0x0D, 0}, {0x0E, 0}, {0x0F, 0}, {0x10, 0}, {0x2F, 0}}},
        {0x07,
         {{0x02, 0},
          {0x03, 0},
          {0x0D, 0},
          {0x0D, 1},
          {0x0D, 1},
          {0x0E, 0},
          {0x0E, 1},
          {0x0F, 0},
          {0x10, 0},
          {0x11, 0},
          {0x15, 0},
          {0x19, 0},
          {0x2F, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.versionByte));
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.version = c.versionByte;
        open_Scsi(config);
        // Both list reads fail without teaching the transport anything.
        faults().add(SimFault::when([](const SimFaultView& view) {
                         // The mask makes this match page 00h under both subpages, FFh and 00h.
                         // Not ready (2/04h/00h) says nothing about whether log pages exist, so
                         // the walk goes on with a built list.
                         return view.cdb && (*view.cdb)[0] == LOG_SENSE && ((*view.cdb)[2] & 0x3F) == 0;
                     }).check_Condition(0x02, 0x04, 0x00));
        const sasSataDeviceInformation info = gather();
        std::vector<std::pair<uint8_t, uint8_t>> asked = pages_Asked(LOG_SENSE);
        // ASSERT, because the indexing and the erase below need two entries.
        ASSERT_GE(asked.size(), 2u);
        // The list with subpages (00h/FFh) is tried first and the plain list (00h/00h) only after
        // it fails. The casts give the pair the same type as the recorded ones.
        EXPECT_EQ(asked[0], std::make_pair(uint8_t(0), uint8_t(0xFF)));
        EXPECT_EQ(asked[1], std::make_pair(uint8_t(0), uint8_t(0)));
        asked.erase(asked.begin(), asked.begin() + 2);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(info.smartStatus, 0); // page 2Fh of the built list answered
    }
}

TEST_F(DriveInfoScsi, LogWalkStopsWhenTheDriveTurnsOutToHaveNoLogPages)
{
    open_Scsi(sim_Sas_Disk_Config());
    // Page 0Dh answered INVALID COMMAND OPERATION CODE: the transport marks the drive as having none.
    faults().add(SimFault::when([](const SimFaultView& view) {
                     return view.cdb && (*view.cdb)[0] == LOG_SENSE && ((*view.cdb)[2] & 0x3F) == 0x0D;
                 }).invalid_Opcode());
    const sasSataDeviceInformation info = gather();
    EXPECT_TRUE(device->driveInfo.passthroughHacks.scsiHacks.noLogPages);
    const std::vector<std::pair<uint8_t, uint8_t>> asked = pages_Asked(LOG_SENSE);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().first, 0x0D) << "no log page after the one that was refused";
    // 2 stands for unknown: the walk ended before page 2Fh, which would have given 0 as in the
    // other tests.
    EXPECT_EQ(info.smartStatus, 2);
}

TEST_F(DriveInfoScsi, ModeWalkStopsWhenTheDriveTurnsOutToHaveNoModePages)
{
    // The full drive is used because it offers enough mode pages for the refusals to add up before
    // the walk reaches its end.
    open_Scsi(full_Sas_Drive());
    // Every MODE SENSE refused with INVALID FIELD IN CDB and no field pointer: after enough of
    // them the transport gives the pages up.
    faults().add(SimFault::on_Opcodes({MODE_SENSE_6, MODE_SENSE_10}).check_Condition(0x05, 0x24, 0x00));
    gather();
    EXPECT_TRUE(device->driveInfo.passthroughHacks.scsiHacks.noModePages);
    const std::vector<std::pair<uint8_t, uint8_t>> asked10 = pages_Asked(MODE_SENSE_10);
    const std::vector<std::pair<uint8_t, uint8_t>> asked6 = pages_Asked(MODE_SENSE_6);
    // Page 1Ch/01h comes late in the walk and is read from this drive when nothing fails, so its
    // absence shows that the walk stopped. Both command forms are checked, as either could have
    // carried the request.
    const auto lastAsked = std::make_pair(uint8_t(0x1C), uint8_t(0x01));
    EXPECT_EQ(std::count(asked10.begin(), asked10.end(), lastAsked), 0);
    EXPECT_EQ(std::count(asked6.begin(), asked6.end(), lastAsked), 0);
}

// The page sits behind the block descriptors: short ones after MODE SENSE (6), long ones after (10).
TEST_F(DriveInfoScsi, ModePagesBehindBlockDescriptors)
{
    struct Case
    {
        bool onlySixByte;
        uint64_t maxLba;
    } cases[] = {{true, 1953525167}, {false, 0x1FFFFFFFFULL}};
    for (const Case& c : cases)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.writeCache = false;
        config.maxLba = c.maxLba;
        // Leaving out pages B1h and 86h removes the other sources of the rotation rate and the
        // self-test time, so both must come from the mode pages. A wrong descriptor length would
        // shift every byte read from them.
        config.vpdPages = {0x00, 0x80};
        if (c.onlySixByte)
            config.unsupportedOpcodes.insert(MODE_SENSE_10);
        std::vector<uint8_t> geometry(0x16, 0);
        // 1C20h is 7200.
        geometry[18] = 0x1C; // 7200 rpm at page bytes 20-21
        geometry[19] = 0x20;
        config.info.modePages[0x0400] = mode_Values(geometry);
        open_Scsi(config);
        const sasSataDeviceInformation info = gather();
        SCOPED_TRACE(c.onlySixByte);
        EXPECT_EQ(info.rotationRate, 7200);
        EXPECT_FALSE(info.writeCacheEnabled);
        EXPECT_TRUE(info.writeCacheSupported); // from the changeable values
        EXPECT_EQ(info.longSelfTestMinutes, 90u);
    }
}

TEST_F(DriveInfoScsi, RejectedOperationCodesAreNotAskedAgain)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.unsupportedOpcodes.insert(MAINTENANCE_IN); // answered 5/20h/00h
    open_Scsi(config);
    // Cleared by hand so that the first gathering does ask for the supported commands. The refusal
    // must then set the flag again, after exactly one attempt.
    device->driveInfo.passthroughHacks.scsiHacks.noReportOpcodes = false;
    gather();
    EXPECT_TRUE(device->driveInfo.passthroughHacks.scsiHacks.noReportOpcodes);
    EXPECT_EQ(scsi_Sent_Count(MAINTENANCE_IN), 1u);
    // Empties the record but keeps the device, whose flag is what must hold back the command in
    // the second gathering.
    clear_Sent();
    gather();
    EXPECT_EQ(scsi_Sent_Count(MAINTENANCE_IN), 0u);
}

TEST_F(DriveInfoScsi, SupportedCommandsBecomeFeatures)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // Each row is an operation code, a service action (-1 for none) and the mask of CDB bits the
    // drive uses. In FORMAT UNIT the 03h in byte 4 covers FFMT and brings "Fast Format". One erase
    // method is enough for "Sanitize". 9Eh/17h and 9Eh/18h together give depopulation; no restore
    // action is reported, so "+ Restore" must not appear.
    config.info.reportedCommands = {
        {0x04, -1, {0x04, 0xFF, 0x00, 0x00, 0x03, 0x00}},         // FORMAT UNIT with FFMT
        {0x48, 0x02, {0x48, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0}}, // block erase only
        {0x9E, 0x17, std::vector<uint8_t>(16, 0xFF)},
        {0x9E, 0x18, std::vector<uint8_t>(16, 0xFF)},
        {0xA1, -1, std::vector<uint8_t>(12, 0xFF)},
        {0x85, -1, std::vector<uint8_t>(16, 0xFF)},
    };
    open_Scsi(config);
    const sasSataDeviceInformation info = gather();
    const std::vector<std::string> list = features(info);
    EXPECT_TRUE(has(list, "Format Unit")) << joined(list);
    EXPECT_TRUE(has(list, "Fast Format")) << joined(list);
    EXPECT_TRUE(has(list, "Sanitize")) << joined(list);
    EXPECT_TRUE(has(list, "Storage Element Depopulation")) << joined(list);
    EXPECT_FALSE(has(list, "Storage Element Depopulation + Restore")) << joined(list);
    EXPECT_TRUE(has(list, "ATA Pass-Through 12")) << joined(list);
    EXPECT_TRUE(has(list, "ATA Pass-Through 16")) << joined(list);
    EXPECT_FALSE(has(list, "ATA Pass-Through 32")) << joined(list);
    EXPECT_FALSE(device->driveInfo.passthroughHacks.scsiHacks.noReportOpcodes);
}

// The download modes come from the drive's SCSI view; the record's drive kind is the same after
// the gathering as before, whichever kind of drive answered.
TEST_F(DriveInfoScsi, FirmwareDownloadProbeKeepsTheDriveKind)
{
    struct Case
    {
        const char* what;
        eDeviceKind kind;
    } cases[] = {{"SAS disk", SCSI_DRIVE}, {"SATA disk behind SAT", ATA_DRIVE}, {"NVMe namespace", NVME_DRIVE}};
    // The SAS disk takes WRITE BUFFER whole and in segments; the SAT layer offers no download.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.kind == SCSI_DRIVE)
            open_Scsi(sim_Sas_Disk_Config());
        else if (c.kind == ATA_DRIVE)
            open_Sata();
        else
            open_Nvme();
        const sasSataDeviceInformation info = gather();
        // The SCSI gatherer is run on ATA and NVMe drives as well, and a kind changed for the
        // probe and not put back would send later code down the wrong path.
        EXPECT_EQ(device->driveInfo.driveType, c.kind);
        if (c.kind == SCSI_DRIVE)
        {
            EXPECT_TRUE(info.firmwareDownload.supported);
            EXPECT_TRUE(info.firmwareDownload.segmented);
        }
    }
}

// Behind a USB bridge: no diagnostic pages, no port pages, no pages of fixed interfaces.
TEST_F(DriveInfoScsi, BridgedDriveSkipsThePagesOfFixedInterfaces)
{
    SimScsiDiskConfig config = sim_Usb_Disk_Config();
    // A recent version and an offered diagnostic page 40h make sure the pages are skipped because
    // of the bridge, not because the drive is old or lacks them.
    config.version = 0x07;
    config.info.diagnosticPages = {0x00, 0x40};
    open_Usb(config);
    const sasSataDeviceInformation info = gather();
    // Here 1Ch is the operation code RECEIVE DIAGNOSTIC RESULTS, not the mode page of the same
    // number checked below.
    EXPECT_EQ(scsi_Sent_Count(0x1C), 0u);
    // Requests of both MODE SENSE forms are joined, so a page counts as asked whichever form
    // carried it.
    std::vector<std::pair<uint8_t, uint8_t>> asked = pages_Asked(MODE_SENSE_10);
    const std::vector<std::pair<uint8_t, uint8_t>> asked6 = pages_Asked(MODE_SENSE_6);
    asked.insert(asked.end(), asked6.begin(), asked6.end());
    for (const auto& page : asked)
    {
        EXPECT_NE(page.first, 0x19);
        EXPECT_NE(page.first, 0x04);
        EXPECT_FALSE(page.first == 0x0A && (page.second == 0x03 || page.second == 0x05));
        EXPECT_FALSE(page.first == 0x1C && page.second == 0x01);
    }
    EXPECT_FALSE(has(features(info), "Translate Address"));
    EXPECT_EQ(std::string(info.serialNumber), "SIMUSB0000001");
}

TEST_F(DriveInfoScsi, FailedInquiryLeavesTheFactsZero)
{
    open_Scsi(sim_Sas_Disk_Config());
    // Only standard INQUIRY fails, with its VPD bit clear; VPD requests still pass.
    faults().add(SimFault::when([](const SimFaultView& view) {
                     return view.cdb && (*view.cdb)[0] == INQUIRY && !((*view.cdb)[1] & 0x01);
                 }).check_Condition(0x04, 0x44, 0x00));
    const sasSataDeviceInformation info = gather();
    // The serial falls back to the 20 bytes at offset 36 of the INQUIRY data kept from the
    // opening. Going through c_str() cuts the expected text at the first null byte, as the stored
    // C string is.
    EXPECT_EQ(std::string(info.serialNumber),
              std::string(reinterpret_cast<const char*>(device->driveInfo.inquiryData + 36), 20).c_str());
    EXPECT_EQ(info.maxLBA, 1953525167u); // READ CAPACITY (10) still sent
    // The counts can't be negative, so a sum of 0 means that none of the three commands was sent.
    EXPECT_EQ(scsi_Sent_Count(LOG_SENSE) + scsi_Sent_Count(MODE_SENSE_10) + scsi_Sent_Count(MODE_SENSE_6), 0u);
    EXPECT_EQ(info.smartStatus, 2);
    // -1 marks an unknown wear figure, since 0 would read as an unused drive.
    EXPECT_DOUBLE_EQ(info.percentageUsed, -1.0);
    EXPECT_FALSE(device->driveInfo.passthroughHacks.scsiHacks.noReportOpcodes);
}

// Needs no simulated drive: the zeroed device has nothing behind it, so the null record has to be
// refused before any command is tried.
TEST(DriveInfoScsiParse, NullRecordIsRefused)
{
    tDevice device;
    memset(&device, 0, sizeof(device));
    EXPECT_EQ(BAD_PARAMETER, get_SCSI_Drive_Information(&device, nullptr));
}
} // namespace

// The ATA drive information of SATA drives on the simulated machine: a hard disk and an SSD
// with the logs the gatherer reads, a parallel-ATA shaped drive, capacity and temperature
// forms, refused commands and the list of security protocols.
#include <cstring>
#include <string>
#include <vector>

#include "drive_info.h"
#include "sim_ata_device_util.h"
#include "smart_sim_fixture.h"

namespace
{
constexpr uint8_t LOG_DEVICE_STATISTICS = 0x04;
constexpr uint8_t LOG_HYBRID = 0x14;
constexpr uint8_t LOG_RANGES = 0x47;
constexpr uint8_t LOG_KILN = 0xA6;
constexpr uint8_t LOG_SCT_STATUS = 0xE0;
constexpr uint8_t ATA_IDENTIFY = 0xEC;
constexpr uint8_t ATA_TRUSTED_NON_DATA_CMD = 0x5B;

std::vector<std::string> features_Of(const sasSataDeviceInformation& info)
{
    return std::vector<std::string>(info.featuresSupported, info.featuresSupported + info.featureCount);
}

std::vector<std::string> specifications_Of(const sasSataDeviceInformation& info)
{
    return std::vector<std::string>(info.specificationsSupported,
                                    info.specificationsSupported + info.specificationCount);
}

std::vector<uint8_t> le_Bytes(std::vector<uint8_t> page, size_t at, uint64_t value, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        page[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return page;
}

// The maker's reliability log: the "KILNER" header, and the block at page 20h whose date
// qword holds the year and week as ASCII digits.
std::vector<uint8_t> kiln_Header()
{
    return le_Bytes(std::vector<uint8_t>(512, 0), 0, 0xC000000000000000ULL | 0x4B494C4E4552ULL, 8);
}

std::vector<uint8_t> kiln_Date(const char year[2], const char week[2])
{
    std::vector<uint8_t> page = le_Bytes(std::vector<uint8_t>(512, 0), 0, 1, 8);
    page[360] = static_cast<uint8_t>(year[0]);
    page[361] = static_cast<uint8_t>(year[1]);
    page[362] = static_cast<uint8_t>(week[0]);
    page[363] = static_cast<uint8_t>(week[1]);
    page[367] = 0xC0;
    return page;
}

// A drive with the hybrid information (14h), concurrent positioning ranges (47h) and the maker's
// reliability log (A6h) listed, and TRUSTED RECEIVE listing the given protocols.
SimAtaDriveConfig with_Info_Logs(SimAtaDriveConfig config, const std::vector<uint8_t>& protocols)
{
    config.gplLogPages[LOG_HYBRID] = 1;
    config.gplLogPages[LOG_RANGES] = 1;
    config.gplLogPages[LOG_KILN] = 64;
    config.trustedComputing = true;
    config.securityProtocols = protocols;
    return config;
}

class AtaInfo : public SmartSimFixture
{
  protected:
    // Gathers; the record is first filled with garbage, which the gatherer must clear.
    sasSataDeviceInformation gather(eReturnValues expected = SUCCESS)
    {
        sasSataDeviceInformation info;
        memset(&info, 0xA5, sizeof(info));
        EXPECT_EQ(expected, get_ATA_Drive_Information(device.get(), &info)) << ata_Text();
        return info;
    }
    void shape_Info_Logs(uint64_t hybridSectors, uint8_t ranges)
    {
        sata->ata.set_Log_Page(LOG_HYBRID, 0, le_Bytes(std::vector<uint8_t>(512, 0), 16, hybridSectors, 8));
        sata->ata.set_Log_Page(LOG_RANGES, 0, std::vector<uint8_t>(1, ranges));
        sata->ata.set_Log_Page(LOG_KILN, 0, kiln_Header());
        sata->ata.set_Log_Page(LOG_KILN, 0x20, kiln_Date("24", "17"));
    }
    size_t log_Reads(uint8_t log) const
    {
        size_t reads = 0;
        for (const SimAtaExecuted& executed : ata_Sent())
            if ((executed.taskFile.command == 0x2F || executed.taskFile.command == 0x47 ||
                 (executed.taskFile.command == 0xB0 && (executed.taskFile.feature & 0xFF) == 0xD5)) &&
                executed.taskFile.lba_Low() == log)
                ++reads;
        return reads;
    }
};

// The features and standards both simulated SATA drives share, in the order IDENTIFY gives them.
const std::vector<std::string> SATA_SPECIFICATIONS = {
    "ACS-4",    "ACS-3",    "ACS-2",    "ATA8-ACS", "ATA/ATAPI-7",         "ATA/ATAPI-6", "ATA/ATAPI-5", "SATA 3.2",
    "SATA 3.1", "SATA 3.0", "SATA 2.6", "SATA 2.5", "SATA II: Extensions", "SATA 1.0a",   "ATA8-AST"};

struct DriveCase
{
    const char* name;
    SimAtaDriveConfig config;
    const char* model;
    const char* serial;
    const char* firmware;
    uint64_t maxLba;
    uint16_t rotation;
    uint8_t formFactor;
    uint64_t wwn;
    double percentageUsed;
    uint32_t encryption;
    bool tcg;
    std::vector<std::string> features;
};

std::vector<DriveCase> sata_Drives()
{
    const std::vector<std::string> hddFeatures = {"Read/Write Multiple",
                                                  "Sanitize",
                                                  "SATA NCQ [QD=32]",
                                                  "SATA Software Settings Preservation [Enabled]",
                                                  "HPA",
                                                  "Power Management",
                                                  "Security",
                                                  "SMART [Enabled]",
                                                  "48bit Address",
                                                  "Set Max Security Extension",
                                                  "APM",
                                                  "GPL",
                                                  "SMART Self-Test",
                                                  "SMART Error Logging",
                                                  "Sense Data Reporting",
                                                  "SCT Write Same",
                                                  "SCT Error Recovery Control",
                                                  "SCT Feature Control",
                                                  "SCT Data Tables",
                                                  "Host Logging",
                                                  "Kiln Lifetime Counters (KILN)",
                                                  "IEEE 1667"};
    const std::vector<std::string> ssdFeatures = {"Read/Write Multiple",
                                                  "Sanitize",
                                                  "SATA NCQ [QD=32]",
                                                  "SATA Software Settings Preservation [Enabled]",
                                                  "Power Management",
                                                  "Security",
                                                  "SMART [Enabled]",
                                                  "48bit Address",
                                                  "APM",
                                                  "GPL",
                                                  "SMART Self-Test",
                                                  "SMART Error Logging",
                                                  "AMAC",
                                                  "Sense Data Reporting",
                                                  "TRIM [Deterministic, Zeroes]",
                                                  "SCT Write Same",
                                                  "SCT Error Recovery Control",
                                                  "SCT Feature Control",
                                                  "SCT Data Tables",
                                                  "Host Logging",
                                                  "Kiln Lifetime Counters (KILN)",
                                                  "TCG"};
    return {
        {"hdd", with_Info_Logs(sim_Ata_Drive_Config(), {0x00, 0xEE}), "DREVSIM SATA DISK", "SIMSATA0001", "SIM10001",
         1953525167, 7200, 2, 0x5000C50000000002ULL, -1.0, ENCRYPTION_NONE, false, hddFeatures},
        {"ssd", with_Info_Logs(sim_Ata_Ssd_Config(), {0x00, 0x01, 0x02}), "DREVSIM SATA SSD", "SIMSSD0001", "SSD10001",
         1000215215, 1, 3, 0x5002538E00000003ULL, 3.0, ENCRYPTION_SELF_ENCRYPTING, true, ssdFeatures},
    };
}
} // namespace

TEST_F(AtaInfo, SataDrivesFieldForField)
{
    for (const DriveCase& drive : sata_Drives())
    {
        SCOPED_TRACE(drive.name);
        open_Sata(drive.config);
        shape_Info_Logs(0x200000, 2);
        sata->ata.add_Self_Test_Log_Entry(0x02, 0x70, 123456, 77);
        const sasSataDeviceInformation info = gather();

        EXPECT_STREQ(drive.model, info.modelNumber);
        EXPECT_STREQ(drive.serial, info.serialNumber);
        EXPECT_STREQ(drive.firmware, info.firmwareRevision);
        EXPECT_EQ(drive.maxLba, info.maxLBA);
        EXPECT_EQ(512u, info.logicalSectorSize);
        EXPECT_EQ(4096u, info.physicalSectorSize);
        EXPECT_EQ(drive.rotation, info.rotationRate);
        EXPECT_EQ(drive.formFactor, info.formFactor);
        EXPECT_TRUE(info.worldWideNameSupported);
        EXPECT_EQ(drive.wwn, info.worldWideName);
        EXPECT_EQ(drive.features, features_Of(info));
        EXPECT_EQ(SATA_SPECIFICATIONS, specifications_Of(info));

        EXPECT_EQ(INTERFACE_SPEED_SERIAL, info.interfaceSpeed.speedKind); // word 88 does not make it parallel
        EXPECT_TRUE(info.interfaceSpeed.speedValid);
        EXPECT_EQ(1, info.interfaceSpeed.serialSpeed.portCount);
        EXPECT_EQ(SERIAL_SPEED_6_GB, info.interfaceSpeed.serialSpeed.maxSpeed[0]);
        EXPECT_EQ(SERIAL_SPEED_6_GB, info.interfaceSpeed.serialSpeed.negotiatedSpeed[0]);

        EXPECT_TRUE(info.writeCacheSupported && info.writeCacheEnabled);
        EXPECT_TRUE(info.readLookAheadSupported && info.readLookAheadEnabled);
        EXPECT_TRUE(info.firmwareDownload.supported && info.firmwareDownload.segmented &&
                    info.firmwareDownload.deferred && info.firmwareDownload.dma);

        // Device statistics: 35 degrees now, 45 highest, 20 lowest; 1234 power-on hours.
        EXPECT_TRUE(info.temperature.currentValid && info.temperature.highestValid && info.temperature.lowestValid);
        EXPECT_EQ(35, info.temperature.current);
        EXPECT_EQ(45, info.temperature.highest);
        EXPECT_EQ(20, info.temperature.lowest);
        EXPECT_TRUE(info.powerOnMinutesValid);
        EXPECT_EQ(1234u * 60u, info.powerOnMinutes);
        EXPECT_EQ(drive.percentageUsed, info.percentageUsed);
        EXPECT_EQ(0x200000ULL * 512, info.hybridNANDCacheSize);
        EXPECT_EQ(2, info.concurrentRanges);
        EXPECT_TRUE(info.manufactureDateValid);
        EXPECT_EQ(17, info.manufactureWeek);
        EXPECT_EQ(2024, info.manufactureYear);
        EXPECT_EQ(120u, info.longSelfTestMinutes);
        EXPECT_EQ(0, info.smartStatus);

        EXPECT_TRUE(info.lastSelfTest.valid);
        EXPECT_EQ(0x02, info.lastSelfTest.testCode);
        EXPECT_EQ(0x70, info.lastSelfTest.statusOrResult);
        EXPECT_EQ(123456u, info.lastSelfTest.errorLBA);
        EXPECT_EQ(77u, info.lastSelfTest.powerOnHours);

        EXPECT_TRUE(info.ataSecurity.securitySupported);
        EXPECT_FALSE(info.ataSecurity.securityEnabled);
        EXPECT_TRUE(info.ataSecurity.enhancedEraseSupported);
        EXPECT_EQ(0xFFFE, info.ataSecurity.masterPasswordIdentifier);
        EXPECT_EQ(drive.encryption, info.encryptionSupport);
        EXPECT_FALSE(info.tcgBlockedByHost);
        EXPECT_TRUE(info.securityProtocols.anyListed);
        EXPECT_EQ(drive.tcg, info.securityProtocols.tcg);
        EXPECT_EQ(!drive.tcg, info.securityProtocols.ieee1667);
    }
}

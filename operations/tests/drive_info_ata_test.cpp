// The ATA drive information of SATA drives on the simulated machine: a hard disk and an SSD
// with the logs the gatherer reads, a parallel-ATA shaped drive, capacity and temperature
// forms, refused commands and the list of security protocols.
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "drive_info.h"
#include "info/drive_info_ata_internal.h"
#include "sim_ata_device_util.h"
#include "sim_maker_presets.h"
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
                                                  "DCO",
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

namespace
{
// Identify words that give a sector count of `count` in words `first` to first + words - 1.
void put_Count(std::map<unsigned, uint16_t>& words, unsigned first, unsigned wordCount, uint64_t count)
{
    for (unsigned i = 0; i < wordCount; ++i)
        words[first + i] = static_cast<uint16_t>(count >> (16 * i));
}
} // namespace

// The last LBA is the count minus one: words 60-61, words 100-103 only for a count beyond 28
// bits, words 230-233 when word 69 says so; a drive that reports only CHS keeps 0.
TEST_F(AtaInfo, CapacityFromTheRightWords)
{
    struct Case
    {
        const char* name;
        bool lba48;
        uint64_t count28, count48, countExtended;
        bool lbaBit;
        uint64_t maxLba;
    };
    const std::vector<Case> cases = {
        {"28-bit below the limit ignores 100-103", false, 1000000, 5000000, 0, true, 999999},
        {"28-bit at the limit takes 100-103", false, 0x0FFFFFFF, 5000000000ULL, 0, true, 4999999999ULL},
        {"48-bit with the extended count", true, 0x0FFFFFFF, 2000, 3000, true, 2999},
        {"CHS only", false, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.lba48 = c.lba48;
        put_Count(config.identifyWords, 60, 2, c.count28);
        put_Count(config.identifyWords, 100, 4, c.count48);
        if (c.lba48)
            put_Count(config.identifyWords, 230, 4, c.countExtended);
        if (!c.lbaBit)
            config.identifyWords[49] = 0x0B00; // IORDY and DMA, no LBA
        open_Sata(config);
        EXPECT_EQ(c.maxLba, gather().maxLBA);
    }
}

// A parallel drive: CHS geometry only, PIO, multiword and Ultra DMA modes, the cable report.
TEST_F(AtaInfo, ParallelDriveModesAndGeometry)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.lba48 = false;
    config.hpa = false;
    std::map<unsigned, uint16_t>& w = config.identifyWords;
    w[49] = 0x0B00; // IORDY, DMA; no LBA
    w[51] = 0x0200; // PIO-2 timing
    w[52] = 0x0200; // single-word DMA 2 timing
    w[60] = w[61] = 0;
    w[63] = 0x0407; // multiword DMA 0-2, mode 2 selected
    w[69] = 0;
    w[76] = w[77] = w[78] = w[79] = 0;
    w[80] = 0x007E;  // ATA-1 to ATA/ATAPI-6
    w[81] = 0x0022;  // ATA/ATAPI-6 published
    w[88] = 0x203F;  // UDMA 0-5, mode 5 selected
    w[93] = 0x6005;  // 80-conductor cable; device 0 by cable select
    w[222] = 0x0003; // parallel transport: ATA8-APT and ATA/ATAPI-7
    w[223] = 0;
    open_Sata(config);
    const sasSataDeviceInformation info = gather();

    EXPECT_EQ(0u, info.maxLBA);
    EXPECT_TRUE(info.chsGeometry.defaultValid);
    EXPECT_EQ(16383, info.chsGeometry.cylinders);
    EXPECT_EQ(16, info.chsGeometry.heads);
    EXPECT_EQ(63, info.chsGeometry.sectorsPerTrack);
    EXPECT_TRUE(info.chsGeometry.currentValid);
    EXPECT_EQ(16514064u, info.chsGeometry.currentCapacitySectors); // words 57-58: 00FBFC10h

    const interfaceSpeedInfo& speed = info.interfaceSpeed;
    ASSERT_EQ(INTERFACE_SPEED_PARALLEL, speed.speedKind);
    EXPECT_TRUE(speed.speedValid);
    EXPECT_TRUE(speed.parallelSpeed.maxNameValid);
    EXPECT_STREQ("UDMA-5", speed.parallelSpeed.maxName);
    EXPECT_DOUBLE_EQ(100.0, speed.parallelSpeed.maxMBps);
    EXPECT_TRUE(speed.parallelSpeed.negotiatedValid && speed.parallelSpeed.negotiatedNameValid);
    EXPECT_STREQ("UDMA-5", speed.parallelSpeed.negotiatedName);
    EXPECT_DOUBLE_EQ(100.0, speed.parallelSpeed.negotiatedMBps);
    EXPECT_EQ(1u, speed.parallelSpeed.cableInfoKind);
    EXPECT_TRUE(speed.parallelSpeed.cablingValid);
    EXPECT_TRUE(speed.parallelSpeed.eightyPinCable);
    EXPECT_EQ(0, speed.parallelSpeed.deviceNumber);
    EXPECT_EQ(2, speed.parallelSpeed.deviceSelectedBy);

    const std::vector<std::string> specifications = {
        "ATA/ATAPI-6", "ATA/ATAPI-5", "ATA/ATAPI-4", "ATA-3", "ATA-2", "ATA-1", "ATA/ATAPI-6 (Published)",
        "ATA/ATAPI-7", "ATA8-APT"};
    EXPECT_EQ(specifications, specifications_Of(info));
}

// The modes of words 51-64 alone: the fastest offered mode is the maximum, the selected one of
// words 62 and 63 the negotiated one.
TEST_F(AtaInfo, ParallelModesWithoutUltraDma)
{
    struct Case
    {
        uint16_t w51, w62, w63, w64;
        const char* maxName;
        double maxMBps;
        const char* negotiated; // "" when none is selected
    };
    const std::vector<Case> cases = {
        {0x0100, 0x0000, 0x0000, 0x0000, "PIO-1", 5.2, ""},
        {0x0200, 0x0000, 0x0000, 0x0002, "PIO-4", 16.7, ""},
        {0x0000, 0x0103, 0x0000, 0x0001, "PIO-3", 11.1, "SWDMA-0"},
        {0x0200, 0x0000, 0x0203, 0x0000, "MWDMA-1", 13.3, "MWDMA-1"},
        {0x0200, 0x0407, 0x0101, 0x0000, "PIO-2", 8.3, "SWDMA-2"}, // the slower MWDMA-0 is not taken
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.maxName);
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        std::map<unsigned, uint16_t>& w = config.identifyWords;
        w[49] = 0x0B00;
        w[51] = c.w51;
        w[52] = 0;
        w[62] = c.w62;
        w[63] = c.w63;
        w[64] = c.w64;
        w[68] = 0;
        w[53] = 0x0003; // words 64-70 valid, 88 not
        w[76] = w[77] = w[78] = w[79] = 0;
        open_Sata(config);
        const parallelSpeedInfo& parallel = gather().interfaceSpeed.parallelSpeed;
        EXPECT_STREQ(c.maxName, parallel.maxName);
        EXPECT_DOUBLE_EQ(c.maxMBps, parallel.maxMBps);
        EXPECT_STREQ(c.negotiated, parallel.negotiatedName);
    }
}

namespace
{
// Device statistics page 05h with these temperatures (current, highest, lowest).
std::vector<uint8_t> temperature_Statistics(int8_t current, int8_t highest, int8_t lowest)
{
    std::vector<uint8_t> page = le_Bytes(std::vector<uint8_t>(512, 0), 0, 0x050001, 8);
    const uint64_t valid = 0xC000000000000000ULL;
    page = le_Bytes(page, 8, valid | static_cast<uint8_t>(current), 8);
    page = le_Bytes(page, 32, valid | static_cast<uint8_t>(highest), 8);
    return le_Bytes(page, 40, valid | static_cast<uint8_t>(lowest), 8);
}

// SCT status of format version 3 with these temperature bytes (current, lowest, highest).
std::vector<uint8_t> sct_Status(uint8_t current, uint8_t lowest, uint8_t highest, uint16_t smartStatus = 0xC24F)
{
    std::vector<uint8_t> page = le_Bytes(std::vector<uint8_t>(512, 0), 0, 3, 2);
    page[200] = current;
    page[203] = lowest;
    page[204] = highest;
    return le_Bytes(page, 214, smartStatus, 2);
}

struct Temperatures
{
    bool currentValid;
    int current;
    bool highestValid;
    int highest;
    bool lowestValid;
    int lowest;
};
} // namespace

// Temperatures are signed; the device statistics come first and the SCT status fills only what
// they left unset; 80h in the SCT status is no reading.
TEST_F(AtaInfo, TemperaturesSignedAndInOrder)
{
    struct Case
    {
        const char* name;
        bool statistics;                   // device statistics listed
        std::vector<uint8_t> statistics05; // empty: the drive's own
        std::vector<uint8_t> sct;          // empty: the drive's own
        uint16_t sctVersion;
        Temperatures expected;
    };
    const std::vector<Case> cases = {
        {"statistics below zero", true, temperature_Statistics(-5, 3, -12), {}, 3, {true, -5, true, 3, true, -12}},
        {"SCT below zero", false, {}, sct_Status(0xFB, 0xF6, 0x05), 3, {true, -5, true, 5, true, -10}},
        {"SCT 80h is no reading", false, {}, sct_Status(0x80, 0x80, 0x2D), 3, {false, 0, true, 45, false, 0}},
        {"statistics win over SCT",
         true,
         temperature_Statistics(60, 70, 10),
         sct_Status(40, 30, 50),
         3,
         {true, 60, true, 70, true, 10}},
        {"SCT version 2 has no lowest", false, {}, {}, 2, {true, 35, true, 45, false, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.smartAttributes = {{0x01, 0x000F, 100, 100, 0}}; // no temperature attribute
        config.sctStatusVersion = c.sctVersion;
        if (!c.statistics)
            config.gplLogPages[LOG_DEVICE_STATISTICS] = 0;
        open_Sata(config);
        if (!c.statistics05.empty())
            sata->ata.set_Log_Page(LOG_DEVICE_STATISTICS, 5, c.statistics05);
        if (!c.sct.empty())
            sata->ata.set_Log_Page(LOG_SCT_STATUS, 0, c.sct);
        const temperatureData t = gather().temperature;
        EXPECT_EQ(c.expected.currentValid, t.currentValid);
        EXPECT_EQ(c.expected.highestValid, t.highestValid);
        EXPECT_EQ(c.expected.lowestValid, t.lowestValid);
        if (c.expected.currentValid)
        {
            EXPECT_EQ(c.expected.current, t.current);
        }
        if (c.expected.highestValid)
        {
            EXPECT_EQ(c.expected.highest, t.highest);
        }
        if (c.expected.lowestValid)
        {
            EXPECT_EQ(c.expected.lowest, t.lowest);
        }
    }
}

// The SMART status from the SCT status word when it holds one, else from SMART RETURN STATUS.
TEST_F(AtaInfo, SmartStatusFromSctOrReturnStatus)
{
    struct Case
    {
        const char* name;
        bool sct;
        uint16_t sctVersion;
        bool exceeded;
        uint8_t status;
        size_t returnStatusCommands;
    };
    const std::vector<Case> cases = {
        {"SCT good", true, 3, false, 0, 0},
        {"SCT tripped", true, 3, true, 1, 0},
        {"no SCT, tripped", false, 3, true, 1, 1},
        {"SCT version 2, good", true, 2, false, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.sct = c.sct;
        config.sctStatusVersion = c.sctVersion;
        config.smartThresholdExceeded = c.exceeded;
        open_Sata(config);
        EXPECT_EQ(c.status, gather().smartStatus);
        EXPECT_EQ(c.returnStatusCommands, ata_Sent_Count(0xB0, 0xDA));
    }
}

// Without general-purpose logging and SMART error logging no log is read at all.
TEST_F(AtaInfo, DriveWithoutLoggingReadsNoLogs)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.gpl = false;
    config.smartErrorLog = false;
    open_Sata(config);
    const sasSataDeviceInformation info = gather();
    EXPECT_EQ(0u, ata_Sent_Count(0x2F) + ata_Sent_Count(0x47) + ata_Sent_Count(0xB0, 0xD5)) << ata_Text();
    EXPECT_STREQ("DREVSIM SATA DISK", info.modelNumber);
    EXPECT_EQ(120u, info.longSelfTestMinutes); // SMART data still read
    EXPECT_FALSE(info.lastSelfTest.valid);
}

// Whatever the drive refuses, the gathering goes on and answers SUCCESS with what it had.
TEST_F(AtaInfo, RefusedCommandsLeaveZeros)
{
    open_Sata(with_Info_Logs(sim_Ata_Drive_Config(), {0x00, 0x01}));
    sata->ata.faults().add(
        SimAtaFault::when([](const SimAtaTaskFile& taskFile) { return taskFile.command != ATA_IDENTIFY; }).abort());
    const sasSataDeviceInformation info = gather();
    EXPECT_STREQ("DREVSIM SATA DISK", info.modelNumber);
    EXPECT_EQ(1953525167u, info.maxLBA);
    EXPECT_EQ(-1.0, info.percentageUsed);
    EXPECT_FALSE(info.temperature.currentValid);
    EXPECT_FALSE(info.powerOnMinutesValid);
    EXPECT_FALSE(info.lastSelfTest.valid);
    EXPECT_FALSE(info.manufactureDateValid);
    EXPECT_EQ(0u, info.longSelfTestMinutes);
    EXPECT_EQ(2, info.smartStatus);
    // TRUSTED NON-DATA refused: the host is taken to block the security commands.
    EXPECT_TRUE(info.tcgBlockedByHost);
    EXPECT_EQ(ENCRYPTION_NONE, info.encryptionSupport);
    EXPECT_EQ(features_Of(info).back(), "TCG");
}

TEST_F(AtaInfo, NullRecordIsABadParameter)
{
    open_Sata();
    EXPECT_EQ(BAD_PARAMETER, get_ATA_Drive_Information(device.get(), nullptr));
    sasSataDeviceInformation info = {};
    EXPECT_EQ(BAD_PARAMETER, get_ATA_Drive_Information(nullptr, &info));
    EXPECT_TRUE(ata_Sent().empty());
}

// A host that refuses TRUSTED NON-DATA blocks the security protocols: TCG, and IEEE 1667 when
// the drive claims it.
TEST_F(AtaInfo, HostBlockingSecurityCommands)
{
    SimAtaDriveConfig config = with_Info_Logs(sim_Ata_Drive_Config(), {0x00, 0x01});
    config.identifyWords[69] = 0x0088; // IEEE 1667, extended sector count
    open_Sata(config);
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_TRUSTED_NON_DATA_CMD).abort());
    const sasSataDeviceInformation info = gather();
    EXPECT_TRUE(info.tcgBlockedByHost);
    const std::vector<std::string> features = features_Of(info);
    ASSERT_GE(features.size(), 2u);
    EXPECT_EQ("TCG", features[features.size() - 2]);
    EXPECT_EQ("IEEE 1667", features.back());
    EXPECT_FALSE(info.securityProtocols.anyListed);
    EXPECT_EQ(0u, ata_Sent_Count(0x5C) + ata_Sent_Count(0x5D)); // no TRUSTED RECEIVE then
}

// The manufacture date of the maker's reliability log: year and week as ASCII digits.
TEST_F(AtaInfo, ReliabilityLogDate)
{
    struct Case
    {
        const char* year;
        const char* week;
        bool valid;
        uint16_t storedYear;
        uint8_t storedWeek;
    };
    const std::vector<Case> cases = {
        {"23", "05", true, 2023, 5},
        {"23", "X5", false, 2023, 0}, // the parsed year is still kept
        {"Y3", "05", false, 0, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.year) + "/" + c.week);
        open_Sata(with_Info_Logs(sim_Ata_Drive_Config(), {0x00}));
        sata->ata.set_Log_Page(LOG_KILN, 0x20, kiln_Date(c.year, c.week));
        const sasSataDeviceInformation info = gather();
        EXPECT_EQ(c.valid, info.manufactureDateValid);
        EXPECT_EQ(c.storedYear, info.manufactureYear);
        EXPECT_EQ(c.storedWeek, info.manufactureWeek);
        const std::vector<std::string> features = features_Of(info);
        EXPECT_EQ(0, std::count(features.begin(), features.end(), "Kiln Lifetime Counters (KILN)")); // no header
    }
}

// The list of security protocols: its length read both ways (the smaller counts), never beyond
// the buffer, and the SAT ATA security page for protocol EFh.
TEST_F(AtaInfo, SecurityProtocolList)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> data;
        bool anyListed, tcg, ieee1667, ataSecurity, rpmb;
    };
    auto list = [](uint8_t lengthHigh, uint8_t lengthLow, std::vector<uint8_t> protocols, size_t size) {
        std::vector<uint8_t> data(size, 0);
        data[6] = lengthHigh;
        data[7] = lengthLow;
        for (size_t i = 0; i < protocols.size() && 8 + i < size; ++i)
            data[8 + i] = protocols[i];
        return data;
    };
    const std::vector<Case> cases = {
        {"three protocols", list(0, 3, {0x00, 0x01, 0xEE}, 512), true, true, true, false, false},
        {"length 0100h or 0001h: one byte", list(1, 0, {0x00, 0x01, 0xEE}, 512), true, false, false, false, false},
        {"empty list", list(0, 0, {0x01}, 512), false, false, false, false, false},
        {"longer than the buffer", list(2, 2, {0x00, 0xEA}, 10), true, false, false, false, true},
        {"ATA security", list(0, 2, {0x00, 0xEF}, 512), true, false, false, true, false},
    };
    SimSatConfig sat;
    sat.ataSecurityProtocol = true;
    open_Sata(sim_Ata_Drive_Config(), sat);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        securityProtocolSupport support = {};
        EXPECT_EQ(SUCCESS, get_Security_Features_From_Security_Protocol(device.get(), &support, c.data.data(),
                                                                        static_cast<uint32_t>(c.data.size())));
        EXPECT_EQ(c.anyListed, support.anyListed);
        EXPECT_EQ(c.tcg, support.tcg);
        EXPECT_EQ(c.ieee1667, support.ieee1667);
        EXPECT_EQ(c.ataSecurity, support.ataSecurityProtocol);
        EXPECT_EQ(c.rpmb, support.nvmeRpmb);
        // The page of protocol EFh comes from the drive: security supported, 120-minute erases.
        EXPECT_EQ(c.ataSecurity, support.ataSecurityPage.securitySupported);
        EXPECT_EQ(c.ataSecurity ? 120 : 0, support.ataSecurityPage.securityEraseTimeMinutes);
    }
    securityProtocolSupport support = {};
    const std::vector<uint8_t> header(8, 0);
    EXPECT_EQ(BAD_PARAMETER, get_Security_Features_From_Security_Protocol(device.get(), &support, header.data(), 8));
    EXPECT_EQ(BAD_PARAMETER, get_Security_Features_From_Security_Protocol(device.get(), nullptr, header.data(), 9));
}

// The maker's own drives: the low-current spin-up state (SCT form), the diagnostics flags of the
// SMART data and the maker's IDENTIFY word 243.
TEST_F(AtaInfo, MakerDriveExtras)
{
    SimAtaDriveConfig config = sim_Vornake_Ata_Drive_Config();
    config.identifyWords[243] = 0x5000; // full disk encryption, power-cycle activation
    config.smartDataBytes[494] = 0x09;  // in-drive diagnostics, remanufactured
    open_Sata(config);
    const sasSataDeviceInformation info = gather();
    EXPECT_TRUE(info.lowCurrentSpinupValid);
    EXPECT_TRUE(info.lowCurrentSpinupViaSCT);
    EXPECT_EQ(2, info.lowCurrentSpinupState); // the drive's D001h state: off
    EXPECT_EQ(ENCRYPTION_FULL_DISK, info.encryptionSupport);
    EXPECT_TRUE(info.firmwareDownload.powerCycleActivationOnly);
    const std::vector<std::string> features = features_Of(info);
    EXPECT_EQ(1, std::count(features.begin(), features.end(), "Vornake In Drive Diagnostics (IDD)"));
    EXPECT_EQ(1, std::count(features.begin(), features.end(), "Vornake Remanufacture"));

    open_Sata(sim_Ata_Drive_Config()); // any other maker: not read
    EXPECT_FALSE(gather().lowCurrentSpinupValid);
}

// A refused IDENTIFY leaves the identity empty and, without the feature words, no log is read.
TEST_F(AtaInfo, RefusedIdentify)
{
    open_Sata();
    sata->ata.faults().add(SimAtaFault::on_Command(ATA_IDENTIFY).abort());
    const sasSataDeviceInformation info = gather();
    EXPECT_STREQ("", info.modelNumber);
    EXPECT_EQ(0u, info.maxLBA);
    EXPECT_EQ(0, info.featureCount);
    EXPECT_EQ(0u, ata_Sent_Count(0x2F) + ata_Sent_Count(0x47));
    EXPECT_LE(1u, ata_Sent_Count(0xB0, 0xD0)); // SMART data is still asked for
}

// The IDENTIFY DEVICE data log carries a copy of IDENTIFY in page 01h: parsed when IDENTIFY
// itself was not.
TEST_F(AtaInfo, IdentifyDataLogStandsInForIdentify)
{
    open_Sata();
    std::vector<uint8_t> log(2 * 512, 0);
    log[0] = 1;  // revision
    log[8] = 2;  // two pages listed
    log[10] = 1; // 00h, 01h
    const std::vector<uint8_t> identify = sata->ata.identify_Data();
    std::copy(identify.begin(), identify.end(), log.begin() + 512);
    for (bool identifyParsed : {false, true})
    {
        SCOPED_TRACE(identifyParsed ? "already parsed" : "not yet parsed");
        sasSataDeviceInformation info = {};
        ata_info::ataScratch scratch;
        scratch.identifyParsed = identifyParsed;
        EXPECT_EQ(SUCCESS, ata_info::parse_Identify_Device_Data_Log(&info, &scratch, log.data(), 1024));
        EXPECT_TRUE(scratch.idDataLogPresent);
        EXPECT_STREQ(identifyParsed ? "" : "DREVSIM SATA DISK", info.modelNumber);
        EXPECT_EQ(identifyParsed ? 0u : 1953525167u, info.maxLBA);
    }
}

// The native max LBA through the host protected area or AMAC; all ones without either.
TEST_F(AtaInfo, NativeMaxLba)
{
    struct Case
    {
        const char* name;
        SimAtaDriveConfig config;
        uint64_t maxLba, nativeMaxLba;
    };
    SimAtaDriveConfig hidden = sim_Ata_Drive_Config();
    hidden.identity.maxLba = 999999;
    hidden.nativeMaxLba = 1999999;
    SimAtaDriveConfig neither = sim_Ata_Drive_Config();
    neither.hpa = false;
    neither.amac = false;
    const std::vector<Case> cases = {
        {"HPA, none hidden", sim_Ata_Drive_Config(), 1953525167, 1953525167},
        {"HPA hides a part", hidden, 999999, 1999999},
        {"AMAC", sim_Ata_Ssd_Config(), 1000215215, 1000215215},
        {"neither", neither, 1953525167, UINT64_MAX},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        open_Sata(c.config);
        const sasSataDeviceInformation info = gather();
        EXPECT_EQ(c.maxLba, info.maxLBA);
        EXPECT_EQ(c.nativeMaxLba, info.nativeMaxLBA);
    }
}

// Data buffers shorter than what the CDB asks for: every translation copies only within the
// context's data length (the sanitizer build turns any overrun into a failure), and commands
// reach the translator through the transport's own SCSI builders and the RAID hook.
#include "satl_sim_fixture.h"

#include <cstring>

#include "scsi_cmds_identify.h"

namespace
{
class SatlBoundsTest : public SatlSimFixture
{
};

TEST_F(SatlBoundsTest, AllocationLengthsNeverPassTheBuffer)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.internalStatusPages = 3;
    config.zoned = SimAtaDriveConfig::Zoned::hostAware;
    config.zoneBlocks = 0x8000;
    open_Drive(config);
    const std::vector<std::vector<uint8_t>> cdbs = {
        {0x12, 0, 0, 0, 0xFF, 0},                                 // INQUIRY
        {0x12, 0x01, 0x89, 0x02, 0x3C, 0},                        // ATA Information
        {0x12, 0x01, 0x83, 0x00, 0xFF, 0},                        // Device Identification
        {0x03, 0x01, 0, 0, 0xFC, 0},                              // REQUEST SENSE
        {0xA0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x00, 0, 0},            // REPORT LUNS
        {0xA3, 0x0F, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0},              // REPORT TIMESTAMP
        {0xAB, 0x01, 0, 0, 0, 0, 0, 0, 0, 64, 0, 0},              // READ MEDIA SERIAL NUMBER
        {0xA3, 0x0C, 0, 0, 0, 0, 0, 0, 0x08, 0x00, 0, 0},         // REPORT SUPPORTED OPERATION CODES
        {0x1A, 0, 0x08, 0, 0xFF, 0},                              // MODE SENSE (6)
        {0x5A, 0x10, 0x1A, 0, 0, 0, 0, 0x01, 0x00, 0},            // MODE SENSE (10)
        {0x4D, 0, 0x50, 0, 0, 0, 0, 0x01, 0x94, 0},               // LOG SENSE, self-test results
        {0x4D, 0, 0x4F, 0, 0, 0, 0, 0x04, 0x04, 0},               // LOG SENSE, Application Client
        {0x3C, 0x03, 0, 0, 0, 0, 0, 0, 0xFF, 0},                  // READ BUFFER descriptor
        {0x3C, 0x02, 0, 0, 0, 0, 0, 0x02, 0x00, 0},               // READ BUFFER data
        {0x3C, 0x1C, 0, 0, 0, 0, 0, 0, 0xFF, 0},                  // error history directory
        {0x9E, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0},  // READ CAPACITY (16)
        {0xA2, 0xEF, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0},              // SECURITY PROTOCOL IN, EFh
        {0xA2, 0x00, 0, 0, 0, 0, 0, 0, 0x02, 0x00, 0, 0},         // SECURITY PROTOCOL IN, list
        {0x95, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 100, 0, 0}, // REPORT ZONES, work buffer
    };
    for (const std::vector<uint8_t>& cdb : cdbs)
    {
        SCOPED_TRACE(testing::Message() << std::hex << int(cdb[0]) << " " << int(cdb[1]) << " " << int(cdb[2]));
        const SatlAnswer whole = run(cdb, 1024);
        const SatlAnswer cut = run(cdb, 3);
        ASSERT_EQ(3u, cut.data.size());
        EXPECT_EQ(whole.result, cut.result);
        if (cdb[0] != 0x03 && cdb[0] != 0xA3 && cdb[0] != 0x4D)
        {
            EXPECT_EQ(std::vector<uint8_t>(whole.data.begin(), whole.data.begin() + 3), cut.data);
        }
    }
}

TEST_F(SatlBoundsTest, ProtocolListFullerThanTheBuffer)
{
    SimAtaDriveConfig config = satl_Drive_Config();
    config.trustedComputing = true;
    config.securityProtocols.assign(510, 0x01);
    config.securityProtocols[0] = 0x00;
    open_Drive(config);
    const SatlAnswer answer = run({0xA2, 0x00, 0, 0, 0, 0, 0, 0, 0x02, 0x00, 0, 0}, 512);
    EXPECT_EQ(SUCCESS, answer.result);
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0xFE}),
              std::vector<uint8_t>(answer.data.begin() + 6, answer.data.begin() + 8))
        << "no room for EFh: the drive's count stays";
    EXPECT_EQ(0x01, answer.data[511]);
}

TEST_F(SatlBoundsTest, AtapiRecordsAreNotTranslated)
{
    device.driveInfo.driveType = ATAPI_DRIVE;
    const SatlAnswer answer = run({0x12, 0, 0, 0, 96, 0}, 96);
    EXPECT_EQ(NOT_SUPPORTED, answer.result);
    EXPECT_SATL_GOOD(answer);
    EXPECT_TRUE(ata_Sent().empty());
}

TEST_F(SatlBoundsTest, TheTransportsScsiCommandsReachTheTranslator)
{
    uint8_t inquiry[96] = {};
    EXPECT_EQ(SUCCESS, scsi_Inquiry(&device, inquiry, sizeof(inquiry), 0, false, false));
    EXPECT_EQ(0, std::memcmp(&inquiry[8], "ATA     DREVSIM SATA DIS", 24));
    EXPECT_EQ(0xEC, ata_Sent().back().taskFile.command);
    // A refusal reaches the caller as ILLEGAL REQUEST in the record's sense data.
    uint8_t vpd[64] = {};
    EXPECT_NE(SUCCESS, scsi_Inquiry(&device, vpd, sizeof(vpd), 0xB2, true, false));
    EXPECT_EQ(0x05, device.driveInfo.lastSenseData[2] & 0x0F);
    EXPECT_EQ(0x24, device.driveInfo.lastSenseData[12]);
}
} // namespace

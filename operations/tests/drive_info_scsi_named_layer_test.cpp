// A SCSI disk whose ATA Information page names a SAT layer but which carries no ATA command (as
// scsi_debug names "linux   "): the drive information reads its log pages as any SCSI disk's.
#include <gtest/gtest.h>

#include <cstring>

#include "drive_info.h"
#include "features_sim_fixture.h"

namespace
{
constexpr uint8_t LOG_SENSE = 0x4D;

class DriveInfoScsiNamedLayer : public FeaturesSimFixture
{
};
} // namespace

TEST_F(DriveInfoScsiNamedLayer, LogPagesOfADiskThatOnlyNamesTheLayerAreRead)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.vendor = "Linux";
    config.product = "scsi_debug";
    config.vpdPages = {0x00, 0x80, 0x83, 0x89, 0xB0, 0xB1, 0xB2};
    config.satVendor = "linux   ";
    config.satProduct = "SAT scsi_debug  ";
    config.logPages = {0x0000, 0x0D00, 0x2F00};
    config.temperature = 38;
    open_Scsi(config);
    EXPECT_FALSE(device->driveInfo.passthroughHacks.scsiHacks.noLogPages);

    sasSataDeviceInformation info;
    memset(&info, 0, sizeof(info));
    ASSERT_EQ(SUCCESS, get_SCSI_Drive_Information(device.get(), &info)) << log_Text();
    EXPECT_FALSE(scsi_Sent(LOG_SENSE).empty()) << log_Text();
    EXPECT_TRUE(info.temperature.currentValid) << log_Text();
    EXPECT_EQ(38, info.temperature.current);
    EXPECT_EQ(0, info.smartStatus); // the informational exceptions page says no failure predicted
}

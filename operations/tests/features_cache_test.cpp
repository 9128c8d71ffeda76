// Write cache, read look-ahead and the non-volatile cache against the simulated drives: the
// identify words and SET FEATURES of ATA, the caching page of SCSI, feature 06h of NVMe.
#include "features_sim_fixture.h"
#include "operations.h"

namespace
{
// Opens a simulated drive for each setup, puts the cache questions and switches to it through the
// library, then compares the answers with the drive's own state and the commands it received.
// Support and current state are checked separately, because a drive can fail one and still report
// the other. Where a feature is missing, the tests also require that no changing command goes out.
// Each open replaces the drive under test, so expectations after it concern the new drive alone.
constexpr uint8_t SET_FEATURES = 0xEF;
constexpr uint8_t MODE_SELECT_10 = 0x55;

class FeaturesCacheTest : public FeaturesSimFixture
{
  protected:
    // Walks the whole machine log rather than one opcode, so a result of 0 means that no admin
    // command was recorded at all, by opening the drive or by the calls made since.
    size_t nvme_Admin_Count() const
    {
        size_t count = 0;
        for (const SimCommandRecord& record : sim->machine().log().all())
            if (record.nvme.admin())
                ++count;
        return count;
    }
};

struct AtaCase
{
    const char* what;
    bool writeCache;
    bool readLookAhead;
    // An int, not a uint16_t, so that -1 stays distinct from 0000h and FFFFh, which are both real
    // test values.
    int word82; // -1: the drive's own
};

TEST_F(FeaturesCacheTest, AtaQueriesFollowTheIdentifyWords)
{
    const AtaCase cases[] = {
        {"both", true, true, -1},
        {"no write cache", false, true, -1},
        {"no look-ahead", true, false, -1},
        {"word 82 FFFFh", true, true, 0xFFFF},
        {"word 82 0000h", true, true, 0x0000},
    };
    for (const AtaCase& c : cases)
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.writeCache = c.writeCache;
        config.readLookAhead = c.readLookAhead;
        // Only the word is overridden; the two flags stay true. That makes support and enabled
        // state disagree on the same drive.
        if (c.word82 >= 0)
            config.identifyWords[82] = static_cast<uint16_t>(c.word82);
        open_Sata(config);
        // 0000h and FFFFh both count as a word that says nothing, so support must be denied. The
        // enabled answers below ignore this flag: with word 82 at FFFFh the drive is unsupported
        // yet still reported as enabled.
        const bool valid = c.word82 < 0;
        EXPECT_EQ(valid && c.writeCache, is_Write_Cache_Supported(device.get())) << c.what;
        EXPECT_EQ(valid && c.readLookAhead, is_Read_Look_Ahead_Supported(device.get())) << c.what;
        EXPECT_EQ(c.writeCache, is_Write_Cache_Enabled(device.get())) << c.what;
        EXPECT_EQ(c.readLookAhead, is_Read_Look_Ahead_Enabled(device.get())) << c.what;
        EXPECT_TRUE(ata_Sent().empty()) << c.what;
    }
}

TEST_F(FeaturesCacheTest, AtaSwitchesBySetFeatures)
{
    open_Sata();
    EXPECT_EQ(SUCCESS, set_Write_Cache(device.get(), false));
    EXPECT_FALSE(sata->ata.write_Cache_Enabled());
    EXPECT_EQ(SUCCESS, set_Read_Look_Ahead(device.get(), false));
    EXPECT_FALSE(sata->ata.read_Look_Ahead_Enabled());
    EXPECT_EQ(SUCCESS, set_Write_Cache(device.get(), true));
    EXPECT_TRUE(sata->ata.write_Cache_Enabled());
    EXPECT_EQ(SUCCESS, set_Read_Look_Ahead(device.get(), true));
    EXPECT_TRUE(sata->ata.read_Look_Ahead_Enabled());
    const std::vector<SimAtaExecuted> sent = ata_Sent();
    std::vector<uint8_t> subcommands;
    // Other commands may surround the switches, so only SET FEATURES records are kept, in the
    // order sent.
    for (const SimAtaExecuted& done : sent)
        if (done.taskFile.command == SET_FEATURES)
            subcommands.push_back(static_cast<uint8_t>(done.taskFile.feature));
    // The order mirrors the calls above: 82h write cache off, 55h look-ahead off, 02h write cache
    // on, AAh look-ahead on.
    EXPECT_EQ((std::vector<uint8_t>{0x82, 0x55, 0x02, 0xAA}), subcommands);
}

TEST_F(FeaturesCacheTest, ScsiCachingPage)
{
    open_Scsi();
    EXPECT_TRUE(is_Write_Cache_Supported(device.get()));
    EXPECT_TRUE(is_Write_Cache_Enabled(device.get()));
    EXPECT_TRUE(is_Read_Look_Ahead_Supported(device.get()));
    EXPECT_TRUE(is_Read_Look_Ahead_Enabled(device.get()));
    EXPECT_TRUE(is_NV_Cache_Enabled(device.get()));

    EXPECT_EQ(SUCCESS, set_Write_Cache(device.get(), false));
    EXPECT_FALSE(scsi->disk().write_Cache_Enabled());
    EXPECT_FALSE(is_Write_Cache_Enabled(device.get()));
    EXPECT_EQ(SUCCESS, set_Read_Look_Ahead(device.get(), false));
    EXPECT_FALSE(is_Read_Look_Ahead_Enabled(device.get()));
    const std::vector<uint8_t> caching = scsi->disk().mode_Page(0x08, 0);
    ASSERT_GT(caching.size(), 12u);
    // The bit is inverted: DRA disables read-ahead, so switching look-ahead off has to set it.
    EXPECT_EQ(0x20, caching[12] & 0x20) << "DRA set";
    // Every MODE SELECT went out with PF and SP and the 28-byte buffer.
    for (const SimCommandRecord& select : FeaturesSimFixture::scsi_Sent(MODE_SELECT_10))
    {
        EXPECT_EQ(0x11, select.cdb[1]);
        // 28 is the 8-byte header of the 10-byte mode commands plus the 20-byte caching page, with
        // no block descriptor between them.
        EXPECT_EQ(28u, select.dataOut.size());
    }
    // NV_DIS is not changeable on this drive: the drive refuses, the bit stays.
    EXPECT_NE(SUCCESS, scsi_Set_NV_DIS(device.get(), false));
    EXPECT_FALSE(scsi_is_NV_DIS_Bit_Set(device.get()));
}

TEST_F(FeaturesCacheTest, ScsiWithoutCachingPage)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    // Page code in the high byte, subpage in the low: only the control page 0Ah is left, so
    // caching page 08h cannot be read.
    config.modePages = {0x0A00};
    open_Scsi(config);
    // The default differs by feature: without the page the non-volatile cache counts as enabled,
    // while write cache and look-ahead count as neither supported nor enabled.
    EXPECT_TRUE(is_NV_Cache_Enabled(device.get()));
    EXPECT_FALSE(is_Write_Cache_Enabled(device.get()));
    EXPECT_FALSE(is_Write_Cache_Supported(device.get()));
    EXPECT_FALSE(is_Read_Look_Ahead_Supported(device.get()));
    EXPECT_FALSE(is_Read_Look_Ahead_Enabled(device.get()));
    EXPECT_NE(SUCCESS, set_Write_Cache(device.get(), true));
    EXPECT_TRUE(FeaturesSimFixture::scsi_Sent(MODE_SELECT_10).empty());
    bool led = true;
    EXPECT_EQ(FAILURE, get_Ready_LED_State(device.get(), &led));
    EXPECT_EQ(UNKNOWN, change_Ready_LED(device.get(), false, true));
}

TEST_F(FeaturesCacheTest, NvmeVolatileWriteCache)
{
    SimNvmeControllerConfig none = sim_Nvme_Controller_Config();
    none.vwc = 0;
    open_Nvme(none);
    EXPECT_FALSE(is_Write_Cache_Supported(device.get()));
    EXPECT_FALSE(is_Write_Cache_Enabled(device.get()));
    EXPECT_EQ(NOT_SUPPORTED, set_Write_Cache(device.get(), true));
    // Covers the opening, both queries and the refused switch: the answer comes from the
    // controller data already held.
    EXPECT_EQ(0u, nvme_Admin_Count());
    EXPECT_FALSE(is_Read_Look_Ahead_Supported(device.get()));
    EXPECT_EQ(NOT_SUPPORTED, set_Read_Look_Ahead(device.get(), true));

    open_Nvme();
    EXPECT_TRUE(is_Write_Cache_Supported(device.get()));
    EXPECT_TRUE(is_Write_Cache_Enabled(device.get()));
    EXPECT_EQ(SUCCESS, set_Write_Cache(device.get(), false));
    // Asked on the same open device, so the answer has to follow the switch just made and not the
    // state at opening.
    EXPECT_FALSE(is_Write_Cache_Enabled(device.get()));
    EXPECT_EQ(SUCCESS, set_Write_Cache(device.get(), true));
    EXPECT_TRUE(is_Write_Cache_Enabled(device.get()));
}
} // namespace

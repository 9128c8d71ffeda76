// Low-current spin-up of the maker's SATA drives against the simulated drive: the SCT feature
// code D001h, identify word 155, and the refusal of every other drive before any command.
#include "features_sim_fixture.h"
#include "maker_family.h"
#include "sim_maker_presets.h"
#include "vornake_operations.h"

namespace
{
// Checks who may use low-current spin-up, how its state is read and how it is set, always with an
// eye on which commands reach the drive. The state has two sources, chosen by the boolean
// argument: true asks through SCT, false reads identify word 155. Setting works through SCT alone.
// Drives of another maker or interface have to be turned away with no command recorded.
constexpr uint8_t IDENTIFY = 0xEC;
constexpr uint8_t SET_FEATURES = 0xEF;

class FeaturesSpinupTest : public FeaturesSimFixture
{
};

TEST_F(FeaturesSpinupTest, OtherMakersGetNothingSent)
{
    open_Sata(sim_Ata_Drive_Config());
    ASSERT_NE(VORNAKE, is_Vornake_Family(device.get()));
    EXPECT_FALSE(is_SCT_Low_Current_Spinup_Supported(device.get()));
    EXPECT_EQ(0, is_Low_Current_Spin_Up_Enabled(device.get(), true));
    EXPECT_EQ(0, is_Low_Current_Spin_Up_Enabled(device.get(), false));
    EXPECT_EQ(NOT_SUPPORTED, set_Low_Current_Spin_Up(device.get(), true, 1));
    EXPECT_TRUE(ata_Sent().empty()) << ata_Text();

    // The right maker but a SAS disk: the family alone is not enough, and here too nothing may be
    // sent.
    open_Scsi(sim_Vornake_Sas_Disk_Config());
    EXPECT_FALSE(is_SCT_Low_Current_Spinup_Supported(device.get()));
    EXPECT_EQ(NOT_SUPPORTED, set_Low_Current_Spin_Up(device.get(), true, 1));
    EXPECT_TRUE(scsi_Sent().empty());
}

struct SupportCase
{
    const char* what;
    bool featureControl;
    bool vendorCode;
    bool supported;
    // Tells apart two kinds of refusal that give the same answer: one read from the identify data,
    // with nothing sent, and one learned by asking the drive.
    bool sends;
};

TEST_F(FeaturesSpinupTest, SupportNeedsFeatureControlAndTheCode)
{
    const SupportCase cases[] = {
        {"feature control and D001h", true, true, true, true},
        {"D001h unknown to the drive", true, false, false, true},
        {"no SCT feature control", false, true, false, false},
    };
    for (const SupportCase& c : cases)
    {
        SimAtaDriveConfig config = sim_Vornake_Ata_Drive_Config();
        config.sctFeatureControl = c.featureControl;
        // Feature control stays on, so the library has to ask for D001h and be refused.
        if (!c.vendorCode)
            config.vendorSctFeatures.clear();
        open_Sata(config);
        ASSERT_EQ(VORNAKE, is_Vornake_Family(device.get()));
        EXPECT_EQ(c.supported, is_SCT_Low_Current_Spinup_Supported(device.get())) << c.what;
        EXPECT_EQ(c.sends, !ata_Sent().empty()) << c.what << "\n" << ata_Text();
    }
}

TEST_F(FeaturesSpinupTest, SctStateWordIsReturnedAsIs)
{
    for (uint16_t state : {1, 2})
    {
        SimAtaDriveConfig config = sim_Vornake_Ata_Drive_Config();
        // Both states are tried because the result is the drive's number, not a yes or no: 2 must
        // come back as 2.
        config.vendorSctFeatures[0xD001] = state;
        open_Sata(config);
        EXPECT_EQ(state, is_Low_Current_Spin_Up_Enabled(device.get(), true));
    }
}

TEST_F(FeaturesSpinupTest, IdentifyWordIsReadFresh)
{
    SimAtaDriveConfig config = sim_Vornake_Ata_Drive_Config();
    config.identifyWords[155] = 0x0002;
    open_Sata(config);
    // The record's copy is stale; the answer must come from a new IDENTIFY DEVICE.
    device->driveInfo.identifyData.ataIdentify[2 * 155] = 0;
    // On this path the result is a flag: the word holds 0002h, yet the answer is 1.
    EXPECT_EQ(1, is_Low_Current_Spin_Up_Enabled(device.get(), false));
    EXPECT_EQ(1u, ata_Sent_Count(IDENTIFY));
    // The new data also replaces the stale copy in the device record.
    EXPECT_EQ(0x02, device->driveInfo.identifyData.ataIdentify[2 * 155]);

    // The bit that meant enabled above is set here too, so the all-ones word has to be ruled out
    // before the bit is tested.
    config.identifyWords[155] = 0xFFFF; // not a valid word
    open_Sata(config);
    EXPECT_EQ(0, is_Low_Current_Spin_Up_Enabled(device.get(), false));
}

TEST_F(FeaturesSpinupTest, SetThroughSctOnly)
{
    open_Sata(sim_Vornake_Ata_Drive_Config());
    // State 0 is rejected as a parameter whichever path is asked for, ahead of the question of
    // support.
    EXPECT_EQ(BAD_PARAMETER, set_Low_Current_Spin_Up(device.get(), true, 0));
    EXPECT_EQ(BAD_PARAMETER, set_Low_Current_Spin_Up(device.get(), false, 0));
    // Without SCT the maker's signature bytes would be needed: nothing goes out.
    EXPECT_EQ(NOT_SUPPORTED, set_Low_Current_Spin_Up(device.get(), false, 1));
    EXPECT_EQ(NOT_SUPPORTED, set_Low_Current_Spin_Up(device.get(), false, 3));
    EXPECT_TRUE(ata_Sent().empty()) << ata_Text();

    EXPECT_EQ(SUCCESS, set_Low_Current_Spin_Up(device.get(), true, 1));
    // Each accepted state is read back through SCT, which shows that the drive took it and did not
    // merely report success.
    EXPECT_EQ(1, is_Low_Current_Spin_Up_Enabled(device.get(), true));
    EXPECT_EQ(SUCCESS, set_Low_Current_Spin_Up(device.get(), true, 2));
    EXPECT_EQ(2, is_Low_Current_Spin_Up_Enabled(device.get(), true));
    // A state the drive refuses.
    EXPECT_EQ(NOT_SUPPORTED, set_Low_Current_Spin_Up(device.get(), true, 7));
    // Nothing clears the records during this test, so this covers all the calls above, including
    // the refused ones.
    EXPECT_EQ(0u, ata_Sent_Count(SET_FEATURES));
}
} // namespace

// The logical-unit queries against the simulated SCSI disk: REPORT LUNS counts, the MLU field of
// one command, and the Mode Page Policy descriptors.
#include "features_sim_fixture.h"
#include "operations.h"

namespace
{
// Configures a simulated disk, asks one logical-unit question through the library, and checks both
// the answer and, where it matters, the bytes of the command that fetched it. The table-driven
// tests reopen the disk for each case, so the command records belong to that case. A missing page,
// a refused command or an unknown opcode must lead to a plain default answer: one unit, MLU 0, or
// not shared.
constexpr uint8_t REPORT_LUNS = 0xA0;

class FeaturesLunsTest : public FeaturesSimFixture
{
};

struct LunCase
{
    unsigned luns;
    bool refused;
    uint8_t expected;
};

TEST_F(FeaturesLunsTest, CountFollowsTheListLengthInEightBits)
{
    const LunCase cases[] = {
        {1, false, 1},     {2, false, 2},   // list length 16
        {255, false, 255}, {256, false, 0}, // length 2048: the count is held in 8 bits
        {3, true, 1},                       // REPORT LUNS refused
    };
    for (const LunCase& c : cases)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.lunCount = c.luns;
        if (c.refused)
            config.unsupportedOpcodes.insert(REPORT_LUNS);
        open_Scsi(config);
        EXPECT_EQ(c.expected, get_LUN_Count(device.get())) << c.luns << " units, refused " << c.refused;
        const std::vector<SimCommandRecord> sent = scsi_Sent(REPORT_LUNS);
        // Also holds for the refused case: the command is tried once, and the answer falls back to
        // 1 unit.
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(0x02, sent[0].cdb[2]); // every logical unit
        // Only the 4-byte list length is fetched, not the list. Each unit takes 8 bytes, so 255
        // units give 2040 / 8 = 255, the largest count that fits the result.
        EXPECT_EQ(4u, sent[0].dxferLen);
    }
}

TEST_F(FeaturesLunsTest, UsbBridgeCountsOneWithoutCommand)
{
    SimScsiDiskConfig config = sim_Usb_Disk_Config();
    // Four units are configured so that an answer of 1 can only be the fixed one for USB.
    config.lunCount = 4;
    open_Usb(config);
    EXPECT_EQ(1, get_LUN_Count(device.get()));
    EXPECT_TRUE(scsi_Sent(REPORT_LUNS).empty());
}

TEST_F(FeaturesLunsTest, MluOfOneCommand)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.commandMlu[0x1B] = 2; // START STOP UNIT affects several logical units
    config.commandMlu[0x12] = 3;
    open_Scsi(config);
    EXPECT_EQ(2, get_MLU_Value_For_SCSI_Operation(device.get(), 0x1B, 0));
    EXPECT_EQ(3, get_MLU_Value_For_SCSI_Operation(device.get(), 0x12, 0));
    // 28h has no MLU configured and gives 0, the same value as the missing opcode below, so 0
    // alone does not prove that a command exists.
    EXPECT_EQ(0, get_MLU_Value_For_SCSI_Operation(device.get(), 0x28, 0));
    // An opcode the unit lacks reports "not supported": 0.
    EXPECT_EQ(0, get_MLU_Value_For_SCSI_Operation(device.get(), 0xEE, 0));
    // READ CAPACITY (16) is a service action of 9Eh: asked with reporting options 2.
    clear_Sent();
    EXPECT_EQ(0, get_MLU_Value_For_SCSI_Operation(device.get(), 0x9E, 0x10));
    const std::vector<SimCommandRecord> sent = scsi_Sent(0xA3);
    ASSERT_EQ(1u, sent.size());
    // The low three bits hold the reporting options. Value 2 asks for an opcode together with a
    // service action, which byte 5 carries.
    EXPECT_EQ(0x02, sent[0].cdb[2] & 0x07);
    EXPECT_EQ(0x10, sent[0].cdb[5]);
}

struct PolicyCase
{
    const char* what;
    std::vector<SimModePagePolicy> policies;
    uint8_t page;
    uint8_t subpage;
    bool shared;
};

TEST_F(FeaturesLunsTest, FirstCoveringPolicyDecides)
{
    const SimModePagePolicy caching{0x08, 0x00, 0, true};
    const SimModePagePolicy control{0x0A, 0x00, 0, false};
    const SimModePagePolicy allPages{0x3F, 0x00, 0, true};
    const SimModePagePolicy allSubpages{0x3F, 0xFF, 0, true};
    // Descriptors are tried in list order and the first match ends the search. In the last case
    // control (0Ah/00h, not shared) matches before 3Fh/FFh, so the answer is false although the
    // later descriptor says shared.
    const PolicyCase cases[] = {
        {"exact page", {control, caching}, 0x08, 0x00, true},
        {"exact page, MLUS clear", {control, caching}, 0x0A, 0x00, false},
        {"no descriptor covers it", {control, caching}, 0x1C, 0x00, false},
        {"3Fh/00h covers subpage 0", {control, allPages}, 0x1C, 0x00, true},
        {"3Fh/00h leaves subpages", {control, allPages}, 0x0A, 0x01, false},
        {"3Fh/FFh covers every subpage", {control, allSubpages}, 0x0A, 0x01, true},
        {"an earlier descriptor wins", {control, allSubpages}, 0x0A, 0x00, false},
    };
    for (const PolicyCase& c : cases)
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        // The descriptors are served through VPD page 87h, so it has to be listed as well as
        // filled.
        config.vpdPages.push_back(0x87);
        config.modePagePolicies = c.policies;
        open_Scsi(config);
        EXPECT_EQ(c.shared, scsi_Mode_Pages_Shared_By_Multiple_Logical_Units(device.get(), c.page, c.subpage))
            << c.what;
    }
}

TEST_F(FeaturesLunsTest, NoPolicyPageMeansNotShared)
{
    open_Scsi();
    // Even the all-pages code 3Fh gets false here, since there is no descriptor to match it
    // against.
    EXPECT_FALSE(scsi_Mode_Pages_Shared_By_Multiple_Logical_Units(device.get(), 0x3F, 0x00));
}
} // namespace

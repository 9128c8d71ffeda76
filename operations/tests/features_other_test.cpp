// The small feature settings against the simulated drives: sense data format, write-read-verify
// counts, AAM, free-fall, log page reset, concurrent positioning ranges and the TEST UNIT READY
// report.
#include "features_sim_fixture.h"
#include "operations.h"

namespace
{
// Drives each small setting through the library and checks the result code, the fields of the
// command that reached the simulated drive, and the state or report that follows. ATA tests edit
// identify words before opening, because support is judged from them; SCSI tests vary the pages,
// the version and the refused opcodes. Several tests open a second drive that lacks the feature,
// or has it, to see both outcomes. Printed reports are compared as text, so a change of spacing or
// wording there breaks a test.
constexpr uint8_t SET_FEATURES = 0xEF;
constexpr uint8_t MODE_SELECT_6 = 0x15;
constexpr uint8_t MODE_SELECT_10 = 0x55;
constexpr uint8_t MODE_SENSE_10 = 0x5A;
constexpr uint8_t LOG_SELECT = 0x4C;
constexpr uint8_t REPORT_OPCODES = 0xA3;

class FeaturesOtherTest : public FeaturesSimFixture
{
  protected:
    // Refreshes sent_ and returns a pointer into it, or nullptr if no SET FEATURES was recorded.
    // The next call reassigns the vector, so a pointer from an earlier call must not be used after
    // it.
    const SimAtaExecuted* last_Set_Features()
    {
        sent_ = ata_Sent();
        // The decrement sits in the condition so that the unsigned index runs from size - 1 down
        // to 0 and an empty vector ends the loop at once.
        for (size_t i = sent_.size(); i-- > 0;)
            if (sent_[i].taskFile.command == SET_FEATURES)
                return &sent_[i];
        return nullptr;
    }
    // Builds a throwaway device from the config and reads the word that drive would report.
    // Callers OR a bit into it, which keeps the other bits of the word. Words are stored low byte
    // first: word 119 is bytes 238 and 239.
    uint16_t identify_Word(const SimAtaDriveConfig& config, size_t word)
    {
        const std::vector<uint8_t> id = SimAtaDevice(config).identify_Data();
        return static_cast<uint16_t>(id[2 * word] | id[2 * word + 1] << 8);
    }
    std::vector<SimAtaExecuted> sent_;
};

TEST_F(FeaturesOtherTest, SenseFormatOnTheControlPage)
{
    open_Scsi();
    EXPECT_FALSE(scsi->disk().descriptor_Sense());
    EXPECT_EQ(SUCCESS, set_Sense_Data_Format(device.get(), false, true, false));
    EXPECT_TRUE(scsi->disk().descriptor_Sense());
    EXPECT_EQ(1u, FeaturesSimFixture::scsi_Sent(MODE_SELECT_10).size());
    // The default (fixed) wins over the argument.
    EXPECT_EQ(SUCCESS, set_Sense_Data_Format(device.get(), true, true, false));
    EXPECT_FALSE(scsi->disk().descriptor_Sense());

    SimScsiDiskConfig sixOnly = sim_Sas_Disk_Config();
    // With both 10-byte mode commands refused, the change has to go through the 6-byte pair
    // instead.
    sixOnly.unsupportedOpcodes = {MODE_SENSE_10, MODE_SELECT_10};
    open_Scsi(sixOnly);
    EXPECT_EQ(SUCCESS, set_Sense_Data_Format(device.get(), false, true, true));
    EXPECT_TRUE(scsi->disk().descriptor_Sense());
    const std::vector<SimCommandRecord> six = FeaturesSimFixture::scsi_Sent(MODE_SELECT_6);
    ASSERT_EQ(1u, six.size());
    // 16 is the 4-byte header of the 6-byte mode commands plus the 12-byte control page.
    EXPECT_EQ(16, six[0].cdb[4]);
    EXPECT_EQ(0x11, six[0].cdb[1]) << "PF and SP";
    EXPECT_TRUE(FeaturesSimFixture::scsi_Sent(MODE_SELECT_10).empty());
}

struct WrvCase
{
    bool all;
    bool vendor;
    uint32_t sectors;
    eReturnValues result;
    uint8_t mode;
    uint8_t count;
};

TEST_F(FeaturesOtherTest, WriteReadVerifyModeAndCount)
{
    // The count is in units of 1024 sectors, rounded up: 1024 gives 1, 1025 gives 2, and 261119
    // gives 255, just as the exact 255 * 1024 = 261120 does. 65536 would be 64 units in mode 3,
    // but it has a mode of its own, 1, which needs no count. All sectors is mode 0 and the
    // vendor's choice is mode 2; asking for both at once is refused.
    const WrvCase cases[] = {
        {false, false, 1000, SUCCESS, 3, 1},     {false, false, 1024, SUCCESS, 3, 1},
        {false, false, 1025, SUCCESS, 3, 2},     {false, false, 261119, SUCCESS, 3, 255},
        {false, false, 261120, SUCCESS, 3, 255}, {false, false, 65536, SUCCESS, 1, 0},
        {true, false, 5000, SUCCESS, 0, 0},      {false, true, 5000, SUCCESS, 2, 0},
        {true, true, 0, BAD_PARAMETER, 0, 0},
    };
    open_Sata();
    for (const WrvCase& c : cases)
    {
        // Without this, the last case, which must send nothing, would find the SET FEATURES of the
        // case before it.
        clear_Sent();
        const eReturnValues ret = set_Write_Read_Verify(device.get(), c.all, c.vendor, c.sectors);
        const SimAtaExecuted* sent = last_Set_Features();
        if (c.result == BAD_PARAMETER)
        {
            EXPECT_EQ(BAD_PARAMETER, ret);
            EXPECT_EQ(nullptr, sent);
            continue;
        }
        ASSERT_NE(nullptr, sent) << c.sectors;
        EXPECT_EQ(0x0B, sent->taskFile.feature & 0xFF);
        // The mode travels in the low LBA byte and the mode 3 count in the count field.
        EXPECT_EQ(c.mode, sent->taskFile.lba & 0xFF) << c.sectors;
        EXPECT_EQ(c.count, sent->taskFile.count & 0xFF) << c.sectors;
    }
    open_Scsi();
    EXPECT_EQ(NOT_SUPPORTED, set_Write_Read_Verify(device.get(), true, false, 0));
    writeReadVerifyInfo info = {};
    EXPECT_EQ(NOT_SUPPORTED, get_Write_Read_Verify_Info(device.get(), &info));
}

TEST_F(FeaturesOtherTest, WriteReadVerifyReportFromIdentify)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // Bit 1 of word 119 marks the feature as supported; the same bit of word 120 marks it as
    // enabled.
    config.identifyWords[119] = static_cast<uint16_t>(identify_Word(config, 119) | 0x0002);
    config.identifyWords[120] = static_cast<uint16_t>(identify_Word(config, 120) | 0x0002);
    config.identifyWords[220] = 0x0003;
    // Words 210 and 211 form one 32-bit sector count, low word first: 0800h and 0000h give 2048.
    config.identifyWords[210] = 0x0800; // 2048 sectors
    config.identifyWords[211] = 0x0000;
    open_Sata(config);
    writeReadVerifyInfo info = {};
    ASSERT_EQ(SUCCESS, get_Write_Read_Verify_Info(device.get(), &info));
    EXPECT_TRUE(info.supported);
    EXPECT_TRUE(info.enabled);
    EXPECT_EQ(3, info.mode);
    EXPECT_EQ(2048u, info.mode3Sectors);
    // 2048 * 512 = 1048576 bytes, which the report below shows as 1.00 MiB and 1.05 MB.
    EXPECT_EQ(2048u * 512u, info.verifyBytes);
    const capturedOutput out;
    print_Write_Read_Verify_Info(&info);
    EXPECT_EQ("\n=====Write-Read-Verify=====\nEnabled\nMode: 3\nVerifying: First 2048 written sectors.\n"
              "Verify Capacity (MiB/MB): 1.00/1.05\n",
              out.standard());
}

TEST_F(FeaturesOtherTest, AamAndFreeFall)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    open_Sata(config);
    uint8_t level = 0;
    EXPECT_EQ(NOT_SUPPORTED, enable_Disable_AAM_Feature(device.get(), true));
    EXPECT_EQ(NOT_SUPPORTED, get_AAM_Level(device.get(), &level));
    uint16_t sensitivity = 0;
    EXPECT_EQ(NOT_SUPPORTED, get_Current_Free_Fall_Control_Sensitivity(device.get(), &sensitivity));
    EXPECT_EQ(NOT_SUPPORTED, set_Free_Fall_Control_Sensitivity(device.get(), 5));
    EXPECT_TRUE(ata_Sent().empty());

    // Bit 9 of word 83 announces AAM, and bit 5 of word 119 announces free-fall control. Neither
    // enabled bit is touched, which is why the sensitivity below reads FFFFh.
    config.identifyWords[83] = static_cast<uint16_t>(identify_Word(config, 83) | 0x0200);
    config.identifyWords[94] = 0xFFFF;
    config.identifyWords[119] = static_cast<uint16_t>(identify_Word(config, 119) | 0x0020);
    open_Sata(config);
    EXPECT_EQ(SUCCESS, get_AAM_Level(device.get(), &level));
    // The level is the low byte of word 94 as it stands, even when the whole word is FFFFh; only
    // the enabling call replaces it with a usable level.
    EXPECT_EQ(0xFF, level);
    enable_Disable_AAM_Feature(device.get(), true);
    const SimAtaExecuted* sent = last_Set_Features();
    ASSERT_NE(nullptr, sent);
    EXPECT_EQ(0x42, sent->taskFile.feature & 0xFF);
    EXPECT_EQ(0x80, sent->taskFile.count & 0xFF) << "word 94 not valid: level 80h";
    EXPECT_EQ(SUCCESS, get_Current_Free_Fall_Control_Sensitivity(device.get(), &sensitivity));
    EXPECT_EQ(0xFFFF, sensitivity) << "supported but not enabled";
    set_Free_Fall_Control_Sensitivity(device.get(), 9);
    // Fetched again because the new command is not in the vector the earlier pointer came from.
    sent = last_Set_Features();
    ASSERT_NE(nullptr, sent);
    EXPECT_EQ(0x41, sent->taskFile.feature & 0xFF);
    EXPECT_EQ(9, sent->taskFile.count & 0xFF);
}

TEST_F(FeaturesOtherTest, LogPageReset)
{
    open_Scsi();
    EXPECT_EQ(SUCCESS, reset_SCSI_Log_Page(device.get(), 1, 0, 0, false));
    EXPECT_TRUE(FeaturesSimFixture::scsi_Sent(REPORT_OPCODES).empty()) << "page 0/0 needs no support check";
    const std::vector<SimCommandRecord> select = FeaturesSimFixture::scsi_Sent(LOG_SELECT);
    ASSERT_EQ(1u, select.size());
    EXPECT_EQ(0x02, select[0].cdb[1] & 0x03) << "PCR, not SP";
    // Page control fills the top two bits above the page code: 1 << 6 with page 0 is 40h.
    EXPECT_EQ(0x40, select[0].cdb[2]) << "page control 1";

    SimScsiDiskConfig old = sim_Sas_Disk_Config();
    // A disk reporting this version is taken as unable to reset a single page, so the request for
    // page 0Dh ends before any LOG SELECT.
    old.version = 0x04;
    open_Scsi(old);
    EXPECT_FALSE(reset_Specific_Log_Page_Supported(device.get()));
    EXPECT_EQ(BAD_PARAMETER, reset_SCSI_Log_Page(device.get(), 1, 0x0D, 0, false));
    EXPECT_TRUE(FeaturesSimFixture::scsi_Sent(LOG_SELECT).empty());
}

TEST_F(FeaturesOtherTest, ConcurrentPositioningRanges)
{
    SimScsiDiskConfig config = sim_Sas_Disk_Config();
    config.vpdPages.push_back(0xB9);
    config.concurrentRanges = {{0, 1000000}, {1000000, 953525168}};
    open_Scsi(config);
    concurrentPositioningRanges ranges = {};
    // The caller must fill in both size and version before the call; each is checked, and the
    // structure is refused until both are right.
    EXPECT_EQ(BAD_PARAMETER, get_Concurrent_Positioning_Ranges(device.get(), &ranges)) << "size and version unset";
    ranges.size = sizeof(ranges);
    EXPECT_EQ(BAD_PARAMETER, get_Concurrent_Positioning_Ranges(device.get(), &ranges)) << "version 0";
    ranges.version = CONCURRENT_RANGES_VERSION;
    ASSERT_EQ(SUCCESS, get_Concurrent_Positioning_Ranges(device.get(), &ranges));
    // The count is derived from the page length: 60 bytes precede the 32-byte descriptors, so (124
    // - 60) / 32 = 2.
    EXPECT_EQ(2, ranges.numberOfRanges); // page length 124
    EXPECT_EQ(1, ranges.range[1].rangeNumber);
    EXPECT_EQ(1000000u, ranges.range[1].lowestLBA);
    EXPECT_EQ(953525168u, ranges.range[1].numberOfLBAs);
    const capturedOutput out;
    print_Concurrent_Positioning_Ranges(&ranges);
    EXPECT_EQ("====Concurrent Positioning Ranges====\n"
              "\nRange#\t#Elements\t          Lowest LBA     \t   # of LBAs      \n"
              "   0  \t     1   \t                   0\t             1000000\n"
              "   1  \t     1   \t             1000000\t           953525168\n",
              out.standard());

    open_Scsi();
    concurrentPositioningRanges none = {};
    // Size and version are valid here, so the refusal can only come from the disk lacking the
    // page.
    none.size = sizeof(none);
    none.version = CONCURRENT_RANGES_VERSION;
    EXPECT_EQ(NOT_SUPPORTED, get_Concurrent_Positioning_Ranges(device.get(), &none));
}

TEST_F(FeaturesOtherTest, TestUnitReadyReport)
{
    open_Scsi();
    {
        // The inner block ends this capture before the second one starts, so the two reports are
        // not mixed.
        const capturedOutput out;
        show_Test_Unit_Ready_Status(device.get());
        EXPECT_EQ("READY\n", out.standard());
    }
    scsi->disk().set_Unit_Attention(0x29, 0x00);
    const capturedOutput out;
    show_Test_Unit_Ready_Status(device.get());
    // Position 0 means the text starts with this line; whatever sense details follow are left
    // open.
    EXPECT_EQ(0u, out.standard().find("NOT READY\n")) << out.standard();
    // The device must be back at quiet after a report that had a failure to show.
    EXPECT_EQ(VERBOSITY_QUIET, device->verbosity);
}
} // namespace

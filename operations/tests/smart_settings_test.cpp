// SMART and SCT settings: feature control states, the error-recovery timers and their limits,
// the shortest recovery time, SMART on and off, MRIE, and autosave and automatic off-line
// collection where the drive's capability bits offer them.
#include <algorithm>

#include "smart.h"
#include "smart_sim_fixture.h"

namespace
{
// Settings go out through the library and are checked from the drive's side: in the SCT key page
// taken from the simulator's command log, or in the drive's timers, mode pages and SMART flag.
// Where a getter exists it is called afterwards, so both directions are covered. key_Pages picks
// the key pages out of the log and key_Word reads one word of the newest, which makes clear_Sent
// and the order of calls matter. Reopening with a changed configuration gives a new drive, and
// that is how the refusals are reached.
constexpr uint8_t ATA_SMART = 0xB0;
constexpr uint8_t SMART_AUTOSAVE = 0xD2;
constexpr uint8_t SMART_AUTO_OFFLINE = 0xDB;
constexpr uint8_t WRITE_LOG_EXT = 0x3F;
constexpr uint8_t WRITE_LOG_DMA_EXT = 0x57;
constexpr uint8_t MODE_SENSE_6 = 0x1A;
constexpr uint8_t MODE_SENSE_10 = 0x5A;
// The timer numbers as the drive counts them, for erc_Timer and word 2 of the key page. Library
// calls take SCT_READ_TIMER and SCT_WRITE_TIMER instead, so the two sets must not be mixed.
constexpr uint16_t READ_TIMER = 1;
constexpr uint16_t WRITE_TIMER = 2;

class SmartSettings : public SmartSimFixture
{
  protected:
    // The SCT key pages written to log E0h since the last clear.
    std::vector<std::vector<uint8_t>> key_Pages() const
    {
        std::vector<std::vector<uint8_t>> pages;
        // The node name must match the one open_Sata opens, otherwise the filter finds nothing and
        // key_Word falls back to its marker value.
        for (const SimAtaLogEntry& entry : sim_Ata_Log(sim->machine().log(), "/dev/sg0"))
        {
            const SimAtaTaskFile& tf = entry.ata.taskFile;
            // A log can be written by PIO, by DMA or through SMART WRITE LOG (feature D6h), and
            // the library may choose among them. The log address sits in the low LBA byte in each
            // form, so one test for E0h serves the three.
            const bool writeLog = tf.command == WRITE_LOG_EXT || tf.command == WRITE_LOG_DMA_EXT ||
                                  (tf.command == ATA_SMART && (tf.feature & 0xFF) == 0xD6);
            if (writeLog && tf.lba_Low() == 0xE0)
                pages.push_back(entry.scsi.dataOut);
        }
        return pages;
    }

    // Reads a 16-bit word of the newest key page, so it must be called before another SCT command
    // replaces that page.
    uint16_t key_Word(size_t word) const
    {
        const std::vector<std::vector<uint8_t>> pages = key_Pages();
        // The empty test has to come first, because back() on an empty vector is undefined. Word 4
        // needs bytes 8 and 9, hence at least 10 bytes. DEADh matches no value expected here, so a
        // missing or short page fails the comparison.
        if (pages.empty() || pages.back().size() < 2 * word + 2)
            return 0xDEAD;
        // Words are little-endian: word 4 is byte 8 plus byte 9 shifted up by 8.
        return static_cast<uint16_t>(pages.back()[2 * word] | pages.back()[2 * word + 1] << 8);
    }

    uint16_t feature_State(uint32_t feature)
    {
        // Starts at 0, a state that no row of the caller's table expects.
        uint16_t state = 0;
        EXPECT_EQ(SUCCESS, sct_Get_Feature_Control(device.get(), feature, nullptr, nullptr, &state, nullptr));
        return state;
    }
};
} // namespace

TEST_F(SmartSettings, FeatureControlStates)
{
    open_Sata();
    struct Case
    {
        uint32_t feature;
        bool enable, setDefault;
        uint16_t value;
        uint16_t state;
    };
    // A request for the default wins over enable and gives state 1. Otherwise feature 1 maps
    // enable to 2 and disable to 3, while feature 2 maps them to 1 and 2. Feature 3 ignores both
    // flags and carries the value itself, here 10.
    const std::vector<Case> cases = {
        {1, true, true, 0, 1},  {1, true, false, 0, 2},  {1, false, false, 0, 3},   {2, false, true, 0, 1},
        {2, true, false, 0, 1}, {2, false, false, 0, 2}, {3, false, false, 10, 10},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(testing::Message() << row.feature << " enable " << row.enable << " default " << row.setDefault);
        // Without this, a call that sent nothing would be judged by the page of the row before.
        clear_Sent();
        EXPECT_EQ(SUCCESS,
                  sct_Set_Feature_Control(device.get(), row.feature, row.enable, row.setDefault, false, row.value));
        EXPECT_EQ(0x0004, key_Word(0)) << "feature control";
        EXPECT_EQ(0x0001, key_Word(1)) << "set state";
        EXPECT_EQ(row.state, key_Word(3));
        EXPECT_EQ(0x0001, key_Word(4)) << "kept over power cycles";
        // Must follow the key_Word checks: the getter is an SCT command too and writes its own key
        // page to log E0h.
        EXPECT_EQ(row.state, feature_State(row.feature));
    }
    clear_Sent();
    // The fifth argument asks for a volatile change, which clears the option bit that the rows
    // above expect to be 1.
    EXPECT_EQ(SUCCESS, sct_Set_Feature_Control(device.get(), 1, true, false, true, 0));
    EXPECT_EQ(0x0000, key_Word(4)) << "volatile";

    clear_Sent();
    EXPECT_EQ(NOT_SUPPORTED, sct_Set_Feature_Control(device.get(), 3, false, true, false, 0));
    EXPECT_TRUE(key_Pages().empty()) << "no default interval, nothing sent";
}

TEST_F(SmartSettings, FeatureControlReadBack)
{
    open_Sata();
    struct Case
    {
        uint32_t feature;
        uint16_t state;
        bool enabled, isDefault;
    };
    const std::vector<Case> cases = {
        {1, 3, false, false}, {1, 2, true, false}, {1, 1, false, true}, {2, 1, true, true}, {2, 2, false, false},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(testing::Message() << row.feature << " state " << row.state);
        // The arguments are derived from the wanted state: 1 asks for the default, and enable is
        // true just for feature 1 in state 2. Feature 2 in state 2 therefore comes from a plain
        // disable.
        ASSERT_EQ(SUCCESS, sct_Set_Feature_Control(device.get(), row.feature, row.state == 2 && row.feature == 1,
                                                   row.state == 1, false, 0));
        // Both outputs start as the opposite of what is expected, so a getter that leaves one
        // untouched fails the row.
        bool enabled = !row.enabled, isDefault = !row.isDefault;
        if (row.feature == 1 && row.state == 1)
            enabled = false; // a default state says nothing about enabled
        uint16_t state = 0, options = 0;
        EXPECT_EQ(SUCCESS, sct_Get_Feature_Control(device.get(), row.feature, &enabled, &isDefault, &state, &options));
        EXPECT_EQ(row.state, state);
        EXPECT_EQ(row.enabled, enabled);
        EXPECT_EQ(row.isDefault, isDefault);
        // The setting above was made with the volatile flag false, and the same option bit comes
        // back here.
        EXPECT_EQ(0x0001, options);
    }
    // Without SCT feature control nothing is sent.
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.sctFeatureControl = false;
    open_Sata(config);
    uint16_t state = 0;
    EXPECT_EQ(NOT_SUPPORTED, sct_Get_Feature_Control(device.get(), 1, nullptr, nullptr, &state, nullptr));
    EXPECT_EQ(NOT_SUPPORTED, sct_Set_Feature_Control(device.get(), 1, true, false, false, 0));
    // open_Node forgets the identification commands, so an empty list means the refusal came
    // before the drive was asked.
    EXPECT_TRUE(ata_Sent().empty());
}

TEST_F(SmartSettings, CommandTimersAndTheirLimits)
{
    open_Sata();
    // The drive counts in units of 100 ms, rounded down: 6553599 ms gives 65535, the largest
    // 16-bit count, and 150 ms gives 1.
    struct Case
    {
        uint32_t milliseconds;
        uint16_t units;
    };
    // 1-99 ms become one unit: a timer of 0 would mean no limit at all.
    for (const Case& row : std::vector<Case>{{6553599, 65535}, {150, 1}, {50, 1}, {1, 1}, {100, 1}, {0, 0}, {7000, 70}})
    {
        SCOPED_TRACE(row.milliseconds);
        ASSERT_EQ(SUCCESS, sct_Set_Command_Timer(device.get(), SCT_READ_TIMER, row.milliseconds, true));
        EXPECT_EQ(row.units, sata->ata.erc_Timer(READ_TIMER, false));
        // Starts at 1, which is no multiple of 100, so an output left unwritten cannot pass.
        uint32_t back = 1;
        EXPECT_EQ(SUCCESS, sct_Get_Command_Timer(device.get(), SCT_READ_TIMER, &back, true));
        // What comes back is the stored count, not the requested time: 50 ms was stored as one
        // unit and reads as 100.
        EXPECT_EQ(row.units * 100u, back);
    }
    clear_Sent();
    // 6553600 / 100 is 65536, one more than a 16-bit timer can hold.
    EXPECT_EQ(BAD_PARAMETER, sct_Set_Command_Timer(device.get(), SCT_READ_TIMER, 6553600, true));
    EXPECT_EQ(BAD_PARAMETER, sct_Set_Command_Timer(device.get(), 2, 6553600, true)) << "the limit comes first";
    EXPECT_EQ(NOT_SUPPORTED, sct_Set_Command_Timer(device.get(), 2, 100, true));
    EXPECT_TRUE(ata_Sent().empty());

    // Power-on values: set, read back, and restored as the current value.
    ASSERT_EQ(SUCCESS, sct_Set_Command_Timer(device.get(), SCT_WRITE_TIMER, 2500, false));
    // Word 1 holds the function: 3 sets the power-on value here, and 5 restores it below.
    EXPECT_EQ(0x0003, key_Word(1));
    EXPECT_EQ(WRITE_TIMER, key_Word(2));
    EXPECT_EQ(25, sata->ata.erc_Timer(WRITE_TIMER, true));
    // Gives the current timer a different value, 7 units, so that the later restore to 25 is a
    // visible change.
    ASSERT_EQ(SUCCESS, sct_Set_Command_Timer(device.get(), SCT_WRITE_TIMER, 700, true));
    uint32_t powerOn = 0;
    EXPECT_EQ(SUCCESS, sct_Get_Command_Timer(device.get(), SCT_WRITE_TIMER, &powerOn, false));
    // Setting the current value must leave the power-on value as it was.
    EXPECT_EQ(2500u, powerOn);
    EXPECT_EQ(SUCCESS, sct_Restore_Command_Timer(device.get(), SCT_WRITE_TIMER));
    EXPECT_EQ(0x0005, key_Word(1));
    EXPECT_EQ(25, sata->ata.erc_Timer(WRITE_TIMER, false));

    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.sctErrorRecovery = false;
    open_Sata(config);
    uint32_t value = 0;
    EXPECT_EQ(NOT_SUPPORTED, sct_Set_Command_Timer(device.get(), SCT_READ_TIMER, 100, true));
    EXPECT_EQ(NOT_SUPPORTED, sct_Get_Command_Timer(device.get(), SCT_READ_TIMER, &value, true));
    EXPECT_EQ(NOT_SUPPORTED, sct_Restore_Command_Timer(device.get(), SCT_READ_TIMER));
}

TEST_F(SmartSettings, ShortestRecoveryTime)
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.sctMinErcTime = 0x96;
    open_Sata(config);
    uint32_t milliseconds = 0;
    EXPECT_EQ(SUCCESS, sct_Get_Min_Recovery_Time_Limit(device.get(), &milliseconds));
    // 96h is 150 units of 100 ms, which makes 15000 ms.
    EXPECT_EQ(15000u, milliseconds);

    // The minimum time stays in the configuration, so the older status version alone causes the
    // refusal.
    config.sctStatusVersion = 2;
    open_Sata(config);
    EXPECT_EQ(NOT_SUPPORTED, sct_Get_Min_Recovery_Time_Limit(device.get(), &milliseconds));
    config.sct = false;
    open_Sata(config);
    EXPECT_EQ(NOT_SUPPORTED, sct_Get_Min_Recovery_Time_Limit(device.get(), &milliseconds));
}

TEST_F(SmartSettings, SmartOnAndOff)
{
    open_Sata();
    EXPECT_EQ(SUCCESS, enable_Disable_SMART_Feature(device.get(), false));
    EXPECT_FALSE(sata->ata.smart_Enabled());
    EXPECT_EQ(SUCCESS, enable_Disable_SMART_Feature(device.get(), true));
    EXPECT_TRUE(sata->ata.smart_Enabled());

    open_Scsi();
    EXPECT_EQ(SUCCESS, enable_Disable_SMART_Feature(device.get(), false));
    // The low four bits of byte 3 in mode page 1Ch are the MRIE field. SMART off stores 0 there
    // and SMART on stores 6.
    EXPECT_EQ(0, scsi_Disk().saved_Mode_Page(0x1C, 0)[3] & 0x0F) << "saved";
    EXPECT_EQ(SUCCESS, enable_Disable_SMART_Feature(device.get(), true));
    EXPECT_EQ(6, scsi_Disk().saved_Mode_Page(0x1C, 0)[3] & 0x0F);

    open_Nvme();
    EXPECT_EQ(NOT_SUPPORTED, enable_Disable_SMART_Feature(device.get(), true));
}

TEST_F(SmartSettings, MrieModes)
{
    open_Scsi();
    ASSERT_EQ(SUCCESS, set_MRIE_Mode(device.get(), 4, false));
    EXPECT_EQ(4, scsi_Disk().mode_Page(0x1C, 0)[3] & 0x0F);
    EXPECT_EQ(4, scsi_Disk().saved_Mode_Page(0x1C, 0)[3] & 0x0F);
    // With the last argument true the given mode is ignored: 2 is passed, yet the page ends at 6.
    ASSERT_EQ(SUCCESS, set_MRIE_Mode(device.get(), 2, true));
    EXPECT_EQ(6, scsi_Disk().mode_Page(0x1C, 0)[3] & 0x0F) << "the drive's default";

    // A drive that refuses default values cannot restore them.
    scsi->faults().add(SimFault::when([](const SimFaultView& view) {
                           // The top two bits of CDB byte 2 select which values are wanted, and 2
                           // means the defaults: 9Ch >> 6 is 2, whereas 1Ch, the current values,
                           // gives 0. Other MODE SENSE requests still work, so the failure is tied
                           // to the defaults.
                           return view.cdb && ((*view.cdb)[0] == MODE_SENSE_10 || (*view.cdb)[0] == MODE_SENSE_6) &&
                                  ((*view.cdb)[2] >> 6) == 2;
                       }).check_Condition(0x05, 0x24, 0x00));
    EXPECT_EQ(FAILURE, set_MRIE_Mode(device.get(), 2, true));

    open_Sata();
    EXPECT_EQ(NOT_SUPPORTED, set_MRIE_Mode(device.get(), 6, false));
}

TEST_F(SmartSettings, AutosaveAndAutoOfflineNeedTheirCapability)
{
    open_Sata();
    EXPECT_EQ(SUCCESS, enable_Disable_SMART_Attribute_Autosave(device.get(), true));
    EXPECT_EQ(SUCCESS, enable_Disable_SMART_Auto_Offline(device.get(), false));
    std::vector<std::pair<uint8_t, uint8_t>> sent;
    for (const SimAtaExecuted& executed : ata_Sent())
        if (executed.taskFile.command == ATA_SMART && ((executed.taskFile.feature & 0xFF) == SMART_AUTOSAVE ||
                                                       (executed.taskFile.feature & 0xFF) == SMART_AUTO_OFFLINE))
            sent.emplace_back(static_cast<uint8_t>(executed.taskFile.feature),
                              static_cast<uint8_t>(executed.taskFile.count));
    // Subcommand and count are compared in order: F1h switches autosave on, and 00h switches
    // automatic off-line collection off.
    EXPECT_EQ((std::vector<std::pair<uint8_t, uint8_t>>{{SMART_AUTOSAVE, 0xF1}, {SMART_AUTO_OFFLINE, 0x00}}), sent);

    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    // Bit 1 is clear in both capability bytes: in 368 it stands for attribute autosave, in 367 for
    // automatic off-line collection. The other bits of 79h stay set.
    config.smartDataBytes = {{368, 0x01}, {369, 0x00}, {367, 0x79}};
    open_Sata(config);
    EXPECT_EQ(NOT_SUPPORTED, enable_Disable_SMART_Attribute_Autosave(device.get(), true));
    EXPECT_EQ(NOT_SUPPORTED, enable_Disable_SMART_Auto_Offline(device.get(), true));
    // Counts just the two switching subcommands, whereas the drive with SMART off below must
    // receive no command at all.
    EXPECT_EQ(0u, ata_Sent_Count(ATA_SMART, SMART_AUTOSAVE) + ata_Sent_Count(ATA_SMART, SMART_AUTO_OFFLINE));

    // Starts from a fresh configuration so that the cleared capability bits cannot be the reason
    // for the next refusals.
    config = sim_Ata_Drive_Config();
    config.smartEnabled = false;
    open_Sata(config);
    EXPECT_EQ(NOT_SUPPORTED, enable_Disable_SMART_Attribute_Autosave(device.get(), true));
    EXPECT_EQ(NOT_SUPPORTED, enable_Disable_SMART_Auto_Offline(device.get(), true));
    EXPECT_TRUE(ata_Sent().empty());
}

// The power state from CHECK POWER MODE and the APM setting from IDENTIFY DEVICE, against the
// simulated drives: the counts and words a drive may give, a drive that refuses the command and
// drives that are not ATA.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "ata_cmds_power.h"
#include "ata_names.h"
#include "power_control.h"
#include "smart_sim_fixture.h"

namespace
{
constexpr uint8_t SF_ENABLE_APM = 0x05; // SET FEATURES subcommand; the count is the level

class AtaPowerStateTest : public SmartSimFixture
{
  protected:
    // The fault goes to the simulated drive behind sata, so the tests open the SATA drive before
    // they call this.
    void add_Fault(const SimAtaFault& fault) { sata->ata.faults().add(fault); }
};

// A drive's default IDENTIFY word with bits cleared and set, as a config override.
void change_Word(SimAtaDriveConfig& config, unsigned word, uint16_t clear, uint16_t set)
{
    // A temporary drive built from the config supplies the default word, so bits named in neither
    // mask keep the value the drive would give.
    const std::vector<uint8_t> id = SimAtaDevice(config).identify_Data();
    // IDENTIFY words are stored low byte first: word 83 is bytes 166 and 167, with 167 as the high
    // half.
    const uint16_t value = static_cast<uint16_t>(id[2 * word] | id[2 * word + 1] << 8);
    // Clearing comes before setting, so a bit present in both masks ends up set.
    config.identifyWords[word] = static_cast<uint16_t>((value & ~clear) | set);
}
} // namespace

// Each count is put into the drive's answer by a fault, because the simulated power modes alone
// cannot produce the undefined values.
TEST_F(AtaPowerStateTest, EveryCountOfCheckPowerMode)
{
    struct Case
    {
        uint8_t count;
        eATAPowerState state;
    };
    // The counts sit on both sides of each edge: 41h is still active and 42h is unknown, 83h is
    // still idle and 84h is unknown. FFh stands apart, as it does not tell active from idle.
    const Case cases[] = {{0x00, ATA_POWER_STATE_STANDBY},        {0x01, ATA_POWER_STATE_STANDBY},
                          {0x02, ATA_POWER_STATE_UNKNOWN},        {0x3F, ATA_POWER_STATE_UNKNOWN},
                          {0x40, ATA_POWER_STATE_ACTIVE},         {0x41, ATA_POWER_STATE_ACTIVE},
                          {0x42, ATA_POWER_STATE_UNKNOWN},        {0x7F, ATA_POWER_STATE_UNKNOWN},
                          {0x80, ATA_POWER_STATE_IDLE},           {0x81, ATA_POWER_STATE_IDLE},
                          {0x82, ATA_POWER_STATE_IDLE},           {0x83, ATA_POWER_STATE_IDLE},
                          {0x84, ATA_POWER_STATE_UNKNOWN},        {0xFE, ATA_POWER_STATE_UNKNOWN},
                          {0xFF, ATA_POWER_STATE_ACTIVE_OR_IDLE}};
    open_Sata();
    for (const Case& c : cases)
    {
        SimAtaOutputs answer;
        answer.count = c.count;
        // The fault is used up by one command, so the next pass gets its own count instead of this
        // one.
        add_Fault(SimAtaFault::on_Command(ATA_CHECK_POWER_MODE).outputs(answer).once());
        ataPowerStateInfo info = {};
        ASSERT_EQ(SUCCESS, get_ATA_Power_State(device.get(), &info)) << int(c.count) << "\n" << ata_Text();
        EXPECT_EQ(c.count, info.count);
        EXPECT_EQ(c.state, info.state) << "count " << std::hex << int(c.count);
        // The conversion is also called directly, so the command path and the plain function
        // cannot drift apart.
        EXPECT_EQ(c.state, ata_Power_State_From_Count(c.count));
    }
}

TEST_F(AtaPowerStateTest, ThePowerModeTheDriveIsIn)
{
    // A drive in active mode is expected as active or idle, the state that count FFh maps to in
    // the test above, and not as plain active.
    const std::pair<SimAtaPowerMode, eATAPowerState> modes[] = {{SimAtaPowerMode::active, ATA_POWER_STATE_ACTIVE_OR_IDLE},
                                                                {SimAtaPowerMode::idle, ATA_POWER_STATE_IDLE},
                                                                {SimAtaPowerMode::standby, ATA_POWER_STATE_STANDBY}};
    open_Sata();
    for (const auto& mode : modes)
    {
        sata->ata.set_Power_Mode(mode.first);
        // Clearing the log here makes the count of one below apply to this mode alone; without it
        // the second pass would find two commands.
        clear_Sent();
        ataPowerStateInfo info = {};
        ASSERT_EQ(SUCCESS, get_ATA_Power_State(device.get(), &info));
        EXPECT_EQ(mode.second, info.state);
        EXPECT_EQ(1u, ata_Sent_Count(ATA_CHECK_POWER_MODE));
        EXPECT_EQ(mode.first, sata->ata.power_Mode()) << "asking does not wake the drive";
    }
}

// The three results depend on each other: support decides whether the enabled bit and the level
// are looked at, while the level does not need the enabled bit to be valid.
TEST_F(AtaPowerStateTest, ApmFromTheIdentifyWords)
{
    struct Case
    {
        const char* name;
        std::function<void(SimAtaDriveConfig&)> setup;
        ataAPMInfo expected;
    };
    const Case cases[] = {
        {"supported, not enabled", [](SimAtaDriveConfig&) {}, {true, false, 0}},
        {"not supported", [](SimAtaDriveConfig& c) { c.apm = false; }, {false, false, 0}},
        {"enabled at FEh, reserved high byte ignored",
         [](SimAtaDriveConfig& c) {
             change_Word(c, ATA_ID_COMMAND_SET_ENABLED_2, 0, ATA_ID_CMD2_APM);
             // Only the low byte is the level, so 12FEh must come back as FEh.
             c.identifyWords[ATA_ID_APM_LEVEL] = 0x12FE;
         },
         {true, true, 0xFE}},
        {"word 83 without its signature",
         [](SimAtaDriveConfig& c) {
             // Taking away the top two bits makes the whole word invalid. The enabled bit and
             // level 80h set below must then be ignored as well, which is why the expected record
             // is all false and 0.
             change_Word(c, ATA_ID_COMMAND_SET_SUPPORTED_2, 0xC000, 0);
             change_Word(c, ATA_ID_COMMAND_SET_ENABLED_2, 0, ATA_ID_CMD2_APM);
             c.identifyWords[ATA_ID_APM_LEVEL] = 0x0080;
         },
         {false, false, 0}},
        {"word 86 not valid",
         [](SimAtaDriveConfig& c) {
             // FFFFh has the APM bit set but is no valid word, so enabled must be false. Support
             // comes from word 83 and stays true, and the level is still given as 80h.
             c.identifyWords[ATA_ID_COMMAND_SET_ENABLED_2] = 0xFFFF;
             c.identifyWords[ATA_ID_APM_LEVEL] = 0x0080;
         },
         {true, false, 0x80}},
    };
    for (const Case& c : cases)
    {
        // Each case starts from a fresh config and a newly opened drive, so overrides of one case
        // do not leak into the next.
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        c.setup(config);
        open_Sata(config);
        ataAPMInfo info;
        // The record starts out full of nonzero bytes, so a field the call forgets to write cannot
        // pass for false or 0.
        std::memset(&info, 0xA5, sizeof(info));
        ASSERT_EQ(SUCCESS, get_ATA_APM_Info(device.get(), &info)) << c.name;
        EXPECT_EQ(c.expected.supported, info.supported) << c.name;
        EXPECT_EQ(c.expected.enabled, info.enabled) << c.name;
        EXPECT_EQ(c.expected.level, info.level) << c.name;
        // One IDENTIFY DEVICE shows that the call asks the drive and does not answer from the
        // record made at opening.
        EXPECT_EQ(1u, ata_Sent_Count(ATA_IDENTIFY_DEVICE)) << c.name;
    }
}

TEST_F(AtaPowerStateTest, ApmReadsTheDriveAfreshAndTheRecordKeepsIt)
{
    open_Sata();
    // The level is changed by a bare SET FEATURES, which leaves the device record behind the
    // drive's real state. That gap is what the call below has to close.
    ASSERT_EQ(SUCCESS, ata_Set_Features(device.get(), SF_ENABLE_APM, 0xC0, 0, 0, 0)) << ata_Text();
    // This points into the live device record, not at a copy, so the checks at the end see what
    // the call stored there.
    const uint8_t* kept = device->driveInfo.identifyData.ataIdentify;
    ASSERT_EQ(0, kept[2 * ATA_ID_APM_LEVEL]) << "the record still has the identify of the opening";

    ataAPMInfo info = {};
    ASSERT_EQ(SUCCESS, get_ATA_APM_Info(device.get(), &info));
    EXPECT_TRUE(info.enabled);
    EXPECT_EQ(0xC0, info.level);
    EXPECT_EQ(0xC0, kept[2 * ATA_ID_APM_LEVEL]);
    // The lookup reads the low byte of the word, which is where the APM bit lies.
    EXPECT_NE(0, kept[2 * ATA_ID_COMMAND_SET_ENABLED_2] & ATA_ID_CMD2_APM);
}

TEST_F(AtaPowerStateTest, RefusedCommandsLeaveTheRecords)
{
    open_Sata();
    uint8_t keptIdentify[ATA_IDENTIFY_SIZE];
    // A real copy is needed here: a pointer into the record would later be compared with itself
    // and hide a change.
    std::memcpy(keptIdentify, device->driveInfo.identifyData.ataIdentify, sizeof(keptIdentify));
    add_Fault(SimAtaFault::on_Command(ATA_CHECK_POWER_MODE).abort());
    add_Fault(SimAtaFault::on_Command(ATA_IDENTIFY_DEVICE).abort());

    // The records are filled with recognisable values first, so a failing call that cleared or
    // half filled them would be noticed.
    ataPowerStateInfo power = {0x5A, ATA_POWER_STATE_IDLE};
    EXPECT_NE(SUCCESS, get_ATA_Power_State(device.get(), &power));
    EXPECT_EQ(0x5A, power.count);
    EXPECT_EQ(ATA_POWER_STATE_IDLE, power.state);

    ataAPMInfo apm = {true, true, 0x5A};
    EXPECT_NE(SUCCESS, get_ATA_APM_Info(device.get(), &apm));
    EXPECT_TRUE(apm.supported);
    EXPECT_TRUE(apm.enabled);
    EXPECT_EQ(0x5A, apm.level);
    EXPECT_EQ(0, std::memcmp(keptIdentify, device->driveInfo.identifyData.ataIdentify, sizeof(keptIdentify)));
    // A count of one for each command shows that it did reach the drive and was not repeated after
    // the abort.
    EXPECT_EQ(1u, ata_Sent_Count(ATA_CHECK_POWER_MODE)) << ata_Text();
    EXPECT_EQ(1u, ata_Sent_Count(ATA_IDENTIFY_DEVICE)) << ata_Text();
}

TEST_F(AtaPowerStateTest, NothingSentToOtherDrivesOrForNoRecord)
{
    // The refusal must come from the drive type alone, before a command goes out, so the log of
    // the whole machine is checked and not just the ATA one.
    for (const bool nvmeDrive : {false, true})
    {
        if (nvmeDrive)
            open_Nvme();
        else
            open_Scsi();
        ataPowerStateInfo power = {};
        ataAPMInfo apm = {};
        EXPECT_EQ(NOT_SUPPORTED, get_ATA_Power_State(device.get(), &power));
        EXPECT_EQ(NOT_SUPPORTED, get_ATA_APM_Info(device.get(), &apm));
        EXPECT_EQ(0u, sim->machine().log().size()) << log_Text();
    }
    // A SATA drive is opened for the null checks, so that the missing record is the only reason
    // left to refuse.
    open_Sata();
    EXPECT_EQ(BAD_PARAMETER, get_ATA_Power_State(device.get(), nullptr));
    EXPECT_EQ(BAD_PARAMETER, get_ATA_APM_Info(device.get(), nullptr));
    EXPECT_TRUE(ata_Sent().empty());
}

// spin_down_drive on a simulated SAS disk, SATA drive and NVMe controller: the command each
// received, the power state it ended in, and the refusals.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ata_wrappers_sim_fixture.h"
#include "cmds.h"
#include "cmds_sim_fixture.h"
#include "nvme_sim_fixture.h"

namespace
{
// ---------------------------------------------------------------- SCSI

using CmdsSpinDownScsi = CmdsScsiSimFixture;

TEST_F(CmdsSpinDownScsi, PowerConditionFollowsTheScsiVersion)
{
    // The power condition sits in the high four bits of CDB byte 4: 0x30 asks for standby (3) and
    // 0x50 for sleep (5), while 0x00 has no condition and a clear start bit. result and after are
    // checked apart, because a refused command must also leave the disk active.
    struct Row
    {
        uint8_t scsiVersion;
        bool sleep;
        std::vector<uint8_t> cdb; // empty: nothing may be sent
        eReturnValues result;
        SimPowerState after;
    };
    const std::vector<Row> rows = {
        {6, false, {0x1B, 0, 0, 0, 0x30, 0}, SUCCESS, SimPowerState::standby},
        {3, false, {0x1B, 0, 0, 0, 0x30, 0}, SUCCESS, SimPowerState::standby},
        // Sleep is obsolete in current SBC; the disk refuses it as an invalid field.
        {6, true, {0x1B, 0, 0, 0, 0x50, 0}, NOT_SUPPORTED, SimPowerState::active},
        // Before power conditions: a plain stop, and no sleep at all.
        {2, false, {0x1B, 0, 0, 0, 0x00, 0}, SUCCESS, SimPowerState::stopped},
        {2, true, {}, NOT_SUPPORTED, SimPowerState::active},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("version " + std::to_string(row.scsiVersion) + (row.sleep ? " sleep" : " standby"));
        // Reopening gives each row a fresh, active disk. Without it the standby left by one row
        // would still be there when a later row expects active.
        open_Disk(sim_Sas_Disk_Config(), SimScsiSecurityConfig());
        // Only the library's record of the version changes, and it has to be set after the open.
        // The simulated disk is configured alike in each row, so the differences between CDBs come
        // from scsiVersion.
        device.driveInfo.scsiVersion = row.scsiVersion;
        EXPECT_EQ(row.result, spin_down_drive(&device, row.sleep)) << log().text();
        if (row.cdb.empty())
        {
            EXPECT_TRUE(sent().empty()) << log().text();
        }
        else
        {
            const SimCommandRecord io = only_Sent();
            EXPECT_EQ(row.cdb, io.cdb) << io.text();
            EXPECT_EQ(SG_DXFER_NONE, io.direction);
        }
        EXPECT_EQ(row.after, disk().power_State());
    }
}

TEST_F(CmdsSpinDownScsi, RefusalIsReturned)
{
    // The fault answers START STOP UNIT with sense key 2 (not ready) a single time. The power
    // state check then shows that the failed command had no effect on the disk.
    faults().add(SimFault::on_Opcode(0x1B).check_Condition(0x02, 0x04, 0x00).once());
    EXPECT_NE(SUCCESS, spin_down_drive(&device, false));
    EXPECT_EQ(SimPowerState::active, disk().power_State());
}

TEST_F(CmdsSpinDownScsi, OtherDriveTypesAreNotSupported)
{
    const std::string message = "Spin down drive is not supported on this drive type at this time\n";
    for (eDeviceKind type : cmds_Other_Drive_Types())
    {
        SCOPED_TRACE(type);
        device.driveInfo.driveType = type;
        eReturnValues ret = SUCCESS;
        // The return value is the same at both verbosity levels; just the message depends on it.
        // Quiet must print nothing, default must print the exact line.
        device.verbosity = VERBOSITY_QUIET;
        EXPECT_EQ("", cmds_Stdout_Of([&] { ret = spin_down_drive(&device, false); }));
        EXPECT_EQ(NOT_SUPPORTED, ret);
        device.verbosity = VERBOSITY_DEFAULT;
        EXPECT_EQ(message, cmds_Stdout_Of([&] { ret = spin_down_drive(&device, true); }));
        EXPECT_EQ(NOT_SUPPORTED, ret);
    }
    device.verbosity = VERBOSITY_QUIET;
    EXPECT_TRUE(sent().empty()) << log().text();
    EXPECT_EQ(BAD_PARAMETER, spin_down_drive(nullptr, false));
}

// ---------------------------------------------------------------- ATA

using CmdsSpinDownAta = AtaWrappersSimFixture;

TEST_F(CmdsSpinDownAta, StandbyImmediateOrSleep)
{
    struct Row
    {
        bool sleep;
        uint8_t command;
        SimAtaPowerMode after;
    };
    const std::vector<Row> rows = {{false, 0xE0, SimAtaPowerMode::standby}, {true, 0xE6, SimAtaPowerMode::sleep}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.sleep ? "sleep" : "standby");
        // Both rows share one drive, so it has to be woken and its log emptied first; otherwise
        // the sleep row would start in standby with the earlier command still logged.
        drive->ata.set_Power_Mode(SimAtaPowerMode::active);
        clear_Logs();
        EXPECT_EQ(SUCCESS, spin_down_drive(&device, row.sleep)) << sent_Text();
        char shape[16];
        snprintf(shape, sizeof(shape), "%02Xh/3", row.command); // SAT protocol 3: non-data
        // Comparing the whole list also proves that one command was sent and no other. For standby
        // the text is "E0h/3".
        EXPECT_EQ(std::vector<std::string>{shape}, sent_Shapes());
        EXPECT_EQ(row.after, drive->ata.power_Mode());
    }
}

TEST_F(CmdsSpinDownAta, RefusalIsReturned)
{
    drive->ata.faults().add(SimAtaFault::on_Command(0xE0).abort().once());
    EXPECT_NE(SUCCESS, spin_down_drive(&device, false));
    EXPECT_EQ(SimAtaPowerMode::active, drive->ata.power_Mode());
}

// ---------------------------------------------------------------- NVMe

class CmdsSpinDownNvme : public NvmeSimFixture
{
  protected:
    void SetUp() override
    {
        // The state count is zero-based, so npss = 4 means power states 0 to 4. Byte 263 of the
        // cached identify data is set to the same number, since spin_down_drive picks its state
        // from that copy. Clearing the log last keeps commands from the opening out of the tests'
        // counts.
        SimNvmeControllerConfig config = nvme_Test_Controller_Config();
        config.npss = 4;
        open_Drive(config);
        device.driveInfo.identifyData.nvmeControllerIdentify[263] = 4;
        sim->machine().log().clear();
    }
};

TEST_F(CmdsSpinDownNvme, PowerManagementFeatureSelectsTheLastPowerState)
{
    EXPECT_EQ(SUCCESS, spin_down_drive(&device, false)) << log_Text();
    // Set Features (09h) with feature 02h in CDW10 and the chosen state, 4, in CDW11; no namespace
    // and no data.
    expect_Sent({'A', 0x09, 0, {0x02, 4, 0, 0, 0, 0}, 0, NVME_TEST_DEFAULT_TIMEOUT_MS}, only_Command());
}

TEST_F(CmdsSpinDownNvme, SleepIsNotSupportedAndSendsNothing)
{
    EXPECT_EQ(NOT_SUPPORTED, spin_down_drive(&device, true));
    EXPECT_EQ(0u, ioctl_Count()) << log_Text();
}

TEST_F(CmdsSpinDownNvme, RefusalIsReturned)
{
    // A power state the controller does not have.
    device.driveInfo.identifyData.nvmeControllerIdentify[263] = 5;
    EXPECT_NE(SUCCESS, spin_down_drive(&device, false));
    // The 5 in CDW11 shows that the command was sent and refused by the controller, which ends at
    // state 4, and not stopped earlier by the library.
    EXPECT_EQ(5u, only_Command().nvme.cdw[11]);
}
} // namespace

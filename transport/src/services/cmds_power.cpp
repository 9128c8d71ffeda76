// Spinning a drive down (standby, or sleep when asked) by its own command set.

#include "ata_cmds_power.h"
#include "cmds.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "output_sink.h"
#include "scsi_cmds_block.h"

namespace
{
// START STOP UNIT power conditions (SBC).
constexpr uint8_t SCSI_POWER_CONDITION_START_VALID = 0x0;
constexpr uint8_t SCSI_POWER_CONDITION_STANDBY = 0x3;
constexpr uint8_t SCSI_POWER_CONDITION_SLEEP = 0x5;
// Power conditions arrived with SBC-2 (SCSI version 3, SPC); older drives only start and stop.
constexpr uint8_t FIRST_VERSION_WITH_POWER_CONDITIONS = 3;


eReturnValues scsi_Spin_Down(tDevice* device, bool sleepState)
{
    if (device->driveInfo.scsiVersion >= FIRST_VERSION_WITH_POWER_CONDITIONS)
    {
        return scsi_Start_Stop_Unit(device, false, 0,
                                    sleepState ? SCSI_POWER_CONDITION_SLEEP : SCSI_POWER_CONDITION_STANDBY, false,
                                    false, false);
    }
    if (sleepState)
    {
        return NOT_SUPPORTED;
    }
    return scsi_Start_Stop_Unit(device, false, 0, SCSI_POWER_CONDITION_START_VALID, false, false, false);
}

eReturnValues nvme_Spin_Down(tDevice* device, bool sleepState)
{
    if (sleepState)
    {
        return NOT_SUPPORTED;
    }
    nvmeSetFeaturesOptions options = nvmeSetFeaturesOptions();
    options.featureIdentifier = NVME_FEATURE_POWER_MANAGEMENT;
    // The highest-numbered state is the one that draws the least power.
    options.featureValue =
        device->driveInfo.identifyData.nvmeControllerIdentify[NVME_IDC_NPSS] & NVME_POWER_STATE_MASK;
    return nvme_Set_Features(device, &options);
}
} // namespace

eReturnValues spin_down_drive(tDevice* device, bool sleepState)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return sleepState ? ata_Sleep(device) : ata_Standby_Immediate(device);
    case SCSI_DRIVE:
        return scsi_Spin_Down(device, sleepState);
    case NVME_DRIVE:
        return nvme_Spin_Down(device, sleepState);
    default:
        if (device->verbosity != VERBOSITY_QUIET)
        {
            drev_printf("Spin down drive is not supported on this drive type at this time\n");
        }
        return NOT_SUPPORTED;
    }
}

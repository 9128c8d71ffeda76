// The ATA power state from CHECK POWER MODE and the APM setting from IDENTIFY DEVICE.
#include "ata_cmds_power.h"
#include "ata_helper.h"
#include "ata_names.h"
#include "features/features_helpers.h"
#include "power_control.h"

using namespace features;

// Translates the raw power mode count into a coarse state and collects the APM setting. Several
// counts share one state: both standby counts become standby, the four idle counts become idle,
// and the two NV cache counts become active. A count outside the list becomes unknown, not an
// error. get_ATA_Power_State passes its count through here and hands out both forms.
eATAPowerState ata_Power_State_From_Count(uint8_t count)
{
    switch (count)
    {
    case ATA_POWER_MODE_STANDBY_Z:
    case ATA_POWER_MODE_STANDBY_Y:
        return ATA_POWER_STATE_STANDBY;
    case ATA_POWER_MODE_NV_CACHE_SPUN_DOWN:
    case ATA_POWER_MODE_NV_CACHE_SPUN_UP:
        return ATA_POWER_STATE_ACTIVE;
    case ATA_POWER_MODE_IDLE:
    case ATA_POWER_MODE_IDLE_A:
    case ATA_POWER_MODE_IDLE_B:
    case ATA_POWER_MODE_IDLE_C:
        return ATA_POWER_STATE_IDLE;
    case ATA_POWER_MODE_ACTIVE_OR_IDLE:
        return ATA_POWER_STATE_ACTIVE_OR_IDLE;
    default:
        return ATA_POWER_STATE_UNKNOWN;
    }
}

eReturnValues get_ATA_Power_State(tDevice* device, ataPowerStateInfo* info)
{
    if (info == nullptr)
        return BAD_PARAMETER;
    if (!is_Ata(device))
        return NOT_SUPPORTED;
    uint8_t count = 0;
    const eReturnValues result = ata_Check_Power_Mode(device, &count);
    if (result == SUCCESS)
    {
        // The raw count is kept beside the state, because the translation loses which idle or
        // standby mode it was. A failed command leaves info untouched.
        info->count = count;
        info->state = ata_Power_State_From_Count(count);
    }
    return result;
}

eReturnValues get_ATA_APM_Info(tDevice* device, ataAPMInfo* info)
{
    if (info == nullptr)
        return BAD_PARAMETER;
    if (!is_Ata(device))
        return NOT_SUPPORTED;
    const commandBuffer identify(device, ATA_IDENTIFY_SIZE);
    if (!identify.ok())
        return MEMORY_FAILURE;
    const eReturnValues result = ata_Identify(device, identify.get(), ATA_IDENTIFY_SIZE);
    if (result != SUCCESS)
        return result;
    // Filled in a local copy, so an early error return leaves the caller's struct as it was. A
    // drive without APM still ends in SUCCESS, with supported and enabled false and level 0.
    ataAPMInfo apm = {};
    apm.supported = ata_Id_Signed_Word_Has(identify.get(), ATA_ID_COMMAND_SET_SUPPORTED_2, ATA_ID_CMD2_APM);
    if (apm.supported)
    {
        apm.enabled = ata_Id_Word_Has(identify.get(), ATA_ID_COMMAND_SET_ENABLED_2, ATA_ID_CMD2_APM);
        apm.level = static_cast<uint8_t>(ata_Id_Word(identify.get(), ATA_ID_APM_LEVEL) & ATA_ID_APM_LEVEL_MASK);
    }
    *info = apm;
    return result;
}

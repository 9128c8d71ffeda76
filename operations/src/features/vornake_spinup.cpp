// Low-current spin-up of the maker's SATA drives: the SCT feature code D001h, or identify word 155.
#include "ata_helper.h"
#include "ata_names.h"
#include "ata_sct.h"
#include "features/features_helpers.h"
#include "features/vornake_internal.h"
#include "vornake_operations.h"

using namespace features;

namespace
{
constexpr size_t ID_VENDOR_FEATURES_ENABLED = 155;
constexpr uint16_t ID_LOW_CURRENT_SPINUP_ENABLED = 0x0002;

bool sct_Feature_Control(const tDevice* device)
{
    return identify_Word_Has(device, ATA_ID_SCT_COMMAND_TRANSPORT, ATA_ID_SCT_FEATURE_CONTROL);
}
} // namespace

bool is_SCT_Low_Current_Spinup_Supported(tDevice* device)
{
    if (!is_Vornake_Ata(device) || !sct_Feature_Control(device))
        return false;
    uint16_t state = 0;
    uint16_t options = 0;
    return send_ATA_SCT_Feature_Control(device, SCT_FUNCTION_GET_STATE, SCT_FEATURE_LOW_CURRENT_SPINUP, &state,
                                        &options) == SUCCESS;
}

int is_Low_Current_Spin_Up_Enabled(tDevice* device, bool useSCT)
{
    if (!is_Vornake_Ata(device))
        return 0;
    if (useSCT)
    {
        if (!sct_Feature_Control(device))
            return 0;
        uint16_t state = 0;
        uint16_t options = 0;
        if (send_ATA_SCT_Feature_Control(device, SCT_FUNCTION_GET_STATE, SCT_FEATURE_LOW_CURRENT_SPINUP, &state,
                                         &options) != SUCCESS)
            return 0;
        return state;
    }
    // The word follows the setting only in fresh identify data.
    ata_Identify(device, device->driveInfo.identifyData.ataIdentify, ATA_IDENTIFY_SIZE);
    return identify_Word_Has(device, ID_VENDOR_FEATURES_ENABLED, ID_LOW_CURRENT_SPINUP_ENABLED) ? 1 : 0;
}

eReturnValues vornake_SCT_Low_Current_Spinup(tDevice* device, uint16_t state)
{
    if (!sct_Feature_Control(device))
        return NOT_SUPPORTED;
    uint16_t options = SCT_OPTION_KEEP_OVER_POWER_CYCLE;
    if (send_ATA_SCT_Feature_Control(device, SCT_FUNCTION_SET_STATE, SCT_FEATURE_LOW_CURRENT_SPINUP, &state,
                                     &options) != SUCCESS)
        return NOT_SUPPORTED;
    return SUCCESS;
}

eReturnValues set_Low_Current_Spin_Up(tDevice* device, bool useSCT, uint32_t state)
{
    if (!is_Vornake_Ata(device))
        return NOT_SUPPORTED;
    if (state == 0)
        return BAD_PARAMETER;
    if (useSCT)
        return vornake_SCT_Low_Current_Spinup(device, static_cast<uint16_t>(state));
    // SET FEATURES 5Bh carries two signature bytes of the maker that are not known here; a
    // guessed pair could switch something else, so nothing is sent.
    return NOT_SUPPORTED;
}

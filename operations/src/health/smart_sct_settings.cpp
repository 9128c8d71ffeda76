// Settings through the ATA SMART Command Transport: feature control states (volatile write cache,
// write cache reordering, temperature logging interval and any other feature code), the read and
// write error-recovery timers, and the drive's shortest supported recovery time.
#include "ata_sct.h"
#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "smart.h"

using namespace health;

namespace
{
// Reads and changes drive settings through SCT commands. Each public function first checks that
// the drive reports the needed SCT ability, then turns its arguments into SCT codes, sends one
// command and converts the answer back; reading a feature's option flags takes a second command.
// Feature states travel as 16-bit codes, while recovery times are milliseconds outside and 100 ms
// units on the drive. No state is kept between calls, and anything but an ATA drive ends as
// NOT_SUPPORTED in the checks made here.
bool sct_Word_Has(const tDevice* device, uint16_t bits)
{
    if (device == nullptr || device->driveInfo.driveType != ATA_DRIVE)
    {
        return false;
    }
    const uint16_t word = get_ATA_Identify_Word(device, ATA_ID_SCT_COMMAND_TRANSPORT);
    // Every requested bit must be set, so a caller can ask for several abilities in one call.
    return is_ATA_Identify_Word_Valid(word) && (word & bits) == bits;
}

bool feature_Control_Supported(const tDevice* device)
{
    // The general SCT bit and the feature control bit are both required.
    return sct_Word_Has(device, ATA_ID_SCT_SUPPORTED | ATA_ID_SCT_FEATURE_CONTROL);
}

bool error_Recovery_Supported(const tDevice* device)
{
    return sct_Word_Has(device, ATA_ID_SCT_ERROR_RECOVERY);
}

// Leaves selection untouched when it returns false, so callers must not use it then.
bool timer_Selection(uint32_t timerType, uint16_t& selection)
{
    if (timerType == SCT_READ_TIMER)
    {
        selection = SCT_ERC_READ_TIMER;
        return true;
    }
    if (timerType == SCT_WRITE_TIMER)
    {
        selection = SCT_ERC_WRITE_TIMER;
        return true;
    }
    return false;
}

// Milliseconds in the 100 ms units of the timers. A non-zero time below one unit is one unit: a
// timer of 0 would switch the limit off.
uint16_t timer_Units(uint32_t milliseconds)
{
    if (milliseconds > 0 && milliseconds < SCT_ERC_UNIT_MS)
    {
        return 1;
    }
    // Rounds down: 7050 ms becomes 70 units, which is 7000 ms. The narrowing relies on the range
    // check that sct_Set_Command_Timer makes before it calls here.
    return static_cast<uint16_t>(milliseconds / SCT_ERC_UNIT_MS);
}
} // namespace

eReturnValues sct_Set_Feature_Control(tDevice* device, uint32_t featureCode, bool enableFeature, bool setDefault,
                                      bool isVolatile, uint16_t hexState)
{
    if (!feature_Control_Supported(device))
    {
        return NOT_SUPPORTED;
    }
    // The caller's raw state is the starting value. Only the two cache features replace it, so for
    // other codes hexState is sent as given and enableFeature has no effect.
    uint16_t state = hexState;
    switch (featureCode)
    {
    case SCT_FEATURE_WRITE_CACHE:
        // The write cache has a state of its own for the default, so setDefault takes priority
        // over enableFeature.
        state =
            setDefault ? SCT_WRITE_CACHE_DEFAULT : (enableFeature ? SCT_WRITE_CACHE_ENABLED : SCT_WRITE_CACHE_DISABLED);
        break;
    case SCT_FEATURE_WRITE_CACHE_REORDERING:
        // Reordering has no separate default state; asking for the default sends the enabled
        // state.
        state = setDefault || enableFeature ? SCT_REORDERING_ENABLED : SCT_REORDERING_DISABLED;
        break;
    case SCT_FEATURE_TEMPERATURE_INTERVAL:
        // An interval has no default code to send here, so the request is refused before any
        // command goes out.
        if (setDefault)
        {
            return NOT_SUPPORTED;
        }
        break;
    default:
        break;
    }
    // A lasting change needs the preserve option; a volatile one is sent with no options.
    uint16_t options = isVolatile ? 0 : SCT_FEATURE_OPTION_PRESERVE;
    return send_ATA_SCT_Feature_Control(device, SCT_FEATURE_FUNCTION_SET_STATE, static_cast<uint16_t>(featureCode),
                                        &state, &options);
}

eReturnValues sct_Get_Feature_Control(tDevice* device, uint32_t featureCode, bool* enabled, bool* isDefault,
                                      uint16_t* hexState, uint16_t* featureOptionFlags)
{
    if (!feature_Control_Supported(device))
    {
        return NOT_SUPPORTED;
    }
    uint16_t state = 0;
    uint16_t options = 0;
    // Outputs are written only after this command succeeds, so an early failure leaves the
    // caller's variables as they were.
    eReturnValues result = send_ATA_SCT_Feature_Control(device, SCT_FEATURE_FUNCTION_RETURN_STATE,
                                                        static_cast<uint16_t>(featureCode), &state, &options);
    if (result != SUCCESS)
    {
        return result;
    }
    if (hexState != nullptr)
    {
        *hexState = state;
    }
    if (isDefault != nullptr)
    {
        *isDefault = false;
    }
    if (featureCode == SCT_FEATURE_WRITE_CACHE)
    {
        // In the default state only isDefault is set. The state does not tell whether the cache is
        // on, so enabled keeps the value the caller gave it.
        if (state == SCT_WRITE_CACHE_DEFAULT && isDefault != nullptr)
            *isDefault = true;
        else if (state == SCT_WRITE_CACHE_ENABLED && enabled != nullptr)
            *enabled = true;
        else if (state == SCT_WRITE_CACHE_DISABLED && enabled != nullptr)
            *enabled = false;
    }
    else if (featureCode == SCT_FEATURE_WRITE_CACHE_REORDERING)
    {
        // Enabled is also the default for reordering, matching what sct_Set_Feature_Control sends,
        // so both flags become true.
        if (state == SCT_REORDERING_ENABLED)
        {
            if (isDefault != nullptr)
                *isDefault = true;
            if (enabled != nullptr)
                *enabled = true;
        }
        else if (state == SCT_REORDERING_DISABLED && enabled != nullptr)
        {
            *enabled = false;
        }
    }
    if (featureOptionFlags != nullptr)
    {
        // The options need their own command, which reuses state; hexState and the flags were
        // filled in before for that reason. The function then returns the result of this second
        // command.
        result = send_ATA_SCT_Feature_Control(device, SCT_FEATURE_FUNCTION_RETURN_OPTIONS,
                                              static_cast<uint16_t>(featureCode), &state, &options);
        *featureOptionFlags = options;
    }
    return result;
}

eReturnValues sct_Set_Command_Timer(tDevice* device, uint32_t timerType, uint32_t timerValueMilliseconds,
                                    bool isVolatile)
{
    if (!error_Recovery_Supported(device))
    {
        return NOT_SUPPORTED;
    }
    // Checked in milliseconds, before the conversion to 16-bit units could cut off high bits.
    if (timerValueMilliseconds > SCT_MAX_COMMAND_TIMER_MS)
    {
        return BAD_PARAMETER;
    }
    uint16_t selection = 0;
    if (!timer_Selection(timerType, selection))
    {
        return NOT_SUPPORTED;
    }
    // The volatile choice changes the current timer, the other one the power-on value. No output
    // pointer is needed when setting.
    return send_ATA_SCT_Error_Recovery_Control(device, isVolatile ? SCT_ERC_SET_CURRENT : SCT_ERC_SET_POWER_ON,
                                               selection, nullptr, timer_Units(timerValueMilliseconds));
}

eReturnValues sct_Get_Command_Timer(tDevice* device, uint32_t timerType, uint32_t* timerValueMilliseconds,
                                    bool isVolatile)
{
    uint16_t selection = 0;
    if (!error_Recovery_Supported(device) || !timer_Selection(timerType, selection))
    {
        return NOT_SUPPORTED;
    }
    if (timerValueMilliseconds == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The drive answers in 100 ms units, so 70 becomes 7000 ms; the caller's variable is written
    // only on success.
    uint16_t units = 0;
    const eReturnValues result = send_ATA_SCT_Error_Recovery_Control(
        device, isVolatile ? SCT_ERC_RETURN_CURRENT : SCT_ERC_RETURN_POWER_ON, selection, &units, 0);
    if (result == SUCCESS)
    {
        *timerValueMilliseconds = static_cast<uint32_t>(units) * SCT_ERC_UNIT_MS;
    }
    return result;
}

eReturnValues sct_Restore_Command_Timer(tDevice* device, uint32_t timerType)
{
    uint16_t selection = 0;
    if (!error_Recovery_Supported(device) || !timer_Selection(timerType, selection))
    {
        return NOT_SUPPORTED;
    }
    // Restoring takes no time value, only the choice of the read or write timer.
    return send_ATA_SCT_Error_Recovery_Control(device, SCT_ERC_RESTORE_POWER_ON, selection, nullptr, 0);
}

eReturnValues sct_Get_Min_Recovery_Time_Limit(tDevice* device, uint32_t* minRcvTimeLmtMilliseconds)
{
    // The limit comes from the SCT status data and not from a timer command, so general SCT
    // support is the condition here.
    if (!is_SMART_Command_Transport_Supported(device))
    {
        return NOT_SUPPORTED;
    }
    if (minRcvTimeLmtMilliseconds == nullptr)
    {
        return BAD_PARAMETER;
    }
    commandBuffer status(device, ATA_SMART_DATA_BYTES);
    const eReturnValues read = read_SCT_Status(device, status);
    if (read != SUCCESS)
    {
        return read;
    }
    *minRcvTimeLmtMilliseconds = static_cast<uint32_t>(le16(&status[SCT_STATUS_MIN_ERC_TIME])) * SCT_ERC_UNIT_MS;
    return SUCCESS;
}

// Restoring every LBA before an erase: the host protected area or accessible maximum first, then
// the device configuration overlay.
#include <cstring>

#include "ata_device_config_overlay.h"
#include "ata_names.h"
#include "features/features_helpers.h"
#include "set_max_lba.h"

using namespace features;

namespace
{
constexpr uint16_t ID_SET_MAX_SECURITY = 0x0100; // words 83 and 86 bit 8

eReturnValues restore_Dco_If_Hiding(tDevice* device, uint64_t current, uint64_t native, bool hpaRestored)
{
    dcoIdentifyData dco;
    memset(&dco, 0, sizeof(dco));
    const eReturnValues identify = dco_Identify(device, &dco);
    if (identify != SUCCESS)
        return identify;
    // Both are last LBAs: any value above means LBAs stay hidden.
    if (dco.maxLBA > current || dco.maxLBA > native)
    {
        const eReturnValues restored = dco_Restore(device);
        if (restored == SUCCESS)
        {
            // The drive now reports its factory capacity; the record follows it.
            const uint64_t max = get_ATA_MaxLBA(device);
            if (max != 0)
                device->driveInfo.maxLba = max;
        }
        if (hpaRestored && restored != SUCCESS)
            return POWER_CYCLE_REQUIRED;
        return restored;
    }
    return SUCCESS;
}
} // namespace

eReturnValues restore_Max_LBA_For_Erase(tDevice* device)
{
    if (is_Scsi(device))
        return scsi_Set_Max_LBA(device, 0, true);
    if (!is_Ata(device))
        return NOT_SUPPORTED;
    uint64_t current =
        device->driveInfo.bridgeChildInfo.valid ? device->driveInfo.bridgeChildInfo.maxLba : device->driveInfo.maxLba;
    const bool securityExtension = identify_Word_Has(device, ATA_ID_COMMAND_SET_SUPPORTED_2, ID_SET_MAX_SECURITY) &&
                                   identify_Word_Has(device, ATA_ID_COMMAND_SET_ENABLED_2, ID_SET_MAX_SECURITY);
    uint64_t native = 0;
    const eReturnValues nativeRead = get_Native_Max_LBA(device, &native);
    const bool dco = is_DCO_Supported(device, nullptr);
    if (nativeRead == SUCCESS && native > current)
    {
        if (ata_Set_Max_LBA(device, native, true) != SUCCESS)
            return securityExtension ? DEVICE_ACCESS_DENIED : POWER_CYCLE_REQUIRED;
        current = native;
        return dco ? restore_Dco_If_Hiding(device, current, native, true) : SUCCESS;
    }
    if (nativeRead == SUCCESS && dco)
        return restore_Dco_If_Hiding(device, current, native, false);
    return nativeRead;
}

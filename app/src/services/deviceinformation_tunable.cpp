// Tunable capacity of the maker's Orvik-platform drives: the over-provisioning setting the drive
// can be switched to and the max LBA that goes with it.
#include "services/deviceinformation_fill.h"

#include "drevtracer.h"

#include "maker_family.h"
#include "vornake_orvik_operations.h"

void fill_Tunable_Support(DeviceInformation& info, tDevice* device)
{
    if (info.makerFamily != VORNAKE_VENDOR_G)
        return;
    int32_t percent = 0;
    uint64_t newMaxLBA = 0;
    const eReturnValues result = check_ATA_Orvik_Tunable(device, &percent, &newMaxLBA);
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, check_ATA_Orvik_Tunable failed %d", device->osInfo.handleName,
                            static_cast<int>(result));
        return;
    }
    _tTunableSupportInfo& tunable = info.tunableSupport;
    tunable.tunableSupported = true;
    tunable.bytesPerLBA = info.logicalSectorSize;
    tunable.currentMaxLBA = info.maxLBA;
    tunable.overProvisioningPercent = static_cast<uint32_t>(percent);
    tunable.newMaxLBA = newMaxLBA;
}

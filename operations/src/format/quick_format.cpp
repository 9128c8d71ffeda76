// The quick format of the maker's ATA hard drives: a vendor SMART off-line subcommand that
// rebuilds the drive's format.
#include "vornake_operations.h"

#include "ata_cmds_log.h"
#include "depopulate.h"
#include "format/format_internal.h"
#include "health/health_helpers.h"
#include "maker_family.h"
#include "sg_helper.h"
#include "smart.h"

namespace
{
constexpr uint8_t QUICK_FORMAT_SUBCOMMAND = 0xD3;
constexpr uint32_t SMART_DATA_BYTES = 512;
constexpr size_t QUICK_FORMAT_BYTE = 494;
constexpr uint8_t QUICK_FORMAT_BIT = 0x08;
} // namespace

bool is_Vornake_Quick_Format_Supported(tDevice* device)
{
    if (device->driveInfo.driveType != ATA_DRIVE || is_Vornake_Family(device) != VORNAKE)
        return false;
    if (is_SMART_Enabled(device))
    {
        health::commandBuffer data(device, SMART_DATA_BYTES);
        if (data.ok() && ata_SMART_Read_Data(device, data.get(), SMART_DATA_BYTES) == SUCCESS &&
            (data[QUICK_FORMAT_BYTE] & QUICK_FORMAT_BIT))
            return true;
    }
    return is_Depopulation_Feature_Supported(device, nullptr);
}

eReturnValues vornake_Quick_Format(tDevice* device)
{
    // The maker's own ATA drives only: elsewhere D3h may mean anything.
    if (device->driveInfo.driveType != ATA_DRIVE || is_Vornake_Family(device) != VORNAKE)
        return NOT_SUPPORTED;
    os_Lock_Device(device);
    const eReturnValues result =
        ata_SMART_Offline(device, QUICK_FORMAT_SUBCOMMAND, format_detail::long_Command_Timeout());
    os_Unlock_Device(device);
    return result;
}

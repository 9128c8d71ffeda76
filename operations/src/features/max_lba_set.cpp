// Changing and restoring the maximum LBA: ATA by ACCESSIBLE MAX ADDRESS or SET MAX ADDRESS,
// SCSI by the number of logical blocks in the block descriptor.
#include "ata_cmds_security.h"
#include "features/features_helpers.h"
#include "features/max_lba_internal.h"
#include "output_sink.h"
#include "scsi_cmds_pages.h"
#include "scsi_names.h"
#include "set_max_lba.h"

using namespace features;

namespace
{
constexpr uint64_t LBA28_LIMIT = 0x0FFFFFFF;

// MODE SENSE (10) of page 00h with one long LBA block descriptor.
constexpr uint32_t DESCRIPTOR_DATA_BYTES = 24;
constexpr uint8_t MODE_PAGE_VENDOR = 0x00;
constexpr size_t HEADER_DEVICE_SPECIFIC = 3;
constexpr size_t HEADER_LONGLBA = 4;
constexpr uint8_t LONGLBA = 0x01;
constexpr size_t HEADER_DESCRIPTOR_LENGTH = 7;
constexpr uint8_t LONG_DESCRIPTOR_BYTES = 16;
constexpr uint8_t CHANGE_IDENTIFY = 0x20; // device-specific parameter bit 5
constexpr size_t DESCRIPTOR_BLOCKS = MODE_HEADER_10_BYTES;

void put_Be64(uint8_t* bytes, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (56 - 8 * i));
}
} // namespace

eReturnValues set_Max_LBA(tDevice* device, uint64_t newMaxLBA, bool reset)
{
    return set_Max_LBA_2(device, newMaxLBA, reset, false);
}

eReturnValues set_Max_LBA_2(tDevice* device, uint64_t newMaxLBA, bool reset, bool changeId)
{
    if (is_Scsi(device))
        return scsi_Set_Max_LBA_2(device, newMaxLBA, reset, changeId);
    if (is_Ata(device))
        return ata_Set_Max_LBA_2(device, newMaxLBA, reset, changeId);
    if (verbose(device))
        drev_printf("Setting the max LBA is not supported on this device type at this time\n");
    return NOT_SUPPORTED;
}

eReturnValues ata_Set_Max_LBA(tDevice* device, uint64_t newMaxLBA, bool reset)
{
    return ata_Set_Max_LBA_2(device, newMaxLBA, reset, false);
}

eReturnValues scsi_Set_Max_LBA(tDevice* device, uint64_t newMaxLBA, bool reset)
{
    return scsi_Set_Max_LBA_2(device, newMaxLBA, reset, false);
}

eReturnValues ata_Set_Max_LBA_2(tDevice* device, uint64_t newMaxLBA, bool reset, bool changeId)
{
    uint64_t native = 0;
    const eReturnValues nativeRead = get_Native_Max_LBA(device, &native);
    if (nativeRead != SUCCESS)
        return nativeRead;
    if (reset)
        newMaxLBA = native;
    // Both are last LBAs: only equal values mean nothing is hidden (a native maximum one above
    // the record's still hides one LBA, so a restore goes out then too).
    if (device->driveInfo.maxLba == newMaxLBA)
        return SUCCESS;
    eReturnValues ret = NOT_SUPPORTED;
    if (ata_Has_Accessible_Max_Address(device))
    {
        ret = ata_Set_Accessible_Max_Address_Ext(device, newMaxLBA, changeId);
    }
    else if (!ata_Has_Host_Protected_Area(device))
    {
        if (verbose(device))
            drev_printf("Setting max LBA is not supported on this device\n");
        return NOT_SUPPORTED;
    }
    else if (changeId)
    {
        drev_printf("Change model number is not supported on this device\n");
        return NOT_SUPPORTED;
    }
    else if (device->driveInfo.ataCapabilityFlags.lba48Supported)
    {
        ret = ata_Set_Max_Address_Ext(device, newMaxLBA, true);
    }
    else
    {
        if (newMaxLBA > LBA28_LIMIT)
            return NOT_SUPPORTED;
        ret = ata_Set_Max_Address(device, static_cast<uint32_t>(newMaxLBA), true);
    }
    if (ret == SUCCESS)
        device->driveInfo.maxLba = newMaxLBA;
    return ret;
}

eReturnValues scsi_Set_Max_LBA_2(tDevice* device, uint64_t newMaxLBA, bool reset, bool changeId)
{
    const commandBuffer data(device, DESCRIPTOR_DATA_BYTES);
    if (!data.ok())
    {
        drev_perror("calloc failure");
        return MEMORY_FAILURE;
    }
    // The current values: their block length is the one in use, and goes back unchanged.
    if (scsi_Mode_Sense_10(device, MODE_PAGE_VENDOR, DESCRIPTOR_DATA_BYTES, 0, false, true, SCSI_PAGE_CONTROL_CURRENT,
                           data.get()) != SUCCESS ||
        (data[HEADER_LONGLBA] & LONGLBA) == 0 || be16(&data[6]) != LONG_DESCRIPTOR_BYTES)
    {
        // A drive that ignored LLBAA answers a short descriptor whose block length is not where
        // the long one keeps it: nothing is sent rather than a made-up block length.
        if (verbose(device))
            drev_printf("Failed to retrieve block descriptor from device!\n");
        return FAILURE;
    }
    data[0] = 0;
    data[1] = 0;
    data[HEADER_DEVICE_SPECIFIC] = changeId ? CHANGE_IDENTIFY : 0;
    data[HEADER_LONGLBA] |= LONGLBA;
    data[HEADER_DESCRIPTOR_LENGTH] = LONG_DESCRIPTOR_BYTES;
    put_Be64(&data[DESCRIPTOR_BLOCKS], reset ? UINT64_MAX : newMaxLBA + 1);
    const eReturnValues ret =
        scsi_Mode_Select_10(device, DESCRIPTOR_DATA_BYTES, true, true, false, data.get(), DESCRIPTOR_DATA_BYTES);
    if (ret != SUCCESS)
        return ret;
    if (reset)
        read_Scsi_Capacity(device, true, false);
    else
        device->driveInfo.maxLba = newMaxLBA;
    return ret;
}

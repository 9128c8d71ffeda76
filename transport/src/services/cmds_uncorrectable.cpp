// Deliberate uncorrectable errors for any drive type: SCSI WRITE LONG with WR_UNCOR, ATA WRITE
// UNCORRECTABLE EXT, NVMe Write Uncorrectable, and whether the drive offers them.
#include <cstdint>

#include "ata_cmds_data.h"
#include "ata_identify.h"
#include "ata_names.h"
#include "cmds.h"
#include "device_utils.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "scsi_cmds_block.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"

namespace
{
constexpr uint32_t EXTENDED_INQUIRY_VPD_LENGTH = 64;
constexpr uint8_t EXTENDED_INQUIRY_WU_SUP = 0x08; // byte 6
constexpr uint8_t EXTENDED_INQUIRY_CRD_SUP = 0x04;


// Byte 6 of the Extended INQUIRY Data VPD page, 0 when the device does not return it.
uint8_t extended_Inquiry_Byte_6(tDevice* device)
{
    uint8_t* page = static_cast<uint8_t*>(
        safe_calloc_aligned(EXTENDED_INQUIRY_VPD_LENGTH, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (page == nullptr)
    {
        return 0;
    }
    uint8_t flags = 0;
    if (scsi_Inquiry(device, page, EXTENDED_INQUIRY_VPD_LENGTH, VPD_EXTENDED_INQUIRY_DATA, true, false) == SUCCESS &&
        page[1] == VPD_EXTENDED_INQUIRY_DATA)
    {
        flags = page[6];
    }
    safe_Free_aligned(&page);
    return flags;
}

// WRITE LONG without data: the 16-byte form when the drive or the LBA needs more than 32 bits.
eReturnValues scsi_Write_Long_Uncorrectable(tDevice* device, bool correctionDisabled, bool physicalBlock, uint64_t lba)
{
    if (device->driveInfo.maxLba > UINT32_MAX || lba > UINT32_MAX)
    {
        return scsi_Write_Long_16(device, correctionDisabled, true, physicalBlock, lba, 0, nullptr);
    }
    return scsi_Write_Long_10(device, correctionDisabled, true, physicalBlock, static_cast<uint32_t>(lba), 0, nullptr);
}
} // namespace

bool is_Write_Psuedo_Uncorrectable_Supported(tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    switch (device->driveInfo.driveType)
    {
    case SCSI_DRIVE:
        return (extended_Inquiry_Byte_6(device) & EXTENDED_INQUIRY_WU_SUP) != 0;
    case ATA_DRIVE:
        return device->driveInfo.ataCapabilityFlags.writeUncorrectableSupported;
    default:
        return false;
    }
}

bool is_Write_Flagged_Uncorrectable_Supported(tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    switch (device->driveInfo.driveType)
    {
    case SCSI_DRIVE:
        return (extended_Inquiry_Byte_6(device) & EXTENDED_INQUIRY_CRD_SUP) != 0;
    case NVME_DRIVE:
        return (device->driveInfo.identifyData.nvmeControllerIdentify[NVME_IDC_ONCS] &
                NVME_ONCS_WRITE_UNCORRECTABLE) != 0;
    case ATA_DRIVE:
        return device->driveInfo.ataCapabilityFlags.writeUncorrectableSupported;
    default:
        return false;
    }
}

eReturnValues write_Psuedo_Uncorrectable_Error(tDevice* device, uint64_t corruptLBA)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // A pseudo uncorrectable error covers the whole physical block the LBA lies in. Physical
    // blocks begin at the lowest aligned LBA, so the rounding is relative to it; the blocks before
    // it form a shorter first physical block.
    const uint32_t logical = device->driveInfo.logicalBlockSize;
    const uint32_t perPhysical = logical != 0 ? device->driveInfo.physicalBlockSize / logical : 1;
    bool physicalBlock = false;
    uint16_t blocks = 1;
    if (perPhysical >= 2 && perPhysical <= UINT16_MAX)
    {
        const uint64_t alignment = lowest_Aligned_LBA(device);
        physicalBlock = true;
        if (corruptLBA < alignment)
        {
            corruptLBA = 0;
            blocks = static_cast<uint16_t>(alignment);
        }
        else
        {
            corruptLBA -= (corruptLBA - alignment) % perPhysical;
            blocks = static_cast<uint16_t>(perPhysical);
        }
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        if (!device->driveInfo.ataCapabilityFlags.writeUncorrectableSupported)
        {
            return NOT_SUPPORTED;
        }
        return ata_Write_Uncorrectable(device, ATA_PSEUDO_UNCORRECTABLE_LOGGED, blocks, corruptLBA);
    case SCSI_DRIVE:
        return scsi_Write_Long_Uncorrectable(device, false, physicalBlock, corruptLBA);
    default:
        return NOT_SUPPORTED;
    }
}

eReturnValues write_Flagged_Uncorrectable_Error(tDevice* device, uint64_t corruptLBA)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case SCSI_DRIVE:
        return scsi_Write_Long_Uncorrectable(device, true, false, corruptLBA);
    case NVME_DRIVE:
        return nvme_Write_Uncorrectable(device, corruptLBA, 0); // 0-based: one block
    case ATA_DRIVE:
        if (!device->driveInfo.ataCapabilityFlags.writeUncorrectableSupported)
        {
            return NOT_SUPPORTED;
        }
        return ata_Write_Uncorrectable(device, ATA_FLAGGED_UNCORRECTABLE_LOGGED, 1, corruptLBA);
    default:
        return NOT_SUPPORTED;
    }
}

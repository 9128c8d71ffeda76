// The drive-information report: a holder by its kind, the translator's and the drive's own
// records one after the other, and the name of a drive type.
#include "drive_info.h"
#include "output_sink.h"

// Picks the printer by infoType, which must match the member that was filled. A null holder or any
// other kind prints nothing.
void print_Device_Information(deviceInformationRecord* holder)
{
    if (holder == nullptr)
        return;
    switch (holder->infoType)
    {
    case DEVICE_INFO_TYPE_SAS_SATA:
        print_SAS_Sata_Device_Information(&holder->sasSata);
        break;
    case DEVICE_INFO_TYPE_NVME:
        print_NVMe_Device_Information(&holder->nvme);
        break;
    default:
        break;
    }
}

// Either record may be missing; each gap gets its own message, so the reader can tell which side
// failed.
void print_Parent_And_Child_Information(deviceInformationRecord* parent, deviceInformationRecord* child)
{
    // The translator's side is always a SCSI view, so a parent of any other kind is treated like a
    // missing one.
    if (parent == nullptr || parent->infoType != DEVICE_INFO_TYPE_SAS_SATA)
        drev_printf("SCSI Translator Information Not Available.\n");
    else
    {
        drev_printf("SCSI Translator Reported Information:\n");
        print_Device_Information(parent);
    }
    if (child == nullptr)
    {
        drev_printf("Drive Information not available.\n");
        return;
    }
    switch (child->infoType)
    {
    case DEVICE_INFO_TYPE_SAS_SATA:
        drev_printf("ATA Reported Information:\n");
        break;
    case DEVICE_INFO_TYPE_NVME:
        drev_printf("NVMe Reported Information:\n");
        break;
    // Only the heading appears for an unknown kind, because print_Device_Information prints
    // nothing for it.
    default:
        drev_printf("Unknown device Information type:\n");
        break;
    }
    print_Device_Information(child);
}

// Returns string literals, also for null and unknown types, so the result can be printed unchecked
// and must not be freed.
const char* print_drive_type(const tDevice* device)
{
    if (device == nullptr)
        return "Invalid device structure pointer";
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return "ATA";
    case SCSI_DRIVE:
        return "SCSI";
    case RAID_DRIVE:
        return "RAID";
    case NVME_DRIVE:
        return "NVMe";
    case ATAPI_DRIVE:
        return "ATAPI";
    case FLASH_DRIVE:
        return "FLASH";
    case TAPE_DRIVE:
        return "TAPE";
    default:
        return "UNKNOWN";
    }
}

// print_Drive_Information: gathers the records of one drive (its SCSI view and, for ATA and NVMe
// drives, their own record), merges them for a drive behind a bridge and prints the result.
#include "drive_info.h"
#include "memory_safety.h"
#include "output_sink.h"

namespace
{
// A zeroed holder of the given kind, or null when there is no memory for it.
deviceInformationRecord* new_Holder(int32_t type)
{
    deviceInformationRecord* holder =
        static_cast<deviceInformationRecord*>(safe_calloc(1, sizeof(deviceInformationRecord)));
    // The tag travels with the record, since print_Device_Information is given nothing else to
    // tell the kinds apart.
    if (holder != nullptr)
        holder->infoType = type;
    return holder;
}

// Counts USB and IEEE 1394 alike. The ATA merge relies on this test, while the NVMe merge accepts
// USB alone.
bool is_Bridge(const tDevice* device)
{
    return device->driveInfo.interfaceType == USB_INTERFACE || device->driveInfo.interfaceType == IEEE_1394_INTERFACE;
}

// Needs scsi and exactly one of ata and nvme; a non-null ata wins. Only the merged record is freed
// here, the three inputs stay with the caller.
eReturnValues print_Merged(deviceInformationRecord* scsi, deviceInformationRecord* ata, deviceInformationRecord* nvme)
{
    deviceInformationRecord* merged = new_Holder(DEVICE_INFO_TYPE_SAS_SATA);
    if (merged == nullptr)
    {
        drev_printf(ata != nullptr ? "Error allocating memory for USB - ATA drive info\n"
                                   : "Error allocating memory for USB - NVMe drive info\n");
        return MEMORY_FAILURE;
    }
    // Both merges write to the sasSata member, which is why the holder is tagged SAS_SATA even
    // when the child is an NVMe drive.
    if (ata != nullptr)
        generate_External_Drive_Information(&merged->sasSata, &scsi->sasSata, &ata->sasSata);
    else
        generate_External_NVMe_Drive_Information(&merged->sasSata, &scsi->sasSata, &nvme->nvme);
    print_Device_Information(merged);
    safe_free_drive_info(&merged);
    return SUCCESS;
}
} // namespace

eReturnValues print_Drive_Information(tDevice* device, bool showChildInfo)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    const eDeviceKind kind = device->driveInfo.driveType;
    // A drive that may be NVMe behind USB, but was not detected as such, takes the ATA path below:
    // its own record is read into the ata holder.
    const bool usbNvmeGuess = device->driveInfo.passthroughHacks.ataHacks.possibleUsbNvme && kind != NVME_DRIVE;
    const bool ataKind = kind == ATA_DRIVE || usbNvmeGuess;
    deviceInformationRecord* scsi = new_Holder(DEVICE_INFO_TYPE_SAS_SATA);
    deviceInformationRecord* ata = nullptr;
    deviceInformationRecord* nvme = nullptr;
    // Stays a memory failure if no holder can be made, as then no read runs to replace it.
    eReturnValues result = MEMORY_FAILURE;
    if (ataKind)
    {
        ata = new_Holder(DEVICE_INFO_TYPE_SAS_SATA);
        if (ata != nullptr)
            result = get_ATA_Drive_Information(device, &ata->sasSata);
    }
    else if (kind == NVME_DRIVE)
    {
        nvme = new_Holder(DEVICE_INFO_TYPE_NVME);
        if (nvme != nullptr)
            result = get_NVMe_Drive_Information(device, &nvme->nvme);
    }
    if (scsi != nullptr)
        result = get_SCSI_Drive_Information(device, &scsi->sasSata);
    if (result == SUCCESS && (scsi != nullptr || ata != nullptr || nvme != nullptr))
    {
        // At most one of the two is set, because they are allocated in exclusive branches.
        deviceInformationRecord* child = ata != nullptr ? ata : nvme;
        // The order decides the output. A USB ATA drive with showChildInfo prints both records
        // side by side; without it the same drive reaches the merge. The single-record branches
        // come last, so they also serve when the SCSI holder is missing.
        if (showChildInfo && (kind != SCSI_DRIVE || usbNvmeGuess) && scsi != nullptr && child != nullptr)
            print_Parent_And_Child_Information(scsi, child);
        else if (is_Bridge(device) && kind == ATA_DRIVE && ata != nullptr && scsi != nullptr)
            result = print_Merged(scsi, ata, nullptr);
        else if (device->driveInfo.interfaceType == USB_INTERFACE && kind == NVME_DRIVE && nvme != nullptr &&
                 scsi != nullptr)
            result = print_Merged(scsi, nullptr, nvme);
        else if (ataKind && ata != nullptr)
            print_Device_Information(ata);
        else if (kind == NVME_DRIVE && nvme != nullptr)
            print_Device_Information(nvme);
        else if (scsi != nullptr)
            print_Device_Information(scsi);
        else
            drev_printf("Error allocating memory to get device information.\n");
    }
    // Reached with any mix of holders, so the call also gets pointers that are still null.
    safe_free_drive_info(&scsi);
    safe_free_drive_info(&ata);
    safe_free_drive_info(&nvme);
    return result;
}

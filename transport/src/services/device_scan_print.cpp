// The console listing of the scanned drives and its filters.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "device_scan.h"
#include "maker_family.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "linux/sg_helper_internal.h"

namespace
{
constexpr uint64_t COUNT_FLAG_FROM_CALLER = 0x8000;
constexpr uint64_t LIST_FLAG_MAKER = 0x80000;
constexpr uint64_t SCAN_VERBOSE_1 = 0x100000;
constexpr uint64_t SCAN_VERBOSE_2 = 0x200000;
constexpr uint64_t SCAN_VERBOSE_3 = 0x400000;

// The flags add up with the level: command names give one, verbose commands two, buffers and above
// all three. Lower levels give 0.
uint64_t verbosity_Scan_Flags(eVerbosity verbosity)
{
    if (verbosity >= VERBOSITY_BUFFERS)
    {
        return SCAN_VERBOSE_1 | SCAN_VERBOSE_2 | SCAN_VERBOSE_3;
    }
    if (verbosity == VERBOSITY_COMMAND_VERBOSE)
    {
        return SCAN_VERBOSE_1 | SCAN_VERBOSE_2;
    }
    if (verbosity == VERBOSITY_COMMAND_NAMES)
    {
        return SCAN_VERBOSE_1;
    }
    return 0;
}

// A drive is printed only when it passes each filter asked for; a filter whose flag is clear lets
// it through. The type and interface filters are combined with AND, so asking for both narrows the
// list.
bool listed(tDevice* device, uint32_t flags, eReturnValues listResult)
{
    // After a partial listing some slots may never have been identified; this keeps them from
    // being printed as empty rows.
    if (listResult == WARNING_NOT_ALL_DEVICES_ENUMERATED && device->driveInfo.driveType == UNKNOWN_DRIVE)
    {
        return false;
    }
    if ((flags & SCAN_MAKER_ONLY) != 0 && is_Vornake_Family(device) == NON_VORNAKE)
    {
        return false;
    }
    if ((flags & SCAN_TESSALY_NAS_ONLY) != 0 && is_Tessaly_NAS_Drive(device, false) == 0)
    {
        return false;
    }
    if ((flags & SCAN_ORBRENNE_OR_QUOR_ONLY) != 0 && is_Orbrenne_Drive(device, false) == 0 &&
        !is_Quor_Drive(device, false))
    {
        return false;
    }
    return scan_Drive_Type_Filter(device, flags) && scan_Interface_Type_Filter(device, flags);
}

void print_Device_Line(tDevice* device, uint32_t flags)
{
    // Room for two handle names plus the "<->" between them and the terminator.
    char handle[OS_HANDLE_NAME_SIZE * 2 + 8] = {};
    snprintf(handle, sizeof(handle), "%s", device->osInfo.handleName);
    // Both-handles wins when both flags are set. If the mapping fails, the handle name copied
    // above is printed unchanged.
    if ((flags & (SCAN_SHOW_BOTH_HANDLES | SCAN_SHOW_BLOCK_HANDLE)) != 0)
    {
        char* generic = nullptr;
        char* block = nullptr;
        if (map_Block_To_Generic_Handle(device->osInfo.handleName, &generic, &block) == SUCCESS)
        {
            if ((flags & SCAN_SHOW_BOTH_HANDLES) != 0)
            {
                snprintf(handle, sizeof(handle), "%s<->%s", generic, block);
            }
            else
            {
                snprintf(handle, sizeof(handle), "/dev/%s", block);
            }
        }
        // Freed outside the success branch, so whatever the mapping set is released after a
        // failure too. Both pointers start as null.
        safe_Free(&generic);
        safe_Free(&block);
    }
    char serial[SERIAL_NUM_SIZE + 1] = {};
    size_t serialLength = SERIAL_NUM_SIZE;
    // The maker's own SCSI drives carry an 8-character serial number followed by other data.
    if (device->driveInfo.driveType == SCSI_DRIVE && is_Vornake_Family(device) == VORNAKE)
    {
        serialLength = 8;
    }
    // snprintf counts the terminator in its size, so a length of 8 passes 9 and prints at most 8
    // characters.
    snprintf(serial, serialLength + 1, "%s", device->driveInfo.serialNumber);
    drev_printf("%-8s %-12s %-23s %-22s %-10s\n", device->driveInfo.t10VendorId, handle, device->driveInfo.modelNumber,
                serial, device->driveInfo.firmwareRevision);
    drev_flush();
}
} // namespace

// With several type flags set, one match is enough. An empty low byte means no type filter, and
// that is decided before the null check, so a null device passes then.
bool scan_Drive_Type_Filter(tDevice* device, uint32_t scanFlags)
{
    if ((scanFlags & 0xFF) == 0)
    {
        return true;
    }
    if (device == nullptr)
    {
        return false;
    }
    const eDeviceKind type = device->driveInfo.driveType;
    const eHostInterface interface = device->driveInfo.interfaceType;
    // An ATA drive behind USB answers to the USB flag and not to the ATA one. The SCSI test has no
    // such exclusion, so a SCSI drive on USB matches either flag.
    return ((scanFlags & SCAN_FILTER_ATA) != 0 && type == ATA_DRIVE && interface != USB_INTERFACE) ||
           ((scanFlags & SCAN_FILTER_USB) != 0 && interface == USB_INTERFACE) ||
           ((scanFlags & SCAN_FILTER_SCSI) != 0 && type == SCSI_DRIVE) ||
           ((scanFlags & SCAN_FILTER_NVME) != 0 && type == NVME_DRIVE) ||
           ((scanFlags & SCAN_FILTER_RAID) != 0 && type == RAID_DRIVE);
}

// Works like the type filter, but on the second byte of the flags and on the interface alone,
// whatever the drive type.
bool scan_Interface_Type_Filter(tDevice* device, uint32_t scanFlags)
{
    if ((scanFlags & 0xFF00) == 0)
    {
        return true;
    }
    if (device == nullptr)
    {
        return false;
    }
    const eHostInterface interface = device->driveInfo.interfaceType;
    return ((scanFlags & SCAN_FILTER_IDE_INTERFACE) != 0 && interface == IDE_INTERFACE) ||
           ((scanFlags & SCAN_FILTER_SCSI_INTERFACE) != 0 && interface == SCSI_INTERFACE) ||
           ((scanFlags & SCAN_FILTER_USB_INTERFACE) != 0 && interface == USB_INTERFACE) ||
           ((scanFlags & SCAN_FILTER_NVME_INTERFACE) != 0 && interface == NVME_INTERFACE) ||
           ((scanFlags & SCAN_FILTER_RAID_INTERFACE) != 0 && interface == RAID_INTERFACE);
}

// Counts, allocates one slot per counted drive, lists into the slots, prints, then closes and
// frees. The count must come first because it sizes the array.
void scan_And_Print_Devs(uint32_t flags, eVerbosity scanVerbosity)
{
    uint64_t countFlags = (flags & SCAN_COUNT_FLAG_100000) != 0 ? COUNT_FLAG_FROM_CALLER : 0;
    uint64_t listFlags = DEVICE_SCAN_DEPTH_REDUCED;
    countFlags |= verbosity_Scan_Flags(scanVerbosity);
    listFlags |= verbosity_Scan_Flags(scanVerbosity);
    if ((flags & SCAN_LIST_MAKER_FLAG) != 0)
    {
        listFlags |= LIST_FLAG_MAKER;
    }

    uint32_t count = 0;
    if (get_Device_Count(&count, countFlags) != SUCCESS)
    {
        drev_printf("Unable to get number of devices from OS\n");
        return;
    }
    if (count == 0)
    {
        drev_printf("No devices found\n");
        return;
    }
    tDevice* devices = static_cast<tDevice*>(safe_calloc_aligned(count, sizeof(tDevice), 8));
    if (devices == nullptr)
    {
        // The text needs at most 50 bytes, terminator included, with a ten-digit count.
        char message[64];
        snprintf(message, sizeof(message), "calloc failure in scan to get %u devices!", count);
        drev_perror(message);
        return;
    }
    for (uint32_t index = 0; index < count; ++index)
    {
        // Set before the listing, since prepare_Slot carries this field over when it clears the
        // slot.
        devices[index].verbosity = scanVerbosity;
        // Closed until the list opens the slot, so closing an unused one touches no descriptor.
        devices[index].osInfo.fd = -1;
        devices[index].osInfo.secondFd = -1;
    }
    // get_Device_List checks this size and version before it fills a slot, and returns
    // LIBRARY_MISMATCH when they are not accepted.
    versionBlock ver = {static_cast<uint32_t>(sizeof(tDevice)), DEVICE_BLOCK_VERSION};
    const eReturnValues listResult =
        get_Device_List(devices, count * static_cast<uint32_t>(sizeof(tDevice)), ver, listFlags);
    // A partial listing is still printed. Other results print no table, but the slots are closed
    // and freed below all the same.
    if (listResult == SUCCESS || listResult == WARNING_NOT_ALL_DEVICES_ENUMERATED)
    {
        drev_printf("%-8s %-12s %-23s %-22s %-10s\n", "Vendor", "Handle", "Model Number", "Serial Number", "FwRev");
        drev_flush();
        for (uint32_t index = 0; index < count; ++index)
        {
            if (listed(&devices[index], flags, listResult))
            {
                print_Device_Line(&devices[index], flags);
            }
        }
    }
    for (uint32_t index = 0; index < count; ++index)
    {
        close_Device(&devices[index]);
    }
    safe_Free_aligned(&devices);
}

// Counting and listing the drives under /dev.
#include "device_scan.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <vector>

#include "raid/ciss_helper.h"
#include "os_interface.h"
#include "linux/sg_helper_internal.h"
#include "string_utils.h"

namespace
{
// One scandir of /dev in version order; a failed scandir gives no names.
std::vector<std::string> scan_Dev(int (*filter)(const struct dirent*))
{
    std::vector<std::string> names;
    struct dirent** entries = nullptr;
    // versionsort compares runs of digits as numbers, so sg2 comes before sg10 and the handles
    // keep numeric order.
    int count = get_Os_Interface()->scandir("/dev", &entries, filter, versionsort);
    if (count < 0 || entries == nullptr)
    {
        return names;
    }
    for (int index = 0; index < count; ++index)
    {
        // The name is copied before its entry is freed. scandir allocates the entries and the
        // array that points to them separately, so this loop frees the first and the call after it
        // the second.
        names.emplace_back(entries[index]->d_name);
        free(entries[index]);
    }
    free(entries);
    return names;
}

// Result of one pass over /dev. scsiCount marks the border inside handles: indexes below it are sg
// or sd nodes, the rest are NVMe. With two sg nodes and one NVMe node it is 2, and handles[2] is
// the NVMe one.
struct scanHandles
{
    std::vector<std::string> handles; // "/dev/<name>": generic (or block) nodes, then NVMe nodes
    size_t scsiCount = 0;
    bool foundGeneric = false;
};

scanHandles build_Handle_List()
{
    scanHandles found;
    std::vector<std::string> scsi = scan_Dev(sg_filter);
    found.foundGeneric = !scsi.empty();
    // The sd names are only a fallback. Once one sg node exists they are not read, because the
    // same drive would otherwise appear under both names.
    if (scsi.empty())
    {
        scsi = scan_Dev(sd_filter);
    }
    std::vector<std::string> nvme = scan_Dev(nvme_filter);
    found.scsiCount = scsi.size();
    for (const std::string& name : scsi)
    {
        found.handles.push_back("/dev/" + name);
    }
    for (const std::string& name : nvme)
    {
        found.handles.push_back("/dev/" + name);
    }
    return found;
}

bool is_Ciss_Driver(const char* driverName)
{
    return strcmp(driverName, "hpsa") == 0 || strcmp(driverName, "smartpqi") == 0;
}

// Owns the linked list of controller handles for the CISS calls and frees it when the scope ends,
// so each early return releases it. Pass it by reference: a copy would free the same head a second
// time.
struct raidList
{
    raidHandleToScan* head = nullptr;
    raidHandleToScan* tail = nullptr;

    void add(const char* name, uint8_t hint)
    {
        raidHandleToScan* added = add_RAID_Handle_If_Not_In_List(head, tail, name, hint);
        // A null result leaves both ends untouched. The first handle added becomes head as well as
        // tail.
        if (added != nullptr)
        {
            tail = added;
            if (head == nullptr)
            {
                head = added;
            }
        }
    }
    ~raidList() { delete_RAID_List(head); }
};

void add_Ciss_Nodes_Of_Dev(raidList& list)
{
    for (const std::string& name : scan_Dev(ciss_filter))
    {
        list.add(name.c_str(), RAID_HINT_CISS);
    }
}

// Prepares a slot for get_Device: zeroed except the caller's verbosity.
void prepare_Slot(tDevice* slot, const versionBlock& ver, uint64_t flags)
{
    // Saved across the memset because scan_And_Print_Devs sets the verbosity before it asks for
    // the list.
    const eVerbosity verbosity = slot->verbosity;
    memset(slot, 0, sizeof(tDevice));
    slot->verbosity = verbosity;
    slot->versionBlock = ver;
    slot->deviceScanFlags = flags;
}
} // namespace

int sg_filter(const struct dirent* entry)
{
    return entry != nullptr && string_Begins_With(entry->d_name, "sg");
}

int sd_filter(const struct dirent* entry)
{
    if (entry == nullptr || !string_Begins_With(entry->d_name, "sd"))
    {
        return 0;
    }
    // A digit marks a partition: "sda" is kept, "sda1" is dropped.
    return strpbrk(entry->d_name, "0123456789") == nullptr;
}

int nvme_filter(const struct dirent* entry)
{
    if (entry == nullptr || !string_Begins_With(entry->d_name, "nvme"))
    {
        return 0;
    }
    // "nvme0" has five characters and is dropped, "nvme0n1" is kept, and "nvme0n1p2" is dropped
    // for its 'p'.
    return strlen(entry->d_name) >= 6 && strchr(entry->d_name, 'p') == nullptr;
}

int ciss_filter(const struct dirent* entry)
{
    return entry != nullptr && string_Begins_With(entry->d_name, "cciss/c");
}

int smartpqi_filter(const struct dirent* /*entry*/)
{
    return 0;
}

// Counts nodes by name without opening them here, then adds the drives reported behind CISS
// controllers. A node that get_Device_List later fails to open is therefore still in the count.
eReturnValues get_Device_Count(uint32_t* numberOfDevices, uint64_t /*flags*/)
{
    if (numberOfDevices == nullptr)
    {
        return BAD_PARAMETER;
    }
    const scanHandles found = build_Handle_List();
    raidList raid;
    add_Ciss_Nodes_Of_Dev(raid);
    for (size_t index = 0; index < found.scsiCount; ++index)
    {
        sysFsInfo* info = static_cast<sysFsInfo*>(calloc(1, sizeof(sysFsInfo)));
        if (info == nullptr)
        {
            // Running out of memory ends only the search for controllers; the nodes already found
            // are still counted.
            break;
        }
        get_Linux_SYS_FS_Info(found.handles[index].c_str(), info);
        if (info->peripheralDeviceType == PERIPHERAL_STORAGE_ARRAY_CONTROLLER &&
            is_Ciss_Driver(info->driverInfo.driverName))
        {
            raid.add(found.handles[index].c_str(), RAID_HINT_CISS);
        }
        free(info);
    }
    uint32_t count = static_cast<uint32_t>(found.handles.size());
    int32_t raidCount = 0;
    // The RAID count is an extra: when the call fails or gives nothing, the plain node count is
    // still returned with SUCCESS.
    if (raid.head != nullptr && get_CISS_RAID_Device_Count(&raidCount, 0, &raid.head) == SUCCESS && raidCount > 0)
    {
        count += static_cast<uint32_t>(raidCount);
    }
    *numberOfDevices = count;
    return SUCCESS;
}

// Fills the array from slot 0 with the nodes that open, then hands the slots left over to the CISS
// listing together with the controllers met on the way.
eReturnValues get_Device_List(tDevice* ptrToDeviceList, uint32_t sizeInBytes, versionBlock ver, uint64_t flags)
{
    const scanHandles found = build_Handle_List();
    raidList raid;
    add_Ciss_Nodes_Of_Dev(raid);
    if (ptrToDeviceList == nullptr || sizeInBytes == 0)
    {
        return BAD_PARAMETER;
    }
    if (!validate_Device_Struct(ver))
    {
        return LIBRARY_MISMATCH;
    }
    // Only whole slots count; leftover bytes at the end of the buffer are ignored.
    const uint32_t capacity = sizeInBytes / static_cast<uint32_t>(sizeof(tDevice));
    uint32_t filled = 0;
    uint32_t opened = 0;
    uint32_t failed = 0;
    uint32_t refused = 0;
    uint32_t examined = 0;
    for (size_t index = 0; index < found.handles.size() && examined < MAX_DEVICES_TO_SCAN && filled < capacity;
         ++index, ++examined)
    {
        const char* handle = found.handles[index].c_str();
        if (handle[0] == '\0')
        {
            continue;
        }
        // A node that cannot be opened takes no slot.
        int fd = get_Os_Interface()->open(handle, O_RDWR | O_NONBLOCK);
        if (fd < 0)
        {
            ++failed;
            if (errno == EACCES)
            {
                ++refused;
            }
            continue;
        }
        // This descriptor only tested access. It is closed before get_Device, which is given the
        // handle name.
        get_Os_Interface()->close(fd);

        tDevice* slot = &ptrToDeviceList[filled];
        prepare_Slot(slot, ver, flags);
        // Advanced before get_Device, so a drive that opens but fails there keeps its slot, and
        // the next drive goes into the one after it.
        ++filled;
        if (get_Device(handle, slot) != SUCCESS)
        {
            ++failed;
            continue;
        }
        ++opened;
        // The low five bits of inquiry byte 0 are the peripheral device type; the mask removes the
        // qualifier above them. When no sg node was found, the driver name alone decides.
        const bool arrayController =
            (slot->driveInfo.inquiryData[0] & 0x1F) == PERIPHERAL_STORAGE_ARRAY_CONTROLLER || !found.foundGeneric;
        if (arrayController && is_Ciss_Driver(slot->driveInfo.driverInfo.driverName))
        {
            raid.add(handle, RAID_HINT_CISS);
        }
    }
    // Unused slots must not look like open descriptor 0 to close_Device.
    for (uint32_t index = filled; index < capacity; ++index)
    {
        ptrToDeviceList[index].osInfo.fd = -1;
        ptrToDeviceList[index].osInfo.secondFd = -1;
        ptrToDeviceList[index].osInfo.secondHandleOpen = false;
    }

    eReturnValues result = SUCCESS;
    if (filled < capacity)
    {
        const eReturnValues raidResult = get_CISS_RAID_Device_List(
            &ptrToDeviceList[filled], (capacity - filled) * static_cast<uint32_t>(sizeof(tDevice)), ver, flags,
            &raid.head);
        if (raidResult != SUCCESS)
        {
            result = raidResult;
        }
    }

    const uint32_t handlesFound = static_cast<uint32_t>(found.handles.size());
    // The order of these checks sets which result wins: all nodes refused, then nothing opened,
    // then some failed, and last the result of the RAID listing.
    if (handlesFound > 0 && refused == handlesFound)
    {
        return PERMISSION_DENIED;
    }
    if (opened == 0)
    {
        return FAILURE;
    }
    if (failed > 0)
    {
        return WARNING_NOT_ALL_DEVICES_ENUMERATED;
    }
    return result;
}

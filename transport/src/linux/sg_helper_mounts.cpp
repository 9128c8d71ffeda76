// Mounted file systems of a drive, from the mount table, and their forced unmount.
#include "output_sink.h"
#include "linux/sg_helper_internal.h"

#include "error_translation.h"
#include "memory_safety.h"
#include "os_interface.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mntent.h>
#include <string>
#include <sys/mount.h>
#include <vector>

namespace
{
const char* const MOUNT_TABLE = "/etc/mtab";

// The node whose partitions are looked up: the block twin of a generic node, else the node.
const char* partition_Lookup_Node(const tDevice* device)
{
    if (device->osInfo.secondHandleValid && !is_Block_Device_Handle(device->osInfo.handleName))
    {
        return device->osInfo.secondHandleName;
    }
    return device->osInfo.handleName;
}

bool all_Digits(const char* text)
{
    if (*text == '\0')
    {
        return false;
    }
    for (; *text != '\0'; ++text)
    {
        if (*text < '0' || *text > '9')
        {
            return false;
        }
    }
    return true;
}

bool is_System_Mount_Point(const char* mountPoint)
{
    if (std::strcmp(mountPoint, "/") == 0)
    {
        return true;
    }
    return std::strncmp(mountPoint, "/boot", 5) == 0 && (mountPoint[5] == '\0' || mountPoint[5] == '/');
}

// Calls visit for each mount table entry of the disk; false when the table cannot be opened.
template <typename Visit>
bool for_Each_Mount_Of(const char* diskNode, Visit visit)
{
    FILE* table = get_Os_Interface()->fopen(MOUNT_TABLE, "r");
    if (table == nullptr)
    {
        return false;
    }
    struct mntent entry = {};
    // Room for a whole line with two long paths, so no field is cut.
    char buffer[8192] = {};
    while (getmntent_r(table, &entry, buffer, sizeof(buffer)) != nullptr)
    {
        if (entry.mnt_fsname != nullptr && entry.mnt_dir != nullptr &&
            is_Device_Or_Partition_Of(entry.mnt_fsname, diskNode))
        {
            if (!visit(entry))
            {
                break;
            }
        }
    }
    fclose(table);
    return true;
}
} // namespace

bool is_Device_Or_Partition_Of(const char* fsName, const char* diskNode)
{
    if (fsName == nullptr || diskNode == nullptr || diskNode[0] == '\0')
    {
        return false;
    }
    std::string disk = diskNode[0] == '/' ? std::string(diskNode) : "/dev/" + std::string(diskNode);
    if (std::strncmp(fsName, disk.c_str(), disk.size()) != 0)
    {
        return false;
    }
    const char* rest = fsName + disk.size();
    if (*rest == '\0')
    {
        return true;
    }
    // A disk whose name ends in a digit numbers its partitions after a "p" (nvme0n1p1, mmcblk0p1).
    char last = disk.back();
    if (last >= '0' && last <= '9')
    {
        return rest[0] == 'p' && all_Digits(rest + 1);
    }
    return all_Digits(rest);
}

int get_Partition_Count(const char* blockHandle)
{
    if (blockHandle == nullptr)
    {
        return 0;
    }
    int count = 0;
    if (!for_Each_Mount_Of(blockHandle, [&count](const mntent&) {
            ++count;
            return true;
        }))
    {
        return -1;
    }
    return count;
}

eReturnValues get_Partition_List(const char* blockHandle, partitionInfo* partitionInfoList, int partitionListCount)
{
    if (partitionListCount <= 0)
    {
        return SUCCESS;
    }
    if (blockHandle == nullptr || partitionInfoList == nullptr)
    {
        return BAD_PARAMETER;
    }
    int matched = 0;
    bool opened = for_Each_Mount_Of(blockHandle, [&](const mntent& entry) {
        if (matched < partitionListCount)
        {
            partitionInfo& slot = partitionInfoList[matched];
            snprintf(slot.fsName, sizeof(slot.fsName), "%s", entry.mnt_fsname);
            snprintf(slot.mountPoint, sizeof(slot.mountPoint), "%s", entry.mnt_dir);
        }
        ++matched;
        return true;
    });
    if (!opened)
    {
        return FAILURE;
    }
    return matched > partitionListCount ? MEMORY_FAILURE : SUCCESS;
}

void safe_free_spartition_info(partitionInfo** list)
{
    safe_Free(list);
}

eReturnValues set_Device_Partition_Info(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    const char* node = partition_Lookup_Node(device);
    device->osInfo.fileSystemInfo.valid = true;
    device->osInfo.fileSystemInfo.activeFileSystem = false;
    device->osInfo.fileSystemInfo.systemDisk = false;
    int count = get_Partition_Count(node);
    if (count <= 0)
    {
        return SUCCESS;
    }
    partitionInfo* list = static_cast<partitionInfo*>(safe_calloc(static_cast<size_t>(count), sizeof(partitionInfo)));
    if (list == nullptr)
    {
        return MEMORY_FAILURE;
    }
    device->osInfo.fileSystemInfo.activeFileSystem = true;
    // The table may have changed since counting; whatever was read is looked at.
    eReturnValues listed = get_Partition_List(node, list, count);
    if (listed == SUCCESS || listed == MEMORY_FAILURE)
    {
        for (int index = 0; index < count; ++index)
        {
            if (list[index].mountPoint[0] != '\0' && is_System_Mount_Point(list[index].mountPoint))
            {
                device->osInfo.fileSystemInfo.systemDisk = true;
            }
        }
    }
    safe_free_spartition_info(&list);
    return SUCCESS;
}

eReturnValues os_Unmount_File_Systems_On_Device(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The mount points are taken whole from the table (a cut path could name another mount)
    // and unmounted only after the table has been read.
    std::vector<std::string> mountPoints;
    for_Each_Mount_Of(partition_Lookup_Node(device), [&mountPoints](const mntent& entry) {
        mountPoints.emplace_back(entry.mnt_dir);
        return true;
    });
    eReturnValues result = SUCCESS;
    for (const std::string& mountPoint : mountPoints)
    {
        if (get_Os_Interface()->umount2(mountPoint.c_str(), MNT_FORCE) != 0)
        {
            int error = errno;
            device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
            if (device->verbosity > VERBOSITY_DEFAULT)
            {
                drev_printf("Unable to unmount %s: \n", mountPoint.c_str());
                print_Errno_To_Screen(error);
                drev_printf("\n");
            }
            result = FAILURE;
        }
    }
    return result;
}

// The Linux half of opening a node into a device record (the node, its driver and sysfs facts),
// and closing it again. Identification is the caller's next step (get_Device). A handle is
// resolved to the node it leads to first, so links (udev's /dev/disk/by-id) open as the node.
#include "linux/sg_helper_internal.h"

#include "error_translation.h"
#include "raid/ciss_helper.h"
#include "memory_safety.h"
#include "os_interface.h"
#include "output_sink.h"
#include "identify/passthrough_quirks.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <scsi/sg.h>
#include <string>
#include <sys/ioctl.h>

namespace
{
// The lowest SCSI generic driver version (3.0.0) whose SG_IO header this layer fills.
constexpr int MINIMUM_SG_VERSION = 30000;

void copy_Text(char* destination, size_t destinationSize, const char* source)
{
    snprintf(destination, destinationSize, "%s", source != nullptr ? source : "");
}

const char* last_Component(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? path : slash + 1;
}

// The console lines of a failed open; errno is restored for perror.
eReturnValues report_Open_Failure(int error)
{
    errno = error;
    drev_perror("open");
    drev_printf("open failure\n");
    drev_printf("Error: ");
    print_Errno_To_Screen(error);
    return error == EACCES ? PERMISSION_DENIED : FAILURE;
}

// The node a handle names, with its links resolved (udev's /dev/disk/by-id and by-path are links),
// so that every rule below that goes by the name sees the kernel's node. False with errno set when
// the handle does not lead to an existing node (a dangling link is ENOENT, as a missing node).
bool resolve_Handle(const char* filename, std::string& node)
{
    char resolved[PATH_MAX] = {};
    if (get_Os_Interface()->realpath(filename, resolved) == nullptr)
    {
        return false;
    }
    node = resolved;
    return true;
}

// A failed opening gives back what it opened: the record holds no descriptor afterwards.
void close_Failed_Open(tDevice* device)
{
    get_Os_Interface()->close(device->osInfo.fd);
    device->osInfo.fd = -1;
}

// The twin into secondFd (never exclusive: mounted file systems and other programs keep their
// use of the disk). False with errno set when it does not open.
bool open_Twin(tDevice* device)
{
    int fd = get_Os_Interface()->open(device->osInfo.secondHandleName, O_RDWR | O_NONBLOCK);
    if (fd < 0)
    {
        device->osInfo.secondFd = -1;
        return false;
    }
    device->osInfo.secondFd = fd;
    device->osInfo.secondHandleOpen = true;
    return true;
}

// A block node is opened through its SCSI generic twin, which takes every SCSI command.
std::string node_To_Open(const char* filename)
{
    std::string node = filename;
    if (is_Block_Device_Handle(filename))
    {
        char* genericName = nullptr;
        char* blockName = nullptr;
        if (map_Block_To_Generic_Handle(filename, &genericName, &blockName) == SUCCESS)
        {
            node = (is_SCSI_Generic_Handle(genericName) ? "/dev/" : "/dev/bsg/") + std::string(genericName);
        }
        safe_Free(&genericName);
        safe_Free(&blockName);
    }
    return node;
}

// Marks the record's descriptors closed, then opens the node the name stands for into fd.
eReturnValues open_Node(const char* filename, tDevice* device, std::string& node)
{
    device->osInfo.fd = -1;
    device->osInfo.secondFd = -1;
    device->osInfo.secondHandleOpen = false;

    std::string resolved;
    if (!resolve_Handle(filename, resolved))
    {
        int error = errno;
        device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
        return report_Open_Failure(error);
    }
    node = node_To_Open(resolved.c_str());
    int fd = get_Os_Interface()->open(node.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0)
    {
        int error = errno;
        device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
        return report_Open_Failure(error);
    }
    device->osInfo.fd = fd;
    return SUCCESS;
}
} // namespace

eReturnValues reopen_Lin_Device(const char* filename, tDevice* device)
{
    if (filename == nullptr || device == nullptr)
    {
        return BAD_PARAMETER;
    }
    std::string node;
    return open_Node(filename, device, node);
}

eReturnValues get_Lin_Device(const char* filename, tDevice* device)
{
    if (filename == nullptr || device == nullptr)
    {
        return BAD_PARAMETER;
    }
    std::string node;
    const eReturnValues opened = open_Node(filename, device, node);
    if (opened != SUCCESS)
    {
        return opened;
    }
    const int fd = device->osInfo.fd;
    device->osInfo.minimumAlignment = 8;
    // The sysfs walk replaces these names when it finds the node's own.
    copy_Text(device->osInfo.handleName, sizeof(device->osInfo.handleName), node.c_str());
    copy_Text(device->osInfo.friendlyName, sizeof(device->osInfo.friendlyName), last_Component(node.c_str()));

    if (device->deviceScanFlags == DEVICE_SCAN_OPEN_HANDLE_ONLY)
    {
        device->driveInfo.driveType = SCSI_DRIVE;
        device->driveInfo.interfaceType = SCSI_INTERFACE;
        device->driveInfo.mediaType = MEDIA_HDD;
        set_Device_Fields_From_Handle(node.c_str(), device);
        setup_Passthrough_Hacks_By_ID(device);
        set_Os_Transfer_Facts(device);
        set_Device_Partition_Info(device);
        return SUCCESS;
    }

    if (is_NVMe_Handle(node.c_str()))
    {
        device->driveInfo.driveType = NVME_DRIVE;
        device->driveInfo.interfaceType = NVME_INTERFACE;
        int namespaceId = get_Os_Interface()->ioctl(fd, NVME_IOCTL_ID, nullptr);
        if (namespaceId < 0)
        {
            device->osInfo.lastRecordedError = static_cast<uint32_t>(errno);
            drev_perror("nvme_ioctl_id");
            close_Failed_Open(device);
            return FAILURE;
        }
        device->driveInfo.namespaceId = static_cast<uint32_t>(namespaceId);
        device->osInfo.osType = OS_LINUX;
        device->driveInfo.mediaType = MEDIA_NVM;
        snprintf(device->osInfo.handleName, sizeof(device->osInfo.handleName), "/dev/%s", last_Component(node.c_str()));
        copy_Text(device->osInfo.friendlyName, sizeof(device->osInfo.friendlyName), last_Component(node.c_str()));
        set_Os_Transfer_Facts(device);
        set_Device_Partition_Info(device);
        return SUCCESS;
    }

    struct sg_scsi_id scsiId = {};
    errno = 0;
    if (get_Os_Interface()->ioctl(fd, SG_GET_SCSI_ID, &scsiId) == 0 && errno == 0)
    {
        device->osInfo.scsiAddress.host = static_cast<uint8_t>(scsiId.host_no);
        device->osInfo.scsiAddress.channel = static_cast<uint8_t>(scsiId.channel);
        device->osInfo.scsiAddress.target = static_cast<uint8_t>(scsiId.scsi_id);
        device->osInfo.scsiAddress.lun = static_cast<uint8_t>(scsiId.lun);
        device->osInfo.scsiAddress.valid = true;
        device->driveInfo.namespaceId = static_cast<uint32_t>(scsiId.lun) + 1;
    }

    int version = 0;
    if (get_Os_Interface()->ioctl(fd, SG_GET_VERSION_NUM, &version) < 0 || version < MINIMUM_SG_VERSION)
    {
        int error = errno;
        device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
        drev_printf("%s: SG_GET_VERSION_NUM on %s failed version=%d\n", "get_Lin_Device", node.c_str(), version);
        errno = error;
        drev_perror("SG_GET_VERSION_NUM");
        close_Failed_Open(device);
        return FAILURE;
    }
    device->osInfo.sgDriverVersion.valid = true;
    device->osInfo.sgDriverVersion.major = static_cast<uint8_t>(version / 10000);
    device->osInfo.sgDriverVersion.minor = static_cast<uint8_t>((version / 100) % 100);
    device->osInfo.sgDriverVersion.revision = static_cast<uint8_t>(version % 100);
    device->osInfo.osType = OS_LINUX;
    device->driveInfo.driveType = SCSI_DRIVE;
    device->driveInfo.interfaceType = SCSI_INTERFACE;
    device->driveInfo.mediaType = MEDIA_HDD;
    set_Device_Fields_From_Handle(node.c_str(), device);
    setup_Passthrough_Hacks_By_ID(device);
    set_Os_Transfer_Facts(device);
    set_Device_Partition_Info(device);
    return SUCCESS;
}

eReturnValues open_fd2(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!device->osInfo.secondHandleValid || device->osInfo.secondHandleOpen)
    {
        return SUCCESS;
    }
    if (!open_Twin(device))
    {
        int error = errno;
        device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
        return report_Open_Failure(error);
    }
    return SUCCESS;
}

bool open_fd2_Quietly(tDevice* device)
{
    if (device == nullptr || !device->osInfo.secondHandleValid)
    {
        return false;
    }
    return device->osInfo.secondHandleOpen || open_Twin(device);
}

eReturnValues close_Device(tDevice* device)
{
    if (device == nullptr)
    {
        return MEMORY_FAILURE;
    }
    if (device->osInfo.cissDeviceInfo != nullptr)
    {
        close_CISS_RAID_Device(device);
        return SUCCESS;
    }
    // A closed record holds -1; closing it again is refused without asking the system, so a
    // descriptor number that was reused elsewhere in the process is never closed.
    int closed = -1;
    int error = EBADF;
    if (device->osInfo.fd >= 0)
    {
        closed = get_Os_Interface()->close(device->osInfo.fd);
        error = errno;
    }
    if (closed != 0)
    {
        device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
    }
    if (device->osInfo.secondHandleOpen && get_Os_Interface()->close(device->osInfo.secondFd) == 0)
    {
        device->osInfo.secondFd = -1;
        device->osInfo.secondHandleOpen = false;
    }
    if (closed != 0)
    {
        return FAILURE;
    }
    device->osInfo.fd = -1;
    return SUCCESS;
}

// OS services around commands: SCSI resets, blocking use of the descriptor, re-reading the
// partition table, and the OS-level LBA I/O that Linux does not offer.
#include "output_sink.h"
#include "linux/sg_helper_internal.h"

#include "error_translation.h"
#include "os_interface.h"
#include "sleep.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <scsi/sg.h>

namespace
{
// While the reset runs the driver answers EBUSY; it is asked again after a short pause, for a
// bounded time so that a host stuck in recovery cannot hold the caller forever.
constexpr uint32_t RESET_POLL_INTERVAL_MS = 10;
constexpr uint32_t RESET_POLL_LIMIT = 6000;
} // namespace

eReturnValues sg_reset(int fd, int resetType)
{
    int value = resetType;
    if (get_Os_Interface()->ioctl(fd, SG_SCSI_RESET, &value) < 0)
    {
        return errno == EAFNOSUPPORT ? OS_COMMAND_NOT_AVAILABLE : OS_COMMAND_BLOCKED;
    }
    for (uint32_t poll = 0; poll < RESET_POLL_LIMIT; ++poll)
    {
        value = SG_RESET_NOTHING;
        if (get_Os_Interface()->ioctl(fd, SG_SCSI_RESET, &value) == 0 || errno != EBUSY)
        {
            break;
        }
        delay_Milliseconds(RESET_POLL_INTERVAL_MS);
    }
    return SUCCESS;
}

eReturnValues os_Device_Reset(tDevice* device)
{
    return device == nullptr ? BAD_PARAMETER : sg_reset(device->osInfo.fd, SG_RESET_DEVICE);
}

eReturnValues os_Bus_Reset(tDevice* device)
{
    return device == nullptr ? BAD_PARAMETER : sg_reset(device->osInfo.fd, SG_RESET_BUS);
}

eReturnValues os_Controller_Reset(tDevice* device)
{
    return device == nullptr ? BAD_PARAMETER : sg_reset(device->osInfo.fd, SG_RESET_HOST);
}

eReturnValues os_Lock_Device(tDevice* device)
{
    if (device != nullptr)
    {
        int flags = get_Os_Interface()->fcntl(device->osInfo.fd, F_GETFL, 0);
        if (flags >= 0)
        {
            get_Os_Interface()->fcntl(device->osInfo.fd, F_SETFL, flags & ~O_NONBLOCK);
        }
    }
    return SUCCESS;
}

eReturnValues os_Unlock_Device(tDevice* device)
{
    if (device != nullptr)
    {
        int flags = get_Os_Interface()->fcntl(device->osInfo.fd, F_GETFL, 0);
        if (flags >= 0)
        {
            get_Os_Interface()->fcntl(device->osInfo.fd, F_SETFL, flags | O_NONBLOCK);
        }
    }
    return SUCCESS;
}

eReturnValues os_Update_File_System_Cache(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The partition table is re-read on a block node; an sg node does not take BLKRRPART.
    int fd = device->osInfo.fd;
    if (device->osInfo.secondHandleValid && open_fd2(device) == SUCCESS)
    {
        fd = device->osInfo.secondFd;
    }
    if (get_Os_Interface()->ioctl(fd, BLKRRPART, nullptr) < 0)
    {
        int error = errno;
        device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
        if (device->verbosity > VERBOSITY_DEFAULT)
        {
            drev_printf("Error update partition table: ");
            print_Errno_To_Screen(error);
            drev_printf("\n");
        }
        return FAILURE;
    }
    return SUCCESS;
}

bool os_Is_Infinite_Timeout_Supported(void)
{
    return true;
}

eReturnValues os_Read(tDevice* /*device*/, uint64_t /*lba*/, bool /*forceUnitAccess*/, uint8_t* /*ptrData*/,
                      uint32_t /*dataSize*/)
{
    return NOT_SUPPORTED;
}

eReturnValues os_Write(tDevice* /*device*/, uint64_t /*lba*/, bool /*forceUnitAccess*/, uint8_t* /*ptrData*/,
                       uint32_t /*dataSize*/)
{
    return NOT_SUPPORTED;
}

eReturnValues os_Verify(tDevice* /*device*/, uint64_t /*lba*/, uint32_t /*range*/)
{
    return NOT_SUPPORTED;
}

eReturnValues os_Flush(tDevice* /*device*/)
{
    return NOT_SUPPORTED;
}

eReturnValues os_Erase_Boot_Sectors(tDevice* /*device*/)
{
    return NOT_SUPPORTED;
}

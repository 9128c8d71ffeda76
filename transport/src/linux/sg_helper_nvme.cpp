// NVMe commands through the Linux NVMe ioctls, NVMe resets and the controller's register BAR.
#include "output_sink.h"
#include "linux/sg_helper_internal.h"

#include "device/command_timeout.h"
#include "device_utils.h"
#include "error_translation.h"
#include "nvme_names.h"
#include "os_interface.h"
#include "precision_timer.h"
#include "linux/sg_helper_common.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace
{

// Sends NVMe commands to the Linux driver, resets controllers and copies out controller registers.
// A command context is translated into one of two kernel structures, chosen by command set and
// opcode, then issued as an ioctl on the device's open descriptor; its answer goes back into the
// context's completion, and the elapsed time into the device record. Resets instead derive the
// controller node from the namespace node's name and open a descriptor of their own for the one
// call. Register reads need no NVMe command: they map the PCI resource file from sysfs.
void fill_Passthru(const nvmeCommandContext* ctx, nvme_passthru_cmd& cmd, bool admin)
{
    const nvmeAdminCommand& entry = ctx->submissionEntry.admin;
    cmd.opcode = entry.opcode;
    cmd.flags = entry.flags;
    cmd.rsvd1 = admin ? ctx->submissionEntry.nvm.commandIdentifier : 0;
    cmd.nsid = entry.nsid;
    cmd.cdw2 = entry.cdw2;
    cmd.cdw3 = entry.cdw3;
    cmd.metadata = entry.metadataPointer;
    cmd.addr = admin ? entry.dataPointer : static_cast<uint64_t>(reinterpret_cast<uintptr_t>(ctx->dataBuffer));
    cmd.metadata_len = entry.metadataLength;
    cmd.data_len = ctx->dataLength;
    cmd.cdw10 = entry.cdw10;
    cmd.cdw11 = entry.cdw11;
    cmd.cdw12 = entry.cdw12;
    cmd.cdw13 = entry.cdw13;
    cmd.cdw14 = entry.cdw14;
    cmd.cdw15 = entry.cdw15;
    cmd.timeout_ms = command_Timeout_Milliseconds(command_Timeout_Or_Default(ctx->timeoutSeconds));
}

// The read/write block carries no length: the kernel moves (NLB + 1) logical blocks, so a
// transfer larger than the caller's buffer is refused here instead of overrunning it.
bool user_Io_Fits_Buffer(const nvmeCommandContext* ctx)
{
    uint32_t blockSize = ctx->device->driveInfo.logicalBlockSize;
    // With a block size of 0 the product below would be 0 and any transfer would seem to fit, so
    // an unknown size is refused.
    if (blockSize == 0 || ctx->dataBuffer == nullptr)
    {
        return false;
    }
    // The block count in the low 16 bits is zero-based: a field of 7 with 512-byte blocks means 8
    // * 512 = 4096 bytes, which dataLength must cover. Widening to 64 bits first keeps the product
    // from wrapping even at 65536 blocks.
    uint64_t blocks = static_cast<uint64_t>(ctx->submissionEntry.nvm.cdw12 & 0xFFFF) + 1;
    return blocks * blockSize <= ctx->dataLength;
}

// Splits the command dwords into the fields of the kernel's read/write structure. Call it only
// after user_Io_Fits_Buffer has accepted the context, because nothing here passes on dataLength.
void fill_User_Io(const nvmeCommandContext* ctx, nvme_user_io& io)
{
    const nvmeNvmCommand& entry = ctx->submissionEntry.nvm;
    io.opcode = entry.opcode;
    io.flags = entry.flags;
    io.control = static_cast<uint16_t>(entry.cdw12 >> 16);
    // Stays zero-based, as the kernel expects; adding 1 here would transfer one block too many.
    io.nblocks = static_cast<uint16_t>(entry.cdw12 & 0xFFFF);
    io.metadata = entry.metadataPointer;
    io.addr = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(ctx->dataBuffer));
    // The cast comes before the shift because shifting a 32-bit value by 32 is undefined. With
    // cdw11 = 1 and cdw10 = 0x10 the start is LBA 0x100000010.
    io.slba = (static_cast<uint64_t>(entry.cdw11) << 32) | entry.cdw10;
    io.dsmgmt = entry.cdw13;
    io.reftag = entry.cdw14;
    io.apptag = static_cast<uint16_t>(entry.cdw15 & 0xFFFF);
    io.appmask = static_cast<uint16_t>(entry.cdw15 >> 16);
}

// Controller number of a namespace node "/dev/nvme<controller>n<namespace>".
bool nvme_Controller_Of(const char* handle, unsigned long& controller)
{
    const char* start = std::strstr(handle, "/dev/nvme");
    if (start == nullptr)
    {
        return false;
    }
    const char* cursor = start + std::strlen("/dev/nvme");
    unsigned long number = 0;
    bool digits = false;
    for (; *cursor >= '0' && *cursor <= '9'; ++cursor)
    {
        unsigned long digit = static_cast<unsigned long>(*cursor - '0');
        // Tests for overflow before multiplying, since an unsigned wrap would silently yield the
        // number of a different controller.
        if (number > (ULONG_MAX - digit) / 10)
        {
            return false;
        }
        number = number * 10 + digit;
        digits = true;
    }
    // At least one digit, then "n" and another digit, must follow: "/dev/nvme12n1" gives 12, while
    // the bare controller node "/dev/nvme12" is refused. The output is written only on success.
    if (!digits || *cursor != 'n' || cursor[1] < '0' || cursor[1] > '9')
    {
        return false;
    }
    controller = number;
    return true;
}
} // namespace

// SUCCESS means the driver took the command, not that the drive completed it without error: a
// positive ioctl answer is an NVMe status and is left in completion dword 3 for the caller to
// check. A bad context, an unknown command set or a misfitting read or write returns before
// anything is sent.
eReturnValues send_NVMe_IO(nvmeCommandContext* nvmeIoCtx)
{
    if (nvmeIoCtx == nullptr || nvmeIoCtx->device == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = nvmeIoCtx->device;
    nvme_passthru_cmd passthru = {};
    nvme_user_io userIo = {};
    unsigned long request = 0;
    void* argument = nullptr;
    bool hasResult = true;

    if (nvmeIoCtx->commandSet == NVME_ADMIN_COMMAND_SET)
    {
        fill_Passthru(nvmeIoCtx, passthru, true);
        request = NVME_IOCTL_ADMIN_CMD;
        argument = &passthru;
    }
    else if (nvmeIoCtx->commandSet == NVME_NVM_COMMAND_SET)
    {
        uint8_t opcode = nvmeIoCtx->submissionEntry.nvm.opcode;
        // Reads and writes use the block-based ioctl; other NVM opcodes go through the generic
        // passthrough, which carries an explicit data length.
        if (opcode == NVME_NVM_WRITE || opcode == NVME_NVM_READ)
        {
            if (!user_Io_Fits_Buffer(nvmeIoCtx))
            {
                return BAD_PARAMETER;
            }
            fill_User_Io(nvmeIoCtx, userIo);
            request = NVME_IOCTL_SUBMIT_IO;
            argument = &userIo;
            // nvme_user_io has no result field, so completion dword 0 must not be marked valid for
            // reads and writes.
            hasResult = false;
        }
        else
        {
            fill_Passthru(nvmeIoCtx, passthru, false);
            request = NVME_IOCTL_IO_CMD;
            argument = &passthru;
        }
    }
    else
    {
        return BAD_PARAMETER;
    }

    eReturnValues result = SUCCESS;
    drevtimer timer = {};
    start_Timer(&timer);
    int answer = get_Os_Interface()->ioctl(device->osInfo.fd, request, argument);
    // Saved at once, because stopping the timer or later calls may change errno. It is meaningful
    // only when the answer is negative.
    int error = errno;
    stop_Timer(&timer);
    if (answer < 0)
    {
        result = pass_Through_Ioctl_Failed(device, error);
    }
    else
    {
        // The ioctl answers the completion's status field; dword 3 holds it in bits 31:17.
        nvmeIoCtx->completion.dw3 = static_cast<uint32_t>(answer) << 17;
        nvmeIoCtx->completion.dw3Valid = true;
        if (hasResult)
        {
            nvmeIoCtx->completion.dw0 = passthru.result;
            nvmeIoCtx->completion.dw0Valid = true;
        }
    }
    device->driveInfo.lastCommandTimeNs = get_Nano_Seconds(timer);
    pause_After_Command(device);
    return result;
}

// Resets through the controller node, so "/dev/nvme0n1" leads to "/dev/nvme0". A handle name that
// yields no controller number gives FAILURE before anything is opened or recorded.
eReturnValues linux_NVMe_Reset(tDevice* device, bool subsystem)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    unsigned long controller = 0;
    if (!nvme_Controller_Of(device->osInfo.handleName, controller))
    {
        return FAILURE;
    }
    char controllerNode[64] = {};
    snprintf(controllerNode, sizeof(controllerNode), "/dev/nvme%lu", controller);
    int fd = get_Os_Interface()->open(controllerNode, O_RDWR | O_NONBLOCK);
    if (fd < 0)
    {
        int error = errno;
        device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
        if (device->verbosity > VERBOSITY_DEFAULT)
        {
            drev_printf("Error opening controller handle for nvme reset: ");
            print_Errno_To_Screen(error);
        }
        return error == EACCES ? PERMISSION_DENIED : OS_PASSTHROUGH_FAILURE;
    }

    // Cleared once the node is open, so an error from an earlier command is not taken for one from
    // this reset.
    device->osInfo.lastRecordedError = 0;
    drevtimer timer = {};
    start_Timer(&timer);
    int answer = get_Os_Interface()->ioctl(fd, subsystem ? NVME_IOCTL_SUBSYS_RESET : NVME_IOCTL_RESET, nullptr);
    int error = errno;
    stop_Timer(&timer);
    device->driveInfo.lastCommandTimeNs = get_Nano_Seconds(timer);
    // A reset returns no completion, so the status and dword 0 of the previous command are wiped.
    device->driveInfo.lastNvmeStatus = 0;
    device->driveInfo.lastNvmeDw0 = 0;
    if (device->verbosity > VERBOSITY_COMMAND_NAMES)
    {
        print_Command_Time(device->driveInfo.lastCommandTimeNs);
    }
    eReturnValues result = SUCCESS;
    if (answer < 0)
    {
        device->osInfo.lastRecordedError = static_cast<uint32_t>(error);
        if (device->verbosity > VERBOSITY_COMMAND_VERBOSE && error != 0)
        {
            drev_printf("Error: ");
            print_Errno_To_Screen(error);
        }
        result = OS_PASSTHROUGH_FAILURE;
    }
    get_Os_Interface()->close(fd);
    return result;
}

eReturnValues os_nvme_Reset(tDevice* device)
{
    // The null test only guards the verbosity read; a null device still reaches linux_NVMe_Reset,
    // which answers BAD_PARAMETER.
    bool verbose = device != nullptr && device->verbosity > VERBOSITY_COMMAND_NAMES;
    if (verbose)
    {
        drev_printf("Sending NVMe Reset\n");
    }
    eReturnValues result = linux_NVMe_Reset(device, false);
    if (verbose)
    {
        print_Return_Enum("NVMe Reset", result);
    }
    return result;
}

eReturnValues os_nvme_Subsystem_Reset(tDevice* device)
{
    bool verbose = device != nullptr && device->verbosity > VERBOSITY_COMMAND_NAMES;
    if (verbose)
    {
        drev_printf("Sending NVMe Subsystem Reset\n");
    }
    eReturnValues result = linux_NVMe_Reset(device, true);
    if (verbose)
    {
        print_Return_Enum("NVMe Subsystem Reset", result);
    }
    return result;
}

// Copies the first dataSize bytes of the BAR into pData, which must have room for them.
// BAD_PARAMETER covers a resource file that cannot be opened and a request larger than the BAR, as
// well as bad arguments; FAILURE means the mapping failed.
eReturnValues pci_Read_Bar_Reg(tDevice* device, uint8_t* pData, uint32_t dataSize)
{
    if (device == nullptr || pData == nullptr || dataSize == 0)
    {
        return BAD_PARAMETER;
    }
    char barPath[128] = {};
    snprintf(barPath, sizeof(barPath), "/sys/block/%s/device/resource0", device->osInfo.friendlyName);
    int fd = get_Os_Interface()->open(barPath, O_RDONLY);
    if (fd < 0)
    {
        if (device->verbosity > VERBOSITY_QUIET)
        {
            drev_printf("couldn't open device %s\n", device->osInfo.friendlyName);
        }
        return BAD_PARAMETER;
    }
    // Touching a mapping beyond the end of the BAR kills the process (SIGBUS); the resource
    // file's size is the BAR's.
    struct stat barInfo = {};
    // The size is compared only when stat succeeds and reports a nonzero size; otherwise the
    // mapping is attempted unchecked. For a 16384-byte BAR, a request for 16384 passes and 16385
    // is refused.
    if (get_Os_Interface()->stat(barPath, &barInfo) == 0 && barInfo.st_size > 0 &&
        static_cast<uint64_t>(barInfo.st_size) < dataSize)
    {
        get_Os_Interface()->close(fd);
        return BAD_PARAMETER;
    }
    eReturnValues result = FAILURE;
    void* bar = get_Os_Interface()->mmap(nullptr, dataSize, PROT_READ, MAP_SHARED, fd, 0);
    if (bar != MAP_FAILED)
    {
        std::memcpy(pData, bar, dataSize);
        get_Os_Interface()->munmap(bar, dataSize);
        result = SUCCESS;
    }
    get_Os_Interface()->close(fd);
    return result;
}

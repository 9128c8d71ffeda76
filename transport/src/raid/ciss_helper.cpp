// CISS RAID passthrough: physical drives behind an hpsa, smartpqi or cciss controller get no node
// of their own, so every SCSI command goes to the controller node with the drive's 8-byte LUN
// address in the CISS passthrough block.
#include "raid/ciss_helper.h"

#include "cmds.h"
#include "error_translation.h"
#include "memory_safety.h"
#include "os_interface.h"
#include "output_sink.h"
#include "precision_timer.h"
#include "scsi_helper.h"

#include <linux/cciss_ioctl.h>
// The kernel header's shorthand type macros would leak into everything included after it.
#undef BYTE
#undef WORD
#undef HWORD
#undef DWORD

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>

// Carries SCSI commands to the drives through the controller driver's ioctls, and finds those
// drives in the first place. Discovery walks the handle list, opens each candidate controller,
// reads its physical LUN list and builds one handle of the form ciss:node:index per entry. Opening
// such a handle looks the index up in that list and keeps the address in cissDeviceInfo beside the
// open descriptor. After that issue_io_ciss_Dev picks the normal or the big ioctl, and both end in
// finish_Passthrough, where errno, sense data and controller status become a return code.
static_assert(sizeof(IOCTL_Command_struct) == 88, "CCISS_PASSTHRU block");
// Both sizes hold for 64-bit pointers: 76 bytes of address, request and error info, then the size
// fields, padding and an 8-byte buffer pointer. A build with another layout stops here instead of
// passing the driver a block it would misread.
static_assert(sizeof(BIG_IOCTL_Command_struct) == 96, "CCISS_BIG_PASSTHRU block");

namespace
{
constexpr uint8_t CISS_REPORT_PHYSICAL_LUNS_OPCODE = 0xC3;
constexpr uint32_t CISS_DEFAULT_TIMEOUT_SECONDS = 15;
// Largest value of the 16-bit buf_size in IOCTL_Command_struct; longer transfers need the big
// form.
constexpr uint32_t CISS_MAX_PASSTHROUGH = 65535;

// Accepts digits only, with no sign, blank or prefix. Leading zeros are allowed, so 007 gives 7.
// The output is written only on success.
bool parse_Decimal(const std::string& text, uint32_t maximum, uint32_t* value)
{
    // Ten digits are enough for any uint32_t, and the limit keeps total far below the 64-bit
    // range, so the multiplication cannot overflow.
    if (text.empty() || text.size() > 10)
    {
        return false;
    }
    uint64_t total = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
        total = total * 10 + static_cast<uint64_t>(c - '0');
    }
    // Compared in 64 bits before narrowing; 4294967296 would otherwise become 0 and pass.
    if (total > maximum)
    {
        return false;
    }
    *value = static_cast<uint32_t>(total);
    return true;
}

bool starts_With(const std::string& text, const char* prefix)
{
    return text.compare(0, strlen(prefix), prefix) == 0;
}

// Null marks a status without a name; print_Ciss_Status then prints the number instead.
const char* scsi_Status_Name(uint8_t status)
{
    switch (status)
    {
    case 0x00:
        return "Good";
    case 0x02:
        return "Check Condition";
    case 0x04:
        return "Condition Met";
    case 0x08:
        return "Busy";
    case 0x10:
        return "Intermediate";
    case 0x14:
        return "Intermediate Condition Met";
    case 0x18:
        return "Reservation Conflict";
    case 0x22:
        return "Command Terminated";
    case 0x28:
        return "Task Set Full";
    case 0x30:
        return "ACA Active";
    case 0x40:
        return "Task Aborted";
    default:
        return nullptr;
    }
}

void print_Ciss_Status(const ErrorInfo_struct& info)
{
    switch (info.CommandStatus)
    {
    case CMD_SUCCESS:
        drev_printf("CISS Success\n");
        break;
    case CMD_TARGET_STATUS:
    {
        drev_printf("CISS Target Status: ");
        const char* name = scsi_Status_Name(info.ScsiStatus);
        if (name != nullptr)
        {
            drev_printf("%s\n", name);
        }
        else
        {
            drev_printf("Unknown: %02X\n", info.ScsiStatus);
        }
        break;
    }
    case CMD_DATA_UNDERRUN:
        drev_printf("CISS Data Underrun\n");
        break;
    case CMD_DATA_OVERRUN:
        drev_printf("CISS Data Overrun\n");
        break;
    // MoreErrInfo is a union, so Invalid_Cmd is read under this status alone.
    case CMD_INVALID:
        drev_printf("CISS Invalid\n");
        drev_printf("\toffense_size  = %u\n", static_cast<unsigned>(info.MoreErrInfo.Invalid_Cmd.offense_size));
        drev_printf("\toffense_num   = %u\n", static_cast<unsigned>(info.MoreErrInfo.Invalid_Cmd.offense_num));
        drev_printf("\toffense_value = %u\n", static_cast<unsigned>(info.MoreErrInfo.Invalid_Cmd.offense_value));
        break;
    case CMD_PROTOCOL_ERR:
        drev_printf("CISS Protocol Error\n");
        break;
    case CMD_HARDWARE_ERR:
        drev_printf("CISS Hardware Error\n");
        break;
    case CMD_CONNECTION_LOST:
        drev_printf("CISS Connection Lost\n");
        break;
    case CMD_ABORTED:
        drev_printf("CISS Command Aborted\n");
        break;
    case CMD_ABORT_FAILED:
        drev_printf("CISS Abort Failed\n");
        break;
    case CMD_UNSOLICITED_ABORT:
        drev_printf("CISS Unsolicited Abort\n");
        break;
    case CMD_TIMEOUT:
        drev_printf("CISS Timeout\n");
        break;
    case CMD_UNABORTABLE:
        drev_printf("CISS Unabortable\n");
        break;
    default:
        drev_printf("CISS unknown error: %u\n", static_cast<unsigned>(info.CommandStatus));
        break;
    }
}

// SUCCESS means that the command made the round trip, not that the drive carried it out; the
// caller still has to look at the sense data. Underrun counts as success because a drive may have
// less to return than the buffer holds, for example 36 bytes for a 96-byte request.
eReturnValues ciss_Status_Result(const ErrorInfo_struct& info)
{
    switch (info.CommandStatus)
    {
    case CMD_SUCCESS:
    case CMD_DATA_UNDERRUN:
    case CMD_DATA_OVERRUN:
        return SUCCESS;
    case CMD_TARGET_STATUS:
        switch (info.ScsiStatus)
        {
        case 0x00:
        // Check Condition counts as delivered, since its reason is in the sense data that
        // finish_Passthrough copied out. Busy, Reservation Conflict, Task Set Full, ACA Active and
        // Task Aborted fall to the default and are reported as failures.
        case 0x02:
        case 0x04:
        case 0x10:
        case 0x14:
        case 0x22:
            return SUCCESS;
        default:
            return OS_PASSTHROUGH_FAILURE;
        }
    case CMD_INVALID:
        return OS_COMMAND_BLOCKED;
    case CMD_TIMEOUT:
        return COMMAND_TIMEOUT;
    default:
        return OS_PASSTHROUGH_FAILURE;
    }
}

// Returns false and leaves the output alone for a direction outside the three cases, so both
// senders refuse such a command before they build a block.
bool ciss_Direction(eDataDirection direction, uint8_t* cissDirection)
{
    switch (direction)
    {
    case XFER_NO_DATA:
        *cissDirection = XFER_NONE;
        return true;
    case XFER_DATA_IN:
        *cissDirection = XFER_READ;
        return true;
    case XFER_DATA_OUT:
        *cissDirection = XFER_WRITE;
        return true;
    default:
        return false;
    }
}

// Request block, LUN address and error handling shared by both ioctl forms.
void fill_Request(RequestBlock_struct* request, LUNAddr_struct* lun, const scsiIoContext* ctx,
                  const cissDeviceInfo* ciss, uint8_t addressPhysical, uint8_t direction)
{
    // With the flag clear the address stays all zero from the caller's memset, which addresses the
    // controller itself; get_CISS_Physical_LUN_Count reads the LUN list that way.
    if (addressPhysical != 0)
    {
        memcpy(lun->LunAddrBytes, ciss->physicalLocation, sizeof(lun->LunAddrBytes));
    }
    request->CDBLen = ctx->cdbLength;
    // The destination holds 16 bytes and the length is not checked here; both callers reject
    // longer CDBs first.
    memcpy(request->CDB, ctx->cdb, ctx->cdbLength);
    request->Type.Type = TYPE_CMD;
    request->Type.Attribute = ATTR_SIMPLE;
    request->Type.Direction = direction & 0x03;
    uint32_t timeout = ctx->timeoutSeconds;
    if (timeout == 0)
    {
        timeout = CISS_DEFAULT_TIMEOUT_SECONDS;
    }
    else if (timeout > UINT16_MAX)
    {
        // The driver's field has 16 bits. Without this limit a timeout of 65536 seconds would wrap
        // to 0.
        timeout = UINT16_MAX;
    }
    request->Timeout = static_cast<uint16_t>(timeout);
}

// Shared tail of both senders. errorInfo must point into the same block that is passed to the
// ioctl, since the driver writes its answer there. The block has to be zeroed beforehand, so that
// an ioctl that fails early leaves a sense length of 0 and not stack contents.
eReturnValues finish_Passthrough(scsiIoContext* ctx, cissDeviceInfo* ciss, unsigned long request, void* block,
                                 ErrorInfo_struct* errorInfo, const char* closingName)
{
    tDevice* device = ctx->device;
    drevtimer timer;
    memset(&timer, 0, sizeof(timer));
    start_Timer(&timer);
    const int ioctlResult = get_Os_Interface()->ioctl(ciss->fd, request, block);
    // Saved at once, because stop_Timer and the printing below may change errno.
    const int ioctlError = errno;
    stop_Timer(&timer);

    eReturnValues result = SUCCESS;
    if (ioctlResult < 0)
    {
        device->osInfo.lastRecordedError = static_cast<uint32_t>(ioctlError);
        if (device->verbosity > VERBOSITY_COMMAND_NAMES)
        {
            print_Errno_To_Screen(ioctlError);
        }
        result = OS_PASSTHROUGH_FAILURE;
    }
    if (ctx->senseBuffer != nullptr && ctx->senseSize > 0)
    {
        // Cleared first so that no sense data of an earlier command survives when this one returns
        // less or none.
        memset(ctx->senseBuffer, 0, ctx->senseSize);
        size_t senseLength = errorInfo->SenseLen;
        // Two limits apply, the size of the driver's field and the room the caller offers. A
        // reported length of 96 with a 32-byte field and an 18-byte buffer copies 18 bytes.
        if (senseLength > sizeof(errorInfo->SenseInfo))
        {
            senseLength = sizeof(errorInfo->SenseInfo);
        }
        if (senseLength > ctx->senseSize)
        {
            senseLength = ctx->senseSize;
        }
        memcpy(ctx->senseBuffer, errorInfo->SenseInfo, senseLength);
    }
    device->driveInfo.lastCommandTimeNs = get_Nano_Seconds(timer);
    if (device->verbosity > VERBOSITY_COMMAND_NAMES)
    {
        print_Ciss_Status(*errorInfo);
    }
    // The status block counts only if the ioctl itself worked. After a failure the result set
    // above must stand, as an untouched zeroed block would read as CMD_SUCCESS.
    if (ioctlResult >= 0)
    {
        result = ciss_Status_Result(*errorInfo);
    }
    if (device->verbosity > VERBOSITY_COMMAND_NAMES)
    {
        print_Return_Enum(closingName, result);
    }
    return result;
}
} // namespace

// Turns the node part of a handle into a device path: sg3 becomes /dev/sg3 and c0d1 becomes
// /dev/cciss/c0d1. When a name is refused, osHandle holds an empty string.
bool create_OS_CISS_Handle_Name(const char* input, char osHandle[CISS_OS_HANDLE_SIZE])
{
    if (osHandle == nullptr)
    {
        return false;
    }
    osHandle[0] = '\0';
    if (input == nullptr)
    {
        return false;
    }
    const std::string name(input);
    // Only a node directly under /dev names a controller: a separator or ".." would let the
    // handle open some other file.
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos)
    {
        return false;
    }
    std::string path;
    // Tested before the branch for a leading c, because ciss starts with that letter too.
    if (starts_With(name, "sg") || starts_With(name, "ciss") || starts_With(name, "smartpqi"))
    {
        path = "/dev/" + name;
    }
    else if (name.size() > 1 && name[0] == 'c')
    {
        // The search starts past the c. In c0d1 it finds position 2, so the controller number is
        // the text between and the disk number the rest. An empty number, as in cd1, is refused by
        // parse_Decimal.
        const size_t d = name.find('d', 1);
        uint32_t controller = 0;
        uint32_t disk = 0;
        if (d == std::string::npos || !parse_Decimal(name.substr(1, d - 1), UINT16_MAX, &controller) ||
            !parse_Decimal(name.substr(d + 1), UINT16_MAX, &disk))
        {
            return false;
        }
        // Rebuilt from the parsed numbers, so c00d01 names the same node as c0d1.
        path = "/dev/cciss/c" + std::to_string(controller) + "d" + std::to_string(disk);
    }
    else
    {
        return false;
    }
    // A name that does not fit is refused rather than cut into a different node.
    if (path.size() >= CISS_OS_HANDLE_SIZE)
    {
        return false;
    }
    memcpy(osHandle, path.c_str(), path.size() + 1);
    return true;
}

// Returns how many of the three parts were understood. ciss:sg3:4 gives 3 with /dev/sg3 and 4,
// ciss:sg3 gives 2, ciss:a/b:4 gives 1 because the node is refused, and a name with another first
// part gives 0. Both outputs are filled only when the result is 3.
int parse_CISS_Handle(const char* devName, char osHandle[CISS_OS_HANDLE_SIZE], uint16_t* physicalDriveNumber)
{
    if (devName == nullptr || osHandle == nullptr || physicalDriveNumber == nullptr)
    {
        return 0;
    }
    const std::string handle(devName);
    const size_t first = handle.find(':');
    // Without a colon first is npos and substr returns the whole name, so a plain ciss counts as
    // one part.
    if (handle.substr(0, first) != "ciss" || first == std::string::npos)
    {
        return handle.substr(0, first) == "ciss" ? 1 : 0;
    }
    const size_t second = handle.find(':', first + 1);
    if (!create_OS_CISS_Handle_Name(handle.substr(first + 1, second - first - 1).c_str(), osHandle))
    {
        return 1;
    }
    if (second == std::string::npos)
    {
        return 2;
    }
    // Text after a third colon is cut off and ignored, so ciss:sg3:4:x still gives index 4.
    const size_t third = handle.find(':', second + 1);
    uint32_t index = 0;
    if (!parse_Decimal(handle.substr(second + 1, third - second - 1), UINT16_MAX, &index))
    {
        return 2;
    }
    *physicalDriveNumber = static_cast<uint16_t>(index);
    return 3;
}

// Checks the form of the handle only. No node is opened, so true does not say that the controller
// or the drive exists.
bool is_Supported_ciss_Dev(const char* devName)
{
    if (devName == nullptr || strncmp(devName, "ciss", 4) != 0)
    {
        return false;
    }
    char osHandle[CISS_OS_HANDLE_SIZE] = {};
    uint16_t index = 0;
    return parse_CISS_Handle(devName, osHandle, &index) == 3;
}

void safe_free_ciss_dev_info(cissDeviceInfo** block)
{
    if (block != nullptr)
    {
        safe_Free(block);
    }
}

bool supports_CISS_IOCTLs(int fd)
{
    // Every node that reached this layer belongs to a CISS driver; the probe only touches the
    // driver, its answer says nothing more.
    cciss_pci_info_struct pciInfo;
    memset(&pciInfo, 0, sizeof(pciInfo));
    get_Os_Interface()->ioctl(fd, CCISS_GETPCIINFO, &pciInfo);
    return true;
}

bool is_SmartPQI_Unique_IOCTLs_Supported(int /*fd*/)
{
    return false;
}

// A nonzero addressPhysical sends to the drive in physicalLocation, zero to the controller. The
// limits must be checked before the block is filled: fill_Request copies the CDB into 16 bytes,
// and the data size is cast to 16 bits.
eReturnValues ciss_Passthrough(scsiIoContext* scsiIoCtx, uint8_t addressPhysical)
{
    if (scsiIoCtx == nullptr || scsiIoCtx->device == nullptr || scsiIoCtx->device->osInfo.cissDeviceInfo == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = scsiIoCtx->device;
    cissDeviceInfo* ciss = device->osInfo.cissDeviceInfo;
    if (device->verbosity > VERBOSITY_COMMAND_NAMES)
    {
        drev_printf("Sending CISS Passthrough command\n");
    }
    if (scsiIoCtx->cdbLength > 16 || scsiIoCtx->dataSize > CISS_MAX_PASSTHROUGH)
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }
    if (ciss->smartPqiUniqueIoctls)
    {
        return BAD_PARAMETER;
    }
    uint8_t direction = XFER_NONE;
    if (!ciss_Direction(scsiIoCtx->direction, &direction))
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }
    IOCTL_Command_struct command;
    memset(&command, 0, sizeof(command));
    fill_Request(&command.Request, &command.LUN_info, scsiIoCtx, ciss, addressPhysical, direction);
    if (scsiIoCtx->direction != XFER_NO_DATA && scsiIoCtx->dataBuffer != nullptr)
    {
        command.buf_size = static_cast<uint16_t>(scsiIoCtx->dataSize);
        command.buf = scsiIoCtx->dataBuffer;
    }
    return finish_Passthrough(scsiIoCtx, ciss, CCISS_PASSTHRU, &command, &command.error_info, "Ciss Passthrough");
}

eReturnValues ciss_Big_Passthrough(scsiIoContext* scsiIoCtx, uint8_t addressPhysical)
{
    if (scsiIoCtx == nullptr || scsiIoCtx->device == nullptr || scsiIoCtx->device->osInfo.cissDeviceInfo == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = scsiIoCtx->device;
    cissDeviceInfo* ciss = device->osInfo.cissDeviceInfo;
    if (scsiIoCtx->cdbLength > 16 || scsiIoCtx->dataSize > CISS_BIG_PASSTHROUGH_MAX)
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }
    if (device->verbosity > VERBOSITY_COMMAND_NAMES)
    {
        drev_printf("Sending CISS Big Passthrough\n");
    }
    uint8_t direction = XFER_NONE;
    if (!ciss_Direction(scsiIoCtx->direction, &direction))
    {
        return OS_COMMAND_NOT_AVAILABLE;
    }
    BIG_IOCTL_Command_struct command;
    memset(&command, 0, sizeof(command));
    fill_Request(&command.Request, &command.LUN_info, scsiIoCtx, ciss, addressPhysical, direction);
    if (scsiIoCtx->direction != XFER_NO_DATA && scsiIoCtx->dataBuffer != nullptr)
    {
        // malloc_size is the piece size in which the driver buffers the transfer; the same value
        // in both fields asks for a single piece.
        command.malloc_size = scsiIoCtx->dataSize;
        command.buf_size = scsiIoCtx->dataSize;
        command.buf = scsiIoCtx->dataBuffer;
    }
    return finish_Passthrough(scsiIoCtx, ciss, CCISS_BIG_PASSTHRU, &command, &command.error_info,
                              "Ciss Big Passthrough");
}

// Installed as the device's issueIo, so commands sent here carry the drive's address. A transfer
// of 65536 bytes takes the big ioctl where that is supported; otherwise ciss_Passthrough refuses
// it with OS_COMMAND_NOT_AVAILABLE. It is not split.
eReturnValues issue_io_ciss_Dev(scsiIoContext* scsiIoCtx)
{
    if (scsiIoCtx == nullptr || scsiIoCtx->device == nullptr || scsiIoCtx->device->osInfo.cissDeviceInfo == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (scsiIoCtx->dataSize > CISS_MAX_PASSTHROUGH && scsiIoCtx->device->osInfo.cissDeviceInfo->bigPassthroughSupported)
    {
        return ciss_Big_Passthrough(scsiIoCtx, 1);
    }
    return ciss_Passthrough(scsiIoCtx, 1);
}

namespace
{
// The allocation length is big-endian in bytes 6 to 9: 1032 is 0408h, so byte 8 holds 04h and byte
// 9 holds 08h.
void fill_Report_Physical_Luns_Cdb(uint8_t cdb[12], uint8_t reportFormat, uint32_t length)
{
    memset(cdb, 0, 12);
    cdb[0] = CISS_REPORT_PHYSICAL_LUNS_OPCODE;
    cdb[1] = reportFormat;
    cdb[6] = static_cast<uint8_t>(length >> 24);
    cdb[7] = static_cast<uint8_t>(length >> 16);
    cdb[8] = static_cast<uint8_t>(length >> 8);
    cdb[9] = static_cast<uint8_t>(length);
}

uint32_t be32(const uint8_t* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3];
}

// Entries the returned list holds, limited to what the buffer actually carries.
uint32_t listed_Entries(const uint8_t* list, uint32_t bufferLength)
{
    // The list starts with its length in bytes, not counting the 8-byte header, and each entry
    // takes 8 bytes, so a length of 24 means 3 entries. bufferLength must be at least 8, or the
    // subtraction below would wrap.
    uint32_t entries = be32(list) / 8;
    const uint32_t room = (bufferLength - 8) / 8;
    return entries > room ? room : entries;
}
} // namespace

eReturnValues ciss_Scsi_Report_Physical_LUNs(tDevice* device, uint8_t reportFormat, uint8_t* ptrData,
                                             uint32_t dataLength)
{
    if (device == nullptr || ptrData == nullptr || dataLength == 0)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12];
    fill_Report_Physical_Luns_Cdb(cdb, reportFormat, dataLength);
    return scsi_Send_Cdb(device, cdb, sizeof(cdb), ptrData, dataLength, XFER_DATA_IN, device->driveInfo.lastSenseData,
                         SENSE_DATA_SIZE, CISS_DEFAULT_TIMEOUT_SECONDS);
}

eReturnValues get_Physical_Device_Location_Data(tDevice* device, uint8_t physicalLocation[8])
{
    if (device == nullptr || physicalLocation == nullptr || device->osInfo.cissDeviceInfo == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t* list = static_cast<uint8_t*>(
        safe_calloc_aligned(CISS_REPORT_PHYSICAL_LUNS_LENGTH, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (list == nullptr)
    {
        return MEMORY_FAILURE;
    }
    eReturnValues result = ciss_Scsi_Report_Physical_LUNs(device, 0, list, CISS_REPORT_PHYSICAL_LUNS_LENGTH);
    if (result == SUCCESS)
    {
        const uint16_t index = device->osInfo.cissDeviceInfo->lunIndex;
        // A nonzero byte 4 marks an entry format that the 8-byte steps do not fit. Index 2 needs
        // at least three entries and is copied from bytes 24 to 31.
        if (list[4] == 0 && listed_Entries(list, CISS_REPORT_PHYSICAL_LUNS_LENGTH) > index)
        {
            memcpy(physicalLocation, list + 8 + static_cast<size_t>(index) * 8, 8);
        }
        else
        {
            result = NOT_SUPPORTED;
        }
    }
    safe_Free_aligned(&list);
    return result;
}

// The descriptor is borrowed and stays open. The count is left untouched when the passthrough
// fails, so a caller has to set it beforehand or test the result.
eReturnValues get_CISS_Physical_LUN_Count(int fd, uint32_t* count)
{
    if (count == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t* list = static_cast<uint8_t*>(safe_calloc_aligned(CISS_REPORT_PHYSICAL_LUNS_LENGTH, sizeof(uint8_t), 8));
    if (list == nullptr)
    {
        return MEMORY_FAILURE;
    }
    // A throw-away record carries the controller descriptor through the passthrough.
    tDevice* temporary = static_cast<tDevice*>(safe_calloc(1, sizeof(tDevice)));
    cissDeviceInfo* ciss = static_cast<cissDeviceInfo*>(safe_calloc(1, sizeof(cissDeviceInfo)));
    if (temporary == nullptr || ciss == nullptr)
    {
        safe_Free(&temporary);
        safe_Free(&ciss);
        safe_Free_aligned(&list);
        return MEMORY_FAILURE;
    }
    get_Version_Block(&temporary->versionBlock);
    temporary->osInfo.fd = fd;
    // finish_Passthrough sends on the descriptor in this block, not on osInfo.fd, so it has to be
    // set here as well.
    ciss->fd = fd;
    temporary->osInfo.cissDeviceInfo = ciss;

    scsiIoContext ctx;
    memset(&ctx, 0, sizeof(ctx));
    ctx.device = temporary;
    fill_Report_Physical_Luns_Cdb(ctx.cdb, 0, CISS_REPORT_PHYSICAL_LUNS_LENGTH);
    ctx.cdbLength = 12;
    ctx.direction = XFER_DATA_IN;
    ctx.dataBuffer = list;
    ctx.dataSize = CISS_REPORT_PHYSICAL_LUNS_LENGTH;
    ctx.senseBuffer = temporary->driveInfo.lastSenseData;
    ctx.senseSize = SENSE_DATA_SIZE;
    ctx.timeoutSeconds = CISS_DEFAULT_TIMEOUT_SECONDS;
    // Zero addresses the controller, which owns the LUN list. A Check Condition also arrives as
    // SUCCESS; if no data came with it, the zeroed list reads as no entries.
    const eReturnValues result = ciss_Passthrough(&ctx, 0);
    if (result == SUCCESS)
    {
        if (list[4] != 0)
        {
            drev_perror("Unknown data return format when looking for CISS devices.\n");
            *count = 0;
        }
        else
        {
            *count = listed_Entries(list, CISS_REPORT_PHYSICAL_LUNS_LENGTH);
        }
    }
    safe_Free(&ciss);
    safe_Free(&temporary);
    safe_Free_aligned(&list);
    return result;
}

// Opens one drive from its ciss:node:index handle. The record's versionBlock must already be set.
// Each opened drive gets its own descriptor on the controller node, which close_CISS_RAID_Device
// later closes together with freeing the block.
eReturnValues get_CISS_RAID_Device(const char* filename, tDevice* device)
{
    if (filename == nullptr || device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!validate_Device_Struct(device->versionBlock))
    {
        return LIBRARY_MISMATCH;
    }
    snprintf(device->osInfo.handleName, sizeof(device->osInfo.handleName), "%s", filename);
    char controllerNode[CISS_OS_HANDLE_SIZE] = {};
    uint16_t index = 0;
    if (parse_CISS_Handle(filename, controllerNode, &index) != 3)
    {
        return FAILURE;
    }
    device->osInfo.cissDeviceInfo = static_cast<cissDeviceInfo*>(safe_calloc(1, sizeof(cissDeviceInfo)));
    if (device->osInfo.cissDeviceInfo == nullptr)
    {
        return FAILURE;
    }
    cissDeviceInfo* ciss = device->osInfo.cissDeviceInfo;
    ciss->fd = get_Os_Interface()->open(controllerNode, O_RDWR | O_NONBLOCK);
    if (ciss->fd < 0)
    {
        device->osInfo.lastRecordedError = static_cast<uint32_t>(errno);
        device->osInfo.fd = -1;
        return FILE_OPEN_ERROR;
    }
    supports_CISS_IOCTLs(ciss->fd);
    ciss->lunIndex = index;
    device->issueIo = issue_io_ciss_Dev;
    device->driveInfo.driveType = SCSI_DRIVE;
    device->driveInfo.interfaceType = RAID_INTERFACE;
    snprintf(device->osInfo.friendlyName, sizeof(device->osInfo.friendlyName), "%s", filename);
    device->osInfo.minimumAlignment = 8;
    ciss->smartPqiUniqueIoctls = is_SmartPQI_Unique_IOCTLs_Supported(ciss->fd);
    device->osInfo.fd = ciss->fd;
    device->driveInfo.passthroughHacks.ataHacks.forceDmaProtocol = true;

    // The address is still zero from the allocation, so a request sent now with physical
    // addressing reaches the controller. Once the address is stored, the same path leads to the
    // drive, so the lookup has to come before fill_Drive_Info_Data.
    const eReturnValues location = get_Physical_Device_Location_Data(device, ciss->physicalLocation);
    if (location != SUCCESS)
    {
        // The descriptor is kept in the block, so it must be closed before the block is freed.
        get_Os_Interface()->close(ciss->fd);
        device->osInfo.fd = -1;
        safe_free_ciss_dev_info(&device->osInfo.cissDeviceInfo);
        return location;
    }
    return fill_Drive_Info_Data(device);
}

// The block is freed even if closing fails; the error is then kept in lastRecordedError and the
// result is still SUCCESS. A negative descriptor, left by a failed open, is not passed to close.
eReturnValues close_CISS_RAID_Device(tDevice* device)
{
    if (device == nullptr || device->osInfo.cissDeviceInfo == nullptr)
    {
        return MEMORY_FAILURE;
    }
    cissDeviceInfo* ciss = device->osInfo.cissDeviceInfo;
    if (ciss->fd >= 0)
    {
        if (get_Os_Interface()->close(ciss->fd) == 0)
        {
            ciss->fd = -1;
            device->osInfo.lastRecordedError = 0;
        }
        else
        {
            device->osInfo.lastRecordedError = static_cast<uint32_t>(errno);
        }
    }
    device->osInfo.fd = -1;
    safe_free_ciss_dev_info(&device->osInfo.cissDeviceInfo);
    return SUCCESS;
}

namespace
{
bool is_Ciss_Candidate(const raidHandleToScan* node)
{
    return (node->raidTypeHint & (RAID_HINT_CISS | RAID_HINT_ANY)) != 0;
}

// Scan entries may be bare names or full paths: sg3 becomes /dev/sg3, while /dev/sg3 stays as it
// is.
std::string controller_Path(const raidHandleToScan* node)
{
    const std::string name(node->handleName);
    return name.find("/dev/") != std::string::npos ? name : "/dev/" + name;
}

// Gives c0d0 for /dev/cciss/c0d0, which create_OS_CISS_Handle_Name turns back into the same path
// when the handle is opened.
std::string last_Component(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Unlinks the node, moving the head on when it was the head; returns the successor.
raidHandleToScan* drop_Node(raidHandleToScan* node, raidHandleToScan* previous, raidHandleToScan** head)
{
    // Compared before the removal, because node must not be relied on once remove_RAID_Handle has
    // taken it out.
    const bool wasHead = (*head == node);
    raidHandleToScan* next = remove_RAID_Handle(node, previous);
    if (wasHead)
    {
        *head = next;
    }
    return next;
}
} // namespace

// Adds up the drives behind each candidate controller. An opened controller leaves the list even
// if its LUN query fails, while entries without the hint and nodes that cannot be opened stay in
// it. A null or empty list gives a count of 0.
eReturnValues get_CISS_RAID_Device_Count(int32_t* numberOfDevices, uint64_t /*flags*/,
                                         raidHandleToScan** beginningOfList)
{
    if (numberOfDevices == nullptr)
    {
        return BAD_PARAMETER;
    }
    int32_t total = 0;
    raidHandleToScan* previous = nullptr;
    raidHandleToScan* node = beginningOfList != nullptr ? *beginningOfList : nullptr;
    while (node != nullptr)
    {
        if (!is_Ciss_Candidate(node))
        {
            previous = node;
            node = node->next;
            continue;
        }
        const std::string path = controller_Path(node);
        const int fd = get_Os_Interface()->open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (fd < 0)
        {
            const int error = errno;
            drev_printf("Failed to open handle with error: ");
            print_Errno_To_Screen(error);
            previous = node;
            node = node->next;
            continue;
        }
        supports_CISS_IOCTLs(fd);
        uint32_t found = 0;
        if (get_CISS_Physical_LUN_Count(fd, &found) == SUCCESS)
        {
            total += static_cast<int32_t>(found);
        }
        // previous is not moved, since it now stands directly before the returned successor.
        node = drop_Node(node, previous, beginningOfList);
        get_Os_Interface()->close(fd);
    }
    *numberOfDevices = total;
    return SUCCESS;
}

// Fills the array with one record per drive and takes each controller it opened off the list. An
// empty list is SUCCESS, and that is tested before the array, so a caller with nothing to scan may
// pass a null array. The walk ends when the array is full, leaving later nodes in the list.
eReturnValues get_CISS_RAID_Device_List(tDevice* ptrToDeviceList, uint32_t sizeInBytes, versionBlock ver,
                                        uint64_t deviceScanFlags, raidHandleToScan** beginningOfList)
{
    if (beginningOfList == nullptr || *beginningOfList == nullptr)
    {
        return SUCCESS;
    }
    if (ptrToDeviceList == nullptr || sizeInBytes == 0)
    {
        return BAD_PARAMETER;
    }
    if (!validate_Device_Struct(ver))
    {
        return LIBRARY_MISMATCH;
    }
    const uint32_t capacity = sizeInBytes / sizeof(tDevice);
    uint32_t used = 0;
    uint32_t failures = 0;
    raidHandleToScan* previous = nullptr;
    raidHandleToScan* node = *beginningOfList;
    while (node != nullptr && used < capacity)
    {
        if (!is_Ciss_Candidate(node))
        {
            previous = node;
            node = node->next;
            continue;
        }
        const std::string path = controller_Path(node);
        const int fd = get_Os_Interface()->open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (fd < 0)
        {
            previous = node;
            node = node->next;
            continue;
        }
        supports_CISS_IOCTLs(fd);
        uint32_t found = 0;
        if (get_CISS_Physical_LUN_Count(fd, &found) == SUCCESS)
        {
            const std::string nodeName = last_Component(path);
            // parse_CISS_Handle refuses an index above 65535, so the loop stops there. When the
            // array fills up, the controller's remaining drives are not listed.
            for (uint32_t index = 0; index < found && index <= UINT16_MAX && used < capacity; ++index)
            {
                char handle[CISS_HANDLE_MAX_LENGTH + 1] = {};
                snprintf(handle, sizeof(handle), "ciss:%s:%" PRIu32, nodeName.c_str(), index);
                tDevice* record = &ptrToDeviceList[used];
                // Wiping the record also clears its version, which get_CISS_RAID_Device checks, so
                // the version and the scan flags are set after this.
                memset(record, 0, sizeof(tDevice));
                record->versionBlock = ver;
                record->deviceScanFlags = deviceScanFlags;
                if (get_CISS_RAID_Device(handle, record) != SUCCESS)
                {
                    ++failures;
                }
                // A drive that failed to open keeps its slot, so callers must expect records in
                // the array that are not usable.
                ++used;
            }
        }
        node = drop_Node(node, previous, beginningOfList);
        get_Os_Interface()->close(fd);
    }
    // Of five records, five failures give FAILURE and two give the warning. Both counters are also
    // equal at 0, when no record was filled.
    if (used == failures)
    {
        return FAILURE;
    }
    return failures > 0 ? WARNING_NOT_ALL_DEVICES_ENUMERATED : SUCCESS;
}

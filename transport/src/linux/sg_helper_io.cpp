// SCSI commands out of the library: the road by interface type, and SG_IO with its status mapping.
#include "linux/sg_helper_internal.h"

#include "device/command_timeout.h"
#include "memory_safety.h"
#include "os_interface.h"
#include "output_sink.h"
#include "precision_timer.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "linux/sg_helper_common.h"
#include "sntl/sntl_helper.h"

#include <cerrno>
#include <linux/bsg.h>
#include <scsi/sg.h>
#include <unistd.h>

namespace
{
// The sg driver's "direction not known" value, which the C library's <scsi/sg.h> leaves out.
constexpr int SG_DIRECTION_UNKNOWN = -5;
// Used when the caller gives no sense buffer; it has to stay within SG_MAX_SENSE_SIZE.
constexpr uint32_t SG_INTERNAL_SENSE_SIZE = 252;
// The header's mx_sb_len is an unsigned char, so 255 is the largest length it can carry.
constexpr uint32_t SG_MAX_SENSE_SIZE = 255;

// The same code as entry 7 of the table in host_Status_Text, "Internal Adapter Error".
constexpr uint8_t HOST_STATUS_ERROR = 0x07;

// Both two-way directions leave the switch and become SG_DIRECTION_UNKNOWN, as does any value
// outside the enumeration.
int sg_Direction(eDataDirection direction)
{
    switch (direction)
    {
    case XFER_NO_DATA:
        return SG_DXFER_NONE;
    case XFER_DATA_IN:
        return SG_DXFER_FROM_DEV;
    case XFER_DATA_OUT:
        return SG_DXFER_TO_DEV;
    case XFER_DATA_IN_OUT:
    case XFER_DATA_OUT_IN:
        break;
    }
    return SG_DIRECTION_UNKNOWN;
}

// Takes the SCSI status byte shifted right by one, not the byte itself: Check Condition is 02h on
// the wire and 01h here, Reservation Conflict 18h and 0Ch.
const char* masked_Status_Text(uint8_t status)
{
    switch (status)
    {
    case 0x00:
        return " - Good";
    case 0x01:
        return " - Check Condition";
    case 0x02:
        return " - Condition Good";
    case 0x04:
        return " - Busy";
    case 0x08:
        return " - Intermediate Good";
    case 0x0A:
        return " - Intermediate C Good";
    case 0x0C:
        return " - Reservation Conflict";
    case 0x11:
        return " - Command Terminated";
    case 0x14:
        return " - Queue Full";
    case 0x20:
        return " - Task Aborted";
    default:
        return " - Unknown Masked Status";
    }
}

const char* host_Status_Text(uint16_t status)
{
    // Indexed by the host status code, so the order of the entries matters; a code past the end
    // gets the unknown text.
    static const char* const texts[] = {
        " - No Error",
        " - Could Not Connect",
        " - Bus Busy",
        " - Timed Out",
        " - Bad Target Device",
        " - Abort",
        " - Parity Error",
        " - Internal Adapter Error",
        " - SCSI Bus/Device Has Been Reset",
        " - Bad Interrupt",
        " - Forced Passthrough Past Mid-Layer",
        " - Soft Error, Retry?",
    };
    return status < sizeof(texts) / sizeof(texts[0]) ? texts[status] : " - Unknown Host Status";
}

const char* driver_Status_Text(uint16_t status)
{
    static const char* const texts[] = {
        " - Driver OK",          " - Driver Busy",       " - Driver Soft Error",
        " - Driver Media Error", " - Driver Error",      " - Driver Invalid",
        " - Driver Timeout",     " - Driver Hard Error", " - Driver Sense Data Available",
    };
    // The low four bits hold the driver's code and the next four its suggestion. A status of 28h
    // gives 8 here, "Driver Sense Data Available", and 2 in driver_Suggestion_Text, "Suggest
    // Abort".
    uint16_t low = status & 0x0F;
    return low < sizeof(texts) / sizeof(texts[0]) ? texts[low] : " - Unknown Driver Error";
}

const char* driver_Suggestion_Text(uint16_t status)
{
    switch ((status >> 4) & 0x0F)
    {
    case 0:
        return "";
    case 1:
        return " - Suggest Retry";
    case 2:
        return " - Suggest Abort";
    case 3:
        return " - Suggest Remap";
    case 4:
        return " - Suggest Die";
    case 8:
        return " - Suggest Sense";
    default:
        return " - Unknown suggestion";
    }
}

const char* io_Kind_Text(unsigned int info)
{
    // Bits 1 and 2 tell the kind of I/O; bit 0 is SG_INFO_CHECK and is shifted out. An info of 03h
    // therefore reads as direct I/O with a status to check.
    switch ((info >> 1) & 0x03)
    {
    case 0:
        return "SG IO Issued as Indirect IO";
    case 1:
        return "SG IO Issued as Direct IO";
    case 2:
        return "SG IO Issued as Mixed IO";
    default:
        return "SG IO Issued as Unknown IO type";
    }
}

// The bsg driver takes only the sg v4 header: the same request is carried in it and its answer
// is written back into the v3 header, so both node kinds share the status handling.
int sg_Io_Through_Bsg(int fd, sg_io_hdr_t& header)
{
    sg_io_v4 request = {};
    // The v4 header is marked by 'Q', as the v3 header is by 'S'.
    request.guard = 'Q';
    request.protocol = BSG_PROTOCOL_SCSI;
    request.subprotocol = BSG_SUB_PROTOCOL_SCSI_CMD;
    request.request_len = header.cmd_len;
    request.request = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(header.cmdp));
    request.max_response_len = header.mx_sb_len;
    request.response = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(header.sbp));
    uint64_t data = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(header.dxferp));
    // The two tests exclude directions instead of naming them, so SG_DIRECTION_UNKNOWN passes
    // both: a two-way command gets the same buffer and length as output and as input.
    if (header.dxfer_direction != SG_DXFER_NONE && header.dxfer_direction != SG_DXFER_FROM_DEV)
    {
        request.dout_xfer_len = header.dxfer_len;
        request.dout_xferp = data;
    }
    if (header.dxfer_direction != SG_DXFER_NONE && header.dxfer_direction != SG_DXFER_TO_DEV)
    {
        request.din_xfer_len = header.dxfer_len;
        request.din_xferp = data;
    }
    request.timeout = header.timeout;
    int answer = get_Os_Interface()->ioctl(fd, SG_IO, &request);
    // On failure the v3 header keeps its request values and errno is left for the caller to read.
    if (answer >= 0)
    {
        header.status = static_cast<unsigned char>(request.device_status);
        // Rebuilds the shifted form check_Sg_Statuses expects: a device status of 02h becomes 01h.
        header.masked_status = static_cast<unsigned char>((request.device_status >> 1) & 0x7F);
        header.host_status = static_cast<unsigned short>(request.transport_status);
        header.driver_status = static_cast<unsigned short>(request.driver_status);
        // Limited to the size of the sense buffer, which also makes the value fit the one-byte
        // field.
        header.sb_len_wr = static_cast<unsigned char>(request.response_len < header.mx_sb_len ? request.response_len
                                                                                              : header.mx_sb_len);
        // Carries SG_INFO_CHECK along; without it send_sg_io would skip the status checks for a
        // bsg node.
        header.info = request.info;
    }
    return answer;
}

// SG_IO on the record's own handle: the sg v3 header, or its v4 form for a bsg node.
int sg_Io_On_Handle(const tOSInfo& os, sg_io_hdr_t& header)
{
    // The name decides the header form, so handleName must describe the node that fd was opened
    // on.
    return is_Block_SCSI_Generic_Handle(os.handleName) ? sg_Io_Through_Bsg(os.fd, header)
                                                       : get_Os_Interface()->ioctl(os.fd, SG_IO, &header);
}

bool is_Page_Aligned(const void* buffer)
{
    // A failed sysconf gives -1 and counts as not aligned, which keeps the command on the handle.
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 && reinterpret_cast<uintptr_t>(buffer) % static_cast<uintptr_t>(pageSize) == 0;
}

// A command that moves LBA data in one direction from a page-aligned buffer goes to the block
// twin, opened on first use. An unaligned buffer would be copied there as well (and could span
// one page more than the queue's segments allow), so it stays on the handle.
bool data_Through_Block_Node(tDevice* device, const scsiIoContext& ctx)
{
    tOSInfo& os = device->osInfo;
    // The buffer is tested for null before its alignment, because address 0 would pass as aligned.
    // The CDB is examined last, so other commands neither open the twin nor change the flag.
    if (!os.blockNodeForData || ctx.dataSize == 0 || ctx.dataBuffer == nullptr ||
        (ctx.direction != XFER_DATA_IN && ctx.direction != XFER_DATA_OUT) || !is_Page_Aligned(ctx.dataBuffer) ||
        !is_Lba_Data_Command(ctx.cdb, ctx.cdbLength))
    {
        return false;
    }
    if (!open_fd2_Quietly(device))
    {
        // One failed open turns this road off for later commands too, so they don't retry the open
        // each time. set_Os_Transfer_Facts decides the flag anew.
        os.blockNodeForData = false;
        return false;
    }
    return true;
}

// The three status checks of a completed SG_IO with SG_INFO_CHECK set; without sense data each
// non-zero status decides the result (the last one wins).
eReturnValues check_Sg_Statuses(const tDevice* device, const sg_io_hdr_t& header, uint8_t opcode, eReturnValues result)
{
    bool verbose = device->verbosity > VERBOSITY_COMMAND_NAMES;
    // With sense data present the incoming result passes through unchanged, and the caller judges
    // the command by its sense key.
    bool noSense = header.sb_len_wr == 0;
    if (header.masked_status != 0)
    {
        if (verbose)
        {
            drev_printf("SG Masked Status = %02Xh%s\n", header.masked_status, masked_Status_Text(header.masked_status));
        }
        if (noSense)
        {
            if (verbose)
            {
                drev_printf("\t(Masked Status) Sense data not available, assuming OS_PASSTHROUGH_FAILURE\n");
            }
            result = OS_PASSTHROUGH_FAILURE;
        }
    }
    if (header.host_status != 0)
    {
        if (verbose)
        {
            drev_printf("SG Host Status = %02Xh%s\n", header.host_status, host_Status_Text(header.host_status));
        }
        if (noSense)
        {
            // A security protocol command that ends with host status 07h and no sense data is
            // reported as blocked by the system, not as a general failure. A non-zero driver
            // status below still replaces this result.
            if (header.host_status == HOST_STATUS_ERROR &&
                (opcode == SCSI_OP_SECURITY_PROTOCOL_IN || opcode == SCSI_OP_SECURITY_PROTOCOL_OUT))
            {
                if (verbose)
                {
                    drev_printf("\tSpecial Case: Security Protocol Command Blocked\n");
                }
                result = OS_COMMAND_BLOCKED;
            }
            else
            {
                if (verbose)
                {
                    drev_printf("\t(Host Status) Sense data not available, assuming OS_PASSTHROUGH_FAILURE\n");
                }
                result = OS_PASSTHROUGH_FAILURE;
            }
        }
    }
    if (header.driver_status != 0)
    {
        if (verbose)
        {
            drev_printf("SG Driver Status = %02Xh%s%s\n", header.driver_status,
                        driver_Status_Text(header.driver_status), driver_Suggestion_Text(header.driver_status));
        }
        if (noSense)
        {
            if (verbose)
            {
                drev_printf("\t(Driver Status) Sense data not available, assuming OS_PASSTHROUGH_FAILURE\n");
            }
            result = OS_PASSTHROUGH_FAILURE;
        }
    }
    return result;
}
} // namespace

// The SG_IO and RAID roads share the pause at the end, which runs whether the command succeeded or
// failed. Refusals and the NVMe road return before it.
eReturnValues send_IO(scsiIoContext* scsiIoCtx)
{
    if (scsiIoCtx == nullptr || scsiIoCtx->device == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = scsiIoCtx->device;
    eReturnValues result = FAILURE;
    switch (device->driveInfo.interfaceType)
    {
    case IDE_INTERFACE:
    case SCSI_INTERFACE:
    case USB_INTERFACE:
    case IEEE_1394_INTERFACE:
        result = send_sg_io(scsiIoCtx);
        break;
    case RAID_INTERFACE:
        if (device->issueIo == nullptr)
        {
            if (device->verbosity > VERBOSITY_QUIET)
            {
                drev_printf("No Raid PassThrough IO Routine present for this device\n");
            }
            return FAILURE;
        }
        result = device->issueIo(scsiIoCtx);
        break;
    case NVME_INTERFACE:
        // Each NVMe command the translator sends pauses on its own.
        return sntl_Translate_SCSI_Command(device, scsiIoCtx);
    default:
        if (device->verbosity > VERBOSITY_QUIET)
        {
            drev_printf("Target Device does not have a valid interface %d\n",
                        static_cast<int>(device->driveInfo.interfaceType));
        }
        return FAILURE;
    }
    pause_After_Command(device);
    return result;
}

// Runs in a fixed order: settle the sense buffer, check CDB and direction, fill the header, choose
// the node, send, then read sense and statuses. SUCCESS says only that the command got through; a
// command the drive rejected with sense data also returns SUCCESS, with the reason in
// returnStatus.
eReturnValues send_sg_io(scsiIoContext* scsiIoCtx)
{
    if (scsiIoCtx == nullptr || scsiIoCtx->device == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = scsiIoCtx->device;
    if (device->verbosity > VERBOSITY_COMMAND_VERBOSE)
    {
        drev_printf("Sending command with send_IO\n");
    }

    uint8_t* sense = scsiIoCtx->senseBuffer;
    uint32_t senseSize = scsiIoCtx->senseSize;
    uint8_t* internalSense = nullptr;
    // A pointer without a size, or a size without a pointer, counts as no buffer. The internal one
    // lets returnStatus be filled all the same, though the raw sense bytes are then lost to the
    // caller.
    if (sense == nullptr || senseSize == 0)
    {
        internalSense = static_cast<uint8_t*>(
            safe_calloc_aligned(SG_INTERNAL_SENSE_SIZE, sizeof(uint8_t), device->osInfo.minimumAlignment));
        if (internalSense == nullptr)
        {
            return MEMORY_FAILURE;
        }
        sense = internalSense;
        senseSize = SG_INTERNAL_SENSE_SIZE;
    }
    // Without this limit the cast to mx_sb_len would wrap: a 256-byte buffer would be announced as
    // 0 bytes and no sense data would come back.
    if (senseSize > SG_MAX_SENSE_SIZE)
    {
        senseSize = SG_MAX_SENSE_SIZE;
    }

    // The driver reads cmd_len bytes from the context's CDB array, never more than it holds.
    if (scsiIoCtx->cdbLength == 0 || scsiIoCtx->cdbLength > SCSI_IO_CONTEXT_CDB_SIZE)
    {
        // From here on each early return has to release the internal sense buffer first.
        safe_Free_aligned(&internalSense);
        return BAD_PARAMETER;
    }
    // Catches a number outside the enumeration, which sg_Direction would otherwise turn into an
    // unknown direction and send.
    if (scsiIoCtx->direction < XFER_NO_DATA || scsiIoCtx->direction > XFER_DATA_OUT_IN)
    {
        if (device->verbosity > VERBOSITY_QUIET)
        {
            drev_printf("%s Didn't understand direction\n", "send_sg_io");
        }
        safe_Free_aligned(&internalSense);
        return BAD_PARAMETER;
    }

    sg_io_hdr_t header = {};
    header.interface_id = 'S';
    header.dxfer_direction = sg_Direction(scsiIoCtx->direction);
    header.cmd_len = scsiIoCtx->cdbLength;
    header.cmdp = scsiIoCtx->cdb;
    header.mx_sb_len = static_cast<unsigned char>(senseSize);
    header.sbp = sense;
    header.dxfer_len = scsiIoCtx->dataSize;
    header.dxferp = scsiIoCtx->dataBuffer;
    // The context gives its timeout in seconds, the header takes milliseconds.
    header.timeout = command_Timeout_Milliseconds(command_Timeout_Seconds(device, scsiIoCtx->timeoutSeconds));

    // FFh means that no sense data arrived. It stays when the ioctl fails or the drive returns
    // none, and it clears what an earlier command left in a reused context.
    scsiIoCtx->returnStatus.format = 0xFF;
    scsiIoCtx->returnStatus.senseKey = 0;
    scsiIoCtx->returnStatus.asc = 0;
    scsiIoCtx->returnStatus.ascq = 0;
    scsiIoCtx->returnStatus.fru = 0;

    eReturnValues result = SUCCESS;
    // Chosen (and the twin opened) before the clock starts: the command's time is the ioctl's.
    const bool throughBlockNode = data_Through_Block_Node(device, *scsiIoCtx);
    drevtimer timer = {};
    start_Timer(&timer);
    int answer = -1;
    bool sent = false;
    if (throughBlockNode)
    {
        // The ioctl may write into the header, so the copy lets the second attempt start from the
        // original request.
        const sg_io_hdr_t request = header;
        answer = get_Os_Interface()->ioctl(device->osInfo.secondFd, SG_IO, &header);
        // Only a refused ioctl counts as not sent. A command that completed with a bad status is
        // not repeated on the handle, so a write isn't issued twice.
        sent = answer >= 0;
        if (!sent)
        {
            // Refused before it reached the drive: the SCSI generic node takes it, now and later.
            device->osInfo.blockNodeForData = false;
            header = request;
        }
    }
    // Reached both by commands that never qualified for the block node and by those it refused.
    if (!sent)
    {
        answer = sg_Io_On_Handle(device->osInfo, header);
    }
    // Saved at once, since stopping the timer or printing could change errno. After a fallback it
    // belongs to the second ioctl; it has a meaning only when answer is negative.
    int error = errno;
    stop_Timer(&timer);

    if (answer < 0)
    {
        result = pass_Through_Ioctl_Failed(device, error);
    }
    else
    {
        // Sense data is read whether or not SG_INFO_CHECK is set, so returnStatus is filled even
        // when the status checks below are skipped.
        if (header.sb_len_wr != 0)
        {
            scsiIoCtx->returnStatus.format = sense[0];
            // Keeps the parser within the buffer: with 18 bytes written into a 252-byte buffer, it
            // looks at 18.
            uint32_t written = header.sb_len_wr < senseSize ? header.sb_len_wr : senseSize;
            get_Sense_Key_ASC_ASCQ_FRU(sense, written, &scsiIoCtx->returnStatus.senseKey, &scsiIoCtx->returnStatus.asc,
                                       &scsiIoCtx->returnStatus.ascq, &scsiIoCtx->returnStatus.fru);
        }
        if (device->verbosity > VERBOSITY_COMMAND_NAMES)
        {
            drev_printf("%s\n", io_Kind_Text(header.info));
        }
        // Without this flag the statuses are not looked at and the result stays SUCCESS.
        if ((header.info & SG_INFO_CHECK) != 0)
        {
            result = check_Sg_Statuses(device, header, scsiIoCtx->cdb[0], result);
        }
    }

    // Recorded for failed commands as well. When the block node refused the command, the time
    // covers both ioctls.
    device->driveInfo.lastCommandTimeNs = get_Nano_Seconds(timer);
    // Has to come after the sense bytes are parsed, because sense may point into this buffer. A
    // buffer supplied by the caller is left alone.
    safe_Free_aligned(&internalSense);
    return result;
}

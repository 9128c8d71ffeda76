// The ioctls of the SCSI nodes, answered as the Linux sg, block and bsg drivers answer them.
#include "sim_command_log.h"
#include "sim_machine.h"
#include "sim_scsi_device.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <linux/bsg.h>
#include <linux/fs.h>
#include <scsi/sg.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{
constexpr int SG_DXFER_UNKNOWN_VALUE = -5; // the kernel's; the C library's <scsi/sg.h> lacks it
constexpr uint16_t DRIVER_SENSE = 0x08;
constexpr size_t KERNEL_SENSE_BUFFER = 96; // SCSI_SENSE_BUFFERSIZE
constexpr int BLOCK_SG_VERSION = 30527;    // what the block layer and bsg report
constexpr unsigned SG_MAJOR = 21;
constexpr unsigned SD_MAJOR = 8;
constexpr unsigned BSG_MAJOR = 247; // dynamic on a real system

// Each path through the ioctls below ends here or in succeed_With, which is what puts one record
// per call in the log. errno is set after logging so that nothing the log does can overwrite it.
int fail_With(SimMachine& machine, SimCommandRecord& record, int error)
{
    record.result = -1;
    record.error = error;
    machine.log().add(record);
    errno = error;
    return -1;
}

int succeed_With(SimMachine& machine, SimCommandRecord& record, int result = 0)
{
    record.result = result;
    machine.log().add(record);
    return result;
}

// The host's data buffer: flat, or an sg_iovec list.
struct HostBuffer
{
    std::vector<std::pair<uint8_t*, size_t>> pieces;
    size_t size = 0;

    // Joins the pieces in list order into one contiguous copy, which is what the device gets as
    // data-out.
    std::vector<uint8_t> gather() const
    {
        std::vector<uint8_t> bytes;
        for (const auto& piece : pieces)
            bytes.insert(bytes.end(), piece.first, piece.first + piece.second);
        return bytes;
    }
    // The count must not exceed bytes.size(), since only the pieces are checked here;
    // finish_Transfer clamps it. Host memory past the count stays untouched.
    void scatter(const std::vector<uint8_t>& bytes, size_t count) const
    {
        size_t done = 0;
        for (const auto& piece : pieces)
        {
            if (done == count)
                break;
            size_t part = std::min(piece.second, count - done);
            // An empty piece may carry a null pointer, which memcpy must not be given.
            if (part)
                std::memcpy(piece.first, bytes.data() + done, part);
            done += part;
        }
    }
};

// The pieces point into the host's own memory, so the result is usable only while that memory is.
// Without a list the whole buffer is a single piece.
HostBuffer host_Buffer(void* pointer, unsigned iovecCount, size_t length)
{
    HostBuffer buffer;
    if (iovecCount == 0)
    {
        buffer.pieces.emplace_back(static_cast<uint8_t*>(pointer), length);
        buffer.size = length;
        return buffer;
    }
    const sg_iovec_t* list = static_cast<const sg_iovec_t*>(pointer);
    // The transfer length caps the list: entries of 512 and 1024 bytes with a length of 1000 give
    // pieces of 512 and 488. A list shorter than the length leaves size at the list's total, so
    // size can be below the requested length.
    for (unsigned i = 0; i < iovecCount && buffer.size < length; ++i)
    {
        size_t part = std::min(list[i].iov_len, length - buffer.size);
        buffer.pieces.emplace_back(static_cast<uint8_t*>(list[i].iov_base), part);
        buffer.size += part;
    }
    return buffer;
}

// Pages the block layer maps for the host's buffer: each one is a segment of the request.
size_t mapped_Pages(void* pointer, unsigned iovecCount, size_t length)
{
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    size_t pages = 0;
    for (const auto& piece : host_Buffer(pointer, iovecCount, length).pieces)
    {
        // Without this, an empty piece that points into the middle of a page would count as one
        // page.
        if (piece.second == 0)
            continue;
        // Pages are counted by address, not by size: with 4096-byte pages, 4096 bytes from address
        // 4196 touch pages 1 and 2 and count as two, while an aligned buffer of that size counts
        // as one. Pieces that share a page each count it.
        const uintptr_t first = reinterpret_cast<uintptr_t>(piece.first) / page;
        const uintptr_t last = (reinterpret_cast<uintptr_t>(piece.first) + piece.second - 1) / page;
        pages += last - first + 1;
    }
    return pages;
}

// Sense bytes the kernel hands back: the additional length decides, at most its 96-byte buffer.
size_t sense_Length(const std::vector<uint8_t>& sense)
{
    // Byte 7 holds the additional length only when the sense has 8 bytes or more; shorter sense is
    // taken whole. An 18-byte buffer with 4 in byte 7 yields 12 bytes.
    size_t length = sense.size() >= 8 ? std::min<size_t>(sense.size(), 8u + sense[7]) : sense.size();
    return std::min(length, KERNEL_SENSE_BUFFER);
}

// Moves the device's data-in into the host buffer; the bytes transferred either way.
size_t finish_Transfer(SimScsiCommand& command, const HostBuffer& buffer)
{
    // A write reports the bytes the device consumed. It may also change the host status, so
    // callers have to run this before copying that status into their header.
    if (command.direction == SimDataDirection::toDevice)
    {
        if (!command.dataIn.empty())
        {
            command.hostStatus = SimHostStatus::DID_ERROR; // the device sent data the host did not expect
            return 0;
        }
        return command.dataOutUsed;
    }
    if (command.direction == SimDataDirection::none)
        return 0; // anything the device sent is dropped
    // Bidirectional commands come here too, so their count covers data-in only. Data beyond the
    // host's buffer is dropped.
    size_t count = std::min(command.dataIn.size(), buffer.size);
    buffer.scatter(command.dataIn, count);
    return count;
}

// The sense passed in is what the host received after truncation, not all that the device
// produced.
void record_Outcome(SimCommandRecord& record, const SimScsiCommand& command, const std::vector<uint8_t>& senseGiven,
                    uint16_t driverStatus)
{
    record.status = command.status;
    record.hostStatus = command.hostStatus;
    // The record keeps the low byte of the driver status; the host's header gets the value
    // unshortened.
    record.driverStatus = static_cast<uint8_t>(driverStatus);
    record.sense = senseGiven;
    record.durationMs = command.busyMs;
}

// SG_IO with the sg v3 header, through the sg driver or (blockLayer) the block node.
int sg_Io_V3(SimMachine& machine, SimScsiDevice& device, const std::string& node, void* argument, bool blockLayer)
{
    SimCommandRecord record;
    record.node = node;
    record.request = SG_IO;
    if (!argument)
        return fail_With(machine, record, EFAULT);
    sg_io_hdr_t* header = static_cast<sg_io_hdr_t*>(argument);
    // The header fields are recorded ahead of the checks, so that a refused request still shows in
    // the log what was asked for.
    record.headerKind = static_cast<char>(header->interface_id);
    record.direction = header->dxfer_direction;
    record.dxferLen = header->dxfer_len;
    record.timeoutMs = header->timeout;
    record.maxSenseLen = header->mx_sb_len;
    // The two paths refuse the same mistake with different errno values, here and in several
    // checks below, so a caller can tell which driver answered.
    if (header->interface_id != 'S')
        return fail_With(machine, record, blockLayer ? EINVAL : ENOSYS);
    const unsigned maxCdb = blockLayer ? 32 : 252;
    if (!header->cmdp || header->cmd_len < 6 || header->cmd_len > maxCdb)
        return fail_With(machine, record, blockLayer ? EINVAL : EMSGSIZE);
    // Copied only once pointer and length have passed; a request refused earlier is logged with an
    // empty CDB.
    record.cdb.assign(header->cmdp, header->cmdp + header->cmd_len);
    const int direction = header->dxfer_direction;
    if (direction != SG_DXFER_NONE && direction != SG_DXFER_TO_DEV && direction != SG_DXFER_FROM_DEV &&
        direction != SG_DXFER_TO_FROM_DEV && direction != SG_DXFER_UNKNOWN_VALUE)
        return fail_With(machine, record, EINVAL);
    // The block layer maps data only for a known direction; the sg driver ignores the length of NONE.
    if (blockLayer && header->dxfer_len && (direction == SG_DXFER_NONE || direction == SG_DXFER_UNKNOWN_VALUE))
        return fail_With(machine, record, EINVAL);
    // On the sg path a length given with SG_DXFER_NONE ends here: the command runs without data
    // and its residual is 0.
    const bool withData = header->dxfer_len > 0 && direction != SG_DXFER_NONE;
    if (withData && !header->dxferp)
        return fail_With(machine, record, EFAULT);
    // A limit of 0 means that none applies, here and for the segment count below.
    if (withData && device.max_Transfer_Bytes() && header->dxfer_len > device.max_Transfer_Bytes())
        return fail_With(machine, record, blockLayer ? EIO : EINVAL);
    if (withData && blockLayer && device.block_Max_Segments() &&
        mapped_Pages(header->dxferp, header->iovec_count, header->dxfer_len) > device.block_Max_Segments())
        return fail_With(machine, record, EINVAL);

    HostBuffer buffer;
    SimScsiCommand command;
    command.cdb = record.cdb;
    command.timeoutMs = header->timeout;
    if (withData)
    {
        buffer = host_Buffer(header->dxferp, header->iovec_count, header->dxfer_len);
        // What is neither a plain write nor a plain read, including the unknown direction, is run
        // as bidirectional.
        if (direction == SG_DXFER_TO_DEV)
            command.direction = SimDataDirection::toDevice;
        else if (direction == SG_DXFER_FROM_DEV)
            command.direction = SimDataDirection::fromDevice;
        else
            command.direction = SimDataDirection::both;
        // Data-out has to be gathered before the run, because a bidirectional command gets its
        // data-in scattered over the same buffer afterwards.
        if (command.direction != SimDataDirection::fromDevice)
            command.dataOut = buffer.gather();
        // The capacity is what the pieces can really hold, which is below dxfer_len when the iovec
        // list is too short.
        if (command.direction != SimDataDirection::toDevice)
            command.dataInCapacity = static_cast<uint32_t>(buffer.size);
        // Only pure writes log their data; for a bidirectional request the record's dataOut stays
        // empty.
        if (command.direction == SimDataDirection::toDevice)
            record.dataOut = command.dataOut;
    }
    int error = 0;
    // When the run itself fails, the call returns its errno and the host's header keeps its old
    // output fields. A command that ran but ended in a bad status still succeeds as an ioctl and
    // reports through the header.
    if (!device.run(node, command, error))
        return fail_With(machine, record, error);
    // Has to come before the header is filled in, since it can set the host status to DID_ERROR.
    const size_t transferred = finish_Transfer(command, buffer);

    // Sense from the device is passed on only with CHECK CONDITION; with another status it is
    // ignored.
    const size_t senseLength = command.status == SimStatus::CHECK_CONDITION ? sense_Length(command.sense) : 0;
    // The host's buffer size cuts the sense: 18 bytes with mx_sb_len 8 write 8. With mx_sb_len 0
    // nothing is written, so a null sbp is accepted.
    const size_t written = std::min<size_t>(senseLength, header->mx_sb_len);
    if (written && !header->sbp)
        return fail_With(machine, record, EFAULT);
    if (written)
        std::memcpy(header->sbp, command.sense.data(), written);
    uint16_t driverStatus = command.driverStatus;
    // Tests the sense the device had rather than the bytes written, so the flag is set even when
    // the host left no room for them.
    if (senseLength)
        driverStatus |= DRIVER_SENSE;
    header->status = command.status;
    // The masked status is the SCSI status shifted right by one: CHECK CONDITION, 02h, becomes
    // 01h.
    header->masked_status = static_cast<unsigned char>((command.status >> 1) & 0x7F);
    header->msg_status = 0;
    header->sb_len_wr = static_cast<unsigned char>(written);
    header->host_status = command.hostStatus;
    header->driver_status = driverStatus;
    // The residual is measured against the requested length: 4096 asked for and 512 transferred
    // leave 3584.
    header->resid = withData ? static_cast<int>(header->dxfer_len - transferred) : 0;
    header->duration = command.busyMs;
    header->info = (header->masked_status || header->host_status || header->driver_status) ? SG_INFO_CHECK : 0;
    record_Outcome(record, command,
                   std::vector<uint8_t>(command.sense.begin(), command.sense.begin() + static_cast<long>(written)),
                   driverStatus);
    return succeed_With(machine, record);
}

// SG_IO with the sg v4 header, the only form the bsg driver takes.
int sg_Io_V4(SimMachine& machine, SimScsiDevice& device, const std::string& node, void* argument)
{
    SimCommandRecord record;
    record.node = node;
    record.request = SG_IO;
    if (!argument)
        return fail_With(machine, record, EFAULT);
    sg_io_v4* header = static_cast<sg_io_v4*>(argument);
    record.headerKind = static_cast<char>(header->guard);
    // The guard, protocol and subprotocol together identify a v4 SCSI command; a v3 header, which
    // starts with 'S', is refused here.
    if (header->guard != 'Q' || header->protocol != BSG_PROTOCOL_SCSI ||
        header->subprotocol != BSG_SUB_PROTOCOL_SCSI_CMD)
        return fail_With(machine, record, EINVAL);
    record.timeoutMs = header->timeout;
    record.maxSenseLen = header->max_response_len;
    // With both lengths set the record describes the data-out side; such a request is refused
    // below, once its CDB has been recorded.
    record.dxferLen = header->dout_xfer_len ? header->dout_xfer_len : header->din_xfer_len;
    record.direction = header->dout_xfer_len  ? SG_DXFER_TO_DEV
                       : header->din_xfer_len ? SG_DXFER_FROM_DEV
                                              : SG_DXFER_NONE;
    // The v4 header carries its pointers as 64-bit integers, hence the detour through uintptr_t
    // here and for the data and sense buffers.
    const uint8_t* cdb = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(header->request));
    if (!cdb || header->request_len < 6 || header->request_len > 32)
        return fail_With(machine, record, EINVAL);
    record.cdb.assign(cdb, cdb + header->request_len);
    if (header->dout_xfer_len && header->din_xfer_len)
        return fail_With(machine, record, EOPNOTSUPP); // bidirectional bsg requests are gone
    if (header->dout_iovec_count || header->din_iovec_count)
        return fail_With(machine, record, EINVAL); // not simulated
    void* data =
        reinterpret_cast<void*>(static_cast<uintptr_t>(header->dout_xfer_len ? header->dout_xferp : header->din_xferp));
    if (record.dxferLen && !data)
        return fail_With(machine, record, EFAULT);
    if (record.dxferLen && device.max_Transfer_Bytes() && record.dxferLen > device.max_Transfer_Bytes())
        return fail_With(machine, record, EIO);

    HostBuffer buffer;
    SimScsiCommand command;
    command.cdb = record.cdb;
    command.timeoutMs = header->timeout;
    if (record.dxferLen)
    {
        // The iovec count is 0 because lists were refused above, so the buffer is a single flat
        // piece.
        buffer = host_Buffer(data, 0, record.dxferLen);
        if (header->dout_xfer_len)
        {
            command.direction = SimDataDirection::toDevice;
            command.dataOut = buffer.gather();
            record.dataOut = command.dataOut;
        }
        else
        {
            command.direction = SimDataDirection::fromDevice;
            command.dataInCapacity = static_cast<uint32_t>(buffer.size);
        }
    }
    int error = 0;
    // From here on the steps and their order match sg_Io_V3: run, transfer, sense, then the
    // header.
    if (!device.run(node, command, error))
        return fail_With(machine, record, error);
    const size_t transferred = finish_Transfer(command, buffer);

    // As in the v3 path, the sense is cut to the host's room, but the driver status below depends
    // on the length before that cut.
    const size_t senseLength = command.status == SimStatus::CHECK_CONDITION ? sense_Length(command.sense) : 0;
    const size_t written = std::min<size_t>(senseLength, header->max_response_len);
    uint8_t* senseBuffer = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(header->response));
    if (written && !senseBuffer)
        return fail_With(machine, record, EFAULT);
    if (written)
        std::memcpy(senseBuffer, command.sense.data(), written);
    uint16_t driverStatus = command.driverStatus;
    if (senseLength)
        driverStatus |= DRIVER_SENSE;
    header->device_status = command.status;
    header->transport_status = command.hostStatus;
    header->driver_status = driverStatus;
    header->response_len = static_cast<uint32_t>(written);
    // Only one of the two lengths can be non-zero by now, so the transferred count belongs to that
    // side and the other residual is 0.
    header->din_resid = header->din_xfer_len ? static_cast<int32_t>(header->din_xfer_len - transferred) : 0;
    header->dout_resid = header->dout_xfer_len ? static_cast<int32_t>(header->dout_xfer_len - transferred) : 0;
    header->duration = command.busyMs;
    header->info = (command.status || command.hostStatus || driverStatus) ? SG_INFO_CHECK : 0;
    record_Outcome(record, command,
                   std::vector<uint8_t>(command.sense.begin(), command.sense.begin() + static_cast<long>(written)),
                   driverStatus);
    return succeed_With(machine, record);
}

// Shared by the requests that answer with a single int: the value goes through the argument and
// the ioctl itself returns 0.
int put_Int(SimMachine& machine, SimCommandRecord& record, void* argument, int value)
{
    if (!argument)
        return fail_With(machine, record, EFAULT);
    *static_cast<int*>(argument) = value;
    return succeed_With(machine, record);
}

// The argument is both read and logged before the device acts on it. The device returns 0 or an
// errno value, which becomes the result of the call.
int scsi_Reset(SimMachine& machine, SimScsiDevice& device, SimCommandRecord& record, void* argument)
{
    if (!argument)
        return fail_With(machine, record, EFAULT);
    record.argument = *static_cast<int*>(argument);
    int error = device.scsi_Reset(*static_cast<int*>(argument));
    return error ? fail_With(machine, record, error) : succeed_With(machine, record);
}
} // namespace

// SG_IO leaves before the record is made, because sg_Io_V3 builds and logs its own. The other
// requests first ask ioctl_Fault, which can make them fail before they are handled.
int SimSgNode::ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument)
{
    if (request == SG_IO)
        return sg_Io_V3(machine, device_, node, argument, false);
    SimCommandRecord record;
    record.node = node;
    record.request = request;
    int error = 0;
    if (device_.ioctl_Fault(node, request, error))
        return fail_With(machine, record, error);
    switch (request)
    {
    case SG_GET_SCSI_ID:
    {
        if (!argument)
            return fail_With(machine, record, EFAULT);
        struct sg_scsi_id* id = static_cast<struct sg_scsi_id*>(argument);
        std::memset(id, 0, sizeof(*id));
        const SimScsiAddress& address = device_.address();
        id->host_no = address.host;
        id->channel = address.channel;
        id->scsi_id = address.target;
        id->lun = address.lun;
        std::vector<uint8_t> inquiry = device_.unit().standard_Inquiry();
        // The peripheral device type is the low five bits of the first INQUIRY byte; without
        // INQUIRY data the type is reported as 0.
        id->scsi_type = inquiry.empty() ? 0 : inquiry[0] & 0x1F;
        id->h_cmd_per_lun = static_cast<short>(device_.queue_Depth());
        id->d_queue_depth = static_cast<short>(device_.queue_Depth());
        return succeed_With(machine, record);
    }
    case SG_GET_VERSION_NUM:
        return put_Int(machine, record, argument, device_.sg_Version());
    case SG_SCSI_RESET:
        return scsi_Reset(machine, device_, record, argument);
    case SG_EMULATED_HOST:
        return put_Int(machine, record, argument, 0);
    default:
        return fail_With(machine, record, EINVAL); // the SCSI midlayer's answer to an unknown request
    }
}

dev_t SimSgNode::device_Number() const
{
    return makedev(SG_MAJOR, minor_);
}

// Takes the same v3 header as the sg node but with the block layer's limits and errno values. An
// unknown request gets ENOTTY here, where the sg node answers EINVAL.
int SimBlockNode::ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument)
{
    if (request == SG_IO)
        return sg_Io_V3(machine, device_, node, argument, true);
    SimCommandRecord record;
    record.node = node;
    record.request = request;
    int error = 0;
    if (device_.ioctl_Fault(node, request, error))
        return fail_With(machine, record, error);
    switch (request)
    {
    case SG_GET_VERSION_NUM:
        // A fixed number, unlike the sg node, which asks the device for its version.
        return put_Int(machine, record, argument, BLOCK_SG_VERSION);
    case SG_SCSI_RESET:
        return scsi_Reset(machine, device_, record, argument);
    case BLKRRPART:
        // The partition table cannot be read again while a partition of the disk is mounted.
        if (machine.has_Mounted_Partition(name_))
            return fail_With(machine, record, EBUSY);
        return succeed_With(machine, record);
    default:
        return fail_With(machine, record, ENOTTY);
    }
}

dev_t SimBlockNode::device_Number() const
{
    return makedev(SD_MAJOR, minor_);
}

// A v3 header is of no use here, as SG_IO goes to the v4 path. SG_SCSI_RESET is not among the
// requests handled, so it ends in ENOTTY.
int SimBsgNode::ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument)
{
    if (request == SG_IO)
        return sg_Io_V4(machine, device_, node, argument);
    SimCommandRecord record;
    record.node = node;
    record.request = request;
    int error = 0;
    if (device_.ioctl_Fault(node, request, error))
        return fail_With(machine, record, error);
    if (request == SG_GET_VERSION_NUM)
        return put_Int(machine, record, argument, BLOCK_SG_VERSION);
    if (request == SG_EMULATED_HOST)
        return put_Int(machine, record, argument, 0);
    return fail_With(machine, record, ENOTTY);
}

dev_t SimBsgNode::device_Number() const
{
    return makedev(BSG_MAJOR, minor_);
}

// Refuses each request, SG_IO included, without touching the argument, but still logs the attempt.
int SimPartitionNode::ioctl(SimMachine& machine, const std::string& node, unsigned long request, void*)
{
    SimCommandRecord record;
    record.node = node;
    record.request = request;
    return fail_With(machine, record, ENOTTY);
}

// Partitions share the major number of whole disks, so only the minor tells the two apart.
dev_t SimPartitionNode::device_Number() const
{
    return makedev(SD_MAJOR, minor_);
}

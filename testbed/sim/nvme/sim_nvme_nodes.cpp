// The Linux NVMe driver's ioctls on the controller and namespace nodes: what it checks before a
// command reaches the controller, how it builds the submission entry from nvme_passthru_cmd,
// nvme_passthru_cmd64 and nvme_user_io, and what it gives back (the status field as the return
// value, dword 0 in `result`, -1 with errno when the ioctl itself fails).
#include "sim_nvme_nodes.h"

#include "sim_machine.h"
#include "sim_nvme_controller.h"

#include <cerrno>
#include <cstring>
#include <linux/fs.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>

namespace
{
// Protection information action: the controller inserts and strips the PI (CDW12 bit 29).
constexpr uint16_t CONTROL_PRACT = 1u << 13;

// Ends an ioctl that failed before or instead of a completion. The errno value is assigned after
// the log call, so nothing the logging does to errno can reach the caller.
int fail_With(SimMachine& machine, SimCommandRecord& record, int error)
{
    record.result = -1;
    record.error = error;
    machine.log().add(record);
    errno = error;
    return -1;
}

// Ends an ioctl that was answered. The value may be an NVMe status, a namespace identifier or
// plain 0, and errno is left alone.
int answer_With(SimMachine& machine, SimCommandRecord& record, int value)
{
    record.result = value;
    machine.log().add(record);
    return value;
}

// The most the driver moves in one command: MDTS pages of the controller's smallest page (4 KiB).
uint64_t max_Transfer(const SimNvmeControllerConfig& config)
{
    // MDTS is a power of two: 5 gives 4096 << 5 = 131072 bytes. Zero means no limit, hence the
    // largest 64-bit value.
    return config.mdts ? (4096ULL << config.mdts) : UINT64_MAX;
}

uint8_t* host_Pointer(uint64_t address)
{
    // The ioctl structures carry addresses as 64-bit integers; going through uintptr_t makes the
    // conversion fit the platform's pointer width.
    return reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(address));
}

// Runs a built command and moves its data between the host buffers and the controller.
int run(SimMachine& machine, SimNvmeController& controller, SimCommandRecord& record, SimNvmeCommand& command,
        uint64_t address, uint64_t metadataAddress, uint64_t* result, size_t resultBytes)
{
    // The record is filled before the checks, so a command refused below is still logged with its
    // full submission entry.
    record.nvme.queue = command.admin() ? 'A' : 'I';
    std::copy(command.cdw, command.cdw + 16, record.nvme.cdw);
    record.nvme.metadataLength = command.metadataLength;
    record.dxferLen = command.dataLength;
    record.timeoutMs = command.timeoutMs;
    // A length without an address is EFAULT. A null address with length zero passes, as for
    // commands that carry no data.
    if ((command.dataLength && !address) || (command.metadataLength && !metadataAddress))
        return fail_With(machine, record, EFAULT);
    // A transfer of exactly the limit is accepted; only a longer one is refused, before any host
    // memory is read.
    if (command.dataLength > max_Transfer(controller.config()))
        return fail_With(machine, record, EINVAL);
    // Outgoing data is copied into the command's own vectors, so the controller works on these and
    // not on host memory. Read-type commands skip this and get their buffers filled after
    // submit().
    if (command.writes_Data())
    {
        if (command.dataLength)
            command.dataOut.assign(host_Pointer(address), host_Pointer(address) + command.dataLength);
        if (command.metadataLength)
            command.metadataOut.assign(host_Pointer(metadataAddress),
                                       host_Pointer(metadataAddress) + command.metadataLength);
        // Taken before submit() so that a command the controller does not answer is logged with
        // its payload too.
        record.dataOut = command.dataOut;
    }
    int error = 0;
    const bool answered = controller.submit(record.node, record.request, command, error);
    // Stored ahead of the failure branch, so the time spent is logged for unanswered commands as
    // well.
    record.durationMs = command.busyMs;
    if (!answered)
        return fail_With(machine, record, error);
    // The number of bytes copied is the size of dataIn, not dataLength, so a short answer leaves
    // the rest of the host buffer untouched. Code that fills dataIn must stay within dataLength,
    // since that is all the host has promised to provide. The NVMe status is not consulted here.
    if (!command.dataIn.empty())
        std::memcpy(host_Pointer(address), command.dataIn.data(), command.dataIn.size());
    if (!command.metadataIn.empty())
        std::memcpy(host_Pointer(metadataAddress), command.metadataIn.data(), command.metadataIn.size());
    // resultBytes is the size of the caller's result field: 4 for nvme_passthru_cmd, 8 for
    // nvme_passthru_cmd64. The narrow form gets the low 32 bits only.
    if (result)
        *result = resultBytes == 8 ? command.dw0 : static_cast<uint32_t>(command.dw0);
    record.nvme.completed = true;
    record.nvme.status = command.status;
    record.nvme.dw0 = command.dw0;
    // An NVMe error is a positive return value and leaves errno alone; only a command that never
    // completed returns -1. The status is unsigned 16-bit, so it cannot turn negative here.
    return answer_With(machine, record, command.status);
}

// NVME_IOCTL_ADMIN_CMD, NVME_IOCTL_IO_CMD and their 64-bit result forms. `boundNsid` is the
// namespace of the node an I/O command came through; the driver refuses any other.
template <typename Block>
int passthru(SimMachine& machine, SimNvmeController& controller, SimCommandRecord& record, void* argument, bool admin,
             const uint32_t* boundNsid)
{
    // Nothing has been decoded yet, so this failure is logged with queue 0 and present() is false
    // for it.
    if (!argument)
        return fail_With(machine, record, EFAULT);
    // A reference, not a copy: the completion's result is written back through it into the
    // caller's structure.
    Block& block = *static_cast<Block*>(argument);
    SimNvmeCommand command;
    command.queue = admin ? SimNvmeQueue::admin : SimNvmeQueue::io;
    // The driver gives the command its own identifier; rsvd1 is not passed on.
    command.cdw[0] = block.opcode | static_cast<uint32_t>(block.flags) << 8 |
                     static_cast<uint32_t>(controller.next_Command_Id()) << 16;
    // CDW4 to CDW9 are not filled. In NVMe they hold the metadata and data pointers, while here
    // run() receives the host addresses as arguments.
    command.cdw[1] = block.nsid;
    command.cdw[2] = block.cdw2;
    command.cdw[3] = block.cdw3;
    command.cdw[10] = block.cdw10;
    command.cdw[11] = block.cdw11;
    command.cdw[12] = block.cdw12;
    command.cdw[13] = block.cdw13;
    command.cdw[14] = block.cdw14;
    command.cdw[15] = block.cdw15;
    command.dataLength = block.data_len;
    // Metadata buffers go with namespace commands only.
    command.metadataLength = admin ? 0 : block.metadata_len;
    command.timeoutMs = block.timeout_ms;
    // Flags must be zero, and a bound command must name the node's own namespace: nsid 2 sent
    // through the node of namespace 1 gives EINVAL. Admin commands pass a null boundNsid and may
    // name any namespace. The record is filled by hand because run() is not reached.
    if (block.flags || (boundNsid && block.nsid != *boundNsid))
    {
        record.nvme.queue = admin ? 'A' : 'I';
        std::copy(command.cdw, command.cdw + 16, record.nvme.cdw);
        record.dxferLen = block.data_len;
        record.timeoutMs = block.timeout_ms;
        return fail_With(machine, record, EINVAL);
    }
    uint64_t result = 0;
    const int answer = run(machine, controller, record, command, block.addr, admin ? 0 : block.metadata, &result,
                           sizeof(block.result));
    // The result field is written for any completed command, including one with an error status.
    // When the ioctl fails with -1 the caller's value stays as it was.
    if (answer >= 0)
        block.result = static_cast<decltype(block.result)>(result);
    return answer;
}

// Handles the block-oriented read, write and compare form. nvme_user_io has neither a namespace
// nor a byte length, so the first comes from the node and the second from the namespace format.
int submit_Io(SimMachine& machine, SimNvmeController& controller, SimCommandRecord& record, void* argument,
              uint32_t nsid)
{
    if (!argument)
        return fail_With(machine, record, EFAULT);
    const nvme_user_io& io = *static_cast<const nvme_user_io*>(argument);
    SimNvmeCommand command;
    command.queue = SimNvmeQueue::io;
    command.cdw[0] =
        io.opcode | static_cast<uint32_t>(io.flags) << 8 | static_cast<uint32_t>(controller.next_Command_Id()) << 16;
    command.cdw[1] = nsid;
    command.cdw[10] = static_cast<uint32_t>(io.slba);
    command.cdw[11] = static_cast<uint32_t>(io.slba >> 32);
    // nblocks is zero-based and fills the low half; control fills the high half. Eight blocks with
    // PRACT, nblocks 7 and control 0x2000, give 0x20000007.
    command.cdw[12] = io.nblocks | static_cast<uint32_t>(io.control) << 16;
    command.cdw[13] = io.dsmgmt;
    command.cdw[14] = io.reftag;
    command.cdw[15] = io.apptag | static_cast<uint32_t>(io.appmask) << 16;
    // Recorded here as well as in run(), because the EINVAL returns below leave before run() is
    // called.
    record.nvme.queue = 'I';
    std::copy(command.cdw, command.cdw + 16, record.nvme.cdw);
    if (io.flags || (io.opcode != SimNvmeIo::WRITE && io.opcode != SimNvmeIo::READ && io.opcode != SimNvmeIo::COMPARE))
        return fail_With(machine, record, EINVAL);
    // The driver sizes the transfer from the namespace's format: (nblocks + 1) blocks.
    const SimNvmeNamespaceConfig& format = controller.name_Space(nsid).config;
    const uint64_t blocks = static_cast<uint64_t>(io.nblocks) + 1;
    // With 512-byte blocks and 8 metadata bytes, nblocks 7 means 8 blocks: 4096 data bytes and 64
    // metadata bytes.
    uint64_t length = blocks * format.lba_Data_Bytes();
    uint64_t metadataLength = blocks * format.metadata_Bytes();
    uint64_t metadata = io.metadata;
    // At 8 bytes the metadata is nothing but protection information, so with PRACT set the host
    // has none to transfer and must not pass a pointer. Larger metadata still travels in full.
    if ((io.control & CONTROL_PRACT) && format.metadata_Bytes() == 8)
    {
        if (io.metadata)
            return fail_With(machine, record, EINVAL);
        metadataLength = 0; // the controller makes and strips the protection information
    }
    // Metadata kept at the end of each block shares the data buffer, so 4096 + 64 becomes one
    // transfer of 4160 bytes. This must follow the PRACT step, which may already have reduced the
    // metadata to zero. In the separate layout the metadata pointer has to be present and 4-byte
    // aligned.
    if (format.metadataAtEndOfLba)
    {
        length += metadataLength;
        metadataLength = 0;
        metadata = 0;
    }
    else if (metadataLength && (!metadata || (metadata & 3)))
        return fail_With(machine, record, EINVAL);
    command.dataLength = static_cast<uint32_t>(length);
    command.metadataLength = static_cast<uint32_t>(metadataLength);
    // nvme_user_io has no result field, hence the null pointer; dword 0 of the completion is kept
    // only in the log record.
    return run(machine, controller, record, command, io.addr, metadata, nullptr, 0);
}

// Reduces a node path to its device name, "/dev/nvme0n1" to "nvme0n1", for the mounted-partition
// lookup. A path without a slash is returned whole.
std::string last_Component(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

// Works in two stages. Command ioctls return from the first switch; other requests go through
// ioctl_Fault() and then the second switch, which ends in ENOTTY for requests it does not list.
int SimNvmeControllerNode::ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument)
{
    SimCommandRecord record;
    record.node = node;
    record.request = request;
    switch (request)
    {
    case NVME_IOCTL_ADMIN_CMD:
        return passthru<nvme_passthru_cmd>(machine, *controller_, record, argument, true, nullptr);
    case NVME_IOCTL_ADMIN64_CMD:
        return passthru<nvme_passthru_cmd64>(machine, *controller_, record, argument, true, nullptr);
    case NVME_IOCTL_IO_CMD:
    {
        // Through the controller node only when there is exactly one namespace to send it to.
        const std::vector<uint32_t> ids = controller_->namespace_Ids();
        if (ids.empty())
            return fail_With(machine, record, ENOTTY);
        if (ids.size() > 1)
            return fail_With(machine, record, EINVAL);
        // The pointer refers to the local vector, which outlives the call. The command must still
        // name that single namespace itself, or passthru() refuses it.
        return passthru<nvme_passthru_cmd>(machine, *controller_, record, argument, false, &ids[0]);
    }
    default:
        break;
    }
    int error = 0;
    // Asked before the request is carried out, so a reset that is made to fail leaves the
    // controller as it was.
    if (controller_->ioctl_Fault(node, request, error))
        return fail_With(machine, record, error);
    switch (request)
    {
    case NVME_IOCTL_RESET:
        controller_->reset(false);
        return answer_With(machine, record, 0);
    case NVME_IOCTL_SUBSYS_RESET:
        if (!controller_->config().subsystemReset) // CAP.NSSRS clear
            return fail_With(machine, record, ENOTTY);
        controller_->reset(true);
        return answer_With(machine, record, 0);
    case NVME_IOCTL_RESCAN:
        return answer_With(machine, record, 0);
    default:
        return fail_With(machine, record, ENOTTY);
    }
}

dev_t SimNvmeControllerNode::device_Number() const
{
    return makedev(SIM_NVME_CHAR_MAJOR, minor_);
}

std::mutex& SimNvmeControllerNode::command_Lock()
{
    // The mutex belongs to the controller, so all nodes built on the same controller share one
    // lock.
    return controller_->command_Lock();
}

// Same two stages as the controller node, but both I/O passthrough forms are accepted and bound to
// this node's namespace.
int SimNvmeNamespaceNode::ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument)
{
    SimCommandRecord record;
    record.node = node;
    record.request = request;
    switch (request)
    {
    case NVME_IOCTL_ADMIN_CMD:
        return passthru<nvme_passthru_cmd>(machine, *controller_, record, argument, true, nullptr);
    case NVME_IOCTL_ADMIN64_CMD:
        return passthru<nvme_passthru_cmd64>(machine, *controller_, record, argument, true, nullptr);
    case NVME_IOCTL_IO_CMD:
        return passthru<nvme_passthru_cmd>(machine, *controller_, record, argument, false, &nsid_);
    case NVME_IOCTL_IO64_CMD:
        return passthru<nvme_passthru_cmd64>(machine, *controller_, record, argument, false, &nsid_);
    case NVME_IOCTL_SUBMIT_IO:
        return submit_Io(machine, *controller_, record, argument, nsid_);
    default:
        break;
    }
    int error = 0;
    if (controller_->ioctl_Fault(node, request, error))
        return fail_With(machine, record, error);
    switch (request)
    {
    case NVME_IOCTL_ID:
        // The identifier is the ioctl's return value itself; nothing is written through the
        // argument.
        return answer_With(machine, record, static_cast<int>(nsid_));
    case BLKGETSIZE:
    {
        // BLKGETSIZE counts 512-byte units whatever the format: 1000 blocks of 4096 bytes give
        // 8000. Metadata bytes are not counted.
        const SimNvmeNamespaceConfig& config = controller_->name_Space(nsid_).config;
        *static_cast<unsigned long*>(argument) =
            static_cast<unsigned long>(config.size * config.lba_Data_Bytes() / 512);
        return answer_With(machine, record, 0);
    }
    case BLKRRPART:
        // The partition table cannot be read again while a partition of the namespace is mounted.
        if (machine.has_Mounted_Partition(last_Component(node)))
            return fail_With(machine, record, EBUSY);
        return answer_With(machine, record, 0);
    default:
        return fail_With(machine, record, ENOTTY); // resets go to the controller node
    }
}

dev_t SimNvmeNamespaceNode::device_Number() const
{
    return makedev(SIM_NVME_BLOCK_MAJOR, minor_);
}

std::mutex& SimNvmeNamespaceNode::command_Lock()
{
    return controller_->command_Lock();
}

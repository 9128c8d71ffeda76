// Names of the NVMe admin and NVM opcodes.
#include "nvme_logs.h"
#include "nvme_names.h"

namespace
{
// One row of a lookup table. An opcode has meaning only within its command set: 02h is Get Log
// Page for admin and Read for NVM, so the two sets must stay in separate tables.
struct opcodeName
{
    uint8_t opcode;
    const char* text;
};

// Searched from the top by opcode value, so the order of rows does not matter as long as no opcode
// appears twice.
const opcodeName ADMIN_NAMES[] = {
    {NVME_ADMIN_DELETE_IO_SQ, "Delete I/O Submission Queue"},
    {NVME_ADMIN_CREATE_IO_SQ, "Create I/O Submission Queue"},
    {NVME_ADMIN_GET_LOG_PAGE, "Get Log Page"},
    {NVME_ADMIN_DELETE_IO_CQ, "Delete I/O Completion Queue"},
    {NVME_ADMIN_CREATE_IO_CQ, "Create I/O Completion Queue"},
    {NVME_ADMIN_IDENTIFY, "Identify"},
    {NVME_ADMIN_ABORT, "Abort"},
    {NVME_ADMIN_SET_FEATURES, "Set Features"},
    {NVME_ADMIN_GET_FEATURES, "Get Features"},
    {NVME_ADMIN_ASYNC_EVENT_REQUEST, "Asynchronous Event Request"},
    {NVME_ADMIN_NAMESPACE_MANAGEMENT, "Namespace Management"},
    {NVME_ADMIN_FIRMWARE_COMMIT, "Firmware Commit"},
    {NVME_ADMIN_FIRMWARE_DOWNLOAD, "Firmware Image Download"},
    {NVME_ADMIN_DEVICE_SELF_TEST, "Device Self-test"},
    {NVME_ADMIN_NAMESPACE_ATTACHMENT, "Namespace Attachment"},
    {NVME_ADMIN_KEEP_ALIVE, "Keep Alive"},
    {NVME_ADMIN_DIRECTIVE_SEND, "Directive Send"},
    {NVME_ADMIN_DIRECTIVE_RECEIVE, "Directive Receive"},
    {NVME_ADMIN_VIRTUALIZATION_MANAGEMENT, "Virtualization Management"},
    {NVME_ADMIN_MI_SEND, "NVMEe-MI Send"},
    {NVME_ADMIN_MI_RECEIVE, "NVMEe-MI Receive"},
    {NVME_ADMIN_DOORBELL_BUFFER_CONFIG, "Doorbell Buffer Config"},
    {NVME_ADMIN_FABRICS, "NVMe Over Fabric"},
    {NVME_ADMIN_FORMAT_NVM, "Format NVM"},
    {NVME_ADMIN_SECURITY_SEND, "Security Send"},
    {NVME_ADMIN_SECURITY_RECEIVE, "Security Receive"},
    {NVME_ADMIN_SANITIZE, "Sanitize"},
};

const opcodeName NVM_NAMES[] = {
    {NVME_NVM_FLUSH, "Flush"},
    {NVME_NVM_WRITE, "Write"},
    {NVME_NVM_READ, "Read"},
    {NVME_NVM_WRITE_UNCORRECTABLE, "Write Uncorrectable"},
    {NVME_NVM_COMPARE, "Compare"},
    {NVME_NVM_WRITE_ZEROES, "Write Zeroes"},
    {NVME_NVM_DATASET_MANAGEMENT, "Dataset Management"},
    {NVME_NVM_RESERVATION_REGISTER, "Reservation Register"},
    {NVME_NVM_RESERVATION_REPORT, "Reservation Report"},
    {NVME_NVM_RESERVATION_ACQUIRE, "Reservation Acquire"},
    {NVME_NVM_RESERVATION_RELEASE, "Reservation Release"},
};

// Taking the array by reference lets the compiler deduce N, so the loop follows the table's size
// and a new row needs no count changed.
template <size_t N>
const char* find_Name(const opcodeName (&names)[N], uint8_t opcode)
{
    for (const opcodeName& entry : names)
    {
        if (entry.opcode == opcode)
        {
            return entry.text;
        }
    }
    // Opcodes without a row, vendor specific ones for instance, get this text instead of null, so
    // the result can be printed unchecked.
    return "Unknown";
}
} // namespace

// Any nonzero adminCmd selects the admin table. The returned text is a string literal, so the
// caller must not free it.
const char* nvme_cmd_to_string(int adminCmd, uint8_t cmdCode)
{
    return adminCmd != 0 ? find_Name(ADMIN_NAMES, cmdCode) : find_Name(NVM_NAMES, cmdCode);
}

// Names of the NVMe admin and NVM opcodes.
#include "nvme_logs.h"

namespace
{
struct opcodeName
{
    uint8_t opcode;
    const char* text;
};

const opcodeName ADMIN_NAMES[] = {
    {0x00, "Delete I/O Submission Queue"},
    {0x01, "Create I/O Submission Queue"},
    {0x02, "Get Log Page"},
    {0x04, "Delete I/O Completion Queue"},
    {0x05, "Create I/O Completion Queue"},
    {0x06, "Identify"},
    {0x08, "Abort"},
    {0x09, "Set Features"},
    {0x0A, "Get Features"},
    {0x0C, "Asynchronous Event Request"},
    {0x0D, "Namespace Management"},
    {0x10, "Firmware Commit"},
    {0x11, "Firmware Image Download"},
    {0x14, "Device Self-test"},
    {0x15, "Namespace Attachment"},
    {0x18, "Keep Alive"},
    {0x19, "Directive Send"},
    {0x1A, "Directive Receive"},
    {0x1C, "Virtualization Management"},
    {0x1D, "NVMEe-MI Send"},
    {0x1E, "NVMEe-MI Receive"},
    {0x7C, "Doorbell Buffer Config"},
    {0x7F, "NVMe Over Fabric"},
    {0x80, "Format NVM"},
    {0x81, "Security Send"},
    {0x82, "Security Receive"},
    {0x84, "Sanitize"},
};

const opcodeName NVM_NAMES[] = {
    {0x00, "Flush"},
    {0x01, "Write"},
    {0x02, "Read"},
    {0x04, "Write Uncorrectable"},
    {0x05, "Compare"},
    {0x08, "Write Zeroes"},
    {0x09, "Dataset Management"},
    {0x0D, "Reservation Register"},
    {0x0E, "Reservation Report"},
    {0x11, "Reservation Acquire"},
    {0x15, "Reservation Release"},
};

template <size_t N> const char* find_Name(const opcodeName (&names)[N], uint8_t opcode)
{
    for (const opcodeName& entry : names)
    {
        if (entry.opcode == opcode)
        {
            return entry.text;
        }
    }
    return "Unknown";
}
} // namespace

const char* nvme_cmd_to_string(int adminCmd, uint8_t cmdCode)
{
    return adminCmd != 0 ? find_Name(ADMIN_NAMES, cmdCode) : find_Name(NVM_NAMES, cmdCode);
}

/*
 * Renders a SimNvmeRecord as one readable line and supplies the opcode and status names used in
 * it. The constant tables are searched by one template helper that returns a generic word when a
 * code is not listed, so a lookup never yields null. text() appends the pieces in order: command
 * name and namespace, dwords 10 to 15, transfer direction and sizes, then either the errno text or
 * the completion. The names handed out are string literals, so callers may keep the pointers and
 * must not free them.
 */
#include "sim_nvme_record.h"

#include <cstdio>
#include <cstring>

namespace
{
// The code is 16 bits wide because the same struct serves 8-bit opcodes and 11-bit status values.
struct Name
{
    uint16_t code;
    const char* name;
};

// Admin and I/O opcodes need separate tables because the numbers overlap: 0x02 is Get Log Page
// here and Read in ioNames.
const Name adminNames[] = {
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
    {0x80, "Format NVM"},
    {0x81, "Security Send"},
    {0x82, "Security Receive"},
    {0x84, "Sanitize"},
    {0x86, "Get LBA Status"},
};

const Name ioNames[] = {
    {0x00, "Flush"},
    {0x01, "Write"},
    {0x02, "Read"},
    {0x04, "Write Uncorrectable"},
    {0x05, "Compare"},
    {0x08, "Write Zeroes"},
    {0x09, "Dataset Management"},
    {0x0C, "Verify"},
    {0x0D, "Reservation Register"},
    {0x0E, "Reservation Report"},
    {0x11, "Reservation Acquire"},
    {0x15, "Reservation Release"},
    {0x19, "Copy"},
};

// Status code type in bits 10:8, code in 7:0.
const Name statusNames[] = {
    {0x000, "Successful Completion"},
    {0x001, "Invalid Command Opcode"},
    {0x002, "Invalid Field in Command"},
    {0x003, "Command ID Conflict"},
    {0x004, "Data Transfer Error"},
    {0x005, "Commands Aborted due to Power Loss Notification"},
    {0x006, "Internal Error"},
    {0x007, "Command Abort Requested"},
    {0x00B, "Invalid Namespace or Format"},
    {0x00C, "Command Sequence Error"},
    {0x01C, "Sanitize Failed"},
    {0x01D, "Sanitize In Progress"},
    {0x020, "Namespace is Write Protected"},
    {0x021, "Command Interrupted"},
    {0x080, "LBA Out of Range"},
    {0x081, "Capacity Exceeded"},
    {0x082, "Namespace Not Ready"},
    {0x083, "Reservation Conflict"},
    {0x084, "Format In Progress"},
    {0x106, "Invalid Firmware Slot"},
    {0x107, "Invalid Firmware Image"},
    {0x109, "Invalid Log Page"},
    {0x10A, "Invalid Format"},
    {0x10B, "Firmware Activation Requires Conventional Reset"},
    {0x10D, "Feature Identifier Not Saveable"},
    {0x10E, "Feature Not Changeable"},
    {0x10F, "Feature Not Namespace Specific"},
    {0x110, "Firmware Activation Requires NVM Subsystem Reset"},
    {0x111, "Firmware Activation Requires Controller Level Reset"},
    {0x112, "Firmware Activation Requires Maximum Time Violation"},
    {0x113, "Firmware Activation Prohibited"},
    {0x114, "Overlapping Range"},
    {0x11D, "Device Self-test In Progress"},
    {0x280, "Write Fault"},
    {0x281, "Unrecovered Read Error"},
    {0x282, "End-to-end Guard Check Error"},
    {0x283, "End-to-end Application Tag Check Error"},
    {0x284, "End-to-end Reference Tag Check Error"},
    {0x285, "Compare Failure"},
    {0x286, "Access Denied"},
    {0x287, "Deallocated or Unwritten Logical Block"},
    {0x371, "Command Aborted By Host"},
};

// N is deduced from the array, so a table can grow without a count to maintain. The scan stops at
// the first match, so a duplicate code further down would never be found.
template <size_t N>
const char* find_Name(const Name (&table)[N], uint16_t code, const char* otherwise)
{
    for (const Name& entry : table)
        if (entry.code == code)
            return entry.name;
    return otherwise;
}

// NVMe encodes the transfer direction in the two low opcode bits. Identify, 0x06, has low bits 10
// and reads from the controller; Write, 0x01, has 01 and sends to it.
const char* direction_Of(uint8_t opcode)
{
    switch (opcode & 0x03)
    {
    case 0x01:
        return "to-controller";
    case 0x02:
        return "from-controller";
    case 0x03:
        return "bidirectional";
    default:
        return "no-data";
    }
}
} // namespace

const char* sim_Nvme_Opcode_Name(bool admin, uint8_t opcode)
{
    return admin ? find_Name(adminNames, opcode, "Admin Command") : find_Name(ioNames, opcode, "I/O Command");
}

const char* sim_Nvme_Status_Name(uint16_t status)
{
    // The mask keeps code type and code and drops the flag bits above them, such as Do Not Retry.
    // Status 0x4002 is therefore looked up as 0x002, Invalid Field in Command.
    return find_Name(statusNames, static_cast<uint16_t>(status & 0x7FF), "Status");
}

std::string SimNvmeRecord::text(uint32_t dataLength, uint32_t timeoutMs, int result, int error) const
{
    char buffer[160];
    std::snprintf(buffer, sizeof(buffer), "%s (%02Xh) nsid %08X cdw10-15 [", sim_Nvme_Opcode_Name(admin(), opcode()),
                  opcode(), nsid());
    std::string out = buffer;
    for (int i = 10; i < 16; ++i)
    {
        // Only the first dword goes without a leading space, which keeps the bracketed list free
        // of padding.
        std::snprintf(buffer, sizeof(buffer), i > 10 ? " %08X" : "%08X", cdw[i]);
        out += buffer;
    }
    std::snprintf(buffer, sizeof(buffer), "] %s %u B, %u ms", direction_Of(opcode()), dataLength, timeoutMs);
    out += buffer;
    if (metadataLength)
    {
        std::snprintf(buffer, sizeof(buffer), ", metadata %u B", metadataLength);
        out += buffer;
    }
    // A negative result means the ioctl itself failed, so status and dw0 hold no completion and
    // the errno text is printed instead.
    if (result < 0)
    {
        std::snprintf(buffer, sizeof(buffer), " -> -1 (%s)", std::strerror(error));
        return out + buffer;
    }
    std::snprintf(buffer, sizeof(buffer), " -> %04Xh %s, dw0 %08X", status, sim_Nvme_Status_Name(status), dw0);
    return out + buffer;
}

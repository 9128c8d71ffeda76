#pragma once
// The NVMe part of a command-log record: the submission entry the simulated controller decoded
// from nvme_passthru_cmd or nvme_user_io, and its completion, with readable names for the log.
#include <cstdint>
#include <string>

struct SimNvmeRecord
{
    char queue = 0;        // 'A' admin, 'I' I/O; 0: the ioctl carried no NVMe command
    uint32_t cdw[16] = {}; // CDW0 (opcode, flags, command identifier), CDW1 NSID, ... CDW15
    uint32_t metadataLength = 0;
    bool completed = false; // the controller answered: status and dw0 hold its completion
    uint16_t status = 0;    // the 15-bit status field
    uint32_t dw0 = 0;

    bool present() const { return queue != 0; }
    bool admin() const { return queue == 'A'; }
    uint8_t opcode() const { return static_cast<uint8_t>(cdw[0] & 0xFF); }
    uint32_t nsid() const { return cdw[1]; }
    // e.g. "Identify (06h) nsid 00000000 cdw10-15 [00000001 ...] 4096 B from-controller, 15000 ms -> 0000h ..."
    std::string text(uint32_t dataLength, uint32_t timeoutMs, int result, int error) const;
};

const char* sim_Nvme_Opcode_Name(bool admin, uint8_t opcode);
// The name of a status field's code type and code, e.g. "Invalid Field in Command".
const char* sim_Nvme_Status_Name(uint16_t status);

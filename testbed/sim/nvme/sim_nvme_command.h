#pragma once
// One NVMe command as it reaches the simulated controller, independent of the Linux block that
// carried it (nvme_passthru_cmd, nvme_passthru_cmd64, nvme_user_io), and the controller's answer.
// The submission entry is kept as its sixteen dwords, laid out as the NVMe base standard
// does: CDW0 opcode 7:0, flags 15:8, command identifier 31:16; CDW1 the namespace; CDW10-15 the
// command's own fields. The data pointers (CDW4-9) stay zero: data travels in the buffers below.
#include <cstdint>
#include <vector>

enum class SimNvmeQueue
{
    admin,
    io,
};

// The 15-bit status field of a completion (dword 3 bits 31:17): DNR 14, More 13, CRD 12:11,
// status code type 10:8, status code 7:0. This is what the Linux ioctls return.
constexpr uint16_t sim_Nvme_Status(uint8_t statusCodeType, uint8_t statusCode, bool doNotRetry = false)
{
    return static_cast<uint16_t>((doNotRetry ? 0x4000u : 0u) | ((statusCodeType & 0x7u) << 8) | statusCode);
}

namespace SimNvmeStatus
{
// Generic command status (type 0).
constexpr uint16_t SUCCESS = sim_Nvme_Status(0, 0x00);
constexpr uint16_t INVALID_OPCODE = sim_Nvme_Status(0, 0x01);
constexpr uint16_t INVALID_FIELD = sim_Nvme_Status(0, 0x02);
constexpr uint16_t DATA_TRANSFER_ERROR = sim_Nvme_Status(0, 0x04);
constexpr uint16_t INTERNAL_ERROR = sim_Nvme_Status(0, 0x06);
constexpr uint16_t ABORT_REQUESTED = sim_Nvme_Status(0, 0x07);
constexpr uint16_t INVALID_NAMESPACE = sim_Nvme_Status(0, 0x0B); // Invalid Namespace or Format
constexpr uint16_t COMMAND_SEQUENCE_ERROR = sim_Nvme_Status(0, 0x0C);
constexpr uint16_t SANITIZE_FAILED = sim_Nvme_Status(0, 0x1C);
constexpr uint16_t SANITIZE_IN_PROGRESS = sim_Nvme_Status(0, 0x1D);
constexpr uint16_t LBA_OUT_OF_RANGE = sim_Nvme_Status(0, 0x80);
constexpr uint16_t RESERVATION_CONFLICT = sim_Nvme_Status(0, 0x83);
constexpr uint16_t FORMAT_IN_PROGRESS = sim_Nvme_Status(0, 0x84);
// Command specific status (type 1).
constexpr uint16_t INVALID_FIRMWARE_SLOT = sim_Nvme_Status(1, 0x06);
constexpr uint16_t INVALID_FIRMWARE_IMAGE = sim_Nvme_Status(1, 0x07);
constexpr uint16_t INVALID_LOG_PAGE = sim_Nvme_Status(1, 0x09);
constexpr uint16_t INVALID_FORMAT = sim_Nvme_Status(1, 0x0A);
constexpr uint16_t FIRMWARE_NEEDS_CONVENTIONAL_RESET = sim_Nvme_Status(1, 0x0B);
constexpr uint16_t FEATURE_NOT_SAVEABLE = sim_Nvme_Status(1, 0x0D);
constexpr uint16_t FEATURE_NOT_CHANGEABLE = sim_Nvme_Status(1, 0x0E);
constexpr uint16_t FIRMWARE_NEEDS_SUBSYSTEM_RESET = sim_Nvme_Status(1, 0x10);
constexpr uint16_t FIRMWARE_NEEDS_CONTROLLER_RESET = sim_Nvme_Status(1, 0x11);
constexpr uint16_t OVERLAPPING_RANGE = sim_Nvme_Status(1, 0x14);
constexpr uint16_t SELF_TEST_IN_PROGRESS = sim_Nvme_Status(1, 0x1D);
// Media and data integrity errors (type 2).
constexpr uint16_t UNRECOVERED_READ_ERROR = sim_Nvme_Status(2, 0x81);
constexpr uint16_t COMPARE_FAILURE = sim_Nvme_Status(2, 0x85);
} // namespace SimNvmeStatus

// Admin command opcodes.
namespace SimNvmeAdmin
{
constexpr uint8_t GET_LOG_PAGE = 0x02;
constexpr uint8_t IDENTIFY = 0x06;
constexpr uint8_t ABORT = 0x08;
constexpr uint8_t SET_FEATURES = 0x09;
constexpr uint8_t GET_FEATURES = 0x0A;
constexpr uint8_t FIRMWARE_COMMIT = 0x10;
constexpr uint8_t FIRMWARE_DOWNLOAD = 0x11;
constexpr uint8_t DEVICE_SELF_TEST = 0x14;
constexpr uint8_t FORMAT_NVM = 0x80;
constexpr uint8_t SECURITY_SEND = 0x81;
constexpr uint8_t SECURITY_RECEIVE = 0x82;
constexpr uint8_t SANITIZE = 0x84;
} // namespace SimNvmeAdmin

// NVM command set opcodes.
namespace SimNvmeIo
{
constexpr uint8_t FLUSH = 0x00;
constexpr uint8_t WRITE = 0x01;
constexpr uint8_t READ = 0x02;
constexpr uint8_t WRITE_UNCORRECTABLE = 0x04;
constexpr uint8_t COMPARE = 0x05;
constexpr uint8_t WRITE_ZEROES = 0x08;
constexpr uint8_t DATASET_MANAGEMENT = 0x09;
constexpr uint8_t VERIFY = 0x0C;
constexpr uint8_t RESERVATION_REGISTER = 0x0D;
constexpr uint8_t RESERVATION_REPORT = 0x0E;
constexpr uint8_t RESERVATION_ACQUIRE = 0x11;
constexpr uint8_t RESERVATION_RELEASE = 0x15;
} // namespace SimNvmeIo

struct SimNvmeCommand
{
    SimNvmeQueue queue = SimNvmeQueue::admin;
    // What the host sent.
    uint32_t cdw[16] = {};
    std::vector<uint8_t> dataOut;     // host to controller (opcode bit 0 set)
    uint32_t dataLength = 0;          // the host buffer's length, either way
    std::vector<uint8_t> metadataOut; // separate metadata, host to controller
    uint32_t metadataLength = 0;
    uint32_t timeoutMs = 0; // as the kernel set it (0: the kernel's default)
    // What the controller answers.
    uint16_t status = SimNvmeStatus::SUCCESS;
    uint32_t dw0 = 0;
    std::vector<uint8_t> dataIn; // controller to host; never longer than dataLength
    std::vector<uint8_t> metadataIn;
    uint32_t busyMs = 0; // time the command takes inside the controller
    // Error log details of a failed command.
    uint64_t errorLba = 0;
    uint16_t errorLocation = 0xFFFF; // byte 7:0 and bit 10:8 of the field in error; FFFFh none

    uint8_t opcode() const { return static_cast<uint8_t>(cdw[0] & 0xFF); }
    uint8_t flags() const { return static_cast<uint8_t>((cdw[0] >> 8) & 0xFF); }
    uint16_t command_Id() const { return static_cast<uint16_t>(cdw[0] >> 16); }
    uint32_t nsid() const { return cdw[1]; }
    bool admin() const { return queue == SimNvmeQueue::admin; }
    // Data direction from opcode bits 1:0 (01b host to controller, 10b controller to host).
    bool writes_Data() const { return (opcode() & 0x01) != 0; }
    bool reads_Data() const { return (opcode() & 0x02) != 0; }
    // Completion dword 3: status field 31:17, phase tag 16 (set: a new entry), command identifier 15:0.
    uint32_t dw3() const { return (static_cast<uint32_t>(status & 0x7FFF) << 17) | (1u << 16) | command_Id(); }
    void fail(uint16_t statusField, uint16_t location = 0xFFFF)
    {
        status = statusField;
        errorLocation = location;
        dataIn.clear();
        metadataIn.clear();
    }
};

#pragma once
// Names of the NVMe admin and NVM command set opcodes (NVMe 2.0 base and NVM command set
// specifications), and of the Identify CNS values the library asks for. Bits 1:0 of an opcode
// give its data direction.
#include <cstdint>

// ---- Admin command set ----
constexpr uint8_t NVME_ADMIN_DELETE_IO_SQ = 0x00;
constexpr uint8_t NVME_ADMIN_CREATE_IO_SQ = 0x01;
constexpr uint8_t NVME_ADMIN_GET_LOG_PAGE = 0x02;
constexpr uint8_t NVME_ADMIN_DELETE_IO_CQ = 0x04;
constexpr uint8_t NVME_ADMIN_CREATE_IO_CQ = 0x05;
constexpr uint8_t NVME_ADMIN_IDENTIFY = 0x06;
constexpr uint8_t NVME_ADMIN_ABORT = 0x08;
constexpr uint8_t NVME_ADMIN_SET_FEATURES = 0x09;
constexpr uint8_t NVME_ADMIN_GET_FEATURES = 0x0A;
constexpr uint8_t NVME_ADMIN_ASYNC_EVENT_REQUEST = 0x0C;
constexpr uint8_t NVME_ADMIN_NAMESPACE_MANAGEMENT = 0x0D;
constexpr uint8_t NVME_ADMIN_FIRMWARE_COMMIT = 0x10;
constexpr uint8_t NVME_ADMIN_FIRMWARE_DOWNLOAD = 0x11;
constexpr uint8_t NVME_ADMIN_DEVICE_SELF_TEST = 0x14;
constexpr uint8_t NVME_ADMIN_NAMESPACE_ATTACHMENT = 0x15;
constexpr uint8_t NVME_ADMIN_KEEP_ALIVE = 0x18;
constexpr uint8_t NVME_ADMIN_DIRECTIVE_SEND = 0x19;
constexpr uint8_t NVME_ADMIN_DIRECTIVE_RECEIVE = 0x1A;
constexpr uint8_t NVME_ADMIN_VIRTUALIZATION_MANAGEMENT = 0x1C;
constexpr uint8_t NVME_ADMIN_MI_SEND = 0x1D;
constexpr uint8_t NVME_ADMIN_MI_RECEIVE = 0x1E;
constexpr uint8_t NVME_ADMIN_DOORBELL_BUFFER_CONFIG = 0x7C;
constexpr uint8_t NVME_ADMIN_FABRICS = 0x7F;
constexpr uint8_t NVME_ADMIN_FORMAT_NVM = 0x80;
constexpr uint8_t NVME_ADMIN_SECURITY_SEND = 0x81;
constexpr uint8_t NVME_ADMIN_SECURITY_RECEIVE = 0x82;
constexpr uint8_t NVME_ADMIN_SANITIZE = 0x84;

// ---- NVM command set ----
constexpr uint8_t NVME_NVM_FLUSH = 0x00;
constexpr uint8_t NVME_NVM_WRITE = 0x01;
constexpr uint8_t NVME_NVM_READ = 0x02;
constexpr uint8_t NVME_NVM_WRITE_UNCORRECTABLE = 0x04;
constexpr uint8_t NVME_NVM_COMPARE = 0x05;
constexpr uint8_t NVME_NVM_WRITE_ZEROES = 0x08;
constexpr uint8_t NVME_NVM_DATASET_MANAGEMENT = 0x09;
constexpr uint8_t NVME_NVM_VERIFY = 0x0C;
constexpr uint8_t NVME_NVM_RESERVATION_REGISTER = 0x0D;
constexpr uint8_t NVME_NVM_RESERVATION_REPORT = 0x0E;
constexpr uint8_t NVME_NVM_RESERVATION_ACQUIRE = 0x11;
constexpr uint8_t NVME_NVM_RESERVATION_RELEASE = 0x15;

// ---- Identify CNS (CDW10 bits 7:0) ----
constexpr uint32_t NVME_IDENTIFY_CNS_NAMESPACE = 0x00;
constexpr uint32_t NVME_IDENTIFY_CNS_CONTROLLER = 0x01;

// ---- Namespace identifiers ----
// Every namespace (the controller as a whole) in commands that take a namespace identifier.
constexpr uint32_t NVME_ALL_NAMESPACES = 0xFFFFFFFF;

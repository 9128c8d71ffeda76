#pragma once
// Feature identifiers, log identifiers and byte offsets of the NVMe structures the NVMe printers
// read (NVMe base 2.0: Identify Controller, Get Features, the log pages and the controller
// registers).
#include <cstddef>
#include <cstdint>

namespace nvme_ops
{
// Features.
constexpr uint8_t FEATURE_ARBITRATION = 0x01;
constexpr uint8_t FEATURE_POWER_MANAGEMENT = 0x02;
constexpr uint8_t FEATURE_TEMPERATURE_THRESHOLD = 0x04;
constexpr uint8_t FEATURE_ERROR_RECOVERY = 0x05;
constexpr uint8_t FEATURE_VOLATILE_WRITE_CACHE = 0x06;
constexpr uint8_t FEATURE_NUMBER_OF_QUEUES = 0x07;
constexpr uint8_t FEATURE_INTERRUPT_COALESCING = 0x08;
constexpr uint8_t FEATURE_INTERRUPT_VECTOR_CONFIG = 0x09;
constexpr uint8_t FEATURE_WRITE_ATOMICITY = 0x0A;
constexpr uint8_t FEATURE_ASYNC_EVENT_CONFIG = 0x0B;
constexpr uint8_t FEATURE_HOST_MEMORY_BUFFER = 0x0D;
constexpr uint8_t FEATURE_FIRST_COMMAND_SET_SPECIFIC = 0x80;
constexpr uint8_t FEATURE_FIRST_VENDOR_SPECIFIC = 0xC0;
constexpr uint32_t FEATURE_DATA_BYTES = 4096;

// Temperature threshold CDW11: TMPSEL (bits 19:16) and THSEL (bits 21:20, 1 = under).
constexpr unsigned TEMPERATURE_SENSOR_SHIFT = 16;
constexpr uint32_t TEMPERATURE_UNDER_THRESHOLD = 0x00100000;
constexpr uint32_t TEMPERATURE_SENSORS = 8;

// Host Memory Buffer attributes (Get Features 0Dh data).
constexpr size_t HMB_HSIZE = 0;
constexpr size_t HMB_HMDLA = 4;
constexpr size_t HMB_HMDLEC = 12;
constexpr uint32_t HMB_UNIT_BYTES = 4096; // HMPRE and HMMIN

// Identify Controller.
constexpr size_t CTRL_ELPE = 262;
constexpr size_t CTRL_HMPRE = 272;
constexpr size_t CTRL_HMMIN = 276;
constexpr size_t CTRL_NSETIDMAX = 338;
constexpr size_t CTRL_ENDGIDMAX = 340;
constexpr size_t CTRL_PELS = 352;
constexpr size_t CTRL_NN = 516;

// Logs.
constexpr uint8_t LOG_SUPPORTED_PAGES = 0x00;
constexpr uint8_t LOG_ERROR = 0x01;
constexpr uint8_t LOG_TELEMETRY_HOST = 0x07;
constexpr uint8_t LOG_TELEMETRY_CONTROLLER = 0x08;
constexpr uint8_t LOG_NVM_SET_ATTRIBUTES = 0x0B;
constexpr uint8_t LOG_ANA = 0x0C;
constexpr uint8_t LOG_PERSISTENT_EVENT = 0x0D;
constexpr uint8_t LOG_ENDURANCE_GROUP_AGGREGATE = 0x0F;
constexpr uint8_t LOG_MEDIA_UNIT_STATUS = 0x10;
constexpr uint8_t LOG_LBA_STATUS = 0x15;
constexpr uint8_t LOG_DISCOVERY = 0x70;
constexpr uint32_t LOG_HEADER_BYTES = 16;
constexpr uint32_t LOG_TELEMETRY_HEADER_BYTES = 512;
constexpr size_t TELEMETRY_DATA_AREA_3_LAST_BLOCK = 12;
constexpr uint32_t TELEMETRY_BLOCK_BYTES = 512;
constexpr uint32_t ERROR_LOG_DEFAULT_ENTRIES = 32;
constexpr uint32_t FW_SLOT_LOG_BYTES = 512;
constexpr size_t FW_SLOT_FIRST_REVISION = 8;
constexpr uint32_t FW_SLOTS = 7;
constexpr uint32_t EFFECTS_LOG_BYTES = 4096;
constexpr size_t EFFECTS_IO_ENTRIES = 1024;
constexpr uint32_t SELF_TEST_LOG_BYTES = 564;
constexpr size_t SELF_TEST_FIRST_RESULT = 4;
constexpr size_t SELF_TEST_RESULT_BYTES = 28;
constexpr uint32_t SELF_TEST_RESULTS = 20;
constexpr uint8_t SELF_TEST_RESULT_UNUSED = 0x0F;

// Controller registers.
constexpr size_t REG_CAP = 0x00;
constexpr size_t REG_VS = 0x08;
constexpr size_t REG_INTMS = 0x0C;
constexpr size_t REG_INTMC = 0x10;
constexpr size_t REG_CC = 0x14;
constexpr size_t REG_CSTS = 0x1C;
constexpr size_t REG_AQA = 0x24;
constexpr size_t REG_ASQ = 0x28;
constexpr size_t REG_ACQ = 0x30;
} // namespace nvme_ops

namespace nvme_ops
{
// The maker's logs (family code 200000h).
constexpr uint8_t LOG_MAKER_PCIE_STATISTICS = 0xCB;
constexpr uint32_t LOG_MAKER_PCIE_STATISTICS_BYTES = 76;
constexpr uint8_t LOG_MAKER_SUPERCAP_DRAM = 0xCF;
constexpr uint32_t LOG_MAKER_SUPERCAP_DRAM_BYTES = 512;
} // namespace nvme_ops

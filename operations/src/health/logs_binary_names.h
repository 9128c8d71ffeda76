#pragma once
// Log addresses, pages and defect-list fields the binary log pullers and the KILN log read.
#include <cstddef>
#include <cstdint>

namespace health
{
// ---- ATA log addresses ----
constexpr uint8_t ATA_LOG_POWER_CONDITIONS = 0x08;
constexpr uint8_t ATA_LOG_PENDING_DEFECTS = 0x0C;
// The maker's KILN log and its time-series variant.
constexpr uint8_t ATA_LOG_KILN = 0xA6;
constexpr uint8_t ATA_LOG_KILN_TIME_SERIES = 0xC6;
// Log 08h is read 1024 bytes a command.
constexpr uint32_t EPC_LOG_TRANSFER_BYTES = 1024;

// ---- SCSI log and VPD pages ----
constexpr uint8_t LOG_PAGE_PENDING_DEFECTS = 0x15;
constexpr uint8_t LOG_SUBPAGE_PENDING_DEFECTS = 0x01;
constexpr uint8_t LOG_PAGE_GENERAL_STATISTICS = 0x19;
constexpr uint8_t LOG_PAGE_KILN = 0x3D;
constexpr uint8_t LOG_SUBPAGE_KILN = 0x03;
constexpr uint8_t LOG_SUBPAGE_KILN_FACTORY = 0x04;
constexpr uint8_t LOG_SUBPAGE_KILN_TIME_SERIES = 0x10;
constexpr uint8_t LOG_SUBPAGE_KILN_LONG_SAVED = 0xC0;
constexpr uint8_t LOG_SUBPAGE_KILN_STICKY = 0xC2;

// ---- NVMe ----
constexpr uint8_t NVME_LOG_DEVICE_SELF_TEST = 0x06;
// pull_Supported_NVMe_Logs: mode 1 saves a log file.
constexpr uint32_t LOG_PULL_TO_FILE = 1;

// ---- READ DEFECT DATA (12) ----
constexpr uint8_t DEFECT_FORMAT_LONG_BLOCK = 3; // 8-byte address descriptors
constexpr uint32_t DEFECT_HEADER_12_BYTES = 8;
constexpr uint32_t DEFECT_LONG_DESCRIPTOR_BYTES = 8;
constexpr size_t DEFECT_LIST_LENGTH_12 = 4; // bytes 4-7, big-endian
// One chunk: the header and 511 descriptors.
constexpr uint32_t DEFECT_CHUNK_BYTES = 4096;
constexpr uint32_t DEFECT_DESCRIPTORS_PER_CHUNK =
    (DEFECT_CHUNK_BYTES - DEFECT_HEADER_12_BYTES) / DEFECT_LONG_DESCRIPTOR_BYTES;

// ---- KILN pages of an ATA log ----
constexpr uint32_t KILN_PAGE_LOG_PAGES = 32;
constexpr uint32_t KILN_PAGE_BUFFER_BYTES = 16384;
} // namespace health

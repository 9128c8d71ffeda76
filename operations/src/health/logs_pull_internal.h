#pragma once
// Fields and codes the log pullers, listings and telemetry pulls read and send, named once.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "return_codes.h"

namespace health
{
// ---- NVMe ----
constexpr uint8_t NVME_LOG_SUPPORTED_PAGES = 0x00;
constexpr uint32_t NVME_SUPPORTED_PAGES_BYTES = 1024;
constexpr uint32_t NVME_LOG_SUPPORTED_FLAG = 0x00000001; // LSUPP of a log 00h entry
constexpr uint8_t NVME_LOG_TELEMETRY_HOST = 0x07;
constexpr uint8_t NVME_LOG_TELEMETRY_CONTROLLER = 0x08;
constexpr uint8_t NVME_TELEMETRY_CREATE = 0x01; // log-specific field of log 07h
// Identify Controller.
constexpr size_t NVME_CTRL_OACS = 256;
constexpr size_t NVME_CTRL_LPA = 261;
constexpr size_t NVME_CTRL_OAES = 92;
constexpr size_t NVME_CTRL_CTRATT = 96;
constexpr size_t NVME_CTRL_ONCS = 520;
constexpr size_t NVME_CTRL_SANICAP = 328;
constexpr uint8_t NVME_LPA_TELEMETRY = 0x08;
constexpr uint8_t NVME_LPA_SUPPORTED_PAGES = 0x20;
// The maker's supported-logs log of its NVMe drives.
constexpr uint8_t NVME_LOG_MAKER_SUPPORTED = 0xC5;
constexpr uint32_t NVME_MAKER_SUPPORTED_BYTES = 4096;
constexpr size_t NVME_MAKER_SUPPORTED_FIRST = 4;
constexpr size_t NVME_MAKER_SUPPORTED_ENTRY = 12;
constexpr uint32_t NVME_MAKER_SUPPORTED_MAX = 341;

// ---- ATA ----
constexpr uint8_t ATA_LOG_CURRENT_INTERNAL_STATUS = 0x24;
constexpr uint8_t ATA_LOG_SAVED_INTERNAL_STATUS = 0x25;
constexpr uint16_t ATA_INTERNAL_STATUS_CAPTURE = 0x0001; // feature of page 0 of log 24h

// ---- Telemetry header (first page of each telemetry log) ----
constexpr uint32_t TELEMETRY_PAGE_BYTES = 512;
constexpr uint32_t TELEMETRY_DEFAULT_TRANSFER = 4096;
constexpr size_t TELEMETRY_AREA_1_LAST = 8;
constexpr size_t TELEMETRY_AREA_2_LAST = 10;
constexpr size_t TELEMETRY_AREA_3_LAST = 12;
constexpr size_t TELEMETRY_AREA_4_LAST = 14; // big-endian SCSI headers only, 32 bits

// ---- SCSI error history directory (READ BUFFER mode 1Ch) ----
constexpr uint8_t READ_BUFFER_ERROR_HISTORY_SNAPSHOT_MODE = 0x3C; // mode 1Ch, mode-specific 1
constexpr size_t HISTORY_VENDOR = 0;
constexpr size_t HISTORY_VENDOR_BYTES = 8;
constexpr size_t HISTORY_VERSION = 8;
constexpr size_t HISTORY_DIRECTORY_LENGTH = 30;
constexpr size_t HISTORY_FIRST_ENTRY = 32;
constexpr size_t HISTORY_ENTRY_BYTES = 8;
constexpr size_t HISTORY_ENTRY_FORMAT = 1;
constexpr size_t HISTORY_ENTRY_LENGTH = 4;
constexpr uint8_t HISTORY_FORMAT_VENDOR = 0x00;
constexpr uint8_t HISTORY_FORMAT_CURRENT_ISL = 0x01;
constexpr uint8_t HISTORY_FORMAT_SAVED_ISL = 0x02;

// The SMART logs only SMART READ LOG reaches (01h, 02h, 06h, 09h).
inline bool is_SMART_Only_Log(uint8_t logAddress)
{
    return logAddress == ATA_LOG_SUMMARY_SMART_ERROR || logAddress == ATA_LOG_COMPREHENSIVE_SMART_ERROR ||
           logAddress == ATA_LOG_SMART_SELF_TEST || logAddress == ATA_LOG_SELECTIVE_SELF_TEST;
}

// Bytes of log N in a 512-byte log directory (the word at bytes 2N and 2N+1).
inline uint32_t ata_Directory_Bytes(const commandBuffer& directory, uint8_t logAddress)
{
    return static_cast<uint32_t>(le16(&directory[2 * static_cast<size_t>(logAddress)])) * ATA_LOG_PAGE_BYTES;
}

// Get Log Page of the whole buffer, offset 0.
eReturnValues read_Whole_NVMe_Log(tDevice* device, uint8_t logIdentifier, uint32_t nsid, const commandBuffer& log);

// ---- Pull modes ----
constexpr uint32_t PULL_TO_CONSOLE = 0;
constexpr uint32_t PULL_TO_FILE = 1;
} // namespace health

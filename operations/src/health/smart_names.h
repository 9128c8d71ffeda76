#pragma once
// Field offsets, bits and codes the log readers and the SMART code read and send, named once;
// the identify words, log addresses, page codes and sense codes come from the transport's names.
#include <cstddef>
#include <cstdint>

#include "ata_names.h"
#include "nvme_names.h"
#include "scsi_names.h"

namespace health
{
// ---- ATA logs ----
constexpr uint32_t ATA_LOG_PAGE_BYTES = 512;
// Page 00h of logs 04h and 30h: the number of entries, then the supported page numbers.
constexpr size_t ATA_LOG_PAGE_LIST_COUNT = 8;
constexpr size_t ATA_LOG_PAGE_LIST_FIRST = 9;
// Pages of one READ LOG EXT: at most 32 directly, 1 behind a USB or IEEE 1394 bridge.
constexpr uint32_t ATA_LOG_PAGES_PER_COMMAND = 32;
constexpr uint32_t ATA_LOG_PAGES_PER_COMMAND_BRIDGED = 1;
// A "." of progress every this many pages while a log is saved.
constexpr uint32_t ATA_LOG_PROGRESS_PAGES = 20;

// ---- SMART READ DATA and READ ATTRIBUTE THRESHOLDS ----
constexpr uint32_t ATA_SMART_DATA_BYTES = 512;
constexpr size_t SMART_FIRST_ATTRIBUTE = 2;
constexpr size_t SMART_ATTRIBUTE_BYTES = 12;
constexpr size_t SMART_ATTRIBUTE_COUNT = 30;
constexpr uint8_t SMART_ATTRIBUTE_EMPTY = 0x00;
constexpr uint8_t SMART_ATTRIBUTE_INVALID = 0xFF;
constexpr uint16_t SMART_FLAG_PRE_FAIL = 0x0001;
constexpr size_t SMART_OFFLINE_STATUS = 362;
constexpr size_t SMART_OFFLINE_TIME = 364; // word, seconds
constexpr size_t SMART_OFFLINE_CAPABILITY = 367;
constexpr size_t SMART_CAPABILITY = 368;                    // word
constexpr uint8_t SMART_OFFLINE_IMMEDIATE_SUPPORTED = 0x01; // byte 367
constexpr uint8_t SMART_AUTO_OFFLINE_SUPPORTED = 0x02;
constexpr uint8_t SMART_OFFLINE_ABORTED_BY_COMMAND = 0x04;
constexpr uint16_t SMART_AUTOSAVE_SUPPORTED = 0x0002; // bytes 368-369
// SMART EXECUTE OFF-LINE IMMEDIATE: the off-line routine in off-line mode.
constexpr uint8_t SMART_OFFLINE_ROUTINE = 0x00;
// Thresholds with a meaning of their own.
constexpr uint8_t SMART_THRESHOLD_ALWAYS_PASSING = 0x00;
constexpr uint8_t SMART_THRESHOLD_ALWAYS_FAILING = 0xFF;

// ---- SCT ----
constexpr size_t SCT_STATUS_FORMAT_VERSION = 0;
constexpr size_t SCT_STATUS_SMART_STATUS = 214;
constexpr size_t SCT_STATUS_MIN_ERC_TIME = 216;
constexpr uint16_t SCT_STATUS_VERSION_WITH_SMART = 3;
constexpr uint16_t SCT_SMART_STATUS_GOOD = 0xC24F;
constexpr uint16_t SCT_SMART_STATUS_EXCEEDED = 0x2CF4;
constexpr uint16_t SCT_FEATURE_FUNCTION_SET_STATE = 1;
constexpr uint16_t SCT_FEATURE_FUNCTION_RETURN_STATE = 2;
constexpr uint16_t SCT_FEATURE_FUNCTION_RETURN_OPTIONS = 3;
constexpr uint16_t SCT_FEATURE_OPTION_PRESERVE = 0x0001;
constexpr uint32_t SCT_FEATURE_WRITE_CACHE = 1;
constexpr uint32_t SCT_FEATURE_WRITE_CACHE_REORDERING = 2;
constexpr uint32_t SCT_FEATURE_TEMPERATURE_INTERVAL = 3;
constexpr uint16_t SCT_WRITE_CACHE_DEFAULT = 1;
constexpr uint16_t SCT_WRITE_CACHE_ENABLED = 2;
constexpr uint16_t SCT_WRITE_CACHE_DISABLED = 3;
constexpr uint16_t SCT_REORDERING_ENABLED = 1;
constexpr uint16_t SCT_REORDERING_DISABLED = 2;
constexpr uint16_t SCT_ERC_SET_CURRENT = 1;
constexpr uint16_t SCT_ERC_RETURN_CURRENT = 2;
constexpr uint16_t SCT_ERC_SET_POWER_ON = 3;
constexpr uint16_t SCT_ERC_RETURN_POWER_ON = 4;
constexpr uint16_t SCT_ERC_RESTORE_POWER_ON = 5;
constexpr uint16_t SCT_ERC_READ_TIMER = 1;
constexpr uint16_t SCT_ERC_WRITE_TIMER = 2;
constexpr uint32_t SCT_ERC_UNIT_MS = 100;

// ---- SCSI ----
constexpr size_t LOG_PAGE_HEADER_BYTES = 4;
constexpr size_t VPD_HEADER_BYTES = 4;
// MRIE: report informational exceptions only on request (REQUEST SENSE).
constexpr uint8_t MRIE_REPORT_ON_REQUEST = 6;
// Informational exceptions mode page bits (page byte 2).
constexpr uint8_t IE_PERF = 0x80;
constexpr uint8_t IE_EBF = 0x20;
constexpr uint8_t IE_EWASC = 0x10;
constexpr uint8_t IE_DEXCPT = 0x08;
constexpr uint8_t IE_TEST = 0x04;
constexpr uint8_t IE_EBACKERR = 0x02;
constexpr uint8_t IE_LOGERR = 0x01;
constexpr uint8_t IE_PAGE_LENGTH = 0x0A;
constexpr uint8_t MODE_PAGE_PS = 0x80;
// READ BUFFER mode 1Ch: the error history.
constexpr uint8_t READ_BUFFER_ERROR_HISTORY = 0x1C;
constexpr uint8_t ERROR_HISTORY_DIRECTORY = 0x00;
constexpr uint8_t ERROR_HISTORY_NEW_SNAPSHOT = 0x01;
constexpr uint32_t ERROR_HISTORY_DIRECTORY_BYTES = 2088;
constexpr uint8_t OPCODE_SUPPORTED_AS_STANDARD = 3;

// ---- NVMe ----
constexpr size_t NVME_SMART_CRITICAL_WARNING = 0;
} // namespace health

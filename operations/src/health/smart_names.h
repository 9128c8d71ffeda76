#pragma once
// Field offsets, bits and codes the log readers and the SMART code read and send, named once.
// The identify words, log addresses and SCSI codes that the transport's names headers will carry
// keep the names those headers give them.
#include <cstddef>
#include <cstdint>

namespace health
{
// ---- IDENTIFY DEVICE ----
constexpr size_t ATA_ID_MAJOR_VERSION = 80;
constexpr size_t ATA_ID_COMMAND_SET_SUPPORTED = 82;
constexpr size_t ATA_ID_COMMAND_SET_EXTENSION = 84; // bits 15:14 = 01b
constexpr size_t ATA_ID_COMMAND_SET_ENABLED = 85;
constexpr size_t ATA_ID_COMMAND_SET_DEFAULT = 87;   // bits 15:14 = 01b
constexpr size_t ATA_ID_SCT_COMMAND_TRANSPORT = 206;
constexpr uint16_t ATA_ID_CMD_SMART = 0x0001;              // words 82 and 85
constexpr uint16_t ATA_ID_EXT_SMART_ERROR_LOGGING = 0x0001; // words 84 and 87
constexpr uint16_t ATA_ID_EXT_SMART_SELF_TEST = 0x0002;    // words 84 and 87
constexpr uint16_t ATA_ID_MAJOR_ATA6 = 0x0040;             // word 80: ATA/ATAPI-6 or later
constexpr uint16_t ATA_ID_SCT_SUPPORTED = 0x0001;          // word 206
constexpr uint16_t ATA_ID_SCT_ERROR_RECOVERY = 0x0008;
constexpr uint16_t ATA_ID_SCT_FEATURE_CONTROL = 0x0010;

// ---- ATA logs ----
constexpr uint8_t ATA_LOG_DIRECTORY = 0x00;
constexpr uint8_t ATA_LOG_SUMMARY_SMART_ERROR = 0x01;
constexpr uint8_t ATA_LOG_COMPREHENSIVE_SMART_ERROR = 0x02;
constexpr uint8_t ATA_LOG_DEVICE_STATISTICS = 0x04;
constexpr uint8_t ATA_LOG_SMART_SELF_TEST = 0x06;
constexpr uint8_t ATA_LOG_SELECTIVE_SELF_TEST = 0x09;
constexpr uint8_t ATA_LOG_IDENTIFY_DEVICE_DATA = 0x30;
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
constexpr size_t SMART_CAPABILITY = 368;   // word
constexpr uint8_t SMART_OFFLINE_IMMEDIATE_SUPPORTED = 0x01; // byte 367
constexpr uint8_t SMART_AUTO_OFFLINE_SUPPORTED = 0x02;
constexpr uint8_t SMART_OFFLINE_ABORTED_BY_COMMAND = 0x04;
constexpr uint8_t SMART_SELF_TEST_SUPPORTED = 0x10;
constexpr uint8_t SMART_SELECTIVE_SELF_TEST_SUPPORTED = 0x40;
constexpr uint16_t SMART_AUTOSAVE_SUPPORTED = 0x0002; // bytes 368-369
// SMART EXECUTE OFF-LINE IMMEDIATE: the off-line routine in off-line mode.
constexpr uint8_t SMART_OFFLINE_ROUTINE = 0x00;
// Thresholds with a meaning of their own.
constexpr uint8_t SMART_THRESHOLD_ALWAYS_PASSING = 0x00;
constexpr uint8_t SMART_THRESHOLD_INVALID = 0xFE;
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
constexpr uint8_t SCSI_PAGE_CONTROL_CURRENT = 0;
constexpr uint8_t SCSI_PAGE_CONTROL_CHANGEABLE = 1;
constexpr uint8_t SCSI_PAGE_CONTROL_DEFAULT = 2;
constexpr uint8_t SCSI_PAGE_CONTROL_SAVED = 3;
constexpr uint8_t LOG_PAGE_CONTROL_CUMULATIVE = 1;
constexpr uint8_t LP_SUPPORTED_PAGES = 0x00;
constexpr uint8_t LP_ALL_SUBPAGES = 0xFF;
constexpr uint8_t LP_INFORMATIONAL_EXCEPTIONS = 0x2F;
constexpr uint8_t PAGE_CODE_MASK = 0x3F;
constexpr uint8_t PAGE_SPF = 0x40;
constexpr size_t LOG_PAGE_HEADER_BYTES = 4;
constexpr uint8_t VPD_SUPPORTED_PAGES = 0x00;
constexpr size_t VPD_HEADER_BYTES = 4;
constexpr uint8_t MP_INFORMATIONAL_EXCEPTIONS = 0x1C;
constexpr size_t MODE_HEADER_10_BYTES = 8;
constexpr size_t MODE_HEADER_6_BYTES = 4;
constexpr uint8_t ASC_INVALID_COMMAND_OPERATION_CODE = 0x20;
constexpr uint8_t ASC_INVALID_FIELD_IN_CDB = 0x24;
constexpr uint8_t ASC_WARNING = 0x0B;
constexpr uint8_t ASC_FAILURE_PREDICTION = 0x5D;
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
constexpr uint8_t SCSI_OP_READ_BUFFER_16 = 0x9B;
constexpr uint8_t OPCODE_SUPPORTED_AS_STANDARD = 3;

// ---- NVMe ----
constexpr uint32_t NVME_ALL_NAMESPACES = 0xFFFFFFFF;
constexpr size_t NVME_SMART_CRITICAL_WARNING = 0;
} // namespace health

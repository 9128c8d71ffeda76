#pragma once
// Offsets and field values the self-test and repair code reads and sends, named once; the shared
// SMART and log names come from smart_names.h and through it the transport's names.
#include <cstddef>
#include <cstdint>

#include "health/smart_names.h"
#include "nvme_names.h"

namespace health
{
// ---- ATA ----
// SMART EXECUTE OFF-LINE IMMEDIATE sub-commands (LBA Low).
constexpr uint8_t ATA_OFFLINE_SHORT = 0x01;
constexpr uint8_t ATA_OFFLINE_EXTENDED = 0x02;
constexpr uint8_t ATA_OFFLINE_CONVEYANCE = 0x03;
constexpr uint8_t ATA_CAPTIVE_FLAG = 0x80;
constexpr uint8_t ATA_ABORT_OFFLINE_SELF_TEST = 0x7F;

// SMART READ DATA.
constexpr size_t SMART_SELF_TEST_EXECUTION_STATUS = 363;
constexpr size_t SMART_EXTENDED_POLLING_MINUTES = 373;
constexpr size_t SMART_EXTENDED_POLLING_WORD = 375; // little-endian, when byte 373 is FFh
constexpr uint8_t SMART_POLLING_IN_WORD = 0xFF;
constexpr uint8_t SMART_CAP_SELF_TEST = 0x10;
constexpr uint8_t SMART_CAP_CONVEYANCE = 0x20;
constexpr uint8_t SMART_CAP_SELECTIVE = 0x40;
constexpr uint32_t ATA_PERCENT_STEP = 10; // execution status bits 3:0 count tens of percent

// Extended SMART self-test log (07h).
constexpr size_t EXT_DST_INDEX = 2;
constexpr size_t EXT_DST_FIRST_DESCRIPTOR = 4;
constexpr size_t EXT_DST_DESCRIPTOR_BYTES = 26;
constexpr uint32_t EXT_DST_DESCRIPTORS_PER_PAGE = 19;
constexpr size_t EXT_DST_LBA = 5;
constexpr size_t EXT_DST_LBA_BYTES = 6;
constexpr size_t EXT_DST_VENDOR = 11;
constexpr uint64_t EXT_DST_NO_LBA = 0xFFFFFFFFFFFFULL;
// SMART self-test log (06h).
constexpr size_t DST_FIRST_DESCRIPTOR = 2;
constexpr size_t DST_DESCRIPTOR_BYTES = 24;
constexpr uint32_t DST_DESCRIPTORS = 21;
constexpr size_t DST_INDEX = 508;
constexpr size_t DST_LBA = 5;
constexpr size_t DST_LBA_BYTES = 4;
constexpr size_t DST_VENDOR = 9;
constexpr uint64_t DST_NO_LBA_28 = 0x0FFFFFFFULL;
constexpr uint64_t DST_NO_LBA_32 = 0xFFFFFFFFULL;
// Descriptor bytes common to both.
constexpr size_t DST_CODE = 0;
constexpr size_t DST_STATUS = 1;
constexpr size_t DST_HOURS = 2;
constexpr size_t DST_CHECKPOINT = 4;
constexpr size_t ATA_DST_VENDOR_BYTES = 15;

// ---- SCSI ----
constexpr uint8_t SCSI_SELF_TEST_BACKGROUND_SHORT = 1;
constexpr uint8_t SCSI_SELF_TEST_BACKGROUND_EXTENDED = 2;
constexpr uint8_t SCSI_SELF_TEST_ABORT_BACKGROUND = 4;
constexpr uint8_t SCSI_SELF_TEST_FOREGROUND_SHORT = 5;
constexpr uint8_t SCSI_SELF_TEST_FOREGROUND_EXTENDED = 6;

constexpr uint8_t LOG_PAGE_SELF_TEST_RESULTS = 0x10;
constexpr uint16_t SELF_TEST_RESULTS_LOG_BYTES = 404;
constexpr uint16_t SELF_TEST_FIRST_PARAMETER = 0x0001;
constexpr size_t LOG_PAGE_LENGTH = 2; // bytes 2-3 of a log page
constexpr size_t SELF_TEST_PARAMETER_BYTES = 20;
constexpr size_t SELF_TEST_NEWEST_RESULTS = 8; // page byte of the first parameter's results
// Within one parameter.
constexpr size_t STR_CODE_AND_RESULTS = 4;
constexpr size_t STR_NUMBER = 5;
constexpr size_t STR_HOURS = 6;
constexpr size_t STR_LBA = 8;
constexpr size_t STR_SENSE_KEY = 16;
constexpr size_t STR_ASC = 17;
constexpr size_t STR_ASCQ = 18;
constexpr size_t STR_VENDOR = 19;

constexpr uint16_t SCSI_REQUEST_SENSE_BYTES = 252; // REQUEST SENSE carries at most this much
constexpr uint32_t SCSI_PROGRESS_BUFFER_BYTES = 512;
constexpr size_t SENSE_PROGRESS_INDICATION = 16; // fixed format, big-endian, of 65536

constexpr uint8_t MODE_PAGE_CONTROL = 0x0A;
constexpr uint8_t MODE_PAGE_READ_WRITE_ERROR_RECOVERY = 0x01;
constexpr uint32_t MODE_SENSE_10_BYTES = 20;
constexpr uint8_t MODE_SENSE_6_BYTES = 16;
constexpr size_t CONTROL_PAGE_SELF_TEST_SECONDS = 10; // page bytes 10-11
constexpr uint16_t SELF_TEST_TIME_NOT_GIVEN = 0xFFFF;
constexpr uint8_t RW_RECOVERY_PAGE_LENGTH = 0x0A;
constexpr size_t RW_RECOVERY_FLAGS = 2;
constexpr uint8_t RW_RECOVERY_AWRE = 0x80;
constexpr uint8_t RW_RECOVERY_ARRE = 0x40;

constexpr uint32_t VPD_EXTENDED_INQUIRY_BYTES = 64;
constexpr size_t VPD_EXTENDED_SELF_TEST_MINUTES = 10;

// REASSIGN BLOCKS parameter list (SBC).
constexpr size_t REASSIGN_HEADER_BYTES = 4;
constexpr size_t REASSIGN_SHORT_DESCRIPTOR = 4;
constexpr size_t REASSIGN_LONG_DESCRIPTOR = 8;
constexpr uint64_t REASSIGN_SHORT_LBA_LIMIT = 0xFFFFFFFFULL;
constexpr unsigned REASSIGN_ATTEMPTS = 5;

// ---- NVMe ----
constexpr uint8_t NVME_SELF_TEST_SHORT = 0x1;
constexpr uint8_t NVME_SELF_TEST_EXTENDED = 0x2;
constexpr uint8_t NVME_SELF_TEST_ABORT = 0xF;
constexpr size_t NVME_DST_CURRENT_OPERATION = 0;
constexpr size_t NVME_DST_CURRENT_COMPLETION = 1;
constexpr size_t NVME_DST_FIRST_RESULT = 4;
constexpr size_t NVME_DST_RESULT_BYTES = 28;
constexpr uint32_t NVME_DST_RESULTS = 20;
constexpr uint8_t NVME_DST_ENTRY_UNUSED = 0xF;
// Within one result.
constexpr size_t NDR_STATUS = 0;
constexpr size_t NDR_SEGMENT = 1;
constexpr size_t NDR_VALID = 2;
constexpr size_t NDR_HOURS = 4;
constexpr size_t NDR_NAMESPACE = 12;
constexpr size_t NDR_LBA = 16;
constexpr size_t NDR_STATUS_CODE_TYPE = 24;
constexpr size_t NDR_STATUS_CODE = 25;
constexpr size_t NDR_VENDOR = 26;
constexpr uint8_t NDR_NSID_VALID = 0x01;
constexpr uint8_t NDR_LBA_VALID = 0x02;
constexpr uint8_t NDR_SCT_VALID = 0x04;
constexpr uint8_t NDR_SC_VALID = 0x08;

// Identify Controller.
constexpr size_t NVME_OACS = 256;
constexpr size_t NVME_EDSTT = 316;

// ---- Shared ----
constexpr uint8_t NIBBLE = 0x0F;
constexpr unsigned STATUS_SHIFT = 4;
constexpr uint64_t NO_LBA = UINT64_MAX;
constexpr uint32_t UNLIMITED_TIMEOUT = 0xFFFFFFFFu;
constexpr uint32_t FINITE_TIMEOUT_LIMIT = 4294967; // seconds, where no unlimited time-out exists
constexpr uint32_t DEFAULT_TIMEOUT = 15;
constexpr uint32_t SECONDS_PER_MINUTE = 60;
constexpr uint32_t SECONDS_PER_HOUR = 3600;
} // namespace health

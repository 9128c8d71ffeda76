#pragma once
// Fields of the sanitize, write same and erase-list queries that the shared names headers do not
// name: IDENTIFY DEVICE words, VPD page bytes, NVMe identify bytes, SCT status bytes.
#include <cstddef>
#include <cstdint>

namespace erase_names
{
// IDENTIFY DEVICE word 59: the sanitize feature set.
constexpr size_t ID_SANITIZE_WORD = 59;
constexpr uint16_t ID_SANITIZE_BLOCK_ERASE = 0x8000;
constexpr uint16_t ID_SANITIZE_OVERWRITE = 0x4000;
constexpr uint16_t ID_SANITIZE_CRYPTO_SCRAMBLE = 0x2000;
constexpr uint16_t ID_SANITIZE_SUPPORTED = 0x1000;
constexpr uint16_t ID_SANITIZE_ANTIFREEZE = 0x0400;
constexpr size_t ID_INTEGRITY_WORD = 255;

// SANITIZE STATUS EXT: count bits 15:8.
constexpr uint8_t ATA_SANITIZE_COMPLETED_WITHOUT_ERROR = 0x80;
constexpr uint8_t ATA_SANITIZE_IN_PROGRESS = 0x40;
constexpr uint8_t ATA_SANITIZE_FROZEN = 0x20;
constexpr uint8_t ATA_SANITIZE_ANTIFREEZE = 0x10;
constexpr uint8_t ATA_ERROR_ABORT = 0x04;
// Sanitize device error reasons in LBA 7:0 after an abort.
constexpr uint8_t ATA_SANITIZE_REASON_NONE = 0;
constexpr uint8_t ATA_SANITIZE_REASON_UNSUCCESSFUL = 1;
constexpr uint8_t ATA_SANITIZE_REASON_INVALID_FIELD = 2;
constexpr uint8_t ATA_SANITIZE_REASON_FROZEN = 3;
constexpr uint8_t ATA_SANITIZE_REASON_ANTIFREEZE = 4;

// REPORT SUPPORTED OPERATION CODES.
constexpr uint8_t RSOC_ONE_COMMAND = 1;
constexpr uint8_t RSOC_ONE_COMMAND_WITH_SERVICE_ACTION = 2;
constexpr uint8_t RSOC_SUPPORT_MASK = 0x07;
constexpr uint8_t RSOC_SUPPORTED_STANDARD = 3;
constexpr uint8_t RSOC_SUPPORTED_VENDOR = 5;
constexpr uint16_t SANITIZE_SA_OVERWRITE = 0x01;
constexpr uint16_t SANITIZE_SA_BLOCK_ERASE = 0x02;
constexpr uint16_t SANITIZE_SA_CRYPTO_ERASE = 0x03;
constexpr uint16_t SANITIZE_SA_EXIT_FAILURE_MODE = 0x1F;

// Block Device Characteristics (B1h) byte 7; Logical Block Provisioning (B2h) byte 5.
constexpr uint32_t CHARACTERISTICS_PAGE_BYTES = 64;
constexpr size_t CHARACTERISTICS_WRITE_AFTER_ERASE = 7;
constexpr uint32_t PROVISIONING_PAGE_BYTES = 8;
constexpr size_t PROVISIONING_FLAGS = 5;
constexpr uint8_t PROVISIONING_WRITE_SAME_UNMAP_BITS = 0xE0; // LBPU, LBPWS, LBPWS10
// Block Limits (B0h).
constexpr uint32_t BLOCK_LIMITS_PAGE_BYTES = 64;
constexpr uint16_t BLOCK_LIMITS_FULL_LENGTH = 0x3C;
constexpr size_t BLOCK_LIMITS_WSNZ = 4;
constexpr size_t BLOCK_LIMITS_MAX_WRITE_SAME = 36;

// Sense of a SCSI sanitize.
constexpr uint8_t ASC_NOT_READY = 0x04;

// NVMe: SANICAP in the controller identify data, the Sanitize Status log and feature.
constexpr size_t NVME_SANICAP = 328;
constexpr uint32_t SANICAP_CRYPTO_ERASE = 0x00000001;
constexpr uint32_t SANICAP_BLOCK_ERASE = 0x00000002;
constexpr uint32_t SANICAP_OVERWRITE = 0x00000004;
constexpr uint32_t SANICAP_NO_DEALLOCATE_INHIBITED = 0x20000000;
constexpr unsigned SANICAP_NODMMAS_SHIFT = 30;
constexpr uint8_t NVME_LOG_SANITIZE_STATUS = 0x81;
constexpr uint32_t NVME_SANITIZE_LOG_BYTES = 512;
constexpr uint8_t NVME_FEATURE_SANITIZE_CONFIG = 0x17;
constexpr uint16_t SSTAT_MASK = 0x0007;
constexpr uint16_t SSTAT_NEVER = 0;
constexpr uint16_t SSTAT_COMPLETED = 1;
constexpr uint16_t SSTAT_IN_PROGRESS = 2;
constexpr uint16_t SSTAT_FAILED = 3;
constexpr uint16_t SSTAT_COMPLETED_WITH_DEALLOCATION = 4;
// NVMe Sanitize actions.
constexpr uint8_t NVME_SANITIZE_BLOCK_ERASE = 2;
constexpr uint8_t NVME_SANITIZE_OVERWRITE = 3;
constexpr uint8_t NVME_SANITIZE_CRYPTO_ERASE = 4;

// SCT status: device state, extended status, action code, current write same LBA.
constexpr uint32_t SCT_STATUS_BYTES = 512;
constexpr size_t SCT_DEVICE_STATE = 10;
constexpr size_t SCT_EXTENDED_STATUS = 14;
constexpr size_t SCT_ACTION_CODE = 16;
constexpr size_t SCT_CURRENT_LBA = 40;
constexpr uint8_t SCT_STATE_BACKGROUND = 5;
constexpr uint16_t SCT_STATUS_COMPLETE = 0x0000;
constexpr uint16_t SCT_STATUS_INTERRUPTED_BY_HOST = 0x0008;
constexpr uint16_t SCT_STATUS_SECURITY_LOCKED = 0x0012;
constexpr uint16_t SCT_STATUS_RUNNING_IN_BACKGROUND = 0xFFFF;

// Progress fields are fractions of 65536.
constexpr double PROGRESS_SCALE = 65536.0;
} // namespace erase_names

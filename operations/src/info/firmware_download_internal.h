#pragma once
// What the firmware-download files share: the byte positions they read from the drive's answers
// and the per-command-set support queries.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "firmware_download.h"
#include "nvme_names.h"
#include "return_codes.h"

namespace fwdl
{
constexpr uint16_t RECOMMENDED_SEGMENT_BLOCKS = 64;

// ---- SCSI: Extended INQUIRY Data VPD page (86h) ----
constexpr uint32_t EXTENDED_INQUIRY_LENGTH = 64;
constexpr size_t EXTENDED_INQUIRY_ACTIVATE_MICROCODE = 4; // bits 7:6
constexpr size_t EXTENDED_INQUIRY_ACTIVATION = 12;
constexpr uint8_t EXTENDED_INQUIRY_POA_SUP = 0x80;
constexpr uint8_t EXTENDED_INQUIRY_HRA_SUP = 0x40;
constexpr uint8_t EXTENDED_INQUIRY_VSA_SUP = 0x20;
constexpr uint8_t EXTENDED_INQUIRY_DMS_VALID = 0x10;
constexpr size_t EXTENDED_INQUIRY_DOWNLOAD_MODES = 19;
constexpr uint8_t EXTENDED_INQUIRY_DM_MD_5 = 0x40;
constexpr uint8_t EXTENDED_INQUIRY_DM_MD_7 = 0x10;
constexpr uint8_t EXTENDED_INQUIRY_DM_MD_D = 0x08;
constexpr uint8_t EXTENDED_INQUIRY_DM_MD_E = 0x04;

// ---- SCSI: REPORT SUPPORTED OPERATION CODES ----
constexpr uint8_t RSOC_ALL_COMMANDS = 0;
constexpr uint8_t RSOC_ONE_COMMAND = 1;
constexpr uint8_t RSOC_ONE_COMMAND_SERVICE_ACTION = 2;
constexpr uint32_t RSOC_ONE_COMMAND_LENGTH = 14; // header and the 10-byte CDB usage data
constexpr uint8_t RSOC_SUPPORT_MASK = 0x07;
constexpr uint8_t RSOC_SUPPORTED = 3;
constexpr uint8_t RSOC_SUPPORTED_VENDOR = 5;
constexpr size_t RSOC_ONE_COMMAND_USAGE = 4; // CDB usage data starts here
constexpr size_t RSOC_ALL_HEADER = 4;
constexpr size_t RSOC_DESCRIPTOR_LENGTH = 8;
constexpr size_t RSOC_DESCRIPTOR_WITH_TIMEOUTS = 20;
constexpr uint8_t RSOC_DESCRIPTOR_SERVACTV = 0x01; // byte 5
constexpr uint8_t RSOC_DESCRIPTOR_CTDP = 0x02;     // byte 5

// ---- SCSI: INQUIRY command support data (CmdDt, obsolete) ----
constexpr uint32_t CMDDT_LENGTH = 16;
constexpr size_t CMDDT_USAGE = 6; // CDB usage data starts here

// Usage bits of CDB byte 1 of WRITE BUFFER: the low three bits of the MODE field.
constexpr uint8_t WRITE_BUFFER_MODE_BITS_ALL = 0x07;
constexpr uint8_t WRITE_BUFFER_MODE_BIT_2 = 0x04;
constexpr size_t WRITE_BUFFER_LENGTH_FIELD = 6; // CDB bytes 6-8

// ---- SCSI: READ BUFFER descriptor mode ----
constexpr uint8_t READ_BUFFER_DESCRIPTOR_MODE = 0x03;
constexpr uint32_t READ_BUFFER_DESCRIPTOR_LENGTH = 4;

// ---- SCSI: the maker's vendor VPD page ----
constexpr uint8_t VPD_MAKER_FIRMWARE = 0xC3;
constexpr uint32_t VPD_MAKER_FIRMWARE_LENGTH = 255;
constexpr size_t VPD_MAKER_SEGMENTED_BYTE = 63;
constexpr size_t VPD_MAKER_DEFERRED_BYTE = 82;
constexpr uint8_t VPD_MAKER_MODE_BIT = 0x40;

// ---- ATA ----
constexpr uint16_t ID53_WORDS_64_TO_70_VALID = 0x0002;
constexpr uint16_t ID69_DOWNLOAD_MICROCODE_DMA = 0x0100;
constexpr uint16_t ID83_DOWNLOAD_MICROCODE = 0x0001; // words 83 and 86
constexpr uint16_t ID86_WORDS_119_120_VALID = 0x8000;
constexpr uint16_t ID119_SEGMENTED_DOWNLOAD = 0x0010; // words 119 and 120
constexpr size_t ID_MAKER_FIRMWARE_WORD = 243;
constexpr uint16_t ID243_SEGMENTED_NEEDS_POWER_CYCLE = 0x1000;
constexpr uint16_t IDENTIFY_LOG_CAPABILITIES_PAGE = 0x03;
constexpr size_t IDENTIFY_LOG_SUPPORTED_CAPABILITIES = 8;
constexpr size_t IDENTIFY_LOG_DOWNLOAD_CAPABILITIES = 16;
constexpr uint64_t QWORD_VALID = 1ULL << 63;
constexpr uint64_t CAP_DOWNLOAD_DMA = 1ULL << 33;
constexpr uint64_t CAP_DOWNLOAD = 1ULL << 14;
constexpr uint64_t CAP_DOWNLOAD_SEGMENTED = 1ULL << 3;
constexpr uint64_t DL_CAP_DEFERRED = 1ULL << 34;
constexpr uint64_t DL_CAP_IMMEDIATE = 1ULL << 33;
constexpr uint64_t DL_CAP_OFFSETS_IMMEDIATE = 1ULL << 32;
constexpr uint16_t DL_CAP_SIZE_UNSET = 0xFFFF;

// ---- NVMe Identify Controller and Firmware Slot Information log ----
constexpr size_t NVME_ID_OACS = 256;
constexpr size_t NVME_ID_FRMW = 260;
constexpr uint8_t NVME_FRMW_NO_RESET = 0x10;
constexpr uint8_t NVME_FRMW_SLOTS_SHIFT = 1;
constexpr uint8_t NVME_FRMW_SLOTS_MASK = 0x07;
constexpr uint8_t NVME_FRMW_SLOT1_READ_ONLY = 0x01;
constexpr size_t NVME_ID_FWUG = 319;
constexpr uint32_t NVME_FWUG_UNIT = 4096;
constexpr uint8_t NVME_LOG_FIRMWARE_SLOT = 0x03;
constexpr uint32_t NVME_LOG_FIRMWARE_SLOT_LENGTH = 512;
constexpr size_t NVME_SLOT_REVISIONS = 8;
constexpr size_t NVME_SLOT_REVISION_LENGTH = 8;

constexpr uint32_t ATA_BLOCK_BYTES = 512;

// ---- The download procedure ----
constexpr uint8_t ATA_STATUS_ERR = 0x01;
constexpr uint8_t ATA_ERROR_ABRT = 0x04;
constexpr uint8_t ASCQ_NOT_READY_INITIALIZING_COMMAND_REQUIRED = 0x02;
constexpr uint8_t ASC_UNALIGNED_WRITE = 0x21; // with ASCQ 04h
constexpr uint8_t ASCQ_UNALIGNED_WRITE = 0x04;
constexpr uint32_t LAST_SEGMENT_TIMEOUT_SECONDS = 60;
constexpr uint32_t SEGMENT_TIMEOUT_SECONDS = 30;
constexpr uint32_t ACTIVATE_DELAY_MS = 100;
constexpr uint32_t SEGMENTS_PER_PROGRESS_DOT = 20;

// The drive-type part of get_Supported_FWDL_Modes; each only sets fields of the record.
eReturnValues scsi_Supported_Modes(tDevice* device, firmwareDownloadSupport* support);
void ata_Supported_Modes(tDevice* device, firmwareDownloadSupport* support);
void nvme_Supported_Modes(tDevice* device, firmwareDownloadSupport* support);

// The T10 vendor identification of the record begins "NVMe": the SCSI view of an NVMe drive.
bool is_Translated_Nvme(const tDevice* device);
} // namespace fwdl

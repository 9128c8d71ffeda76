/*
 * Supplies the byte offsets, bit masks, lengths and wait times with which the format code builds
 * its commands and reads the replies. It holds compile-time constants only, so it has no state and
 * needs no set-up. Offsets index raw reply buffers, and masks are applied to the byte found there.
 * Several lengths both size a buffer and serve as the transfer length of the command that fills
 * it, so a changed value alters both together.
 */
#pragma once
// Field positions and values of the format commands and pages (SBC-4, SPC-5, NVMe, ACS-5) that
// only the format room reads.
#include <cstddef>
#include <cstdint>

#include "nvme_names.h"

namespace format_names
{
// REPORT SUPPORTED OPERATION CODES, one command (reporting options 001b).
constexpr uint8_t RSOC_ONE_COMMAND = 0x01;
constexpr uint8_t RSOC_ONE_SERVICE_ACTION = 0x02;
// Four bytes of header and the six bytes of usage data for the FORMAT UNIT CDB.
constexpr uint32_t RSOC_FORMAT_UNIT_BYTES = 10;
constexpr size_t RSOC_SUPPORT_BYTE = 1;
constexpr uint8_t RSOC_SUPPORT_MASK = 0x07;
constexpr uint8_t RSOC_SUPPORTED_STANDARD = 0x03;
constexpr uint8_t RSOC_SUPPORTED_VENDOR = 0x05;
constexpr size_t RSOC_USAGE_CDB_BYTE_3 = 7; // CDB usage data begins at byte 4
constexpr size_t RSOC_USAGE_CDB_BYTE_4 = 8;
constexpr uint8_t FFMT_USAGE_BITS = 0x03;
// Compared with "greater than", so a drive that reports exactly this version is not asked for its
// supported operation codes.
constexpr uint8_t SCSI_VERSION_SPC2 = 4;

// Sense data in fixed format.
constexpr uint16_t REQUEST_SENSE_BYTES = 252;
// First of two big-endian bytes that hold the progress as a fraction of 65536.
constexpr size_t FIXED_SENSE_PROGRESS = 16;
constexpr uint8_t ASC_NOT_READY = 0x04;
constexpr uint8_t ASCQ_FORMAT_IN_PROGRESS = 0x04;

// FORMAT UNIT parameter list header.
constexpr uint32_t SHORT_HEADER_BYTES = 4;
constexpr uint32_t LONG_HEADER_BYTES = 8;
constexpr uint32_t PATTERN_DESCRIPTOR_BYTES = 4;
// The short header has two bytes for the defect list length; one byte more than this needs the
// long header.
constexpr uint32_t SHORT_DEFECT_LIST_MAX = 0xFFFF;
constexpr uint8_t HEADER_FOV = 0x80;
constexpr uint8_t HEADER_DPRY = 0x40;
constexpr uint8_t HEADER_DCRT = 0x20;
constexpr uint8_t HEADER_STPF = 0x10;
constexpr uint8_t HEADER_IP = 0x08;
constexpr uint8_t HEADER_IMMED = 0x02;
constexpr uint8_t PROTECTION_FIELD_USAGE_TYPE3 = 0x01;
constexpr uint8_t PATTERN_SI = 0x20;
constexpr uint8_t PATTERN_TYPE_GIVEN = 0x01;
constexpr uint8_t FMTPINFO_TYPE1 = 0x02;
// Types 2 and 3 share this value in the CDB. The protection field usage in the parameter list
// header tells them apart.
constexpr uint8_t FMTPINFO_TYPE2_3 = 0x03;
constexpr uint32_t FORMAT_UNIT_TIMEOUT_SECONDS = 15;
constexpr uint32_t MAX_FINITE_TIMEOUT_SECONDS = 4294967;

// Mode parameter headers and block descriptors.
constexpr uint8_t MODE_PAGE_VENDOR = 0x00;
// An 8-byte header and one 16-byte long block descriptor.
constexpr uint32_t MODE_SENSE_10_LONG_BYTES = 24;
// The same 8-byte header with one 8-byte short descriptor.
constexpr uint32_t MODE_SENSE_10_SHORT_BYTES = 16;
// A 4-byte header and one 8-byte short descriptor.
constexpr uint32_t MODE_SENSE_6_BYTES = 12;
constexpr uint32_t MODE_HEADER_10_BYTES = 8;
constexpr uint32_t MODE_HEADER_6_BYTES = 4;
constexpr uint32_t SHORT_BLOCK_DESCRIPTOR_BYTES = 8;
constexpr uint32_t LONG_BLOCK_DESCRIPTOR_BYTES = 16;
constexpr uint32_t PAGE_CONTROL_CURRENT = 0;

// Format Status log page.
constexpr uint8_t LOG_PAGE_FORMAT_STATUS = 0x08;
constexpr uint8_t LOG_PAGE_CONTROL_CUMULATIVE = 0x01;
// Equals a 4-byte page header, a first parameter of up to 4 + 255 bytes, three counters of 4 + 8
// and one of 4 + 4.
constexpr uint16_t FORMAT_STATUS_BYTES = 307;
constexpr uint8_t LOG_PAGE_CODE_MASK = 0x3F;
constexpr uint8_t LOG_PAGE_SPF = 0x40;
constexpr uint8_t LOG_PAGE_DS = 0x80;
constexpr uint16_t FORMAT_DATA_OUT = 0x0000;
constexpr uint16_t GROWN_DEFECTS_DURING_CERTIFICATION = 0x0001;
constexpr uint16_t TOTAL_BLOCKS_REASSIGNED_DURING_FORMAT = 0x0002;
constexpr uint16_t TOTAL_NEW_BLOCKS_REASSIGNED = 0x0003;
constexpr uint16_t POWER_ON_MINUTES_SINCE_FORMAT = 0x0004;

// Polling.
constexpr uint32_t FORMAT_POLL_SECONDS = 300;
// Used for solid state drives and for format types 1 and 2, in place of the longer interval above.
constexpr uint32_t FAST_FORMAT_POLL_SECONDS = 5;
constexpr uint32_t FORMAT_FIRST_WAIT_SECONDS = 2;

// NVMe Identify Controller and Identify Namespace.
constexpr size_t NVME_CTRL_OACS = 256;
constexpr uint16_t NVME_OACS_FORMAT = 0x0002;
constexpr size_t NVME_CTRL_FNA = 524;
constexpr uint8_t NVME_FNA_ALL_NAMESPACES = 0x01;
constexpr uint8_t NVME_FNA_SECURE_ERASE_ALL = 0x02;
constexpr uint8_t NVME_FNA_CRYPTO_ERASE = 0x04;
constexpr uint8_t NVME_FNA_NO_BROADCAST = 0x08;
constexpr size_t NVME_NS_NLBAF = 25;
constexpr size_t NVME_NS_FLBAS = 26;
constexpr size_t NVME_NS_MC = 27;
constexpr size_t NVME_NS_DPC = 28;
constexpr size_t NVME_NS_DPS = 29;
constexpr size_t NVME_NS_FPI = 32;
constexpr size_t NVME_NS_LBAF = 128;
constexpr size_t NVME_LBAF_BYTES = 4;
constexpr uint8_t NVME_FLBAS_INDEX = 0x0F;
constexpr uint8_t NVME_FLBAS_LOW_INDEX_FORMATS = 16; // above this NLBAF bits 6:5 extend the index
constexpr size_t NVME_LBAF_MS = 0;
constexpr size_t NVME_LBAF_RP = 3;
constexpr uint8_t NVME_LBADS_MIN = 9;
// Exclusive: the largest exponent accepted is 31, which still fits a 32-bit block size.
constexpr uint8_t NVME_LBADS_LIMIT = 32;
constexpr uint8_t NVME_FLBAS_EXTENDED = 0x10;
constexpr uint8_t NVME_DPS_TYPE = 0x07;
constexpr uint8_t NVME_DPS_FIRST_EIGHT = 0x08;
constexpr uint8_t NVME_FPI_SUPPORTED = 0x80;
constexpr uint8_t NVME_FPI_REMAINING = 0x7F;
// Six index bits, four low and two high, reach formats 0 to 63.
constexpr uint32_t NVME_MAX_LBA_FORMATS = 64;
constexpr uint8_t NVME_IDENTIFY_NAMESPACE = 0x00;
constexpr uint32_t NVME_FORMAT_POLL_SECONDS = 5;
} // namespace format_names

/*
 * Gives the SCSI to NVMe translator fixed numbers for opcodes, sense data, identify data, logs and
 * features. It holds no types, functions or state; being constexpr at namespace scope, the
 * constants can be included in several source files without clashing. Offsets count bytes from the
 * start of their structure, or from the start of an entry where a structure repeats. Masks apply
 * to a field already read into host byte order: SCSI multi-byte fields are big-endian, NVMe ones
 * little-endian. Several values repeat under different names, so a number means something only
 * together with its group.
 */
#pragma once
// Names of the SCSI operation codes, sense codes and NVMe fields the translator reads and writes.
// Kept in their own namespace until the transport's shared names headers take them over.
#include <cstddef>
#include <cstdint>

namespace sntl
{
// ---- SCSI operation codes (SPC-5, SBC-4) ----
constexpr uint8_t OP_TEST_UNIT_READY = 0x00;
constexpr uint8_t OP_REQUEST_SENSE = 0x03;
constexpr uint8_t OP_FORMAT_UNIT = 0x04;
constexpr uint8_t OP_READ_6 = 0x08;
constexpr uint8_t OP_WRITE_6 = 0x0A;
constexpr uint8_t OP_INQUIRY = 0x12;
constexpr uint8_t OP_MODE_SELECT_6 = 0x15;
constexpr uint8_t OP_MODE_SENSE_6 = 0x1A;
constexpr uint8_t OP_START_STOP_UNIT = 0x1B;
constexpr uint8_t OP_SEND_DIAGNOSTIC = 0x1D;
constexpr uint8_t OP_READ_CAPACITY_10 = 0x25;
constexpr uint8_t OP_READ_10 = 0x28;
constexpr uint8_t OP_WRITE_10 = 0x2A;
constexpr uint8_t OP_VERIFY_10 = 0x2F;
constexpr uint8_t OP_SYNCHRONIZE_CACHE_10 = 0x35;
constexpr uint8_t OP_WRITE_BUFFER = 0x3B;
constexpr uint8_t OP_WRITE_LONG_10 = 0x3F;
constexpr uint8_t OP_UNMAP = 0x42;
constexpr uint8_t OP_SANITIZE = 0x48;
constexpr uint8_t OP_LOG_SENSE = 0x4D;
constexpr uint8_t OP_MODE_SELECT_10 = 0x55;
constexpr uint8_t OP_MODE_SENSE_10 = 0x5A;
constexpr uint8_t OP_PERSISTENT_RESERVE_IN = 0x5E;
constexpr uint8_t OP_PERSISTENT_RESERVE_OUT = 0x5F;
// Both fall in group 3 (0x7E >> 5 = 3), which has no fixed CDB length, so the lengths by group
// below do not cover them.
constexpr uint8_t OP_VARIABLE_LENGTH_7E = 0x7E;
constexpr uint8_t OP_VARIABLE_LENGTH_7F = 0x7F;
constexpr uint8_t OP_READ_16 = 0x88;
constexpr uint8_t OP_WRITE_16 = 0x8A;
constexpr uint8_t OP_VERIFY_16 = 0x8F;
constexpr uint8_t OP_SYNCHRONIZE_CACHE_16 = 0x91;
// This opcode, 0x9F and 0xA3 each stand for a family of commands; the service action in byte 1
// picks the member. 0x9E with action 0x10 is READ CAPACITY (16).
constexpr uint8_t OP_SERVICE_ACTION_IN_16 = 0x9E;
constexpr uint8_t OP_SERVICE_ACTION_OUT_16 = 0x9F;
constexpr uint8_t OP_REPORT_LUNS = 0xA0;
constexpr uint8_t OP_SECURITY_PROTOCOL_IN = 0xA2;
constexpr uint8_t OP_MAINTENANCE_IN = 0xA3;
constexpr uint8_t OP_READ_12 = 0xA8;
constexpr uint8_t OP_WRITE_12 = 0xAA;
constexpr uint8_t OP_VERIFY_12 = 0xAF;
constexpr uint8_t OP_SECURITY_PROTOCOL_OUT = 0xB5;

// Service actions.
constexpr uint8_t SA_READ_CAPACITY_16 = 0x10;
// Belongs to opcode 0x9F, whereas 0x10 above belongs to 0x9E. An action must be compared together
// with its opcode.
constexpr uint8_t SA_WRITE_LONG_16 = 0x11;
// Belongs to opcode 0xA3, MAINTENANCE IN.
constexpr uint8_t SA_REPORT_SUPPORTED_OPERATION_CODES = 0x0C;
// The upper three bits of the byte are not part of the action: 0x90 & 0x1F = 0x10.
constexpr uint8_t SERVICE_ACTION_MASK = 0x1F; // CDB byte 1 bits 4:0

// CDB lengths by group code (opcode bits 7:5).
constexpr uint8_t CDB_LENGTH_6 = 6;
// Groups 1 and 2: 0x28 >> 5 = 1 and 0x55 >> 5 = 2.
constexpr uint8_t CDB_LENGTH_10 = 10;
// Group 5: 0xA8 >> 5 = 5.
constexpr uint8_t CDB_LENGTH_12 = 12;
// Group 4: 0x88 >> 5 = 4. The order of groups is not the order of lengths, since group 5 is
// shorter than group 4.
constexpr uint8_t CDB_LENGTH_16 = 16;

// ---- Additional sense codes and qualifiers ----
constexpr uint8_t ASC_NO_ADDITIONAL_SENSE = 0x00;
constexpr uint8_t ASC_LOGICAL_UNIT_NOT_READY = 0x04;
constexpr uint8_t ASCQ_CAUSE_NOT_REPORTABLE = 0x00;
// A qualifier has meaning only under its own code: 0x01 is becoming ready under 0x04, a failed
// guard check under 0x10 and a failed format under 0x31.
constexpr uint8_t ASCQ_BECOMING_READY = 0x01;
constexpr uint8_t ASCQ_FORMAT_IN_PROGRESS = 0x04;
constexpr uint8_t ASCQ_SELF_TEST_IN_PROGRESS = 0x09;
constexpr uint8_t ASCQ_SANITIZE_IN_PROGRESS = 0x1B;
constexpr uint8_t ASC_WRITE_ERROR = 0x03;
constexpr uint8_t ASC_POWER_LOSS_EXPECTED = 0x0B;
constexpr uint8_t ASCQ_POWER_LOSS_EXPECTED = 0x08;
constexpr uint8_t ASC_LOGICAL_BLOCK_PROTECTION = 0x10;
constexpr uint8_t ASCQ_GUARD_CHECK_FAILED = 0x01;
constexpr uint8_t ASCQ_APPLICATION_TAG_CHECK_FAILED = 0x02;
constexpr uint8_t ASCQ_REFERENCE_TAG_CHECK_FAILED = 0x03;
constexpr uint8_t ASC_UNRECOVERED_READ_ERROR = 0x11;
constexpr uint8_t ASC_PARAMETER_LIST_LENGTH_ERROR = 0x1A;
constexpr uint8_t ASC_MISCOMPARE_DURING_VERIFY = 0x1D;
constexpr uint8_t ASC_INVALID_COMMAND_OPERATION_CODE = 0x20;
// The same code as ASC_INVALID_COMMAND_OPERATION_CODE; the qualifier 0x02 below makes it access
// denied. The two names cannot both be case labels in one switch.
constexpr uint8_t ASC_ACCESS_DENIED = 0x20;
constexpr uint8_t ASCQ_NO_ACCESS_RIGHTS = 0x02;
constexpr uint8_t ASC_LBA_OUT_OF_RANGE = 0x21;
constexpr uint8_t ASC_INVALID_FIELD_IN_CDB = 0x24;
constexpr uint8_t ASC_LOGICAL_UNIT_NOT_SUPPORTED = 0x25;
constexpr uint8_t ASC_INVALID_FIELD_IN_PARAMETER_LIST = 0x26;
constexpr uint8_t ASC_WRITE_PROTECTED = 0x27;
constexpr uint8_t ASC_COMMAND_SEQUENCE_ERROR = 0x2C;
constexpr uint8_t ASC_MEDIUM_FORMAT_CORRUPTED = 0x31;
constexpr uint8_t ASCQ_FORMAT_COMMAND_FAILED = 0x01;
constexpr uint8_t ASCQ_SANITIZE_COMMAND_FAILED = 0x03;
constexpr uint8_t ASC_DIAGNOSTIC_FAILURE = 0x40;
constexpr uint8_t ASCQ_DIAGNOSTIC_COMPONENT_BASE = 0x80; // plus the component
constexpr uint8_t ASC_INTERNAL_TARGET_FAILURE = 0x44;
constexpr uint8_t ASC_LOW_POWER_CONDITION_ON = 0x5E;

// ---- Sense data layout ----
constexpr uint32_t SENSE_IMAGE_BYTES = 252;
// Counts the bytes after byte 7, so fixed format sense data is 8 + 10 = 18 bytes long.
constexpr uint8_t FIXED_SENSE_ADDITIONAL_LENGTH = 0x0A;
constexpr uint8_t SENSE_VALID_BIT = 0x80;
// Equal to SENSE_VALID_BIT but in another byte: valid is the top bit of byte 0, while filemark,
// EOM and ILI share byte 2 with the sense key. Mask with SENSE_KEY_MASK before comparing the key.
constexpr uint8_t SENSE_FILEMARK_BIT = 0x80;
constexpr uint8_t SENSE_EOM_BIT = 0x40;
constexpr uint8_t SENSE_ILI_BIT = 0x20;
constexpr uint8_t SENSE_KEY_MASK = 0x0F;
// Fixed format offsets.
constexpr size_t FIXED_KEY = 2;
// Four bytes, 3 to 6, so an LBA above 32 bits does not fit in the fixed format.
constexpr size_t FIXED_INFORMATION = 3;
constexpr size_t FIXED_ADDITIONAL_LENGTH = 7;
constexpr size_t FIXED_COMMAND_SPECIFIC = 8;
constexpr size_t FIXED_ASC = 12;
constexpr size_t FIXED_ASCQ = 13;
constexpr size_t FIXED_FRU = 14;
// Three bytes, 15 to 17, the last of the 18.
constexpr size_t FIXED_SENSE_KEY_SPECIFIC = 15;
// Descriptor format offsets.
constexpr size_t DESC_KEY = 1;
constexpr size_t DESC_ASC = 2;
constexpr size_t DESC_ASCQ = 3;
// The same offset as in the fixed format, but here it counts the descriptors that start at byte 8
// and stays 0 if there are none.
constexpr size_t DESC_ADDITIONAL_LENGTH = 7;
constexpr size_t DESC_FIRST_DESCRIPTOR = 8;
// The sense-key-specific descriptor.
constexpr uint8_t SKS_DESCRIPTOR_BYTES = 8;
// The descriptor's 8 bytes without its type and length bytes.
constexpr uint8_t SKS_ADDITIONAL_LENGTH = 0x06;
constexpr uint8_t SKS_VALID = 0x80;
// Combined with the valid bits and the bit number in one byte: a CDB field refused at bit 5 gives
// 0x80 | 0x40 | 0x08 | 5 = 0xCD. For a field in the parameter data the 0x40 is left out, giving
// 0x8D.
constexpr uint8_t SKS_COMMAND_DATA = 0x40; // C/D: the field is in the CDB
constexpr uint8_t SKS_BIT_POINTER_VALID = 0x08;
constexpr uint8_t SKS_BIT_POINTER_MASK = 0x07;

// ---- NVMe completion status (dword 3) ----
constexpr uint8_t NVME_SCT_GENERIC = 0;
// The status code type must be checked before the code. Code 0x80 is an LBA out of range when
// generic, conflicting attributes when command specific and a write fault when a media error.
constexpr uint8_t NVME_SCT_COMMAND_SPECIFIC = 1;
constexpr uint8_t NVME_SCT_MEDIA_ERROR = 2;
constexpr uint8_t NVME_SCT_PATH = 3;
constexpr uint8_t NVME_SCT_VENDOR = 7;
constexpr uint8_t NVME_SC_VENDOR_THRESHOLD = 0xC0; // codes above are vendor specific
// Generic status codes.
constexpr uint8_t NVME_SC_SUCCESS = 0x00;
constexpr uint8_t NVME_SC_INVALID_OPCODE = 0x01;
constexpr uint8_t NVME_SC_INVALID_FIELD = 0x02;
constexpr uint8_t NVME_SC_DATA_TRANSFER_ERROR = 0x04;
constexpr uint8_t NVME_SC_POWER_LOSS_ABORT = 0x05;
constexpr uint8_t NVME_SC_INTERNAL_ERROR = 0x06;
constexpr uint8_t NVME_SC_ABORT_REQUESTED = 0x07;
constexpr uint8_t NVME_SC_ABORT_MISSING_FUSED = 0x0A;
constexpr uint8_t NVME_SC_INVALID_NAMESPACE = 0x0B;
constexpr uint8_t NVME_SC_COMMAND_SEQUENCE_ERROR = 0x0C;
constexpr uint8_t NVME_SC_SANITIZE_FAILED = 0x1C;
constexpr uint8_t NVME_SC_SANITIZE_IN_PROGRESS = 0x1D;
constexpr uint8_t NVME_SC_LBA_OUT_OF_RANGE = 0x80;
constexpr uint8_t NVME_SC_CAPACITY_EXCEEDED = 0x81;
constexpr uint8_t NVME_SC_NAMESPACE_NOT_READY = 0x82;
constexpr uint8_t NVME_SC_RESERVATION_CONFLICT = 0x83;
constexpr uint8_t NVME_SC_FORMAT_IN_PROGRESS = 0x84;
// Command specific status codes.
constexpr uint8_t NVME_SC_INVALID_FORMAT = 0x0A;
constexpr uint8_t NVME_SC_FIRMWARE_NEEDS_CONVENTIONAL_RESET = 0x0B;
constexpr uint8_t NVME_SC_FIRMWARE_NEEDS_SUBSYSTEM_RESET = 0x10;
constexpr uint8_t NVME_SC_FIRMWARE_NEEDS_CONTROLLER_RESET = 0x11;
// The same number as the generic NVME_SC_SANITIZE_IN_PROGRESS; only the status code type separates
// a running self-test from a running sanitize.
constexpr uint8_t NVME_SC_SELF_TEST_IN_PROGRESS = 0x1D;
constexpr uint8_t NVME_SC_CONFLICTING_ATTRIBUTES = 0x80;
constexpr uint8_t NVME_SC_WRITE_TO_READ_ONLY_RANGE = 0x82;
// Media and data integrity status codes.
constexpr uint8_t NVME_SC_WRITE_FAULT = 0x80;
constexpr uint8_t NVME_SC_UNRECOVERED_READ_ERROR = 0x81;
constexpr uint8_t NVME_SC_GUARD_CHECK_ERROR = 0x82;
constexpr uint8_t NVME_SC_APPLICATION_TAG_CHECK_ERROR = 0x83;
constexpr uint8_t NVME_SC_REFERENCE_TAG_CHECK_ERROR = 0x84;
constexpr uint8_t NVME_SC_COMPARE_FAILURE = 0x85;
constexpr uint8_t NVME_SC_ACCESS_DENIED = 0x86;

// ---- Identify Controller (byte offsets) ----
constexpr size_t IDC_VID = 0;
constexpr size_t IDC_SN = 4;
// Serial number, model and firmware revision lie back to back: 4 + 20 = 24 and 24 + 40 = 64. They
// are ASCII padded with spaces and carry no terminator, so they must be copied by length.
constexpr size_t IDC_SN_BYTES = 20;
constexpr size_t IDC_MN = 24;
constexpr size_t IDC_MN_BYTES = 40;
constexpr size_t IDC_FR = 64;
constexpr size_t IDC_FR_BYTES = 8;
constexpr size_t IDC_IEEE = 73;
constexpr size_t IDC_MDTS = 77;
constexpr size_t IDC_CTRATT = 96;
constexpr size_t IDC_OACS = 256;
constexpr size_t IDC_FRMW = 260;
constexpr size_t IDC_LPA = 261;
constexpr size_t IDC_NPSS = 263;
constexpr size_t IDC_FWUG = 319;
constexpr size_t IDC_SANICAP = 328;
constexpr size_t IDC_NN = 516;
constexpr size_t IDC_ONCS = 520;
constexpr size_t IDC_VWC = 525;
// The part of the controller data whose presence says identify data is in the record.
constexpr size_t IDC_PRESENCE_BYTES = 512;

// The OACS and ONCS masks are for 16-bit fields, the SANICAP and CTRATT ones for 32-bit fields;
// testing a single byte would miss the higher bits.
constexpr uint16_t OACS_SECURITY = 0x0001;
constexpr uint16_t OACS_FIRMWARE = 0x0004;
constexpr uint16_t OACS_SELF_TEST = 0x0010;
constexpr uint16_t ONCS_WRITE_UNCORRECTABLE = 0x0002;
constexpr uint16_t ONCS_DATASET_MANAGEMENT = 0x0004;
// Without this bit, Get Features cannot be asked for default or saved values, only for the current
// one.
constexpr uint16_t ONCS_SAVE_SELECT = 0x0010;
constexpr uint16_t ONCS_RESERVATIONS = 0x0020;
constexpr uint32_t SANICAP_CRYPTO_ERASE = 0x00000001;
constexpr uint32_t SANICAP_BLOCK_ERASE = 0x00000002;
constexpr uint32_t SANICAP_OVERWRITE = 0x00000004;
constexpr uint8_t FRMW_ACTIVATE_WITHOUT_RESET = 0x10;
constexpr uint8_t LPA_SMART_PER_NAMESPACE = 0x01;
constexpr uint8_t LPA_SUPPORTED_LOG_PAGES = 0x20;
constexpr uint32_t CTRATT_ENDURANCE_GROUPS = 0x00000010;
constexpr uint8_t VWC_PRESENT = 0x01;
// 0x00 and 0xFF are markers and must be tested before the unit is applied. Other values are
// multiples of 4096 bytes: 2 means 8192.
constexpr uint8_t FWUG_NO_INFORMATION = 0x00;
constexpr uint8_t FWUG_NO_RESTRICTION = 0xFF;
constexpr uint32_t FWUG_UNIT_BYTES = 4096;

// ---- Identify Namespace (byte offsets) ----
constexpr size_t IDNS_NSZE = 0;
constexpr size_t IDNS_NSFEAT = 24;
constexpr size_t IDNS_NLBAF = 25;
constexpr size_t IDNS_FLBAS = 26;
constexpr size_t IDNS_DPC = 28;
constexpr size_t IDNS_DPS = 29;
constexpr size_t IDNS_RESCAP = 31;
constexpr size_t IDNS_DLFEAT = 33;
constexpr size_t IDNS_ENDGID = 102;
constexpr size_t IDNS_NGUID = 104;
constexpr size_t IDNS_NGUID_BYTES = 16;
constexpr size_t IDNS_EUI64 = 120;
constexpr size_t IDNS_EUI64_BYTES = 8;
// Start of the table of LBA formats: entry n is at 128 + 4 * n, so entry 2 is at 136 and its LBADS
// byte at 138.
constexpr size_t IDNS_LBAF = 128;
constexpr size_t IDNS_LBAF_ENTRY_BYTES = 4;
constexpr size_t LBAF_METADATA_SIZE = 0; // within an entry, 16 bits
// An exponent, not a size: 9 stands for 512-byte blocks and 12 for 4096.
constexpr size_t LBAF_LBADS = 2;

constexpr uint8_t NSFEAT_THIN_PROVISIONING = 0x01;
constexpr uint8_t FLBAS_INDEX_LOW_MASK = 0x0F;  // bits 3:0
// Bit 4 is the metadata flag and splits the index, so the high part is shifted by 5 and put back
// at bit 4. FLBAS 0x23 gives low part 3 and high part 1, which is index 16 + 3 = 19.
constexpr uint8_t FLBAS_INDEX_HIGH_SHIFT = 5;   // bits 6:5 ...
constexpr uint8_t FLBAS_INDEX_HIGH_MASK = 0x03; // ... are index bits 5:4
constexpr uint8_t FLBAS_EXTENDED_METADATA = 0x10;
constexpr uint8_t DLFEAT_READ_BEHAVIOUR_MASK = 0x07;
// A value of the three-bit field, not a flag: apply the mask and then compare for equality.
constexpr uint8_t DLFEAT_READS_ZEROES = 0x01;
constexpr uint8_t DPC_TYPES_MASK = 0x07;
constexpr uint8_t RESCAP_PERSIST_THROUGH_POWER_LOSS = 0x01;
constexpr uint8_t NLBAF_WITHOUT_HIGH_INDEX = 16; // above: FLBAS bits 6:5 are index bits 5:4

// ---- NVMe commands, logs and features ----
constexpr uint32_t CNS_NAMESPACE = 0x00;
constexpr uint32_t CNS_ACTIVE_NAMESPACE_LIST = 0x02;
constexpr uint32_t NSID_ALL = 0xFFFFFFFF;
constexpr uint8_t LOG_SUPPORTED_LOG_PAGES = 0x00;
constexpr uint8_t LOG_SMART_HEALTH = 0x02;
constexpr uint8_t LOG_DEVICE_SELF_TEST = 0x06;
constexpr uint8_t LOG_ROTATIONAL_MEDIA = 0x16;
constexpr uint8_t LOG_SANITIZE_STATUS = 0x81;
constexpr uint32_t SUPPORTED_LOG_PAGES_BYTES = 1024;
// The log identifier is the index: 256 entries of 4 bytes fill the 1024. The entry for log 0x16 is
// at 22 * 4 = 88.
constexpr uint32_t SUPPORTED_LOG_ENTRY_BYTES = 4;
constexpr uint32_t SMART_LOG_BYTES = 512;
// The 4-byte head and 20 results of 28 bytes: 4 + 560 = 564.
constexpr uint32_t SELF_TEST_LOG_BYTES = 564;
constexpr uint32_t SELF_TEST_STATUS_BYTES = 512; // enough for the current operation
constexpr uint32_t ROTATIONAL_MEDIA_LOG_BYTES = 512;
constexpr uint32_t SANITIZE_STATUS_LOG_BYTES = 512;
constexpr uint8_t FEATURE_POWER_MANAGEMENT = 0x02;
constexpr uint8_t FEATURE_TEMPERATURE_THRESHOLD = 0x04;
constexpr uint8_t FEATURE_ERROR_RECOVERY = 0x05;
constexpr uint8_t FEATURE_VOLATILE_WRITE_CACHE = 0x06;
constexpr uint8_t FEATURE_RESERVATION_PERSISTENCE = 0x83;
constexpr uint8_t FEATURE_SELECT_CURRENT = 0;
constexpr uint8_t FEATURE_SELECT_DEFAULT = 1;
constexpr uint8_t FEATURE_SELECT_SAVED = 2;
constexpr uint32_t FEATURE_BUFFER_BYTES = 512;
constexpr uint32_t IDENTIFY_BYTES = 4096;

// SMART / health log offsets.
constexpr size_t SMART_COMPOSITE_TEMPERATURE = 1;
// One byte that may go above 100 once the rated life is used up, so it is no bounded percentage.
constexpr size_t SMART_PERCENTAGE_USED = 5;
constexpr size_t SMART_DATA_UNITS_READ = 32;
constexpr size_t SMART_DATA_UNITS_WRITTEN = 48;
constexpr size_t SMART_HOST_READ_COMMANDS = 64;
constexpr size_t SMART_HOST_WRITE_COMMANDS = 80;
constexpr size_t SMART_POWER_ON_HOURS = 128;
// The counters above are 128 bits wide, which is why their offsets step by 16; a uint64_t holds
// only the lower half.
constexpr size_t COUNTER_128_BYTES = 16;
// Three data units are 1,536,000 bytes. A counter near the top of 64 bits would overflow when
// multiplied by this.
constexpr uint64_t DATA_UNIT_BYTES = 512000; // 1000 units of 512 bytes

// Device self-test log.
constexpr size_t SELF_TEST_CURRENT_OPERATION = 0;
constexpr size_t SELF_TEST_CURRENT_COMPLETION = 1;
constexpr size_t SELF_TEST_FIRST_RESULT = 4;
// Result n starts at 4 + 28 * n, newest first; the last one, n = 19, starts at 536. The
// SELF_TEST_ENTRY offsets count from there.
constexpr size_t SELF_TEST_RESULT_BYTES = 28;
constexpr size_t SELF_TEST_RESULT_COUNT = 20;
constexpr size_t SELF_TEST_ENTRY_STATUS = 0;
constexpr size_t SELF_TEST_ENTRY_SEGMENT = 1;
constexpr size_t SELF_TEST_ENTRY_VALID = 2;
constexpr size_t SELF_TEST_ENTRY_POWER_ON_HOURS = 4;
constexpr size_t SELF_TEST_ENTRY_FAILING_LBA = 16;
// A bit of the entry's valid byte. Without it the failing LBA field holds nothing usable.
constexpr uint8_t SELF_TEST_FAILING_LBA_VALID = 0x02;
constexpr uint8_t SELF_TEST_COMPLETION_MASK = 0x7F;
constexpr uint8_t SELF_TEST_CODE_SHORT = 0x1;
constexpr uint8_t SELF_TEST_CODE_EXTENDED = 0x2;
constexpr uint8_t SELF_TEST_CODE_ABORT = 0xF;
// The same number as SELF_TEST_CODE_ABORT, but in the result half of an entry's status byte, where
// it marks a slot that holds no test.
constexpr uint8_t SELF_TEST_RESULT_UNUSED = 0xF;

// Sanitize status log.
constexpr size_t SANITIZE_SPROG = 0;
// Follows the two bytes of SPROG. Bits above the status must be masked off first: 0x0101 & 0x07 =
// 1 reads as completed.
constexpr size_t SANITIZE_SSTAT = 2;
constexpr size_t SANITIZE_ESTIMATE_OVERWRITE = 8;
constexpr size_t SANITIZE_ESTIMATE_BLOCK_ERASE = 12;
constexpr size_t SANITIZE_ESTIMATE_CRYPTO_ERASE = 16;
// Means that no time is given; test for it before using an estimate as seconds.
constexpr uint32_t SANITIZE_NO_ESTIMATE = 0xFFFFFFFF;
constexpr uint8_t SSTAT_STATUS_MASK = 0x07;
constexpr uint8_t SSTAT_NEVER_SANITIZED = 0;
constexpr uint8_t SSTAT_COMPLETED = 1;
constexpr uint8_t SSTAT_IN_PROGRESS = 2;
// The states are numbers, not bits: 3 also has the bits of completed and in progress set, so
// compare for equality after masking.
constexpr uint8_t SSTAT_FAILED = 3;
constexpr uint8_t SSTAT_COMPLETED_NO_DEALLOCATE = 4;
constexpr uint8_t SANACT_EXIT_FAILURE_MODE = 1;
constexpr uint8_t SANACT_BLOCK_ERASE = 2;
constexpr uint8_t SANACT_OVERWRITE = 3;
constexpr uint8_t SANACT_CRYPTO_ERASE = 4;

// Rotational media information log.
constexpr size_t ROTATIONAL_NOMINAL_SPEED = 4;
constexpr size_t ROTATIONAL_SPINUP_COUNT = 8;
constexpr size_t ROTATIONAL_LOAD_COUNT = 16;

// Reservation status data.
constexpr uint32_t RESERVATION_REPORT_BYTES = 4096;
constexpr size_t RESERVATION_GEN = 0;
constexpr size_t RESERVATION_RTYPE = 4;
// A 16-bit count at an odd offset, so it has to be put together from bytes and not read through a
// uint16_t pointer.
constexpr size_t RESERVATION_REGCTL = 5;
constexpr size_t RESERVATION_FIRST_ENTRY = 24;
// Entry n starts at 24 + 24 * n, and its key is 16 bytes in: for entry 1 that is 48 + 16 = 64. A
// 4096-byte report has room for 169 whole entries, so a loop over the registrant count needs that
// limit too.
constexpr size_t RESERVATION_ENTRY_BYTES = 24;
constexpr size_t RESERVATION_ENTRY_CNTLID = 0;
constexpr size_t RESERVATION_ENTRY_RCSTS = 2;
constexpr size_t RESERVATION_ENTRY_HOSTID = 8;
constexpr size_t RESERVATION_ENTRY_RKEY = 16;
constexpr uint8_t RCSTS_HOLDS_RESERVATION = 0x01;
constexpr size_t RESERVATION_KEY_BYTES = 8;

// Power management feature.
constexpr uint32_t POWER_STATE_MASK = 0x1F;
} // namespace sntl

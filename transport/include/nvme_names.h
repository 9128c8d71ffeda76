/*
 * Supplies the compile-time numbers for both ends of an NVMe exchange: opcodes, CNS values, log
 * page and feature identifiers go into a submission, while status codes, offsets and masks take
 * the answer apart. They work in layers: an offset finds a field, a mask or shift isolates bits in
 * it, and a value constant is compared with the result. Offsets count from the start of their own
 * structure, or from the start of the entry for entry fields. Multi-byte integers in these
 * structures are stored low byte first, and some sit at odd offsets, so a reader cannot rely on
 * alignment.
 */
#pragma once
// Names of the NVMe admin and NVM command set opcodes (NVMe 2.0 base and NVM command set
// specifications), of the Identify CNS values the library asks for, and of the completion status codes,
// Identify data fields, log pages and features it reads. Bits 1:0 of an opcode give its data direction.
#include <cstddef>
#include <cstdint>

// ---- Admin command set ----
constexpr uint8_t NVME_ADMIN_DELETE_IO_SQ = 0x00;
// The low two bits are 01 for host to drive, 10 for drive to host and 00 for no data. Identify,
// 06h (0110b), therefore reads and Set Features, 09h (1001b), may write. nvme_Cmd rejects a
// context whose direction disagrees, so a wrong value here can stop a command before it is sent.
constexpr uint8_t NVME_ADMIN_CREATE_IO_SQ = 0x01;
constexpr uint8_t NVME_ADMIN_GET_LOG_PAGE = 0x02;
constexpr uint8_t NVME_ADMIN_DELETE_IO_CQ = 0x04;
constexpr uint8_t NVME_ADMIN_CREATE_IO_CQ = 0x05;
constexpr uint8_t NVME_ADMIN_IDENTIFY = 0x06;
constexpr uint8_t NVME_ADMIN_ABORT = 0x08;
constexpr uint8_t NVME_ADMIN_SET_FEATURES = 0x09;
constexpr uint8_t NVME_ADMIN_GET_FEATURES = 0x0A;
constexpr uint8_t NVME_ADMIN_ASYNC_EVENT_REQUEST = 0x0C;
constexpr uint8_t NVME_ADMIN_NAMESPACE_MANAGEMENT = 0x0D;
constexpr uint8_t NVME_ADMIN_FIRMWARE_COMMIT = 0x10;
constexpr uint8_t NVME_ADMIN_FIRMWARE_DOWNLOAD = 0x11;
constexpr uint8_t NVME_ADMIN_DEVICE_SELF_TEST = 0x14;
constexpr uint8_t NVME_ADMIN_NAMESPACE_ATTACHMENT = 0x15;
constexpr uint8_t NVME_ADMIN_KEEP_ALIVE = 0x18;
constexpr uint8_t NVME_ADMIN_DIRECTIVE_SEND = 0x19;
constexpr uint8_t NVME_ADMIN_DIRECTIVE_RECEIVE = 0x1A;
constexpr uint8_t NVME_ADMIN_VIRTUALIZATION_MANAGEMENT = 0x1C;
constexpr uint8_t NVME_ADMIN_MI_SEND = 0x1D;
constexpr uint8_t NVME_ADMIN_MI_RECEIVE = 0x1E;
constexpr uint8_t NVME_ADMIN_DOORBELL_BUFFER_CONFIG = 0x7C;
constexpr uint8_t NVME_ADMIN_FABRICS = 0x7F;
constexpr uint8_t NVME_ADMIN_FORMAT_NVM = 0x80;
constexpr uint8_t NVME_ADMIN_SECURITY_SEND = 0x81;
constexpr uint8_t NVME_ADMIN_SECURITY_RECEIVE = 0x82;
constexpr uint8_t NVME_ADMIN_SANITIZE = 0x84;

// ---- NVM command set ----
constexpr uint8_t NVME_NVM_FLUSH = 0x00;
// The same numbers recur in both command sets: 01h is Write here but Create I/O Submission Queue
// among the admin opcodes. An opcode means nothing without knowing its set, which is why
// nvme_cmd_to_string takes adminCmd.
constexpr uint8_t NVME_NVM_WRITE = 0x01;
constexpr uint8_t NVME_NVM_READ = 0x02;
constexpr uint8_t NVME_NVM_WRITE_UNCORRECTABLE = 0x04;
constexpr uint8_t NVME_NVM_COMPARE = 0x05;
constexpr uint8_t NVME_NVM_WRITE_ZEROES = 0x08;
constexpr uint8_t NVME_NVM_DATASET_MANAGEMENT = 0x09;
constexpr uint8_t NVME_NVM_VERIFY = 0x0C;
constexpr uint8_t NVME_NVM_RESERVATION_REGISTER = 0x0D;
constexpr uint8_t NVME_NVM_RESERVATION_REPORT = 0x0E;
constexpr uint8_t NVME_NVM_RESERVATION_ACQUIRE = 0x11;
constexpr uint8_t NVME_NVM_RESERVATION_RELEASE = 0x15;

// ---- Identify CNS (CDW10 bits 7:0) ----
constexpr uint32_t NVME_IDENTIFY_CNS_NAMESPACE = 0x00;
constexpr uint32_t NVME_IDENTIFY_CNS_CONTROLLER = 0x01;
// The answer is a 4096-byte page of 4-byte identifiers, hence 1024 entries. It lists identifiers
// greater than the one sent, so starting from 0 includes namespace 1.
constexpr uint32_t NVME_IDENTIFY_CNS_ACTIVE_NAMESPACE_LIST = 0x02;

// ---- Namespace identifiers ----
// Every namespace (the controller as a whole) in commands that take a namespace identifier.
constexpr uint32_t NVME_ALL_NAMESPACES = 0xFFFFFFFF;

// ---- NVMe completion status (dword 3) ----
constexpr uint8_t NVME_SCT_GENERIC = 0;
// A status code has meaning only together with its type: 80h is an LBA out of range as generic,
// conflicting attributes as command specific and a write fault as a media error. With the type in
// bits 27:25 and the code in 24:17, dword 3 of 05020000h gives type 2, code 81h: an unrecovered
// read error.
constexpr uint8_t NVME_SCT_COMMAND_SPECIFIC = 1;
constexpr uint8_t NVME_SCT_MEDIA_ERROR = 2;
constexpr uint8_t NVME_SCT_VENDOR = 7;
constexpr uint8_t NVME_SC_VENDOR_THRESHOLD = 0xC0; // codes above are vendor specific
// Generic status codes.
constexpr uint8_t NVME_SC_SUCCESS = 0x00;
constexpr uint8_t NVME_SC_INVALID_OPCODE = 0x01;
constexpr uint8_t NVME_SC_INVALID_FIELD = 0x02;
constexpr uint8_t NVME_SC_DATA_TRANSFER_ERROR = 0x04;
constexpr uint8_t NVME_SC_POWER_LOSS_ABORT = 0x05;
constexpr uint8_t NVME_SC_INTERNAL_ERROR = 0x06;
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
// This and the next two codes are non-zero although the firmware commit itself was accepted; they
// name the kind of reset needed before the new image runs.
constexpr uint8_t NVME_SC_FIRMWARE_NEEDS_CONVENTIONAL_RESET = 0x0B;
constexpr uint8_t NVME_SC_FIRMWARE_NEEDS_SUBSYSTEM_RESET = 0x10;
constexpr uint8_t NVME_SC_FIRMWARE_NEEDS_CONTROLLER_RESET = 0x11;
constexpr uint8_t NVME_SC_FIRMWARE_EXCEEDS_MAX_ACTIVATION_TIME = 0x12;
constexpr uint8_t NVME_SC_SELF_TEST_IN_PROGRESS = 0x1D;
constexpr uint8_t NVME_SC_CONFLICTING_ATTRIBUTES = 0x80;
constexpr uint8_t NVME_SC_WRITE_TO_READ_ONLY_RANGE = 0x82;
// Media and data integrity status codes.
constexpr uint8_t NVME_SC_WRITE_FAULT = 0x80;
constexpr uint8_t NVME_SC_UNRECOVERED_READ_ERROR = 0x81;
constexpr uint8_t NVME_SC_GUARD_CHECK_ERROR = 0x82;
constexpr uint8_t NVME_SC_APPLICATION_TAG_CHECK_ERROR = 0x83;
constexpr uint8_t NVME_SC_REFERENCE_TAG_CHECK_ERROR = 0x84;
// Reports that the data differed from the drive's, so it is the outcome of a Compare and not a
// sign of bad media.
constexpr uint8_t NVME_SC_COMPARE_FAILURE = 0x85;
constexpr uint8_t NVME_SC_ACCESS_DENIED = 0x86;

// ---- Identify Controller (byte offsets) ----
constexpr size_t NVME_IDC_VID = 0;
constexpr size_t NVME_IDC_SN = 4;
// The three strings are adjacent: 4 + 20 = 24 starts the model and 24 + 40 = 64 the firmware
// revision. They are padded with spaces and carry no terminator, so a copy needs one byte more
// than the length given here.
constexpr size_t NVME_IDC_SN_BYTES = 20;
constexpr size_t NVME_IDC_MN = 24;
constexpr size_t NVME_IDC_MN_BYTES = 40;
constexpr size_t NVME_IDC_FR = 64;
constexpr size_t NVME_IDC_FR_BYTES = 8;
// Three bytes, low byte first, so they must be reversed to give the OUI in its usual written
// order.
constexpr size_t NVME_IDC_IEEE = 73;
// An exponent, not a size: the limit is 2 to this power in units of the controller's minimum page
// size, so 5 with 4 KiB pages means 128 KiB. 0 means no limit is reported.
constexpr size_t NVME_IDC_MDTS = 77;
constexpr size_t NVME_IDC_CTRATT = 96;
constexpr size_t NVME_IDC_OACS = 256;
constexpr size_t NVME_IDC_FRMW = 260;
constexpr size_t NVME_IDC_LPA = 261;
// 0-based: a value of 4 means five power states, numbered 0 to 4.
constexpr size_t NVME_IDC_NPSS = 263;
constexpr size_t NVME_IDC_FWUG = 319;
constexpr size_t NVME_IDC_SANICAP = 328;
constexpr size_t NVME_IDC_NN = 516; // number of namespaces
constexpr size_t NVME_IDC_ONCS = 520;
constexpr size_t NVME_IDC_VWC = 525;

// Each mask has the width of the field it tests: 16 bits for OACS and ONCS, 32 for SANICAP and
// CTRATT, 8 for the rest.
constexpr uint16_t NVME_OACS_SECURITY = 0x0001;
constexpr uint16_t NVME_OACS_FIRMWARE = 0x0004;
constexpr uint16_t NVME_OACS_SELF_TEST = 0x0010;
constexpr uint16_t NVME_ONCS_WRITE_UNCORRECTABLE = 0x0002;
constexpr uint16_t NVME_ONCS_DATASET_MANAGEMENT = 0x0004;
// Covers both the save bit of Set Features and the select field of Get Features; without it,
// asking for default or saved values is not supported.
constexpr uint16_t NVME_ONCS_SAVE_SELECT = 0x0010;
constexpr uint16_t NVME_ONCS_RESERVATIONS = 0x0020;
constexpr uint32_t NVME_SANICAP_CRYPTO_ERASE = 0x00000001;
constexpr uint32_t NVME_SANICAP_BLOCK_ERASE = 0x00000002;
constexpr uint32_t NVME_SANICAP_OVERWRITE = 0x00000004;
constexpr uint8_t NVME_FRMW_ACTIVATE_WITHOUT_RESET = 0x10;
constexpr uint8_t NVME_LPA_SMART_PER_NAMESPACE = 0x01;
constexpr uint8_t NVME_LPA_SUPPORTED_LOG_PAGES = 0x20;
constexpr uint32_t NVME_CTRATT_ENDURANCE_GROUPS = 0x00000010;
constexpr uint8_t NVME_VWC_PRESENT = 0x01;
// This value and FFh are markers, so they must be ruled out before the field is multiplied by
// NVME_FWUG_UNIT_BYTES. An ordinary value of 8 means 32768 bytes.
constexpr uint8_t NVME_FWUG_NO_INFORMATION = 0x00;
constexpr uint8_t NVME_FWUG_NO_RESTRICTION = 0xFF;
constexpr uint32_t NVME_FWUG_UNIT_BYTES = 4096;

// ---- Identify Namespace (byte offsets) ----
constexpr size_t NVME_IDNS_NSZE = 0;
constexpr size_t NVME_IDNS_NSFEAT = 24;
// 0-based: 0 means one LBA format.
constexpr size_t NVME_IDNS_NLBAF = 25;
constexpr size_t NVME_IDNS_FLBAS = 26;
constexpr size_t NVME_IDNS_DPC = 28;
constexpr size_t NVME_IDNS_DPS = 29;
constexpr size_t NVME_IDNS_RESCAP = 31;
constexpr size_t NVME_IDNS_DLFEAT = 33;
// Names the endurance group of the namespace, which is what the rotational media log expects as
// its log specific identifier.
constexpr size_t NVME_IDNS_ENDGID = 102;
// Unlike the integers around it, this identifier and the EUI-64 are stored high byte first; all
// zeros means the drive supplies none.
constexpr size_t NVME_IDNS_NGUID = 104;
constexpr size_t NVME_IDNS_NGUID_BYTES = 16;
constexpr size_t NVME_IDNS_EUI64 = 120;
constexpr size_t NVME_IDNS_EUI64_BYTES = 8;
// The entry in use is at 128 + index * 4. With more than 17 formats, FLBAS 21h gives low bits 1
// and high bits 1, so index 16 + 1 = 17, the entry at 196 and its LBADS at 198.
constexpr size_t NVME_IDNS_LBAF = 128;
constexpr size_t NVME_IDNS_LBAF_ENTRY_BYTES = 4;
constexpr size_t NVME_LBAF_METADATA_SIZE = 0; // within an entry, 16 bits
// The block size as a power of two: 9 is 512 bytes, 12 is 4096.
constexpr size_t NVME_LBAF_LBADS = 2;

constexpr uint8_t NVME_NSFEAT_THIN_PROVISIONING = 0x01;
constexpr uint8_t NVME_FLBAS_INDEX_LOW_MASK = 0x0F;  // bits 3:0
constexpr uint8_t NVME_FLBAS_INDEX_HIGH_SHIFT = 5;   // bits 6:5 ...
constexpr uint8_t NVME_FLBAS_INDEX_HIGH_MASK = 0x03; // ... are index bits 5:4
constexpr uint8_t NVME_FLBAS_EXTENDED_METADATA = 0x10;
constexpr uint8_t NVME_DLFEAT_READ_BEHAVIOUR_MASK = 0x07;
// Compared after masking, since the higher bits of DLFEAT report other abilities.
constexpr uint8_t NVME_DLFEAT_READS_ZEROES = 0x01;
constexpr uint8_t NVME_DPC_TYPES_MASK = 0x07;
constexpr uint8_t NVME_RESCAP_PERSIST_THROUGH_POWER_LOSS = 0x01;
constexpr uint8_t NVME_NLBAF_WITHOUT_HIGH_INDEX = 16; // above: FLBAS bits 6:5 are index bits 5:4

// ---- Log page identifiers and lengths ----
constexpr uint8_t NVME_LOG_SUPPORTED_PAGES_ID = 0x00;
constexpr uint8_t NVME_LOG_ERROR_ID = 0x01;
constexpr uint8_t NVME_LOG_SMART_ID = 0x02;
constexpr uint8_t NVME_LOG_FW_SLOT_ID = 0x03;
constexpr uint8_t NVME_LOG_CMD_SPT_EFET_ID = 0x05;
constexpr uint8_t NVME_LOG_DEV_SELF_TEST_ID = 0x06;
constexpr uint8_t NVME_LOG_ROTATIONAL_MEDIA_ID = 0x16;
constexpr uint8_t NVME_LOG_SANITIZE_STATUS_ID = 0x81;
constexpr uint8_t NVME_LOG_EXT_SMART_ID = 0xC4; // vendor specific
// Bytes of one error information entry, of one supported-log entry and of the fixed-size logs.
constexpr uint32_t NVME_ERROR_LOG_ENTRY_BYTES = 64;
constexpr uint32_t NVME_SUPPORTED_LOG_ENTRY_BYTES = 4;
constexpr uint32_t NVME_SUPPORTED_LOG_LSUPP = 0x00000001; // an entry's bit 0: the log page is supported
// One 4-byte entry for each of the 256 possible identifiers, indexed by the identifier: log C4h is
// described at 196 * 4 = 784.
constexpr uint32_t NVME_SUPPORTED_LOG_PAGES_BYTES = 1024;
constexpr uint32_t NVME_SMART_LOG_BYTES = 512;
constexpr uint32_t NVME_EXT_SMART_LOG_BYTES = 512;
// A 4-byte header and 20 results of 28 bytes: 4 + 20 * 28 = 564.
constexpr uint32_t NVME_SELF_TEST_LOG_BYTES = 564;
constexpr uint32_t NVME_ROTATIONAL_MEDIA_LOG_BYTES = 512;
constexpr uint32_t NVME_SANITIZE_STATUS_LOG_BYTES = 512;

// ---- Features (Get and Set Features CDW10) ----
constexpr uint8_t NVME_FEATURE_POWER_MANAGEMENT = 0x02;
constexpr uint8_t NVME_FEATURE_TEMPERATURE_THRESHOLD = 0x04;
constexpr uint8_t NVME_FEATURE_ERROR_RECOVERY = 0x05;
constexpr uint8_t NVME_FEATURE_VOLATILE_WRITE_CACHE = 0x06;
constexpr uint8_t NVME_FEATURE_RESERVATION_PERSISTENCE = 0x83;
constexpr uint8_t NVME_FEATURE_SELECT_CURRENT = 0;
constexpr uint8_t NVME_FEATURE_SELECT_DEFAULT = 1;
constexpr uint8_t NVME_FEATURE_SELECT_SAVED = 2;
// Power management feature: the power state, bits 4:0.
constexpr uint32_t NVME_POWER_STATE_MASK = 0x1F;

// SMART / Health Information log: byte offsets.
constexpr size_t NVME_SMART_COMPOSITE_TEMPERATURE = 1;
// An estimate of wear that may pass 100, so it is no bounded percentage.
constexpr size_t NVME_SMART_PERCENTAGE_USED = 5;
// The counters from here on are 16 bytes each, wider than a uint64_t.
constexpr size_t NVME_SMART_DATA_UNITS_READ = 32;
constexpr size_t NVME_SMART_DATA_UNITS_WRITTEN = 48;
constexpr size_t NVME_SMART_HOST_READ_COMMANDS = 64;
constexpr size_t NVME_SMART_HOST_WRITE_COMMANDS = 80;
constexpr size_t NVME_SMART_POWER_ON_HOURS = 128;
// Multiplies a data unit counter into bytes: 3 units are 1,536,000 bytes. The counter is rounded
// up, and a large one can overflow 64 bits.
constexpr uint64_t NVME_DATA_UNIT_BYTES = 512000; // 1000 units of 512 bytes

// Device self-test log.
constexpr size_t NVME_SELF_TEST_CURRENT_OPERATION = 0;
constexpr size_t NVME_SELF_TEST_CURRENT_COMPLETION = 1;
// Result n, counted from 0 with the newest first, starts at 4 + n * 28; the failing LBA of the
// second is at 32 + 16 = 48.
constexpr size_t NVME_SELF_TEST_FIRST_RESULT = 4;
constexpr size_t NVME_SELF_TEST_RESULT_BYTES = 28;
constexpr size_t NVME_SELF_TEST_ENTRY_STATUS = 0;
constexpr size_t NVME_SELF_TEST_ENTRY_SEGMENT = 1;
constexpr size_t NVME_SELF_TEST_ENTRY_VALID = 2;
constexpr size_t NVME_SELF_TEST_ENTRY_POWER_ON_HOURS = 4;
constexpr size_t NVME_SELF_TEST_ENTRY_FAILING_LBA = 16;
// Tested in the entry's valid byte; without this bit the failing LBA field holds nothing usable.
constexpr uint8_t NVME_SELF_TEST_FAILING_LBA_VALID = 0x02;
constexpr uint8_t NVME_SELF_TEST_OPERATION_MASK = 0x0F; // current operation, bits 3:0
constexpr uint8_t NVME_SELF_TEST_COMPLETION_MASK = 0x7F;
// A status of 27h splits into test code 2 (extended) and result 7. The value Fh exists in both
// halves, as abort code and as unused entry, so the half must be chosen first.
constexpr uint8_t NVME_SELF_TEST_RESULT_MASK = 0x0F; // an entry's status, bits 3:0; the test code above
constexpr uint8_t NVME_SELF_TEST_CODE_SHORT = 0x1;
constexpr uint8_t NVME_SELF_TEST_CODE_EXTENDED = 0x2;
constexpr uint8_t NVME_SELF_TEST_CODE_ABORT = 0xF;
constexpr uint8_t NVME_SELF_TEST_RESULT_UNUSED = 0xF;

// Sanitize status log.
constexpr size_t NVME_SANITIZE_SPROG = 0;
constexpr size_t NVME_SANITIZE_SSTAT = 2;
constexpr size_t NVME_SANITIZE_ESTIMATE_OVERWRITE = 8;
constexpr size_t NVME_SANITIZE_ESTIMATE_BLOCK_ERASE = 12;
constexpr size_t NVME_SANITIZE_ESTIMATE_CRYPTO_ERASE = 16;
// The estimates are in seconds, so this marker must be excluded before one is used as a duration.
constexpr uint32_t NVME_SANITIZE_NO_ESTIMATE = 0xFFFFFFFF;
constexpr uint8_t NVME_SSTAT_STATUS_MASK = 0x07;
constexpr uint8_t NVME_SSTAT_COMPLETED = 1;
constexpr uint8_t NVME_SSTAT_IN_PROGRESS = 2;
constexpr uint8_t NVME_SSTAT_FAILED = 3;
// Also a success; a check for NVME_SSTAT_COMPLETED alone would miss it.
constexpr uint8_t NVME_SSTAT_COMPLETED_NO_DEALLOCATE = 4;
constexpr uint8_t NVME_SANACT_EXIT_FAILURE_MODE = 1;
// The action codes do not follow the SANICAP bit order: crypto erase is capability bit 0 but
// action 4, so one cannot be computed from the other.
constexpr uint8_t NVME_SANACT_BLOCK_ERASE = 2;
constexpr uint8_t NVME_SANACT_OVERWRITE = 3;
constexpr uint8_t NVME_SANACT_CRYPTO_ERASE = 4;

// Rotational media information log.
constexpr size_t NVME_ROTATIONAL_NOMINAL_SPEED = 4;
constexpr size_t NVME_ROTATIONAL_SPINUP_COUNT = 8;
constexpr size_t NVME_ROTATIONAL_LOAD_COUNT = 16;

// Reservation status data.
constexpr uint32_t NVME_RESERVATION_REPORT_BYTES = 4096;
constexpr size_t NVME_RESERVATION_GEN = 0;
constexpr size_t NVME_RESERVATION_RTYPE = 4;
// The number of registered controllers, 16 bits at an odd offset. It can exceed the entries a
// buffer holds: 4096 bytes have room for (4096 - 24) / 24 = 169.
constexpr size_t NVME_RESERVATION_REGCTL = 5;
// Header and entry sizes of the standard layout; the third entry starts at 24 + 2 * 24 = 72. The
// extended data structure has larger ones, so these offsets do not fit it.
constexpr size_t NVME_RESERVATION_FIRST_ENTRY = 24;
constexpr size_t NVME_RESERVATION_ENTRY_BYTES = 24;
constexpr size_t NVME_RESERVATION_ENTRY_CNTLID = 0;
constexpr size_t NVME_RESERVATION_ENTRY_RCSTS = 2;
constexpr size_t NVME_RESERVATION_ENTRY_HOSTID = 8;
constexpr size_t NVME_RESERVATION_ENTRY_RKEY = 16;
constexpr uint8_t NVME_RCSTS_HOLDS_RESERVATION = 0x01;
constexpr size_t NVME_RESERVATION_KEY_BYTES = 8;

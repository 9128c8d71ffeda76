#pragma once
// Names of the SCSI operation codes (SPC-5, SBC-4, ZBC-2, SAT-5) and service actions the library
// sends, and of the VPD pages and additional sense codes more than one place looks at. The sense
// keys are in scsi_helper.h.
#include <cstddef>
#include <cstdint>

// ---- Operation codes, 6-byte CDBs ----
constexpr uint8_t SCSI_OP_TEST_UNIT_READY = 0x00;
constexpr uint8_t SCSI_OP_REZERO_UNIT = 0x01;
constexpr uint8_t SCSI_OP_REQUEST_SENSE = 0x03;
constexpr uint8_t SCSI_OP_FORMAT_UNIT = 0x04;
constexpr uint8_t SCSI_OP_REASSIGN_BLOCKS = 0x07;
constexpr uint8_t SCSI_OP_READ_6 = 0x08;
constexpr uint8_t SCSI_OP_WRITE_6 = 0x0A;
constexpr uint8_t SCSI_OP_INQUIRY = 0x12;
constexpr uint8_t SCSI_OP_MODE_SELECT_6 = 0x15;
constexpr uint8_t SCSI_OP_MODE_SENSE_6 = 0x1A;
constexpr uint8_t SCSI_OP_START_STOP_UNIT = 0x1B;
constexpr uint8_t SCSI_OP_RECEIVE_DIAGNOSTIC_RESULTS = 0x1C;
constexpr uint8_t SCSI_OP_SEND_DIAGNOSTIC = 0x1D;
constexpr uint8_t SCSI_OP_PREVENT_ALLOW_MEDIUM_REMOVAL = 0x1E;

// ---- 10-byte CDBs ----
constexpr uint8_t SCSI_OP_READ_CAPACITY_10 = 0x25;
constexpr uint8_t SCSI_OP_READ_10 = 0x28;
constexpr uint8_t SCSI_OP_WRITE_10 = 0x2A;
constexpr uint8_t SCSI_OP_WRITE_AND_VERIFY_10 = 0x2E;
constexpr uint8_t SCSI_OP_VERIFY_10 = 0x2F;
constexpr uint8_t SCSI_OP_PRE_FETCH_10 = 0x34;
constexpr uint8_t SCSI_OP_SYNCHRONIZE_CACHE_10 = 0x35;
constexpr uint8_t SCSI_OP_READ_DEFECT_DATA_10 = 0x37;
constexpr uint8_t SCSI_OP_FORMAT_WITH_PRESET = 0x38;
constexpr uint8_t SCSI_OP_WRITE_BUFFER = 0x3B;
constexpr uint8_t SCSI_OP_READ_BUFFER_10 = 0x3C;
constexpr uint8_t SCSI_OP_READ_LONG_10 = 0x3E;
constexpr uint8_t SCSI_OP_WRITE_LONG_10 = 0x3F;
constexpr uint8_t SCSI_OP_WRITE_SAME_10 = 0x41;
constexpr uint8_t SCSI_OP_UNMAP = 0x42;
constexpr uint8_t SCSI_OP_SANITIZE = 0x48;
constexpr uint8_t SCSI_OP_LOG_SELECT = 0x4C;
constexpr uint8_t SCSI_OP_LOG_SENSE = 0x4D;
constexpr uint8_t SCSI_OP_XPWRITE_10 = 0x51;
constexpr uint8_t SCSI_OP_MODE_SELECT_10 = 0x55;
constexpr uint8_t SCSI_OP_MODE_SENSE_10 = 0x5A;
constexpr uint8_t SCSI_OP_PERSISTENT_RESERVE_IN = 0x5E;
constexpr uint8_t SCSI_OP_PERSISTENT_RESERVE_OUT = 0x5F;

// ---- Variable-length CDBs: the service action is in bytes 8-9 ----
constexpr uint8_t SCSI_OP_VARIABLE_LENGTH = 0x7F;
// The obsolete extended CDB; like 7Fh its control byte is byte 1.
constexpr uint8_t SCSI_OP_EXTENDED_CDB = 0x7E;
// Additional CDB length (byte 7) of every 32-byte block command.
constexpr uint8_t SCSI_VARIABLE_LENGTH_ADDITIONAL_CDB_LENGTH = 0x18;
constexpr uint16_t SCSI_SA_XPWRITE_32 = 0x0006;
constexpr uint16_t SCSI_SA_READ_32 = 0x0009;
constexpr uint16_t SCSI_SA_VERIFY_32 = 0x000A;
constexpr uint16_t SCSI_SA_WRITE_32 = 0x000B;
constexpr uint16_t SCSI_SA_WRITE_AND_VERIFY_32 = 0x000C;
constexpr uint16_t SCSI_SA_WRITE_SAME_32 = 0x000D;
constexpr uint16_t SCSI_SA_ORWRITE_32 = 0x000E;

// ---- 16-byte CDBs ----
constexpr uint8_t SCSI_OP_READ_16 = 0x88;
constexpr uint8_t SCSI_OP_COMPARE_AND_WRITE = 0x89;
constexpr uint8_t SCSI_OP_WRITE_16 = 0x8A;
constexpr uint8_t SCSI_OP_ORWRITE_16 = 0x8B;
constexpr uint8_t SCSI_OP_READ_ATTRIBUTE = 0x8C;
constexpr uint8_t SCSI_OP_WRITE_ATTRIBUTE = 0x8D;
constexpr uint8_t SCSI_OP_WRITE_AND_VERIFY_16 = 0x8E;
constexpr uint8_t SCSI_OP_VERIFY_16 = 0x8F;
constexpr uint8_t SCSI_OP_PRE_FETCH_16 = 0x90;
constexpr uint8_t SCSI_OP_SYNCHRONIZE_CACHE_16 = 0x91;
constexpr uint8_t SCSI_OP_WRITE_SAME_16 = 0x93;
constexpr uint8_t SCSI_OP_ZONE_MANAGEMENT_OUT = 0x94;
constexpr uint8_t SCSI_OP_ZONE_MANAGEMENT_IN = 0x95;
constexpr uint8_t SCSI_OP_READ_BUFFER_16 = 0x9B;
// SERVICE ACTION IN (16) and OUT (16): the service action is in byte 1, bits 4:0.
constexpr uint8_t SCSI_OP_SERVICE_ACTION_IN_16 = 0x9E;
constexpr uint8_t SCSI_OP_SERVICE_ACTION_OUT_16 = 0x9F;
constexpr uint8_t SCSI_SA_READ_CAPACITY_16 = 0x10;
constexpr uint8_t SCSI_SA_READ_LONG_16 = 0x11;  // IN
constexpr uint8_t SCSI_SA_WRITE_LONG_16 = 0x11; // OUT
constexpr uint8_t SCSI_SA_GET_LBA_STATUS = 0x12;
constexpr uint8_t SCSI_SA_REPORT_REFERRALS = 0x13;
constexpr uint8_t SCSI_SA_GET_PHYSICAL_ELEMENT_STATUS = 0x17;
constexpr uint8_t SCSI_SA_REMOVE_ELEMENT_AND_TRUNCATE = 0x18;
constexpr uint8_t SCSI_SA_RESTORE_ELEMENTS_AND_REBUILD = 0x19;
constexpr uint8_t SCSI_SA_REMOVE_ELEMENT_AND_MODIFY_ZONES = 0x1A;

// ---- 12-byte CDBs ----
constexpr uint8_t SCSI_OP_REPORT_LUNS = 0xA0;
constexpr uint8_t SCSI_OP_SECURITY_PROTOCOL_IN = 0xA2;
// MAINTENANCE IN and OUT: the service action is in byte 1, bits 4:0.
constexpr uint8_t SCSI_OP_MAINTENANCE_IN = 0xA3;
constexpr uint8_t SCSI_OP_MAINTENANCE_OUT = 0xA4;
constexpr uint8_t SCSI_SA_REPORT_IDENTIFYING_INFORMATION = 0x05;             // IN
constexpr uint8_t SCSI_SA_REPORT_ALIASES = 0x0B;                             // IN
constexpr uint8_t SCSI_SA_REPORT_SUPPORTED_OPERATION_CODES = 0x0C;           // IN
constexpr uint8_t SCSI_SA_REPORT_SUPPORTED_TASK_MANAGEMENT_FUNCTIONS = 0x0D; // IN
constexpr uint8_t SCSI_SA_REPORT_PRIORITY = 0x0E;                            // IN
constexpr uint8_t SCSI_SA_REPORT_TIMESTAMP = 0x0F;                           // IN
constexpr uint8_t SCSI_SA_SET_IDENTIFYING_INFORMATION = 0x06;                // OUT
constexpr uint8_t SCSI_SA_SET_TARGET_PORT_GROUPS = 0x0A;                     // OUT
constexpr uint8_t SCSI_SA_REMOVE_I_T_NEXUS = 0x0C;                           // OUT
constexpr uint8_t SCSI_SA_SET_PRIORITY = 0x0E;                               // OUT
constexpr uint8_t SCSI_SA_SET_TIMESTAMP = 0x0F;                              // OUT
// SERVICE ACTION IN (12).
constexpr uint8_t SCSI_OP_SERVICE_ACTION_IN_12 = 0xAB;
constexpr uint8_t SCSI_SA_READ_MEDIA_SERIAL_NUMBER = 0x01;
constexpr uint8_t SCSI_OP_READ_12 = 0xA8;
constexpr uint8_t SCSI_OP_WRITE_12 = 0xAA;
constexpr uint8_t SCSI_OP_WRITE_AND_VERIFY_12 = 0xAE;
constexpr uint8_t SCSI_OP_VERIFY_12 = 0xAF;
constexpr uint8_t SCSI_OP_SECURITY_PROTOCOL_OUT = 0xB5;
constexpr uint8_t SCSI_OP_READ_DEFECT_DATA_12 = 0xB7;

// ---- CDB lengths by group code (opcode bits 7:5) ----
constexpr uint8_t SCSI_CDB_LENGTH_6 = 6;
constexpr uint8_t SCSI_CDB_LENGTH_10 = 10;
constexpr uint8_t SCSI_CDB_LENGTH_12 = 12;
constexpr uint8_t SCSI_CDB_LENGTH_16 = 16;
// The service action of SERVICE ACTION IN/OUT and MAINTENANCE IN/OUT: CDB byte 1 bits 4:0.
constexpr uint8_t SCSI_SERVICE_ACTION_MASK = 0x1F;

// ---- ATA PASS-THROUGH (SAT) ----
constexpr uint8_t ATA_PASS_THROUGH_12 = 0xA1;
constexpr uint8_t ATA_PASS_THROUGH_16 = 0x85;
constexpr uint8_t ATA_PASS_THROUGH_32 = SCSI_OP_VARIABLE_LENGTH;
constexpr uint16_t ATA_PASS_THROUGH_32_SERVICE_ACTION = 0x1FF0;

// ---- WRITE BUFFER modes used for microcode ----
constexpr uint8_t SCSI_WB_DOWNLOAD_MICROCODE_ACTIVATE = 0x04;
constexpr uint8_t SCSI_WB_DOWNLOAD_MICROCODE_SAVE_ACTIVATE = 0x05;
constexpr uint8_t SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_ACTIVATE = 0x07;
constexpr uint8_t SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SELECT_ACTIVATION_DEFER = 0x0D;
constexpr uint8_t SCSI_WB_DOWNLOAD_MICROCODE_OFFSETS_SAVE_DEFER = 0x0E;
constexpr uint8_t SCSI_WB_ACTIVATE_DEFERRED_MICROCODE = 0x0F;

// ---- VPD page codes ----
constexpr uint8_t VPD_SUPPORTED_PAGES = 0x00;
constexpr uint8_t VPD_UNIT_SERIAL_NUMBER = 0x80;
constexpr uint8_t VPD_DEVICE_IDENTIFICATION = 0x83;
constexpr uint8_t VPD_EXTENDED_INQUIRY_DATA = 0x86;
constexpr uint8_t VPD_ATA_INFORMATION = 0x89;
constexpr uint8_t VPD_MODE_PAGE_POLICY = 0x87;
constexpr uint8_t VPD_POWER_CONDITION = 0x8A;
constexpr uint8_t VPD_BLOCK_LIMITS = 0xB0;
constexpr uint8_t VPD_BLOCK_DEVICE_CHARACTERISTICS = 0xB1;
constexpr uint8_t VPD_LOGICAL_BLOCK_PROVISIONING = 0xB2;
constexpr uint8_t VPD_ZONED_BLOCK_DEVICE_CHARACTERISTICS = 0xB6;

// ---- Log and mode pages ----
// Page control of LOG SENSE and MODE SENSE: CDB byte 2 bits 7:6.
constexpr uint8_t SCSI_PAGE_CONTROL_SHIFT = 6;
// Page control of MODE SENSE.
constexpr uint8_t SCSI_PAGE_CONTROL_CURRENT = 0;
constexpr uint8_t SCSI_PAGE_CONTROL_CHANGEABLE = 1;
constexpr uint8_t SCSI_PAGE_CONTROL_DEFAULT = 2;
constexpr uint8_t SCSI_PAGE_CONTROL_SAVED = 3;
// Page control of LOG SENSE: the cumulative values.
constexpr uint8_t LOG_PAGE_CONTROL_CUMULATIVE = 1;
// A page's first byte: SPF (subpage format) and the page code.
constexpr uint8_t PAGE_SPF = 0x40;
constexpr uint8_t PAGE_CODE_MASK = 0x3F;
constexpr uint8_t LP_SUPPORTED_PAGES = 0x00;
constexpr uint8_t LP_ALL_SUBPAGES = 0xFF; // with page 00h: the supported pages and subpages
// Log pages.
constexpr uint8_t LP_TEMPERATURE = 0x0D;
constexpr uint8_t LP_START_STOP_CYCLE_COUNTER = 0x0E;
constexpr uint8_t LP_SELF_TEST_RESULTS = 0x10;
constexpr uint8_t LP_SOLID_STATE_MEDIA = 0x11;
constexpr uint8_t LP_BACKGROUND_SCAN_RESULTS = 0x15;
constexpr uint8_t LP_GENERAL_STATISTICS_AND_PERFORMANCE = 0x19;
constexpr uint8_t LP_INFORMATIONAL_EXCEPTIONS = 0x2F;
// Mode pages.
constexpr uint8_t MP_READ_WRITE_ERROR_RECOVERY = 0x01;
constexpr uint8_t MP_CACHING = 0x08;
constexpr uint8_t MP_CONTROL = 0x0A;
constexpr uint8_t SP_CONTROL_EXTENSION = 0x01; // of the control page
constexpr uint8_t MP_POWER_CONDITION = 0x1A;
constexpr uint8_t MP_INFORMATIONAL_EXCEPTIONS = 0x1C;
// Mode parameter headers of MODE SENSE (10) and (6).
constexpr size_t MODE_HEADER_10_BYTES = 8;
constexpr size_t MODE_HEADER_6_BYTES = 4;

// ---- Additional sense codes (ASC, ASCQ) ----
// One name per ASC; an ASCQ's name says the condition it makes with its ASC.
constexpr uint8_t ASC_NO_ADDITIONAL_SENSE = 0x00;
constexpr uint8_t ASC_PERIPHERAL_DEVICE_WRITE_FAULT = 0x03;
constexpr uint8_t ASC_LOGICAL_UNIT_NOT_READY = 0x04;
constexpr uint8_t ASCQ_NOT_READY_CAUSE_NOT_REPORTABLE = 0x00;
constexpr uint8_t ASCQ_NOT_READY_BECOMING_READY = 0x01;
constexpr uint8_t ASCQ_NOT_READY_FORMAT_IN_PROGRESS = 0x04;
constexpr uint8_t ASCQ_NOT_READY_SELF_TEST_IN_PROGRESS = 0x09;
constexpr uint8_t ASCQ_NOT_READY_SANITIZE_IN_PROGRESS = 0x1B;
// Informational exceptions: failure prediction (5Dh) and warnings (0Bh), of any ASCQ.
constexpr uint8_t ASC_WARNING = 0x0B;
constexpr uint8_t ASCQ_WARNING_POWER_LOSS_EXPECTED = 0x08;
constexpr uint8_t ASC_FAILURE_PREDICTION_THRESHOLD_EXCEEDED = 0x5D;
constexpr uint8_t ASCQ_HARDWARE_IMPENDING_FAILURE_GENERAL = 0x10; // with 5Dh: hard drive failure
// Protection information checks (SBC).
constexpr uint8_t ASC_LOGICAL_BLOCK_PROTECTION = 0x10;
constexpr uint8_t ASCQ_GUARD_CHECK_FAILED = 0x01;
constexpr uint8_t ASCQ_APPLICATION_TAG_CHECK_FAILED = 0x02;
constexpr uint8_t ASCQ_REFERENCE_TAG_CHECK_FAILED = 0x03;
constexpr uint8_t ASC_UNRECOVERED_READ_ERROR = 0x11;
constexpr uint8_t ASC_PARAMETER_LIST_LENGTH_ERROR = 0x1A;
constexpr uint8_t ASC_MISCOMPARE_DURING_VERIFY = 0x1D;
constexpr uint8_t ASC_INVALID_COMMAND_OPERATION_CODE = 0x20;
constexpr uint8_t ASCQ_INVALID_COMMAND_OPERATION_CODE = 0x00;
constexpr uint8_t ASCQ_ACCESS_DENIED_NO_ACCESS_RIGHTS = 0x02;
constexpr uint8_t ASC_LBA_OUT_OF_RANGE = 0x21;
constexpr uint8_t ASC_INVALID_FIELD_IN_CDB = 0x24;
constexpr uint8_t ASCQ_INVALID_FIELD_IN_CDB = 0x00;
constexpr uint8_t ASC_LOGICAL_UNIT_NOT_SUPPORTED = 0x25;
constexpr uint8_t ASC_INVALID_FIELD_IN_PARAMETER_LIST = 0x26;
constexpr uint8_t ASC_WRITE_PROTECTED = 0x27;
constexpr uint8_t ASC_COMMAND_SEQUENCE_ERROR = 0x2C;
constexpr uint8_t ASC_MEDIUM_FORMAT_CORRUPTED = 0x31;
constexpr uint8_t ASCQ_FORMAT_COMMAND_FAILED = 0x01;
constexpr uint8_t ASCQ_SANITIZE_COMMAND_FAILED = 0x03;
constexpr uint8_t ASC_DIAGNOSTIC_FAILURE = 0x40;
constexpr uint8_t ASCQ_DIAGNOSTIC_COMPONENT_BASE = 0x80; // plus the failing component
constexpr uint8_t ASC_INTERNAL_TARGET_FAILURE = 0x44;
constexpr uint8_t ASC_LOW_POWER_CONDITION_ON = 0x5E;
constexpr uint8_t ASC_ATA_DEVICE_FEATURE_NOT_ENABLED = 0x67;
constexpr uint8_t ASCQ_ATA_DEVICE_FEATURE_NOT_ENABLED = 0x0B;

// ---- Sense data layout (SPC-5); the response codes and sense keys are in scsi_helper.h ----
constexpr uint8_t SENSE_KEY_MASK = 0x0F;
// Fixed format: byte offsets, the flags and the additional length of the 18-byte form.
constexpr size_t SENSE_FIXED_KEY = 2;
constexpr size_t SENSE_FIXED_INFORMATION = 3;
constexpr size_t SENSE_FIXED_ADDITIONAL_LENGTH = 7;
constexpr size_t SENSE_FIXED_COMMAND_SPECIFIC = 8;
constexpr size_t SENSE_FIXED_ASC = 12;
constexpr size_t SENSE_FIXED_ASCQ = 13;
constexpr size_t SENSE_FIXED_FRU = 14;
constexpr size_t SENSE_FIXED_SENSE_KEY_SPECIFIC = 15;
constexpr uint8_t SENSE_FIXED_ADDITIONAL_BYTES = 0x0A;
// VALID: the information field holds a value (fixed byte 0, and the descriptors that carry one).
constexpr uint8_t SENSE_VALID = 0x80;
// Fixed byte 2 beside the sense key, and the same bits in the stream and block commands descriptors.
constexpr uint8_t SENSE_FILEMARK = 0x80;
constexpr uint8_t SENSE_EOM = 0x40;
constexpr uint8_t SENSE_ILI = 0x20;
// Descriptor format: byte offsets.
constexpr size_t SENSE_DESC_KEY = 1;
constexpr size_t SENSE_DESC_ASC = 2;
constexpr size_t SENSE_DESC_ASCQ = 3;
constexpr size_t SENSE_DESC_ADDITIONAL_LENGTH = 7;
constexpr size_t SENSE_DESC_FIRST_DESCRIPTOR = 8;
// The sense-key-specific field (fixed bytes 15-17) and descriptor.
constexpr uint8_t SENSE_SKS_DESCRIPTOR_BYTES = 8;
constexpr uint8_t SENSE_SKS_ADDITIONAL_LENGTH = 0x06;
constexpr uint8_t SENSE_SKS_VALID = 0x80;
constexpr uint8_t SENSE_SKS_COMMAND_DATA = 0x40; // C/D: the field is in the CDB
constexpr uint8_t SENSE_SKS_BIT_POINTER_VALID = 0x08;
constexpr uint8_t SENSE_SKS_BIT_POINTER_MASK = 0x07;

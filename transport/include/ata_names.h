#pragma once
// Names of the ATA command codes (ACS-4, and the older ATA standards for the obsolete ones) the
// library sends or recognises, the subcommands and log addresses more than one place uses, the
// IDENTIFY DEVICE word numbers, and small predicates over IDENTIFY data. Subcommands that belong
// to one command family live with it: SMART in ata_cmds_log.h, SANITIZE, DCO and SET MAX in
// ata_cmds_security.h, NCQ in ata_cmds_ncq.h, ZAC in ata_cmds_zone.h.
#include <cstddef>
#include <cstdint>

#include "ata_identify.h"

// ---- Command codes ----
constexpr uint8_t ATA_DATA_SET_MANAGEMENT = 0x06;
constexpr uint8_t ATA_DATA_SET_MANAGEMENT_XL = 0x07;
constexpr uint8_t ATA_REQUEST_SENSE_DATA_EXT = 0x0B;
constexpr uint8_t ATA_RECALIBRATE = 0x10; // 10h-1Fh on the oldest drives
constexpr uint8_t ATA_GET_PHYSICAL_ELEMENT_STATUS = 0x12;
constexpr uint8_t ATA_READ_SECTORS = 0x20;
constexpr uint8_t ATA_READ_SECTORS_NO_RETRY = 0x21;
constexpr uint8_t ATA_READ_LONG = 0x22;
constexpr uint8_t ATA_READ_LONG_NO_RETRY = 0x23;
constexpr uint8_t ATA_READ_SECTORS_EXT = 0x24;
constexpr uint8_t ATA_READ_DMA_EXT = 0x25;
constexpr uint8_t ATA_READ_DMA_QUEUED_EXT = 0x26;
constexpr uint8_t ATA_READ_NATIVE_MAX_ADDRESS_EXT = 0x27;
constexpr uint8_t ATA_READ_MULTIPLE_EXT = 0x29;
constexpr uint8_t ATA_READ_STREAM_DMA_EXT = 0x2A;
constexpr uint8_t ATA_READ_STREAM_EXT = 0x2B;
constexpr uint8_t ATA_READ_LOG_EXT = 0x2F;
constexpr uint8_t ATA_WRITE_SECTORS = 0x30;
constexpr uint8_t ATA_WRITE_SECTORS_NO_RETRY = 0x31;
constexpr uint8_t ATA_WRITE_LONG = 0x32;
constexpr uint8_t ATA_WRITE_LONG_NO_RETRY = 0x33;
constexpr uint8_t ATA_WRITE_SECTORS_EXT = 0x34;
constexpr uint8_t ATA_WRITE_DMA_EXT = 0x35;
constexpr uint8_t ATA_WRITE_DMA_QUEUED_EXT = 0x36;
constexpr uint8_t ATA_SET_MAX_ADDRESS_EXT = 0x37;
constexpr uint8_t ATA_WRITE_MULTIPLE_EXT = 0x39;
constexpr uint8_t ATA_WRITE_STREAM_DMA_EXT = 0x3A;
constexpr uint8_t ATA_WRITE_STREAM_EXT = 0x3B;
constexpr uint8_t ATA_WRITE_VERIFY = 0x3C;
constexpr uint8_t ATA_WRITE_DMA_FUA_EXT = 0x3D;
constexpr uint8_t ATA_WRITE_DMA_QUEUED_FUA_EXT = 0x3E;
constexpr uint8_t ATA_WRITE_LOG_EXT = 0x3F;
constexpr uint8_t ATA_READ_VERIFY_SECTORS = 0x40;
constexpr uint8_t ATA_READ_VERIFY_SECTORS_NO_RETRY = 0x41;
constexpr uint8_t ATA_READ_VERIFY_SECTORS_EXT = 0x42;
constexpr uint8_t ATA_ZERO_EXT = 0x44;
constexpr uint8_t ATA_WRITE_UNCORRECTABLE_EXT = 0x45;
constexpr uint8_t ATA_READ_LOG_DMA_EXT = 0x47;
constexpr uint8_t ATA_ZAC_MANAGEMENT_IN = 0x4A;
constexpr uint8_t ATA_FORMAT_TRACK = 0x50;
constexpr uint8_t ATA_CONFIGURE_STREAM = 0x51;
constexpr uint8_t ATA_WRITE_LOG_DMA_EXT = 0x57;
constexpr uint8_t ATA_TRUSTED_NON_DATA = 0x5B;
constexpr uint8_t ATA_TRUSTED_RECEIVE = 0x5C;
constexpr uint8_t ATA_TRUSTED_RECEIVE_DMA = 0x5D;
constexpr uint8_t ATA_TRUSTED_SEND = 0x5E;
constexpr uint8_t ATA_TRUSTED_SEND_DMA = 0x5F;
constexpr uint8_t ATA_READ_FPDMA_QUEUED = 0x60;
constexpr uint8_t ATA_WRITE_FPDMA_QUEUED = 0x61;
constexpr uint8_t ATA_NCQ_NON_DATA = 0x63;
constexpr uint8_t ATA_SEND_FPDMA_QUEUED = 0x64;
constexpr uint8_t ATA_RECEIVE_FPDMA_QUEUED = 0x65;
constexpr uint8_t ATA_SEEK = 0x70; // 70h-7Fh on the oldest drives
constexpr uint8_t ATA_SET_DATE_AND_TIME_EXT = 0x77;
constexpr uint8_t ATA_ACCESSIBLE_MAX_ADDRESS_CONFIGURATION = 0x78;
constexpr uint8_t ATA_REMOVE_ELEMENT_AND_TRUNCATE = 0x7C;
constexpr uint8_t ATA_RESTORE_ELEMENTS_AND_REBUILD = 0x7D;
constexpr uint8_t ATA_REMOVE_ELEMENT_AND_MODIFY_ZONES = 0x7E;
constexpr uint8_t ATA_EXECUTE_DEVICE_DIAGNOSTIC = 0x90;
constexpr uint8_t ATA_DOWNLOAD_MICROCODE = 0x92;
constexpr uint8_t ATA_DOWNLOAD_MICROCODE_DMA = 0x93;
constexpr uint8_t ATA_MUTATE_EXT = 0x96;
constexpr uint8_t ATA_CHECK_POWER_MODE_LEGACY = 0x98; // the ATA-3 alternative to E5h
constexpr uint8_t ATA_ZAC_MANAGEMENT_OUT = 0x9F;
constexpr uint8_t ATA_IDENTIFY_PACKET_DEVICE = 0xA1;
constexpr uint8_t ATA_SMART = 0xB0;
constexpr uint8_t ATA_DEVICE_CONFIGURATION_OVERLAY = 0xB1;
constexpr uint8_t ATA_SET_SECTOR_CONFIGURATION_EXT = 0xB2;
constexpr uint8_t ATA_SANITIZE_DEVICE = 0xB4;
constexpr uint8_t ATA_NV_CACHE = 0xB6;
constexpr uint8_t ATA_READ_MULTIPLE = 0xC4;
constexpr uint8_t ATA_WRITE_MULTIPLE = 0xC5;
constexpr uint8_t ATA_SET_MULTIPLE_MODE = 0xC6;
constexpr uint8_t ATA_READ_DMA_QUEUED = 0xC7;
constexpr uint8_t ATA_READ_DMA = 0xC8;
constexpr uint8_t ATA_READ_DMA_NO_RETRY = 0xC9;
constexpr uint8_t ATA_WRITE_DMA = 0xCA;
constexpr uint8_t ATA_WRITE_DMA_NO_RETRY = 0xCB;
constexpr uint8_t ATA_WRITE_DMA_QUEUED = 0xCC;
constexpr uint8_t ATA_WRITE_MULTIPLE_FUA_EXT = 0xCE;
constexpr uint8_t ATA_GET_MEDIA_STATUS = 0xDA;
constexpr uint8_t ATA_MEDIA_LOCK = 0xDE;
constexpr uint8_t ATA_MEDIA_UNLOCK = 0xDF;
constexpr uint8_t ATA_STANDBY_IMMEDIATE = 0xE0;
constexpr uint8_t ATA_IDLE_IMMEDIATE = 0xE1;
constexpr uint8_t ATA_STANDBY = 0xE2;
constexpr uint8_t ATA_IDLE = 0xE3;
constexpr uint8_t ATA_READ_BUFFER = 0xE4;
constexpr uint8_t ATA_CHECK_POWER_MODE = 0xE5;
constexpr uint8_t ATA_SLEEP = 0xE6;
constexpr uint8_t ATA_FLUSH_CACHE = 0xE7;
constexpr uint8_t ATA_WRITE_BUFFER = 0xE8;
constexpr uint8_t ATA_READ_BUFFER_DMA = 0xE9;
constexpr uint8_t ATA_WRITE_SAME = 0xE9; // the obsolete command of ATA-1 to ATA-3, same code
constexpr uint8_t ATA_FLUSH_CACHE_EXT = 0xEA;
constexpr uint8_t ATA_WRITE_BUFFER_DMA = 0xEB;
constexpr uint8_t ATA_IDENTIFY_DEVICE = 0xEC;
constexpr uint8_t ATA_MEDIA_EJECT = 0xED;
constexpr uint8_t ATA_IDENTIFY_DMA = 0xEE;
constexpr uint8_t ATA_SET_FEATURES = 0xEF;
constexpr uint8_t ATA_SECURITY_SET_PASSWORD = 0xF1;
constexpr uint8_t ATA_SECURITY_UNLOCK = 0xF2;
constexpr uint8_t ATA_SECURITY_ERASE_PREPARE = 0xF3;
constexpr uint8_t ATA_SECURITY_ERASE_UNIT = 0xF4;
constexpr uint8_t ATA_SECURITY_FREEZE_LOCK = 0xF5;
constexpr uint8_t ATA_SECURITY_DISABLE_PASSWORD = 0xF6;
constexpr uint8_t ATA_READ_NATIVE_MAX_ADDRESS = 0xF8;
constexpr uint8_t ATA_SET_MAX = 0xF9; // SET MAX ADDRESS and the other SET MAX subcommands

// ---- DOWNLOAD MICROCODE subcommands (feature register) ----
constexpr uint8_t ATA_DL_MICROCODE_TEMPORARY = 0x01; // obsolete: immediate, temporary use
constexpr uint8_t ATA_DL_MICROCODE_OFFSETS_SAVE = 0x03;
constexpr uint8_t ATA_DL_MICROCODE_SAVE = 0x07;
constexpr uint8_t ATA_DL_MICROCODE_OFFSETS_DEFER = 0x0E;
constexpr uint8_t ATA_DL_MICROCODE_ACTIVATE = 0x0F;

// ---- WRITE UNCORRECTABLE EXT kinds (feature register) ----
constexpr uint8_t ATA_PSEUDO_UNCORRECTABLE_LOGGED = 0x55;
constexpr uint8_t ATA_PSEUDO_UNCORRECTABLE_NOT_LOGGED = 0x5A;
constexpr uint8_t ATA_FLAGGED_UNCORRECTABLE_NOT_LOGGED = 0xA5;
constexpr uint8_t ATA_FLAGGED_UNCORRECTABLE_LOGGED = 0xAA;

// ---- NV CACHE subcommands (feature register) ----
constexpr uint8_t ATA_NV_CACHE_SET_POWER_MODE = 0x00;
constexpr uint8_t ATA_NV_CACHE_RETURN_FROM_POWER_MODE = 0x01;
constexpr uint8_t ATA_NV_CACHE_ADD_LBAS_TO_PINNED_SET = 0x10;
constexpr uint8_t ATA_NV_CACHE_REMOVE_LBAS_FROM_PINNED_SET = 0x11;
constexpr uint8_t ATA_NV_CACHE_QUERY_PINNED_SET = 0x12;
constexpr uint8_t ATA_NV_CACHE_QUERY_MISSES = 0x13;
constexpr uint8_t ATA_NV_CACHE_FLUSH = 0x14;
constexpr uint8_t ATA_NV_CACHE_ENABLE = 0x15;
constexpr uint8_t ATA_NV_CACHE_DISABLE = 0x16;

// ---- CHECK POWER MODE: the power mode in the returned count register (ACS-4) ----
constexpr uint8_t ATA_POWER_MODE_STANDBY_Z = 0x00;
constexpr uint8_t ATA_POWER_MODE_STANDBY_Y = 0x01;
constexpr uint8_t ATA_POWER_MODE_NV_CACHE_SPUN_DOWN = 0x40; // NV Cache power mode, spindle spun or spinning down
constexpr uint8_t ATA_POWER_MODE_NV_CACHE_SPUN_UP = 0x41;
constexpr uint8_t ATA_POWER_MODE_IDLE = 0x80;
constexpr uint8_t ATA_POWER_MODE_IDLE_A = 0x81;
constexpr uint8_t ATA_POWER_MODE_IDLE_B = 0x82;
constexpr uint8_t ATA_POWER_MODE_IDLE_C = 0x83;
constexpr uint8_t ATA_POWER_MODE_ACTIVE_OR_IDLE = 0xFF;

// ---- Returned status and error register bits ----
constexpr uint8_t ATA_STATUS_REGISTER_ERROR = 0x01; // ERR: the error register tells why
constexpr uint8_t ATA_ERROR_REGISTER_ABORT = 0x04;  // ABRT: the command was refused

// ---- Log addresses ----
constexpr uint8_t ATA_LOG_DIRECTORY = 0x00;
constexpr uint8_t ATA_LOG_SUMMARY_SMART_ERROR = 0x01;
constexpr uint8_t ATA_LOG_COMPREHENSIVE_SMART_ERROR = 0x02;
constexpr uint8_t ATA_LOG_EXT_COMPREHENSIVE_SMART_ERROR = 0x03;
constexpr uint8_t ATA_LOG_DEVICE_STATISTICS = 0x04;
constexpr uint8_t ATA_LOG_SMART_SELF_TEST = 0x06;
constexpr uint8_t ATA_LOG_EXT_SMART_SELF_TEST = 0x07;
constexpr uint8_t ATA_LOG_SELECTIVE_SELF_TEST = 0x09;
constexpr uint8_t ATA_LOG_NCQ_COMMAND_ERROR = 0x10;
constexpr uint8_t ATA_LOG_SATA_PHY_EVENT_COUNTERS = 0x11;
constexpr uint8_t ATA_LOG_DELAYED_LBA = 0x23;
constexpr uint8_t ATA_LOG_IDENTIFY_DEVICE_DATA = 0x30;

// ---- IDENTIFY DEVICE words ----
// A range is named by its first word; the first word is the least significant.
constexpr size_t ATA_ID_GENERAL_CONFIGURATION = 0;
constexpr size_t ATA_ID_CYLINDERS = 1;
constexpr size_t ATA_ID_HEADS = 3;
constexpr size_t ATA_ID_SECTORS_PER_TRACK = 6;
constexpr size_t ATA_ID_SERIAL_NUMBER = 10;     // words 10-19
constexpr size_t ATA_ID_FIRMWARE_REVISION = 23; // words 23-26
constexpr size_t ATA_ID_MODEL_NUMBER = 27;      // words 27-46
constexpr size_t ATA_ID_MAX_MULTIPLE = 47;
constexpr size_t ATA_ID_CAPABILITIES = 49;
constexpr size_t ATA_ID_FIELD_VALIDITY = 53;
constexpr size_t ATA_ID_CURRENT_CYLINDERS = 54;
constexpr size_t ATA_ID_CURRENT_HEADS = 55;
constexpr size_t ATA_ID_CURRENT_SECTORS_PER_TRACK = 56;
constexpr size_t ATA_ID_CURRENT_CAPACITY = 57; // words 57-58
constexpr size_t ATA_ID_MULTIPLE_SETTING = 59;
constexpr size_t ATA_ID_LBA28_CAPACITY = 60; // words 60-61
constexpr size_t ATA_ID_SINGLE_WORD_DMA = 62;
constexpr size_t ATA_ID_MULTIWORD_DMA = 63;
constexpr size_t ATA_ID_ADDITIONAL_SUPPORTED = 69;
constexpr size_t ATA_ID_SATA_CAPABILITIES = 76;
constexpr size_t ATA_ID_MAJOR_VERSION = 80;
constexpr size_t ATA_ID_COMMAND_SET_SUPPORTED = 82;
constexpr size_t ATA_ID_COMMAND_SET_SUPPORTED_2 = 83; // bits 15:14 = 01b
constexpr size_t ATA_ID_COMMAND_SET_EXTENSION = 84;   // bits 15:14 = 01b
constexpr size_t ATA_ID_COMMAND_SET_ENABLED = 85;
constexpr size_t ATA_ID_COMMAND_SET_ENABLED_2 = 86;
constexpr size_t ATA_ID_COMMAND_SET_DEFAULT = 87; // bits 15:14 = 01b
constexpr size_t ATA_ID_ULTRA_DMA = 88;
constexpr size_t ATA_ID_SECURITY_ERASE_TIME = 89;
constexpr size_t ATA_ID_ENHANCED_ERASE_TIME = 90;
constexpr size_t ATA_ID_APM_LEVEL = 91;
constexpr size_t ATA_ID_MASTER_PASSWORD_IDENTIFIER = 92;
constexpr size_t ATA_ID_HARDWARE_RESET_RESULT = 93;      // bits 15:14 = 01b
constexpr size_t ATA_ID_LBA48_CAPACITY = 100;            // words 100-103
constexpr size_t ATA_ID_DSM_MAX_BLOCKS = 105;            // 512-byte blocks of DATA SET MANAGEMENT ranges
constexpr size_t ATA_ID_SECTOR_SIZE = 106;               // bits 15:14 = 01b
constexpr size_t ATA_ID_WORLD_WIDE_NAME = 108;           // words 108-111, NAA nibble first
constexpr size_t ATA_ID_LOGICAL_SECTOR_WORDS = 117;      // words 117-118
constexpr size_t ATA_ID_COMMAND_SET_SUPPORTED_EXT = 119; // bits 15:14 = 01b
constexpr size_t ATA_ID_COMMAND_SET_ENABLED_EXT = 120;   // bits 15:14 = 01b
constexpr size_t ATA_ID_SECURITY_STATUS = 128;
constexpr size_t ATA_ID_FORM_FACTOR = 168;
constexpr size_t ATA_ID_DATA_SET_MANAGEMENT = 169;
constexpr size_t ATA_ID_MEDIA_SERIAL_NUMBER = 176; // words 176-205
constexpr size_t ATA_ID_SCT_COMMAND_TRANSPORT = 206;
constexpr size_t ATA_ID_SECTOR_ALIGNMENT = 209; // bits 15:14 = 01b
constexpr size_t ATA_ID_ROTATION_RATE = 217;
constexpr size_t ATA_ID_TRANSPORT_MAJOR_VERSION = 222;
constexpr size_t ATA_ID_EXTENDED_CAPACITY = 230; // words 230-233
constexpr size_t ATA_ID_DOWNLOAD_MIN_BLOCKS = 234;
constexpr size_t ATA_ID_DOWNLOAD_MAX_BLOCKS = 235;

// ---- IDENTIFY DEVICE bits the predicates below test ----
constexpr uint16_t ATA_ID_CAP_DMA = 0x0100;                 // word 49
constexpr uint16_t ATA_ID_CMD_SMART = 0x0001;               // words 82 and 85
constexpr uint16_t ATA_ID_CMD2_APM = 0x0008;                // words 83 and 86: advanced power management
constexpr uint16_t ATA_ID_CMD2_48BIT = 0x0400;              // word 83
constexpr uint16_t ATA_ID_EXT_SMART_ERROR_LOGGING = 0x0001; // words 84 and 87
constexpr uint16_t ATA_ID_EXT_SMART_SELF_TEST = 0x0002;     // words 84 and 87
constexpr uint16_t ATA_ID_EXT_GPL = 0x0020;                 // words 84 and 87
constexpr uint16_t ATA_ID_MAJOR_ATA6 = 0x0040;              // word 80: ATA/ATAPI-6 or later
constexpr uint16_t ATA_ID_SCT_SUPPORTED = 0x0001;           // word 206
constexpr uint16_t ATA_ID_SCT_ERROR_RECOVERY = 0x0008;
constexpr uint16_t ATA_ID_SCT_FEATURE_CONTROL = 0x0010;
constexpr uint16_t ATA_ID_SECTOR_MULTIPLE_LOGICAL = 0x2000; // word 106: logical sectors per physical
constexpr uint16_t ATA_ID_SECTOR_LONG_LOGICAL = 0x1000;     // word 106: words 117-118 are valid
constexpr uint16_t ATA_ID_SECTOR_EXPONENT_MASK = 0x000F;    // word 106: log2 logical per physical
constexpr uint16_t ATA_ID_DSM_TRIM = 0x0001;                // word 169
constexpr uint16_t ATA_ID_SCT_WRITE_SAME = 0x0004;          // word 206
constexpr uint16_t ATA_ID_SECURITY_SUPPORTED = 0x0001;      // word 128
constexpr uint16_t ATA_ID_SECURITY_ENABLED = 0x0002;
constexpr uint16_t ATA_ID_SECURITY_LOCKED = 0x0004;
constexpr uint16_t ATA_ID_SECURITY_FROZEN = 0x0008;
constexpr uint16_t ATA_ID_APM_LEVEL_MASK = 0x00FF; // word 91: the current APM level

constexpr uint32_t ATA_ID_DEFAULT_SECTOR_BYTES = 512;

// ---- Predicates over 512 bytes of IDENTIFY DEVICE data (words little-endian) ----
// Each is false (a size: 512) for null data. Words 0000h and FFFFh never count; the words that
// sign themselves with bits 15:14 = 01b count only with that signature.

inline uint16_t ata_Id_Word(const uint8_t* identifyData, size_t word)
{
    return static_cast<uint16_t>(identifyData[2 * word] | (identifyData[2 * word + 1] << 8));
}

// The word is valid and has every bit of `bits`.
inline bool ata_Id_Word_Has(const uint8_t* identifyData, size_t word, uint16_t bits)
{
    if (identifyData == nullptr)
        return false;
    const uint16_t value = ata_Id_Word(identifyData, word);
    return is_ATA_Identify_Word_Valid(value) && (value & bits) == bits;
}

// The same for a word with the 01b signature.
inline bool ata_Id_Signed_Word_Has(const uint8_t* identifyData, size_t word, uint16_t bits)
{
    if (identifyData == nullptr)
        return false;
    const uint16_t value = ata_Id_Word(identifyData, word);
    return is_ATA_Identify_Word_Valid_With_Bits_14_And_15(value) && (value & bits) == bits;
}

inline bool ata_Id_Is_DMA_Supported(const uint8_t* identifyData)
{
    return ata_Id_Word_Has(identifyData, ATA_ID_CAPABILITIES, ATA_ID_CAP_DMA);
}

inline bool ata_Id_Is_48_Bit_Supported(const uint8_t* identifyData)
{
    return ata_Id_Signed_Word_Has(identifyData, ATA_ID_COMMAND_SET_SUPPORTED_2, ATA_ID_CMD2_48BIT);
}

// General purpose logging, from word 84 or its copy in word 87.
inline bool ata_Id_Is_GPL_Supported(const uint8_t* identifyData)
{
    return ata_Id_Signed_Word_Has(identifyData, ATA_ID_COMMAND_SET_EXTENSION, ATA_ID_EXT_GPL) ||
           ata_Id_Signed_Word_Has(identifyData, ATA_ID_COMMAND_SET_DEFAULT, ATA_ID_EXT_GPL);
}

// Words 82-83 are signed by word 83, words 85-87 by word 87.
inline bool ata_Id_Is_SMART_Supported(const uint8_t* identifyData)
{
    return ata_Id_Signed_Word_Has(identifyData, ATA_ID_COMMAND_SET_SUPPORTED_2, 0) &&
           ata_Id_Word_Has(identifyData, ATA_ID_COMMAND_SET_SUPPORTED, ATA_ID_CMD_SMART);
}

inline bool ata_Id_Is_SMART_Enabled(const uint8_t* identifyData)
{
    return ata_Id_Signed_Word_Has(identifyData, ATA_ID_COMMAND_SET_DEFAULT, 0) &&
           ata_Id_Word_Has(identifyData, ATA_ID_COMMAND_SET_ENABLED, ATA_ID_CMD_SMART);
}

// The security state of word 128.
inline bool ata_Id_Is_Security_Supported(const uint8_t* identifyData)
{
    return ata_Id_Word_Has(identifyData, ATA_ID_SECURITY_STATUS, ATA_ID_SECURITY_SUPPORTED);
}

inline bool ata_Id_Is_Security_Enabled(const uint8_t* identifyData)
{
    return ata_Id_Word_Has(identifyData, ATA_ID_SECURITY_STATUS, ATA_ID_SECURITY_SUPPORTED | ATA_ID_SECURITY_ENABLED);
}

inline bool ata_Id_Is_Security_Locked(const uint8_t* identifyData)
{
    return ata_Id_Word_Has(identifyData, ATA_ID_SECURITY_STATUS, ATA_ID_SECURITY_SUPPORTED | ATA_ID_SECURITY_LOCKED);
}

inline bool ata_Id_Is_Security_Frozen(const uint8_t* identifyData)
{
    return ata_Id_Word_Has(identifyData, ATA_ID_SECURITY_STATUS, ATA_ID_SECURITY_SUPPORTED | ATA_ID_SECURITY_FROZEN);
}

// Bytes of a logical sector: words 117-118 (in words) when word 106 says so; 512 when the data
// does not describe a size or describes one beyond 32 bits.
inline uint32_t ata_Id_Logical_Sector_Size(const uint8_t* identifyData)
{
    if (!ata_Id_Signed_Word_Has(identifyData, ATA_ID_SECTOR_SIZE, ATA_ID_SECTOR_LONG_LOGICAL))
        return ATA_ID_DEFAULT_SECTOR_BYTES;
    const uint64_t words = (static_cast<uint64_t>(ata_Id_Word(identifyData, ATA_ID_LOGICAL_SECTOR_WORDS + 1)) << 16) |
                           ata_Id_Word(identifyData, ATA_ID_LOGICAL_SECTOR_WORDS);
    return words != 0 && words * 2 <= UINT32_MAX ? static_cast<uint32_t>(words * 2) : ATA_ID_DEFAULT_SECTOR_BYTES;
}

// Bytes of a physical sector: the logical size times 2^(word 106 bits 3:0) when word 106 says
// there are several logical sectors per physical one; the logical size otherwise or beyond 32 bits.
inline uint32_t ata_Id_Physical_Sector_Size(const uint8_t* identifyData)
{
    const uint32_t logical = ata_Id_Logical_Sector_Size(identifyData);
    if (!ata_Id_Signed_Word_Has(identifyData, ATA_ID_SECTOR_SIZE, ATA_ID_SECTOR_MULTIPLE_LOGICAL))
        return logical;
    const uint64_t scaled = static_cast<uint64_t>(logical)
                            << (ata_Id_Word(identifyData, ATA_ID_SECTOR_SIZE) & ATA_ID_SECTOR_EXPONENT_MASK);
    return scaled <= UINT32_MAX ? static_cast<uint32_t>(scaled) : logical;
}

// The ATA security state: IDENTIFY DEVICE words 89, 90, 92 and 128 (and 53/69 for encryption),
// the SAT protocol EFh information page, the security page of the IDENTIFY DEVICE data log, and
// the SEC1-SEC6 state derived from them.
#include "ata_Security.h"

#include <cstring>

#include "ata_names.h"
#include "ata_wrappers.h"
#include "memory_safety.h"
#include "scsi_cmds_format.h"
#include "security/ata_Security_internal.h"

using namespace ata_security_detail;

namespace
{
// IDENTIFY DEVICE words not named by the transport.
constexpr size_t ID_NORMAL_ERASE_TIME = 89;
constexpr size_t ID_ENHANCED_ERASE_TIME = 90;
constexpr size_t ID_MASTER_PASSWORD_IDENTIFIER = 92;

// Word 128 beyond the bits ata_names.h names.
constexpr uint16_t ID_SECURITY_COUNT_EXPIRED = 0x0010;
constexpr uint16_t ID_SECURITY_ENHANCED_ERASE = 0x0020;
// Set means the Maximum capability and clear means High, as the printed report words it.
constexpr uint16_t ID_SECURITY_LEVEL_MAXIMUM = 0x0100;
// Words 89/90: bit 15 selects the extended format (bits 14:0) over the normal one (bits 7:0),
// both in units of two minutes; the largest value of each means "longer".
constexpr uint16_t ERASE_TIME_EXTENDED = 0x8000;
constexpr uint16_t ERASE_TIME_EXTENDED_MASK = 0x7FFF;
constexpr uint16_t ERASE_TIME_NORMAL_MASK = 0x00FF;
// Word 53 bit 1: words 64-70 are valid; word 69 bit 12 and bit 4 as the encryption report.
constexpr uint16_t ID_WORDS_64_70_VALID = 0x0002;
// The encrypt-all bit is read only when this bit is set; otherwise encryptAll keeps its earlier
// value.
constexpr uint16_t ID_ADDITIONAL_ENCRYPTION_REPORTED = 0x1000;
constexpr uint16_t ID_ADDITIONAL_ENCRYPT_ALL = 0x0010;

// SAT information page: byte 8 bit 0 MAXSET; byte 9 SUP ENA LCK FRZ PWCNTEX ENHERAS in bits 0-5.
constexpr uint32_t SAT_PAGE_LENGTH_BYTE = 1;
// The 14 bytes that follow the length byte in the 16-byte page.
constexpr uint8_t SAT_PAGE_LENGTH = 0x0E;
constexpr uint8_t SAT_MAXSET = 0x01;
constexpr uint8_t SAT_SUPPORTED = 0x01;
constexpr uint8_t SAT_ENABLED = 0x02;
constexpr uint8_t SAT_LOCKED = 0x04;
constexpr uint8_t SAT_FROZEN = 0x08;
constexpr uint8_t SAT_COUNT_EXPIRED = 0x10;
constexpr uint8_t SAT_ENHANCED_ERASE = 0x20;

// Protocol 00h: the list length in bytes 6-7, the protocols from byte 8.
constexpr uint32_t PROTOCOL_LIST_BYTES = 512;
constexpr uint32_t PROTOCOL_LIST_FIRST = 8;

// The general purpose log directory and the IDENTIFY DEVICE data log with its security page.
constexpr uint8_t LOG_DIRECTORY = 0x00;
constexpr uint8_t LOG_IDENTIFY_DEVICE_DATA = 0x30;
constexpr uint16_t IDENTIFY_LOG_PAGE_LIST = 0x00;
constexpr uint16_t IDENTIFY_LOG_SECURITY = 0x06;
constexpr uint32_t IDENTIFY_LOG_LIST_COUNT = 8;
constexpr uint32_t IDENTIFY_LOG_LIST_FIRST = 9;
constexpr uint32_t SECURITY_CAPABILITIES = 48;
// Marks a log qword as filled in by the drive, so it is tested before any other bit of that qword
// is used.
constexpr uint64_t QWORD_VALID = 1ULL << 63;
constexpr uint64_t CAP_RESTRICTED_SANITIZE_OVERRIDES = 1ULL << 7;
constexpr uint64_t CAP_ENCRYPT_ALL = 1ULL << 0;
constexpr uint32_t LOG_PAGE_BYTES = 512;

// Log pages are little-endian, so the loop starts at byte 7 and shifts the high bytes up first.
// The bytes 01 00 06 00 00 00 00 80 give 8000000000060001h. The caller must have eight readable
// bytes.
uint64_t le_Qword(const uint8_t* bytes)
{
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
    {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// The SCSI side is big-endian, unlike the log pages: the bytes 01h 02h give 0102h.
uint16_t be_Word(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

// Minutes of one IDENTIFY erase time word; false when the word is not valid.
bool identify_Erase_Minutes(uint16_t word, uint16_t& minutes, bool& extended)
{
    // Neither output is touched for an invalid word, so a zeroed record keeps 0 minutes, which
    // prints as "Not reported".
    if (!is_ATA_Identify_Word_Valid(word))
    {
        return false;
    }
    if ((word & ERASE_TIME_EXTENDED) != 0)
    {
        // Set here but never cleared, because the callers pass the same flag for words 89 and 90.
        extended = true;
        const uint16_t units = word & ERASE_TIME_EXTENDED_MASK;
        // The all-ones count is singled out before doubling. The largest real count, 7FFEh, gives
        // 65532 minutes, so the product fits in 16 bits and cannot collide with the FFFFh marker.
        minutes = units == ERASE_TIME_EXTENDED_MASK ? ATA_SECURITY_MAX_TIME_EXCEEDED : static_cast<uint16_t>(units * 2);
        return true;
    }
    const uint16_t units = word & ERASE_TIME_NORMAL_MASK;
    // A count of FEh gives 508 minutes, while FFh becomes the marker.
    minutes = units == ERASE_TIME_NORMAL_MASK ? ATA_SECURITY_MAX_TIME_EXCEEDED : static_cast<uint16_t>(units * 2);
    return true;
}

// Units of two minutes of the SAT page, in 16-bit arithmetic; FFFEh minutes means "longer".
uint16_t sat_Erase_Minutes(uint16_t units)
{
    // Both 7FFFh and FFFFh units come out as FFFEh after truncation, and so both become the
    // marker.
    const uint16_t minutes = static_cast<uint16_t>(units * 2);
    return minutes == 0xFFFE ? ATA_SECURITY_MAX_TIME_EXCEEDED : minutes;
}

// Fills the record from the translator's page. If the allocation or the command fails, the record
// is left as it was, so one zeroed beforehand reads as security not supported.
void from_Sat_Page(tDevice* device, ataSecurityStatus* status)
{
    uint8_t* page = static_cast<uint8_t*>(
        safe_calloc_aligned(SAT_SECURITY_INFORMATION_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (page == nullptr)
    {
        return;
    }
    if (scsi_SecurityProtocol_In(device, SECURITY_PROTOCOL_ATA_PASSWORD, SAT_SECURITY_INFORMATION_PAGE, false,
                                 SAT_SECURITY_INFORMATION_BYTES, page) == SUCCESS)
    {
        // The page holds three big-endian words in a row: normal erase time, enhanced erase time
        // and master password identifier.
        status->securityEraseTimeMinutes = sat_Erase_Minutes(be_Word(&page[2]));
        status->enhancedEraseTimeMinutes = sat_Erase_Minutes(be_Word(&page[4]));
        status->masterPasswordIdentifier = be_Word(&page[6]);
        status->masterPasswordCapability = (page[8] & SAT_MAXSET) != 0;
        status->securitySupported = (page[9] & SAT_SUPPORTED) != 0;
        status->securityEnabled = (page[9] & SAT_ENABLED) != 0;
        status->securityLocked = (page[9] & SAT_LOCKED) != 0;
        status->securityFrozen = (page[9] & SAT_FROZEN) != 0;
        status->securityCountExpired = (page[9] & SAT_COUNT_EXPIRED) != 0;
        status->enhancedEraseSupported = (page[9] & SAT_ENHANCED_ERASE) != 0;
    }
    safe_Free_aligned(&page);
}

// Works on IDENTIFY data already in memory and sends no command, so the result is only as fresh as
// that copy; read_Security_State refreshes it first. Times, flags and identifier are taken only
// when word 128 is valid and reports support.
void from_Identify(const uint8_t* identify, ataSecurityStatus* status)
{
    const uint16_t word128 = ata_Id_Word(identify, ATA_ID_SECURITY_STATUS);
    if (is_ATA_Identify_Word_Valid(word128) && (word128 & ATA_ID_SECURITY_SUPPORTED) != 0)
    {
        status->securitySupported = true;
        status->securityEnabled = (word128 & ATA_ID_SECURITY_ENABLED) != 0;
        status->securityLocked = (word128 & ATA_ID_SECURITY_LOCKED) != 0;
        status->securityFrozen = (word128 & ATA_ID_SECURITY_FROZEN) != 0;
        status->securityCountExpired = (word128 & ID_SECURITY_COUNT_EXPIRED) != 0;
        status->enhancedEraseSupported = (word128 & ID_SECURITY_ENHANCED_ERASE) != 0;
        status->masterPasswordCapability = (word128 & ID_SECURITY_LEVEL_MAXIMUM) != 0;
        // The return value can be ignored because an invalid word leaves the time unchanged.
        identify_Erase_Minutes(ata_Id_Word(identify, ID_NORMAL_ERASE_TIME), status->securityEraseTimeMinutes,
                               status->extendedTimeFormat);
        identify_Erase_Minutes(ata_Id_Word(identify, ID_ENHANCED_ERASE_TIME), status->enhancedEraseTimeMinutes,
                               status->extendedTimeFormat);
        const uint16_t identifier = ata_Id_Word(identify, ID_MASTER_PASSWORD_IDENTIFIER);
        if (is_ATA_Identify_Word_Valid(identifier))
        {
            status->masterPasswordIdentifier = identifier;
        }
    }
    // This stands outside the security branch, so encryption is recorded even for a drive without
    // the security feature set. Word 69 counts only when word 53 declares its range valid.
    if (ata_Id_Word_Has(identify, ATA_ID_FIELD_VALIDITY, ID_WORDS_64_70_VALID) &&
        ata_Id_Word_Has(identify, ATA_ID_ADDITIONAL_SUPPORTED, ID_ADDITIONAL_ENCRYPTION_REPORTED))
    {
        status->encryptAll = (ata_Id_Word(identify, ATA_ID_ADDITIONAL_SUPPORTED) & ID_ADDITIONAL_ENCRYPT_ALL) != 0;
    }
}

// Whether the identify log lists its security page; false when a read fails.
bool identify_Log_Has_Security_Page(tDevice* device, uint8_t* page)
{
    // Each read reuses the caller's one buffer, so what is needed from a page must be taken before
    // the next read overwrites it.
    if (send_ATA_Read_Log_Ext_Cmd(device, LOG_DIRECTORY, 0, page, LOG_PAGE_BYTES, 0) != SUCCESS)
    {
        return false;
    }
    // The directory holds one little-endian word per log address, giving that log's page count.
    // Address 30h is therefore at bytes 96 and 97, and a count of 0 means the drive does not have
    // the log.
    const uint32_t entry = 2U * LOG_IDENTIFY_DEVICE_DATA;
    if ((page[entry] | page[entry + 1] << 8) == 0)
    {
        return false;
    }
    if (send_ATA_Read_Log_Ext_Cmd(device, LOG_IDENTIFY_DEVICE_DATA, IDENTIFY_LOG_PAGE_LIST, page, LOG_PAGE_BYTES, 0) !=
        SUCCESS)
    {
        return false;
    }
    // Byte 2 must name the page that was asked for and the word in bytes 0-1 must not be zero, so
    // a buffer of zeros is not taken for a list.
    if (page[2] != IDENTIFY_LOG_PAGE_LIST || (page[0] | page[1] << 8) == 0)
    {
        return false;
    }
    const uint32_t count = page[IDENTIFY_LOG_LIST_COUNT];
    // The count is one byte, so the scan ends at byte 263 at the latest; the second condition
    // keeps it inside the page whatever the count.
    for (uint32_t i = 0; i < count && IDENTIFY_LOG_LIST_FIRST + i < LOG_PAGE_BYTES; ++i)
    {
        if (page[IDENTIFY_LOG_LIST_FIRST + i] == IDENTIFY_LOG_SECURITY)
        {
            return true;
        }
    }
    return false;
}

// Adds to a record that another source has already filled. Its encryptAll replaces the one from
// word 69, but only when the page proves valid; on any failure the earlier values stand.
void from_Identify_Log(tDevice* device, ataSecurityStatus* status)
{
    uint8_t* page =
        static_cast<uint8_t*>(safe_calloc_aligned(LOG_PAGE_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (page == nullptr)
    {
        return;
    }
    // The security page is requested only after the log is known to list it, and it then
    // overwrites the list in the same buffer.
    if (identify_Log_Has_Security_Page(device, page) &&
        send_ATA_Read_Log_Ext_Cmd(device, LOG_IDENTIFY_DEVICE_DATA, IDENTIFY_LOG_SECURITY, page, LOG_PAGE_BYTES, 0) ==
            SUCCESS)
    {
        const uint64_t header = le_Qword(page);
        // The header needs its valid bit, a nonzero low word and the page number in bits 16-23.
        // For example, 8000000000060001h passes, since shifting by 16 leaves 06h in the low byte.
        const bool headerValid =
            (header & QWORD_VALID) != 0 && (header & 0xFFFF) != 0 && ((header >> 16) & 0xFF) == IDENTIFY_LOG_SECURITY;
        const uint64_t capabilities = le_Qword(&page[SECURITY_CAPABILITIES]);
        if (headerValid && (capabilities & QWORD_VALID) != 0)
        {
            status->restrictedSanitizeOverridesSecurity = (capabilities & CAP_RESTRICTED_SANITIZE_OVERRIDES) != 0;
            status->encryptAll = (capabilities & CAP_ENCRYPT_ALL) != 0;
        }
    }
    safe_Free_aligned(&page);
}

// Maps three flags to the number n of SECn. Combinations outside the cases, such as enabled,
// locked and frozen together, leave the field as it was. A zeroed record gives 1, so the number
// alone does not show that the drive supports security; check securitySupported first.
void derive_State(ataSecurityStatus* status)
{
    const bool enabled = status->securityEnabled;
    const bool locked = status->securityLocked;
    const bool frozen = status->securityFrozen;
    if (!enabled && !locked)
    {
        status->ataSecurityState = frozen ? 2 : 1;
    }
    else if (enabled && locked && !frozen)
    {
        status->ataSecurityState = 4;
    }
    else if (enabled && !locked)
    {
        status->ataSecurityState = frozen ? 6 : 5;
    }
}
} // namespace

// Answers in two steps: the device must list protocol EFh, and it must then return a well-formed
// information page. A failed allocation or command counts as not supported, which sends
// use_SAT_Path to the native commands.
bool sat_ATA_Security_Protocol_Supported(tDevice* device)
{
    // libata refuses the protocol; only a translator of its own can offer it.
    if (device == nullptr || device->driveInfo.interfaceType == IDE_INTERFACE)
    {
        return false;
    }
    uint8_t* list = static_cast<uint8_t*>(
        safe_calloc_aligned(PROTOCOL_LIST_BYTES, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (list == nullptr)
    {
        return false;
    }
    bool listed = false;
    if (scsi_SecurityProtocol_In(device, SECURITY_PROTOCOL_INFORMATION, 0, false, PROTOCOL_LIST_BYTES, list) == SUCCESS)
    {
        const uint32_t count = be_Word(&list[6]);
        // The count comes from the device, so the buffer end limits it too: a count of 600 stops
        // after the 504 entries that fit behind the 8-byte header.
        for (uint32_t i = 0; i < count && PROTOCOL_LIST_FIRST + i < PROTOCOL_LIST_BYTES && !listed; ++i)
        {
            listed = list[PROTOCOL_LIST_FIRST + i] == SECURITY_PROTOCOL_ATA_PASSWORD;
        }
    }
    bool supported = false;
    if (listed)
    {
        // The buffer still holds the protocol list. Clearing the part to be reused keeps an old
        // byte from passing as the page length if the command succeeds but returns little data.
        memset(list, 0, SAT_SECURITY_INFORMATION_BYTES);
        supported = scsi_SecurityProtocol_In(device, SECURITY_PROTOCOL_ATA_PASSWORD, SAT_SECURITY_INFORMATION_PAGE,
                                             false, SAT_SECURITY_INFORMATION_BYTES, list) == SUCCESS &&
                    list[SAT_PAGE_LENGTH_BYTE] == SAT_PAGE_LENGTH;
    }
    safe_Free_aligned(&list);
    return supported;
}

// Does not clear the record, so the caller must pass a zeroed one, as read_Security_State does;
// otherwise fields that no source fills keep old values.
void get_ATA_Security_Info(tDevice* device, ataSecurityStatus* securityStatus, bool useSAT)
{
    if (device == nullptr || securityStatus == nullptr)
    {
        return;
    }
    const bool ata = device->driveInfo.driveType == ATA_DRIVE;
    // The SAT path does not depend on the drive type, so a drive not recognised as ATA can still
    // be read through its translator.
    if (useSAT)
    {
        from_Sat_Page(device, securityStatus);
    }
    else if (ata)
    {
        from_Identify(device->driveInfo.identifyData.ataIdentify, securityStatus);
    }
    // Runs after either source, the SAT page included, because that page supplies neither the
    // encryption nor the sanitize field.
    if (ata && device->driveInfo.ataCapabilityFlags.gplSupported)
    {
        from_Identify_Log(device, securityStatus);
    }
    // Must come last, since it works from the enabled, locked and frozen flags set above.
    derive_State(securityStatus);
}

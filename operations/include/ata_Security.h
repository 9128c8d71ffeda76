#pragma once
// The ATA Security feature set: the drive's security state (from IDENTIFY DEVICE data or, behind
// a SCSI translator, from the SAT ATA device server password security protocol EFh), the
// security commands natively or through protocol EFh, and whole procedures on top of them (set
// a password, unlock, disable a password, freeze, and a security erase that sets a temporary
// password, erases, checks the result and clears the password again).
//
// No text of these functions ever shows a password, and every block that held one is zeroed
// before it is freed.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Security state ----

// The caller zeroes the record; the functions set only what a source reports.
typedef struct _ataSecurityStatus
{
    uint16_t masterPasswordIdentifier;
    bool masterPasswordCapability; // true: maximum, false: high
    bool enhancedEraseSupported;
    bool securityCountExpired; // the password attempt counter is exhausted
    bool securityFrozen;
    bool securityLocked;
    bool securityEnabled; // a user password is set
    bool securitySupported;
    bool extendedTimeFormat;           // an erase time came in the extended format
    uint16_t securityEraseTimeMinutes; // 0 not reported; FFFFh more than the format can express
    uint16_t enhancedEraseTimeMinutes; // the same encoding
    uint32_t ataSecurityState;         // 1-6 for SEC1-SEC6 (3 never); 0 when no state applies
    bool restrictedSanitizeOverridesSecurity;
    bool encryptAll; // the drive encrypts all user data
} ataSecurityStatus;

// The time estimate value that means "longer than the format can express".
constexpr uint16_t ATA_SECURITY_MAX_TIME_EXCEEDED = 0xFFFF;

// Whether the drive (not on an IDE interface) lists protocol EFh and answers its information
// page. Failed commands give false.
bool sat_ATA_Security_Protocol_Supported(tDevice* device);

// Fills the caller's zeroed record: with useSAT from the protocol EFh information page, else
// (drive type ATA) from the device record's IDENTIFY DEVICE data; for an ATA drive with general
// purpose logging also from the security page of the IDENTIFY DEVICE data log; then derives the
// state SEC1-SEC6.
void get_ATA_Security_Info(tDevice* device, ataSecurityStatus* securityStatus, bool useSAT);

void print_ATA_Security_Info(const ataSecurityStatus* securityStatus, bool satSecurityProtocolSupported);
// One time estimate and a newline: "Not reported" for 0, ">" and the largest expressible time
// (65532 or 508 minutes) for FFFFh, else days, hours and minutes.
void print_ATA_Security_Erase_Time(uint16_t timeMinutes, bool extendedTimeFormat);

// ---- Security commands ----

enum eATASecurityPasswordType : uint32_t
{
    ATA_PASSWORD_USER = 0,
    ATA_PASSWORD_MASTER = 1,
};

enum eATASecurityMasterCapability : uint32_t
{
    ATA_MASTER_PASSWORD_CAPABILITY_HIGH = 0,
    ATA_MASTER_PASSWORD_CAPABILITY_MAXIMUM = 1,
};

enum eATASecurityEraseType : uint32_t
{
    ATA_SECURITY_ERASE_STANDARD_ERASE = 0,
    ATA_SECURITY_ERASE_ENHANCED_ERASE = 1,
};

constexpr uint8_t ATA_SECURITY_MAX_PASSWORD_BYTES = 32;

// Passed by value; each function zeroes its own copy before it returns.
typedef struct _ataSecurityPassword
{
    eATASecurityPasswordType passwordType;
    eATASecurityMasterCapability masterCapability; // applied when a password is set
    uint32_t eraseOption;                          // 1: a native erase block gets byte 0 bit 2
    uint16_t masterIdentifier;                     // set with a master password
    uint8_t password[ATA_SECURITY_MAX_PASSWORD_BYTES];
    uint8_t passwordLength; // at most 32 bytes are used
} ataSecurityPassword;

// The 512-byte block of the native commands, of which the first 36 bytes are the parameter data
// of protocol EFh. Byte 0: bit 0 master password, bit 1 enhanced erase (both forms), bit 2 the
// erase option (native erase only); byte 1 bit 0: master capability maximum (setting a
// password); bytes 2-33 the password; bytes 34-35 the master identifier when a master password
// is set (native little-endian, EFh big-endian).
constexpr uint32_t ATA_SECURITY_SAT_PARAMETER_BYTES = 36;

void set_ATA_Security_Password_In_Buffer(uint8_t* ptrData, const ataSecurityPassword* ataPassword, bool setPassword,
                                         bool eraseUnit, bool useSAT);
void set_ATA_Security_Erase_Type_In_Buffer(uint8_t* ptrData, eATASecurityEraseType eraseType, bool useSAT);

// " (password is empty)" for an empty password, nothing for the characters of another, then
// " (Master)" or " (User)" as a line.
void print_ATA_Security_Password(ataSecurityPassword ataPassword);

// Each sends its command natively or as SECURITY PROTOCOL OUT EFh; MEMORY_FAILURE without a
// block. The erase sends ERASE PREPARE and, when that succeeds, ERASE UNIT with the time-out.
eReturnValues set_ATA_Security_Password(tDevice* device, bool useSAT, ataSecurityPassword ataPassword);
eReturnValues disable_ATA_Security_Password(tDevice* device, bool useSAT, ataSecurityPassword ataPassword);
eReturnValues unlock_ATA_Security(tDevice* device, bool useSAT, ataSecurityPassword ataPassword);
eReturnValues start_ATA_Security_Erase(tDevice* device, eATASecurityEraseType eraseType, uint32_t timeoutSeconds,
                                       bool useSAT, ataSecurityPassword ataPassword);

// ---- Procedures ----
// Protocol EFh is used when the drive offers it or, with forceSATvalid, as forceSAT says. Each
// reads the state first and refuses what the state does not allow: FROZEN for a frozen drive,
// NOT_SUPPORTED without security (or an ATA path to the drive), FAILURE for a locked drive or an
// exhausted attempt counter; otherwise the command's result.
eReturnValues run_Freeze_ATA_Security(tDevice* device, bool forceSATvalid, bool forceSAT);
eReturnValues run_Set_ATA_Security_Password(tDevice* device, bool forceSATvalid, bool forceSAT,
                                            ataSecurityPassword ataPassword);
eReturnValues run_Unlock_ATA_Security(tDevice* device, bool forceSATvalid, bool forceSAT,
                                      ataSecurityPassword ataPassword);
eReturnValues run_Disable_ATA_Security_Password(tDevice* device, bool forceSATvalid, bool forceSAT,
                                                ataSecurityPassword ataPassword);
// SUCCESS only when the erase command succeeded and fresh IDENTIFY data (or the EFh page) shows
// security neither enabled nor locked. A password this run set is cleared again after a failure
// or a reset, or a warning says that it could not be.
eReturnValues run_ATA_Security_Erase(tDevice* device, eATASecurityEraseType eraseType, bool forceSATvalid,
                                     bool forceSAT, ataSecurityPassword ataPassword);

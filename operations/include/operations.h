#pragma once
// A drive's erase methods, fastest first, with their names, notes and sanitization classes, the
// estimate of a full overwrite, and whether a SCSI drive needs a write after a crypto or block
// erase.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Write after erase ----

// Values 0 and 1: no write needed after the erase; 2 and 3: a write is required; 4: the drive is
// formatted with protection information and reports no logical block provisioning, so the PI may
// need a write after the erase.
constexpr uint32_t WRITE_AFTER_ERASE_PI_MAY_REQUIRE = 4;

struct writeAfterEraseRequirement
{
    uint32_t cryptoErase;
    uint32_t blockErase;
};

// NOT_SUPPORTED (both fields 0 when given) for drives other than SCSI and for SCSI drives without
// VPD pages; BAD_PARAMETER for a null record; else SUCCESS, also when the page could not be read
// (the fields then keep the caller's values).
eReturnValues is_Write_After_Erase_Required(tDevice* device, writeAfterEraseRequirement* requirement);

// ---- Erase methods ----

typedef int32_t eraseMethodCode;
constexpr eraseMethodCode ERASE_NOT_USED = -1;
constexpr eraseMethodCode ERASE_OVERWRITE = 1;
constexpr eraseMethodCode ERASE_WRITE_SAME = 2;
constexpr eraseMethodCode ERASE_ATA_SECURITY_NORMAL = 3;
constexpr eraseMethodCode ERASE_ATA_SECURITY_ENHANCED = 4;
constexpr eraseMethodCode ERASE_SANITIZE_CRYPTO = 5;
constexpr eraseMethodCode ERASE_SANITIZE_BLOCK = 6;
constexpr eraseMethodCode ERASE_SANITIZE_OVERWRITE = 7;
constexpr eraseMethodCode ERASE_TCG_REVERT_SP = 9;
constexpr eraseMethodCode ERASE_TCG_REVERT = 10;
constexpr eraseMethodCode ERASE_FORMAT_UNIT = 11;
constexpr eraseMethodCode ERASE_NVM_FORMAT_USER_SECURE_ERASE = 12;
constexpr eraseMethodCode ERASE_NVM_FORMAT_CRYPTO_SECURE_ERASE = 13;

typedef int32_t eraseMethodClass;
constexpr eraseMethodClass ERASE_CLASS_UNKNOWN = 0;
constexpr eraseMethodClass ERASE_CLASS_CLEAR = 1;
constexpr eraseMethodClass ERASE_CLASS_CLEAR_POSSIBLE_PURGE = 2;
constexpr eraseMethodClass ERASE_CLASS_PURGE = 3;

constexpr uint32_t MAX_SUPPORTED_ERASE_METHODS = 13;
constexpr uint32_t MAX_ERASE_NAME_LENGTH = 30;
constexpr uint32_t MAX_ERASE_WARNING_LENGTH = 80;

struct supportedEraseMethod
{
    int32_t eraseMethodCode; // ERASE_NOT_USED marks an empty entry
    char eraseName[MAX_ERASE_NAME_LENGTH];
    bool warningValid;
    char warning[MAX_ERASE_WARNING_LENGTH];
    uint8_t speedRank; // 0 is fastest
    int32_t eraseClass;
};

// Fills the caller's 13 entries (every byte FFh first, then the methods from the first entry on)
// and, when given, the estimated minutes of a full overwrite. BAD_PARAMETER for a null list;
// SUCCESS otherwise, whatever the drive's answers.
eReturnValues get_Supported_Erase_Methods(tDevice* device,
                                          supportedEraseMethod eraseMethods[MAX_SUPPORTED_ERASE_METHODS],
                                          uint32_t* overwriteEraseTimeEstimateMinutes);
// Prints a list; the device is not used.
void print_Supported_Erase_Methods(tDevice* device,
                                   supportedEraseMethod const eraseMethods[MAX_SUPPORTED_ERASE_METHODS],
                                   uint32_t* overwriteEraseTimeEstimateMinutes);

// The general list with the TCG revert methods of a self-encrypting drive, sorted by speed rank.
eReturnValues get_Supported_Erase_Methods_With_TCG(tDevice* device,
                                                   supportedEraseMethod eraseMethods[MAX_SUPPORTED_ERASE_METHODS],
                                                   uint32_t* overwriteEraseTimeEstimateMinutes);
// -1, 0 or 1 as the first entry's speed rank is lower, equal or higher (for qsort).
int compareEraseMethods(const void* first, const void* second);

#pragma once
// The requests of the operations that take parameters. Each is a plain record that travels by
// value from its dialog through the operations manager into the operation's thread, which keeps
// its own copy.
#include "format.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <cstring>

struct _tFirmwareDownloadParam
{
    QString filePath; // empty while no file is chosen
};

struct _tInstantSecureEraseParam
{
    char psid[33]; // at most 32 characters, NUL-terminated; the bytes after the NUL stay zero
};

static_assert(sizeof(_tInstantSecureEraseParam) == 33, "PSID record: 32 characters and a NUL");

// Stores at most the first 32 characters of the text and wipes the rest of the record.
inline void set_Psid(_tInstantSecureEraseParam& param, const char* text)
{
    memset(param.psid, 0, sizeof(param.psid));
    if (text != nullptr)
    {
        memcpy(param.psid, text, strnlen(text, sizeof(param.psid) - 1));
    }
}

struct _tSetMaxLBAParam
{
    uint64_t newMaxLBA;         // the last LBA the drive is to report; 0 when restoring
    bool restoreNativeCapacity; // return to the native maximum; newMaxLBA is then not used
};

struct _tTunableParam
{
    uint64_t newMaxLBA; // the accessible maximum address after the change
};

struct _tWriteSameEraseParam
{
    uint64_t startLBA;
    uint64_t range; // LBAs from startLBA on
};

static_assert(sizeof(_tTunableParam) == 8 && sizeof(_tWriteSameEraseParam) == 16, "plain request records");

// A SCSI FORMAT UNIT request.
struct _tScsiFormatRequest
{
    uint32_t formatMode;    // FFMT: 0 standard, 1 and 2 fast
    bool useDefaultOptions; // no format options in the parameter list
    bool keepBlockSize;
    uint16_t blockSize;  // used when keepBlockSize is false
    uint64_t maxLBA;     // 0: the largest block count
    uint8_t* defectList; // not owned
    uint32_t defectListBytes;
    bool replaceDefectList; // CMPLST
    bool skipPrimaryList;   // DPRY
    bool skipCertification; // DCRT
    uint8_t* initPattern;   // not owned
    uint32_t initPatternBytes;
    bool securityInit;
    bool stopOnDefectListError;
    bool waitForCompletion; // no IMMED: the command lasts the whole format
    bool setPIType;
    uint8_t piType;
    uint8_t piIntervalExponent;
};

// An NVMe Format NVM request.
struct _tNvmeFormatRequest
{
    bool ownNamespaceOnly; // false: every namespace
    bool formatIndexGiven;
    union
    {
        uint8_t formatIndex; // with formatIndexGiven
        bool keepBlockSize;  // without it
    };
    uint32_t blockSize;
    bool keepMetadataSize;
    uint16_t metadataBytes;
    uint32_t secureErase; // 0 none, 1 user data erase, 2 cryptographic erase
    bool setPILocation;
    bool piFirst;
    bool setPIType;
    uint8_t piType;
    bool setMetadataMode;
    bool extendedLBA;
};

// One format request: the view is chosen by the drive type (NVMe or anything else); nothing in
// the record tells which. Zeroed before a dialog fills it.
union _tFormatParam
{
    _tScsiFormatRequest scsi;
    _tNvmeFormatRequest nvme;
};

// The request in the forms the drive library's format routines take.
inline formatUnitParameters to_Format_Unit_Parameters(const _tScsiFormatRequest& request)
{
    formatUnitParameters parameters;
    memset(&parameters, 0, sizeof(parameters));
    parameters.formatType = request.formatMode;
    parameters.defaultFormat = request.useDefaultOptions;
    parameters.currentBlockSize = request.keepBlockSize;
    parameters.newBlockSize = request.blockSize;
    parameters.newMaxLBA = request.maxLBA;
    parameters.gList = request.defectList;
    parameters.glistSize = request.defectListBytes;
    parameters.completeList = request.replaceDefectList;
    parameters.disablePrimaryList = request.skipPrimaryList;
    parameters.disableCertification = request.skipCertification;
    parameters.pattern = request.initPattern;
    parameters.patternLength = request.initPatternBytes;
    parameters.securityInitialize = request.securityInit;
    parameters.stopOnListError = request.stopOnDefectListError;
    parameters.disableImmediate = request.waitForCompletion;
    parameters.changeProtectionType = request.setPIType;
    parameters.protectionType = request.piType;
    parameters.protectionIntervalExponent = request.piIntervalExponent;
    return parameters;
}

inline nvmeFormatParameters to_Nvme_Format_Parameters(const _tNvmeFormatRequest& request)
{
    nvmeFormatParameters parameters;
    memset(&parameters, 0, sizeof(parameters));
    parameters.currentNamespaceOnly = request.ownNamespaceOnly;
    parameters.formatNumberProvided = request.formatIndexGiven;
    parameters.formatNumber = request.formatIndexGiven ? request.formatIndex : (request.keepBlockSize ? 1 : 0);
    parameters.newSize = request.blockSize;
    parameters.currentMetadataSize = request.keepMetadataSize;
    parameters.metadataSize = request.metadataBytes;
    parameters.secureEraseSettings = request.secureErase;
    parameters.changeProtectionLocation = request.setPILocation;
    parameters.protectionLocation = request.piFirst ? 1 : 0;
    parameters.changeProtectionType = request.setPIType;
    parameters.protectionType = request.piType;
    parameters.changeMetadataSettings = request.setMetadataMode;
    parameters.metadataSettings = request.extendedLBA ? 1 : 0;
    return parameters;
}

// The four small parameters of the starters.
enum FixType : int32_t
{
    FIX_SHORT = 0,
    FIX_LONG = 1,
};

enum SelfTestType : int32_t
{
    SELF_TEST_SHORT = 1,
    SELF_TEST_LONG = 2,
};

enum GenericType : int32_t
{
    GENERIC_SHORT = 0,
    GENERIC_LONG = 1,
    GENERIC_TWO_MINUTE = 2,
};

enum SanitizeType : int32_t
{
    SANITIZE_CRYPTO_ERASE = 1,
    SANITIZE_BLOCK_ERASE = 2,
    SANITIZE_OVERWRITE = 3,
};

Q_DECLARE_METATYPE(_tFirmwareDownloadParam)

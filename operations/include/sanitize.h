#pragma once
// Sanitize on ATA, SCSI and NVMe drives: which sanitize operations a drive supports, how far a
// running sanitize has come, the freeze locks, and a runner that starts one and can watch it to
// its end. Every function takes the caller's device record first, runs on the caller's thread and
// returns an eReturnValues code.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// What a drive's sanitize supports; filled into a record the caller zeroed.
struct sanitizeFeatureSupport
{
    bool sanitizeSupported;
    bool blockEraseSupported;
    bool overwriteSupported;
    bool cryptoEraseSupported;
    bool exitFailureModeSupported;
    bool freezeLockSupported;       // SANITIZE FREEZE LOCK (ATA)
    bool antiFreezeLockSupported;   // SANITIZE ANTIFREEZE LOCK (ATA)
    bool standardOverwrite;         // SCSI support value 3; NVMe whenever overwrite is supported
    uint32_t writeAfterCryptoErase; // a writeAfterEraseRequirement value (operations.h); SCSI only
    uint32_t writeAfterBlockErase;
    uint8_t maximumOverwritePasses;     // 16 or 31; 0 when not set
    bool noDeallocateInhibited;         // NVMe SANICAP bit 29 (NDI)
    uint32_t noDeallocateModifiesMedia; // NVMe SANICAP bits 31:30 (NODMMAS)
    uint32_t noDeallocateResponseMode;  // 0 not read, 1 Sanitize Config bit 0 set, 2 clear
};

// The state of the last or running sanitize.
typedef uint32_t sanitizeProgressStatus;
constexpr sanitizeProgressStatus SANITIZE_STATUS_SUCCESS = 0;
constexpr sanitizeProgressStatus SANITIZE_STATUS_NOT_IN_PROGRESS = 1;
constexpr sanitizeProgressStatus SANITIZE_STATUS_IN_PROGRESS = 2;
constexpr sanitizeProgressStatus SANITIZE_STATUS_NEVER_SANITIZED = 3;
constexpr sanitizeProgressStatus SANITIZE_STATUS_FAILED = 4;
constexpr sanitizeProgressStatus SANITIZE_STATUS_FAILED_PHYSICAL_SECTORS_REMAIN = 5;
constexpr sanitizeProgressStatus SANITIZE_STATUS_UNSUPPORTED_FEATURE = 6;
constexpr sanitizeProgressStatus SANITIZE_STATUS_FROZEN = 7;
constexpr sanitizeProgressStatus SANITIZE_STATUS_FREEZELOCK_FAILED_DUE_TO_ANTI_FREEZE_LOCK = 8;
constexpr sanitizeProgressStatus SANITIZE_STATUS_UNKNOWN = 9;

// The operation codes of run_Sanitize_Operation and the type of sanitizeOperationOptions.
constexpr uint32_t SANITIZE_BLOCK_ERASE = 0;
constexpr uint32_t SANITIZE_CRYPTO_ERASE = 1;
constexpr uint32_t SANITIZE_OVERWRITE_ERASE = 2;
constexpr uint32_t SANITIZE_FREEZELOCK = 3;
constexpr uint32_t SANITIZE_ANTIFREEZELOCK = 4;

constexpr uint32_t SANITIZE_OPERATION_OPTIONS_VERSION = 1;

struct sanitizeOperationOptions
{
    uint64_t size; // of this record
    uint32_t version;
    uint32_t sanitizeType; // SANITIZE_BLOCK_ERASE, SANITIZE_CRYPTO_ERASE or SANITIZE_OVERWRITE_ERASE
    bool pollForProgress;
    bool allowUnrestrictedSanitizeExit;
    bool noDeallocateOrZoneNoReset; // no-reset of zones, or NVMe no-deallocate
    bool invertPatternBetweenPasses;
    uint8_t numberOfPasses;
    uint8_t pattern[4];
};

// The drive's sanitize capabilities. NOT_SUPPORTED for other drive types.
eReturnValues get_Sanitize_Device_Features(tDevice* device, sanitizeFeatureSupport* support);
eReturnValues get_ATA_Sanitize_Device_Features(tDevice* device, sanitizeFeatureSupport* support);
eReturnValues get_SCSI_Sanitize_Supported_Features(tDevice* device, sanitizeFeatureSupport* support);
eReturnValues get_NVMe_Sanitize_Supported_Features(tDevice* device, sanitizeFeatureSupport* support);

// The progress (percent) and status of a running or last sanitize. The status starts as
// SANITIZE_STATUS_UNKNOWN and the percent as 0: both mean something only after SUCCESS or
// IN_PROGRESS.
eReturnValues get_Sanitize_Progress(tDevice* device, double* percentComplete, sanitizeProgressStatus* status);
eReturnValues get_ATA_Sanitize_Progress(tDevice* device, double* percentComplete, sanitizeProgressStatus* status);
eReturnValues get_SCSI_Sanitize_Progress(tDevice* device, double* percentComplete, sanitizeProgressStatus* status);
eReturnValues get_NVMe_Sanitize_Progress(tDevice* device, double* percentComplete, sanitizeProgressStatus* status);

// Prints the line for the status read; returns the result of the read.
eReturnValues show_Sanitize_Progress(tDevice* device);

// ATA only.
eReturnValues sanitize_Freezelock(tDevice* device);
eReturnValues sanitize_Anti_Freezelock(tDevice* device);

// Operation 0 block erase, 1 crypto erase, 2 overwrite (pattern: up to 4 bytes, null for zeros),
// 3 freeze lock, 4 anti-freeze lock; any other NOT_SUPPORTED.
eReturnValues run_Sanitize_Operation(tDevice* device, uint32_t sanitizeOperation, bool pollForProgress,
                                     uint8_t* pattern, uint32_t patternLength);
// Starts the sanitize with the device locked; with polling it returns SUCCESS only when the drive
// reports the sanitize completed, FROZEN when it is frozen, else the failure.
eReturnValues run_Sanitize_Operation2(tDevice* device, sanitizeOperationOptions options);

// Waits `delayTime` seconds between progress reads until no sanitize runs. SUCCESS only on the
// drive's record of a completed sanitize; FROZEN for a frozen drive; else a failure.
eReturnValues sanitize_Poll_For_Progress(tDevice* device, uint32_t delayTime);

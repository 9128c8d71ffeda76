#pragma once
// Drive self-tests on ATA, SCSI and NVMe drives: start, progress, abort, a run that watches the
// test to its end, the extended test's time, the self-test log in one protocol-neutral record and
// the support tests asked before any of them. Every function takes the caller's device record
// first, runs on the caller's thread and returns an eReturnValues code unless said otherwise.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"
#include "sector_repair.h"

// ---- Test kinds and status ----

// The test-type argument (a plain integer): 1 short, 2 extended, 3 conveyance (ATA only).
typedef int selfTestKind;
constexpr selfTestKind DST_TYPE_SHORT = 1;
constexpr selfTestKind DST_TYPE_LONG = 2;
constexpr selfTestKind DST_TYPE_CONVEYANCE = 3;

// A 4-bit status: 0 passed, 1 and 2 aborted, 3 to 14 failures, 15 in progress. FFh while nothing
// could be read.
typedef uint8_t selfTestStatus;
constexpr selfTestStatus DST_STATUS_PASSED = 0;
constexpr selfTestStatus DST_STATUS_ABORTED_BY_HOST = 1;
constexpr selfTestStatus DST_STATUS_INTERRUPTED = 2;
constexpr selfTestStatus DST_STATUS_READ_FAILURE = 7;
constexpr selfTestStatus DST_STATUS_IN_PROGRESS = 15;
constexpr selfTestStatus DST_STATUS_NONE = 0xFF;

// Room a caller gives translate_DST_Status_To_String.
constexpr uint32_t DST_STATUS_STRING_LENGTH = 160;

// ---- Self-test log ----

constexpr uint32_t MAX_DST_ENTRIES = 21;
constexpr uint32_t DST_LOG_TYPE_NONE = 0;
constexpr uint32_t DST_LOG_TYPE_ATA = 1;
constexpr uint32_t DST_LOG_TYPE_SCSI = 2;
constexpr uint32_t DST_LOG_TYPE_NVME = 3;

struct selfTestLogEntry
{
    bool valid;
    uint8_t selfTestCode; // ATA: LBA Low of the starting command; SCSI and NVMe: self-test code
    uint8_t status;       // bits 7:4 the selfTestStatus; ATA: bits 3:0 percent remaining in tens
    uint64_t powerOnHours;
    uint8_t checkpoint; // ATA failure checkpoint; SCSI self-test number; NVMe segment number
    union
    {
        uint8_t ataVendorSpecific[15];
        uint8_t scsiVendorSpecific;
        uint16_t nvmeVendorSpecific; // little-endian value of the two vendor bytes
    } vendorSpecific;
    uint64_t failingLBA; // all ones when none
    bool namespaceValid; // NVMe only
    uint32_t namespaceIdentifier;
    union
    {
        struct
        {
            uint8_t senseKey;
            uint8_t asc;
            uint8_t ascq;
        } sense; // ATA (translated) and SCSI
        struct
        {
            bool statusCodeValid;
            bool statusCodeTypeValid;
            uint8_t statusCode;
            uint8_t statusCodeType;
        } nvme;
    } statusInfo;
};

// The caller zeroes it; newest entry first.
struct selfTestLog
{
    uint8_t numberOfEntries; // 0 to 21
    uint32_t logType;        // DST_LOG_TYPE_*
    selfTestLogEntry entry[MAX_DST_ENTRIES];
};

// ---- Support tests (bool; every failure answers false unless said otherwise) ----

bool is_Self_Test_Supported(tDevice* device);
bool is_Conveyence_Self_Test_Supported(tDevice* device);
bool is_Selective_Self_Test_Supported(tDevice* device);

// ---- Start, abort, progress ----

// Time-out 0 means unlimited. NOT_SUPPORTED for a kind the drive type cannot run.
eReturnValues send_DST(tDevice* device, selfTestKind test, bool captive, uint32_t commandTimeout);
eReturnValues abort_DST(tDevice* device);
eReturnValues ata_Abort_DST(tDevice* device);
eReturnValues scsi_Abort_DST(tDevice* device);
eReturnValues nvme_Abort_DST(tDevice* device, uint32_t nsid);

// Percent complete (0-100) and the status (FFh when nothing could be read).
eReturnValues get_DST_Progress(tDevice* device, uint32_t* percentComplete, uint8_t* status);
// ATA reports percent *remaining*.
eReturnValues ata_Get_DST_Progress(tDevice* device, uint32_t* percentRemaining, uint8_t* status);
eReturnValues scsi_Get_DST_Progress(tDevice* device, uint32_t* percentComplete, uint8_t* status);
eReturnValues nvme_Get_DST_Progress(tDevice* device, uint32_t* percentComplete, uint8_t* status);

// The time of an extended self-test. A drive that reports 0 gives 0 hours and 0 minutes (the run
// treats that as unknown); a time beyond 255 h 59 min is clamped to it.
eReturnValues get_Long_DST_Time(tDevice* device, uint8_t* hours, uint8_t* minutes);

// Starts a self-test, or watches one already running, and with pollForProgress polls it to its
// end (captive tests complete within the command). SUCCESS, FAILURE, NOT_SUPPORTED, IN_PROGRESS
// (a test was running and no polling was asked), ABORTED, BAD_PARAMETER (unknown kind), UNKNOWN
// (captive test whose log cannot be read), or the failure of the first progress read or start.
eReturnValues run_DST(tDevice* device, selfTestKind test, bool pollForProgress, bool captive, bool ignoreMaximumTime);

// The status text (no line end) into a buffer of at least DST_STATUS_STRING_LENGTH bytes.
void translate_DST_Status_To_String(uint8_t status, char* translatedString, bool justRanDST, bool isNVMeDrive);

// Prints progress and status and maps the status to a result.
eReturnValues print_DST_Progress(tDevice* device);

// ---- Self-test log ----

// SUCCESS when the log was read (also when it holds no entry).
eReturnValues get_DST_Log_Entries(tDevice* device, selfTestLog* entries);
eReturnValues get_ATA_DST_Log_Entries(tDevice* device, selfTestLog* entries);
eReturnValues get_SCSI_DST_Log_Entries(tDevice* device, selfTestLog* entries);
eReturnValues get_NVMe_DST_Log_Entries(tDevice* device, selfTestLog* entries);

// True, with the LBA, only when the newest self-test failed reading (status 7) at an LBA that lies
// on the drive (not all ones, not beyond its maximum LBA).
bool get_Error_LBA_From_DST_Log(tDevice* device, uint64_t* lba);

eReturnValues print_DST_Log_Entries(selfTestLog* entries);

// ---- Self-test and repair loop ----

// A caller's list for run_DST_And_Clean: the entries, the count of those filled (updated as
// entries are added) and how many entries the list can hold.
struct dstAndCleanErrorList
{
    badLBAEntry* errorList;
    uint64_t* errorCount;
    uint64_t capacity;
};

// Runs short self-tests and repairs what they report, up to repairLimit repairs. The external list
// is optional (null: a list of its own, printed at the end); a full external list ends with
// FAILURE. repairAttempted (optional) is set when a repair was tried.
eReturnValues run_DST_And_Clean(tDevice* device, uint16_t repairLimit, dstAndCleanErrorList* externalErrorList,
                                bool* repairAttempted);

#pragma once
// The application's vocabulary for drive operations: which operation, and how it ended. The
// numbers are stored inside event records on disk and travel in queued signals, so they are fixed.
#include <QtGlobal>
#include <cstdint>

enum OperationCode : int32_t
{
    OP_FIRMWARE_UPDATE = 0,
    OP_FIX_ALL_SHORT = 1,
    OP_FIX_ALL_LONG = 2,
    OP_FORMAT = 3,
    OP_INSTANT_SECURE_ERASE = 4,
    OP_LONG_GENERIC_TEST = 5,
    OP_LONG_SELF_TEST = 6,
    OP_SANITIZE_CRYPTO_ERASE = 7,
    OP_SANITIZE_OVERWRITE = 8,
    OP_SET_MAX_LBA = 9,
    OP_SHORT_GENERIC_TEST = 10,
    OP_SHORT_SELF_TEST = 11,
    OP_SIMPLE_OVERWRITE = 12,
    OP_SPIN_DOWN = 13,
    OP_TUNABLE_CAPACITY = 14,
    OP_TWO_MINUTE_TEST = 15,
    OP_WRITE_SAME_ERASE = 16,
    OP_SANITIZE_BLOCK_ERASE = 17, // added last: the sanitize codes are not adjacent
    OP_NONE = 18,                 // no operation; tables indexed by the code have 18 rows
};

// 0 in a record means "no status"; no operation ever reports it.
enum OperationStatus : int32_t
{
    OP_STATUS_FAILED_TO_START = 1, // the drive was not found or not opened
    OP_STATUS_STARTED = 2,         // the only status of a running operation
    OP_STATUS_ABORTED = 3,         // stopped because the program is closing
    OP_STATUS_FAILED = 4,
    OP_STATUS_PASSED = 5,
    OP_STATUS_CANCELLED = 6,
    OP_STATUS_DRIVE_FAILED = 7, // the drive itself failed a test: shown as failed, plus the warranty notice
};

// The application's own failure codes, beside the library's eReturnValues (0 to 36).
enum ApplicationFailure : int32_t
{
    FAILURE_BOOT_DRIVE = 37,
    FAILURE_PARTIAL_LOG = 38,
    FAILURE_MULTIPLE_DRIVES = 39,
    FAILURE_NOT_SUPPORTED_BY_DRIVE = 40,
    FAILURE_TOOL_CANNOT_PROCESS = 41,
    FAILURE_ALREADY_IN_PROGRESS = 42,
    FAILURE_ABORTED_TOOL_CLOSED = 43,
    FAILURE_INVALID_PARAMETERS = 44,
    FAILURE_READ_ERROR_COUNT_EXCEEDED = 45,
    FAILURE_REPAIR_COUNT_EXCEEDED = 46,
    FAILURE_REPAIR_FAILED = 47,
    FAILURE_DST_ABORTED = 48,
    FAILURE_DST_NOT_STARTED = 49,
    FAILURE_DST_FAILED = 50,
    FAILURE_NO_VALID_ERROR_LBA = 51,
    FAILURE_INVALID_FILE = 52,
};

// Walks the valid codes: 0 to 17, ending at OP_NONE. Stepping from OP_NONE or from outside the
// range is a programming error; the check stays in release builds, where a stray code would index
// past the end of the tables.
inline OperationCode& operator++(OperationCode& n)
{
    if (!(n >= OperationCode(0) && n < OperationCode::OP_NONE))
    {
        qt_assert_x("OperationCode& operator++(OperationCode&)", "n >= OperationCode(0) && n < OperationCode::OP_NONE",
                    "inc/utils/constants", __LINE__);
    }
    n = static_cast<OperationCode>(n + 1);
    return n;
}

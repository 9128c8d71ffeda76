#pragma once
// The SMART summary of one drive: an overall status and either up to 30 ATA attributes with
// their thresholds and verdicts, or the NVMe health values. It is a file format: the event log
// and the SMART audit log hold it byte for byte.
#include <cstddef>
#include <cstdint>

#include "utils/recordbytes.h"

enum SMARTHealthStatus : int32_t
{
    SMART_STATUS_UNKNOWN = 0,
    SMART_STATUS_GOOD = 1,
    SMART_STATUS_TRIP = 2,           // the drive predicts a failure (NVMe: a critical warning)
    SMART_STATUS_THRESHOLD_NOW = 3,  // an attribute at or below its threshold now
    SMART_STATUS_THRESHOLD_PAST = 4, // an attribute at or below its threshold in the past
};

enum SMARTAttributeStatus : uint32_t
{
    SMART_ATTRIBUTE_NO_THRESHOLD = 0,
    SMART_ATTRIBUTE_OK = 1,
    SMART_ATTRIBUTE_FAILED_PAST = 2,
    SMART_ATTRIBUTE_FAILED = 3,
};

constexpr size_t SMART_ATA_ATTRIBUTE_SLOTS = 30;
constexpr size_t SMART_SLOT_NAME_SIZE = 43;
constexpr size_t SMART_RAW_VALUE_BYTES = 7;
constexpr size_t SMART_NVME_COUNTERS = 10;
constexpr size_t SMART_NVME_TEMPERATURE_SENSORS = 8;

struct _tSMARTAttributeATA
{
    uint8_t valid; // 1 for a used slot
    uint8_t attributeId;
    uint16_t flags; // as the drive reports them (bit 0 pre-failure)
    uint8_t current;
    uint8_t worst;
    uint8_t rawValue[SMART_RAW_VALUE_BYTES]; // least significant first
    char name[SMART_SLOT_NAME_SIZE];
    uint8_t threshold;
    uint8_t thresholdValid;
    uint8_t reserved[2];
    uint32_t status; // SMARTAttributeStatus
};

struct _tSMARTNVMe
{
    uint8_t spareBelowThreshold;  // critical warning bit 0, stored masked: 0 or 1
    uint8_t temperatureWarning;   // 0 or 2
    uint8_t reliabilityDegraded;  // 0 or 4
    uint8_t readOnly;             // 0 or 8
    uint8_t volatileBackupFailed; // 0 or 16
    uint8_t reserved1;
    int16_t compositeTemperature; // degrees Celsius
    uint8_t availableSpare;
    uint8_t availableSpareThreshold;
    uint8_t percentageUsed;
    uint8_t reserved2[5];
    // Data units read and written, host read and write commands, controller busy time, power
    // cycles, power-on hours, unsafe shutdowns, media and data integrity errors, error log entries.
    double counters[SMART_NVME_COUNTERS];
    uint32_t warningTemperatureTime;                            // minutes
    uint32_t criticalTemperatureTime;                           // minutes
    int16_t temperatureSensors[SMART_NVME_TEMPERATURE_SENSORS]; // degrees Celsius, 0 when not reported
};

struct _tSMARTData
{
    int32_t overallStatus; // SMARTHealthStatus
    uint8_t reserved[4];
    union
    {
        _tSMARTAttributeATA ataAttributes[SMART_ATA_ATTRIBUTE_SLOTS];
        _tSMARTNVMe nvme;
    };
};

static_assert(sizeof(_tSMARTAttributeATA) == 64, "an ATA attribute slot is 64 bytes");
static_assert(offsetof(_tSMARTAttributeATA, attributeId) == 1 && offsetof(_tSMARTAttributeATA, flags) == 2 &&
                  offsetof(_tSMARTAttributeATA, current) == 4 && offsetof(_tSMARTAttributeATA, worst) == 5 &&
                  offsetof(_tSMARTAttributeATA, rawValue) == 6 && offsetof(_tSMARTAttributeATA, name) == 13 &&
                  offsetof(_tSMARTAttributeATA, threshold) == 56 &&
                  offsetof(_tSMARTAttributeATA, thresholdValid) == 57 &&
                  offsetof(_tSMARTAttributeATA, reserved) == 58 && offsetof(_tSMARTAttributeATA, status) == 60,
              "ATA attribute slot layout");
static_assert(sizeof(_tSMARTNVMe) == 120, "the NVMe part is 120 bytes");
static_assert(offsetof(_tSMARTNVMe, temperatureWarning) == 1 && offsetof(_tSMARTNVMe, reliabilityDegraded) == 2 &&
                  offsetof(_tSMARTNVMe, readOnly) == 3 && offsetof(_tSMARTNVMe, volatileBackupFailed) == 4 &&
                  offsetof(_tSMARTNVMe, reserved1) == 5 && offsetof(_tSMARTNVMe, compositeTemperature) == 6 &&
                  offsetof(_tSMARTNVMe, availableSpare) == 8 && offsetof(_tSMARTNVMe, availableSpareThreshold) == 9 &&
                  offsetof(_tSMARTNVMe, percentageUsed) == 10 && offsetof(_tSMARTNVMe, reserved2) == 11 &&
                  offsetof(_tSMARTNVMe, counters) == 16 && offsetof(_tSMARTNVMe, warningTemperatureTime) == 96 &&
                  offsetof(_tSMARTNVMe, criticalTemperatureTime) == 100 &&
                  offsetof(_tSMARTNVMe, temperatureSensors) == 104,
              "NVMe part layout");
static_assert(sizeof(_tSMARTData) == 1928, "the SMART summary is 1928 bytes");
static_assert(offsetof(_tSMARTData, reserved) == 4 && offsetof(_tSMARTData, ataAttributes) == 8 &&
                  offsetof(_tSMARTData, nvme) == 8,
              "SMART summary layout");
static_assert(is_File_Record<_tSMARTData>(), "the SMART summary is plain bytes");

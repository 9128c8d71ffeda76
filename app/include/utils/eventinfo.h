/*
 * Lays out a logged event as one fixed-size block: a common head with type, category, severity,
 * two times and texts, then a union whose payload depends on the kind of event. A second block
 * pairs a drive's name and type with the SMART summary and the times of the snapshot. Texts sit
 * inside the records as char arrays and enum values as int32_t numbers, so the copy helpers of
 * recordbytes.h can move a whole record to and from bytes. The assertions at the end stop the
 * build when a change shifts a field.
 */
#pragma once
// The event record and the SMART audit record. Both are file formats: the event log and the
// attribute log hold them byte for byte, so every offset below is fixed by static_assert.
#include <cstddef>
#include <cstdint>

#include "utils/recordbytes.h"
#include "utils/smartdata.h"

// The numbers are stored in the log, so they must keep their values. They do not rise with gravity
// (critical is 0, warning is 2), so ordering comparisons mean nothing, and a zeroed record reads
// as critical.
enum EventSeverity : int32_t
{
    EVENT_SEVERITY_CRITICAL = 0,
    EVENT_SEVERITY_INFORMATION = 1,
    EVENT_SEVERITY_WARNING = 2,
};

// Starts at 1, so the type 0 of a zeroed record matches no event. A new type needs a fresh number,
// as records already written keep theirs.
enum EventType : int32_t
{
    EVENT_ATA_POWER_STATE = 1,
    EVENT_ATA_SECURITY_STATE = 2,
    EVENT_ATA_ATTEMPT_COUNTER_EXCEEDED = 3,
    EVENT_ATA_ATTEMPT_COUNTER_RESET = 4,
    EVENT_APM_ENABLED_OR_DISABLED = 5,
    EVENT_APM_LEVEL = 6,
    EVENT_SMART_STATUS = 7,
    EVENT_DRIVE_OPERATION = 8,
    EVENT_HOT_PLUG = 9,
};

enum EventCategory : int32_t
{
    EVENT_CATEGORY_DRIVE_OPERATION = 0,
    EVENT_CATEGORY_POWER = 1,
    EVENT_CATEGORY_SECURITY = 2,
    EVENT_CATEGORY_SMART = 3,
    EVENT_CATEGORY_APM = 4,
    EVENT_CATEGORY_OS = 5,
};

// Which logs the manage-logs dialog clears.
enum ManageLogSelectedLogType : int32_t
{
    MANAGE_LOG_EVENT = 1,
    MANAGE_LOG_SMART = 2,
    MANAGE_LOG_ALL = 3,
};

// Hot-plug actions.
enum HotPlugAction : int32_t
{
    HOT_PLUG_ADDED = 0,
    HOT_PLUG_REMOVED = 1,
};

// Twenty characters and the terminator: 11 for a date with a four-digit year and a three-letter
// month, one space and 8 for the time.
constexpr size_t EVENT_TIME_SIZE = 21;
constexpr size_t EVENT_SOURCE_SIZE = 128;
constexpr size_t EVENT_DESCRIPTION_SIZE = 256;
constexpr size_t EVENT_LONG_TEXT_SIZE = 1024;
constexpr size_t EVENT_STATE_NAME_SIZE = 256;
constexpr size_t EVENT_SERIAL_SIZE = 21;
// Holds 119 characters and the terminator, one fewer than DEVINFO_PATH_SIZE allows, so a copy must
// be bounded by this size.
constexpr size_t EVENT_DEVICE_PATH_SIZE = 120;

struct _tEventPowerStateInfo
{
    int32_t oldPowerState; // PowerStateATA
    int32_t newPowerState;
    char oldPowerStateName[EVENT_STATE_NAME_SIZE];
    char newPowerStateName[EVENT_STATE_NAME_SIZE];
};

struct _tEventSecurityStateInfo
{
    int32_t oldSecurityState; // the SEC number
    int32_t newSecurityState;
    uint32_t attemptCounterExceeded;
    uint32_t attemptCounterReset;
    char oldSecurityStateText[EVENT_STATE_NAME_SIZE];
    char newSecurityStateText[EVENT_STATE_NAME_SIZE];
};

// The numbers go old before new, but the two texts go new before old, at 2494 and 2750 of the
// record. The order belongs to the file format.
struct _tEventAPMStateInfo
{
    uint8_t oldAPMEnabled;
    uint8_t newAPMEnabled;
    uint16_t oldAPMLevel;
    uint16_t newAPMLevel;
    char newAPMLevelText[EVENT_STATE_NAME_SIZE];
    char oldAPMLevelText[EVENT_STATE_NAME_SIZE];
};

struct _tEventDriveOperationInfo
{
    int32_t operationStatus; // OperationStatus
    int32_t operationCode;   // OperationCode
    int32_t failureCode;     // an eReturnValues value or an application failure code
    char serialNumber[EVENT_SERIAL_SIZE];
    char additionalInfo[EVENT_DESCRIPTION_SIZE];
};

// The hot-plug record that the listener builds.
struct _tEventOSSpecificInfo
{
    char devicePath[EVENT_DEVICE_PATH_SIZE]; // "/dev/" and the kernel's device name
    // Part of the format: without these bytes action would move from 124 to 120.
    uint8_t reserved[4];
    int32_t action; // HotPlugAction
};

struct _tEventInfo
{
    int32_t eventType;               // EventType
    int32_t eventCategory;           // EventCategory
    int32_t severity;                // EventSeverity
    char localTime[EVENT_TIME_SIZE]; // "%Y-%b-%d %H:%M:%S", English month
    char utcTime[EVENT_TIME_SIZE];
    char source[EVENT_SOURCE_SIZE];
    char description[EVENT_DESCRIPTION_SIZE];
    char longDescription[EVENT_LONG_TEXT_SIZE];
    char recommendedAction[EVENT_LONG_TEXT_SIZE];
    // The texts end at 2486, and the union needs an 8-byte boundary because the NVMe part of the
    // SMART summary holds doubles. Naming the gap up to 2488 lets an initialiser set bytes that go
    // to the file.
    uint8_t padding[2];
    // The members overlap and the union keeps no tag, so a reader must choose the member from the
    // head of the record. A shorter payload, such as the 520 bytes of a power-state change, leaves
    // the rest as it was, and those bytes are copied too.
    union
    {
        _tEventPowerStateInfo powerState;
        _tEventSecurityStateInfo securityState;
        _tEventAPMStateInfo apmState;
        _tSMARTData smartData;
        _tEventDriveOperationInfo driveOperation;
        _tEventOSSpecificInfo osSpecific;
    } eventData;
};

// One SMART snapshot of one drive.
struct _tSMARTAuditInfo
{
    char diskName[EVENT_SOURCE_SIZE];
    int32_t driveType; // 1 ATA, 4 NVMe
    char localTime[EVENT_TIME_SIZE];
    char utcTime[EVENT_TIME_SIZE];
    uint8_t padding[2];
    _tSMARTData smartData;
};

static_assert(sizeof(_tEventOSSpecificInfo) == 128 && offsetof(_tEventOSSpecificInfo, reserved) == 120 &&
                  offsetof(_tEventOSSpecificInfo, action) == 124,
              "hot-plug record layout");
static_assert(sizeof(_tEventInfo) == 4416, "an event record is 4416 bytes");
static_assert(offsetof(_tEventInfo, eventCategory) == 4 && offsetof(_tEventInfo, severity) == 8 &&
                  offsetof(_tEventInfo, localTime) == 12 && offsetof(_tEventInfo, utcTime) == 33 &&
                  offsetof(_tEventInfo, source) == 54 && offsetof(_tEventInfo, description) == 182 &&
                  offsetof(_tEventInfo, longDescription) == 438 && offsetof(_tEventInfo, recommendedAction) == 1462 &&
                  offsetof(_tEventInfo, padding) == 2486 && offsetof(_tEventInfo, eventData) == 2488,
              "event record layout");
// 8 bytes of head and 30 slots of 64 make 1928. A payload that outgrew this would lengthen the
// record, and logs already written would no longer match it.
static_assert(sizeof(_tEventInfo::eventData) == 1928, "the event payload is as large as a SMART summary");
constexpr size_t EVENT_DATA_OFFSET = offsetof(_tEventInfo, eventData);
// These offsets count from the start of the record: newPowerState lies 4 into the payload, and
// 2488 + 4 = 2492.
static_assert(EVENT_DATA_OFFSET + offsetof(_tEventPowerStateInfo, newPowerState) == 2492 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventPowerStateInfo, oldPowerStateName) == 2496 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventPowerStateInfo, newPowerStateName) == 2752,
              "power-state payload layout");
static_assert(EVENT_DATA_OFFSET + offsetof(_tEventSecurityStateInfo, newSecurityState) == 2492 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventSecurityStateInfo, attemptCounterExceeded) == 2496 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventSecurityStateInfo, attemptCounterReset) == 2500 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventSecurityStateInfo, oldSecurityStateText) == 2504 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventSecurityStateInfo, newSecurityStateText) == 2760,
              "security payload layout");
static_assert(EVENT_DATA_OFFSET + offsetof(_tEventAPMStateInfo, newAPMEnabled) == 2489 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventAPMStateInfo, oldAPMLevel) == 2490 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventAPMStateInfo, newAPMLevel) == 2492 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventAPMStateInfo, newAPMLevelText) == 2494 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventAPMStateInfo, oldAPMLevelText) == 2750,
              "APM payload layout");
static_assert(EVENT_DATA_OFFSET + offsetof(_tEventDriveOperationInfo, operationCode) == 2492 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventDriveOperationInfo, failureCode) == 2496 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventDriveOperationInfo, serialNumber) == 2500 &&
                  EVENT_DATA_OFFSET + offsetof(_tEventDriveOperationInfo, additionalInfo) == 2521,
              "drive-operation payload layout");
static_assert(sizeof(_tSMARTAuditInfo) == 2104, "a SMART audit record is 2104 bytes");
static_assert(offsetof(_tSMARTAuditInfo, driveType) == 128 && offsetof(_tSMARTAuditInfo, localTime) == 132 &&
                  offsetof(_tSMARTAuditInfo, utcTime) == 153 && offsetof(_tSMARTAuditInfo, padding) == 174 &&
                  offsetof(_tSMARTAuditInfo, smartData) == 176,
              "SMART audit record layout");
// A std::string member or a virtual function would fail here, since copying the bytes would not
// carry such a record's content.
static_assert(is_File_Record<_tEventInfo>() && is_File_Record<_tSMARTAuditInfo>(), "log records are plain bytes");

#pragma once
// The ATA SMART error logs: the summary log (01h) and the comprehensive logs (02h by SMART READ
// LOG, 03h by READ LOG EXT) copied newest first into records the error-log printers read. The
// caller allocates and zeroes the records; the readers only add to them.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// The register bytes of a 12-byte command data structure (logs 01h, 02h) in log order.
struct ataErrorCommand
{
    uint8_t deviceControl;
    uint8_t feature;
    uint8_t count;
    uint8_t lbaLow;
    uint8_t lbaMid;
    uint8_t lbaHigh;
    uint8_t device;
    uint8_t command;
    uint32_t timestamp; // milliseconds since power-on
};

// The register bytes of an 18-byte command data structure (log 03h) in log order.
struct ataErrorCommandExt
{
    uint8_t deviceControl;
    uint8_t feature;
    uint8_t featureExt;
    uint8_t count;
    uint8_t countExt;
    uint8_t lbaLow;     // 7:0
    uint8_t lbaLowExt;  // 31:24
    uint8_t lbaMid;     // 15:8
    uint8_t lbaMidExt;  // 39:32
    uint8_t lbaHigh;    // 23:16
    uint8_t lbaHighExt; // 47:40
    uint8_t device;
    uint8_t command;
    uint8_t reserved;
    uint32_t timestamp; // milliseconds since power-on
};

constexpr size_t ATA_ERROR_EXTENDED_INFO_BYTES = 19;

// The error registers of logs 01h and 02h in log order.
struct ataErrorData
{
    uint8_t reserved;
    uint8_t error;
    uint8_t count;
    uint8_t lbaLow;
    uint8_t lbaMid;
    uint8_t lbaHigh;
    uint8_t device;
    uint8_t status;
    uint8_t extendedErrorInfo[ATA_ERROR_EXTENDED_INFO_BYTES];
    uint8_t state;
    uint16_t lifeTimestamp; // power-on hours
};

// The error registers of log 03h in log order.
struct ataErrorDataExt
{
    uint8_t transportSpecific;
    uint8_t error;
    uint8_t count;
    uint8_t countExt;
    uint8_t lbaLow;
    uint8_t lbaLowExt;
    uint8_t lbaMid;
    uint8_t lbaMidExt;
    uint8_t lbaHigh;
    uint8_t lbaHighExt;
    uint8_t device;
    uint8_t status;
    uint8_t extendedErrorInfo[ATA_ERROR_EXTENDED_INFO_BYTES];
    uint8_t state;
    uint16_t lifeTimestamp; // power-on hours
};

union ataErrorCommandSlot
{
    ataErrorCommand command;
    ataErrorCommandExt extended;
};

union ataErrorDataSlot
{
    ataErrorData data;
    ataErrorDataExt extended;
};

constexpr size_t ATA_ERROR_COMMANDS_PER_ENTRY = 5;

// One error: slot j holds the log's command structure j (oldest first); an empty one stays zero.
struct ataErrorLogEntry
{
    uint8_t numberOfCommands;
    bool extended; // from log 03h: the Ext members of the slots hold the registers
    ataErrorCommandSlot commands[ATA_ERROR_COMMANDS_PER_ENTRY];
    ataErrorDataSlot error;
};

constexpr size_t ATA_SUMMARY_ERROR_LOG_ENTRIES = 5;
constexpr size_t ATA_COMPREHENSIVE_ERROR_LOG_ENTRIES = 100;
constexpr size_t ATA_SMART_COMPREHENSIVE_ERROR_LOG_ENTRIES = 25; // the most taken from log 02h

struct ataSummaryErrorLog
{
    uint8_t version;
    uint8_t numberOfEntries;
    ataErrorLogEntry entries[ATA_SUMMARY_ERROR_LOG_ENTRIES]; // newest first
    uint16_t deviceErrorCount;
    bool checksumsValid;
};

struct ataComprehensiveErrorLog
{
    uint8_t version;
    uint8_t numberOfEntries;
    bool extLog;                                                   // the entries came from log 03h
    ataErrorLogEntry entries[ATA_COMPREHENSIVE_ERROR_LOG_ENTRIES]; // newest first
    uint16_t deviceErrorCount;
    bool checksumsValid;
};

// NOT_SUPPORTED for a drive that is not ATA, without SMART enabled or SMART error logging, or
// whose log is of size 0; BAD_PARAMETER for a null record; FAILURE when the first read fails;
// SUCCESS otherwise, also for an empty log or one whose index lies outside it. A bad checksum is
// used and shows as checksumsValid false.
eReturnValues get_ATA_Summary_SMART_Error_Log(tDevice* device, ataSummaryErrorLog* smartErrorLog);
// Log 03h on a drive with general-purpose logging unless smartLogOnly, else log 02h.
eReturnValues get_ATA_Comprehensive_SMART_Error_Log(tDevice* device, ataComprehensiveErrorLog* smartErrorLog,
                                                    bool smartLogOnly);

// ---- Error-log printers (console) ----

// One block per error, newest first (at most 5; 25 from log 02h, 100 from log 03h): decoded
// commands and error, or the raw register bytes under a key. A null record prints nothing.
void print_ATA_Summary_SMART_Error_Log(const ataSummaryErrorLog* errorLogData, bool rawOutput);
void print_ATA_Comprehensive_SMART_Error_Log(const ataComprehensiveErrorLog* errorLogData, bool rawOutput);
// Status and error registers of one error as text (at most 4095 characters and a NUL). The
// command's opcode and device register choose the LBA form; count and transport specific byte do
// not show.
void get_Error_Info(uint8_t commandOpCode, uint8_t commandDevice, uint8_t status, uint8_t error, uint16_t count,
                    uint64_t lba, uint8_t device, uint8_t transportSpecific, char* info);

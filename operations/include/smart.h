#pragma once
// SMART of ATA, SCSI and NVMe drives: the attribute table and its names, the capability questions
// asked before any SMART command, the health check, the informational exceptions page and log of
// SCSI drives, the ATA off-line data collection, and the SMART and SCT settings. Every function
// takes the caller's device record first, runs on the caller's thread and returns an
// eReturnValues code unless said otherwise.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Attribute table ----

// One entry of SMART READ DATA as the drive sends it (flags little-endian).
struct __attribute__((packed)) ataSMARTAttribute
{
    uint8_t attributeNumber;
    uint16_t status; // flags: bit 0 pre-fail, 1 on-line, 2 performance, 3 error rate, 4 event count,
                     // 5 self-preserving
    uint8_t nominal; // current value
    uint8_t worstEver;
    uint8_t rawData[7]; // raw[0] least significant; raw[6] is the vendor byte
};
static_assert(sizeof(ataSMARTAttribute) == 12, "an attribute entry is 12 bytes");

// One entry of SMART READ ATTRIBUTE THRESHOLDS as the drive sends it.
struct __attribute__((packed)) ataSMARTThreshold
{
    uint8_t attributeNumber;
    uint8_t thresholdValue;
    uint8_t reserved[10];
};
static_assert(sizeof(ataSMARTThreshold) == 12, "a threshold entry is 12 bytes");

struct smartAttributeEntry
{
    ataSMARTAttribute attribute;
    bool valid; // listed by SMART READ DATA
    ataSMARTThreshold threshold;
    bool thresholdValid; // listed by SMART READ ATTRIBUTE THRESHOLDS
    bool preFail;        // flags bit 0; false means advisory
};

constexpr size_t SMART_ATTRIBUTE_TABLE_ENTRIES = 256;
constexpr size_t NVME_SMART_HEALTH_LOG_BYTES = 512;

// Indexed by attribute ID (0 and 255 are never filled). For an NVMe drive the buffer holds the
// SMART / Health Information log from its first byte instead.
union smartAttributeTable
{
    smartAttributeEntry attributes[SMART_ATTRIBUTE_TABLE_ENTRIES];
    uint8_t nvmeHealthLog[NVME_SMART_HEALTH_LOG_BYTES];
};

// Fills the caller's zeroed table; never clears anything. NOT_SUPPORTED for a drive type without
// SMART here or an ATA drive whose SMART is off; the failure of SMART READ DATA (including
// WARN_INVALID_CHECKSUM) or of the NVMe log read; a failed threshold read is silent.
eReturnValues get_SMART_Attributes(tDevice* device, smartAttributeTable* smartAttrs);
bool is_SMART_Enabled(tDevice* device);
bool is_SMART_Error_Logging_Supported(tDevice* device);
bool is_SMART_Command_Transport_Supported(tDevice* device);

// ---- Attribute names ----

// Room of a name buffer, terminator included.
constexpr size_t SMART_ATTRIBUTE_NAME_SIZE = 43;
// Zeroes the caller's buffer (at least SMART_ATTRIBUTE_NAME_SIZE bytes) and writes the name the
// drive's maker family gives the ID; an ID without a name leaves it empty.
void get_Attribute_Name(tDevice* device, uint8_t attributeNumber, char** attributeName);

// ---- Health check ----

enum smartTripKind : uint32_t
{
    SMART_TRIP_NONE = 0,
    SMART_TRIP_SCSI_SENSE = 1,
    SMART_TRIP_ATA_ATTRIBUTE = 2,
    SMART_TRIP_NVME_CRITICAL_WARNING = 3,
};

constexpr size_t SMART_TRIP_MESSAGE_SIZE = 255;

// The caller zeroes it; the checks write only the fields they name.
struct smartCheckResult
{
    bool infoValid; // set by the SCSI and NVMe checks; the ATA check marks its fill by tripKind
    char tripMessage[SMART_TRIP_MESSAGE_SIZE];
    uint8_t tripMessageLength;
    smartTripKind tripKind;
    union
    {
        struct
        {
            uint8_t attributeId;
            uint8_t thresholdValue;
            uint8_t currentValue;
            uint8_t worstValue;
        } ataAttribute;
        struct
        {
            uint8_t asc;
            uint8_t ascq;
        } scsiSense;
        struct
        {
            bool spareBelowThreshold;        // bit 0
            bool temperatureOutOfRange;      // bit 1
            bool reliabilityDegraded;        // bit 2
            bool mediaReadOnly;              // bit 3
            bool volatileBackupFailed;       // bit 4
            bool persistentMemoryUnreliable; // bit 5
            bool reservedBit6;
            bool reservedBit7;
        } nvmeWarning;
    } details;
};

// Results: SUCCESS healthy, FAILURE tripped, NOT_SUPPORTED, IN_PROGRESS warning, UNKNOWN; the ATA
// check may also pass up the failure of its SCT status read.
eReturnValues run_SMART_Check(tDevice* device, smartCheckResult* result);
eReturnValues ata_SMART_Check(tDevice* device, smartCheckResult* result);
// The same check, handing back the attribute table it judged (the caller's zeroed table;
// *tableRead false when it could not be read), so a caller that shows the attributes as well
// reads them once.
eReturnValues ata_SMART_Check_Keeping_Attributes(tDevice* device, smartCheckResult* result,
                                                 smartAttributeTable* table, bool* tableRead);
eReturnValues scsi_SMART_Check(tDevice* device, smartCheckResult* result);
eReturnValues nvme_SMART_Check(tDevice* device, smartCheckResult* result);
bool is_SMART_Check_Supported(tDevice* device);
// SUCCESS, FAILURE, NOT_SUPPORTED, UNKNOWN or the failure of the SCT status read.
eReturnValues get_ATA_SMART_Status_From_SCT_Log(tDevice* device);
// 01h to FDh.
bool is_Attr_In_Valid_Range(uint8_t value);
// The text of an informational exception (ASC 5Dh or 0Bh) into the buffer; a pair without a text
// leaves the buffer as it was. *length gets the length of the buffer's text.
void translate_SCSI_SMART_Sense_To_String(uint8_t asc, uint8_t ascq, char* reasonString, uint8_t reasonStringMaxLength,
                                          uint8_t* reasonStringLength);
// The replacement warning, at every verbosity.
void print_SMART_Tripped_Message(bool ssd);

// ---- SCSI informational exceptions ----

// The Informational Exceptions Control mode page (1Ch); the caller zeroes it before a read.
struct infoExceptionsControl
{
    bool pageValid;       // the returned page code was 1Ch
    bool sixByteCommands; // read with MODE SENSE (6): written back with MODE SELECT (6)
    bool parametersSaveable;
    uint8_t deviceSpecificParameter;
    bool perf;
    bool ebf;
    bool ewasc;
    bool dexcpt;
    bool testMode;
    bool ebackerr;
    bool logerr;
    uint8_t mrie;
    uint32_t intervalTimer; // units of 100 ms
    uint32_t reportCount;
};

// Parameter 0000h of the Informational Exceptions log page (2Fh).
struct infoExceptionsLog
{
    bool logValid;
    uint8_t asc;
    uint8_t ascq;
    uint8_t mostRecentTemperature;
};

// Page control 0 current, 1 changeable, 2 default, 3 saved. The log record is optional.
eReturnValues get_SCSI_Informational_Exceptions_Info(tDevice* device, uint32_t pageControl,
                                                     infoExceptionsControl* controlData, infoExceptionsLog* logData);
eReturnValues set_SCSI_Informational_Exceptions_Info(tDevice* device, bool save, infoExceptionsControl* controlData);

// ---- ATA off-line data collection ----

bool is_ATA_SMART_Offline_Supported(tDevice* device, bool* abortedByNewCommand, uint16_t* collectionTimeSeconds);
eReturnValues get_SMART_Offline_Status(tDevice* device, uint8_t* status);
// Starts the routine and counts its time down on the console (blocks for the whole time).
eReturnValues run_SMART_Offline(tDevice* device);

// ---- SMART and SCT settings ----

eReturnValues sct_Set_Feature_Control(tDevice* device, uint32_t featureCode, bool enableFeature, bool setDefault,
                                      bool isVolatile, uint16_t hexState);
eReturnValues sct_Get_Feature_Control(tDevice* device, uint32_t featureCode, bool* enabled, bool* isDefault,
                                      uint16_t* hexState, uint16_t* featureOptionFlags);

// Timer types of the error-recovery timers.
constexpr uint32_t SCT_READ_TIMER = 0;
constexpr uint32_t SCT_WRITE_TIMER = 1;
// The largest timer in milliseconds (65535 units of 100 ms, plus what rounds into the last one).
constexpr uint32_t SCT_MAX_COMMAND_TIMER_MS = 6553599;

// A non-zero time below 100 ms becomes one unit: 0 would mean no limit at all.
eReturnValues sct_Set_Command_Timer(tDevice* device, uint32_t timerType, uint32_t timerValueMilliseconds,
                                    bool isVolatile);
eReturnValues sct_Get_Command_Timer(tDevice* device, uint32_t timerType, uint32_t* timerValueMilliseconds,
                                    bool isVolatile);
eReturnValues sct_Restore_Command_Timer(tDevice* device, uint32_t timerType);
eReturnValues sct_Get_Min_Recovery_Time_Limit(tDevice* device, uint32_t* minRcvTimeLmtMilliseconds);

eReturnValues enable_Disable_SMART_Feature(tDevice* device, bool enable);
eReturnValues set_MRIE_Mode(tDevice* device, uint8_t mrieMode, bool driveDefault);
eReturnValues enable_Disable_SMART_Attribute_Autosave(tDevice* device, bool enable);
eReturnValues enable_Disable_SMART_Auto_Offline(tDevice* device, bool enable);

// ---- Attribute printers (console) ----

// Output forms of print_SMART_Attributes.
constexpr uint32_t SMART_ATTRIBUTES_RAW = 0;
constexpr uint32_t SMART_ATTRIBUTES_ANALYZED = 1;
constexpr uint32_t SMART_ATTRIBUTES_HYBRID = 2;

// Reads the table and prints it in the given form: NOT_SUPPORTED for a drive without ATA
// attributes, BAD_PARAMETER for an unknown form, else the read's failure.
eReturnValues print_SMART_Attributes(tDevice* device, uint32_t outputForm);
void print_Raw_ATA_Attributes(tDevice* device, smartAttributeTable* table);
void print_Hybrid_ATA_Attributes(tDevice* device, smartAttributeTable* table);
void print_Analyzed_ATA_Attributes(tDevice* device, smartAttributeTable* table);
void print_ATA_SMART_Attribute_Raw(const smartAttributeEntry* entry, const char* name);
// Raw formats 0 to 9; the indexes choose the raw bytes of the integer formats.
void print_ATA_SMART_Attribute_Hybrid(const smartAttributeEntry* entry, const char* name, uint32_t rawFormat,
                                      uint8_t firstIndex, uint8_t lastIndex, bool needsAnalysis);
// Raw bytes first..last packed with the first most significant; all ones for bad indexes.
uint64_t ata_SMART_Raw_Bytes_To_Int(const smartAttributeEntry* entry, uint8_t firstIndex, uint8_t lastIndex);

// ---- SMART data summary, NVMe health and defect counts ----

// The non-attribute fields of SMART READ DATA.
struct ataSmartDataSummary
{
    uint16_t smartRevision;
    uint8_t offlineCollectionStatus;
    uint8_t selfTestExecutionStatus; // bits 7:4 status, 3:0 percent remaining in tens
    uint16_t offlineCollectionSeconds;
    uint8_t vendorSpecific1;
    uint8_t offlineCollectionCapability;
    uint16_t smartCapability;
    uint8_t errorLoggingCapability;
    uint8_t vendorSpecific2;
    uint8_t shortSelfTestMinutes;
    uint8_t extendedSelfTestMinutes; // FFh: see the word
    uint8_t conveyanceSelfTestMinutes;
    uint16_t extendedSelfTestMinutesWord;
};

eReturnValues get_SMART_Info(tDevice* device, ataSmartDataSummary* smartData);
eReturnValues print_SMART_Info(tDevice* device, const ataSmartDataSummary* smartData);
// Temperatures print as signed Celsius: a reading below 273 K shows a negative value.
eReturnValues show_NVMe_Health(tDevice* device);
// SUCCESS with the count, NOT_SUPPORTED when no source answered.
eReturnValues get_Pending_List_Count(tDevice* device, uint32_t* count);
eReturnValues get_Grown_List_Count(tDevice* device, uint32_t* count);

// ---- Temperature and PCIe statistics of the maker's NVMe SSDs (family code 200000h) ----

// Temperatures from logs 02h, C4h and CFh in signed Celsius (a reading of 0 prints 0); the
// result of the CFh read. NOT_SUPPORTED, sending nothing, for any other drive.
eReturnValues nvme_Print_Temp_Statistics(tDevice* device);
// The PCIe error counters of log CBh (sums in 64 bits); NOT_SUPPORTED, sending nothing, unless
// the drive is also the maker's own (not judged by a bridge child).
eReturnValues nvme_Print_PCI_Statistics(tDevice* device);

#pragma once
// Drive operations over ATA, SCSI and NVMe, each taking the caller's device record first:
// - feature queries and switches: the logical units behind a SCSI target, the volatile write
//   cache and read look-ahead, the SCSI non-volatile cache and ready LED, the sense data format,
//   free-fall control, AAM, write-read-verify, concurrent positioning ranges and the SCSI mode
//   page tools;
// - a drive's erase methods, fastest first, with their names, notes and sanitization classes, the
//   estimate of a full overwrite, and whether a SCSI drive needs a write after a crypto or block
//   erase.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Logical units ----

// Logical units REPORT LUNS lists (held in 8 bits); 1 behind USB or IEEE 1394 without a command,
// and 1 when the command fails.
uint8_t get_LUN_Count(tDevice* device);
// The MLU field (0-3) REPORT SUPPORTED OPERATION CODES gives for one command; 0 when unknown.
uint8_t get_MLU_Value_For_SCSI_Operation(tDevice* device, uint8_t operationCode, uint16_t serviceAction);
// The MLUS bit of the first Mode Page Policy descriptor that covers the page; false when none does.
bool scsi_Mode_Pages_Shared_By_Multiple_Logical_Units(tDevice* device, uint8_t modePage, uint8_t subpage);

// ---- Volatile write cache, read look-ahead, non-volatile cache, ready LED ----

bool is_Write_Cache_Supported(tDevice* device);
bool is_Write_Cache_Enabled(tDevice* device);
eReturnValues set_Write_Cache(tDevice* device, bool writeCacheEnableDisable);
bool ata_Is_Write_Cache_Supported(tDevice* device);
bool ata_Is_Write_Cache_Enabled(tDevice* device);
eReturnValues ata_Set_Write_Cache(tDevice* device, bool writeCacheEnableDisable);
bool scsi_Is_Write_Cache_Supported(tDevice* device);
bool scsi_Is_Write_Cache_Enabled(tDevice* device);
eReturnValues scsi_Set_Write_Cache(tDevice* device, bool writeCacheEnableDisable);
bool nvme_Is_Write_Cache_Supported(tDevice* device);
bool nvme_Is_Write_Cache_Enabled(tDevice* device);
eReturnValues nvme_Set_Write_Cache(tDevice* device, bool writeCacheEnableDisable);

bool is_Read_Look_Ahead_Supported(tDevice* device);
bool is_Read_Look_Ahead_Enabled(tDevice* device);
eReturnValues set_Read_Look_Ahead(tDevice* device, bool readLookAheadEnableDisable);
bool ata_Is_Read_Look_Ahead_Supported(tDevice* device);
bool ata_Is_Read_Look_Ahead_Enabled(tDevice* device);
eReturnValues ata_Set_Read_Look_Ahead(tDevice* device, bool readLookAheadEnableDisable);
bool scsi_Is_Read_Look_Ahead_Supported(tDevice* device);
bool scsi_Is_Read_Look_Ahead_Enabled(tDevice* device);
eReturnValues scsi_Set_Read_Look_Ahead(tDevice* device, bool readLookAheadEnableDisable);

bool is_NV_Cache_Supported(tDevice* device);
bool is_NV_Cache_Enabled(tDevice* device);
bool scsi_Is_NV_Cache_Supported(tDevice* device);
// NV_DIS of the caching page's current values; false when MODE SENSE fails.
bool scsi_is_NV_DIS_Bit_Set(tDevice* device);
// true clears NV_DIS (the non-volatile cache may be used), false sets it.
eReturnValues scsi_Set_NV_DIS(tDevice* device, bool nvDisBit);

eReturnValues get_Ready_LED_State(tDevice* device, bool* readyLEDOnOff);
eReturnValues change_Ready_LED(tDevice* device, bool readyLEDDefault, bool readyLEDOnOff);

// ---- Mode page tools ----

// Update kinds of scsi_Update_Mode_Page (any other value counts as the defaults).
enum eSCSIModePageUpdate : uint32_t
{
    UPDATE_SCSI_MP_RESET_TO_DEFAULT = 0,
    UPDATE_SCSI_MP_RESTORE_TO_SAVED = 1,
    UPDATE_SCSI_MP_SAVE_CURRENT = 2,
};
constexpr size_t SCSI_MP_NAME_LENGTH = 40;

bool scsi_MP_Reset_To_Defaults_Supported(tDevice* device);
// Page 3Fh or subpage FFh: every page.
eReturnValues scsi_Update_Mode_Page(tDevice* device, uint8_t modePage, uint8_t subpage, uint32_t updateKind);
// modePageData begins with the page code byte; at most modePageDataLength bytes of it are used.
eReturnValues scsi_Set_Mode_Page(tDevice* device, uint8_t* modePageData, uint16_t modePageDataLength, bool saveChanges);
// The page's name into modePageName (SCSI_MP_NAME_LENGTH bytes); unknown pages leave it as it was.
void get_SCSI_MP_Name(uint8_t scsiDeviceType, uint8_t modePage, uint8_t subpage, char* modePageName);
void print_Mode_Page(uint8_t scsiPeripheralDeviceType, uint8_t* modeData, uint32_t modeDataLen, uint32_t pageControl,
                     bool outputWithPrintDataBuffer);
void show_SCSI_Mode_Page(tDevice* device, uint8_t modePage, uint8_t subpage, uint32_t pageControl,
                         bool bufferFormatOutput);
void show_SCSI_Mode_Page_All(tDevice* device, uint8_t modePage, uint8_t subpage, bool bufferFormatOutput);

// ---- Other drive features ----

// D_SENSE of the Control mode page; with useDefault the drive's default decides the format.
eReturnValues set_Sense_Data_Format(tDevice* device, bool defaultSetting, bool descriptorFormat, bool saveParameters);

eReturnValues get_Current_Free_Fall_Control_Sensitivity(tDevice* device, uint16_t* sensitivity);
eReturnValues set_Free_Fall_Control_Sensitivity(tDevice* device, uint8_t sensitivity);
eReturnValues disable_Free_Fall_Control_Feature(tDevice* device);

eReturnValues enable_Disable_AAM_Feature(tDevice* device, bool enable);
eReturnValues set_AAM_Level(tDevice* device, uint8_t apmLevel);
eReturnValues get_AAM_Level(tDevice* device, uint8_t* apmLevel);

// "READY", or "NOT READY" and the sense decoded at verbosity 2.
void show_Test_Unit_Ready_Status(tDevice* device);

bool reset_Specific_Log_Page_Supported(tDevice* device);
// A page or subpage other than 0 needs reset_Specific_Log_Page_Supported, else BAD_PARAMETER.
eReturnValues reset_SCSI_Log_Page(tDevice* device, uint8_t pageControl, uint8_t logPage, uint8_t logSubPage,
                                  bool saveChanges);

constexpr uint32_t CONCURRENT_RANGES_VERSION = 1;
constexpr size_t CONCURRENT_RANGES_MAX = 15;
struct concurrentPositioningRanges
{
    uint64_t size;    // sizeof(concurrentPositioningRanges), set by the caller
    uint32_t version; // not 0, set by the caller
    uint8_t numberOfRanges;
    struct
    {
        uint8_t rangeNumber;
        uint8_t numberOfStorageElements; // 0: not reported
        uint64_t lowestLBA;
        uint64_t numberOfLBAs;
    } range[CONCURRENT_RANGES_MAX];
};
eReturnValues get_Concurrent_Positioning_Ranges(tDevice* device, concurrentPositioningRanges* ranges);
void print_Concurrent_Positioning_Ranges(concurrentPositioningRanges* ranges);

struct writeReadVerifyInfo
{
    bool supported;
    bool enabled;
    uint8_t mode; // 0 all sectors, 1 first 65,536, 2 vendor-specific count, 3 user count
    uint64_t verifyBytes;
    uint32_t mode2Sectors;
    uint32_t mode3Sectors;
};
eReturnValues get_Write_Read_Verify_Info(tDevice* device, writeReadVerifyInfo* info);
void print_Write_Read_Verify_Info(writeReadVerifyInfo* info);
eReturnValues disable_Write_Read_Verify(tDevice* device);
eReturnValues set_Write_Read_Verify(tDevice* device, bool allSectors, bool vendorSpecific, uint32_t wrvSectorCount);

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

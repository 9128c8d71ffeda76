#pragma once
// Formatting drives: SCSI FORMAT UNIT with its block-descriptor change, progress and Format
// Status log; NVMe Format NVM with its capabilities and progress; the logical block sizes a
// drive can be formatted to and the sector-size change of ATA and SCSI drives. Every function
// takes the caller's device record first, runs on the caller's thread and returns an
// eReturnValues code unless said otherwise.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- SCSI FORMAT UNIT ----

struct formatUnitParameters
{
    uint32_t formatType;   // FFMT (low two bits sent): 0 none, 1 or 2 fast format (short poll interval)
    bool defaultFormat;    // the drive's own defaults: FOV clear, no option bits
    bool currentBlockSize; // keep the logical block size
    uint16_t newBlockSize; // used when currentBlockSize is false
    uint64_t newMaxLBA;    // last LBA after the format; 0 keeps the block count
    uint8_t* gList;        // defect list or null
    uint32_t glistSize;
    bool completeList;         // CMPLST
    bool disablePrimaryList;   // DPRY
    bool disableCertification; // DCRT
    uint8_t* pattern;          // initialization pattern or null
    uint32_t patternLength;
    bool securityInitialize;   // SI
    bool stopOnListError;      // stop format
    bool disableImmediate;     // no IMMED: the command lasts the whole format, nothing to poll
    bool changeProtectionType; // use the two fields below, else keep the drive's protection
    uint8_t protectionType;    // 0 none, 1-3
    uint8_t protectionIntervalExponent;
    uint8_t defectListFormat; // DEFECT LIST FORMAT (bits 2:0) of a given defect list
};

// Fast format support goes to fastFormatSupported when given.
bool is_Format_Unit_Supported(tDevice* device, bool* fastFormatSupported);
// IN_PROGRESS with the percentage while the drive formats; SUCCESS when no format runs (the
// record's block size and maximum LBA are then read again from the drive); FAILURE; UNKNOWN.
eReturnValues get_Format_Progress(tDevice* device, double* percentComplete);
eReturnValues run_Format_Unit(tDevice* device, formatUnitParameters formatParameters, bool pollForProgress);
eReturnValues show_Format_Unit_Progress(tDevice* device);

// The Format Status log page (08h).
struct formatStatus
{
    bool lastFormatUnitFailed;  // failed or still running
    bool formatParametersAllFs; // format data out valid
    bool isLongParameterHeader;
    uint8_t protectionFieldUsage;
    bool formatOptionsValid;
    bool disablePrimaryList;
    bool disableCertify;
    bool stopFormat;
    bool initializationPatternSet;
    bool obsoleteDisableSaveParameters;
    bool immediateResponse;
    bool vendorSpecific;
    uint32_t defectListLength;
    uint8_t pInformation; // P_I_INFORMATION
    uint8_t protectionIntervalExponent;
    bool grownDefectsDuringCertificationValid;
    uint64_t grownDefectsDuringCertification;
    bool totalBlockReassignsDuringFormatValid;
    uint64_t totalBlockReassignsDuringFormat;
    bool totalNewBlocksReassignedValid;
    uint64_t totalNewBlocksReassigned;
    bool powerOnMinutesSinceFormatValid;
    uint32_t powerOnMinutesSinceFormat;
};

eReturnValues get_Format_Status(tDevice* device, formatStatus* status);
void show_Format_Status_Log(const formatStatus* status);

// ---- NVMe Format NVM ----

struct nvmeFormatSupport
{
    bool formatSupported;                   // OACS bit 1
    bool formatAppliesToAllNamespaces;      // FNA bit 0
    bool secureEraseAppliesToAllNamespaces; // FNA bit 1
    bool cryptographicEraseSupported;       // FNA bit 2
    bool broadcastNamespaceAllowed;         // FNA bit 3 clear
};

eReturnValues get_NVMe_Format_Support(tDevice* device, nvmeFormatSupport* formatSupport);

constexpr uint32_t NVME_FORMAT_NO_SECURE_ERASE = 0;
constexpr uint32_t NVME_FORMAT_USER_DATA_ERASE = 1;
constexpr uint32_t NVME_FORMAT_CRYPTO_ERASE = 2;

struct nvmeFormatParameters
{
    bool currentNamespaceOnly; // false: every namespace (FFFFFFFFh)
    bool formatNumberProvided;
    uint8_t formatNumber; // without formatNumberProvided: 1 keeps the logical block size
    uint32_t newSize;     // logical block size when formatNumber is not 1 and none is provided
    bool currentMetadataSize;
    uint16_t metadataSize; // used when currentMetadataSize is false
    uint32_t secureEraseSettings;
    bool changeProtectionLocation;
    uint8_t protectionLocation; // PIL
    bool changeProtectionType;
    uint8_t protectionType; // PI, 0-7
    bool changeMetadataSettings;
    uint8_t metadataSettings; // MSET
};

constexpr uint8_t NVME_FORMAT_NUMBER_NONE = 255;

// The first LBA format of this block and metadata size, or 255.
uint8_t map_NVM_Format_To_Format_Number(tDevice* device, uint32_t lbaSize, uint16_t metadataSize);
eReturnValues run_NVMe_Format(tDevice* device, nvmeFormatParameters formatParameters, bool pollForProgress);
// IN_PROGRESS with the percentage done, or SUCCESS once no format runs; each call re-reads the
// namespace and, with no format running, the record's block size and maximum LBA follow it.
eReturnValues get_NVM_Format_Progress(tDevice* device, uint8_t* percentComplete);
eReturnValues show_NVM_Format_Progress(tDevice* device);

// ---- Supported formats and sector configuration ----

constexpr uint32_t SECTOR_SIZE_ENTRY_SIZE_ONLY = 0;
constexpr uint32_t SECTOR_SIZE_ENTRY_ATA = 1;
constexpr uint32_t SECTOR_SIZE_ENTRY_SCSI = 2;
constexpr uint32_t SECTOR_SIZE_ENTRY_NVME = 3;

struct ataSectorSizeFields
{
    uint16_t descriptorCheck;
    uint8_t descriptorIndex;
};

struct scsiSectorSizeFields
{
    bool piSupportBitsValid;
    bool pIISup;
    bool noPIChk;
    bool grdChk;
    bool appChk;
    bool refChk;
    bool t3ps;
    bool t2ps;
    bool t1ps;
    bool t0ps;
};

struct nvmeSectorSizeFields
{
    uint8_t relativePerformance; // 0 best .. 3 degraded
    uint16_t metadataSize;
};

struct sectorSize
{
    bool valid;
    bool currentFormat;
    uint32_t logicalBlockLength;
    uint32_t additionalInformationType; // SECTOR_SIZE_ENTRY_*
    union
    {
        ataSectorSizeFields ataSetSectorFields;
        scsiSectorSizeFields scsiSectorBits;
        nvmeSectorSizeFields nvmeSectorBits;
    };
};

struct supportedFormatList
{
    bool deviceSupportsOtherFormats; // format changeable
    bool scsiInformationNotReported; // common sizes only
    bool scsiFastFormatSupported;
    bool protectionInformationSupported;
    bool protectionReportedPerSectorSize;
    bool protectionType1Supported;
    bool protectionType2Supported;
    bool protectionType3Supported;
    bool nvmePILocationValid;
    bool piFirstEightMetadataBytes;
    bool piLastEightMetadataBytes;
    bool nvmeMetadataCapabilitiesValid;
    bool metadataSeparateBuffer;
    bool metadataExtendedLBA;
    uint32_t numberOfSectorSizes; // in: room in sectorSizes; out: valid entries
    sectorSize sectorSizes[1];    // the caller allocates numberOfSectorSizes entries
};

// Bytes of a list with room for `entries` entries.
constexpr size_t supported_Format_List_Bytes(uint32_t entries)
{
    return sizeof(supportedFormatList) + (entries > 1 ? entries - 1 : 0) * sizeof(sectorSize);
}

uint32_t get_Number_Of_Supported_Sector_Sizes(tDevice* device);
bool is_Set_Sector_Configuration_Supported(tDevice* device);
eReturnValues get_Supported_Formats(tDevice* device, supportedFormatList* formats);
void show_Supported_Formats(const supportedFormatList* formats);
eReturnValues ata_Map_Sector_Size_To_Descriptor_Check(tDevice* device, uint32_t logicalBlockLength,
                                                      uint16_t* descriptorCheckCode, uint8_t* descriptorIndex);
bool is_Requested_Sector_Size_Multiple(tDevice* device, uint32_t requestedSize);
eReturnValues set_Sector_Configuration(tDevice* device, uint32_t requestedLogicalSectorSize);
eReturnValues set_Sector_Configuration_With_Force(tDevice* device, uint32_t requestedLogicalSectorSize, bool force);

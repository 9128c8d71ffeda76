#pragma once
// The drive-information records: one plain record for ATA drives and every drive seen through
// SCSI, one for NVMe drives, and a holder tagged with the kind it holds. Gatherers zero the whole
// record first, so a field the drive does not report keeps its zero (exceptions noted).
#include <cstddef>
#include <cstdint>

#include "ata_Security.h"
#include "common_public.h"
#include "return_codes.h"

// ---- Name lists ----
// Features: 60 entries of 50 bytes; standards the drive claims: 40 entries of 40 bytes. A feature that is
// switched on carries DRIVE_INFO_ENABLED_SUFFIX after its name; readers search by substring.
constexpr size_t MAX_FEATURES = 60;
constexpr size_t MAX_FEATURE_LENGTH = 50;
constexpr size_t MAX_SPECS = 40;
constexpr size_t MAX_SPEC_LENGTH = 40;
constexpr const char* DRIVE_INFO_ENABLED_SUFFIX = " [Enabled]";

// ---- Text field sizes (terminator included) ----
constexpr size_t DRIVE_INFO_MODEL_SIZE = 41;
constexpr size_t DRIVE_INFO_SERIAL_SIZE = 21;
constexpr size_t DRIVE_INFO_FIRMWARE_SIZE = 9;
constexpr size_t DRIVE_INFO_VENDOR_SIZE = 9;
constexpr size_t DRIVE_INFO_INQUIRY_NOTICE_SIZE = 50;
constexpr size_t DRIVE_INFO_TRANSFER_NAME_SIZE = 20;
constexpr size_t DRIVE_INFO_SUBSYSTEM_NQN_SIZE = 256;

enum eDeviceInfoType : int32_t
{
    DEVICE_INFO_TYPE_SAS_SATA = 0,
    DEVICE_INFO_TYPE_NVME = 1,
};

enum eEncryptionSupport : uint32_t
{
    ENCRYPTION_NONE = 0,
    ENCRYPTION_FULL_DISK = 1,
    ENCRYPTION_SELF_ENCRYPTING = 2, // a TCG protocol is listed
};

enum eInterfaceSpeedKind : uint32_t
{
    INTERFACE_SPEED_UNKNOWN = 0,
    INTERFACE_SPEED_SERIAL = 1,   // SATA, SAS
    INTERFACE_SPEED_PARALLEL = 2, // PATA, parallel SCSI
    INTERFACE_SPEED_FIBRE = 3,
    INTERFACE_SPEED_PCIE = 4,
    INTERFACE_SPEED_ANCIENT = 5, // the transfer-rate bits of the oldest ATA drives
};

// Serial speed codes.
enum eSerialSpeed : uint8_t
{
    SERIAL_SPEED_UNKNOWN = 0,
    SERIAL_SPEED_1_5_GB = 1,
    SERIAL_SPEED_3_GB = 2,
    SERIAL_SPEED_6_GB = 3,
    SERIAL_SPEED_12_GB = 4,
    SERIAL_SPEED_22_5_GB = 5,
};

constexpr uint8_t SERIAL_ACTIVE_PORT_UNKNOWN = 0xFF;
constexpr uint8_t HUMIDITY_INVALID = 0xFF;
constexpr uint64_t SELF_TEST_NO_ERROR_LBA = UINT64_MAX;

typedef struct _temperatureData
{
    bool currentValid;
    int16_t current;
    bool highestValid;
    int16_t highest;
    bool lowestValid;
    int16_t lowest;
} temperatureData;

typedef struct _humidityData
{
    bool currentValid;
    uint8_t current;
    bool highestValid;
    uint8_t highest;
    bool lowestValid;
    uint8_t lowest;
} humidityData;

typedef struct _chsGeometryInfo
{
    bool defaultValid;
    uint16_t cylinders;
    uint8_t heads;
    uint8_t sectorsPerTrack;
    bool currentValid;
    uint16_t currentCylinders;
    uint8_t currentHeads;
    uint8_t currentSectorsPerTrack;
    uint32_t currentCapacitySectors;
} chsGeometryInfo;

typedef struct _serialSpeedInfo
{
    uint8_t portCount;
    uint8_t activePort; // SERIAL_ACTIVE_PORT_UNKNOWN when not known
    uint8_t maxSpeed[2];
    uint8_t negotiatedSpeed[2];
} serialSpeedInfo;

typedef struct _parallelSpeedInfo
{
    bool negotiatedValid;
    double negotiatedMBps;
    double maxMBps;
    bool negotiatedNameValid;
    char negotiatedName[DRIVE_INFO_TRANSFER_NAME_SIZE];
    bool maxNameValid;
    char maxName[DRIVE_INFO_TRANSFER_NAME_SIZE];
    uint32_t cableInfoKind; // 1: ATA cable data present
    bool cablingValid;
    bool eightyPinCable; // false: 40-pin
    uint8_t deviceNumber;
    uint8_t deviceSelectedBy; // 1 jumper, 2 cable select
} parallelSpeedInfo;

typedef struct _ancientSpeedInfo
{
    bool over10Mbps;
    bool over5Mbps;
    bool under5Mbps;
    bool notMFMEncoded;
} ancientSpeedInfo;

typedef struct _interfaceSpeedInfo
{
    uint32_t speedKind; // eInterfaceSpeedKind
    bool speedValid;
    union
    {
        serialSpeedInfo serialSpeed;
        parallelSpeedInfo parallelSpeed;
        ancientSpeedInfo ancientSpeed;
    };
} interfaceSpeedInfo;

typedef struct _firmwareDownloadInfo
{
    bool supported;
    bool segmented;
    bool deferred;
    bool dma;
    bool powerCycleActivationOnly; // segmented downloads activate only at the next power cycle
} firmwareDownloadInfo;

typedef struct _lastSelfTestInfo
{
    bool valid;
    uint8_t testCode;
    uint64_t errorLBA; // SELF_TEST_NO_ERROR_LBA when none
    uint8_t statusOrResult;
    uint64_t powerOnHours;
} lastSelfTestInfo;

typedef struct _securityProtocolSupport
{
    bool anyListed;
    bool tcg; // 01h-06h
    bool cbcs;
    bool tapeEncryption;
    bool dataEncryptionConfiguration;
    bool saCreationCapabilities;
    bool ikev2Scsi;
    bool sdAssociation;
    bool dmtfSecurity;
    bool nvmeReserved;
    bool nvmeRpmb;
    bool scsa;
    bool jedecUfs;
    bool sdTrustedFlash;
    bool ieee1667;
    bool ataSecurityProtocol;
    ataSecurityStatus ataSecurityPage; // from the SAT ATA security page when EFh is listed
} securityProtocolSupport;

typedef struct _sasSataDeviceInformation
{
    char modelNumber[DRIVE_INFO_MODEL_SIZE];
    char serialNumber[DRIVE_INFO_SERIAL_SIZE];
    char pcbaSerialNumber[DRIVE_INFO_SERIAL_SIZE];
    char firmwareRevision[DRIVE_INFO_FIRMWARE_SIZE];
    char vendorID[DRIVE_INFO_VENDOR_SIZE];
    char satVendorID[DRIVE_INFO_VENDOR_SIZE];
    char satProductID[DRIVE_INFO_MODEL_SIZE];
    char satProductRevision[DRIVE_INFO_FIRMWARE_SIZE];
    bool inquiryNoticeValid;
    char inquiryNotice[DRIVE_INFO_INQUIRY_NOTICE_SIZE];
    uint64_t worldWideName;
    bool worldWideNameSupported;
    uint64_t worldWideNameExtension;
    bool worldWideNameExtensionValid;
    temperatureData temperature;
    humidityData humidity;
    bool powerOnMinutesValid;
    uint64_t powerOnMinutes;
    uint64_t maxLBA;       // last LBA; 0 when only CHS is known
    uint64_t nativeMaxLBA; // 0 or all ones: not reported
    chsGeometryInfo chsGeometry;
    bool isFormatCorrupt;
    uint32_t logicalSectorSize;
    uint32_t physicalSectorSize;
    uint16_t sectorAlignment;
    uint16_t rotationRate; // 0 not reported, 1 solid state, else rpm
    uint8_t formFactor;
    uint8_t specificationCount;
    char specificationsSupported[MAX_SPECS][MAX_SPEC_LENGTH];
    uint32_t encryptionSupport; // eEncryptionSupport
    bool tcgBlockedByHost;
    uint64_t cacheSize;
    uint64_t hybridNANDCacheSize;
    double percentageUsed; // -1.0: not reported
    uint64_t logicalSectorsRead;
    uint64_t logicalSectorsWritten;
    uint64_t flashSectorsWritten;
    uint64_t bytesRead;
    uint64_t bytesWritten;
    double utilization;
    interfaceSpeedInfo interfaceSpeed;
    uint8_t featureCount;
    char featuresSupported[MAX_FEATURES][MAX_FEATURE_LENGTH];
    firmwareDownloadInfo firmwareDownload;
    ataSecurityStatus ataSecurity;
    bool readLookAheadSupported;
    bool readLookAheadEnabled;
    bool writeCacheSupported;
    bool writeCacheEnabled;
    bool nvCacheSupported;
    bool nvCacheEnabled;
    uint8_t smartStatus; // 0 good, 1 tripped, 2 unknown or not supported
    uint8_t zonedKind;   // 0 not zoned, 1 host aware, 2 device managed, 3 reserved
    lastSelfTestInfo lastSelfTest;
    bool lowCurrentSpinupValid;
    bool lowCurrentSpinupViaSCT;
    int32_t lowCurrentSpinupState;
    uint64_t longSelfTestMinutes;
    bool writeProtected;
    tAdapterInfo adapter;
    uint8_t logicalUnitCount;
    uint8_t concurrentRanges;
    bool manufactureDateValid;
    uint8_t manufactureWeek;
    uint16_t manufactureYear;
    securityProtocolSupport securityProtocols;
} sasSataDeviceInformation;

typedef struct _nvmeHealthInfo
{
    bool valid;
    uint8_t smartStatus; // 0 good, 1 bad, 2 unknown
    bool readOnlyMedium;
    uint16_t compositeTemperatureK;
    uint8_t percentageUsed;
    uint8_t availableSpare;
    uint8_t availableSpareThreshold;
    uint8_t dataUnitsRead[16];
    double dataUnitsReadD;
    uint8_t dataUnitsWritten[16];
    double dataUnitsWrittenD;
    uint8_t powerOnHours[16];
    double powerOnHoursD;
} nvmeHealthInfo;

typedef struct _nvmeDeviceInformation
{
    char modelNumber[DRIVE_INFO_MODEL_SIZE];
    char serialNumber[DRIVE_INFO_SERIAL_SIZE];
    char firmwareRevision[DRIVE_INFO_FIRMWARE_SIZE];
    uint32_t ieeeOUI;
    uint16_t pciVendorID;
    uint16_t pciSubsystemVendorID;
    uint16_t controllerID;
    uint16_t versionMajor; // all three zero: 1.1 or older
    uint8_t versionMinor;
    uint8_t versionTertiary;
    bool hostIdentifierSupported;
    bool hostIdentifierExtended;
    uint8_t hostIdentifier[16];
    uint8_t fguid[16];
    uint16_t warningTemperatureThreshold; // kelvin
    uint16_t criticalTemperatureThreshold;
    uint8_t totalNVMCapacity[16];
    double totalNVMCapacityBytes;
    uint8_t unallocatedNVMCapacity[16];
    double unallocatedNVMCapacityBytes;
    uint32_t maxNamespaces;
    bool volatileWriteCachePresent;
    bool volatileWriteCacheEnabled;
    uint8_t firmwareSlots;
    char subsystemNQN[DRIVE_INFO_SUBSYSTEM_NQN_SIZE];
    uint32_t encryptionSupport; // eEncryptionSupport
    uint8_t controllerFeatureCount;
    char controllerFeatures[MAX_FEATURES][MAX_FEATURE_LENGTH];
    uint64_t longSelfTestMinutes;
    uint8_t powerStateCount;
    nvmeHealthInfo health;
    lastSelfTestInfo lastSelfTest;
    bool namespaceValid;
    uint64_t namespaceSize; // highest LBA
    uint64_t namespaceCapacity;
    uint64_t namespaceUtilization;
    uint32_t logicalBlockSize;
    uint8_t relativePerformance;
    uint8_t nvmCapacity[16];
    double nvmCapacityBytes;
    uint8_t nguid[16];
    uint64_t eui64;
    uint8_t namespaceFeatureCount;
    char namespaceFeatures[MAX_FEATURES][MAX_FEATURE_LENGTH];
    securityProtocolSupport securityProtocols;
} nvmeDeviceInformation;

typedef struct _deviceInformationRecord
{
    int32_t infoType; // eDeviceInfoType; any other value: unknown kind
    union alignas(8)
    {
        sasSataDeviceInformation sasSata;
        nvmeDeviceInformation nvme;
    };
} deviceInformationRecord;

// Writes name (cut to 49 characters) at the entry *count gives and increments the count. False,
// with nothing changed, for a null argument or a full list.
bool add_Feature_To_Supported_List(char (*features)[MAX_FEATURE_LENGTH], uint8_t* count, const char* name);

// The same for the list of standards the drive claims (39 characters kept, 40 entries).
bool add_Specification_To_Supported_List(char (*specifications)[MAX_SPEC_LENGTH], uint8_t* count, const char* name);

// Frees *record and sets it to null; nothing for a null address or pointer.
void safe_free_drive_info(deviceInformationRecord** record);

// ---- ATA drive information and bridged-drive merges ----

// Zeroes *driveInfo and fills it from the ATA drive: IDENTIFY DEVICE, the logs the directory
// lists (30h, 04h, 14h, self-test, SCT status, 47h, the maker's A6h), SMART data, the security
// protocols and the SMART verdict. A refused command leaves its fields at zero. BAD_PARAMETER for
// a null pointer, MEMORY_FAILURE without a work buffer (the IDENTIFY part is then filled),
// SUCCESS otherwise.
eReturnValues get_ATA_Drive_Information(tDevice* device, sasSataDeviceInformation* driveInfo);

// Reads the data of security protocol 00h (the list of supported protocols) into *support; with
// protocol EFh listed also the SAT ATA security page. BAD_PARAMETER for a null pointer or a
// length of 8 bytes or less.
eReturnValues get_Security_Features_From_Security_Protocol(tDevice* device, securityProtocolSupport* support,
                                                           const uint8_t* securityProtocolList, uint32_t length);

// One record for an ATA drive behind a bridge: the drive's own record with the identity and
// geometry of the bridge's SCSI view. Nothing for a null pointer.
void generate_External_Drive_Information(sasSataDeviceInformation* externalDriveInfo,
                                         const sasSataDeviceInformation* scsiView,
                                         const sasSataDeviceInformation* ataDriveInfo);

// One record for an NVMe drive behind a USB bridge: the SCSI view with the drive's health,
// self-test, cache, version and features. Nothing for a null pointer.
void generate_External_NVMe_Drive_Information(sasSataDeviceInformation* externalDriveInfo,
                                              const sasSataDeviceInformation* scsiView,
                                              const nvmeDeviceInformation* nvmeDriveInfo);

// ---- NVMe and SCSI gatherers ----
// Fills info (zeroed first) from the Identify Controller and Namespace data of the record's
// namespace, the host identifier and write cache features, the self-test and health logs and
// the security protocol list. BAD_PARAMETER for a null info, MEMORY_FAILURE without a buffer
// (info then zeroed), otherwise SUCCESS whatever the drive answered.
eReturnValues get_NVMe_Drive_Information(tDevice* device, nvmeDeviceInformation* info);
// The controller part from 4096 bytes of Identify Controller data (BAD_PARAMETER otherwise).
eReturnValues get_NVMe_Controller_Identify_Data(tDevice* device, nvmeDeviceInformation* info, const uint8_t* ctrl,
                                                uint32_t length);
// The namespace part from 4096 bytes of Identify Namespace data (BAD_PARAMETER otherwise).
eReturnValues get_NVMe_Namespace_Identify_Data(nvmeDeviceInformation* info, const uint8_t* ns, uint32_t length);
// The SMART / health log into health; SUCCESS also when it cannot be read (smartStatus 2).
eReturnValues get_NVMe_Log_Data(tDevice* device, nvmeDeviceInformation* info);

// Fills info (zeroed first) as the SCSI command set sees the drive: INQUIRY and VPD data,
// capacity, security protocols, log, mode and diagnostic pages and the supported operation codes.
// BAD_PARAMETER for a null info; otherwise SUCCESS whatever the drive answered. May set the
// record's NRSUPOP flag (and the transport other quirk flags).
eReturnValues get_SCSI_Drive_Information(tDevice* device, sasSataDeviceInformation* info);

// ---- The plain-text report ----
// Each prints one record on the output sink; a null record prints nothing.
void print_SAS_Sata_Device_Information(sasSataDeviceInformation* record);
void print_NVMe_Device_Information(nvmeDeviceInformation* record);
// By the holder's infoType; a holder of unknown kind prints nothing.
void print_Device_Information(deviceInformationRecord* holder);
// The SCSI translator's view (parent) and then the drive's own record (child).
void print_Parent_And_Child_Information(deviceInformationRecord* parent, deviceInformationRecord* child);
// "ATA", "SCSI", "NVMe" ... by the record's drive type.
const char* print_drive_type(const tDevice* device);

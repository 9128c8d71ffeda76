#pragma once
// The device record: the one plain structure through which the drive library knows a drive.
// The caller owns every record (one, or an array for a scan); the library fills it in place.
// Field order and widths are part of the library's interface and guarded by the version block.
#include <cstddef>
#include <cstdint>

#include "ata_types.h"
#include "env_detect.h" // eOSType
#include "nvme_types.h"
#include "return_codes.h"
#include "scsi_io_context.h"

// Per-device blocks of the RAID layers; the record only points at them.
struct csmiDeviceInfo;
struct cissDeviceInfo;

// Version of the record layout; bump it whenever the layout changes.
constexpr uint32_t DEVICE_BLOCK_VERSION = 9;

// ---- Enumerations (all 32 bits wide; eOSType comes from env_detect.h) ----

enum eMediaKind : uint32_t
{
    MEDIA_HDD = 0,
    MEDIA_SSD = 1,
    MEDIA_SSM_FLASH = 2,
    MEDIA_SSHD = 3,
    MEDIA_OPTICAL = 4,
    MEDIA_TAPE = 5,
    MEDIA_NVM = 6,
    MEDIA_UNKNOWN = 7,
};

enum eDeviceKind : uint32_t
{
    UNKNOWN_DRIVE = 0,
    ATA_DRIVE = 1,
    SCSI_DRIVE = 2,
    RAID_DRIVE = 3,
    NVME_DRIVE = 4,
    ATAPI_DRIVE = 5,
    FLASH_DRIVE = 6,
    TAPE_DRIVE = 7,
};

enum eHostInterface : uint32_t
{
    UNKNOWN_INTERFACE = 0,
    IDE_INTERFACE = 1,
    SCSI_INTERFACE = 2, // SAS, FC and the like
    RAID_INTERFACE = 3,
    NVME_INTERFACE = 4,
    USB_INTERFACE = 5,
    MMC_INTERFACE = 6,
    SD_INTERFACE = 7,
    IEEE_1394_INTERFACE = 8,
};

enum eZoneModel : uint32_t
{
    ZONED_TYPE_NOT_ZONED = 0,
    ZONED_TYPE_HOST_AWARE = 1,
    ZONED_TYPE_DEVICE_MANAGED = 2,
    ZONED_TYPE_UNKNOWN = 3,
    ZONED_TYPE_HOST_MANAGED = 4,
};

// How ATA and NVMe commands are wrapped on the path to the drive.
enum ePassthroughMethod : uint32_t
{
    ATA_PASSTHROUGH_SAT = 0, // SAT, the system's own passthrough, or none needed
    ATA_PASSTHROUGH_CYPRESS = 1,
    ATA_PASSTHROUGH_PROLIFIC = 2,
    ATA_PASSTHROUGH_TI = 3,
    ATA_PASSTHROUGH_NEC = 4,
    ATA_PASSTHROUGH_QMB = 5,
    ATA_PASSTHROUGH_NON_USB = 30,
    ATA_PASSTHROUGH_CSMI = 31, // legacy CSMI ATA CDBs
    ATA_PASSTHROUGH_UNKNOWN = 99,
    NVME_PASSTHROUGH_JMICRON = 100,
    NVME_PASSTHROUGH_ASMEDIA = 101,
    NVME_PASSTHROUGH_ASMEDIA_BASIC = 102,
    NVME_PASSTHROUGH_REALTEK = 103,
    NVME_PASSTHROUGH_UNKNOWN = 104,
    PASSTHROUGH_NONE = 0x7FFFFFFF,
};

enum eVerbosity : uint32_t
{
    VERBOSITY_QUIET = 0,
    VERBOSITY_DEFAULT = 1,         // errors and notices
    VERBOSITY_COMMAND_NAMES = 2,   // also each command's "Sending" and result lines
    VERBOSITY_COMMAND_VERBOSE = 3, // also command bytes, registers, sense data, command time
    VERBOSITY_BUFFERS = 4,         // also data buffers
};

// Values of adapterInfo.adapterType.
enum eAdapterType : uint32_t
{
    ADAPTER_TYPE_UNKNOWN = 0,
    ADAPTER_TYPE_USB = 1,
    ADAPTER_TYPE_PCI = 2,
    ADAPTER_TYPE_IEEE1394 = 3,
};

// Values of ataCapabilityFlags.dmaMode.
enum eAtaDmaMode : uint32_t
{
    ATA_DMA_MODE_NO_DMA = 0, // PIO only
    ATA_DMA_MODE_DMA = 1,
    ATA_DMA_MODE_MWDMA = 2,
    ATA_DMA_MODE_UDMA = 3,
};

// ---- deviceScanFlags ----
// The whole value: open the handle and fill only the OS-side fields, no identification.
constexpr uint64_t DEVICE_SCAN_OPEN_HANDLE_ONLY = 4;
// The low 16 bits choose the identification depth.
constexpr uint64_t DEVICE_SCAN_DEPTH_MASK = 0xFFFF;
constexpr uint64_t DEVICE_SCAN_DEPTH_REDUCED = 1;
constexpr uint64_t DEVICE_SCAN_DEPTH_MINIMAL = 2;
constexpr uint64_t DEVICE_SCAN_FORCE_ATA_PIO = 0x10000;
constexpr uint64_t DEVICE_SCAN_FORCE_ATA_DMA = 0x20000;
constexpr uint64_t DEVICE_SCAN_FORCE_ATA_UDMA = 0x40000;

// ---- Text field sizes ----
// Whole field sizes in bytes, terminator included.
constexpr size_t OS_HANDLE_NAME_SIZE = 256;
constexpr size_t OS_FRIENDLY_NAME_SIZE = 24;
constexpr size_t OS_SECOND_HANDLE_NAME_SIZE = 30;
constexpr size_t DRIVER_NAME_SIZE = 40;
constexpr size_t DRIVER_VERSION_STRING_SIZE = 24;
// Characters of the drive's strings; their fields hold one more byte for the terminator.
constexpr size_t SERIAL_NUM_SIZE = 20;
constexpr size_t T10_VENDOR_ID_SIZE = 8;
constexpr size_t MODEL_NUM_SIZE = 40;
constexpr size_t FW_REV_SIZE = 8;
constexpr size_t SAT_VENDOR_ID_SIZE = 8;
constexpr size_t SAT_PRODUCT_ID_SIZE = 16;
constexpr size_t SAT_PRODUCT_REV_SIZE = 4;

constexpr size_t ATA_IDENTIFY_SIZE = 512;
constexpr size_t NVME_IDENTIFY_SIZE = 4096;
constexpr size_t INQUIRY_DATA_SIZE = 96;
constexpr size_t SENSE_DATA_SIZE = 252;
constexpr size_t ATA_PASSTHROUGH_RESULTS_COUNT = 15;

// ---- Version block ----

struct versionBlock
{
    uint32_t size;    // size of the whole device record in bytes
    uint32_t version; // DEVICE_BLOCK_VERSION
};

// ---- OS side of the handle ----

struct tScsiAddress
{
    bool valid; // set together with the four numbers
    uint8_t host;
    uint8_t channel;
    uint8_t target;
    uint8_t lun;
};

struct tSgDriverVersion
{
    bool valid;
    uint8_t major;
    uint8_t minor;
    uint8_t revision;
};

struct tFileSystemInfo
{
    bool valid;
    bool activeFileSystem;
    bool systemDisk;
};

struct tOSInfo
{
    char handleName[OS_HANDLE_NAME_SIZE];     // /dev/sg0, /dev/nvme0n1, a block node or a CISS handle
    char friendlyName[OS_FRIENDLY_NAME_SIZE]; // last path component of the handle
    eOSType osType;
    uint8_t minimumAlignment; // every data buffer for this drive is aligned to it
    int32_t fd;               // negative after a failed open and after closing
    tScsiAddress scsiAddress;
    bool secondHandleValid;
    char secondHandleName[OS_SECOND_HANDLE_NAME_SIZE];         // block node or /dev/bsg/ node
    char secondHandleFriendlyName[OS_SECOND_HANDLE_NAME_SIZE]; // its last path component
    bool secondHandleOpen;
    int32_t secondFd; // -1 when closed
    tSgDriverVersion sgDriverVersion;
    bool osReadWriteRecommended; // LBA I/O uses the OS calls instead of passthrough
    uint32_t lastRecordedError;  // errno of the last failed OS call for this record
    tFileSystemInfo fileSystemInfo;
    struct csmiDeviceInfo* csmiDeviceInfo; // null unless the CSMI layer set it up
    struct cissDeviceInfo* cissDeviceInfo; // set for CISS physical drives
    // The largest transfer the kernel takes for this drive, in bytes: the block queue's limits
    // read from sysfs when the drive is opened; 0 when none is known.
    uint32_t osMaxTransferLength;
    // The data-moving LBA commands go out on the block twin (secondFd), where SG_IO maps the
    // caller's buffer instead of copying it; cleared for good once the twin refused to open or
    // refused a command, and those commands go back to the SCSI generic node.
    bool blockNodeForData;
};

// ---- Drive side ----

struct tNvmeIdentifyData
{
    uint8_t nvmeControllerIdentify[NVME_IDENTIFY_SIZE];
    uint8_t nvmeNamespaceIdentify[NVME_IDENTIFY_SIZE];
};

// Raw identify data as the drive returned it.
union tIdentifyData
{
    uint8_t ataIdentify[ATA_IDENTIFY_SIZE];
    // Anonymous so both NVMe blocks read as identifyData.nvmeControllerIdentify and
    // identifyData.nvmeNamespaceIdentify.
    __extension__ struct
    {
        uint8_t nvmeControllerIdentify[NVME_IDENTIFY_SIZE];
        uint8_t nvmeNamespaceIdentify[NVME_IDENTIFY_SIZE];
    };
};

struct tLastAtaSense
{
    bool valid;
    uint8_t senseKey;
    uint8_t asc;
    uint8_t ascq;
};

// The drive behind a USB or IEEE 1394 bridge; ATA and NVMe identification write here instead
// of into the drive's own fields.
struct tBridgeChildInfo
{
    bool valid;
    uint16_t blockAlignment;
    char modelNumber[MODEL_NUM_SIZE + 1];
    char serialNumber[SERIAL_NUM_SIZE + 1];
    char firmwareRevision[FW_REV_SIZE + 1];
    uint64_t wwn;
    char satVendorId[SAT_VENDOR_ID_SIZE + 1]; // the SAT layer's identification (VPD page 89h)
    char satProductId[SAT_PRODUCT_ID_SIZE + 1];
    char satProductRevision[SAT_PRODUCT_REV_SIZE + 1];
    uint32_t logicalBlockSize;
    uint32_t physicalBlockSize;
    uint64_t maxLba;
};

struct tAdapterInfo
{
    bool vendorIdValid;
    bool productIdValid;
    bool revisionValid;
    bool specifierIdValid;
    uint32_t adapterType; // eAdapterType
    uint32_t vendorId;
    uint32_t productId;
    uint32_t revision;
    uint32_t specifierId;
};

struct tDriverInfo
{
    char driverName[DRIVER_NAME_SIZE];
    char driverVersionString[DRIVER_VERSION_STRING_SIZE];
    bool majorValid;
    bool minorValid;
    bool revisionValid;
    bool buildValid;
    uint32_t major;
    uint32_t minor;
    uint32_t revision;
    uint32_t build;
};

struct tAtaCapabilityFlags
{
    uint32_t dmaMode; // eAtaDmaMode
    bool dmaSupported;
    bool logDmaSupported;
    bool readBufferDmaSupported;
    bool writeBufferDmaSupported;
    bool downloadMicrocodeDmaSupported;
    bool dmaQueuedSupported;
    bool ncqSupported;
    bool multipleModeSupported;
    uint8_t multipleSectorCount;
    bool parallelAta; // set until the identify data shows a SATA device
    bool isDevice1;
    bool chsOnly;
    bool writeUncorrectableSupported;
    bool lba48Supported;
    bool gplSupported;
    bool senseDataReportingEnabled;
    bool readLogDmaEquivalent;
    bool noLegacyDeviceHeadBits; // SATA: builders leave device register bits 7 and 5 clear
    bool dcoDmaSupported;
    bool setMaxDmaSupported;
    bool definitiveEndingPatternSupported;
};

struct tAtaLogFlags
{
    bool identifyLogCopyReadable;
    bool rotatingMediaStatisticsUsable;
    bool deviceStatisticsRotatingMediaPage;
    bool deviceStatisticsGeneralErrorsPage;
    bool deviceStatisticsTemperaturePage;
    bool deviceStatisticsSolidStatePage;
    bool deviceStatisticsGeneralPage;
    bool timestampSupported;
    bool currentInternalStatusLogSupported;
    bool savedInternalStatusLogSupported;
    bool deferredMicrocodeSupported;
    bool hostLog90hSupported;
    bool descriptorSense; // the translators answer with descriptor-format sense data
    bool dsmXlSupported;
    bool zerosExtSupported;
    uint8_t ataPassthroughResultsIndex; // newest entry, 1 to 15, wrapping after 15
    ataReturnedRegisters ataPassthroughResults[ATA_PASSTHROUGH_RESULTS_COUNT];
};

// The dump prints each flag by the short name given in its comment.
struct tScsiHacks
{
    bool unitSerialNumberAvailable; // UNA
    bool readWriteKnown;            // the next four flags are valid
    bool rw6;                       // RW6
    bool rw10;                      // RW10
    bool rw12;                      // RW12
    bool rw16;                      // RW16
    bool noVpdPages;                // NVPD
    bool noModePages;               // NMP
    bool noLogPages;                // NLP
    bool noLogSubpages;             // NLPS
    bool modePages6Only;            // MP6
    bool noModeSubpages;            // NMSP
    bool noReportOpcodes;           // NRSUPOP
    bool reportSingleOpcodes;       // SUPSOP
    bool reportAllOpcodes;          // REPALLOP
    bool securityProtocol;          // SECPROT
    bool securityProtocolInc512;    // SECPROTI512
    bool preScsi2Inquiry;           // PRESCSI2
    bool noWriteBufferDeferred;     // WBND
    // Counters saturate at 255.
    uint8_t modeSense6Subpage0SuccessCount;
    bool useModeSense6ForSubpage0;
    uint8_t modeSense6InvalidFieldCount;
    uint8_t modeSense6SuccessCount;
    uint8_t modeSense10InvalidFieldCount;
    uint8_t modeSense10SuccessCount;
    uint8_t logSenseInvalidFieldCount;
    uint8_t logSenseSuccessCount;
    uint8_t vpdInquiryFailureCount;
    uint8_t vpdInquirySuccessCount;
    uint32_t maxTransferLength; // MXFER, bytes; 0 = no limit known
    bool noAtaInformationVpd;   // the emulated VPD page list leaves out page 89h
};

struct tAtaHacks
{
    bool sctSmartOnly;               // SCTSM
    bool noA1;                       // NA1
    bool a1Ext;                      // A1EXT
    bool returnResponse;             // RS
    bool returnResponseTdir;         // RSTD
    bool returnResponseIgnoreExtend; // RSIE
    bool alwaysTspiu;                // TSPIU
    bool checkConditionSupported;    // CHK
    bool forceDmaProtocol;           // FDMA
    bool noDma;                      // NDMA
    bool partialRtfrs;               // PARTRTFR
    bool noRtfrs;                    // NORTFR
    bool multiplePioNeedsSetup;      // MMPIO
    bool singleSectorPioOnly;        // SPIO
    bool ata28Only;                  // ATA28
    bool noMultipleMode;             // NOMMPIO
    uint32_t maxAtaTransferLength;   // MPTXFER, bytes
    bool tspiuIdentifyOnly;          // TPID
    bool noCheckCondition;           // NCHK
    bool checkConditionEmpty;        // CHKE
    bool possibleUsbNvme;            // PEMUNV
};

// Under limitedPassthrough the bridge accepts only the commands whose flag is set.
struct tNvmeHacks
{
    bool limitedPassthrough; // LIMPT
    bool anyIdentify;
    bool identifyController;
    bool identifyNamespace;
    bool getLogPage;
    bool formatNvm;
    bool getFeatures;
    bool firmwareDownload;
    bool firmwareCommit;
    bool vendorUnique;
    bool deviceSelfTest;
    bool sanitize;
    bool namespaceManagement;
    bool namespaceAttachment;
    bool setFeatures;
    bool miSend;
    bool miReceive;
    bool securitySend;
    bool securityReceive;
    bool formatUserErase;
    bool formatCryptoErase;
    bool sanitizeCryptoErase;
    bool sanitizeBlockErase;
    bool sanitizeOverwrite;
    uint32_t maxNvmeTransferLength; // MPTLENGTH, bytes
};

struct tPassthroughHacks
{
    bool hacksSetByAdapterIds;  // from the adapter's USB, IEEE 1394 or PCI identifiers
    bool hacksSetByOsDiscovery; // some set when the OS handle was discovered
    ePassthroughMethod passthroughType;
    bool turAfterFailure;         // TEST UNIT READY after a failed command
    uint8_t turAfterFailureValue; // ... sent only when this exceeds 9
    tScsiHacks scsiHacks;
    tAtaHacks ataHacks;
    tNvmeHacks nvmeHacks;
};

struct tDriveInfo
{
    eMediaKind mediaType;
    eDeviceKind driveType;        // preliminary from the opening, final from identification
    eHostInterface interfaceType; // chooses the send path
    eZoneModel zonedType;
    uint32_t logicalBlockSize;  // bytes
    uint32_t physicalBlockSize; // bytes
    uint16_t blockAlignment;    // lowest aligned logical block
    uint64_t maxLba;            // last addressable logical block
    char serialNumber[SERIAL_NUM_SIZE + 1];
    char t10VendorId[T10_VENDOR_ID_SIZE + 1]; // "ATA", "NVMe" or the INQUIRY vendor
    char modelNumber[MODEL_NUM_SIZE + 1];
    char firmwareRevision[FW_REV_SIZE + 1];
    uint64_t wwn; // the top nibble is the NAA
    tIdentifyData identifyData;
    uint8_t inquiryData[INQUIRY_DATA_SIZE]; // the last standard INQUIRY data
    ataReturnedRegisters lastAtaRegisters;
    tLastAtaSense lastAtaSense;             // from REQUEST SENSE DATA EXT after an ATA command
    uint8_t lastSenseData[SENSE_DATA_SIZE]; // default sense buffer of every send
    bool dpoFuaChecked;
    bool dpoFuaSupported;
    uint32_t lastNvmeDw0;
    uint32_t lastNvmeStatus; // completion dword 3; status field in bits 31:17
    tBridgeChildInfo bridgeChildInfo;
    tAdapterInfo adapterInfo;
    tDriverInfo driverInfo;
    tAtaCapabilityFlags ataCapabilityFlags;
    uint64_t lastCommandTimeNs;
    tAtaLogFlags ataLogFlags;
    uint32_t defaultTimeout; // seconds; when non-zero no command gets a shorter time-out
    uint32_t namespaceId;    // NVMe namespace; for SCSI devices the LUN + 1
    uint8_t protectionType;  // 0 none, else READ CAPACITY(16) P_TYPE + 1
    uint8_t protectionIntervalExponent;
    uint8_t scsiVersion;
    uint32_t lunCount;
    tPassthroughHacks passthroughHacks;
};

// The widths below are part of the record's interface.
static_assert(sizeof(versionBlock) == 8, "version block is two u32");
static_assert(sizeof(tIdentifyData) == 2 * NVME_IDENTIFY_SIZE, "identify union holds both NVMe blocks");
static_assert(sizeof(tIdentifyData::ataIdentify) == 512, "ATA identify is 512 bytes");
static_assert(sizeof(tIdentifyData::nvmeControllerIdentify) == 4096, "controller identify is 4096 bytes");
static_assert(sizeof(tIdentifyData::nvmeNamespaceIdentify) == 4096, "namespace identify is 4096 bytes");
static_assert(sizeof(tDriveInfo::inquiryData) == 96, "inquiry data is 96 bytes");
static_assert(sizeof(tDriveInfo::lastSenseData) == 252, "sense data is 252 bytes");
static_assert(sizeof(tAtaLogFlags::ataPassthroughResults) == 15 * 16, "15 result entries of 16 bytes");
static_assert(sizeof(tOSInfo::handleName) == 256 && sizeof(tOSInfo::friendlyName) == 24, "OS handle names");
static_assert(sizeof(tOSInfo::secondHandleName) == 30 && sizeof(tOSInfo::secondHandleFriendlyName) == 30,
              "second handle names");
static_assert(sizeof(tDriveInfo::serialNumber) == 21 && sizeof(tDriveInfo::t10VendorId) == 9 &&
                  sizeof(tDriveInfo::modelNumber) == 41 && sizeof(tDriveInfo::firmwareRevision) == 9,
              "drive strings");
static_assert(sizeof(tBridgeChildInfo::satVendorId) == 9 && sizeof(tBridgeChildInfo::satProductId) == 17 &&
                  sizeof(tBridgeChildInfo::satProductRevision) == 5,
              "SAT identification strings");
static_assert(sizeof(tDriverInfo::driverName) == 40 && sizeof(tDriverInfo::driverVersionString) == 24,
              "driver strings");
static_assert(sizeof(eMediaKind) == 4 && sizeof(eDeviceKind) == 4 && sizeof(eHostInterface) == 4 &&
                  sizeof(eZoneModel) == 4 && sizeof(ePassthroughMethod) == 4 && sizeof(eVerbosity) == 4 &&
                  sizeof(eOSType) == 4,
              "enumerations are 32 bits");
static_assert(sizeof(bool) == 1, "flags are one byte");

// RAID passthrough hooks.
typedef eReturnValues (*issueIoFn)(struct scsiIoContext* scsiIoCtx);
typedef eReturnValues (*issueNvmeIoFn)(struct nvmeCommandContext* nvmeIoCtx);

typedef struct _tDevice
{
    struct versionBlock versionBlock;
    tOSInfo osInfo;
    tDriveInfo driveInfo;
    void* raidDevice;          // per-device data of the CSMI RAID layer
    issueIoFn issueIo;         // send_IO uses it for interface type RAID
    issueNvmeIoFn issueNvmeIo; // NVMe RAID hook
    uint64_t deviceScanFlags;  // the flags given to the scan or open
    eVerbosity verbosity;
    uint32_t commandDelayMs; // pause after every passthrough command; 0 = none
} tDevice;
static_assert(offsetof(tDevice, versionBlock) == 0, "the version block leads the record");

// ---- Services of the record ----

// Writes the size of the record and DEVICE_BLOCK_VERSION. MEMORY_FAILURE for a null pointer.
eReturnValues get_Version_Block(versionBlock* blockToFill);

// True only when the block names this library's record size and version.
bool validate_Device_Struct(versionBlock sanity);

// Library version 8.0.1. MEMORY_FAILURE when any pointer is null.
eReturnValues get_Lumarix_Transport_Version(uint8_t* major, uint8_t* minor, uint8_t* patch);

// IEEE OUI from the WWN of the drive (or of the bridge child): NAA 2 gives bits 47:24, NAA 5
// and 6 give bits 59:36; any other NAA leaves *ieeeOUI unchanged.
void set_IEEE_OUI(uint32_t* ieeeOUI, tDevice* device, bool useWWNFromBridgeChild);

// Reads up to bufferSize bytes of the file (opened through the secure-file layer) into the
// buffer; returns the number of bytes read, 0 when the file cannot be opened.
size_t load_Bin_Buf(const char* filename, void* myBuf, size_t bufferSize);

// Labelled dump of the whole record on standard output. A null record prints nothing.
void print_Low_Level_Info(tDevice* device);

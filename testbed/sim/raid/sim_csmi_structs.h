/*
 * Gives the simulated driver its control codes, status values and flag bits, and packed structures
 * that are laid directly over the raw ioctl bytes. Each buffer structure begins with the same
 * header, whose length tells how many bytes follow it. A handler casts the buffer, reads the
 * request fields and writes its answer into the same memory, so inputs needed later must be read
 * before they are overwritten. Where data or entries of variable number follow, the structure only
 * fixes where they start. The assertions at the end stop the build when a layout shifts.
 */
#pragma once
// The CSMI request buffers as a Linux CSMI driver receives them (the public CSMI specification's
// structures for Linux: a 20-byte IOCTL header, then the body, little-endian, packed). The sim's
// own reading of the layouts, checked by size.
#include <cstddef>
#include <cstdint>

namespace SimCsmi
{
// These are the ioctl request numbers, and also the keys under which SimCsmiConfig scripts a
// status or a failing ioctl.
constexpr uint32_t GET_DRIVER_INFO = 0xCC770001;
constexpr uint32_t GET_CNTLR_CONFIG = 0xCC770002;
constexpr uint32_t GET_CNTLR_STATUS = 0xCC770003;
constexpr uint32_t FIRMWARE_DOWNLOAD = 0xCC770004;
constexpr uint32_t GET_RAID_INFO = 0xCC77000A;
constexpr uint32_t GET_RAID_CONFIG = 0xCC77000B;
constexpr uint32_t GET_RAID_FEATURES = 0xCC77000C;
constexpr uint32_t GET_PHY_INFO = 0xCC770014;
constexpr uint32_t SET_PHY_INFO = 0xCC770015;
constexpr uint32_t GET_LINK_ERRORS = 0xCC770016;
constexpr uint32_t SSP_PASSTHRU = 0xCC770018;
constexpr uint32_t STP_PASSTHRU = 0xCC770019;
constexpr uint32_t GET_SATA_SIGNATURE = 0xCC770020;
constexpr uint32_t GET_SCSI_ADDRESS = 0xCC770021;
constexpr uint32_t GET_DEVICE_ADDRESS = 0xCC770022;
constexpr uint32_t GET_CONNECTOR_INFO = 0xCC770024;

// CSMI status codes the sim answers.
constexpr uint32_t STATUS_SUCCESS = 0;
// These report on the request, not on the drive: the pass-through handlers answer STATUS_SUCCESS
// even for a command the drive failed.
constexpr uint32_t STATUS_FAILED = 1;
constexpr uint32_t STATUS_BAD_CNTL_CODE = 2;
constexpr uint32_t STATUS_INVALID_PARAMETER = 3;
constexpr uint32_t RAID_SET_OUT_OF_RANGE = 1000;
constexpr uint32_t PHY_DOES_NOT_EXIST = 2002;
constexpr uint32_t NO_SATA_DEVICE = 2009;
constexpr uint32_t NO_SATA_SIGNATURE = 2010;
// Tells the caller that the drive is there but STP will not reach it, so SCSI CDBs over SSP are
// the way in.
constexpr uint32_t SCSI_EMULATION = 2011;
constexpr uint32_t NO_SCSI_ADDRESS = 2013;
constexpr uint32_t NO_DEVICE_ADDRESS = 2014;

// Protocol bits, link rates, device types.
constexpr uint8_t PROTOCOL_SATA = 0x01;
// The protocol values are bits to be combined; SATA with STP, the default for a phy, is 05h.
constexpr uint8_t PROTOCOL_SMP = 0x02;
constexpr uint8_t PROTOCOL_STP = 0x04;
constexpr uint8_t PROTOCOL_SSP = 0x08;
constexpr uint8_t END_DEVICE = 0x10;
constexpr uint8_t LINK_RATE_6_0 = 0x0A;

// SSP flags and data-present bits; STP flags.
constexpr uint32_t SSP_READ = 0x01;
// Both direction bits together (03h) make a bidirectional command, neither makes one without data.
constexpr uint32_t SSP_WRITE = 0x02;
constexpr uint8_t SSP_DATA_PRESENT_DATA = 0x01;
constexpr uint8_t SSP_DATA_PRESENT_RESPONSE = 0x02;
// A direction bit is combined with a transfer bit: 11h is a PIO read, 22h a DMA write.
constexpr uint32_t STP_READ = 0x01;
constexpr uint32_t STP_WRITE = 0x02;
constexpr uint32_t STP_UNSPECIFIED = 0x04;
constexpr uint32_t STP_PIO = 0x10;
constexpr uint32_t STP_DMA = 0x20;
constexpr uint32_t STP_PACKET = 0x40;
constexpr uint32_t STP_DMA_QUEUED = 0x80;
constexpr uint32_t STP_EXECUTE_DIAG = 0x100;
} // namespace SimCsmi

#pragma pack(push, 1)
// Four 32-bit and two 16-bit fields make 20 bytes. Body lengths passed to the handlers leave these
// out, so they add them back before comparing with a structure's size.
struct SimCsmiIoctlHeader
{
    uint32_t controllerNumber;
    uint32_t length; // bytes after the header
    uint32_t returnCode;
    // The SSP handler multiplies this by 1000 for the simulated unit, which takes milliseconds.
    uint32_t timeout; // seconds
    uint16_t direction;
    uint16_t reserved;
};

// The two 81-byte strings total 162 bytes, which leaves the revision numbers on even offsets.
struct SimCsmiDriverInfo
{
    char name[81];
    char description[81];
    uint16_t majorRevision, minorRevision, buildRevision, releaseRevision;
    uint16_t csmiMajorRevision, csmiMinorRevision;
    uint16_t reserved;
};
struct SimCsmiDriverInfoBuffer
{
    SimCsmiIoctlHeader header;
    SimCsmiDriverInfo information;
};

// The single reserved byte after the 81-byte serial number brings the 16-bit revisions to the even
// offset 134; dropping it would move all that follows.
struct SimCsmiControllerConfig
{
    uint32_t baseIoAddress;
    uint32_t baseMemoryAddressLow, baseMemoryAddressHigh;
    uint32_t boardId;
    uint16_t slotNumber;
    uint8_t controllerClass;
    uint8_t ioBusType;
    uint8_t busNumber, deviceNumber, functionNumber;
    uint8_t busReserved[29];
    char serialNumber[81];
    uint8_t reserved;
    uint16_t controllerRevision[4];
    uint16_t biosRevision[4];
    uint16_t reserved2;
    uint32_t controllerFlags;
    uint16_t redundantControllerRevision[4];
    uint16_t redundantBiosRevision[4];
    uint8_t reserved3[8];
};
struct SimCsmiControllerConfigBuffer
{
    SimCsmiIoctlHeader header;
    SimCsmiControllerConfig configuration;
};

struct SimCsmiControllerStatusBuffer
{
    SimCsmiIoctlHeader header;
    uint32_t status;
    uint32_t offlineReason;
    uint8_t reserved[28];
};

// The fixed part is 20 + 44 = 64 bytes, so the image starts at offset 64.
struct SimCsmiFirmwareDownloadBuffer
{
    SimCsmiIoctlHeader header;
    uint32_t bufferLength;
    uint32_t downloadFlags;
    uint8_t reserved[32];
    uint16_t status;
    uint16_t severity;
    // the image follows
};

// Block counts are 64-bit values split into two 32-bit halves, low half first.
struct SimCsmiRaidInfoBuffer
{
    SimCsmiIoctlHeader header;
    uint32_t numRaidSets;
    uint32_t maxDrivesPerSet;
    uint32_t maxRaidSets;
    uint8_t maxRaidTypes;
    uint8_t reserved[7];
    uint32_t minRaidSetBlocksLow, minRaidSetBlocksHigh;
    uint32_t maxRaidSetBlocksLow, maxRaidSetBlocksHigh;
    uint32_t maxPhysicalDrives;
    uint32_t maxExtents;
    uint32_t maxModules;
    uint32_t maxTransformationalMemory;
    uint32_t changeCount;
    uint8_t reserved2[44];
};

// Text fields have a fixed width and no terminator when full, so they must be read by size, not as
// C strings. A drive of 7,814,037,168 blocks has 1 in the high half and 3,519,069,872 in the low
// half.
struct SimCsmiRaidDrive
{
    char model[40];
    char firmware[8];
    char serialNumber[40];
    uint8_t sasAddress[8];
    uint8_t sasLun[8];
    uint8_t driveStatus;
    uint8_t driveUsage;
    uint16_t blockSize;
    uint8_t driveType;
    uint8_t reserved[15];
    uint32_t driveIndex;
    uint32_t totalUserBlocksLow, totalUserBlocksHigh;
};

// Entry n starts at 56 + n * 136, so a set with two drives takes 328 bytes, or a header length of
// 308.
struct SimCsmiRaidConfigHead // the drive entries follow
{
    SimCsmiIoctlHeader header;
    uint32_t raidSetIndex;
    uint32_t capacity;
    uint32_t stripeSize;
    uint8_t raidType;
    uint8_t status;
    uint8_t information;
    // The configuration can put a value here that is not the number of entries, so a reader should
    // also go by the buffer's length.
    uint8_t driveCount;
    uint8_t dataType;
    uint8_t reserved[11];
    uint32_t failureCode;
    uint32_t changeCount;
};

struct SimCsmiRaidTypeDescription
{
    uint8_t raidType;
    uint8_t reserved[7];
    uint32_t stripeSizeMap;
    uint8_t reserved2[24];
};
// The 24 type descriptions of 36 bytes are always present and take 864 of the 1208 bytes.
struct SimCsmiRaidFeaturesBuffer
{
    SimCsmiIoctlHeader header;
    uint32_t features;
    uint8_t reserved[32];
    uint8_t defaultTransformPriority, transformPriority;
    uint8_t defaultRebuildPriority, rebuildPriority;
    uint8_t defaultSurfaceScanPriority, surfaceScanPriority;
    uint16_t reserved2;
    uint32_t raidSetTransformationRules;
    uint8_t reserved3[44];
    SimCsmiRaidTypeDescription raidType[24];
    uint8_t cacheRatiosSupported[104];
    uint32_t changeCount;
    uint32_t failureCode;
    uint8_t reserved4[120];
};

// Appears twice in a phy entry, once for the controller's own side and once for the attached
// device.
struct SimCsmiIdentify
{
    uint8_t deviceType;
    uint8_t restricted;
    uint8_t initiatorPortProtocol;
    uint8_t targetPortProtocol;
    uint8_t restricted2[8];
    // Unlike the little-endian integers around it, this is a plain byte string, which lets
    // addresses be compared with memcmp and no swapping.
    uint8_t sasAddress[8]; // most significant byte first
    uint8_t phyIdentifier;
    uint8_t signalClass;
    uint8_t reserved[6];
};
// Two 28-byte identify blocks with 8 bytes between them make 64.
struct SimCsmiPhyEntry
{
    SimCsmiIdentify identify;
    uint8_t portIdentifier;
    uint8_t negotiatedLinkRate;
    uint8_t minimumLinkRate;
    uint8_t maximumLinkRate;
    uint8_t phyChangeCount;
    uint8_t autoDiscover;
    uint8_t phyFeatures;
    uint8_t reserved;
    SimCsmiIdentify attached;
};
// The array has room for 32 entries whatever numberOfPhys says, so the size stays 20 + 4 + 32 * 64
// = 2072.
struct SimCsmiPhyInfoBuffer
{
    SimCsmiIoctlHeader header;
    uint8_t numberOfPhys;
    uint8_t reserved[3];
    SimCsmiPhyEntry phy[32];
};

struct SimCsmiSetPhyInfoBuffer
{
    SimCsmiIoctlHeader header;
    uint8_t phyIdentifier;
    uint8_t negotiatedLinkRate;
    uint8_t programmedMinimumLinkRate;
    uint8_t programmedMaximumLinkRate;
    uint8_t signalClass;
    uint8_t reserved[3];
};

struct SimCsmiLinkErrorsBuffer
{
    SimCsmiIoctlHeader header;
    uint8_t phyIdentifier;
    uint8_t resetCounts;
    uint8_t reserved[2];
    uint32_t invalidDwordCount;
    uint32_t runningDisparityErrorCount;
    uint32_t lossOfDwordSyncCount;
    uint32_t phyResetProblemCount;
};

// The phy identifier is the question and the 20-byte FIS the answer.
struct SimCsmiSataSignatureBuffer
{
    SimCsmiIoctlHeader header;
    uint8_t phyIdentifier;
    uint8_t reserved[3];
    uint8_t signatureFis[20];
};

// Looks up the host's SCSI address for a SAS address and LUN; SimCsmiDeviceAddressBuffer is the
// reverse lookup, with the same fields in the opposite order.
struct SimCsmiScsiAddressBuffer
{
    SimCsmiIoctlHeader header;
    uint8_t sasAddress[8];
    uint8_t sasLun[8];
    uint8_t hostIndex;
    uint8_t pathId;
    uint8_t targetId;
    uint8_t lun;
};

struct SimCsmiDeviceAddressBuffer
{
    SimCsmiIoctlHeader header;
    uint8_t hostIndex;
    uint8_t pathId;
    uint8_t targetId;
    uint8_t lun;
    uint8_t sasAddress[8];
    uint8_t sasLun[8];
};

struct SimCsmiConnectorEntry
{
    uint32_t pinout;
    // A name of 16 characters fills this with no terminator.
    char connector[16];
    uint8_t location;
    uint8_t reserved[15];
};
// There is no count field, only 32 fixed entries: 20 + 32 * 36 = 1172.
struct SimCsmiConnectorInfoBuffer
{
    SimCsmiIoctlHeader header;
    SimCsmiConnectorEntry connector[32];
};

// The fields up to dataLength are the request; those from connectionStatus to dataBytes are the
// answer. The data area serves both directions, so data read overwrites data sent.
struct SimCsmiSspPassthruBuffer // the data follows
{
    SimCsmiIoctlHeader header;
    uint8_t phyIdentifier;
    uint8_t portIdentifier;
    uint8_t connectionRate;
    uint8_t reserved;
    uint8_t destinationSasAddress[8];
    uint8_t lun[8];
    uint8_t cdbLength;
    uint8_t additionalCdbLength; // dwords
    uint8_t reserved2[2];
    uint8_t cdb[16];
    uint32_t flags;
    // Not adjacent to cdb, because flags lies between them; ssp() joins the two parts into one
    // CDB.
    uint8_t additionalCdb[24];
    uint32_t dataLength;
    uint8_t connectionStatus;
    uint8_t reserved3[3];
    uint8_t dataPresent;
    uint8_t status;
    uint8_t responseLength[2]; // big-endian
    uint8_t response[256];
    // The count the driver reports, which can be set to exceed what was moved, so it is no bound
    // for reading data.
    uint32_t dataBytes;
    uint8_t data[4]; // the data starts here; the structure's size counts these four bytes
};

// Follows the SSP buffer's pattern, with a FIS in each direction in place of CDB, status byte and
// sense. Data starts at 156, not at sizeof, which is 160.
struct SimCsmiStpPassthruBuffer // the data follows
{
    SimCsmiIoctlHeader header;
    uint8_t phyIdentifier;
    uint8_t portIdentifier;
    uint8_t connectionRate;
    uint8_t reserved;
    uint8_t destinationSasAddress[8];
    uint8_t reserved2[4];
    uint8_t commandFis[20];
    uint32_t flags;
    uint32_t dataLength;
    uint8_t connectionStatus;
    uint8_t reserved3[3];
    uint8_t statusFis[20];
    uint32_t scr[16];
    uint32_t dataBytes;
    uint8_t data[4]; // the data starts here; the structure's size counts these four bytes
};
#pragma pack(pop)

static_assert(sizeof(SimCsmiIoctlHeader) == 20, "IOCTL header");
static_assert(sizeof(SimCsmiDriverInfoBuffer) == 196, "driver info");
static_assert(sizeof(SimCsmiControllerConfigBuffer) == 200, "controller configuration");
static_assert(sizeof(SimCsmiControllerStatusBuffer) == 56, "controller status");
static_assert(sizeof(SimCsmiRaidInfoBuffer) == 120, "RAID info");
static_assert(sizeof(SimCsmiRaidDrive) == 136, "RAID drive entry");
static_assert(sizeof(SimCsmiRaidConfigHead) == 56, "RAID config before its drives");
static_assert(sizeof(SimCsmiRaidTypeDescription) == 36, "RAID type description");
static_assert(sizeof(SimCsmiRaidFeaturesBuffer) == 1208, "RAID features");
static_assert(sizeof(SimCsmiIdentify) == 28, "identify block");
static_assert(sizeof(SimCsmiPhyEntry) == 64, "phy entry");
static_assert(sizeof(SimCsmiPhyInfoBuffer) == 2072, "phy info");
static_assert(sizeof(SimCsmiSetPhyInfoBuffer) == 28, "set phy info");
static_assert(sizeof(SimCsmiLinkErrorsBuffer) == 40, "link errors");
static_assert(sizeof(SimCsmiSataSignatureBuffer) == 44, "SATA signature");
static_assert(sizeof(SimCsmiScsiAddressBuffer) == 40, "SCSI address");
static_assert(sizeof(SimCsmiDeviceAddressBuffer) == 40, "device address");
static_assert(sizeof(SimCsmiConnectorEntry) == 36, "connector entry");
static_assert(sizeof(SimCsmiConnectorInfoBuffer) == 1172, "connector info");
static_assert(sizeof(SimCsmiSspPassthruBuffer) == 364, "SSP pass-through before the data");
static_assert(sizeof(SimCsmiStpPassthruBuffer) == 160, "STP pass-through before the data");
// The handlers subtract these offsets to find the room for data; a size check alone would miss a
// change that moved data but kept the total.
static_assert(offsetof(SimCsmiSspPassthruBuffer, data) == 360 && offsetof(SimCsmiStpPassthruBuffer, data) == 156,
              "where the data starts");

// The whole Get Phy Info request the CSMI layer for Linux has a driver fill (the phy info
// buffer and room the driver may use beyond it).
constexpr uint32_t SIM_CSMI_PHY_INFO_REQUEST = 2556;

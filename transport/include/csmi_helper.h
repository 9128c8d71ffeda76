#pragma once
// Drives behind CSMI SAS and SATA RAID or HBA drivers: "csmi:" handles, the controller queries,
// and a device record whose issue-IO routine carries every command as CSMI SSP or STP
// pass-through. Nothing in the system's own scan and open paths creates such a record.
#include <cstdint>

#include "common_public.h"
#include "raid_scan_helper.h"

enum eCSMISecurityAccess : uint32_t
{
    CSMI_SECURITY_ACCESS_NONE = 0,
    CSMI_SECURITY_ACCESS_RESTRICTED = 1,
    CSMI_SECURITY_ACCESS_LIMITED = 2,
    CSMI_SECURITY_ACCESS_FULL = 3,
};

enum eKnownCSMIDriver : uint32_t
{
    CSMI_DRIVER_UNKNOWN = 0,
    CSMI_DRIVER_INTEL_RAPID_STORAGE_TECHNOLOGY = 1,
    CSMI_DRIVER_INTEL_VROC = 2,
    CSMI_DRIVER_AMD_RCRAID = 3,
    CSMI_DRIVER_HPCISS = 4,
    CSMI_DRIVER_ARCSAS = 5,
    CSMI_DRIVER_INTEL_RST_VD = 6,
    CSMI_DRIVER_INTEL_GENERIC = 7,
    CSMI_DRIVER_HP_SAMD = 8,
};

// Port protocol bits (initiator and target protocols of a SAS identify block).
constexpr uint8_t CSMI_PROTOCOL_SATA = 0x01;
constexpr uint8_t CSMI_PROTOCOL_SMP = 0x02;
constexpr uint8_t CSMI_PROTOCOL_STP = 0x04;
constexpr uint8_t CSMI_PROTOCOL_SSP = 0x08;

// Controller flags of Get Controller Configuration.
constexpr uint32_t CSMI_CONTROLLER_SAS_HBA = 0x01;
constexpr uint32_t CSMI_CONTROLLER_SAS_RAID = 0x02;
constexpr uint32_t CSMI_CONTROLLER_SATA_HBA = 0x04;
constexpr uint32_t CSMI_CONTROLLER_SATA_RAID = 0x08;
constexpr uint32_t CSMI_CONTROLLER_SMART_ARRAY = 0x10;

// The CSMI addressing of one drive; the device record owns it through osInfo.csmiDeviceInfo.
// The descriptor and the validity flag lead, as the device dump reads them.
struct csmiDeviceInfo
{
    int32_t fd; // the controller node; every request of the drive goes to it
    bool csmiDeviceInfoValid;
    bool scsiAddressValid;
    bool signatureFISValid;
    uint8_t phyIdentifier;
    uint8_t portIdentifier;
    uint8_t portProtocol; // CSMI_PROTOCOL_* of the attached device
    uint8_t portMultiplierPort;
    uint8_t setupLun; // written only by jbod_Setup_CSMI_Info
    uint8_t sasAddress[8];
    uint8_t sasLUN[8];
    uint16_t csmiMajorRevision;
    uint16_t csmiMinorRevision;
    uint32_t controllerFlags;
    uint32_t controllerNumber;
    uint8_t hostIndex;
    uint8_t pathId;
    uint8_t targetId;
    uint8_t lun;
    uint8_t signatureFIS[20];
    bool intelRstNvme;
    bool intelRstNvmeValid;
    eCSMISecurityAccess securityAccess;
    eKnownCSMIDriver knownDriver;
};

// ---- Controller requests (descriptor of the controller node, CSMI controller number) ----
// Each returns OS_PASSTHROUGH_FAILURE when the ioctl fails, else the driver's CSMI status as a
// return code; the caller's buffer holds the header and body as the driver left them.
eReturnValues csmi_Get_Driver_Info(int fd, uint32_t controllerNumber, uint8_t buffer[196], eVerbosity verbosity);
eReturnValues csmi_Get_Controller_Configuration(int fd, uint32_t controllerNumber, uint8_t buffer[200],
                                                eVerbosity verbosity);
eReturnValues csmi_Get_Controller_Status(int fd, uint32_t controllerNumber, uint8_t buffer[56], eVerbosity verbosity);
// The image lies at byte 64 of the buffer, totalLength - 68 bytes long.
eReturnValues csmi_Controller_Firmware_Download(int fd, uint32_t controllerNumber, uint8_t* buffer,
                                                uint32_t totalLength, uint32_t downloadFlags, eVerbosity verbosity,
                                                uint32_t timeoutSeconds);
eReturnValues csmi_Get_RAID_Info(int fd, uint32_t controllerNumber, uint8_t buffer[120], eVerbosity verbosity);
eReturnValues csmi_Get_RAID_Config(int fd, uint32_t controllerNumber, uint8_t* buffer, uint32_t length,
                                   uint32_t raidSetIndex, uint8_t dataType, eVerbosity verbosity);
eReturnValues csmi_Get_RAID_Features(int fd, uint32_t controllerNumber, uint8_t buffer[1208], eVerbosity verbosity);
eReturnValues csmi_Get_Phy_Info(int fd, uint32_t controllerNumber, uint8_t buffer[2072], eVerbosity verbosity);
eReturnValues csmi_Set_Phy_Info(int fd, uint32_t controllerNumber, uint8_t buffer[28], eVerbosity verbosity);
eReturnValues csmi_Get_Link_Errors(int fd, uint32_t controllerNumber, uint8_t buffer[40], uint8_t phyIdentifier,
                                   bool resetCounts, eVerbosity verbosity);
eReturnValues csmi_Get_SATA_Signature(int fd, uint32_t controllerNumber, uint8_t buffer[44], uint8_t phyIdentifier,
                                      eVerbosity verbosity);
eReturnValues csmi_Get_SCSI_Address(int fd, uint32_t controllerNumber, uint8_t buffer[40], const uint8_t sasAddress[8],
                                    const uint8_t sasLun[8], eVerbosity verbosity);
eReturnValues csmi_Get_Device_Address(int fd, uint32_t controllerNumber, uint8_t buffer[40], uint8_t hostIndex,
                                      uint8_t pathId, uint8_t targetId, uint8_t lun, eVerbosity verbosity);
eReturnValues csmi_Get_Connector_Info(int fd, uint32_t controllerNumber, uint8_t buffer[1172], eVerbosity verbosity);

// True when controller 0 of the node answers the three basic queries.
bool handle_Supports_CSMI_IO(int fd, eVerbosity verbosity);

// Prints the errno value with its system text.
void print_Last_Error(int error);

// ---- Device layer ----

// Opens "csmi:<controller>:<port>:<phy>:<lun>:<controller node>".
eReturnValues get_CSMI_RAID_Device(const char* filename, tDevice* device);
// Counts the drives behind the CSMI nodes of the list; nodes it handles leave the list.
eReturnValues get_CSMI_RAID_Device_Count(uint32_t* numberOfDevices, uint64_t flags, raidHandleToScan** beginningOfList);
// Opens the drives behind the CSMI nodes of the list into the array (sizeInBytes / sizeof(tDevice) slots).
eReturnValues get_CSMI_RAID_Device_List(tDevice* ptrToDeviceList, uint32_t sizeInBytes, versionBlock ver,
                                        uint64_t flags, raidHandleToScan** beginningOfList);
// Ties an already opened drive to its phy behind the CSMI driver of its own descriptor.
eReturnValues jbod_Setup_CSMI_Info(int unused, tDevice* device, uint8_t controllerNumber, uint8_t hostIndex,
                                   uint8_t pathId, uint8_t targetId, uint8_t lun);
eReturnValues close_CSMI_RAID_Device(tDevice* device);
bool is_CSMI_Handle(const char* filename);
eCSMISecurityAccess get_CSMI_Security_Access(const char* driverName);

// The issue-IO routine of CSMI records.
eReturnValues send_CSMI_IO(scsiIoContext* scsiIoCtx);

// True when the block is set and set up.
bool is_CSMI_Device_Info_Valid(const csmiDeviceInfo* info);
void print_CSMI_Device_Info(tDevice* device);
// Releases a CSMI block and clears the owner's pointer.
void safe_free_csmi_dev_info(csmiDeviceInfo** info);

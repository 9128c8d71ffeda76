#pragma once
// Physical drives behind CISS RAID controllers (hpsa, smartpqi, cciss), reached through the
// controller node's passthrough ioctls and named by handles "ciss:<controller node>:<index>".
#include <cstdint>

#include "common_public.h"
#include "raid_scan_helper.h"
#include "return_codes.h"
#include "scsi_io_context.h"

// The CISS side of a device record; allocated zeroed at opening, freed at closing. The block
// owns the controller descriptor (the record's fd is a second reference to it).
struct cissDeviceInfo
{
    int32_t fd;                  // descriptor of the controller node
    uint16_t lunIndex;           // the index from the handle
    uint8_t physicalLocation[8]; // the drive's LUN address from REPORT PHYSICAL LUNS
    bool bigPassthroughSupported;
    bool smartPqiUniqueIoctls;
};

// Room for a controller node path made from a handle ("/dev/cciss/c65535d65535" does not fit
// and is refused) and for a whole handle text.
constexpr size_t CISS_OS_HANDLE_SIZE = 20;
constexpr size_t CISS_HANDLE_MAX_LENGTH = 39;
// Largest data transfer of CCISS_BIG_PASSTHRU (the driver's kmalloc limit).
constexpr uint32_t CISS_BIG_PASSTHROUGH_MAX = 128000;
// REPORT PHYSICAL LUNS buffer: 8-byte header and room for 1024 entries.
constexpr uint32_t CISS_REPORT_PHYSICAL_LUNS_LENGTH = 8200;

// Counts the physical drives behind every CISS (or any-RAID) controller of the scan list and
// removes those controller nodes from it (*beginningOfList moves on when its node goes). A node
// that cannot be opened is reported and stays. `flags` is not looked at. Always SUCCESS.
eReturnValues get_CISS_RAID_Device_Count(int32_t* numberOfDevices, uint64_t flags, raidHandleToScan** beginningOfList);

// Opens the physical drives of the listed CISS controllers into the array (sizeInBytes /
// sizeof(tDevice) records) and removes the handled nodes. FAILURE when every used record failed
// (or none was used), WARNING_NOT_ALL_DEVICES_ENUMERATED when some failed.
eReturnValues get_CISS_RAID_Device_List(tDevice* ptrToDeviceList, uint32_t sizeInBytes, versionBlock ver,
                                        uint64_t deviceScanFlags, raidHandleToScan** beginningOfList);

// True for a handle this layer opens.
bool is_Supported_ciss_Dev(const char* devName);

// Controller node path for a node name: "sg*", "ciss*", "smartpqi*" -> "/dev/<name>";
// "c<ctrl>d<disk>" -> "/dev/cciss/c<ctrl>d<disk>". False (output empty) for any other name.
bool create_OS_CISS_Handle_Name(const char* input, char osHandle[CISS_OS_HANDLE_SIZE]);

// Splits "ciss:<node>:<index>[:...]"; returns how many of the three leading parts were accepted
// in order (0-3). The node path and index are written as they are accepted.
int parse_CISS_Handle(const char* devName, char osHandle[CISS_OS_HANDLE_SIZE], uint16_t* physicalDriveNumber);

// Opens a CISS handle into the record.
eReturnValues get_CISS_RAID_Device(const char* filename, tDevice* device);

// Closes the controller descriptor and frees the record's CISS block. MEMORY_FAILURE for a null
// record or one without the block.
eReturnValues close_CISS_RAID_Device(tDevice* device);

// The record's issueIo hook: every SCSI command to the physical drive.
eReturnValues issue_io_ciss_Dev(scsiIoContext* scsiIoCtx);

// One command through CCISS_PASSTHRU (data up to 65535 bytes) or CCISS_BIG_PASSTHRU (up to
// 128000 bytes), addressed to the physical drive when addressPhysical is non-zero, else to the
// controller itself.
eReturnValues ciss_Passthrough(scsiIoContext* scsiIoCtx, uint8_t addressPhysical);
eReturnValues ciss_Big_Passthrough(scsiIoContext* scsiIoCtx, uint8_t addressPhysical);

// Number of physical drives the controller on the descriptor reports.
eReturnValues get_CISS_Physical_LUN_Count(int fd, uint32_t* count);
// REPORT PHYSICAL LUNS (C3h) through the record.
eReturnValues ciss_Scsi_Report_Physical_LUNs(tDevice* device, uint8_t reportFormat, uint8_t* ptrData,
                                             uint32_t dataLength);
// The LUN address of the record's drive (entry lunIndex of the physical LUN list).
eReturnValues get_Physical_Device_Location_Data(tDevice* device, uint8_t physicalLocation[8]);

// Probes the node with CCISS_GETPCIINFO; the answer is not examined.
bool supports_CISS_IOCTLs(int fd);
// The smartpqi-only ioctls are not used: always false.
bool is_SmartPQI_Unique_IOCTLs_Supported(int fd);

// Frees the block and nulls the pointer; a null argument is ignored.
void safe_free_ciss_dev_info(cissDeviceInfo** block);

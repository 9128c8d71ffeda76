#pragma once
// The Linux layer of the transport: what kind of node a name is, what sysfs says about the SCSI
// device behind it (twin node, adapter, kernel driver), which file systems of the drive are
// mounted, the Linux opening of a node, and the passthrough I/O through SG_IO and the NVMe
// ioctls. Every call into the kernel goes through get_Os_Interface().
#include <cstddef>
#include <cstdint>
#include <string>

#include "common_public.h"
#include "nvme_types.h"
#include "return_codes.h"
#include "scsi_io_context.h"
#include "sg_helper.h"

// ======================================================================================
// Handles and sysfs
// ======================================================================================

// SCSI peripheral device type of a storage array controller (a RAID controller's own node).
constexpr uint8_t PERIPHERAL_STORAGE_ARRAY_CONTROLLER = 0x0C;

struct sysFsScsiAddress
{
    uint8_t host;
    uint8_t channel;
    uint8_t target;
    uint8_t lun;
};

constexpr size_t SYSFS_PATH_SIZE = 4096;

// The result of one sysfs walk; the caller zeroes it (and may preset the two types).
struct sysFsInfo
{
    uint8_t peripheralDeviceType;
    uint32_t driveType;     // eDeviceKind
    uint32_t interfaceType; // eHostInterface
    tAdapterInfo adapterInfo;
    tDriverInfo driverInfo;
    sysFsScsiAddress scsiAddress;
    char sysfsPath[SYSFS_PATH_SIZE];                   // absolute sysfs path of the node's device
    char handleName[OS_HANDLE_NAME_SIZE];              // the /dev name to open
    char secondHandleName[OS_SECOND_HANDLE_NAME_SIZE]; // the twin's /dev name
    uint16_t queueDepth;
};

// One mounted file system of a drive.
struct partitionInfo
{
    char fsName[32]; // the mount table's device field
    char mountPoint[64];
};

// Node kinds, told from the name alone (substring anywhere; null or empty is none of them).
bool is_Block_Device_Handle(const char* handle);       // "sd", "st", "sr" or "scd"
bool is_SCSI_Generic_Handle(const char* handle);       // "sg" but not "bsg"
bool is_Block_SCSI_Generic_Handle(const char* handle); // "bsg"
bool is_NVMe_Handle(const char* handle);               // "nvme"

// The first line of a small sysfs file, without its line end; false when it cannot be read.
bool read_Sysfs_First_Line(const std::string& path, char* line, size_t lineSize);

// Fills the record from sysfs. Missing or unparsable files leave their fields untouched.
void get_Linux_SYS_FS_Info(const char* handle, sysFsInfo* info);

// Runs the walk for the node and copies types, adapter and driver data, handle names and the
// twin into the device record.
void set_Device_Fields_From_Handle(const char* handle, tDevice* device);

// The SCSI generic node and the block node of one SCSI device, as bare node names (sg0, sda or a
// bsg name such as 0:0:0:0). On SUCCESS both outputs are newly allocated; the caller frees them.
// BAD_PARAMETER for a null name, NOT_SUPPORTED for NVMe names and missing sysfs entries,
// UNKNOWN when no twin is found.
eReturnValues map_Block_To_Generic_Handle(const char* handle, char** genericHandle, char** blockHandle);

// Reads the driver's module version below the driver link target (../../bus/<bus>/drivers/<name>)
// and sets driverName always. True when the version file held a version that parsed.
bool get_Driver_Version_Info_From_Path(const char* driverPath, sysFsInfo* info);

// major.minor[.revision[[build]]] with decimal numbers; versionListCount must be 4. The numbers
// parsed go to versionList in that order and their count to *versionsParsed in every case.
// Trailing line ends are not part of the grammar: the caller strips them.
bool get_Driver_Version_Info_From_String(const char* driverVersionString, uint32_t* versionList,
                                         uint8_t versionListCount, uint8_t* versionsParsed);

// The steps of the walk; each takes the class entry's link target.
void get_SYS_FS_ATA_Info(const char* linkTarget, sysFsInfo* info);
void get_SYS_FS_USB_Info(const char* linkTarget, sysFsInfo* info);
void get_SYS_FS_1394_Info(const char* linkTarget, sysFsInfo* info);
void get_SYS_FS_SCSI_Info(const char* linkTarget, sysFsInfo* info);
void get_SYS_FS_SCSI_Address(const char* linkTarget, sysFsInfo* info);
// Peripheral device type and queue depth from the device directory below info->sysfsPath.
void get_Linux_SYS_FS_SCSI_Device_File_Info(sysFsInfo* info);

// True when the mount table's device field names the disk node itself or one of its partitions
// (sda, sda1 ... for sda; nvme0n1, nvme0n1p1 ... for nvme0n1), never another disk (sdaa1,
// nvme0n10p1). A disk name without a directory is taken as a name under /dev.
bool is_Device_Or_Partition_Of(const char* fsName, const char* diskNode);

// Mounted file systems of the drive, from "/etc/mtab". -1 when the table cannot be opened.
int get_Partition_Count(const char* blockHandle);
// The first partitionListCount entries. FAILURE when the table cannot be opened, MEMORY_FAILURE
// when more entries matched than the list holds (the first ones are kept).
eReturnValues get_Partition_List(const char* blockHandle, partitionInfo* partitionInfoList, int partitionListCount);
// Sets fileSystemInfo (valid, active, system disk: a mount at "/" or under "/boot").
eReturnValues set_Device_Partition_Info(tDevice* device);

// Frees a list of partitionInfo and clears the owner's pointer.
void safe_free_spartition_info(partitionInfo** list);

// ======================================================================================
// Opening and passthrough I/O
// ======================================================================================

// The Linux opening of a node name (the OS half of get_Device).
eReturnValues get_Lin_Device(const char* filename, tDevice* device);
// Only the descriptor of the node get_Lin_Device would open; the twin opens again when needed.
eReturnValues reopen_Lin_Device(const char* filename, tDevice* device);
// Opens the twin node into secondFd when there is one and it is not open yet.
eReturnValues open_fd2(tDevice* device);
// The same without a word on the console and without touching lastRecordedError; true when
// the twin is open afterwards.
bool open_fd2_Quietly(tDevice* device);

// ======================================================================================
// Transfer limits and the data road
// ======================================================================================

// The largest transfer a block queue takes, in bytes, from /sys/class/block/<name>/queue:
// the smallest of max_sectors_kb, max_hw_sectors_kb and max_segments pages (a caller's buffer
// is mapped page by page). 0 when none of them can be read.
uint32_t read_Queue_Transfer_Limit(const char* blockName);

// At open: the kernel's limit for the drive's block node into osMaxTransferLength, whether its
// block twin carries the data-moving commands, and the limit applied (below).
void set_Os_Transfer_Facts(tDevice* device);

// maxTransferLength becomes the smallest known of itself (a quirk's value), the kernel's limit
// and, for native NVMe, the controller's MDTS. Run again after identification, whose quirks may
// have set a larger value.
void apply_Os_Transfer_Limit(tDevice* device);

// READ, WRITE, VERIFY with data and WRITE SAME in any CDB size, and ATA PASS-THROUGH (12/16)
// carrying an ATA sector read, write or write same: the commands that move LBA data.
bool is_Lba_Data_Command(const uint8_t* cdb, uint32_t cdbLength);

// Sends one SCSI command by the road the interface type chooses (SG_IO, RAID hook, translator).
eReturnValues send_IO(scsiIoContext* scsiIoCtx);
// SG_IO on the record's descriptor. SUCCESS when the command reached the drive.
eReturnValues send_sg_io(scsiIoContext* scsiIoCtx);
// One NVMe command through the Linux NVMe ioctls. SUCCESS when it reached the drive.
eReturnValues send_NVMe_IO(nvmeCommandContext* nvmeIoCtx);

// SG_SCSI_RESET values.
enum eSgResetKind : int
{
    SG_RESET_NOTHING = 0,
    SG_RESET_DEVICE = 1,
    SG_RESET_BUS = 2,
    SG_RESET_HOST = 3,
};
eReturnValues sg_reset(int fd, int resetType);

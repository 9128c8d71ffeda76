#pragma once
// Finding the attached drives: counting them, opening and identifying each into a caller's
// array of device records, and a console listing on top.
#include <cstddef>
#include <cstdint>
#include <dirent.h>

#include "common_public.h"
#include "raid_scan_helper.h"
#include "return_codes.h"

// At most this many handles are examined in one list scan.
constexpr uint32_t MAX_DEVICES_TO_SCAN = 2048;

// Directory-entry filters for scandir of /dev (non-zero: accepted).
int sg_filter(const struct dirent* entry);       // "sg..."
int sd_filter(const struct dirent* entry);       // "sd..." without a digit: whole disks only
int nvme_filter(const struct dirent* entry);     // "nvme...", 6 characters or more, no 'p'
int ciss_filter(const struct dirent* entry);     // "cciss/c..."
int smartpqi_filter(const struct dirent* entry); // accepts nothing

// Number of drives the list scan would report: SCSI generic (or, without any, block) nodes,
// NVMe nodes and the physical drives behind CISS controllers. Always SUCCESS.
eReturnValues get_Device_Count(uint32_t* numberOfDevices, uint64_t flags);

// Opens and identifies every drive into `ptrToDeviceList` (sizeInBytes / sizeof(tDevice)
// records; each record's verbosity may be preset). The records stay open: close each filled one
// with close_Device. Slots left unfilled are marked closed (descriptors -1), so close_Device on
// them does nothing. SUCCESS, WARNING_NOT_ALL_DEVICES_ENUMERATED when some handle failed,
// PERMISSION_DENIED when every handle was refused, FAILURE when no drive could be opened,
// BAD_PARAMETER, LIBRARY_MISMATCH.
eReturnValues get_Device_List(tDevice* ptrToDeviceList, uint32_t sizeInBytes, versionBlock ver, uint64_t flags);

// ---- Console listing ----

// Drive-type filter bits (low 8 bits; none set: everything passes).
constexpr uint32_t SCAN_FILTER_ATA = 0x01; // ATA drive not on USB
constexpr uint32_t SCAN_FILTER_USB = 0x02;
constexpr uint32_t SCAN_FILTER_SCSI = 0x04;
constexpr uint32_t SCAN_FILTER_NVME = 0x08;
constexpr uint32_t SCAN_FILTER_RAID = 0x10;
// Interface filter bits (bits 15:8; none set: everything passes).
constexpr uint32_t SCAN_FILTER_IDE_INTERFACE = 0x100;
constexpr uint32_t SCAN_FILTER_SCSI_INTERFACE = 0x200;
constexpr uint32_t SCAN_FILTER_USB_INTERFACE = 0x400;
constexpr uint32_t SCAN_FILTER_NVME_INTERFACE = 0x800;
constexpr uint32_t SCAN_FILTER_RAID_INTERFACE = 0x1000;
// Display and selection flags.
constexpr uint32_t SCAN_SHOW_BLOCK_HANDLE = 0x10000;  // "/dev/<block>" as the handle
constexpr uint32_t SCAN_SHOW_BOTH_HANDLES = 0x20000;  // "<generic><-><block>"
constexpr uint32_t SCAN_MAKER_ONLY = 0x80000;         // only drives of the maker's family
constexpr uint32_t SCAN_COUNT_FLAG_100000 = 0x100000; // gives the count scan flag 8000h
constexpr uint32_t SCAN_LIST_MAKER_FLAG = 0x2000000;  // adds 80000h to the list scan flags
constexpr uint32_t SCAN_TESSALY_NAS_ONLY = 0x4000000;
constexpr uint32_t SCAN_ORBRENNE_OR_QUOR_ONLY = 0x8000000;

bool scan_Drive_Type_Filter(tDevice* device, uint32_t scanFlags);
bool scan_Interface_Type_Filter(tDevice* device, uint32_t scanFlags);

// Counts, lists and prints the drives as a table on standard output, then closes them.
void scan_And_Print_Devs(uint32_t flags, eVerbosity scanVerbosity);

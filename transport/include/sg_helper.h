#pragma once
// What the Linux layer of the transport offers above it: opening and closing a drive into its
// device record, and the OS services that operations need (resets, the exclusive-use lock,
// unmounting, partition-table refresh, time-out limits).
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ======================================================================================
// Opening and closing
// ======================================================================================

// Opens a node name (or a CISS handle) into the record: the OS half, then the identification.
// The record is zeroed except for versionBlock, verbosity and deviceScanFlags.
eReturnValues get_Device(const char* filename, tDevice* device);
// Opens the descriptor of a record that get_Device identified and close_Device closed, without
// identifying the drive again: everything else the record holds stays. NOT_SUPPORTED for a RAID
// member (its layer keeps state of its own); a failed open answers as get_Device's does.
eReturnValues reopen_Device(const char* filename, tDevice* device);
// Closes the record's descriptors (or the CISS block).
eReturnValues close_Device(tDevice* device);

// ======================================================================================
// Passthrough I/O and OS services
// ======================================================================================

eReturnValues os_Device_Reset(tDevice* device);
eReturnValues os_Bus_Reset(tDevice* device);
eReturnValues os_Controller_Reset(tDevice* device);

// Controller (or NVM subsystem) reset through the controller node of handleName /dev/nvmeXnY.
eReturnValues linux_NVMe_Reset(tDevice* device, bool subsystem);
eReturnValues os_nvme_Reset(tDevice* device);
eReturnValues os_nvme_Subsystem_Reset(tDevice* device);

// Copies the first `length` bytes of the NVMe controller's register BAR 0.
eReturnValues pci_Read_Bar_Reg(tDevice* device, uint8_t* pData, uint32_t dataSize);

// Makes the descriptor blocking for an exclusive operation, and non-blocking again. SUCCESS.
eReturnValues os_Lock_Device(tDevice* device);
eReturnValues os_Unlock_Device(tDevice* device);

// Asks the kernel to re-read the partition table (on the block twin when there is one).
eReturnValues os_Update_File_System_Cache(tDevice* device);
// Force-unmounts every mounted file system of the drive.
eReturnValues os_Unmount_File_Systems_On_Device(tDevice* device);

// SG_IO accepts the infinite time-out.
bool os_Is_Infinite_Timeout_Supported(void);

// LBA I/O through the OS is not offered on Linux: each answers NOT_SUPPORTED.
eReturnValues os_Read(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);
eReturnValues os_Write(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize);
eReturnValues os_Verify(tDevice* device, uint64_t lba, uint32_t range);
eReturnValues os_Flush(tDevice* device);
eReturnValues os_Erase_Boot_Sectors(tDevice* device);

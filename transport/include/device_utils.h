#pragma once
// Small services on an identified device record: media and interface predicates, transfer sizes,
// LBA alignment, the command-time line of the send cores, the ATA data-structure checksum and
// operations on device lists.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

bool is_SSD(const tDevice* device);                          // media type SSD or NVM
bool is_SATA(const tDevice* device);                         // ATA drive with a valid SATA capabilities word
bool is_Sector_Size_Emulation_Active(const tDevice* device); // the bridge reports another block size
bool is_Removable_Media(const tDevice* device);

// Logical blocks per read or write of the tests: 64 KiB on internal interfaces, 32 KiB behind
// external bridges, 64 blocks on an unknown interface. A record without a logical block size
// counts as 512-byte blocks.
uint32_t get_Sector_Count_For_Read_Write(const tDevice* device);
uint32_t get_Sector_Count_For_512B_Based_XFers(const tDevice* device);
uint32_t get_Sector_Count_For_4096B_Based_XFers(const tDevice* device);

// The lowest LBA that starts a physical block (below it lies the shorter first physical block).
// The record keeps the drive's own statement: SCSI drives report this LBA (READ CAPACITY (16));
// ATA drives say how far into its physical block LBA 0 lies (IDENTIFY word 209, read from the
// identify data: the record's field may hold either form on that path); other drives are taken
// in the ATA sense. 0 when a physical block holds one logical block or the sizes are unknown.
uint64_t lowest_Aligned_LBA(const tDevice* device);

// First LBA of the physical block that holds the LBA (see lowest_Aligned_LBA). Unchanged when a
// physical block holds one logical block or the block sizes are unknown.
uint64_t align_LBA(const tDevice* device, uint64_t lba);

// "Command Time (<unit>): <value>" and an empty line, in the largest unit from ns to days.
void print_Command_Time(uint64_t timeInNanoSeconds);
// " (<unit>): <value>" and one line end.
void print_Time(uint64_t timeInNanoSeconds);

// Stores in byte 511 the value that makes all 512 bytes sum to 0 modulo 256. The block size names
// the buffer's size and must be 512. BAD_PARAMETER for a null buffer or another block size.
eReturnValues calculate_Checksum(uint8_t* pBuf, uint32_t blockSize);

// A record opened through the CSMI RAID layer.
bool is_CSMI_Device(const tDevice* device);

// Removes the record at index from a list of *numberOfDevices records: later records move one
// place down, the last one is zeroed, the count drops by one. A CSMI record's raidDevice block
// is freed. FAILURE for an index outside the list, BAD_PARAMETER for null pointers.
eReturnValues remove_Device(tDevice* deviceList, uint32_t driveToRemoveIndex, uint32_t* numberOfDevices);

// Drops the second view of one drive that a scan listed twice, natively and through the CSMI
// RAID layer: two records with non-empty serial numbers where the later one's begins with the
// whole of the earlier one's. The native record is kept; a pair of two native or two CSMI
// records is left alone (prefix-related serials there may well be two drives). The selector
// is reserved and not read. BAD_PARAMETER for null pointers, UNKNOWN for fewer than 2 devices.
eReturnValues remove_Duplicate_Devices(tDevice* deviceList, uint32_t* numberOfDevices, uint16_t removeHandle);

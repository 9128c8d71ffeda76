#pragma once
// Repair of unreadable LBAs: the LBA's whole physical sector is read back one logical sector at a
// time, rewritten (zeros only where a sector cannot be read) so that the drive reallocates what it
// must, and verified; SCSI drives that do not reallocate on write get REASSIGN BLOCKS. Also
// whether a drive reallocates by itself, and the caller's list of bad LBAs.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

enum badLBARepairStatus : uint32_t
{
    NOT_REPAIRED = 0,
    REPAIR_FAILED = 1,
    REPAIRED = 2,
    REPAIR_NOT_REQUIRED = 3,
    REPAIR_ACCESS_DENIED = 4,
};

struct badLBAEntry
{
    uint64_t lba;          // repair_LBA replaces it by the aligned LBA
    uint32_t repairStatus; // badLBARepairStatus
};

// Index answered by find_LBA_Entry_In_List when no entry holds the LBA.
constexpr uint32_t LBA_ENTRY_NOT_FOUND = 0xFFFFFFFFu;

// ARRE and AWRE (both optional): ATA reallocates on read only, NVMe both, SCSI from the
// Read-Write Error Recovery mode page. NOT_SUPPORTED (both false) when the page cannot be read.
eReturnValues get_Automatic_Reallocation_Support(tDevice* device, bool* automaticReadReallocationEnabled,
                                                 bool* automaticWriteReallocationEnabled);

// SUCCESS (repaired), FAILURE, PERMISSION_DENIED, MEMORY_FAILURE or the failure of the last
// command. The entry's LBA becomes the first LBA of its physical sector and its status the outcome.
eReturnValues repair_LBA(tDevice* device, badLBAEntry* lba, bool forcePassthroughCommand,
                         bool automaticReadReallocationEnabled, bool automaticWriteReallocationEnabled);

void print_LBA_Error_List(const badLBAEntry* list, uint32_t numberOfItemsInList);

// -1, 0 or 1 by LBA, for qsort.
int errorLBACompare(const void* first, const void* second);
// Sorts by LBA and drops repeated LBAs, reducing the count.
void sort_Error_LBA_List(badLBAEntry* list, uint32_t* numberOfItemsInList);
bool is_LBA_Already_In_The_List(const badLBAEntry* list, uint32_t numberOfItemsInList, uint64_t lba);
uint32_t find_LBA_Entry_In_List(const badLBAEntry* list, uint32_t numberOfItemsInList, uint64_t lba);

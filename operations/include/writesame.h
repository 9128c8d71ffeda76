#pragma once
// Write same: whether a drive can write one repeated block over an LBA range, running it (SCSI
// WRITE SAME, ATA SCT write same in the background) and the progress of an ATA SCT write same.
// Every function takes the caller's device record first and runs on the caller's thread.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// The start LBA is not used. When given, maxNumberOfLogicalBlocksPerCommand receives the most
// blocks one command may cover (0: no limit reported).
bool is_Write_Same_Supported(tDevice* device, uint64_t startingLBA, uint64_t requestedNumberOfLogicalBlocks,
                             uint64_t* maxNumberOfLogicalBlocksPerCommand);

// Writes the pattern (one logical block, or null for zeros) over the range. A range that ends at
// the last LBA goes out in commands within the drive's limit, in order, until one fails; any
// other range beyond the limit is NOT_SUPPORTED. With polling (ATA) it waits for the background
// write to end.
eReturnValues writesame(tDevice* device, uint64_t startingLba, uint64_t numberOfLogicalBlocks, bool pollForProgress,
                        uint8_t* pattern, uint32_t patternLength);

// Seconds between progress reads of an ATA write same over `range` blocks: longer for larger
// ranges (1 s up to 180 MiB, 5 s below 10800 MiB, 30 s below 108000 MiB, else 300 s).
uint32_t get_Writesame_Poll_Seconds(const tDevice* device, uint64_t range);

// ATA only. SUCCESS while a write same runs (writeSameInProgress set) or once one completed
// without error (100 percent); ABORTED when a host command or a security lock ended it; FAILURE
// for any other ending or an SCT status that names another command.
eReturnValues get_Writesame_Progress(tDevice* device, double* progress, bool* writeSameInProgress, uint64_t startingLba,
                                     uint64_t range);

eReturnValues show_Write_Same_Current_LBA(tDevice* device);

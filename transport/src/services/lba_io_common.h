#pragma once
// Checks shared by the ATA, SCSI and NVMe paths of the LBA I/O.
#include <cstdint>

#include "common_public.h"

// Whole blocks in a transfer of dataSize bytes: false (nothing to send) for a null record or
// buffer, a logical block size of 0, or less than one block.
bool lba_Io_Blocks(const tDevice* device, const uint8_t* ptrData, uint32_t dataSize, uint32_t* blocks);

// The record's last sense data carries this key, ASC and ASCQ.
bool lba_Io_Sense_Is(const tDevice* device, uint8_t senseKey, uint8_t asc, uint8_t ascq);

// The kernel takes a transfer of this many bytes: none of the record's known limits
// (maxTransferLength, the kernel's own osMaxTransferLength) is below it. No limit known: any size.
bool lba_Io_Within_Transfer_Limit(const tDevice* device, uint64_t bytes);

// The largest transfer the record allows, in bytes; 0 when no limit is known.
uint32_t lba_Io_Transfer_Limit(const tDevice* device);

#pragma once
// Checks shared by the ATA, SCSI and NVMe paths of the LBA I/O.
#include <cstdint>

#include "common_public.h"

// Whole blocks in a transfer of dataSize bytes: false (nothing to send) for a null record or
// buffer, a logical block size of 0, or less than one block.
bool lba_Io_Blocks(const tDevice* device, const uint8_t* ptrData, uint32_t dataSize, uint32_t* blocks);

// The record's last sense data carries this key, ASC and ASCQ.
bool lba_Io_Sense_Is(const tDevice* device, uint8_t senseKey, uint8_t asc, uint8_t ascq);

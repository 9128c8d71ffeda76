#pragma once
// Drive feature queries and switches over ATA, SCSI and NVMe: the logical units behind a SCSI
// target, the volatile write cache and read look-ahead, the SCSI non-volatile cache and ready LED,
// the sense data format, free-fall control, AAM, write-read-verify, concurrent positioning ranges
// and the SCSI mode page tools. Every function takes the caller's device record first.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- Logical units ----

// Logical units REPORT LUNS lists (held in 8 bits); 1 behind USB or IEEE 1394 without a command,
// and 1 when the command fails.
uint8_t get_LUN_Count(tDevice* device);
// The MLU field (0-3) REPORT SUPPORTED OPERATION CODES gives for one command; 0 when unknown.
uint8_t get_MLU_Value_For_SCSI_Operation(tDevice* device, uint8_t operationCode, uint16_t serviceAction);
// The MLUS bit of the first Mode Page Policy descriptor that covers the page; false when none does.
bool scsi_Mode_Pages_Shared_By_Multiple_Logical_Units(tDevice* device, uint8_t modePage, uint8_t subpage);

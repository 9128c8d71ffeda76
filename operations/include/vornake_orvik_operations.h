#pragma once
// Vendor SCT operations of the maker's Orvik drives (ATA, maker-family code 80000h): the panic-log
// count and dump, the diagnostic information and identify pages, and the tunable over-provisioning
// check. Every other drive gets NOT_SUPPORTED before any command is sent.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

constexpr uint32_t ORVIK_DIAG_PAGE_BYTES = 512;

// Polls the SCT status once a second until the last SCT command is over. The status must name
// the expected action and function code, else COMMAND_INTERRUPTED. SUCCESS when the device state
// is 0 and the extended status is not an error (FAILURE for one); COMMAND_TIMEOUT after
// retryLimit + 1 readings while the device is busy, or after 900 readings while the extended
// status says the command still runs (FFFFh); a failed status read is returned. Any ATA drive
// (the status is the standard one); NOT_SUPPORTED for the others.
eReturnValues ata_SCT_Check_Status(tDevice* device, uint32_t retryLimit, uint16_t actionCode, uint16_t functionCode);

// *count is -1 until the drive answers with a valid count; FAILURE when it marks the count invalid.
eReturnValues pull_ATA_Orvik_Panic_Count(tDevice* device, int32_t* count);
// BAD_PARAMETER when the count cannot be had or the index is not below it.
eReturnValues pull_ATA_Orvik_Panic_Log(tDevice* device, uint8_t panicLogIndex, const char* folderPath);
// Saves the panic log as "<drive ID>_PANIC_<index>_<time>.bin" in the folder. SUCCESS when the
// last block arrived; a transfer that fails before any block is its own failure (no file), one
// that fails later gives TRUNCATED_FILE and keeps the blocks saved so far. FILE_OPEN_ERROR,
// ERROR_WRITING_FILE, and the command and status failures passed on.
eReturnValues read_ATA_Orvik_Panic_Log(tDevice* device, uint8_t panicLogIndex, const char* folderPath);

// The 512-byte pages into the caller's buffer (ORVIK_DIAG_PAGE_BYTES), copied only on success.
eReturnValues get_ATA_Orvik_Diag_Info(tDevice* device, uint8_t* page);
eReturnValues get_ATA_Orvik_Diag_Identify_Info(tDevice* device, uint8_t* page);

// Whether the over-provisioning can be switched between 28 and 7 percent: SUCCESS with *mode the
// target percent (7 or 28) and *newMaxLba the last LBA of that setting; FAILURE on every refusal
// (message at verbosity 1 or more); failures of IDENTIFY DEVICE, GET NATIVE MAX ADDRESS EXT and the
// diagnostic identify page passed on. Null outputs are BAD_PARAMETER.
eReturnValues check_ATA_Orvik_Tunable(tDevice* device, int32_t* mode, uint64_t* newMaxLba);

#pragma once
// TI USB-to-ATA bridges before SAT: the ATA task file in vendor CDB 3Ch. The bridge has no way
// to return the drive's registers; the sender, send_TI_Legacy_Passthrough_Command (ata_helper.h),
// derives them from the SCSI result.
#include <cstdint>

#include "ata_helper.h"
#include "ata_types.h"
#include "return_codes.h"

constexpr uint32_t TI_LEGACY_CDB_LENGTH = 16;

// Fills the 16-byte CDB for the record. NOT_SUPPORTED for 48-bit commands; a complete command
// goes as a 28-bit one. BAD_PARAMETER for null pointers.
eReturnValues build_TI_Legacy_CDB(uint8_t* cdb, const ataCommandRecord* ataCommandOptions);

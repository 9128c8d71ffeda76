#pragma once
// NEC USB-to-ATA bridges before SAT: the ATA task file in vendor CDB F0h 41h (28- and 48-bit),
// and F1h 41h to read the drive's returned registers back. The sender,
// send_NEC_Legacy_Passthrough_Command, is declared in ata_helper.h.
#include <cstdint>

#include "ata_helper.h"
#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

constexpr uint32_t NEC_LEGACY_CDB_LENGTH = 16;
constexpr uint32_t NEC_LEGACY_RTFR_LENGTH = 11;

// Fills the 16-byte CDB for the record. NOT_SUPPORTED for a protocol the bridge cannot express
// (non-data, device reset, FPDMA, soft reset, return response information) and for a
// bidirectional transfer. BAD_PARAMETER for null pointers.
eReturnValues build_NEC_Legacy_CDB(uint8_t* cdb, const ataCommandRecord* ataCommandOptions);

// Reads the 11-byte register block back into returnedRegisters; OS_PASSTHROUGH_FAILURE as
// commandResult is returned without sending.
eReturnValues get_RTFRs_From_NEC_Legacy(tDevice* device, ataCommandRecord* ataCommandOptions,
                                        eReturnValues commandResult);

#pragma once
// Cypress USB-to-ATA bridges before SAT: the ATA task file in vendor CDB 24h 24h, and a second
// vendor CDB that reads the drive's returned registers back from the bridge. The sender,
// send_Cypress_Legacy_Passthrough_Command, is declared in ata_helper.h.
#include <cstdint>

#include "ata_helper.h"
#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

constexpr uint32_t CYPRESS_LEGACY_CDB_LENGTH = 16;
constexpr uint32_t CYPRESS_LEGACY_RTFR_LENGTH = 8;

// Fills the 16-byte CDB for the record. NOT_SUPPORTED for 48-bit commands (the bridge has no
// extended registers); a complete command goes as a 28-bit one. BAD_PARAMETER for null pointers.
eReturnValues build_Cypress_Legacy_CDB(uint8_t* cdb, const ataCommandRecord* ataCommandOptions);

// Reads the 8-byte register block back (CDB 24h 24h 01h) into returnedRegisters. commandResult
// is the result of the command just sent; OS_PASSTHROUGH_FAILURE is returned without sending.
eReturnValues get_RTFRs_From_Cypress_Legacy(tDevice* device, ataCommandRecord* ataCommandOptions,
                                            eReturnValues commandResult);

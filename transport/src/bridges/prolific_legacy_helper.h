#pragma once
// Prolific USB-to-ATA bridges before SAT: the ATA task file in vendor CDB D8h (a 48-bit command
// sends its upper registers first in an extension D8h CDB), and the 6-byte D7h CDB that reads
// the drive's returned registers back. The sender, send_Prolific_Legacy_Passthrough_Command, is
// declared in ata_helper.h.
#include <cstdint>

#include "ata_helper.h"
#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

constexpr uint32_t PROLIFIC_LEGACY_CDB_LENGTH = 16;
constexpr uint32_t PROLIFIC_LEGACY_RTFR_CDB_LENGTH = 6;
constexpr uint32_t PROLIFIC_LEGACY_RTFR_LENGTH = 16;

// Fills the 16-byte main CDB and, for a 48-bit command, the 16-byte extension CDB
// (*extensionNeeded tells which). NOT_SUPPORTED for a bidirectional transfer; BAD_PARAMETER for
// null pointers.
eReturnValues build_Prolific_Legacy_Passthrough_CDBs(uint8_t* mainCdb, uint8_t* extensionCdb, bool* extensionNeeded,
                                                     const ataCommandRecord* ataCommandOptions);

// Reads the 16-byte register block back into returnedRegisters; OS_PASSTHROUGH_FAILURE as
// commandResult is returned without sending.
eReturnValues get_RTFRs_From_Prolific_Legacy(tDevice* device, ataCommandRecord* ataCommandOptions,
                                             eReturnValues commandResult);

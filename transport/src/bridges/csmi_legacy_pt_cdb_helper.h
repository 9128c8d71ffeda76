#pragma once
// The vendor E0h CDB that carries an ATA command to RAID controllers behind CSMI which do not
// take the SAT ATA PASS-THROUGH CDB. It reaches the drive through the RAID layer's issue-IO hook
// (by SSP) and brings no ATA registers back. The sender, send_CSMI_Legacy_ATA_Passthrough, is
// declared in ata_helper.h.
#include <cstdint>

#include "ata_helper.h"
#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

constexpr uint32_t CSMI_LEGACY_CDB_LENGTH = 16;

// Fills the 16-byte CDB for the record. BAD_PARAMETER for null pointers; OS_COMMAND_NOT_AVAILABLE
// when the command cannot be expressed: a protocol without a code, a byte count above 1FFFFh, a
// block count above FFFFh, or ICC / AUX in use.
eReturnValues build_CSMI_Passthrough_CDB(uint8_t* cdb, const ataCommandRecord* ataCommandOptions);

// This CDB has no way to read registers back: always NOT_SUPPORTED.
eReturnValues get_RTFRs_From_CSMI_Legacy(tDevice* device, ataCommandRecord* ataCommandOptions,
                                         eReturnValues commandResult);

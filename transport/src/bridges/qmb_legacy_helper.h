#pragma once
// QMB USB-to-ATA bridges before SAT: the ATA task file in vendor CDB F0h, 12 bytes for 28-bit
// commands and 18 bytes for 48-bit ones, a 16-byte F0h CDB that reads the drive's returned
// registers back, and the CDB that switches the bridge's pass-through on or off. The sender,
// send_QMB_Legacy_Passthrough_Command, is declared in ata_helper.h.
#include <cstdint>

#include "ata_helper.h"
#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

constexpr uint32_t QMB_LEGACY_CDB28_LENGTH = 12;
constexpr uint32_t QMB_LEGACY_CDB48_LENGTH = 18;
constexpr uint32_t QMB_LEGACY_RTFR_CDB_LENGTH = 16;
constexpr uint32_t QMB_LEGACY_RTFR_LENGTH = 14;
constexpr uint32_t QMB_ENABLE_CDB_LENGTH = 12;
// The bridge's own eight-character key that unlocks its pass-through (CDB bytes 2 to 9).
constexpr char QMB_ENABLE_SIGNATURE[] = "QMBATAPT";

// Fills the CDB (room for 18 bytes) and its length for the record. NOT_SUPPORTED for a
// bidirectional transfer; BAD_PARAMETER for null pointers.
eReturnValues build_QMB_Legacy_CDB(uint8_t* cdb, uint8_t* cdbLength, const ataCommandRecord* ataCommandOptions);

// Reads the 14-byte register block back into returnedRegisters (only when the bridge marks it
// valid); OS_PASSTHROUGH_FAILURE as commandResult is returned without sending.
eReturnValues get_RTFRs_From_QMB_Legacy(tDevice* device, ataCommandRecord* ataCommandOptions,
                                        eReturnValues commandResult);

// Switches the bridge's ATA pass-through on (with its signature) or off; the result of the send.
eReturnValues enable_Disable_ATA_Passthrough(tDevice* device, bool enable);

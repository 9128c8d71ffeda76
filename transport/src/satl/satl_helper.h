#pragma once
// The software SCSI-to-ATA translator: answers SCSI commands (SPC, SBC, ZBC) for an ATA drive by
// issuing ATA commands and building the SCSI data and sense data itself, in the manner of SAT-4.
// The RAID pass-through hands it the SCSI commands addressed to a SATA drive behind a controller
// that takes only ATA commands; the ATA commands it issues go back down the ATA builders.
#include "common_public.h"
#include "return_codes.h"
#include "scsi_io_context.h"

// Translates one SCSI command. The SCSI outcome (GOOD, or CHECK CONDITION with its sense) is in
// the context's sense buffer (the record's last-sense buffer when the context has none), fixed
// or descriptor format as ataLogFlags.descriptorSense says; the result tells whether the
// translation ran: SUCCESS, NOT_SUPPORTED for a refused command, FAILURE, ... of the translation.
eReturnValues translate_SCSI_Command(tDevice* device, scsiIoContext* scsiIoCtx);

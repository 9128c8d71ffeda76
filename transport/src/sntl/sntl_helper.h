#pragma once
// The SCSI-to-NVMe translator: answers SCSI commands addressed to an NVMe drive with data and
// sense data, so every SCSI-level service works on NVMe drives.
#include "common_public.h"
#include "return_codes.h"
#include "scsi_io_context.h"

// Translates one SCSI command. Without a sense buffer in the context the record's lastSenseData
// is used; a record without NVMe identify data fetches it first. Every outcome is left in the
// sense data (fixed or descriptor format as the record's descriptorSense flag says; NO SENSE on
// success), which the send core decodes as for any SCSI device; an untranslated opcode answers
// ILLEGAL REQUEST, INVALID COMMAND OPERATION CODE and NOT_SUPPORTED.
eReturnValues sntl_Translate_SCSI_Command(tDevice* device, scsiIoContext* scsiIoCtx);

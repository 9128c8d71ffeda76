#pragma once
// The ATA command record's way to the drive: every ATA builder fills an ataCommandRecord and
// hands it to ata_Passthrough_Command, which picks the transport from the device's passthrough
// type (SAT ATA PASS-THROUGH, a legacy USB-to-ATA bridge CDB, or the legacy CSMI CDB).
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

// Sends the record through the transport of device->driveInfo.passthroughHacks.passthroughType and
// returns that transport's result unchanged:
//   ATA_PASSTHROUGH_SAT (0)                 -> send_SAT_Passthrough_Command (sat_helper.h)
//   ATA_PASSTHROUGH_CYPRESS..QMB (1-5)      -> the legacy bridge senders below
//   ATA_PASSTHROUGH_CSMI (31)               -> send_CSMI_Legacy_ATA_Passthrough
//   anything else (30, 99, NVMe kinds, ...) -> BAD_PARAMETER, nothing sent.
// A null device or record is BAD_PARAMETER too. The transport writes the record's
// returnedRegisters (and, for SAT and the bridges, the device's lastAtaRegisters).
eReturnValues ata_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions);

// SRST / hardware reset requests (protocols soft reset and hard reset), no data, all registers 0.
// They print nothing of their own.
eReturnValues ata_Soft_Reset(tDevice* device);
eReturnValues ata_Hard_Reset(tDevice* device);

// IDENTIFY DEVICE (ECh) / IDENTIFY PACKET DEVICE (A1h) into ptrData, which must hold at least
// 512 bytes (BAD_PARAMETER otherwise, nothing sent). On SUCCESS the 512 bytes are copied into
// driveInfo.identifyData.ataIdentify (unless ptrData is that area); when byte 510 holds the
// checksum signature A5h and the block does not sum to 0 the result is WARN_INVALID_CHECKSUM,
// the copy staying in place.
eReturnValues ata_Identify(tDevice* device, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Identify_Packet_Device(tDevice* device, uint8_t* ptrData, uint32_t dataSize);

// ---- Transports the dispatch hands records to (besides SAT) ----
// Legacy USB-to-ATA bridges that predate SAT, each wrapping the record in its vendor CDB.
eReturnValues send_Cypress_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions);
eReturnValues send_Prolific_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions);
eReturnValues send_TI_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions);
eReturnValues send_NEC_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions);
eReturnValues send_QMB_Legacy_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions);
// RAID controllers behind CSMI that only take ATA commands in the vendor E0h CDB.
eReturnValues send_CSMI_Legacy_ATA_Passthrough(tDevice* device, ataCommandRecord* ataCommandOptions);

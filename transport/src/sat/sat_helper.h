#pragma once
// SCSI / ATA Translation (SAT) ATA PASS-THROUGH: wraps an ataCommandRecord in the 12-, 16- or
// 32-byte CDB, sends it, and recovers the drive's returned registers from whichever place the
// translator left them (ATA Status Return descriptor, fixed-format sense, the results log page or
// a RETURN RESPONSE INFORMATION request), then maps the ATA status to a return code.
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"
#include "scsi_io_context.h"
#include "scsi_names.h" // the ATA PASS-THROUGH operation codes

constexpr uint32_t SAT_CDB_12_LENGTH = 12;
constexpr uint32_t SAT_CDB_16_LENGTH = 16;
constexpr uint32_t SAT_CDB_32_LENGTH = 32;

// Transfer byte bits.
constexpr uint8_t SAT_T_LENGTH_MASK = 0x03;
constexpr uint8_t SAT_BYT_BLOK = 0x04;
constexpr uint8_t SAT_T_DIR_IN = 0x08;
constexpr uint8_t SAT_T_TYPE = 0x10;
constexpr uint8_t SAT_CK_COND = 0x20;
// Protocol byte bit 0.
constexpr uint8_t SAT_EXTEND_BIT = 0x01;

// ATA PASS-THROUGH results log page and its descriptor.
constexpr uint8_t SAT_ATA_PASSTHROUGH_RESULTS_LOG_PAGE = 0x16;
constexpr uint8_t SAT_ATA_STATUS_RETURN_DESCRIPTOR = 0x09;
constexpr uint8_t SAT_ATA_STATUS_RETURN_DESCRIPTOR_LENGTH = 0x0C; // additional length
// Fixed-format sense ASC/ASCQ: ATA pass-through information available.
constexpr uint8_t SAT_ATA_PT_INFO_ASC = 0x00;
constexpr uint8_t SAT_ATA_PT_INFO_ASCQ = 0x1D;

// The whole exchange of one record: CDB build, send, returned registers, status evaluation and
// the single UDMA -> DMA retry (a successful retry sets ataCapabilityFlags.dmaMode to DMA).
// Fills ataCommandOptions->returnedRegisters and copies them into driveInfo.lastAtaRegisters;
// the sense data ends in driveInfo.lastSenseData. Changes in the record: timeoutSeconds (the
// effective time-out), forceCheckCondition (CHK devices), lengthLocation (TSPIU devices), count
// (the 512-byte fix-up) and, after the fallback, protocol.
eReturnValues send_SAT_Passthrough_Command(tDevice* device, ataCommandRecord* ataCommandOptions);

// Allocates (zeroed, device alignment) and fills the ATA PASS-THROUGH CDB for the record.
// *satCDB receives the CDB and *cdbLen its length (12, 16 or 32). The caller releases the CDB
// with safe_Free_aligned, also after a failure when *satCDB is not null. BAD_PARAMETER for a
// record the chosen CDB cannot carry, MEMORY_FAILURE when the allocation fails.
eReturnValues build_SAT_CDB(tDevice* device, uint8_t** satCDB, uint32_t* cdbLen, ataCommandRecord* ataCommandOptions);
// build_SAT_CDB into the caller's buffer of at least SAT_CDB_32_LENGTH bytes (the send core's
// context); *cdbLen is 0 when no opcode fits the record.
eReturnValues fill_SAT_CDB(tDevice* device, uint8_t* satCDB, uint32_t* cdbLen, ataCommandRecord* ataCommandOptions);

// ORs the SAT protocol (bits 4:1) for protocol/direction into cdb[byteIndex]. BAD_PARAMETER for
// PIO or UDMA without a data direction, the packet protocols and unknown values.
eReturnValues set_Protocol_Field(uint8_t* satCDB, eAtaProtocolKind protocol, eDataDirection direction,
                                 uint8_t protocolOffset);
// ORs multipleCount << 5 (MULTIPLE_COUNT, bits 7:5) into cdb[byteIndex].
void set_Multiple_Count(uint8_t* satCDB, uint8_t multipleCount, uint8_t protocolOffset);
// ORs T_LENGTH, and with a length location T_DIR, BYT_BLOK and T_TYPE, into cdb[byteIndex].
eReturnValues set_Transfer_Bits(uint8_t* satCDB, eAtaLengthLocation lengthLocation, eAtaTransferUnit transferUnit,
                                eDataDirection direction, uint8_t transferOffset);
// ORs CK_COND into cdb[byteIndex].
void set_Check_Condition_Bit(uint8_t* satCDB, uint8_t transferOffset);
// Places the task-file registers for the opcode in satCDB[0], after the 28-bit count fix-up
// (which changes the record). BAD_PARAMETER for an unknown opcode or a kind the opcode cannot
// carry (the 16-byte CDB refuses complete commands).
eReturnValues set_Registers(uint8_t* satCDB, ataCommandRecord* ataCommandOptions);

// Fills ataCommandOptions->returnedRegisters from the record's sense buffer (descriptor or fixed
// format, the results log or RETURN RESPONSE INFORMATION as the device's hacks allow), or
// synthesises status/error from the sense key when the command reached the device but the
// translator returned no registers. ioResult is the OS layer's result of the send. True when
// registers were obtained or synthesised.
bool get_Return_TFRs_From_Sense_Data(tDevice* device, ataCommandRecord* ataCommandOptions, eReturnValues ioResult);

// Registers from the first ATA Status Return descriptor (09h, length 0Ch) of descriptor-format
// sense. SUCCESS when found, FAILURE when none, BAD_PARAMETER when the sense is not descriptor
// format (or a pointer is null). Reads nothing at or beyond senseDataLength.
eReturnValues get_RTFRs_From_Descriptor_Format_Sense_Data(const uint8_t* ptrSenseData, uint32_t senseDataLength,
                                                          ataReturnedRegisters* rtfr);

// Registers from fixed-format sense 70h/71h with ASC 00h / ASCQ 1Dh, completed from an appended
// descriptor, the results log or a descriptor-format REQUEST SENSE when the upper bytes are
// needed. Writes ataCommandOptions->returnedRegisters. SUCCESS, WARNING_INCOMPLETE_RTFRS (upper
// bytes known non-zero but unreadable; they read FFh), FAILURE (nothing usable), BAD_PARAMETER
// (not that sense), MEMORY_FAILURE, or the results-log code. Reads nothing at or beyond
// senseDataLength.
eReturnValues get_RTFRs_From_Fixed_Format_Sense_Data(tDevice* device, const uint8_t* ptrSenseData,
                                                     uint32_t senseDataLength, ataCommandRecord* ataCommandOptions);

// Registers of log index logIndex + 1 from the ATA PASS-THROUGH results log page (16h).
// SUCCESS, NOT_SUPPORTED or MEMORY_FAILURE.
eReturnValues get_Return_TFRs_From_Passthrough_Results_Log(tDevice* device, ataReturnedRegisters* ataRTFRs,
                                                           uint16_t parameterCode);

// Asks the translator for the last command's registers with the RETURN RESPONSE INFORMATION
// protocol. SUCCESS, NOT_SUPPORTED, MEMORY_FAILURE or BAD_PARAMETER.
eReturnValues request_Return_TFRs_From_Device(tDevice* device, ataReturnedRegisters* rtfr);

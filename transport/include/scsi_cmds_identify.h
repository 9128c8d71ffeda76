#pragma once
// SCSI commands that tell what a device is and whether it is ready (SPC-5, SBC-4): INQUIRY,
// READ CAPACITY (10)/(16), TEST UNIT READY, REQUEST SENSE, REPORT LUNS, REPORT SUPPORTED
// OPERATION CODES and READ MEDIA SERIAL NUMBER.
//
// Every builder sends with the record's lastSenseData as sense buffer and a 15-second time-out
// (so max(defaultTimeout, 15) seconds), and returns the send core's result unchanged. A null
// device record is refused with BAD_PARAMETER before anything is printed or sent.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"
#include "scsi_io_context.h"

// INQUIRY. The allocation length in the CDB is the low 16 bits of dataLength; the transfer is
// dataLength bytes (none for 0). A successful standard INQUIRY (EVPD and CmdDt clear, page 0)
// copies up to 96 bytes into the record's inquiryData (unless pdata is that array) and sets
// scsiVersion from the version byte. An INQUIRY with EVPD keeps the VPD success and failure
// counters of scsiHacks and sets noVpdPages when the device shows it has none.
eReturnValues scsi_Inquiry(tDevice* device, uint8_t* pdata, uint32_t dataLength, uint8_t pageCode, bool evpd,
                           bool cmdDt);

// READ CAPACITY (10); data in only when dataLength is non-zero and pdata is not null.
eReturnValues scsi_Read_Capacity_10(tDevice* device, uint8_t* pdata, uint16_t dataLength);

// READ CAPACITY (16) (SERVICE ACTION IN (16), service action 10h).
eReturnValues scsi_Read_Capacity_16(tDevice* device, uint8_t* pdata, uint32_t allocationLength);

// TEST UNIT READY. When returnStatus is given, its sense key, ASC, ASCQ and FRU are filled from
// the command's sense data; its format byte keeps the caller's value.
eReturnValues scsi_Test_Unit_Ready(tDevice* device, scsiStatus* returnStatus);

// REQUEST SENSE. The CDB asks for at most 252 bytes; the transfer keeps dataSize.
// BAD_PARAMETER for a null buffer.
eReturnValues scsi_Request_Sense_Cmd(tDevice* device, bool descriptorBit, uint8_t* pdata, uint16_t dataSize);

// REPORT LUNS.
eReturnValues scsi_Report_Luns(tDevice* device, uint8_t selectReport, uint32_t allocationLength, uint8_t* ptrData);

// REPORT SUPPORTED OPERATION CODES (MAINTENANCE IN, service action 0Ch). A rejection teaches the
// record which forms the device lacks: noReportOpcodes, or reportAllOpcodes (reporting options 0)
// / reportSingleOpcodes (any other options) cleared.
eReturnValues scsi_Report_Supported_Operation_Codes(tDevice* device, bool rctd, uint8_t reportingOptions,
                                                    uint8_t requestedOperationCode, uint16_t requestedServiceAction,
                                                    uint32_t allocationLength, uint8_t* ptrData);

// READ MEDIA SERIAL NUMBER (SERVICE ACTION IN (12), service action 01h).
eReturnValues scsi_Read_Media_Serial_Number(tDevice* device, uint32_t allocationLength, uint8_t* ptrData);

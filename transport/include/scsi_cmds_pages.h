#pragma once
// SCSI log and mode page commands (SPC-5): LOG SENSE, LOG SELECT, MODE SENSE (6)/(10) and
// MODE SELECT (6)/(10).
//
// Many devices and USB bridges answer these badly (no subpages, only the 6-byte mode commands, no
// pages at all). The two sense builders therefore count their successes and invalid-field
// rejections in the record's scsiHacks (each counter stops at 255) and set noLogPages,
// noLogSubpages, noModePages, noModeSubpages, modePages6Only and useModeSense6ForSubpage0 from
// the sense data of a rejection. The page functions above consult those flags before choosing a
// command. Learning never changes a builder's result.
//
// Every builder sends with the record's lastSenseData as sense buffer and a 15-second time-out and
// returns the send core's result. Page codes are masked to 6 bits, page control to 2 bits. A null
// device record is refused with BAD_PARAMETER before anything is printed or sent.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// LOG SENSE; data in of allocationLength bytes (none for 0).
eReturnValues scsi_Log_Sense_Cmd(tDevice* device, bool saveParameters, uint8_t pageControl, uint8_t pageCode,
                                 uint8_t subpageCode, uint16_t paramPointer, uint8_t* ptrData,
                                 uint16_t allocationLength);

// LOG SELECT; data out of dataSize bytes when parameterListLength is non-zero.
eReturnValues scsi_Log_Select_Cmd(tDevice* device, bool pcr, bool sp, uint8_t pageControl, uint8_t pageCode,
                                  uint8_t subpageCode, uint16_t parameterListLength, uint8_t* ptrData,
                                  uint32_t dataSize);

// MODE SENSE (6); data in of allocationLength bytes (none for 0).
eReturnValues scsi_Mode_Sense_6(tDevice* device, uint8_t pageCode, uint8_t allocationLength, uint8_t subPageCode,
                                bool dbd, uint32_t pageControl, uint8_t* ptrData);

// MODE SENSE (10). The CDB carries the low 16 bits of allocationLength; the transfer is the
// whole allocationLength (none for 0).
eReturnValues scsi_Mode_Sense_10(tDevice* device, uint8_t pageCode, uint32_t allocationLength, uint8_t subPageCode,
                                 bool dbd, bool llbaa, uint32_t pageControl, uint8_t* ptrData);

// MODE SELECT (6); data out of dataSize bytes when parameterListLength is non-zero.
eReturnValues scsi_Mode_Select_6(tDevice* device, uint8_t parameterListLength, bool pageFormat, bool savePages,
                                 bool rtd, uint8_t* ptrData, uint32_t dataSize);

// MODE SELECT (10); data out of dataSize bytes when parameterListLength is non-zero.
eReturnValues scsi_Mode_Select_10(tDevice* device, uint16_t parameterListLength, bool pageFormat, bool savePages,
                                  bool rtd, uint8_t* ptrData, uint32_t dataSize);

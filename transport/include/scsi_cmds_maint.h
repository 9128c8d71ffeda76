#pragma once
// SPC commands that manage the device rather than its blocks: the MAINTENANCE IN reports and
// MAINTENANCE OUT settings, PERSISTENT RESERVE IN/OUT, READ ATTRIBUTE and WRITE ATTRIBUTE.
// Every builder sends through the SCSI send core with the record's lastSenseData as sense buffer
// and the 15-second time-out, and returns the send result unchanged. A data phase exists only
// when the length that governs it is non-zero; a null buffer with a non-zero length is refused
// by the send core with BAD_PARAMETER.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ---- MAINTENANCE IN (A3h) ----
eReturnValues scsi_Report_Aliases(tDevice* device, uint32_t allocationLength, uint8_t* ptrData);
// The information type keeps bits 6:0 (it goes into byte 10 bits 7:1).
eReturnValues scsi_Report_Identifying_Information(tDevice* device, uint16_t restricted, uint32_t allocationLength,
                                                  uint8_t identifyingInformationType, uint8_t* ptrData);
// priorityReported keeps bits 1:0.
eReturnValues scsi_Report_Priority(tDevice* device, uint8_t priorityReported, uint32_t allocationLength,
                                   uint8_t* ptrData);
eReturnValues scsi_Report_Supported_Task_Management_Functions(tDevice* device, bool repd, uint32_t allocationLength,
                                                              uint8_t* ptrData);
eReturnValues scsi_Report_Timestamp(tDevice* device, uint32_t allocationLength, uint8_t* ptrData);

// ---- MAINTENANCE OUT (A4h) ----
// Where a data size is taken, it is what the OS moves; the CDB carries the parameter list length.
eReturnValues scsi_Set_Identifying_Information(tDevice* device, uint16_t restricted, uint32_t parameterListLength,
                                               uint8_t identifyingInformationType, uint8_t* ptrData, uint32_t dataSize);
// itlNexusToSet keeps bits 1:0.
eReturnValues scsi_Set_Priority(tDevice* device, uint8_t itlNexusToSet, uint32_t parameterListLength, uint8_t* ptrData,
                                uint32_t dataSize);
eReturnValues scsi_Set_Target_Port_Groups(tDevice* device, uint32_t parameterListLength, uint8_t* ptrData,
                                          uint32_t dataSize);
eReturnValues scsi_Set_Timestamp(tDevice* device, uint32_t parameterListLength, uint8_t* ptrData);
eReturnValues scsi_Remove_I_T_Nexus(tDevice* device, uint32_t parameterListLength, uint8_t* ptrData, uint32_t dataSize);

// ---- PERSISTENT RESERVE ----
// No data phase without a buffer; the command is sent all the same.
eReturnValues scsi_Persistent_Reserve_In(tDevice* device, uint8_t serviceAction, uint16_t allocationLength,
                                         uint8_t* ptrData);
// Scope and type keep their low 4 bits each.
eReturnValues scsi_Persistent_Reserve_Out(tDevice* device, uint8_t serviceAction, uint8_t scope, uint8_t type,
                                          uint32_t parameterListLength, uint8_t* ptrData);

// ---- ATTRIBUTES ----
// restricted is the 24-bit value of bytes 2-4.
eReturnValues scsi_Read_Attribute(tDevice* device, uint8_t serviceAction, uint32_t restricted,
                                  uint8_t logicalVolumeNumber, uint8_t partitionNumber,
                                  uint16_t firstAttributeIdentifier, uint32_t allocationLength, bool cache,
                                  uint8_t* ptrData);
eReturnValues scsi_Write_Attribute(tDevice* device, bool writeThruCache, uint32_t restricted,
                                   uint8_t logicalVolumeNumber, uint8_t partitionNumber, uint32_t parameterListLength,
                                   uint8_t* ptrData);

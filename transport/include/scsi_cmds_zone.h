#pragma once
// ZBC zone commands (ZONE MANAGEMENT OUT and IN) and the SBC storage-element depopulation
// commands (GET PHYSICAL ELEMENT STATUS, REMOVE ELEMENT AND TRUNCATE, REMOVE ELEMENT AND MODIFY
// ZONES, RESTORE ELEMENTS AND REBUILD). Every builder sends through the SCSI send core with the
// record's lastSenseData as sense buffer and returns the send result unchanged.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

// ZONE MANAGEMENT OUT and IN service actions.
enum eScsiZoneAction : uint32_t
{
    SCSI_ZM_ACTION_REPORT_ZONES = 0x00, // ZONE MANAGEMENT IN
    SCSI_ZM_ACTION_CLOSE_ZONE = 0x01,
    SCSI_ZM_ACTION_FINISH_ZONE = 0x02,
    SCSI_ZM_ACTION_OPEN_ZONE = 0x03,
    SCSI_ZM_ACTION_RESET_WRITE_POINTERS = 0x04,
    SCSI_ZM_ACTION_SEQUENTIALIZE_ZONE = 0x05,
    SCSI_ZM_ACTION_REPORT_REALMS = 0x06,       // ZONE MANAGEMENT IN
    SCSI_ZM_ACTION_REPORT_ZONE_DOMAINS = 0x07, // ZONE MANAGEMENT IN
    SCSI_ZM_ACTION_ZONE_ACTIVATE = 0x08,       // ZONE MANAGEMENT IN
    SCSI_ZM_ACTION_ZONE_QUERY = 0x09,          // ZONE MANAGEMENT IN
};

// ---- ZONE MANAGEMENT OUT ----
// BAD_PARAMETER (nothing printed or sent) for a service action other than 01h to 05h.
// byte1Bits7to5 keeps bits 7:5; byte14Bits7to1 keeps bits 7:1 (bit 0 is ALL).
eReturnValues scsi_Zone_Management_Out_Std_Format_CDB(tDevice* device, uint32_t serviceAction, uint64_t zoneID,
                                                      uint16_t zoneCount, bool all, uint16_t bytes10To11,
                                                      uint8_t byte1Bits7to5, uint8_t byte14Bits7to1);
// With all set, zone ID and zone count are sent as 0 whatever was passed.
eReturnValues scsi_Close_Zone(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount);
eReturnValues scsi_Finish_Zone(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount);
eReturnValues scsi_Open_Zone(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount);
eReturnValues scsi_Reset_Write_Pointers(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount);
eReturnValues scsi_Sequentialize_Zone(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount);

// ---- ZONE MANAGEMENT IN ----
// Report form: service actions 00h, 06h and 07h, else BAD_PARAMETER. Reporting options keep
// bits 5:0. Data in is requested for allocationLength bytes, also when that is 0.
eReturnValues scsi_Zone_Management_In_Report(tDevice* device, uint32_t serviceAction, uint8_t byte1Bits7to5,
                                             uint64_t zoneLocator, bool partial, uint32_t reportingOptions,
                                             uint32_t allocationLength, uint8_t* ptrData);
// Zone-domain form: service actions 08h and 09h, else BAD_PARAMETER.
eReturnValues scsi_Zone_Management_In_ZD(tDevice* device, uint32_t serviceAction, bool all, uint64_t zoneID,
                                         uint16_t numberOfZones, uint8_t otherZoneDomainID, uint16_t allocationLength,
                                         uint8_t* ptrData);
eReturnValues scsi_Report_Zones(tDevice* device, uint32_t reportingOptions, bool partial, uint32_t allocationLength,
                                uint64_t zoneStartLBA, uint8_t* ptrData);
eReturnValues scsi_Report_Realms(tDevice* device, uint32_t reportingOptions, uint32_t allocationLength,
                                 uint64_t realmLocator, uint8_t* ptrData);
eReturnValues scsi_Report_Zone_Domains(tDevice* device, uint32_t reportingOptions, uint32_t allocationLength,
                                       uint64_t zoneDomainLocator, uint8_t* ptrData);
eReturnValues scsi_Zone_Activate(tDevice* device, bool all, uint64_t zoneID, uint16_t numberOfZones,
                                 uint8_t otherZoneDomainID, uint16_t allocationLength, uint8_t* ptrData);
eReturnValues scsi_Zone_Query(tDevice* device, bool all, uint64_t zoneID, uint16_t numberOfZones,
                              uint8_t otherZoneDomainID, uint16_t allocationLength, uint8_t* ptrData);

// ---- Storage-element depopulation ----
// Filter keeps bits 1:0, report type bits 3:0.
eReturnValues scsi_Get_Physical_Element_Status(tDevice* device, uint32_t startingElement, uint32_t allocationLength,
                                               uint8_t filter, uint8_t reportType, uint8_t* ptrData);
// The three element-changing commands wait without limit where the OS allows it.
eReturnValues scsi_Remove_And_Truncate(tDevice* device, uint64_t requestedCapacity, uint32_t elementIdentifier);
eReturnValues scsi_Remove_Element_And_Modify_Zones(tDevice* device, uint32_t elementIdentifier);
eReturnValues scsi_Restore_Elements_And_Rebuild(tDevice* device);

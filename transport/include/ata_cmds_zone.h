#pragma once
// ZAC zone commands (ZAC MANAGEMENT IN 4Ah and OUT 9Fh with their actions) and the commands that
// reconfigure a drive's physical elements or sector layout. Each fills an ataCommandRecord,
// sends it through ata_Passthrough_Command and returns its result unchanged; argument checks that
// fail answer BAD_PARAMETER without sending or printing. The buffers are not tested: callers pass
// one of at least the data size. A non-zero AUX value travels in AUX bits 31:16 and makes the
// command a complete (32-byte CDB) command.
#include <cstdint>

#include "ata_types.h"
#include "common_public.h"
#include "return_codes.h"

// ZAC MANAGEMENT action codes.
enum eAtaZacAction : uint8_t
{
    ATA_ZAC_REPORT_ZONES = 0x00, // IN
    ATA_ZAC_CLOSE_ZONE = 0x01,
    ATA_ZAC_FINISH_ZONE = 0x02,
    ATA_ZAC_OPEN_ZONE = 0x03,
    ATA_ZAC_RESET_WRITE_POINTERS = 0x04,
    ATA_ZAC_SEQUENTIALIZE_ZONE = 0x05,
    ATA_ZAC_REPORT_REALMS = 0x06,       // IN
    ATA_ZAC_REPORT_ZONE_DOMAINS = 0x07, // IN
    ATA_ZAC_ZONE_ACTIVATE = 0x08,       // IN
    ATA_ZAC_ZONE_QUERY = 0x09,          // IN
};

// Actions 00h and 06h to 09h, data in by DMA (BAD_PARAMETER without a DMA mode); the return
// page count (512-byte pages) goes into the count registers. Feature bits 7:5 come from
// actionSpecificFeatureBits.
eReturnValues ata_ZAC_Management_In(tDevice* device, uint8_t action, uint8_t actionSpecificFeatureExt,
                                    uint8_t actionSpecificFeatureBits, uint16_t returnPageCount,
                                    uint64_t actionSpecificLBA, uint16_t actionSpecificAUX, uint8_t* ptrData,
                                    uint32_t dataSize);
// Actions 01h to 05h, all non-data; the count value is the zone count.
eReturnValues ata_ZAC_Management_Out(tDevice* device, uint8_t action, uint8_t actionSpecificFeatureExt,
                                     uint16_t countValue, uint64_t actionSpecificLBA, uint16_t actionSpecificAUX,
                                     uint8_t* ptrData, uint32_t dataSize);

eReturnValues ata_Report_Zones_Ext(tDevice* device, uint8_t reportingOptions, bool partial, uint16_t returnPageCount,
                                   uint64_t zoneLocator, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Report_Realms_Ext(tDevice* device, uint8_t reportingOptions, uint16_t returnPageCount,
                                    uint64_t startingLBA, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Report_Zone_Domains_Ext(tDevice* device, uint8_t reportingOptions, uint16_t returnPageCount,
                                          uint64_t startingLBA, uint8_t* ptrData, uint32_t dataSize);
// With nozsrc clear, feature bit 5 is set and the number of zones travels in AUX; with it set,
// neither.
eReturnValues ata_Zone_Activate_Ext(tDevice* device, bool all, uint16_t returnPageCount, uint64_t zoneID, bool nozsrc,
                                    uint16_t numberOfZones, uint8_t otherZoneDomainID, uint8_t* ptrData,
                                    uint32_t dataSize);
eReturnValues ata_Zone_Query_Ext(tDevice* device, bool all, uint16_t returnPageCount, uint64_t zoneID, bool nozsrc,
                                 uint16_t numberOfZones, uint8_t otherZoneDomainID, uint8_t* ptrData,
                                 uint32_t dataSize);
// With all set, the zone ID and zone count are sent as 0 whatever was passed.
eReturnValues ata_Close_Zone_Ext(tDevice* device, bool closeAll, uint64_t zoneID, uint16_t zoneCount);
eReturnValues ata_Finish_Zone_Ext(tDevice* device, bool finishAll, uint64_t zoneID, uint16_t zoneCount);
eReturnValues ata_Open_Zone_Ext(tDevice* device, bool openAll, uint64_t zoneID, uint16_t zoneCount);
eReturnValues ata_Reset_Write_Pointers_Ext(tDevice* device, bool resetAll, uint64_t zoneID, uint16_t zoneCount);
eReturnValues ata_Sequentialize_Zone_Ext(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount);

// Element and configuration commands (48-bit). The three element commands and MUTATE EXT run
// without a time-out; SET SECTOR CONFIGURATION EXT waits 3600 seconds.
eReturnValues ata_Get_Physical_Element_Status(tDevice* device, uint8_t filter, uint8_t reportType,
                                              uint64_t startingElement, uint8_t* ptrData, uint32_t dataSize);
eReturnValues ata_Remove_Element_And_Truncate(tDevice* device, uint32_t elementIdentifier, uint64_t requestedMaxLBA);
eReturnValues ata_Remove_Element_And_Modify_Zones(tDevice* device, uint32_t elementIdentifier);
eReturnValues ata_Restore_Elements_And_Rebuild(tDevice* device);
eReturnValues ata_Mutate_Ext(tDevice* device, bool requestedGetFeatureSettings, uint32_t requestedConfigurationID);
eReturnValues ata_Set_Sector_Configuration_Ext(tDevice* device, uint16_t commandCheck,
                                               uint8_t sectorConfigurationDescriptorIndex);

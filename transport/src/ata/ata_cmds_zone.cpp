// ATA zone (ZAC MANAGEMENT IN and OUT), physical element and sector reconfiguration command
// builders.
#include "ata_cmds_zone.h"

#include "ata/ata_cmds_common.h"
#include "ata_names.h"
#include "linux/sg_helper_internal.h" // os_Is_Infinite_Timeout_Supported

using namespace ata_cmds_detail;

namespace
{
// Without infinite time-outs, the largest whole number of seconds whose milliseconds fit in 32
// bits.
constexpr uint32_t NO_TIMEOUT_FALLBACK_SECONDS = 4294967;
// This is a marker for "never time out", not a duration: in milliseconds it would not fit in 32
// bits. It is only used after os_Is_Infinite_Timeout_Supported has said yes.
constexpr uint32_t INFINITE_TIMEOUT_SECONDS = 0xFFFFFFFF;
constexpr uint32_t SET_SECTOR_CONFIGURATION_TIMEOUT_SECONDS = 3600;

// AUX bits 31:16; a command that carries AUX needs the complete (32-byte CDB) form.
void set_Aux_High(ataCommandRecord* cmd, uint16_t aux)
{
    // Call this after commandKind has been set, because a later assignment would undo the switch
    // to the complete form. A zero AUX leaves the record as it was, so such commands keep the
    // 48-bit form. For 0x0102, aux3 becomes 0x02 and aux4 becomes 0x01.
    if (aux != 0)
    {
        cmd->commandKind = ATA_CMD_COMPLETE;
        cmd->taskFile.aux3 = static_cast<uint8_t>(aux);
        cmd->taskFile.aux4 = static_cast<uint8_t>(aux >> 8);
    }
}

// A 48-bit non-data command with the standard device register (no LBA bit).
ataCommandRecord non_Data_48(const tDevice* device, uint8_t command)
{
    return non_Data_Record(device, ATA_CMD_48BIT, command);
}

// Element identifier: bits 15:0 in count, 23:16 in feature, 31:24 in feature ext.
void set_Element_Identifier(ataTaskFileRegisters* tf, uint32_t elementIdentifier)
{
    // For identifier 0x01020304, count becomes 0x0304, feature 0x02 and feature ext 0x01. Both
    // feature bytes are taken by this, so a command that uses an element identifier has no room
    // there for other options.
    set_Count_16(*tf, static_cast<uint16_t>(elementIdentifier));
    tf->feature = static_cast<uint8_t>(elementIdentifier >> 16);
    tf->featureExt = static_cast<uint8_t>(elementIdentifier >> 24);
}

// Depopulation and mutation can run for hours.
uint32_t long_Running_Timeout(void)
{
    // The fallback of 4294967 seconds is 4294967000 ms, just under the 32-bit limit of 4294967295;
    // one second more would wrap around to a very short time-out.
    return os_Is_Infinite_Timeout_Supported() ? INFINITE_TIMEOUT_SECONDS : NO_TIMEOUT_FALLBACK_SECONDS;
}

// Lists the actions that ata_ZAC_Management_In will send; any other code is refused there with
// BAD_PARAMETER. A new data-in action has to be added here as well as getting its own wrapper.
bool zac_In_Action(uint8_t action)
{
    switch (action)
    {
    case ATA_ZAC_REPORT_ZONES:
    case ATA_ZAC_REPORT_REALMS:
    case ATA_ZAC_REPORT_ZONE_DOMAINS:
    case ATA_ZAC_ZONE_ACTIVATE:
    case ATA_ZAC_ZONE_QUERY:
        return true;
    default:
        return false;
    }
}

// Shared by the close, finish, open, reset and sequentialize calls, which differ only in the
// action code. With `all` set, feature ext is 0x01 and the caller's zone ID and count are replaced
// by zero, so passing them does no harm. The null check on device is left to
// ata_ZAC_Management_Out.
eReturnValues zone_Out_Wrapper(tDevice* device, uint8_t action, bool all, uint64_t zoneID, uint16_t zoneCount)
{
    // ALL addresses every zone; the zone ID and count then have no meaning.
    return ata_ZAC_Management_Out(device, action, all ? 0x01 : 0x00, all ? 0 : zoneCount, all ? 0 : zoneID, 0, nullptr,
                                  0);
}

// Shared by activate and query. `all` becomes feature bit 7, and the other zone domain ID travels
// in feature ext. With `all` true and nozsrc false, the option bits are 0x80 | 0x20 = 0xA0, which
// are later merged with the action code in the same register.
eReturnValues zone_Domain_Wrapper(tDevice* device, uint8_t action, bool all, uint16_t returnPageCount, uint64_t zoneID,
                                  bool nozsrc, uint16_t numberOfZones, uint8_t otherZoneDomainID, uint8_t* ptrData,
                                  uint32_t dataSize)
{
    uint8_t featureBits = all ? 0x80 : 0x00;
    uint16_t aux = 0;
    if (!nozsrc)
    {
        // The zone count travels in AUX, announced by feature bit 5.
        featureBits |= 0x20;
        // With nozsrc true, numberOfZones is ignored and AUX stays zero, so the command is not
        // switched to the complete form. A non-zero count here makes set_Aux_High switch it.
        aux = numberOfZones;
    }
    return ata_ZAC_Management_In(device, action, otherZoneDomainID, featureBits, returnPageCount, zoneID, aux, ptrData,
                                 dataSize);
}
} // namespace

// Common path of the report, activate and query calls. The action and the device are checked
// before anything is built, and a BAD_PARAMETER return means no command was sent. The meaning of
// feature ext, LBA and AUX depends on the action, so the wrappers lay those values out and this
// function only places them in registers.
eReturnValues ata_ZAC_Management_In(tDevice* device, uint8_t action, uint8_t actionSpecificFeatureExt,
                                    uint8_t actionSpecificFeatureBits, uint16_t returnPageCount,
                                    uint64_t actionSpecificLBA, uint16_t actionSpecificAUX, uint8_t* ptrData,
                                    uint32_t dataSize)
{
    if (device == nullptr || !zac_In_Action(action))
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = ataCommandRecord();
    // Fills in cmd.protocol as well as testing it, so it has to run before the record is sent. If
    // it fails, the function gives up without falling back to another transfer mode.
    if (!dma_Protocol(device, cmd.protocol))
    {
        return BAD_PARAMETER;
    }
    cmd.commandKind = ATA_CMD_48BIT;
    cmd.direction = XFER_DATA_IN;
    cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    // The device learns the transfer length from the count register, in 512-byte blocks.
    // returnPageCount and dataSize are not derived from each other here, so the caller must keep
    // them in step: a 4096-byte buffer goes with a count of 8.
    cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
    cmd.dataBuffer = ptrData;
    cmd.dataSize = dataSize;
    cmd.taskFile.command = ATA_ZAC_MANAGEMENT_IN;
    // The action shares this register with the option bits. The mask lets only bits 7:5 of the
    // options through, so stray low bits cannot turn the action into a different one.
    cmd.taskFile.feature = static_cast<uint8_t>(action | (actionSpecificFeatureBits & 0xE0));
    cmd.taskFile.featureExt = actionSpecificFeatureExt;
    set_Count_16(cmd.taskFile, returnPageCount);
    set_Lba_48(cmd.taskFile, actionSpecificLBA);
    cmd.taskFile.deviceHead = std_Device_Register(device, true);
    set_Aux_High(&cmd, actionSpecificAUX);
    return send_Announced(device, cmd, "Sending ATA Zone Management In", "Zone Management In");
}

// Counterpart of ata_ZAC_Management_In for actions without a data phase. The buffer arguments only
// keep the two signatures alike; their values have no effect.
eReturnValues ata_ZAC_Management_Out(tDevice* device, uint8_t action, uint8_t actionSpecificFeatureExt,
                                     uint16_t countValue, uint64_t actionSpecificLBA, uint16_t actionSpecificAUX,
                                     uint8_t* ptrData, uint32_t dataSize)
{
    // Every action defined so far moves no data.
    (void)ptrData;
    (void)dataSize;
    // Both bounds are inclusive. An action whose code lies outside them is refused, so adding one
    // means widening this test.
    if (device == nullptr || action < ATA_ZAC_CLOSE_ZONE || action > ATA_ZAC_SEQUENTIALIZE_ZONE)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_48(device, ATA_ZAC_MANAGEMENT_OUT);
    cmd.taskFile.feature = action;
    cmd.taskFile.featureExt = actionSpecificFeatureExt;
    // The zone count of the zone actions (0 and 1 both mean one zone).
    set_Count_16(cmd.taskFile, countValue);
    set_Lba_48(cmd.taskFile, actionSpecificLBA);
    // Replaces the device register that non_Data_48 filled in without the LBA bit.
    cmd.taskFile.deviceHead = std_Device_Register(device, true);
    // zone_Out_Wrapper passes zero, so the zone actions stay in the 48-bit form; only a direct
    // caller with a non-zero AUX gets the complete form.
    set_Aux_High(&cmd, actionSpecificAUX);
    return send_Announced(device, cmd, "Sending ATA Zone Management Out", "Zone Management Out");
}

eReturnValues ata_Report_Zones_Ext(tDevice* device, uint8_t reportingOptions, bool partial, uint16_t returnPageCount,
                                   uint64_t zoneLocator, uint8_t* ptrData, uint32_t dataSize)
{
    // The reporting options share feature ext with the partial flag in bit 7: option 0x01 with
    // partial gives 0x81. The options are merged unmasked, so they are expected to leave bit 7
    // clear.
    const uint8_t featureExt = static_cast<uint8_t>(reportingOptions | (partial ? 0x80 : 0x00));
    return ata_ZAC_Management_In(device, ATA_ZAC_REPORT_ZONES, featureExt, 0, returnPageCount, zoneLocator, 0, ptrData,
                                 dataSize);
}

// The reporting options fill feature ext unchanged, as there is no partial flag to merge in.
// Feature option bits and AUX are zero, so the command keeps the 48-bit form.
eReturnValues ata_Report_Realms_Ext(tDevice* device, uint8_t reportingOptions, uint16_t returnPageCount,
                                    uint64_t startingLBA, uint8_t* ptrData, uint32_t dataSize)
{
    return ata_ZAC_Management_In(device, ATA_ZAC_REPORT_REALMS, reportingOptions, 0, returnPageCount, startingLBA, 0,
                                 ptrData, dataSize);
}

eReturnValues ata_Report_Zone_Domains_Ext(tDevice* device, uint8_t reportingOptions, uint16_t returnPageCount,
                                          uint64_t startingLBA, uint8_t* ptrData, uint32_t dataSize)
{
    return ata_ZAC_Management_In(device, ATA_ZAC_REPORT_ZONE_DOMAINS, reportingOptions, 0, returnPageCount, startingLBA,
                                 0, ptrData, dataSize);
}

// Differs from ata_Zone_Query_Ext only in the action code, so a change to how the arguments are
// encoded belongs in zone_Domain_Wrapper, where it reaches both.
eReturnValues ata_Zone_Activate_Ext(tDevice* device, bool all, uint16_t returnPageCount, uint64_t zoneID, bool nozsrc,
                                    uint16_t numberOfZones, uint8_t otherZoneDomainID, uint8_t* ptrData,
                                    uint32_t dataSize)
{
    return zone_Domain_Wrapper(device, ATA_ZAC_ZONE_ACTIVATE, all, returnPageCount, zoneID, nozsrc, numberOfZones,
                               otherZoneDomainID, ptrData, dataSize);
}

eReturnValues ata_Zone_Query_Ext(tDevice* device, bool all, uint16_t returnPageCount, uint64_t zoneID, bool nozsrc,
                                 uint16_t numberOfZones, uint8_t otherZoneDomainID, uint8_t* ptrData, uint32_t dataSize)
{
    return zone_Domain_Wrapper(device, ATA_ZAC_ZONE_QUERY, all, returnPageCount, zoneID, nozsrc, numberOfZones,
                               otherZoneDomainID, ptrData, dataSize);
}

eReturnValues ata_Close_Zone_Ext(tDevice* device, bool closeAll, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out_Wrapper(device, ATA_ZAC_CLOSE_ZONE, closeAll, zoneID, zoneCount);
}

eReturnValues ata_Finish_Zone_Ext(tDevice* device, bool finishAll, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out_Wrapper(device, ATA_ZAC_FINISH_ZONE, finishAll, zoneID, zoneCount);
}

eReturnValues ata_Open_Zone_Ext(tDevice* device, bool openAll, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out_Wrapper(device, ATA_ZAC_OPEN_ZONE, openAll, zoneID, zoneCount);
}

// Resetting a write pointer empties the zone, so its data is lost. With resetAll this applies
// beyond the given zoneID, which is then not sent at all.
eReturnValues ata_Reset_Write_Pointers_Ext(tDevice* device, bool resetAll, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out_Wrapper(device, ATA_ZAC_RESET_WRITE_POINTERS, resetAll, zoneID, zoneCount);
}

eReturnValues ata_Sequentialize_Zone_Ext(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out_Wrapper(device, ATA_ZAC_SEQUENTIALIZE_ZONE, all, zoneID, zoneCount);
}

eReturnValues ata_Get_Physical_Element_Status(tDevice* device, uint8_t filter, uint8_t reportType,
                                              uint64_t startingElement, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = ataCommandRecord();
    // The null test above has to come first, since the device is handed on from here.
    if (!dma_Protocol(device, cmd.protocol))
    {
        return BAD_PARAMETER;
    }
    cmd.commandKind = ATA_CMD_48BIT;
    cmd.direction = XFER_DATA_IN;
    cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
    cmd.dataBuffer = ptrData;
    cmd.dataSize = dataSize;
    cmd.taskFile.command = ATA_GET_PHYSICAL_ELEMENT_STATUS;
    // The filter occupies bits 7:6 and the report type bits 3:0: filter 1 with type 1 gives 0x41.
    // The cast drops filter bits above the lowest two.
    cmd.taskFile.featureExt = static_cast<uint8_t>((filter << 6) | (reportType & 0x0F));
    // Converts bytes to whole 512-byte blocks, rounding down: 4096 gives 8 and 1000 gives 1. A
    // buffer size should therefore be a multiple of 512.
    set_Count_16(cmd.taskFile, dataSize >> 9);
    set_Lba_48(cmd.taskFile, startingElement);
    cmd.taskFile.deviceHead = std_Device_Register(device);
    return send_Announced(device, cmd, "Sending ATA Get Physical Element Status", "Get Physical Element Status");
}

// The element identifier uses the count and feature registers, which leaves the LBA registers free
// for the requested maximum LBA. That value is passed on without any check.
eReturnValues ata_Remove_Element_And_Truncate(tDevice* device, uint32_t elementIdentifier, uint64_t requestedMaxLBA)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_48(device, ATA_REMOVE_ELEMENT_AND_TRUNCATE);
    set_Element_Identifier(&cmd.taskFile, elementIdentifier);
    set_Lba_48(cmd.taskFile, requestedMaxLBA);
    cmd.timeoutSeconds = long_Running_Timeout();
    return send_Announced(device, cmd, "Sending ATA Remove And Truncate", "Remove And Truncate");
}

eReturnValues ata_Remove_Element_And_Modify_Zones(tDevice* device, uint32_t elementIdentifier)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_48(device, ATA_REMOVE_ELEMENT_AND_MODIFY_ZONES);
    set_Element_Identifier(&cmd.taskFile, elementIdentifier);
    cmd.timeoutSeconds = long_Running_Timeout();
    return send_Announced(device, cmd, "Sending ATA Remove And Modify Zones", "Remove And Modify Zones");
}

// Takes no element identifier: apart from the time-out, the record goes out just as non_Data_48
// built it.
eReturnValues ata_Restore_Elements_And_Rebuild(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_48(device, ATA_RESTORE_ELEMENTS_AND_REBUILD);
    cmd.timeoutSeconds = long_Running_Timeout();
    return send_Announced(device, cmd, "Sending ATA Restore Elements and Rebuild", "Restore Elements and Rebuild");
}

eReturnValues ata_Mutate_Ext(tDevice* device, bool requestedGetFeatureSettings, uint32_t requestedConfigurationID)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_48(device, ATA_MUTATE_EXT);
    cmd.taskFile.feature = requestedGetFeatureSettings ? 0x01 : 0x00;
    // The ID has 32 bits, so the upper 16 of the 48 LBA bits are zero.
    set_Lba_48(cmd.taskFile, requestedConfigurationID);
    cmd.timeoutSeconds = long_Running_Timeout();
    return send_Announced(device, cmd, "Sending ATA Mutate Ext", "Mutate Ext");
}

eReturnValues ata_Set_Sector_Configuration_Ext(tDevice* device, uint16_t commandCheck,
                                               uint8_t sectorConfigurationDescriptorIndex)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = non_Data_48(device, ATA_SET_SECTOR_CONFIGURATION_EXT);
    set_Feature_16(cmd.taskFile, commandCheck);
    // Only three bits are sent, so an index above 7 is not rejected but wraps: 9 selects
    // descriptor 1. Callers have to check the range themselves.
    cmd.taskFile.count = static_cast<uint8_t>(sectorConfigurationDescriptorIndex & 0x07);
    // Reformatting to another sector layout takes long, but not without bound.
    cmd.timeoutSeconds = SET_SECTOR_CONFIGURATION_TIMEOUT_SECONDS;
    return send_Announced(device, cmd, "Sending ATA Set Sector Configuration Ext", "Set Sector Configuration Ext");
}

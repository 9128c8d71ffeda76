// ZBC zone management and SBC storage-element depopulation command builders.
#include "scsi_cmds_zone.h"

#include "scsi_cmds_block.h" // scsi_No_Limit_Timeout_Seconds
#include "scsi/scsi_cmds_common.h"
#include "scsi_helper.h"
#include "scsi_names.h"

using namespace scsi_cmds_detail;

namespace
{
// Both ZONE MANAGEMENT IN forms ask for data in even with allocation length 0, so, unlike the
// other builders, they hand the data phase to the send core exactly as given.
eReturnValues zone_Management_In(tDevice* device, const uint8_t (&cdb)[16], uint32_t allocationLength, uint8_t* ptrData)
{
    // These calls do not go through send_And_Report, so the start and result messages are issued
    // here, around the send. Both callers have already refused a null device, which the driveInfo
    // access below relies on.
    announce(device, "Sending SCSI Zone Management In");
    // The sense buffer passed in is the device's own lastSenseData, so the send core has nothing
    // to copy back afterwards. A null ptrData is accepted only with allocation length 0; with a
    // larger length the core returns BAD_PARAMETER and sends nothing.
    eReturnValues ret = scsi_Send_Cdb(device, cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN,
                                      device->driveInfo.lastSenseData, static_cast<uint32_t>(SENSE_DATA_SIZE),
                                      SCSI_DEFAULT_COMMAND_TIMEOUT_SECONDS);
    print_Result(device, "Zone Management In", ret);
    return ret;
}

// Common path of the five zone actions below, which differ only in service action. A null device
// passes straight through, because the CDB builder checks it.
eReturnValues zone_Out(tDevice* device, uint32_t serviceAction, bool all, uint64_t zoneID, uint16_t zoneCount)
{
    // ALL addresses every zone: the zone ID and count fields must then be zero.
    return scsi_Zone_Management_Out_Std_Format_CDB(device, serviceAction, all ? 0 : zoneID, all ? 0 : zoneCount, all, 0,
                                                   0, 0);
}

// The 16-byte 9Eh form shared by the depopulation commands.
void element_Cdb(uint8_t (&cdb)[16], uint8_t serviceAction)
{
    // The opcode is shared, so byte 1 alone selects the command. The other bytes stay as the
    // caller zeroed them, and the caller adds its own fields afterwards.
    cdb[0] = SCSI_OP_SERVICE_ACTION_IN_16;
    cdb[1] = serviceAction;
}
} // namespace

// General form of the command. The last three parameters reach bits that zone_Out leaves 0, and
// they are given in their final position: to set bit 7 of byte 1, pass 0x80, not 1. Unlike
// zone_Out, this function does not clear zoneID and zoneCount when all is true.
eReturnValues scsi_Zone_Management_Out_Std_Format_CDB(tDevice* device, uint32_t serviceAction, uint64_t zoneID,
                                                      uint16_t zoneCount, bool all, uint16_t bytes10To11,
                                                      uint8_t byte1Bits7to5, uint8_t byte14Bits7to1)
{
    // This is a range test, not a list of codes: a value between the two limits is sent on for the
    // drive to judge. The upper limit also keeps the action clear of bits 5 to 7 of byte 1.
    if (device == nullptr || serviceAction < SCSI_ZM_ACTION_CLOSE_ZONE ||
        serviceAction > SCSI_ZM_ACTION_SEQUENTIALIZE_ZONE)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_ZONE_MANAGEMENT_OUT;
    // The mask drops the low five bits of the caller's value so they cannot alter the action:
    // action 4 with 0x81 gives 0x84.
    cdb[1] = static_cast<uint8_t>(serviceAction | (byte1Bits7to5 & 0xE0U));
    put_Be(&cdb[2], zoneID, 8);
    put_Be(&cdb[10], bytes10To11, 2);
    // The count sits at byte 12 here, while the activate and query form carries its zone count at
    // byte 10.
    put_Be(&cdb[12], zoneCount, 2);
    // Bit 0 comes from all alone: 0x03 with all false gives 0x02.
    cdb[14] = static_cast<uint8_t>((byte14Bits7to1 & 0xFEU) | flag(all, 0));
    announce(device, "Sending SCSI Zone Management Out");
    return send_And_Report(device, "Zone Management Out", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA);
}

eReturnValues scsi_Close_Zone(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out(device, SCSI_ZM_ACTION_CLOSE_ZONE, all, zoneID, zoneCount);
}

eReturnValues scsi_Finish_Zone(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out(device, SCSI_ZM_ACTION_FINISH_ZONE, all, zoneID, zoneCount);
}

eReturnValues scsi_Open_Zone(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out(device, SCSI_ZM_ACTION_OPEN_ZONE, all, zoneID, zoneCount);
}

// Moves write pointers back to the start of the zone, so data written there is given up. With all
// true this applies across the drive, whatever zoneID says.
eReturnValues scsi_Reset_Write_Pointers(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out(device, SCSI_ZM_ACTION_RESET_WRITE_POINTERS, all, zoneID, zoneCount);
}

eReturnValues scsi_Sequentialize_Zone(tDevice* device, bool all, uint64_t zoneID, uint16_t zoneCount)
{
    return zone_Out(device, SCSI_ZM_ACTION_SEQUENTIALIZE_ZONE, all, zoneID, zoneCount);
}

// Shared builder for the three report commands. It has a 32-bit allocation length, whereas the
// activate and query builder has room for only 16 bits.
eReturnValues scsi_Zone_Management_In_Report(tDevice* device, uint32_t serviceAction, uint8_t byte1Bits7to5,
                                             uint64_t zoneLocator, bool partial, uint32_t reportingOptions,
                                             uint32_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr ||
        (serviceAction != SCSI_ZM_ACTION_REPORT_ZONES && serviceAction != SCSI_ZM_ACTION_REPORT_REALMS &&
         serviceAction != SCSI_ZM_ACTION_REPORT_ZONE_DOMAINS))
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_ZONE_MANAGEMENT_IN;
    cdb[1] = static_cast<uint8_t>(serviceAction | (byte1Bits7to5 & 0xE0U));
    put_Be(&cdb[2], zoneLocator, 8);
    put_Be(&cdb[10], allocationLength, 4);
    // Partial is bit 7 and the options take bits 0 to 5: partial with option 0x01 gives 0x81.
    // Higher option bits are dropped, so 0x41 is sent as 0x01.
    cdb[14] = static_cast<uint8_t>(flag(partial, 7) | (reportingOptions & 0x3FU));
    return zone_Management_In(device, cdb, allocationLength, ptrData);
}

// Shared builder for activate and query, which have the same CDB layout and both return data. The
// fields are sent as given, so a caller setting all must choose fitting zoneID and numberOfZones
// values itself.
eReturnValues scsi_Zone_Management_In_ZD(tDevice* device, uint32_t serviceAction, bool all, uint64_t zoneID,
                                         uint16_t numberOfZones, uint8_t otherZoneDomainID, uint16_t allocationLength,
                                         uint8_t* ptrData)
{
    if (device == nullptr ||
        (serviceAction != SCSI_ZM_ACTION_ZONE_ACTIVATE && serviceAction != SCSI_ZM_ACTION_ZONE_QUERY))
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_ZONE_MANAGEMENT_IN;
    // Bit 7 of byte 1 is the ALL flag in this form; ZONE MANAGEMENT OUT keeps it in bit 0 of byte
    // 14.
    cdb[1] = static_cast<uint8_t>(serviceAction | flag(all, 7));
    put_Be(&cdb[2], zoneID, 8);
    put_Be(&cdb[10], numberOfZones, 2);
    put_Be(&cdb[12], allocationLength, 2);
    cdb[14] = otherZoneDomainID;
    return zone_Management_In(device, cdb, allocationLength, ptrData);
}

eReturnValues scsi_Report_Zones(tDevice* device, uint32_t reportingOptions, bool partial, uint32_t allocationLength,
                                uint64_t zoneStartLBA, uint8_t* ptrData)
{
    return scsi_Zone_Management_In_Report(device, SCSI_ZM_ACTION_REPORT_ZONES, 0, zoneStartLBA, partial,
                                          reportingOptions, allocationLength, ptrData);
}

// The partial flag is fixed at false, here and for zone domains; only scsi_Report_Zones exposes
// it.
eReturnValues scsi_Report_Realms(tDevice* device, uint32_t reportingOptions, uint32_t allocationLength,
                                 uint64_t realmLocator, uint8_t* ptrData)
{
    return scsi_Zone_Management_In_Report(device, SCSI_ZM_ACTION_REPORT_REALMS, 0, realmLocator, false,
                                          reportingOptions, allocationLength, ptrData);
}

eReturnValues scsi_Report_Zone_Domains(tDevice* device, uint32_t reportingOptions, uint32_t allocationLength,
                                       uint64_t zoneDomainLocator, uint8_t* ptrData)
{
    return scsi_Zone_Management_In_Report(device, SCSI_ZM_ACTION_REPORT_ZONE_DOMAINS, 0, zoneDomainLocator, false,
                                          reportingOptions, allocationLength, ptrData);
}

// Although it is a data-in command, this one changes zones on the drive; scsi_Zone_Query takes the
// same arguments and only asks about them.
eReturnValues scsi_Zone_Activate(tDevice* device, bool all, uint64_t zoneID, uint16_t numberOfZones,
                                 uint8_t otherZoneDomainID, uint16_t allocationLength, uint8_t* ptrData)
{
    return scsi_Zone_Management_In_ZD(device, SCSI_ZM_ACTION_ZONE_ACTIVATE, all, zoneID, numberOfZones,
                                      otherZoneDomainID, allocationLength, ptrData);
}

eReturnValues scsi_Zone_Query(tDevice* device, bool all, uint64_t zoneID, uint16_t numberOfZones,
                              uint8_t otherZoneDomainID, uint16_t allocationLength, uint8_t* ptrData)
{
    return scsi_Zone_Management_In_ZD(device, SCSI_ZM_ACTION_ZONE_QUERY, all, zoneID, numberOfZones, otherZoneDomainID,
                                      allocationLength, ptrData);
}

eReturnValues scsi_Get_Physical_Element_Status(tDevice* device, uint32_t startingElement, uint32_t allocationLength,
                                               uint8_t filter, uint8_t reportType, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    element_Cdb(cdb, SCSI_SA_GET_PHYSICAL_ELEMENT_STATUS);
    put_Be(&cdb[6], startingElement, 4);
    put_Be(&cdb[10], allocationLength, 4);
    // Filter goes to bits 6 and 7, report type to bits 0 to 3: filter 1 with type 1 gives 0x41.
    // Excess bits are cut off, so filter 5 is sent as 1.
    cdb[14] = static_cast<uint8_t>(((filter & 0x03U) << 6) | (reportType & 0x0FU));
    announce(device, "Sending SCSI Get Physical Element Status");
    return send_And_Report(device, "Get Physical Element Status", cdb, sizeof(cdb), ptrData, allocationLength,
                           XFER_DATA_IN);
}

eReturnValues scsi_Remove_And_Truncate(tDevice* device, uint64_t requestedCapacity, uint32_t elementIdentifier)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    element_Cdb(cdb, SCSI_SA_REMOVE_ELEMENT_AND_TRUNCATE);
    put_Be(&cdb[2], requestedCapacity, 8);
    put_Be(&cdb[10], elementIdentifier, 4);
    announce(device, "Sending SCSI Remove And Truncate");
    // Depopulation can run for many hours, so this and the two commands below replace the default
    // time-out with the no-limit value. The status query above keeps the default.
    return send_And_Report(device, "Remove And Truncate", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA,
                           scsi_No_Limit_Timeout_Seconds());
}

// Takes no capacity, so bytes 2 to 9 stay 0; the element identifier keeps the position it has in
// scsi_Remove_And_Truncate.
eReturnValues scsi_Remove_Element_And_Modify_Zones(tDevice* device, uint32_t elementIdentifier)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    element_Cdb(cdb, SCSI_SA_REMOVE_ELEMENT_AND_MODIFY_ZONES);
    put_Be(&cdb[10], elementIdentifier, 4);
    announce(device, "Sending SCSI Remove Element And Modify Zones");
    return send_And_Report(device, "Remove Element And Modify Zones", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA,
                           scsi_No_Limit_Timeout_Seconds());
}

// Names no element: the CDB holds just the opcode and service action.
eReturnValues scsi_Restore_Elements_And_Rebuild(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[16] = {};
    element_Cdb(cdb, SCSI_SA_RESTORE_ELEMENTS_AND_REBUILD);
    announce(device, "Sending SCSI Restore Elements and Rebuild");
    return send_And_Report(device, "Restore Elements and Rebuild", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA,
                           scsi_No_Limit_Timeout_Seconds());
}

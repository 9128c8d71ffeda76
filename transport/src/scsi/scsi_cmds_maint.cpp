// SPC maintenance, persistent reservation and attribute command builders.
#include "scsi_cmds_maint.h"

#include "output_sink.h"
#include "scsi/scsi_cmds_common.h"
#include "scsi_helper.h"
#include "scsi_names.h"

using namespace scsi_cmds_detail;

namespace
{
// The 12-byte MAINTENANCE IN/OUT CDB with its length in bytes 6-9.
void maintenance_Cdb(uint8_t (&cdb)[12], uint8_t opcode, uint8_t serviceAction, uint32_t length)
{
    // Only bytes 0, 1 and 6-9 are written. The caller must hand in a zeroed array and may then add
    // its own fields in bytes 2-5 and 10, in any order relative to this call.
    cdb[0] = opcode;
    cdb[1] = serviceAction;
    put_Be(&cdb[6], length, 4);
}

// The CDB is taken as a reference to an array of 12, so sizeof yields 12 here. With a plain
// pointer it would yield the size of the pointer, and the device would get a truncated command.
eReturnValues maintenance_In(tDevice* device, const char* announceText, const char* name, uint8_t (&cdb)[12],
                             uint32_t allocationLength, uint8_t* ptrData)
{
    announce(device, announceText);
    return send_And_Report(device, name, cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
}

// The CDB announces parameterListLength, but dataSize decides how much the host moves. A list
// length of 0 suppresses the data phase even if dataSize is 512; otherwise dataSize is used as
// given, so the caller keeps the two consistent.
eReturnValues maintenance_Out(tDevice* device, const char* announceText, const char* name, uint8_t (&cdb)[12],
                              uint32_t parameterListLength, uint8_t* ptrData, uint32_t dataSize)
{
    announce(device, announceText);
    return send_And_Report(device, name, cdb, sizeof(cdb), ptrData, parameterListLength != 0 ? dataSize : 0,
                           XFER_DATA_OUT);
}
} // namespace

// The plainest of the MAINTENANCE IN builders: the command has no fields beyond the shared ones.
// The null test comes first here and in the builders below because announcing reads the device's
// verbosity.
eReturnValues scsi_Report_Aliases(tDevice* device, uint32_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_IN, SCSI_SA_REPORT_ALIASES, allocationLength);
    return maintenance_In(device, "Sending SCSI Report Aliases", "Report Aliases", cdb, allocationLength, ptrData);
}

// Adds two fields to the common CDB, the restricted value in bytes 4-5 and the information type in
// byte 10.
eReturnValues scsi_Report_Identifying_Information(tDevice* device, uint16_t restricted, uint32_t allocationLength,
                                                  uint8_t identifyingInformationType, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_IN, SCSI_SA_REPORT_IDENTIFYING_INFORMATION, allocationLength);
    put_Be(&cdb[4], restricted, 2);
    // The type occupies bits 7:1 and bit 0 stays clear, so type 2 is sent as 0x04. Seven bits fit;
    // the cast drops the top bit of a value above 127.
    cdb[10] = static_cast<uint8_t>(identifyingInformationType << 1);
    return maintenance_In(device, "Sending SCSI Report Identifying Information", "Report Identifying Information", cdb,
                          allocationLength, ptrData);
}

eReturnValues scsi_Report_Priority(tDevice* device, uint8_t priorityReported, uint32_t allocationLength,
                                   uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_IN, SCSI_SA_REPORT_PRIORITY, allocationLength);
    // The two-bit selector sits at the top of byte 2: 1 becomes 0x40 and 3 becomes 0xC0. The mask
    // discards higher bits, so 5 is sent as 1.
    cdb[2] = static_cast<uint8_t>((priorityReported & 0x03U) << 6);
    return maintenance_In(device, "Sending SCSI Report Priority", "Report Priority", cdb, allocationLength, ptrData);
}

// The repd flag becomes bit 7 of byte 2, giving 0x80 or 0. It changes what is asked of the device,
// not how much is transferred; allocationLength alone sets that.
eReturnValues scsi_Report_Supported_Task_Management_Functions(tDevice* device, bool repd, uint32_t allocationLength,
                                                              uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_IN, SCSI_SA_REPORT_SUPPORTED_TASK_MANAGEMENT_FUNCTIONS, allocationLength);
    cdb[2] = flag(repd, 7);
    return maintenance_In(device, "Sending SCSI Report Supported Task Management Functions",
                          "Report Supported Task Management Functions", cdb, allocationLength, ptrData);
}

// The timestamp is returned as the device sent it; no byte of the reply is decoded here.
eReturnValues scsi_Report_Timestamp(tDevice* device, uint32_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_IN, SCSI_SA_REPORT_TIMESTAMP, allocationLength);
    return maintenance_In(device, "Sending SCSI Report Timestamp", "Report Timestamp", cdb, allocationLength, ptrData);
}

// The counterpart of scsi_Report_Identifying_Information, with the same restricted and type
// fields, but sending data. The length in the CDB is parameterListLength, and dataSize is the
// number of bytes handed over from ptrData.
eReturnValues scsi_Set_Identifying_Information(tDevice* device, uint16_t restricted, uint32_t parameterListLength,
                                               uint8_t identifyingInformationType, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_OUT, SCSI_SA_SET_IDENTIFYING_INFORMATION, parameterListLength);
    put_Be(&cdb[4], restricted, 2);
    cdb[10] = static_cast<uint8_t>(identifyingInformationType << 1);
    return maintenance_Out(device, "Sending SCSI Set Identifying Information", "Set Identifying Information", cdb,
                           parameterListLength, ptrData, dataSize);
}

// Byte 2 carries the nexus selector in bits 7:6, the same place where scsi_Report_Priority puts
// its own selector. A selector of 2 is sent as 0x80.
eReturnValues scsi_Set_Priority(tDevice* device, uint8_t itlNexusToSet, uint32_t parameterListLength, uint8_t* ptrData,
                                uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_OUT, SCSI_SA_SET_PRIORITY, parameterListLength);
    cdb[2] = static_cast<uint8_t>((itlNexusToSet & 0x03U) << 6);
    return maintenance_Out(device, "Sending SCSI Set Priority", "Set Priority", cdb, parameterListLength, ptrData,
                           dataSize);
}

// The groups and their new states travel entirely in the caller's parameter list, which is passed
// on without being checked.
eReturnValues scsi_Set_Target_Port_Groups(tDevice* device, uint32_t parameterListLength, uint8_t* ptrData,
                                          uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_OUT, SCSI_SA_SET_TARGET_PORT_GROUPS, parameterListLength);
    return maintenance_Out(device, "Sending SCSI Set Target Port Groups", "Set Target Port Groups", cdb,
                           parameterListLength, ptrData, dataSize);
}

// There is no separate dataSize here: the list length serves both the CDB and the transfer, so the
// two cannot differ. A length of 0 sends the command without data.
eReturnValues scsi_Set_Timestamp(tDevice* device, uint32_t parameterListLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_OUT, SCSI_SA_SET_TIMESTAMP, parameterListLength);
    return maintenance_Out(device, "Sending SCSI Set Timestamp", "Set Timestamp", cdb, parameterListLength, ptrData,
                           parameterListLength);
}

// The nexuses to remove are named in the parameter list, not in the CDB, so a zero
// parameterListLength sends a command that names none.
eReturnValues scsi_Remove_I_T_Nexus(tDevice* device, uint32_t parameterListLength, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[12] = {};
    maintenance_Cdb(cdb, SCSI_OP_MAINTENANCE_OUT, SCSI_SA_REMOVE_I_T_NEXUS, parameterListLength);
    return maintenance_Out(device, "Sending SCSI Remove I_T Nexus", "Remove I_T Nexus", cdb, parameterListLength,
                           ptrData, dataSize);
}

// Uses a 10-byte CDB with a two-byte length in bytes 7-8, so it cannot share the maintenance
// helpers, which expect 12 bytes and a four-byte length.
eReturnValues scsi_Persistent_Reserve_In(tDevice* device, uint8_t serviceAction, uint16_t allocationLength,
                                         uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_PERSISTENT_RESERVE_IN;
    cdb[1] = serviceAction & 0x1F;
    put_Be(&cdb[7], allocationLength, 2);
    // The line is printed after the CDB is built because it shows the service action from byte 1,
    // already masked to five bits. An argument of 0x21 is therefore shown as 1, just as the device
    // sees it.
    if (names_Command(device))
    {
        drev_printf("Sending SCSI Persistent Reserve In - %u\n", static_cast<unsigned>(cdb[1]));
    }
    // A null buffer removes the data phase, while bytes 7-8 still hold the requested allocation
    // length.
    return send_And_Report(device, "Persistent Reserve In", cdb, sizeof(cdb), ptrData,
                           ptrData != nullptr ? allocationLength : 0, XFER_DATA_IN);
}

// The list length takes four bytes here, 5-8, against two in the IN direction. Scope and type are
// meant for the actions that use them but are written for every service action, so a caller passes
// 0 where they do not apply.
eReturnValues scsi_Persistent_Reserve_Out(tDevice* device, uint8_t serviceAction, uint8_t scope, uint8_t type,
                                          uint32_t parameterListLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_PERSISTENT_RESERVE_OUT;
    cdb[1] = serviceAction & 0x1F;
    // Scope in the high nibble and type in the low one: scope 0 with type 3 gives 0x03, and scope
    // 1 with type 5 gives 0x15. The masks keep an oversized type from changing the scope.
    cdb[2] = static_cast<uint8_t>(((scope & 0x0FU) << 4) | (type & 0x0FU));
    put_Be(&cdb[5], parameterListLength, 4);
    if (names_Command(device))
    {
        drev_printf("Sending SCSI Persistent Reserve Out - %u\n", static_cast<unsigned>(cdb[1]));
    }
    // The transfer length comes from the same argument as the CDB field, so with a buffer present
    // both sides agree on the size.
    return send_And_Report(device, "Persistent Reserve Out", cdb, sizeof(cdb), ptrData,
                           ptrData != nullptr ? parameterListLength : 0, XFER_DATA_OUT);
}

// The service action decides what is returned, and firstAttributeIdentifier in bytes 8-9 says
// where the device starts. The other address fields choose the logical volume and the partition.
eReturnValues scsi_Read_Attribute(tDevice* device, uint8_t serviceAction, uint32_t restricted,
                                  uint8_t logicalVolumeNumber, uint8_t partitionNumber,
                                  uint16_t firstAttributeIdentifier, uint32_t allocationLength, bool cache,
                                  uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    announce(device, "Sending SCSI Read Attribute");
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_READ_ATTRIBUTE;
    cdb[1] = serviceAction & 0x1F;
    // Three bytes, 2-4, are reserved for this value, so only its low 24 bits are sent. Byte 5
    // belongs to the volume number.
    put_Be(&cdb[2], restricted, 3);
    cdb[5] = logicalVolumeNumber;
    cdb[7] = partitionNumber;
    put_Be(&cdb[8], firstAttributeIdentifier, 2);
    put_Be(&cdb[10], allocationLength, 4);
    // The cache flag is bit 0 of byte 14 here; scsi_Write_Attribute has its flag in bit 0 of byte
    // 1, where this command holds the service action.
    cdb[14] = flag(cache, 0);
    return send_And_Report(device, "Read Attribute", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
}

// The volume, partition and length fields are at the same offsets as in scsi_Read_Attribute. There
// is no first identifier, so bytes 8-9 stay 0; the attributes to write are described by the
// parameter list itself.
eReturnValues scsi_Write_Attribute(tDevice* device, bool writeThruCache, uint32_t restricted,
                                   uint8_t logicalVolumeNumber, uint8_t partitionNumber, uint32_t parameterListLength,
                                   uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    announce(device, "Sending SCSI Write Attribute");
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_WRITE_ATTRIBUTE;
    cdb[1] = flag(writeThruCache, 0);
    put_Be(&cdb[2], restricted, 3);
    cdb[5] = logicalVolumeNumber;
    cdb[7] = partitionNumber;
    put_Be(&cdb[10], parameterListLength, 4);
    // The buffer must supply parameterListLength bytes. With a length of 0 the pointer is not used
    // and the command goes out without a data phase.
    return send_And_Report(device, "Write Attribute", cdb, sizeof(cdb), ptrData, parameterListLength, XFER_DATA_OUT);
}

// The translator's entry: sense buffer, control byte, identify data, then dispatch by opcode to
// the translation of each command.
#include "sntl/sntl_helper.h"

#include <cstring>

#include "nvme_identify.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "sntl/sntl_internal.h"

namespace
{
// A command passes through a row of checks before its opcode picks a translation: bridge
// passthrough, CDB length, control byte, identify data, then the length its group code needs. The
// order matters, because the capability bits that gate some opcodes come from the identify data,
// which may have to be fetched first. Both the checks and the translations report through the
// sense buffer in the context, so the public entry prepares that buffer beforehand and decodes it
// into the return status afterwards. The return value travels back separately and need not agree
// with the sense data.
constexpr size_t CONTROL_BYTE_OF_VARIABLE_LENGTH_CDB = 1;
constexpr uint8_t SERVICE_ACTION_BIT = 4; // the highest bit of the service action field
// Used as the bit pointer when a service action is refused, together with byte 1 as the field
// pointer.
constexpr uint8_t GROUP_CODE_SHIFT = 5;
// The part of the controller data whose presence says identify data is in the record.
constexpr size_t IDC_PRESENCE_BYTES = 512;

// The CDB length each group code needs; 0 for the variable-length and vendor groups.
uint8_t minimum_Cdb_Length(uint8_t opcode)
{
    // The top three bits of an opcode are its group code: 28h >> 5 is 1 and needs 10 bytes, 88h >>
    // 5 is 4 and needs 16, A8h >> 5 is 5 and needs 12.
    switch (opcode >> GROUP_CODE_SHIFT)
    {
    case 0:
        return SCSI_CDB_LENGTH_6;
    case 1:
    case 2:
        return SCSI_CDB_LENGTH_10;
    case 4:
        return SCSI_CDB_LENGTH_16;
    case 5:
        return SCSI_CDB_LENGTH_12;
    default:
        // Groups 3, 6 and 7 end here. The caller compares with "less than", so a minimum of 0 lets
        // every length through and leaves the refusal to the dispatcher.
        return 0;
    }
}

// A set control-byte bit is refused, pointing at the highest one. True when refused.
bool refuse_Control_Byte(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t opcode = scsiIoCtx->cdb[0];
    // The control byte is normally the last byte of the CDB, so a 10-byte CDB has it at index 9.
    // The extended and variable-length formats carry it at byte 1 instead. The caller has already
    // refused a length of 0, which would wrap the subtraction.
    const size_t index = opcode == SCSI_OP_EXTENDED_CDB || opcode == SCSI_OP_VARIABLE_LENGTH
                             ? CONTROL_BYTE_OF_VARIABLE_LENGTH_CDB
                             : static_cast<size_t>(scsiIoCtx->cdbLength) - 1;
    // The bound matters for a one-byte CDB with an extended or variable-length opcode, where index
    // 1 lies past the end. Such a CDB passes here as having no control byte.
    if (index >= scsiIoCtx->cdbLength || scsiIoCtx->cdb[index] == 0)
    {
        return false;
    }
    sntl_Invalid_Cdb_Byte(device, scsiIoCtx, static_cast<uint16_t>(index));
    return true;
}

// Every command needs this record's identify data; a record without it fetches it first.
eReturnValues ensure_Identify_Data(tDevice* device, scsiIoContext* scsiIoCtx)
{
    // An all-zero block counts as never filled in, so once the identify data has been read, later
    // commands skip the fetch.
    if (!sntl_All_Zero(sntl_Controller_Data(device), IDC_PRESENCE_BYTES))
    {
        return SUCCESS;
    }
    if (fill_In_NVMe_Device_Info(device) != SUCCESS)
    {
        // A drive that answered tells why; a command that never reached it leaves NO SENSE.
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
        return FAILURE;
    }
    // The fetch sends commands of its own, so the sense data is set back to NO SENSE before the
    // caller's command is translated.
    sntl_Set_No_Sense(device, scsiIoCtx);
    return SUCCESS;
}

// Shared by unknown opcodes, opcodes whose capability bit is clear, and records behind a bridge,
// so the three look the same to the caller.
eReturnValues unsupported(tDevice* device, scsiIoContext* scsiIoCtx)
{
    sntl_Invalid_Operation_Code(device, scsiIoCtx);
    return NOT_SUPPORTED;
}

// The opcode is known here but its service action is not, so the sense data points at the field in
// byte 1 rather than at the opcode.
eReturnValues wrong_Service_Action(tDevice* device, scsiIoContext* scsiIoCtx)
{
    sntl_Invalid_Field(device, scsiIoCtx, true, 1, SERVICE_ACTION_BIT);
    return NOT_SUPPORTED;
}

uint8_t service_Action(const scsiIoContext* scsiIoCtx)
{
    return scsiIoCtx->cdb[1] & SCSI_SERVICE_ACTION_MASK;
}

// A translation that the controller can do only with a capability bit.
eReturnValues gated(tDevice* device, scsiIoContext* scsiIoCtx, bool capable,
                    eReturnValues (*translate)(tDevice*, scsiIoContext*))
{
    // Callers pass a masked word as the flag; the conversion to bool makes it true when a masked
    // bit is set. Without the capability the command is answered as an unknown opcode, and the
    // translation is not entered.
    return capable ? translate(device, scsiIoCtx) : unsupported(device, scsiIoCtx);
}

eReturnValues dispatch(tDevice* device, scsiIoContext* scsiIoCtx)
{
    // Both words come from the controller's identify data, so this must run after
    // ensure_Identify_Data; on a zeroed record the gated commands would all be refused.
    const uint16_t oacs = sntl_Oacs(device);
    const uint16_t oncs = sntl_Oncs(device);
    switch (scsiIoCtx->cdb[0])
    {
    case SCSI_OP_TEST_UNIT_READY:
        return sntl_Translate_SCSI_Test_Unit_Ready_Command(device, scsiIoCtx);
    case SCSI_OP_REQUEST_SENSE:
        return sntl_Translate_SCSI_Request_Sense_Command(device, scsiIoCtx);
    case SCSI_OP_READ_6:
    case SCSI_OP_READ_10:
    case SCSI_OP_READ_12:
    case SCSI_OP_READ_16:
        return sntl_Translate_SCSI_Read_Command(device, scsiIoCtx);
    case SCSI_OP_WRITE_6:
    case SCSI_OP_WRITE_10:
    case SCSI_OP_WRITE_12:
    case SCSI_OP_WRITE_16:
        return sntl_Translate_SCSI_Write_Command(device, scsiIoCtx);
    case SCSI_OP_INQUIRY:
        return sntl_Translate_SCSI_Inquiry_Command(device, scsiIoCtx);
    case SCSI_OP_MODE_SELECT_6:
    case SCSI_OP_MODE_SELECT_10:
        return sntl_Translate_SCSI_Mode_Select_Command(device, scsiIoCtx);
    case SCSI_OP_MODE_SENSE_6:
    case SCSI_OP_MODE_SENSE_10:
        return sntl_Translate_SCSI_Mode_Sense_Command(device, scsiIoCtx);
    case SCSI_OP_START_STOP_UNIT:
        return sntl_Translate_SCSI_Start_Stop_Unit_Command(device, scsiIoCtx);
    case SCSI_OP_SEND_DIAGNOSTIC:
        return sntl_Translate_SCSI_Send_Diagnostic_Command(device, scsiIoCtx);
    case SCSI_OP_READ_CAPACITY_10:
        // The flag tells the shared capacity translation which form was asked for: false for the
        // 10-byte command, true for the 16-byte service action below.
        return sntl_Translate_SCSI_Read_Capacity_Command(device, false, scsiIoCtx);
    case SCSI_OP_VERIFY_10:
    case SCSI_OP_VERIFY_12:
    case SCSI_OP_VERIFY_16:
        return sntl_Translate_SCSI_Verify_Command(device, scsiIoCtx);
    case SCSI_OP_SYNCHRONIZE_CACHE_10:
    case SCSI_OP_SYNCHRONIZE_CACHE_16:
        return sntl_Translate_SCSI_Synchronize_Cache_Command(device, scsiIoCtx);
    case SCSI_OP_WRITE_BUFFER:
        return gated(device, scsiIoCtx, oacs & NVME_OACS_FIRMWARE, sntl_Translate_SCSI_Write_Buffer_Command);
    case SCSI_OP_WRITE_LONG_10:
        return gated(device, scsiIoCtx, oncs & NVME_ONCS_WRITE_UNCORRECTABLE, sntl_Translate_SCSI_Write_Long);
    case SCSI_OP_UNMAP:
        return gated(device, scsiIoCtx, oncs & NVME_ONCS_DATASET_MANAGEMENT, sntl_Translate_SCSI_Unmap_Command);
    case SCSI_OP_SANITIZE:
        return gated(device, scsiIoCtx, sntl_Sanicap(device) != 0, sntl_Translate_SCSI_Sanitize_Command);
    case SCSI_OP_LOG_SENSE:
        return sntl_Translate_SCSI_Log_Sense_Command(device, scsiIoCtx);
    case SCSI_OP_PERSISTENT_RESERVE_IN:
        return gated(device, scsiIoCtx, oncs & NVME_ONCS_RESERVATIONS, sntl_Translate_Persistent_Reserve_In);
    case SCSI_OP_PERSISTENT_RESERVE_OUT:
        return gated(device, scsiIoCtx, oncs & NVME_ONCS_RESERVATIONS, sntl_Translate_Persistent_Reserve_Out);
    case SCSI_OP_SERVICE_ACTION_IN_16:
        if (service_Action(scsiIoCtx) != SCSI_SA_READ_CAPACITY_16)
        {
            return wrong_Service_Action(device, scsiIoCtx);
        }
        return sntl_Translate_SCSI_Read_Capacity_Command(device, true, scsiIoCtx);
    case SCSI_OP_SERVICE_ACTION_OUT_16:
        // The service action is checked before the capability, so a wrong one is reported as an
        // invalid field even on a controller without the write-uncorrectable bit.
        if (service_Action(scsiIoCtx) != SCSI_SA_WRITE_LONG_16)
        {
            return wrong_Service_Action(device, scsiIoCtx);
        }
        return gated(device, scsiIoCtx, oncs & NVME_ONCS_WRITE_UNCORRECTABLE, sntl_Translate_SCSI_Write_Long);
    case SCSI_OP_REPORT_LUNS:
        return sntl_Translate_SCSI_Report_Luns_Command(device, scsiIoCtx);
    case SCSI_OP_SECURITY_PROTOCOL_IN:
        return gated(device, scsiIoCtx, oacs & NVME_OACS_SECURITY, sntl_Translate_SCSI_Security_Protocol_In_Command);
    case SCSI_OP_MAINTENANCE_IN:
        if (service_Action(scsiIoCtx) != SCSI_SA_REPORT_SUPPORTED_OPERATION_CODES)
        {
            return wrong_Service_Action(device, scsiIoCtx);
        }
        return sntl_Translate_SCSI_Report_Supported_Operation_Codes_Command(device, scsiIoCtx);
    case SCSI_OP_SECURITY_PROTOCOL_OUT:
        return gated(device, scsiIoCtx, oacs & NVME_OACS_SECURITY, sntl_Translate_SCSI_Security_Protocol_Out_Command);
    default:
        return unsupported(device, scsiIoCtx);
    }
}

// A bridge's passthrough carries NVMe commands inside SCSI commands, which would come straight
// back here: such a record has no NVMe commands to translate into.
bool nvme_Travels_Inside_Scsi(const tDevice* device)
{
    switch (device->driveInfo.passthroughHacks.passthroughType)
    {
    case NVME_PASSTHROUGH_JMICRON:
    case NVME_PASSTHROUGH_ASMEDIA:
    case NVME_PASSTHROUGH_ASMEDIA_BASIC:
    case NVME_PASSTHROUGH_REALTEK:
        return true;
    default:
        return false;
    }
}

eReturnValues translate(tDevice* device, scsiIoContext* scsiIoCtx)
{
    if (nvme_Travels_Inside_Scsi(device))
    {
        return unsupported(device, scsiIoCtx);
    }
    // The length is bounded before anything indexes the CDB, since the control byte is found from
    // it and the context's array holds SCSI_IO_CONTEXT_CDB_SIZE bytes.
    if (scsiIoCtx->cdbLength == 0 || scsiIoCtx->cdbLength > SCSI_IO_CONTEXT_CDB_SIZE)
    {
        sntl_Invalid_Operation_Code(device, scsiIoCtx);
        return BAD_PARAMETER;
    }
    if (refuse_Control_Byte(device, scsiIoCtx))
    {
        // The refusal is carried by the sense data alone, so a caller has to look there and not
        // just at the return value.
        return SUCCESS;
    }
    sntl_Set_No_Sense(device, scsiIoCtx);
    const eReturnValues identified = ensure_Identify_Data(device, scsiIoCtx);
    if (identified != SUCCESS)
    {
        return identified;
    }
    // Every translation reads the fields of its opcode's CDB size; a shorter CDB has none.
    if (scsiIoCtx->cdbLength < minimum_Cdb_Length(scsiIoCtx->cdb[0]))
    {
        sntl_Invalid_Operation_Code(device, scsiIoCtx);
        return BAD_PARAMETER;
    }
    return dispatch(device, scsiIoCtx);
}
} // namespace

// Null arguments return before anything is written. In the other cases the return status is filled
// from the sense buffer, whatever the translation returned.
eReturnValues sntl_Translate_SCSI_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    if (device == nullptr || scsiIoCtx == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Pointer and size are replaced together, so a buffer with size 0 is dropped as well. The
    // context keeps pointing at the record's buffer after the call.
    if (scsiIoCtx->senseBuffer == nullptr || scsiIoCtx->senseSize == 0)
    {
        scsiIoCtx->senseBuffer = device->driveInfo.lastSenseData;
        scsiIoCtx->senseSize = SENSE_DATA_SIZE;
    }
    // Clearing first keeps sense bytes of an earlier command from being decoded below as this
    // command's outcome.
    std::memset(scsiIoCtx->senseBuffer, 0, scsiIoCtx->senseSize);
    const eReturnValues result = translate(device, scsiIoCtx);
    // The status as an operating system would report it for a real device.
    scsiStatus& status = scsiIoCtx->returnStatus;
    // The first sense byte holds the response code, which tells fixed from descriptor format.
    status.format = scsiIoCtx->senseBuffer[0];
    get_Sense_Key_ASC_ASCQ_FRU(scsiIoCtx->senseBuffer, scsiIoCtx->senseSize, &status.senseKey, &status.asc,
                               &status.ascq, &status.fru);
    return result;
}

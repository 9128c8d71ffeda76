// The translator's entry: the control-byte check, the drive's IDENTIFY data, and the dispatch of
// the operation code to its translation.
#include <cstring>

#include "ata_identify.h"
#include "memory_safety.h"
#include "satl/satl_helper.h"
#include "satl/satl_internal.h"

namespace
{
// Takes one SCSI command block, checks its length and control byte, makes sure the drive's
// IDENTIFY data are present, and routes it by operation code to the function that translates it.
// translate_SCSI_Command drives these steps in that order, and a step that refuses the command
// keeps the later ones from running. Meanwhile the context's sense buffer is replaced by a work
// area, into which the steps write their sense. At the end that sense is copied to the caller's
// buffer and decoded into the context's return status.
constexpr uint8_t OP_VARIABLE_LENGTH_7E = 0x7E;

// SERVICE ACTION in byte 1, bits 4:0.
uint8_t service_Action(const scsiIoContext* ctx)
{
    // The upper three bits belong to other fields and are masked off: a byte of 0x90 gives service
    // action 0x10.
    return static_cast<uint8_t>(ctx->cdb[1] & 0x1F);
}

// Sets the sense and supplies the matching result, so a case in dispatch can return it directly.
// The field and bit name the top of the service action: byte 1, bit 4 for the five-bit form, byte
// 8, bit 7 for the 32-byte pass-through.
eReturnValues refuse_Service_Action(tDevice* device, scsiIoContext* ctx, uint16_t field, uint8_t bit)
{
    satl_Invalid_Field_In_Cdb(device, ctx, field, bit);
    return NOT_SUPPORTED;
}

// Also answers operation codes that are known but need a feature this drive lacks, so they look
// the same to the initiator as unknown ones.
eReturnValues unsupported(tDevice* device, scsiIoContext* ctx)
{
    satl_Invalid_Operation_Code(device, ctx);
    return NOT_SUPPORTED;
}

// A set bit of the control byte refuses the command: the bits are tested from bit 7 down.
bool control_Byte_Refused(tDevice* device, scsiIoContext* ctx)
{
    const uint8_t op = ctx->cdb[0];
    // A variable-length CDB has its control byte in byte 1, the others in their last byte, such as
    // byte 9 of a 10-byte CDB. The length must already be checked as nonzero and within the CDB
    // array, or the index would fall outside it.
    const uint16_t index =
        op == OP_VARIABLE_LENGTH_7E || op == SCSI_OP_VARIABLE_LENGTH ? 1 : static_cast<uint16_t>(ctx->cdbLength - 1);
    const uint8_t control = ctx->cdb[index];
    if (control == 0)
    {
        return false;
    }
    // The sense points at the highest set bit: a control byte of 0x14 is reported as bit 4.
    satl_Invalid_Field_In_Cdb(device, ctx, index, satl_Msb(control));
    return true;
}

// Selects by operation code alone where one translation serves it, and by service action as well
// where several commands share the code. The feature checks read the drive's IDENTIFY data and log
// flags, so ensure_Identify_Data has to run first.
eReturnValues dispatch(tDevice* device, scsiIoContext* ctx)
{
    const bool timestamp = device->driveInfo.ataLogFlags.timestampSupported;
    switch (ctx->cdb[0])
    {
    case SCSI_OP_TEST_UNIT_READY:
        return translate_SCSI_Test_Unit_Ready_Command(device, ctx);
    case SCSI_OP_REQUEST_SENSE:
        return translate_SCSI_Request_Sense_Command(device, ctx);
    case SCSI_OP_FORMAT_UNIT:
        return translate_SCSI_Format_Unit_Command(device, ctx);
    case SCSI_OP_REASSIGN_BLOCKS:
        return translate_SCSI_Reassign_Blocks_Command(device, ctx);
    case SCSI_OP_READ_6:
    case SCSI_OP_READ_10:
    case SCSI_OP_READ_12:
    case SCSI_OP_READ_16:
        return translate_SCSI_Read_Command(device, ctx);
    case SCSI_OP_WRITE_6:
    case SCSI_OP_WRITE_10:
    case SCSI_OP_WRITE_12:
    case SCSI_OP_WRITE_16:
        return translate_SCSI_Write_Command(device, ctx);
    case SCSI_OP_INQUIRY:
        return translate_SCSI_Inquiry_Command(device, ctx);
    case SCSI_OP_MODE_SELECT_6:
    case SCSI_OP_MODE_SELECT_10:
        return translate_SCSI_Mode_Select_Command(device, ctx);
    case SCSI_OP_MODE_SENSE_6:
    case SCSI_OP_MODE_SENSE_10:
        return translate_SCSI_Mode_Sense_Command(device, ctx);
    case SCSI_OP_START_STOP_UNIT:
        return translate_SCSI_Start_Stop_Unit_Command(device, ctx);
    case SCSI_OP_SEND_DIAGNOSTIC:
        return translate_SCSI_Send_Diagnostic_Command(device, ctx);
    case SCSI_OP_READ_CAPACITY_10:
        return translate_SCSI_Read_Capacity_Command(device, false, ctx);
    case SCSI_OP_WRITE_AND_VERIFY_10:
    case SCSI_OP_WRITE_AND_VERIFY_12:
    case SCSI_OP_WRITE_AND_VERIFY_16:
        return translate_SCSI_Write_And_Verify_Command(device, ctx);
    case SCSI_OP_VERIFY_10:
    case SCSI_OP_VERIFY_12:
    case SCSI_OP_VERIFY_16:
        return translate_SCSI_Verify_Command(device, ctx);
    case SCSI_OP_SYNCHRONIZE_CACHE_10:
    case SCSI_OP_SYNCHRONIZE_CACHE_16:
        return translate_SCSI_Synchronize_Cache_Command(device, ctx);
    case SCSI_OP_WRITE_BUFFER:
        return translate_SCSI_Write_Buffer_Command(device, ctx);
    case SCSI_OP_READ_BUFFER_10:
        return translate_SCSI_Read_Buffer_Command(device, ctx);
    case SCSI_OP_WRITE_LONG_10:
        return translate_SCSI_Write_Long(device, ctx);
    case SCSI_OP_WRITE_SAME_10:
    case SCSI_OP_WRITE_SAME_16:
        return translate_SCSI_Write_Same_Command(device, ctx);
    case SCSI_OP_UNMAP:
        // The logical block provisioning page of INQUIRY is offered under the same check; the two
        // must agree, or the drive would advertise a command that is refused here.
        return satl_Trim_Supported(device) ? translate_SCSI_Unmap_Command(device, ctx) : unsupported(device, ctx);
    case SCSI_OP_SANITIZE:
        return translate_SCSI_Sanitize_Command(device, ctx);
    case SCSI_OP_LOG_SELECT:
        return translate_SCSI_Log_Select_Command(device, ctx);
    case SCSI_OP_LOG_SENSE:
        return translate_SCSI_Log_Sense_Command(device, ctx);
    case ATA_PASS_THROUGH_32:
        // This CDB holds its service action big-endian in bytes 8 and 9 instead of byte 1.
        if (satl_Be16(&ctx->cdb[8]) != ATA_PASS_THROUGH_32_SERVICE_ACTION)
        {
            return refuse_Service_Action(device, ctx, 8, 7);
        }
        return translate_SCSI_ATA_Passthrough_Command(device, ctx);
    case ATA_PASS_THROUGH_16:
    case ATA_PASS_THROUGH_12:
        return translate_SCSI_ATA_Passthrough_Command(device, ctx);
    case SCSI_OP_ZONE_MANAGEMENT_OUT:
        return satl_Is_Zoned(device) ? translate_SCSI_Zone_Management_Out_Command(device, ctx)
                                     : unsupported(device, ctx);
    case SCSI_OP_ZONE_MANAGEMENT_IN:
        return satl_Is_Zoned(device) ? translate_SCSI_Zone_Management_In_Command(device, ctx)
                                     : unsupported(device, ctx);
    case SCSI_OP_SERVICE_ACTION_IN_16:
        if (service_Action(ctx) != SCSI_SA_READ_CAPACITY_16)
        {
            return refuse_Service_Action(device, ctx, 1, 4);
        }
        return translate_SCSI_Read_Capacity_Command(device, true, ctx);
    case SCSI_OP_SERVICE_ACTION_OUT_16:
        if (service_Action(ctx) != SCSI_SA_WRITE_LONG_16)
        {
            return refuse_Service_Action(device, ctx, 1, 4);
        }
        return translate_SCSI_Write_Long(device, ctx);
    case SCSI_OP_REPORT_LUNS:
        return translate_SCSI_Report_Luns_Command(device, ctx);
    case SCSI_OP_SECURITY_PROTOCOL_IN:
        return translate_SCSI_Security_Protocol_In_Command(device, ctx);
    case SCSI_OP_MAINTENANCE_IN:
        if (service_Action(ctx) == SCSI_SA_REPORT_SUPPORTED_OPERATION_CODES)
        {
            return translate_SCSI_Report_Supported_Operation_Codes_Command(device, ctx);
        }
        // Without timestamp support only this service action is refused; the operation code itself
        // stays valid for the report of supported operation codes.
        if (service_Action(ctx) == SCSI_SA_REPORT_TIMESTAMP && timestamp)
        {
            return translate_SCSI_Report_Timestamp_Command(device, ctx);
        }
        return refuse_Service_Action(device, ctx, 1, 4);
    case SCSI_OP_MAINTENANCE_OUT:
        // The one service action served under this code needs the timestamp feature, so without it
        // the whole operation code is refused.
        if (!timestamp)
        {
            return unsupported(device, ctx);
        }
        if (service_Action(ctx) == SCSI_SA_SET_TIMESTAMP)
        {
            return translate_SCSI_Set_Timestamp_Command(device, ctx);
        }
        return refuse_Service_Action(device, ctx, 1, 4);
    case SCSI_OP_SERVICE_ACTION_IN_12:
        if (service_Action(ctx) != SCSI_SA_READ_MEDIA_SERIAL_NUMBER)
        {
            return refuse_Service_Action(device, ctx, 1, 4);
        }
        return translate_SCSI_Read_Media_Serial_Number_Command(device, ctx);
    case SCSI_OP_SECURITY_PROTOCOL_OUT:
        return translate_SCSI_Security_Protocol_Out_Command(device, ctx);
    default:
        return unsupported(device, ctx);
    }
}

// The record being identified on this thread: the identification's own SCSI commands (its
// TEST UNIT READY after a failure) reach the translator again and must not start another one.
thread_local const tDevice* identifying = nullptr;

// Each record is looked at on its own: a drive whose IDENTIFY data are still empty is
// identified now, whichever drive was translated before.
eReturnValues ensure_Identify_Data(tDevice* device, scsiIoContext* ctx)
{
    // A nested call for the record being identified passes with its data still empty; otherwise
    // the identification would start itself again without end.
    if (!is_Empty(satl_Id(device), ATA_IDENTIFY_SIZE) || identifying == device)
    {
        return SUCCESS;
    }
    identifying = device;
    const eReturnValues filled = fill_In_ATA_Drive_Info(device);
    // Cleared before the result is examined, so after a failure the next command tries the
    // identification again.
    identifying = nullptr;
    // A reported success is not enough: with data that are still empty the feature checks in
    // dispatch would have nothing to go by.
    if (filled != SUCCESS || is_Empty(satl_Id(device), ATA_IDENTIFY_SIZE))
    {
        return FAILURE;
    }
    // The identification's own commands must not leave their sense in the answer to this one.
    satl_No_Sense(device, ctx);
    return SUCCESS;
}

// The sense the OS layer would report for the answer.
void set_Return_Status(scsiIoContext* ctx)
{
    // Works on the caller's buffer and its size, so it has to run after the sense has been copied
    // back.
    ctx->returnStatus.format = ctx->senseBuffer[0];
    get_Sense_Key_ASC_ASCQ_FRU(ctx->senseBuffer, ctx->senseSize, &ctx->returnStatus.senseKey, &ctx->returnStatus.asc,
                               &ctx->returnStatus.ascq, &ctx->returnStatus.fru);
}
} // namespace

eReturnValues translate_SCSI_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    if (device == nullptr || scsiIoCtx == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (scsiIoCtx->senseBuffer == nullptr || scsiIoCtx->senseSize == 0)
    {
        // The context still points at the record's buffer after the call, which is where the
        // caller then finds the sense.
        scsiIoCtx->senseBuffer = device->driveInfo.lastSenseData;
        scsiIoCtx->senseSize = SENSE_DATA_SIZE;
    }
    // The copy at the end covers at most SATL_SENSE_SIZE bytes, so without this the tail of a
    // larger buffer would keep old sense.
    std::memset(scsiIoCtx->senseBuffer, 0, scsiIoCtx->senseSize);
    // The translation builds its sense in an area of its own: the ATA commands it sends go
    // through the record's last-sense buffer, which may be the caller's.
    uint8_t* callerSense = scsiIoCtx->senseBuffer;
    const uint32_t callerSenseSize = scsiIoCtx->senseSize;
    uint8_t work[SATL_SENSE_SIZE] = {};
    scsiIoCtx->senseBuffer = work;
    scsiIoCtx->senseSize = SATL_SENSE_SIZE;

    eReturnValues ret = SUCCESS;
    if (scsiIoCtx->cdbLength == 0 || scsiIoCtx->cdbLength > SCSI_IO_CONTEXT_CDB_SIZE)
    {
        // Nothing of such a CDB can be trusted, not even its operation code.
        satl_Sense(device, scsiIoCtx, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_FIELD_IN_CDB, ASCQ_INVALID_FIELD_IN_CDB);
        ret = BAD_PARAMETER;
    }
    else if (!control_Byte_Refused(device, scsiIoCtx))
    {
        satl_No_Sense(device, scsiIoCtx);
        ret = ensure_Identify_Data(device, scsiIoCtx);
        if (ret == SUCCESS)
        {
            // A packet device gets no translation: the result is NOT_SUPPORTED and no sense is
            // built to explain it.
            ret = device->driveInfo.driveType == ATAPI_DRIVE ? NOT_SUPPORTED : dispatch(device, scsiIoCtx);
        }
    }
    // The work area ends with this function, so the context must get the caller's buffer back
    // before the return.
    scsiIoCtx->senseBuffer = callerSense;
    scsiIoCtx->senseSize = callerSenseSize;
    std::memcpy(callerSense, work, callerSenseSize < SATL_SENSE_SIZE ? callerSenseSize : SATL_SENSE_SIZE);
    set_Return_Status(scsiIoCtx);
    return ret;
}

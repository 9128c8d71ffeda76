// No SCSI command is translated for NVMe drives yet: every opcode is answered as one the
// translator does not know.
#include "sntl/sntl_helper.h"

#include <cstring>

#include "scsi_helper.h"
#include "scsi_names.h"

// Builds the same refusal in the sense format the device is set to, copies it to the caller and
// repeats it in returnStatus.
eReturnValues sntl_Translate_SCSI_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    if (device == nullptr || scsiIoCtx == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Without a usable caller buffer the sense goes to the device record, and the context is left
    // pointing there, so it must not outlive the device.
    if (scsiIoCtx->senseBuffer == nullptr || scsiIoCtx->senseSize == 0)
    {
        scsiIoCtx->senseBuffer = device->driveInfo.lastSenseData;
        scsiIoCtx->senseSize = sizeof(device->driveInfo.lastSenseData);
    }
    uint8_t sense[18] = {};
    size_t senseLength = 0;
    if (device->driveInfo.ataLogFlags.descriptorSense)
    {
        sense[0] = SCSI_SENSE_CUR_INFO_DESC; // no descriptors
        sense[1] = SENSE_KEY_ILLEGAL_REQUEST;
        sense[2] = ASC_INVALID_COMMAND_OPERATION_CODE;
        sense[3] = ASCQ_INVALID_COMMAND_OPERATION_CODE;
        sense[7] = 0;
        senseLength = 8;
    }
    else
    {
        sense[0] = SCSI_SENSE_CUR_INFO_FIXED;
        sense[2] = SENSE_KEY_ILLEGAL_REQUEST;
        sense[7] = 10; // additional sense length: bytes 8-17
        sense[12] = ASC_INVALID_COMMAND_OPERATION_CODE;
        sense[13] = ASCQ_INVALID_COMMAND_OPERATION_CODE;
        senseLength = 18;
    }
    // Clearing first leaves zeros behind a sense shorter than the buffer. The copy is cut to a
    // smaller buffer: with 8 bytes, fixed format loses bytes 12 and 13, yet returnStatus still
    // carries both codes.
    std::memset(scsiIoCtx->senseBuffer, 0, scsiIoCtx->senseSize);
    std::memcpy(scsiIoCtx->senseBuffer, sense, senseLength < scsiIoCtx->senseSize ? senseLength : scsiIoCtx->senseSize);
    scsiIoCtx->returnStatus.format = sense[0];
    scsiIoCtx->returnStatus.senseKey = SENSE_KEY_ILLEGAL_REQUEST;
    scsiIoCtx->returnStatus.asc = ASC_INVALID_COMMAND_OPERATION_CODE;
    scsiIoCtx->returnStatus.ascq = ASCQ_INVALID_COMMAND_OPERATION_CODE;
    scsiIoCtx->returnStatus.fru = 0;
    return NOT_SUPPORTED;
}

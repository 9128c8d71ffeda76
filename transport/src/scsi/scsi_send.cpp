// The SCSI send core: packs a CDB into a context, picks the time-out, sends it through the Linux
// layer and turns the sense data into the command's result.
#include <cstring>

#include "device/command_timeout.h"
#include "device/command_trace.h"
#include "device/last_command_guard.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "linux/sg_helper_internal.h"

namespace
{
constexpr uint32_t REFUSED_CDB_LENGTH = 33;
// Some USB bridges need a TEST UNIT READY after a failure; the adapter tables set the value.
constexpr uint8_t TUR_AFTER_FAILURE_MIN_VALUE = 10;

// Results after which the bridge is known to be in a state a TEST UNIT READY does not help.
bool result_Wants_Test_Unit_Ready(eReturnValues ret)
{
    switch (ret)
    {
    case SUCCESS:
    case FAILURE:
    case OS_PASSTHROUGH_FAILURE:
    case OS_COMMAND_NOT_AVAILABLE:
    case OS_COMMAND_BLOCKED:
        return false;
    default:
        return true;
    }
}

void test_Unit_Ready_After_Failure(tDevice* device, uint8_t failedOperationCode, eReturnValues ret)
{
    const tPassthroughHacks& hacks = device->driveInfo.passthroughHacks;
    if (!hacks.turAfterFailure || hacks.turAfterFailureValue < TUR_AFTER_FAILURE_MIN_VALUE ||
        failedOperationCode == SCSI_OP_TEST_UNIT_READY || !result_Wants_Test_Unit_Ready(ret))
    {
        return;
    }
    // The record must keep describing the failed command, not the TEST UNIT READY.
    const lastCommandGuard keep(device);
    (void)scsi_Test_Unit_Ready(device, nullptr);
}

eReturnValues refuse(const char* message)
{
    drev_perror(message);
    return BAD_PARAMETER;
}
} // namespace

void safe_free_sensefields(senseFields** sense)
{
    safe_Free(sense);
}

eReturnValues private_SCSI_Send_CDB(scsiIoContext* scsiIoCtx, senseFields* decodedSense)
{
    if (scsiIoCtx == nullptr || scsiIoCtx->device == nullptr)
    {
        return BAD_PARAMETER;
    }
    tDevice* device = scsiIoCtx->device;
    // One decoded record per command; the caller's when it brings one.
    senseFields ownSense = {};
    if (decodedSense == nullptr)
    {
        decodedSense = &ownSense;
    }
    std::memset(device->driveInfo.lastSenseData, 0, SENSE_DATA_SIZE);
    // A command refused before it reached the drive has no duration; a stale one from the
    // previous command must not turn the refusal into a time-out.
    device->driveInfo.lastCommandTimeNs = 0;

    scsiIoCtx->sensitive = command_Is_Sensitive(scsiIoCtx->sensitive);
    const commandTrace trace(device, scsiIoCtx->direction, scsiIoCtx->dataBuffer, scsiIoCtx->dataSize,
                             scsiIoCtx->sensitive);
    trace.cdb(scsiIoCtx->cdb, scsiIoCtx->cdbLength);
    trace.data_Out();

    eReturnValues ioResult = UNKNOWN;
    {
        // A command the translator makes of this one (an NVMe drive's) carries the same payload.
        const sensitiveCommandScope carried(scsiIoCtx->sensitive);
        ioResult = send_IO(scsiIoCtx);
    }

    const bool haveSense = scsiIoCtx->senseBuffer != nullptr && scsiIoCtx->senseSize > 0;
    trace.sense_Data(scsiIoCtx->senseBuffer, scsiIoCtx->senseSize);
    if (haveSense)
    {
        get_Sense_Data_Fields(scsiIoCtx->senseBuffer, scsiIoCtx->senseSize, decodedSense);
    }
    else
    {
        std::memset(decodedSense, 0, sizeof(senseFields)); // no sense came back: all zero
    }
    eReturnValues ret = check_Sense_Key_ASC_ASCQ_And_FRU(device, decodedSense->senseKey, decodedSense->asc,
                                                         decodedSense->ascq, decodedSense->fru);
    if (haveSense)
    {
        trace.sense_Fields(decodedSense);
    }
    trace.command_Time();
    trace.data_In();
    // An OS failure is never hidden by empty sense data; a sense-derived failure stays.
    if (ret == SUCCESS && ioResult != SUCCESS)
    {
        ret = ioResult;
    }
    if (command_Timed_Out(device, scsiIoCtx->timeoutSeconds))
    {
        ret = COMMAND_TIMEOUT;
    }
    test_Unit_Ready_After_Failure(device, scsiIoCtx->cdb[0], ret);
    drev_flush();
    return ret;
}

eReturnValues scsi_Send_Cdb_Int(tDevice* device, const uint8_t* cdb, uint32_t cdbLength, uint8_t* pdata,
                                uint32_t dataLength, eDataDirection direction, uint8_t* senseData,
                                uint32_t senseDataLength, uint32_t timeoutSeconds, bool firstSegment, bool lastSegment)
{
    scsiIoContext context;
    std::memset(&context, 0, sizeof(context));
    const bool callerSense = senseData != nullptr && senseDataLength > 0;
    if (callerSense)
    {
        std::memset(senseData, 0, senseDataLength);
    }
    if (device == nullptr)
    {
        return refuse("device struct is M_NULLPTR!");
    }
    if (cdb == nullptr)
    {
        return refuse("cdb array is M_NULLPTR!");
    }
    // The context holds 64 CDB bytes; nothing longer can be sent.
    if (cdbLength == REFUSED_CDB_LENGTH || cdbLength > SCSI_IO_CONTEXT_CDB_SIZE)
    {
        return refuse("Invalid CDB length specified!");
    }
    if (pdata == nullptr && dataLength != 0)
    {
        return refuse("Datalen must be set to 0 when pdata is M_NULLPTR");
    }
    context.device = device;
    if (callerSense)
    {
        context.senseBuffer = senseData;
        context.senseSize = senseDataLength;
    }
    else
    {
        context.senseBuffer = device->driveInfo.lastSenseData;
        context.senseSize = static_cast<uint32_t>(SENSE_DATA_SIZE);
    }
    std::memcpy(context.cdb, cdb, cdbLength);
    context.cdbLength = static_cast<uint8_t>(cdbLength);
    context.direction = direction;
    context.dataBuffer = pdata;
    context.dataSize = dataLength;
    context.firstSegment = firstSegment;
    context.lastSegment = lastSegment;
    context.timeoutSeconds = command_Timeout_Seconds(device, timeoutSeconds);

    const eReturnValues ret = private_SCSI_Send_CDB(&context, nullptr);

    if (callerSense && senseData != device->driveInfo.lastSenseData)
    {
        const uint32_t copyLength =
            senseDataLength < SENSE_DATA_SIZE ? senseDataLength : static_cast<uint32_t>(SENSE_DATA_SIZE);
        std::memcpy(device->driveInfo.lastSenseData, senseData, copyLength);
    }
    return ret;
}

eReturnValues scsi_Send_Cdb(tDevice* device, const uint8_t* cdb, uint32_t cdbLength, uint8_t* pdata,
                            uint32_t dataLength, eDataDirection direction, uint8_t* senseData, uint32_t senseDataLength,
                            uint32_t timeoutSeconds)
{
    return scsi_Send_Cdb_Int(device, cdb, cdbLength, pdata, dataLength, direction, senseData, senseDataLength,
                             timeoutSeconds, false, false);
}

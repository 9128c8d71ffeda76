// SANITIZE as an NVMe Sanitize; without IMMED the translation waits, polling the Sanitize
// Status log every 5 seconds of drive time, until the sanitize ends or a limit passes.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "scsi_cmds_format.h"
#include "scsi_helper.h"
#include "scsi_names.h"
#include "sleep.h"

namespace
{
// Turns a SCSI SANITIZE CDB into one NVMe Sanitize command and the outcome into sense data. The
// translator checks the CDB bits, then the drive's sanitize capabilities, then the service action
// with its list length, and gathers what it will send in a SanitizeRequest; the Sanitize goes out
// only when these checks have passed. Refusals set sense before they return, so a caller finds
// both a result and a reason. After a successful send, control returns at once or enters a polling
// loop that blocks the caller until a final status, a failed log read or the time limit.
constexpr uint8_t IMMED = 0x80;
constexpr uint8_t ZNR = 0x40;
constexpr uint8_t ZNR_BIT = 6;
constexpr uint8_t AUSE = 0x20;
constexpr size_t SANITIZE_PARAMETER_LIST_LENGTH = 7;
// The bit numbers given to the refusal helpers name the highest bit of the field at fault: 4 for
// the five-bit service action, 7 for a field that starts at the top of its byte.
constexpr uint8_t SERVICE_ACTION_BIT = 4;
constexpr uint8_t FIELD_BIT = 7;

// OVERWRITE parameter list.
constexpr uint32_t OVERWRITE_LIST_BYTES = 8;
constexpr uint8_t OVERWRITE_INVERT = 0x80;
constexpr uint8_t OVERWRITE_TEST_HIGH = 0x40;
constexpr uint8_t OVERWRITE_TEST_LOW = 0x20;
constexpr uint8_t OVERWRITE_COUNT_MASK = 0x1F;
constexpr uint8_t OVERWRITE_COUNT_BIT = 4;
constexpr uint8_t MOST_OVERWRITE_PASSES = 16; // OWPASS holds 1-15, and 0 for 16
constexpr size_t OVERWRITE_PATTERN_LENGTH = 2;
constexpr size_t OVERWRITE_PATTERN = 4;
constexpr uint16_t NVME_PATTERN_BYTES = 4;

// The wait: one status read per 5 s; a limit of several times the drive's own estimate (never
// below ten minutes), or a day when the drive gives none.
constexpr uint32_t POLL_SECONDS = 5;
constexpr uint64_t ESTIMATE_FACTOR = 4;
constexpr uint64_t LEAST_LIMIT_SECONDS = 600;
constexpr uint64_t NO_ESTIMATE_LIMIT_SECONDS = 24 * 60 * 60;

// Sets the sense and hands back the result, so a check can refuse in one return statement. The
// result is NOT_SUPPORTED unless the caller passes another, as the missing data buffer does with
// BAD_PARAMETER.
eReturnValues refuse_Cdb(tDevice* device, scsiIoContext* scsiIoCtx, uint16_t field, uint8_t bit,
                         eReturnValues result = NOT_SUPPORTED)
{
    sntl_Invalid_Field(device, scsiIoCtx, true, field, bit);
    return result;
}

// The counterpart for the parameter list: the false argument marks the field as an offset into the
// data sent, not into the CDB.
eReturnValues refuse_Parameter(tDevice* device, scsiIoContext* scsiIoCtx, uint16_t field, uint8_t bit)
{
    sntl_Invalid_Field(device, scsiIoCtx, false, field, bit);
    return NOT_SUPPORTED;
}

// The arguments of nvme_Sanitize that depend on the service action. Only an overwrite fills
// invert, passes and pattern; for the other actions they stay zero from the initializer.
struct SanitizeRequest
{
    uint8_t action;
    bool invert;
    uint8_t passes;
    uint32_t pattern;
};

// The overwrite parameter list; SUCCESS when it can be sent.
eReturnValues overwrite_Parameters(tDevice* device, scsiIoContext* scsiIoCtx, SanitizeRequest* request)
{
    // Bytes 0 to 7 are read without a length check here, so the caller must first make sure that
    // the buffer exists and holds OVERWRITE_LIST_BYTES.
    const uint8_t* list = scsiIoCtx->dataBuffer;
    if (list[0] & OVERWRITE_TEST_HIGH)
    {
        return refuse_Parameter(device, scsiIoCtx, 0, 6);
    }
    if (list[0] & OVERWRITE_TEST_LOW)
    {
        return refuse_Parameter(device, scsiIoCtx, 0, 5);
    }
    // 0 passes is reserved and OWPASS holds no more than 16.
    const uint8_t passes = list[0] & OVERWRITE_COUNT_MASK;
    // The five-bit mask lets values up to 31 through, so 17 to 31 have to be refused here as well
    // as 0.
    if (passes == 0 || passes > MOST_OVERWRITE_PASSES)
    {
        return refuse_Parameter(device, scsiIoCtx, 0, OVERWRITE_COUNT_BIT);
    }
    if (sntl_Get_Be16(&list[OVERWRITE_PATTERN_LENGTH]) != NVME_PATTERN_BYTES)
    {
        return refuse_Parameter(device, scsiIoCtx, OVERWRITE_PATTERN_LENGTH, FIELD_BIT);
    }
    // The request is written only after every check has passed. A list of 83 00 00 04 DE AD BE EF
    // gives invert true, 3 passes and the pattern DEADBEEFh.
    request->invert = (list[0] & OVERWRITE_INVERT) != 0;
    request->passes = passes;
    request->pattern = sntl_Get_Be32(&list[OVERWRITE_PATTERN]);
    return SUCCESS;
}

// Picks the drive's estimate for the action from the log and turns it into a limit in seconds. An
// estimate of 100 gives 400, which is raised to 600; an estimate of 200 gives 800. The result is
// never 0, which the polling loop relies on.
uint64_t wait_Limit_Seconds(const uint8_t* log, uint8_t action)
{
    size_t estimateAt = 0;
    switch (action)
    {
    case NVME_SANACT_OVERWRITE:
        estimateAt = NVME_SANITIZE_ESTIMATE_OVERWRITE;
        break;
    case NVME_SANACT_BLOCK_ERASE:
        estimateAt = NVME_SANITIZE_ESTIMATE_BLOCK_ERASE;
        break;
    case NVME_SANACT_CRYPTO_ERASE:
        estimateAt = NVME_SANITIZE_ESTIMATE_CRYPTO_ERASE;
        break;
    default:
        return NO_ESTIMATE_LIMIT_SECONDS;
    }
    const uint32_t estimate = get_Le32(&log[estimateAt]);
    if (estimate == 0 || estimate == NVME_SANITIZE_NO_ESTIMATE)
    {
        return NO_ESTIMATE_LIMIT_SECONDS;
    }
    // Widened before the multiplication, because a large 32-bit estimate times four would wrap to
    // a short limit.
    const uint64_t limit = static_cast<uint64_t>(estimate) * ESTIMATE_FACTOR;
    return limit < LEAST_LIMIT_SECONDS ? LEAST_LIMIT_SECONDS : limit;
}

// Waits for the sanitize to end. Only a completed status is a success.
eReturnValues wait_For_Sanitize(tDevice* device, scsiIoContext* scsiIoCtx, uint8_t action)
{
    // Zero means that no limit has been worked out yet. The estimates are in the same log as the
    // status, so the limit is set from the first successful read and kept for the rest of the
    // wait.
    uint64_t limit = 0;
    uint64_t waited = 0;
    for (;;)
    {
        delay_Seconds(POLL_SECONDS);
        // Counts the delays only; the time spent in the log reads is not added, so the real wait
        // can be longer than the limit.
        waited += POLL_SECONDS;
        uint8_t log[NVME_SANITIZE_STATUS_LOG_BYTES] = {};
        if (sntl_Read_Sanitize_Status(device, log) != SUCCESS)
        {
            sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
            return FAILURE;
        }
        if (limit == 0)
        {
            limit = wait_Limit_Seconds(log, action);
        }
        switch (get_Le(&log[NVME_SANITIZE_SSTAT], 2) & NVME_SSTAT_STATUS_MASK)
        {
        case NVME_SSTAT_IN_PROGRESS:
            // Tested only while the sanitize is still running, so one that has finished by the
            // last read is reported by its own status and not as a time-out. With a limit of 600
            // the time-out comes at the 120th read.
            if (waited >= limit)
            {
                // Still running: the progress so far, and the time-out as the result.
                uint8_t progress[SENSE_SKS_DESCRIPTOR_BYTES] = {};
                sntl_Set_Sense_Key_Specific_Descriptor_Progress_Indicator(
                    progress, static_cast<uint16_t>(get_Le(&log[NVME_SANITIZE_SPROG], 2)));
                sntl_Set_Sense_Data_For_Translation(scsiIoCtx->senseBuffer, scsiIoCtx->senseSize, SENSE_KEY_NO_ERROR,
                                                    ASC_NO_ADDITIONAL_SENSE, 0,
                                                    device->driveInfo.ataLogFlags.descriptorSense, progress, 1);
                // Only the waiting stops here. Nothing is sent to abort the sanitize, so the drive
                // may still be busy with it after this return.
                return COMMAND_TIMEOUT;
            }
            break;
        case NVME_SSTAT_COMPLETED:
        case NVME_SSTAT_COMPLETED_NO_DEALLOCATE:
            sntl_Set_No_Sense(device, scsiIoCtx);
            return SUCCESS;
        default:
            // Failed, or never started although the command was taken.
            sntl_Set_Sense(device, scsiIoCtx, SENSE_KEY_MEDIUM_ERROR, ASC_MEDIUM_FORMAT_CORRUPTED,
                           ASCQ_SANITIZE_COMMAND_FAILED);
            return FAILURE;
        }
    }
}
} // namespace

// Also serves the polling loop above. The buffer must have room for
// NVME_SANITIZE_STATUS_LOG_BYTES, as that is the length requested.
eReturnValues sntl_Read_Sanitize_Status(tDevice* device, uint8_t* log512)
{
    nvmeGetLogPageOptions options = {};
    options.dataPointer = log512;
    options.dataLength = NVME_SANITIZE_STATUS_LOG_BYTES;
    options.logIdentifier = NVME_LOG_SANITIZE_STATUS_ID;
    return nvme_Get_Log_Page(device, &options);
}

eReturnValues sntl_Translate_SCSI_Sanitize_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    if (cdb[1] & ZNR)
    {
        return refuse_Cdb(device, scsiIoCtx, 1, ZNR_BIT);
    }
    const uint8_t reserved[] = {2, 3, 4, 5, 6};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    const uint32_t sanicap = sntl_Sanicap(device);
    // With no capability at all the whole command is refused as an unknown operation code. A drive
    // that has some but lacks the one asked for gets a refusal that points at the service action
    // instead.
    if (sanicap == 0)
    {
        sntl_Invalid_Operation_Code(device, scsiIoCtx);
        return NOT_SUPPORTED;
    }
    const uint16_t listLength = sntl_Get_Be16(&cdb[SANITIZE_PARAMETER_LIST_LENGTH]);
    SanitizeRequest request = {};
    switch (cdb[1] & SCSI_SERVICE_ACTION_MASK)
    {
    case SCSI_SANITIZE_OVERWRITE:
    {
        if (listLength != OVERWRITE_LIST_BYTES)
        {
            return refuse_Cdb(device, scsiIoCtx, SANITIZE_PARAMETER_LIST_LENGTH, FIELD_BIT);
        }
        // The length in the CDB was right, but the caller's own buffer is missing or too short.
        // This must come before the list is parsed, which reads all eight bytes.
        if (scsiIoCtx->dataBuffer == nullptr || scsiIoCtx->dataSize < OVERWRITE_LIST_BYTES)
        {
            return refuse_Cdb(device, scsiIoCtx, SANITIZE_PARAMETER_LIST_LENGTH, FIELD_BIT, BAD_PARAMETER);
        }
        if (!(sanicap & NVME_SANICAP_OVERWRITE))
        {
            return refuse_Cdb(device, scsiIoCtx, 1, SERVICE_ACTION_BIT);
        }
        const eReturnValues parameters = overwrite_Parameters(device, scsiIoCtx, &request);
        if (parameters != SUCCESS)
        {
            return parameters;
        }
        request.action = NVME_SANACT_OVERWRITE;
        break;
    }
    case SCSI_SANITIZE_BLOCK_ERASE:
    case SCSI_SANITIZE_CRYPTOGRAPHIC_ERASE:
    case SCSI_SANITIZE_EXIT_FAILURE_MODE:
    {
        if (listLength != 0)
        {
            return refuse_Cdb(device, scsiIoCtx, SANITIZE_PARAMETER_LIST_LENGTH, FIELD_BIT);
        }
        const uint8_t serviceAction = cdb[1] & SCSI_SERVICE_ACTION_MASK;
        // Leaving the failure mode has no capability bit of its own here; the nonzero check on
        // sanicap above is all it needs.
        if ((serviceAction == SCSI_SANITIZE_BLOCK_ERASE && !(sanicap & NVME_SANICAP_BLOCK_ERASE)) ||
            (serviceAction == SCSI_SANITIZE_CRYPTOGRAPHIC_ERASE && !(sanicap & NVME_SANICAP_CRYPTO_ERASE)))
        {
            return refuse_Cdb(device, scsiIoCtx, 1, SERVICE_ACTION_BIT);
        }
        request.action = serviceAction == SCSI_SANITIZE_BLOCK_ERASE           ? NVME_SANACT_BLOCK_ERASE
                         : serviceAction == SCSI_SANITIZE_CRYPTOGRAPHIC_ERASE ? NVME_SANACT_CRYPTO_ERASE
                                                                              : NVME_SANACT_EXIT_FAILURE_MODE;
        break;
    }
    default:
        return refuse_Cdb(device, scsiIoCtx, 1, SERVICE_ACTION_BIT);
    }
    const eReturnValues sent = nvme_Sanitize(device, false, request.invert, request.passes, (cdb[1] & AUSE) != 0,
                                             request.action, request.pattern);
    if (sent != SUCCESS)
    {
        // Also with IMMED: a refused sanitize never started.
        sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
        return sent;
    }
    // Leaving the failure mode is done when the command completes; there is no operation to wait for.
    if ((cdb[1] & IMMED) || request.action == NVME_SANACT_EXIT_FAILURE_MODE)
    {
        sntl_Set_No_Sense(device, scsiIoCtx);
        return SUCCESS;
    }
    return wait_For_Sanitize(device, scsiIoCtx, request.action);
}

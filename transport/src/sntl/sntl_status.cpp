// TEST UNIT READY and REQUEST SENSE: a running or failed sanitize, a running self-test and the
// power condition, from the NVMe logs and the power management feature.
#include "sntl/sntl_internal.h"

#include <cstring>

#include "bit_manip.h"
#include "nvme_cmds.h"
#include "nvme_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// The only bit of CDB byte 1 the command accepts; REQUEST_SENSE_REFUSED is its exact complement,
// so a change to one needs the matching change to the other.
constexpr uint8_t REQUEST_SENSE_DESC = 0x01;
constexpr uint8_t REQUEST_SENSE_REFUSED = 0xFE;
constexpr size_t REQUEST_SENSE_ALLOCATION_LENGTH = 4;
// 65536 / 100 rounded up, to turn a percentage into 65536ths: 50 % gives 32800 and 99 % gives
// 64944, but 100 % gives 65600, which is past FULL_PROGRESS.
constexpr uint32_t PROGRESS_PER_PERCENT = 656;
constexpr uint32_t FULL_PROGRESS = 0xFFFF;
// The head of the self-test log: the current operation and its completion.
constexpr uint32_t SELF_TEST_STATUS_BYTES = 512;

// What the drive is doing, as sense data.
struct Condition
{
    uint8_t senseKey;
    uint8_t asc;
    uint8_t ascq;
    // When false, build_Sense passes on no progress descriptor and the value in progress is
    // ignored.
    bool withProgress;
    uint16_t progress;
};

// A running or failed sanitize; false when there is none to tell (or no way to know).
bool sanitize_Condition(tDevice* device, Condition* condition)
{
    // A drive that reports no sanitize capability is not asked for the log at all.
    if (sntl_Sanicap(device) == 0)
    {
        return false;
    }
    uint8_t log[NVME_SANITIZE_STATUS_LOG_BYTES] = {};
    // A failed read counts as "nothing to tell", so the caller goes on to its next source instead
    // of failing its command.
    if (sntl_Read_Sanitize_Status(device, log) != SUCCESS)
    {
        return false;
    }
    switch (get_Le(&log[NVME_SANITIZE_SSTAT], 2) & NVME_SSTAT_STATUS_MASK)
    {
    // SPROG is already a fraction of 65536, the same unit as the SCSI progress indication, so it
    // is copied unscaled, unlike the self-test percentage.
    case NVME_SSTAT_IN_PROGRESS:
        *condition = {SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY, ASCQ_NOT_READY_SANITIZE_IN_PROGRESS, true,
                      static_cast<uint16_t>(get_Le(&log[NVME_SANITIZE_SPROG], 2))};
        return true;
    // A failed sanitize has no progress to show and is a medium error, not a "not ready" state.
    case NVME_SSTAT_FAILED:
        *condition = {SENSE_KEY_MEDIUM_ERROR, ASC_MEDIUM_FORMAT_CORRUPTED, ASCQ_SANITIZE_COMMAND_FAILED, false, 0};
        return true;
    default:
        return false;
    }
}

// Fills the condition only while a short or extended self-test runs. Missing support, a failed log
// read and any other operation code all give false and leave the condition untouched.
bool self_Test_Condition(tDevice* device, Condition* condition)
{
    if (!(sntl_Oacs(device) & NVME_OACS_SELF_TEST))
    {
        return false;
    }
    uint8_t log[SELF_TEST_STATUS_BYTES] = {};
    nvmeGetLogPageOptions options = {};
    options.dataPointer = log;
    options.dataLength = SELF_TEST_STATUS_BYTES;
    options.logIdentifier = NVME_LOG_DEV_SELF_TEST_ID;
    if (nvme_Get_Log_Page(device, &options) != SUCCESS)
    {
        return false;
    }
    // The byte is masked because only part of it holds the operation code. The completion byte
    // below is masked for the same reason before it is scaled.
    const uint8_t operation = log[NVME_SELF_TEST_CURRENT_OPERATION] & NVME_SELF_TEST_OPERATION_MASK;
    if (operation != NVME_SELF_TEST_CODE_SHORT && operation != NVME_SELF_TEST_CODE_EXTENDED)
    {
        return false;
    }
    // 100 % would wrap in 16 bits: held at the largest progress.
    const uint32_t progress =
        (log[NVME_SELF_TEST_CURRENT_COMPLETION] & NVME_SELF_TEST_COMPLETION_MASK) * PROGRESS_PER_PERCENT;
    *condition = {SENSE_KEY_NOT_READY, ASC_LOGICAL_UNIT_NOT_READY, ASCQ_NOT_READY_SELF_TEST_IN_PROGRESS, true,
                  static_cast<uint16_t>(progress > FULL_PROGRESS ? FULL_PROGRESS : progress)};
    return true;
}

// Turns a condition into sense bytes in either format. The progress descriptor is filled in every
// case but handed over, with a count of 1, only when the condition carries progress; otherwise a
// null pointer and a count of 0 go out.
void build_Sense(const Condition& condition, bool descriptorFormat, uint8_t* sense, uint32_t length)
{
    uint8_t progress[SENSE_SKS_DESCRIPTOR_BYTES] = {};
    sntl_Set_Sense_Key_Specific_Descriptor_Progress_Indicator(progress, condition.progress);
    sntl_Set_Sense_Data_For_Translation(sense, length, condition.senseKey, condition.asc, condition.ascq,
                                        descriptorFormat, condition.withProgress ? progress : nullptr,
                                        condition.withProgress ? 1 : 0);
}
} // namespace

// Consults the sanitize state only; a running self-test does not make the unit not ready here. The
// result is SUCCESS even when the sense buffer says otherwise, so the outcome has to be read from
// the sense data.
eReturnValues sntl_Translate_SCSI_Test_Unit_Ready_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t reserved[] = {1, 2, 3, 4};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    Condition condition = {};
    if (sanitize_Condition(device, &condition))
    {
        build_Sense(condition, device->driveInfo.ataLogFlags.descriptorSense, scsiIoCtx->senseBuffer,
                    scsiIoCtx->senseSize);
    }
    else
    {
        sntl_Set_No_Sense(device, scsiIoCtx);
    }
    return SUCCESS;
}

// Returns the drive's condition as the data of the command, while the command's own sense is set
// to "no sense". Sources are tried in order: sanitize, self-test, then power state.
eReturnValues sntl_Translate_SCSI_Request_Sense_Command(tDevice* device, scsiIoContext* scsiIoCtx)
{
    const uint8_t* cdb = scsiIoCtx->cdb;
    // Byte 1 is checked apart from the reserved bytes because its lowest bit, the format choice,
    // is allowed.
    if (cdb[1] & REQUEST_SENSE_REFUSED)
    {
        sntl_Invalid_Cdb_Byte(device, scsiIoCtx, 1, REQUEST_SENSE_REFUSED);
        return NOT_SUPPORTED;
    }
    const uint8_t reserved[] = {2, 3};
    if (sntl_Refuse_Nonzero_Cdb_Bytes(device, scsiIoCtx, reserved, sizeof(reserved)))
    {
        return NOT_SUPPORTED;
    }
    // The format comes from this CDB, not from the descriptorSense setting that TEST UNIT READY
    // follows.
    const bool descriptorFormat = (cdb[1] & REQUEST_SENSE_DESC) != 0;
    uint8_t returned[SENSE_DATA_SIZE] = {};
    Condition condition = {};
    // The short circuit sets the priority: once a sanitize is running or has failed, the self-test
    // log is not read.
    if (sanitize_Condition(device, &condition) || self_Test_Condition(device, &condition))
    {
        build_Sense(condition, descriptorFormat, returned, sizeof(returned));
    }
    else
    {
        nvmeGetFeaturesOptions options = {};
        options.featureSelect = NVME_FEATURE_SELECT_CURRENT;
        options.featureIdentifier = NVME_FEATURE_POWER_MANAGEMENT;
        // Unlike a failed log read, a failure here ends the command, since no further source is
        // left to answer from.
        if (nvme_Get_Features(device, &options) != SUCCESS)
        {
            sntl_Set_Sense_From_Last_Completion(device, scsiIoCtx);
            return FAILURE;
        }
        // Power state 0 yields "no additional sense"; any other state, such as 3, is reported as a
        // low power condition. Both use the "no error" sense key.
        const bool lowPower = (options.featureValue & NVME_POWER_STATE_MASK) != 0;
        condition = {SENSE_KEY_NO_ERROR, lowPower ? ASC_LOW_POWER_CONDITION_ON : ASC_NO_ADDITIONAL_SENSE, 0, false, 0};
        build_Sense(condition, descriptorFormat, returned, sizeof(returned));
    }
    // The reads of the logs are not this command's outcome.
    sntl_Set_No_Sense(device, scsiIoCtx);
    (void)sntl_Copy_To_Data(scsiIoCtx, returned, sizeof(returned), cdb[REQUEST_SENSE_ALLOCATION_LENGTH]);
    return SUCCESS;
}

// Whether a SCSI drive takes FORMAT UNIT (and fast format), and the progress of a running format
// from REQUEST SENSE.
#include "format.h"

#include "format/format_internal.h"
#include "format/format_names.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"

using namespace format_names;

// Newer drives are asked directly and their answer is final. When the version is too low, the
// buffer cannot be had or the command fails, the answer falls back to the drive type and
// interface.
bool is_Format_Unit_Supported(tDevice* device, bool* fastFormatSupported)
{
    // Cleared first, so every return below leaves a defined answer; the fallback path never
    // reports fast format.
    if (fastFormatSupported != nullptr)
        *fastFormatSupported = false;
    if (device->driveInfo.scsiVersion > SCSI_VERSION_SPC2)
    {
        health::commandBuffer data(device, RSOC_FORMAT_UNIT_BYTES);
        if (data.ok() && scsi_Report_Supported_Operation_Codes(device, false, RSOC_ONE_COMMAND, SCSI_OP_FORMAT_UNIT, 0,
                                                               RSOC_FORMAT_UNIT_BYTES, data.get()) == SUCCESS)
        {
            // Only the low three bits state the support; 3 and 5 count as supported, and any other
            // value ends the question with no.
            const uint8_t support = data[RSOC_SUPPORT_BYTE] & RSOC_SUPPORT_MASK;
            if (support != RSOC_SUPPORTED_STANDARD && support != RSOC_SUPPORTED_VENDOR)
                return false;
            // A usage map with both bytes at FFh is not taken as proof of the fast format bits. A
            // byte 4 of 03h beside a byte 3 of 00h does report fast format.
            const bool allUsed = data[RSOC_USAGE_CDB_BYTE_3] == 0xFF && data[RSOC_USAGE_CDB_BYTE_4] == 0xFF;
            if (fastFormatSupported != nullptr && !allUsed && (data[RSOC_USAGE_CDB_BYTE_4] & FFMT_USAGE_BITS) != 0)
                *fastFormatSupported = true;
            return true;
        }
    }
    return device->driveInfo.driveType == SCSI_DRIVE && device->driveInfo.interfaceType == SCSI_INTERFACE;
}

// The percentage is 0.0 on every return except IN_PROGRESS, also after a finished format, so
// callers must go by the return value to learn that it is over.
eReturnValues get_Format_Progress(tDevice* device, double* percentComplete)
{
    if (percentComplete == nullptr)
        return BAD_PARAMETER;
    *percentComplete = 0.0;
    health::commandBuffer sense(device, REQUEST_SENSE_BYTES);
    if (!sense.ok())
        return MEMORY_FAILURE;
    if (scsi_Request_Sense_Cmd(device, false, sense.get(), REQUEST_SENSE_BYTES) != SUCCESS)
        return FAILURE;
    uint8_t senseKey = 0, asc = 0, ascq = 0, fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(sense.get(), REQUEST_SENSE_BYTES, &senseKey, &asc, &ascq, &fru);
    if (senseKey == SENSE_KEY_NO_ERROR)
    {
        // The format is over: what the record says of the medium must follow the drive.
        format_detail::scsi_Refresh_Capacity(device);
        // The outcome of the capacity read is not passed on: success here speaks of the format
        // only.
        return SUCCESS;
    }
    if (senseKey != SENSE_KEY_NOT_READY)
        return FAILURE;
    // The progress is a fraction of 65536, so 8000h gives 50.0. Even FFFFh stays just below 100,
    // and the end shows only in the sense key.
    if (asc == ASC_NOT_READY && ascq == ASCQ_FORMAT_IN_PROGRESS)
    {
        *percentComplete = health::be16(sense.get() + FIXED_SENSE_PROGRESS) * 100.0 / 65536.0;
        return IN_PROGRESS;
    }
    // Not ready for another reason, which also ends a poll loop that waits on IN_PROGRESS.
    return UNKNOWN;
}

// Asks once and prints the answer without waiting, then returns the same result for the caller to
// act on.
eReturnValues show_Format_Unit_Progress(tDevice* device)
{
    double percent = 0.0;
    const eReturnValues result = get_Format_Progress(device, &percent);
    if (result == IN_PROGRESS)
    {
        drev_printf("\tFormat Unit Progress = %3.2f%% \n", percent);
        // From 99.995 on, two decimals print as 100.00, so the explanation is tied to what the
        // user sees and not to the exact value.
        if (percent + 0.005 >= 100.0)
        {
            drev_printf("\tWARNING: Even though progress reports 100%%, the sense data indicates\n");
            drev_printf("\t         that a format is still in progress! Please wait an additional\n");
            drev_printf("\t         30 seconds and check again to see when the sense data no longer\n");
            drev_printf("\t         indicates that a format is in progress!\n");
        }
    }
    else if (result == SUCCESS)
    {
        drev_printf("\tFormat Unit command is not currently in progress. It is either complete or has not been "
                    "run.\n");
    }
    else
    {
        drev_printf("\tError occurred while retrieving format unit progress!\n");
    }
    return result;
}

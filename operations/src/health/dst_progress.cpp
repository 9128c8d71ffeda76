// Progress and status of a running or finished self-test, per protocol, and the status texts.
#include <cstdio>
#include <cstring>

#include "ata_cmds_log.h"
#include "dst.h"
#include "health/health_internal.h"
#include "health/health_names.h"
#include "nvme_logs.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_pages.h"

using namespace health;

// The low nibble counts what is left, not what is done, so the caller has to turn it round. When
// the read fails, neither output is written and the caller's starting values stand.
eReturnValues ata_Get_DST_Progress(tDevice* device, uint32_t* percentRemaining, uint8_t* status)
{
    commandBuffer data(device, ATA_SMART_DATA_BYTES);
    if (!data.ok())
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues result = ata_SMART_Read_Data(device, data.get(), ATA_SMART_DATA_BYTES);
    if (result == SUCCESS)
    {
        const uint8_t execution = data[SMART_SELF_TEST_EXECUTION_STATUS];
        *status = static_cast<uint8_t>(execution >> STATUS_SHIFT);
        *percentRemaining = (execution & NIBBLE) * ATA_PERCENT_STEP;
    }
    return result;
}

// Needs two commands, because the results log page gives the status of the newest test while the
// progress comes from the sense data. If the second buffer can't be allocated, the percentage is
// left as the caller set it and the status still counts as read.
eReturnValues scsi_Get_DST_Progress(tDevice* device, uint32_t* percentComplete, uint8_t* status)
{
    commandBuffer page(device, SELF_TEST_RESULTS_LOG_BYTES);
    if (!page.ok())
    {
        drev_perror("Calloc Failure!\n");
        return MEMORY_FAILURE;
    }
    const eReturnValues result =
        scsi_Log_Sense_Cmd(device, false, LOG_PAGE_CONTROL_CUMULATIVE, LOG_PAGE_SELF_TEST_RESULTS, 0, 0, page.get(),
                           SELF_TEST_RESULTS_LOG_BYTES);
    if (result == SUCCESS)
    {
        *status = page[SELF_TEST_NEWEST_RESULTS] & NIBBLE;
        commandBuffer sense(device, SCSI_PROGRESS_BUFFER_BYTES);
        if (sense.ok())
        {
            // Its own result does not matter: no progress reads as 0.
            scsi_Request_Sense_Cmd(device, false, sense.get(), SCSI_REQUEST_SENSE_BYTES);
            // The indication is a 16-bit fraction of 65536, stored high byte first. 0x8000 gives
            // 32768 * 100 >> 16 = 50, and the largest value, 0xFFFF, gives 99, so a running test
            // can't show 100 here. The product stays well inside 32 bits.
            const uint32_t progress = static_cast<uint32_t>(be_Value(sense.get() + SENSE_PROGRESS_INDICATION, 2));
            *percentComplete = (progress * 100) >> 16;
        }
    }
    return result;
}

// A running test is looked for first, since the result list holds finished ones and its newest
// entry would describe an earlier run. With nothing running, the percentage is 0 and the status
// comes from that newest entry.
eReturnValues nvme_Get_DST_Progress(tDevice* device, uint32_t* percentComplete, uint8_t* status)
{
    commandBuffer log(device, NVME_SELF_TEST_LOG_BYTES);
    if (!log.ok())
    {
        return MEMORY_FAILURE;
    }
    // Every failure of the log read becomes FAILURE here, so NOT_SUPPORTED from the command does
    // not reach print_DST_Progress, which returns silently on it.
    if (nvme_Get_DevSelfTest_Log_Page(device, log.get(), NVME_SELF_TEST_LOG_BYTES) != SUCCESS)
    {
        return FAILURE;
    }
    if (log[NVME_DST_CURRENT_OPERATION] != 0)
    {
        *percentComplete = log[NVME_DST_CURRENT_COMPLETION];
        *status = DST_STATUS_IN_PROGRESS;
        return SUCCESS;
    }
    *percentComplete = 0;
    // For an unused entry the status is not written at all and keeps the DST_STATUS_NONE that
    // get_DST_Progress put there, so this function relies on its caller to preset it.
    const uint8_t newest = log[NVME_DST_FIRST_RESULT + NDR_STATUS] & NIBBLE;
    // An unused newest entry is no result at all, not a pass.
    if (newest != NVME_DST_ENTRY_UNUSED)
    {
        *status = newest;
    }
    return SUCCESS;
}

// Gives the three protocols one meaning: percent complete, and a status without its progress
// nibble. Both outputs are set before the switch because the protocol functions may leave them
// untouched on failure, so a caller never reads what an earlier poll left behind.
eReturnValues get_DST_Progress(tDevice* device, uint32_t* percentComplete, uint8_t* status)
{
    if (device == nullptr || percentComplete == nullptr || status == nullptr)
    {
        return BAD_PARAMETER;
    }
    *percentComplete = 0;
    *status = DST_STATUS_NONE;
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
    {
        uint32_t remaining = 0;
        const eReturnValues result = ata_Get_DST_Progress(device, &remaining, status);
        // ATA reports the part remaining, so 30 left becomes 70 complete. A nibble above 10 would
        // give more than 100 and make the unsigned subtraction wrap; it is reported as 0 instead.
        if (result == SUCCESS)
        {
            *percentComplete = remaining <= 100 ? 100 - remaining : 0;
        }
        return result;
    }
    case SCSI_DRIVE:
        return scsi_Get_DST_Progress(device, percentComplete, status);
    case NVME_DRIVE:
        return nvme_Get_DST_Progress(device, percentComplete, status);
    default:
        if (device->verbosity >= VERBOSITY_DEFAULT)
        {
            drev_printf("Not supported on this device type at this time");
        }
        return NOT_SUPPORTED;
    }
}

namespace
{
// One status in two wordings: after a run just made, the text need not speak of a "previous" test
// or allow for one never having been run.
struct statusWording
{
    // Must not be null, since it is also the fallback when justRan is.
    const char* usual;
    const char* justRan; // null: the usual wording
};

// ATA and SCSI wording of statuses 0 to 8.
const statusWording ataScsiTexts[] = {
    {"The previous self-test routine completed without error or no self-test has ever been run.",
     "The self-test routine completed without error."},
    {"The self-test routine was aborted by the host.", nullptr},
    {"The self-test routine was interrupted by the host with a hardware or software reset.", nullptr},
    {"A fatal error or unknown test error occurred while the device was executing its self-test routine and the "
     "device was unable to complete the self-test routine.",
     nullptr},
    {"The previous self-test completed having a test element that failed and the test element that failed is not "
     "known.",
     "The self-test completed having a test element that failed and the test element that failed is not known."},
    {"The previous self-test completed having the electrical element of the test failed.",
     "The self-test completed having the electrical element of the test failed."},
    {"The previous self-test completed having the servo (and/or seek) test element of the test failed.",
     "The self-test completed having the servo (and/or seek) test element of the test failed."},
    {"The previous self-test completed having the read element of the test failed.",
     "The self-test completed having the read element of the test failed."},
    {"The previous self-test completed having a test element that failed and the device is suspected of having "
     "handling damage.",
     "The self-test completed having a test element that failed and the device is suspected of having handling "
     "damage."},
};

// NVMe wording of statuses 0 to 8.
const char* const nvmeTexts[] = {
    "Operation completed without error.",
    "Operation was aborted by a Device Self-test command.",
    "Operation was aborted by a Controller Level Reset.",
    "Operation was aborted due to a removal of a namespace from the namespace inventory.",
    "Operation was aborted due to the processing of a Format NVM command.",
    "A fatal error or unknown test error occurred while the controller was executing the device self-test "
    "operation and the operation did not complete.",
    "Operation completed with a segment that failed and the segment that failed is not known.",
    "Operation completed with one or more failed segments and the first segment that failed is indicated in the "
    "Segment Number field.",
    "Operation was aborted for unknown reason.",
};
// The last index of both text tables above. It is their only bound check in
// translate_DST_Status_To_String, so it must change with them, and both tables must keep the same
// length.
constexpr uint8_t LAST_NAMED_STATUS = 8;
} // namespace

// The buffer must hold DST_STATUS_STRING_LENGTH bytes; longer texts are cut to that. justRanDST
// matters for ATA and SCSI only, as the NVMe texts have a single wording. A null buffer is
// ignored.
void translate_DST_Status_To_String(uint8_t status, char* translatedString, bool justRanDST, bool isNVMeDrive)
{
    if (translatedString == nullptr)
    {
        return;
    }
    const char* text = nullptr;
    if (status <= LAST_NAMED_STATUS)
    {
        if (isNVMeDrive)
        {
            text = nvmeTexts[status];
        }
        else
        {
            const statusWording& wording = ataScsiTexts[status];
            text = justRanDST && wording.justRan != nullptr ? wording.justRan : wording.usual;
        }
    }
    else if (status == DST_STATUS_IN_PROGRESS)
    {
        text = isNVMeDrive ? "Operation in progress." : "Self-test in progress.";
    }
    else if (status < DST_STATUS_IN_PROGRESS && !isNVMeDrive)
    {
        text = "Reserved Status.";
    }
    if (text != nullptr)
    {
        snprintf(translatedString, DST_STATUS_STRING_LENGTH, "%s", text);
    }
    else
    {
        snprintf(translatedString, DST_STATUS_STRING_LENGTH, "Error, unknown status: %Xh.", status);
    }
}

// The return value tells the state of the test, not just whether the query worked: a query that
// succeeds can still return ABORTED, FAILURE or IN_PROGRESS, depending on the status it found.
eReturnValues print_DST_Progress(tDevice* device)
{
    uint32_t percent = 0;
    uint8_t status = DST_STATUS_NONE;
    const eReturnValues result = get_DST_Progress(device, &percent, &status);
    // For an unknown drive type get_DST_Progress has already printed its own message, so a general
    // error line is not added.
    if (result == NOT_SUPPORTED)
    {
        return result;
    }
    if (result != SUCCESS)
    {
        if (device->verbosity >= VERBOSITY_DEFAULT)
        {
            drev_printf("An error occured while trying to retrieve DST Progress\n");
        }
        return result;
    }
    char text[DST_STATUS_STRING_LENGTH] = {};
    // The "just ran" wording is off, because the status may belong to a test from long ago.
    translate_DST_Status_To_String(status, text, false, device->driveInfo.driveType == NVME_DRIVE);
    drev_printf("\tTest Progress = %u%%\n", percent);
    drev_printf("%s\n", text);
    if (status == DST_STATUS_PASSED)
    {
        return SUCCESS;
    }
    if (status == DST_STATUS_ABORTED_BY_HOST || status == DST_STATUS_INTERRUPTED)
    {
        return ABORTED;
    }
    // The order of these checks matters: passed, aborted and interrupted have returned above, so
    // what is left up to 8 are the tests that failed or could not complete.
    if (status <= LAST_NAMED_STATUS)
    {
        return FAILURE;
    }
    if (status < DST_STATUS_IN_PROGRESS)
    {
        return SUCCESS;
    }
    return status == DST_STATUS_IN_PROGRESS ? IN_PROGRESS : FAILURE;
}

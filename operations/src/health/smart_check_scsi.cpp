// The SMART health check of SCSI drives (and of ATA drives on a bridge whose ATA status cannot be
// read): the informational exceptions log parameter when the drive has one, else REQUEST SENSE
// under MRIE 6. Drives that report exceptions another way are put into report-on-request test
// mode for the length of the check and given back exactly the current values read first.
#include <cstdio>
#include <cstring>

#include "health/health_helpers.h"
#include "health/smart_names.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "sleep.h"
#include "smart.h"

using namespace health;

namespace
{
constexpr uint32_t INTERVAL_UNIT_MS = 100;
constexpr uint32_t LONGEST_INTERVAL_WAITED = 10; // units of 100 ms
constexpr uint32_t TEST_MODE_WAIT_MS = 100;
constexpr uint32_t LONGEST_WAIT_MS = 1000;
constexpr uint8_t MRIE_FIRST_REPORTING = 1;
constexpr uint8_t MRIE_LAST_BEFORE_ON_REQUEST = 5;
constexpr uint32_t TEST_MODE_INTERVAL = 1;

// An informational exception (5Dh tripped, 0Bh warning) as a result, filling the caller's record.
bool judge_Exception(uint8_t asc, uint8_t ascq, smartCheckResult* result, eReturnValues& status)
{
    if (asc != ASC_FAILURE_PREDICTION_THRESHOLD_EXCEEDED && asc != ASC_WARNING)
    {
        return false;
    }
    status = asc == ASC_FAILURE_PREDICTION_THRESHOLD_EXCEEDED ? FAILURE : IN_PROGRESS;
    if (result != nullptr)
    {
        result->infoValid = true;
        result->tripKind = SMART_TRIP_SCSI_SENSE;
        result->details.scsiSense.asc = asc;
        result->details.scsiSense.ascq = ascq;
        translate_SCSI_SMART_Sense_To_String(asc, ascq, result->tripMessage, SMART_TRIP_MESSAGE_SIZE,
                                             &result->tripMessageLength);
    }
    return true;
}

struct scsiCheckPlan
{
    bool askSense = false;
    bool pageRead = false;
    bool testMode = false;
    uint32_t waitMs = 0;
};

// What the page read says to do; false when the drive reports no exceptions at all.
bool plan_From_Page(const infoExceptionsControl& control, scsiCheckPlan& plan)
{
    if (!control.pageValid)
    {
        plan.askSense = true;
        return true;
    }
    plan.pageRead = true;
    if (control.mrie >= MRIE_FIRST_REPORTING && control.mrie <= MRIE_LAST_BEFORE_ON_REQUEST)
    {
        plan.testMode = true;
        plan.askSense = true;
        return true;
    }
    if (control.mrie != MRIE_REPORT_ON_REQUEST)
    {
        return false;
    }
    plan.askSense = true;
    if (control.intervalTimer >= 1 && control.intervalTimer <= LONGEST_INTERVAL_WAITED)
    {
        plan.waitMs = control.intervalTimer * INTERVAL_UNIT_MS;
    }
    else
    {
        plan.testMode = true;
    }
    if (control.reportCount != 0)
    {
        plan.testMode = true;
    }
    return true;
}

void enter_Test_Mode(tDevice* device, const infoExceptionsControl& current)
{
    infoExceptionsControl test = current;
    test.parametersSaveable = false;
    test.ewasc = true;
    test.mrie = MRIE_REPORT_ON_REQUEST;
    test.intervalTimer = TEST_MODE_INTERVAL;
    test.reportCount = 0;
    set_SCSI_Informational_Exceptions_Info(device, false, &test);
}

// The current values read before the test, not saved: the drive keeps its saved settings.
void leave_Test_Mode(tDevice* device, infoExceptionsControl& current)
{
    if (set_SCSI_Informational_Exceptions_Info(device, false, &current) != SUCCESS && verbose(device))
    {
        drev_printf("Warning: the informational exceptions settings could not be restored\n");
    }
}

eReturnValues ask_Sense(tDevice* device, bool pageRead, smartCheckResult* result)
{
    commandBuffer sense(device, SENSE_DATA_SIZE);
    if (!sense.ok())
    {
        return UNKNOWN;
    }
    scsi_Request_Sense_Cmd(device, false, sense.get(), SENSE_DATA_SIZE);
    uint8_t senseKey = 0, asc = 0, ascq = 0, fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(sense.get(), SENSE_DATA_SIZE, &senseKey, &asc, &ascq, &fru);
    eReturnValues status = pageRead ? SUCCESS : UNKNOWN;
    judge_Exception(asc, ascq, result, status);
    return status;
}
} // namespace

eReturnValues scsi_SMART_Check(tDevice* device, smartCheckResult* result)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->verbosity >= VERBOSITY_COMMAND_NAMES)
    {
        drev_printf("Starting SCSI SMART Check\n");
    }
    infoExceptionsControl control = infoExceptionsControl();
    infoExceptionsLog log = infoExceptionsLog();
    const eReturnValues read =
        get_SCSI_Informational_Exceptions_Info(device, SCSI_PAGE_CONTROL_CURRENT, &control, &log);
    scsiCheckPlan plan;
    if (log.logValid)
    {
        eReturnValues status = SUCCESS;
        judge_Exception(log.asc, log.ascq, result, status);
        return status;
    }
    if (read != SUCCESS)
    {
        plan.askSense = true;
    }
    else if (!plan_From_Page(control, plan))
    {
        return NOT_SUPPORTED;
    }
    if (plan.testMode)
    {
        plan.waitMs = TEST_MODE_WAIT_MS;
        enter_Test_Mode(device, control);
    }
    if (plan.waitMs >= 1 && plan.waitMs <= LONGEST_WAIT_MS)
    {
        delay_Milliseconds(plan.waitMs);
    }
    eReturnValues status = NOT_SUPPORTED;
    if (plan.askSense)
    {
        status = ask_Sense(device, plan.pageRead, result);
    }
    if (plan.testMode)
    {
        leave_Test_Mode(device, control);
    }
    return status;
}

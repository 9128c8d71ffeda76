/*
 * Runs one operation against one drive on its own thread. run() opens the drive through the data
 * model, announces the start, hands over to the subclass's processOperation(), closes the drive
 * and emits processComplete on each path. Requests from outside only set atomic flags, and the
 * operation acts on them when it reaches stopRequested() or a wait. Outcomes go through
 * reportOutcome() or recordOutcome(), where a shared counter lets only the first one through.
 */
#include "driveoperation.h"
#include "utils/threadjoin.h"

#include "datamodel.h"
#include "drevtracer.h"
#include "oswrapper.h"
#include "registerevent.h"

#include "drev_clock.h"
#include "sg_helper.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace
{
const char STOP_TRACE[] = "Need to terminate the operation thread, returning from here";
}

DriveOperation::DriveOperation(DataModel* parent, const std::string& name, const DriveOperationTraits& traits)
    : QThread(parent), driveName(name), operationCode(traits.operationCode), lockDrive(traits.lockDrive),
      canTerminate(traits.canTerminate), terminate(false), canCancel(traits.canCancel), cancel(false)
{
    // Zeroed so that both texts are empty strings until getDeviceDetails() fills them; the
    // failed-to-start event passes them on even when the open failed.
    memset(serialNumber, 0, sizeof(serialNumber));
    memset(modelNumber, 0, sizeof(modelNumber));
    memset(&device, 0, sizeof(device));
}

DriveOperation::~DriveOperation() = default;

void DriveOperation::run()
{
    ThreadFinishedMark finished(this);
    DataModel* model = qobject_cast<DataModel*>(parent());
    // Starting from UNKNOWN sends a missing data model down the same path as a drive that has left
    // it: a signal, but no event.
    eReturnValues opened = UNKNOWN;
    if (model != nullptr)
    {
        opened = model->getDeviceDetails(driveName, &device, serialNumber, modelNumber, lockDrive);
    }
    if (opened == SUCCESS)
    {
        RegisterEvent::generateDriveOperationEvent(modelNumber, serialNumber, operationCode, OP_STATUS_STARTED, SUCCESS,
                                                   std::string());
        emit updateOperationStatus(driveName, operationCode, OP_STATUS_STARTED);
        processOperation();
        close_Device(&device);
    }
    else if (opened == UNKNOWN)
    {
        // The drive has left the data model: no serial or model to record an event with.
        emit updateOperationStatus(driveName, operationCode, OP_STATUS_FAILED_TO_START);
    }
    else
    {
        RegisterEvent::generateDriveOperationEvent(modelNumber, serialNumber, operationCode, OP_STATUS_FAILED_TO_START,
                                                   opened, std::string());
        emit updateOperationStatus(driveName, operationCode, OP_STATUS_FAILED_TO_START);
    }
    emit processComplete(driveName);
}

void DriveOperation::processOperation() {}

void DriveOperation::terminateThread()
{
    // Only raises the flag. The thread runs on until its next checkpoint, so the caller must still
    // wait for it to finish.
    terminate.store(true);
}

bool DriveOperation::canTerminateThread()
{
    return canTerminate.load();
}

void DriveOperation::cancelOperation()
{
    cancel.store(true);
}

bool DriveOperation::canCancelOperation()
{
    return canCancel.load();
}

bool DriveOperation::needToTerminate()
{
    return terminate.load();
}

bool DriveOperation::needToCancelOperation()
{
    return cancel.load();
}

bool DriveOperation::admitOutcome()
{
    // fetch_add returns the count before the addition, so exactly one caller sees 0, even if two
    // arrive together.
    if (outcomes_.fetch_add(1) == 0)
    {
        return true;
    }
    // A second outcome would contradict the first in the log and in the GUI.
    TRACE_OBJECT::PRINT(ERRO, "Drive %s, operation %d already reported its outcome", driveName.c_str(),
                        static_cast<int>(operationCode));
    return false;
}

void DriveOperation::reportOutcome(OperationStatus status, int failureCode, const std::string& extraText)
{
    // Asked before anything is written, so a refused outcome leaves neither an event nor a signal.
    if (!admitOutcome())
    {
        return;
    }
    RegisterEvent::generateDriveOperationEvent(modelNumber, serialNumber, operationCode, status, failureCode,
                                               extraText);
    emit updateOperationStatus(driveName, operationCode, status);
}

// Writes the event but emits no status signal, unlike reportOutcome(); stopRequested() uses it
// when the tool is closing.
void DriveOperation::recordOutcome(OperationStatus status, int failureCode)
{
    if (!admitOutcome())
    {
        return;
    }
    RegisterEvent::generateDriveOperationEvent(modelNumber, serialNumber, operationCode, status, failureCode,
                                               std::string());
}

void DriveOperation::reportProgress(int percent)
{
    emit updateProgress(driveName, operationCode, std::max(0, std::min(100, percent)));
}

bool DriveOperation::stopPending()
{
    // A request counts only while its capability is set, so clearCapabilities() also silences one
    // that was raised earlier.
    return (canTerminateThread() && needToTerminate()) || (canCancelOperation() && needToCancelOperation());
}

bool DriveOperation::stopRequested()
{
    // Terminate is looked at first: with both requests pending the operation ends as aborted, not
    // cancelled. After true the caller must return, because the outcome is already in.
    if (canTerminateThread() && needToTerminate())
    {
        recordOutcome(OP_STATUS_ABORTED, FAILURE_ABORTED_TOOL_CLOSED);
    }
    else if (canCancelOperation() && needToCancelOperation())
    {
        reportOutcome(OP_STATUS_CANCELLED, FAILURE_ABORTED_TOOL_CLOSED);
    }
    else
    {
        return false;
    }
    TRACE_OBJECT::PRINT(ERRO, "%s", STOP_TRACE);
    return true;
}

bool DriveOperation::waitMilliseconds(uint64_t milliseconds)
{
    drevClock* clock = get_Drev_Clock();
    while (milliseconds > 0)
    {
        if (stopPending())
        {
            return false;
        }
        // Sleeping in slices bounds how long a request goes unnoticed. The split keeps tv_nsec
        // below one second: 1500 ms would give 1 s and 500000000 ns.
        const uint64_t slice = std::min<uint64_t>(milliseconds, WAIT_SLICE_MILLISECONDS);
        struct timespec duration;
        duration.tv_sec = static_cast<time_t>(slice / 1000);
        duration.tv_nsec = static_cast<long>((slice % 1000) * 1000000);
        clock->sleep_For(&duration);
        milliseconds -= slice;
    }
    // False records nothing; the caller still has to pass stopRequested() to end the operation
    // with an outcome.
    return !stopPending();
}

bool DriveOperation::refuseWhenDriveInUse()
{
    BootDriveState state = BOOT_DRIVE_NOT_MOUNTED;
    uint64_t usedBytes = 0;
    OSWrapper::getFileSystemRelatedInfo(&device, &state, &usedBytes);
    if (state == BOOT_DRIVE_NOT_MOUNTED)
    {
        return false;
    }
    TRACE_OBJECT::PRINT(ERRO, "Drive %s is in use by the system, operation %d refused", driveName.c_str(),
                        static_cast<int>(operationCode));
    reportOutcome(OP_STATUS_FAILED, FAILURE_BOOT_DRIVE);
    return true;
}

void DriveOperation::clearCapabilities()
{
    canTerminate.store(false);
    canCancel.store(false);
}

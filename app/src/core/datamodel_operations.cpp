// The operation starters, the running-operation map, cancellation and completion.
#include "datamodel.h"
#include "utils/threadjoin.h"

#include "core/datamodel_gui.h"
#include "core/setmaxlba.h"
#include "core/spindown.h"
#include "core/tunable.h"
#include "drevtracer.h"
#include "driveoperation.h"
#include "registerevent.h"
#include "utils/operationinformation.h"

void DataModel::setMaxLBA(std::string driveName, _tSetMaxLBAParam param)
{
    startOperation(new SetMaxLBA(this, driveName, param));
}

void DataModel::spinDown(std::string driveName)
{
    startOperation(new SpinDown(this, driveName));
}

void DataModel::tunable(std::string driveName, _tTunableParam param)
{
    startOperation(new Tunable(this, driveName, param));
}

// Takes ownership of the operation: a refused one is deleted in refuseOperation, a started one is
// handed to deleteWhenFinished. The emplace is test and claim in one hold, so of two starts on one
// drive only one succeeds.
void DataModel::startOperation(DriveOperation* operation)
{
    bool busy = false;
    {
        std::lock_guard<std::mutex> lock(operationMapMutex);
        auto inserted = operationMap.emplace(operation->getDriveName(), operation);
        busy = !inserted.second;
    }
    // Handled after the lock is released, because refuseOperation locks operationMapMutex again
    // and std::mutex is not recursive.
    if (busy)
    {
        refuseOperation(operation);
        return;
    }
    // Everything is wired before start, so no signal of a quick operation is lost.
    deleteWhenFinished(operation);
    gui_Connect_Operation(operation);
    connect(operation, &DriveOperation::processComplete, this, &DataModel::processCompleteSlot);
    operation->start(QThread::InheritPriority);
}

// Two operations must never work on one drive: the one running stays, with its GUI state.
void DataModel::refuseOperation(DriveOperation* operation)
{
    const std::string& driveName = operation->getDriveName();
    // Stays OP_NONE if the other operation completed between the failed emplace and this lookup.
    OperationCode running = OP_NONE;
    {
        std::lock_guard<std::mutex> lock(operationMapMutex);
        auto found = operationMap.find(driveName);
        if (found != operationMap.end())
        {
            running = found->second->getOperationCode();
        }
    }
    TRACE_OBJECT::PRINT(ERRO, "Operation %s already running on Drive %s",
                        OperationInformation::getOperationName(running, false).toUtf8().constData(), driveName.c_str());
    // Zeroed, so model and serial number are empty strings unless copyDeviceState fills them in.
    _tDeviceState state = {};
    copyDeviceState(driveName, &state);
    RegisterEvent::generateDriveOperationEvent(state.modelNumber, state.serialNumber, operation->getOperationCode(),
                                               OP_STATUS_FAILED_TO_START, FAILURE_ALREADY_IN_PROGRESS, std::string());
    delete operation; // never started
}

void DataModel::cancelOperation(std::string driveName)
{
    // Held across the cancel call, so processCompleteSlot cannot take the entry out in between.
    std::lock_guard<std::mutex> lock(operationMapMutex);
    auto found = operationMap.find(driveName);
    if (found != operationMap.end() && found->second->canCancelOperation())
    {
        // The operation sees the request at its next checkpoint or within one wait slice and
        // reports Cancelled itself; the GUI thread does not wait for it.
        found->second->cancelOperation();
    }
}

// True from the claim in startOperation until processCompleteSlot, so also shortly before the
// thread starts and for a while after a cancel request.
bool DataModel::isOperationRunning(const std::string& driveName)
{
    std::lock_guard<std::mutex> lock(operationMapMutex);
    return operationMap.count(driveName) != 0;
}

// Frees the drive for the next operation. The two mutexes are taken one after the other, not
// nested; a drive unplugged meanwhile has no entry left to unlock.
void DataModel::processCompleteSlot(std::string driveName)
{
    {
        std::lock_guard<std::mutex> lock(operationMapMutex);
        operationMap.erase(driveName);
    }
    std::lock_guard<std::mutex> lock(driveMapMutex);
    auto found = driveMap.find(driveName);
    if (found != driveMap.end())
    {
        found->second->driveLocked = false;
    }
}

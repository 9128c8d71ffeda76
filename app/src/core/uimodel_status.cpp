// The GUI model's operation state machine: the status and progress reports of the operation
// threads, delivered queued in the GUI thread.
#include "uimodel.h"

#include "drevtracer.h"
#include "utils/operationinformation.h"

namespace
{
std::string english_Name(OperationCode code)
{
    return OperationInformation::getOperationName(code, false).toStdString();
}

// Overwrites currentOperation, so a caller that needs it for the history must save it first.
void make_Idle(UIModelInformation& record)
{
    record.currentOperation = OP_NONE;
    record.currentStatus = 0;
    record.progress = 0;
}
} // namespace

// A start makes the operation current; an end moves it to the history and leaves the drive idle.
// After STARTED and PASSED for a short self-test, the last operation is that test with PASSED, the
// current one is OP_NONE and progress is 0. A refused start or an unexpected status returns
// without a signal, while a report for an unknown drive still sends one.
void UIModel::updateOperationStatusSlot(std::string driveName, OperationCode operationCode,
                                        OperationStatus operationStatus)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        UIModelInformation* record = findLocked(driveName);
        if (record != nullptr)
        {
            switch (operationStatus)
            {
            case OP_STATUS_FAILED_TO_START:
                // An operation that failed to start never became current, so its code comes from
                // the report.
                record->lastOperation = operationCode;
                record->lastStatus = operationStatus;
                make_Idle(*record);
                break;
            case OP_STATUS_STARTED:
                if (record->currentOperation != OP_NONE)
                {
                    TRACE_OBJECT::PRINT(ERRO, "Drive %s, 2nd operation %s started, while %s operation running",
                                        driveName.c_str(), english_Name(operationCode).c_str(),
                                        english_Name(record->currentOperation).c_str());
                    // The running operation keeps its record, and the pages hear nothing of the
                    // second start.
                    return;
                }
                record->currentOperation = operationCode;
                record->currentStatus = OP_STATUS_STARTED;
                break;
            case OP_STATUS_ABORTED:
            case OP_STATUS_FAILED:
            case OP_STATUS_PASSED:
            case OP_STATUS_CANCELLED:
            case OP_STATUS_DRIVE_FAILED:
                // The history names what ran, not what the report claims.
                record->lastOperation = record->currentOperation;
                record->lastStatus = operationStatus;
                make_Idle(*record);
                break;
            default:
                TRACE_OBJECT::PRINT(
                    ERRO, "Drive %s, Invalid Operation Status %s for Operation %s", driveName.c_str(),
                    OperationInformation::getOperationStatusName(operationStatus, false).toStdString().c_str(),
                    english_Name(operationCode).c_str());
                return;
            }
        }
    }
    emit updateDriveOperationStatus(driveName);
    // Sent after the status signal, when the record already shows the failure in its history.
    if (operationStatus == OP_STATUS_DRIVE_FAILED)
        emit driveWarrantyFailurePopupMessage(driveName, operationCode);
}

// Stores the value as reported, without a range check, and announces it.
void UIModel::updateProgressSlot(std::string driveName, OperationCode operationCode, int value)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        UIModelInformation* record = findLocked(driveName);
        if (record != nullptr)
        {
            // Progress that arrives after the end is dropped here too, because the current
            // operation is then OP_NONE. Without this test it would put a value back into an idle
            // record.
            if (record->currentOperation != operationCode)
            {
                TRACE_OBJECT::PRINT(ERRO,
                                    "Drive %s, Progress %d recieved for operation %d, while %d current operation had "
                                    "already been started",
                                    driveName.c_str(), value, static_cast<int>(operationCode),
                                    static_cast<int>(record->currentOperation));
                return;
            }
            record->progress = value;
        }
    }
    emit updateDriveProgress(driveName);
}

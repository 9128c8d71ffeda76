#pragma once
// The thread of one drive operation: opens the drive through the data model, records and
// announces the start, runs the subclass's processOperation, closes the drive and announces
// completion. The helpers below keep every operation to the same contract: one outcome, waits
// through the library clock that end on a cancel or terminate request, and the in-use check of
// the destructive operations.
#include "utils/constants.h"
#include "utils/drivestates.h"
#include "utils/operationinformation.h"
#include "utils/stringmetatype.h"

#include "common_public.h"

#include <QMetaType>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <string>

class DataModel;

// The fixed values a subclass gives its base.
struct DriveOperationTraits
{
    OperationCode operationCode;
    // The background polling leaves the drive alone while it runs: true for every operation but
    // the read tests, the self-test and spin down.
    bool lockDrive;
    bool canTerminate; // the operation ends early when the application closes
    bool canCancel;    // the user may cancel it
};

class DriveOperation : public QThread
{
    Q_OBJECT

  public:
    DriveOperation(DataModel* parent, const std::string& driveName, const DriveOperationTraits& traits);
    ~DriveOperation() override;

    void run() override;
    virtual void processOperation();

    void terminateThread();
    bool canTerminateThread();
    void cancelOperation();
    bool canCancelOperation();
    bool needToTerminate();
    bool needToCancelOperation();

    const std::string& getDriveName() const { return driveName; }
    OperationCode getOperationCode() const { return operationCode; }
    bool locksDrive() const { return lockDrive; }
    // Outcomes reported or recorded by processOperation (at most one is let through).
    int outcomeCount() const { return outcomes_.load(); }

    // The slice in which a wait looks at the cancel and terminate requests.
    static constexpr uint32_t WAIT_SLICE_MILLISECONDS = 1000;

  signals:
    void updateOperationStatus(std::string driveName, OperationCode operationCode, OperationStatus operationStatus);
    void updateProgress(std::string driveName, OperationCode operationCode, int value);
    void processComplete(std::string driveName);

  protected:
    // Report (S, F, X): the event first, then the status signal.
    void reportOutcome(OperationStatus status, int failureCode, const std::string& extraText = std::string());
    // Record only (S, F): the event, no signal (the application is closing).
    void recordOutcome(OperationStatus status, int failureCode);
    void reportProgress(int percent);

    // A checkpoint: a terminate request records Aborted (43), else a cancel request reports
    // Cancelled (43); either traces and answers true, and the operation must return. Only the
    // requests the operation's flags allow are looked at.
    bool stopRequested();
    // Waits through the library clock in slices, ending early on a request that stopRequested
    // would act on. False when it ended early (nothing reported yet).
    bool waitMilliseconds(uint64_t milliseconds);
    bool waitSeconds(uint64_t seconds) { return waitMilliseconds(seconds * 1000); }

    // For the destructive operations, before their first command: reads the drive's mount state
    // again and, when a file system of it is in use or its use cannot be told, reports Failed
    // with 37 and answers true.
    bool refuseWhenDriveInUse();

    // Lets an operation give up a capability once, on its own thread (true to false only).
    void clearCapabilities();

    std::string driveName;
    const OperationCode operationCode;
    char serialNumber[DEVINFO_SERIAL_SIZE];
    char modelNumber[DEVINFO_MODEL_SIZE];
    tDevice device;
    const bool lockDrive;

  private:
    bool admitOutcome();
    bool stopPending();

    // Set on one thread and read on another, each on its own.
    std::atomic<bool> canTerminate;
    std::atomic<bool> terminate;
    std::atomic<bool> canCancel;
    std::atomic<bool> cancel;

    std::atomic<int> outcomes_{0};
};

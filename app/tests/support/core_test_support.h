#pragma once
// The application core under test: a working directory, the virtual clock, the simulated machine
// and the whole core started by its owner (configuration store, event register, data model, GUI
// model, language service), for the lifetime of one scope in a QCoreApplication test. Operation
// tests reuse it.
#include "event_test_support.h"

#include "appcore.h"
#include "datamodel.h"
#include "driveoperation.h"
#include "sim_machine.h"
#include "utils/eventinfo.h"
#include "virtual_clock.h"

#include <QByteArray>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

class CoreTestScope
{
  public:
    CoreTestScope();
    ~CoreTestScope();
    CoreTestScope(const CoreTestScope&) = delete;
    CoreTestScope& operator=(const CoreTestScope&) = delete;

    SimMachine& sim() { return sim_.machine(); }
    VirtualClock& clock() { return clock_.clock(); }
    DataModel* model() const { return DataModel::getInstance(); }
    QByteArray trace() const;
    AppCore& core() { return core_; }

    // Runs one discovery (and a queued rescan) to its end.
    bool discover();
    // Until the drive runs no operation and every finished operation thread has been deleted.
    bool waitUntilIdle(const std::string& driveName);
    // Ends the data model now (as the main window's destructor does); the scope ends the rest.
    void shutDownDataModel();

    // The drive-operation payloads of the event log, oldest first.
    std::vector<_tEventDriveOperationInfo> operationEvents() const;
    _tDeviceState state(const std::string& driveName) const;

  private:
    TempWorkingDir dir_;
    ScopedVirtualClock clock_;
    ScopedSimMachine sim_;
    AppCore core_;
};

// The three signals of one operation, recorded from before its start.
struct OperationSignals
{
    explicit OperationSignals(DriveOperation* operation);
    std::vector<int> statuses() const;
    std::vector<int> progress() const;
    // Waits (processing events) until processComplete was emitted.
    bool waitForComplete();

    QSignalSpy status;
    QSignalSpy progressSpy;
    QSignalSpy complete;
};

// Starts the operation through the data model with its signals recorded, and waits for its end.
std::unique_ptr<OperationSignals> run_Operation(CoreTestScope& scope, DriveOperation* operation);

// A SATA drive behind libata with its ATA device simulated, at /dev/sgN (/dev/sdX).
SimSataDrive add_Ata_Drive(SimMachine& sim, const char* sg, const char* block, unsigned port = 0,
                           const SimAtaDriveConfig& config = sim_Ata_Drive_Config());

#pragma once
// The main window's tests: the simulated machine with the core brought up by its owner, as the
// program's start-up does, so that the window's teardown takes it down; and a drive operation
// that runs until the test lets it end.
#include "simulated_machine.h"

#include "appcore.h"
#include "datamodel.h"
#include "driveoperation.h"

#include <QSemaphore>

#include <memory>

class OwnedCoreScope
{
  public:
    explicit OwnedCoreScope(ThemeType theme = THEME_GREEN) : machine_(theme, false)
    {
        AppCore::registerMetaTypes();
        DataModel::setBackgroundThreadsEnabled(false);
        core_.reset(new AppCore());
    }
    SimulatedMachine& machine() { return machine_; }
    AppCore& core() { return *core_; }

  private:
    SimulatedMachine machine_;
    std::unique_ptr<AppCore> core_;
};

// Holds its thread until released; counts as a running operation meanwhile.
class HeldOperation : public DriveOperation
{
  public:
    explicit HeldOperation(const std::string& drive)
        : DriveOperation(DataModel::getInstance(), drive, {OP_SHORT_SELF_TEST, false, true, true})
    {
    }
    void processOperation() override
    {
        entered.release();
        gate.acquire();
        reportOutcome(OP_STATUS_PASSED, 0);
    }
    QSemaphore entered;
    QSemaphore gate;
};

// Starts a held operation on the drive and waits until its thread runs it.
inline HeldOperation* start_Held_Operation(const std::string& drive)
{
    HeldOperation* operation = new HeldOperation(drive);
    DataModel::getInstance()->startOperation(operation);
    operation->entered.acquire();
    return operation;
}

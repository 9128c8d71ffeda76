/*
 * Runs discoveries and drive operations of the application core against a simulated machine and
 * collects what they report. A test builds a CoreTestScope, adds drives to its machine, runs a
 * discovery and passes an operation to run_Operation, which attaches the spies, starts it through
 * the data model and waits. The waits share one loop that handles Qt events in the calling thread,
 * so queued signals and deferred deletions are delivered meanwhile. Afterwards the test reads the
 * recorded signals, the device state, the event log and the trace.
 */
#include "core_test_support.h"

#include "registerevent.h"

#include <QCoreApplication>
#include <QTest>

namespace
{
// Generous: the work itself takes no time on the virtual clock; this only bounds a hang.
constexpr int WAIT_LIMIT_MS = 60000;

bool wait_Until(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the time, so one that already holds succeeds without handling
    // an event.
    while (!done())
    {
        if (timer.elapsed() > WAIT_LIMIT_MS)
        {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents does not by itself deliver deletions requested with deleteLater, so they
        // are sent here. Without this a finished operation could stay a child of the data model
        // and waitUntilIdle would run into the limit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::yieldCurrentThread();
    }
    return true;
}
} // namespace

CoreTestScope::CoreTestScope()
{
    // The members are already built, in the order of their declaration, so the core was started
    // inside the temporary directory with the clock and the machine in place.
    AppCore::registerMetaTypes();
    // Only the tests of the polling and hot plug want those threads beside their operations; the
    // first discovery reads this.
    DataModel::setBackgroundThreadsEnabled(false);
    if (!core_.isRunning())
    {
        // qFail only records the failure; the constructor still completes and the caller goes on.
        QTest::qFail(core_.failureText(), __FILE__, __LINE__);
    }
}

// Members go in reverse order: the core first, the working directory last.
CoreTestScope::~CoreTestScope() = default;

QByteArray CoreTestScope::trace() const
{
    return read_Whole_File(dir_.file(QStringLiteral("drevdebug.txt")));
}

void CoreTestScope::shutDownDataModel()
{
    // The rest stays up, so that the test can still read the GUI model and the logs; the owner
    // takes it down with the scope (a data model already gone is left alone).
    DataModel::deInitializeObject();
}

bool CoreTestScope::discover()
{
    model()->discoverDrives();
    return wait_Until([this]() { return !model()->isDiscoveryRunning(); });
}

bool CoreTestScope::waitUntilIdle(const std::string& driveName)
{
    // Both conditions are needed, as an operation may have stopped running while its object still
    // exists. The child list is not filtered by name, so an operation on another drive also holds
    // up the wait.
    return wait_Until([this, driveName]() {
        return !model()->isOperationRunning(driveName) &&
               model()->findChildren<DriveOperation*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
    });
}

std::vector<_tEventDriveOperationInfo> CoreTestScope::operationEvents() const
{
    std::vector<_tEventInfo> events;
    RegisterEvent::readEventFile(events);
    std::vector<_tEventDriveOperationInfo> operations;
    // Walking from the back reverses the order in which readEventFile delivers the events, to give
    // oldest first.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
    {
        if (it->eventType == EVENT_DRIVE_OPERATION)
        {
            operations.push_back(it->eventData.driveOperation);
        }
    }
    return operations;
}

_tDeviceState CoreTestScope::state(const std::string& driveName) const
{
    // Zeroed first, so that a field copyDeviceState does not fill reads as zero.
    _tDeviceState copy = {};
    model()->copyDeviceState(driveName, &copy);
    return copy;
}

OperationSignals::OperationSignals(DriveOperation* operation)
    : status(operation, &DriveOperation::updateOperationStatus),
      progressSpy(operation, &DriveOperation::updateProgress), complete(operation, &DriveOperation::processComplete)
{
}

std::vector<int> OperationSignals::statuses() const
{
    std::vector<int> values;
    for (const QList<QVariant>& arguments : status)
    {
        // The value is the third argument of the signal, as it is for the progress below.
        values.push_back(arguments.at(2).toInt());
    }
    return values;
}

std::vector<int> OperationSignals::progress() const
{
    std::vector<int> values;
    for (const QList<QVariant>& arguments : progressSpy)
    {
        values.push_back(arguments.at(2).toInt());
    }
    return values;
}

bool OperationSignals::waitForComplete()
{
    // The count includes earlier emissions, so this returns at once if the signal has already
    // come.
    return wait_Until([this]() { return complete.count() > 0; });
}

std::unique_ptr<OperationSignals> run_Operation(CoreTestScope& scope, DriveOperation* operation)
{
    // The name is copied now because the wait may delete the operation; the pointer must not be
    // used after it.
    const std::string name = operation->getDriveName();
    std::unique_ptr<OperationSignals> recorded(new OperationSignals(operation));
    scope.model()->startOperation(operation);
    if (!scope.waitUntilIdle(name))
    {
        QTest::qFail("the operation did not end", __FILE__, __LINE__);
    }
    return recorded;
}

SimSataDrive add_Ata_Drive(SimMachine& sim, const char* sg, const char* block, unsigned port,
                           const SimAtaDriveConfig& config)
{
    SimNodes nodes;
    nodes.sg = sg;
    nodes.block = block;
    nodes.address = SimScsiAddress(port, 0, 0, 0);
    return sim.add_Sata_Ahci_Ata_Disk(nodes, config, SimSatConfig(), sim_Ahci_Controller(), port);
}

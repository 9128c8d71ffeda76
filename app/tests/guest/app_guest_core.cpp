// Runs inside the test guest against the real kernel: drives the application core with no window.
// It discovers the drives through the data model, starts operations by the data model's starters
// and waits for their outcomes, which it reads back from the event log.
// Usage: app_guest_core drives
//          one line per discovered drive: "drive <name> inuse=<0|1> model=<model> serial=<serial>"
//        app_guest_core run <drive> <operation>...
//          prints the drive lines as "drives" does, then runs the operations one after another on
//          the drive, one line per outcome:
//          "result drive=<name> operation=<code> status=<status> failure=<code> gui=<last status>
//           seconds=<wall time> extra=<text>"
//          operations: generic:<type> overwrite writesame:<start>:<count> sanitize:<type> format
//                      ise setmaxlba:<lba> tunable:<lba>
//          DREVANE_PASS_DEPTH=<n> in the environment fixes the commands a pass keeps outstanding
//          (the benchmark sets a pass at depth 1 against the depth the kernel's limits give)
//        app_guest_core poll <seconds>
//          runs the background polling of every drive for that long:
//          "polling drives=<count> seconds=<wall time> cpu=<cpu time> share=<cpu / wall>"
//        app_guest_core pollcycles <cycles> <interval seconds>
//          the first discovery, timed: "discovery drives=<count> seconds=<wall> cpu=<own> children=<cpu
//          of its child processes>" and "polls <drive>..."; then the polling pass as the polling thread
//          runs it (SMART audit on the first), once and then <cycles> times more, each after an idle
//          wait of the interval; CPU time read from /proc: "cycle <n> seconds=<pass wall> cpu=<pass cpu>"
//          and "pollcycles drives=<count> interval=<s> cycles=<n> seconds=<wall> cpu=<cpu>
//          percycle=<cpu / n>" over the counted cycles and their waits (not the first pass)
//        app_guest_core hotplug <drive> <operation>
//          with the polling and hot-plug threads on, starts the operation on the drive and prints
//          "ready drives=<count>"; then, as the caller adds a drive and removes it again,
//          "added drive=<name> path=<path> running=<0|1> serial=<serial> model=<model>" once both
//          models list it and "removed drive=<name> running=<0|1> recorded=<adds>,<removes>" once
//          neither does (running: the operation on the other drive still runs; recorded: the event
//          register's hot-plug records of the drive); last the operation's "result ..." line
#include "appcore.h"
#include "guest_uevent_listener.h"

#include "core/datamodel_test_access.h"

#include "datamodel.h"
#include "drevconfig.h"
#include "driveoperation.h"
#include "registerevent.h"
#include "uimodel.h"

#include "lba_pass.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace
{
// Bounds a hang only: a long test of a large disk in an emulated guest takes minutes.
constexpr qint64 OPERATION_LIMIT_MS = 1800 * 1000;
// Bounds each step of the hot-plug check: the listener coming up, an addition, a removal.
constexpr qint64 HOT_PLUG_LIMIT_MS = 120 * 1000;
// Bounds the wait for the event register's record of a removal the models have seen.
constexpr qint64 RECORD_LIMIT_MS = 10 * 1000;

void spin_Events()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(2);
}

bool wait_Until(const std::function<bool()>& done, qint64 limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done())
    {
        if (timer.elapsed() > limitMs)
            return false;
        spin_Events();
    }
    return true;
}

// The data model after one discovery, with or without its polling and hot-plug threads; null
// (with an error line) when the discovery did not end.
DataModel* discovered_Model(bool backgroundThreads)
{
    DataModel* model = DataModel::getInstance();
    DataModel::setBackgroundThreadsEnabled(backgroundThreads);
    model->discoverDrives();
    if (!wait_Until([model]() { return !model->isDiscoveryRunning(); }, 600 * 1000))
    {
        printf("error discovery did not end\n");
        return nullptr;
    }
    return model;
}

// The discovered data model and the state of one drive in it; null (with an error line) when the
// drive was not discovered.
DataModel* model_With_Drive(bool backgroundThreads, const std::string& drive, _tDeviceState& state)
{
    DataModel* model = discovered_Model(backgroundThreads);
    if (model != nullptr && !model->copyDeviceState(drive, &state))
    {
        printf("error drive=%s not discovered\n", drive.c_str());
        return nullptr;
    }
    return model;
}

// Starts one operation, "name" or "name:argument", through the data model's starter; false for
// a name or argument it does not know.
bool start_Operation(DataModel* model, const std::string& drive, const QString& request)
{
    const QStringList parts = request.split(QLatin1Char(':'));
    const QString name = parts.at(0);
    bool numeric = true;
    std::vector<unsigned long long> arguments;
    for (int i = 1; i < parts.size(); ++i)
    {
        bool ok = false;
        arguments.push_back(parts.at(i).toULongLong(&ok));
        numeric = numeric && ok;
    }
    if (!numeric)
        return false;
    const size_t count = arguments.size();
    if (name == QLatin1String("generic") && count == 1)
        model->generic(drive, static_cast<GenericType>(arguments[0]));
    else if (name == QLatin1String("overwrite") && count == 0)
        model->overwriteEraseFull(drive);
    else if (name == QLatin1String("writesame") && count == 2)
        model->writeSameErase(drive, _tWriteSameEraseParam{arguments[0], arguments[1]});
    else if (name == QLatin1String("ise") && count == 0)
    {
        // A PSID no drive has: the operation must refuse before it sends anything.
        _tInstantSecureEraseParam param;
        set_Psid(param, "DREVANEGUESTTESTPSID");
        model->instantSecureErase(drive, param);
    }
    else if (name == QLatin1String("sanitize") && count == 1)
        model->sanitizeTest(drive, static_cast<SanitizeType>(arguments[0]));
    else if (name == QLatin1String("format") && count == 0)
    {
        // What the Format dialog gives when nothing is changed: the drive's defaults.
        _tFormatParam param;
        std::memset(&param, 0, sizeof(param));
        param.scsi.useDefaultOptions = true;
        param.scsi.keepBlockSize = true;
        model->formatTest(drive, param);
    }
    else if (name == QLatin1String("setmaxlba") && count == 1)
        model->setMaxLBA(drive, _tSetMaxLBAParam{arguments[0], false});
    else if (name == QLatin1String("tunable") && count == 1)
        model->tunable(drive, _tTunableParam{arguments[0]});
    else
        return false;
    return true;
}

// The newest outcome (any status but Started) of the operation on the drive with this serial.
bool last_Outcome(const char* serial, std::vector<_tEventInfo>::size_type known, _tEventDriveOperationInfo& outcome)
{
    std::vector<_tEventInfo> events;
    RegisterEvent::readEventFile(events); // newest first
    if (events.size() <= known)
        return false;
    for (std::vector<_tEventInfo>::size_type i = 0; i < events.size() - known; ++i)
    {
        const _tEventInfo& event = events[i];
        if (event.eventType == EVENT_DRIVE_OPERATION && event.eventData.driveOperation.operationStatus != 2 &&
            std::strncmp(event.eventData.driveOperation.serialNumber, serial, 20) == 0)
        {
            outcome = event.eventData.driveOperation;
            return true;
        }
    }
    return false;
}

std::vector<_tEventInfo>::size_type event_Count()
{
    std::vector<_tEventInfo> events;
    RegisterEvent::readEventFile(events);
    return events.size();
}

// Waits for the operation started after "known" events to end, then prints its result line from
// the event log and the GUI model; false when it did not end or left no outcome.
bool await_Outcome(DataModel* model, const std::string& drive, const char* serial, const QString& request,
                   std::vector<_tEventInfo>::size_type known, const QElapsedTimer& timer)
{
    const bool ended = wait_Until(
        [model, &drive]() {
            return !model->isOperationRunning(drive) &&
                   model->findChildren<DriveOperation*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
        },
        OPERATION_LIMIT_MS);
    const double seconds = timer.nsecsElapsed() / 1e9;
    _tEventDriveOperationInfo outcome = {};
    if (!ended || !last_Outcome(serial, known, outcome))
    {
        printf("result drive=%s request=%s ended=%d outcome=none seconds=%.3f\n", drive.c_str(),
               request.toLocal8Bit().constData(), ended ? 1 : 0, seconds);
        fflush(stdout);
        return false;
    }
    UIModelInformation gui;
    const int guiStatus = UIModel::getDriveRecordCopy(drive, gui) ? gui.lastStatus : -1;
    char extra[sizeof(outcome.additionalInfo) + 1] = {};
    std::memcpy(extra, outcome.additionalInfo, sizeof(outcome.additionalInfo));
    printf("result drive=%s request=%s operation=%d status=%d failure=%d gui=%d seconds=%.3f extra=%s\n", drive.c_str(),
           request.toLocal8Bit().constData(), outcome.operationCode, outcome.operationStatus, outcome.failureCode,
           guiStatus, seconds, extra);
    fflush(stdout);
    return true;
}

// One line per drive of the GUI model, with its identity from the data model.
void print_Drives(DataModel* model)
{
    UIModelInformationMap drives;
    UIModel::getDeviceInformationList(drives);
    for (const auto& entry : drives)
    {
        _tDeviceState state = {};
        model->copyDeviceState(entry.first, &state);
        UIModelInformation record;
        UIModel::getRecordCopy(entry.second, record);
        // In use as the GUI model's record has it (the support rules refuse destructive operations then).
        const bool inUse = record.deviceInformation.bootDriveState != BOOT_DRIVE_NOT_MOUNTED;
        printf("drive %s inuse=%d model=%s serial=%s\n", entry.first.c_str(), inUse ? 1 : 0, state.modelNumber,
               state.serialNumber);
    }
    fflush(stdout);
}

int run_Operations(const std::string& drive, const QStringList& requests)
{
    // Nothing else touches the drive while the operations (and their timings) run.
    _tDeviceState state = {};
    DataModel* model = model_With_Drive(false, drive, state);
    if (model == nullptr)
        return 1;
    print_Drives(model);
    int status = 0;
    for (const QString& request : requests)
    {
        const auto known = event_Count();
        QElapsedTimer timer;
        timer.start();
        if (!start_Operation(model, drive, request))
        {
            printf("error unknown operation %s\n", request.toLocal8Bit().constData());
            status = 2;
            continue;
        }
        if (!await_Outcome(model, drive, state.serialNumber, request, known, timer))
            status = 1;
    }
    return status;
}

// The event register's hot-plug records of one device path among the events after "known":
// how many say added and how many removed.
void hot_Plug_Records(const std::string& path, std::vector<_tEventInfo>::size_type known, int& added, int& removed)
{
    added = 0;
    removed = 0;
    std::vector<_tEventInfo> events;
    RegisterEvent::readEventFile(events); // newest first
    for (std::vector<_tEventInfo>::size_type i = 0; i + known < events.size(); ++i)
    {
        const _tEventOSSpecificInfo& record = events[i].eventData.osSpecific;
        if (events[i].eventType != EVENT_HOT_PLUG ||
            path != std::string(record.devicePath, strnlen(record.devicePath, sizeof(record.devicePath))))
            continue;
        if (record.action == HOT_PLUG_ADDED)
            ++added;
        else if (record.action == HOT_PLUG_REMOVED)
            ++removed;
    }
}

std::vector<std::string> listed_Names()
{
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    std::vector<std::string> names;
    for (const auto& entry : records)
        names.push_back(entry.first);
    return names;
}

std::set<std::string> listed_Drives()
{
    const std::vector<std::string> names = listed_Names();
    return std::set<std::string>(names.begin(), names.end());
}

// In both models: the GUI model's record and the data model's state (with the same serial).
bool in_Both_Models(DataModel* model, const std::string& drive, UIModelInformation& record)
{
    _tDeviceState state = {};
    return UIModel::getDriveRecordCopy(drive, record) && model->copyDeviceState(drive, &state) &&
           std::strncmp(state.serialNumber, record.deviceInformation.serialNumber, sizeof(state.serialNumber)) == 0;
}

bool in_Either_Model(DataModel* model, const std::string& drive)
{
    UIModelInformation record;
    _tDeviceState state = {};
    return UIModel::getDriveRecordCopy(drive, record) || model->copyDeviceState(drive, &state);
}

// Hot plug while the core runs with its background threads: an operation is started on another
// drive, then the check script adds a drive and takes it away again; the models must follow, and
// the operation must go on to its end.
int run_Hot_Plug(const std::string& other, const QString& request)
{
    _tDeviceState state = {};
    DataModel* model = model_With_Drive(true, other, state);
    if (model == nullptr)
        return 1;
    // The hot-plug thread starts once the first discovery's end has been handled.
    if (!wait_Until(uevent_Listener_Bound, HOT_PLUG_LIMIT_MS))
    {
        printf("error the hot-plug listener did not come up\n");
        return 1;
    }
    const std::set<std::string> before = listed_Drives();
    const auto known = event_Count();
    QElapsedTimer timer;
    timer.start();
    if (!start_Operation(model, other, request))
    {
        printf("error unknown operation %s\n", request.toLocal8Bit().constData());
        return 2;
    }
    printf("ready drives=%zu\n", before.size());
    fflush(stdout);

    std::string added;
    UIModelInformation record;
    const bool listed = wait_Until(
        [model, &before, &added, &record]() {
            for (const std::string& name : listed_Drives())
                if (before.count(name) == 0 && in_Both_Models(model, name, record))
                {
                    added = name;
                    return true;
                }
            return false;
        },
        HOT_PLUG_LIMIT_MS);
    int status = 0;
    if (!listed)
    {
        printf("error no drive was added to the models\n");
        status = 1;
    }
    else
    {
        printf("added drive=%s path=%s running=%d serial=%s model=%s\n", added.c_str(),
               record.deviceInformation.drivePath, model->isOperationRunning(other) ? 1 : 0,
               record.deviceInformation.serialNumber, record.deviceInformation.modelNumber);
        fflush(stdout);
        if (wait_Until([model, &added]() { return !in_Either_Model(model, added); }, HOT_PLUG_LIMIT_MS))
        {
            const bool running = model->isOperationRunning(other);
            // The removal is recorded just after the drive leaves the models.
            int additions = 0;
            int removals = 0;
            const std::string path = record.deviceInformation.drivePath;
            wait_Until(
                [&]() {
                    hot_Plug_Records(path, known, additions, removals);
                    return removals > 0;
                },
                RECORD_LIMIT_MS);
            printf("removed drive=%s running=%d recorded=%d,%d\n", added.c_str(), running ? 1 : 0, additions, removals);
        }
        else
        {
            printf("error drive=%s stays in the models\n", added.c_str());
            status = 1;
        }
        fflush(stdout);
    }
    if (!await_Outcome(model, other, state.serialNumber, request, known, timer))
        status = 1;
    return status;
}

double cpu_Seconds()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The idle cost of the application: the polling (and hot-plug) threads over every drive, with
// the configured 5-s interval, measured from the end of the first discovery.
int run_Polling(int seconds)
{
    if (discovered_Model(true) == nullptr)
        return 1;
    UIModelInformationMap drives;
    UIModel::getDeviceInformationList(drives);
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = cpu_Seconds();
    while (timer.elapsed() < qint64(seconds) * 1000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(200);
    }
    const double wall = timer.nsecsElapsed() / 1e9;
    const double cpu = cpu_Seconds() - cpuStart;
    printf("polling drives=%zu interval=%u seconds=%.3f cpu=%.3f share=%.5f\n", drives.size(),
           unsigned(DrevConfig::getEventPollingInterval()), wall, cpu, cpu / wall);
    return 0;
}

// The process's CPU time as /proc has it: its own threads (utime + stime) and its waited-for child
// processes (cutime + cstime), in seconds.
struct ProcessCpu
{
    double own = 0;
    double children = 0;
};

ProcessCpu process_Cpu()
{
    ProcessCpu cpu;
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces: the fields are counted after its ')'.
    const std::string::size_type close = text.rfind(')');
    if (close == std::string::npos)
        return cpu;
    std::vector<double> fields;
    const char* cursor = text.c_str() + close + 1;
    char* end = nullptr;
    // Field 3 (the state) is a letter; utime to cstime are fields 14 to 17.
    while (*cursor == ' ')
        ++cursor;
    while (*cursor != '\0' && *cursor != ' ')
        ++cursor;
    for (int field = 4; field <= 17; ++field)
    {
        fields.push_back(std::strtod(cursor, &end));
        if (end == cursor)
            return cpu;
        cursor = end;
    }
    const double tick = double(sysconf(_SC_CLK_TCK));
    cpu.own = (fields[14 - 4] + fields[15 - 4]) / tick;
    cpu.children = (fields[16 - 4] + fields[17 - 4]) / tick;
    return cpu;
}

// Idle as the application is between cycles: blocked in the event loop, which still handles what
// the pass posted.
void idle_Seconds(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The first discovery and then the polling passes at an interval, each counted, for the
// comparison with smartd at the same interval. The passes run on this thread the way the polling
// thread runs them, so every cycle is seen; the hot-plug thread stays off (it only waits on its
// socket while nothing is plugged).
int run_Polling_Cycles(int cycles, int interval)
{
    QElapsedTimer timer;
    timer.start();
    const ProcessCpu start = process_Cpu();
    DataModel* model = discovered_Model(false);
    if (model == nullptr)
        return 1;
    const ProcessCpu discovered = process_Cpu();
    const std::vector<std::string> drives = listed_Names();
    printf("discovery drives=%zu seconds=%.3f cpu=%.3f children=%.3f\n", drives.size(), timer.nsecsElapsed() / 1e9,
           discovered.own - start.own, discovered.children - start.children);
    printf("polls");
    for (const std::string& drive : drives)
        printf(" %s", drive.c_str());
    printf("\n");
    fflush(stdout);

    const bool events = DrevConfig::getEventPolling() != 0;
    const bool smart = DrevConfig::getSMARTPolling() != 0;
    // The first pass records the SMART audit, as the polling thread's first does; the later ones
    // within the SMART interval do not.
    DataModelTestAccess::processDriveMonitoring(events, smart);
    QElapsedTimer window;
    window.start();
    const ProcessCpu windowStart = process_Cpu();
    for (int cycle = 1; cycle <= cycles; ++cycle)
    {
        idle_Seconds(interval);
        QElapsedTimer pass;
        pass.start();
        const ProcessCpu passStart = process_Cpu();
        DataModelTestAccess::processDriveMonitoring(events, false);
        printf("cycle %d seconds=%.3f cpu=%.3f\n", cycle, pass.nsecsElapsed() / 1e9, process_Cpu().own - passStart.own);
        fflush(stdout);
    }
    const double cpu = process_Cpu().own - windowStart.own;
    printf("pollcycles drives=%zu interval=%d cycles=%d seconds=%.3f cpu=%.3f percycle=%.4f\n", drives.size(), interval,
           cycles, window.nsecsElapsed() / 1e9, cpu, cpu / cycles);
    fflush(stdout);
    return 0;
}

int list_Drives()
{
    DataModel* model = discovered_Model(false);
    if (model == nullptr)
        return 1;
    print_Drives(model);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (const char* depth = getenv("DREVANE_PASS_DEPTH"))
        set_LBA_Pass_Depth_Override(static_cast<uint32_t>(strtoul(depth, nullptr, 10)));
    AppCore::registerMetaTypes();
    AppCore core;
    if (!core.isRunning())
    {
        printf("error %s\n", core.failureText());
        return 1;
    }

    const QStringList arguments = application.arguments();
    int status = 2;
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("drives"))
        status = list_Drives();
    else if (arguments.size() >= 4 && arguments.at(1) == QLatin1String("run"))
        status = run_Operations(arguments.at(2).toStdString(), arguments.mid(3));
    else if (arguments.size() == 3 && arguments.at(1) == QLatin1String("poll") && arguments.at(2).toInt() > 0)
        status = run_Polling(arguments.at(2).toInt());
    else if (arguments.size() == 4 && arguments.at(1) == QLatin1String("pollcycles") && arguments.at(2).toInt() > 0 &&
             arguments.at(3).toInt() > 0)
        status = run_Polling_Cycles(arguments.at(2).toInt(), arguments.at(3).toInt());
    else if (arguments.size() == 4 && arguments.at(1) == QLatin1String("hotplug"))
        status = run_Hot_Plug(arguments.at(2).toStdString(), arguments.at(3));
    else
        fprintf(stderr,
                "usage: %s drives | run <drive> <operation>... | poll <seconds> | pollcycles <cycles> <interval> | "
                "hotplug <drive> <operation>\n",
                argv[0]);

    core.shutdown();
    return status;
}

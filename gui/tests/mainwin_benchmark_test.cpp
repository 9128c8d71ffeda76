// Benchmark, printed and never judged: with 10 and with 30 simulated drives (block names past sdz)
// and the polling on, each figure the median of a few rounds of the program's own start-up: the
// time from the start-up's first step to the first drive tile painted; the GUI thread's longest
// stall (the lateness of a 2 ms timer) while an operation starts, while it ends, during a rescan and
// during a hot-plug addition and at a SMART reading of every drive at once, each until the later
// deletion of the old tiles is done; and the GUI
// thread's CPU time over 30 s of polling on the virtual clock, no operation running.
#include "gui_test_main.h"
#include "mainwin_program.h"
#include "simulated_machine.h"

#include "core_test_support.h"
#include "uimodel.h"

#include "output_sink.h"

#include <QElapsedTimer>

#include <algorithm>
#include <ctime>
#include <thread>
#include <vector>

namespace
{
constexpr int ROUNDS = 3;

// The rounds a figure is the median of; a sanitizer build, whose figures say nothing of speed, runs one.
int rounds_To_Run()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("DREVANE_BENCHMARK_ROUNDS", &ok);
    return ok && asked > 0 ? asked : ROUNDS;
}
constexpr int KIT_DRIVES = 5;
// After the change shows: the deferred deletions and any status that follows fall inside.
constexpr int SETTLE_MS = 400;
constexpr int BURST_WAIT_MS = 1500;
constexpr uint64_t POLLING_SPAN_NS = 30ull * 1000000000ull;

// Notes the first paint of any drive tile.
class FirstTilePaint : public QObject
{
  public:
    explicit FirstTilePaint(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~FirstTilePaint() override { qApp->removeEventFilter(this); }
    qint64 paintedAtMs() const { return paintedAtMs_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (paintedAtMs_ < 0 && event->type() == QEvent::Paint && qobject_cast<DiskWidgetBase*>(watched) != nullptr)
            paintedAtMs_ = clock_.elapsed();
        return false;
    }

  private:
    const QElapsedTimer& clock_;
    qint64 paintedAtMs_ = -1;
};

// The longest lateness of a 2 ms timer on the GUI thread between start() and stop().
class StallMeter
{
  public:
    StallMeter()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this]() {
            const qint64 now = clock_.nsecsElapsed();
            worstNs_ = std::max(worstNs_, now - lastNs_ - INTERVAL_MS * 1000000);
            lastNs_ = now;
        });
    }
    void start()
    {
        worstNs_ = 0;
        clock_.start();
        lastNs_ = 0;
        timer_.start(INTERVAL_MS);
    }
    double stopMs()
    {
        timer_.stop();
        return double(worstNs_) / 1e6;
    }

  private:
    static constexpr int INTERVAL_MS = 2;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    qint64 worstNs_ = 0;
};

double gui_Thread_Cpu_Ms()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// sda .. sdz, sdaa, sdab, ... as the kernel names them.
std::string block_Name(int index)
{
    std::string letters;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), char('a' + (n - 1) % 26));
    return "sd" + letters;
}

void add_Sata_Drives(SimulatedMachine& machine, int first, int count)
{
    for (int i = first; i < first + count; ++i)
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        const std::string serial = "SIMBENCH" + std::to_string(i);
        config.identity.serial = serial.c_str();
        const std::string sg = "sg" + std::to_string(i);
        const std::string block = block_Name(i);
        add_Ata_Drive(machine.sim(), sg.c_str(), block.c_str(), unsigned(i), config);
    }
}

struct RoundFigures
{
    double firstPaintMs = -1;
    double startStallMs = -1;
    double endStallMs = -1;
    double rescanStallMs = -1;
    double hotPlugStallMs = -1;
    double burstStallMs = -1;
    double pollingCpuMs = -1;
    int tiles = 0;
};

int tile_Height(DrevaneMainWindow& window, const std::string& drive)
{
    DiskWidgetBase* tile = tile_Of(window, drive);
    return tile != nullptr ? tile->getHeight() : -1;
}

// Runs `change`, waits until `done` holds and then SETTLE_MS more; the longest stall meanwhile.
template <typename Change, typename Done>
double stall_Of(StallMeter& meter, Change change, Done done, int waitMs = PROGRAM_WAIT_MS)
{
    meter.start();
    change();
    (void)QTest::qWaitFor(done, waitMs);
    QTest::qWait(SETTLE_MS);
    return meter.stopMs();
}

RoundFigures run_Round(int drives)
{
    RoundFigures figures;
    SimulatedMachine machine(THEME_GREEN, false);
    add_Sata_Drives(machine, KIT_DRIVES - 1, drives - KIT_DRIVES);
    QElapsedTimer clock;
    clock.start();
    FirstTilePaint firstPaint(clock);
    run_Program(
        [&](DrevaneMainWindow& window) {
            if (!wait_For_Page<ConsumerMainGreen>(window) ||
                !QTest::qWaitFor([&]() { return firstPaint.paintedAtMs() >= 0; }, PROGRAM_WAIT_MS))
                return;
            figures.firstPaintMs = double(firstPaint.paintedAtMs());
            figures.tiles = int(current_Operation_Page(window)->tiles().size());
            QTest::qWait(SETTLE_MS);

            // Idle polling: the GUI thread's share of 30 s of it on the virtual clock.
            const uint64_t pollingFrom = machine.clock().now_Nanoseconds();
            const double cpuFrom = gui_Thread_Cpu_Ms();
            (void)QTest::qWaitFor([&]() { return machine.clock().now_Nanoseconds() - pollingFrom >= POLLING_SPAN_NS; },
                                  PROGRAM_WAIT_MS);
            QTest::qWait(SETTLE_MS);
            figures.pollingCpuMs = gui_Thread_Cpu_Ms() - cpuFrom;

            StallMeter meter;
            figures.startStallMs = stall_Of(
                meter, [] { DataModel::getInstance()->generic(SIM_SATA_HDD, GENERIC_LONG); },
                [&] { return tile_Height(window, SIM_SATA_HDD) == DiskWidgetBase::RUNNING_HEIGHT; });
            figures.endStallMs = stall_Of(
                meter, [] { DataModel::getInstance()->cancelOperation(SIM_SATA_HDD); },
                [&] { return tile_Height(window, SIM_SATA_HDD) == DiskWidgetBase::HISTORY_HEIGHT; });
            (void)machine.waitUntilIdle(SIM_SATA_HDD);

            DiskWidgetBase* beforeRescan = tile_Of(window, SIM_SATA_SSD);
            figures.rescanStallMs = stall_Of(
                meter, [] { DataModel::getInstance()->discoverDrives(); },
                [&] {
                    return !DataModel::getInstance()->isDiscoveryRunning() && tile_Of(window, SIM_SATA_SSD) != nullptr &&
                           tile_Of(window, SIM_SATA_SSD) != beforeRescan;
                });

            // A SMART reading of every drive at once, as a polling pass hands them over. Watched by
            // time alone: asking the page for its tiles would apply every change in one go.
            UIModelInformationMap records;
            UIModel::getDeviceInformationList(records);
            std::vector<std::pair<std::string, _tSMARTData>> readings;
            for (const auto& entry : records)
                readings.emplace_back(entry.first, UIModelInformation(*entry.second).deviceInformation.smartData);
            figures.burstStallMs = stall_Of(
                meter,
                [&] {
                    std::thread([&] {
                        for (const auto& reading : readings)
                            UIModel::setSMARTData(reading.first, &reading.second);
                    }).join();
                },
                [] { return false; }, BURST_WAIT_MS);

            // What the hot-plug thread hands the GUI model for a new drive, from a thread of its own.
            QSharedPointer<DeviceInformation> plugged = QSharedPointer<DeviceInformation>::create();
            UIModel::getDeviceInformation(SIM_SATA_SSD, *plugged);
            const std::string pluggedName = "/dev/sg" + std::to_string(drives);
            figures.hotPlugStallMs = stall_Of(
                meter, [&] { std::thread([&] { UIModel::addDeviceInListOnHotPlug(pluggedName, plugged); }).join(); },
                [&] { return tile_Of(window, pluggedName) != nullptr; });
        },
        true);
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}
} // namespace

class MainwinBenchmarkTest : public QObject
{
    Q_OBJECT

  private slots:
    void startUpAndGuiThreadStalls_data();
    void startUpAndGuiThreadStalls();
};

void MainwinBenchmarkTest::startUpAndGuiThreadStalls_data()
{
    QTest::addColumn<int>("drives");
    QTest::newRow("10 drives") << 10;
    QTest::newRow("30 drives") << 30;
}

void MainwinBenchmarkTest::startUpAndGuiThreadStalls()
{
    QFETCH(int, drives);
    std::vector<RoundFigures> rounds;
    const int roundCount = rounds_To_Run();
    for (int round = 0; round < roundCount; ++round)
        rounds.push_back(run_Round(drives));
    QVERIFY(std::all_of(rounds.begin(), rounds.end(), [](const RoundFigures& r) { return r.firstPaintMs >= 0; }));
    const auto figure = [&rounds](double RoundFigures::*field) {
        std::vector<double> values;
        for (const RoundFigures& round : rounds)
            values.push_back(round.*field);
        return QString::number(median(values), 'f', 1);
    };
    const QString report =
        QStringLiteral("benchmark: %1 drives (%2 tiles), median of %3 rounds, polling on: first tile painted %4 ms "
                       "after the start-up began; longest GUI-thread stall (2 ms timer lateness) at an operation's "
                       "start %5 ms, at its end %6 ms, during a rescan %7 ms, during a hot-plug addition %8 ms, at a SMART reading of every "
                       "drive at once %9 ms; GUI thread CPU over 30 s of polling on the virtual clock, idle: %10 ms\n")
            .arg(drives)
            .arg(rounds.front().tiles)
            .arg(roundCount)
            .arg(figure(&RoundFigures::firstPaintMs))
            .arg(figure(&RoundFigures::startStallMs))
            .arg(figure(&RoundFigures::endStallMs))
            .arg(figure(&RoundFigures::rescanStallMs))
            .arg(figure(&RoundFigures::hotPlugStallMs))
            .arg(figure(&RoundFigures::burstStallMs))
            .arg(figure(&RoundFigures::pollingCpuMs));
    drev_puts(report.toUtf8().constData());
}

GUI_TEST_MAIN(MainwinBenchmarkTest)
#include "mainwin_benchmark_test.moc"

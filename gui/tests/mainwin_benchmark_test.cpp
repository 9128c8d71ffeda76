// Benchmark, printed and never judged: with ten simulated drives, the time from the start-up's
// first step to the first drive tile painted, and the longest lateness of a 10 ms timer on the GUI
// thread while a long read test runs, the polling runs and a drive is plugged in and found.
#include "gui_test_main.h"
#include "mainwin_program.h"
#include "simulated_machine.h"

#include "core_test_support.h"
#include "uimodel.h"

#include "output_sink.h"

#include <QElapsedTimer>

#include <algorithm>

namespace
{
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

void add_Sata_Drives(SimulatedMachine& machine, int first, int count)
{
    for (int i = first; i < first + count; ++i)
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        const std::string serial = "SIMBENCH" + std::to_string(i);
        config.identity.serial = serial.c_str();
        const std::string sg = "sg" + std::to_string(i);
        const std::string block = std::string("sd") + char('a' + i);
        add_Ata_Drive(machine.sim(), sg.c_str(), block.c_str(), unsigned(i), config);
    }
}
} // namespace

class MainwinBenchmarkTest : public QObject
{
    Q_OBJECT

  private slots:
    void startUpAndGuiThreadLateness();
};

void MainwinBenchmarkTest::startUpAndGuiThreadLateness()
{
    SimulatedMachine machine(THEME_GREEN, false);
    add_Sata_Drives(machine, 4, 5); // with the kit's five: ten drives
    QElapsedTimer clock;
    clock.start();
    FirstTilePaint firstPaint(clock);
    qint64 worstLatenessMs = -1;
    int ticks = 0;
    int tiles = 0;
    run_Program([&](DrevaneMainWindow& window) {
        if (!wait_For_Page<ConsumerMainGreen>(window) ||
            !QTest::qWaitFor([&]() { return firstPaint.paintedAtMs() >= 0; }, PROGRAM_WAIT_MS))
            return;
        tiles = int(current_Operation_Page(window)->tiles().size());
        DataModel::setBackgroundThreadsEnabled(true);
        DataModel::getInstance()->generic(SIM_SATA_HDD, GENERIC_LONG);

        QElapsedTimer tick;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [&]() {
            if (ticks > 0)
                worstLatenessMs = std::max(worstLatenessMs, tick.elapsed() - 10);
            ++ticks;
            tick.restart();
        });
        tick.start();
        timer.start(10);
        QTest::qWait(500);
        add_Sata_Drives(machine, 9, 1); // plugged in, then found by a rescan
        DataModel::getInstance()->discoverDrives();
        QTest::qWait(1500);
        timer.stop();
        DataModel::getInstance()->cancelOperation(SIM_SATA_HDD);
        (void)machine.waitUntilIdle(SIM_SATA_HDD);
    });
    QVERIFY(firstPaint.paintedAtMs() >= 0);
    const QString report =
        QStringLiteral("benchmark: %1 drives; first tile painted %2 ms after the start-up began; longest lateness "
                       "of a 10 ms GUI timer over %3 ticks (read test, polling, a drive plugged in): %4 ms "
                       "(aim: 500 ms and 50 ms)\n")
            .arg(tiles)
            .arg(firstPaint.paintedAtMs())
            .arg(ticks)
            .arg(worstLatenessMs);
    drev_puts(report.toUtf8().constData());
}

GUI_TEST_MAIN(MainwinBenchmarkTest)
#include "mainwin_benchmark_test.moc"

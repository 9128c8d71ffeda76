// The `drevane` program itself under a real X server: a second start in the same working folder
// shows the single-instance box (answered with xdotool) and exits with a failure status while the
// first runs on; a start in another folder takes its own lock and runs beside it.
#include "gui_test_main.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace
{
constexpr int WINDOW_WAIT_MS = 30000;

QString program_Path()
{
    // The test programs are built in gui/tests, the program in gui.
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../drevane"));
}

// xdotool's answer, one word per line; empty when it found nothing.
QStringList xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000))
    {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The first visible window of the process (and of that title, when given), or an empty text.
QString window_Of(const QProcess& process, const QString& title = QString())
{
    QString found;
    // Found, or the process ended, or the time is up: `found` tells which.
    (void)QTest::qWaitFor(
        [&]() {
            QStringList arguments{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--pid"), QString::number(process.processId())};
            if (!title.isEmpty())
                arguments << QStringLiteral("--name") << QStringLiteral("^%1$").arg(title);
            const QStringList windows = xdotool(arguments);
            found = windows.value(0);
            return !found.isEmpty() || process.state() == QProcess::NotRunning;
        },
        WINDOW_WAIT_MS);
    return found;
}

// A program started in `folder`; ended (SIGTERM, then SIGKILL) when the test is done with it.
struct Started
{
    explicit Started(const QString& folder)
    {
        process.setWorkingDirectory(folder);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program_Path(), QStringList());
    }
    ~Started()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000))
        {
            process.kill();
            process.waitForFinished();
        }
    }
    QProcess process;
};
} // namespace

class MainwinProcessTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void oneInstancePerWorkingFolder();
};

void MainwinProcessTest::initTestCase()
{
    QVERIFY2(QFile::exists(program_Path()), qPrintable(program_Path()));
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is missing (scripts/install_deps.sh test installs it)");
}

void MainwinProcessTest::oneInstancePerWorkingFolder()
{
    QTemporaryDir first;
    QTemporaryDir other;
    Started running(first.path());
    QVERIFY(running.process.waitForStarted());
    QVERIFY2(!window_Of(running.process, QStringLiteral("Drevane")).isEmpty(), "the first start shows its window");

    Started second(first.path());
    QVERIFY(second.process.waitForStarted());
    const QString box = window_Of(second.process);
    QVERIFY2(!box.isEmpty(), "the second start shows a box");
    xdotool({QStringLiteral("windowfocus"), box});
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Return")});
    QVERIFY(second.process.waitForFinished(WINDOW_WAIT_MS));
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 1);
    QCOMPARE(running.process.state(), QProcess::Running);

    Started beside(other.path());
    QVERIFY(beside.process.waitForStarted());
    QVERIFY2(!window_Of(beside.process, QStringLiteral("Drevane")).isEmpty(), "a start in another folder runs");
    QVERIFY(QFile::exists(other.filePath(QStringLiteral(".drevane.ssd"))));
    QTest::qWait(500);
    QCOMPARE(beside.process.state(), QProcess::Running);
    QCOMPARE(running.process.state(), QProcess::Running);
}

GUI_TEST_MAIN(MainwinProcessTest)
#include "mainwin_process_screenshot_test.moc"

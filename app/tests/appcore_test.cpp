// The owner of the core: a failed start-up step is named with its box text and nothing after it
// exists; the teardown, whatever runs when it starts (an operation, a discovery, the polling and
// hot plug, the notification thread), leaves no thread running and no drive open, and happens once.
#include "app_test_files.h"
#include "core_test_support.h"
#include "services/ueventsocket.h"

#include "appcore.h"
#include "datamodel.h"
#include "drevconfig.h"
#include "registerevent.h"
#include "sim_os_interface.h"
#include "translator.h"
#include "uimodel.h"

#include <QDir>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <thread>

Q_DECLARE_METATYPE(AppCore::Step)

namespace
{
const std::string DRIVE = "/dev/sg0";

// Which singletons exist, in start-up order: store, register, data model, GUI model, language.
QVector<bool> singletons()
{
    return {DrevConfig::getInstance() != nullptr, RegisterEvent::getInstance() != nullptr,
            DataModel::getInstance() != nullptr, UIModel::getInstance() != nullptr,
            Translator::getInstance() != nullptr};
}

int thread_Count()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

size_t open_Descriptors(CoreTestScope& scope)
{
    return static_cast<SimOsInterface&>(scope.sim().os_Interface()).open_Descriptors();
}

// A uevent socket on which nothing ever arrives: the hot-plug listener keeps waiting on it until
// it is told to end, as on a quiet machine.
class QuietUevents final : public UeventSocket
{
  public:
    QuietUevents() : previous_(set_Uevent_Socket(this)) {}
    ~QuietUevents() override { set_Uevent_Socket(previous_); }
    int socket(int, int, int) override { return 1000; }
    int bind(int, const struct sockaddr*, socklen_t) override { return 0; }
    int poll(struct pollfd*, nfds_t, int) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return 0;
    }
    ssize_t recvmsg(int, struct msghdr*, int) override
    {
        errno = EAGAIN;
        return -1;
    }
    int close(int) override { return 0; }

  private:
    UeventSocket* previous_;
};
} // namespace

class AppCoreTest : public QObject
{
    Q_OBJECT

  private slots:
    void failedStepStopsTheStart_data();
    void failedStepStopsTheStart();
    void teardownLeavesNothingRunning_data();
    void teardownLeavesNothingRunning();
    void shutdownHappensOnce();
};

void AppCoreTest::failedStepStopsTheStart_data()
{
    QTest::addColumn<AppCore::Step>("failing");
    QTest::addColumn<int>("created"); // singletons that exist afterwards, in start-up order
    QTest::addColumn<QString>("text");
    const QString generic = QStringLiteral("Error in initializing, cannot proceed further");
    QTest::newRow("none") << AppCore::Step::None << 5 << QString();
    QTest::newRow("configuration") << AppCore::Step::Configuration << 0 << generic;
    QTest::newRow("tracing") << AppCore::Step::Tracing << 1 << generic;
    QTest::newRow("event register") << AppCore::Step::EventRegister << 1 << generic;
    QTest::newRow("data model") << AppCore::Step::DataModel << 2
                                << QStringLiteral("Error in initializing DataModel, cannot proceed further");
    QTest::newRow("GUI model") << AppCore::Step::UIModel << 3
                               << QStringLiteral("Error in initializing UIModel, cannot proceed further");
    QTest::newRow("language") << AppCore::Step::Translator << 4
                              << QStringLiteral("Error in initializing Translator, cannot proceed further");
}

void AppCoreTest::failedStepStopsTheStart()
{
    QFETCH(AppCore::Step, failing);
    QFETCH(int, created);
    QFETCH(QString, text);
    TempWorkingDir dir;
    std::vector<AppCore::Step> asked;
    {
        AppCore core([&](AppCore::Step step) {
            asked.push_back(step);
            return step == failing ? 7 : 0;
        });
        QCOMPARE(core.isRunning(), failing == AppCore::Step::None);
        QCOMPARE(core.failedStep(), failing);
        QCOMPARE(core.failureCode(), failing == AppCore::Step::None ? 0 : 7);
        QCOMPARE(QString::fromLatin1(core.failureText()), text);
        QCOMPARE(asked.back(), failing == AppCore::Step::None ? AppCore::Step::Translator : failing);
        QVector<bool> expected(5, false);
        for (int i = 0; i < created; ++i)
            expected[i] = true;
        QCOMPARE(singletons(), expected);
    }
    QCOMPARE(singletons(), QVector<bool>(5, false));
}

void AppCoreTest::teardownLeavesNothingRunning_data()
{
    QTest::addColumn<bool>("polling");
    QTest::addColumn<bool>("operation");
    QTest::addColumn<bool>("discovery");
    QTest::addColumn<bool>("notification");
    QTest::newRow("idle") << false << false << false << false;
    QTest::newRow("operation in progress") << false << true << false << false;
    QTest::newRow("discovery in progress") << false << false << true << false;
    QTest::newRow("polling and hot plug on") << true << false << false << false;
    QTest::newRow("notification thread") << false << false << false << true;
    QTest::newRow("all at once") << true << true << true << true;
}

void AppCoreTest::teardownLeavesNothingRunning()
{
    QFETCH(bool, polling);
    QFETCH(bool, operation);
    QFETCH(bool, discovery);
    QFETCH(bool, notification);
    const int before = thread_Count();
    QuietUevents uevents;
    CoreTestScope scope;
    // Large enough that the long read test is still reading when the teardown starts.
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = (uint64_t(1) << 32) - 1;
    add_Ata_Drive(scope.sim(), "sg0", "sda", 0, config);
    if (polling)
    {
        DrevConfig::setPollingSettings(1, 1, 1, 1);
        // Each polling sleep lets the other threads in.
        scope.clock().on_Wait([](uint64_t) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
        DataModel::setBackgroundThreadsEnabled(true);
    }
    QVERIFY(scope.discover());
    if (notification)
        QVERIFY(scope.core().startNotification() != nullptr);
    if (operation)
    {
        scope.model()->generic(DRIVE, GENERIC_LONG);
        QVERIFY(scope.model()->isOperationRunning(DRIVE));
        QTRY_VERIFY_WITH_TIMEOUT(open_Descriptors(scope) > 0, 60000);
    }
    if (discovery)
        scope.model()->discoverDrives();
    if (polling)
        QTRY_VERIFY_WITH_TIMEOUT(thread_Count() >= before + 3, 60000); // polling, hot plug, listener

    scope.core().shutdown();
    DataModel::setBackgroundThreadsEnabled(false);
    scope.clock().on_Wait(nullptr);
    QVERIFY(!scope.core().isRunning());
    QCOMPARE(singletons(), QVector<bool>(5, false));
    QCOMPARE(open_Descriptors(scope), size_t(0));
    QVERIFY(scope.core().startNotification() == nullptr);
    // A joined thread may still be leaving the kernel's list for a moment.
    QTRY_COMPARE_WITH_TIMEOUT(thread_Count(), before, 10000);
}

void AppCoreTest::shutdownHappensOnce()
{
    TempWorkingDir dir;
    AppCore::registerMetaTypes();
    {
        AppCore core;
        QVERIFY(core.isRunning());
        QVERIFY(core.startNotification() == core.startNotification());
        core.shutdown();
        core.shutdown();
        QCOMPARE(singletons(), QVector<bool>(5, false));
        // A singleton made after the teardown belongs to whoever made it: the owner's destructor
        // must not take it down a second time.
        QCOMPARE(DataModel::initializeObject(), 0);
    }
    QVERIFY(DataModel::getInstance() != nullptr);
    DataModel::deInitializeObject();
    // A new owner starts the core afresh.
    AppCore again;
    QVERIFY(again.isRunning());
    QCOMPARE(singletons(), QVector<bool>(5, true));
}

QTEST_GUILESS_MAIN(AppCoreTest)
#include "appcore_test.moc"

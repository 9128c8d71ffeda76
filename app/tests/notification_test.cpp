// The notification thread: every recorded event becomes one signal, in order; no wake-up is lost,
// events recorded while a batch is shown go out in the same pass, and a terminate request ends it.
#include "event_test_support.h"
#include "notification.h"
#include "registerevent.h"
#include "utils/threadjoin.h"

#include <QtTest>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>

namespace
{
// Collects the signals on the notification thread itself (direct connection).
class Collector
{
  public:
    explicit Collector(Notification& thread)
    {
        QObject::connect(
            &thread, &Notification::showNotification, &thread,
            [this](std::string title, std::string message, EventSeverity severity) {
                std::function<void(size_t)> hook;
                size_t count = 0;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    shown_.push_back({title, message, severity});
                    count = shown_.size();
                    hook = onShown_;
                }
                if (hook)
                    hook(count);
                changed_.notify_all();
            },
            Qt::DirectConnection);
    }
    struct Shown
    {
        std::string title;
        std::string message;
        EventSeverity severity;
    };
    // Called on the notification thread after the n-th signal.
    void on_Shown(std::function<void(size_t)> hook) { onShown_ = std::move(hook); }
    // Waits until `count` signals came; the limit only keeps a broken thread from hanging the test.
    std::vector<Shown> wait_For(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::minutes(2), [&] { return shown_.size() >= count; });
        return shown_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Shown> shown_;
    std::function<void(size_t)> onShown_;
};

void record(const char* model, PowerStateATA newState)
{
    RegisterEvent::generateATAPowerStateChangeEvent(model, POWER_STATE_ACTIVE, newState);
}

void stop(Notification& thread)
{
    thread.setTerminateFlag(true);
    joinThread(&thread);
}
} // namespace

class NotificationTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { Notification::registerMetaTypes(); }
    void eventsShowInOrder();
    void eventRecordedWhileShowingGoesOutInTheSamePass();
    void wakeUpBeforeTheSleepIsNotLost();
    void terminateDropsQueuedEvents();
    void signalCrossesToTheGuiThread();
};

void NotificationTest::eventsShowInOrder()
{
    EventRegisterScope scope;
    Notification thread;
    Collector collector(thread);
    RegisterEvent::setNotificationThread(&thread);
    thread.start();
    record("first", POWER_STATE_IDLE);
    record("second", POWER_STATE_STANDBY);
    record("third", POWER_STATE_ACTIVE_OR_IDLE);
    const std::vector<Collector::Shown> shown = collector.wait_For(3);
    stop(thread);
    RegisterEvent::setNotificationThread(nullptr);
    QCOMPARE(shown.size(), size_t(3));
    QCOMPARE(shown[0].title, std::string("first"));
    QCOMPARE(shown[1].title, std::string("second"));
    QCOMPARE(shown[2].title, std::string("third"));
    // The translated, built description (no final full stop), and the severity as recorded.
    QCOMPARE(shown[0].message, std::string("Device power state has changed to Idle from Active"));
    QCOMPARE(shown[0].severity, EVENT_SEVERITY_INFORMATION);
    QVERIFY(scope.trace().contains("Need to terminate the notification thread, returning from here"));
}

void NotificationTest::eventRecordedWhileShowingGoesOutInTheSamePass()
{
    EventRegisterScope scope;
    Notification thread;
    Collector collector(thread);
    // The register does not know the thread: nothing but the thread's own second look at the
    // queue can bring out an event recorded during the batch.
    collector.on_Shown([](size_t count) {
        if (count == 1)
            record("during", POWER_STATE_STANDBY);
    });
    record("before", POWER_STATE_IDLE);
    thread.start();
    thread.notifyThread();
    const std::vector<Collector::Shown> shown = collector.wait_For(2);
    stop(thread);
    QCOMPARE(shown.size(), size_t(2));
    QCOMPARE(shown[1].title, std::string("during"));
}

void NotificationTest::wakeUpBeforeTheSleepIsNotLost()
{
    EventRegisterScope scope;
    Notification thread;
    Collector collector(thread);
    // Woken before it ever slept: its first sleep must return at once.
    record("early", POWER_STATE_IDLE);
    thread.notifyThread();
    thread.start();
    const std::vector<Collector::Shown> shown = collector.wait_For(1);
    stop(thread);
    QCOMPARE(shown.size(), size_t(1));
    QCOMPARE(shown[0].title, std::string("early"));
}

void NotificationTest::terminateDropsQueuedEvents()
{
    EventRegisterScope scope;
    Notification thread;
    Collector collector(thread);
    RegisterEvent::setNotificationThread(&thread);
    thread.setTerminateFlag(true);
    record("never shown", POWER_STATE_IDLE);
    thread.start();
    QVERIFY(joinThread(&thread));
    RegisterEvent::setNotificationThread(nullptr);
    QVERIFY(collector.wait_For(0).empty());
    QVERIFY(thread.needToTerminate());
}

void NotificationTest::signalCrossesToTheGuiThread()
{
    EventRegisterScope scope;
    Notification thread;
    QObject receiver;
    std::vector<std::pair<std::string, int>> received;
    connect(
        &thread, &Notification::showNotification, &receiver,
        [&received](std::string title, std::string, EventSeverity severity) { received.emplace_back(title, severity); },
        Qt::QueuedConnection);
    RegisterEvent::setNotificationThread(&thread);
    thread.start();
    _tSMARTData smart;
    std::memset(&smart, 0, sizeof(smart));
    smart.overallStatus = SMART_STATUS_THRESHOLD_PAST;
    RegisterEvent::generateSMARTEvent("warned", &smart);
    // An unexpected severity value travels as it is; the tray shows it as information.
    _tEventInfo odd;
    std::memset(&odd, 0, sizeof(odd));
    std::strcpy(odd.source, "odd");
    odd.severity = 7;
    RegisterEvent::insertEventToEventQ(odd);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), size_t(2), 120000);
    stop(thread);
    RegisterEvent::setNotificationThread(nullptr);
    QCOMPARE(received[0], std::make_pair(std::string("warned"), int(EVENT_SEVERITY_WARNING)));
    QCOMPARE(received[1], std::make_pair(std::string("odd"), 7));
}

QTEST_GUILESS_MAIN(NotificationTest)
#include "notification_test.moc"

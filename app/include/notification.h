#pragma once
// The thread that turns recorded events into tray messages: it sleeps until the event register
// wakes it, takes the queued events (translated) and emits one signal per event.
#include "utils/eventinfo.h"
#include "utils/stringmetatype.h"

#include <QMetaType>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <string>

Q_DECLARE_METATYPE(EventSeverity)

class Notification : public QThread
{
    Q_OBJECT

  public:
    explicit Notification(QObject* parent = nullptr);

    void setTerminateFlag(bool terminate);
    // Wakes the thread; a wake-up while it is busy makes its next sleep return at once.
    void notifyThread();
    bool needToTerminate();

    // Lets the signal's types cross threads queued.
    static void registerMetaTypes();

  signals:
    void showNotification(std::string title, std::string message, EventSeverity severity);

  protected:
    void run() override;

  private:
    bool terminate_ = false;
    std::mutex terminateMutex_;
    std::mutex waitMutex_;
    std::condition_variable wakeUp_;
    bool wakeRequested_ = false; // guarded by waitMutex_
};

// The notification thread: sleeps until woken, then hands every queued event to the tray.
#include "notification.h"
#include "utils/threadjoin.h"

#include "drevtracer.h"
#include "registerevent.h"

#include <queue>

Notification::Notification(QObject* parent) : QThread(parent) {}

void Notification::setTerminateFlag(bool terminate)
{
    {
        std::lock_guard<std::mutex> lock(terminateMutex_);
        terminate_ = terminate;
    }
    std::lock_guard<std::mutex> lock(waitMutex_);
    wakeUp_.notify_one();
}

void Notification::notifyThread()
{
    std::lock_guard<std::mutex> lock(waitMutex_);
    wakeRequested_ = true;
    wakeUp_.notify_one();
}

bool Notification::needToTerminate()
{
    std::lock_guard<std::mutex> lock(terminateMutex_);
    return terminate_;
}

void Notification::registerMetaTypes()
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<EventSeverity>("EventSeverity");
}

void Notification::run()
{
    ThreadFinishedMark finished(this);
    std::queue<_tEventInfo> events;
    for (;;)
    {
        if (events.empty())
        {
            // Sleeps only when no wake-up came since the register's queue was last looked at.
            std::unique_lock<std::mutex> lock(waitMutex_);
            wakeUp_.wait(lock, [this] { return wakeRequested_ || needToTerminate(); });
            wakeRequested_ = false;
        }
        if (needToTerminate())
        {
            TRACE_OBJECT::PRINT(INFO, "Need to terminate the notification thread, returning from here");
            return;
        }
        RegisterEvent::getEvents(events);
        while (!events.empty())
        {
            const _tEventInfo& event = events.front();
            emit showNotification(std::string(event.source, text_Field_Length(event.source)),
                                  std::string(event.description, text_Field_Length(event.description)),
                                  static_cast<EventSeverity>(event.severity));
            events.pop();
        }
        // Events recorded while the batch was shown go out in this same pass.
        RegisterEvent::getEvents(events);
    }
}

#pragma once
// The hot-plug thread: the netlink listener's callback only queues each event; this thread takes
// them off the queue one by one and lets the data model add or remove the drive.
#include "utils/eventinfo.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

class OSSpecificHandler : public QThread
{
  public:
    // Starts the netlink listener, with this handler as the callback's user.
    explicit OSSpecificHandler(QObject* parent = nullptr);
    // The listener must not call back into a handler that is gone.
    ~OSSpecificHandler() override;

    // Runs on the listener's thread.
    static void hotPlugEvtCallBkAddr(void* user, _tEventInfo event);
    void insertEventToOSEventQ(const _tEventInfo& event);

    // Stops the listener first, so that nothing is queued after the flag.
    void setTerminateFlag(bool terminate);
    bool needToTerminate();

  protected:
    void run() override;

  private:
    std::atomic<bool> terminate{false};
    std::mutex queueMutex;
    std::deque<_tEventInfo> eventQueue;
    std::condition_variable queueCondition;
    // The terminate request as the waiting loop sees it, under queueMutex, so that a request
    // between the loop's look at the flag and its wait is not missed.
    bool terminateSignalled = false;
};

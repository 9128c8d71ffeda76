// The hot-plug thread: a queue between the listener's callback and the data model.
#include "osspecifichandler.h"
#include "utils/threadjoin.h"

#include "datamodel.h"
#include "drevtracer.h"
#include "oswrapper.h"

OSSpecificHandler::OSSpecificHandler(QObject* parent) : QThread(parent)
{
    OSWrapper::registerForHotPlugEvent(this, &OSSpecificHandler::hotPlugEvtCallBkAddr);
}

OSSpecificHandler::~OSSpecificHandler()
{
    joinThread(this); // deleted once finished: what its thread did happens before this
    OSWrapper::deregisterForHotPlugEvent();
}

void OSSpecificHandler::hotPlugEvtCallBkAddr(void* user, _tEventInfo event)
{
    if (user != nullptr)
        static_cast<OSSpecificHandler*>(user)->insertEventToOSEventQ(event);
}

void OSSpecificHandler::insertEventToOSEventQ(const _tEventInfo& event)
{
    std::lock_guard<std::mutex> lock(queueMutex);
    eventQueue.push_back(event);
    queueCondition.notify_one();
}

void OSSpecificHandler::setTerminateFlag(bool value)
{
    OSWrapper::deregisterForHotPlugEvent();
    // terminate is stored before terminateSignalled, because the loop wakes on the second and then
    // tests the first; in the other order it could wake on an empty queue, find needToTerminate()
    // false and take the front of nothing.
    terminate.store(value);
    std::lock_guard<std::mutex> lock(queueMutex);
    terminateSignalled = value;
    queueCondition.notify_all();
}

bool OSSpecificHandler::needToTerminate()
{
    return terminate.load();
}

void OSSpecificHandler::run()
{
    ThreadFinishedMark finished(this);
    for (;;)
    {
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            queueCondition.wait(lock, [this]() { return !eventQueue.empty() || terminateSignalled; });
        }
        // Termination goes before the queue, so events still waiting at shutdown are dropped.
        if (needToTerminate())
        {
            TRACE_OBJECT::PRINT(INFO, "Need to terminate the OSSpecificHandler thread, returning from here");
            return;
        }
        _tEventInfo event;
        {
            // The wait gave up the lock, but this thread is the only one that removes events, so
            // the one it saw is still at the front. The copy lets processHotPlugEvents run
            // unlocked, and the callback is not held up meanwhile.
            std::lock_guard<std::mutex> lock(queueMutex);
            event = eventQueue.front();
            eventQueue.pop_front();
        }
        DataModel::processHotPlugEvents(event.eventData.osSpecific);
    }
}

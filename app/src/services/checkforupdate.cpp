// The check thread: start the request on the GUI thread, wait for the first result, report it.
#include "checkforupdate.h"
#include "utils/threadjoin.h"

#include "drevtracer.h"
#include "toolupdateworker.h"

CheckForUpdate::CheckForUpdate(QObject* parent)
    : QThread(parent), resultCode_(0), worker_(new ToolUpdateWorker(this)), terminate_(false), resultDelivered_(false)
{
    // Emitted here, run by the worker's thread (the GUI thread) through its event loop.
    connect(this, &CheckForUpdate::processToolUpdate, worker_, &ToolUpdateWorker::processToolUpdateSlot);
    connect(worker_, &ToolUpdateWorker::processToolUpdateComplete, this,
            &CheckForUpdate::processToolUpdateCompleteSlot);
}

CheckForUpdate::~CheckForUpdate()
{
    if (isRunning())
    {
        setTerminateFlag(true);
    }
    joinThread(this); // also when it has just ended: what it did happens before the destruction
    delete worker_;
}

void CheckForUpdate::setTerminateFlag(bool terminate)
{
    {
        std::lock_guard<std::mutex> lock(terminateMutex_);
        terminate_ = terminate;
    }
    std::lock_guard<std::mutex> lock(waitMutex_);
    waitCondition_.notify_all();
}

bool CheckForUpdate::needToTerminate()
{
    std::lock_guard<std::mutex> lock(terminateMutex_);
    return terminate_;
}

void CheckForUpdate::processToolUpdateCompleteSlot(int32_t code, std::string text)
{
    std::lock_guard<std::mutex> lock(waitMutex_);
    if (resultDelivered_)
    {
        return; // a late result of the same check (the cancelled transfer after a time-out)
    }
    resultCode_ = code;
    resultText_ = std::move(text);
    resultDelivered_ = true;
    waitCondition_.notify_all();
}

void CheckForUpdate::run()
{
    ThreadFinishedMark finished(this);
    emit processToolUpdate();
    int32_t code = 0;
    std::string text;
    {
        std::unique_lock<std::mutex> lock(waitMutex_);
        // A result delivered before the wait counts; a wake-up with neither result nor
        // termination does not end it.
        waitCondition_.wait(lock, [this] { return resultDelivered_ || needToTerminate(); });
        code = resultCode_;
        text = resultText_;
    }
    if (needToTerminate())
    {
        TRACE_OBJECT::PRINT(INFO, "Need to terminate the checkforupdate thread, returning from here");
        return;
    }
    emit checkForUpdateFinished(code, text);
}

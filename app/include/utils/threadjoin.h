#pragma once
// Joining the application's threads. Qt's libraries are not built with the thread sanitizer, so it cannot see
// that QThread::wait() orders all a finished thread did before the waiter's next step; the two marks below tell
// it. Without the sanitizer they cost nothing. A thread's run() starts with a ThreadFinishedMark; whoever waits
// for it calls joinThread instead of wait(). What Qt does after run() has returned stays unseen: emitting
// finished reads the thread object (its meta-object, for a queued connection), so code that ends or reuses the
// object's memory joins the thread rather than counting on finished alone.
#include <QThread>
#include <climits>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

class ThreadFinishedMark
{
  public:
    explicit ThreadFinishedMark(QThread* thread) : thread_(thread) {}
    ~ThreadFinishedMark()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(thread_);
#endif
    }
    ThreadFinishedMark(const ThreadFinishedMark&) = delete;
    ThreadFinishedMark& operator=(const ThreadFinishedMark&) = delete;

  private:
    QThread* thread_;
};

// Waits for the thread like QThread::wait; true when it has finished (or never ran).
inline bool joinThread(QThread* thread, unsigned long milliseconds = ULONG_MAX)
{
    const bool finished = thread->wait(milliseconds);
#if defined(__SANITIZE_THREAD__)
    if (finished)
    {
        __tsan_acquire(thread);
    }
#endif
    return finished;
}

// Deletes the thread object on its owner's thread once its thread has finished, joined first.
inline void deleteWhenFinished(QThread* thread)
{
    QObject::connect(thread, &QThread::finished, thread, [thread] {
        joinThread(thread);
        thread->deleteLater();
    });
}

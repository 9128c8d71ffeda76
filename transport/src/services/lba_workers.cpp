#include "services/lba_workers.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>
#include <vector>

struct lbaWorker
{
    std::mutex mutex;
    std::condition_variable wake; // the worker parks here until it has a job or the set ends
    lbaWorkerJob* job = nullptr;
    bool ending = false;
    std::unique_ptr<tDevice> record = std::make_unique<tDevice>();
    std::thread thread;
};

namespace
{
void work(lbaWorker& worker)
{
    std::unique_lock<std::mutex> lock(worker.mutex);
    while (true)
    {
        worker.wake.wait(lock, [&worker]() { return worker.ending || worker.job != nullptr; });
        if (worker.job == nullptr)
        {
            return;
        }
        lbaWorkerJob* job = worker.job;
        worker.job = nullptr;
        lock.unlock();
        job->run();
        lock.lock();
    }
}

class WorkerSet;
WorkerSet& worker_Set();

class WorkerSet
{
  public:
    // A child of fork() has none of the workers' threads: it forgets them, so that its exit()
    // neither joins threads that are not there nor waits on locks their threads held. The set's
    // own lock is held across the fork, so the child never finds it taken for good.
    WorkerSet()
    {
        pthread_atfork([]() { worker_Set().mutex_.lock(); }, []() { worker_Set().mutex_.unlock(); },
                       []() { worker_Set().forget_In_Child(); });
    }
    WorkerSet(const WorkerSet&) = delete;
    WorkerSet& operator=(const WorkerSet&) = delete;

    // At exit: every worker is parked (a pass gives its workers back before it returns), so each
    // wakes, sees the end and returns.
    ~WorkerSet()
    {
        for (auto& worker : all_)
        {
            std::lock_guard<std::mutex> lock(worker->mutex);
            worker->ending = true;
            worker->wake.notify_one();
        }
        for (auto& worker : all_)
        {
            if (worker->thread.joinable())
            {
                worker->thread.join();
            }
        }
    }

    size_t borrow(size_t wanted, lbaWorker** workers)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        size_t got = 0;
        while (got < wanted && !parked_.empty())
        {
            workers[got++] = parked_.back();
            parked_.pop_back();
        }
        while (got < wanted)
        {
            std::unique_ptr<lbaWorker> worker;
            lbaWorker* raw = nullptr;
            try
            {
                worker = std::make_unique<lbaWorker>();
                raw = worker.get();
                all_.reserve(all_.size() + 1);
                parked_.reserve(all_.size() + 1);
                worker->thread = std::thread([raw]() { work(*raw); });
            }
            catch (const std::system_error&)
            {
                break;
            }
            catch (const std::bad_alloc&)
            {
                break;
            }
            all_.push_back(std::move(worker));
            ++started_;
            workers[got++] = raw;
        }
        return got;
    }

    // The lists were reserved for every worker when it started, so parking never allocates.
    void give_Back(lbaWorker* const* workers, size_t count)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        parked_.insert(parked_.end(), workers, workers + count);
    }

    size_t started()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return started_;
    }

  private:
    // The workers are kept, never destroyed (their thread objects are joinable without a thread),
    // where a leak checker still sees them.
    void forget_In_Child()
    {
        static auto* const orphans = new std::vector<std::unique_ptr<lbaWorker>>();
        for (auto& worker : all_)
        {
            orphans->push_back(std::move(worker));
        }
        all_.clear();
        parked_.clear();
        started_ = 0;
        mutex_.unlock();
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<lbaWorker>> all_;
    std::vector<lbaWorker*> parked_;
    size_t started_ = 0;
};

WorkerSet& worker_Set()
{
    static WorkerSet set;
    return set;
}
} // namespace

size_t lba_Workers_Borrow(size_t wanted, lbaWorker** workers)
{
    return wanted == 0 || workers == nullptr ? 0 : worker_Set().borrow(wanted, workers);
}

void lba_Workers_Give_Back(lbaWorker* const* workers, size_t count)
{
    if (workers != nullptr && count != 0)
    {
        worker_Set().give_Back(workers, count);
    }
}

tDevice* lba_Worker_Record(lbaWorker* worker)
{
    return worker->record.get();
}

void lba_Worker_Post(lbaWorker* worker, lbaWorkerJob* job)
{
    std::lock_guard<std::mutex> lock(worker->mutex);
    worker->job = job;
    worker->wake.notify_one();
}

bool lba_Worker_Withdraw(lbaWorker* worker, lbaWorkerJob* job)
{
    std::lock_guard<std::mutex> lock(worker->mutex);
    if (worker->job != job)
    {
        return false;
    }
    worker->job = nullptr;
    return true;
}

size_t lba_Workers_Started()
{
    return worker_Set().started();
}

#pragma once
// The worker threads of the LBA passes, kept by the library for the whole process. Starting a
// thread for every outstanding command of every call costs more than a short call's commands
// (a range call of 1 MiB), so a pass borrows parked workers and gives them back when it ends.
// The set belongs to no device record: records are plain structs, copied by value and not always
// closed, so anything they owned would be shared by their copies or freed under them. Each worker
// has a record of its own that a pass fills with a copy of the caller's record for each chunk.
//
// The set starts lazily (at the first pass that needs a worker) and keeps every worker it started,
// parked on its own condition variable; at process exit it wakes and joins them all. A child of
// fork() starts with none (the parent's threads are not in it).
#include <cstddef>

#include "common_public.h"

// One piece of work for a worker; run() is called on the worker's thread.
class lbaWorkerJob
{
  public:
    virtual void run() = 0;

  protected:
    ~lbaWorkerJob() = default;
};

struct lbaWorker;

// Up to `wanted` workers for one pass, parked ones first, new ones started when none is parked;
// fewer (perhaps none) when no more threads can be started. Thread-safe.
size_t lba_Workers_Borrow(size_t wanted, lbaWorker** workers);
// Parks workers again; each must have no job posted or running.
void lba_Workers_Give_Back(lbaWorker* const* workers, size_t count);

// The worker's own record (for the copy of the caller's record its job sends with).
tDevice* lba_Worker_Record(lbaWorker* worker);
// Hands the job to a borrowed worker that has none; its thread runs it.
void lba_Worker_Post(lbaWorker* worker, lbaWorkerJob* job);
// Takes back a posted job the worker has not started yet: true when taken back (it never runs),
// false when it is running or has run.
bool lba_Worker_Withdraw(lbaWorker* worker, lbaWorkerJob* job);

// How many threads the set has started since the process began (tests: a pass reuses them).
size_t lba_Workers_Started();

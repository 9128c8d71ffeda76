#pragma once
// The program's start-up, shared by the `drevane` program and its tests: the OpenGL options, the
// single-instance lock, the core, the queued-signal types and the main window until the event
// loop ends.
#include "appcore.h"

#include <QLockFile>
#include <QString>

#include <functional>

class DrevaneMainWindow;

// Sets the application attribute of every whole, case-sensitive match among the arguments after
// the program name; leaves every other argument alone. Runs before the application object exists.
void apply_Startup_Options(int argc, char** argv);

// The single-instance lock file, relative to the working directory.
extern const char* const INSTANCE_LOCK_FILE;

// How taking the lock went, and why not.
struct LockAttempt
{
    QLockFile::LockError error = QLockFile::NoError;
    QString reason; // for an error other than a lock held elsewhere
};

// Tries the lock for 100 ms; on a failure that is not a lock held by another process, finds out
// why the file could not be made.
LockAttempt take_Instance_Lock(QLockFile& lock);
// The untranslated text of the warning box for a failed attempt.
QString instance_Lock_Failure_Text(const LockAttempt& attempt);

// What a test may replace or watch; the program uses the defaults.
struct StartupSeams
{
    std::function<LockAttempt(QLockFile&)> takeLock;     // default take_Instance_Lock
    AppCore::StepCheck stepCheck;                        // default: every step runs
    std::function<void(DrevaneMainWindow&)> windowShown; // after the window is shown, before the loop
};

// With the application object made: lock, core, meta types, window, event loop. Returns the event
// loop's result, or 1 after the warning box of a failed start.
int run_Startup(const StartupSeams& seams = StartupSeams());

// The whole program: options, the application object, run_Startup.
int drevane_Main(int& argc, char** argv);

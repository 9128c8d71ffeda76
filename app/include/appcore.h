#pragma once
// The owner of the application core: brings up the process-wide services in their start-up order
// (configuration store, tracing, event register, data model, GUI model, language service), tells
// which step failed, and takes everything down again exactly once: the notification thread first,
// then the language service, the data model (which terminates and joins the operations, stops
// the polling and hot plug and waits for a discovery), the GUI model, the event register and the
// configuration store. One owner at a time; created, shut down and destroyed on the GUI thread,
// under a QCoreApplication (or QApplication).
#include <functional>

class Notification;

class AppCore
{
  public:
    enum class Step
    {
        None, // no step failed
        Configuration,
        Tracing,
        EventRegister,
        DataModel,
        UIModel,
        Translator,
    };

    // Asked before each step; a non-zero answer stands for the step's own result and the step is
    // not run (how a test makes one step fail).
    using StepCheck = std::function<int(Step)>;

    // Runs the steps in order, each only after the previous one succeeded.
    explicit AppCore(StepCheck check = StepCheck());
    ~AppCore();
    AppCore(const AppCore&) = delete;
    AppCore& operator=(const AppCore&) = delete;

    // Every step succeeded and shutdown() was not called yet.
    bool isRunning() const { return failedStep_ == Step::None && !shutDown_; }
    Step failedStep() const { return failedStep_; }
    // The failed step's result (7 when its object could not be made); 0 when none failed.
    int failureCode() const { return failureCode_; }
    // The untranslated text of the warning box for the failed step; "" when none failed.
    const char* failureText() const { return startupFailureText(failedStep_); }
    static const char* startupFailureText(Step step);

    // The thread that turns queued events into tray messages; created and started at the first
    // call (and woken by the event register from then on), null once shut down. Connect to its
    // showNotification signal.
    Notification* startNotification();

    // Takes down what start-up brought up; a second call does nothing. The destructor calls it.
    void shutdown();

    // The types that queued signals carry between the core's threads and the GUI thread, under
    // their names; the program registers them before it builds its window.
    static void registerMetaTypes();

  private:
    void stopNotification();

    Step failedStep_ = Step::None;
    int failureCode_ = 0;
    // How many steps of the start-up order succeeded; shutdown() undoes those.
    int stepsDone_ = 0;
    bool shutDown_ = false;
    Notification* notification_ = nullptr;
};

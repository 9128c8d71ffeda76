// The owner of the application core: the start-up steps and the teardown.
#include "appcore.h"
#include "utils/operationinformation.h"
#include "utils/stringmetatype.h"
#include "utils/threadjoin.h"

#include "datamodel.h"
#include "drevconfig.h"
#include "drevtracer.h"
#include "notification.h"
#include "registerevent.h"
#include "translator.h"
#include "uimodel.h"

#include <cstdint>
#include <iterator>

namespace
{
int start_Tracing()
{
    // The tracer reads its file name and level from the store, so it comes right after it.
    return drevTracer::getInstance() != nullptr ? 0 : 7;
}

struct StartStep
{
    AppCore::Step step;
    int (*start)();
};

// The start-up order; teardown takes another (teardown_Order).
const StartStep START_ORDER[] = {
    {AppCore::Step::Configuration, &DrevConfig::initializeObject},
    {AppCore::Step::Tracing, &start_Tracing},
    {AppCore::Step::EventRegister, &RegisterEvent::initializeObject},
    {AppCore::Step::DataModel, &DataModel::initializeObject},
    {AppCore::Step::UIModel, &UIModel::initializeObject},
    {AppCore::Step::Translator, &Translator::initializeObject},
};

struct StopStep
{
    AppCore::Step step;
    void (*stop)();
};

// The language service first; the data model before the GUI model, whose setters the ending
// operation threads still call; the store last, since every other step traces.
const StopStep STOP_ORDER[] = {
    {AppCore::Step::Translator, &Translator::deInitializeObject},
    {AppCore::Step::DataModel, &DataModel::deInitializeObject},
    {AppCore::Step::UIModel, &UIModel::deInitializeObject},
    {AppCore::Step::EventRegister, &RegisterEvent::deInitializeObject},
    {AppCore::Step::Configuration, &DrevConfig::deInitializeObject},
};

// Where the step stands in the start-up order.
int start_Index(AppCore::Step step)
{
    for (size_t i = 0; i < std::size(START_ORDER); ++i)
    {
        if (START_ORDER[i].step == step)
            return static_cast<int>(i);
    }
    return -1;
}
} // namespace

AppCore::AppCore(StepCheck check)
{
    for (const StartStep& entry : START_ORDER)
    {
        const int checked = check ? check(entry.step) : 0;
        const int result = checked != 0 ? checked : entry.start();
        if (result != 0)
        {
            failedStep_ = entry.step;
            failureCode_ = result;
            TRACE_OBJECT::PRINT(ERRO, "Start-up step %d failed with %d", static_cast<int>(entry.step), result);
            return;
        }
        ++stepsDone_;
    }
}

AppCore::~AppCore()
{
    shutdown();
}

const char* AppCore::startupFailureText(Step step)
{
    switch (step)
    {
    case Step::None:
        return "";
    case Step::DataModel:
        return "Error in initializing DataModel, cannot proceed further";
    case Step::UIModel:
        return "Error in initializing UIModel, cannot proceed further";
    case Step::Translator:
        return "Error in initializing Translator, cannot proceed further";
    case Step::Configuration:
    case Step::Tracing:
    case Step::EventRegister:
        break;
    }
    // The store, tracing and the register share one text that names none of them.
    return "Error in initializing, cannot proceed further";
}

Notification* AppCore::startNotification()
{
    if (shutDown_ || stepsDone_ <= start_Index(Step::EventRegister))
        return nullptr;
    if (notification_ == nullptr)
    {
        notification_ = new Notification();
        RegisterEvent::setNotificationThread(notification_);
        notification_->start();
    }
    return notification_;
}

void AppCore::stopNotification()
{
    if (notification_ == nullptr)
        return;
    // The register stops waking it; a wake-up already under way finds the object still alive,
    // since it is deleted only after the register and every thread that records events are gone.
    RegisterEvent::setNotificationThread(nullptr);
    notification_->setTerminateFlag(true);
    joinThread(notification_);
}

void AppCore::shutdown()
{
    if (shutDown_)
        return;
    shutDown_ = true;
    stopNotification();
    for (const StopStep& entry : STOP_ORDER)
    {
        if (start_Index(entry.step) < stepsDone_)
            entry.stop();
    }
    delete notification_;
    notification_ = nullptr;
    stepsDone_ = 0;
}

void AppCore::registerMetaTypes()
{
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<int32_t>("int32_t");
    qRegisterMetaType<std::string>("std::string");
    OperationInformation::registerMetaTypes();
    qRegisterMetaType<ThemeType>("ThemeType");
    qRegisterMetaType<EventSeverity>("EventSeverity");
}

// The polling loop: a pass over the drives, a sleep of the event interval, and a countdown of
// the SMART interval that decides which passes record SMART audits.
#include "monitordrive.h"
#include "utils/threadjoin.h"

#include "datamodel.h"
#include "drevconfig.h"
#include "drevtracer.h"

#include "sleep.h"

#include <algorithm>

namespace
{
constexpr int64_t SECONDS_PER_MINUTE = 60;

// An interval of 0 would poll without pause and never run the SMART countdown down.
uint32_t event_Interval_Seconds()
{
    return std::max<uint32_t>(1, DrevConfig::getEventPollingInterval());
}
} // namespace

MonitorDrive::MonitorDrive(QObject* parent) : QThread(parent) {}

MonitorDrive::~MonitorDrive()
{
    joinThread(this); // deleted once finished: what its thread did happens before this
}

void MonitorDrive::setTerminateFlag(bool value)
{
    terminate.store(value);
}

bool MonitorDrive::needToTerminate()
{
    return terminate.load();
}

void MonitorDrive::sleepSeconds(uint32_t seconds)
{
    for (uint32_t slept = 0; slept < seconds && !needToTerminate(); ++slept)
        delay_Seconds(1);
}

void MonitorDrive::run()
{
    ThreadFinishedMark finished(this);
    int64_t smartCountdown = int64_t(DrevConfig::getSMARTPollingInterval()) * SECONDS_PER_MINUTE;
    bool smart = true;
    for (;;)
    {
        if (needToTerminate())
        {
            TRACE_OBJECT::PRINT(INFO, "Need to terminate the monitordrive thread, returning from here");
            return;
        }
        bool events = true;
        if (DrevConfig::getEventPolling() == 0)
        {
            TRACE_OBJECT::PRINT(INFO, "Event polling is disabled, will not generate events for drives");
            events = false;
        }
        if (DrevConfig::getSMARTPolling() == 0)
        {
            TRACE_OBJECT::PRINT(INFO,
                                "SMART polling is disabled, will not generate events for SMART Attribute changes");
            smart = false;
        }
        DataModel::processDriveMonitoring(events, smart);

        const uint32_t interval = event_Interval_Seconds();
        sleepSeconds(interval);
        if (DrevConfig::getSMARTPolling() == 0)
            continue; // the countdown stands still
        smartCountdown -= interval;
        if (smartCountdown <= 0)
        {
            smartCountdown = int64_t(DrevConfig::getSMARTPollingInterval()) * SECONDS_PER_MINUTE;
            smart = true;
        }
        else
        {
            smart = false;
        }
    }
}

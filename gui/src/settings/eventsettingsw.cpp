#include "eventsettingsw.h"

#include "drevconfig.h"

namespace
{
// Index 0 is "Disabled", which also brings the interval back to its default.
constexpr uint8_t SMART_MINUTES[] = {30, 30, 60, 180};
constexpr uint8_t EVENT_SECONDS[] = {5, 5, 10, 20};

int index_Of(uint8_t enabled, uint8_t interval, const uint8_t (&intervals)[4])
{
    if (enabled == 0)
    {
        return 0;
    }
    for (int index = 2; index < 4; ++index)
    {
        if (intervals[index] == interval)
        {
            return index;
        }
    }
    return 1;
}

// An index outside the list means polling on at the default interval.
uint8_t switch_Of(int index)
{
    return index == 0 ? 0 : 1;
}

uint8_t interval_Of(int index, const uint8_t (&intervals)[4])
{
    return index >= 0 && index < 4 ? intervals[index] : intervals[1];
}
} // namespace

EventSettingsW::EventSettingsW(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    // Preselected before the connections exist, so that building the page emits nothing.
    smartPollVAL->setCurrentIndex(
        index_Of(DrevConfig::getSMARTPolling(), DrevConfig::getSMARTPollingInterval(), SMART_MINUTES));
    eventPollVAL->setCurrentIndex(
        index_Of(DrevConfig::getEventPolling(), DrevConfig::getEventPollingInterval(), EVENT_SECONDS));
    connect(smartPollVAL, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EventSettingsW::smartPollSettingsSelectedSlot);
    connect(eventPollVAL, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EventSettingsW::eventPollSettingsSelectedSlot);
}

void EventSettingsW::smartPollSettingsSelectedSlot(int index)
{
    emit selectSmartPollSettings(switch_Of(index), interval_Of(index, SMART_MINUTES));
}

void EventSettingsW::eventPollSettingsSelectedSlot(int index)
{
    emit selectEventPollSettings(switch_Of(index), interval_Of(index, EVENT_SECONDS));
}

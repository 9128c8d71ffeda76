#pragma once
// The Events page of the settings dialog: how often the drives are polled for events and for SMART.
// It shows the stored choice and reports the user's; it stores nothing.
#include "ui_eventsettingsw.h"

#include <QWidget>

#include <cstdint>

class EventSettingsW : public QWidget, private Ui::EventSettingsW
{
    Q_OBJECT
  public:
    explicit EventSettingsW(QWidget* parent);
    ~EventSettingsW() override = default;

  signals:
    void selectSmartPollSettings(uint8_t smartPoll, uint8_t smartPollInterval);
    void selectEventPollSettings(uint8_t eventPoll, uint8_t eventPollInterval);

  protected slots:
    void smartPollSettingsSelectedSlot(int index);
    void eventPollSettingsSelectedSlot(int index);
};

#pragma once
// The solid-state drive form of its page family.
#include "satasmartwidgetbase.h"

#include "ui_satassdsmartw.h"

class SataSsdSmartW : public SataSmartWidgetBase, private Ui::SataSsdSmartW
{
  public:
    SataSsdSmartW(DeviceInformation deviceInfo, QWidget* parent);
};

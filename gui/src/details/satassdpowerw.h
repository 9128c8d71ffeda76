#pragma once
// The solid-state drive form of its page family.
#include "detailfamilies.h"

#include "ui_satassdpowerw.h"

class SataSsdPowerW : public SataPowerWidgetBase, private Ui::SataSsdPowerW
{
  public:
    SataSsdPowerW(DeviceInformation deviceInfo, QWidget* parent);
};

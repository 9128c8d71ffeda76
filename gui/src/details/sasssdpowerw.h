#pragma once
// The solid-state drive form of its page family.
#include "detailfamilies.h"

#include "ui_sasssdpowerw.h"

class SasSsdPowerW : public SasPowerWidgetBase, private Ui::SasSsdPowerW
{
  public:
    SasSsdPowerW(DeviceInformation deviceInfo, QWidget* parent);
};

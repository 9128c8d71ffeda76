#pragma once
// The hard disk form of its page family.
#include "detailfamilies.h"

#include "ui_satahddpowerw.h"

class SataHddPowerW : public SataPowerWidgetBase, private Ui::SataHddPowerW
{
  public:
    SataHddPowerW(DeviceInformation deviceInfo, QWidget* parent);
};

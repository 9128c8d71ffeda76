#pragma once
// The hard disk form of its page family.
#include "detailfamilies.h"

#include "ui_sashddpowerw.h"

class SasHddPowerW : public SasPowerWidgetBase, private Ui::SasHddPowerW
{
  public:
    SasHddPowerW(DeviceInformation deviceInfo, QWidget* parent);
};

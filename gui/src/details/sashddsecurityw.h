#pragma once
// The hard disk form of its page family.
#include "detailfamilies.h"

#include "ui_sashddsecurityw.h"

class SasHddSecurityW : public SasSecurityWidgetBase, private Ui::SasHddSecurityW
{
  public:
    SasHddSecurityW(DeviceInformation deviceInfo, QWidget* parent);
};

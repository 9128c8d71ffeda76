#pragma once
// The solid-state drive form of its page family.
#include "detailfamilies.h"

#include "ui_sasssdsecurityw.h"

class SasSsdSecurityW : public SasSecurityWidgetBase, private Ui::SasSsdSecurityW
{
  public:
    SasSsdSecurityW(DeviceInformation deviceInfo, QWidget* parent);
};

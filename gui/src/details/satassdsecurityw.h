#pragma once
// The solid-state drive form of its page family.
#include "detailfamilies.h"

#include "ui_satassdsecurityw.h"

class SataSsdSecurityW : public SataSecurityWidgetBase, private Ui::SataSsdSecurityW
{
  public:
    SataSsdSecurityW(DeviceInformation deviceInfo, QWidget* parent);
};

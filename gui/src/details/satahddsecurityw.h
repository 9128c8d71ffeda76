#pragma once
// The hard disk form of its page family.
#include "detailfamilies.h"

#include "ui_satahddsecurityw.h"

class SataHddSecurityW : public SataSecurityWidgetBase, private Ui::SataHddSecurityW
{
  public:
    SataHddSecurityW(DeviceInformation deviceInfo, QWidget* parent);
};

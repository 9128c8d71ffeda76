#pragma once
// The hard disk form of its page family.
#include "satasmartwidgetbase.h"

#include "ui_satahddsmartw.h"

class SataHddSmartW : public SataSmartWidgetBase, private Ui::SataHddSmartW
{
  public:
    SataHddSmartW(DeviceInformation deviceInfo, QWidget* parent);
};

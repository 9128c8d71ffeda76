#pragma once
// The hard disk form of its page family.
#include "detailfamilies.h"

#include "ui_satahddinterfacew.h"

class SataHddInterfaceW : public SataInterfaceWidgetBase, private Ui::SataHddInterfaceW
{
  public:
    SataHddInterfaceW(DeviceInformation deviceInfo, QWidget* parent);
};

#pragma once
// The hard disk form of its page family.
#include "detailfamilies.h"

#include "ui_sashddinterfacew.h"

class SasHddInterfaceW : public SasInterfaceWidgetBase, private Ui::SasHddInterfaceW
{
  public:
    SasHddInterfaceW(DeviceInformation deviceInfo, QWidget* parent);
};

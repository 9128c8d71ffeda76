#pragma once
// The solid-state drive form of its page family.
#include "detailfamilies.h"

#include "ui_sasssdinterfacew.h"

class SasSsdInterfaceW : public SasInterfaceWidgetBase, private Ui::SasSsdInterfaceW
{
  public:
    SasSsdInterfaceW(DeviceInformation deviceInfo, QWidget* parent);
};

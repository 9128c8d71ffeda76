#pragma once
// The solid-state drive form of its page family.
#include "detailfamilies.h"

#include "ui_satassdinterfacew.h"

class SataSsdInterfaceW : public SataInterfaceWidgetBase, private Ui::SataSsdInterfaceW
{
  public:
    SataSsdInterfaceW(DeviceInformation deviceInfo, QWidget* parent);
};

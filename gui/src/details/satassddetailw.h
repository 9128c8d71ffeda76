#pragma once
// The solid-state drive form of its page family.
#include "detailfamilies.h"

#include "ui_satassddetailw.h"

class SataSsdDetailW : public SataDetailWidgetBase, private Ui::SataSsdDetailW
{
  public:
    SataSsdDetailW(DeviceInformation deviceInfo, QWidget* parent);
};

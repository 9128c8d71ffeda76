#pragma once
// The solid-state drive form of its page family.
#include "detailfamilies.h"

#include "ui_sasssddetailw.h"

class SasSsdDetailW : public SasDetailWidgetBase, private Ui::SasSsdDetailW
{
  public:
    SasSsdDetailW(DeviceInformation deviceInfo, QWidget* parent);
};

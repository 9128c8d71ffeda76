#pragma once
// The hard disk form of its page family.
#include "detailfamilies.h"

#include "ui_satahdddetailw.h"

class SataHddDetailW : public SataDetailWidgetBase, private Ui::SataHddDetailW
{
  public:
    SataHddDetailW(DeviceInformation deviceInfo, QWidget* parent);
};

#pragma once
// The hard disk form of its page family.
#include "detailfamilies.h"

#include "ui_sashdddetailw.h"

class SasHddDetailW : public SasDetailWidgetBase, private Ui::SasHddDetailW
{
  public:
    SasHddDetailW(DeviceInformation deviceInfo, QWidget* parent);
};

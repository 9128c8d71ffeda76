#pragma once
// The orange tile of a hard disk on the Health page; the logic is the base's.
#include "diskwidgetbase.h"
#include "ui_ohealthhdddiskw.h"

class OHealthHddDiskW : public DiskWidgetBase, private Ui::OHealthHddDiskW
{
    Q_OBJECT
  public:
    OHealthHddDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent);
    ~OHealthHddDiskW() override = default;
};

#pragma once
// The orange tile of a SSD on the Health page; the logic is the base's.
#include "diskwidgetbase.h"
#include "ui_ohealthssddiskw.h"

class OHealthSsdDiskW : public DiskWidgetBase, private Ui::OHealthSsdDiskW
{
    Q_OBJECT
  public:
    OHealthSsdDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent);
    ~OHealthSsdDiskW() override = default;
};

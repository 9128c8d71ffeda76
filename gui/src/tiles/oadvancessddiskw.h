#pragma once
// The orange tile of a SSD on the Advanced and Erase pages; the logic is the base's.
#include "diskwidgetbase.h"
#include "ui_oadvancessddiskw.h"

class OAdvanceSsdDiskW : public DiskWidgetBase, private Ui::OAdvanceSsdDiskW
{
    Q_OBJECT
  public:
    OAdvanceSsdDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent);
    ~OAdvanceSsdDiskW() override = default;
};

#pragma once
// The green tile of a SSD on the Advanced and Erase pages; the logic is the base's.
#include "diskwidgetbase.h"
#include "ui_gadvancessddiskw.h"

class GAdvanceSsdDiskW : public DiskWidgetBase, private Ui::GAdvanceSsdDiskW
{
    Q_OBJECT
  public:
    GAdvanceSsdDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent);
    ~GAdvanceSsdDiskW() override = default;
};

#pragma once
// The green tile of a SSD on the Health page; the logic is the base's.
#include "diskwidgetbase.h"
#include "ui_ghealthssddiskw.h"

class GHealthSsdDiskW : public DiskWidgetBase, private Ui::GHealthSsdDiskW
{
    Q_OBJECT
  public:
    GHealthSsdDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent);
    ~GHealthSsdDiskW() override = default;
};

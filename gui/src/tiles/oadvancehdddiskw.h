#pragma once
// The orange tile of a hard disk on the Advanced and Erase pages; the logic is the base's.
#include "diskwidgetbase.h"
#include "ui_oadvancehdddiskw.h"

class OAdvanceHddDiskW : public DiskWidgetBase, private Ui::OAdvanceHddDiskW
{
    Q_OBJECT
  public:
    OAdvanceHddDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent);
    ~OAdvanceHddDiskW() override = default;
};

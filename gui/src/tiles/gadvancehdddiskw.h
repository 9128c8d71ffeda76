#pragma once
// The green tile of a hard disk on the Advanced and Erase pages; the logic is the base's.
#include "diskwidgetbase.h"
#include "ui_gadvancehdddiskw.h"

class GAdvanceHddDiskW : public DiskWidgetBase, private Ui::GAdvanceHddDiskW
{
    Q_OBJECT
  public:
    GAdvanceHddDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent);
    ~GAdvanceHddDiskW() override = default;
};

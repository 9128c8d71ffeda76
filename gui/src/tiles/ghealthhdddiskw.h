#pragma once
// The green tile of a hard disk on the Health page; the logic is the base's.
#include "diskwidgetbase.h"
#include "ui_ghealthhdddiskw.h"

class GHealthHddDiskW : public DiskWidgetBase, private Ui::GHealthHddDiskW
{
    Q_OBJECT
  public:
    GHealthHddDiskW(std::string deviceName, QSharedPointer<UIModelInformation> information, QWidget* parent);
    ~GHealthHddDiskW() override = default;
};

#pragma once
// The orange Advanced page: capacity, spin-down and firmware operations over the drive tiles.
#include "operationwidgetbase.h"
#include "ui_oadvancedw.h"

class OAdvancedW : public OperationWidgetBase, private Ui::OAdvancedW
{
  public:
    OAdvancedW(QTabWidget* tabs, QWidget* parent);
    ~OAdvancedW() override;
};

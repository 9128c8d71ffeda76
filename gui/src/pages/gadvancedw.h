#pragma once
// The green Advanced page: capacity, spin-down and firmware operations over the drive tiles.
#include "operationwidgetbase.h"
#include "ui_gadvancedw.h"

class GAdvancedW : public OperationWidgetBase, private Ui::GAdvancedW
{
  public:
    GAdvancedW(QTabWidget* tabs, QWidget* parent);
    ~GAdvancedW() override;
};

#pragma once
// The green Health page: quick and extended tests and Fix All over the drive tiles.
#include "operationwidgetbase.h"
#include "ui_ghealthw.h"

class GHealthW : public OperationWidgetBase, private Ui::GHealthW
{
  public:
    GHealthW(QTabWidget* tabs, QWidget* parent);
    ~GHealthW() override;
};

#pragma once
// The orange Health page: quick and extended tests and Fix All over the drive tiles.
#include "operationwidgetbase.h"
#include "ui_ohealthw.h"

class OHealthW : public OperationWidgetBase, private Ui::OHealthW
{
  public:
    OHealthW(QTabWidget* tabs, QWidget* parent);
    ~OHealthW() override;
};

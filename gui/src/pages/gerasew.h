#pragma once
// The green Erase page: Format and the short and long erase menus over the drive tiles.
#include "operationwidgetbase.h"
#include "ui_gerasew.h"

class GEraseW : public OperationWidgetBase, private Ui::GEraseW
{
  public:
    GEraseW(QTabWidget* tabs, QWidget* parent);
    ~GEraseW() override;
};

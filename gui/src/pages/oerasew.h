#pragma once
// The orange Erase page: Format and the short and long erase menus over the drive tiles.
#include "operationwidgetbase.h"
#include "ui_oerasew.h"

class OEraseW : public OperationWidgetBase, private Ui::OEraseW
{
  public:
    OEraseW(QTabWidget* tabs, QWidget* parent);
    ~OEraseW() override;
};

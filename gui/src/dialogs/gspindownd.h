#pragma once
// Confirms a repair or spin-down of the selected drives. (green theme)
#include "operationdialogbase.h"
#include "ui_gspindownd.h"

class GSpinDownD : public OperationDialogBase, private Ui::GSpinDownD
{
  public:
    explicit GSpinDownD(QWidget* parent = nullptr);
    ~GSpinDownD() override;
};

#pragma once
// Confirms a repair or spin-down of the selected drives. (green theme)
#include "operationdialogbase.h"
#include "ui_gfixd.h"

class GFixD : public OperationDialogBase, private Ui::GFixD
{
  public:
    explicit GFixD(QWidget* parent = nullptr);
    ~GFixD() override;
};

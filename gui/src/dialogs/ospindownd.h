#pragma once
// Confirms a repair or spin-down of the selected drives. (orange theme)
#include "operationdialogbase.h"
#include "ui_ospindownd.h"

class OSpinDownD : public OperationDialogBase, private Ui::OSpinDownD
{
  public:
    explicit OSpinDownD(QWidget* parent = nullptr);
    ~OSpinDownD() override;
};

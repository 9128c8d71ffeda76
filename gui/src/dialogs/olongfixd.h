#pragma once
// Confirms a repair or spin-down of the selected drives. (orange theme)
#include "operationdialogbase.h"
#include "ui_olongfixd.h"

class OLongFixD : public OperationDialogBase, private Ui::OLongFixD
{
  public:
    explicit OLongFixD(QWidget* parent = nullptr);
    ~OLongFixD() override;
};

#pragma once
// Confirms a drive test on the selected drives. (orange theme)
#include "operationdialogbase.h"
#include "ui_ogenericd.h"

class OGenericD : public OperationDialogBase, private Ui::OGenericD
{
  public:
    explicit OGenericD(QWidget* parent = nullptr);
    ~OGenericD() override;
};

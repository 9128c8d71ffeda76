#pragma once
// Confirms a repair or spin-down of the selected drives. (orange theme)
#include "operationdialogbase.h"
#include "ui_ofixd.h"

class OFixD : public OperationDialogBase, private Ui::OFixD
{
  public:
    explicit OFixD(QWidget* parent = nullptr);
    ~OFixD() override;
};

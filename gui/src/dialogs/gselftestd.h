#pragma once
// Confirms a drive test on the selected drives. (green theme)
#include "operationdialogbase.h"
#include "ui_gselftestd.h"

class GSelfTestD : public OperationDialogBase, private Ui::GSelfTestD
{
  public:
    explicit GSelfTestD(QWidget* parent = nullptr);
    ~GSelfTestD() override;
};

#pragma once
// Confirms a drive test on the selected drives. (orange theme)
#include "operationdialogbase.h"
#include "ui_oselftestd.h"

class OSelfTestD : public OperationDialogBase, private Ui::OSelfTestD
{
  public:
    explicit OSelfTestD(QWidget* parent = nullptr);
    ~OSelfTestD() override;
};

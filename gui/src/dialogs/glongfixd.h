#pragma once
// Confirms a repair or spin-down of the selected drives. (green theme)
#include "operationdialogbase.h"
#include "ui_glongfixd.h"

class GLongFixD : public OperationDialogBase, private Ui::GLongFixD
{
  public:
    explicit GLongFixD(QWidget* parent = nullptr);
    ~GLongFixD() override;
};

#pragma once
// Confirms a drive test on the selected drives. (green theme)
#include "operationdialogbase.h"
#include "ui_glonggenericd.h"

class GLongGenericD : public OperationDialogBase, private Ui::GLongGenericD
{
  public:
    explicit GLongGenericD(QWidget* parent = nullptr);
    ~GLongGenericD() override;
};

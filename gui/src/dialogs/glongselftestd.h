#pragma once
// Confirms a drive test on the selected drives. (green theme)
#include "operationdialogbase.h"
#include "ui_glongselftestd.h"

class GLongSelfTestD : public OperationDialogBase, private Ui::GLongSelfTestD
{
  public:
    explicit GLongSelfTestD(QWidget* parent = nullptr);
    ~GLongSelfTestD() override;
};

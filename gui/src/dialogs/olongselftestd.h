#pragma once
// Confirms a drive test on the selected drives. (orange theme)
#include "operationdialogbase.h"
#include "ui_olongselftestd.h"

class OLongSelfTestD : public OperationDialogBase, private Ui::OLongSelfTestD
{
  public:
    explicit OLongSelfTestD(QWidget* parent = nullptr);
    ~OLongSelfTestD() override;
};

#pragma once
// Confirms a drive test on the selected drives. (orange theme)
#include "operationdialogbase.h"
#include "ui_olonggenericd.h"

class OLongGenericD : public OperationDialogBase, private Ui::OLongGenericD
{
  public:
    explicit OLongGenericD(QWidget* parent = nullptr);
    ~OLongGenericD() override;
};

#pragma once
// Confirms a drive test on the selected drives. (green theme)
#include "operationdialogbase.h"
#include "ui_ggenericd.h"

class GGenericD : public OperationDialogBase, private Ui::GGenericD
{
  public:
    explicit GGenericD(QWidget* parent = nullptr);
    ~GGenericD() override;
};

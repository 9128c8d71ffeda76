#pragma once
// Confirms an erase of the selected drives; nothing is asked but yes or no. (green theme)
#include "operationdialogbase.h"
#include "ui_goverwriteerasefulld.h"

class GOverwriteEraseFullD : public OperationDialogBase, private Ui::GOverwriteEraseFullD
{
  public:
    explicit GOverwriteEraseFullD(QWidget* parent = nullptr);
    ~GOverwriteEraseFullD() override;
};

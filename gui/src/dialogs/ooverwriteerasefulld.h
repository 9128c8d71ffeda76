#pragma once
// Confirms an erase of the selected drives; nothing is asked but yes or no. (orange theme)
#include "operationdialogbase.h"
#include "ui_ooverwriteerasefulld.h"

class OOverwriteEraseFullD : public OperationDialogBase, private Ui::OOverwriteEraseFullD
{
  public:
    explicit OOverwriteEraseFullD(QWidget* parent = nullptr);
    ~OOverwriteEraseFullD() override;
};

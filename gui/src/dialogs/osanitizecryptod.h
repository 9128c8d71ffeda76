#pragma once
// Confirms an erase of the selected drives; nothing is asked but yes or no. (orange theme)
#include "operationdialogbase.h"
#include "ui_osanitizecryptod.h"

class OSanitizeCryptoD : public OperationDialogBase, private Ui::OSanitizeCryptoD
{
  public:
    explicit OSanitizeCryptoD(QWidget* parent = nullptr);
    ~OSanitizeCryptoD() override;
};

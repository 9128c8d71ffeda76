#pragma once
// Confirms an erase of the selected drives; nothing is asked but yes or no. (green theme)
#include "operationdialogbase.h"
#include "ui_gsanitizecryptod.h"

class GSanitizeCryptoD : public OperationDialogBase, private Ui::GSanitizeCryptoD
{
  public:
    explicit GSanitizeCryptoD(QWidget* parent = nullptr);
    ~GSanitizeCryptoD() override;
};

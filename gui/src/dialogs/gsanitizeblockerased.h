#pragma once
// Confirms an erase of the selected drives; nothing is asked but yes or no. (green theme)
#include "operationdialogbase.h"
#include "ui_gsanitizeblockerased.h"

class GSanitizeBlockEraseD : public OperationDialogBase, private Ui::GSanitizeBlockEraseD
{
  public:
    explicit GSanitizeBlockEraseD(QWidget* parent = nullptr);
    ~GSanitizeBlockEraseD() override;
};

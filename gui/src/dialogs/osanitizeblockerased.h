#pragma once
// Confirms an erase of the selected drives; nothing is asked but yes or no. (orange theme)
#include "operationdialogbase.h"
#include "ui_osanitizeblockerased.h"

class OSanitizeBlockEraseD : public OperationDialogBase, private Ui::OSanitizeBlockEraseD
{
  public:
    explicit OSanitizeBlockEraseD(QWidget* parent = nullptr);
    ~OSanitizeBlockEraseD() override;
};

#pragma once
// Confirms an erase of the selected drives; nothing is asked but yes or no. (orange theme)
#include "operationdialogbase.h"
#include "ui_osanitizeoverwrited.h"

class OSanitizeOverwriteD : public OperationDialogBase, private Ui::OSanitizeOverwriteD
{
  public:
    explicit OSanitizeOverwriteD(QWidget* parent = nullptr);
    ~OSanitizeOverwriteD() override;
};

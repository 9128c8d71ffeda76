#pragma once
// Confirms an erase of the selected drives; nothing is asked but yes or no. (green theme)
#include "operationdialogbase.h"
#include "ui_gsanitizeoverwrited.h"

class GSanitizeOverwriteD : public OperationDialogBase, private Ui::GSanitizeOverwriteD
{
  public:
    explicit GSanitizeOverwriteD(QWidget* parent = nullptr);
    ~GSanitizeOverwriteD() override;
};

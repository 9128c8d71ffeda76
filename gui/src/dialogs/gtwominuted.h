#pragma once
// Confirms a drive test on the selected drives. (green theme)
#include "operationdialogbase.h"
#include "ui_gtwominuted.h"

class GTwoMinuteD : public OperationDialogBase, private Ui::GTwoMinuteD
{
  public:
    explicit GTwoMinuteD(QWidget* parent = nullptr);
    ~GTwoMinuteD() override;
};

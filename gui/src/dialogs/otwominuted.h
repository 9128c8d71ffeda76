#pragma once
// Confirms a drive test on the selected drives. (orange theme)
#include "operationdialogbase.h"
#include "ui_otwominuted.h"

class OTwoMinuteD : public OperationDialogBase, private Ui::OTwoMinuteD
{
  public:
    explicit OTwoMinuteD(QWidget* parent = nullptr);
    ~OTwoMinuteD() override;
};

#pragma once
// Asks for the PSID of the drive to erase by a TCG revert (green theme).
#include "operationdialogbase.h"
#include "psidentry.h"
#include "ui_ginstantsecureerased.h"

class GInstantSecureEraseD : public OperationDialogBase, private Ui::GInstantSecureEraseD
{
  public:
    GInstantSecureEraseD(_tInstantSecureEraseParam* request, QWidget* parent = nullptr);
    ~GInstantSecureEraseD() override;

    void textchanged();

  protected:
    void acceptSlot() override;

  private:
    PsidEntry psid_;
};

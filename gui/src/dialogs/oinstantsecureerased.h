#pragma once
// Asks for the PSID of the drive to erase by a TCG revert (orange theme).
#include "operationdialogbase.h"
#include "psidentry.h"
#include "ui_oinstantsecureerased.h"

class OInstantSecureEraseD : public OperationDialogBase, private Ui::OInstantSecureEraseD
{
  public:
    OInstantSecureEraseD(_tInstantSecureEraseParam* request, QWidget* parent = nullptr);
    ~OInstantSecureEraseD() override;

    void textchanged();

  protected:
    void acceptSlot() override;

  private:
    PsidEntry psid_;
};

#pragma once
// Takes the stretch of LBAs a write-same erase overwrites (orange theme).
#include "operationdialogbase.h"
#include "ui_owritesameerased.h"
#include "writesameentry.h"

class OWriteSameEraseD : public OperationDialogBase, private Ui::OWriteSameEraseD
{
    Q_OBJECT

  public:
    OWriteSameEraseD(unsigned long maxLBA, _tWriteSameEraseParam* request, QWidget* parent = nullptr);
    ~OWriteSameEraseD() override;

  protected slots:
    void acceptSlot() override;
    void textchanged();

  private:
    WriteSameEntry entry_;
};

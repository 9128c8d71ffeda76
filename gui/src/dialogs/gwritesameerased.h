#pragma once
// Takes the stretch of LBAs a write-same erase overwrites (green theme).
#include "operationdialogbase.h"
#include "ui_gwritesameerased.h"
#include "writesameentry.h"

class GWriteSameEraseD : public OperationDialogBase, private Ui::GWriteSameEraseD
{
    Q_OBJECT

  public:
    GWriteSameEraseD(unsigned long maxLBA, _tWriteSameEraseParam* request, QWidget* parent = nullptr);
    ~GWriteSameEraseD() override;

  protected slots:
    void acceptSlot() override;
    void textchanged();

  private:
    WriteSameEntry entry_;
};

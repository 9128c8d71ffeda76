#pragma once
// Takes a new maximum LBA for one drive, or asks for its native capacity back (orange theme).
#include "operationdialogbase.h"
#include "setmaxlbaentry.h"
#include "ui_osetmaxlbad.h"

class OSetMaxLBAD : public OperationDialogBase, private Ui::OSetMaxLBAD
{
    Q_OBJECT

  public:
    OSetMaxLBAD(uint64_t currentMaxLBA, _tSetMaxLBAParam* request, QWidget* parent = nullptr);
    ~OSetMaxLBAD() override;

  protected slots:
    void acceptSlot() override;
    void restoreCapacityStateChanged(bool enable);
    void textchanged();

  private:
    SetMaxLBAEntry entry_;
};

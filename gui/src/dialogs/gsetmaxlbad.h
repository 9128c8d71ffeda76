#pragma once
// Takes a new maximum LBA for one drive, or asks for its native capacity back (green theme).
#include "operationdialogbase.h"
#include "setmaxlbaentry.h"
#include "ui_gsetmaxlbad.h"

class GSetMaxLBAD : public OperationDialogBase, private Ui::GSetMaxLBAD
{
    Q_OBJECT

  public:
    GSetMaxLBAD(uint64_t currentMaxLBA, _tSetMaxLBAParam* request, QWidget* parent = nullptr);
    ~GSetMaxLBAD() override;

  protected slots:
    void acceptSlot() override;
    void restoreCapacityStateChanged(bool enable);
    void textchanged();

  private:
    SetMaxLBAEntry entry_;
};

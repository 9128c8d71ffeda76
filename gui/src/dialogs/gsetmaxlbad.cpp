/*
 * Connects the maximum LBA form to entry_, which gets the request and widgets once and then each
 * edit, checkbox click and OK.
 */
#include "gsetmaxlbad.h"

GSetMaxLBAD::GSetMaxLBAD(uint64_t currentMaxLBA, _tSetMaxLBAParam* request, QWidget* parent)
    : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
    entry_.attach(this, request, currentMaxLBA, okPB, currentMaxLBAVal, newMaxLBAVal, restoreCapacity);
    // QCheckBox::clicked fires on a user's click but not on setChecked, so changing the box from
    // code does not come back through this slot.
    connect(restoreCapacity, &QCheckBox::clicked, this, &GSetMaxLBAD::restoreCapacityStateChanged);
    connect(newMaxLBAVal, &QLineEdit::textChanged, this, &GSetMaxLBAD::textchanged);
}

GSetMaxLBAD::~GSetMaxLBAD() = default;

void GSetMaxLBAD::acceptSlot()
{
    entry_.accept(tr("Invalid Entry"), tr("Enter LBA within Current LBA Range"));
}

void GSetMaxLBAD::restoreCapacityStateChanged(bool enable)
{
    entry_.restoreCapacityChanged(enable);
}

void GSetMaxLBAD::textchanged()
{
    entry_.textChanged();
}

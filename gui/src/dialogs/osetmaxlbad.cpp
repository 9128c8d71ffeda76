/*
 * Builds the form and forwards its signals and OK to entry_, which holds the rules but is no
 * QObject and so cannot be connected itself.
 */
#include "osetmaxlbad.h"

OSetMaxLBAD::OSetMaxLBAD(uint64_t currentMaxLBA, _tSetMaxLBAParam* request, QWidget* parent)
    : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
    // Attached before the connects, so no signal reaches entry_ while its pointers are null.
    entry_.attach(this, request, currentMaxLBA, okPB, currentMaxLBAVal, newMaxLBAVal, restoreCapacity);
    connect(restoreCapacity, &QCheckBox::clicked, this, &OSetMaxLBAD::restoreCapacityStateChanged);
    connect(newMaxLBAVal, &QLineEdit::textChanged, this, &OSetMaxLBAD::textchanged);
}

OSetMaxLBAD::~OSetMaxLBAD() = default;

void OSetMaxLBAD::acceptSlot()
{
    entry_.accept(tr("Invalid Entry"), tr("Enter LBA within Current LBA Range"));
}

void OSetMaxLBAD::restoreCapacityStateChanged(bool enable)
{
    entry_.restoreCapacityChanged(enable);
}

void OSetMaxLBAD::textchanged()
{
    entry_.textChanged();
}

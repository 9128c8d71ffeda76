/*
 * Builds the form and forwards edits and OK to entry_, which checks both numbers and writes the
 * request.
 */
#include "owritesameerased.h"

OWriteSameEraseD::OWriteSameEraseD(unsigned long maxLBA, _tWriteSameEraseParam* request, QWidget* parent)
    : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
    // entry_ must hold its widgets before an edit can signal it.
    entry_.attach(this, request, maxLBA, okPB, currentMaxLBAVal, startlbaVal, rangelbaVal);
    // Both fields share one slot, because OK depends on the two together.
    connect(startlbaVal, &QLineEdit::textChanged, this, &OWriteSameEraseD::textchanged);
    connect(rangelbaVal, &QLineEdit::textChanged, this, &OWriteSameEraseD::textchanged);
}

OWriteSameEraseD::~OWriteSameEraseD() = default;

void OWriteSameEraseD::acceptSlot()
{
    entry_.accept(tr("Invalid Entry"), tr("Enter Start LBA within Current LBA Range"),
                  tr("Enter Range within Max LBA Range"));
}

void OWriteSameEraseD::textchanged()
{
    entry_.textChanged();
}

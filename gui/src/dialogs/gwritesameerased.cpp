/*
 * Forwards edits of the start and range fields, and the OK click, to entry_, which attach has
 * given the request, the maximum LBA and the widgets.
 */
#include "gwritesameerased.h"

GWriteSameEraseD::GWriteSameEraseD(unsigned long maxLBA, _tWriteSameEraseParam* request, QWidget* parent)
    : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
    entry_.attach(this, request, maxLBA, okPB, currentMaxLBAVal, startlbaVal, rangelbaVal);
    // Both fields share one slot, which is not told which of them changed.
    connect(startlbaVal, &QLineEdit::textChanged, this, &GWriteSameEraseD::textchanged);
    connect(rangelbaVal, &QLineEdit::textChanged, this, &GWriteSameEraseD::textchanged);
}

GWriteSameEraseD::~GWriteSameEraseD() = default;

void GWriteSameEraseD::acceptSlot()
{
    // Replaces the plain accept of the base, so entry_ decides what OK does.
    entry_.accept(tr("Invalid Entry"), tr("Enter Start LBA within Current LBA Range"),
                  tr("Enter Range within Max LBA Range"));
}

void GWriteSameEraseD::textchanged()
{
    entry_.textChanged();
}

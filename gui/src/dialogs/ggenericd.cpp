/*
 * Shows a drive list with OK and Cancel, wired by OperationDialogBase.
 */
#include "ggenericd.h"

GGenericD::GGenericD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GGenericD::~GGenericD() = default;

/*
 * Builds the form, then has OperationDialogBase wire its list and buttons.
 */
#include "gfixd.h"

GFixD::GFixD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GFixD::~GFixD() = default;

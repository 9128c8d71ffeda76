/*
 * Pairs its own form with the OperationDialogBase list and button handling.
 */
#include "ogenericd.h"

OGenericD::OGenericD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OGenericD::~OGenericD() = default;

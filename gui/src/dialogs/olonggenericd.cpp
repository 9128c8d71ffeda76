/*
 * Contributes a form only; the inherited slots answer OK and Cancel.
 */
#include "olonggenericd.h"

OLongGenericD::OLongGenericD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OLongGenericD::~OLongGenericD() = default;

/*
 * Calls setupUi before setupUIElements, which uses the widgets it creates.
 */
#include "olongfixd.h"

OLongFixD::OLongFixD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OLongFixD::~OLongFixD() = default;

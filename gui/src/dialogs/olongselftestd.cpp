/*
 * Connects its form's list and buttons through OperationDialogBase.
 */
#include "olongselftestd.h"

OLongSelfTestD::OLongSelfTestD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OLongSelfTestD::~OLongSelfTestD() = default;

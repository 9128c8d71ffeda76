/*
 * Builds the form and leaves list and buttons to the base.
 */
#include "oselftestd.h"

OSelfTestD::OSelfTestD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OSelfTestD::~OSelfTestD() = default;

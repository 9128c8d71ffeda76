/*
 * Binds its form's list and buttons to the OperationDialogBase behaviour.
 */
#include "gselftestd.h"

GSelfTestD::GSelfTestD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GSelfTestD::~GSelfTestD() = default;

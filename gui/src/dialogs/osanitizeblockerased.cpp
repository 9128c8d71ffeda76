/*
 * Builds the form, then hands its drive list and buttons to the base.
 */
#include "osanitizeblockerased.h"

OSanitizeBlockEraseD::OSanitizeBlockEraseD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OSanitizeBlockEraseD::~OSanitizeBlockEraseD() = default;

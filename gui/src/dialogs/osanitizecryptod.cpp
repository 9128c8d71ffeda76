/*
 * Creates the form's widgets, then lets the base wire list and buttons.
 */
#include "osanitizecryptod.h"

OSanitizeCryptoD::OSanitizeCryptoD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

OSanitizeCryptoD::~OSanitizeCryptoD() = default;

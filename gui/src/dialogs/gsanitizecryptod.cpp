/*
 * Confirms or cancels through the inherited slots, adding only its own form.
 */
#include "gsanitizecryptod.h"

GSanitizeCryptoD::GSanitizeCryptoD(QWidget* parent) : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
}

GSanitizeCryptoD::~GSanitizeCryptoD() = default;

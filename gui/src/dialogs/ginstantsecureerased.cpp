/*
 * Passes the PSID field's edits and the OK click on to psid_, which holds the entry logic.
 */
#include "ginstantsecureerased.h"

GInstantSecureEraseD::GInstantSecureEraseD(_tInstantSecureEraseParam* request, QWidget* parent)
    : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
    psid_.attach(this, request, okPB, psidVal);
    // Connected after attach, so psid_ has its widgets before an edit arrives.
    connect(psidVal, &QLineEdit::textChanged, this, &GInstantSecureEraseD::textchanged);
}

GInstantSecureEraseD::~GInstantSecureEraseD() = default;

void GInstantSecureEraseD::textchanged()
{
    psid_.textChanged();
}

void GInstantSecureEraseD::acceptSlot()
{
    psid_.accept();
}

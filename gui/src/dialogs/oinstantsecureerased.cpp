/*
 * Attaches psid_ to the form and request, then relays text changes and the OK click to it.
 */
#include "oinstantsecureerased.h"

OInstantSecureEraseD::OInstantSecureEraseD(_tInstantSecureEraseParam* request, QWidget* parent)
    : OperationDialogBase(parent)
{
    setupUi(this);
    setupUIElements(selectedLW, okPB, cancelPB);
    psid_.attach(this, request, okPB, psidVal);
    // A member-function connect needs no Q_OBJECT in the receiving class.
    connect(psidVal, &QLineEdit::textChanged, this, &OInstantSecureEraseD::textchanged);
}

OInstantSecureEraseD::~OInstantSecureEraseD() = default;

void OInstantSecureEraseD::textchanged()
{
    psid_.textChanged();
}

void OInstantSecureEraseD::acceptSlot()
{
    psid_.accept();
}

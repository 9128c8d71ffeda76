/*
 * Keeps OK disabled until the field matches the pattern, then copies the PSID into the request and
 * closes the dialog.
 */
#include "psidentry.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>

void PsidEntry::attach(QDialog* dialog, _tInstantSecureEraseParam* request, QPushButton* ok, QLineEdit* psidVal)
{
    dialog_ = dialog;
    request_ = request;
    ok_ = ok;
    psidVal_ = psidVal;
    ok_->setEnabled(false);
    // A shorter text can still be typed, but 31 characters are not yet acceptable input.
    psidVal_->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[a-zA-Z0-9]{32}$"), Qt::CaseSensitive, QRegExp::RegExp), dialog));
    QObject::connect(dialog, &QDialog::finished, psidVal_, &QLineEdit::clear);
}

void PsidEntry::textChanged()
{
    ok_->setEnabled(psidVal_->hasAcceptableInput());
}

void PsidEntry::accept()
{
    if (!psidVal_->hasAcceptableInput())
        return;
    // Copied before accept(), because finished clears the field.
    set_Psid(*request_, psidVal_->text().toUtf8().constData());
    dialog_->accept();
}

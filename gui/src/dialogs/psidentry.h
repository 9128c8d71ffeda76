#pragma once
// What both instant-secure-erase dialogs do with the PSID: a PSID has exactly 32 letters or
// digits, and every wrong try counts against the drive's PSID authority, so OK waits for a whole
// one. The entry is wiped when the dialog closes; the PSID is kept nowhere but in the request.
#include "operationparams.h"

class QDialog;
class QLineEdit;
class QPushButton;

class PsidEntry
{
  public:
    // Wires the entry once the form is built.
    void attach(QDialog* dialog, _tInstantSecureEraseParam* request, QPushButton* ok, QLineEdit* psidVal);

    void textChanged();
    void accept();

  private:
    QDialog* dialog_ = nullptr;
    _tInstantSecureEraseParam* request_ = nullptr; // the page's record
    QPushButton* ok_ = nullptr;
    QLineEdit* psidVal_ = nullptr;
};

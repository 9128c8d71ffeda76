#pragma once
// What both write-same dialogs do with their two entries: digits only, OK while both hold text,
// and a check of the stretch against the drive's maximum LBA before the request is written.
#include "operationparams.h"

#include <QString>

#include <cstdint>

class QDialog;
class QLineEdit;
class QPushButton;

class WriteSameEntry
{
  public:
    // Wires the entry once the form is built.
    void attach(QDialog* dialog, _tWriteSameEraseParam* request, uint64_t maxLBA, QPushButton* ok,
                QLineEdit* currentMaxLBAVal, QLineEdit* startlbaVal, QLineEdit* rangelbaVal);

    void textChanged();
    void accept(const QString& invalidEntry, const QString& startOutOfRange, const QString& rangeOutOfRange);

  private:
    QDialog* dialog_ = nullptr;
    _tWriteSameEraseParam* request_ = nullptr; // the page's record
    uint64_t maxLBA_ = 0;
    QPushButton* ok_ = nullptr;
    QLineEdit* startlbaVal_ = nullptr;
    QLineEdit* rangelbaVal_ = nullptr;
};

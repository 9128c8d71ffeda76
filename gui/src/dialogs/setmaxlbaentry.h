#pragma once
// What both set-max-LBA dialogs do with their entry: digits only, OK while there is something to
// submit, and a check against the drive's current maximum before the request is written.
#include "operationparams.h"

#include <QString>

#include <cstdint>

class QCheckBox;
class QDialog;
class QLineEdit;
class QPushButton;

class SetMaxLBAEntry
{
  public:
    // Wires the entry once the form is built.
    void attach(QDialog* dialog, _tSetMaxLBAParam* request, uint64_t currentMaxLBA, QPushButton* ok,
                QLineEdit* currentMaxLBAVal, QLineEdit* newMaxLBAVal, QCheckBox* restoreCapacity);

    void textChanged();
    void restoreCapacityChanged(bool restore);
    // Writes the request and accepts, or puts the message that fits into the entry.
    void accept(const QString& invalidEntry, const QString& outOfRange);

  private:
    QDialog* dialog_ = nullptr;
    _tSetMaxLBAParam* request_ = nullptr; // the page's record
    uint64_t currentMaxLBA_ = 0;
    QPushButton* ok_ = nullptr;
    QLineEdit* newMaxLBAVal_ = nullptr;
    QCheckBox* restoreCapacity_ = nullptr;
};

/*
 * Switches OK with the field and the restore box, and on OK writes either the restore flag or a
 * checked new maximum into the request before accepting.
 */
#include "setmaxlbaentry.h"

#include "lbaentrychecks.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

void SetMaxLBAEntry::attach(QDialog* dialog, _tSetMaxLBAParam* request, uint64_t currentMaxLBA, QPushButton* ok,
                            QLineEdit* currentMaxLBAVal, QLineEdit* newMaxLBAVal, QCheckBox* restoreCapacity)
{
    dialog_ = dialog;
    request_ = request;
    currentMaxLBA_ = currentMaxLBA;
    ok_ = ok;
    newMaxLBAVal_ = newMaxLBAVal;
    restoreCapacity_ = restoreCapacity;
    ok_->setEnabled(false);
    newMaxLBAVal_->setValidator(make_Digits_Validator(dialog));
    currentMaxLBAVal->setText(QStringLiteral("%1").arg(currentMaxLBA));
}

void SetMaxLBAEntry::textChanged()
{
    ok_->setEnabled(!newMaxLBAVal_->text().isEmpty());
}

void SetMaxLBAEntry::restoreCapacityChanged(bool restore)
{
    newMaxLBAVal_->setEnabled(!restore);
    // Unticking the box brings the field's rule back: with an empty field OK goes off again, with
    // a number in it OK stays on.
    ok_->setEnabled(restore || !newMaxLBAVal_->text().isEmpty());
}

void SetMaxLBAEntry::accept(const QString& invalidEntry, const QString& outOfRange)
{
    // Restoring wins over the field: a number left there is neither checked nor stored.
    if (restoreCapacity_->isChecked())
    {
        request_->restoreNativeCapacity = true;
        dialog_->accept();
        return;
    }
    uint64_t newMaxLBA = 0;
    switch (check_New_Max_LBA(newMaxLBAVal_->text(), currentMaxLBA_, &newMaxLBA))
    {
    case LbaEntryProblem::InvalidEntry:
        // The validator restrains typing only, so setText can show a message that is not digits.
        // The dialog stays open.
        newMaxLBAVal_->setText(invalidEntry);
        return;
    case LbaEntryProblem::OutOfRange:
        newMaxLBAVal_->setText(outOfRange);
        return;
    case LbaEntryProblem::None:
        break;
    }
    request_->newMaxLBA = newMaxLBA;
    dialog_->accept();
}

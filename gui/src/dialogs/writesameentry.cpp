/*
 * Enables OK once both fields hold text, then has the start and range checked together and writes
 * them to the request only if both pass.
 */
#include "writesameentry.h"

#include "lbaentrychecks.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

void WriteSameEntry::attach(QDialog* dialog, _tWriteSameEraseParam* request, uint64_t maxLBA, QPushButton* ok,
                            QLineEdit* currentMaxLBAVal, QLineEdit* startlbaVal, QLineEdit* rangelbaVal)
{
    dialog_ = dialog;
    request_ = request;
    maxLBA_ = maxLBA;
    ok_ = ok;
    startlbaVal_ = startlbaVal;
    rangelbaVal_ = rangelbaVal;
    ok_->setEnabled(false);
    // A line edit does not take ownership of its validator, so one object can serve both fields.
    auto* digits = make_Digits_Validator(dialog);
    startlbaVal_->setValidator(digits);
    rangelbaVal_->setValidator(digits);
    currentMaxLBAVal->setText(QStringLiteral("%1").arg(maxLBA));
}

void WriteSameEntry::textChanged()
{
    ok_->setEnabled(!startlbaVal_->text().isEmpty() && !rangelbaVal_->text().isEmpty());
}

void WriteSameEntry::accept(const QString& invalidEntry, const QString& startOutOfRange, const QString& rangeOutOfRange)
{
    const WriteSameCheck check = check_Write_Same_Range(startlbaVal_->text(), rangelbaVal_->text(), maxLBA_);
    // The start is reported first; if both entries are wrong, the range's message appears only
    // after the start has been corrected.
    if (check.start != LbaEntryProblem::None)
    {
        startlbaVal_->setText(check.start == LbaEntryProblem::InvalidEntry ? invalidEntry : startOutOfRange);
        return;
    }
    if (check.range != LbaEntryProblem::None)
    {
        rangelbaVal_->setText(check.range == LbaEntryProblem::InvalidEntry ? invalidEntry : rangeOutOfRange);
        return;
    }
    // The numbers come from the check itself, so what is stored is what was tested. Neither is
    // written after a failed check.
    request_->startLBA = check.startLBA;
    request_->range = check.rangeLBAs;
    dialog_->accept();
}

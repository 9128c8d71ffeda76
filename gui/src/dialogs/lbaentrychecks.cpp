/*
 * Turns typed LBA text into numbers and checks them against the drive's maximum, reporting a
 * problem code instead of showing messages.
 */
#include "lbaentrychecks.h"

#include <QRegExpValidator>

namespace
{
// Fails on empty text, non-numbers and values above 64 bits; toULongLong then leaves 0 in value.
bool read_LBA(const QString& text, uint64_t* value)
{
    bool ok = false;
    *value = text.toULongLong(&ok, 10);
    return ok;
}
} // namespace

LbaEntryProblem check_New_Max_LBA(const QString& text, uint64_t currentMaxLBA, uint64_t* newMaxLBA)
{
    uint64_t value = 0;
    if (!read_LBA(text, &value))
        return LbaEntryProblem::InvalidEntry;
    // With currentMaxLBA 999, "1" to "999" pass while "0" and "1000" are out of range; newMaxLBA
    // is written only on success.
    if (value == 0 || value > currentMaxLBA)
        return LbaEntryProblem::OutOfRange;
    *newMaxLBA = value;
    return LbaEntryProblem::None;
}

WriteSameCheck check_Write_Same_Range(const QString& startText, const QString& rangeText, uint64_t maxLBA)
{
    WriteSameCheck check;
    const bool startRead = read_LBA(startText, &check.startLBA);
    const bool rangeRead = read_LBA(rangeText, &check.rangeLBAs);
    // At most one problem is set, and an unreadable range is reported before a start beyond
    // maxLBA. With maxLBA 999 and start 990, range 10 passes (9 > 9 is false) and 11 fails; 0 is
    // tested first because 0 - 1 would wrap.
    if (!startRead)
        check.start = LbaEntryProblem::InvalidEntry;
    else if (!rangeRead)
        check.range = LbaEntryProblem::InvalidEntry;
    else if (check.startLBA > maxLBA)
        check.start = LbaEntryProblem::OutOfRange;
    // startLBA <= maxLBA here, so maxLBA - startLBA cannot wrap; a range of n reaches startLBA + n - 1.
    else if (check.rangeLBAs == 0 || check.rangeLBAs - 1 > maxLBA - check.startLBA)
        check.range = LbaEntryProblem::OutOfRange;
    return check;
}

QValidator* make_Digits_Validator(QObject* parent)
{
    return new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]*$"), Qt::CaseSensitive, QRegExp::RegExp), parent);
}

#pragma once
// The checks of the LBA entries of the set-max-LBA and write-same dialogs, kept apart from the
// forms so that both themes refuse exactly the same input.
#include <QString>

#include <cstdint>

class QObject;
class QValidator;

enum class LbaEntryProblem
{
    None,
    InvalidEntry, // not a decimal number within 64 bits
    OutOfRange,   // a number the drive does not have
};

// A new maximum LBA must leave the drive at least one block past LBA 0 and stay within its
// current maximum, so 1 up to currentMaxLBA passes.
LbaEntryProblem check_New_Max_LBA(const QString& text, uint64_t currentMaxLBA, uint64_t* newMaxLBA);

struct WriteSameCheck
{
    LbaEntryProblem start = LbaEntryProblem::None;
    LbaEntryProblem range = LbaEntryProblem::None; // looked at only when start passed
    uint64_t startLBA = 0;
    uint64_t rangeLBAs = 0;
};

// The stretch startLBA .. startLBA + range - 1 must hold at least one LBA and end at maxLBA at the
// latest; worked out without any sum that could wrap.
WriteSameCheck check_Write_Same_Range(const QString& startText, const QString& rangeText, uint64_t maxLBA);

// The validator of the LBA entries: decimal digits only, an empty entry allowed.
QValidator* make_Digits_Validator(QObject* parent);

#pragma once
// Stepping a field's text up or down, and which field and direction each arrow button steps.

#include <string>

// Reads an int from the start of text as an input stream does (no number reads as 0), adds 1
// when op is '+' and subtracts 1 otherwise. When highest > 0 the value wraps into
// [lowest, highest]; when width > 0 it is padded on the left with '0' to that width.
// Values stay within the int range: a step past INT_MAX or INT_MIN stops there.
std::string stepValue(const std::string& text, char op, int lowest, int highest, int width);

enum DateFieldId
{
    FIELD_YEAR = 0,
    FIELD_MONTH,
    FIELD_DAY,
    FIELD_HOUR,
    FIELD_MINUTE,
    FIELD_COUNT
};

struct StepButton
{
    const char* name; // the button's callback user data, e.g. "monthUp"
    DateFieldId field;
    char op; // '+' or '-'
    int lowest;
    int highest; // 0: no range
    int width;   // 0: no padding
};

// The step button with this name, or NULL when the name is not one of the ten arrow buttons
// (a NULL name counts as the empty name).
const StepButton* findStepButton(const char* name);

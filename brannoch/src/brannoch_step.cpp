/*
 * Steps a number held as text up or down by one, and maps button names to the field, direction,
 * range and width of such a step. A caller looks up a button with findStepButton and passes its
 * values to stepValue, which keeps no state.
 */
#include "brannoch_step.h"

#include <climits>
#include <cstring>
#include <iomanip>
#include <sstream>

std::string stepValue(const std::string& text, char op, int lowest, int highest, int width)
{
    // A stream reads a missing number as 0 and one beyond the int range as INT_MAX or INT_MIN.
    std::istringstream in(text);
    int value = 0;
    in >> value;

    if (op == '+')
    {
        if (value < INT_MAX)
        {
            ++value;
        }
    }
    else if (value > INT_MIN)
    {
        --value;
    }

    // A highest of 0 or less turns wrapping off. Otherwise 12 plus 1 in 1..12 gives 13 and wraps
    // to 1, and 0 minus 1 in 0..59 gives -1 and wraps to 59.
    if (highest > 0)
    {
        if (value < lowest)
        {
            value = highest;
        }
        if (value > highest)
        {
            value = lowest;
        }
    }

    std::ostringstream out;
    if (width > 0)
    {
        out << std::setfill('0') << std::setw(width);
    }
    out << value;
    return out.str();
}

static const StepButton STEP_BUTTONS[] = {
    {"yearDown", FIELD_YEAR, '-', 0, 0, 0},    {"yearUp", FIELD_YEAR, '+', 0, 0, 0},
    {"monthDown", FIELD_MONTH, '-', 1, 12, 2}, {"monthUp", FIELD_MONTH, '+', 1, 12, 2},
    {"dayDown", FIELD_DAY, '-', 1, 31, 2},     {"dayUp", FIELD_DAY, '+', 1, 31, 2},
    {"hourDown", FIELD_HOUR, '-', 0, 23, 2},   {"hourUp", FIELD_HOUR, '+', 0, 23, 2},
    {"minDown", FIELD_MINUTE, '-', 0, 59, 2},  {"minUp", FIELD_MINUTE, '+', 0, 59, 2},
};

const StepButton* findStepButton(const char* name)
{
    if (name == NULL)
    {
        return NULL;
    }
    for (const StepButton& button : STEP_BUTTONS)
    {
        if (strcmp(button.name, name) == 0)
        {
            return &button;
        }
    }
    return NULL;
}

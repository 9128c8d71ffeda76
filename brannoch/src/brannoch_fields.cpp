/*
 * Cuts the date command's line into five texts by position, and checks five such texts by digit
 * count and value range before they are used.
 */
#include "brannoch_fields.h"

#include <cstddef>

bool parseDateLine(const std::string& line, DateFields* fields)
{
    std::string text = line;
    if (!text.empty() && text.back() == '\n')
    {
        text.pop_back();
    }
    // Checked before the first assignment, so a short line leaves fields as they were.
    if (text.size() < BRANNOCH_DATE_LINE_MIN_LENGTH)
    {
        return false;
    }
    fields->year = text.substr(0, 4);
    fields->month = text.substr(5, 2);
    fields->day = text.substr(8, 2);
    fields->hour = text.substr(11, 2);
    fields->minute = text.substr(14, 2);
    return true;
}

// Exactly `digits` characters '0'-'9' (not isdigit: that depends on the locale) whose value
// lies in [lowest, highest].
static bool isDecimalInRange(const std::string& text, size_t digits, int lowest, int highest)
{
    // The fixed length also bounds the value: four digits reach 9999 at most, so the sum below
    // cannot overflow.
    if (text.size() != digits)
    {
        return false;
    }
    int value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
        {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return value >= lowest && value <= highest;
}

bool fieldsAreValid(const DateFields& fields)
{
    return isDecimalInRange(fields.year, 4, 0, 9999) && isDecimalInRange(fields.month, 2, 1, 12) &&
           isDecimalInRange(fields.day, 2, 1, 31) && isDecimalInRange(fields.hour, 2, 0, 23) &&
           isDecimalInRange(fields.minute, 2, 0, 59);
}

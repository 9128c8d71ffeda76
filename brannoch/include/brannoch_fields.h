#pragma once
// The five date and time fields as texts: reading them from the date command's line and the
// check OK makes before anything is run.

#include <string>

struct DateFields
{
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    std::string minute;
};

// Shortest line the fixed positions fit in: "YYYY MM DD hh mm".
#define BRANNOCH_DATE_LINE_MIN_LENGTH 16

// Takes the fields from the fixed positions of the first line of "date +%Y %m %d %H %M"
// (year 0-3, month 5-6, day 8-9, hour 11-12, minute 14-15). A trailing line end is ignored.
// Returns false, leaving fields untouched, when the line is too short for those positions.
bool parseDateLine(const std::string& line, DateFields* fields);

// The OK check: year exactly 4 decimal digits; month 01-12, day 01-31, hour 00-23 and
// minute 00-59, each exactly 2 decimal digits.
bool fieldsAreValid(const DateFields& fields);

/*
 * Checks the stepping of date texts and the button table that drives it, first each alone and then
 * together with the date parser and validator. The last test takes the path of a real use: parse a
 * line, look up a button, step the field it names and validate the result.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "brannoch_fields.h"
#include "brannoch_step.h"

namespace
{

// One call of stepValue with the text it must return; the members follow the order of its
// parameters.
struct StepCase
{
    const char* text;
    char op;
    int lowest;
    int highest;
    int width;
    const char* expected;
};

// The rows are grouped by field, followed by odd input. "13" stepped up in 1..12 becomes 14 and
// wraps to "01", just as "12" does, so a start value outside the range also ends inside it.
TEST(StepValue, WrapsPadsAndReadsLikeAStream)
{
    const StepCase cases[] = {
        // month
        {"12", '+', 1, 12, 2, "01"},
        {"01", '-', 1, 12, 2, "12"},
        {"1", '-', 1, 12, 2, "12"},
        {"0", '-', 1, 12, 2, "12"},
        {"7", '+', 1, 12, 2, "08"},
        {"13", '+', 1, 12, 2, "01"},
        // day: the month's length is not considered
        {"31", '+', 1, 31, 2, "01"},
        {"01", '-', 1, 31, 2, "31"},
        // hour and minute
        {"00", '-', 0, 23, 2, "23"},
        {"23", '+', 0, 23, 2, "00"},
        {"59", '+', 0, 59, 2, "00"},
        {"00", '-', 0, 59, 2, "59"},
        // year: no range, no padding
        {"2024", '+', 0, 0, 0, "2025"},
        {"2024", '-', 0, 0, 0, "2023"},
        {"0", '-', 0, 0, 0, "-1"},
        {"+5", '+', 0, 0, 0, "6"},
        // no number reads as 0
        {"ab", '+', 1, 12, 2, "01"},
        {"ab", '+', 1, 31, 2, "01"},
        {"ab", '+', 0, 23, 2, "01"},
        {"ab", '+', 0, 59, 2, "01"},
        {"ab", '+', 0, 0, 0, "1"},
        {"", '+', 0, 0, 0, "1"},
        {"-", '-', 0, 0, 0, "-1"},
        // leading blanks skipped, reading stops at the first other character
        {"  5", '+', 0, 59, 2, "06"},
        {"7abc", '+', 1, 12, 2, "08"},
        // any character but '+' steps down
        {"5", 'x', 0, 59, 2, "04"},
        // beyond the int range: the value stops at the limit instead of overflowing
        {"99999999999", '+', 0, 0, 0, "2147483647"},
        {"-99999999999", '-', 0, 0, 0, "-2147483648"},
        {"99999999999", '+', 1, 12, 2, "01"},
    };
    for (const StepCase& c : cases)
    {
        // Text, direction, range and width together tell apart rows that share the same text, such
        // as the "ab" ones.
        SCOPED_TRACE(std::string(c.text) + " " + c.op + " [" + std::to_string(c.lowest) + "," +
                     std::to_string(c.highest) + "] width " + std::to_string(c.width));
        EXPECT_EQ(c.expected, stepValue(c.text, c.op, c.lowest, c.highest, c.width));
    }
}

// Repeats the expected table entry by hand, so an accidental change to a range or width in the
// table fails here.
struct ButtonCase
{
    const char* name;
    DateFieldId field;
    char op;
    int lowest;
    int highest;
    int width;
};

TEST(FindStepButton, KnowsTheTenArrowButtonsOnly)
{
    const ButtonCase cases[] = {
        {"yearDown", FIELD_YEAR, '-', 0, 0, 0},    {"yearUp", FIELD_YEAR, '+', 0, 0, 0},
        {"monthDown", FIELD_MONTH, '-', 1, 12, 2}, {"monthUp", FIELD_MONTH, '+', 1, 12, 2},
        {"dayDown", FIELD_DAY, '-', 1, 31, 2},     {"dayUp", FIELD_DAY, '+', 1, 31, 2},
        {"hourDown", FIELD_HOUR, '-', 0, 23, 2},   {"hourUp", FIELD_HOUR, '+', 0, 23, 2},
        {"minDown", FIELD_MINUTE, '-', 0, 59, 2},  {"minUp", FIELD_MINUTE, '+', 0, 59, 2},
    };
    for (const ButtonCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const StepButton* button = findStepButton(c.name);
        // The assertion ends the test on a missing button, before the pointer is used below.
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(c.field, button->field);
        EXPECT_EQ(c.op, button->op);
        EXPECT_EQ(c.lowest, button->lowest);
        EXPECT_EQ(c.highest, button->highest);
        EXPECT_EQ(c.width, button->width);
    }
    // Names must match exactly: a different case, a trailing blank or an empty name finds nothing.
    for (const char* name : {"ok", "cancel", "", "yeardown", "minuteUp", "monthUp "})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(nullptr, findStepButton(name));
    }
    // A null name is answered with null instead of being passed on to the string comparison.
    EXPECT_EQ(nullptr, findStepButton(nullptr));
}

// Each field is stepped by its own button, because a wrap carries nothing into the next field. The
// minute going from 59 to 00 does not move the hour; the hour changes only through "hourUp".
TEST(FindStepButton, LastMinuteOfTheYearStepsIntoTheNext)
{
    DateFields fields;
    ASSERT_TRUE(parseDateLine("2024 12 31 23 59\n", &fields));
    // The array is indexed by the button's field id, so its order must match the values of
    // DateFieldId.
    std::string* texts[FIELD_COUNT] = {&fields.year, &fields.month, &fields.day, &fields.hour, &fields.minute};
    for (const char* name : {"yearUp", "monthUp", "dayUp", "hourUp", "minUp"})
    {
        const StepButton* b = findStepButton(name);
        ASSERT_NE(nullptr, b);
        *texts[b->field] = stepValue(*texts[b->field], b->op, b->lowest, b->highest, b->width);
    }
    EXPECT_EQ("2025", fields.year);
    EXPECT_EQ("01", fields.month);
    EXPECT_EQ("01", fields.day);
    EXPECT_EQ("00", fields.hour);
    EXPECT_EQ("00", fields.minute);
    // Two-digit padding matters here: a month of "1" instead of "01" would be refused.
    EXPECT_TRUE(fieldsAreValid(fields));
}

} // namespace

/*
 * Checks the two gates a date passes: parseDateLine cuts a line into five texts by position alone,
 * and fieldsAreValid then decides whether those texts are digits within range. Each test walks a
 * table of cases, so a new rule usually needs just a new row.
 */
#include <gtest/gtest.h>

#include "brannoch_fields.h"

namespace
{

struct ParseCase
{
    const char* line;
    bool accepted;
    DateFields expected;
};

TEST(ParseDateLine, TakesFixedPositionsAndRefusesShortLines)
{
    // The fields start with this marker, so a refused line must leave every one of them as it was.
    const DateFields untouched = {"u", "u", "u", "u", "u"};
    // A line needs 16 characters before its line end. The separators and digits are not checked
    // here, so "abcdefghijklmnop" is accepted and loses e, h, k and n.
    const ParseCase cases[] = {
        {"2024 12 31 23 59\n", true, {"2024", "12", "31", "23", "59"}},
        {"2024 12 31 23 59", true, {"2024", "12", "31", "23", "59"}},
        {"1999 01 02 03 04 and more\n", true, {"1999", "01", "02", "03", "04"}},
        {"abcdefghijklmnop", true, {"abcd", "fg", "ij", "lm", "op"}},
        // The line end is not a character of the minute.
        {"2024 12 31 23 5\n", false, untouched},
        {"2024 12 31 23 5", false, untouched},
        {"2024 12 31", false, untouched},
        {"\n", false, untouched},
        {"", false, untouched},
    };
    for (const ParseCase& c : cases)
    {
        SCOPED_TRACE(c.line);
        DateFields fields = untouched;
        EXPECT_EQ(c.accepted, parseDateLine(c.line, &fields));
        EXPECT_EQ(c.expected.year, fields.year);
        EXPECT_EQ(c.expected.month, fields.month);
        EXPECT_EQ(c.expected.day, fields.day);
        EXPECT_EQ(c.expected.hour, fields.hour);
        EXPECT_EQ(c.expected.minute, fields.minute);
    }
}

struct CheckCase
{
    DateFields fields;
    bool valid;
};

TEST(FieldsAreValid, AcceptsOnlyExactDigitsWithinRange)
{
    // Most refused rows break a single field of a good date. Blanks and signs are refused too,
    // although a number parser might accept " 1" or "+1".
    const CheckCase cases[] = {
        {{"2024", "12", "31", "23", "59"}, true},   {{"0000", "01", "01", "00", "00"}, true},
        {{"9999", "06", "15", "12", "30"}, true},   {{"999", "12", "31", "23", "59"}, false},
        {{"20245", "12", "31", "23", "59"}, false}, {{"20a4", "12", "31", "23", "59"}, false},
        {{"2024", "13", "31", "23", "59"}, false},  {{"2024", "00", "31", "23", "59"}, false},
        {{"2024", "1", "31", "23", "59"}, false},   {{"2024", "12", "32", "23", "59"}, false},
        {{"2024", "12", "00", "23", "59"}, false},  {{"2024", "12", "31", "24", "59"}, false},
        {{"2024", "12", "31", "23", "60"}, false},  {{"2024", "12", "31", "23", "5x"}, false},
        {{"2024", " 1", "31", "23", "59"}, false},  {{"2024", "12", "3 ", "23", "59"}, false},
        {{"2024", "+1", "31", "23", "59"}, false},  {{"2024", "12", "31", "", "59"}, false},
        {{"", "12", "31", "23", "59"}, false},
    };
    for (const CheckCase& c : cases)
    {
        // The bars keep the field borders visible in a failure message, even when a field is empty
        // or holds a blank.
        SCOPED_TRACE(c.fields.year + "|" + c.fields.month + "|" + c.fields.day + "|" + c.fields.hour + "|" +
                     c.fields.minute);
        EXPECT_EQ(c.valid, fieldsAreValid(c.fields));
    }
}

} // namespace

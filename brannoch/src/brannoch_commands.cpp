/*
 * Builds the argument lists that read and set the clock, and joins such a list into one line for
 * messages.
 */
#include "brannoch_commands.h"

std::vector<std::string> dateReadCommand()
{
    return {"date", "+%Y %m %d %H %M"};
}

std::vector<std::string> dateSetCommand(const DateFields& fields)
{
    // date's MMDDhhmm[[CC]YY] form, with the full year.
    return {"sudo", "date", fields.month + fields.day + fields.hour + fields.minute + fields.year};
}

std::vector<std::string> hwclockCommand()
{
    return {"sudo", "hwclock", "--systohc"};
}

std::string commandText(const std::vector<std::string>& argv)
{
    std::string text;
    for (const std::string& arg : argv)
    {
        // No blank is added while text is empty, so none leads.
        if (!text.empty())
        {
            text += ' ';
        }
        text += arg;
    }
    return text;
}

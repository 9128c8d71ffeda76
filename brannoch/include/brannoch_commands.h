#pragma once
// Argument vectors of the commands Brannoch runs. They are executed directly, never through a
// shell, so the field texts can not be read as shell syntax.

#include <string>
#include <vector>

#include "brannoch_fields.h"

// {"date", "+%Y %m %d %H %M"}: the current local date and time on one line.
std::vector<std::string> dateReadCommand();

// {"sudo", "date", MMDDhhmmYYYY}: sets the system clock from the five fields.
std::vector<std::string> dateSetCommand(const DateFields& fields);

// {"sudo", "hwclock", "--systohc"}: copies the system clock to the hardware clock.
std::vector<std::string> hwclockCommand();

// The arguments joined by blanks, for messages.
std::string commandText(const std::vector<std::string>& argv);

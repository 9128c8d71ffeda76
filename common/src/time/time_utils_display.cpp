// Durations in display form (years of 365 days, days, hours, minutes, seconds) and their text.
#include "time_utils.h"

#include <cmath>

#include "output_sink.h"

namespace
{
// Truncates a non-negative part; values beyond the output type wrap like the integer form.
uint64_t truncate_Part(double value)
{
    // Written as a negated test because each comparison with not-a-number is false, so that input
    // ends here too.
    if (!(value >= 0.0))
    {
        return 0;
    }
    // As a double this literal rounds to 2^64, the first value too large for uint64_t; casting it
    // or anything above would be undefined.
    if (value >= 18446744073709551615.0)
    {
        return UINT64_MAX;
    }
    return static_cast<uint64_t>(value);
}

void print_Part(unsigned value, const char* unit)
{
    // The leading space separates the parts, and values above 1 take the plural: " 1 day", " 2
    // days".
    drev_printf(" %u %s%s", value, unit, value > 1 ? "s" : "");
}
} // namespace

// Each part is worked out from the full total, so a null pointer skips its part without changing
// the others. For 90061 seconds: 90061 % 60 = 1 second, 1501 % 60 = 1 minute, 25 % 24 = 1 hour, 1
// day and 0 years.
void convert_Seconds_To_Displayable_Time(uint64_t secondsToConvert, uint8_t* years, uint16_t* days, uint8_t* hours,
                                         uint8_t* minutes, uint8_t* seconds)
{
    if (seconds != nullptr)
    {
        *seconds = static_cast<uint8_t>(secondsToConvert % 60U);
    }
    if (minutes != nullptr)
    {
        *minutes = static_cast<uint8_t>((secondsToConvert / 60U) % 60U);
    }
    if (hours != nullptr)
    {
        *hours = static_cast<uint8_t>((secondsToConvert / 3600U) % 24U);
    }
    if (days != nullptr)
    {
        *days = static_cast<uint16_t>((secondsToConvert / 86400U) % 365U);
    }
    if (years != nullptr)
    {
        *years = static_cast<uint8_t>(secondsToConvert / 31536000U);
    }
}

void convert_Seconds_To_Displayable_Time_Double(double secondsToConvert, uint8_t* years, uint16_t* days, uint8_t* hours,
                                                uint8_t* minutes, uint8_t* seconds)
{
    double remaining = (secondsToConvert >= 0.0) ? secondsToConvert : 0.0; // also catches not-a-number
    if (seconds != nullptr)
    {
        *seconds = static_cast<uint8_t>(truncate_Part(fmod(remaining, 60.0)));
    }
    // The division stands outside the null checks, so later units stay right when an earlier
    // pointer is null. The fraction is carried along and cut off only on output: 90.5 gives 30
    // seconds, then 1.508 minutes gives 1.
    remaining /= 60.0;
    if (minutes != nullptr)
    {
        *minutes = static_cast<uint8_t>(truncate_Part(fmod(remaining, 60.0)));
    }
    remaining /= 60.0;
    if (hours != nullptr)
    {
        *hours = static_cast<uint8_t>(truncate_Part(fmod(remaining, 24.0)));
    }
    remaining /= 24.0;
    if (days != nullptr)
    {
        *days = static_cast<uint16_t>(truncate_Part(fmod(remaining, 365.0)));
    }
    remaining /= 365.0;
    if (years != nullptr)
    {
        *years = static_cast<uint8_t>(truncate_Part(remaining));
    }
}

void print_Time_To_Screen(const uint8_t* years, const uint16_t* days, const uint8_t* hours, const uint8_t* minutes,
                          const uint8_t* seconds)
{
    // Parts that are null or zero are left out, so 1 day, 0 hours and 2 minutes print as " 1 day 2
    // minutes ".
    if (years != nullptr && *years > 0)
    {
        print_Part(*years, "year");
    }
    if (days != nullptr && *days > 0)
    {
        print_Part(*days, "day");
    }
    if (hours != nullptr && *hours > 0)
    {
        print_Part(*hours, "hour");
    }
    if (minutes != nullptr && *minutes > 0)
    {
        print_Part(*minutes, "minute");
    }
    if (seconds != nullptr && *seconds > 0)
    {
        print_Part(*seconds, "second");
    }
    // One closing space follows when at least one pointer was given, even if all the values were
    // zero and no part was printed.
    if (years != nullptr || days != nullptr || hours != nullptr || minutes != nullptr || seconds != nullptr)
    {
        drev_printf(" ");
    }
}

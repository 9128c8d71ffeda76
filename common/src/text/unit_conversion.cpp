// Display conversions of byte counts and temperature conversions.
#include "unit_conversion.h"

#include <cmath>
#include <cstring>

namespace
{
// Also the last index of the name tables, so the division count can never run past them.
constexpr int MAX_DIVISIONS = 7;

// Scales the caller's value in place and writes the unit's name: 1500000 with divisor 1000 becomes
// 1500, then 1.5, with "MB". Negative values are never divided and stay in bytes. Bad parameters
// leave both outputs untouched.
eReturnValues scale_Units(double* byteValue, char** unit, double divisor, const char* const (&names)[MAX_DIVISIONS + 1])
{
    if (byteValue == nullptr || unit == nullptr || *unit == nullptr)
    {
        return BAD_PARAMETER;
    }
    int divisions = 0;
    while (divisions < MAX_DIVISIONS && (*byteValue / divisor) >= 1.0)
    {
        *byteValue /= divisor;
        ++divisions;
    }
    const char* name = names[divisions];
    // The caller owns the buffer behind *unit; it must hold 3 bytes for the metric names and 4 for
    // the binary ones, terminator included.
    memcpy(*unit, name, strlen(name) + 1);
    return SUCCESS;
}

// Truncates towards zero into 16 bits, saturating instead of overflowing.
int16_t to_Int16(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
    {
        return 0;
    }
    const double truncated = std::trunc(value);
    // The range must be settled before the cast, since converting a double outside the target's
    // range is undefined.
    if (truncated >= static_cast<double>(INT16_MAX))
    {
        return INT16_MAX;
    }
    if (truncated <= static_cast<double>(INT16_MIN))
    {
        return INT16_MIN;
    }
    return static_cast<int16_t>(truncated);
}

constexpr double FIVE_NINTHS = 0.5555555555555556;
constexpr double KELVIN_OFFSET = 273.15;
} // namespace

eReturnValues metric_Unit_Convert(double* byteValue, char** unit)
{
    static const char* const names[MAX_DIVISIONS + 1] = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB"};
    return scale_Units(byteValue, unit, 1000.0, names);
}

// The step is 1024, so 1000 stays "B" here while metric_Unit_Convert turns it into 1 "KB".
eReturnValues capacity_Unit_Convert(double* byteValue, char** unit)
{
    static const char* const names[MAX_DIVISIONS + 1] = {"B", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB", "ZiB"};
    return scale_Units(byteValue, unit, 1024.0, names);
}

// Null gives 0, which looks the same as a genuine result of 0. Fractions are dropped: 37 gives
// 98.6 and returns 98.
int16_t celsius_To_Fahrenheit(const int16_t* celsius)
{
    return celsius == nullptr ? 0 : to_Int16(static_cast<double>(*celsius) * 1.8 + 32.0);
}

int16_t fahrenheit_To_celsius(const int16_t* fahrenheit)
{
    return fahrenheit == nullptr ? 0 : to_Int16((static_cast<double>(*fahrenheit) - 32.0) * FIVE_NINTHS);
}

int16_t celsius_To_Kelvin(const int16_t* celsius)
{
    return celsius == nullptr ? 0 : to_Int16(static_cast<double>(*celsius) + KELVIN_OFFSET);
}

// Truncates once, at the end. 39 gives 3.89 + 273.15 = 277.04 and returns 277; going through whole
// degrees Celsius would give 276.
int16_t fahrenheit_To_Kelvin(const int16_t* fahrenheit)
{
    return fahrenheit == nullptr ? 0
                                 : to_Int16((static_cast<double>(*fahrenheit) - 32.0) * FIVE_NINTHS + KELVIN_OFFSET);
}

// Truncation is towards zero, so 273 gives -0.15 and returns 0.
int16_t kelvin_To_Celsius(const int16_t* kelvin)
{
    return kelvin == nullptr ? 0 : to_Int16(static_cast<double>(*kelvin) - KELVIN_OFFSET);
}

int16_t kelvin_To_Fahrenheit(const int16_t* kelvin)
{
    return kelvin == nullptr ? 0 : to_Int16((static_cast<double>(*kelvin) - KELVIN_OFFSET) * 1.8 + 32.0);
}

// The command-time line that the send cores print at high verbosity.

#include "device_utils.h"
#include "output_sink.h"

namespace
{
// Scales nanoseconds up while the value stays at least 1 in the next unit: ns, us, ms, s, m, h, d.
const char* scale_Nanoseconds(uint64_t timeInNanoSeconds, double* scaled)
{
    static const char* const unitTexts[] = {"ns): ", "us): ", "ms): ", "s): ", "m): ", "h): ", "d): "};
    static const double divisors[] = {1000.0, 1000.0, 1000.0, 60.0, 60.0, 24.0};
    constexpr unsigned LAST_UNIT = 6; // days
    double value = static_cast<double>(timeInNanoSeconds);
    unsigned unit = 0;
    while (value > 1.0 && unit < LAST_UNIT)
    {
        const double next = value / divisors[unit];
        if (next < 1.0)
        {
            break;
        }
        value = next;
        ++unit;
    }
    *scaled = value;
    return unitTexts[unit];
}
} // namespace

void print_Command_Time(uint64_t timeInNanoSeconds)
{
    double value = 0.0;
    const char* unitText = scale_Nanoseconds(timeInNanoSeconds, &value);
    drev_printf("Command Time (%s%0.02f\n\n", unitText, value);
}

void print_Time(uint64_t timeInNanoSeconds)
{
    double value = 0.0;
    const char* unitText = scale_Nanoseconds(timeInNanoSeconds, &value);
    drev_printf(" (%s%0.02f\n", unitText, value);
}

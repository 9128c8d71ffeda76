// The power telemetry record on the console: the header, one row per measurement (watts, time
// from the start of the measurement) and the average, minimum and maximum of each rail shown.
#include <cfloat>

#include "output_sink.h"
#include "vornake_operations.h"

namespace
{
// Shown in place of a measurement time of 0, which marks a record made without a request.
constexpr unsigned FREE_RUNNING_SECONDS = 600;
constexpr double MILLIWATTS_PER_WATT = 1000.0;

// Running totals for one rail, in watts. The minimum starts at the largest double so that the
// first row replaces it.
struct railSummary
{
    double sum = 0.0;
    double minimum = DBL_MAX;
    double maximum = DBL_MIN;

    void add(double watts)
    {
        sum += watts;
        minimum = watts < minimum ? watts : minimum;
        maximum = watts > maximum ? watts : maximum;
    }
    // Divides by rows, so it must not be called with 0; the caller tests that first.
    void print(const char* label, uint32_t rows) const
    {
        drev_printf("%s:\tAverage: %6.3f \tMinimum: %6.3f \tMaximum: %6.3f\n", label, sum / rows, minimum, maximum);
    }
};

void print_Header(const powerTelemetryData* data)
{
    drev_printf("Power Telemetry\n");
    drev_printf("\tSerial Number: %s\n", data->serialNumber);
    drev_printf("\tRevision: %u.%u\n", data->majorRevision, data->minorRevision);
    drev_printf("\tTemperature (C): %u\n", data->temperatureCelsius);
    drev_printf("\tPower Cycle Count: %u\n", data->powerCycleCount);
    if (data->measurementTimeSeconds != 0)
    {
        drev_printf("\tMeasurement Time (seconds): %u\n", data->measurementTimeSeconds);
    }
    else
    {
        drev_printf("\tMeasurement Time (seconds): %u\t (No previous request. Free-running mode)\n",
                    FREE_RUNNING_SECONDS);
    }
    drev_printf("\tMeasurement Window (ms): %u\n", data->measurementWindowMilliseconds);
    drev_printf("\nIndividual Power Measurements\n");
    drev_printf("    #\t     Time       \t  5V Pwr (W)\t  12V Pwr (W)\t  Total (W)\n");
}
} // namespace

void show_Power_Telemetry_Data(const powerTelemetryData* data)
{
    if (data == nullptr)
    {
        return;
    }
    print_Header(data);
    // A requested measurement and the free-running mode have separate time stamps; the same zero
    // test as in the header picks the one that fits.
    const uint64_t start = data->measurementTimeSeconds != 0 ? data->requestedTimeStamp : data->freeRunningTimeStamp;
    railSummary five;
    railSummary twelve;
    uint32_t rows = 0;
    // The count comes from the drive and may exceed what the array holds, so both limits are
    // needed.
    for (uint32_t i = 0; i < data->numberOfMeasurements && i < POWER_TELEMETRY_MAX_MEASUREMENTS; ++i)
    {
        const powerTelemetryMeasurement& entry = data->measurement[i];
        // Two zeros mark the end of the data. A zero on one rail alone is still a row.
        if (entry.fiveVoltMilliWatts == 0 && entry.twelveVoltMilliWatts == 0)
        {
            break;
        }
        // Rows carry no time of their own; it follows from their position. With a start of 5000
        // and a window of 100, row 3 is shown at 5300.
        const double time = static_cast<double>(start) + static_cast<double>(i) * data->measurementWindowMilliseconds;
        const double fiveWatts = entry.fiveVoltMilliWatts / MILLIWATTS_PER_WATT;
        const double twelveWatts = entry.twelveVoltMilliWatts / MILLIWATTS_PER_WATT;
        // With a single measured rail the other column reads "N/A" and the total is that rail's
        // value alone; other codes show both rails and their sum.
        switch (data->measuredRails)
        {
        case POWER_TELEMETRY_RAILS_5V:
            drev_printf("%5u\t%16.6f\t%12.3f\t%13s\t%11.3f\n", i, time, fiveWatts, "N/A", fiveWatts);
            break;
        case POWER_TELEMETRY_RAILS_12V:
            drev_printf("%5u\t%16.6f\t%12s\t%13.3f\t%11.3f\n", i, time, "N/A", twelveWatts, twelveWatts);
            break;
        default:
            drev_printf("%5u\t%16.6f\t%12.3f\t%13.3f\t%11.3f\n", i, time, fiveWatts, twelveWatts,
                        fiveWatts + twelveWatts);
            break;
        }
        // Both rails are added up whichever was measured; the choice of what to show is made after
        // the loop.
        five.add(fiveWatts);
        twelve.add(twelveWatts);
        ++rows;
    }
    // Without rows there is no average to form, and the division in print would be by zero.
    if (rows != 0)
    {
        drev_printf("\n");
        // A rails value of 0 prints both summaries; a single-rail code prints just its own,
        // leaving out the totals of the rail shown as "N/A".
        if (data->measuredRails == 0 || data->measuredRails == POWER_TELEMETRY_RAILS_5V)
        {
            five.print(" 5 Volt Power (W)", rows);
        }
        if (data->measuredRails == 0 || data->measuredRails == POWER_TELEMETRY_RAILS_12V)
        {
            twelve.print("12 Volt Power (W)", rows);
        }
    }
    // Stands outside the row test, so the note appears even when no measurement was printed.
    if (data->multipleLogicalUnits)
    {
        drev_printf("NOTE: All power measurements are for the full device, not individual logical units.\n");
    }
}

// The power telemetry record decoded from the log bytes read: the header, then the measurements
// from the first-measurement offset, each inside both the announced data and the bytes read.
#include <algorithm>

#include "bit_manip.h"
#include "vendor/vornake_power_telemetry_internal.h"

namespace vendor
{
namespace
{
// A little-endian field; bytes beyond the log read as 0.
uint64_t field(const uint8_t* log, uint32_t bytes, size_t at, size_t width)
{
    // Must come before the subtraction below, which would wrap for an offset beyond the log.
    if (at >= bytes)
    {
        return 0;
    }
    // A field cut off by the end of the log keeps its low bytes: with 11 bytes read, the 6-byte
    // stamp at offset 10 is made from one byte.
    return get_Le(log + at, std::min<size_t>(width, bytes - at));
}

// Adds no terminator and stops quietly at the end of a short log, so the remaining characters are
// whatever `out` held, zeros in a cleared record.
void copy_Text(const uint8_t* log, uint32_t bytes, size_t at, size_t width, char* out)
{
    for (size_t i = 0; i < width && at + i < bytes; ++i)
    {
        out[i] = static_cast<char>(log[at + i]);
    }
}
} // namespace

void decode_Power_Telemetry(const uint8_t* log, uint32_t bytes, bool multipleLogicalUnits, powerTelemetryData* data)
{
    using namespace telemetry;
    data->multipleLogicalUnits = multipleLogicalUnits;
    copy_Text(log, bytes, SERIAL, SERIAL_BYTES, data->serialNumber);
    data->powerCycleCount = static_cast<uint16_t>(field(log, bytes, POWER_CYCLES, 2));
    data->requestedTimeStamp = field(log, bytes, REQUESTED_STAMP, STAMP_BYTES);
    data->freeRunningTimeStamp = field(log, bytes, FREE_RUNNING_STAMP, STAMP_BYTES);
    data->majorRevision = static_cast<uint8_t>(field(log, bytes, MAJOR_REVISION, 1));
    data->minorRevision = static_cast<uint8_t>(field(log, bytes, MINOR_REVISION, 1));
    copy_Text(log, bytes, RESERVED, RESERVED_BYTES, data->reservedBytes);
    data->measurementTimeSeconds = static_cast<uint16_t>(field(log, bytes, MEASUREMENT_TIME, 2));
    data->numberOfMeasurements = static_cast<uint16_t>(field(log, bytes, MEASUREMENT_COUNT, 2));
    data->measuredRails = static_cast<uint8_t>(field(log, bytes, RAILS, 1));
    data->temperatureCelsius = static_cast<uint8_t>(field(log, bytes, TEMPERATURE, 1));
    data->measurementWindowMilliseconds = static_cast<uint16_t>(field(log, bytes, WINDOW, 2));

    // The smaller of the announced end and the bytes read. A log too short to hold the end field
    // gives 0, and so no measurements.
    const size_t end = std::min<size_t>(field(log, bytes, DATA_END, 2), bytes);
    // The offset comes from the drive unchecked; the loop test covers it before the first read.
    // With a first offset of 44 and an end of 62, entries at 44, 50 and 56 are taken, and 62 + 6
    // fails.
    size_t at = static_cast<size_t>(field(log, bytes, FIRST_MEASUREMENT, 2));
    for (uint32_t taken = 0; taken < data->numberOfMeasurements && taken < POWER_TELEMETRY_MAX_MEASUREMENTS &&
                             at + MEASUREMENT_BYTES <= end;
         ++taken, at += MEASUREMENT_BYTES)
    {
        powerTelemetryMeasurement& entry = data->measurement[taken];
        entry.fiveVoltMilliWatts = static_cast<uint16_t>(get_Le(log + at, 2));
        entry.twelveVoltMilliWatts = static_cast<uint16_t>(get_Le(log + at + 2, 2));
        entry.reserved = static_cast<uint16_t>(get_Le(log + at + 4, 2));
        // The zero pair is stored before the loop stops and numberOfMeasurements keeps the drive's
        // figure, so readers of the record must stop at a zero pair themselves, as
        // show_Power_Telemetry_Data does.
        if (entry.fiveVoltMilliWatts == 0 && entry.twelveVoltMilliWatts == 0)
        {
            break; // the drive's end of the measurements
        }
    }
}
} // namespace vendor

// The power telemetry record of the maker's drives, laid out as the drive keeps it (every field
// little-endian): a 44-byte header, then 6-byte measurements from offset 48. Free-running, the
// drive holds the last 600 s; after a host request, the measurements taken since, one a window,
// until the requested time is over.
#include "sim_ata_device_util.h"
#include "sim_vornake_diagnostics.h"

#include <algorithm>

namespace
{
constexpr size_t FIRST_MEASUREMENT = 48;
constexpr size_t MEASUREMENT_BYTES = 6;
constexpr uint64_t FREE_RUNNING_MS = 600000;
constexpr uint64_t NS_PER_MS = 1000000;
constexpr uint8_t RAILS_5V = 5;
constexpr uint8_t RAILS_12V = 12;
} // namespace

SimPowerTelemetry::SimPowerTelemetry(const SimPowerTelemetryConfig& config) : config_(config) {}

// Seconds of 0 put the drive back to free-running and drop the rails. Either way the time stamp is
// renewed, so measurements of an earlier request no longer count, and the call is counted.
void SimPowerTelemetry::request(uint16_t seconds, uint8_t rails)
{
    seconds_ = seconds;
    rails_ = seconds ? rails : 0;
    requestNs_ = sim_Ata_Now_Ns();
    ++requests_;
}

std::vector<uint8_t> SimPowerTelemetry::log() const
{
    std::vector<uint8_t> out(log_Bytes(), 0);
    for (size_t i = 0; i < 8; ++i)
        out[i] = static_cast<uint8_t>(i < config_.serial.size() ? config_.serial[i] : ' ');
    sim_Ata_Put_Le(out, 8, config_.powerCycles, 2);
    const uint64_t requestMs = requestNs_ / NS_PER_MS;
    sim_Ata_Put_Le(out, 10, seconds_ ? requestMs : 0, 6);
    sim_Ata_Put_Le(out, 16, config_.freeRunningStampMs, 6);
    out[22] = config_.majorRevision;
    out[23] = config_.minorRevision;
    const char tag[] = "VQPWRTEL";
    std::copy(tag, tag + 8, out.begin() + 24);
    // A configured window of 0 counts as 1 ms here so that the divisions below hold; the header
    // still reports the configured value.
    const uint64_t window = std::max<uint16_t>(config_.windowMs, 1);
    uint64_t count = FREE_RUNNING_MS / window;
    if (seconds_)
    {
        // Elapsed time stops counting at the requested period, and only full windows give a
        // measurement. With 10 s asked for and 1000 ms windows, 3500 ms after the request give 3
        // measurements, and 12 s after it still 10.
        const uint64_t elapsedMs = (sim_Ata_Now_Ns() - requestNs_) / NS_PER_MS;
        count = std::min<uint64_t>(elapsedMs, static_cast<uint64_t>(seconds_) * 1000) / window;
    }
    // The log's size bounds the record: 4096 bytes hold (4096 - 48) / 6 = 674 measurements. The
    // default 600 fit and end at 48 + 3600 = 3648, while a 500 ms window would give 1200 and is
    // cut to 674.
    count = std::min<uint64_t>(count, (out.size() - FIRST_MEASUREMENT) / MEASUREMENT_BYTES);
    const uint64_t end = FIRST_MEASUREMENT + count * MEASUREMENT_BYTES;
    sim_Ata_Put_Le(out, 32, seconds_, 2);
    // The announced values change only these two header fields; the loop below still writes the
    // real count.
    sim_Ata_Put_Le(out, 34, config_.announcedEnd >= 0 ? static_cast<uint64_t>(config_.announcedEnd) : end, 2);
    sim_Ata_Put_Le(out, 36, config_.announcedCount >= 0 ? static_cast<uint64_t>(config_.announcedCount) : count, 2);
    sim_Ata_Put_Le(out, 38, FIRST_MEASUREMENT, 2);
    out[40] = rails_;
    out[41] = config_.temperature;
    sim_Ata_Put_Le(out, 42, config_.windowMs, 2);
    for (size_t i = 0; i < count; ++i)
    {
        // The buffer started as zeros, so stopping here leaves the powers and the index of all
        // later measurements at 0.
        if (config_.zeroFrom >= 0 && i >= static_cast<size_t>(config_.zeroFrom))
            break;
        const size_t at = FIRST_MEASUREMENT + i * MEASUREMENT_BYTES;
        // A rail is blanked only when the other one was asked for alone; any other value, 0 of the
        // free-running record included, reports both.
        sim_Ata_Put_Le(out, at, rails_ == RAILS_12V ? 0 : five_Volt_Mw(i), 2);
        sim_Ata_Put_Le(out, at + 2, rails_ == RAILS_5V ? 0 : twelve_Volt_Mw(i), 2);
        sim_Ata_Put_Le(out, at + 4, i, 2);
    }
    return out;
}

#pragma once
// The maker's drive diagnostics, as its ATA and SAS hard disks run them:
// - In Drive Diagnostics (IDD), a short and a long self-check. ATA: vendor SMART EXECUTE OFF-LINE
//   IMMEDIATE subcommands 70h/71h (background) and D0h/D1h (captive), reported through the
//   self-test execution status of SMART READ DATA. SAS: diagnostic page 98h by SEND DIAGNOSTIC;
//   RECEIVE DIAGNOSTIC RESULTS of 98h answers byte 4 bits 3:0, or, while a run goes on, the
//   power-on unit attention (29h/01h) with FRU 0Ah.
// - Power telemetry: the drive's own 5 V and 12 V power draw, free-running over the last 600 s or
//   over a period the host asks for. ATA log B4h (read and written by the general-purpose log
//   commands); SAS error-history buffer 54h (READ BUFFER mode 1Ch) with requests by page 99h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SimVornakeIdd
{
    bool supported = false; // off: the subcommands ABRT, page 98h is not offered
    uint32_t shortMs = 0;   // how long each runs (0: done with the command)
    uint32_t longMs = 0;
    uint32_t startMs = 0;   // the starting command itself takes this long
    uint8_t failStatus = 0; // status of a finished run (0 passes; e.g. 6 servo failure); an
                            // unreadable block on the medium makes it 7 (read element)
};

struct SimPowerTelemetryConfig
{
    std::string serial = "ZVQ00001";
    uint16_t powerCycles = 56;
    uint8_t majorRevision = 1, minorRevision = 2;
    uint8_t temperature = 31;
    uint16_t windowMs = 1000;           // one measurement per window
    uint64_t freeRunningStampMs = 5000; // second time stamp of the free-running record
    uint16_t logPages = 8;              // 512-byte pages of the log (4096 bytes)
    // Shaping for the decoder's bounds: the count and end-of-data fields as announced (-1: true),
    // and the first measurement index whose powers read 0 (-1: none).
    int announcedCount = -1;
    int announcedEnd = -1;
    int zeroFrom = -1;
};

class SimPowerTelemetry
{
  public:
    explicit SimPowerTelemetry(const SimPowerTelemetryConfig& config = SimPowerTelemetryConfig());

    // The whole log as it reads now.
    std::vector<uint8_t> log() const;
    uint32_t log_Bytes() const { return static_cast<uint32_t>(config_.logPages) * 512u; }
    // A host request: measure for this many seconds on these rails (5, 12, else both).
    void request(uint16_t seconds, uint8_t rails);
    // The power of measurement i, in milliwatts, as the drive reports it.
    static uint16_t five_Volt_Mw(size_t i) { return static_cast<uint16_t>(4000 + (i % 7) * 125); }
    static uint16_t twelve_Volt_Mw(size_t i) { return static_cast<uint16_t>(6000 + (i % 5) * 250); }
    uint16_t requested_Seconds() const { return seconds_; }
    uint8_t requested_Rails() const { return rails_; }
    unsigned requests() const { return requests_; }

  private:
    SimPowerTelemetryConfig config_;
    uint16_t seconds_ = 0; // 0: free-running
    uint8_t rails_ = 0;
    uint64_t requestNs_ = 0;
    unsigned requests_ = 0;
};

// ATA log address and SAS buffer and page of the power telemetry, and the IDD page.
constexpr uint8_t SIM_POWER_TELEMETRY_LOG = 0xB4;
constexpr uint8_t SIM_POWER_TELEMETRY_BUFFER = 0x54;
constexpr uint8_t SIM_POWER_REQUEST_PAGE = 0x99;
constexpr uint8_t SIM_IDD_PAGE = 0x98;

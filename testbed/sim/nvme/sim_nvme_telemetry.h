#pragma once
// The telemetry logs of a simulated NVMe controller (NVMe 2.0 5.16.1.8 and 5.16.1.9): 07h
// host-initiated, 08h controller-initiated, in 512-byte blocks. Block 0 is the header (log
// identifier, IEEE OUI, the last block of data areas 1-3, the host-initiated generation number,
// controller-initiated data available and its generation number, a reason identifier). Log 07h
// read with the log specific field bit 0 (Create Telemetry Host-Initiated Data) captures new data
// first; other log specific bits, and any on log 08h, are invalid. Every data block tells its
// number in bytes 0-1 and the generation it belongs to in byte 2.
#include <array>
#include <cstdint>

struct SimNvmeTelemetry
{
    std::array<uint16_t, 3> hostLastBlocks = {1, 2, 3};
    std::array<uint16_t, 3> controllerLastBlocks = {1, 2, 3};
    bool controllerDataAvailable = true;
    uint8_t hostGeneration = 0; // one more with every capture
    uint8_t controllerGeneration = 1;
    unsigned captures = 0;
};

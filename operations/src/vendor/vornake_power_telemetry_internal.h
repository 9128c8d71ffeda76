#pragma once
// What the power telemetry sources share: where the record lives, its layout and the decoder.
#include <cstddef>
#include <cstdint>

#include "vornake_operations.h"

namespace vendor
{
constexpr uint8_t POWER_TELEMETRY_LOG = 0xB4;    // ATA general-purpose log
constexpr uint8_t POWER_TELEMETRY_BUFFER = 0x54; // SAS error-history buffer
constexpr uint8_t POWER_REQUEST_PAGE = 0x99;     // SAS diagnostic page
constexpr const char* POWER_TELEMETRY_LOG_NAME = "PWRTEL";
constexpr const char* POWER_TELEMETRY_EXTENSION = "pwr";

// The record as read (little-endian on both interfaces).
namespace telemetry
{
constexpr size_t SERIAL = 0;
constexpr size_t SERIAL_BYTES = 8;
constexpr size_t POWER_CYCLES = 8;
constexpr size_t REQUESTED_STAMP = 10;
constexpr size_t FREE_RUNNING_STAMP = 16;
constexpr size_t STAMP_BYTES = 6;
constexpr size_t MAJOR_REVISION = 22;
constexpr size_t MINOR_REVISION = 23;
constexpr size_t RESERVED = 24;
constexpr size_t RESERVED_BYTES = 8;
constexpr size_t MEASUREMENT_TIME = 32;
constexpr size_t DATA_END = 34;
constexpr size_t MEASUREMENT_COUNT = 36;
constexpr size_t FIRST_MEASUREMENT = 38;
constexpr size_t RAILS = 40;
constexpr size_t TEMPERATURE = 41;
constexpr size_t WINDOW = 42;
constexpr size_t MEASUREMENT_BYTES = 6;
} // namespace telemetry

// Request pages: ATA page 0 of log B4h (512 bytes), SAS page 99h (16 bytes).
constexpr uint32_t ATA_REQUEST_BYTES = 512;
constexpr uint8_t REQUEST_VERSION = 0x01;
constexpr uint16_t SAS_REQUEST_BYTES = 16;
constexpr uint16_t SAS_REQUEST_PAGE_LENGTH = 0x000C;
constexpr uint32_t SAS_REQUEST_TIMEOUT_SECONDS = 15;
constexpr size_t REQUEST_SECONDS = 4;
constexpr size_t REQUEST_RAILS = 6;

// Fills the zeroed record from `bytes` bytes of the log; never reads past them.
void decode_Power_Telemetry(const uint8_t* log, uint32_t bytes, bool multipleLogicalUnits, powerTelemetryData* data);
} // namespace vendor

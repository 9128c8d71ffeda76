#pragma once
// What the In Drive Diagnostics sources share: the maker's vendor codes and the drive test.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "maker_family.h"

namespace vendor
{
// SMART READ DATA vendor byte with the support bits.
constexpr uint32_t SMART_DATA_BYTES = 512;
constexpr size_t IDD_SUPPORT_BYTE = 494;
constexpr uint8_t IDD_SHORT_SUPPORTED = 0x01;
constexpr uint8_t IDD_LONG_SUPPORTED = 0x02;
// SMART EXECUTE OFF-LINE IMMEDIATE vendor subcommands.
constexpr uint8_t IDD_SHORT_BACKGROUND = 0x70;
constexpr uint8_t IDD_LONG_BACKGROUND = 0x71;
constexpr uint8_t IDD_SHORT_FOREGROUND = 0xD0;
constexpr uint8_t IDD_LONG_FOREGROUND = 0xD1;
// SAS diagnostic page 98h.
constexpr uint8_t IDD_DIAGNOSTIC_PAGE = 0x98;
constexpr uint16_t IDD_PAGE_BYTES = 12;
constexpr uint16_t IDD_PAGE_LENGTH = 0x0008;
constexpr uint8_t IDD_PAGE_SHORT = 0x80;
constexpr uint8_t IDD_PAGE_LONG = 0x40;
constexpr uint8_t IDD_PAGE_BACKGROUND = 0x20;
constexpr uint8_t IDD_PAGE_FOREGROUND = 0x10;
constexpr uint8_t IDD_PAGE_BYTE_4 = 0x10;
constexpr size_t IDD_PAGE_STATUS_BYTE = 4;
constexpr uint8_t IDD_STATUS_MASK = 0x0F;
// A SAS drive running an IDD answers the power-on unit attention with this FRU.
constexpr uint8_t IDD_RUNNING_ASC = 0x29;
constexpr uint8_t IDD_RUNNING_ASCQ = 0x01;
constexpr uint8_t IDD_RUNNING_FRU = 0x0A;
// Durations.
constexpr uint64_t IDD_SHORT_SECONDS = 120;
constexpr uint32_t IDD_LONG_SECONDS_PER_DEFECT = 3;
constexpr uint32_t IDD_BACKGROUND_TIMEOUT_SECONDS = 300;
constexpr uint32_t IDD_DIAGNOSTIC_TIMEOUT_SECONDS = 15;
constexpr uint32_t IDD_SETTLE_SECONDS = 120; // a started IDD is left alone this long
constexpr uint32_t IDD_POLL_SECONDS = 5;
constexpr uint8_t SMART_ATTRIBUTE_REALLOCATED_SECTORS = 0x05;
constexpr uint8_t SMART_ATTRIBUTE_PENDING_SECTORS = 0xC5;
// IDD statuses the run judges.
constexpr uint8_t IDD_STATUS_PASSED = 0;
constexpr uint8_t IDD_STATUS_ABORTED_BY_HOST = 1;
constexpr uint8_t IDD_STATUS_INTERRUPTED = 2;
constexpr uint8_t IDD_STATUS_LAST_RESULT = 8;
constexpr uint8_t IDD_STATUS_RESERVED_SUCCESS = 9; // counted as success, as the drive intends

// IDD runs only on the maker's own drives: elsewhere the subcommands and pages mean anything.
inline bool is_IDD_Family(const tDevice* device)
{
    return is_Vornake_Family(device) == VORNAKE;
}
} // namespace vendor

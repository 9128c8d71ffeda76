#pragma once
// What the format files share: reading the drive's capacity back into the device record after a
// format, and the progress line of the poll loops.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

namespace format_detail
{
// READ CAPACITY (16), or (10) when that fails, into the record's block sizes and maximum LBA
// (READ CAPACITY (16) again when (10) reports FFFFFFFFh). The record is left alone on failure.
eReturnValues scsi_Refresh_Capacity(tDevice* device);
// Block size and maximum LBA from the namespace identify data the record holds.
void nvme_Refresh_Capacity(tDevice* device);
// FLBAS bits 3:0, with bits 6:5 above them when the namespace lists more than 16 formats.
uint8_t nvme_Current_Format_Index(const uint8_t* namespaceData);
// "Progress will be updated every " with the interval and a newline, at verbosity 1 or more.
void print_Poll_Interval(const tDevice* device, uint32_t seconds);
// Unlimited where the OS has it, else the largest finite time-out.
uint32_t long_Command_Timeout();
} // namespace format_detail

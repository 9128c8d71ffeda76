#pragma once
// The one command time-out rule of the transport: a command that names no time-out gets
// SCSI_DEFAULT_COMMAND_TIMEOUT_SECONDS, the device record's defaultTimeout can only lengthen it,
// and a time-out too long for the passthrough ioctls' milliseconds means no time-out at all.
// Private to the transport.
#include <cstdint>

#include "common_public.h"

// The requested time-out, or the default when it is 0.
uint32_t command_Timeout_Or_Default(uint32_t requestedSeconds);

// The time-out a command is sent with: command_Timeout_Or_Default, raised to the device record's
// defaultTimeout when that is longer. SCSI_IO_INFINITE_TIMEOUT stays as it is.
uint32_t command_Timeout_Seconds(const tDevice* device, uint32_t requestedSeconds);

// Seconds as the ioctls take them: milliseconds, or all ones (no time-out) above what fits.
uint32_t command_Timeout_Milliseconds(uint32_t seconds);

// The command just sent ran longer than its time-out: its measured whole seconds
// (lastCommandTimeNs, truncated) exceed timeoutSeconds.
bool command_Timed_Out(const tDevice* device, uint32_t timeoutSeconds);

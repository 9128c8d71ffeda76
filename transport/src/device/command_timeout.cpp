// The command time-out rule (see command_timeout.h).
#include "device/command_timeout.h"

#include "scsi_helper.h"

namespace
{
constexpr uint64_t NANOSECONDS_PER_SECOND = UINT64_C(1000000000);
constexpr uint32_t MILLISECONDS_PER_SECOND = 1000;
// Above this many seconds the millisecond value would not fit; the drivers read all ones as
// "no time-out".
constexpr uint32_t LONGEST_TIMEOUT_SECONDS = 4294966;
constexpr uint32_t NO_TIMEOUT_MILLISECONDS = UINT32_MAX;
} // namespace

uint32_t command_Timeout_Or_Default(uint32_t requestedSeconds)
{
    return requestedSeconds == 0 ? SCSI_DEFAULT_COMMAND_TIMEOUT_SECONDS : requestedSeconds;
}

uint32_t command_Timeout_Seconds(const tDevice* device, uint32_t requestedSeconds)
{
    const uint32_t wanted = command_Timeout_Or_Default(requestedSeconds);
    const uint32_t deviceDefault = device->driveInfo.defaultTimeout;
    return deviceDefault > wanted ? deviceDefault : wanted;
}

uint32_t command_Timeout_Milliseconds(uint32_t seconds)
{
    return seconds > LONGEST_TIMEOUT_SECONDS ? NO_TIMEOUT_MILLISECONDS : seconds * MILLISECONDS_PER_SECOND;
}

bool command_Timed_Out(const tDevice* device, uint32_t timeoutSeconds)
{
    return device->driveInfo.lastCommandTimeNs / NANOSECONDS_PER_SECOND > timeoutSeconds;
}

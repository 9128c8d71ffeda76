#pragma once
// States of a drive that the monitoring compares and the events record, and the sizes of the
// identity texts (terminator included) that the application's drive records keep.
#include <cstddef>
#include <cstdint>

constexpr size_t DEVINFO_SERIAL_SIZE = 21;
constexpr size_t DEVINFO_MODEL_SIZE = 41;
constexpr size_t DEVINFO_FIRMWARE_SIZE = 9;
constexpr size_t DEVINFO_PATH_SIZE = 121;

// From the count of ATA CHECK POWER MODE.
enum PowerStateATA : int32_t
{
    POWER_STATE_UNKNOWN = 0,
    POWER_STATE_ACTIVE = 1,
    POWER_STATE_IDLE = 2,
    POWER_STATE_STANDBY = 3,
    POWER_STATE_SLEEP = 4,
    POWER_STATE_ACTIVE_OR_IDLE = 5,
};

// Advanced power management as IDENTIFY DEVICE words 83, 86 and 91 state it.
struct _tAPMInfoATA
{
    uint8_t supported; // 08h when supported
    uint8_t enabled;   // 08h when enabled, zero meaning disabled
    uint16_t level;    // the low byte of word 91
};

// Whether a file system of the drive is in use, which makes it the boot drive.
enum BootDriveState : int32_t
{
    BOOT_DRIVE_NOT_MOUNTED = 0,
    BOOT_DRIVE_MOUNTED = 1,
    BOOT_DRIVE_UNKNOWN = 2, // declared, never produced
};

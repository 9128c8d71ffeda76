#pragma once
// The application's dealings with the Linux system that are not drive commands: process, thread
// and host identity, a drive's node size, name and number, its kernel driver, whether the system
// uses it (mounted, swap, stacked devices), and the hot-plug listener's start and stop.
#include "utils/drivestates.h"
#include "utils/eventinfo.h"

#include "common_public.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

// Receives each hot-plug event record of the listener, on the listener's thread.
typedef void (*HotPlugCallback)(void* user, _tEventInfo event);

class OSWrapper
{
  public:
    static pid_t getProcessId();
    static uint64_t getThreadId();
    // Empty when gethostname fails.
    static std::string getHostName();
    // Leaves the output unchanged when the kernel does not tell.
    static void getSizeInBytesForNVMe(tDevice* device, uint64_t* bytes);
    // At most 119 characters and a terminator.
    static void getDrivePath(tDevice* device, char* path);
    // The RAID index for a RAID-attached drive, N for /dev/nvmeN..., else the number after /dev/sg.
    static void getDriveOSNumber(tDevice* device, uint32_t* number, uint32_t raidIndex);
    static std::string getDriveNameFromPath(const char* path);
    // Name and version at most 29 characters, date at most 63; what is not found stays as it was.
    static void getDeviceDriverDetails(tDevice* device, char* name, char* version, char* date);
    // Sets the state to mounted (in use) when a block device of the drive is mounted, swapped on
    // or held, or when that cannot be told; adds the used bytes of its mounted file systems.
    static void getFileSystemRelatedInfo(tDevice* device, BootDriveState* state, uint64_t* usedBytes);

    static void registerForHotPlugEvent(void* user, HotPlugCallback callback);
    static void deregisterForHotPlugEvent();
};

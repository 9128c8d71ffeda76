#pragma once
// How the machine uses a simulated drive, for the tests of the destructive operations: a mounted
// file system (which refuses them), and a mount-table line the drive-use check does not count but
// the unmount tries and fails on (which must end them before anything is written).
#include "sim_machine.h"

#include <string>

// A partition of the block device mounted at "/".
void mount_Drive(SimMachine& sim, const std::string& block);
// The mount table names a partition of the block device (one the kernel no longer lists) that
// cannot be unmounted: the unmount fails with EBUSY.
void add_Stale_Unmountable_Mount(SimMachine& sim, const std::string& block);
// How often the partition table was re-read (BLKRRPART), as an operation does after its erase.
int partition_Rereads(SimMachine& sim);

#include "drive_use_test_support.h"

#include <linux/fs.h>

#include <cerrno>

namespace
{
const char STALE_MOUNT_POINT[] = "/mnt/stale";
}

void mount_Drive(SimMachine& sim, const std::string& block)
{
    sim.add_Partition(block, 1);
    sim.add_Mount("/dev/" + block + "1", "/");
}

void add_Stale_Unmountable_Mount(SimMachine& sim, const std::string& block)
{
    // No partition node behind it: the mount shows an anonymous device number in mountinfo.
    sim.add_Mount("/dev/" + block + "9", STALE_MOUNT_POINT);
    sim.fail_Umount(STALE_MOUNT_POINT, EBUSY);
}

int partition_Rereads(SimMachine& sim)
{
    int count = 0;
    for (const SimCommandRecord& record : sim.log().all())
        if (record.request == BLKRRPART)
            ++count;
    return count;
}

/*
 * Puts a block queue's transfer limits into the simulated sysfs and, for a SCSI device, into the
 * device as well, so that the files and the device's own checks agree.
 */
#include "sim_queue_limits.h"

#include "sim_machine.h"

#include <stdexcept>

namespace
{
void write_Or_Remove(SimFakeRoot& root, const std::string& path, uint32_t value)
{
    if (value == 0)
        root.remove(path);
    else
        root.write_File(path, std::to_string(value) + "\n");
}
} // namespace

void sim_Write_Queue_Limits(SimMachine& machine, const std::string& blockName, const SimQueueLimits& limits)
{
    std::string folder;
    int error = 0;
    // The class entry is followed to the device's real folder, where the queue files belong.
    if (!machine.root().resolve("/sys/class/block/" + blockName, true, folder, error))
        throw std::logic_error("simulated machine: no block node " + blockName);
    const std::string queue = folder + "/queue/";
    write_Or_Remove(machine.root(), queue + "max_sectors_kb", limits.maxSectorsKb);
    write_Or_Remove(machine.root(), queue + "max_hw_sectors_kb", limits.maxHwSectorsKb);
    write_Or_Remove(machine.root(), queue + "max_segments", limits.maxSegments);
}

void sim_Set_Queue_Limits(SimMachine& machine, SimScsiDevice& device, const SimQueueLimits& limits)
{
    const std::string prefix = "/dev/";
    // The block node must be a /dev path, since the rest of it is the sysfs name: "/dev/sda" gives
    // "sda".
    if (device.block_Node.compare(0, prefix.size(), prefix) != 0)
        throw std::logic_error("simulated machine: the SCSI device has no block node");
    sim_Write_Queue_Limits(machine, device.block_Node.substr(prefix.size()), limits);
    // From KiB to bytes: 32767 becomes 33553408. A 0 stays 0, which means no limit by size.
    device.set_Max_Transfer_Bytes(limits.maxHwSectorsKb * 1024u);
    device.set_Block_Max_Segments(limits.maxSegments);
}

// What the simulated machine's system does with its block devices beyond the mount table:
// partitions of NVMe namespaces, devices stacked on others (holders), swap and file-system usage.
#include "sim_machine.h"
#include "sim_nvme_nodes.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace
{
// A block node that only has a number: a partition of a namespace, a device-mapper or md device.
class SimNumberedBlockNode final : public SimDevice
{
  public:
    explicit SimNumberedBlockNode(dev_t number) : number_(number) {}
    int ioctl(SimMachine&, const std::string&, unsigned long, void*) override
    {
        // ENOTTY is what Linux reports for an ioctl that a device does not know.
        errno = ENOTTY;
        return -1;
    }
    bool is_Block_Node() const override { return true; }
    dev_t device_Number() const override { return number_; }

  private:
    dev_t number_;
};

// The form of a sysfs "dev" file, so makedev(8, 1) gives "8:1" and a line end.
std::string number_Text(dev_t number)
{
    return std::to_string(major(number)) + ":" + std::to_string(minor(number)) + "\n";
}
} // namespace

// Gives false, with nothing written, unless the block node exists, carries the NVMe major number
// and has its entry in sysfs. For "nvme0n1" and 2 it makes the partition "nvme0n1p2".
bool SimMachine::add_Namespace_Partition(const std::string& block, unsigned number)
{
    std::shared_ptr<SimDevice> disk = device_At("/dev/" + block);
    if (!disk || !disk->is_Block_Node() || major(disk->device_Number()) != SIM_NVME_BLOCK_MAJOR)
        return false;
    std::string dir;
    int error = 0;
    if (!root_.resolve("/sys/class/block/" + block, true, dir, error))
        return false;
    // The kernel numbers the partitions of an NVMe namespace in its extended range.
    const dev_t partition = makedev(SIM_NVME_BLOCK_MAJOR, nextPartitionMinor_++);
    const std::string name = block + "p" + std::to_string(number);
    const std::string partitionDir = dir + "/" + name;
    root_.write_File(partitionDir + "/partition", std::to_string(number) + "\n");
    root_.write_File(partitionDir + "/dev", number_Text(partition));
    root_.make_Dir(partitionDir + "/holders");
    // This link lets the partition be found by its name alone, which is also how
    // add_Stacked_Block() finds the devices below.
    root_.make_Link("/sys/class/block/" + name, partitionDir);
    add_Device_Node("/dev/" + name, std::make_shared<SimNumberedBlockNode>(partition));
    return true;
}

// The devices below must be in /sys/class/block already: a missing one throws std::logic_error
// before the new device gets its node.
void SimMachine::add_Stacked_Block(const std::string& name, unsigned majorNumber, unsigned minorNumber,
                                   const std::vector<std::string>& below)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const dev_t number = makedev(majorNumber, minorNumber);
    const std::string dir = "/sys/devices/virtual/block/" + name;
    root_.write_File(dir + "/dev", number_Text(number));
    root_.make_Dir(dir + "/holders");
    root_.make_Link("/sys/class/block/" + name, dir);
    root_.make_Link("/sys/block/" + name, dir);
    for (const std::string& lower : below)
    {
        std::string lowerDir;
        int error = 0;
        if (!root_.resolve("/sys/class/block/" + lower, true, lowerDir, error))
            throw std::logic_error("simulated machine: no block device " + lower + " to stack " + name + " on");
        // The relation is linked from both ends: for dm-0 on sda2, sda2/holders/dm-0 leads up and
        // dm-0/slaves/sda2 leads down.
        root_.make_Link(lowerDir + "/holders/" + name, dir);
        root_.make_Link(dir + "/slaves/" + lower, lowerDir);
    }
    add_Device_Node("/dev/" + name, std::make_shared<SimNumberedBlockNode>(number));
}

void SimMachine::add_Swap(const std::string& path, const std::string& type)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    swaps_.emplace_back(path, type);
    write_Swap_Table();
}

// Takes no lock itself, since add_Swap() calls it with mutex_ held. The whole table is built anew
// from swaps_ each time.
void SimMachine::write_Swap_Table()
{
    std::string table = "Filename\t\t\t\tType\t\tSize\t\tUsed\t\tPriority\n";
    // The path is filled with blanks to 40 columns, so "/dev/sda2" (9 characters) gets 31. A path
    // of 40 or more still gets one blank, which keeps the columns apart. Size, use and priority
    // are the same for every entry.
    for (const auto& swap : swaps_)
        table += swap.first + std::string(swap.first.size() < 40 ? 40 - swap.first.size() : 1, ' ') + swap.second +
                 "\t8388604\t\t0\t\t-2\n";
    root_.write_File("/proc/swaps", table);
}

// Both block counts are in units of fragmentSize: 4096 and 1000 blocks make 4,096,000 bytes. The
// mount point need not be mounted yet, and a second call replaces the first.
void SimMachine::set_File_System_Usage(const std::string& mountPoint, unsigned long fragmentSize, uint64_t blocks,
                                       uint64_t freeBlocks)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    Usage& usage = usage_[mountPoint];
    usage.fragmentSize = fragmentSize;
    usage.blocks = blocks;
    usage.freeBlocks = freeBlocks;
}

// Returns 0 or an error number and leaves errno alone. The path must equal a mount point exactly,
// so a file below one gives ENOENT.
int SimMachine::file_System_Usage(const std::string& path, struct statvfs* info) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    bool mounted = false;
    for (const Mount& mount : mounts_)
        mounted = mounted || mount.mountPoint == path;
    if (!mounted)
        return ENOENT;
    // A mounted file system without figures of its own keeps the defaults of Usage.
    Usage usage;
    auto found = usage_.find(path);
    if (found != usage_.end())
        usage = found->second;
    std::memset(info, 0, sizeof(*info));
    info->f_bsize = usage.fragmentSize;
    info->f_frsize = usage.fragmentSize;
    info->f_blocks = usage.blocks;
    info->f_bfree = usage.freeBlocks;
    // Equal to f_bfree, so no blocks appear as reserved for the superuser.
    info->f_bavail = usage.freeBlocks;
    info->f_namemax = 255;
    return 0;
}

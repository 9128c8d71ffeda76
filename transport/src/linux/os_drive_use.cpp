// The drive's block devices from sysfs and their use from /proc/self/mountinfo, /proc/swaps,
// the holders folders and statvfs, all through the OS seam.
#include "os_drive_use.h"

#include "os_interface.h"
#include "raid/ciss_helper.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/fs.h>
#include <set>
#include <string>
#include <sys/sysmacros.h>
#include <vector>

namespace
{
const char* const CLASS_BLOCK = "/sys/class/block";

// A text shorter than the prefix compares unequal, so no length check is needed.
bool starts_With(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// "sg" + digits, "nvme" + digits: the name is the prefix and a decimal number.
bool is_Numbered(const std::string& name, const std::string& prefix)
{
    // A bare prefix is refused. With "nvme", "nvme0" passes but "nvme0n1" does not, which is how
    // controller nodes are told from namespaces.
    if (!starts_With(name, prefix) || name.size() == prefix.size())
    {
        return false;
    }
    return name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

// Sysfs class entries are links; the canonical path makes folders comparable and usable as keys in
// BlockSet::visited. On failure, resolved is left untouched.
bool resolve(const std::string& path, std::string& resolved)
{
    char buffer[PATH_MAX] = {};
    if (get_Os_Interface()->realpath(path.c_str(), buffer) == nullptr)
    {
        return false;
    }
    resolved = buffer;
    return true;
}

// Uses lstat, so a link counts as existing even when its target does not.
bool exists(const std::string& path)
{
    struct stat info = {};
    return get_Os_Interface()->lstat(path.c_str(), &info) == 0;
}

// The names in a folder without "." and ".."; false when it cannot be listed (errno kept).
bool list_Folder(const std::string& folder, std::vector<std::string>& names)
{
    struct dirent** entries = nullptr;
    const int count = get_Os_Interface()->scandir(folder.c_str(), &entries, nullptr, nullptr);
    if (count < 0)
    {
        return false;
    }
    // scandir allocates every entry and the array itself, so both are freed here. Names are
    // appended; the vector is not cleared first.
    for (int i = 0; i < count; ++i)
    {
        const std::string name = entries[i]->d_name;
        if (name != "." && name != "..")
        {
            names.push_back(name);
        }
        std::free(entries[i]);
    }
    std::free(entries);
    return true;
}

// A sysfs "dev" attribute, "major:minor".
bool read_Device_Number(const std::string& folder, dev_t& number)
{
    FILE* file = get_Os_Interface()->fopen((folder + "/dev").c_str(), "r");
    if (file == nullptr)
    {
        return false;
    }
    unsigned majorNumber = 0;
    unsigned minorNumber = 0;
    const bool parsed = fscanf(file, "%u:%u", &majorNumber, &minorNumber) == 2;
    fclose(file);
    // Assigned even when parsing failed, so callers must look at the result before using the
    // number.
    number = makedev(majorNumber, minorNumber);
    return parsed;
}

// The kernel writes blanks, tabs, line feeds and backslashes in table fields as \ooo.
std::string unescape(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i)
    {
        // Exactly three octal digits must follow. In "a\040b" the backslash is at 1 and the first
        // non-octal character at 5, which is at least 1 + 4, so 040 becomes a blank. When only
        // octal digits follow, the search gives npos, which is larger than any index and passes
        // too.
        const bool octal = i + 3 < field.size() && field.find_first_not_of("01234567", i + 1) >= i + 4;
        if (field[i] == '\\' && octal)
        {
            out += static_cast<char>(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
            i += 3;
        }
        else
        {
            out += field[i];
        }
    }
    return out;
}

// Runs of separators produce no empty fields. Splitting has to come before unescape, or a blank
// inside a mount point would shift the fields after it.
std::vector<std::string> split_Fields(const char* line)
{
    std::vector<std::string> fields;
    std::string field;
    for (const char* c = line; *c != '\0'; ++c)
    {
        if (*c == ' ' || *c == '\t' || *c == '\n')
        {
            if (!field.empty())
            {
                fields.push_back(field);
            }
            field.clear();
        }
        else
        {
            field += *c;
        }
    }
    if (!field.empty())
    {
        fields.push_back(field);
    }
    return fields;
}

// Reads a whole table line by line; false when it cannot be opened.
template <typename Visit>
bool for_Each_Line(const char* path, Visit visit)
{
    FILE* table = get_Os_Interface()->fopen(path, "r");
    if (table == nullptr)
    {
        return false;
    }
    std::string line;
    char buffer[4096];
    while (fgets(buffer, sizeof(buffer), table) != nullptr)
    {
        // Pieces are joined until the line feed arrives, so visit gets the fields of a complete
        // line and not of a fragment.
        line += buffer;
        if (!line.empty() && line.back() != '\n' && !feof(table))
        {
            continue; // a line longer than the buffer: read on
        }
        visit(split_Fields(line.c_str()));
        line.clear();
    }
    // A read error gives false although the earlier lines were already visited; callers then treat
    // the result as incomplete.
    const bool readAll = !ferror(table);
    fclose(table);
    return readAll;
}

// What is known of a drive's block devices. numbers holds the device numbers that mounts and swaps
// are matched against, and held is set as soon as one holder is seen. determined starts true and
// only ever falls to false, when something could not be looked at.
struct BlockSet
{
    std::set<dev_t> numbers;
    std::set<std::string> visited;
    bool determined = true;
    bool held = false;
};

// Adds the block device at the resolved sysfs folder, its partitions and, through the holders
// folders, every device stacked on any of them.
void collect_Block(BlockSet& set, const std::string& folder)
{
    // A device can be reached by several routes, such as an array built on two partitions of the
    // same disk. The check stops the repeat and bounds the recursion.
    if (!set.visited.insert(folder).second)
    {
        return;
    }
    dev_t number = 0;
    if (!read_Device_Number(folder, number))
    {
        // Without its number the device cannot be matched to a mount or swap, so the answer for
        // the whole set becomes uncertain.
        set.determined = false;
        return;
    }
    set.numbers.insert(number);
    std::vector<std::string> holders;
    if (!list_Folder(folder + "/holders", holders))
    {
        set.determined = false;
    }
    for (const std::string& holder : holders)
    {
        // Set before the holder is resolved, so a holder whose folder cannot be found still
        // counts.
        set.held = true;
        std::string holderFolder;
        if (resolve(std::string(CLASS_BLOCK) + "/" + holder, holderFolder))
        {
            collect_Block(set, holderFolder);
        }
        else
        {
            set.determined = false;
        }
    }
    std::vector<std::string> entries;
    if (!list_Folder(folder, entries))
    {
        set.determined = false;
    }
    for (const std::string& entry : entries)
    {
        // A partition is a subfolder with a "partition" attribute, such as sda/sda1/partition. The
        // recursion also picks up the partition's own holders.
        if (exists(folder + "/" + entry + "/partition"))
        {
            collect_Block(set, folder + "/" + entry);
        }
    }
}

void collect_Class_Block(BlockSet& set, const std::string& name)
{
    std::string folder;
    if (resolve(std::string(CLASS_BLOCK) + "/" + name, folder))
    {
        collect_Block(set, folder);
    }
    else
    {
        set.determined = false;
    }
}

// Every block device whose sysfs folder lies below the given one.
void collect_Blocks_Below(BlockSet& set, const std::string& parent)
{
    std::vector<std::string> names;
    if (!list_Folder(CLASS_BLOCK, names))
    {
        set.determined = false;
        return;
    }
    // Partitions are left out here because collect_Block reaches them from their disk. The slash
    // added to the parent keeps host1 from matching host10. A name that cannot be resolved might
    // lie below the parent, so it makes the set undetermined.
    for (const std::string& name : names)
    {
        std::string folder;
        if (!resolve(std::string(CLASS_BLOCK) + "/" + name, folder))
        {
            set.determined = false;
        }
        else if (starts_With(folder, parent + "/") && !exists(folder + "/partition"))
        {
            collect_Block(set, folder);
        }
    }
}

// The SCSI device folder of a generic node's class entry (.../H:C:T:L/scsi_generic/sgN).
bool scsi_Device_Of_Class_Entry(const std::string& classEntry, std::string& deviceFolder)
{
    std::string folder;
    if (!resolve(classEntry, folder))
    {
        return false;
    }
    // Two levels are cut: .../0:0:0:0/scsi_generic/sg3 becomes .../0:0:0:0/scsi_generic, then
    // .../0:0:0:0. The check on the slash keeps the result from becoming empty.
    for (int up = 0; up < 2; ++up)
    {
        const size_t slash = folder.rfind('/');
        if (slash == std::string::npos || slash == 0)
        {
            return false;
        }
        folder.erase(slash);
    }
    deviceFolder = folder;
    return true;
}

// The block devices of a SCSI device: the entries of its block/ folder (none without one).
void collect_Scsi_Device(BlockSet& set, const std::string& deviceFolder)
{
    const std::string blockFolder = deviceFolder + "/block";
    if (!exists(blockFolder))
    {
        return; // no block driver bound: nothing of it can be mounted
    }
    std::vector<std::string> names;
    if (!list_Folder(blockFolder, names))
    {
        set.determined = false;
    }
    // deviceFolder is already canonical, so these paths agree with the ones resolved through the
    // class folder and visited recognises them.
    for (const std::string& name : names)
    {
        collect_Block(set, blockFolder + "/" + name);
    }
}

// The folder of the SCSI host that a device folder lies below (.../hostN).
bool host_Folder_Of(const std::string& deviceFolder, std::string& hostFolder)
{
    // Looks from the left for a path part that is "host" and a number. In
    // /sys/devices/x/host2/target2:0:0 the part "host2" matches and the result ends there; a part
    // with other text after "host" is skipped and the search goes on.
    size_t at = deviceFolder.find("/host");
    while (at != std::string::npos)
    {
        const size_t end = deviceFolder.find('/', at + 1);
        const std::string name =
            deviceFolder.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        if (is_Numbered(name, "host"))
        {
            hostFolder = deviceFolder.substr(0, end);
            return true;
        }
        at = deviceFolder.find("/host", at + 1);
    }
    return false;
}

// Collects every block device below the controller's SCSI host. The index in the handle does not
// narrow the set, so use of any device on that host counts as use of this drive.
void collect_Ciss_Controller(BlockSet& set, const char* handle)
{
    char controller[CISS_OS_HANDLE_SIZE] = {};
    uint16_t index = 0;
    std::string deviceFolder;
    std::string hostFolder;
    // Anything but a full parse gives an empty node, which fails the first test below. That test
    // also has to precede substr(5), which throws on a shorter string.
    const std::string node = parse_CISS_Handle(handle, controller, &index) == 3 ? controller : "";
    if (!starts_With(node, "/dev/") || !is_Numbered(node.substr(5), "sg") ||
        !scsi_Device_Of_Class_Entry("/sys/class/scsi_generic/" + node.substr(5), deviceFolder) ||
        !host_Folder_Of(deviceFolder, hostFolder))
    {
        set.determined = false;
        return;
    }
    collect_Blocks_Below(set, hostFolder);
}

// Chooses the way into sysfs by the form of the handle: a ciss handle, a generic SCSI node, a bsg
// node, an NVMe controller, or a plain block device name. A form it does not know makes the set
// undetermined instead of empty, since an empty set would read as unused.
void collect_Handle(BlockSet& set, const char* handle)
{
    const std::string text = handle;
    if (starts_With(text, "ciss"))
    {
        collect_Ciss_Controller(set, handle);
        return;
    }
    if (!starts_With(text, "/dev/"))
    {
        set.determined = false;
        return;
    }
    const std::string name = text.substr(5);
    std::string deviceFolder;
    if (is_Numbered(name, "sg"))
    {
        if (scsi_Device_Of_Class_Entry("/sys/class/scsi_generic/" + name, deviceFolder))
        {
            collect_Scsi_Device(set, deviceFolder);
        }
        else
        {
            set.determined = false;
        }
    }
    else if (starts_With(name, "bsg/"))
    {
        // Drops "bsg/" from the name: bsg/0:0:0:0 leads to /sys/class/bsg/0:0:0:0/device, a link
        // to the SCSI device folder.
        if (resolve("/sys/class/bsg/" + name.substr(4) + "/device", deviceFolder))
        {
            collect_Scsi_Device(set, deviceFolder);
        }
        else
        {
            set.determined = false;
        }
    }
    else if (is_Numbered(name, "nvme"))
    {
        // The controller node: every namespace of it (nvmeNnM, without partitions).
        std::vector<std::string> names;
        if (!list_Folder(CLASS_BLOCK, names))
        {
            set.determined = false;
        }
        // For nvme0 the prefix is "nvme0n": nvme0n1 matches, while nvme0n1p1 and nvme10n1 do not.
        // Partitions follow through collect_Block.
        for (const std::string& block : names)
        {
            if (is_Numbered(block, name + "n"))
            {
                collect_Class_Block(set, block);
            }
        }
    }
    else if (name.find('/') == std::string::npos && !name.empty())
    {
        collect_Class_Block(set, name);
    }
    else
    {
        set.determined = false;
    }
}

// The leading slash is required so that sources such as "tmpfs" are not looked up relative to the
// working directory. st_rdev is the number of the device the node stands for, not of the file
// system it lies on.
bool is_Member(const BlockSet& set, const std::string& path)
{
    struct stat info = {};
    return starts_With(path, "/") && get_Os_Interface()->stat(path.c_str(), &info) == 0 && S_ISBLK(info.st_mode) &&
           set.numbers.count(info.st_rdev) != 0;
}

// Mounted file systems of the set: by the superblock's device number, or by a source node of the
// set (btrfs shows an anonymous number). Each file system is counted once.
bool match_Mounts(const BlockSet& set, osDriveUse* use)
{
    std::set<std::string> counted;
    std::vector<std::string> mountPoints;
    const bool read = for_Each_Line("/proc/self/mountinfo", [&](const std::vector<std::string>& fields) {
        // Optional fields start at index 6 and end at a lone "-"; the file system type and the
        // source follow it. In "25 1 8:2 / /data rw shared:1 - ext4 /dev/sda2 rw" the separator is
        // 7, the source is field 9 and the mount point is field 4.
        size_t separator = 6;
        while (separator < fields.size() && fields[separator] != "-")
        {
            ++separator;
        }
        if (fields.size() < 5 || separator + 2 >= fields.size())
        {
            return;
        }
        unsigned majorNumber = 0;
        unsigned minorNumber = 0;
        char tail = '\0';
        // The extra %c catches trailing text: "8:2" converts two values, "8:2x" three, and the
        // latter is skipped.
        if (sscanf(fields[2].c_str(), "%u:%u%c", &majorNumber, &minorNumber, &tail) != 2)
        {
            return;
        }
        const std::string source = unescape(fields[separator + 2]);
        if (set.numbers.count(makedev(majorNumber, minorNumber)) == 0 && !is_Member(set, source))
        {
            return;
        }
        use->mounted = true;
        // The same file system can be mounted at several points. Number and source together form
        // the key, so only its first mount point is measured and usedBytes is not doubled.
        if (counted.insert(fields[2] + " " + source).second)
        {
            mountPoints.push_back(unescape(fields[4]));
        }
    });
    for (const std::string& mountPoint : mountPoints)
    {
        struct statvfs info = {};
        // Requiring f_blocks to be at least f_bfree keeps the unsigned difference from wrapping.
        // With 1000 blocks, 400 free and a unit of 4096, 2457600 bytes are added. A file system
        // that cannot be measured adds nothing, but mounted stays set.
        if (get_Os_Interface()->statvfs(mountPoint.c_str(), &info) == 0 && info.f_blocks >= info.f_bfree)
        {
            const uint64_t unit = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
            use->usedBytes += (static_cast<uint64_t>(info.f_blocks) - info.f_bfree) * unit;
        }
    }
    return read;
}

// Swap on a node of the set. A swap partition whose node cannot be looked at may be the drive's.
bool match_Swaps(const BlockSet& set, osDriveUse* use, bool& determined)
{
    // The first line of /proc/swaps holds column titles and is skipped by this flag.
    bool header = true;
    return for_Each_Line("/proc/swaps", [&](const std::vector<std::string>& fields) {
        if (header || fields.size() < 2)
        {
            header = false;
            return;
        }
        const std::string path = unescape(fields[0]);
        struct stat info = {};
        if (get_Os_Interface()->stat(path.c_str(), &info) != 0)
        {
            if (fields[1] == "partition")
            {
                determined = false;
            }
            return;
        }
        // A swap file is no block device and does not match here; the file system it lies on is
        // covered by match_Mounts.
        if (S_ISBLK(info.st_mode) && set.numbers.count(info.st_rdev) != 0)
        {
            use->swapping = true;
        }
    });
}
} // namespace

// Errs towards "in use": a missing record or an undetermined one counts as used, so false means
// that all checks were completed and found nothing.
bool os_Drive_In_Use(const osDriveUse* use)
{
    return use == nullptr || !use->determined || use->mounted || use->swapping || use->held;
}

// SUCCESS means only that use was filled in. Gaps in the lookup show up in determined, which
// callers must read or leave to os_Drive_In_Use.
eReturnValues get_OS_Drive_Use(const tDevice* device, osDriveUse* use)
{
    if (device == nullptr || use == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The matchers only set flags and add to usedBytes, so the record has to start at zero.
    std::memset(use, 0, sizeof(*use));
    BlockSet set;
    collect_Handle(set, device->osInfo.handleName);
    bool determined = set.determined;
    // A failure here does not skip the swap check, so whatever can still be found is reported.
    if (!match_Mounts(set, use))
    {
        determined = false;
    }
    if (!match_Swaps(set, use, determined))
    {
        determined = false;
    }
    use->held = set.held;
    // Counts distinct device numbers, with partitions and stacked devices included.
    use->blockDevices = static_cast<uint32_t>(set.numbers.size());
    use->determined = determined;
    return SUCCESS;
}

// BLKGETSIZE counts units of 512 bytes whatever the drive's logical block size, so 2048 units give
// 1048576 bytes. The count is widened before the multiplication to avoid overflow where long has
// 32 bits. On failure bytes is left untouched and errno is recorded.
eReturnValues get_OS_Block_Device_Size(tDevice* device, uint64_t* bytes)
{
    if (device == nullptr || bytes == nullptr)
    {
        return BAD_PARAMETER;
    }
    unsigned long sectors = 0;
    if (get_Os_Interface()->ioctl(device->osInfo.fd, BLKGETSIZE, &sectors) != 0)
    {
        device->osInfo.lastRecordedError = static_cast<uint32_t>(errno);
        return FAILURE;
    }
    *bytes = static_cast<uint64_t>(sectors) * 512;
    return SUCCESS;
}

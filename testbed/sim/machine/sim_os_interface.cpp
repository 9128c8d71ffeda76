/*
 * Answers file and device calls from the simulated machine: a path is resolved in the machine's
 * file tree, then the real system call runs on the host file behind it. Descriptors are real, and
 * a table keyed by them remembers the machine path and the device, if there is one, so that later
 * calls on a descriptor can be routed. Calls that look up or change the table hold the machine's
 * mutex, but an ioctl gives it up before the drive starts to work. Refusals look as on Linux:
 * errno is set and the call returns -1, a null pointer or MAP_FAILED.
 */
#include "sim_os_interface.h"

#include "sim_answer_gate.h"
#include "sim_command_queue.h"
#include "sim_machine.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace
{
// A match counts only at a name boundary: "/dev" and "/dev/sda" are under "/dev", but "/device" is
// not, because the character after the prefix is no slash.
bool under(const std::string& path, const char* prefix)
{
    size_t length = std::strlen(prefix);
    return path.compare(0, length, prefix) == 0 && (path.size() == length || path[length] == '/');
}

// The plus sign matters: "r+" writes too, while "r" and "rb" contain none of the three characters.
bool writes(const char* mode)
{
    return std::strpbrk(mode, "wa+") != nullptr;
}
} // namespace

SimOsInterface::SimOsInterface(SimMachine& machine) : machine_(machine) {}

SimOsInterface::~SimOsInterface()
{
    for (const auto& entry : open_)
        ::close(entry.first);
}

size_t SimOsInterface::open_Descriptors() const
{
    std::lock_guard<std::recursive_mutex> lock(machine_.mutex());
    return open_.size();
}

// Gives two paths: machinePath is the resolved name inside the simulated tree, by which devices
// are looked up, and the return value is the host file for the real system call. On an empty
// return errno already holds the reason, so a caller only returns its own failure value.
std::string SimOsInterface::host_Path(const char* path, bool followLast, std::string& machinePath)
{
    if (!path)
    {
        errno = EFAULT;
        return std::string();
    }
    std::string text = path;
    // A relative path such as "sys/block" has none of these prefixes and is refused like any other
    // outside path.
    if (!under(text, "/sys") && !under(text, "/dev") && !under(text, "/proc") && text != "/etc/mtab")
    {
        errno = ENOENT;
        return std::string();
    }
    // Noted before resolution, because the slash is put back on the host path at the end, where it
    // makes the host call itself refuse a name that is not a folder.
    const bool folder = text.size() > 1 && text.back() == '/';
    int error = 0;
    if (!machine_.root().resolve(text, followLast || folder, machinePath, error))
    {
        errno = error;
        return std::string();
    }
    return machine_.root().host_Path_Of(machinePath) + (folder ? "/" : "");
}

// Rewrites a host stat result so that a node looks like a device: block or character type with
// mode 0660, its device number, and size 0. A path without a device keeps the host's values.
void SimOsInterface::device_Shape(const std::string& machinePath, struct stat* info) const
{
    std::shared_ptr<SimDevice> device = machine_.device_At(machinePath);
    if (!device)
        return;
    info->st_mode = static_cast<mode_t>((device->is_Block_Node() ? S_IFBLK : S_IFCHR) | 0660);
    info->st_rdev = device->device_Number();
    info->st_size = 0;
}

int SimOsInterface::open(const char* path, int flags)
{
    std::lock_guard<std::recursive_mutex> lock(machine_.mutex());
    SimOpenRecord record;
    record.path = path ? path : "";
    record.flags = flags;
    std::string machinePath;
    int fd = -1;
    const std::string host = host_Path(path, true, machinePath);
    if (!host.empty())
    {
        // A scripted failure may be set for the name the caller used or for the resolved one.
        // Asking for both lets a link fail while its target still opens.
        int scripted = machine_.open_Failure(record.path);
        if (!scripted)
            scripted = machine_.open_Failure(machinePath);
        std::shared_ptr<SimDevice> device = machine_.device_At(machinePath);
        // For a node only the access mode and O_NONBLOCK carry over to /dev/null, so F_GETFL still
        // tells how it was opened. For a plain file O_CREAT and O_EXCL are dropped: a missing name
        // stays an error and nothing new appears in the tree.
        if (scripted)
            errno = scripted;
        else if (device)
            fd = ::open("/dev/null", (flags & (O_ACCMODE | O_NONBLOCK)) | O_CLOEXEC);
        else
            fd = ::open(host.c_str(), (flags & ~(O_CREAT | O_EXCL)) | O_CLOEXEC);
        // Plain files are entered too, with a null device; ioctl() and mmap() tell the two kinds
        // apart by that.
        if (fd >= 0)
            open_[fd] = OpenFile{machinePath, device};
    }
    record.fd = fd;
    // errno is saved before the attempt is recorded and set again afterwards, since the recording
    // may change it. Failed opens are recorded as well.
    record.error = fd < 0 ? errno : 0;
    machine_.record_Open(record);
    if (fd < 0)
        errno = record.error;
    return fd;
}

int SimOsInterface::close(int fd)
{
    std::lock_guard<std::recursive_mutex> lock(machine_.mutex());
    auto found = open_.find(fd);
    if (found == open_.end())
    {
        errno = EBADF;
        return -1;
    }
    // The entry goes before the real close, while the mutex is held: the kernel may hand out the
    // same number again at once, and a stale entry would then route it to the wrong device.
    open_.erase(found);
    return ::close(fd);
}

int SimOsInterface::ioctl(int fd, unsigned long request, void* argument)
{
    std::unique_lock<std::recursive_mutex> lock(machine_.mutex());
    auto found = open_.find(fd);
    if (found == open_.end())
    {
        errno = EBADF;
        return -1;
    }
    if (!found->second.device)
    {
        errno = ENOTTY;
        return -1;
    }
    // Copied, because once the mutex is free another thread may close the descriptor and erase the
    // entry. The shared pointer in the copy keeps the device alive until the command ends.
    OpenFile file = found->second;
    lock.unlock();
    // Only the drive is held while it works: commands to other drives go on meanwhile.
    SimAnswerGate::pass(file.path);
    // Used by the command queue as well as directly, so the drive's lock is taken when the command
    // runs and freed as soon as it returns.
    const auto run = [&]() {
        std::unique_lock<std::mutex> busy = machine_.hold_Device(*file.device);
        return file.device->ioctl(machine_, file.path, request, argument);
    };
    int result = 0;
    // A drive with a command queue holds the answer outside its lock, as the queue's rules say.
    if (SimCommandQueue::pass(file.device->command_Lock(), request, argument, run, result))
        return result;
    return run();
}

int SimOsInterface::fcntl(int fd, int command, int argument)
{
    std::lock_guard<std::recursive_mutex> lock(machine_.mutex());
    // A descriptor opened elsewhere in the test process gets EBADF here, although the host kernel
    // would accept it.
    if (!open_.count(fd))
    {
        errno = EBADF;
        return -1;
    }
    return ::fcntl(fd, command, argument);
}

void* SimOsInterface::mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset)
{
    std::lock_guard<std::recursive_mutex> lock(machine_.mutex());
    // A negative fd is an anonymous mapping: there is no entry to look up, and it goes straight to
    // the host.
    if (fd >= 0)
    {
        auto found = open_.find(fd);
        if (found == open_.end())
        {
            errno = EBADF;
            return MAP_FAILED;
        }
        // Behind a node's descriptor is only /dev/null, so there is nothing of the drive to map.
        // Plain files of the tree, such as a controller's register files, are mapped for real.
        if (found->second.device)
        {
            errno = ENODEV;
            return MAP_FAILED;
        }
    }
    return ::mmap(address, length, protection, flags, fd, offset);
}

int SimOsInterface::munmap(void* address, size_t length)
{
    return ::munmap(address, length);
}

int SimOsInterface::umount2(const char* target, int flags)
{
    if (!target)
    {
        errno = EFAULT;
        return -1;
    }
    // The machine returns an errno value, with 0 for success; it is turned into the -1 and errno
    // of the system call here.
    int error = machine_.unmount(target, flags);
    if (error)
    {
        errno = error;
        return -1;
    }
    return 0;
}

int SimOsInterface::stat(const char* path, struct stat* info)
{
    std::string machinePath;
    const std::string host = host_Path(path, true, machinePath);
    if (host.empty() || ::stat(host.c_str(), info) != 0)
        return -1;
    // Comes after the host's stat, which fills the whole structure; only type, mode, device number
    // and size are then replaced.
    device_Shape(machinePath, info);
    return 0;
}

int SimOsInterface::lstat(const char* path, struct stat* info)
{
    std::string machinePath;
    const std::string host = host_Path(path, false, machinePath);
    if (host.empty() || ::lstat(host.c_str(), info) != 0)
        return -1;
    // Skipped for links, so that a link to a node is reported as a link and only the node itself
    // as a device.
    if (!S_ISLNK(info->st_mode))
        device_Shape(machinePath, info);
    return 0;
}

ssize_t SimOsInterface::readlink(const char* path, char* buffer, size_t size)
{
    std::string machinePath;
    const std::string host = host_Path(path, false, machinePath);
    return host.empty() ? -1 : ::readlink(host.c_str(), buffer, size);
}

// The answer is the machine path, so the host folder behind the tree never shows. With a null
// `resolved` the buffer is allocated here and the caller frees it, as with the C library.
char* SimOsInterface::realpath(const char* path, char* resolved)
{
    std::string machinePath;
    const std::string host = host_Path(path, true, machinePath);
    struct stat info;
    // The tree's resolution stops at a missing last name; realpath wants it to exist.
    if (host.empty() || ::lstat(host.c_str(), &info) != 0)
        return nullptr;
    // The closing null byte needs room too, so a path of exactly PATH_MAX characters is already
    // too long.
    if (machinePath.size() >= PATH_MAX)
    {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    char* out = resolved ? resolved : static_cast<char*>(std::malloc(PATH_MAX));
    if (!out)
    {
        errno = ENOMEM;
        return nullptr;
    }
    std::memcpy(out, machinePath.c_str(), machinePath.size() + 1);
    return out;
}

int SimOsInterface::scandir(const char* directory, struct dirent*** entries, int (*filter)(const struct dirent*),
                            int (*compare)(const struct dirent**, const struct dirent**))
{
    if (!entries)
    {
        errno = EFAULT;
        return -1;
    }
    std::string machinePath;
    const std::string host = host_Path(directory, true, machinePath);
    if (host.empty())
        return -1;
    DIR* folder = ::opendir(host.c_str());
    if (!folder)
        return -1;
    std::vector<struct dirent*> found;
    while (struct dirent* entry = ::readdir(folder))
    {
        // readdir may reuse its entry on the next call, so each one is copied. The copies come
        // from malloc because the caller releases them, and the list, with free.
        struct dirent* copy = static_cast<struct dirent*>(std::malloc(sizeof(struct dirent)));
        if (!copy)
            break;
        std::memcpy(copy, entry, sizeof(struct dirent));
        // Device nodes are plain files in the tree; show them as the kernel would.
        std::string child = (machinePath == "/" ? "" : machinePath) + "/" + copy->d_name;
        if (std::shared_ptr<SimDevice> device = machine_.device_At(child))
            copy->d_type = device->is_Block_Node() ? DT_BLK : DT_CHR;
        // The filter runs after d_type is corrected, so one that picks DT_BLK finds the simulated
        // drives.
        if (filter && !filter(copy))
        {
            std::free(copy);
            continue;
        }
        found.push_back(copy);
    }
    ::closedir(folder);
    // scandir's compare takes pointers to entry pointers and returns a sign, while std::sort wants
    // "less than", hence the wrapper. Without compare the folder's own order stays.
    if (compare)
        std::sort(found.begin(), found.end(),
                  [compare](const struct dirent* a, const struct dirent* b) { return compare(&a, &b) < 0; });
    // An empty folder still gets one slot, because malloc(0) may return null and that would be
    // taken for a lack of memory.
    struct dirent** list =
        static_cast<struct dirent**>(std::malloc(std::max<size_t>(1, found.size()) * sizeof(struct dirent*)));
    if (!list)
    {
        for (struct dirent* entry : found)
            std::free(entry);
        errno = ENOMEM;
        return -1;
    }
    std::copy(found.begin(), found.end(), list);
    *entries = list;
    return static_cast<int>(found.size());
}

FILE* SimOsInterface::fopen(const char* path, const char* mode)
{
    std::string machinePath;
    if (!mode)
    {
        errno = EINVAL;
        return nullptr;
    }
    const std::string host = host_Path(path, true, machinePath);
    if (host.empty())
        return nullptr;
    struct stat info;
    // Like sysfs: existing attributes may be written, nothing new can be created.
    if (writes(mode) && (::stat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode)))
    {
        errno = EACCES;
        return nullptr;
    }
    // The stream is not entered in the descriptor table: the caller ends it with fclose, and
    // open_Descriptors() does not count it.
    return ::fopen(host.c_str(), mode);
}

int SimOsInterface::statvfs(const char* path, struct statvfs* info)
{
    if (!path || !info)
    {
        errno = EFAULT;
        return -1;
    }
    // The path goes to the machine as given, without host_Path(), so the mount point need not lie
    // under the folders that one accepts.
    int error = machine_.file_System_Usage(path, info);
    if (error)
    {
        errno = error;
        return -1;
    }
    return 0;
}

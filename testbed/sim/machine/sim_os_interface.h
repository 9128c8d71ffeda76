#pragma once
// The OS interface of the simulated machine. Absolute paths under /sys, /dev, /proc and /etc/mtab
// are resolved in the machine's file tree; every other path is ENOENT, so a test never reaches a
// real device or file. Opening a device node gives a real descriptor (of /dev/null) that is mapped
// to the node's SimDevice; opening a plain file of the tree gives a real descriptor of that file
// (so fcntl, mmap and close behave as on Linux). Only descriptors it handed out are accepted.
#include "os_interface.h"

#include <map>
#include <memory>
#include <string>

class SimDevice;
class SimMachine;

class SimOsInterface final : public drevOsInterface
{
  public:
    explicit SimOsInterface(SimMachine& machine);
    ~SimOsInterface() override;

    int open(const char* path, int flags) override;
    int close(int fd) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    int fcntl(int fd, int command, int argument) override;
    void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) override;
    int munmap(void* address, size_t length) override;
    int umount2(const char* target, int flags) override;
    int stat(const char* path, struct stat* info) override;
    int lstat(const char* path, struct stat* info) override;
    ssize_t readlink(const char* path, char* buffer, size_t size) override;
    char* realpath(const char* path, char* resolved) override;
    int scandir(const char* directory, struct dirent*** entries, int (*filter)(const struct dirent*),
                int (*compare)(const struct dirent**, const struct dirent**)) override;
    FILE* fopen(const char* path, const char* mode) override;
    // Mount points of the machine's table answer what the machine was given; other paths ENOENT.
    int statvfs(const char* path, struct statvfs* info) override;

    // Descriptors handed out and not closed yet.
    size_t open_Descriptors() const;

  private:
    struct OpenFile
    {
        std::string path; // machine path after resolution
        std::shared_ptr<SimDevice> device;
    };
    // The machine path a call names and the real path to use for it ("" when refused, errno set).
    // A trailing "/" follows a last link and asks for a folder, as on Linux.
    std::string host_Path(const char* path, bool followLast, std::string& machinePath);
    void device_Shape(const std::string& machinePath, struct stat* info) const;

    SimMachine& machine_;
    std::map<int, OpenFile> open_;
};

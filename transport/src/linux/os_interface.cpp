/*
 * Puts the transport's system calls behind one replaceable object. Callers fetch the current
 * object with get_Os_Interface() and call its members, which by default forward straight to libc.
 * set_Os_Interface() swaps the object atomically, so a caller sees either the old pointer or the
 * new one. The pointer is process-wide and not owned here: an installed object must outlive every
 * call made through it.
 */
#include "os_interface.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <unistd.h>

namespace
{
// The real system: every member is the libc call of the same name, errno left as the call set it.
struct SystemOs final : drevOsInterface
{
    int open(const char* path, int flags) override { return ::open(path, flags); }
    int close(int fd) override { return ::close(fd); }
    int ioctl(int fd, unsigned long request, void* argument) override { return ::ioctl(fd, request, argument); }
    int fcntl(int fd, int command, int argument) override { return ::fcntl(fd, command, argument); }
    void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) override
    {
        return ::mmap(address, length, protection, flags, fd, offset);
    }
    int munmap(void* address, size_t length) override { return ::munmap(address, length); }
    int umount2(const char* target, int flags) override { return ::umount2(target, flags); }
    int stat(const char* path, struct stat* info) override { return ::stat(path, info); }
    int lstat(const char* path, struct stat* info) override { return ::lstat(path, info); }
    ssize_t readlink(const char* path, char* buffer, size_t size) override { return ::readlink(path, buffer, size); }
    char* realpath(const char* path, char* resolved) override { return ::realpath(path, resolved); }
    int scandir(const char* directory, struct dirent*** entries, int (*filter)(const struct dirent*),
                int (*compare)(const struct dirent**, const struct dirent**)) override
    {
        return ::scandir(directory, entries, filter, compare);
    }
    FILE* fopen(const char* path, const char* mode) override { return ::fopen(path, mode); }
    int statvfs(const char* path, struct statvfs* info) override { return ::statvfs(path, info); }
};

SystemOs systemOs;
std::atomic<drevOsInterface*> installedOs{&systemOs};
} // namespace

// Fails the way libc does, -1 with errno set, so a caller's usual error path handles an
// implementation without its own version.
int drevOsInterface::statvfs(const char*, struct statvfs*)
{
    errno = ENOSYS;
    return -1;
}

drevOsInterface* get_Os_Interface(void)
{
    return installedOs.load(std::memory_order_acquire);
}

// Returns the object that was installed before, so a caller can put it back later. Null installs
// the libc object again, which keeps the pointer from ever being null.
drevOsInterface* set_Os_Interface(drevOsInterface* os)
{
    return installedOs.exchange(os ? os : &systemOs, std::memory_order_acq_rel);
}

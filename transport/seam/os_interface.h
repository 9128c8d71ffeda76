#pragma once
// The one door between the Linux layer of the transport and the kernel. Every open, ioctl,
// descriptor flag change, mapping, unmount, file-system statistics call and every read of /sys,
// /dev, /proc (mountinfo, swaps) and /etc/mtab goes
// through the installed interface. Only the Linux layer uses it; the production interface calls
// the real functions, and tests install a simulated machine in its place.
#include <cstddef>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

struct drevOsInterface
{
    virtual ~drevOsInterface() = default;
    // Each member behaves as the libc function of the same name, errno included.
    // open takes no mode: the Linux layer opens existing nodes and files only, never with O_CREAT.
    virtual int open(const char* path, int flags) = 0;
    virtual int close(int fd) = 0;
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual int fcntl(int fd, int command, int argument) = 0;
    virtual void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) = 0;
    virtual int munmap(void* address, size_t length) = 0;
    virtual int umount2(const char* target, int flags) = 0;
    virtual int stat(const char* path, struct stat* info) = 0;
    virtual int lstat(const char* path, struct stat* info) = 0;
    virtual ssize_t readlink(const char* path, char* buffer, size_t size) = 0;
    // The absolute path with every link, "." and ".." resolved, into `resolved` (PATH_MAX bytes)
    // or, when that is null, into a malloc'ed string the caller frees. Null when a component is
    // missing (ENOENT, also for a dangling link) or cannot be searched.
    virtual char* realpath(const char* path, char* resolved) = 0;
    virtual int scandir(const char* directory, struct dirent*** entries, int (*filter)(const struct dirent*),
                        int (*compare)(const struct dirent**, const struct dirent**)) = 0;
    // The stream is read and closed with the ordinary stdio functions (fgets, fread, getmntent, fclose).
    virtual FILE* fopen(const char* path, const char* mode) = 0;
    // Statistics of the file system mounted at or holding the path. Not pure, so that wrappers
    // written before it keep building; such a wrapper refuses it (ENOSYS).
    virtual int statvfs(const char* path, struct statvfs* info);
};

// The interface in use: the real system unless a test installed another one.
drevOsInterface* get_Os_Interface(void);
// Installs an interface (null restores the real system) and returns the one it replaces.
drevOsInterface* set_Os_Interface(drevOsInterface* os);

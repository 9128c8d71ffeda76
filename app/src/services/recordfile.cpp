// Record files: appended and read without following links.
#include "recordfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Opens the file as a regular file; -1 for a link (O_NOFOLLOW), a FIFO or device (refused before
// it can block or be written), or an open failure.
int open_Regular(const char* name, int flags)
{
    struct stat before = {};
    if (::lstat(name, &before) == 0 && !S_ISREG(before.st_mode))
    {
        errno = EINVAL;
        return -1;
    }
    const int fd = ::open(name, flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0)
        return -1;
    struct stat after = {};
    // Something else may have been put in its place between the two looks.
    if (::fstat(fd, &after) != 0 || !S_ISREG(after.st_mode))
    {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}
} // namespace

bool append_Record(const char* name, const void* bytes, size_t size, bool& opened)
{
    const int fd = open_Regular(name, O_WRONLY | O_CREAT | O_APPEND);
    opened = fd >= 0;
    if (!opened)
        return false;
    const uint8_t* next = static_cast<const uint8_t*>(bytes);
    size_t left = size;
    while (left > 0)
    {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        next += written;
        left -= static_cast<size_t>(written);
    }
    const bool closed = ::close(fd) == 0;
    return left == 0 && closed;
}

bool read_Records(const char* name, size_t size, const std::function<void(const uint8_t*)>& record)
{
    const int fd = open_Regular(name, O_RDONLY);
    if (fd < 0)
        return false;
    std::vector<uint8_t> buffer(size);
    for (;;)
    {
        size_t have = 0;
        while (have < size)
        {
            const ssize_t got = ::read(fd, buffer.data() + have, size - have);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            have += static_cast<size_t>(got);
        }
        if (have < size)
            break;
        record(buffer.data());
    }
    ::close(fd);
    return true;
}

int remove_Record_File(const char* name, bool& existed)
{
    struct stat info = {};
    existed = ::lstat(name, &info) == 0;
    return ::unlink(name) == 0 ? 0 : -1;
}

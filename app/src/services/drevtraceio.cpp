// The trace writers. The file writer opens, appends and closes for every line, so that a line is
// on disk once PRINT returns; the callers serialise it (TRACE_OBJECT's mutex).
#include "drevtraceio.h"

#include "drevconfig.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Whole line and line feed in one append where the kernel allows, the rest after it.
bool write_All(int descriptor, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t written = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// Moves a trace file that has grown beyond the limit to the backup name; false when the line
// has to be dropped (the backup cannot be removed, or the file not renamed).
bool rotate_If_Full(const std::string& traceName, const std::string& backupName, int32_t sizeInMB)
{
    struct stat status = {};
    if (lstat(traceName.c_str(), &status) != 0)
    {
        return true; // no file yet
    }
    const int64_t limit = static_cast<int64_t>(sizeInMB) * 1048576;
    if (static_cast<int64_t>(status.st_size) <= limit)
    {
        return true;
    }
    struct stat backupStatus = {};
    // unlink, not remove: a directory of the backup's name is never deleted, not even an empty one.
    if (lstat(backupName.c_str(), &backupStatus) == 0 && unlink(backupName.c_str()) != 0)
    {
        return false;
    }
    return rename(traceName.c_str(), backupName.c_str()) == 0;
}
} // namespace

int32_t drevTraceFileWriter::writeLine(const char* line)
{
    try
    {
        if (DrevConfig::getInstance() == nullptr || DrevConfig::getLogLevel() == 0)
        {
            return 0; // no store: no file names and no size limit to go by
        }
        const std::string traceName = DrevConfig::getTraceFileName();
        if (!rotate_If_Full(traceName, DrevConfig::getBackupTraceFileName(), DrevConfig::getSizeInMB()))
        {
            return 0;
        }
        // Never through a symbolic link, and not inherited by programs the application starts.
        const int descriptor = open(traceName.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor < 0)
        {
            return 0;
        }
        std::string bytes(line == nullptr ? "" : line);
        bytes.push_back('\n');
        write_All(descriptor, bytes);
        close(descriptor);
    }
    catch (...)
    {
        // The line is lost; tracing never fails its caller.
    }
    return 0;
}

drevTracefuntionWriter::drevTracefuntionWriter(Callback callback) : callback_(callback) {}

int32_t drevTracefuntionWriter::writeLine(const char* line)
{
    try
    {
        const std::string copy(line == nullptr ? "" : line);
        if (callback_ != nullptr)
        {
            callback_(copy.data(), copy.data() + copy.size());
        }
    }
    catch (...)
    {
        // The line is lost.
    }
    return 0;
}

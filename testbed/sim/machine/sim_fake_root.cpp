/*
 * Builds a temporary directory tree on the real disk that stands for a machine's "/", and
 * translates machine paths into it. The builders create missing parent folders first and throw
 * when a folder or link cannot be made, while resolve() hands back an errno value instead.
 * resolve() walks one component at a time and replaces links as it meets them. The tree lives from
 * constructor to destructor, and root_ is the only state.
 */
#include "sim_fake_root.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Empty parts and "." are dropped, but ".." is kept for the caller: "/a//./b/../c/" gives a, b,
// "..", c.
std::vector<std::string> split_Path(const std::string& path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::string join_Path(const std::vector<std::string>& parts)
{
    std::string path;
    for (const std::string& part : parts)
        path += "/" + part;
    return path.empty() ? "/" : path;
}

std::string parent_Of(const std::string& machinePath)
{
    size_t slash = machinePath.find_last_of('/');
    return slash == 0 || slash == std::string::npos ? "/" : machinePath.substr(0, slash);
}

// Removes a folder only once it is empty, so the walks that use it pass FTW_DEPTH to get the
// contents first. A non-zero return ends the walk.
int remove_Entry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}

// The reason comes from errno, so call this directly after the failed system call.
void fail(const std::string& what, const std::string& path)
{
    throw std::runtime_error("simulated machine: " + what + " " + path + ": " + std::strerror(errno));
}
} // namespace

SimFakeRoot::SimFakeRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/drev-sim-XXXXXX";
    // mkdtemp writes the final name over the X's, so it needs a writable, zero-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        fail("cannot create", pattern);
    root_ = buffer.data();
}

SimFakeRoot::~SimFakeRoot()
{
    // FTW_PHYS: links are removed, never followed.
    nftw(root_.c_str(), remove_Entry, 32, FTW_DEPTH | FTW_PHYS);
}

bool SimFakeRoot::resolve(const std::string& machinePath, bool followLast, std::string& resolved, int& error) const
{
    if (machinePath.empty() || machinePath[0] != '/')
    {
        error = ENOENT;
        return false;
    }
    std::vector<std::string> todo = split_Path(machinePath);
    // Holds the components reached so far with links already replaced, so ".." after a link leaves
    // the folder the link led to, not the one it lies in.
    std::vector<std::string> done;
    std::vector<std::string> pending(todo.rbegin(), todo.rend()); // next component at the back
    int linksFollowed = 0;
    while (!pending.empty())
    {
        std::string part = pending.back();
        pending.pop_back();
        if (part == "..")
        {
            if (!done.empty())
                done.pop_back();
            continue;
        }
        bool last = pending.empty();
        done.push_back(part);
        std::string host = host_Path_Of(join_Path(done));
        struct stat info;
        if (::lstat(host.c_str(), &info) != 0)
        {
            // Only the last name may be missing, so that a path about to be created resolves; a
            // missing folder on the way is an error.
            if (errno == ENOENT && last)
                break; // the caller's own call reports the missing name
            error = errno;
            return false;
        }
        if (S_ISLNK(info.st_mode) && (!last || followLast))
        {
            if (++linksFollowed > 40)
            {
                error = ELOOP;
                return false;
            }
            char target[4096];
            ssize_t length = ::readlink(host.c_str(), target, sizeof(target) - 1);
            if (length < 0)
            {
                error = errno;
                return false;
            }
            target[length] = '\0';
            // The link's own name goes, since a relative target counts from its folder; an
            // absolute target starts again at the machine's root, not the host's.
            done.pop_back();
            if (target[0] == '/')
                done.clear();
            std::vector<std::string> linkParts = split_Path(target);
            // Pushed in reverse so that the target is walked before the rest of the path: with l
            // linking to x/y, /l/z leaves x, y, z to do.
            for (auto it = linkParts.rbegin(); it != linkParts.rend(); ++it)
                pending.push_back(*it);
            continue;
        }
        if (!last && !S_ISDIR(info.st_mode))
        {
            error = ENOTDIR;
            return false;
        }
    }
    resolved = join_Path(done);
    return true;
}

void SimFakeRoot::make_Dir(const std::string& machinePath)
{
    std::string path;
    for (const std::string& part : split_Path(machinePath))
    {
        path += "/" + part;
        std::string host = host_Path_Of(path);
        if (::mkdir(host.c_str(), 0755) != 0 && errno != EEXIST)
            fail("cannot create folder", path);
    }
}

void SimFakeRoot::write_File(const std::string& machinePath, const std::string& content)
{
    write_File(machinePath, std::vector<uint8_t>(content.begin(), content.end()));
}

void SimFakeRoot::write_File(const std::string& machinePath, const std::vector<uint8_t>& content)
{
    make_Dir(parent_Of(machinePath));
    std::string host = host_Path_Of(machinePath);
    ::unlink(host.c_str()); // a file of the same name may be a link
    FILE* file = std::fopen(host.c_str(), "wb");
    if (!file)
        fail("cannot write", machinePath);
    if (!content.empty())
        std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
}

void SimFakeRoot::make_Link(const std::string& linkPath, const std::string& targetMachinePath)
{
    make_Raw_Link(linkPath, relative_Path(parent_Of(linkPath), targetMachinePath));
}

void SimFakeRoot::make_Raw_Link(const std::string& linkPath, const std::string& targetText)
{
    make_Dir(parent_Of(linkPath));
    std::string host = host_Path_Of(linkPath);
    ::unlink(host.c_str());
    if (::symlink(targetText.c_str(), host.c_str()) != 0)
        fail("cannot link", linkPath);
}

void SimFakeRoot::remove(const std::string& machinePath)
{
    std::string host = host_Path_Of(join_Path(split_Path(machinePath)));
    // A path without components, such as "/" or "//", becomes "/" here; removing it would delete
    // the whole tree.
    if (host == root_ + "/")
        return;
    nftw(host.c_str(), remove_Entry, 32, FTW_DEPTH | FTW_PHYS);
}

bool SimFakeRoot::exists(const std::string& machinePath) const
{
    struct stat info;
    // lstat looks at the link itself, so a link whose target is missing still exists.
    return ::lstat(host_Path_Of(machinePath).c_str(), &info) == 0;
}

// Drops the common leading folders, climbs once for each folder left in `fromDir`, then descends:
// from /sys/class/block to /sys/devices/x only "sys" is shared, which gives "../../devices/x".
// Equal paths give ".".
std::string SimFakeRoot::relative_Path(const std::string& fromDir, const std::string& target)
{
    std::vector<std::string> from = split_Path(fromDir);
    std::vector<std::string> to = split_Path(target);
    size_t common = 0;
    while (common < from.size() && common < to.size() && from[common] == to[common])
        ++common;
    std::string path;
    for (size_t i = common; i < from.size(); ++i)
        path += path.empty() ? ".." : "/..";
    for (size_t i = common; i < to.size(); ++i)
        path += (path.empty() ? "" : "/") + to[i];
    return path.empty() ? "." : path;
}

/*
 * Builds throwaway directory trees for file-system tests and finds a base directory whose whole
 * chain of parents is closed to writes by other users. A TempDir keeps the resolved path of what
 * it made; its member functions put that path before relative names, and its destructor removes
 * the tree. An empty path marks a failed construction, and then nothing is removed. Effective ids
 * are switched group first and put back user first, since both group changes need root.
 */
#include "temp_dir.h"

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Removes path and, for a directory, everything below it. Directories are made accessible first
// so that tests may leave them with any mode; links are removed, never followed.
void remove_Tree(const std::string& path)
{
    struct stat st;
    // lstat describes a link itself, so a link to a directory fails the S_ISDIR test below and is
    // unlinked like a file.
    if (lstat(path.c_str(), &st) != 0)
    {
        return;
    }
    if (S_ISDIR(st.st_mode))
    {
        chmod(path.c_str(), 0700);
        // The names are collected before anything is deleted, so the recursion neither changes the
        // directory while readdir walks it nor keeps one open handle per level.
        std::vector<std::string> children;
        if (DIR* dir = opendir(path.c_str()))
        {
            while (struct dirent* entry = readdir(dir))
            {
                if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
                {
                    children.push_back(path + "/" + entry->d_name);
                }
            }
            closedir(dir);
        }
        for (const std::string& child : children)
        {
            remove_Tree(child);
        }
        rmdir(path.c_str());
    }
    else
    {
        unlink(path.c_str());
    }
}

// Expects an absolute path without links, as realpath returns it: a link in the chain is not a
// directory to lstat and gives false. For "/a/b" position goes 0, 2, 4, which checks "/", "/a" and
// "/a/b".
bool is_Chain_Secure(const std::string& resolved)
{
    uid_t euid = geteuid();
    size_t position = 0;
    // "/" first, then each component down to the directory itself.
    while (true)
    {
        std::string prefix = position == 0 ? "/" : resolved.substr(0, position);
        struct stat st;
        if (lstat(prefix.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        {
            return false;
        }
        if ((st.st_uid != euid && st.st_uid != 0) || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        {
            return false;
        }
        if (position == resolved.size())
        {
            return true;
        }
        size_t next = resolved.find('/', position + 1);
        position = next == std::string::npos ? resolved.size() : next;
    }
}

std::string resolved_Directory(const char* path)
{
    // getenv gives null when HOME is unset, and that is passed here directly.
    if (path == nullptr || path[0] == '\0')
    {
        return std::string();
    }
    char buffer[4096];
    if (realpath(path, buffer) == nullptr)
    {
        return std::string();
    }
    return std::string(buffer);
}
} // namespace

TempDir::TempDir(mode_t mode, const std::string& base)
{
    // mkdtemp overwrites the X characters in place, so it needs a writable, terminated copy.
    std::string pattern = base + "/drev-test-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr)
    {
        return;
    }
    std::string made = resolved_Directory(name.data());
    if (made.empty() || chmod(made.c_str(), mode) != 0)
    {
        // path_ is still empty here, so the destructor would leave the directory behind.
        remove_Tree(name.data());
        return;
    }
    path_ = made;
}

TempDir::~TempDir()
{
    if (!path_.empty())
    {
        remove_Tree(path_);
    }
}

std::string TempDir::file(const std::string& relative) const
{
    return path_ + "/" + relative;
}

std::string TempDir::make_Dir(const std::string& relative, mode_t mode) const
{
    std::string target = file(relative);
    // The umask can clear bits of the mode given to mkdir but does not affect chmod, so the exact
    // mode is set in a second step.
    if (mkdir(target.c_str(), 0700) != 0 || chmod(target.c_str(), mode) != 0)
    {
        return std::string();
    }
    return target;
}

std::string TempDir::write_File(const std::string& relative, const std::string& content, mode_t mode) const
{
    std::string target = file(relative);
    FILE* out = fopen(target.c_str(), "wb");
    if (out == nullptr)
    {
        return std::string();
    }
    bool written = fwrite(content.data(), 1, content.size(), out) == content.size();
    // fclose stands first so that the file is closed even after a short write. It also flushes
    // buffered data, so its failure counts as a failed write.
    written = fclose(out) == 0 && written;
    if (!written || chmod(target.c_str(), mode) != 0)
    {
        return std::string();
    }
    return target;
}

std::string TempDir::make_Symlink(const std::string& relative, const std::string& target) const
{
    std::string link = file(relative);
    if (symlink(target.c_str(), link.c_str()) != 0)
    {
        return std::string();
    }
    return link;
}

// Every directory of the chain lets other users pass, so tests that switch to another user reach it.
static bool is_Chain_Traversable_By_Everyone(const std::string& path)
{
    std::string prefix;
    size_t position = 0;
    while (position != std::string::npos)
    {
        // At the last component find gives npos, substr then takes the whole path, and the loop
        // ends after checking it.
        position = path.find('/', position + 1);
        prefix = path.substr(0, position);
        struct stat info
        {
        };
        if (stat(prefix.empty() ? "/" : prefix.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0)
        {
            return false;
        }
    }
    return true;
}

std::string secure_Test_Base()
{
    char cwd[4096];
    std::vector<std::string> candidates;
    if (getcwd(cwd, sizeof(cwd)) != nullptr)
    {
        candidates.push_back(resolved_Directory(cwd));
    }
    if (geteuid() == 0)
    {
        // Root-owned and not world-writable on a normal system: a base that passes as root.
        candidates.push_back(resolved_Directory("/run"));
    }
    candidates.push_back(resolved_Directory(getenv("HOME")));
    // The first pass accepts only a base that other users can reach; the second drops that wish,
    // so a home directory with mode 0700 still serves. Within a pass the order of the candidates
    // decides.
    for (bool needTraversable : {true, false})
    {
        for (const std::string& candidate : candidates)
        {
            if (!candidate.empty() && access(candidate.c_str(), W_OK | X_OK) == 0 && is_Chain_Secure(candidate) &&
                (!needTraversable || is_Chain_Traversable_By_Everyone(candidate)))
            {
                return candidate;
            }
        }
    }
    return std::string();
}

ScopedEffectiveUser::ScopedEffectiveUser(uid_t uid, gid_t gid) : savedUid_(geteuid()), savedGid_(getegid())
{
    if (savedUid_ != 0)
    {
        return;
    }
    // The group goes first, because after seteuid the process may no longer have the right to
    // change it.
    if (setegid(gid) != 0)
    {
        return;
    }
    if (seteuid(uid) != 0)
    {
        if (setegid(savedGid_) != 0)
        {
            abort(); // the process would go on with a foreign group
        }
        return;
    }
    active_ = true;
}

ScopedEffectiveUser::~ScopedEffectiveUser()
{
    if (active_)
    {
        // The user first: only root may change the group back.
        if (seteuid(savedUid_) != 0 || setegid(savedGid_) != 0)
        {
            abort(); // later tests would run as another user
        }
    }
}

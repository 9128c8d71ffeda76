// POSIX side of secure file access: stat-based attributes and identity, existence tests, path
// helpers and the directory security check.
#include "posix_secure_file.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <libgen.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "io_utils.h"
#include "memory_safety.h"
#include "secured_env_vars.h"
#include "string_utils.h"

namespace
{
// Copies the stat fields into a heap record and returns null when the allocation fails. The caller
// owns the record and releases it with free_File_Attributes.
secureFileAttributes* attributes_From_Stat(const struct stat& st)
{
    secureFileAttributes* attrs = static_cast<secureFileAttributes*>(safe_calloc(1, sizeof(secureFileAttributes)));
    if (attrs != nullptr)
    {
        attrs->deviceID = static_cast<uint64_t>(st.st_dev);
        attrs->inode = static_cast<uint64_t>(st.st_ino);
        attrs->filemode = static_cast<uint32_t>(st.st_mode);
        attrs->numberOfLinks = static_cast<uint64_t>(st.st_nlink);
        attrs->userID = static_cast<uint32_t>(st.st_uid);
        attrs->groupID = static_cast<uint32_t>(st.st_gid);
        attrs->representedDeviceID = static_cast<uint64_t>(st.st_rdev);
        attrs->filesize = static_cast<int64_t>(st.st_size);
        // The three times are kept in whole seconds since the epoch; any finer part of the
        // timestamp is dropped.
        attrs->fileLastAccessTime = static_cast<int64_t>(st.st_atime);
        attrs->fileModificationTime = static_cast<int64_t>(st.st_mtime);
        attrs->fileStatusChangeTime = static_cast<int64_t>(st.st_ctime);
    }
    return attrs;
}

// Fills st from an open stream by way of its descriptor, so the answer concerns the file that was
// really opened, even if its name has since been moved to another file. On false, st must not be
// read.
bool stat_Stream(FILE* file, struct stat* st)
{
    if (file == nullptr)
    {
        return false;
    }
    int fd = fileno(file);
    if (fd < 0)
    {
        return false;
    }
    return fstat(fd, st) == 0;
}
} // namespace

secureFileAttributes* os_Get_File_Attributes_By_Name(const char* filetoCheck)
{
    struct stat st;
    // stat follows symbolic links, so the attributes are those of the link's target. A dangling
    // link fails here and gives null, just like a null name.
    if (filetoCheck == nullptr || stat(filetoCheck, &st) != 0)
    {
        return nullptr;
    }
    return attributes_From_Stat(st);
}

// Compared with the lookup by name, this one can't be misled by a rename between two calls.
// secure_Open_File uses both and compares the answers.
secureFileAttributes* os_Get_File_Attributes_By_File(FILE* file)
{
    struct stat st;
    if (!stat_Stream(file, &st))
    {
        return nullptr;
    }
    return attributes_From_Stat(st);
}

// Takes the address of the caller's pointer. A null address and a null record are both accepted,
// so cleanup code can call it without testing first.
void free_File_Attributes(secureFileAttributes** attributes)
{
    if (attributes != nullptr && *attributes != nullptr)
    {
        // The wipe has to come before the release, since the memory may not be touched afterwards.
        explicit_zeroes(*attributes, sizeof(secureFileAttributes));
        safe_Free(attributes);
    }
}

// Device and inode together identify a file on a running system; an inode number alone can occur
// again on another file system. The caller owns the returned record.
secureFileUniqueId* os_Get_File_Unique_Identifying_Information(FILE* file)
{
    struct stat st;
    if (!stat_Stream(file, &st))
    {
        return nullptr;
    }
    // The zeroed allocation also gives any padding bytes a fixed value. That matters because
    // secure_Open_File compares these records with memcmp over their full size.
    secureFileUniqueId* id = static_cast<secureFileUniqueId*>(safe_calloc(1, sizeof(secureFileUniqueId)));
    if (id != nullptr)
    {
        id->inode = static_cast<uint64_t>(st.st_ino);
        id->deviceID = static_cast<uint64_t>(st.st_dev);
    }
    return id;
}

// True for regular files only: a directory, a device or a dangling link gives false. False
// therefore doesn't mean that the name is free.
bool os_File_Exists(const char* filetoCheck)
{
    struct stat st;
    return filetoCheck != nullptr && stat(filetoCheck, &st) == 0 && S_ISREG(st.st_mode);
}

bool os_Directory_Exists(const char* pathToCheck)
{
    struct stat st;
    return pathToCheck != nullptr && stat(pathToCheck, &st) == 0 && S_ISDIR(st.st_mode);
}

// Gives the size known to the file system, or -1 when the stream is null or can't be queried.
// Bytes still waiting in the stream's write buffer are not counted until they are flushed.
int64_t os_Get_File_Size(FILE* filePtr)
{
    struct stat st;
    if (!stat_Stream(filePtr, &st))
    {
        return -1;
    }
    return static_cast<int64_t>(st.st_size);
}

// Creates one level only. A missing parent and a name that already exists both end in FAILURE.
eReturnValues os_Create_Directory(const char* filePath)
{
    // Not group-writable: a directory the library makes for its own files must pass its own
    // directory check also under a umask of 002.
    if (filePath == nullptr || mkdir(filePath, 0755) != 0)
    {
        return FAILURE;
    }
    return SUCCESS;
}

// realpath removes links, "." and ".." and needs the whole path to exist, so a file still to be
// created can't be resolved here. After FAILURE the contents of fullPath must not be relied on.
eReturnValues get_Full_Path(const char* pathAndFile, char fullPath[4096])
{
    static_assert(PATH_MAX <= 4096, "realpath needs a buffer of PATH_MAX bytes");
    if (pathAndFile == nullptr || fullPath == nullptr || realpath(pathAndFile, fullPath) == nullptr)
    {
        return FAILURE;
    }
    return SUCCESS;
}

// Works in place on a buffer that must really be 4096 bytes long. With "/usr/lib/a.txt" and
// "b.txt" the result is "/usr/lib/b.txt". A path without a slash is refused and left unchanged.
eReturnValues replace_File_Name_In_Path(char fullPath[4096], const char* newFileName)
{
    const size_t pathSize = 4096;
    if (fullPath == nullptr || newFileName == nullptr)
    {
        return FAILURE;
    }
    char* lastSlash = strrchr(fullPath, '/');
    if (lastSlash == nullptr)
    {
        return FAILURE;
    }
    char* nameStart = lastSlash + 1;
    // Bytes from the start of the name to the end of the buffer. For "/usr/lib/a.txt" the name
    // starts at index 9, which leaves 4087.
    size_t room = pathSize - static_cast<size_t>(nameStart - fullPath);
    // Zeroing the old name ends the string right after the slash, which is where the concatenation
    // then appends. Without it the new name would be added behind the old one.
    safe_memset(nameStart, room, 0, safe_strnlen(nameStart, room));
    common_String_Concat(fullPath, pathSize, newFileName);
    return SUCCESS;
}

// ---- Directory security check ----

namespace
{
// Each followed symbolic link adds one; depths 0 to 5 are checked, a sixth nested link is refused.
const unsigned MAX_SYMLINK_DEPTH = 5;

// The invoking user's id under sudo, read once per process (0 when absent or unreadable).
std::mutex sudoUidMutex;
// Kept apart from the value because 0 is also a valid cached answer. Both variables are accessed
// under sudoUidMutex.
bool sudoUidKnown = false;
uid_t sudoUid = 0;

// A decimal number of digits only that fits a uid; anything else keeps 0.
uid_t parse_Sudo_Uid(const char* text)
{
    if (text == nullptr || text[0] == '\0')
    {
        return 0;
    }
    // strtoull by itself would accept leading blanks and a sign, and would turn "-1" into a huge
    // value. Requiring digits throughout makes " 1000", "-1" and "1000x" all yield 0.
    for (const char* c = text; *c != '\0'; ++c)
    {
        if (!safe_isdigit(static_cast<unsigned char>(*c)))
        {
            return 0;
        }
    }
    // strtoull reports overflow through errno and doesn't clear it on success, so an old ERANGE
    // would otherwise be taken for a new one.
    errno = 0;
    unsigned long long value = strtoull(text, nullptr, 10);
    // With a 32-bit uid_t, "4294967296" fits the unsigned long long but not the uid. Without this
    // test the cast would cut it down to 0 or, for larger numbers, to some other user's id.
    if (errno == ERANGE || value > static_cast<unsigned long long>(static_cast<uid_t>(-1)))
    {
        errno = 0;
        return 0;
    }
    return static_cast<uid_t>(value);
}

// The lock is held over the lookup as well, so concurrent first callers wait for one result. Later
// changes to SUDO_UID are not seen, because a failed lookup is cached just like a good one.
uid_t get_sudo_uid(void)
{
    std::lock_guard<std::mutex> lock(sudoUidMutex);
    if (!sudoUidKnown)
    {
        char* value = nullptr;
        if (get_Environment_Variable("SUDO_UID", &value) == ENV_VAR_FOUND)
        {
            sudoUid = parse_Sudo_Uid(value);
        }
        else
        {
            sudoUid = 0;
        }
        // The lookup hands over a heap copy of the variable, which is no longer needed once the
        // number is parsed.
        safe_Free(&value);
        sudoUidKnown = true;
    }
    return sudoUid;
}

void set_dir_security_output_error_message(char** outputError, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Formats the reason for a refusal into a new string that the caller must free. A null outputError
// means that no reason is wanted. Otherwise *outputError should be null on entry, since an older
// string would be overwritten without being freed.
void set_dir_security_output_error_message(char** outputError, const char* format, ...)
{
    if (outputError == nullptr)
    {
        return;
    }
    va_list args;
    va_start(args, format);
    int result = drev_vasprintf(outputError, format, args);
    va_end(args);
    if (result < 0)
    {
        safe_Free(outputError);
    }
}

// These are the texts at which dirname stops getting shorter: "/" or "//" for absolute paths and
// "." for relative ones. build_Directory_List depends on them to end its loop.
bool is_Root_Text(const char* path)
{
    return strcmp(path, "/") == 0 || strcmp(path, "//") == 0 || strcmp(path, ".") == 0;
}

// A new copy of dirname(path); path itself is left as it is.
char* duplicate_Parent(const char* path)
{
    char* work = strdup(path);
    if (work == nullptr)
    {
        return nullptr;
    }
    // dirname may change its argument and may return a pointer into it or to static storage. So it
    // gets a working copy, and its answer is duplicated before that copy is freed.
    char* parent = strdup(dirname(work));
    safe_Free(&work);
    return parent;
}

// Also used for half-built lists. The array starts zeroed and is filled from the end, so the slots
// not reached yet are null.
void free_Directory_List(char** dirs, size_t count)
{
    if (dirs == nullptr)
    {
        return;
    }
    for (size_t i = 0; i < count; ++i)
    {
        safe_Free(&dirs[i]);
    }
    safe_Free(&dirs);
}

bool internal_OS_Is_Directory_Secure(const char* fullpath, unsigned depth, char** outputError);

// A symbolic link on the way: its target must pass the same check one level deeper.
bool is_Symlink_Target_Secure(const char* linkPath, const struct stat& st, unsigned depth, char** outputError)
{
    if (st.st_size < 0)
    {
        set_dir_security_output_error_message(outputError,
                                              "Error: Invalid link size for %s. The size of the symbolic link is "
                                              "negative, which indicates a potential filesystem issue.\n",
                                              linkPath);
        return false;
    }
    // One byte more than lstat reported, for the terminator. A target of 7 characters gets 8
    // bytes, and readlink returning 7 proves that it was read whole; a return of 8 means that
    // something may be missing.
    size_t bufferSize = static_cast<size_t>(st.st_size) + 1;
    char* target = static_cast<char*>(safe_calloc(bufferSize, sizeof(char)));
    if (target == nullptr)
    {
        set_dir_security_output_error_message(
            outputError, "Error: Unable to allocate memory to read the link for %s. (Out of memory)\n", linkPath);
        return false;
    }
    ssize_t length = readlink(linkPath, target, bufferSize);
    bool secure = false;
    if (length < 0)
    {
        set_dir_security_output_error_message(outputError,
                                              "Error: Failed to read the symbolic link for %s. Please check the path "
                                              "and ensure the link exists and is accessible.\n",
                                              linkPath);
    }
    else if (static_cast<size_t>(length) >= bufferSize)
    {
        // The link grew since lstat.
        set_dir_security_output_error_message(
            outputError, "Error: The symbolic link for %s is truncated. The link is too long to be read completely.\n",
            linkPath);
    }
    else
    {
        // readlink doesn't terminate what it writes. The length test above guarantees that this
        // index lies inside the buffer.
        target[length] = '\0';
        // The target goes through the full check from "/" down, including its own ancestors. A
        // relative target is refused there, because the path must start with "/". The growing
        // depth also ends link cycles.
        secure = internal_OS_Is_Directory_Secure(target, depth + 1, outputError);
    }
    safe_Free(&target);
    return secure;
}

// Judges one real directory by owner first and by write permission second. The owner must be root
// or the effective user, or the sudo user when running as root. Being an accepted owner doesn't
// excuse group or world write access.
bool is_Directory_Entry_Secure(const char* dir, const struct stat& st, char** outputError)
{
    uid_t euid = geteuid();
    uid_t owner = st.st_uid;
    if (owner != euid && owner != 0)
    {
        uid_t currentUser = euid;
        bool refuse = true;
        if (euid == 0)
        {
            // Under sudo the invoking user may own the chain.
            uid_t invokingUser = get_sudo_uid();
            // Zero stands for no usable SUDO_UID. Root without sudo therefore accepts root-owned
            // directories only.
            if (invokingUser == 0)
            {
                currentUser = 0;
            }
            else if (owner == invokingUser)
            {
                // For example, with an effective uid of 0 and SUDO_UID 1000, a directory owned by
                // 1000 passes while one owned by 1001 is refused.
                refuse = false;
            }
            else
            {
                // Makes the message and its suggested chown name the person who ran sudo instead
                // of root.
                currentUser = invokingUser;
            }
        }
        if (refuse)
        {
            set_dir_security_output_error_message(
                outputError,
                "Error: Directory (%s) owned by someone other than user or root. Owner: %u Current User: %u. "
                "Recommended action: \"chown %u:%u %s\"\n",
                dir, static_cast<unsigned>(owner), static_cast<unsigned>(currentUser),
                static_cast<unsigned>(currentUser), static_cast<unsigned>(currentUser), dir);
            return false;
        }
    }
    // The sticky bit is not considered, so a shared directory with mode 1777 is refused here as
    // well.
    if (st.st_mode & S_IWGRP)
    {
        set_dir_security_output_error_message(outputError,
                                              "Error: Directory (%s) writable by group. Disable write permissions for "
                                              "groups. Recommended action: \"chmod u=rwx,g=rx,o=rx %s\"\n",
                                              dir, dir);
        return false;
    }
    if (st.st_mode & S_IWOTH)
    {
        set_dir_security_output_error_message(outputError,
                                              "Error: Directory (%s) writable by others. Disable write permissions "
                                              "for others. Recommended action: \"chmod u=rwx,g=rx,o=rx %s\"\n",
                                              dir, dir);
        return false;
    }
    return true;
}

// The path and its ancestors, "/" first; null (with the reason set) when memory runs out.
char** build_Directory_List(const char* fullpath, size_t* count, char** outputError)
{
    char* pathCopy = strdup(fullpath);
    if (pathCopy == nullptr)
    {
        set_dir_security_output_error_message(
            outputError, "Error: Unable to duplicate fullpath to path copy: %s (Out of memory)\n", fullpath);
        return nullptr;
    }
    // The first pass only counts, so that the array can be allocated at its exact size. "/a/b"
    // gives "/a/b", "/a" and "/", hence 3 levels.
    size_t levels = 0;
    while (true)
    {
        ++levels;
        if (levels >= static_cast<size_t>(INT64_MAX))
        {
            set_dir_security_output_error_message(
                outputError,
                "Error: The path contains too many directories. Please reduce the number of directories in the path "
                "and try again. Must be less than %zd directories in the path.\n",
                static_cast<ssize_t>(INT64_MAX));
            safe_Free(&pathCopy);
            return nullptr;
        }
        if (is_Root_Text(pathCopy))
        {
            break;
        }
        char* parent = duplicate_Parent(pathCopy);
        if (parent == nullptr)
        {
            set_dir_security_output_error_message(
                outputError, "Error: Unable to duplicate path parent: %s (Out of memory)\n", pathCopy);
            safe_Free(&pathCopy);
            return nullptr;
        }
        safe_Free(&pathCopy);
        pathCopy = parent;
    }
    safe_Free(&pathCopy);

    char** dirs = static_cast<char**>(safe_calloc(levels, sizeof(char*)));
    if (dirs == nullptr)
    {
        set_dir_security_output_error_message(outputError,
                                              "Error: Unable to allocate memory for directory validation. Please "
                                              "ensure sufficient memory is available and try again.\n");
        return nullptr;
    }
    // Filling starts at the far end because a parent is derived from its child. For "/a/b" slot 2
    // gets the path itself, then slot 1 gets "/a" and slot 0 gets "/".
    dirs[levels - 1] = strdup(fullpath);
    if (dirs[levels - 1] == nullptr)
    {
        set_dir_security_output_error_message(
            outputError, "Error: Unable to duplicate fullpath into dirs array: %s (Out of memory)\n", fullpath);
        free_Directory_List(dirs, levels);
        return nullptr;
    }
    for (size_t i = levels - 1; i > 0; --i)
    {
        dirs[i - 1] = duplicate_Parent(dirs[i]);
        if (dirs[i - 1] == nullptr)
        {
            set_dir_security_output_error_message(
                outputError, "Error: Unable to duplicate path parent: %s (Out of memory)\n", dirs[i]);
            free_Directory_List(dirs, levels);
            return nullptr;
        }
    }
    *count = levels;
    return dirs;
}

// Walks from the root down to fullpath and requires every entry to pass. It calls itself through
// is_Symlink_Target_Secure for links; depth counts the links followed so far on this chain.
bool internal_OS_Is_Directory_Secure(const char* fullpath, unsigned depth, char** outputError)
{
    if (fullpath == nullptr || fullpath[0] != '/')
    {
        set_dir_security_output_error_message(outputError, "Error: Full path must start with \"/\".\n");
        return false;
    }
    if (depth > MAX_SYMLINK_DEPTH)
    {
        set_dir_security_output_error_message(outputError,
                                              "Error: Too many symbolic links (must be fewer than %d links)\n",
                                              static_cast<int>(MAX_SYMLINK_DEPTH));
        return false;
    }
    size_t count = 0;
    char** dirs = build_Directory_List(fullpath, &count, outputError);
    if (dirs == nullptr)
    {
        return false;
    }
    bool secure = true;
    // Stops at the first entry that fails. Hence at most one reason is written per check, and the
    // list is still freed below.
    for (size_t i = 0; i < count && secure; ++i)
    {
        struct stat st;
        // lstat is essential: stat would report the target of a link, and the link branch below
        // would never be taken.
        if (lstat(dirs[i], &st) != 0)
        {
            set_dir_security_output_error_message(
                outputError,
                "Error: Failed to read file status for %s. This operation is necessary to retrieve ownership and "
                "permission details. Please check the path and ensure you have the required permissions.\n",
                dirs[i]);
            secure = false;
        }
        else if (S_ISLNK(st.st_mode))
        {
            secure = is_Symlink_Target_Secure(dirs[i], st, depth, outputError);
        }
        else if (S_ISDIR(st.st_mode))
        {
            secure = is_Directory_Entry_Secure(dirs[i], st, outputError);
        }
        else
        {
            set_dir_security_output_error_message(
                outputError, "Error: %s is not a directory. Cannot verify for secure path.\n", dirs[i]);
            secure = false;
        }
    }
    free_Directory_List(dirs, count);
    return secure;
}
} // namespace

// Entry point with no links followed yet. On false, *outputError may hold a heap string for the
// caller to free; pass null to do without it.
bool os_Is_Directory_Secure(const char* fullpath, char** outputError)
{
    return internal_OS_Is_Directory_Secure(fullpath, 0, outputError);
}

// Makes the next get_sudo_uid call read the environment again, so that a test can change SUDO_UID
// within one process.
void reset_Sudo_Uid_For_Tests(void)
{
    std::lock_guard<std::mutex> lock(sudoUidMutex);
    sudoUidKnown = false;
    sudoUid = 0;
}

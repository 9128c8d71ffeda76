#pragma once
// Temporary directories for file-system tests, and a helper that runs code under another
// effective user id.
#include <string>
#include <sys/types.h>

// A unique directory made for the lifetime of the object and removed with everything below it
// afterwards (symbolic links are removed, never followed). The directory gets exactly the given
// mode, whatever the umask.
class TempDir
{
  public:
    // Below "/tmp" by default. "/tmp" is writable by others, so the library's directory check
    // refuses everything below it: use secure_Test_Base() as base for directories that must pass.
    explicit TempDir(mode_t mode = 0700, const std::string& base = "/tmp");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // False when the directory could not be made.
    bool valid() const { return !path_.empty(); }
    // Absolute path without a trailing '/'.
    const std::string& path() const { return path_; }
    // path() + "/" + relative.
    std::string file(const std::string& relative) const;

    // Makes a subdirectory with exactly this mode; returns its path ("" on failure).
    std::string make_Dir(const std::string& relative, mode_t mode = 0755) const;
    // Writes a file with exactly this mode; returns its path ("" on failure).
    std::string write_File(const std::string& relative, const std::string& content, mode_t mode = 0644) const;
    // Makes a symbolic link named relative that points at target; returns its path ("" on failure).
    std::string make_Symlink(const std::string& relative, const std::string& target) const;

  private:
    std::string path_;
};

// A resolved directory, owned by the effective user or root, in which no directory from "/" down
// is writable by group or others, so that directories made below it pass the library's directory
// check: the current working directory (the build tree) or else $HOME. "" when there is none;
// tests that need one then skip.
std::string secure_Test_Base();

// Switches the effective user (and group) id for the lifetime of the object; only root can.
class ScopedEffectiveUser
{
  public:
    ScopedEffectiveUser(uid_t uid, gid_t gid);
    ~ScopedEffectiveUser();
    ScopedEffectiveUser(const ScopedEffectiveUser&) = delete;
    ScopedEffectiveUser& operator=(const ScopedEffectiveUser&) = delete;
    // False when the switch failed (not root); nothing was changed then.
    bool active() const { return active_; }

  private:
    uid_t savedUid_;
    gid_t savedGid_;
    bool active_ = false;
};

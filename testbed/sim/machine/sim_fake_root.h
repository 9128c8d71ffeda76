#pragma once
// The simulated machine's file tree: a real temporary directory that stands for "/". Files, folders
// and relative symbolic links are created in the kernel's shapes, so code that walks /sys runs on
// real links. Machine paths ("/sys/class/...") are resolved inside the tree with the kernel's rules
// (links followed component by component, ".." never leaves the root), so nothing escapes it.
#include <cstdint>
#include <string>
#include <vector>

class SimFakeRoot
{
  public:
    SimFakeRoot();
    ~SimFakeRoot();
    SimFakeRoot(const SimFakeRoot&) = delete;
    SimFakeRoot& operator=(const SimFakeRoot&) = delete;

    // The real directory that stands for "/".
    const std::string& host_Path() const { return root_; }
    // The real path of a machine path, without resolving links.
    std::string host_Path_Of(const std::string& machinePath) const { return root_ + machinePath; }

    // Resolves an absolute machine path. Links are followed, the last one only with followLast.
    // On success `resolved` is the machine path reached (its last component may not exist);
    // on failure the result is false and `error` an errno value (ENOENT, ENOTDIR, ELOOP).
    bool resolve(const std::string& machinePath, bool followLast, std::string& resolved, int& error) const;

    // Builders; parents are created as needed. A link's target is written relative to the link's
    // folder, as sysfs does ("../../devices/...").
    void make_Dir(const std::string& machinePath);
    void write_File(const std::string& machinePath, const std::string& content);
    void write_File(const std::string& machinePath, const std::vector<uint8_t>& content);
    void make_Link(const std::string& linkPath, const std::string& targetMachinePath);
    // A link with its target text as given (relative or absolute inside the machine).
    void make_Raw_Link(const std::string& linkPath, const std::string& targetText);
    // Removes a file, a link (not what it points to) or a whole folder; missing paths are ignored.
    void remove(const std::string& machinePath);
    bool exists(const std::string& machinePath) const;

    // The relative form of `target` as seen from the folder `fromDir` (both machine paths).
    static std::string relative_Path(const std::string& fromDir, const std::string& target);

  private:
    std::string root_;
};

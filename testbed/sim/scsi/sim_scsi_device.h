#pragma once
// A simulated SCSI device as the Linux midlayer sees it (one H:C:T:L): its logical unit, the
// scripted faults, the SG driver's answers (SG_GET_SCSI_ID, SG_GET_VERSION_NUM, SG_SCSI_RESET),
// and the three kinds of node that reach it: /dev/sgN, the block node /dev/sdX, /dev/bsg/H:C:T:L.
#include "sim_device.h"
#include "sim_faults.h"
#include "sim_scsi_command.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class SimScsiDisk;

struct SimScsiAddress
{
    SimScsiAddress(uint8_t hostNumber = 0, uint8_t channelNumber = 0, uint8_t targetId = 0, uint8_t lunNumber = 0)
        : host(hostNumber), channel(channelNumber), target(targetId), lun(lunNumber)
    {
    }
    uint8_t host = 0;
    uint8_t channel = 0;
    uint8_t target = 0;
    uint8_t lun = 0;
    std::string text() const; // "0:0:0:0"
};

class SimScsiDevice
{
  public:
    SimScsiDevice(std::unique_ptr<SimScsiLogicalUnit> unit, const SimScsiAddress& address, std::string sysfsDir);

    SimScsiLogicalUnit& unit() { return *unit_; }
    // The unit as a SCSI disk; throws std::logic_error when it is another kind.
    SimScsiDisk& disk();
    SimFaultList& faults() { return faults_; }
    const SimScsiAddress& address() const { return address_; }
    // The device's sysfs folder (".../H:C:T:L") and the adapter folder (PCI function or USB device).
    const std::string& sysfs_Dir() const { return sysfsDir_; }
    const std::string& adapter_Dir() const { return adapterDir_; }
    void set_Adapter_Dir(const std::string& dir) { adapterDir_ = dir; }
    // Machine paths of its nodes ("" when it has none).
    std::string sg_Node, block_Node, bsg_Node;

    // SG driver behaviour.
    void set_Sg_Version(int version) { sgVersion_ = version; }
    int sg_Version() const { return sgVersion_; }
    void set_Queue_Depth(uint16_t depth) { queueDepth_ = depth; }
    uint16_t queue_Depth() const { return queueDepth_; }
    // Largest SG_IO transfer the host adapter takes (0: no limit); larger ones fail in the ioctl.
    void set_Max_Transfer_Bytes(uint32_t bytes) { maxTransferBytes_ = bytes; }
    uint32_t max_Transfer_Bytes() const { return maxTransferBytes_; }
    // Pages of the caller's buffer SG_IO on the block node maps at most (0: no limit); see
    // sim_queue_limits.h.
    void set_Block_Max_Segments(uint32_t segments) { blockMaxSegments_ = segments; }
    uint32_t block_Max_Segments() const { return blockMaxSegments_; }
    // After an accepted reset, this many SG_SCSI_RESET_NOTHING polls answer EBUSY.
    void set_Reset_Busy_Polls(int polls) { resetBusyPolls_ = polls; }
    // Reset kinds accepted so far (1 device, 2 bus, 3 host, 4 target).
    const std::vector<int>& resets() const { return resets_; }

    // Used by the nodes. Runs one command: a scripted fault first, else the unit. Time spent moves
    // the installed VirtualClock; past the time-out the command is aborted as the kernel does.
    // Returns false with `error` when the ioctl itself fails.
    bool run(const std::string& node, SimScsiCommand& command, int& error);
    // A scripted errno for another ioctl on this device; false when none applies.
    bool ioctl_Fault(const std::string& node, unsigned long request, int& error);
    // SG_SCSI_RESET with its argument; 0 or an errno value.
    int scsi_Reset(int value);
    // Shared by its sg, block and bsg nodes: one command at a time.
    std::mutex& command_Lock() { return commandLock_; }

  private:
    std::unique_ptr<SimScsiLogicalUnit> unit_;
    SimScsiAddress address_;
    std::string sysfsDir_;
    std::string adapterDir_;
    SimFaultList faults_;
    int sgVersion_ = 30536;
    uint16_t queueDepth_ = 32;
    uint32_t maxTransferBytes_ = 0;
    uint32_t blockMaxSegments_ = 0;
    int resetBusyPolls_ = 0;
    int busyPollsLeft_ = 0;
    std::vector<int> resets_;
    std::mutex commandLock_;
};

// /dev/sgN: the SCSI generic driver (sg v3 header).
class SimSgNode : public SimDevice
{
  public:
    SimSgNode(SimScsiDevice& device, unsigned minor) : device_(device), minor_(minor) {}
    int ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument) override;
    dev_t device_Number() const override;
    std::mutex& command_Lock() override { return device_.command_Lock(); }

  private:
    SimScsiDevice& device_;
    unsigned minor_;
};

// /dev/sdX: the disk's block node; SG_IO through the block layer, BLKRRPART.
class SimBlockNode : public SimDevice
{
  public:
    SimBlockNode(SimScsiDevice& device, std::string name, unsigned minor)
        : device_(device), name_(std::move(name)), minor_(minor)
    {
    }
    int ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument) override;
    bool is_Block_Node() const override { return true; }
    dev_t device_Number() const override;
    std::mutex& command_Lock() override { return device_.command_Lock(); }

  private:
    SimScsiDevice& device_;
    std::string name_;
    unsigned minor_;
};

// /dev/bsg/H:C:T:L: the block SCSI generic driver, which takes only the sg v4 header.
class SimBsgNode : public SimDevice
{
  public:
    SimBsgNode(SimScsiDevice& device, unsigned minor) : device_(device), minor_(minor) {}
    int ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument) override;
    dev_t device_Number() const override;
    std::mutex& command_Lock() override { return device_.command_Lock(); }

  private:
    SimScsiDevice& device_;
    unsigned minor_;
};

// A partition node (/dev/sda1): it exists and opens, and refuses every ioctl.
class SimPartitionNode : public SimDevice
{
  public:
    explicit SimPartitionNode(unsigned minor) : minor_(minor) {}
    int ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument) override;
    bool is_Block_Node() const override { return true; }
    dev_t device_Number() const override;

  private:
    unsigned minor_;
};

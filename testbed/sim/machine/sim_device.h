#pragma once
// A node of the simulated /dev. Opening its path gives a real, unique descriptor that the
// simulated machine maps to the node; every ioctl on that descriptor comes here. SCSI nodes (sg,
// block, bsg) are the first kinds; an NVMe controller or namespace node is another subclass that
// answers the NVMe ioctls.
#include <mutex>
#include <string>
#include <sys/types.h>

class SimMachine;

class SimDevice
{
  public:
    virtual ~SimDevice() = default;
    // One ioctl on a descriptor opened on `node` (its machine path). Returns the ioctl's value,
    // or -1 with errno set, as the kernel would. Implementations log what they received.
    virtual int ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument) = 0;
    // stat() shape of the node: character or block device and its number.
    virtual bool is_Block_Node() const { return false; }
    virtual dev_t device_Number() const { return 0; }
    // Held around each ioctl, so one drive runs one command at a time while other drives run
    // theirs. Nodes of one drive (sg, block and bsg of a SCSI device; an NVMe controller and its
    // namespaces) share their drive's lock; a node on its own uses this one.
    virtual std::mutex& command_Lock() { return commandLock_; }

  private:
    std::mutex commandLock_;
};

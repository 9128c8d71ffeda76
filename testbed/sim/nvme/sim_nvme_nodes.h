#pragma once
// The device nodes of a simulated NVMe controller, answering the ioctls as the Linux NVMe driver
// does: the controller's character node /dev/nvmeN (admin commands, I/O passthrough when the
// controller has exactly one namespace, resets) and each namespace's block node /dev/nvmeNnM
// (NVME_IOCTL_ID, admin commands, I/O passthrough for its own namespace, SUBMIT_IO).
#include "sim_device.h"

#include <cstdint>
#include <memory>
#include <string>

class SimNvmeController;

class SimNvmeControllerNode : public SimDevice
{
  public:
    SimNvmeControllerNode(std::shared_ptr<SimNvmeController> controller, unsigned minor)
        : controller_(std::move(controller)), minor_(minor)
    {
    }
    int ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument) override;
    dev_t device_Number() const override;
    std::mutex& command_Lock() override;

  private:
    std::shared_ptr<SimNvmeController> controller_;
    unsigned minor_;
};

class SimNvmeNamespaceNode : public SimDevice
{
  public:
    SimNvmeNamespaceNode(std::shared_ptr<SimNvmeController> controller, uint32_t nsid, unsigned minor)
        : controller_(std::move(controller)), nsid_(nsid), minor_(minor)
    {
    }
    int ioctl(SimMachine& machine, const std::string& node, unsigned long request, void* argument) override;
    bool is_Block_Node() const override { return true; }
    dev_t device_Number() const override;
    std::mutex& command_Lock() override;
    uint32_t nsid() const { return nsid_; }

  private:
    std::shared_ptr<SimNvmeController> controller_;
    uint32_t nsid_;
    unsigned minor_;
};

// Character major of /dev/nvmeN and block major of the namespaces in the simulated machine.
constexpr unsigned SIM_NVME_CHAR_MAJOR = 240;
constexpr unsigned SIM_NVME_BLOCK_MAJOR = 259;

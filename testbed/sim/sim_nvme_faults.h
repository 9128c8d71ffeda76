#pragma once
// Scripted faults of a simulated NVMe controller: rules matched against every ioctl on its nodes
// in the order they were added; the first rule that matches and still has uses left acts, e.g.
//   nvme.faults().add(SimNvmeFault::on_Io(0x02).status(SimNvmeStatus::UNRECOVERED_READ_ERROR).once());
//   nvme.faults().add(SimNvmeFault::on_Request(NVME_IOCTL_RESET).fail_Ioctl(EBUSY));
#include "sim_nvme_command.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct SimNvmeFaultView
{
    const std::string& node;       // machine path of the node, e.g. "/dev/nvme0n1"
    unsigned long request;         // NVME_IOCTL_ADMIN_CMD, NVME_IOCTL_RESET, ...
    const SimNvmeCommand* command; // the command of passthrough and user I/O, else null
};

class SimNvmeFault
{
  public:
    // Matching.
    static SimNvmeFault on_Admin(uint8_t opcode);
    static SimNvmeFault on_Io(uint8_t opcode);
    static SimNvmeFault on_Any_Command();
    static SimNvmeFault on_Request(unsigned long request); // any ioctl by number
    static SimNvmeFault when(std::function<bool(const SimNvmeFaultView&)> predicate);
    SimNvmeFault& on_Node(const std::string& node);
    SimNvmeFault& on_Nsid(uint32_t nsid);
    SimNvmeFault& times(int count); // default: always
    SimNvmeFault& once() { return times(1); }

    // Actions (several may be combined).
    // The controller completes the command with this status field (see sim_Nvme_Status) and
    // does nothing else; the failure is entered in the error log.
    SimNvmeFault& status(uint16_t statusField);
    SimNvmeFault& dw0(uint32_t value);
    // The ioctl fails: -1 with this errno; nothing reaches the controller.
    SimNvmeFault& fail_Ioctl(int errnoValue);
    // The command takes this long (the installed VirtualClock moves on by it). Longer than its
    // time-out, the kernel gives up on it unless completes_Late() says the controller answered.
    SimNvmeFault& take_Ms(uint32_t milliseconds);
    SimNvmeFault& completes_Late();

    // Used by the controller.
    bool matches(const SimNvmeFaultView& view) const;
    bool replaces_Answer() const { return answers_; }
    uint16_t status_Field() const { return status_; }
    uint32_t dw0_Value() const { return dw0_; }
    int errno_Value() const { return errno_; }
    uint32_t delay_Ms() const { return delayMs_; }
    bool aborts_At_Timeout() const { return abortAtTimeout_; }
    int remaining = -1; // uses left, -1 always

  private:
    std::function<bool(const SimNvmeFaultView&)> match_;
    std::string node_;
    bool hasNsid_ = false;
    uint32_t nsid_ = 0;
    bool answers_ = false;
    uint16_t status_ = 0;
    uint32_t dw0_ = 0;
    int errno_ = 0;
    uint32_t delayMs_ = 0;
    bool abortAtTimeout_ = true;
};

class SimNvmeFaultList
{
  public:
    void add(const SimNvmeFault& rule);
    void clear();
    // The first matching rule with uses left, its use counted; false when none matches.
    bool take(const SimNvmeFaultView& view, SimNvmeFault& rule);
    size_t size() const;

  private:
    mutable std::mutex mutex_;
    std::vector<SimNvmeFault> rules_;
};

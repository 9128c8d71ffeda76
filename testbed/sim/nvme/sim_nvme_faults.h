#pragma once
// Scripted faults of a simulated NVMe controller: rules matched against every ioctl on its nodes
// in the order they were added; the first rule that matches and still has uses left acts, e.g.
//   nvme.faults().add(SimNvmeFault::on_Io(0x02).status(SimNvmeStatus::UNRECOVERED_READ_ERROR).once());
//   nvme.faults().add(SimNvmeFault::on_Request(NVME_IOCTL_RESET).fail_Ioctl(EBUSY));
#include "sim_fault_rules.h"
#include "sim_nvme_command.h"

#include <cstdint>
#include <string>

struct SimNvmeFaultView
{
    const std::string& node;       // machine path of the node, e.g. "/dev/nvme0n1"
    unsigned long request;         // NVME_IOCTL_ADMIN_CMD, NVME_IOCTL_RESET, ...
    const SimNvmeCommand* command; // the command of passthrough and user I/O, else null
};

class SimNvmeFault : public SimIoctlFaultRule<SimNvmeFault, SimNvmeFaultView>
{
  public:
    // Matching.
    static SimNvmeFault on_Admin(uint8_t opcode);
    static SimNvmeFault on_Io(uint8_t opcode);
    static SimNvmeFault on_Any_Command();
    SimNvmeFault& on_Nsid(uint32_t nsid);
    // Also on_Request(), when(), on_Node(), times(), once() (sim_fault_rules.h).

    // Actions (several may be combined).
    // The controller completes the command with this status field (see sim_Nvme_Status) and
    // does nothing else; the failure is entered in the error log.
    SimNvmeFault& status(uint16_t statusField);
    SimNvmeFault& dw0(uint32_t value);
    // Also fail_Ioctl(errno) and take_Ms(ms): longer than its time-out, the kernel gives up on the
    // command unless completes_Late() says the controller answered.

    // Used by the controller.
    bool matches(const SimNvmeFaultView& view) const;
    bool replaces_Answer() const { return answers_; }
    uint16_t status_Field() const { return status_; }
    uint32_t dw0_Value() const { return dw0_; }

  private:
    bool hasNsid_ = false;
    uint32_t nsid_ = 0;
    bool answers_ = false;
    uint16_t status_ = 0;
    uint32_t dw0_ = 0;
};

using SimNvmeFaultList = SimFaultRuleList<SimNvmeFault, SimNvmeFaultView>;

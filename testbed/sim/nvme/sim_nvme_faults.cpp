/*
 * Builds fault rules from a predicate over the ioctl view plus chained setters that store the
 * namespace filter and the scripted answer; matches() joins that filter with the inherited node
 * and predicate test.
 */
#include "sim_nvme_faults.h"

#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>

namespace
{
bool carries_Command(unsigned long request)
{
    return request == NVME_IOCTL_ADMIN_CMD || request == NVME_IOCTL_ADMIN64_CMD || request == NVME_IOCTL_IO_CMD ||
           request == NVME_IOCTL_IO64_CMD || request == NVME_IOCTL_SUBMIT_IO;
}
} // namespace

SimNvmeFault SimNvmeFault::on_Admin(uint8_t opcode)
{
    // The null test comes first because ioctls such as a reset carry no command.
    return when([opcode](const SimNvmeFaultView& view) {
        return view.command && view.command->admin() && view.command->opcode() == opcode;
    });
}

SimNvmeFault SimNvmeFault::on_Io(uint8_t opcode)
{
    return when([opcode](const SimNvmeFaultView& view) {
        return view.command && !view.command->admin() && view.command->opcode() == opcode;
    });
}

SimNvmeFault SimNvmeFault::on_Any_Command()
{
    return when([](const SimNvmeFaultView& view) { return view.command != nullptr && carries_Command(view.request); });
}

SimNvmeFault& SimNvmeFault::on_Nsid(uint32_t nsid)
{
    // A separate flag lets namespace 0 be matched too.
    hasNsid_ = true;
    nsid_ = nsid;
    return *this;
}

SimNvmeFault& SimNvmeFault::status(uint16_t statusField)
{
    answers_ = true;
    // Keeps 15 bits: 0xC002 is stored as 0x4002.
    status_ = static_cast<uint16_t>(statusField & 0x7FFF);
    return *this;
}

SimNvmeFault& SimNvmeFault::dw0(uint32_t value)
{
    // Without status(), the answer carries this value with status 0.
    answers_ = true;
    dw0_ = value;
    return *this;
}

bool SimNvmeFault::matches(const SimNvmeFaultView& view) const
{
    // With a namespace set, ioctls without a command never match.
    if (hasNsid_ && (!view.command || view.command->nsid() != nsid_))
        return false;
    return node_And_Predicate_Match(view);
}


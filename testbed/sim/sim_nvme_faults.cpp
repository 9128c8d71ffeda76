/*
 * Builds the rules that make a simulated controller misbehave and picks the one that acts on an
 * ioctl. A rule starts from a static matcher, is narrowed and given actions by setters that return
 * the rule itself, and is then copied into the list. Taking a rule matches and counts its use
 * under one lock, then hands back a copy, so the caller can read the actions without holding the
 * lock.
 */
#include "sim_nvme_faults.h"

#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <utility>

namespace
{
bool carries_Command(unsigned long request)
{
    return request == NVME_IOCTL_ADMIN_CMD || request == NVME_IOCTL_ADMIN64_CMD || request == NVME_IOCTL_IO_CMD ||
           request == NVME_IOCTL_IO64_CMD || request == NVME_IOCTL_SUBMIT_IO;
}
} // namespace

SimNvmeFault SimNvmeFault::when(std::function<bool(const SimNvmeFaultView&)> predicate)
{
    SimNvmeFault rule;
    rule.match_ = std::move(predicate);
    return rule;
}

SimNvmeFault SimNvmeFault::on_Admin(uint8_t opcode)
{
    // The command is null for ioctls that carry none, such as a reset, so it is tested before it
    // is used.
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

SimNvmeFault SimNvmeFault::on_Request(unsigned long request)
{
    return when([request](const SimNvmeFaultView& view) { return view.request == request; });
}

SimNvmeFault& SimNvmeFault::on_Node(const std::string& node)
{
    node_ = node;
    return *this;
}

SimNvmeFault& SimNvmeFault::on_Nsid(uint32_t nsid)
{
    hasNsid_ = true;
    nsid_ = nsid;
    return *this;
}

SimNvmeFault& SimNvmeFault::times(int count)
{
    remaining = count;
    return *this;
}

SimNvmeFault& SimNvmeFault::status(uint16_t statusField)
{
    answers_ = true;
    // Bit 15 is dropped: C281h is kept as 4281h.
    status_ = static_cast<uint16_t>(statusField & 0x7FFF);
    return *this;
}

SimNvmeFault& SimNvmeFault::dw0(uint32_t value)
{
    // Setting only dw0 also replaces the answer, with the status left at 0.
    answers_ = true;
    dw0_ = value;
    return *this;
}

SimNvmeFault& SimNvmeFault::fail_Ioctl(int errnoValue)
{
    errno_ = errnoValue;
    return *this;
}

SimNvmeFault& SimNvmeFault::take_Ms(uint32_t milliseconds)
{
    delayMs_ = milliseconds;
    return *this;
}

SimNvmeFault& SimNvmeFault::completes_Late()
{
    abortAtTimeout_ = false;
    return *this;
}

bool SimNvmeFault::matches(const SimNvmeFaultView& view) const
{
    if (!node_.empty() && node_ != view.node)
        return false;
    // A rule bound to a namespace cannot match an ioctl without a command.
    if (hasNsid_ && (!view.command || view.command->nsid() != nsid_))
        return false;
    // A default-constructed rule has no predicate and matches nothing; calling the empty function
    // would throw.
    return match_ && match_(view);
}

void SimNvmeFaultList::add(const SimNvmeFault& rule)
{
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back(rule);
}

void SimNvmeFaultList::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.clear();
}

bool SimNvmeFaultList::take(const SimNvmeFaultView& view, SimNvmeFault& rule)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (SimNvmeFault& candidate : rules_)
    {
        // Used-up rules stay in the list and are skipped here, so size() still counts them.
        if (candidate.remaining == 0 || !candidate.matches(view))
            continue;
        if (candidate.remaining > 0)
            --candidate.remaining;
        rule = candidate;
        return true;
    }
    return false;
}

size_t SimNvmeFaultList::size() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return rules_.size();
}

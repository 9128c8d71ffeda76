/*
 * Runs commands and driver requests against one simulated SCSI device. run() takes a scripted
 * fault first, which can fail the ioctl, delay the command or replace the answer; otherwise the
 * logical unit executes it. Time spent moves the virtual clock and counts against the time-out.
 * ioctl_Fault() and scsi_Reset() serve requests that carry no CDB.
 */
#include "sim_scsi_device.h"

#include "sim_scsi_disk.h"
#include "virtual_clock.h"

#include <cerrno>
#include <scsi/sg.h>
#include <stdexcept>

namespace
{
// SG_SCSI_RESET values of the kernel that the C library's <scsi/sg.h> lacks.
constexpr int RESET_TARGET = 4;
constexpr int RESET_NO_ESCALATE = 0x100;

// The time-out the sg driver and the block layer give a request that names none (60 s).
constexpr uint32_t DEFAULT_TIMEOUT_MS = 60000;

// Time passes inside the command: a test's VirtualClock moves on; without one nothing waits.
void spend_Time(uint32_t milliseconds)
{
    // The cast to 64 bits comes before the multiplication: 5000 ms is 5,000,000,000 ns, too large
    // for 32 bits.
    if (VirtualClock* clock = dynamic_cast<VirtualClock*>(get_Drev_Clock()))
        clock->advance_Nanoseconds(static_cast<uint64_t>(milliseconds) * 1000000ULL);
}

// What the host sees of a command the kernel aborted at its time-out.
void abort_At_Timeout(SimScsiCommand& command)
{
    // No status byte came back, so the failure shows only in hostStatus.
    command.status = SimStatus::GOOD;
    command.sense.clear();
    command.dataIn.clear();
    command.dataOutUsed = 0;
    command.hostStatus = SimHostStatus::DID_TIME_OUT;
    command.driverStatus = 0;
}
} // namespace

std::string SimScsiAddress::text() const
{
    return std::to_string(host) + ":" + std::to_string(channel) + ":" + std::to_string(target) + ":" +
           std::to_string(lun);
}

SimScsiDevice::SimScsiDevice(std::unique_ptr<SimScsiLogicalUnit> unit, const SimScsiAddress& address,
                             std::string sysfsDir)
    : unit_(std::move(unit)), address_(address), sysfsDir_(std::move(sysfsDir))
{
}

SimScsiDisk& SimScsiDevice::disk()
{
    SimScsiDisk* disk = dynamic_cast<SimScsiDisk*>(unit_.get());
    if (!disk)
        throw std::logic_error("simulated SCSI device " + address_.text() + " is not a SCSI disk");
    return *disk;
}

bool SimScsiDevice::run(const std::string& node, SimScsiCommand& command, int& error)
{
    SimFault rule;
    const bool ruled = faults_.take(SimFaultView{node, SG_IO, &command.cdb}, rule);
    // An errno goes first: the unit never sees the command, and a delay in the same rule is not
    // spent.
    if (ruled && rule.errno_Value())
    {
        error = rule.errno_Value();
        return false;
    }
    const uint32_t timeoutMs = command.timeoutMs ? command.timeoutMs : DEFAULT_TIMEOUT_MS;
    uint32_t spent = 0;
    if (ruled && rule.delay_Ms())
    {
        spent = rule.delay_Ms();
        spend_Time(spent);
        // Aborted before execute(), so the unit's state is untouched. With a 5000 ms time-out, a
        // delay of 5000 passes and 5001 aborts.
        if (spent > timeoutMs && rule.aborts_At_Timeout())
        {
            abort_At_Timeout(command);
            command.busyMs = spent;
            return true;
        }
    }
    if (ruled && rule.replaces_Answer())
    {
        command.status = rule.scsi_Status();
        // The format is asked for now, so scripted sense follows the unit's current setting.
        command.sense = rule.sense_Data(unit_->descriptor_Sense());
        command.hostStatus = rule.host();
        command.driverStatus = rule.driver();
        command.busyMs = spent;
        return true;
    }
    unit_->execute(command);
    if (command.busyMs)
    {
        spend_Time(command.busyMs);
        // Both times count together: a 40000 ms delay plus 30000 ms in the unit exceeds the
        // default 60000.
        if (spent + command.busyMs > timeoutMs)
            abort_At_Timeout(command); // what the device did stays done
    }
    command.busyMs += spent;
    return true;
}

bool SimScsiDevice::ioctl_Fault(const std::string& node, unsigned long request, int& error)
{
    SimFault rule;
    if (!faults_.take(SimFaultView{node, request, nullptr}, rule) || !rule.errno_Value())
        return false;
    error = rule.errno_Value();
    return true;
}

int SimScsiDevice::scsi_Reset(int value)
{
    // The flag is only stripped: 0x101 acts as kind 1.
    const int kind = value & ~RESET_NO_ESCALATE;
    if (kind == SG_SCSI_RESET_NOTHING)
    {
        if (busyPollsLeft_ > 0)
        {
            --busyPollsLeft_;
            return EBUSY;
        }
        return 0;
    }
    if (kind < SG_SCSI_RESET_DEVICE || kind > RESET_TARGET)
        return EINVAL;
    resets_.push_back(kind);
    unit_->reset(kind);
    // Restarts the countdown instead of adding to it. A setting of 2 makes the next polls answer
    // EBUSY, EBUSY, then 0.
    busyPollsLeft_ = resetBusyPolls_;
    return 0;
}

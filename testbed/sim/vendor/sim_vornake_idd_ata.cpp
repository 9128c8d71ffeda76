// In Drive Diagnostics of the maker's ATA hard disks: SMART EXECUTE OFF-LINE IMMEDIATE with the
// vendor subcommands 70h/71h (short and long, off-line) and D0h/D1h (captive). The run reports in
// the self-test execution status byte (363) of SMART READ DATA: Fh with the tenths left while it
// runs, then its result. A captive run that fails ends with ERR and ABRT and F4h/2Ch in LBA mid
// and high, as a failed captive self-test does (ACS-4 7.48.5).
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

namespace
{
constexpr uint8_t IN_PROGRESS_NINE_TENTHS_LEFT = 0xF9;
constexpr uint8_t READ_ELEMENT_FAILED = 0x70;
constexpr uint8_t FIRST_FAILURE_STATUS = 0x30;
constexpr uint8_t LAST_FAILURE_STATUS = 0x8F;
constexpr uint8_t CAPTIVE = 0x80;
constexpr uint8_t LONG = 0x01;
} // namespace

void SimAtaDevice::start_Idd(SimAtaCommand& command, uint8_t subcommand)
{
    if (!config_.idd.supported || selfTestRunning_)
        return abort(command);
    if (!media_Gate(command))
        return;
    command.busyMs += config_.idd.startMs;
    const uint32_t ms = (subcommand & LONG) ? config_.idd.longMs : config_.idd.shortMs;
    if (subcommand & CAPTIVE)
    {
        command.busyMs += ms;
        finish_Idd();
        if (selfTestStatus_ >= FIRST_FAILURE_STATUS && selfTestStatus_ <= LAST_FAILURE_STATUS)
        {
            command.outputs.status = SimAtaStatus::ERROR;
            command.outputs.error = SimAtaError::ABRT;
            command.outputs.lba = (command.outputs.lba & ~0xFFFF00ULL) | 0x2CF400ULL;
        }
        return;
    }
    if (ms == 0)
        return finish_Idd();
    selfTestRunning_ = subcommand;
    selfTestStartNs_ = sim_Ata_Now_Ns() + static_cast<uint64_t>(config_.idd.startMs) * 1000000ULL;
    selfTestMs_ = ms;
    selfTestStatus_ = IN_PROGRESS_NINE_TENTHS_LEFT;
}

void SimAtaDevice::finish_Idd()
{
    uint64_t bad = 0;
    if (medium_->first_Unreadable(0, accessibleMax_ + 1, bad))
        selfTestStatus_ = READ_ELEMENT_FAILED;
    else
        selfTestStatus_ = static_cast<uint8_t>((config_.idd.failStatus & 0x0F) << 4);
    selfTestRunning_ = 0;
}

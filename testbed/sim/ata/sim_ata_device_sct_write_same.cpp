// SCT write same running in the background (ACS-4 SCT Write Same, functions 0001h-0003h): the
// range is written from its first LBA on at the configured rate of the installed clock, the SCT
// status reports device state 5, extended status FFFFh and the current LBA meanwhile, and the
// operation ends by itself (0000h), by a host command other than an SCT status read (0008h), by
// an unrecoverable error (0009h) or by the device becoming security locked (0012h). Foreground
// functions (01xxh) write the whole range before the command completes.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>

namespace
{
constexpr uint16_t SCT_OK = 0x0000;
constexpr uint16_t SCT_UNRECOVERABLE_ERROR = 0x0009;
constexpr uint16_t SCT_RUNNING_IN_BACKGROUND = 0xFFFF;
constexpr uint8_t DEVICE_STATE_BACKGROUND = 5;
constexpr uint16_t ACTION_WRITE_SAME = 0x0002;
constexpr size_t STATUS_DEVICE_STATE = 10;
constexpr size_t STATUS_EXTENDED = 14;
constexpr size_t STATUS_ACTION = 16;
constexpr size_t STATUS_CURRENT_LBA = 40;
constexpr uint64_t NS_PER_MS = 1000000ULL;
} // namespace

void SimAtaDevice::start_Sct_Write_Same(uint64_t lba, uint64_t count, std::vector<uint8_t> pattern, bool background)
{
    sctBackground_ = SctBackground();
    sctBackground_.first = lba;
    sctBackground_.end = lba + count;
    sctBackground_.applied = lba;
    sctBackground_.pattern = std::move(pattern);
    sctBackground_.startNs = sim_Ata_Now_Ns();
    sctBackground_.running = true;
    if (!background || config_.sctWriteSameBlocksPerMs == 0)
    {
        // As long as the whole range takes: the command (or the background run) is over at once.
        sctBackground_.startNs = 0;
    }
    advance_Sct_Write_Same();
    if (!background && sctBackground_.running)
        end_Sct_Write_Same(SCT_OK);
}

// Writes what the clock says is done by now, stopping at a scripted failing LBA.
void SimAtaDevice::advance_Sct_Write_Same()
{
    SctBackground& run = sctBackground_;
    if (!run.running)
        return;
    uint64_t target = run.end;
    if (run.startNs != 0 && config_.sctWriteSameBlocksPerMs != 0)
    {
        const uint64_t elapsedMs = (sim_Ata_Now_Ns() - run.startNs) / NS_PER_MS;
        const uint64_t done = elapsedMs * config_.sctWriteSameBlocksPerMs;
        target = done >= run.end - run.first ? run.end : run.first + done;
    }
    const bool failing = sctWriteSameFailAt_ >= run.applied && sctWriteSameFailAt_ < target;
    if (failing)
        target = sctWriteSameFailAt_;
    const uint32_t sector = logical_Sector_Bytes();
    const uint64_t patternSectors = std::max<uint64_t>(1, run.pattern.size() / sector);
    if (target > run.applied)
    {
        if (patternSectors == 1)
            medium_->fill(run.applied, target - run.applied, run.pattern);
        else
            for (uint64_t lba = run.applied; lba < target; ++lba)
                medium_->write(lba, 1, run.pattern.data() + ((lba - run.first) % patternSectors) * sector);
        sectorsWritten_ += target - run.applied;
        run.applied = target;
    }
    if (failing)
    {
        sctWriteSameFailAt_ = UINT64_MAX;
        end_Sct_Write_Same(SCT_UNRECOVERABLE_ERROR);
    }
    else if (run.applied >= run.end)
        end_Sct_Write_Same(SCT_OK);
}

void SimAtaDevice::end_Sct_Write_Same(uint16_t extendedStatus)
{
    if (!sctBackground_.running)
        return;
    sctBackground_.running = false;
    sctExtendedStatus_ = extendedStatus;
    sctActionCode_ = ACTION_WRITE_SAME;
}

bool SimAtaDevice::sct_Write_Same_Running()
{
    advance_Sct_Write_Same();
    return sctBackground_.running;
}

// Reading the SCT status (log E0h by READ LOG (DMA) EXT or SMART READ LOG) lets it run on.
bool SimAtaDevice::sct_Status_Read(const SimAtaTaskFile& taskFile) const
{
    const bool logAddressE0 = (taskFile.lba & 0xFF) == 0xE0;
    if (taskFile.command == 0x2F || taskFile.command == 0x47)
        return logAddressE0;
    return taskFile.command == 0xB0 && (taskFile.feature & 0xFF) == 0xD5 && logAddressE0;
}

void SimAtaDevice::put_Sct_Write_Same_Status(std::vector<uint8_t>& status) const
{
    if (sctBackground_.running)
    {
        status[STATUS_DEVICE_STATE] = DEVICE_STATE_BACKGROUND;
        sim_Ata_Put_Le(status, STATUS_EXTENDED, SCT_RUNNING_IN_BACKGROUND, 2);
        sim_Ata_Put_Le(status, STATUS_ACTION, ACTION_WRITE_SAME, 2);
    }
    if (sctBackground_.end != 0)
        sim_Ata_Put_Le(status, STATUS_CURRENT_LBA, sctBackground_.applied, 8);
}

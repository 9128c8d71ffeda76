// Firmware Image Download and Firmware Commit, and Security Send / Security Receive.
#include "sim_nvme_controller.h"

#include "sim_fake_root.h"
#include "sim_nvme_internal.h"
#include "sim_tcg_tper.h"

#include <algorithm>

namespace
{
// Commit actions (CDW10 bits 5:3).
constexpr uint8_t REPLACE = 0;
constexpr uint8_t REPLACE_AND_ACTIVATE_AT_RESET = 1;
// The one action that takes no downloaded image; the slot must already hold firmware.
constexpr uint8_t ACTIVATE_AT_RESET = 2;
// Also the upper bound firmware_Commit checks against, so actions numbered above it are refused.
constexpr uint8_t REPLACE_AND_ACTIVATE_NOW = 3;
} // namespace

// Gathers the pieces of an image in image_ until a commit takes it. Pieces have to arrive in
// ascending order without holes: each is appended at the end, and its offset is compared with the
// bytes held so far.
void SimNvmeController::firmware_Download(SimNvmeCommand& command)
{
    // The dword count is 0-based, so 1023 means 4096 bytes. Widening before the addition keeps
    // 0xFFFFFFFF from wrapping to 0.
    const uint64_t bytes = (static_cast<uint64_t>(command.cdw[10]) + 1) * 4;
    const uint64_t offset = static_cast<uint64_t>(command.cdw[11]) * 4;
    // FWUG counts 4096-byte units: a value of 2 asks for lengths and offsets that are multiples of
    // 8192. 0 and 0xFF set no requirement.
    if (config_.fwug != 0 && config_.fwug != 0xFF)
    {
        const uint64_t granularity = static_cast<uint64_t>(config_.fwug) * 4096;
        if (bytes % granularity || offset % granularity)
        {
            command.fail(SimNvmeStatus::INVALID_FIELD, 40);
            return;
        }
    }
    if (command.dataOut.size() < bytes)
    {
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
        return;
    }
    // This also refuses a fresh start at offset 0 while image_ holds bytes; a commit that takes
    // the image empties it.
    if (offset < image_.size())
    {
        command.fail(SimNvmeStatus::OVERLAPPING_RANGE, 44);
        return;
    }
    if (offset > image_.size())
    {
        // The hole is filled with zeros so that image_.size() stays the next expected offset. A
        // later piece for the hole would count as overlapping, so the flag remains until a commit
        // would need the image, and that commit fails.
        imageHasGap_ = true;
        image_.resize(static_cast<size_t>(offset), 0);
    }
    image_.insert(image_.end(), command.dataOut.begin(), command.dataOut.begin() + static_cast<std::ptrdiff_t>(bytes));
}

void SimNvmeController::firmware_Commit(SimNvmeCommand& command)
{
    const uint8_t action = static_cast<uint8_t>((command.cdw[10] >> 3) & 0x7);
    uint8_t slot = static_cast<uint8_t>(command.cdw[10] & 0x7);
    const bool firstSlotReadOnly = (config_.frmw & 0x1) != 0;
    if (action > REPLACE_AND_ACTIVATE_NOW) // boot partitions and reserved actions
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 40);
        return;
    }
    // Keeps slot - 1 a valid index below. Slot 0 passes here and is replaced next.
    if (slot > slots_.size())
    {
        command.fail(SimNvmeStatus::INVALID_FIRMWARE_SLOT, 40);
        return;
    }
    if (slot == 0) // the controller picks a slot that is not running
    {
        // Takes the lowest eligible slot: with slot 2 running, slot 1 read-only and three slots in
        // all, the choice is 3. If no other slot qualifies, the running one is used.
        slot = activeSlot_;
        for (uint8_t candidate = 1; candidate <= slots_.size(); ++candidate)
            if (candidate != activeSlot_ && !(candidate == 1 && firstSlotReadOnly))
            {
                slot = candidate;
                break;
            }
    }
    if (action != ACTIVATE_AT_RESET)
    {
        if (slot == 1 && firstSlotReadOnly)
        {
            command.fail(SimNvmeStatus::INVALID_FIRMWARE_SLOT, 40);
            return;
        }
        // Checked before the slot is written, so a refused commit leaves the slot and the pending
        // activation as they were.
        if (image_.empty() || imageHasGap_)
        {
            command.fail(SimNvmeStatus::INVALID_FIRMWARE_IMAGE);
            return;
        }
        // The slot receives the configured revision text; the downloaded bytes just prove that a
        // complete image arrived. Clearing them lets the next download begin at offset 0.
        slots_[slot - 1] = config_.downloadedFirmware;
        image_.clear();
        imageHasGap_ = false;
    }
    else if (slots_[slot - 1].empty())
    {
        command.fail(SimNvmeStatus::INVALID_FIRMWARE_IMAGE);
        return;
    }
    switch (action)
    {
    // The running slot does not change yet; activate_Pending_Firmware makes the switch.
    case REPLACE_AND_ACTIVATE_AT_RESET:
    case ACTIVATE_AT_RESET:
        pendingSlot_ = slot;
        return;
    case REPLACE_AND_ACTIVATE_NOW:
        pendingSlot_ = slot;
        // FRMW bit 4 says the controller can activate without a reset. Otherwise the command
        // completes with the configured status although the slot is already written and pending.
        if (config_.frmw & 0x10)
            activate_Pending_Firmware();
        else
            command.status = config_.activationResetStatus; // the image runs after the next reset
        return;
    // REPLACE ends here: the image is in its slot, and neither the running nor the pending slot
    // changes.
    default:
        return;
    }
}

void SimNvmeController::activate_Pending_Firmware()
{
    // Slots count from 1, so 0 stands for nothing pending, and repeated calls have no effect.
    if (!pendingSlot_)
        return;
    activeSlot_ = pendingSlot_;
    pendingSlot_ = 0;
    // The driver reads the new revision when it sees the activation.
    if (root_ && !sysfsDir_.empty())
        root_->write_File(sysfsDir_ + "/firmware_rev", active_Firmware().substr(0, 8) + "\n");
}

void SimNvmeController::security_Send(SimNvmeCommand& command)
{
    const uint8_t protocol = static_cast<uint8_t>(command.cdw[10] >> 24);
    const uint32_t length = command.cdw[11];
    const bool supported = std::find(config_.securityProtocols.begin(), config_.securityProtocols.end(), protocol) !=
                           config_.securityProtocols.end();
    if (!supported || protocol == 0x00) // protocol 00h only reports
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 43);
        return;
    }
    if (command.dataOut.size() < length)
    {
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
        return;
    }
    // With a TPer configured, protocols 01h and 02h go to it together with the ComID from CDW10
    // bits 23:8, and nothing is kept in security_.
    if (config_.tcg && (protocol == 0x01 || protocol == 0x02))
    {
        const uint16_t comId = static_cast<uint16_t>((command.cdw[10] >> 8) & 0xFFFF);
        if (!config_.tcg->if_Send(protocol, comId,
                                  std::vector<uint8_t>(command.dataOut.begin(), command.dataOut.begin() + length)))
            command.fail(SimNvmeStatus::INVALID_FIELD, 42);
        return;
    }
    // Keeps the last payload per protocol, replacing the one before.
    security_[protocol].assign(command.dataOut.begin(), command.dataOut.begin() + length);
}

void SimNvmeController::security_Receive(SimNvmeCommand& command)
{
    const uint8_t protocol = static_cast<uint8_t>(command.cdw[10] >> 24);
    const uint16_t specific = static_cast<uint16_t>((command.cdw[10] >> 8) & 0xFFFF);
    const uint32_t length = command.cdw[11];
    const bool supported = std::find(config_.securityProtocols.begin(), config_.securityProtocols.end(), protocol) !=
                           config_.securityProtocols.end();
    // Protocol 00h is answered even if the configuration does not list it, since it is how a host
    // finds the others.
    if (!supported && protocol != 0x00)
    {
        command.fail(SimNvmeStatus::INVALID_FIELD, 43);
        return;
    }
    if (length > command.dataLength)
    {
        command.fail(SimNvmeStatus::DATA_TRANSFER_ERROR);
        return;
    }
    std::vector<uint8_t> data;
    if (protocol == 0x00)
    {
        if (specific == 0x0000) // supported security protocol list (big-endian length, as SPC has it)
        {
            // Works on a copy, adds 00h if absent and sorts. A configured {02h, 01h} becomes 00 01
            // 02 with length 3 in bytes 6 and 7, 11 bytes in all.
            std::vector<uint8_t> list = config_.securityProtocols;
            if (std::find(list.begin(), list.end(), 0x00) == list.end())
                list.insert(list.begin(), 0x00);
            std::sort(list.begin(), list.end());
            data.assign(8, 0);
            data[6] = static_cast<uint8_t>(list.size() >> 8);
            data[7] = static_cast<uint8_t>(list.size());
            data.insert(data.end(), list.begin(), list.end());
        }
        else if (specific == 0x0001) // certificate data: none
            data.assign(4, 0);
        else
        {
            command.fail(SimNvmeStatus::INVALID_FIELD, 42);
            return;
        }
    }
    else if (config_.tcg && (protocol == 0x01 || protocol == 0x02))
    {
        if (!config_.tcg->if_Recv(protocol, specific, length, data))
        {
            command.fail(SimNvmeStatus::INVALID_FIELD, 42);
            return;
        }
    }
    else
        data = security_Data(protocol);
    // The reply has exactly the requested length: longer data is cut and shorter data padded with
    // zeros, so the 11-byte list read with length 512 ends in 501 zeros.
    command.dataIn = sim_Nvme_Slice(data, 0, length);
}

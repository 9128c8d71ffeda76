// The parts of SMART a test shapes: the attribute and threshold tables, single bytes of SMART
// READ DATA and its checksum, the SMART status and recovery time of the SCT status, and off-line
// data collection, which runs over the clock and yields to the host's next command.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

namespace
{
// SMART READ DATA and the threshold sector share this layout: 30 slots of 12 bytes from byte 2, so
// the table covers bytes 2 to 361 and stops just before the off-line status byte at 362.
constexpr size_t FIRST_SLOT = 2;
constexpr size_t SLOT_BYTES = 12;
constexpr size_t SLOTS = 30;
constexpr size_t OFFLINE_SECONDS = 364;
constexpr size_t OFFLINE_CAPABILITY = 367;
constexpr uint8_t ABORTED_BY_NEW_COMMAND = 0x04;

// Off-line data collection status (SMART data byte 362, ACS-4).
constexpr uint8_t OFFLINE_IN_PROGRESS = 0x03;
constexpr uint8_t OFFLINE_COMPLETED = 0x82;
constexpr uint8_t OFFLINE_SUSPENDED = 0x84;
constexpr uint8_t OFFLINE_ABORTED_BY_HOST = 0x85;

// Needs a buffer of at least 362 bytes; nothing here checks the size.
void clear_Slots(std::vector<uint8_t>& data)
{
    std::fill(data.begin() + FIRST_SLOT, data.begin() + FIRST_SLOT + SLOTS * SLOT_BYTES, 0);
}
} // namespace

// The order matters: the attribute table goes in first, single bytes may then override it, and the
// checksum comes last so that it covers both. An empty attribute list leaves the table already in
// data untouched.
void SimAtaDevice::finish_Smart_Data(std::vector<uint8_t>& data) const
{
    if (!config_.smartAttributes.empty())
    {
        clear_Slots(data);
        for (size_t slot = 0; slot < config_.smartAttributes.size() && slot < SLOTS; ++slot)
        {
            const SimSmartAttribute& attribute = config_.smartAttributes[slot];
            const size_t at = FIRST_SLOT + slot * SLOT_BYTES;
            data[at] = attribute.id;
            sim_Ata_Put_Le(data, at + 1, attribute.flags, 2);
            data[at + 3] = attribute.current;
            data[at + 4] = attribute.worst;
            // Seven raw bytes fill offsets 5 to 11, the rest of the slot. Attributes past the
            // thirtieth are dropped.
            sim_Ata_Put_Le(data, at + 5, attribute.raw, 7);
        }
    }
    // The last byte is excluded because the checksum below overwrites it.
    for (const auto& byte : config_.smartDataBytes)
        if (byte.first < data.size() - 1)
            data[byte.first] = byte.second;
    sim_Ata_Checksum(data);
    if (config_.smartDataChecksumBad)
        data[511] = static_cast<uint8_t>(data[511] + 1);
}

void SimAtaDevice::finish_Smart_Thresholds(std::vector<uint8_t>& data) const
{
    if (!config_.smartThresholds.empty())
    {
        // Only the id and the threshold are written per slot, so the other ten bytes stay zero.
        clear_Slots(data);
        for (size_t slot = 0; slot < config_.smartThresholds.size() && slot < SLOTS; ++slot)
        {
            data[FIRST_SLOT + slot * SLOT_BYTES] = config_.smartThresholds[slot].id;
            data[FIRST_SLOT + slot * SLOT_BYTES + 1] = config_.smartThresholds[slot].threshold;
        }
    }
    sim_Ata_Checksum(data);
}

void SimAtaDevice::finish_Sct_Status(std::vector<uint8_t>& data) const
{
    sim_Ata_Put_Le(data, 0, config_.sctStatusVersion, 2);
    // The SMART status word and the recovery time exist from format version 3 (ACS-3).
    if (config_.sctStatusVersion >= 3)
    {
        // A negative sctSmartStatus means "derive it from smartThresholdExceeded"; zero or above
        // is reported as given.
        const uint16_t status = config_.sctSmartStatus >= 0      ? static_cast<uint16_t>(config_.sctSmartStatus)
                                : config_.smartThresholdExceeded ? 0x2CF4
                                                                 : 0xC24F;
        sim_Ata_Put_Le(data, 214, status, 2);
        sim_Ata_Put_Le(data, 216, config_.sctMinErcTime, 2);
    }
}

void SimAtaDevice::start_Offline_Collection()
{
    // The duration comes from the SMART data itself; zero seconds completes at once, without a
    // running collection.
    const std::vector<uint8_t> data = smart_Data();
    if (sim_Ata_Get_Le(&data[OFFLINE_SECONDS], 2) == 0)
    {
        offlineStatus_ = OFFLINE_COMPLETED;
        return;
    }
    offlineRunning_ = true;
    offlineStartNs_ = sim_Ata_Now_Ns();
    offlineStatus_ = OFFLINE_IN_PROGRESS;
}

// No timer ends a collection: its outcome is settled here, once, by comparing clocks. With a
// duration of 120 s, a call 90 s after the start finds it interrupted, and bit 2 of the capability
// byte chooses between aborted and suspended.
void SimAtaDevice::offline_Collection_Meets()
{
    if (!offlineRunning_)
        return;
    offlineRunning_ = false;
    const std::vector<uint8_t> data = smart_Data();
    const uint64_t seconds = sim_Ata_Get_Le(&data[OFFLINE_SECONDS], 2);
    if (sim_Ata_Now_Ns() >= offlineStartNs_ + seconds * 1000000000ULL)
        offlineStatus_ = OFFLINE_COMPLETED;
    else
        offlineStatus_ =
            (data[OFFLINE_CAPABILITY] & ABORTED_BY_NEW_COMMAND) ? OFFLINE_ABORTED_BY_HOST : OFFLINE_SUSPENDED;
}

// Any selection other than 1 yields a write timer, so callers must check the value first.
uint16_t SimAtaDevice::erc_Timer(uint16_t selection, bool powerOn) const
{
    if (selection == 1)
        return powerOn ? ercReadPowerOn_ : ercReadTimer_;
    return powerOn ? ercWritePowerOn_ : ercWriteTimer_;
}

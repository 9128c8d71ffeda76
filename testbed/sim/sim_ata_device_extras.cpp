// Commands and data a few simulated drives have: DATA SET MANAGEMENT XL (16-byte ranges), MEDIA
// EJECT on a removable drive, the zone commands, the Current and Saved Device Internal Status
// logs (24h, 25h) with their data areas and the capture of new data (READ LOG EXT page 0 with
// FEATURE bit 0), security compliance information, and a self-test log index set by a test.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr uint32_t ORGANIZATION_ID = 0x0050C2; // an IEEE company identifier of the sim's own
} // namespace

void SimAtaDevice::add_Extra_Commands()
{
    using D = SimAtaDevice;
    commands_.push_back({0x07, "DATA SET MANAGEMENT XL", Shape::dmaOut, true, &D::cmd_Data_Set_Management_Xl});
    commands_.push_back({0x4A, "ZAC MANAGEMENT IN", Shape::dmaIn, true, &D::cmd_Zac_In});
    commands_.push_back({0x9F, "ZAC MANAGEMENT OUT", Shape::nonData, true, &D::cmd_Zac_Out});
    commands_.push_back({0xED, "MEDIA EJECT", Shape::nonData, false, &D::cmd_Media_Eject});
    add_Sector_Config_Commands();
}

int SimAtaDevice::extra_Supported(uint8_t opcode) const
{
    const SimAtaDriveConfig& c = config_;
    switch (opcode)
    {
    case 0x07:
        return c.trim && c.dsmXl && c.dma && c.lba48;
    case 0x4A:
    case 0x9F:
        return c.zoned != SimAtaDriveConfig::Zoned::none && c.lba48;
    case 0xED:
        return c.removable;
    default:
        return sector_Config_Supported(opcode);
    }
}

void SimAtaDevice::cmd_Data_Set_Management_Xl(SimAtaCommand& command)
{
    const SimAtaTaskFile& tf = command.taskFile;
    const uint32_t blocks = tf.count ? tf.count : 65536u;
    if (!(tf.feature & 0x0001) || (config_.dsmMaxBlocks && blocks > config_.dsmMaxBlocks))
        return abort(command);
    if (!media_Gate(command))
        return;
    std::vector<uint8_t> ranges;
    if (!take_Data(command, static_cast<size_t>(blocks) * 512, ranges))
        return;
    // 16-byte entries: the LBA, then the range length (ACS-4 DSM XL).
    for (size_t at = 0; at + 16 <= ranges.size(); at += 16)
    {
        const uint64_t lba = sim_Ata_Get_Le(&ranges[at], 8);
        const uint64_t length = sim_Ata_Get_Le(&ranges[at + 8], 8);
        if (length && (lba > accessibleMax_ || length > accessibleMax_ + 1 - lba))
            return abort(command);
    }
    for (size_t at = 0; at + 16 <= ranges.size(); at += 16)
    {
        const uint64_t length = sim_Ata_Get_Le(&ranges[at + 8], 8);
        if (length)
            medium_->fill(sim_Ata_Get_Le(&ranges[at], 8), length, {});
    }
}

void SimAtaDevice::cmd_Media_Eject(SimAtaCommand& command)
{
    (void)command;
    ejected_ = true;
}

uint16_t SimAtaDevice::internal_Status_Pages(uint8_t log) const
{
    const uint16_t pages = config_.internalStatusPages;
    if (pages == 0)
        return config_.extraLogs.count(log) ? 1 : 0;
    return log == 0x24 || config_.savedInternalStatus ? pages : 0;
}

bool SimAtaDevice::internal_Status_Page(uint8_t log, uint16_t page, std::vector<uint8_t>& out) const
{
    if (page >= internal_Status_Pages(log))
        return false;
    out.assign(512, 0);
    if (config_.internalStatusPages == 0)
        return true; // only listed: reads as zeros
    const uint16_t pages = config_.internalStatusPages;
    const uint8_t generation = log == 0x24 ? internalStatusGeneration_ : 1;
    if (page != 0)
    {
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<uint8_t>(log ^ page ^ generation ^ i);
        return true;
    }
    // Header: log address, organization identifier, the last page of data areas 1, 2 and 3.
    out[0] = log;
    sim_Ata_Put_Le(out, 4, ORGANIZATION_ID, 4);
    const uint16_t last = static_cast<uint16_t>(pages - 1);
    sim_Ata_Put_Le(out, 8, std::min<uint16_t>(last, 1), 2);
    sim_Ata_Put_Le(out, 10, std::min<uint16_t>(last, 2), 2);
    sim_Ata_Put_Le(out, 12, last, 2);
    out[382] = log == 0x24 && config_.savedInternalStatus ? 1 : 0; // SAVED DATA AVAILABLE
    out[383] = log == 0x24 ? generation : 1;                       // data generation number
    std::memcpy(&out[384], "DREVSIM INTERNAL STATUS", 23);         // reason identifier
    return true;
}

void SimAtaDevice::capture_Internal_Status()
{
    if (config_.internalStatusPages != 0)
        internalStatusGeneration_ = static_cast<uint8_t>(internalStatusGeneration_ + 1);
}

std::vector<uint8_t> SimAtaDevice::compliance_Data() const
{
    // The SPC-5 layout: a 4-byte length, one FIPS 140 compliance descriptor (type 0001h, a 4-byte
    // descriptor length, RELATED STANDARD '2' for FIPS 140-2, the text fields in ASCII).
    constexpr size_t descriptorBytes = 8 + 544;
    std::vector<uint8_t> data(4 + descriptorBytes, 0);
    auto put_Be = [&data](size_t at, uint64_t value, size_t bytes) {
        for (size_t i = 0; i < bytes; ++i)
            data[at + i] = static_cast<uint8_t>(value >> (8 * (bytes - 1 - i)));
    };
    auto put_Text = [&data](size_t at, size_t bytes, const std::string& text) {
        for (size_t i = 0; i < bytes; ++i)
            data[at + i] = static_cast<uint8_t>(i < text.size() ? text[i] : ' ');
    };
    put_Be(0, descriptorBytes, 4);
    put_Be(4, 0x0001, 2);
    put_Be(8, descriptorBytes - 8, 4);
    data[12] = '2';
    put_Text(4 + 24, 16, "1.0");
    put_Text(4 + 40, 128, "HW 1");
    put_Text(4 + 168, 128, firmware_);
    put_Text(4 + 296, 256, config_.identity.model);
    return data;
}

void SimAtaDevice::set_Self_Test_Log_Index(uint8_t index)
{
    std::vector<uint8_t> page;
    if (!log_Page(0x06, 0, false, page))
        return;
    page[508] = index;
    sim_Ata_Checksum(page);
    set_Log_Page(0x06, 0, page);
}

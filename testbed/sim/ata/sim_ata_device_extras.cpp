// Commands and data a few simulated drives have: DATA SET MANAGEMENT XL (16-byte ranges), MEDIA
// EJECT on a removable drive, the zone commands, security compliance information, and a
// self-test log index set by a test.
#include "sim_ata_device.h"
#include "sim_ata_device_util.h"

#include <algorithm>
#include <cstring>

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

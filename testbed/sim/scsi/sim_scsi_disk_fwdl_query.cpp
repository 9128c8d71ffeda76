// What the simulated SCSI disk tells of its microcode download support (SPC-5, and SPC-2 for
// CmdDt): the WRITE BUFFER entries of its command table (one per MODE when the unit reports modes
// as service actions), READ BUFFER in descriptor mode, the command support data of INQUIRY and the
// download bits of the Extended INQUIRY Data page.
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

namespace
{
constexpr uint8_t WRITE_BUFFER = 0x3B;
constexpr uint8_t READ_BUFFER = 0x3C;
constexpr uint8_t INQUIRY = 0x12;
constexpr uint8_t READ_BUFFER_DESCRIPTOR = 0x03;
constexpr uint8_t CMDDT = 0x02;

// DM_MD_4 .. DM_MD_F of Extended INQUIRY byte 19, by mode.
uint8_t download_Mode_Bit(uint8_t mode)
{
    switch (mode)
    {
    case 0x04:
        return 0x80;
    case 0x05:
        return 0x40;
    case 0x06:
        return 0x20;
    case 0x07:
        return 0x10;
    case 0x0D:
        return 0x08;
    case 0x0E:
        return 0x04;
    case 0x0F:
        return 0x02;
    default:
        return 0;
    }
}
} // namespace

void SimScsiDisk::add_Firmware_Commands(std::vector<CommandEntry>& table) const
{
    const uint32_t length = config_.microcodeLengthUsage & 0xFFFFFF;
    auto usage = [length](uint8_t byte1) {
        return std::vector<uint8_t>{WRITE_BUFFER,
                                    byte1,
                                    0xFF,
                                    0xFF,
                                    0xFF,
                                    0xFF,
                                    static_cast<uint8_t>(length >> 16),
                                    static_cast<uint8_t>(length >> 8),
                                    static_cast<uint8_t>(length),
                                    0x00};
    };
    if (config_.microcodeModesAsServiceActions)
    {
        // Only mode 0Dh has mode-specific bits (PO_ACT, HR_ACT).
        for (uint8_t mode : config_.microcodeModes)
            table.push_back(
                {WRITE_BUFFER, mode, usage(mode == 0x0D ? 0xFF : 0x1F), &SimScsiDisk::cmd_Write_Buffer, false, 600});
    }
    else
        table.push_back({WRITE_BUFFER, -1, usage(0xFF), &SimScsiDisk::cmd_Write_Buffer, false, 600});
    if (config_.readBufferOffsetExponent >= 0)
        table.push_back({READ_BUFFER,
                         -1,
                         {READ_BUFFER, static_cast<uint8_t>(config_.errorHistory ? 0xFF : 0x1F), 0xFF, 0xFF, 0xFF, 0xFF,
                          0xFF, 0xFF, 0xFF, 0x00},
                         &SimScsiDisk::cmd_Read_Buffer,
                         false,
                         30});
    if (config_.commandSupportData)
        for (CommandEntry& entry : table)
            if (entry.opcode == INQUIRY)
                entry.usage[1] |= CMDDT;
}

void SimScsiDisk::cmd_Read_Buffer(SimScsiCommand& command)
{
    const uint8_t mode = command.cdb[1] & 0x1F;
    if (history_Buffer(command) || error_History(command))
        return;
    if (mode != READ_BUFFER_DESCRIPTOR)
    {
        invalid_Field(command, 1, 4);
        return;
    }
    if (command.cdb[2] != 0)
    {
        invalid_Field(command, 2); // the only buffer is 0
        return;
    }
    std::vector<uint8_t> data(4, 0);
    data[0] = static_cast<uint8_t>(config_.readBufferOffsetExponent);
    sim_Put_Be(data, 1, config_.microcodeImageBytes, 3); // BUFFER CAPACITY
    reply(command, data, static_cast<uint32_t>(sim_Get_Be(command.cdb, 6, 3)));
}

bool SimScsiDisk::command_Support_Data(SimScsiCommand& command)
{
    if (!(command.cdb[1] & CMDDT))
        return false;
    if (command.cdb[1] & 0x01)
    {
        invalid_Field(command, 1, 1); // EVPD and CmdDt together
        return true;
    }
    const uint8_t opcode = command.cdb[2];
    std::vector<uint8_t> data(6, 0);
    data[0] = config_.peripheralType & 0x1F;
    data[1] = 0x01; // not supported
    data[2] = config_.version;
    for (const CommandEntry& entry : commands_)
    {
        if (entry.opcode != opcode)
            continue;
        data[1] = 0x03; // supported as the standard says
        data[5] = static_cast<uint8_t>(entry.usage.size());
        sim_Append(data, entry.usage);
        break;
    }
    reply(command, data, static_cast<uint32_t>(sim_Get_Be(command.cdb, 3, 2)));
    return true;
}

void SimScsiDisk::extended_Inquiry_Microcode(std::vector<uint8_t>& page) const
{
    page[4] = static_cast<uint8_t>((page[4] & 0x3F) | (config_.activateMicrocode & 0x03) << 6);
    page[12] = static_cast<uint8_t>(page[12] | (config_.microcodeActivationEvents & 0xE0));
    if (!config_.extendedInquiryMicrocode)
        return;
    page[12] |= 0x10; // DMS_VALID
    for (uint8_t mode : config_.microcodeModes)
        page[19] |= download_Mode_Bit(mode);
}

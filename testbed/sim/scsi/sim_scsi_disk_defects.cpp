// READ DEFECT DATA (10) and (12) of the simulated SCSI disk (SBC-4): the grown list in short
// block (0), long block (3) or physical sector (5) format; the primary list is empty.
#include <algorithm>

#include "sim_bytes.h"
#include "sim_scsi_disk.h"

namespace
{
constexpr uint8_t FORMAT_SHORT_BLOCK = 0;
constexpr uint8_t FORMAT_LONG_BLOCK = 3;
constexpr uint8_t FORMAT_PHYSICAL_SECTOR = 5;
constexpr uint8_t LIST_PRIMARY = 0x10;
constexpr uint8_t LIST_GROWN = 0x08;
constexpr uint32_t SECTORS_PER_TRACK = 1024; // geometry of the physical-sector form
constexpr uint32_t HEADS = 4;
} // namespace

void SimScsiDisk::cmd_Read_Defect_Data(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    const bool twelve = cdb[0] == 0xB7;
    const uint8_t request = twelve ? cdb[1] : cdb[2];
    const uint8_t format = request & 0x07;
    if (format != FORMAT_SHORT_BLOCK && format != FORMAT_LONG_BLOCK && format != FORMAT_PHYSICAL_SECTOR)
    {
        invalid_Field(command, twelve ? 1 : 2, 2);
        return;
    }
    const uint32_t index = twelve ? static_cast<uint32_t>(sim_Get_Be(cdb, 2, 4)) : 0;
    const uint32_t allocation = static_cast<uint32_t>(twelve ? sim_Get_Be(cdb, 6, 4) : sim_Get_Be(cdb, 7, 2));
    const size_t entryBytes = format == FORMAT_SHORT_BLOCK ? 4 : 8;
    const size_t headerBytes = twelve ? 8 : 4;
    const size_t listed =
        (request & LIST_GROWN) != 0 && index < config_.grownDefects.size() ? config_.grownDefects.size() - index : 0;
    // The list length counts every entry from the index; only what the allocation holds is built.
    const size_t wanted = allocation > headerBytes ? (allocation - headerBytes + entryBytes - 1) / entryBytes : 0;
    std::vector<uint8_t> list;
    for (size_t n = index; n < index + std::min(listed, wanted); ++n)
    {
        const uint64_t lba = config_.grownDefects[n];
        std::vector<uint8_t> entry(entryBytes, 0);
        if (format == FORMAT_PHYSICAL_SECTOR)
        {
            sim_Put_Be(entry, 0, lba / (SECTORS_PER_TRACK * HEADS), 3);
            entry[3] = static_cast<uint8_t>((lba / SECTORS_PER_TRACK) % HEADS);
            sim_Put_Be(entry, 4, lba % SECTORS_PER_TRACK, 4);
        }
        else
        {
            sim_Put_Be(entry, 0, lba, entryBytes);
        }
        list.insert(list.end(), entry.begin(), entry.end());
    }
    size_t listBytes = listed * entryBytes;
    // The (10) form's list length is 16 bits: a longer list is cut to what it can count.
    if (!twelve && listBytes > 0xFFFF)
    {
        listBytes = 0xFFFF / entryBytes * entryBytes;
        if (list.size() > listBytes)
            list.resize(listBytes);
    }
    std::vector<uint8_t> data(headerBytes, 0);
    data[1] = static_cast<uint8_t>((request & (LIST_PRIMARY | LIST_GROWN)) | format);
    if (twelve)
        sim_Put_Be(data, 4, listBytes, 4);
    else
        sim_Put_Be(data, 2, listBytes, 2);
    data.insert(data.end(), list.begin(), list.end());
    reply(command, std::move(data), allocation);
}

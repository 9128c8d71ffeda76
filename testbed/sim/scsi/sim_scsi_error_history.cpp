// READ BUFFER mode 1Ch of the simulated SCSI disk: the error history directory and its buffers.
#include "sim_scsi_error_history.h"

#include <algorithm>

#include "sim_bytes.h"
#include "sim_scsi_disk.h"

namespace
{
// history_Buffer picks its bytes by buffer id: 00h to 03h get a directory built afresh from the
// configuration, FEh and FFh succeed without data, and other ids are looked up among the
// configured buffers. Offset and allocation length then cut out the part to return. The history
// object in the configuration is also written to, as directory reads can count snapshots there.
// sim_Internal_Status_Buffer stands apart and builds a patterned buffer from the area page numbers
// it is given.
constexpr uint8_t ERROR_HISTORY_MODE = 0x1C;
constexpr uint8_t READ_BUFFER_16 = 0x9B;
constexpr uint8_t LAST_DIRECTORY_ID = 0x03;
constexpr uint8_t FIRST_SNAPSHOT_ID = 0x01;
constexpr uint8_t CLEAR_NEXUS = 0xFE;
constexpr uint8_t CLEAR_NEXUS_AND_SNAPSHOT = 0xFF;
constexpr size_t HEADER_BYTES = 32;
constexpr size_t ENTRY_BYTES = 8;
constexpr size_t PAGE_BYTES = 512;
} // namespace

std::vector<uint8_t> SimScsiErrorHistory::directory() const
{
    std::vector<uint8_t> data(HEADER_BYTES, 0);
    // Raw bytes replace the vendor text only when there are exactly 8 of them; any other size
    // falls back to the text.
    if (rawVendor.size() == 8)
        std::copy(rawVendor.begin(), rawVendor.end(), data.begin());
    else
        sim_Put_Text(data, 0, vendor, 8);
    data[8] = version;
    // A negative directoryLength means the real size, 24 for three buffers. Another value is
    // announced as it stands, while the entries that follow stay the same; reportedLength works
    // alike for each buffer.
    const size_t length = directoryLength >= 0 ? static_cast<size_t>(directoryLength) : ENTRY_BYTES * buffers.size();
    sim_Put_Be(data, 30, length, 2);
    for (const SimErrorHistoryBuffer& buffer : buffers)
    {
        std::vector<uint8_t> entry(ENTRY_BYTES, 0);
        entry[0] = buffer.id;
        entry[1] = buffer.format;
        sim_Put_Be(entry, 4,
                   buffer.reportedLength >= 0 ? static_cast<uint64_t>(buffer.reportedLength) : buffer.data.size(), 4);
        sim_Append(data, entry);
    }
    return data;
}

std::vector<uint8_t> sim_Internal_Status_Buffer(bool bigEndianHeader, uint16_t area1, uint16_t area2, uint16_t area3,
                                                uint32_t area4)
{
    // Page 0 is the header, so the buffer has one page more than the highest number: areas ending
    // at 1, 2 and 3 with area4 at 0 make 4 pages, 2048 bytes.
    const uint32_t last = std::max<uint32_t>({area1, area2, area3, area4});
    std::vector<uint8_t> data((static_cast<size_t>(last) + 1) * PAGE_BYTES, 0);
    auto put_Le = [&data](size_t at, uint16_t value) {
        data[at] = static_cast<uint8_t>(value);
        data[at + 1] = static_cast<uint8_t>(value >> 8);
    };
    if (bigEndianHeader)
    {
        sim_Put_Be(data, 8, area1, 2);
        sim_Put_Be(data, 10, area2, 2);
        sim_Put_Be(data, 12, area3, 2);
        sim_Put_Be(data, 14, area4, 4);
    }
    else
    {
        data[0] = 0x01;
        put_Le(8, area1);
        put_Le(10, area2);
        put_Le(12, area3);
    }
    // Makes pages tell themselves apart: byte 0 is the low byte of the page number, the others are
    // its high byte XOR their position. On page 102h, byte 0 is 02h and byte 5 is 04h.
    for (size_t page = 1; page <= last; ++page)
        for (size_t i = 0; i < PAGE_BYTES; ++i)
            data[page * PAGE_BYTES + i] = static_cast<uint8_t>(i == 0 ? page : page >> 8 ^ i);
    return data;
}

bool SimScsiDisk::history_Buffer(SimScsiCommand& command)
{
    const bool sixteen = command.opcode() == READ_BUFFER_16;
    // False leaves the command untouched for other READ BUFFER modes; true means it was answered
    // here, errors included.
    if (!config_.errorHistory || (command.cdb[1] & 0x1F) != ERROR_HISTORY_MODE)
        return false;
    SimScsiErrorHistory& history = *config_.errorHistory;
    const uint8_t id = sixteen ? command.cdb[14] : command.cdb[2];
    const uint64_t offset = sixteen ? sim_Get_Be(command.cdb, 2, 8) : sim_Get_Be(command.cdb, 3, 3);
    const uint32_t allocation =
        static_cast<uint32_t>(sixteen ? sim_Get_Be(command.cdb, 10, 4) : sim_Get_Be(command.cdb, 6, 3));
    std::vector<uint8_t> directory;
    // Points at the local directory or straight at the configured buffer, so a large buffer is not
    // copied just to return a slice.
    const std::vector<uint8_t>* data = &directory;
    if (id <= LAST_DIRECTORY_ID)
    {
        // Ids 01h and 02h count a snapshot; 00h and 03h return the same directory without
        // counting.
        if (id >= FIRST_SNAPSHOT_ID && id < LAST_DIRECTORY_ID)
            ++history.snapshots;
        directory = history.directory();
    }
    else if (id == CLEAR_NEXUS || id == CLEAR_NEXUS_AND_SNAPSHOT)
        return true;
    else
    {
        auto found = std::find_if(history.buffers.begin(), history.buffers.end(),
                                  [id](const SimErrorHistoryBuffer& buffer) { return buffer.id == id; });
        if (found == history.buffers.end())
        {
            invalid_Field(command, sixteen ? 14 : 2);
            return true;
        }
        data = &found->data;
    }
    // An offset equal to the size is allowed and returns no bytes.
    if (offset > data->size())
    {
        invalid_Field(command, sixteen ? 2 : 3);
        return true;
    }
    // Only the part asked for, however large the buffer.
    const size_t end = static_cast<size_t>(std::min<uint64_t>(data->size(), offset + allocation));
    reply(command,
          std::vector<uint8_t>(data->begin() + static_cast<std::ptrdiff_t>(offset),
                               data->begin() + static_cast<std::ptrdiff_t>(end)),
          allocation);
    return true;
}

void SimScsiDisk::add_Error_History_Commands(std::vector<CommandEntry>& table) const
{
    if (!config_.errorHistory)
        return;
    // With an exponent of 0 or more, no 3Ch entry is added from here. Both entries lead to
    // cmd_Read_Buffer.
    if (config_.readBufferOffsetExponent < 0)
        table.push_back({0x3C,
                         -1,
                         {0x3C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00},
                         &SimScsiDisk::cmd_Read_Buffer,
                         false,
                         30});
    if (config_.errorHistory->readBuffer16)
        table.push_back(
            {READ_BUFFER_16,
             -1,
             {READ_BUFFER_16, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00},
             &SimScsiDisk::cmd_Read_Buffer,
             false,
             30});
}

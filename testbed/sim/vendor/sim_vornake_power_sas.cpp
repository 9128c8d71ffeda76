// Power telemetry of the maker's SAS drives: the record is error-history buffer 54h, read with
// READ BUFFER (10) in mode 1Ch (SPC-5 6.17.9); buffer IDs 00h-03h answer the error history
// directory (a 32-byte header and one 8-byte entry per buffer), FEh and FFh clear the nexus. A
// measurement is asked for by SEND DIAGNOSTIC with page 99h: 99h, 01h, page length 000Ch, the
// seconds big-endian, the rails, nine zero bytes.
#include "sim_bytes.h"
#include "sim_scsi_disk.h"

namespace
{
constexpr uint8_t ERROR_HISTORY_MODE = 0x1C;
constexpr uint8_t LAST_DIRECTORY_ID = 0x03;
constexpr uint8_t CLEAR_NEXUS = 0xFE;
constexpr uint8_t CLEAR_NEXUS_AND_SNAPSHOT = 0xFF;
constexpr size_t DIRECTORY_HEADER_BYTES = 32;
constexpr size_t DIRECTORY_ENTRY_BYTES = 8;
constexpr size_t REQUEST_PAGE_BYTES = 16;
constexpr uint16_t REQUEST_PAGE_LENGTH = 0x000C;
constexpr uint8_t REQUEST_VERSION = 0x01;
} // namespace

bool SimScsiDisk::error_History(SimScsiCommand& command)
{
    if ((command.cdb[1] & 0x1F) != ERROR_HISTORY_MODE || !config_.powerTelemetry)
        return false;
    const uint8_t id = command.cdb[2];
    const size_t offset = sim_Get_Be(command.cdb, 3, 3);
    const uint32_t allocation = static_cast<uint32_t>(sim_Get_Be(command.cdb, 6, 3));
    std::vector<uint8_t> data;
    if (id <= LAST_DIRECTORY_ID)
    {
        data.assign(DIRECTORY_HEADER_BYTES, 0);
        sim_Put_Text(data, 0, config_.vendor, 8);
        sim_Put_Be(data, 30, DIRECTORY_ENTRY_BYTES, 2);
        std::vector<uint8_t> entry(DIRECTORY_ENTRY_BYTES, 0);
        entry[0] = SIM_POWER_TELEMETRY_BUFFER;
        sim_Put_Be(entry, 4, config_.powerTelemetry->log_Bytes(), 4);
        sim_Append(data, entry);
    }
    else if (id == SIM_POWER_TELEMETRY_BUFFER)
        data = config_.powerTelemetry->log();
    else if (id == CLEAR_NEXUS || id == CLEAR_NEXUS_AND_SNAPSHOT)
        return true;
    else
    {
        invalid_Field(command, 2);
        return true;
    }
    if (offset > data.size())
    {
        invalid_Field(command, 3);
        return true;
    }
    data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(offset));
    reply(command, data, allocation);
    return true;
}

bool SimScsiDisk::power_Request_Page(SimScsiCommand& command)
{
    const std::vector<uint8_t>& data = command.dataOut;
    if (command.dataOutUsed != REQUEST_PAGE_BYTES || data[1] != REQUEST_VERSION ||
        sim_Get_Be(data, 2, 2) != REQUEST_PAGE_LENGTH)
    {
        invalid_Parameter(command, 1);
        return true;
    }
    config_.powerTelemetry->request(static_cast<uint16_t>(sim_Get_Be(data, 4, 2)), data[6]);
    return true;
}

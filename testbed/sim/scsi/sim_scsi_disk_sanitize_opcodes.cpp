// REPORT SUPPORTED OPERATION CODES (SPC-5) of SANITIZE for the simulated SAS disk with sanitize:
// reporting option 2 (operation code and service action) answers one command descriptor with
// SUPPORT 011b and the CDB usage data for a service action the disk has, 001b for one it lacks;
// option 1 for SANITIZE, a command with service actions, is an invalid field.
#include "sim_bytes.h"
#include "sim_scsi_disk_security.h"

namespace
{
constexpr uint8_t MAINTENANCE_IN = 0xA3;
constexpr uint8_t REPORT_OPCODES = 0x0C;
constexpr uint8_t SANITIZE = 0x48;
constexpr uint8_t SUPPORTED = 0x03;
constexpr uint8_t NOT_SUPPORTED = 0x01;
} // namespace

bool SimSecureScsiDisk::report_Sanitize_Opcode(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    if (cdb.size() < 12 || cdb[0] != MAINTENANCE_IN || (cdb[1] & 0x1F) != REPORT_OPCODES || cdb[3] != SANITIZE)
        return false;
    const uint8_t options = cdb[2] & 0x07;
    if (options == 1)
    {
        invalid_Cdb_Field(command, 2, 2);
        return true;
    }
    if (options != 2)
        return false;
    const uint16_t serviceAction = static_cast<uint16_t>(sim_Get_Be(cdb, 4, 2));
    const bool has = (serviceAction == 0x01 && security_.sanitizeOverwrite) ||
                     (serviceAction == 0x02 && security_.sanitizeBlockErase) ||
                     (serviceAction == 0x03 && security_.sanitizeCrypto) ||
                     (serviceAction == 0x1F &&
                      (security_.sanitizeOverwrite || security_.sanitizeBlockErase || security_.sanitizeCrypto));
    std::vector<uint8_t> data(4, 0);
    data[1] = has ? SUPPORTED : NOT_SUPPORTED;
    if (has)
    {
        // IMMED, ZNR, AUSE and the service action; the parameter list length; the control byte.
        const std::vector<uint8_t> usage = {
            SANITIZE, static_cast<uint8_t>(0xE0 | serviceAction), 0, 0, 0, 0, 0, 0xFF, 0xFF, 0x07};
        sim_Put_Be(data, 2, usage.size(), 2);
        sim_Append(data, usage);
    }
    const size_t allocation = static_cast<size_t>(sim_Get_Be(cdb, 6, 4));
    if (data.size() > allocation)
        data.resize(allocation);
    command.dataIn = std::move(data);
    return true;
}

// KILN log page 3Dh of the simulated SCSI disk.
#include "sim_scsi_kiln_pages.h"

std::vector<SimLogParameter> sim_Kiln_Log_Parameters(uint8_t subpage)
{
    // A subpage of its own length: 4 + (subpage mod 8) parameters of 8 bytes.
    const uint16_t count = static_cast<uint16_t>(4 + subpage % 8);
    std::vector<SimLogParameter> parameters;
    for (uint16_t code = 0; code < count; ++code)
    {
        SimLogParameter parameter;
        parameter.code = code;
        parameter.control = 0x03;
        for (uint8_t at = 0; at < 8; ++at)
            parameter.value.push_back(static_cast<uint8_t>(subpage ^ (code * 8 + at)));
        parameters.push_back(parameter);
    }
    return parameters;
}

void sim_Add_Kiln_Log_Pages(SimScsiDiskConfig& config)
{
    for (uint8_t subpage : {0x03, 0x04, 0x10, 0xC0, 0xC2})
        config.logPages.push_back(static_cast<uint16_t>(SIM_KILN_LOG_PAGE << 8 | subpage));
}

#pragma once
// One register image of an ATA command and the text the decoder should give for it, for the
// decoder's table tests.
#include <cstdint>
#include <string>

#include "ata_command_info.h"

struct CommandInfoRow
{
    uint8_t opcode;
    uint16_t features;
    uint16_t count;
    uint64_t lba;
    uint8_t device;
    const char* text;
};

inline std::string decode_Row(const CommandInfoRow& row)
{
    commandInfo info = {0};
    get_Command_Info(row.opcode, row.features, row.count, row.lba, row.device, info);
    return info;
}

#include "sim_ata_identify.h"

#include <algorithm>

namespace
{
void set_Word(std::vector<uint8_t>& data, size_t word, uint16_t value)
{
    data[2 * word] = static_cast<uint8_t>(value);
    data[2 * word + 1] = static_cast<uint8_t>(value >> 8);
}

// ATA strings: two characters per word, the first in the high byte, blank padded.
void set_String(std::vector<uint8_t>& data, size_t firstWord, size_t words, const std::string& text)
{
    for (size_t i = 0; i < words * 2; ++i)
    {
        char c = i < text.size() ? text[i] : ' ';
        data[2 * firstWord + (i ^ 1)] = static_cast<uint8_t>(c);
    }
}
} // namespace

std::vector<uint8_t> sim_Build_Ata_Identify(const SimAtaIdentity& identity)
{
    std::vector<uint8_t> data(512, 0);
    const uint64_t sectors = identity.maxLba + 1;
    set_Word(data, 0, 0x0040); // fixed device
    set_Word(data, 1, 16383);
    set_Word(data, 3, 16);
    set_Word(data, 6, 63);
    set_String(data, 10, 10, identity.serial);
    set_String(data, 23, 4, identity.firmware);
    set_String(data, 27, 20, identity.model);
    set_Word(data, 47, 0x8010); // READ/WRITE MULTIPLE up to 16 sectors
    set_Word(data, 49, 0x0300); // LBA and DMA supported
    set_Word(data, 53, 0x0006); // words 64-70 and 88 valid
    set_Word(data, 59, 0x0110); // multiple sector setting valid, 16
    uint32_t sectors28 = static_cast<uint32_t>(std::min<uint64_t>(sectors, 0x0FFFFFFF));
    set_Word(data, 60, static_cast<uint16_t>(sectors28));
    set_Word(data, 61, static_cast<uint16_t>(sectors28 >> 16));
    set_Word(data, 63, 0x0407);
    set_Word(data, 64, 0x0003);
    for (size_t word = 65; word <= 68; ++word)
        set_Word(data, word, 120);
    set_Word(data, 75, 0x001F); // queue depth 32
    set_Word(data, 76, 0x010E); // SATA 1.5, 3 and 6 Gb/s, NCQ
    set_Word(data, 80, 0x07F0); // ATA/ATAPI-4 to ACS-3
    set_Word(data, 82, 0x746B); // SMART, security, write cache, look-ahead, ...
    set_Word(data, 83, 0x7400); // 48-bit, FLUSH CACHE (EXT)
    set_Word(data, 84, 0x4163); // SMART logs, self-test, GPL, WWN
    set_Word(data, 85, 0x7469);
    set_Word(data, 86, 0xB400);
    set_Word(data, 87, 0x4163);
    set_Word(data, 88, 0x407F); // UDMA 0-6 supported, 6 selected
    for (size_t i = 0; i < 4; ++i)
        set_Word(data, 100 + i, static_cast<uint16_t>(sectors >> (16 * i)));
    uint16_t sectorSize = 0x4000;
    if (identity.physicalBlockExponent)
        sectorSize |= 0x2000 | (identity.physicalBlockExponent & 0x0F);
    if (identity.logicalBlockSize > 512)
    {
        sectorSize |= 0x1000;
        uint32_t words = identity.logicalBlockSize / 2;
        set_Word(data, 117, static_cast<uint16_t>(words));
        set_Word(data, 118, static_cast<uint16_t>(words >> 16));
    }
    set_Word(data, 106, sectorSize);
    for (size_t i = 0; i < 4; ++i)
        set_Word(data, 108 + i, static_cast<uint16_t>(identity.wwn >> (48 - 16 * i)));
    set_Word(data, 217, identity.rotationRate);
    data[510] = 0xA5;
    uint8_t sum = 0;
    for (size_t i = 0; i < 511; ++i)
        sum = static_cast<uint8_t>(sum + data[i]);
    data[511] = static_cast<uint8_t>(-sum);
    return data;
}

#pragma once
// What the ATA command decoders share: the bounded writer of the text and the addresses a 28-bit
// command packs into its registers.
#include <cstdint>

#include "ata_command_info.h"

namespace health
{
// Writes the formatted text into the buffer, cut at 4095 characters.
void put_Info(commandInfo info, const char* format, ...) __attribute__((format(printf, 2, 3)));

constexpr uint8_t DEVICE_LBA_MODE = 0x40; // device register bit 6
constexpr uint8_t DEVICE_HEAD_MASK = 0x0F;

// LBA bits 23:0 with device bits 3:0 as bits 27:24.
inline uint32_t lba_28(uint64_t lba, uint8_t device)
{
    return static_cast<uint32_t>(lba & 0xFFFFFF) | static_cast<uint32_t>(device & DEVICE_HEAD_MASK) << 24;
}

struct chsAddress
{
    uint32_t cylinder;
    uint32_t head;
    uint32_t sector;
};

inline chsAddress chs_28(uint64_t lba, uint8_t device)
{
    return {static_cast<uint32_t>((lba >> 8) & 0xFFFF), static_cast<uint32_t>(device & DEVICE_HEAD_MASK),
            static_cast<uint32_t>(lba & 0xFF)};
}

inline bool lba_Mode(uint8_t device)
{
    return (device & DEVICE_LBA_MODE) != 0;
}

// A sector count of 0 that stands for the largest count.
inline uint32_t count_Or(uint32_t count, uint32_t zeroMeans)
{
    return count == 0 ? zeroMeans : count;
}
} // namespace health

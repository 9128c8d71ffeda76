#pragma once
// Device records built in memory, for the tests that need no drive behind them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "common_public.h"

// A zeroed record (tDevice is too large for the stack of every test).
inline std::unique_ptr<tDevice> blank_Device()
{
    std::unique_ptr<tDevice> device(new tDevice);
    memset(device.get(), 0, sizeof(tDevice));
    return device;
}

// One little-endian word of the record's IDENTIFY DEVICE data.
inline void set_Identify_Word(tDevice* device, size_t word, uint16_t value)
{
    device->driveInfo.identifyData.ataIdentify[2 * word] = static_cast<uint8_t>(value & 0xFF);
    device->driveInfo.identifyData.ataIdentify[2 * word + 1] = static_cast<uint8_t>(value >> 8);
}

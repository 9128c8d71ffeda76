#pragma once
// Private helpers shared by the TCG layer's sources.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"
#include "tcg_types.h"

// A zeroed request or response buffer of TCG_BUFFER_BYTES aligned for the device; null without memory.
uint8_t* tcg_Alloc_Buffer(const tDevice* device);
// Wipes and frees such a buffer (it may have held a credential); the pointer is left null.
void tcg_Free_Buffer(uint8_t** buffer);
// Runs body(buffer) with such a buffer, freed afterwards: BAD_PARAMETER for a null device or
// record, MEMORY_FAILURE without a buffer, else the body's result.
template <typename Body>
eReturnValues tcg_With_Buffer(tDevice* device, const tcgDeviceRecord* record, Body body)
{
    if (device == nullptr || record == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t* buffer = tcg_Alloc_Buffer(device);
    if (buffer == nullptr)
    {
        return MEMORY_FAILURE;
    }
    const eReturnValues result = body(buffer);
    tcg_Free_Buffer(&buffer);
    return result;
}

// The naming style the encoders and decoders follow: 0 (discovery never ran) counts as strings.
inline bool tcg_Names_Are_Numbers(const tcgDeviceRecord* record)
{
    return record->namingStyle == TCG_NAMING_NUMBERS;
}

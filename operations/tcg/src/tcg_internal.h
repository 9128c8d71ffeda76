#pragma once
// Private helpers shared by the TCG layer's sources.
#include <cstdint>

#include "common_public.h"
#include "tcg_types.h"

// A zeroed request or response buffer of TCG_BUFFER_BYTES aligned for the device; null without memory.
uint8_t* tcg_Alloc_Buffer(const tDevice* device);
// Wipes and frees such a buffer (it may have held a credential); the pointer is left null.
void tcg_Free_Buffer(uint8_t** buffer);
// The naming style the encoders and decoders follow: 0 (discovery never ran) counts as strings.
inline bool tcg_Names_Are_Numbers(const tcgDeviceRecord* record)
{
    return record->namingStyle == TCG_NAMING_NUMBERS;
}

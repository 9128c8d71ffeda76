#pragma once
// Mode data as MODE SENSE returned it: its header size, where the pages begin, and a walk over
// the pages that never leaves the bytes that were read.
#include <cstddef>
#include <cstdint>

#include "common_public.h"
#include "features/features_helpers.h"

namespace features
{
struct modeData
{
    explicit modeData(const tDevice* device) : buffer(device, 0) {}
    commandBuffer buffer;
    uint32_t size = 0;
    bool sixByte = false;
    size_t header() const;
    size_t first_Page() const; // after header and block descriptors, at most size
    void clear_Length();       // the mode data length is reserved in MODE SELECT
};

// Sizes the data with the current values, then reads it with `pageControl`. NOT_SUPPORTED when
// the size is unknown, MEMORY_FAILURE, or the read's result.
eReturnValues read_Mode_Data(tDevice* device, uint8_t pageControl, uint8_t page, uint8_t subpage, modeData& data);

// The length of the page at `offset` (header included), or 0 when it does not fit in `size` bytes.
uint32_t mode_Page_Length(const uint8_t* data, uint32_t size, size_t offset);

// MODE SELECT of the size that read the data.
eReturnValues mode_Select(tDevice* device, bool sixByte, uint8_t* data, uint32_t length, bool pageFormat, bool save);
} // namespace features

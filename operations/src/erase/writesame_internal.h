#pragma once
// What write same and the erase-method list share: whether write same can cover a range, where a
// range that ends at the last LBA goes out in pieces and so needs the drive to take only one.
#include <cstdint>

#include "common_public.h"

namespace erase_detail
{
bool ends_At_Last_Lba(const tDevice* device, uint64_t start, uint64_t count);
bool write_Same_Can_Cover(tDevice* device, uint64_t start, uint64_t count, uint64_t* limit);
} // namespace erase_detail

#pragma once
// How much one read or write of a pass over a drive moves.
#include "common_public.h"

#include <cstdint>

// Blocks per transfer: the preferred size, cut to the largest transfer the kernel and the drive
// take, whole blocks, at least one; 0 only for a drive without a block size.
uint32_t passTransferBlocks(const tDevice* device, uint32_t preferredBytes);

#pragma once
// What the maker's device-statistics sources share.
#include "common_public.h"
#include "health/health_helpers.h"

namespace vendor
{
using health::be16;
using health::be32;
using health::commandBuffer;

// The maker's own drives (family code 2), the only ones whose statistics layout is known.
bool is_Vornake_Statistics_Drive(const tDevice* device);
} // namespace vendor

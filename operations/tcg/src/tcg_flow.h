#pragma once
// The opening both revert flows share.
#include "common_public.h"
#include "tcg_types.h"

// Zeroes the record, reads the protocol list (NOT_SUPPORTED without TCG) and Level 0 discovery
// (FAILURE when it fails).
eReturnValues tcg_Discover(tDevice* device, tcgDeviceRecord* record);

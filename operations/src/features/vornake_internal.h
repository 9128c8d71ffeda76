#pragma once
// What the maker's feature sources share: the family test and the SCT feature codes.
#include <cstdint>

#include "common_public.h"
#include "maker_family.h"

namespace features
{
// SCT FEATURE CONTROL functions and the maker's feature codes.
constexpr uint16_t SCT_FUNCTION_SET_STATE = 0x0001;
constexpr uint16_t SCT_FUNCTION_GET_STATE = 0x0002;
constexpr uint16_t SCT_OPTION_KEEP_OVER_POWER_CYCLE = 0x0001;
constexpr uint16_t SCT_FEATURE_LOW_CURRENT_SPINUP = 0xD001;
constexpr uint16_t SCT_FEATURE_SPREAD_SPECTRUM_CLOCKING = 0xD002;

inline bool is_Vornake_Ata(const tDevice* device)
{
    return device->driveInfo.driveType == ATA_DRIVE && is_Vornake_Family(device) == VORNAKE;
}
} // namespace features

#pragma once
// Where each feature flag of dcoIdentifyData lives in the 512-byte identify block.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ata_device_config_overlay.h"

namespace features
{
struct dcoFeatureBit
{
    bool* field;
    size_t byte;
    uint8_t bit;
};

// Every flag with its byte and bit, in the order of the record.
std::vector<dcoFeatureBit> dco_Feature_Bits(dcoIdentifyData& identify);
} // namespace features

#pragma once
// What the NVMe printers share: the drive-type gate, the rules of '=' under titles, and one Get
// Features of the printers' kind.
#include <cstdint>

#include "common_public.h"
#include "return_codes.h"

namespace nvme_ops
{
// SUCCESS for an NVMe drive; BAD_PARAMETER for a null record, else NOT_SUPPORTED.
eReturnValues nvme_Drive_Check(const tDevice* device);
// `count` '=' characters and a line end.
void print_Rule(unsigned count);
// The title line and the rule of 45 '=' under it.
void print_Feature_Title(const char* title);
// Get Features of `featureIdentifier` with `select` and CDW11 `value`, for the record's namespace
// (namespace-specific features need one); dword 0 into `dw0` on success. `data` may be null.
eReturnValues get_Feature(tDevice* device, uint8_t featureIdentifier, uint8_t select, uint32_t value, uint32_t* dw0,
                          uint8_t* data = nullptr, uint32_t dataLength = 0);
// "Enabled" or "Disabled".
const char* enabled_Text(bool enabled);
} // namespace nvme_ops

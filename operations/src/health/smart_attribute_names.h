#pragma once
// The name a maker family's list gives an attribute ID, or null when the list names none.
#include <cstdint>

#include "maker_family.h"

namespace health
{
const char* smart_Attribute_Name(eVornakeFamily family, uint8_t id);
} // namespace health

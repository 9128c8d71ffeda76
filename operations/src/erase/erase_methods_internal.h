#pragma once
// The entry writers the general erase-method list and its TCG completion share.
#include <cstdint>

#include "operations.h"

namespace erase_detail
{
// Every byte of the 13 entries becomes FFh: an unwritten entry reads code -1.
void clear_Erase_List(supportedEraseMethod* list);
// Name and note with their terminating zero (bytes behind it keep what they held); no note
// leaves warningValid clear.
void write_Entry(supportedEraseMethod& entry, eraseMethodCode code, const char* name, uint8_t rank,
                 eraseMethodClass eraseClass, const char* note);
} // namespace erase_detail

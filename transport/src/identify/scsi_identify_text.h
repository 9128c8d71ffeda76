#pragma once
// Text fields of SCSI identification data, shared by the decoders and the inquiry quirk table.
#include <cstddef>
#include <cstdint>

#include "string_utils.h"

// Copies count bytes of a fixed-width field into destination (destinationSize bytes, at least
// count + 1 or the field is cut), turns every non-printable or non-ASCII byte into a blank,
// terminates and trims blanks on both ends.
static inline void copy_Scsi_Text_Field(char* destination, size_t destinationSize, const uint8_t* field, size_t count)
{
    if (destination == nullptr || destinationSize == 0)
    {
        return;
    }
    if (field == nullptr)
    {
        destination[0] = '\0';
        return;
    }
    if (count > destinationSize - 1)
    {
        count = destinationSize - 1;
    }
    for (size_t offset = 0; offset < count; ++offset)
    {
        const int byte = field[offset];
        destination[offset] = (is_ASCII(byte) && safe_isprint(byte) != 0) ? static_cast<char>(byte) : ' ';
    }
    destination[count] = '\0';
    remove_Leading_And_Trailing_Whitespace(destination);
}

#pragma once
// What the SCSI gatherer shares with the NVMe one: the feature names of a decoded security
// protocol list, the protection type names and fixed-width identity texts.
#include <cstddef>
#include <cstdint>

#include "drive_info.h"

namespace drive_info
{
// Appends "TCG" (and sets *encryption to self encrypting) to "ATA Security" for the groups the
// list names; the caller copies the ATA security page where it wants it.
void add_Security_Protocol_Features(const securityProtocolSupport& protocols, char (*features)[MAX_FEATURE_LENGTH],
                                    uint8_t* count, uint32_t* encryption);

// "Protection Type n", with " [Enabled]" for the type in use (n 1 to 3).
const char* protection_Type_Name(uint8_t type, bool enabled);

// A fixed-width text field, cut to the destination, terminated and trimmed of white space.
void copy_Trimmed(char* destination, size_t destinationSize, const uint8_t* field, size_t width);
} // namespace drive_info

#pragma once
// The feature names that a decoded security-protocol list adds, shared by the SCSI and NVMe
// gatherers: one per listed protocol group, in a fixed order.
#include <cstdint>

#include "drive_info.h"

namespace drive_info
{
// Appends "TCG" (and sets *encryption to self encrypting) to "ATA Security" for the groups the
// list names; the caller copies the ATA security page where it wants it.
void add_Security_Protocol_Features(const securityProtocolSupport& protocols, char (*features)[MAX_FEATURE_LENGTH],
                                    uint8_t* count, uint32_t* encryption);
} // namespace drive_info

// The supported security protocol list (SECURITY PROTOCOL IN / Security Receive, protocol 00h)
// decoded into protocols; SUCCESS when it was.
eReturnValues decode_Security_Protocol_List(tDevice* device, const uint8_t* list, uint32_t length,
                                            securityProtocolSupport* protocols);

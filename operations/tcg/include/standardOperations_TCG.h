#pragma once
// The drive-independent part of the TCG layer: the security protocol list and Level 0 discovery
// parsers, and the encoders and decoders of the session methods (StartSession, SyncSession,
// Authenticate, Get, GetACL, StartTrustedSession, end of session, the method status list).
// Encoders write a whole request (token stream and the three headers) from byte 0 of a buffer
// of `capacity` bytes, which must be zeroed; decoders read a response of `length` bytes.
#include <cstdint>

#include "return_codes.h"
#include "tcg_types.h"

// ---- Discovery ----
// Security protocol 00h: bytes 6-7 list length, the ids from byte 8. SUCCESS for an ascending list
// (trailing zero bytes allowed); FAILURE otherwise; MEMORY_FAILURE for 7 bytes or fewer.
// ataByteOrder: an ATA drive's length is taken little-endian, unless that reads above 255 (no list
// is that long), when it is the big-endian length ACS gives.
eReturnValues read_Supported_Security_Protocols(tcgDeviceRecord* record, const uint8_t* buffer, uint32_t length,
                                                bool ataByteOrder);
bool check_For_Security_Protocol_Supported(const tcgDeviceRecord* record, uint8_t protocol);
// The Level 0 discovery response: header and the descriptors of the known features. A field is
// read only where it lies inside both the descriptor and the data.
eReturnValues read_Level_0_Discovery(tcgDeviceRecord* record, const uint8_t* buffer, uint32_t length);

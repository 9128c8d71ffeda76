#pragma once
// The decoders of the TCG data stream: atoms and the three headers, read at *position inside
// `length` bytes of data. They never read outside the data: a header or atom that would end
// beyond it is MEMORY_FAILURE. A failed decode leaves the position where it was.
#include <cstdint>

#include "return_codes.h"
#include "tcg_types.h"

// One atom. *data must be null on entry; it receives a newly allocated copy of the atom's bytes
// (none for an empty short atom), to be released with safe_Free_TCG_Atom. A tiny atom gives one
// byte, its 6-bit value. Token bytes (F0h and up) and the reserved headers E4h-EFh are refused.
eReturnValues decode_Atom(uint8_t** data, uint32_t* dataLength, bool* byteFlag, bool* signFlag, const uint8_t* buffer,
                          uint32_t* position, uint32_t length);
// Wipes an atom's bytes and frees them; the pointer is left null. Atoms may hold credentials.
void safe_Free_TCG_Atom(uint8_t** data, uint32_t dataLength);

eReturnValues decode_Sub_Packet(uint16_t* kind, uint32_t* payloadLength, const uint8_t* buffer, uint32_t* position,
                                uint32_t length);
eReturnValues decode_Packet(uint64_t* session, uint32_t* sequenceNumber, uint16_t* ackType, uint32_t* acknowledgement,
                            uint32_t* packetLength, const uint8_t* buffer, uint32_t* position, uint32_t length);
eReturnValues decode_Com_Packet(uint16_t* comId, uint16_t* comIdExtension, uint32_t* outstandingData,
                                uint32_t* minimumTransfer, uint32_t* comPacketLength, const uint8_t* buffer,
                                uint32_t* position, uint32_t length);

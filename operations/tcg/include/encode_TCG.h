#pragma once
// The encoders of the TCG data stream: atoms, tokens and the SubPacket, Packet and ComPacket
// headers. Each appends at *position inside a buffer of `capacity` bytes and advances the
// position; a refusal for want of room (MEMORY_FAILURE) leaves buffer and position as they were.
// Integers and header fields are big-endian.
#include <cstdint>

#include "return_codes.h"
#include "tcg_types.h"

// One atom of the given kind. Tiny takes a length of 1 and a data[0] of at most 3Fh: a larger value
// is refused (BAD_PARAMETER), not cut to its low 6 bits, which would send another value. The other
// kinds must fit the length (short 15, medium 2047, long 16,777,215 bytes).
eReturnValues encode_Atom(const uint8_t* data, uint32_t dataLength, tcgAtomKind kind, bool byteFlag, bool signFlag,
                          uint8_t* buffer, uint32_t* position, uint32_t capacity);
// An integer of byteCount bytes (most significant first), at that full width. One byte becomes a
// tiny atom when it fits one (unsigned 0-63; signed 0-31), else a short atom.
eReturnValues encode_Integer(const uint8_t* value, uint32_t byteCount, bool isSigned, uint8_t* buffer,
                             uint32_t* position, uint32_t capacity);
eReturnValues encode_Int8(int8_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Unsigned_Int8(uint8_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Int16(int16_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Unsigned_Int16(uint16_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Int32(int32_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Unsigned_Int32(uint32_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Int64(int64_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Unsigned_Int64(uint64_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Boolean(bool value, uint8_t* buffer, uint32_t* position, uint32_t capacity);
// A byte string; `continued` marks a string that goes on in the next atom.
eReturnValues encode_Bytes(const uint8_t* data, uint32_t length, bool continued, uint8_t* buffer, uint32_t* position,
                           uint32_t capacity);
eReturnValues encode_UID(const uint8_t* uid, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Empty_Atom(uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Token(uint8_t token, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Byte(uint8_t byte, uint8_t* buffer, uint32_t* position, uint32_t capacity);

// Header wrappers: the first *position bytes of the buffer become the payload of the new header.
// A SubPacket pads its payload with zeros to a multiple of 4; its length field is the unpadded one.
eReturnValues encode_Sub_Packet(uint16_t kind, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Data_SubPacket(uint8_t* buffer, uint32_t* position, uint32_t capacity);
// A 16-byte credit-control SubPacket that replaces the start of the buffer.
eReturnValues encode_Credit_Control_SubPacket(uint32_t credit, uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Packet(uint64_t session, uint32_t sequenceNumber, uint16_t ackType, uint32_t acknowledgement,
                            uint8_t* buffer, uint32_t* position, uint32_t capacity);
eReturnValues encode_Com_Packet(uint16_t comId, uint16_t comIdExtension, uint32_t outstandingData,
                                uint32_t minimumTransfer, uint8_t* buffer, uint32_t* position, uint32_t capacity);

// The parts every method request and response shares.
#include "tcg_calls.h"

#include <cstring>

#include "decode_TCG.h"
#include "encode_TCG.h"
#include "tcg_bytes.h"
#include "tcg_internal.h"

namespace
{
// Runs the steps in order and stops at the first that fails.
template <typename... Steps>
eReturnValues in_Order(Steps... steps)
{
    // The fold runs from left to right. After a failure the remaining steps are passed over
    // without being called, and that first error is kept. The steps capture the caller's position
    // by reference, so each continues where the last one stopped.
    eReturnValues result = SUCCESS;
    ((result = result == SUCCESS ? steps() : result), ...);
    return result;
}
} // namespace

// Leaves the parameter list open. The caller adds its parameters, if there are any, and then calls
// tcg_Finish_Call to close the list.
eReturnValues tcg_Begin_Call(const uint8_t* invokingUid, const uint8_t* methodUid, uint8_t* buffer, uint32_t* position,
                             uint32_t capacity)
{
    return in_Order([&] { return encode_Token(TCG_TOKEN_CALL, buffer, position, capacity); },
                    [&] { return encode_UID(invokingUid, buffer, position, capacity); },
                    [&] { return encode_UID(methodUid, buffer, position, capacity); },
                    [&] { return encode_Token(TCG_TOKEN_START_LIST, buffer, position, capacity); });
}

// Adds the three headers from the inside out. Each one wraps all that is in the buffer and records
// its length, so the order cannot be changed.
eReturnValues tcg_Wrap_Request(const tcgDeviceRecord* record, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    if (record == nullptr)
    {
        return BAD_PARAMETER;
    }
    return in_Order([&] { return encode_Data_SubPacket(buffer, position, capacity); },
                    [&] { return encode_Packet(record->sessionNumber, 0, 0, 0, buffer, position, capacity); },
                    [&] { return encode_Com_Packet(record->comId, 0, 0, 0, buffer, position, capacity); });
}

// Closes the parameter list, marks the end of data and adds the status list of three zeros before
// wrapping. Nothing may be appended afterwards, since the headers already state their lengths.
eReturnValues tcg_Finish_Call(const tcgDeviceRecord* record, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return in_Order([&] { return encode_Token(TCG_TOKEN_END_LIST, buffer, position, capacity); },
                    [&] { return encode_Token(TCG_TOKEN_END_OF_DATA, buffer, position, capacity); },
                    [&] { return encode_Token(TCG_TOKEN_START_LIST, buffer, position, capacity); },
                    [&] { return encode_Unsigned_Int8(0, buffer, position, capacity); },
                    [&] { return encode_Unsigned_Int8(0, buffer, position, capacity); },
                    [&] { return encode_Unsigned_Int8(0, buffer, position, capacity); },
                    [&] { return encode_Token(TCG_TOKEN_END_LIST, buffer, position, capacity); },
                    [&] { return tcg_Wrap_Request(record, buffer, position, capacity); });
}

eReturnValues tcg_Encode_Name(const tcgDeviceRecord* record, uint8_t number, const char* text, uint8_t* buffer,
                              uint32_t* position, uint32_t capacity)
{
    if (record == nullptr || text == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The record decides which form goes out, so callers have to give both. A number below 64
    // takes a single byte, while the text takes a header and its characters.
    if (tcg_Names_Are_Numbers(record))
    {
        return encode_Unsigned_Int8(number, buffer, position, capacity);
    }
    return encode_Bytes(reinterpret_cast<const uint8_t*>(text), static_cast<uint32_t>(strlen(text)), false, buffer,
                        position, capacity);
}

// An empty or null value fails only in the third step, with BAD_PARAMETER. By then the name is
// written and *position has moved, so the request has to be started afresh.
eReturnValues tcg_Encode_Named_Bytes(const tcgDeviceRecord* record, uint8_t number, const char* text,
                                     const uint8_t* value, uint32_t valueLength, uint8_t* buffer, uint32_t* position,
                                     uint32_t capacity)
{
    return in_Order([&] { return encode_Token(TCG_TOKEN_START_NAME, buffer, position, capacity); },
                    [&] { return tcg_Encode_Name(record, number, text, buffer, position, capacity); },
                    [&] { return encode_Bytes(value, valueLength, false, buffer, position, capacity); },
                    [&] { return encode_Token(TCG_TOKEN_END_NAME, buffer, position, capacity); });
}

// The payload is filled in only on success. It points into the caller's buffer without copying it,
// so that buffer must outlive it.
bool tcg_Open_Payload(const uint8_t* buffer, uint32_t length, tcgPayload& payload)
{
    uint32_t at = 0;
    uint16_t comId = 0, extension = 0, ackType = 0, kind = 0;
    uint32_t outstanding = 0, minimum = 0, comLength = 0, sequence = 0, ack = 0, packetLength = 0, subLength = 0;
    uint64_t session = 0;
    // `at` is carried from one header to the next, so the decoders must run in this order; the
    // first failure skips the rest.
    if (decode_Com_Packet(&comId, &extension, &outstanding, &minimum, &comLength, buffer, &at, length) != SUCCESS ||
        decode_Packet(&session, &sequence, &ackType, &ack, &packetLength, buffer, &at, length) != SUCCESS ||
        decode_Sub_Packet(&kind, &subLength, buffer, &at, length) != SUCCESS || !tcg_Fits(at, subLength, length))
    {
        return false;
    }
    payload.buffer = buffer;
    payload.at = at;
    // The end comes from the SubPacket's own length, so fill bytes after the payload are not taken
    // for data.
    payload.end = at + subLength;
    return true;
}

// On a mismatch nothing is consumed, so the caller can try another token or an atom at the same
// place.
bool tcg_Take_Token(tcgPayload& payload, uint8_t token)
{
    if (payload.at >= payload.end || payload.buffer[payload.at] != token)
    {
        return false;
    }
    ++payload.at;
    return true;
}

bool tcg_Take_Atom(tcgPayload& payload, tcgAtom& atom)
{
    // This drops the old pointer without freeing it, so an atom that was filled before must go
    // through tcg_Release_Atom first.
    atom = tcgAtom();
    // Byte values from TCG_FIRST_TOKEN upwards are tokens, not atom headers. They are refused
    // without moving on, which leaves them for tcg_Take_Token.
    if (payload.at >= payload.end || payload.buffer[payload.at] >= TCG_FIRST_TOKEN)
    {
        return false;
    }
    return decode_Atom(&atom.data, &atom.length, &atom.byteFlag, &atom.signFlag, payload.buffer, &payload.at,
                       payload.end) == SUCCESS;
}

void tcg_Release_Atom(tcgAtom& atom)
{
    // The free is given the length, so the length may be cleared only afterwards.
    safe_Free_TCG_Atom(&atom.data, atom.length);
    atom.length = 0;
}

bool tcg_Atom_Uint(const tcgAtom& atom, uint32_t maxBytes, uint64_t& value)
{
    // Only unsigned, non-empty integers pass; otherwise value stays untouched. It holds 8 bytes,
    // so maxBytes should not be larger than that.
    if (atom.byteFlag || atom.signFlag || atom.length == 0 || atom.length > maxBytes || atom.data == nullptr)
    {
        return false;
    }
    value = tcg_Get_Be(atom.data, atom.length);
    return true;
}

bool tcg_Atom_Is_Text(const tcgAtom& atom, const char* text)
{
    const size_t length = strlen(text);
    // The lengths are compared first, so "abc" does not match "abcd". For an empty text memcmp is
    // skipped, as the atom may then have no data pointer.
    return atom.byteFlag && atom.length == length && (length == 0 || memcmp(atom.data, text, length) == 0);
}

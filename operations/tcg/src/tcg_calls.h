#pragma once
// Private parts of every method request and response of the TCG layer.
#include <cstdint>

#include "return_codes.h"
#include "tcg_types.h"

// F8h, the invoking UID, the method UID, F0h (the parameter list opens).
eReturnValues tcg_Begin_Call(const uint8_t* invokingUid, const uint8_t* methodUid, uint8_t* buffer, uint32_t* position,
                             uint32_t capacity);
// F1h (the parameter list closes), F9h, the status list F0h 00h 00h 00h F1h, and the headers.
eReturnValues tcg_Finish_Call(const tcgDeviceRecord* record, uint8_t* buffer, uint32_t* position, uint32_t capacity);
// The data SubPacket, the Packet with the record's session number and the ComPacket with its ComID.
eReturnValues tcg_Wrap_Request(const tcgDeviceRecord* record, uint8_t* buffer, uint32_t* position, uint32_t capacity);
// A parameter or column name in the record's naming style: the text as a byte string, or the number.
eReturnValues tcg_Encode_Name(const tcgDeviceRecord* record, uint8_t number, const char* text, uint8_t* buffer,
                              uint32_t* position, uint32_t capacity);
// F2h, the name, a byte string value, F3h.
eReturnValues tcg_Encode_Named_Bytes(const tcgDeviceRecord* record, uint8_t number, const char* text,
                                     const uint8_t* value, uint32_t valueLength, uint8_t* buffer, uint32_t* position,
                                     uint32_t capacity);

// A response's token stream: the three headers read, the payload from `at` to `end` (both inside
// the data). False when a header does not decode or the SubPacket claims more than the data holds.
struct tcgPayload
{
    const uint8_t* buffer;
    uint32_t at;
    uint32_t end;
};
bool tcg_Open_Payload(const uint8_t* buffer, uint32_t length, tcgPayload& payload);
// The next byte is this token: it is taken.
bool tcg_Take_Token(tcgPayload& payload, uint8_t token);
// The next item is an atom: it is decoded (release it with safe_Free_TCG_Atom). False for a token,
// the end of the payload or an atom that does not decode; the position then stays.
struct tcgAtom
{
    uint8_t* data;
    uint32_t length;
    bool byteFlag;
    bool signFlag;
};
bool tcg_Take_Atom(tcgPayload& payload, tcgAtom& atom);
void tcg_Release_Atom(tcgAtom& atom);
// An unsigned integer atom of 1 to `maxBytes` bytes, as a value.
bool tcg_Atom_Uint(const tcgAtom& atom, uint32_t maxBytes, uint64_t& value);
bool tcg_Atom_Is_Text(const tcgAtom& atom, const char* text);

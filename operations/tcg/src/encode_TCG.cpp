// Encoders of the TCG data stream (atoms, tokens, SubPacket, Packet and ComPacket headers).
#include "encode_TCG.h"

#include "bit_manip.h"
#include "memory_safety.h"

namespace
{
// The largest data length each header can state: 4 length bits for a short atom (15), 11 for a
// medium one (2047) and 24 for a long one (16777215).
constexpr uint32_t SHORT_ATOM_MAX = 15;
constexpr uint32_t MEDIUM_ATOM_MAX = 2047;
constexpr uint32_t LONG_ATOM_MAX = 16777215;
constexpr uint8_t TINY_VALUE_MASK = 0x3F;
constexpr uint8_t TINY_SIGNED_MAX = 31; // a signed tiny atom holds -32 to 31
constexpr uint8_t TINY_SIGN = 0x40;
constexpr uint8_t SHORT_HEADER = 0x80, SHORT_BYTES = 0x20, SHORT_SIGN = 0x10;
constexpr uint8_t MEDIUM_HEADER = 0xC0, MEDIUM_BYTES = 0x10, MEDIUM_SIGN = 0x08;
constexpr uint8_t LONG_HEADER = 0xE0, LONG_BYTES = 0x02, LONG_SIGN = 0x01;
// A short-atom header with the byte flag set and the UID length in the low 4 bits, so encode_UID
// can write it directly.
constexpr uint8_t UID_HEADER = SHORT_HEADER | SHORT_BYTES | TCG_UID_BYTES;

// Whether `extra` more bytes fit behind the position.
bool room_For(uint32_t position, uint64_t extra, uint32_t capacity)
{
    // The sum is made in 64 bits. In 32 bits a position of 4294967295 plus 1 would wrap to 0 and
    // seem to fit.
    return static_cast<uint64_t>(position) + extra <= capacity;
}

// A tiny atom also counts as 1 here, but that byte holds its value as well, so encode_Atom works
// out its total size separately.
uint32_t header_Bytes(tcgAtomKind kind)
{
    switch (kind)
    {
    case TCG_ATOM_MEDIUM:
        return 2;
    case TCG_ATOM_LONG:
        return 4;
    default:
        return 1;
    }
}

// Tells whether the header form can state this length. The data is read only for a tiny atom, and
// only once the length is known to be 1; its value must fit in 6 bits, so 63 passes and 64 does
// not.
bool kind_Fits(tcgAtomKind kind, const uint8_t* data, uint32_t length)
{
    switch (kind)
    {
    case TCG_ATOM_TINY:
        return length == 1 && data[0] <= TINY_VALUE_MASK;
    case TCG_ATOM_SHORT:
        return length <= SHORT_ATOM_MAX;
    case TCG_ATOM_MEDIUM:
        return length <= MEDIUM_ATOM_MAX;
    default:
        return length <= LONG_ATOM_MAX;
    }
}

// Picks the shortest header that can state the length: 15 bytes give a short atom, 16 a medium one
// and 2048 a long one. A length above 16777215 also comes back as long and is then refused by
// kind_Fits. Tiny is not chosen here because it depends on the value, which encode_Integer looks
// at.
tcgAtomKind kind_For_Length(uint32_t length)
{
    if (length <= SHORT_ATOM_MAX)
    {
        return TCG_ATOM_SHORT;
    }
    return length <= MEDIUM_ATOM_MAX ? TCG_ATOM_MEDIUM : TCG_ATOM_LONG;
}

// Moves the first *position bytes up by `header` bytes to make room for a header in front.
eReturnValues make_Room_In_Front(uint32_t header, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    // *position is read but not changed. The callers still need the old value for their length
    // field and add the header size themselves afterwards.
    if (buffer == nullptr || position == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Once this holds, header is no larger than capacity, so the subtraction in the move below
    // cannot wrap.
    if (!room_For(*position, header, capacity))
    {
        return MEMORY_FAILURE;
    }
    // Source and target overlap when the payload is longer than the header, so this has to be a
    // move that allows overlap. An empty payload needs no move at all.
    if (*position > 0 && safe_memmove(buffer + header, capacity - header, buffer, *position) != 0)
    {
        return MEMORY_FAILURE;
    }
    return SUCCESS;
}

// Writes the value at the full width of T without trimming leading zeros, so only the one-byte
// types can end up as a tiny atom.
template <typename T>
eReturnValues encode_Typed(T value, bool isSigned, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    uint8_t bytes[sizeof(T)];
    // The cast extends the sign of a negative value, so the low sizeof(T) bytes are its two's
    // complement form: an int16_t of -2 is FFh FEh.
    put_Be(bytes, static_cast<uint64_t>(value), sizeof(T));
    return encode_Integer(bytes, sizeof(T), isSigned, buffer, position, capacity);
}
} // namespace

// Writes one atom at *position and then moves *position past it. When it fails, *position keeps
// its old value, although the bytes behind it may already have been written.
eReturnValues encode_Atom(const uint8_t* data, uint32_t dataLength, tcgAtomKind kind, bool byteFlag, bool signFlag,
                          uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    if (buffer == nullptr || position == nullptr || kind > TCG_ATOM_LONG)
    {
        return BAD_PARAMETER;
    }
    // This comes before the data check because an empty atom carries no data: null and 0 are
    // accepted for this kind.
    if (kind == TCG_ATOM_EMPTY)
    {
        return encode_Token(TCG_TOKEN_EMPTY_ATOM, buffer, position, capacity);
    }
    // A header that does not fit its data would make the reader take the wrong bytes.
    if (data == nullptr || dataLength == 0 || !kind_Fits(kind, data, dataLength))
    {
        return BAD_PARAMETER;
    }
    const uint32_t header = header_Bytes(kind);
    // A tiny atom is one byte in all. The others are header plus data, so 300 bytes in a medium
    // atom take 302.
    const uint64_t atomBytes = kind == TCG_ATOM_TINY ? 1 : static_cast<uint64_t>(header) + dataLength;
    if (!room_For(*position, atomBytes, capacity))
    {
        return MEMORY_FAILURE;
    }
    uint8_t* at = buffer + *position;
    switch (kind)
    {
    case TCG_ATOM_TINY:
        // The value 5 becomes 05h unsigned and 45h signed. byteFlag has no place in this form and
        // is ignored.
        at[0] = static_cast<uint8_t>((signFlag ? TINY_SIGN : 0) | (data[0] & TINY_VALUE_MASK));
        *position += 1;
        return SUCCESS;
    case TCG_ATOM_SHORT:
        // Four bytes of unsigned integer get the header 84h, and four bytes of string get A4h.
        at[0] = static_cast<uint8_t>(SHORT_HEADER | (byteFlag ? SHORT_BYTES : 0) | (signFlag ? SHORT_SIGN : 0) |
                                     dataLength);
        break;
    case TCG_ATOM_MEDIUM:
        // The top 3 length bits share this byte with the flags and the low 8 go into the next: a
        // byte string of 300 (012Ch) starts with D1h 2Ch. kind_Fits has capped the length at 2047,
        // so the shifted part cannot reach the sign bit.
        at[0] = static_cast<uint8_t>(MEDIUM_HEADER | (byteFlag ? MEDIUM_BYTES : 0) | (signFlag ? MEDIUM_SIGN : 0) |
                                     (dataLength >> 8));
        at[1] = static_cast<uint8_t>(dataLength);
        break;
    default:
        at[0] = static_cast<uint8_t>(LONG_HEADER | (byteFlag ? LONG_BYTES : 0) | (signFlag ? LONG_SIGN : 0));
        // The first byte holds flags but no length bits, so the whole length goes into the three
        // bytes after it.
        put_Be(at + 1, dataLength, 3);
        break;
    }
    // The room left behind the header. It cannot wrap, because room_For has already accepted
    // header and data together.
    if (safe_memcpy(at + header, capacity - *position - header, data, dataLength) != 0)
    {
        return MEMORY_FAILURE;
    }
    *position += static_cast<uint32_t>(atomBytes);
    return SUCCESS;
}

// Expects the bytes in big-endian order, as encode_Typed makes them, and copies them unchanged.
// Only a single byte is examined by value; longer input is sorted by its length alone.
eReturnValues encode_Integer(const uint8_t* value, uint32_t byteCount, bool isSigned, uint8_t* buffer,
                             uint32_t* position, uint32_t capacity)
{
    if (value == nullptr || buffer == nullptr || position == nullptr || byteCount == 0)
    {
        return BAD_PARAMETER;
    }
    if (byteCount == 1)
    {
        // A signed tiny atom reads its 6 bits as two's complement: 32 to 63 would come back negative.
        const bool tiny = isSigned ? value[0] <= TINY_SIGNED_MAX : value[0] <= TINY_VALUE_MASK;
        // Unsigned 40 goes out as the single byte 28h, signed 40 as 91h 28h. A negative value such
        // as -1 is FFh here, which is above 31, so it takes the short form too.
        return encode_Atom(value, 1, tiny ? TCG_ATOM_TINY : TCG_ATOM_SHORT, false, isSigned, buffer, position,
                           capacity);
    }
    return encode_Atom(value, byteCount, kind_For_Length(byteCount), false, isSigned, buffer, position, capacity);
}

eReturnValues encode_Int8(int8_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Typed(value, true, buffer, position, capacity);
}

eReturnValues encode_Unsigned_Int8(uint8_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Typed(value, false, buffer, position, capacity);
}

eReturnValues encode_Int16(int16_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Typed(value, true, buffer, position, capacity);
}

eReturnValues encode_Unsigned_Int16(uint16_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Typed(value, false, buffer, position, capacity);
}

eReturnValues encode_Int32(int32_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Typed(value, true, buffer, position, capacity);
}

// The width stays fixed whatever the value: 1 is written as 84h 00h 00h 00h 01h.
eReturnValues encode_Unsigned_Int32(uint32_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Typed(value, false, buffer, position, capacity);
}

eReturnValues encode_Int64(int64_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Typed(value, true, buffer, position, capacity);
}

eReturnValues encode_Unsigned_Int64(uint64_t value, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Typed(value, false, buffer, position, capacity);
}

// Both values fit a tiny atom, so a boolean is the single byte 01h or 00h.
eReturnValues encode_Boolean(bool value, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Unsigned_Int8(value ? 1 : 0, buffer, position, capacity);
}

eReturnValues encode_Bytes(const uint8_t* data, uint32_t length, bool continued, uint8_t* buffer, uint32_t* position,
                           uint32_t capacity)
{
    if (data == nullptr || buffer == nullptr || position == nullptr || length == 0)
    {
        return BAD_PARAMETER;
    }
    // In a byte atom the sign bit marks a value that goes on in a further atom, so `continued` is
    // passed as signFlag. Four continued bytes get the header B4h.
    return encode_Atom(data, length, kind_For_Length(length), true, continued, buffer, position, capacity);
}

// Reads exactly TCG_UID_BYTES bytes from uid, so the caller must supply that many; no length is
// passed in.
eReturnValues encode_UID(const uint8_t* uid, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    if (uid == nullptr || buffer == nullptr || position == nullptr)
    {
        return BAD_PARAMETER;
    }
    // Checked for header and UID together, so that no partly written UID is left when space runs
    // out.
    if (!room_For(*position, 1 + TCG_UID_BYTES, capacity))
    {
        return MEMORY_FAILURE;
    }
    buffer[*position] = UID_HEADER;
    for (uint32_t i = 0; i < TCG_UID_BYTES; ++i)
    {
        buffer[*position + 1 + i] = uid[i];
    }
    *position += 1 + TCG_UID_BYTES;
    return SUCCESS;
}

eReturnValues encode_Empty_Atom(uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Token(TCG_TOKEN_EMPTY_ATOM, buffer, position, capacity);
}

eReturnValues encode_Token(uint8_t token, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Byte(token, buffer, position, capacity);
}

// Writes the byte as it is, without an atom header, and does not look at its value. For the number
// 200 this gives C8h, while encode_Unsigned_Int8 gives 81h C8h.
eReturnValues encode_Byte(uint8_t byte, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    if (buffer == nullptr || position == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (!room_For(*position, 1, capacity))
    {
        return MEMORY_FAILURE;
    }
    buffer[*position] = byte;
    *position += 1;
    return SUCCESS;
}

// Wraps everything from the start of the buffer up to *position, so the payload must begin at
// buffer[0] and be complete.
eReturnValues encode_Sub_Packet(uint16_t kind, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    if (buffer == nullptr || position == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The length before padding is kept for the header, as it is what lets a reader tell the
    // payload from the fill.
    const uint32_t payload = *position;
    // Rounds up to a multiple of 4: 13 becomes 16, while 16 and 0 stay as they are.
    const uint64_t padded = (static_cast<uint64_t>(payload) + 3) / 4 * 4;
    // Has to come before the fill loop, which would otherwise write its zeros past the capacity.
    if (padded + TCG_SUB_PACKET_HEADER_BYTES > capacity)
    {
        return MEMORY_FAILURE;
    }
    for (uint64_t i = payload; i < padded; ++i)
    {
        buffer[i] = 0;
    }
    // The fill has to move along with the payload, so the padded length is handed over as the
    // position.
    uint32_t paddedPosition = static_cast<uint32_t>(padded);
    const eReturnValues moved = make_Room_In_Front(TCG_SUB_PACKET_HEADER_BYTES, buffer, &paddedPosition, capacity);
    if (moved != SUCCESS)
    {
        return moved;
    }
    // Six zero bytes, the kind and the payload length. For 13 payload bytes the length field says
    // 13, although 16 bytes follow the header.
    put_Be(buffer, 0, 6);
    put_Be(buffer + 6, kind, 2);
    put_Be(buffer + 8, payload, 4);
    *position = paddedPosition + TCG_SUB_PACKET_HEADER_BYTES;
    return SUCCESS;
}

eReturnValues encode_Data_SubPacket(uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    return encode_Sub_Packet(TCG_SUB_PACKET_DATA, buffer, position, capacity);
}

eReturnValues encode_Credit_Control_SubPacket(uint32_t credit, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    constexpr uint32_t CREDIT_BYTES = 4;
    // Unlike the other encoders this one starts a new buffer: the incoming *position is not read,
    // and whatever stood at the front is overwritten by the credit.
    if (buffer == nullptr || position == nullptr || capacity < TCG_SUB_PACKET_HEADER_BYTES + CREDIT_BYTES)
    {
        return BAD_PARAMETER;
    }
    put_Be(buffer, credit, CREDIT_BYTES);
    *position = CREDIT_BYTES;
    return encode_Sub_Packet(TCG_SUB_PACKET_CREDIT_CONTROL, buffer, position, capacity);
}

// Goes around a finished SubPacket, header and fill included. Null pointers are caught by
// make_Room_In_Front.
eReturnValues encode_Packet(uint64_t session, uint32_t sequenceNumber, uint16_t ackType, uint32_t acknowledgement,
                            uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    const eReturnValues moved = make_Room_In_Front(TCG_PACKET_HEADER_BYTES, buffer, position, capacity);
    if (moved != SUCCESS)
    {
        return moved;
    }
    put_Be(buffer, session, 8);
    put_Be(buffer + 8, sequenceNumber, 4);
    put_Be(buffer + 12, 0, 2);
    put_Be(buffer + 14, ackType, 2);
    put_Be(buffer + 16, acknowledgement, 4);
    // *position is still the length without this header, so it must be written before the header
    // is added: 13 payload bytes give 16 + 12 = 28.
    put_Be(buffer + 20, *position, 4);
    *position += TCG_PACKET_HEADER_BYTES;
    return SUCCESS;
}

// The outermost header, to be added last, because its length field covers the Packet and
// everything inside it.
eReturnValues encode_Com_Packet(uint16_t comId, uint16_t comIdExtension, uint32_t outstandingData,
                                uint32_t minimumTransfer, uint8_t* buffer, uint32_t* position, uint32_t capacity)
{
    const eReturnValues moved = make_Room_In_Front(TCG_COM_PACKET_HEADER_BYTES, buffer, position, capacity);
    if (moved != SUCCESS)
    {
        return moved;
    }
    put_Be(buffer, 0, 4);
    put_Be(buffer + 4, comId, 2);
    put_Be(buffer + 6, comIdExtension, 2);
    put_Be(buffer + 8, outstandingData, 4);
    put_Be(buffer + 12, minimumTransfer, 4);
    // Again the length without this header: a Packet that holds 28 bytes gives 28 + 24 = 52.
    put_Be(buffer + 16, *position, 4);
    *position += TCG_COM_PACKET_HEADER_BYTES;
    return SUCCESS;
}
